// Window, GL context and full-screen fades. State: the display settings, the
// window style and title, the window corner, whether a context exists, and what
// the last graphics deletion found switched on (screens, a Mui popup).
#include "shell/com_mac_win.h"

#include "core/com_calls.h"
#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "graphics/com_gl_font.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_res_modes.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "platform/plat_video.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_misc.h"
#include "shell/com_popup.h"
#include "shell/com_win_loop.h"
#include "shell/com_win_menus.h"

#include <cstdio>
#include <cstring>

// Opens the window, gives it a GL context and rebuilds the graphics when the size changes. The
// usual order is ComMacWinCreateWindow, ComMacWinCreateGraphics, ComMacWinDeleteGraphics,
// ComMacWinDestroyWindow; a resize runs the middle two in reverse order around the new size. WIDTH
// and HEIGHT are shared with the rest of the graphics, so code here that changes them then calls
// ComWinUpdateWindowSizeVariables to bring the derived values into line. In full screen, making or
// deleting the context is wrapped in a fade to black and back.
int cmw_corner_x = 0, cmw_corner_y = 0;
unsigned char cmw_style_top_bar = 1, cmw_style_can_resize = 1, cmw_center_on_desktop = 1;
char cmw_title_str[512] = "Untitled";

unsigned char cmw_gl_setup = 0;
// Written by ComMacWinDeleteGraphics and read by the next ComMacWinCreateGraphics; both start at
// 0, so the first creation turns nothing back on.
unsigned char cmw_screens_were_on = 0, cmw_mui_popup_was_on = 0;
_FadeSettings cm_fade_settings = {};
char (*cmw_gamma_save)() = PlatGammaSave;
char (*cmw_gamma_set_level)(float level) = PlatGammaSetLevel;
int (*cmw_display_mode_count)() = PlatDisplayModeCount;
char (*cmw_display_mode)(int i, int* w, int* h, int* bits, int* refresh) = PlatDisplayMode;

namespace {

// Window-creation failure: log and alert. The entry point adds its own line, then
// flushes the log and makes the offer once.
void fail(const char* log_text, const char* alert_text) {
  DebugError("main", "%s", log_text);
  ComWinPopupMessage("Error", alert_text, 1);
}

int window_style() {
  int style = 0;
  if (cmw_style_top_bar) style |= PLAT_WIN_TOP_BAR;
  if (cmw_style_can_resize) style |= PLAT_WIN_RESIZABLE;
  if (cmw_center_on_desktop) style |= PLAT_WIN_CENTRE;
  return style;
}

// One fade from `from` to `to` over about a second of frame time: through the
// gamma ramps where the display takes them, else a black overlay drawn in the
// context; with neither there is nothing to show and nothing to wait for.
void fade(float from, float to, bool use_gamma) {
  if (!use_gamma && !PlatGlHasContext()) return;
  // Called once before the loop so that time spent before the fade does not count towards its
  // first step.
  ComGlMiscCalcFrameRate();
  float level = from;
  // Bounds the fade if the time step stays at zero: 2000 passes of at least 5 ms give up after 10
  // seconds or more.
  for (int guard = 0; guard < 2000; guard++) {
    if (use_gamma) {
      cmw_gamma_set_level(level);
    } else if (PlatGlHasContext()) {
      // The overlay is the inverse of the level: level 0.25 draws it at 0.75.
      PlatGlBlackOverlay(1.0f - level);
      PlatGlSwap();
    }
    PlatSleepMs(5);
    ComGlMiscCalcFrameRate();
    if (from > to) {
      level -= n3d_per_second;
      // The end level finishes the loop without being shown: with steps of 0.25 from 1 to 0, the
      // levels shown are 1, 0.75, 0.5 and 0.25.
      if (level <= to) break;
    } else {
      level += n3d_per_second;
      if (level >= to) break;
    }
  }
}

// Reads the function pointer at each call, so a replacement set after
// ComMacWinInstallDisplayModeCalls still takes effect.
int DisplayModeCount() { return cmw_display_mode_count(); }

char DisplayMode(int i, _ComGlModeDescription* m) {
  return cmw_display_mode(i, &m->width, &m->height, &m->bpp, &m->rate);
}

// Asks the platform directly, not through the replaceable pointers. The rate loses its fraction:
// 59.94 is passed as 59.
char DisplayBestMode(int bpp, int width, int height, double rate, _ComGlModeDescription* m) {
  return PlatDisplayClosestMode(bpp, width, height, static_cast<int>(rate), &m->width, &m->height, &m->bpp,
                                &m->rate);
}

}  // namespace

