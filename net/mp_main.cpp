// The messages of play (move, cursor), the end of a network game and the loss
// of the connection.
//
// State: the connection globals (net/mp_messages.h).
#include "net/mp_messages.h"

#include "core/com_calls.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "engine/calc.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "screens/screens.h"

#include <cmath>
#include <cstdio>

int8_t mp_is_server = -1;
uint8_t mp_colours[2] = {0, 1};
int32_t mp_wins[2];
char mp_result_str[512];
_MpPlayerDetails mp_opp_details;
uint8_t mp_game_in_play;

namespace {

// Beyond this the cursor is off the board whatever its size (10000 is the
// game's own "not shown").
constexpr float kCursorLimit = 10000.0f;

// The opponent moves while it is the mover, once the local player's piece is
// placed (its flips run), and when the turn has just come to a local player
// who has no legal square and passes. Nobody moves once the game is over, and
// one move waits at a time.
bool MoveInTurn() {
  if (mp_got_move_from_opponent || player < 0 || player > 1) return false;
  if (game_state == GAME_STATE_GAME_OVER || game_state == GAME_STATE_FINISHED) return false;
  if (player_type[player] == PLAYER_TYPE_NET_OPPONENT) return true;
  if (game_state == GAME_STATE_FLIPPING) return true;
  return game_state == GAME_STATE_TURN_PAUSE && !ReversiCanMove();
}

}  // namespace

void MpMainReset() {
  mp_is_server = -1;
  mp_colours[0] = 0;
  mp_colours[1] = 1;
  mp_wins[0] = mp_wins[1] = 0;
  mp_result_str[0] = 0;
  mp_opp_details = {};
  mp_game_in_play = 0;
  mp_got_move_from_opponent = 0;
  mp_opp_move_x = mp_opp_move_y = 0;
}

char MpMainSetupMpSystem() {
  MpSystemMainSetupCallbacks(MpMessageIncomingLargeMessage, MpMainOppPlayerDestroyed);
  return MpSystemMainInit();
}

char MpMainSendMove(char x, char y, char flag) {
  if (mp_got_move_from_opponent) {
    DebugError("MpMainSendMove", "Opponent moved out of turn");
    return 0;
  }
  const _MpMsgMove msg = {MP_MSG_MOVE, static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<uint8_t>(flag)};
  return MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(&msg), sizeof msg);
}

char MpMainIncomingMove(const _MpMsgMove* msg) {
  if (msg->flag != 0 || msg->x < 0 || msg->x >= BOARD_SIZE || msg->y < 0 || msg->y >= BOARD_SIZE) return 0;
  if (!mp_game_in_play) {
    DebugWarning("MpMainIncomingMove", "Move outside a game ignored");
    return 1;
  }
  if (!MoveInTurn()) {
    DebugError("MpMainIncomingMove", "Move out of turn");
    return 0;
  }
  mp_opp_move_x = msg->x;
  mp_opp_move_y = msg->y;
  mp_got_move_from_opponent = 1;
  return 1;
}

char MpMainSendCursorPos(float x, float y) {
  _MpMsgCursorPos msg = {};
  msg.number = MP_MSG_CURSOR_POS;
  msg.x = x;
  msg.y = y;
  return MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(&msg), sizeof msg);
}

char MpMainIncomingCursorPos(const _MpMsgCursorPos* msg) {
  // Kept for a later game it would show there before the opponent's first message.
  if (!mp_game_in_play) return 1;
  // The cursor is projected onto the board: a value that is not a number
  // would reach float-to-int conversions there.
  if (!std::isfinite(msg->x) || !std::isfinite(msg->y)) return 1;
  mp_opp_cursor_pos_x = std::fmax(-kCursorLimit, std::fmin(kCursorLimit, msg->x));
  mp_opp_cursor_pos_y = std::fmax(-kCursorLimit, std::fmin(kCursorLimit, msg->y));
  return 1;
}

void MpMainGameOver(int black, int white) {
  const int local = mp_colours[0] == 0 ? black : white;
  const int opp = mp_colours[0] == 0 ? white : black;
  const char* name = MiscGetPlayerName(static_cast<int8_t>(mp_colours[1]));
  if (!name) name = "";
  const bool local_wins = calc_anti ? local < opp : local > opp;
  if (local == opp) {
    std::snprintf(mp_result_str, sizeof mp_result_str, "%s - %d %s", LT(134), local, LT(357));
    mp_wins[0]++;
    mp_wins[1]++;
  } else if (local_wins) {
    std::snprintf(mp_result_str, sizeof mp_result_str, "%s %s !   ( %d - %d )", LT(500), name, local, opp);
    mp_wins[0]++;
  } else {
    std::snprintf(mp_result_str, sizeof mp_result_str, "%s %s.   ( %d - %d )", name, LT(284), opp, local);
    mp_wins[1]++;
  }
  mp_game_in_play = 0;
  ComCall(MpUi().screens_start_screen, screen_mp_pregame);
  mp_got_move_from_opponent = 0;
}

void MpMainIncomingConnectionLost() {
  MpSystemMainExit();
  mp_is_server = -1;
  mp_game_in_play = 0;
  if (ComCall(MpUi().menus_on))
    ComCall(MpUi().screens_goto, screen_main);
  else
    ComCall(MpUi().screens_start_screen, screen_main);
  if (game_in_progress)
    ComCall(MpUi().popup_yes_no, LT(268), LT(498), MpMainAfterSavePopup);
  else
    ComCall(MpUi().popup_message, LT(268), LT(445), nullptr);
}

void MpMainAfterSavePopup(char result) {
  if (result == 1) ComCall(MpUi().save_current_game);
}

void MpMainOppPlayerDestroyed() {
  if (mp_is_server < 0) return;
  MpMainIncomingConnectionLost();
}
