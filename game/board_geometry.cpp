// Board geometry (placeholder until it is built): the board type's size is
// taken, nothing else is computed yet.
//
// State: none.
#include "game/board_geometry.h"

#include "game/placeholder.h"
#include "game/reversi_board.h"

void ReversiSetModelPositions() {
  QM_NOT_THERE_YET("ReversiSetModelPositions");
  MiscCalcBoardType();
}

void MiscSelectRandomBoardStyle() { QM_NOT_THERE_YET("MiscSelectRandomBoardStyle"); }
