// The multiplayer menu, the host screen and the join screen.
//
// State: the join screen's search flag and the host screen's address texts.
#include "net/mp_menu_screens.h"

#include "core/com_calls.h"
#include "net/layouts/net_layout.h"
#include "net/mp_address.h"
#include "net/mp_chat.h"
#include "net/mp_messages.h"
#include "net/mp_pregame.h"
#include "net/mp_system.h"
#include "net/mp_ui.h"
#include "net/tb_server.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "mui/mui_text_entry.h"
#include "screens/screens.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs the three screens that lead a player into a network game. The start callback of the menu
// resets the session and fills the entries from options, and its two buttons store the entries
// back before they open the host or the join screen. Those screens set the player's colours and
// create the server or the client as they start, then their tick callbacks poll for a connection.
// A result of 1 leads on to screen_mp_pregame, while a negative one shuts the network down, goes
// back and shows a message. The port, names and address pass between the screens through options.
int muiMpTitle = -1, muiMpFrameName = -1, muiMpFirstName = -1, muiMpNameText = -1, muiMpFrameMain = -1,
    muiMpCreate = -1, muiMpOrText = -1, muiMpSearch = -1, muiMpUsingText = -1, muiMpPort = -1,
    muiMpFirstNameText = -1, muiMpLastName = -1, muiMpLastNameText = -1;
// The ids start at -1 and get their boxes through the layout tables below, which hold their
// addresses. Text or state should be set through an id only after its screen's boxes are created.
int muiMpServerTitle = -1, muiMpServerFrame1 = -1, muiMpServerStatus = -1, muiMpServerFrame2 = -1,
    muiMpServerInfoText = -1, muiMpServerNetIpText = -1, muiMpServerNetIp = -1, muiMpServerLocalIpText = -1,
    muiMpServerLocalIp = -1, muiMpServerNameText = -1, muiMpServerName = -1, muiMpServerPortText = -1,
    muiMpServerPort = -1, muiMpServerFirewall = -1;
int muiMpClientTitle = -1, muiMpClientFrame2 = -1, muiMpClientHeading2 = -1, muiMpClientIpText = -1,
    muiMpClientIp = -1, muiMpClientPasteIp = -1, muiMpClientSearchIp = -1, muiMpClientStatus = -1,
    muiMpClientPortText = -1, muiMpClientPort = -1, muiMpClientFirewall = -1;

// Set to 1 once a search has started, and back to 0 when it finds a host, fails, is restarted or
// the screen is left. The join screen's tick polls for a host only while it is set.
uint8_t mpc_searching;
// Filled by the address lookup when the host screen starts. An empty string means not known, and
// the box then keeps the text its layout row gave it.
char mpsc_net_ip_address[64], mpsc_local_ip_address[64], mpsc_local_comp_name[256], mpsc_err_str[512];

