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

// Back to the start values (for tests and the window's reset).
void ComGlDisplayReset();
