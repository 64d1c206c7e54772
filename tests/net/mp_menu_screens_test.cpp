// The multiplayer menu, the host screen and the join screen: the port rules of
// the two entries, a new session's reset, hosting and joining over loopback
// with a scripted peer, the failures' way back, and the join screen reached
// from the matchup.
#include "tests/net/net_screen_fixture.h"
#include "tests/net/stand_in.h"

#include "core/com_pref.h"
#include "core/com_text.h"
#include "mui/mui_text_entry.h"
#include "net/mp_address.h"
#include "net/mp_menu_screens.h"

#include <string>
#include <vector>

namespace {

// An empty text here stands for a machine whose name has no address: FakeMachine then returns 0.
char machine_address[64] = "192.168.1.20";
// Both outputs are optional, and the sizes are those the buffers must have: 64 for the address,
// 256 for the name.
char FakeMachine(char* address, char* name) {
  if (address) std::snprintf(address, 64, "%s", machine_address);
  if (name) std::snprintf(name, 256, "%s", "deskpc");
  return machine_address[0] != 0;
}

// The machine's own addresses, as its interfaces give them.
std::vector<std::string> interfaces;
// Writes at most max addresses into slots of 16 characters and returns how many were filled; the
// rest are dropped silently.
int FakeInterfaces(char (*out)[16], int max) {
  int n = 0;
  for (const std::string& a : interfaces)
    if (n < max) std::snprintf(out[n++], 16, "%s", a.c_str());
  return n;
}

// Both address sources are replaced, so the results do not depend on the machine that runs the
// test. The sources are plain functions and read file-level data, which SetUp puts back to one
// known address and no interfaces.
class MpMenus : public NetScreen {
 protected:
  void SetUp() override {
    NetScreen::SetUp();
    MpSystemSetServerAddressSource(FakeMachine);
    MpSystemSetInterfaceAddressSource(FakeInterfaces);
    interfaces.clear();
    std::snprintf(machine_address, sizeof machine_address, "192.168.1.20");
    // An address kept from an earlier lookup would otherwise show up in a later test.
    mps_ip_strs[0][0] = 0;
  }
  void TearDown() override {
    MpSystemSetServerAddressSource(nullptr);
    MpSystemSetInterfaceAddressSource(nullptr);
    NetScreen::TearDown();
  }
  StandIn web;  // the address lookup's requests stay on loopback
};

TEST_F(MpMenus, TheMenusPortTakesOneToFourDigits) {
  Show(screen_mp, CreateMpMuiBoxes, MpStartingCB);
  struct Row {
    const char* entry;
    int port;
    const char* shown;
  } rows[] = {{"0080", 80, "0080"}, {"0", 0, "0"}, {"30a1", 0, "0000"}, {"12345", 0, "0000"}, {"4000", 4000, "4000"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.entry);
    // The entry is widened so that five digits reach the port check instead of being cut by the
    // entry.
    MuiTextEntrySetLength(muiMpPort, 8);
    MuiTextEntrySetText(muiMpPort, r.entry);
    MpPortCB(1);
    EXPECT_EQ(options.port, r.port);
    EXPECT_STREQ(MuiTextEntryGetText(muiMpPort), r.shown);
  }
}

TEST_F(MpMenus, TheMenuStartsANewSessionAndBackEndsIt) {
  // Leftovers of an earlier session are planted here: wins, a load stage, a chat line and an
  // opponent's picture. Showing the menu has to clear each of them.
  mp_wins[0] = 3;
  mp_load_stage = 2;
  const _MpMsgChatText line = {MP_MSG_CHAT_TEXT, "Ann", "hi"};
  MpChatIncomingChatText(&line);
  const std::string pic = std::string(PrefFolderGetMainFolder()) + "/MpOpponentPic_client.jpg";
  std::FILE* f = std::fopen(pic.c_str(), "wb");
  std::fputs("x", f);
  std::fclose(f);
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", pic.c_str());
  Show(screen_mp, CreateMpMuiBoxes, MpStartingCB);
  EXPECT_EQ(mp_wins[0], 0);
  EXPECT_EQ(mp_load_stage, 0);
  EXPECT_EQ(mp_num_chat_texts, 0);
  EXPECT_EQ(mp_need_to_send_photo, 1);
  EXPECT_EQ(mp_opp_pic_file[0], 0);
  // The picture is deleted from the disk, not merely forgotten by name.
  EXPECT_EQ(std::fopen(pic.c_str(), "rb"), nullptr);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NETWORK);
  EXPECT_TRUE(MpSystemMainHasBeenInitialised());
  EXPECT_STREQ(MuiTextEntryGetText(muiMpFirstName), "Bea");
  MuiTextEntrySetText(muiMpFirstName, "Cleo");
  // Going on to the host screen is what stores the typed name in the options.
  MpCreateCB(0);
  EXPECT_STREQ(options.mp_details.first_name, "Cleo");
  EXPECT_EQ(Ui().calls.back(), "goto " + std::to_string(screen_mp_server));
  // A game left on the board is cleared for the main menu.
  game_state = GAME_STATE_AWAIT_NET_MOVE;
  moves_played = 7;
  game_in_progress = 1;
  MpQuitCB(0);
  // Leaving the menu also shuts down the network system that showing it had started.
  EXPECT_FALSE(MpSystemMainHasBeenInitialised());
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NONE);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_NEW);
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(game_in_progress, 0);
  EXPECT_EQ(Ui().calls.back(), "goto " + std::to_string(screen_main));
}

