// A GL context for the benchmarks that draw, without the game's window layer:
// an X window with a double-buffered RGBA visual and a 24-bit depth buffer,
// its GL context current, pixel rows unpadded. Needs an X server (make test
// runs the benchmarks under Xvfb). The caller sets the display settings
// (WIDTH, HEIGHT) and the GL defaults it wants.
#pragma once

// false (after printing why) when there is no X display or no GL visual.
bool BenchGlOpen(int width, int height);
// Destroys the window and the context; the connection stays for the next open.
void BenchGlClose();
void BenchGlSwap();
