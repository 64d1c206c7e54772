// Fuzz harness of the receive path of the sixteen peer messages: the
// dispatcher (MpMessageIncomingLargeMessage, as the transport calls it) with
// recording handlers and a recording menu.
// Input: byte 0 picks the board size (6..10); the rest is one received message,
// received in a network game with the opponent to move.
// Properties:
// - an empty message does nothing; any other ends in exactly one of: one
//   handler takes it, it is dropped (over 65,535 bytes, not a photo or a saved
//   game: nothing happens), or the connection is lost (the main menu and one
//   popup, mp_is_server negative) - and which one agrees with a model of the
//   protocol written here apart from the dispatcher;
// - a handler only ever sees its own number at its exact length; a move on the
//   board with flag 0, and then the game's move globals hold it; details with a
//   colour 0..3, a board type 0..9 and names ended within 16 bytes; a photo of
//   at most 500,000 bytes whose file fits its message, with an extension of a
//   '.' and three letters or digits; a saved game that StoredGameIsValid takes; a load request whose
//   name ends within its field; the opponent's cursor stays finite within
//   +-10000.
#include "net/mp_handlers.h"
#include "net/mp_messages.h"
#include "net/mp_ui.h"

#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "screens/screens.h"
#include "tests/fuzz/fuzz_support.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

int handled = 0, handled_number = 0, lost_popups = 0, screen_calls = 0;

void Took(int number) {
  handled++;
  handled_number = number;
}

bool Ended(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

char CheckDetails(const _MpMsgOppDetails* m) {
  FUZZ_CHECK(m->number == MP_MSG_OPP_DETAILS);
  FUZZ_CHECK(m->details.colour_choice <= 3, "colour %d", m->details.colour_choice);
  FUZZ_CHECK(m->details.game_type <= 9, "game type %d", m->details.game_type);
  FUZZ_CHECK(Ended(m->details.first_name, 16) && Ended(m->details.last_name, 16));
  Took(3);
  return 1;
}

char CheckMove(const _MpMsgMove* m) {
  char taken = MpMainIncomingMove(m);
  if (!taken) return 0;
  FUZZ_CHECK(m->flag == 0 && m->x >= 0 && m->x < BOARD_SIZE && m->y >= 0 && m->y < BOARD_SIZE);
  FUZZ_CHECK(mp_got_move_from_opponent == 1 && mp_opp_move_x == m->x && mp_opp_move_y == m->y);
  Took(6);
  return 1;
}

char CheckCursor(const _MpMsgCursorPos* m) {
  MpMainIncomingCursorPos(m);
  FUZZ_CHECK(std::isfinite(mp_opp_cursor_pos_x) && std::fabs(mp_opp_cursor_pos_x) <= 10000.0f);
  FUZZ_CHECK(std::isfinite(mp_opp_cursor_pos_y) && std::fabs(mp_opp_cursor_pos_y) <= 10000.0f);
  Took(7);
  return 1;
}

const uint8_t* photo_input = nullptr;
size_t photo_length = 0;

char CheckPhoto(const _MpMsgPhoto* m) {
  FUZZ_CHECK(reinterpret_cast<const uint8_t*>(m) == photo_input);
  FUZZ_CHECK(photo_length >= MP_PHOTO_OVERHEAD && photo_length <= MP_PHOTO_MAX_MESSAGE);
  FUZZ_CHECK(m->file_size <= photo_length - MP_PHOTO_OVERHEAD);
  FUZZ_CHECK(m->extension[0] == '.' && m->extension[4] == 0);
  for (int i = 1; i <= 3; i++) FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(m->extension[i])));
  FuzzTouch(reinterpret_cast<const uint8_t*>(m) + sizeof *m, m->file_size);
  Took(8);
  return 1;
}

char CheckLoadedGame(const _MpMsgLoadedGame* m) {
  FUZZ_CHECK(m->number == MP_MSG_LOADED_GAME);
  FUZZ_CHECK(StoredGameIsValid(&m->game));
  Took(15);
  return 1;
}

const _MpMessageHandlers kRecorders = {
    .waiting_opp_in_menu = [] { return Took(1), char{1}; },
    .opp_in_menu = [] { return Took(2), char{1}; },
    .opp_details = CheckDetails,
    .chat_text = [](const _MpMsgChatText* m) {
      FUZZ_CHECK(m->number == MP_MSG_CHAT_TEXT);
      FuzzTouch(m, sizeof *m);
      return Took(4), char{1};
    },
    .start = [] { return Took(5), char{1}; },
    .move = CheckMove,
    .cursor_pos = CheckCursor,
    .photo = CheckPhoto,
    .end_game = [] { return Took(9), char{1}; },
    .opp_not_in_menu = [] { return Took(10), char{1}; },
    .load_request = [](const _MpMsgWantToLoad* m) {
      FUZZ_CHECK(m->number == MP_MSG_WANT_TO_LOAD && Ended(m->name, sizeof m->name));
      return Took(11), char{1};
    },
    .load_response = [](char kind) {
      FUZZ_CHECK(kind == 0 || kind == 1 || kind == 2);
      return Took(kind == 1 ? 12 : kind == 0 ? 13 : 14), char{1};
    },
    .loaded_game = CheckLoadedGame,
    .got_loaded_game = [] { return Took(16), char{1}; },
};

