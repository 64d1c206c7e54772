// The lobby's protocols: presence, details, photos, the colours agreed before
// the first game, the status line and the start handshake. Every message of
// the lobby is sent reliably: the receiver cannot tell, and a lost start or
// details message would leave the two programs disagreeing on the game.
//
// State: the lobby's globals (net/mp_pregame.h) and the photo message.
#include "net/mp_pregame.h"

#include "core/com_calls.h"
#include "net/mp_paused.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "mui/mui_boxes.h"
#include "mui/mui_list.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// Brings two connected players from the lobby into a game. Presence, details and load stage feed
// MpPregameUpdateStatusBar, which picks the status line and enables Start and Load. Pressing Start
// or receiving message 5 sets one of two confirmation flags, and MpPregameStartCB begins the game
// once both are set, each program working out the colours for itself. In the two-element arrays
// index 0 is the local player and 1 the opponent. Incoming handlers return 1 to keep the
// connection; a 0 makes the dispatcher end it.
uint8_t mp_pg_opp_in_pg;
int8_t mp_pg_col_choice[2] = {MP_COLOUR_DONT_CARE, MP_COLOUR_DONT_CARE};
uint8_t mp_pg_local_col, mp_pg_opp_col = 1;
uint8_t mp_pg_alternate_cols, mp_pg_decide_cols;
uint8_t mp_pg_start_active;
uint8_t mp_local_start_confirmed, mp_opponent_start_confirmed;
uint8_t mp_alternate_colours;
uint8_t mp_need_to_send_details;
uint8_t mp_need_to_send_photo;
// 0 means no load is under way; any other stage blocks the start, and 1 to 3 each have their own
// status text.
int8_t mp_load_stage;
_StoredGame mp_pg_load_game;

namespace {

// The largest photo file: its message (file + 24 bytes) stays within 500,000.
constexpr unsigned long kMaxPhotoFile = MP_PHOTO_MAX_MESSAGE - MP_PHOTO_OVERHEAD;

// Owned here: it is kept after sending and freed when the next photo is built or at either reset.
unsigned char* photo_msg = nullptr;  // the photo message built for sending

char SendByte(uint8_t number) { return MpSystemMainSendGuarenteedMessage(&number, 1); }

bool LobbyShown() { return ComCall(MpUi().menus_on) && ComCall(MpUi().current_screen) == screen_mp_pregame; }

const char* ColourName(int choice) {
  if (choice < MP_COLOUR_BLACK || choice > MP_COLOUR_DONT_CARE) choice = MP_COLOUR_DONT_CARE;
  // The names lie 512 bytes apart, so choice 2 starts at byte 1024. The clamp above keeps the
  // offset inside the known choices.
  return ListBlock(18) + 512 * choice;
}

// A draw counts for both players, so any game played to its result makes this true, until
// MpPregameResetSession clears the counts.
bool AfterFirstGame() { return mp_wins[0] > 0 || mp_wins[1] > 0; }

// The colours of the first game from the two choices (the same table read
// from the other side gives the opposite colours).
void PendingColours() {
  const int o = mp_pg_col_choice[0], p = mp_pg_col_choice[1];
  mp_pg_decide_cols = 0;
  mp_pg_alternate_cols = 0;
  auto own = [](int colour, bool alternate) {
    mp_pg_local_col = static_cast<uint8_t>(colour);
    mp_pg_opp_col = static_cast<uint8_t>(1 - colour);
    mp_pg_alternate_cols = alternate;
  };
  const bool fixed_o = o == MP_COLOUR_BLACK || o == MP_COLOUR_WHITE;
  const bool fixed_p = p == MP_COLOUR_BLACK || p == MP_COLOUR_WHITE;
  // Example: black here and alternate there gives black here with alternation. The other program
  // sees alternate as its own choice and black as ours, takes the second branch and gets 1 - 0 =
  // 1, white, also alternating. Any change must keep the two sides opposite like this, since the
  // resulting colours are never sent.
  if (fixed_o && o != p)
    own(o, p == MP_COLOUR_ALTERNATE);
  else if (fixed_p && !fixed_o && (o == MP_COLOUR_ALTERNATE || o == MP_COLOUR_DONT_CARE))
    own(1 - p, o == MP_COLOUR_ALTERNATE);
  else {
    // Both the same fixed colour, or neither fixed.
    mp_pg_decide_cols = 1;
    mp_pg_alternate_cols = 1;
  }
}

void ShowStatus(const char* text) {
  // The id is -1 or stale when the box does not exist, so it is checked before use, as in
  // SetActive.
  if (muiMpPregameStatus >= 0 && MuiIsValidId(muiMpPregameStatus)) MuiSetText(muiMpPregameStatus, text);
}

void SetActive(int id, char active) {
  if (id >= 0 && MuiIsValidId(id)) MuiSetActiveState(id, active);
}

}  // namespace

