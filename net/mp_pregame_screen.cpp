// The lobby screen: its Starting and Tick callbacks and its buttons.
//
// State: the time of the last presence update, the Start button's pulse and
// whether the opponent's photo box shows a photo.
#include "core/com_calls.h"
#include "net/mp_chat.h"
#include "net/mp_pregame.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"

#include "core/com_frame_clock.h"
#include "core/com_text.h"
#include "game/options.h"
#include "mui/mui_boxes.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "mui/mui_text_entry.h"
#include "screens/screens.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t kPresenceMs = 500;

// The starting callback resets this as a whole, so nothing carries over from an earlier visit to
// the lobby.
struct PregameScreenState {
  uint32_t last_update = 0;
  float pulse = 1.0f;
  int pulse_direction = 1;
  char opp_photo_shown = 0;  // the opponent's photo box shows a loaded photo
};
PregameScreenState state;

// The block is only viewed as a table of strings, with no count, so callers must keep their index
// inside the list, as the colour and game type checks below do.
MuiStringTable Strings(int list) { return reinterpret_cast<MuiStringTable>(ListBlock(list)); }

// The Start button grows and shrinks a little while the opponent waits.
void PulseStart() {
  // The scale swings about 1: its direction turns once it has passed 1.01 or 0.99. The last two
  // dimensions are divided by it while the first two are multiplied: at 1.01 the call gets 563,
  // 182, 630 and 244.
  float& s = state.pulse;
  // A scale of zero would divide by zero below.
  if (s == 0.0f) s = 1.0f;
  s += static_cast<float>(state.pulse_direction) * 0.03f * n3d_per_second;
  if (state.pulse_direction > 0 && s > 1.01f) state.pulse_direction = -1;
  if (state.pulse_direction < 0 && s < 0.99f) state.pulse_direction = 1;
  MuiSetDimensions(muiMpPregameStart, static_cast<int>(558 * s), static_cast<int>(181 * s),
                   static_cast<int>(637 / s), static_cast<int>(247 / s));
  MuiSetTextFromLanguageId(muiMpPregameStart, 0, 429);
}

}  // namespace

// Runs on entering the lobby, before the first tick. Clearing the presence flag makes the tick
// announce this player again until the opponent is seen here.
void MpPregameStartingCB() {
  mp_pg_opp_in_pg = 0;
  MuiSetActiveState(muiMpPregameStart, 0);
  MuiSetActiveState(muiMpPregameLoad, 0);
  // Without a definite role the session cannot go on, so the transport is closed before the screen
  // changes.
  if (mp_is_server != 0 && mp_is_server != 1) {
    MpSystemMainExit();
    ComCall(MpUi().screens_goto, screen_main);
    ComCall(MpUi().popup_message, "Multiplayer", "Internal Error 001", nullptr);
    return;
  }
  _MpPlayerDetails& own = options.mp_details;
  MuiShowButton(muiMpPregameChangeBoard, options.random_board_each_game ? 1 : 0);
  // The tick tries the photo before the details, so a request with no usable photo is dropped
  // here.
  if (mp_need_to_send_photo && !ComCall(MpUi().photo_ok, 0)) mp_need_to_send_photo = 0;

  // The list has ten entries: a stored type of 12, say, is shown and sent as 0, while the option
  // itself stays as it is.
  const int board_type = options.board_type >= 0 && options.board_type <= 9 ? options.board_type : 0;
  MuiListSetStrings(muiMpPregameYouGameType, 10, Strings(20));
  MuiListSetPos(muiMpPregameYouGameType, board_type);
  own.game_type = static_cast<uint8_t>(board_type);
  if (mp_opp_details.game_type > 9) mp_opp_details.game_type = 0;
  MuiListSetStrings(muiMpPregameOppGameType, 10, Strings(20));
  MuiListSetPos(muiMpPregameOppGameType, mp_opp_details.game_type);

  // Terminates both names, so that printing them cannot run past their 16 bytes.
  own.first_name[15] = own.last_name[15] = 0;
  MuiSetTextPrintf(muiMpPregameYouName, "%s %s", own.first_name, own.last_name);
  MuiSetTextPrintf(muiMpPregameYouWins, "%d", mp_wins[0]);
  MuiSetTextPrintf(muiMpPregameOppWins, "%d", mp_wins[1]);

  if (own.colour_choice > MP_COLOUR_DONT_CARE) own.colour_choice = MP_COLOUR_DONT_CARE;
  MuiChoiceSetStrings(muiMpPregameYouColour, 4, Strings(18));
  MuiChoiceSetSel(muiMpPregameYouColour, own.colour_choice, 0);
  mp_pg_col_choice[0] = static_cast<int8_t>(own.colour_choice);
  // The opponent's choice may still be unset or out of range; anything outside 0 to 3 shows entry
  // 3.
  const int opp_colour = mp_pg_col_choice[1] >= 0 && mp_pg_col_choice[1] <= 3 ? mp_pg_col_choice[1] : 3;
  MuiSetText(muiMpPregameOppColour, Strings(18)[opp_colour]);

  // With no victories on either side the details are sent at once and the colour can still be
  // chosen. Afterwards the colour boxes are locked and saving is enabled.
  if (mp_wins[0] == 0 && mp_wins[1] == 0) {
    MpPregameSendOppDetails();
    MuiSetActiveState(muiMpPregameSave, 0);
  } else {
    MuiSetActiveState(muiMpPregameYouColour, 0);
    MuiSetActiveState(muiMpPregameOppColour, 0);
    MuiSetTextFromLanguageId(muiMpPregameTitle, 0, 270);
    MuiSetTextPrintf(muiMpPregameOppName, "%s %s", mp_opp_details.first_name, mp_opp_details.last_name);
    MuiSetActiveState(muiMpPregameSave, 1);
  }

  ComCall(MpUi().photo_to_button, 0, muiMpPregamePhotoYou);
  ComCall(MpUi().reload_photo, 1, 1);
  ComCall(MpUi().photo_to_button, 1, muiMpPregamePhotoOpp);

  MpPregameUpdateStatusBar();
  MpChatUpdatePanel(muiMpPregameChatPanel, muiMpPregameChatLine, 1);
  mp_need_to_send_details = 1;
  // Starting the clock now puts the first presence message more than 500 ms away. The photo flag
  // uses the same test as the tick, which then refreshes the box only on a change.
  state = {};
  state.last_update = n3d_current_time;
  state.opp_photo_shown = ComCall(MpUi().photo_ok, 1);
}

