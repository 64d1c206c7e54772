// The display settings: the size in pixels of the window's drawable (or of the
// full-screen mode), its halves, the colour depth, the refresh rate, windowed or
// full screen, and the multisampling asked for. The shell chooses them before it
// makes the window and writes them back when a context or a resize changes the
// size; the viewports, the 2D mode, the display modes, the menus and the profile
// record read them.
#pragma once

extern int WIDTH, HEIGHT;            // 640 x 480
extern int WIDTH2, HEIGHT2;          // halves
extern int BITDEPTH;                 // 16
extern int FREQUENCY;                // 60
extern unsigned char run_windowed;   // 1 window, 0 full screen
extern unsigned char ANTI_ALIASING;  // 0 off, 4 four samples, other two samples

// The virtual 640x480 screen in window pixels: x_ratio = WIDTH / 640, y_ratio =
// HEIGHT / 480, and the inverses (1.0 for a zero size). Written by Mui whenever
// the size changes (MuiCalcRatios); 1.0 until then.
extern float x_ratio, y_ratio;
extern float x_ratio_inv, y_ratio_inv;

// Back to the start values, ratios included (for tests and the window's reset).
void ComGlDisplayReset();