void ComMacWinInstallDisplayModeCalls() {
  const _ComGlResModeCalls calls = {.count = DisplayModeCount,
                                    .get = DisplayMode,
                                    .best = DisplayBestMode,
                                    .update_window_size = ComWinUpdateWindowSizeVariables};
  ComGlResModesSetCalls(&calls);
}

char ComMacWinCreateWindow() {
  ComWinTurnOnCursor();
  if (run_windowed) {
    // Only logged: the window is still created with the style as set.
    if (cmw_style_can_resize && !cmw_style_top_bar) DebugError("MAIN", "STYLE NOT SUPPORTED");
    int dw = 0, dh = 0;
    if (ComMacMiscGetDesktopSize(&dw, &dh)) {
      // Shrinks the window to the usable desktop. On a 1440 x 900 display with a top bar, dh is
      // 850, so a HEIGHT of 900 becomes 850. If the desktop size is unusable, the requested size
      // stands.
      if (WIDTH > dw) WIDTH = dw;
      if (HEIGHT > dh) HEIGHT = dh;
    }
    ComWinUpdateWindowSizeVariables();
    if (!PlatWindowCreate(ComCp1252ToUtf8String(cmw_title_str).c_str(), WIDTH, HEIGHT, window_style(),
                          ComMacWinSamplesFor(ANTI_ALIASING))) {
      DebugError("ComMacWinCreateWindow", "%s", PlatLastError());
      fail("Could not create window", "Internal Error [Create Window - MAC]");
      return 0;
    }
    // Repeated because the update before creation had no window to ask and stored 0, 0.
    ComMacWinUpdateWindowCorner();
  } else {
    // The window that goes full screen when the context is made.
    if (!PlatWindowCreate(ComCp1252ToUtf8String(cmw_title_str).c_str(), WIDTH, HEIGHT, PLAT_WIN_CENTRE,
                          ComMacWinSamplesFor(ANTI_ALIASING))) {
      DebugError("ComMacWinCreateWindow", "%s", PlatLastError());
      fail("Could not create dummy window", "Internal Error [Create Temp Window - MAC]");
      return 0;
    }
    cmw_corner_x = 0;
    cmw_corner_y = 0;
  }
  if (!ComMacEventsSetupHandler()) {
    fail("ComMacEventsSetupHandler failed", "Internal Error [Event Handler] - MAC");
    return 0;
  }
  return 1;
}

void ComWinUpdateWindowSizeVariables() {
  // Two is the least size whose half is not zero. One bad dimension replaces both: 800 x 1 becomes
  // 640 x 480.
  if (WIDTH < 2 || HEIGHT < 2) {
    DebugError("main", "Invalid window dimensions [%d,%d] - setting to 640x480", WIDTH, HEIGHT);
    WIDTH = 640;
    HEIGHT = 480;
  }
  WIDTH2 = WIDTH / 2;
  HEIGHT2 = HEIGHT / 2;
  ComWinMenusMuiCalcRatios();
  if (run_windowed) ComMacWinUpdateWindowCorner();
}

void ComMacWinUpdateWindowCorner() {
  if (run_windowed && PlatWindowExists()) {
    PlatWindowContentCorner(&cmw_corner_x, &cmw_corner_y);
  } else {
    cmw_corner_x = 0;
    cmw_corner_y = 0;
  }
}

// This is the frame's position, whereas cmw_corner_x and cmw_corner_y hold the corner of the
// content inside it.
void ComMacWinGetWindowPosition(int* x, int* y) { PlatWindowFramePosition(x, y); }

void ComMacWinSetWindowTitle(void* window, const char* title) {
  // 511 characters and the terminator just fill cmw_title_str; a longer title is refused whole,
  // not cut, and the old one stays.
  if (!title || std::strlen(title) > 511) return;
  snprintf(cmw_title_str, sizeof cmw_title_str, "%s", title);
  // The stored title stays in code page 1252 and is converted only when handed to the platform. A
  // handle other than the game's window changes just the stored text.
  if (window && window == PlatWindowHandle()) PlatWindowSetTitle(ComCp1252ToUtf8String(title).c_str());
}