namespace {

// Stands in when the port committed on the join screen is outside 1024 to 65535.
constexpr int kDefaultPort = 3001;
// The most characters of a host address that are taken, without the ending zero.
constexpr size_t kAddressChars = 63;
// The most characters of a name. It also serves as the index of the ending zero, so the name
// fields must hold at least 16 bytes.
constexpr size_t kNameChars = 15;

constexpr std::array<float, 3> kYellow = {0.749f, 0.635f, 0.0f};
constexpr std::array<float, 3> kOlive = {0.6f, 0.6f, 0.0f};
constexpr std::array<float, 3> kGreen = {0.49f, 0.8f, 0.357f};
constexpr std::array<float, 3> kGreen2 = {0.373f, 0.749f, 0.373f};
constexpr std::array<float, 3> kPink = {1.0f, 0.494f, 0.494f};
constexpr std::array<float, 3> kPink2 = {1.0f, 0.498f, 0.498f};
constexpr std::array<float, 3> kGrey = {0.8f, 0.8f, 0.8f};
constexpr auto W = kNetWhite;
constexpr auto B = kNetBlack;

// Shared by the host and the join table, so an edit changes both screens.
constexpr const char* kFirewall =
    "Ensure all firewalls are turned off, and if any firewall popup shows, press \"Allow\" or \"Unblock\" as needed.";

// A row gives the id to fill, the box's left, top, right and bottom edges, its type and its
// callback, then its look and text. The two name entries, the port entry and the two main buttons
// have callbacks here; the rest are labels. A text is either a literal or, where that is null, a
// language id such as 106.
const _MuiBoxRow kMenuRows[] = {
    {&muiMpTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, B, nullptr, 268, MUI_LAYOUT_LABEL},
    {&muiMpFrameName, 191, 89, 450, 179, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpFirstName, 268, 123, 435, 145, MUI_TYPE_TEXT_ENTRY, MpFirstNameCB, "bmp_option", MUI_DRAW_CENTRED, 9, 8, W, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpNameText, 193, 101, 448, 117, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 495, MUI_LAYOUT_LABEL},
    {&muiMpFrameMain, 191, 200, 450, 411, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpCreate, 219, 215, 423, 247, MUI_TYPE_BUTTON, MpCreateCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, nullptr, 106},
    {&muiMpOrText, 219, 261, 423, 277, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 303, MUI_LAYOUT_LABEL},
    {&muiMpSearch, 219, 289, 423, 321, MUI_TYPE_BUTTON, MpSearchCB, "bmp_main", MUI_DRAW_CENTRED, 9, 8, W, W, nullptr, 378},
    {&muiMpUsingText, 220, 355, 424, 371, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 472, MUI_LAYOUT_LABEL},
    {&muiMpPort, 262, 375, 381, 397, MUI_TYPE_TEXT_ENTRY, MpPortCB, "bmp_option", MUI_DRAW_CENTRED, 9, 8, W, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpFirstNameText, 200, 125, 262, 144, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kYellow, B, nullptr, 155, MUI_LAYOUT_LABEL},
    {&muiMpLastName, 268, 148, 435, 170, MUI_TYPE_TEXT_ENTRY, MpLastNameCB, "bmp_option", MUI_DRAW_CENTRED, 9, 8, W, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpLastNameText, 200, 150, 262, 169, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 9, 6, kOlive, B, nullptr, 207, MUI_LAYOUT_LABEL},
};

// No row has a callback: this screen only shows text, and it moves on through its tick or quit
// callback. The value boxes start with language text 463, which stays wherever
// MpServerControlStartingCB has nothing to put in.
const _MuiBoxRow kServerRows[] = {
    {&muiMpServerTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, B, nullptr, 271, MUI_LAYOUT_LABEL},
    {&muiMpServerFrame1, 140, 81, 501, 124, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpServerStatus, 157, 95, 484, 110, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, nullptr, 484, MUI_LAYOUT_LABEL},
    {&muiMpServerFrame2, 31, 156, 609, 344, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpServerInfoText, 86, 163, 554, 180, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 7, 7, W, B, nullptr, 192, MUI_LAYOUT_LABEL},
    {&muiMpServerNetIpText, 31, 198, 427, 215, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 7, 7, kGreen, B, "The Internet IP address of this machine is:", 0, MUI_LAYOUT_LABEL},
    {&muiMpServerNetIp, 427, 199, 596, 216, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, kPink, B, nullptr, 463, MUI_LAYOUT_LABEL},
    {&muiMpServerLocalIpText, 31, 236, 427, 253, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 7, 7, kGreen, B, "The Local Network IP address for this machine is:", 0, MUI_LAYOUT_LABEL},
    {&muiMpServerLocalIp, 427, 236, 596, 253, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, kPink, B, nullptr, 463, MUI_LAYOUT_LABEL},
    {&muiMpServerNameText, 31, 274, 427, 291, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 7, 7, kGreen, B, "The local network name of this machine is:", 0, MUI_LAYOUT_LABEL},
    {&muiMpServerName, 427, 273, 596, 290, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, kPink2, B, nullptr, 463, MUI_LAYOUT_LABEL},
    {&muiMpServerPortText, 31, 312, 427, 329, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_RIGHT, 7, 7, kGreen, B, "Port number to use for the connection:", 0, MUI_LAYOUT_LABEL},
    {&muiMpServerPort, 427, 310, 596, 327, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, kPink2, B, nullptr, 463, MUI_LAYOUT_LABEL},
    {&muiMpServerFirewall, 32, 387, 610, 424, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_BOX_CENTRED, 9, 8, kGrey, kGrey, " ", 0, MUI_LAYOUT_LABEL, kFirewall, 0},
};

// The address and port entries start as "unset" and are filled by MpClientControlStartingCB. The
// status box starts blank and later shows the progress of the search.
const _MuiBoxRow kClientRows[] = {
    {&muiMpClientTitle, 0, 0, 640, 25, MUI_TYPE_BUTTON, nullptr, "bmp_frame", MUI_DRAW_CENTRED, 13, 15, W, B, nullptr, 272, MUI_LAYOUT_LABEL},
    {&muiMpClientFrame2, 149, 101, 492, 304, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, W, B, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpClientHeading2, 164, 110, 476, 131, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 8, W, B, "Search for Game", 0, MUI_LAYOUT_LABEL},
    {&muiMpClientIpText, 241, 149, 403, 170, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 6, kGreen2, B, nullptr, 141, MUI_LAYOUT_LABEL},
    {&muiMpClientIp, 238, 169, 403, 190, MUI_TYPE_TEXT_ENTRY, MpClientIpCB, "bmp_option", MUI_DRAW_CENTRED, 9, 6, kGreen2, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpClientPasteIp, 428, 169, 488, 190, MUI_TYPE_BUTTON, MpClientPasteIpCB, "bmp_option", MUI_DRAW_CENTRED, 6, 5, W, W, nullptr, 308, 0, nullptr, 309},
    {&muiMpClientSearchIp, 258, 267, 382, 293, MUI_TYPE_BUTTON, MpClientSearchIpCB, "bmp_main", MUI_DRAW_CENTRED, 9, 6, W, W, nullptr, 376},
    {&muiMpClientStatus, 149, 408, 492, 444, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_BOX_CENTRED, 9, 8, W, W, " ", 0, MUI_LAYOUT_LABEL},
    {&muiMpClientPortText, 239, 202, 401, 223, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, 6, kGreen, B, "Enter Port Number", 0, MUI_LAYOUT_LABEL},
    {&muiMpClientPort, 249, 222, 391, 243, MUI_TYPE_TEXT_ENTRY, MpClientPortCB, "bmp_option", MUI_DRAW_CENTRED, 9, 6, kGreen, B, "unset", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiMpClientFirewall, 149, 330, 492, 384, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_BOX_CENTRED, 9, 8, kGrey, kGrey, " ", 0, MUI_LAYOUT_LABEL, kFirewall, 0},
};

// Copies an entry's text into a profile field of size bytes, at most chars characters.
void TakeEntry(int entry, char* field, size_t size, size_t chars) {
  // The field is cleared before the null check, so a missing text leaves it empty rather than with
  // its old content. The clearing also supplies the ending zero, since the copy brings none; chars
  // must therefore be less than size. With a limit of 15, a text of 20 characters keeps its first
  // 15.
  const char* text = MuiTextEntryGetText(entry);
  std::memset(field, 0, size);
  if (!text) return;
  const size_t n = strnlen(text, chars);
  std::memcpy(field, text, n);
}

}  // namespace

