// The online matchup screens: connection kind, address, player list.
//
// Every blocking request to the service is preceded by two frames drawn
// without a tick, so that the new status text and the greyed buttons show
// during the wait. The address and port the service gives for an opponent are
// checked before the join screen takes them.
//
// State: the matchup globals (net/tb_server.h) and the two sound timers.
#include "net/tb_server.h"

#include "core/com_calls.h"
#include "net/layouts/net_layout.h"
#include "net/mp_address.h"
#include "net/mp_messages.h"
#include "net/mp_ui.h"

#include "core/com_frame_clock.h"
#include "core/com_text.h"
#include "game/options.h"
#include "mui/mui_panel.h"
#include "mui/mui_popup.h"
#include "mui/mui_text_entry.h"
#include "platform/plat_sockets.h"
#include "screens/screens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs three menu screens that lead a player to an opponent: the choice of connection, the search
// for this machine's Internet address, and a polled list of players. The first screen starts the
// service and takes its polling rates, the second stores address and port, and the tick of the
// third sends them with each list request. An outgoing request is polled until it is accepted and
// then leads to the client screen; an incoming one, once confirmed, leads to the server screen.
// Flags and due times shared by the buttons, the popup callbacks and the tick decide which step
// comes next.
int muiTbSelectTitle = -1, muiTbSelectText1 = -1, muiTbSelectMatchup = -1, muiTbSelectText2 = -1,
    muiTbSelectText3 = -1, muiTbSelectDirect = -1, muiTbSelectBack = -1;
int muiTbGetIpTitle = -1, muiTbGetIpHeader = -1, muiTbGetIpPort = -1, muiTbGetIpPortNumText = -1,
    muiTbGetIpStatus = -1, muiTbGetIpOk = -1, muiTbGetIpPortInfo = -1, muiTbGetIpIp = -1, muiTbGetIpIpText = -1,
    muiTbGetIpBack = -1;
int muiTbServerTitle = -1, muiTbServerPlayersText = -1, muiTbServerStatus = -1, muiTbServerConnect = -1,
    muiTbServerPanel = -1, muiTbServerBack = -1;

// This machine's address from Continue onwards; an accepted outgoing request overwrites it, and
// tb_port_num, with the opponent's.
char tb_ip_str[64];
int32_t tb_port_num;
// The address the address screen found, kept apart from tb_ip_str until Continue is pressed; empty
// when none was found.
char tbip_ip_str[64];
char tb_mp_err_str[512];
// The own entry as sent to the service. After a request the tick reads status and opp_id from it
// to learn whether somebody has asked for a game.
_MpSystemPlayerList tb_user_list_entry;
_MpSystemPlayerList tb_server_list[20];
int32_t tb_server_num_in_list;
// Seconds between requests: the list rate while players are listed, the check rate while the list
// is empty and for the status polls. 300 holds until the service has given its own values.
int32_t tb_server_check_rate = 300, tb_server_update_list_rate = 300;
uint8_t tbs_awaiting;
// Row of the player who was asked, -1 for none. An index means something only until the list is
// fetched again, so the tick fetches no list while tbs_awaiting is set; tbs_incoming_list_pos is
// protected in the same way by tbs_got_play_request.
int32_t tbs_opp_list_pos = -1;
uint8_t tbs_got_play_request;
int32_t tbs_incoming_list_pos = -1;
uint32_t tbs_next_check_time, tbs_next_update_list_time, tbs_next_update_user_status_time;
// Steps of the "player found" alert: 0 no empty list seen yet, 1 an empty list was seen, 2 players
// have turned up since, 3 the popup is up and the sound repeats, 4 finished. 4 lasts until
// TbServerResetVars.
int8_t tbs_play_list_sound;
uint8_t tbs_showed_msg;
// 1 until the first list request after a reset, which passes it on to the service; meanwhile an
// empty panel reads "Connecting ...".
uint8_t tbs_reset_user_opp_data = 1;
uint8_t tbs_is_client;
uint8_t tbs_host_game;
char tbs_panel_str[256];
char tbs_buffer[514];

const char* const TB_GAME_NAME = "Reversii";

