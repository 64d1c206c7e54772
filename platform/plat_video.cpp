// SDL2 window and GL context. State: the window, its style, title and pixel
// format samples, the context, whether full screen is on, the step at which the
// last context creation failed, the recorded gamma ramps.
#include "platform/plat_video.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One window, at most one GL context and one set of gamma ramps live in variables that the
// functions share. SDL's video comes first, then the window, then the context; teardown runs the
// other way, because the context and the ramps are reached through the window. Style, title and
// samples are remembered so that PlatGlCreateContext can make the window again when the sample
// count changes. The pointer has its own record of being shown or held, which decides how a warp
// is carried out.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
int window_style = 0;
int window_samples = 0;
std::string window_title = "Quillmere";
bool video_started = false;
bool video_ok = false;
bool fullscreen_on = false;
int failed_step = PLAT_GL_FAILED_NONE;  // of the last context creation
// True only after SDL has filled the three arrays; setting a level and restoring both depend on
// it.
bool gamma_saved = false;
Uint16 gamma_r[256], gamma_g[256], gamma_b[256];
bool atexit_set = false;
bool pointer_shown = true;
bool pointer_relative = false;  // relative mode holds the pointer in place of warps
int relative_x = 0, relative_y = 0;  // where the held pointer counts as being (window pixels)

char DriverRefusesWarps() {
  // The name is null before video starts, which counts as no refusal.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "wayland") == 0;
}

int SetRelativeMode(char on) { return SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE); }

void LeaveRelativeMode() {
  if (!pointer_relative) return;
  plat_set_relative_mode(0);
  pointer_relative = false;
}

// SDL keeps these attributes globally and reads them when a window or a context is created, so
// they are set before both. The reset drops whatever an earlier call left behind.
void set_gl_attributes(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

bool make_window(int w, int h) {
  set_gl_attributes(window_samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (!(window_style & PLAT_WIN_TOP_BAR)) flags |= SDL_WINDOW_BORDERLESS;
  if (window_style & PLAT_WIN_RESIZABLE) flags |= SDL_WINDOW_RESIZABLE;
  int pos = (window_style & PLAT_WIN_CENTRE) ? SDL_WINDOWPOS_CENTERED : 0;
  window = SDL_CreateWindow(window_title.c_str(), pos, pos, w, h, flags);
  return window != nullptr;
}

void restore_gamma_at_exit() { PlatGammaRestore(); }

// The window system resizes the window asynchronously: wait (at most half a
// second) for its report of the new size, so that the context's drawable has it.
// The report stays queued for the event pump.
void wait_for_window_size(int w, int h) {
  // 100 rounds with a pause of 5 ms give the half second. Running out is not reported, so the
  // caller goes on either way.
  for (int i = 0; i < 100; i++) {
    SDL_PumpEvents();
    SDL_Event events[64];
    int n = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int k = 0; k < n; k++)
      if (events[k].window.event == SDL_WINDOWEVENT_SIZE_CHANGED && events[k].window.data1 == w &&
          events[k].window.data2 == h)
        return;
    SDL_Delay(5);
  }
}

}  // namespace

char (*plat_warps_refused)() = DriverRefusesWarps;
int (*plat_set_relative_mode)(char on) = SetRelativeMode;

char PlatVideoInit() {
  // A failed start is remembered too: later calls return 0 without trying again until
  // PlatVideoQuit clears video_started.
  if (video_started) return video_ok ? 1 : 0;
  video_started = true;
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  video_ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (video_ok) SDL_StartTextInput();
  // A function given to atexit cannot be withdrawn, so atexit_set survives PlatVideoQuit and a
  // restart does not register it twice.
  if (!atexit_set) {
    atexit_set = true;
    std::atexit(restore_gamma_at_exit);
  }
  return video_ok ? 1 : 0;
}

