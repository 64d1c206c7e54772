// Board geometry and the game's models: square centres, holder rows and the
// random choice of board design.
#pragma once

#include "core/com_math.h"

// The centre of square (column, row) at [column][row].
extern _Vector3d grid_pos[10][10];

// Computes the geometry for the current board type.
void ReversiSetModelPositions();
// Picks another board design at random when that option is on.
void MiscSelectRandomBoardStyle();
