// Resuming a saved network game: the offering side (Load Game in the lobby,
// then a network game chosen in the saved-game browser) and the receiving side
// agree by messages 11 to 16, and each starts the game from its copy of the
// same record, on the side that its player's name holds in it.
//
// Names are compared as the game's 15-byte name slots hold them (at most 14
// characters), so that a 15-character network name still finds its side; two
// players with the same names are told apart by their roles (the host takes
// side 0). Every message of the handshake is sent reliably: a lost answer
// would leave a side waiting for ever.
//
// State: the offer stage and the game offered (net/mp_pregame.h).
#include "net/mp_pregame.h"

#include "core/com_calls.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "mui/mui_boxes.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr size_t kNameSlot = sizeof player_first_name[0];  // 15

char SendByte(uint8_t number) { return MpSystemMainSendGuarenteedMessage(&number, 1); }

// A name as a game slot holds it.
struct SlotName {
  char s[kNameSlot];
};
SlotName Slot(const char* name, size_t size) {
  SlotName n;
  ReversiCopyName(n.s, name, size);
  return n;
}
bool Same(const SlotName& a, const char* stored) { return std::strncmp(a.s, stored, kNameSlot) == 0; }

void Popup(const char* text) { ComCall(MpUi().popup_message, LT(233), text, nullptr); }

void PopupTryAgain(unsigned int text_id) {
  char text[MUI_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s\n\n\n%s", LT(text_id), LT(454));
  Popup(text);
}

void RefreshLobby() {
  if (ComCall(MpUi().menus_on) && ComCall(MpUi().current_screen) == screen_mp_pregame) MpPregameUpdateStatusBar();
}

void WrongStage() { DebugError("MpPregameIncomingLoadResponse", "got message when load stage = %d", mp_load_stage); }

// No offer is under way during a game (each start ends it): a message of the
// handshake then is logged and dropped, with no popup over the board.
bool InGame(const char* function) {
  if (!mp_game_in_play) return false;
  DebugWarning(function, "Load message during a game ignored");
  return true;
}

}  // namespace

void MpPregameLoadGame(const char* name, const _StoredGame* game) {
  if (!game) return;
  mp_pg_load_game = *game;
  _StoredGame& g = mp_pg_load_game;
  const _MpPlayerDetails& own = options.mp_details;
  const SlotName local = Slot(own.first_name, sizeof own.first_name);
  const SlotName opp = Slot(mp_opp_details.first_name, sizeof mp_opp_details.first_name);
  const bool side0_local = Same(local, g.first_name[0]), side0_opp = Same(opp, g.first_name[0]);
  const bool side1_local = Same(local, g.first_name[1]), side1_opp = Same(opp, g.first_name[1]);
  int side;
  if (side0_local && !side0_opp)
    side = 0;
  else if (side1_local && !side1_opp)
    side = 1;
  else if (side0_opp && !side0_local)
    side = 1;
  else if (side1_opp && !side1_local)
    side = 0;
  else
    side = std::rand() % 2;
  ReversiCopyName(g.first_name[side], own.first_name, sizeof own.first_name);
  ReversiCopyName(g.last_name[side], own.last_name, sizeof own.last_name);
  ReversiCopyName(g.first_name[1 - side], mp_opp_details.first_name, sizeof mp_opp_details.first_name);
  ReversiCopyName(g.last_name[1 - side], mp_opp_details.last_name, sizeof mp_opp_details.last_name);
  g.game_state = GAME_STATE_TO_PLAY;
  _MpMsgWantToLoad msg = {};
  msg.number = MP_MSG_WANT_TO_LOAD;
  std::snprintf(msg.name, sizeof msg.name, "%s", name ? name : "");
  MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(&msg), sizeof msg);
  mp_load_stage = 1;
  RefreshLobby();
}