void PlatVideoQuit() {
  // Gamma goes first, while the window that its ramps are set through still exists.
  PlatGammaRestore();
  PlatGlDeleteContext();
  PlatWindowDestroy();
  if (video_started && video_ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_started = false;
  video_ok = false;
}

void* PlatWindowHandle() { return window; }

namespace {

void TakeMode(const SDL_DisplayMode& m, int* w, int* h, int* bits, int* refresh) {
  if (w) *w = m.w;
  if (h) *h = m.h;
  // Whole bytes are counted, so RGB565 gives 2 * 8 = 16.
  if (bits) *bits = SDL_BYTESPERPIXEL(m.format) * 8;
  if (refresh) *refresh = m.refresh_rate;
}

}  // namespace

char PlatDesktopSize(int* w, int* h) {
  // PlatDesktopMode leaves its outputs alone on failure; these zeros make a failed call give 0 x
  // 0.
  int rw = 0, rh = 0, refresh = 0, bits = 0;
  char ok = PlatDesktopMode(&rw, &rh, &refresh, &bits);
  if (w) *w = rw;
  if (h) *h = rh;
  return ok;
}

char PlatDesktopMode(int* w, int* h, int* refresh, int* bits) {
  if (!PlatVideoInit()) return 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
  TakeMode(mode, w, h, bits, refresh);
  return 1;
}

int PlatDisplayModeCount() {
  if (!PlatVideoInit()) return 0;
  return SDL_GetNumDisplayModes(0);
}

char PlatDisplayMode(int i, int* w, int* h, int* bits, int* refresh) {
  if (!PlatVideoInit()) return 0;
  SDL_DisplayMode m;
  if (SDL_GetDisplayMode(0, i, &m) != 0) return 0;
  TakeMode(m, w, h, bits, refresh);
  return 1;
}

char PlatDisplayClosestMode(int bits, int w, int h, int refresh, int* out_w, int* out_h, int* out_bits,
                            int* out_refresh) {
  if (!PlatVideoInit()) return 0;
  SDL_DisplayMode want = {};
  // A depth such as 0 or 8 asks for format 0, which SDL takes as the desktop's format.
  want.format = bits == 16 ? SDL_PIXELFORMAT_RGB565 : bits >= 24 ? SDL_PIXELFORMAT_RGB888 : 0;
  want.w = w;
  want.h = h;
  want.refresh_rate = refresh;
  SDL_DisplayMode got;
  // SDL gives null when no listed mode is large enough. The desktop's mode then fills got, and the
  // call fails only when that cannot be read either.
  if (!SDL_GetClosestDisplayMode(0, &want, &got) && SDL_GetDesktopDisplayMode(0, &got) != 0) return 0;
  TakeMode(got, out_w, out_h, out_bits, out_refresh);
  return 1;
}

char PlatWindowCreate(const char* title_utf8, int w, int h, int style, int samples) {
  if (!PlatVideoInit()) return 0;
  if (window) PlatWindowDestroy();
  window_style = style;
  window_samples = samples;
  // A null title keeps the one set before.
  if (title_utf8) window_title = title_utf8;
  return make_window(w, h) ? 1 : 0;
}

void PlatWindowDestroy() {
  // The context must go while the window exists, since it is unbound and taken out of full screen
  // through that window.
  PlatGlDeleteContext();
  LeaveRelativeMode();
  if (window) {
    PlatGammaRestore();
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  // Ramps recorded from this window must not be applied to a later one without a new
  // PlatGammaSave.
  gamma_saved = false;
}

char PlatWindowExists() { return window ? 1 : 0; }

void PlatWindowContentCorner(int* x, int* y) {
  int cx = 0, cy = 0;
  if (window && !fullscreen_on) SDL_GetWindowPosition(window, &cx, &cy);
  if (x) *x = cx;
  if (y) *y = cy;
}

void PlatWindowFramePosition(int* x, int* y) {
  int cx = 0, cy = 0;
  if (window && !fullscreen_on) {
    int top = 0, left = 0;
    SDL_GetWindowPosition(window, &cx, &cy);
    // SDL's position is that of the content, so the borders are taken off: content at 100, 130
    // with a left border of 4 and a top of 30 gives 96, 100. Without border sizes the content's
    // corner is returned.
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
      cx -= left;
      cy -= top;
    }
  }
  if (x) *x = cx;
  if (y) *y = cy;
}

void PlatWindowSetTitle(const char* title_utf8) {
  if (!title_utf8) return;
  window_title = title_utf8;
  if (window) SDL_SetWindowTitle(window, title_utf8);
}

void PlatWindowSize(int* w, int* h) {
  int rw = 0, rh = 0;
  if (window) SDL_GetWindowSize(window, &rw, &rh);
  if (w) *w = rw;
  if (h) *h = rh;
}

char PlatGlCreateContext(int samples, char fullscreen, int w, int h, int freq) {
  // Set in advance, so that the returns for a missing window and for a failed SDL_GL_CreateContext
  // need not name a step.
  failed_step = PLAT_GL_FAILED_CREATE;
  if (!window) {
    SDL_SetError("no window");
    return 0;
  }
  if (context) PlatGlDeleteContext();
  if (samples != window_samples) {
    // The pixel format belongs to the window: make the window again.
    SDL_DestroyWindow(window);
    window = nullptr;
    // Stored before make_window, which reads it for the pixel format.
    window_samples = samples;
    if (!make_window(w, h)) {
      failed_step = PLAT_GL_FAILED_PIXEL_FORMAT;
      return 0;
    }
  }
  if (fullscreen) {
    SDL_DisplayMode want = {};
    want.w = w;
    want.h = h;
    want.refresh_rate = freq;
    SDL_DisplayMode got;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) display = 0;
    bool switched = false;
    if (SDL_GetClosestDisplayMode(display, &want, &got) && SDL_SetWindowDisplayMode(window, &got) == 0) {
      // Sized first, because without a window manager nothing else resizes it.
      SDL_SetWindowPosition(window, 0, 0);
      SDL_SetWindowSize(window, got.w, got.h);
      switched = SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
    }
    if (!switched) {
      // No mode switch here: cover the desktop.
      SDL_GetDesktopDisplayMode(display, &got);
      SDL_SetWindowPosition(window, 0, 0);
      SDL_SetWindowSize(window, got.w, got.h);
      if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        failed_step = PLAT_GL_FAILED_FULL_SCREEN;
        return 0;
      }
    }
    fullscreen_on = true;
    wait_for_window_size(got.w, got.h);
  } else {
    if (fullscreen_on) SDL_SetWindowFullscreen(window, 0);
    fullscreen_on = false;
    int cw = 0, ch = 0;
    SDL_GetWindowSize(window, &cw, &ch);
    if (cw != w || ch != h) SDL_SetWindowSize(window, w, h);  // back from full screen
  }
  set_gl_attributes(samples);
  context = SDL_GL_CreateContext(window);
  if (!context) return 0;
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    // A context that cannot be made current is dropped, so that PlatGlHasContext and the drawing
    // helpers find none.
    SDL_GL_DeleteContext(context);
    context = nullptr;
    failed_step = PLAT_GL_FAILED_CURRENT;
    return 0;
  }
  failed_step = PLAT_GL_FAILED_NONE;
  if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  // GL's default alignment is 4, which would read a row of three RGB pixels, 9 bytes, as 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fullscreen) {
    // Let the driver see the drawable's new size (it re-reads it at a swap and a
    // viewport change) before anything is drawn.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    glViewport(0, 0, dw, dh);
    SDL_GL_SwapWindow(window);
    glViewport(0, 0, dw, dh);
  }
  return 1;
}