namespace {

constexpr int kDefaultPort = 3001;
// Must match the length of tb_server_list: it is handed to the list request as the capacity and
// bounds the row checks.
constexpr int kMaxList = 20;
constexpr uint32_t kSoundRepeatMs = 4000;
constexpr int kSoundList = 16, kSoundConnect = 17, kSoundGood = 18, kSoundBad = 19;

// Next due times of the repeating list and request sounds, in frame-clock milliseconds.
uint32_t list_sound_time = 0, request_sound_time = 0;

constexpr std::array<float, 3> kBackColour1 = {0.74902f, 0.372549f, 0.74902f};
constexpr auto W = kNetWhite;

// The four numbers after each id are left, top, right and bottom on a screen 640 wide. Rows with a
// null callback only show text.
const _MuiBoxRow kSelectRows[] = {
    {&muiTbSelectTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, W, nullptr, 268, MUI_LAYOUT_LABEL},
    {&muiTbSelectText1, 87, 85, 554, 120, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_BOX_CENTRED_LEFT, 9, 8, W, W, nullptr, 0, MUI_LAYOUT_NO_TAB,
     "To setup a multiplayer game, you need to find an opponent to play against - either online, or on a network connected to your computer.", 0},
    {&muiTbSelectMatchup, 95, 204, 529, 236, MUI_TYPE_BUTTON, TbSelectMatchupCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, "Use the Tollbrook Online Matchup System", 0},
    {&muiTbSelectText2, 87, 166, 554, 201, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_BOX_CENTRED_LEFT, 9, 8, W, W, nullptr, 0, MUI_LAYOUT_NO_TAB,
     "Use the Tollbrook online matchup system to find other players that are online now.", 0},
    {&muiTbSelectText3, 66, 284, 574, 325, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_BOX_CENTRED_LEFT, 9, 8, W, W, nullptr, 0, MUI_LAYOUT_NO_TAB,
     "Use the direct connect system to connect over a network, or if you are already in connect with your opponent by other means (e.g. Skype / MSN).", 0},
    {&muiTbSelectDirect, 103, 328, 537, 360, MUI_TYPE_BUTTON, TbSelectDirectCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, "Use the Direct Connect System", 0},
    {&muiTbSelectBack, 552, 449, 637, 471, MUI_TYPE_BUTTON, TbSelectBackCB, "bmp_stop", MUI_DRAW_CENTRED, 9, 8, W, kBackColour1, nullptr, 24, MUI_LAYOUT_ESCAPE},
};

const _MuiBoxRow kGetIpRows[] = {
    {&muiTbGetIpTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, W, nullptr, 268, MUI_LAYOUT_LABEL},
    {&muiTbGetIpHeader, 87, 85, 554, 120, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 10, 12, W, W, "INTERNET CONNECTION DETAILS", 0, MUI_LAYOUT_NO_TAB},
    {&muiTbGetIpPort, 224, 169, 313, 192, MUI_TYPE_TEXT_ENTRY, TbGetIpPortCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiTbGetIpPortNumText, 87, 169, 217, 192, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 8, W, W, "Port Number:", 0, MUI_LAYOUT_NO_TAB},
    {&muiTbGetIpStatus, 66, 363, 574, 389, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, W, "Status: OK", 0, MUI_LAYOUT_NO_TAB},
    {&muiTbGetIpOk, 230, 280, 411, 312, MUI_TYPE_BUTTON, TbGetIpOkCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, "Continue", 0},
    {&muiTbGetIpPortInfo, 323, 169, 346, 192, MUI_TYPE_BUTTON, TbGetIpPortInfoCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, "?", 0},
    {&muiTbGetIpIp, 224, 202, 441, 225, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 9, 8, W, W, "unset", 0},
    {&muiTbGetIpIpText, 87, 202, 217, 225, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 8, W, W, "IP Address:", 0, MUI_LAYOUT_NO_TAB},
    {&muiTbGetIpBack, 552, 450, 637, 472, MUI_TYPE_BUTTON, TbGetIpBackCB, "bmp_stop", MUI_DRAW_CENTRED, 9, 8, W, kBackColour1, nullptr, 24, MUI_LAYOUT_ESCAPE},
};

const _MuiBoxRow kServerRows[] = {
    {&muiTbServerTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, W, nullptr, 268, MUI_LAYOUT_LABEL},
    {&muiTbServerPlayersText, 169, 36, 472, 59, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, W, "Players available to play", 0, MUI_LAYOUT_NO_TAB},
    {&muiTbServerStatus, 66, 422, 574, 448, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, W, "Status: OK", 0, MUI_LAYOUT_NO_TAB},
    {&muiTbServerConnect, 230, 373, 411, 405, MUI_TYPE_BUTTON, TbServerConnectCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, "Request Connection", 0},
    {&muiTbServerPanel, 191, 81, 449, 361, MUI_TYPE_PANEL, nullptr, "bmp_option", MUI_DRAW_CENTRED, 9, 8, W, W, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiTbServerBack, 552, 450, 637, 472, MUI_TYPE_BUTTON, TbServerBackCB, "bmp_stop", MUI_DRAW_CENTRED, 9, 8, W, kBackColour1, nullptr, 24, MUI_LAYOUT_ESCAPE},
};

// "has t come" for due times in unsigned milliseconds.
bool Due(uint32_t t) { return static_cast<int32_t>(n3d_current_time - t) >= 0; }
// The sum may wrap, which Due allows for with its signed difference. At clock 4294967000, 300
// seconds give 299704; the difference is then -300000, so the time is not yet due.
uint32_t Later(int32_t seconds) { return n3d_current_time + static_cast<uint32_t>(seconds) * 1000u; }

// Two frames, then the request; Back is greyed while they draw.
void DrawBeforeRequest(int back, char fps) {
  MuiSetActiveState(back, 0);
  ComCall(MpUi().draw_frames, 2, fps);
  // Back is active again whatever its state was before the call, so a caller that greyed it needs
  // no step of its own to restore it.
  MuiSetActiveState(back, 1);
}

// A rate of 0 or less would make the next request due at once and block on the service every tick;
// it becomes 1.
int ClampRate(int rate) { return rate < 1 ? 1 : rate > MP_SYSTEM_MAX_RATE ? MP_SYSTEM_MAX_RATE : rate; }

void BuildOwnEntry() {
  _MpSystemPlayerList& e = tb_user_list_entry;
  // Clearing the entry also drops the status and opp_id of an earlier answer, so an old play
  // request cannot be read again after the next list request.
  e = {};
  std::snprintf(e.game_name, sizeof e.game_name, "%s", TB_GAME_NAME);
  e.user_id = options.user.user_id;
  std::snprintf(e.user_name, sizeof e.user_name, "%s", options.user.first_name);
  std::snprintf(e.country, sizeof e.country, "%s", options.user.country);
  std::snprintf(e.ip, sizeof e.ip, "%s", tb_ip_str);
  e.port = tb_port_num;
}

// An opponent the join screen may be pointed at: a dotted IPv4 address and a port.
bool OpponentAddressOk(const _MpSystemPlayerList& opp) {
  // Needed only as the parser's output; the result is what counts, and the text itself goes to the
  // join screen.
  uint32_t address;
  return opp.port >= 1 && opp.port <= 65535 && PlatIpv4Parse(opp.ip, &address);
}

void CancelRequestTo(int32_t* pos) {
  // With -1 or a row past the table no request is sent, which makes a second call for the same
  // request harmless.
  if (*pos < 0 || *pos >= kMaxList) return;
  // The row is still needed here, so *pos is cleared only afterwards. It is cleared whether or not
  // the service took the cancellation.
  MpSystemCancelConnectionRequest(&tb_user_list_entry, &tb_server_list[*pos], tb_mp_err_str);
  *pos = -1;
}

}  // namespace