void ComWinSetGameTitle(const char* title) { ComMacWinSetWindowTitle(PlatWindowHandle(), title); }

void ComMacWinSetInitialWindowedStyle(char top_bar, char can_resize, char centre) {
  cmw_style_top_bar = top_bar ? 1 : 0;
  cmw_style_can_resize = can_resize ? 1 : 0;
  cmw_center_on_desktop = centre ? 1 : 0;
}

void ComMacWinSetInitialResolution(int w, int h, int depth, int frequency, char windowed, char aa) {
  // A refused call leaves every setting as it was; sizes below 2 are not replaced by 640 x 480
  // here.
  if (w <= 1 || h <= 1 || (windowed != 0 && windowed != 1)) {
    DebugError("ComMacWinSetInitialResolution", "Bad parameters [%d,%d,%d]", w, h, windowed);
    return;
  }
  WIDTH = w;
  HEIGHT = h;
  BITDEPTH = depth;
  FREQUENCY = frequency;
  run_windowed = static_cast<unsigned char>(windowed);
  ANTI_ALIASING = static_cast<unsigned char>(aa);
  ComWinUpdateWindowSizeVariables();
}

int ComMacWinSamplesFor(int aa) {
  if (aa == 0) return 0;
  // Any other non-zero setting means 2 samples, so 1 and 8 both give 2.
  return aa == 4 ? 4 : 2;
}

char ComMacAglSetupContext(int aa) {
  bool full = !run_windowed;
  if (full) {
    ComWinTurnOffCursor();
    cm_fade_settings = {};
    cm_fade_settings.red_max = cm_fade_settings.green_max = cm_fade_settings.blue_max = 1.0f;
    cm_fade_settings.red_gamma = cm_fade_settings.green_gamma = cm_fade_settings.blue_gamma = 1.0f;
    // The fades choose between the gamma ramps and the overlay themselves.
    cmw_gamma_save();
    FadeDisplayToBlack(&cm_fade_settings);
  }
  if (!PlatGlCreateContext(ComMacWinSamplesFor(aa), full ? 1 : 0, WIDTH, HEIGHT, FREQUENCY)) {
    const char* step;
    switch (PlatGlFailedStep()) {
      case PLAT_GL_FAILED_PIXEL_FORMAT: step = "aglChoosePixelFormat failed"; break;
      case PLAT_GL_FAILED_FULL_SCREEN: step = "aglSetFullScreen failed"; break;
      case PLAT_GL_FAILED_CURRENT: step = "aglSetCurrentContext failed"; break;
      default: step = "aglCreateContext failed"; break;
    }
    DebugError("ComMacAglSetupContext", "%s <%s>", step, PlatLastError());
    // Undoes the full-screen preparation; without this the display would stay dark and the pointer
    // hidden after a failure.
    if (full) {
      PlatGammaRestore();
      ComWinTurnOnCursor();
    }
    return 0;
  }
  if (full) {
    // The mode may differ from the one asked for: the drawable tells.
    int w = 0, h = 0;
    PlatGlDrawableSize(&w, &h);
    // A drawable below 2 x 2 is ignored and the requested size kept. If 1024 x 768 was asked for
    // and 1280 x 800 came, WIDTH2 becomes 640 and HEIGHT2 400.
    if (w >= 2 && h >= 2) {
      WIDTH = w;
      HEIGHT = h;
      ComWinUpdateWindowSizeVariables();
    }
    FadeDisplayFromBlack(&cm_fade_settings);
    ComWinTurnOnCursor();
  }
  return 1;
}

void ComMacAglDeleteContext() {
  // Worked out before the deletion, because afterwards there is no context left to ask about.
  bool full = !run_windowed && PlatGlHasContext();
  if (full) {
    cmw_gamma_save();
    FadeDisplayToBlack(&cm_fade_settings);
  }
  PlatGlDeleteContext();
  // With the context gone the overlay cannot be drawn, so this fades only through the gamma ramps
  // and otherwise returns without waiting.
  if (full) FadeDisplayFromBlack(&cm_fade_settings);
}

void ComMacAglSwapBuffers() { PlatGlSwap(); }
void ComWinSwapBuffers() { PlatGlSwap(); }

// Setting the starting level doubles as the test for gamma ramps: a zero result selects the
// overlay.
void FadeDisplayToBlack(_FadeSettings*) { fade(1.0f, 0.0f, cmw_gamma_set_level(1.0f) != 0); }

