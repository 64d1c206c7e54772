// The status bar over the game: piece counts, clocks, names and moves.
#pragma once

// Marks the status bar for redraw.
void StatsbarUpdate();
// Draws the bar: where 0 in its own viewport, 1 in the league screens' status
// viewport, another value in the viewport the caller set.
void StatsbarRender(char where);