// ---------------------------------------------------------------- connection kind

void DoCreateTbSelectMuiBoxes() { MuiLayoutCreate(kSelectRows); }
void CreateTbSelectMuiBoxes() {
  // Removes the boxes of the screen before; the NoRemove variant adds its boxes to those already
  // there.
  MuiRemoveAllBoxes();
  DoCreateTbSelectMuiBoxes();
}
void CreateTbSelectMuiBoxesNoRemove() { DoCreateTbSelectMuiBoxes(); }
void TbSelectControlStartingCB() {}
void TbSelectControlTickCB() {}

void TbSelectMatchupCB(signed char) {
  // The service writes its rates into locals, so a failed start leaves the global rates as they
  // were, and a successful one passes them through ClampRate first.
  int list_rate = tb_server_update_list_rate, check_rate = tb_server_check_rate;
  if (!MpSystemInit("Reversi", 2.1f, tb_mp_err_str, &list_rate, &check_rate)) {
    ComCall(MpUi().popup_message, "Problem Connecting To Server", tb_mp_err_str, nullptr);
    return;
  }
  tb_server_update_list_rate = ClampRate(list_rate);
  tb_server_check_rate = ClampRate(check_rate);
  ComCall(MpUi().screens_goto, screen_tb_get_ip);
}

