// The Players screen's operations that the competitions' screens use: the
// strength bar, the start button's label and action, the board-type list and
// its callback, the Anti-Reversi explanation (screens/players_screen.h).
#pragma once

#include "screens/players_screen.h"
