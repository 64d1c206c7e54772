// Network game (placeholders until the transport is built): nothing is sent and
// no message arrives.
//
// State: none (the opponent's picture file is the game's).
#include "core/com_placeholder.h"
#include "net/mp_messages.h"
#include "net/mp_system.h"

char MpMainSendMove(char, char, char) {
  QM_PLACEHOLDER("MpMainSendMove");
  return 0;
}

char MpMainSendCursorPos(float, float) {
  QM_PLACEHOLDER("MpMainSendCursorPos");
  return 0;
}

void MpMainIncomingConnectionLost() { QM_PLACEHOLDER("MpMainIncomingConnectionLost"); }
void MpMainGameOver(int, int) { QM_PLACEHOLDER("MpMainGameOver"); }

void MpSystemMainReceiveMessages(char) { QM_PLACEHOLDER("MpSystemMainReceiveMessages"); }
void MpSystemMainExit() { QM_PLACEHOLDER("MpSystemMainExit"); }
void TbServerResetVars(char) { QM_PLACEHOLDER("TbServerResetVars"); }
void GameAdsCreateGraphics() { QM_PLACEHOLDER("GameAdsCreateGraphics"); }
void GameAdsDestroyGraphics() { QM_PLACEHOLDER("GameAdsDestroyGraphics"); }

char Updater(int, float, int, const char*, const char*, unsigned long, unsigned long, int, unsigned long, int,
             unsigned long, int) {
  QM_PLACEHOLDER("Updater");
  return 0;
}