char MpPregameIncomingLoadRequest(const _MpMsgWantToLoad* msg) {
  // Busy: with an offer of its own under way, or in a game.
  if (mp_load_stage != 0 || mp_game_in_play) {
    SendByte(MP_MSG_LOAD_CANCELLED);
    return 1;
  }
  char name[sizeof msg->name];
  std::memcpy(name, msg->name, sizeof name);
  name[sizeof name - 1] = 0;
  char text[MUI_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s\n\n%s\n\n%s", LT(499), name, LT(131));
  ComCall(MpUi().popup_yes_no, LT(234), text, MpPregameAfterLoadRequestMsg);
  return 1;
}

void MpPregameAfterLoadRequestMsg(char result) {
  if (result == 1) {
    SendByte(MP_MSG_LOAD_ACCEPTED);
    mp_load_stage = 2;
  } else {
    SendByte(MP_MSG_LOAD_REFUSED);
    mp_load_stage = 0;
  }
  RefreshLobby();
}

char MpPregameIncomingLoadResponse(char kind) {
  if (InGame("MpPregameIncomingLoadResponse")) return 1;
  if (kind == 2) {
    mp_load_stage = 0;
    PopupTryAgain(344);
  } else if (mp_load_stage != 1) {
    WrongStage();
    SendByte(MP_MSG_LOAD_CANCELLED);
    mp_load_stage = 0;
    Popup(LT(344));
  } else if (kind == 0) {
    Popup(LT(447));
    mp_load_stage = 0;
  } else {
    std::unique_ptr<_MpMsgLoadedGame> msg(new (std::nothrow) _MpMsgLoadedGame());
    if (msg) {
      msg->number = MP_MSG_LOADED_GAME;
      msg->game = mp_pg_load_game;
    }
    if (msg && MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(msg.get()), sizeof *msg)) {
      mp_load_stage = 3;
    } else {
      SendByte(MP_MSG_LOAD_CANCELLED);
      mp_load_stage = 0;
      PopupTryAgain(258);
    }
  }
  RefreshLobby();
  return 1;
}

char MpPregameIncomingLoadedGame(const _MpMsgLoadedGame* msg) {
  if (InGame("MpPregameIncomingLoadedGame")) return 1;
  if (mp_load_stage != 2) {
    DebugError("MpPregameIncomingLoadedGame", "got message when load stage = %d", mp_load_stage);
    mp_load_stage = 0;
    Popup(LT(62));
    RefreshLobby();
    return 1;
  }
  mp_pg_load_game = msg->game;
  MpPregameStartLoadedGame();
  mp_load_stage = 0;
  SendByte(MP_MSG_GOT_LOADED_GAME);
  return 1;
}

char MpPregameIncomingGotLoadedGame() {
  if (InGame("MpPregameIncomingGotLoadedGame")) return 1;
  if (mp_load_stage != 3) {
    DebugError("MpPregameIncomingGotLoadedGame", "got message when load stage = %d", mp_load_stage);
    mp_load_stage = 0;
    Popup(LT(340));
    RefreshLobby();
    return 1;
  }
  MpPregameStartLoadedGame();
  mp_load_stage = 0;
  return 1;
}

void MpPregameStartLoadedGame() {
  const _StoredGame& g = mp_pg_load_game;
  const _MpPlayerDetails& own = options.mp_details;
  const bool names_equal = std::strncmp(g.first_name[0], g.first_name[1], kNameSlot) == 0 &&
                           std::strncmp(g.last_name[0], g.last_name[1], kNameSlot) == 0;
  const bool side0_local = Same(Slot(own.first_name, sizeof own.first_name), g.first_name[0]) &&
                           Same(Slot(own.last_name, sizeof own.last_name), g.last_name[0]);
  int local;
  if (names_equal)
    local = mp_is_server == 0 ? 1 : 0;
  else
    local = side0_local ? 0 : 1;
  mp_colours[0] = static_cast<uint8_t>(local);
  mp_colours[1] = static_cast<uint8_t>(1 - local);
  if (!StoredGameIsValid(&g)) {
    // The received record was checked on arrival, the offered one by the
    // browser; one that still cannot be resumed leaves the lobby as it was.
    DebugError("MpPregameStartLoadedGame", "Could not restore the game");
    mp_load_stage = 0;
    RefreshLobby();
    return;
  }
  MiscSetFromStoredGame(&g);
  player_type[local] = PLAYER_TYPE_NET_LOCAL;
  player_type[1 - local] = PLAYER_TYPE_NET_OPPONENT;
  game_type = GAME_TYPE_NETWORK;
  game_state = player == local ? GAME_STATE_TO_PLAY : GAME_STATE_AWAIT_NET_MOVE;
  mp_got_move_from_opponent = 0;
  mp_game_in_play = 1;
  ComCall(MpUi().game_begin_game);
  mp_local_start_confirmed = mp_opponent_start_confirmed = 0;
  mp_load_stage = 0;
}