void MpPregameUpdateStatusBar() {
  char line[MUI_TEXT_SIZE];
  // Both buttons start off, and each early return leaves them as far as the checks got: no
  // opponent or a load under way keeps both off, different game types allow only Load, and past
  // that both are on.
  SetActive(muiMpPregameStart, 0);
  SetActive(muiMpPregameLoad, 0);
  mp_pg_start_active = 0;
  if (!mp_pg_opp_in_pg) return ShowStatus(LT(482));
  if (mp_load_stage == 1) return ShowStatus(LT(483));
  if (mp_load_stage == 2) return ShowStatus(LT(479));
  if (mp_load_stage == 3) return ShowStatus(LT(392));
  SetActive(muiMpPregameLoad, 1);
  if (options.mp_details.game_type != mp_opp_details.game_type) return ShowStatus(LT(508));
  SetActive(muiMpPregameStart, 1);
  mp_pg_start_active = 1;
  if (mp_opponent_start_confirmed && !mp_local_start_confirmed) {
    std::snprintf(line, sizeof line, "--- %s %s ---", mp_opp_details.first_name, LT(283));
    return ShowStatus(line);
  }
  if (mp_local_start_confirmed && !mp_opponent_start_confirmed) {
    std::snprintf(line, sizeof line, "--- %s %s %s ---", LT(480), mp_opp_details.first_name, LT(481));
    return ShowStatus(line);
  }
  if (AfterFirstGame()) {
    // These are still the last game's colours; when they alternate, MpPregameStartCB swaps them at
    // the next start. The lobby's colour choices no longer matter here.
    mp_pg_local_col = mp_colours[0];
    mp_pg_opp_col = mp_colours[1];
    mp_pg_alternate_cols = mp_alternate_colours;
    mp_pg_decide_cols = 0;
    return ShowStatus(mp_result_str);
  }
  PendingColours();
  if (mp_pg_decide_cols)
    std::snprintf(line, sizeof line, "%s", LT(58));
  else if (mp_pg_alternate_cols)
    std::snprintf(line, sizeof line, "%s %s %s", LT(504), ListString(0, mp_pg_local_col), LT(505));
  else
    std::snprintf(line, sizeof line, "%s %s.", LT(503), ListString(0, mp_pg_local_col));
  ShowStatus(line);
}

void MpPregameStartCB(signed char value) {
  if (!mp_pg_opp_in_pg || mp_load_stage != 0 || options.mp_details.game_type != mp_opp_details.game_type) return;
  if (value != 'c') {
    mp_local_start_confirmed = 1;
    SendByte(MP_MSG_START);
    MpPregameUpdateStatusBar();
  }
  // The first player to press stops here and waits. Message 5 from the other then arrives through
  // MpPregameIncomingStartMessage, which calls again with 'c' and passes. The second player
  // already holds the first one's confirmation and passes on the press itself.
  if (!mp_local_start_confirmed || !mp_opponent_start_confirmed) return;
  if (!AfterFirstGame()) {
    PendingColours();
    if (mp_pg_decide_cols) {
      // The host takes white (1) and the client black (0), so both programs reach opposite colours
      // without another message.
      mp_colours[0] = mp_is_server == 1 ? 1 : 0;
      mp_colours[1] = static_cast<uint8_t>(1 - mp_colours[0]);
    } else {
      mp_colours[0] = mp_pg_local_col;
      mp_colours[1] = mp_pg_opp_col;
    }
    mp_alternate_colours = mp_pg_alternate_cols;
  } else if (mp_alternate_colours) {
    // Each program swaps its own pair, so the two stay opposite.
    const uint8_t t = mp_colours[0];
    mp_colours[0] = mp_colours[1];
    mp_colours[1] = t;
  }
  const _MpPlayerDetails& own = options.mp_details;
  // The player arrays are indexed by colour: with white here (1), own_side is 1 and the opponent's
  // side 0.
  const int opp_side = mp_colours[0] == 1 ? 0 : 1;
  const int own_side = 1 - opp_side;
  player_type[own_side] = PLAYER_TYPE_NET_LOCAL;
  player_type[opp_side] = PLAYER_TYPE_NET_OPPONENT;
  ReversiCopyName(player_first_name[own_side], own.first_name, sizeof own.first_name);
  ReversiCopyName(player_last_name[own_side], own.last_name, sizeof own.last_name);
  ReversiCopyName(player_first_name[opp_side], mp_opp_details.first_name, sizeof mp_opp_details.first_name);
  ReversiCopyName(player_last_name[opp_side], mp_opp_details.last_name, sizeof mp_opp_details.last_name);
  mp_colours[0] = static_cast<uint8_t>(own_side);
  mp_colours[1] = static_cast<uint8_t>(opp_side);
  // A move left waiting from the last game must not count in the new one.
  mp_got_move_from_opponent = 0;
  ReversiNewGame(1, 0);
  game_type = GAME_TYPE_NETWORK;
  mp_game_in_play = 1;
  ComCall(MpUi().game_begin_game);
  // The next game needs a fresh confirmation from both players.
  mp_local_start_confirmed = mp_opponent_start_confirmed = 0;
  mp_load_stage = 0;
}

