// The paused menu's message handler (a placeholder until the paused menu is
// built): the end of game is taken and nothing follows.
//
// State: none.
#include "net/mp_paused.h"

#include "core/com_placeholder.h"

char MpPausedIncomingEndGame() {
  QM_PLACEHOLDER("MpPausedIncomingEndGame");
  return 1;
}