int PlatGlFailedStep() { return failed_step; }

void PlatGlDeleteContext() {
  if (context) {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }
  // This stands outside the context test because a failed PlatGlCreateContext can leave the window
  // in full screen without a context.
  if (window && fullscreen_on) SDL_SetWindowFullscreen(window, 0);
  fullscreen_on = false;
}


char PlatGlHasContext() { return context ? 1 : 0; }

void PlatGlSwap() {
  if (window && context) SDL_GL_SwapWindow(window);
}

void PlatGlDrawableSize(int* w, int* h) {
  int rw = 0, rh = 0;
  if (window) SDL_GL_GetDrawableSize(window, &rw, &rh);
  if (w) *w = rw;
  if (h) *h = rh;
}

void PlatGlSamples(int* buffers, int* samples) {
  int b = 0, s = 0;
  // SDL answers from the current context, so without one both numbers stay 0.
  if (context) {
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &b);
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &s);
  }
  if (buffers) *buffers = b;
  if (samples) *samples = s;
}

const char* PlatLastError() { return SDL_GetError(); }

char PlatGammaSave() {
  if (!window) return 0;
  // A failed reading also cancels an earlier record, and PlatGammaSetLevel then refuses.
  gamma_saved = SDL_GetWindowGammaRamp(window, gamma_r, gamma_g, gamma_b) == 0;
  return gamma_saved ? 1 : 0;
}