// ---------------------------------------------------------------- the menu

void DoCreateMpMuiBoxes() { MuiLayoutCreate(kMenuRows); }
// Replaces whatever boxes exist. The NoRemove variant adds the same rows and leaves the present
// boxes in place.
void CreateMpMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMpMuiBoxes();
}
void CreateMpMuiBoxesNoRemove() { DoCreateMpMuiBoxes(); }

// Begins a fresh network session each time the menu starts: entries are filled from options, then
// the lobby, the chat and the board are reset before the network system is set up.
void MpStartingCB() {
  char port[16];
  // Pads to four digits, so port 80 shows as "0080". MpCheckPortNumOk reads that back as decimal
  // 80, so the padding does not change the value.
  std::snprintf(port, sizeof port, "%04d", options.port);
  MuiTextEntrySetText(muiMpPort, port);
  MuiTextEntrySetLength(muiMpPort, 4);
  ComCall(MpUi().restore_menu_camera);
  game_type = GAME_TYPE_NETWORK;
  AnimStopLogo(0);
  _MpPlayerDetails& d = options.mp_details;
  // Ends both names at 15 characters before they are read as strings, whatever the stored options
  // held.
  d.first_name[kNameChars] = d.last_name[kNameChars] = 0;
  MuiTextEntrySetText(muiMpFirstName, d.first_name);
  MuiTextEntrySetLength(muiMpFirstName, kNameChars);
  MuiTextEntrySetText(muiMpLastName, d.last_name);
  MuiTextEntrySetLength(muiMpLastName, kNameChars);
  MpPregameResetSession();
  MpChatReset();
  ReversiNewGame(0, 1);
  MpMainSetupMpSystem();
}

