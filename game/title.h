// The animated title over the menus: the title model's fifteen letter parts
// and the bar behind them (part 0). When the menus open the title zooms in
// with a small bounce; then its colour drifts through a wheel of thirteen
// colours and white, now and then a transparent band sweeps along the
// letters, and now and then the letters spin about their horizontal axis one
// after another. The profile's show_title switches it off (0), shows the
// letters only (1) or the letters and the bar (2).
//
// State: misc_title_col and misc_title_state. Times are the frame clock's
// (n3d_current_time, n3d_per_second). Main thread only.
#pragma once

#include <cstdint>

#define TITLE_NUM_LETTERS 15
#define TITLE_NUM_WHEEL_COLOURS 13

// The title's current colour (white at start); the credits screen reads it too.
extern float misc_title_col[3];

// The colour wheel, RGB 0..255, in order.
extern const uint8_t misc_title_wheel[TITLE_NUM_WHEEL_COLOURS][3];

struct _MiscTitleState {
  // Colour drift.
  float target_col[3] = {1, 1, 1};
  int last_wheel_colour = -1;  // -1: white
  int wheel_dir = 0;           // 0 until the first wheel colour, then +1 or -1
  uint32_t next_col_change_time = 0;
  uint8_t col_moving = 0;
  // Intro: step 1, 2, 3 (0 once over) and the x scale.
  char intro_step = 1;
  float x_scale = 1.0f;
  // Sweep: a band of transparent letters running along them, in letter units.
  char sweep = 0;
  float sweep_pos = -24;
  float sweep_dir = 1;
  float sweep_speed = 42;  // letters per second
  uint32_t next_sweep_time = 0;
  uint8_t sweep_first_time = 1;  // the first sweep after start-up is skipped
  // Spin: the shared angle falls from 360 to 0; each letter follows it, later
  // by its index times the step. Degrees, degrees per second.
  float spin = 0;
  float letter_angle[TITLE_NUM_LETTERS] = {};
  float letter_step = 5;
  float spin_speed = 200;
  uint32_t next_spin_time = 0;
  uint8_t spin_first_time = 1;  // the first spin after start-up is skipped
};
extern _MiscTitleState misc_title_state;

// What one frame draws of the title: every letter's alpha and its turn about
// the x axis (degrees, 0 flat), and the scale of the intro (1 after it).
struct _MiscTitlePose {
  uint8_t intro;  // 1 while the intro runs: letters scaled, neither swept nor turned
  float x_scale;
  float letter_alpha[TITLE_NUM_LETTERS];
  float letter_angle[TITLE_NUM_LETTERS];
};

// With reset (when the menus open): the intro starts again at 2.5 times the
// width, the sweep and spin stop, the timers are re-armed. Without: draws the
// title in 2D under its own white light from the viewer, then gives the scene
// its lights back; nothing when show_title is 0.
void MiscRenderTitle(char reset);
// Mode 0 advances and draws the title (when show_title is not 0); mode 1
// re-arms the sweep and spin timers. The pointers are the state's own intro
// step, x scale, sweep flag and shared spin angle.
void MiscDoRenderTitle(char* intro_step, float* x_scale, char* sweep, float* spin, char mode);
// One frame of the colour drift (the credits screen's tick calls it too).
void MiscChangeTitleColours();
// One frame of the zoom, the sweep and the spin, without drawing.
void MiscTitleAnimate(char* intro_step, float* x_scale, char* sweep, float* spin, _MiscTitlePose* pose);

// Back to the start state (tests).
void MiscTitleReset();
