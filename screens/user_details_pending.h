// Stand-ins of the Players screen's helpers that the User details screen
// uses, until their own work brings them.
#pragma once

// The strength bar of level: level over the strongest computer opponent's at
// the current difficulty, kept within 0..1 (a negative bar_box is skipped;
// number_box, when 0 or more, is hidden).
void PlayersControlSetLevel(int bar_box, int number_box, float level);
// A board-type list with the ten board types, at the profile's board type.
void PlayersSetBoardTypeList(int list_box);
