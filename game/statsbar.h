// The status bar over the game: piece counts, clocks, names and moves.
#pragma once

// Marks the status bar for redraw.
void StatsbarUpdate();
