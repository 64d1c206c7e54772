// The display settings; see the header. State: the settings.
#include "graphics/com_gl_display.h"

// Holds the display settings as plain globals; ComGlDisplayReset repeats their initial values, so
// a changed default has to be changed in both places.
int WIDTH = 640, HEIGHT = 480;
int WIDTH2 = 320, HEIGHT2 = 240;
int BITDEPTH = 16;
int FREQUENCY = 60;
unsigned char run_windowed = 1;
unsigned char ANTI_ALIASING = 0;
float x_ratio = 1.0f, y_ratio = 1.0f;
float x_ratio_inv = 1.0f, y_ratio_inv = 1.0f;

void ComGlDisplayReset() {
  WIDTH = 640;
  HEIGHT = 480;
  WIDTH2 = 320;
  HEIGHT2 = 240;
  BITDEPTH = 16;
  FREQUENCY = 60;
  run_windowed = 1;
  ANTI_ALIASING = 0;
  x_ratio = y_ratio = 1.0f;
  x_ratio_inv = y_ratio_inv = 1.0f;
}
