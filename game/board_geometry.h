// Board geometry and the game's models: square centres, holder rows and the
// random choice of board design.
#pragma once

// Computes the geometry for the current board type.
void ReversiSetModelPositions();
// Picks another board design at random when that option is on.
void MiscSelectRandomBoardStyle();