void MpPregameTickCB() {
  // The opponent's photo is read in the background: its box follows it.
  const char photo = ComCall(MpUi().photo_ok, 1);
  if (photo != state.opp_photo_shown) {
    ComCall(MpUi().photo_to_button, 1, muiMpPregamePhotoOpp);
    state.opp_photo_shown = photo;
  }
  if (n3d_current_time - state.last_update > kPresenceMs) {
    if (!mp_pg_opp_in_pg) MpPregameSendWaitingOppInMenu();
    state.last_update = n3d_current_time;
    MpPregameUpdateStatusBar();
  }
  // Photo and details wait until the opponent is seen on this screen.
  if (!mp_pg_opp_in_pg) return;
  // At most one of these is sent in a tick, the photo first; the button pulses only when neither
  // is pending.
  if (mp_need_to_send_photo)
    MpPregameSendPhoto();
  else if (mp_need_to_send_details)
    MpPregameSendOppDetails();
  else if (mp_pg_start_active && mp_opponent_start_confirmed && !mp_local_start_confirmed)
    PulseStart();
}

void MpPregameYouColourCB(signed char) {
  const int sel = MuiChoiceGetSel(muiMpPregameYouColour);
  if (sel < MP_COLOUR_BLACK || sel > MP_COLOUR_DONT_CARE) return;
  mp_pg_col_choice[0] = static_cast<int8_t>(sel);
  options.mp_details.colour_choice = static_cast<uint8_t>(sel);
  MpPregameSendOppDetails();
  MpPregameUpdateStatusBar();
}

// The option is set before the board callback runs, and the details are sent last, so both work
// from the new type.
void MpPregameYouGameTypeCB(signed char value) {
  if (!value) return;
  const int pos = MuiListGetPos(muiMpPregameYouGameType);
  if (pos < 0 || pos > 9) return;
  options.board_type = static_cast<int8_t>(pos);
  ComCall(MpUi().new_board_type);
  options.mp_details.game_type = static_cast<uint8_t>(options.board_type);
  MpPregameSendOppDetails();
  MpPregameUpdateStatusBar();
}

void MpPregameSaveCB(signed char) { ComCall(MpUi().save_current_game); }

// The opponent is told reliably that this player has left the lobby; coming back runs the starting
// callback, which begins the presence exchange again.
void MpPregameLoadCB(signed char) {
  const uint8_t number = MP_MSG_OPP_NOT_IN_MENU;
  MpSystemMainSendGuarenteedMessage(&number, 1);
  mp_pg_opp_in_pg = 0;
  ComCall(MpUi().screens_goto, screen_load);
}

void MpPregameChangeBoardCB(signed char) { ComCall(MpUi().random_board_style); }

void MpPregameChatLineCB(signed char value) {
  if (!value) return;
  MpChatSend(muiMpPregameChatLine);
  // Editing is turned on again so that the player can type the next line straight away.
  MuiTextEntryTurnOnEditing(muiMpPregameChatLine);
}

void MpPregameChatSendCB(signed char) { MpChatSend(muiMpPregameChatLine); }

void MpPregameQuitCB(signed char) { ComCall(MpUi().popup_yes_no_cancel, LT(346), LT(18), MpPregameAfterQuitMsg); }

// Only 1 leaves; any other answer keeps the session. The exit clears the transport's callbacks
// first, so quitting does not report a lost opponent.
void MpPregameAfterQuitMsg(char result) {
  if (result != 1) return;
  MpSystemMainExit();
  ComCall(MpUi().screens_goto, screen_mp);
}
