// The chat: history, sending, the received line and the popup during play.
//
// State: the history.
#include "net/mp_chat.h"

#include "core/com_calls.h"
#include "net/mp_paused.h"
#include "net/mp_pregame.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "mui/mui_panel.h"
#include "mui/mui_text_entry.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstring>

// Keeps the chat history and moves lines between the entry box, the peer and the screen. A typed
// line goes from MpChatSend to MpChatSendChatText, which sends it and, with echo, feeds the same
// message to MpChatIncomingChatText, the path of received lines too. That function stores the
// line, then refreshes the visible panel or interrupts play with a popup.
char mp_chat_texts[MP_CHAT_MAX_LINES][MP_CHAT_LINE_SIZE];
int mp_num_chat_texts;

namespace {

constexpr int kChatRowsPerPage = 8;
constexpr int kChatEntryLength = 39;
constexpr int kNameChars = 15, kTextChars = 40;

// Copies at most chars characters of a text of at most size bytes; out is
// zeroed beforehand, so it ends within chars + 1 bytes.
void CopyCut(char* out, const char* in, size_t size, size_t chars) {
  // No terminator is written, so the target must be zeroed and at least one byte longer than
  // chars.
  std::memcpy(out, in, strnlen(in, size < chars ? size : chars));
}

}  // namespace

void MpChatReset() {
  std::memset(mp_chat_texts, 0, sizeof mp_chat_texts);
  mp_num_chat_texts = 0;
}

const char* MpChatPanelFillCB(int i) {
  if (i < 0 || i >= mp_num_chat_texts) return " ";
  return mp_chat_texts[i];
}

void MpChatUpdatePanel(int panel, int line, char clear) {
  MuiPanelSetValues(panel, mp_num_chat_texts, kChatRowsPerPage, MpChatPanelFillCB);
  // The index is zero-based: with 12 lines the position is 11.
  if (mp_num_chat_texts > 0) MuiPanelSetPos(panel, mp_num_chat_texts - 1, 1);
  MuiPanelShowSel(panel, 0);
  // Incoming lines pass -1 here, which leaves a half-typed text in the entry untouched.
  if (line >= 0) {
    MuiTextEntrySetLength(line, kChatEntryLength);
    if (clear == 1) MuiTextEntrySetText(line, "");
  }
}

void MpChatSend(int line) {
  const char* text = MuiTextEntryGetText(line);
  if (!text || !text[0]) return;
  char copy[MUI_TEXT_SIZE];
  std::snprintf(copy, sizeof copy, "%s", text);
  MpChatSendChatText(copy, 1);
  MuiTextEntrySetText(line, "");
}

char MpChatSendChatText(const char* text, char echo) {
  _MpMsgChatText msg = {};
  msg.number = MP_MSG_CHAT_TEXT;
  CopyCut(msg.name, options.mp_details.first_name, sizeof options.mp_details.first_name, kNameChars);
  if (text) CopyCut(msg.text, text, kTextChars + 1, kTextChars);
  const char sent = MpSystemMainSendGuarenteedMessage(reinterpret_cast<const unsigned char*>(&msg), sizeof msg);
  // With echo the send's own result is dropped, and the return value tells only whether the
  // history took the line.
  if (echo) return MpChatIncomingChatText(&msg);
  return sent;
}

char MpChatIncomingChatText(const _MpMsgChatText* msg) {
  // At 200 lines the newest 100 move to the front, the rest is zeroed and the next line goes to
  // index 100.
  if (mp_num_chat_texts >= MP_CHAT_MAX_LINES) {
    const int keep = MP_CHAT_MAX_LINES / 2;
    std::memmove(mp_chat_texts[0], mp_chat_texts[MP_CHAT_MAX_LINES - keep], sizeof mp_chat_texts[0] * keep);
    std::memset(mp_chat_texts[keep], 0, sizeof mp_chat_texts[0] * (MP_CHAT_MAX_LINES - keep));
    mp_num_chat_texts = keep;
  }
  // The terminator must lie within the first 16 bytes, as the field comes from the peer.
  if (!std::memchr(msg->name, 0, kNameChars + 1)) {
    DebugError("MpChatIncomingChatText", "Name too long");
    return 0;
  }
  if (!std::memchr(msg->text, 0, kTextChars + 1)) {
    DebugError("MpChatIncomingChatText", "Text too long");
    return 0;
  }
  // The longest line just fits: 15 + 2 for "> " + 40 + 1 terminator = 58, MP_CHAT_LINE_SIZE.
  std::snprintf(mp_chat_texts[mp_num_chat_texts], MP_CHAT_LINE_SIZE, "%.15s> %.40s", msg->name, msg->text);
  mp_num_chat_texts++;
  // In a menu other than the lobby or the paused one, the line is only stored.
  if (ComCall(MpUi().menus_on)) {
    const int current = ComCall(MpUi().current_screen);
    if (current == screen_mp_pregame)
      MpChatUpdatePanel(muiMpPregameChatPanel, -1, -1);
    else if (current == screen_mp_paused)
      MpChatUpdatePanel(muiMpPausedChatPanel, -1, -1);
  } else if (game_type == GAME_TYPE_NETWORK && options.mp_details.allow_chat) {
    // A player who does not allow chat during the game is not interrupted:
    // the line waits in the history for the next menu.
    MpChatInformPlayerOfIncomingChatMessage(mp_chat_texts[mp_num_chat_texts - 1]);
  }
  return 1;
}

void MpChatInformPlayerOfIncomingChatMessage(const char* text) {
  if (!text || !text[0]) return;
  char message[MUI_TEXT_SIZE];
  std::snprintf(message, sizeof message, "%s\n\n\n\n%s", text, LT(338));
  ComCall(MpUi().screens_start_screen, screen_mp_blank);
  ComCall(MpUi().popup_message, LT(189), message, MpChatAfterInform);
}

void MpChatAfterInform(char) { ComCall(MpUi().game_leave_menus); }
