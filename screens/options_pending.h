// Calls of the option screens into work that is not in the tree yet; each has
// a stand-in in options_pending.cpp (see PLACEHOLDERS.md).
#pragma once

// The game and status-bar viewports from the bar's height and position.
void StatsbarUpdateViewports();
// 1 when user photo n (0 the user, 1 the opponent) is loaded.
char PicturesUserPicOk(char n);
// Draws the game scene behind an option screen by the status-bar mode.
void GameRenderMuiOnStatsbar(int screen);
