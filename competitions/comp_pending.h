// Operations of the Players screen that the competitions' screens use and
// that are not in the tree yet; their stand-ins live in comp_pending.cpp until
// the real ones land.
#pragma once

// Players screen's helpers: the strength bar (a negative box is skipped), the
// start button's two lines, the start button's action, the board-type list and
// its callback, the Anti-Reversi explanation.
void PlayersControlSetLevel(int bar_box, int number_box, float level);
void PlayersControlSetStartButton(int box);
void PlayersControlStartPressed();
void PlayersSetBoardTypeList(int list_box);
void PlayersBoardTypeCB(signed char how);
void PlayersAntiInfoCB(signed char);
