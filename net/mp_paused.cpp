// The paused menu: layout, callbacks and the end-of-game message.
//
// State: the box ids.
#include "net/mp_paused.h"

#include "core/com_calls.h"
#include "net/layouts/net_layout.h"
#include "net/mp_chat.h"
#include "net/mp_messages.h"
#include "net/mp_pregame.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_text_entry.h"
#include "screens/screens.h"

// Builds the paused menu of a network game and acts on its boxes. The row table ties box ids to
// places and callbacks; once the boxes exist, MpPausedStartingCB fills them from
// options.mp_details. The chat and cursor check boxes write their option back and send the whole
// details record to the opponent. The notices depend on both players' details, so details arriving
// from the opponent refresh them too. Ending the game clears mp_game_in_play and leads to the
// lobby; quitting also takes the transport down and leads to screen_mp.
int muiMpPausedTitle = -1, muiMpPausedResume = -1, muiMpPausedFrameOptions = -1, muiMpPausedOptionsText = -1,
    muiMpPausedOppCursorText = -1, muiMpPausedOppCursor = -1, muiMpPausedYourCursorText = -1,
    muiMpPausedYourCursor = -1, muiMpPausedAllowChatText = -1, muiMpPausedAllowChat = -1,
    muiMpPausedShowPicsText = -1, muiMpPausedShowPics = -1, muiMpPausedSave = -1,
    muiMpPausedOppCursorDisabledText = -1, muiMpPausedChatDisabledText = -1, muiMpPausedFrameChat = -1,
    muiMpPausedChatTitleText = -1, muiMpPausedChatPanel = -1, muiMpPausedChatLine = -1, muiMpPausedChatSend = -1,
    muiMpPausedEndGame = -1;

namespace {

constexpr std::array<float, 3> kOption = {0.749f, 0.635f, 0.0f};
constexpr std::array<float, 3> kRed = {1, 0, 0};
constexpr auto W = kNetWhite;
constexpr auto B = kNetBlack;

// The show-pictures check box has no callback because MpPausedStartingCB binds it straight to its
// option byte. Whether the two red notices show is decided later, by MpPausedAllowChatCB.
const _MuiBoxRow kRows[] = {
    {&muiMpPausedTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, B, nullptr, 273, MUI_LAYOUT_LABEL},
    {&muiMpPausedResume, 549, 228, 634, 276, MUI_TYPE_BUTTON, MpPausedResumeCB, "bmp_main", MUI_DRAW_CENTRED, 26, 6, W, W, nullptr, 358},
    {&muiMpPausedFrameOptions, 4, 34, 238, 155, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPausedOptionsText, 8, 37, 65, 50, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 302, MUI_LAYOUT_LABEL},
    {&muiMpPausedOppCursorText, 10, 47, 210, 62, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kOption, B, nullptr, 399, MUI_LAYOUT_LABEL},
    {&muiMpPausedOppCursor, 215, 43, 233, 60, MUI_TYPE_CHECKBOX, MpPausedOppCursorCB, "bmp_option2", MUI_DRAW_CENTRED, 9, 6, kOption, B, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPausedYourCursorText, 10, 74, 210, 89, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kOption, B, nullptr, 6, MUI_LAYOUT_LABEL},
    {&muiMpPausedYourCursor, 215, 72, 233, 89, MUI_TYPE_CHECKBOX, MpPausedYourCursorCB, "bmp_option2", MUI_DRAW_CENTRED, 9, 6, kOption, B, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPausedAllowChatText, 10, 101, 210, 116, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kOption, B, nullptr, 5, MUI_LAYOUT_LABEL},
    {&muiMpPausedAllowChat, 215, 101, 233, 118, MUI_TYPE_CHECKBOX, MpPausedAllowChatCB, "bmp_option2", MUI_DRAW_CENTRED, 9, 6, kOption, B, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPausedShowPicsText, 10, 129, 210, 144, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kOption, B, nullptr, 403, MUI_LAYOUT_LABEL},
    {&muiMpPausedShowPics, 215, 129, 233, 146, MUI_TYPE_CHECKBOX, nullptr, "bmp_option2", MUI_DRAW_CENTRED, 9, 6, kOption, B, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPausedSave, 4, 244, 86, 262, MUI_TYPE_BUTTON, MpPausedSaveCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, nullptr, 374},
    // The notice shown when the opponent hides the cursor this player wants to see.
    {&muiMpPausedOppCursorDisabledText, 339, 35, 638, 53, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 6, kRed, B, "Opponent's cursor is hidden by your opponent", 0, MUI_LAYOUT_LABEL},
    {&muiMpPausedChatDisabledText, 339, 52, 638, 70, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 6, kRed, B, nullptr, 54, MUI_LAYOUT_LABEL},
    {&muiMpPausedFrameChat, 5, 356, 429, 475, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpPausedChatTitleText, 5, 360, 46, 373, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 53, MUI_LAYOUT_LABEL},
    {&muiMpPausedChatPanel, 53, 360, 381, 449, MUI_TYPE_PANEL, nullptr, "bmp_none", MUI_DRAW_LEFT, 9, 6, kOption, B, "1:Mui", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPausedChatLine, 53, 452, 381, 468, MUI_TYPE_TEXT_ENTRY, MpPausedChatLineCB, "bmp_option", MUI_DRAW_CENTRED, 9, 6, kOption, B, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpPausedChatSend, 385, 452, 424, 468, MUI_TYPE_BUTTON, MpPausedChatSendCB, "bmp_main", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 390},
    {&muiMpPausedEndGame, 561, 93, 623, 115, MUI_TYPE_BUTTON, MpPausedEndGameCB, "bmp_stop", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 138},
};

// The current screen counts only while the menus are on, so both tests are needed.
bool PausedShown() { return ComCall(MpUi().menus_on) && ComCall(MpUi().current_screen) == screen_mp_paused; }

}  // namespace