TEST_F(MpMenus, HostingOnLoopbackOpensTheLobbyWhenThePeerConnects) {
  ASSERT_TRUE(MpMainSetupMpSystem());
  options.port = TestFreeUdpPort();
  Show(screen_mp_server, CreateMpServerMuiBoxes, MpServerControlStartingCB);
  EXPECT_EQ(mp_is_server, 1);
  EXPECT_STREQ(MuiGetText(muiMpServerLocalIp), "192.168.1.20");
  EXPECT_FALSE(MuiIsButtonShown(muiMpServerName));
  char port[16];
  // The port is shown with at least four digits, padded with zeros.
  std::snprintf(port, sizeof port, "%04d", options.port);
  EXPECT_STREQ(MuiGetText(muiMpServerPort), port);
  // A tick with no peer about must leave the host waiting on its screen.
  MpServerControlTickCB();
  EXPECT_EQ(Ui().current, screen_mp_server);
  peer_.reset(FakePeer::Client(options.port));
  ASSERT_TRUE(PumpUntil([] {
    // Pumping alone does not run the screen, so its tick is called here; that tick is what notices
    // the peer and opens the lobby.
    MpServerControlTickCB();
    return Ui().current == screen_mp_pregame;
  }));
  // The host gets colour 0; the joining test below finds 1 for the client.
  EXPECT_EQ(mp_colours[0], 0);
}

// The address lookup only informs the player: with no web server and no
// address of the machine's name, the game is hosted all the same, an address
// not found shows "unknown", and the local box lists the machine's own
// addresses where the lookup has none.
TEST_F(MpMenus, HostingWhateverTheAddressLookupFinds) {
  struct Row {
    const char* machine;    // the address of the machine's name
    const char* public_ip;  // the web server's answer (none: no answer)
    std::vector<std::string> interfaces;
    const char* net_shown;
    const char* local_shown;
  } rows[] = {
      {"127.0.1.1", nullptr, {"10.1.2.3", "192.168.7.9"}, LT(463), "10.1.2.3, 192.168.7.9"},
      {"", nullptr, {}, LT(463), LT(463)},
      {"127.0.1.1", "203.0.113.7", {"203.0.113.7", "10.1.2.3"}, "203.0.113.7", "10.1.2.3"},
      {"192.168.1.20", nullptr, {"10.1.2.3"}, LT(463), "192.168.1.20"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.machine);
    std::snprintf(machine_address, sizeof machine_address, "%s", r.machine);
    mps_ip_strs[0][0] = 0;
    // A row without a public address has the web server answer 404, so the lookup fails quickly.
    web.Answer("/cgi-bin/common/GetIPAddress.cgi", r.public_ip ? r.public_ip : "", r.public_ip ? 200 : 404);
    interfaces = r.interfaces;
    ASSERT_TRUE(MpMainSetupMpSystem());
    options.port = TestFreeUdpPort();
    // The record is emptied for each row, so a popup or call left from the row before cannot count
    // against this one.
    Ui() = UiRecord();
    Ui().menus_on = 1;
    Ui().current = screen_mp;
    Show(screen_mp_server, CreateMpServerMuiBoxes, MpServerControlStartingCB);
    EXPECT_EQ(Ui().current, screen_mp_server);
    EXPECT_FALSE(Ui().popup_on) << (Ui().calls.empty() ? "" : Ui().calls.back());
    EXPECT_STREQ(MuiGetText(muiMpServerNetIp), r.net_shown);
    EXPECT_STREQ(MuiGetText(muiMpServerLocalIp), r.local_shown);
    peer_.reset(FakePeer::Client(options.port));
    ASSERT_TRUE(PumpUntil([] {
      MpServerControlTickCB();
      return Ui().current == screen_mp_pregame;
    }));
    // The session is ended and the peer dropped before the next row sets up its own on a new port.
    MpSystemMainExit();
    peer_.reset();
  }
}

