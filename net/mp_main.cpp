// Network game (placeholder until the transport is built): the globals that
// the game reads; nothing is sent and no message arrives.
//
// State: the opponent's move, cursor and picture globals.
#include "game/placeholder.h"
#include "net/mp_messages.h"
#include "net/mp_system.h"

uint8_t mp_got_move_from_opponent = 0;
int8_t mp_opp_move_x = 0, mp_opp_move_y = 0;
float mp_opp_cursor_pos_x = 10000.0f, mp_opp_cursor_pos_y = 10000.0f;
char mp_opp_pic_file[1024];

char MpMainSendMove(char, char, char) {
  QM_NOT_THERE_YET("MpMainSendMove");
  return 0;
}

char MpMainSendCursorPos(float, float) {
  QM_NOT_THERE_YET("MpMainSendCursorPos");
  return 0;
}

void MpMainIncomingConnectionLost() { QM_NOT_THERE_YET("MpMainIncomingConnectionLost"); }
void MpMainGameOver(int, int) { QM_NOT_THERE_YET("MpMainGameOver"); }

void MpSystemMainReceiveMessages(char) {}
void MpSystemMainExit() { QM_NOT_THERE_YET("MpSystemMainExit"); }
void TbServerResetVars(char) { QM_NOT_THERE_YET("TbServerResetVars"); }
void GameAdsCreateGraphics() { QM_NOT_THERE_YET("GameAdsCreateGraphics"); }
void GameAdsDestroyGraphics() { QM_NOT_THERE_YET("GameAdsDestroyGraphics"); }

char Updater(int, float, int, const char*, const char*, unsigned long, unsigned long, int, unsigned long, int,
             unsigned long, int) {
  QM_NOT_THERE_YET("Updater");
  return 0;
}