void TbSelectDirectCB(signed char) { ComCall(MpUi().screens_goto, screen_mp); }
void TbSelectBackCB(signed char) { ComCall(MpUi().screens_go_back); }

// ---------------------------------------------------------------- address screen

void DoCreateTbGetIpMuiBoxes() { MuiLayoutCreate(kGetIpRows); }
void CreateTbGetIpMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateTbGetIpMuiBoxes();
}
void CreateTbGetIpMuiBoxesNoRemove() { DoCreateTbGetIpMuiBoxes(); }
void TbGetIpControlTickCB() {}

void TbGetIpControlStartingCB() {
  tb_port_num = options.port;
  // Stays empty until Continue copies the found address into it.
  tb_ip_str[0] = 0;
  MuiSetText(muiTbGetIpIp, "");
  char port[16];
  std::snprintf(port, sizeof port, "%d", tb_port_num);
  MuiTextEntrySetText(muiTbGetIpPort, port);
  // Five characters hold the largest port, 65535.
  MuiTextEntrySetLength(muiTbGetIpPort, 5);
  // Continue stays greyed until an address is there, since the list screen would otherwise publish
  // an empty one.
  MuiSetActiveState(muiTbGetIpOk, 0);
  MuiSetText(muiTbGetIpStatus, "Please Wait - Getting Your IP Address ...");
  DrawBeforeRequest(muiTbGetIpBack, 0);
  // Emptied before the request so that an address from an earlier visit cannot pass for a new
  // answer; the test below relies on it.
  tbip_ip_str[0] = 0;
  MpSystemGetIpAddresses(tbip_ip_str, nullptr, nullptr, nullptr);
  if (tbip_ip_str[0]) {
    MuiSetText(muiTbGetIpIp, tbip_ip_str);
    MuiSetActiveState(muiTbGetIpOk, 1);
    MuiSetText(muiTbGetIpStatus, "Status:  OK");
  } else {
    MuiSetText(muiTbGetIpIp, "");
    MuiSetActiveState(muiTbGetIpOk, 0);
    MuiSetText(muiTbGetIpStatus, "Error - Could not get your Internet IP Address.");
  }
}

void TbGetIpPortCB(signed char) {
  // Acts only once editing has ended, so that a half-typed number is not replaced under the
  // player's hands.
  if (MuiIsEditingText()) return;
  const char* text = MuiTextEntryGetText(muiTbGetIpPort);
  const long port = text ? std::strtol(text, nullptr, 10) : 0;
  // "5000" is kept; "80", "70000" and text without leading digits (read as 0) all give 3001. The
  // value is written back below so that the player sees the port really used.
  options.port = port >= 1024 && port <= 65535 ? static_cast<int32_t>(port) : kDefaultPort;
  char shown[16];
  std::snprintf(shown, sizeof shown, "%d", options.port);
  MuiTextEntrySetText(muiTbGetIpPort, shown);
}

void TbGetIpPortInfoCB(signed char) {
  ComCall(MpUi().popup_message, "",
                       "Before hosting, you must select a\nport number between 1024 and 65535.\n\nEnter 0 in the "
                       "port number field to\nuse the default port number.\n\nNormally you should never need to\n"
                       "change the port number.",
                       nullptr);
}

void TbGetIpOkCB(signed char) {
  // Both values must be set before the screen changes, because BuildOwnEntry reads them for the
  // first list request.
  std::snprintf(tb_ip_str, sizeof tb_ip_str, "%s", tbip_ip_str);
  tb_port_num = options.port;
  TbGetIpGoToServerScreen();
}

void TbGetIpGoToServerScreen() { ComCall(MpUi().screens_goto, screen_tb_server); }
void TbGetIpBackCB(signed char) { ComCall(MpUi().screens_go_back); }

// ---------------------------------------------------------------- player list

void DoCreateTbServerMuiBoxes() { MuiLayoutCreate(kServerRows); }
void CreateTbServerMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateTbServerMuiBoxes();
}
void CreateTbServerMuiBoxesNoRemove() { DoCreateTbServerMuiBoxes(); }