// Stores all three entries of the menu. Both main buttons call it before leaving, so the text is
// taken even if no commit callback ran. A port that is not accepted keeps the old value and puts
// it back into the entry.
void MpCheckPortNumOk() {
  _MpPlayerDetails& d = options.mp_details;
  TakeEntry(muiMpFirstName, d.first_name, sizeof d.first_name, kNameChars);
  TakeEntry(muiMpLastName, d.last_name, sizeof d.last_name, kNameChars);
  const char* text = MuiTextEntryGetText(muiMpPort);
  const size_t n = text ? std::strlen(text) : 0;
  // Accepts one to four characters, all digits: "3001" and "80" pass, while "", "12345" and "30a1"
  // do not. A null text counts as length 0 and is turned down too.
  bool digits = n > 0 && n < 5;
  // The cast matters because isdigit is undefined for negative values, which a plain char above
  // 127 can give. The loop ends at the first character that is no digit.
  for (size_t i = 0; digits && i < n; i++) digits = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  if (digits) {
    options.port = std::atoi(text);
  } else {
    char port[16];
    std::snprintf(port, sizeof port, "%04d", options.port);
    MuiTextEntrySetText(muiMpPort, port);
  }
}

// Acts only on a commit; a call with 0 leaves the stored name as it was.
void MpFirstNameCB(signed char commit) {
  if (!commit) return;
  TakeEntry(muiMpFirstName, options.mp_details.first_name, sizeof options.mp_details.first_name, kNameChars);
}

void MpLastNameCB(signed char commit) {
  if (!commit) return;
  TakeEntry(muiMpLastName, options.mp_details.last_name, sizeof options.mp_details.last_name, kNameChars);
}

void MpPortCB(signed char commit) {
  if (commit) MpCheckPortNumOk();
}

// Stores the entries before the screen changes, because the host screen reads options.port as soon
// as it starts.
void MpCreateCB(signed char) {
  MpCheckPortNumOk();
  ComCall(MpUi().screens_goto, screen_mp_server);
}

// Stores the entries first for the same reason: the join screen fills its own port entry from
// options.port.
void MpSearchCB(signed char) {
  MpCheckPortNumOk();
  ComCall(MpUi().screens_goto, screen_mp_client);
}

// Undoes what MpStartingCB set up: the network is shut down and the game type cleared before a new
// game is begun and the main screen opened.
void MpQuitCB(signed char) {
  MpSystemMainExit();
  game_type = GAME_TYPE_NONE;
  ReversiNewGame(1, 1);
  ComCall(MpUi().screens_goto, screen_main);
}

// ---------------------------------------------------------------- the host screen

void DoCreateMpServerMuiBoxes() { MuiLayoutCreate(kServerRows); }
void CreateMpServerMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMpServerMuiBoxes();
}
void CreateMpServerMuiBoxesNoRemove() { DoCreateMpServerMuiBoxes(); }