char MpPregameSendOppDetails() {
  _MpMsgOppDetails msg = {};
  msg.number = MP_MSG_OPP_DETAILS;
  msg.details = options.mp_details;
  const char sent = MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(&msg), sizeof msg);
  if (sent) mp_need_to_send_details = 0;
  return sent;
}

char MpPregameSendWaitingOppInMenu() {
  const char sent = SendByte(MP_MSG_WAITING_OPP_IN_MENU);
  if (sent) mp_need_to_send_details = 0;
  return sent;
}

void MpPregameSendPhoto() {
  const char* path = options.user.photo_file;
  const size_t n = strnlen(path, sizeof options.user.photo_file);
  // The name must end in a dot and three characters: "me.jpg" has length 6 and its dot at index 2,
  // while "me.jpeg" fails. The length test comes first so that the index cannot go below zero.
  if (!ComCall(MpUi().photo_ok, 0) || n <= 4 || path[n - 4] != '.') {
    mp_need_to_send_photo = 0;
    return;
  }
  // The size is known before anything is read: a file too big for the
  // message is never loaded.
  const unsigned long size = ComFileGetSizeFilename(path);
  if (size == 0) {
    mp_need_to_send_photo = 0;
    return;
  }
  // The limit is 500,000 - 24 = 499,976 bytes; one byte more brings the popup instead of the
  // photo.
  if (size > kMaxPhotoFile) {
    char text[MUI_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%s\n\n%s", LT(312), LT(313));
    ComCall(MpUi().popup_message, "", text, nullptr);
    mp_need_to_send_photo = 0;
    return;
  }
  void* file = ComFileOpenForReading(path);
  if (!file) {
    mp_need_to_send_photo = 0;
    return;
  }
  std::free(photo_msg);
  const unsigned long length = size + MP_PHOTO_OVERHEAD;
  // The zeroed block supplies the four padding bytes: a 1,000-byte file gives 20 of head, 1,000 of
  // data and 4 of padding, 1,024 in all.
  photo_msg = static_cast<unsigned char*>(std::calloc(1, length));
  if (!photo_msg) {
    DebugError("MpPregameSendPhoto", "No memory !");
    ComFileClose(file);
    mp_need_to_send_photo = 0;
    return;
  }
  _MpMsgPhoto head = {};
  head.number = MP_MSG_PHOTO;
  head.file_size = static_cast<uint32_t>(size);
  // Only the dot and three characters are copied; the NUL that the receiver checks for comes from
  // the zeroed head.
  std::memcpy(head.extension, path + n - 4, 4);
  std::memcpy(photo_msg, &head, sizeof head);
  const char read = ComFileRead(file, photo_msg + sizeof head, size);
  ComFileClose(file);
  if (!read) {
    DebugError("MpPregameSendPhoto", "Could not read file");
    std::free(photo_msg);
    photo_msg = nullptr;
    mp_need_to_send_photo = 0;
    return;
  }
  // A failed send leaves the flag set, whereas the failures above clear it and give the photo up.
  if (MpSystemMainSendGuarenteedMessage(photo_msg, length)) mp_need_to_send_photo = 0;
}

char MpPregameIncomingWaitingOppInMenu() {
  // Outside the lobby the question goes unanswered, but the message is still accepted.
  if (LobbyShown()) SendByte(MP_MSG_OPP_IN_MENU);
  return 1;
}

char MpPregameIncomingOppInMenu() {
  if (LobbyShown()) {
    mp_pg_opp_in_pg = 1;
    MpPregameUpdateStatusBar();
  }
  return 1;
}

char MpPregameIncomingOppNotInMenu() {
  // Cleared on any screen, so the lobby does not show a departed opponent as present when it next
  // opens.
  mp_pg_opp_in_pg = 0;
  if (LobbyShown()) MpPregameUpdateStatusBar();
  return 1;
}

char MpPregameIncomingOppDetails(const _MpMsgOppDetails* msg) {
  mp_opp_details = msg->details;
  mp_opp_details.first_name[15] = 0;
  mp_opp_details.last_name[15] = 0;
  if (mp_opp_details.colour_choice > MP_COLOUR_DONT_CARE) mp_opp_details.colour_choice = MP_COLOUR_DONT_CARE;
  if (mp_opp_details.game_type > 9) mp_opp_details.game_type = 0;
  mp_pg_col_choice[1] = static_cast<int8_t>(mp_opp_details.colour_choice);
  // The details are stored even during play; only the display below needs a menu.
  if (!ComCall(MpUi().menus_on)) return 1;
  const int current = ComCall(MpUi().current_screen);
  if (current == screen_mp_paused) {
    MpPausedIncomingOppDetails();
  } else if (current == screen_mp_pregame) {
    MuiSetTextPrintf(muiMpPregameOppName, "%s %s", mp_opp_details.first_name, mp_opp_details.last_name);
    MuiSetText(muiMpPregameOppColour, ColourName(mp_pg_col_choice[1]));
    MuiListSetPos(muiMpPregameOppGameType, mp_opp_details.game_type);
    MpPregameUpdateStatusBar();
  }
  return 1;
}

char MpPregameIncomingPhoto(const _MpMsgPhoto* msg) {
  // One photo is read at a time: the file being read stays as it is.
  if (ComCall(MpUi().photo_loading)) {
    DebugWarning("MpPregameIncomingLargeMessage", "Photo ignored: the last one is still loading");
    return 1;
  }
  char name[sizeof mp_opp_pic_file];
  char ext[sizeof msg->extension];
  std::memcpy(ext, msg->extension, sizeof ext);
  ext[sizeof ext - 1] = 0;
  // The role in the name keeps a host and a client that share one folder from overwriting each
  // other's picture, for example MpOpponentPic_server.jpg.
  std::snprintf(name, sizeof name, "%s%sMpOpponentPic_%s%s", PrefFolderGetMainFolder(), "/",
                MpSystemMainIsServer() != 0 ? "server" : "client", ext);
  // A photo of another type leaves no file of the old one behind.
  if (mp_opp_pic_file[0] && std::strcmp(mp_opp_pic_file, name) != 0) {
    ComFileDelete(mp_opp_pic_file);
    mp_opp_pic_file[0] = 0;
  }
  ComFileDelete(name);
  void* file = ComFileCreateForWriting(name);
  if (!file) {
    DebugError("MpPregameIncomingLargeMessage", "Could not create temp file <%s>", name);
    return 1;
  }
  // The file's bytes start right after the 20-byte head. PhotoOk has already checked file_size
  // against the message's length, so the write stays inside the buffer.
  const char ok = ComFileWrite(file, reinterpret_cast<const unsigned char*>(msg) + sizeof *msg, msg->file_size);
  ComFileClose(file);
  if (!ok) {
    DebugError("MpPregameIncomingLargeMessage", "Could not write to file <%s>", name);
    ComFileDelete(name);
    return 1;
  }
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", name);
  ComCall(MpUi().reload_photo, 1, 0);
  if (LobbyShown()) ComCall(MpUi().photo_to_button, 1, muiMpPregamePhotoOpp);
  return 1;
}

char MpPregameIncomingStartMessage() {
  // A repeated start is accepted without effect, even outside the lobby; a first one outside it is
  // refused, which ends the connection.
  if (mp_opponent_start_confirmed) return 1;
  if (!LobbyShown()) return 0;
  // The flag must be set before the two calls below, as both read it.
  mp_opponent_start_confirmed = 1;
  MpPregameUpdateStatusBar();
  MpPregameStartCB('c');
  return 1;
}

void MpPregameResetSession() {
  mp_wins[0] = mp_wins[1] = 0;
  mp_game_in_play = 0;
  // The photo is marked as still to be sent for the new session.
  mp_need_to_send_photo = 1;
  if (mp_opp_pic_file[0]) ComFileDelete(mp_opp_pic_file);
  mp_opp_pic_file[0] = 0;
  mp_local_start_confirmed = mp_opponent_start_confirmed = 0;
  mp_load_stage = 0;
  std::free(photo_msg);
  photo_msg = nullptr;
}

void MpPregameReset() {
  std::free(photo_msg);
  photo_msg = nullptr;
  mp_pg_opp_in_pg = 0;
  mp_pg_col_choice[0] = mp_pg_col_choice[1] = MP_COLOUR_DONT_CARE;
  mp_pg_local_col = 0;
  mp_pg_opp_col = 1;
  mp_pg_alternate_cols = mp_pg_decide_cols = mp_pg_start_active = 0;
  mp_local_start_confirmed = mp_opponent_start_confirmed = 0;
  mp_alternate_colours = 0;
  mp_need_to_send_details = mp_need_to_send_photo = 0;
  mp_load_stage = 0;
  mp_pg_load_game = {};
  // Only the path is forgotten here; unlike MpPregameResetSession, this reset leaves the picture
  // file on disk.
  mp_opp_pic_file[0] = 0;
}