const char* TbServerPlayersPanelCB(int row) {
  // An empty list still has one panel row, set up with a count of 1, and this text fills it.
  if (tb_server_num_in_list <= 0) return tbs_reset_user_opp_data ? "Connecting ..." : "No players found";
  if (row < 0 || row >= tb_server_num_in_list) return "[ internal error ]";
  const _MpSystemPlayerList& e = tb_server_list[row];
  const char* platform = e.platform == 'W' ? "Windows" : e.platform == 'M' ? "Mac OS X" : "?";
  // One buffer serves all rows, so the returned text lasts only until the next call.
  std::snprintf(tbs_panel_str, sizeof tbs_panel_str, "%s from %s (%s)", e.user_name, e.country, platform);
  return tbs_panel_str;
}

// Opens the gate at the top of TbServerControlTickCB: no request goes out before the note has been
// answered.
void TbServerAfterNotePopupCB(char) { tbs_showed_msg = 1; }

void TbServerControlStartingCB() {
  MuiPanelSetValues(muiTbServerPanel, 1, 10, TbServerPlayersPanelCB);
  MuiSetActiveState(muiTbServerPanel, 0);
  MuiSetActiveState(muiTbServerConnect, 0);
  MuiSetText(muiTbServerStatus, "List Not Updated Yet");
  // Due at once, so the first tick that gets past the note fetches the list.
  tbs_next_update_list_time = n3d_current_time;
  // An alert that has finished stays finished when the screen is entered again; any other step
  // starts over.
  if (tbs_play_list_sound != 4) tbs_play_list_sound = 0;
  if (!tbs_showed_msg && !ComCall(MpUi().popup_is_on))
    ComCall(MpUi().popup_message, "",
                         "If there are no players in the list,\nleave the program running in the\nbackground for some "
                         "time (hours if necessary).\n\nDuring this time, if someone comes online,\na sound will play "
                         "every few seconds to alert\nyou that someone is available to play.",
                         TbServerAfterNotePopupCB);
}