// Fills the address boxes, takes the host's role and opens the server on options.port. A failed
// lookup is only logged, but a failed server leaves the screen.
void MpServerControlStartingCB() {
  // The addresses are only shown: a game on the local network or on this
  // machine is hosted whatever the lookup finds. Where it finds no local
  // address the machine's own are listed; what is not known shows "unknown".
  if (!MpSystemGetIpAddresses(mpsc_net_ip_address, mpsc_local_ip_address, mpsc_local_comp_name, mpsc_err_str))
    DebugWarning("MpServerControlStartingCB", "No address found: %s", mpsc_err_str);
  // Runs after the lookup, since it needs both the empty local address and the internet address
  // that the lookup may have found.
  if (!mpsc_local_ip_address[0])
    MpSystemListMachineAddresses(mpsc_local_ip_address, sizeof mpsc_local_ip_address, mpsc_net_ip_address);
  MuiSetTextPrintf(muiMpServerPort, "%04d", options.port);
  // Each box is written only if its text is not empty, so an unknown value does not blank the text
  // from the layout.
  if (mpsc_net_ip_address[0]) MuiSetText(muiMpServerNetIp, mpsc_net_ip_address);
  if (mpsc_local_ip_address[0]) MuiSetText(muiMpServerLocalIp, mpsc_local_ip_address);
  if (mpsc_local_comp_name[0]) MuiSetText(muiMpServerName, mpsc_local_comp_name);
  // The host has colours 0 and 1 in this order, and the joining side sets them the other way
  // round. Change both sides together, or the two players would no longer hold opposite colours.
  mp_colours[0] = 0;
  mp_colours[1] = 1;
  mp_is_server = 1;
  // On failure the screen is left and the function returns at once, so the box changes below are
  // made only for a running server.
  if (!MpSystemMainCreateServer(1, options.port)) {
    ComCall(MpUi().screens_go_back);
    ComCall(MpUi().popup_message, "Create Server", "Problem setting up the server", nullptr);
    return;
  }
  // The machine name and its label are hidden even when the lookup found a name.
  MuiShowButton(muiMpServerName, 0);
  MuiShowButton(muiMpServerNameText, 0);
  if (tbs_host_game) {
    MuiSetActiveState(muiMpServerLocalIpText, 0);
    MuiSetActiveState(muiMpServerLocalIp, 0);
  }
}

// Sets the role and colours again before the lobby opens, so they hold whatever changed while the
// screen was waiting.
void MpServerIncomingAccept() {
  mp_is_server = 1;
  mp_colours[0] = 0;
  mp_colours[1] = 1;
  ComCall(MpUi().screens_goto, screen_mp_pregame);
}

// Polls the server once per tick. A result of 1 opens the lobby and a negative one ends the
// attempt; with 0 nothing happens and the wait goes on.
void MpServerControlTickCB() {
  const char connected = MpSystemMainServerIsClientConnected();
  if (connected == 1) {
    MpServerIncomingAccept();
  } else if (connected < 0) {
    MpSystemMainExit();
    ComCall(MpUi().screens_go_back);
    ComCall(MpUi().popup_message, "Create Server", "Problem waiting for client - please try again.", nullptr);
  }
}

// Shuts the server down before going back to the previous screen, unlike the join screen's quit,
// which goes to the main screen.
void MpServerQuitCB(signed char) {
  MpSystemMainExit();
  ComCall(MpUi().screens_go_back);
}

// ---------------------------------------------------------------- the join screen

void DoCreateMpClientMuiBoxes() { MuiLayoutCreate(kClientRows); }
void CreateMpClientMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMpClientMuiBoxes();
}
void CreateMpClientMuiBoxesNoRemove() { DoCreateMpClientMuiBoxes(); }

