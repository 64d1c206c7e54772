// Board geometry (placeholder until it is built): the board type's size is
// taken, nothing else is computed yet.
//
// State: the square centres, all zero until the geometry is built.
#include "game/board_geometry.h"

#include "core/com_placeholder.h"
#include "game/reversi_board.h"

_Vector3d grid_pos[10][10];

void ReversiSetModelPositions() {
  QM_PLACEHOLDER("ReversiSetModelPositions");
  MiscCalcBoardType();
}

void MiscSelectRandomBoardStyle() { QM_PLACEHOLDER("MiscSelectRandomBoardStyle"); }
