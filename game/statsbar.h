// The status bar: a strip across the top or the bottom of the window that shows,
// for both sides, a piece icon, the number of pieces, the clock and the name,
// and the last move in the middle. The side to move (after the game, the
// winner) is drawn at full colour, the other at half colour. The module also
// computes the game's viewport beside the bar and the replay player's two
// viewports. Settings: the profile's status-bar block.
//
// State: the four viewports, sb_state (the redraw count, the icons' scales and
// the column aspect) and the league screens' strip.
#pragma once

#include "graphics/com_gl_misc.h"

#include <cstdint>

// Window pixels with a top-left origin.
extern _ComGlDxViewport main_viewport, sb_viewport, replay_statsbar_viewport, replay_main_viewport;

struct _StatsbarState {
  int8_t sb_needs_updating = 0;         // frames still to draw in mode 2 over a background picture
  float sb_piece_size_mult_x = 0;       // the piece icons' scale
  float sb_piece_size_mult_yz = 0;
  float sb_col_aspect = 1;              // min(1, height / (30 x x_ratio))
};
extern _StatsbarState sb_state;
constexpr float sb_piece_margin_mult = 1.3f;

// The groups of the bar as it lays them out, in the bar's virtual 640 x 480
// space (side 0 left-aligned at x, side 1 right-aligned at x); each text is
// null when its group is off. The drawing and the tests read the same layout.
struct _StatsbarLayout {
  int highlighted;  // 0, 1, or 2 for neither (after a draw)
  float icon_size;  // s: the icons' size in half-widths
  const char* counts[2];
  float counts_x[2];
  const char* clocks[2];
  float clocks_x[2];
  const char* names[2];
  float names_x[2];
  const char* last_move_label;  // null without the last move
  const char* last_move;
};
void StatsbarGetLayout(_StatsbarLayout* out);

// At start-up: an update.
void StatsbarInit();
// Marks the bar for redraw and sets the icons' scales for the board size.
// Called whenever something shown changes.
void StatsbarUpdate();
// The four viewports and the column aspect from the window size and the
// settings, then an update.
void StatsbarUpdateViewports();
// Draws the bar: where 0 in sb_viewport (then the viewport goes back to the
// game's), 1 in the league screens' status viewport, another value in the
// viewport the caller set.
void StatsbarRender(char where);
// The league screens' status viewport (null: none; the executable sets it).
void StatsbarSetLeagueViewport(const _ComGlDxViewport* viewport);

// Back to the start values (tests).
void StatsbarReset();