TEST_F(MpMenus, TheJoinScreensPortIsTakenWhenCommitted) {
  ASSERT_TRUE(MpMainSetupMpSystem());
  Show(screen_mp_client, CreateMpClientMuiBoxes, MpClientControlStartingCB);
  EXPECT_FALSE(MuiIsButtonShown(muiMpClientPasteIp));
  struct Row {
    const char* entry;
    int port;
  } rows[] = {{"80", 3001}, {"65535", 65535}, {"70000", 3001}, {"abc", 3001}, {"1024", 1024}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.entry);
    MuiTextEntrySetText(muiMpClientPort, r.entry);
    MpClientPortCB(1);
    EXPECT_EQ(options.port, r.port);
  }
  // A port typed and not committed is not used by Search.
  MuiTextEntrySetText(muiMpClientPort, "5000");
  const std::string address(63, '1');
  // The entry is widened so that all 63 characters fit into it.
  MuiTextEntrySetLength(muiMpClientIp, 70);
  MuiTextEntrySetText(muiMpClientIp, address.c_str());
  MpClientSearchIpCB(0);
  EXPECT_EQ(std::string(options.ip_address), address);
  // Still the port from the last row: 5000 was typed, but MpClientPortCB was not called for it.
  EXPECT_EQ(options.port, 1024);
  // Nothing resolves a 63-digit address: the search cannot start.
  EXPECT_STREQ(MuiGetText(muiMpClientStatus), LT(146));
  // A search that could not start leaves the button active, so the player can correct the address
  // and try again.
  EXPECT_TRUE(MuiGetActiveState(muiMpClientSearchIp));
}

TEST_F(MpMenus, JoiningOnLoopbackOpensTheLobbyAsClient) {
  ASSERT_TRUE(MpMainSetupMpSystem());
  const int port = TestFreeUdpPort();
  // The scripted host must be there before the search starts.
  peer_.reset(FakePeer::Server(port));
  Show(screen_mp_client, CreateMpClientMuiBoxes, MpClientControlStartingCB);
  MuiTextEntrySetText(muiMpClientIp, "127.0.0.1");
  MuiTextEntrySetText(muiMpClientPort, std::to_string(port).c_str());
  // The port has to be committed by its callback, since the search uses the one in the options.
  MpClientPortCB(1);
  MpClientSearchIpCB(0);
  EXPECT_STREQ(MuiGetText(muiMpClientStatus), LT(377));
  // The button stays inactive while a search is running, so a second one cannot be started on top
  // of it.
  EXPECT_FALSE(MuiGetActiveState(muiMpClientSearchIp));
  ASSERT_TRUE(PumpUntil([] {
    MpClientControlTickCB();
    return Ui().current == screen_mp_pregame;
  }));
  EXPECT_EQ(mp_is_server, 0);
  EXPECT_EQ(mp_colours[0], 1);
  // Quitting from the lobby's connection must also shut the network system down.
  MpClientQuitCB(0);
  EXPECT_FALSE(MpSystemMainHasBeenInitialised());
  EXPECT_EQ(Ui().calls.back(), "goto " + std::to_string(screen_main));
}

TEST_F(MpMenus, FromTheMatchupTheAddressAndPortCannotBeEdited) {
  ASSERT_TRUE(MpMainSetupMpSystem());
  // With this flag set, the matchup's address and port replace those in the options when the
  // screen starts. They are shown in the two entries, which are made inactive so that the player
  // cannot change them.
  tbs_is_client = 1;
  std::snprintf(tb_ip_str, sizeof tb_ip_str, "127.0.0.2");
  tb_port_num = 4242;
  Show(screen_mp_client, CreateMpClientMuiBoxes, MpClientControlStartingCB);
  EXPECT_STREQ(options.ip_address, "127.0.0.2");
  EXPECT_EQ(options.port, 4242);
  EXPECT_STREQ(MuiTextEntryGetText(muiMpClientIp), "127.0.0.2");
  EXPECT_STREQ(MuiTextEntryGetText(muiMpClientPort), "4242");
  EXPECT_FALSE(MuiGetActiveState(muiMpClientIp));
  EXPECT_FALSE(MuiGetActiveState(muiMpClientPort));
}

}  // namespace
