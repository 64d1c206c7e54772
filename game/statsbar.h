// The status bar over the game: piece counts, clocks, names and moves.
#pragma once

#include "graphics/com_gl_misc.h"

// The replay player's viewports (window pixels): the game above the replay
// bar, and the status bar's strip (or the game's area when the bar overlays it).
extern _ComGlDxViewport replay_main_viewport, replay_statsbar_viewport;

// Marks the status bar for redraw.
void StatsbarUpdate();
// Draws the bar: where 0 in its own viewport, 1 in the league screens' status
// viewport, another value in the viewport the caller set.
void StatsbarRender(char where);
// Computes the game's, the status bar's and the replay's viewports from the
// status-bar options and the window's size.
void StatsbarUpdateViewports();