namespace {

void UpdateList() {
  // Kept from before the request, because the alert needs the change from no players to some.
  const int previous = tb_server_num_in_list;
  BuildOwnEntry();
  // The selection is remembered by its text, not its row, since a player may stand in another row
  // of the new list. It is a copy because the panel callback rewrites its shared buffer.
  char selected[sizeof tbs_panel_str] = "";
  if (tb_server_num_in_list > 0) {
    const char* s = MuiPanelGetSelString(muiTbServerPanel);
    std::snprintf(selected, sizeof selected, "%s", s ? s : "");
  }
  MuiSetActiveState(muiTbServerPanel, 0);
  MuiSetActiveState(muiTbServerConnect, 0);
  MuiSetText(muiTbServerStatus, "Getting Player List From Internet ...");
  DrawBeforeRequest(muiTbServerBack, 1);
  // Emptied only after the two frames, which still draw the old rows.
  tb_server_num_in_list = 0;
  // Starts at 0 so that a failed request that leaves it alone shows an empty list.
  int count = 0;
  if (MpSystemAddOrUpdatePlayerAndGetList(&tb_user_list_entry, tb_server_list, &count, kMaxList,
                                          tbs_reset_user_opp_data, tb_mp_err_str)) {
    tb_server_num_in_list = count;
    MuiSetTextPrintf(muiTbServerStatus, "Found %d Player(s) online", count);
  } else {
    tb_server_num_in_list = count;
    MuiSetTextPrintf(muiTbServerStatus, "Error getting player list: %s", tb_mp_err_str);
  }
  // Cleared after a failed request too, so the panel then reads "No players found" instead of
  // "Connecting ...".
  tbs_reset_user_opp_data = 0;
  if (tb_server_num_in_list > 0) {
    MuiPanelSetValues(muiTbServerPanel, tb_server_num_in_list, 10, TbServerPlayersPanelCB);
    // When nothing was selected, or the player has gone from the list, the selection falls back to
    // the first row.
    if (!selected[0] || !MuiPanelSetPosToString(muiTbServerPanel, selected)) MuiPanelSetPos(muiTbServerPanel, 0, 0);
    MuiSetActiveState(muiTbServerPanel, 1);
    MuiSetActiveState(muiTbServerConnect, 1);
    // Players in the very first list raise no alert: the step is then still 0, as an empty list
    // has to come first.
    if (tbs_play_list_sound == 1 && previous <= 0) tbs_play_list_sound = 2;
  } else {
    MuiPanelSetValues(muiTbServerPanel, 1, 10, TbServerPlayersPanelCB);
    MuiPanelSetPos(muiTbServerPanel, 0, 0);
    if (tbs_play_list_sound == 0) tbs_play_list_sound = 1;
    if (tbs_play_list_sound == 1) MuiSetText(muiTbServerStatus, "No Players Online - A sound will play when a player is found");
  }
  // For example, with a list rate of 60 and a check rate of 20, the next fetch comes after 60
  // seconds with players listed and after 20 with none.
  tbs_next_update_list_time = Later(tb_server_num_in_list > 0 ? tb_server_update_list_rate : tb_server_check_rate);
  // The list request has just refreshed the own entry, so the status poll is put off by a full
  // check interval.
  tbs_next_update_user_status_time = Later(tb_server_check_rate);
}

void CheckOwnRequest() {
  // The popup has no callback, so its absence while tbs_awaiting is set is the only sign that the
  // player has cancelled.
  if (!ComCall(MpUi().popup_is_on)) {
    // "Awaiting Confirmation" was dismissed with its Cancel Request button.
    tbs_awaiting = 0;
    MuiSetText(muiTbServerStatus, "");
    if (tbs_opp_list_pos >= 0) {
      MuiSetActiveState(muiTbServerConnect, 0);
      MuiSetActiveState(muiTbServerBack, 0);
      CancelRequestTo(&tbs_opp_list_pos);
      MuiSetActiveState(muiTbServerBack, 1);
    }
    return;
  }
  if (!Due(tbs_next_check_time)) return;
  MuiSetText(muiTbServerStatus, "Checking connection status ...");
  MuiSetActiveState(muiTbServerConnect, 0);
  DrawBeforeRequest(muiTbServerBack, 1);
  _MpSystemConnectionStatus status = MP_SYSTEM_CONNECTION_WAITING;
  const bool pos_ok = tbs_opp_list_pos >= 0 && tbs_opp_list_pos < kMaxList;
  // A row out of range gives an empty entry, and pos_ok then keeps the status request from being
  // made.
  const _MpSystemPlayerList opp = pos_ok ? tb_server_list[tbs_opp_list_pos] : _MpSystemPlayerList{};
  if (pos_ok && MpSystemCheckConnectionStatus(&tb_user_list_entry, &opp, &status, tb_mp_err_str)) {
    // An accepted request with an unusable address, such as port 0, falls through to the last
    // branch and is reported as a negotiation error.
    if (status == MP_SYSTEM_CONNECTION_ACCEPTED && OpponentAddressOk(opp)) {
      ComCall(MpUi().sound_play, kSoundGood);
      ComCall(MpUi().popup_close, 0);
      // Has to go down together with the popup; otherwise the next tick would take the missing
      // popup for a cancellation and withdraw the request.
      tbs_awaiting = 0;
      MuiSetActiveState(muiTbServerConnect, 1);
      std::snprintf(tb_ip_str, sizeof tb_ip_str, "%s", opp.ip);
      tb_port_num = opp.port;
      // Set before the transport is set up and the screen changes, so that both can already see
      // the role.
      tbs_is_client = 1;
      MpMainSetupMpSystem();
      ComCall(MpUi().screens_goto, screen_mp_client);
    } else if (status == MP_SYSTEM_CONNECTION_WAITING) {
      // tbs_awaiting and the popup stay up, so the check is repeated after the check rate.
      MuiSetText(muiTbServerStatus, "No response yet - will retry soon.");
    } else {
      ComCall(MpUi().sound_play, kSoundBad);
      MuiSetText(muiTbServerStatus, "");
      // The waiting popup is taken down before the one with the reason is put up; 0 skips its
      // callback.
      ComCall(MpUi().popup_close, 0);
      ComCall(MpUi().popup_message, "", status == MP_SYSTEM_CONNECTION_REFUSED
                                   ? "The connection was refused by your opponent."
                                   : "An error occurred while negotiating the connection.",
                           nullptr);
      MuiSetActiveState(muiTbServerConnect, 1);
      tbs_awaiting = 0;
    }
  } else {
    ComCall(MpUi().sound_play, kSoundBad);
    ComCall(MpUi().popup_close, 0);
    tbs_awaiting = 0;
    MuiSetText(muiTbServerStatus, "");
    ComCall(MpUi().popup_message, "Connection Request Error", tb_mp_err_str, nullptr);
  }
  tbs_next_check_time = Later(tb_server_check_rate);
}

}  // namespace

