// Stand-ins for the modules of other folders that have not landed yet; see
// game/game_pending.h.
//
// State: none.
#include "game/game_pending.h"

#include "game/placeholder.h"

void GamePendingEnsureCurrentResModeOk() { QM_NOT_THERE_YET("ComGlResModesEnsureCurrentResModeOk"); }
void GamePendingMuiSetSoundPlayIdFunction(void (*)(int)) { QM_NOT_THERE_YET("MuiSetSoundPlayIdFunction"); }
void GamePendingMuiTurnOnSound() { QM_NOT_THERE_YET("MuiTurnOnSound"); }
void GamePendingMuiTurnOffSound() { QM_NOT_THERE_YET("MuiTurnOffSound"); }