void DoCreateMpPausedMuiBoxes() { MuiLayoutCreate(kRows); }

void CreateMpPausedMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMpPausedMuiBoxes();
}

void CreateMpPausedMuiBoxesNoRemove() { DoCreateMpPausedMuiBoxes(); }

void MpPausedStartingCB() {
  _MpPlayerDetails& d = options.mp_details;
  // The boxes must hold the profile's values before the refresh at the end: MpPausedAllowChatCB
  // reads the chat box back into allow_chat, so a box not yet set would overwrite the option.
  MuiCheckboxSet(muiMpPausedAllowChat, d.allow_chat, 0);
  MuiCheckboxSet(muiMpPausedOppCursor, d.show_opp_cursor, 0);
  MuiCheckboxSet(muiMpPausedYourCursor, d.show_my_cursor, 0);
  MuiCheckboxRegisterCharVariable(muiMpPausedShowPics, reinterpret_cast<char*>(&d.show_pictures), 0);
  MpChatUpdatePanel(muiMpPausedChatPanel, muiMpPausedChatLine, 1);
  // Opening the menu changes no option, so 'c' refreshes the notices without sending details.
  MpPausedAllowChatCB('c');
}

void MpPausedAllowChatCB(signed char value) {
  _MpPlayerDetails& d = options.mp_details;
  d.allow_chat = MuiCheckboxGet(muiMpPausedAllowChat) ? 1 : 0;
  // Chat needs the consent of both players. With 1 here and 0 at the opponent, the line and Send
  // go inactive and the notice shows text 301; with 0 here it shows text 55, whatever the opponent
  // chose.
  const bool chat = d.allow_chat && mp_opp_details.allow_chat;
  MuiSetActiveState(muiMpPausedChatLine, chat);
  MuiSetActiveState(muiMpPausedChatSend, chat);
  MuiShowButton(muiMpPausedChatDisabledText, chat ? 0 : 1);
  if (!chat) MuiSetTextFromLanguageId(muiMpPausedChatDisabledText, 0, d.allow_chat ? 301 : 55);
  // Only a player who wants to see the opponent's cursor is told that it is hidden.
  MuiShowButton(muiMpPausedOppCursorDisabledText, d.show_opp_cursor && !mp_opp_details.show_my_cursor ? 1 : 0);
  if (value != 'c') MpPregameSendOppDetails();
}

