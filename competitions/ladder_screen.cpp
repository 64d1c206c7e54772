// The ladder screen (a stand-in until the screen is built): it fills no boxes,
// but readies the current record and the game's players as the real fill does.
//
// State: none.
#include "competitions/ladder.h"

#include "core/com_placeholder.h"

void LadderDoStartingCB() {
  QM_PLACEHOLDER("LadderDoStartingCB");
  LadderPrepareCurrentRecord();
  LadderSetupForGame();
}
