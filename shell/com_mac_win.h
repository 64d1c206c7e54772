// The game's window and GL context: creation, deletion around full-screen
// switches (with a fade of the display to black and back), rebuilding on resize,
// and the window's state. It writes the display settings (WIDTH, HEIGHT,
// run_windowed...), which are the graphics' (graphics/com_gl_display.h).
//
// Opening the window for a test (windowed, no game slots):
//   run_windowed = 1; WIDTH = 320; HEIGHT = 240; cmw_style_can_resize = 0;
//   ComMacWinCreateWindow();      // SDL window, event handler
//   ComMacWinCreateGraphics();    // GL 2.1 compatibility context, made current
//   ... draw, ComMacAglSwapBuffers() ...
//   ComMacWinDeleteGraphics();    // slot 5, context deleted
//   ComMacWinDestroyWindow();     // window gone, SDL video stopped
// tests/support/test_gl.h wraps these as TestGlWindowOpen / TestGlWindowClose.
#pragma once

#include "graphics/com_gl_display.h"

// Window state.
extern int cmw_corner_x, cmw_corner_y;  // content corner on the screen (0, 0 in full screen)
extern unsigned char cmw_style_top_bar, cmw_style_can_resize, cmw_center_on_desktop;
extern char cmw_title_str[512];         // "Untitled"

// GL state: 1 while a context exists; what the last deletion found switched on.
extern unsigned char cmw_gl_setup;
extern unsigned char cmw_screens_were_on, cmw_mui_popup_was_on;

struct _FadeSettings {
  int display;
  float red_min, red_max, red_gamma;
  float green_min, green_max, green_gamma;
  float blue_min, blue_max, blue_gamma;
};
extern _FadeSettings cm_fade_settings;

// The display's gamma ramps as the fades use them: record the current ramps
// (0 when the display has none) and scale them by a level 0..1 (0 when
// refused). Default the platform's; tests stand in a display without ramps.
extern char (*cmw_gamma_save)();
extern char (*cmw_gamma_set_level)(float level);

// The display's modes as the mode scan reads them: how many, and mode i's size,
// bits per pixel and rate (0 when there is no such mode). Default the
// platform's; tests stand in a display.
extern int (*cmw_display_mode_count)();
extern char (*cmw_display_mode)(int i, int* w, int* h, int* bits, int* refresh);

// Creates the window (full screen: prepares it) and installs the event handler;
// reports its own failures (alert and log offer). 1 on success.
char ComMacWinCreateWindow();
// Checks WIDTH and HEIGHT (below 2 becomes 640 x 480), derives the halves, Mui's
// ratios and the window corner.
void ComWinUpdateWindowSizeVariables();
void ComMacWinUpdateWindowCorner();
// Gives the display-mode table (graphics/com_gl_res_modes.h) the main display's
// modes and this module's window-size update; the entry calls it before the scan.
void ComMacWinInstallDisplayModeCalls();
void ComMacWinGetWindowPosition(int* x, int* y);
void ComWinSetGameTitle(const char* title);
// window: the platform window handle or null (the title is then only stored).
void ComMacWinSetWindowTitle(void* window, const char* title);
void ComMacWinSetInitialWindowedStyle(char top_bar, char can_resize, char centre);
void ComMacWinSetInitialResolution(int w, int h, int depth, int frequency, char windowed, char aa);

// Context, GL defaults, first clean frame, slot 4, screens and popup back on. 1 on success.
char ComMacWinCreateGraphics();
// Popup saved, screens off, slot 5, fonts and models released, context deleted.
// Does nothing when no context exists, so a second call never runs slot 5 again.
void ComMacWinDeleteGraphics();
// Rebuilds the graphics for a new window size (from the event layer).
void ComMacWinResizeCB(int width, int height);

char ComMacAglSetupContext(int aa);
void ComMacAglDeleteContext();
void ComMacAglSwapBuffers();
void ComWinSwapBuffers();
void FadeDisplayToBlack(_FadeSettings* settings);
void FadeDisplayFromBlack(_FadeSettings* settings);
void ComMacWinRefreshWindow();

// The samples a given ANTI_ALIASING setting asks for: 0, 2 or 4.
int ComMacWinSamplesFor(int aa);
// Closes the window and stops the platform's video (the graphics must be deleted).
void ComMacWinDestroyWindow();
// Puts the display settings and window state back to their start values (for tests).
void ComMacWinReset();
