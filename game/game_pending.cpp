// Stand-ins for the modules of other folders that have not landed yet; see
// game/game_pending.h.
//
// State: none.
#include "game/game_pending.h"

#include "game/placeholder.h"
#include "game/reversi_board.h"

void GamePendingEnsureCurrentResModeOk() { QM_NOT_THERE_YET("ComGlResModesEnsureCurrentResModeOk"); }
void GamePendingFlipInit() { QM_NOT_THERE_YET("FlipInit"); }
void GamePendingFlipSetPieces(int, int, const int8_t*, const int8_t*, const int*, const int8_t*, const int8_t*) {
  QM_NOT_THERE_YET("FlipSetPieces");
}
void GamePendingHoldersNewGame() { QM_NOT_THERE_YET("HoldersNewGame"); }
void GamePendingHoldersSetLayouts(char) { QM_NOT_THERE_YET("HoldersSetLayouts"); }

// Takes the first piece left in the holder.
void GamePendingHolderTakePiece(int8_t holder) {
  QM_NOT_THERE_YET("HolderTakePiece");
  int h = holder == 1 ? 1 : 0;
  for (int i = 0; i < space_in_holder && i < HOLDER_SLOTS; i++)
    if (holder_slot[h * HOLDER_SLOTS + i] != -1) {
      holder_slot[h * HOLDER_SLOTS + i] = -1;
      return;
    }
  DebugError("HolderTakePiece", "No pieces in holder %d", h);
}

void GamePendingTimersReset(int8_t) { QM_NOT_THERE_YET("TimersReset"); }