void TbServerControlTickCB() {
  if (!tbs_showed_msg) return;
  // Steps 2 and 3 return early, so no request blocks the program while the alert is up.
  if (tbs_play_list_sound == 2) {
    // Another popup is already there, for instance a play request raised by the same tick that
    // found the players; that is alert enough, so this one is skipped.
    if (ComCall(MpUi().popup_is_on)) {
      tbs_play_list_sound = 4;
    } else {
      ComCall(MpUi().popup_message, "", "Player(s) Found", nullptr);
      tbs_play_list_sound = 3;
    }
    return;
  }
  if (tbs_play_list_sound == 3) {
    if (!ComCall(MpUi().popup_is_on)) {
      tbs_play_list_sound = 4;
    } else if (Due(list_sound_time)) {
      ComCall(MpUi().sound_play, kSoundList);
      // Counted from now and not from the old due time, so a long blocking request is not followed
      // by a burst of sounds.
      list_sound_time = n3d_current_time + kSoundRepeatMs;
    }
    return;
  }
  // While the player decides, only the sound repeats. The list is left alone, as
  // tbs_incoming_list_pos points into it.
  if (tbs_got_play_request) {
    if (Due(request_sound_time)) {
      ComCall(MpUi().sound_play, kSoundConnect);
      request_sound_time = n3d_current_time + kSoundRepeatMs;
    }
    return;
  }
  if (tbs_awaiting) return CheckOwnRequest();
  // Any other popup, such as an error message, holds back the polling until it is closed.
  if (ComCall(MpUi().popup_is_on)) return;
  // The own entry is looked at only after a request in this tick, not again every frame on an old
  // answer.
  bool asked = false;
  if (Due(tbs_next_update_list_time)) {
    UpdateList();
    asked = true;
  }
  // Not due right after UpdateList, which has just moved this time on, so a tick makes at most one
  // of the two requests.
  if (Due(tbs_next_update_user_status_time)) {
    if (tb_server_num_in_list > 0) {
      MuiSetActiveState(muiTbServerBack, 0);
      MuiSetText(muiTbServerStatus, "Getting Status From Internet ...");
      DrawBeforeRequest(muiTbServerBack, 1);
      if (MpSystemGetUserStatus(&tb_user_list_entry, tb_mp_err_str))
        MuiSetText(muiTbServerStatus, "Status:  Ok");
      else
        MuiSetTextPrintf(muiTbServerStatus, "Error getting status: %s", tb_mp_err_str);
      asked = true;
    }
    // Moved on even when the list is empty and nothing was asked; UpdateList does the polling in
    // that case.
    tbs_next_update_user_status_time = Later(tb_server_check_rate);
  }
  if (!asked) return;
  const _MpSystemPlayerList& own = tb_user_list_entry;
  // Ids below 1 and the player's own id are not accepted as an opponent.
  if (own.status != MP_SYSTEM_STATUS_ASKED || own.opp_id < 1 || own.opp_id == own.user_id) return;
  int found = -1;
  for (int i = 0; i < tb_server_num_in_list && i < kMaxList; i++)
    if (tb_server_list[i].user_id == own.opp_id) found = i;
  // The popup needs the opponent's name and the confirmation needs the entry, so a player who is
  // not in the list yet is passed over until a later answer.
  if (found < 0) return;
  tbs_incoming_list_pos = found;
  std::snprintf(tbs_buffer, sizeof tbs_buffer,
                "The following player:\n\n%s from %s\n\nwants to play against you.\n\nPlay against this player ?",
                tb_server_list[found].user_name, tb_server_list[found].country);
  ComCall(MpUi().popup_ok_cancel, "Incoming Play Request", tbs_buffer, TbServerAfterPlayRequestPopup);
  tbs_got_play_request = 1;
  // Due at once: the first sound comes with the next tick, then one every 4000 ms.
  request_sound_time = n3d_current_time;
}

