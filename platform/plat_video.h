// The game's one window and its OpenGL 2.1 compatibility context, full screen,
// gamma ramps and the pointer, over SDL2. Only this layer sees SDL.
#pragma once

// Starts SDL's video (once; later calls return the first result). 1 on success.
char PlatVideoInit();
// Destroys the window and context and stops SDL's video; gamma is restored.
void PlatVideoQuit();
// The SDL window as an opaque handle (message boxes use it as their parent), or null.
void* PlatWindowHandle();

// The main display's size in pixels; 0 when it cannot be read.
char PlatDesktopSize(int* w, int* h);
// The main display's current mode: size, refresh rate and bits per pixel.
char PlatDesktopMode(int* w, int* h, int* refresh, int* bits);
// The main display's list of modes: their number (0 or less when there are
// none), mode i, and the closest mode to a depth, size and rate (the smallest
// at least that large, else the desktop's). Bits per pixel are the bytes per
// pixel times 8 (32 for 24-bit colour); a rate of 0 is one the display does
// not report.
int PlatDisplayModeCount();
char PlatDisplayMode(int i, int* w, int* h, int* bits, int* refresh);
char PlatDisplayClosestMode(int bits, int w, int h, int refresh, int* out_w, int* out_h, int* out_bits,
                            int* out_refresh);

enum {
  PLAT_WIN_TOP_BAR = 1,    // title bar and frame
  PLAT_WIN_RESIZABLE = 2,
  PLAT_WIN_CENTRE = 4,     // centred on the main display, else at (0, 0)
};

// Creates and shows the window with a content area of w x h. The GL attributes
// (RGB, double buffer, 16-bit depth, samples 0/2/4) are set before creation,
// because the pixel format is fixed with the window. 1 on success.
char PlatWindowCreate(const char* title_utf8, int w, int h, int style, int samples);
void PlatWindowDestroy();
char PlatWindowExists();
// Top-left of the content area (and of the whole frame) on the screen; 0, 0 without a window.
void PlatWindowContentCorner(int* x, int* y);
void PlatWindowFramePosition(int* x, int* y);
void PlatWindowSetTitle(const char* title_utf8);
// The size of the window's content area in pixels (0, 0 without a window).
void PlatWindowSize(int* w, int* h);

// Creates the GL 2.1 compatibility context on the window and makes it current;
// pixel pack and unpack alignment 1, swap interval 1 where allowed, else 0. When
// samples differ from the window's pixel format, the window is made again first.
// fullscreen switches the window to the closest display mode of w x h at freq Hz,
// falling back to desktop full screen. 1 on success; PlatLastError() tells why not.
char PlatGlCreateContext(int samples, char fullscreen, int w, int h, int freq);
// The step at which the last PlatGlCreateContext failed.
enum {
  PLAT_GL_FAILED_NONE = 0,
  PLAT_GL_FAILED_PIXEL_FORMAT,  // the window could not be made again with the samples asked for
  PLAT_GL_FAILED_FULL_SCREEN,
  PLAT_GL_FAILED_CREATE,
  PLAT_GL_FAILED_CURRENT,       // the context could not be made current
};
int PlatGlFailedStep();
// Deletes the context (when there is one) and leaves full screen.
void PlatGlDeleteContext();
char PlatGlHasContext();
void PlatGlSwap();
// The drawable's size in pixels (the full-screen mode's size in full screen).
void PlatGlDrawableSize(int* w, int* h);
// Multisample buffers and samples of the current context's pixel format.
void PlatGlSamples(int* buffers, int* samples);
// The last SDL error text.
const char* PlatLastError();

// Gamma: PlatGammaSave records the current ramps (0 when the display has none);
// PlatGammaSetLevel scales the recorded ramps by level 0..1 (0 when refused);
// PlatGammaRestore puts the recorded ramps back (also run at exit).
char PlatGammaSave();
char PlatGammaSetLevel(float level);
void PlatGammaRestore();

// The pointer: shown or hidden; warped to a position in window coordinates.
// Where the system refuses warps (Wayland) relative mode holds a hidden pointer
// instead, and showing the pointer leaves relative mode.
void PlatCursorShow(char show);
char PlatCursorWarp(int x, int y);
// 1 while relative mode holds the pointer.
char PlatCursorIsRelative();
// In relative mode the pointer counts as being where it was last warped to,
// moved by every motion since: moves it by (dx, dy) and gives that position,
// so that a warp followed by motion reads as it does where warps work.
void PlatCursorRelativeMove(int dx, int dy, int* x, int* y);
// Seams of the pointer for tests: whether the system refuses warps (default:
// the Wayland driver), and switching relative mode on or off (0 on success).
extern char (*plat_warps_refused)();
extern int (*plat_set_relative_mode)(char on);

// Milliseconds since SDL started (monotonic, 32 bits, wraps) and a sleep.
unsigned int PlatTicks();
void PlatSleepMs(unsigned int ms);

// Small GL helpers for the shell (core has no GL headers): viewport, clear of
// colour and depth, a black overlay of the given opacity over the whole window.
void PlatGlViewport(int x, int y, int w, int h);
void PlatGlFinish();
void PlatGlClear(float r, float g, float b);
void PlatGlBlackOverlay(float opacity);
