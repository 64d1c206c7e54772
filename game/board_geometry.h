// Board geometry: where every square's centre lies, how large a piece is, where
// the holder slots are and at what heights the cursor floats, all from the
// board size, in the scene's frame (the playing area spans -4..4 in x and y,
// z up); and the random choice of board design.
//
// State: the geometry globals below, recomputed at start-up and whenever the
// board size or the design changes.
#pragma once

#include "core/com_math.h"

// Scene units.
extern float piece_width;       // 2.96 / BOARD_SIZE (0.37 on 8 x 8)
extern float piece_width_orig;  // 0.37
extern float piece_depth;       // 0.2 x piece_width: a piece's thickness and the board plane's height
extern float cursor_zpos;       // piece_depth + 0.05
extern float cursor_zpos3;      // 3 x cursor_zpos
extern float grid_box_w;        // 0.5
// The centre of square (column, row) at [column][row].
extern _Vector3d grid_pos[10][10];
// The centre of each holder, and each holder slot.
extern _Vector3d holder_main_pos[2];
extern _Vector3d holder_pos[2][50];

// Computes the geometry for the current board type and design.
void ReversiSetModelPositions();
// The margin left around the squares and the side of one square (scene units)
// for the current board size: square i spans m / 2 - 4 + i x cell onward.
void ReversiGridMarginAndCell(float* margin, float* cell);
// Computes grid_pos, each centre moved at random by the piece alignment
// (up to 4% of a cell for "Human", 7% for "Sloppy").
void ReversiInitGridPositions();
// Picks another board design at random when that option is on; the board is
// rebuilt when the graphics exist. Keeps the design when there is no other.
void MiscSelectRandomBoardStyle();