void FadeDisplayFromBlack(_FadeSettings*) {
  fade(0.0f, 1.0f, cmw_gamma_set_level(0.0f) != 0);
  // Runs on both paths and puts back the recorded ramps, which the scaled levels only approach.
  PlatGammaRestore();
}

char ComMacWinCreateGraphics() {
  if (!ComMacAglSetupContext(ANTI_ALIASING)) {
    ComWinPopupMessage("Error setting up display context", "Try changing the graphics settings and restarting.", 1);
    return 0;
  }
  ComGlXfileInit();
  ComGlMiscSetDefaultGraphicParamaters();
  // Set before the game's callback, so that if the callback fails a later ComMacWinDeleteGraphics
  // still runs the matching delete callback.
  cmw_gl_setup = 1;
  PlatGlViewport(0, 0, WIDTH, HEIGHT);
  PlatGlClear(0.0f, 0.0f, 0.0f);
  PlatGlSwap();
  // No callback counts as success.
  if (cmw_create_graphics_cb && !cmw_create_graphics_cb()) {
    DebugError("ComMacWinCreateGraphics", "Create game graphics failed");
    return 0;
  }
  // The popup comes back only together with the screens, and after them.
  if (cmw_screens_were_on) {
    ComWinMenusScreenTurnOn(1);
    if (cmw_mui_popup_was_on) ComWinMenusMuiPopupRestore();
  }
  return 1;
}

void ComMacWinDeleteGraphics() {
  // Either sign is enough to go on: a context made without ComMacWinCreateGraphics is still
  // deleted, but the game's delete callback is then skipped.
  if (!cmw_gl_setup && !PlatGlHasContext()) return;
  cmw_mui_popup_was_on = ComWinMenusMuiPopupSaveAndClose();
  // Read before the screens are turned off, or the next creation would find nothing to restore.
  cmw_screens_were_on = ComWinMenusScreenIsOn();
  ComWinMenusScreenTurnOff(1);
  if (cmw_gl_setup && cmw_delete_graphics_cb) cmw_delete_graphics_cb();
  // Fonts and models are released while their context still exists.
  ComGlFontExit();
  ComGlXfileExit();
  ComMacAglDeleteContext();
  cmw_gl_setup = 0;
}

void ComMacWinResizeCB(int width, int height) {
  // A height of 0 becomes 1 for the viewport; the later size check then turns, say, 300 x 1 into
  // 640 x 480.
  if (height <= 0) height = 1;
  PlatGlViewport(0, 0, width, height);
  PlatGlClear(0.0f, 0.0f, 0.0f);
  PlatGlSwap();
  // Deletion, with the game's callback, still sees the old WIDTH and HEIGHT; creation sees the new
  // ones.
  ComMacWinDeleteGraphics();
  WIDTH = width;
  HEIGHT = height;
  ComWinUpdateWindowSizeVariables();
  if (ComMacWinCreateGraphics()) {
    ComCall(cmw_post_res_change_cb);
  } else {
    DebugError("ComMacWinResizeCB", "ComMacWinCreateGraphics failed");
    ComWinPopupMessage("Error", "Internal Error [Resize - Create Graphics - MAC]", 1);
  }
}

void ComMacWinRefreshWindow() {
  // The window system redraws the window by itself here; only the waits remain.
  ComWinSleep(100, 1);
  PlatGlFinish();
  ComWinSleep(100, 1);
}

void ComMacWinDestroyWindow() {
  // Returns at once if the graphics are already deleted, so an earlier explicit deletion does no
  // harm.
  ComMacWinDeleteGraphics();
  PlatVideoQuit();
  cmw_corner_x = 0;
  cmw_corner_y = 0;
}

void ComMacWinReset() {
  // Restores settings and function pointers only: no window or context is closed here, so those
  // must be gone beforehand.
  ComGlDisplayReset();
  cmw_corner_x = cmw_corner_y = 0;
  cmw_style_top_bar = cmw_style_can_resize = cmw_center_on_desktop = 1;
  snprintf(cmw_title_str, sizeof cmw_title_str, "%s", "Untitled");
  cmw_screens_were_on = cmw_mui_popup_was_on = 0;
  cmw_gamma_save = PlatGammaSave;
  cmw_gamma_set_level = PlatGammaSetLevel;
  cmw_display_mode_count = PlatDisplayModeCount;
  cmw_display_mode = PlatDisplayMode;
}
