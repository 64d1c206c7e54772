// The peer protocol of the network game: sixteen messages, each one ENet packet
// on channel 0 whose byte 0 is its number and whose length is fixed by that
// number (the photo's follows from its file). Multi-byte fields are
// little-endian, floats IEEE single; padding is zero when sent and not read.
// Both programs run the same code, so every message may travel either way.
//
// The dispatcher checks every received message (number, exact length, and the
// fields whose values index or size anything) before a handler sees it; a
// message it refuses ends the connection as lost. The player details block is
// a record (records/mp_player_details.h); the opponent's move and cursor, which
// the game reads, are the game's (game/reversi_game_state.h), and so is the
// path of the opponent's received picture (mp_opp_pic_file, game/pictures.h).
//
// State: the connection globals below; the handler table (net/mp_handlers.h).
#pragma once

#include "game/pictures.h"
#include "records/mp_player_details.h"
#include "records/stored_game.h"

#include <cstddef>
#include <cstdint>

enum {
  MP_MSG_WAITING_OPP_IN_MENU = 1,
  MP_MSG_OPP_IN_MENU = 2,
  MP_MSG_OPP_DETAILS = 3,
  MP_MSG_CHAT_TEXT = 4,
  MP_MSG_START = 5,
  MP_MSG_MOVE = 6,
  MP_MSG_CURSOR_POS = 7,
  MP_MSG_PHOTO = 8,
  MP_MSG_END_GAME = 9,
  MP_MSG_OPP_NOT_IN_MENU = 10,
  MP_MSG_WANT_TO_LOAD = 11,
  MP_MSG_LOAD_ACCEPTED = 12,
  MP_MSG_LOAD_REFUSED = 13,
  MP_MSG_LOAD_CANCELLED = 14,
  MP_MSG_LOADED_GAME = 15,
  MP_MSG_GOT_LOADED_GAME = 16,
  MP_MSG_COUNT = 16,
};

struct _MpMsgMove {
  uint8_t number;  // 6
  int8_t x;        // column 0..BOARD_SIZE-1
  int8_t y;        // row
  uint8_t flag;    // always 0
};

struct _MpMsgCursorPos {
  uint8_t number;  // 7
  uint8_t pad[3];
  float x, y;      // the cursor over the board plane
};

struct _MpMsgChatText {
  uint8_t number;  // 4
  char name[18];   // the sender's first name, at most 15 characters
  char text[43];   // at most 40 characters
};

struct _MpMsgOppDetails {
  uint8_t number;  // 3
  _MpPlayerDetails details;
};

// The photo's head; the file's bytes follow it, then four bytes of padding:
// a message is file_size + MP_PHOTO_OVERHEAD bytes.
struct _MpMsgPhoto {
  uint8_t number;  // 8
  uint8_t pad[3];
  uint32_t file_size;
  char extension[12];  // ".jpg": a '.', three letters or digits, NUL
};
constexpr size_t MP_PHOTO_OVERHEAD = 24;
// The largest photo message that is sent or taken.
constexpr size_t MP_PHOTO_MAX_MESSAGE = 500000;

struct _MpMsgWantToLoad {
  uint8_t number;  // 11
  char name[103];  // the saved game's name, at most 102 characters
};

struct _MpMsgLoadedGame {
  uint8_t number;  // 15
  uint8_t pad[3];
  _StoredGame game;
};

static_assert(sizeof(_MpMsgMove) == 4);
static_assert(sizeof(_MpMsgCursorPos) == 12 && offsetof(_MpMsgCursorPos, x) == 4 && offsetof(_MpMsgCursorPos, y) == 8);
static_assert(sizeof(_MpMsgChatText) == 62 && offsetof(_MpMsgChatText, text) == 19);
static_assert(sizeof(_MpMsgOppDetails) == 43 && offsetof(_MpMsgOppDetails, details) == 1);
static_assert(sizeof(_MpMsgPhoto) == 20 && offsetof(_MpMsgPhoto, file_size) == 4 && offsetof(_MpMsgPhoto, extension) == 8);
static_assert(sizeof(_MpMsgWantToLoad) == 104);
static_assert(sizeof(_MpMsgLoadedGame) == 22640 && offsetof(_MpMsgLoadedGame, game) == 4);

// The fixed length of a message number (1..16); 0 for the photo (8), whose
// length follows from its file, and for a number outside the protocol.
unsigned long MpMessageLength(int number);

// Connection globals.
extern int8_t mp_is_server;         // 1 host, 0 client; negative while no network game is live
extern uint8_t mp_colours[2];       // [0] the local player's colour, [1] the opponent's (0 black, 1 white)
extern int32_t mp_wins[2];          // games won since the multiplayer menu opened ([0] local); a draw counts for both
extern char mp_result_str[512];     // result text of the last game
extern _MpPlayerDetails mp_opp_details;  // the opponent's details as last received
// A network game has begun (from the lobby or a resumed one) and not yet ended:
// by its result, End Game on either side, Quit or the lost connection.
extern uint8_t mp_game_in_play;

// Registers the dispatcher and the lost-opponent report with the transport and
// starts it; 1 when it is up.
char MpMainSetupMpSystem();

// The dispatcher: the transport's incoming-message callback (first level: the
// photo, the saved game and oversized messages), then the fixed-length rest.
void MpMessageIncomingLargeMessage(unsigned char* data, unsigned long length);
void MpMessageIncomingMessage(char* data, int length);

// Sends the local player's move (flag 0) reliably; 1 when sent. A move of the
// opponent's that still waits came before this one, out of turn: nothing is
// sent and 0 returned (the game then ends the connection).
char MpMainSendMove(char x, char y, char flag);
// Takes the opponent's move when the flag is 0 and both coordinates lie on the
// board: sets mp_opp_move_x, _y and mp_got_move_from_opponent; 1 taken, 0
// refused. A move out of turn is refused: one while the local player is to
// move (before its piece is placed), once the game is over, or while a move
// already waits. Outside a game it is dropped (1): it crossed End Game.
char MpMainIncomingMove(const _MpMsgMove* msg);
// Sends the local cursor position reliably; 1 when sent.
char MpMainSendCursorPos(float x, float y);
// Stores the opponent's cursor during a game; a position that is not finite is
// ignored and one beyond +-10000 is held there. Returns 1.
char MpMainIncomingCursorPos(const _MpMsgCursorPos* msg);
// The end of a network game, with the black and white counts on the board:
// result text and win counters, then the lobby.
void MpMainGameOver(int black, int white);
// Ends the network session as lost: transport down, main menu, the popup.
void MpMainIncomingConnectionLost();
// The save offer's answer: 1 (Yes) saves the game.
void MpMainAfterSavePopup(char result);
// The transport's lost-opponent report; ignored while no network game is live.
void MpMainOppPlayerDestroyed();

// Puts the connection globals and the game's network move back to their start.
void MpMainReset();
