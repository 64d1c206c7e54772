// The dispatcher of received peer messages. Every message is checked before a
// handler sees it: its number, its exact length, and the fields that size or
// index anything (the photo's size and extension, the details' colour and game
// type, the saved game); each handler gets an aligned copy of its exact length.
//
// State: the handler table.
#include "net/mp_chat.h"
#include "net/mp_handlers.h"
#include "net/mp_messages.h"
#include "net/mp_paused.h"
#include "net/mp_pregame.h"

#include "core/com_debug.h"
#include "game/stored_game.h"

#include <cctype>
#include <cstring>

namespace {

// Messages longer than this, other than the photo and the saved game, are dropped.
constexpr unsigned long kMaxSmallMessage = 65535;

const _MpMessageHandlers kProgram = {
    .waiting_opp_in_menu = MpPregameIncomingWaitingOppInMenu,
    .opp_in_menu = MpPregameIncomingOppInMenu,
    .opp_details = MpPregameIncomingOppDetails,
    .chat_text = MpChatIncomingChatText,
    .start = MpPregameIncomingStartMessage,
    .move = MpMainIncomingMove,
    .cursor_pos = MpMainIncomingCursorPos,
    .photo = MpPregameIncomingPhoto,
    .end_game = MpPausedIncomingEndGame,
    .opp_not_in_menu = MpPregameIncomingOppNotInMenu,
    .load_request = MpPregameIncomingLoadRequest,
    .load_response = MpPregameIncomingLoadResponse,
    .loaded_game = MpPregameIncomingLoadedGame,
    .got_loaded_game = MpPregameIncomingGotLoadedGame,
};

_MpMessageHandlers handlers = kProgram;

constexpr unsigned long kLengths[MP_MSG_COUNT + 1] = {
    0,
    1,                          // 1 waiting for the opponent in the lobby
    1,                          // 2 in the lobby
    sizeof(_MpMsgOppDetails),   // 3
    sizeof(_MpMsgChatText),     // 4
    1,                          // 5 start
    sizeof(_MpMsgMove),         // 6
    sizeof(_MpMsgCursorPos),    // 7
    0,                          // 8 photo: by its file
    1,                          // 9 end of game
    1,                          // 10 not in the lobby
    sizeof(_MpMsgWantToLoad),   // 11
    1,                          // 12 load accepted
    1,                          // 13 load refused
    1,                          // 14 load cancelled
    sizeof(_MpMsgLoadedGame),   // 15
    1,                          // 16 got the loaded game
};

// A '.', three letters or digits, NUL: what the sender takes from its photo's
// name. It ends a fixed file name, so it is safe in a path; a picture the
// readers cannot read is not shown.
char PhotoExtensionOk(const char* ext) {
  if (ext[0] != '.' || ext[4] != 0) return 0;
  for (int i = 1; i <= 3; i++)
    if (!std::isalnum(static_cast<unsigned char>(ext[i]))) return 0;
  return 1;
}

char PhotoOk(const unsigned char* data, unsigned long length) {
  if (length < MP_PHOTO_OVERHEAD || length > MP_PHOTO_MAX_MESSAGE) return 0;
  _MpMsgPhoto head;
  std::memcpy(&head, data, sizeof head);
  if (head.file_size > length - MP_PHOTO_OVERHEAD) return 0;
  if (!PhotoExtensionOk(head.extension)) return 0;
  return 1;
}

// The saved game is the largest record a peer sends: only one that the game
// could resume goes on.
char LoadedGameOk(const unsigned char* data, unsigned long length, _MpMsgLoadedGame* out) {
  if (length != sizeof(_MpMsgLoadedGame)) return 0;
  std::memcpy(out, data, sizeof *out);
  return StoredGameIsValid(&out->game);
}

// The details index the colour names and the board types: values outside them
// become "Don't Care" and the first board type; the names end in their field.
void CheckDetails(_MpPlayerDetails* d) {
  d->first_name[15] = 0;
  d->last_name[15] = 0;
  if (d->colour_choice > MP_COLOUR_DONT_CARE) {
    DebugWarning("MpMessageIncomingMessage", "Opponent's colour choice %d out of range", d->colour_choice);
    d->colour_choice = MP_COLOUR_DONT_CARE;
  }
  if (d->game_type > 9) {
    DebugWarning("MpMessageIncomingMessage", "Opponent's game type %d out of range", d->game_type);
    d->game_type = 0;
  }
}

// Hands a message of the right length to its handler; 0 when refused.
char Dispatch(int number, const char* data, unsigned long length) {
  union {
    _MpMsgMove move;
    _MpMsgCursorPos cursor;
    _MpMsgChatText chat;
    _MpMsgOppDetails details;
    _MpMsgWantToLoad load;
  } m;
  if (length <= sizeof m) std::memcpy(&m, data, length);
  switch (number) {
    case MP_MSG_WAITING_OPP_IN_MENU: return handlers.waiting_opp_in_menu ? handlers.waiting_opp_in_menu() : 1;
    case MP_MSG_OPP_IN_MENU: return handlers.opp_in_menu ? handlers.opp_in_menu() : 1;
    case MP_MSG_OPP_DETAILS:
      CheckDetails(&m.details.details);
      return handlers.opp_details ? handlers.opp_details(&m.details) : 1;
    case MP_MSG_CHAT_TEXT: return handlers.chat_text ? handlers.chat_text(&m.chat) : 1;
    case MP_MSG_START: return handlers.start ? handlers.start() : 1;
    case MP_MSG_MOVE: return handlers.move ? handlers.move(&m.move) : 1;
    case MP_MSG_CURSOR_POS: return handlers.cursor_pos ? handlers.cursor_pos(&m.cursor) : 1;
    case MP_MSG_END_GAME: return handlers.end_game ? handlers.end_game() : 1;
    case MP_MSG_OPP_NOT_IN_MENU: return handlers.opp_not_in_menu ? handlers.opp_not_in_menu() : 1;
    case MP_MSG_WANT_TO_LOAD:
      m.load.name[sizeof m.load.name - 1] = 0;
      return handlers.load_request ? handlers.load_request(&m.load) : 1;
    case MP_MSG_LOAD_ACCEPTED: return handlers.load_response ? handlers.load_response(1) : 1;
    case MP_MSG_LOAD_REFUSED: return handlers.load_response ? handlers.load_response(0) : 1;
    case MP_MSG_LOAD_CANCELLED: return handlers.load_response ? handlers.load_response(2) : 1;
    case MP_MSG_GOT_LOADED_GAME: return handlers.got_loaded_game ? handlers.got_loaded_game() : 1;
    default: return 0;
  }
}

}  // namespace