void MpPausedYourCursorCB(signed char) {
  // Neither notice depends on this option, so nothing is refreshed here; only the opponent's
  // program has to know.
  options.mp_details.show_my_cursor = MuiCheckboxGet(muiMpPausedYourCursor) ? 1 : 0;
  MpPregameSendOppDetails();
}

void MpPausedOppCursorCB(signed char) {
  options.mp_details.show_opp_cursor = MuiCheckboxGet(muiMpPausedOppCursor) ? 1 : 0;
  MpPregameSendOppDetails();
  // The cursor notice depends on the option just changed. The details have already gone out, so
  // 'c' avoids sending them twice.
  MpPausedAllowChatCB('c');
}

char MpPausedIncomingOppDetails() {
  // The caller must have stored the new mp_opp_details first, as MpPregameIncomingOppDetails does,
  // because the refresh reads them from there.
  if (!PausedShown()) return 0;
  MpPausedAllowChatCB('c');
  return 1;
}

void MpPausedResumeCB(signed char) { ComCall(MpUi().game_leave_menus); }

void MpPausedSaveCB(signed char) { ComCall(MpUi().save_current_game); }

void MpPausedEndGameCB(signed char) { ComCall(MpUi().popup_yes_no_cancel, LT(137), LT(17), MpPausedAfterEndGameMsg); }

void MpPausedAfterEndGameMsg(char result) {
  if (result != 1) return;
  const uint8_t number = MP_MSG_END_GAME;
  MpSystemMainSendGuarenteedMessage(&number, 1);
  // If both players answer Yes at once, each program has cleared this flag before the other's
  // message 9 arrives, so neither shows the save offer for a game it ended itself.
  mp_game_in_play = 0;
  ComCall(MpUi().screens_goto, screen_mp_pregame);
}

char MpPausedIncomingEndGame() {
  // Only a game in play can be ended (and saved): in the lobby, or when both
  // players ended it at once, the message is dropped.
  if (!mp_game_in_play) {
    DebugWarning("MpPausedIncomingEndGame", "End of game outside a game ignored");
    // A return of 0 would make the dispatcher end the connection as lost; a late message is no
    // reason for that.
    return 1;
  }
  mp_game_in_play = 0;
  // The message can arrive with this menu open or during play with the menus off, and each case
  // has its own call for reaching the lobby.
  if (ComCall(MpUi().menus_on))
    ComCall(MpUi().screens_goto, screen_mp_pregame);
  else
    ComCall(MpUi().screens_start_screen, screen_mp_pregame);
  ComCall(MpUi().popup_yes_no, LT(165), LT(498), MpPausedAfterIncomingEndGameMsg);
  return 1;
}

void MpPausedAfterIncomingEndGameMsg(char result) {
  if (result == 1) ComCall(MpUi().save_current_game);
}

void MpPausedQuitCB(signed char) { ComCall(MpUi().popup_yes_no_cancel, LT(346), LT(18), MpPausedAfterQuitMsg); }

void MpPausedAfterQuitMsg(char result) {
  if (result != 1) return;
  // Unlike End Game, no message 9 is sent here: the whole session ends, not just the game.
  MpSystemMainExit();
  mp_game_in_play = 0;
  ComCall(MpUi().screens_goto, screen_mp);
}

void MpPausedTickCB() {
  // The game ticks first, so a message or game over that this tick brings closes the menu at once
  // and the player sees it on the board.
  ComCall(MpUi().game_tick_mui_off);
  if (game_state == GAME_STATE_MESSAGE || game_state == GAME_STATE_GAME_OVER) ComCall(MpUi().game_leave_menus);
}

void MpPausedChatLineCB(signed char value) {
  if (!value) return;
  MpChatSend(muiMpPausedChatLine);
  // Editing is turned on again so that the player can type the next line straight away.
  MuiTextEntryTurnOnEditing(muiMpPausedChatLine);
}

void MpPausedChatSendCB(signed char) { MpChatSend(muiMpPausedChatLine); }