// Creates the client and fills the entries, but does not search yet; that starts with the search
// button. When tbs_is_client is set, the address and port come from tb_ip_str and tb_port_num and
// replace those in options.
void MpClientControlStartingCB() {
  mp_colours[0] = 1;
  mp_colours[1] = 0;
  mp_is_server = 1;
  if (!MpSystemMainCreateClient()) {
    ComCall(MpUi().screens_go_back);
    ComCall(MpUi().popup_message, "Create Client", "Problem setting up the client", nullptr);
    return;
  }
  mpc_searching = 0;
  if (tbs_is_client) {
    // Clearing first provides the ending zero, as the copy takes at most 63 bytes and adds none.
    std::memset(options.ip_address, 0, sizeof options.ip_address);
    std::memcpy(options.ip_address, tb_ip_str, strnlen(tb_ip_str, kAddressChars));
    options.port = tb_port_num;
  }
  // This writes index 64, so options.ip_address must hold at least 65 bytes.
  options.ip_address[kAddressChars + 1] = 0;
  MuiTextEntrySetText(muiMpClientIp, options.ip_address);
  MuiTextEntrySetLength(muiMpClientIp, static_cast<int>(kAddressChars));
  char port[16];
  // Printed without padding and with room for five digits, because this screen takes ports up to
  // 65535, while the menu's entry takes four digits.
  std::snprintf(port, sizeof port, "%d", options.port);
  MuiTextEntrySetText(muiMpClientPort, port);
  MuiTextEntrySetLength(muiMpClientPort, 5);
  MuiSetText(muiMpClientStatus, " ");
  // The given address and port are shown but their boxes are made inactive, so the player does not
  // replace them.
  if (tbs_is_client) {
    MuiSetActiveState(muiMpClientIp, 0);
    MuiSetActiveState(muiMpClientPort, 0);
    MuiSetActiveState(muiMpClientPasteIp, 0);
  }
  MuiShowButton(muiMpClientPasteIp, 0);
}

void MpClientIpCB(signed char commit) {
  if (!commit) return;
  TakeEntry(muiMpClientIp, options.ip_address, sizeof options.ip_address, kAddressChars);
}

// Keeps a port from 1024 to 65535 and otherwise takes 3001. So "5000" gives 5000, while "80",
// "70000" and an empty or null text give 3001. Parsing stops at the first character that is no
// digit, so "5000x" also gives 5000.
void MpClientPortCB(signed char commit) {
  if (!commit) return;
  const char* text = MuiTextEntryGetText(muiMpClientPort);
  const long port = text ? std::strtol(text, nullptr, 10) : 0;
  options.port = port >= 1024 && port <= 65535 ? static_cast<int32_t>(port) : kDefaultPort;
}

// Starts a search for the address now in the entry, with the port last stored in options. The
// button is made inactive at the start and active again only if the search cannot start.
void MpClientSearchIpCB(signed char) {
  TakeEntry(muiMpClientIp, options.ip_address, sizeof options.ip_address, kAddressChars);
  MuiSetTextFromLanguageId(muiMpClientStatus, 0, 377);
  MuiSetActiveState(muiMpClientSearchIp, 0);
  // Stops an earlier search before a new one begins, so that two do not run together. The flag is
  // cleared next, so a failed start leaves no polling behind.
  if (mpc_searching) MpSystemMainClientStopSearchForHost();
  mpc_searching = 0;
  if (!MpSystemMainClientStartSearchForHost(options.ip_address, options.port, 1)) {
    MuiSetTextFromLanguageId(muiMpClientStatus, 0, 146);
    MuiSetActiveState(muiMpClientSearchIp, 1);
    return;
  }
  mpc_searching = 1;
}

void MpClientPasteIpCB(signed char) {}

// Takes the joining side's role and colours, the reverse of those in MpServerIncomingAccept, and
// then opens the lobby.
void MpClientIncomingConnection() {
  mp_is_server = 0;
  mp_colours[0] = 1;
  mp_colours[1] = 0;
  ComCall(MpUi().screens_goto, screen_mp_pregame);
}

// Does nothing until a search has started. A result of 0 keeps searching; otherwise the flag is
// cleared before the screen changes, so a further tick would not handle the same result twice.
void MpClientControlTickCB() {
  if (!mpc_searching) return;
  const char found = MpSystemMainClientDidSearchFindHost();
  if (found == 1) {
    mpc_searching = 0;
    MpClientIncomingConnection();
  } else if (found < 0) {
    mpc_searching = 0;
    MpSystemMainExit();
    ComCall(MpUi().screens_go_back);
    ComCall(MpUi().popup_message, "Create Client", "Problem searcing for host - please try again.", nullptr);
  }
}

// Clears the flag before the shutdown, so no later tick asks a closed network system about a
// search.
void MpClientQuitCB(signed char) {
  mpc_searching = 0;
  MpSystemMainExit();
  ComCall(MpUi().screens_goto, screen_main);
}