const _MpMessageHandlers& MpMessageDefaultHandlers() { return kProgram; }

void MpMessageSetHandlers(const _MpMessageHandlers* h) { handlers = h ? *h : kProgram; }

unsigned long MpMessageLength(int number) {
  if (number < 1 || number > MP_MSG_COUNT) return 0;
  return kLengths[number];
}

void MpMessageIncomingLargeMessage(unsigned char* data, unsigned long length) {
  if (!data || length == 0) return;
  if (data[0] == MP_MSG_PHOTO) {
    // The handler reads the head and the file in place (the transport's
    // buffers are allocated, so aligned).
    if (!PhotoOk(data, length) || (handlers.photo && !handlers.photo(reinterpret_cast<const _MpMsgPhoto*>(data)))) {
      DebugError("MpMessageIncomingLargeMessage", "Problem in large message");
      MpMainIncomingConnectionLost();
    }
    return;
  }
  if (data[0] == MP_MSG_LOADED_GAME) {
    static _MpMsgLoadedGame game;
    if (!LoadedGameOk(data, length, &game) || (handlers.loaded_game && !handlers.loaded_game(&game))) {
      DebugError("MpMessageIncomingLargeMessage", "Problem in large message");
      MpMainIncomingConnectionLost();
    }
    return;
  }
  if (length > kMaxSmallMessage) {
    DebugError("MpMessageIncomingLargeMessage", "Unknown Message %d", static_cast<int>(static_cast<int8_t>(data[0])));
    return;
  }
  MpMessageIncomingMessage(reinterpret_cast<char*>(data), static_cast<int>(length));
}

void MpMessageIncomingMessage(char* data, int length) {
  const int number = data && length > 0 ? static_cast<int8_t>(data[0]) : 0;
  const bool known = number >= 1 && number <= MP_MSG_COUNT && number != MP_MSG_PHOTO && number != MP_MSG_LOADED_GAME;
  if (!known || static_cast<unsigned long>(length) != kLengths[number] ||
      !Dispatch(number, data, static_cast<unsigned long>(length))) {
    DebugError("MpMessageIncomingMessage", "Problem in message");
    MpMainIncomingConnectionLost();
  }
}