void TbServerConnectCB(signed char) {
  const int row = MuiPanelGetPos(muiTbServerPanel);
  // An empty list still shows one selectable row of text, so the count is checked as well as the
  // row.
  if (tb_server_num_in_list <= 0 || row < 0 || row >= tb_server_num_in_list) return;
  MuiSetText(muiTbServerStatus, "Contacting Opponent ...");
  MuiSetActiveState(muiTbServerConnect, 0);
  DrawBeforeRequest(muiTbServerBack, 1);
  if (MpSystemRequestConnection(&tb_user_list_entry, &tb_server_list[row], tb_mp_err_str)) {
    MuiPopupOverwriteButtonTexts("Cancel Request", nullptr, nullptr, nullptr);
    ComCall(MpUi().popup_message, "", "Awaiting Confirmation", nullptr);
    tbs_opp_list_pos = row;
    tbs_awaiting = 1;
    // The first check comes after one second; later ones follow the check rate.
    tbs_next_check_time = n3d_current_time + 1000;
  } else {
    MuiSetText(muiTbServerStatus, "Error: Connection Request Failed");
    ComCall(MpUi().popup_message, "Connection Request Failed", tb_mp_err_str, nullptr);
    MuiSetActiveState(muiTbServerConnect, 1);
  }
}

void TbServerAfterPlayRequestPopup(char result) {
  // Checked before the row is used for either answer. OK with a bad row is handled like a refusal,
  // but without a request to the service.
  const bool pos_ok = tbs_incoming_list_pos >= 0 && tbs_incoming_list_pos < kMaxList;
  if (result == MUI_POPUP_RESULT_OK && pos_ok) {
    tbs_got_play_request = 0;
    DrawBeforeRequest(muiTbServerBack, 1);
    // A copy, so the entry stays the same through the confirmation and a possible cancellation,
    // whatever happens to the list.
    const _MpSystemPlayerList opp = tb_server_list[tbs_incoming_list_pos];
    if (MpSystemConfirmConnectionRequest(&tb_user_list_entry, &opp, tb_mp_err_str)) {
      // Up only for the transport setup and the screen change, which can read it to tell that this
      // side hosts.
      tbs_host_game = 1;
      MpMainSetupMpSystem();
      ComCall(MpUi().screens_goto, screen_mp_server);
      tbs_host_game = 0;
    } else {
      ComCall(MpUi().popup_message, "Error Confirming Connection", tb_mp_err_str, nullptr);
      DrawBeforeRequest(muiTbServerBack, 1);
      // Withdraws the half-made agreement. Null for the error text leaves tb_mp_err_str, just
      // given to the popup, unchanged.
      MpSystemCancelConnectionRequest(&tb_user_list_entry, &opp, nullptr);
    }
    return;
  }
  ComCall(MpUi().popup_message, "", "Game Request Rejected.", nullptr);
  tbs_got_play_request = 0;
  if (pos_ok) {
    DrawBeforeRequest(muiTbServerBack, 1);
    CancelRequestTo(&tbs_incoming_list_pos);
  }
}

void TbServerBackCB(signed char) {
  // Comes before the screen changes, while the flags still tell which request has to be withdrawn.
  TbServerResetVars(1);
  ComCall(MpUi().screens_goto, screen_main);
  ComCall(MpUi().screens_goto, screen_tb_select);
}

void TbServerResetVars(char cancel) {
  if (cancel) {
    // Must precede the clearing below: these flags decide whether the service is told, and the
    // rows must still be valid.
    if (tbs_awaiting) CancelRequestTo(&tbs_opp_list_pos);
    if (tbs_got_play_request) CancelRequestTo(&tbs_incoming_list_pos);
  }
  // Only the count goes; the entries stay in the table but are no longer shown or offered.
  tb_server_num_in_list = 0;
  tbs_awaiting = 0;
  tbs_reset_user_opp_data = 1;
  tbs_got_play_request = 0;
  tbs_host_game = 0;
  tbs_is_client = 0;
  tbs_play_list_sound = 0;
}

void TbServerResetAll() {
  tb_ip_str[0] = tbip_ip_str[0] = tb_mp_err_str[0] = 0;
  tb_port_num = 0;
  tb_user_list_entry = {};
  std::memset(tb_server_list, 0, sizeof tb_server_list);
  tb_server_check_rate = tb_server_update_list_rate = 300;
  tbs_opp_list_pos = tbs_incoming_list_pos = -1;
  tbs_next_check_time = tbs_next_update_list_time = tbs_next_update_user_status_time = 0;
  tbs_showed_msg = 0;
  list_sound_time = request_sound_time = 0;
  // 0 because everything is already cleared: there is no row left to cancel, and a reset must not
  // block on the service.
  TbServerResetVars(0);
}