const _MpUiSeams kUi = {
    .screens_goto = [](int) { screen_calls++; },
    .screens_start_screen = [](int) { screen_calls++; },
    .popup_message = [](const char*, const char*, MuiPopupCallback) { lost_popups++; },
    .popup_yes_no = [](const char*, const char*, MuiPopupCallback) { lost_popups++; },
    .popup_ok_cancel = [](const char*, const char*, MuiPopupCallback) { FUZZ_CHECK(false, "no question is asked"); },
    .save_current_game = [] { FUZZ_CHECK(false, "nothing is saved"); },
    .menus_on = []() -> char { return 0; },
    .set_after_exit = [](void (*)()) { FUZZ_CHECK(false, "the program does not end"); },
    .close_program = [] { FUZZ_CHECK(false, "the program does not end"); },
    .screens_go_back = [] { screen_calls++; },
    .current_screen = [] { return -1; },
    .popup_yes_no_cancel = [](const char*, const char*, MuiPopupCallback) { FUZZ_CHECK(false, "no question is asked"); },
    .popup_is_on = []() -> char { return 0; },
    .popup_close = [](char) {},
    .game_begin_game = [] { FUZZ_CHECK(false, "no game starts"); },
    .game_leave_menus = [] {},
    .game_tick_mui_off = [] {},
    .draw_frames = [](int, char) {},
    .sound_play = [](int) {},
    .photo_to_button = [](char, int) {},
    .reload_photo = [](char, char) {},
    .photo_ok = [](char) -> char { return 0; },
    .new_board_type = [] {},
    .random_board_style = [] {},
    .restore_menu_camera = [] {},
    .set_after_exit2 = [](void (*)()) { FUZZ_CHECK(false, "the program does not end"); },
    .photo_loading = []() -> char { return 0; },
};

enum Outcome { TAKEN, DROPPED, LOST };

// The protocol as written, apart from the dispatcher.
Outcome Model(const uint8_t* m, size_t n, int board) {
  static const unsigned long lengths[17] = {0, 1, 1, 43, 62, 1, 4, 12, 0, 1, 1, 104, 1, 1, 1, 22640, 1};
  const int number = static_cast<int8_t>(m[0]);
  if (m[0] == 8) {
    if (n < 24 || n > 500000) return LOST;
    uint32_t size;
    std::memcpy(&size, m + 4, 4);
    const char* ext = reinterpret_cast<const char*>(m + 8);
    bool ext_ok = ext[0] == '.' && ext[4] == 0;
    for (int i = 1; i <= 3; i++) ext_ok = ext_ok && std::isalnum(static_cast<unsigned char>(ext[i]));
    return size <= n - 24 && ext_ok ? TAKEN : LOST;
  }
  if (m[0] == 15) {
    if (n != 22640) return LOST;
    _MpMsgLoadedGame g;
    std::memcpy(&g, m, sizeof g);
    return StoredGameIsValid(&g.game) ? TAKEN : LOST;
  }
  if (n > 65535) return DROPPED;
  if (number < 1 || number > 16 || n != lengths[number]) return LOST;
  if (number == 6) {
    const int8_t x = static_cast<int8_t>(m[1]), y = static_cast<int8_t>(m[2]);
    return m[3] == 0 && x >= 0 && x < board && y >= 0 && y < board ? TAKEN : LOST;
  }
  return TAKEN;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    FuzzInit();
    MpMessageSetHandlers(&kRecorders);
    MpUiSetSeams(&kUi);
    started = true;
  }
  if (size < 1) return 0;
  const int board = 6 + data[0] % 5;
  BOARD_SIZE = static_cast<int8_t>(board);
  game_in_progress = 0;
  MpMainReset();
  mp_is_server = 1;
  // A network game in play with the opponent to move: a move on the board is in turn.
  mp_game_in_play = 1;
  player_type[0] = PLAYER_TYPE_NET_LOCAL;
  player_type[1] = PLAYER_TYPE_NET_OPPONENT;
  player = 1;
  game_state = GAME_STATE_AWAIT_NET_MOVE;
  handled = handled_number = lost_popups = screen_calls = 0;
  // The transport hands up an allocated copy of the packet.
  std::vector<uint8_t> message(data + 1, data + size);
  photo_input = message.data();
  photo_length = message.size();
  if (message.empty()) {
    MpMessageIncomingLargeMessage(nullptr, 0);
    FUZZ_CHECK(handled == 0 && lost_popups == 0 && screen_calls == 0);
    return 0;
  }
  const Outcome expected = Model(message.data(), message.size(), board);
  const std::vector<uint8_t> before = message;
  MpMessageIncomingLargeMessage(message.data(), message.size());
  FUZZ_CHECK(message == before, "the message is not written to");
  FUZZ_CHECK(handled <= 1);
  const Outcome got = handled ? TAKEN : lost_popups ? LOST : DROPPED;
  FUZZ_CHECK(got == expected, "outcome %d, the protocol says %d (number %d, %zu bytes)", got, expected,
             static_cast<int8_t>(message[0]), message.size());
  if (got == TAKEN) {
    const int number = message[0];
    FUZZ_CHECK(handled_number == number, "handler %d for message %d", handled_number, number);
    FUZZ_CHECK(mp_is_server == 1 && screen_calls == 0);
  } else if (got == LOST) {
    FUZZ_CHECK(lost_popups == 1 && screen_calls == 1 && mp_is_server < 0);
    FUZZ_CHECK(mp_got_move_from_opponent == 0);
  } else {
    FUZZ_CHECK(lost_popups == 0 && screen_calls == 0 && mp_is_server == 1);
  }
  return 0;
}