char PlatGammaSetLevel(float level) {
  if (!window || !gamma_saved) return 0;
  // Clamping keeps each product within 16 bits. Levels are taken from the recorded ramps, not the
  // present ones, so repeated calls do not add up: 65535 at level 0.5 gives 32767 every time.
  if (level < 0.0f) level = 0.0f;
  if (level > 1.0f) level = 1.0f;
  Uint16 r[256], g[256], b[256];
  for (int i = 0; i < 256; i++) {
    r[i] = static_cast<Uint16>(gamma_r[i] * level);
    g[i] = static_cast<Uint16>(gamma_g[i] * level);
    b[i] = static_cast<Uint16>(gamma_b[i] * level);
  }
  return SDL_SetWindowGammaRamp(window, r, g, b) == 0 ? 1 : 0;
}

void PlatGammaRestore() {
  // gamma_saved stays set, so the level can be changed again afterwards. After PlatVideoQuit there
  // is no window, and the call at exit does nothing.
  if (window && gamma_saved) SDL_SetWindowGammaRamp(window, gamma_r, gamma_g, gamma_b);
}

void PlatCursorShow(char show) {
  // Noted even when video is off, because PlatCursorWarp later reads it to decide whether the
  // pointer may be held.
  pointer_shown = show != 0;
  // Without the video system there is no pointer of ours to show or hide (the
  // entry starts it before anything else).
  if (!video_started || !video_ok) return;
  // A shown pointer belongs to the user again: the menus need it free.
  if (show) LeaveRelativeMode();
  SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

char PlatCursorWarp(int x, int y) {
  if (!window) return 0;
  if (plat_warps_refused()) {
    // Where warps are refused (Wayland), a hidden pointer is held in relative
    // mode instead; a shown one stays where the user has it.
    if (pointer_shown) return 1;
    // The mode is entered once; further warps only move the counted position. If the switch fails,
    // the position is left alone and the caller gets 0.
    if (!pointer_relative) pointer_relative = plat_set_relative_mode(1) == 0;
    if (!pointer_relative) return 0;
    relative_x = x;
    relative_y = y;
    return 1;
  }
  SDL_WarpMouseInWindow(window, x, y);
  return 1;
}

char PlatCursorIsRelative() { return pointer_relative ? 1 : 0; }

// After a warp to 400, 300 a motion of 5, -2 gives 405, 298. The position is not held to the
// window's edges, and x and y must not be null.
void PlatCursorRelativeMove(int dx, int dy, int* x, int* y) {
  relative_x += dx;
  relative_y += dy;
  *x = relative_x;
  *y = relative_y;
}

unsigned int PlatTicks() {
  // Starts the timer on first use, so that ticks do not depend on PlatVideoInit.
  if (!SDL_WasInit(SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
  return SDL_GetTicks();
}

void PlatSleepMs(unsigned int ms) { SDL_Delay(ms); }

void PlatGlViewport(int x, int y, int w, int h) {
  if (context) glViewport(x, y, w, h);
}

void PlatGlFinish() {
  if (context) glFinish();
}

void PlatGlClear(float r, float g, float b) {
  if (!context) return;
  glClearColor(r, g, b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void PlatGlBlackOverlay(float opacity) {
  if (!context) return;
  // Saves blending, the tests, the colour and the matrix mode for the caller. The matrices
  // themselves are not part of it, so both are pushed separately below.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // An opacity of 0.25 leaves three quarters of the colour beneath.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  // With both matrices at identity, the corners at -1 and 1 span the whole viewport.
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor4f(0.0f, 0.0f, 0.0f, opacity);
  glBegin(GL_QUADS);
  glVertex2f(-1.0f, -1.0f);
  glVertex2f(1.0f, -1.0f);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(-1.0f, 1.0f);
  glEnd();
  // glPopMatrix acts on the stack of the current mode, here still the model view, so the mode is
  // switched before the projection is popped.
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}
