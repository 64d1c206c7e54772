// The matchup screens against the stand-in web server: the port entry, the
// service check, the address screen, and the player list's polling, alerts,
// own and incoming play requests and Back.
#include "tests/net/net_screen_fixture.h"
#include "tests/net/stand_in.h"

#include "core/com_frame_clock.h"
#include "mui/mui_panel.h"
#include "mui/mui_text_entry.h"
#include "net/mp_address.h"

namespace {

char NoMachine(char* address, char*) {
  if (address) address[0] = 0;
  return 0;
}

// One player line of the list. The number after the country is the player's id, 42; the address
// has underscores for dots, and the port follows it.
const char* kTiger = " LE 1 M Tiger Peru 42 0 0 10_0_0_7 3001 NULL\n";

class MatchupScreens : public NetScreen {
 protected:
  void SetUp() override {
    NetScreen::SetUp();
    MpSystemSetServerAddressSource(NoMachine);
    mps_ip_strs[0][0] = 0;
    options.user.user_id = 7;
    std::snprintf(options.user.first_name, sizeof options.user.first_name, "Bea");
    std::snprintf(options.user.country, sizeof options.user.country, "Chile");
    // A fixed start for the clock, and both rates in seconds: at 60, a poll is due 60000 ms after
    // the last one.
    n3d_current_time = 100000;
    tb_server_check_rate = tb_server_update_list_rate = 60;
  }
  void TearDown() override {
    MpSystemSetServerAddressSource(nullptr);
    NetScreen::TearDown();
  }
  void ShowList() {
    Show(screen_tb_server, CreateTbServerMuiBoxes, TbServerControlStartingCB);
    if (Ui().popup_on) {  // the note, dismissed
      Ui().popup_on = 0;
      Ui().last_cb(MUI_POPUP_RESULT_OK);
    }
  }
  // Moves the clock first, so the callback already sees the new time; with 0 it runs again at the
  // same moment.
  void Tick(uint32_t ms = 0) {
    n3d_current_time += ms;
    TbServerControlTickCB();
  }
  // Matches by substring: "Connect.cgi" also finds ConfirmConnect.cgi and CancelConnect.cgi, so a
  // count for it is exact only where neither was asked.
  std::vector<std::string> Requests(const std::string& script) {
    std::vector<std::string> out;
    for (const std::string& r : web.AllRequests())
      if (r.find(script) != std::string::npos) out.push_back(r);
    return out;
  }
  int Sounds(int slot) {
    int n = 0;
    for (const std::string& c : Ui().calls) n += c == "sound " + std::to_string(slot);
    return n;
  }
  StandIn web;
};

TEST_F(MatchupScreens, ThePortEntryKeepsOnlyUsablePorts) {
  web.Answer("/cgi-bin/common/GetIPAddress.cgi", "203.0.113.7");
  Show(screen_tb_get_ip, CreateTbGetIpMuiBoxes, TbGetIpControlStartingCB);
  struct Row {
    const char* entry;
    int port;
  } rows[] = {{"0", 3001}, {"80", 3001}, {"70000", 3001}, {"abc", 3001}, {"1024", 1024}, {"65535", 65535}};
  // 1024 and 65535 are accepted, while 0, 80, 70000 and text that is no number give 3001. The
  // field is rewritten too, so an entry of 70000 reads 3001 afterwards.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.entry);
    MuiTextEntrySetText(muiTbGetIpPort, r.entry);
    TbGetIpPortCB(1);
    EXPECT_EQ(options.port, r.port);
    EXPECT_STREQ(MuiTextEntryGetText(muiTbGetIpPort), std::to_string(r.port).c_str());
  }
}

TEST_F(MatchupScreens, TheServiceCheckLeadsToTheAddressScreen) {
  web.Answer("/cgi-bin/mpsystem/Check.cgi", " V");
  TbSelectMatchupCB(0);
  EXPECT_EQ(Ui().calls.back(),
            "message Problem Connecting To Server|The server reports that your version of the game is out of date - "
            "please update to the latest version.");
  // The first number becomes the list's rate and the second the check rate, leading zeros dropped:
  // 0030 gives 30 and 0010 gives 10.
  web.Answer("/cgi-bin/mpsystem/Check.cgi", "Y 0030 0010");
  TbSelectMatchupCB(0);
  EXPECT_EQ(Ui().current, screen_tb_get_ip);
  EXPECT_EQ(tb_server_update_list_rate, 30);
  EXPECT_EQ(tb_server_check_rate, 10);

  web.Answer("/cgi-bin/common/GetIPAddress.cgi", "203.0.113.7");
  Show(screen_tb_get_ip, CreateTbGetIpMuiBoxes, TbGetIpControlStartingCB);
  EXPECT_TRUE(Ui().Has("frames 2"));
  EXPECT_STREQ(MuiGetText(muiTbGetIpIp), "203.0.113.7");
  EXPECT_TRUE(MuiGetActiveState(muiTbGetIpOk));
  TbGetIpOkCB(0);
  EXPECT_STREQ(tb_ip_str, "203.0.113.7");
  EXPECT_EQ(Ui().current, screen_tb_server);

  web.Answer("/cgi-bin/common/GetIPAddress.cgi", "", 404);
  mps_ip_strs[0][0] = 0;
  Show(screen_tb_get_ip, CreateTbGetIpMuiBoxes, TbGetIpControlStartingCB);
  EXPECT_FALSE(MuiGetActiveState(muiTbGetIpOk));
  EXPECT_STREQ(MuiGetText(muiTbGetIpStatus), "Error - Could not get your Internet IP Address.");
}

// Follows tbs_play_list_sound through its values: 1 once an empty list has armed the alert, 2 when
// a later list brings a player, 4 after the popup is closed, and 0 after Back.
TEST_F(MatchupScreens, AnEmptyListArmsTheAlertThatSoundsUntilDismissed) {
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", "  ");
  ShowList();
  EXPECT_STREQ(TbServerPlayersPanelCB(0), "Connecting ...");
  EXPECT_FALSE(MuiGetActiveState(muiTbServerConnect));  // until a list with players has come
  Tick();
  EXPECT_EQ(tbs_play_list_sound, 1);
  EXPECT_FALSE(MuiGetActiveState(muiTbServerConnect));
  EXPECT_FALSE(MuiGetActiveState(muiTbServerPanel));
  EXPECT_STREQ(MuiGetText(muiTbServerStatus), "No Players Online - A sound will play when a player is found");
  EXPECT_STREQ(TbServerPlayersPanelCB(0), "No players found");
  ASSERT_EQ(Requests("UpdateList.cgi").size(), 1u);
  EXPECT_NE(Requests("UpdateList.cgi")[0].find("ruod=1"), std::string::npos);

  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", kTiger);
  Tick(30000);
  EXPECT_EQ(Requests("UpdateList.cgi").size(), 1u);  // not yet due
  Tick(30000);
  ASSERT_EQ(Requests("UpdateList.cgi").size(), 2u);
  EXPECT_EQ(Requests("UpdateList.cgi")[1].find("ruod=1"), std::string::npos);
  EXPECT_EQ(tbs_play_list_sound, 2);
  EXPECT_STREQ(TbServerPlayersPanelCB(0), "Tiger from Peru (Mac OS X)");
  EXPECT_TRUE(MuiGetActiveState(muiTbServerConnect));
  EXPECT_TRUE(MuiGetActiveState(muiTbServerPanel));
  Tick();
  EXPECT_EQ(Ui().calls.back(), "message |Player(s) Found");
  Tick();
  Tick(1000);
  Tick(3000);
  // Four ticks have passed since the player was found, 4000 ms in all, yet only two sounds came:
  // the repeat goes by time, not by tick.
  EXPECT_EQ(Sounds(16), 2);
  const size_t requests = web.Requests();
  // A full rate passes, so a poll would be due now. The count covers every script, not just the
  // list's.
  Tick(60000);
  EXPECT_EQ(web.Requests(), requests);  // no polling while it alerts
  Ui().popup_on = 0;
  Tick();
  EXPECT_EQ(tbs_play_list_sound, 4);
  TbServerBackCB(0);
  EXPECT_EQ(tbs_play_list_sound, 0);
  EXPECT_EQ(Ui().current, screen_tb_select);
}

TEST_F(MatchupScreens, AnAcceptedRequestOpensTheJoinScreenWithTheOpponentsAddress) {
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", kTiger);
  ShowList();
  Tick();
  ASSERT_EQ(tb_server_num_in_list, 1);
  // The request and the later checks on it go to the same script, so the answer is replaced
  // between them. " Y" takes the request, " WA" means the opponent has not answered yet, and " OA"
  // that the request was accepted.
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " Y");
  TbServerConnectCB(0);
  EXPECT_EQ(Ui().calls.back(), "message |Awaiting Confirmation");
  EXPECT_EQ(tbs_awaiting, 1);
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " WA");
  // The first check comes within a second of the request, well before the 60 second rate; the
  // 60000 ms below make the next one due.
  Tick(1000);
  EXPECT_STREQ(MuiGetText(muiTbServerStatus), "No response yet - will retry soon.");
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " OA");
  Tick(60000);
  EXPECT_EQ(Sounds(18), 1);
  EXPECT_TRUE(Ui().Has("close popup 0"));
  EXPECT_EQ(Ui().current, screen_mp_client);
  EXPECT_STREQ(tb_ip_str, "10.0.0.7");
  EXPECT_EQ(tb_port_num, 3001);
  EXPECT_EQ(tbs_is_client, 1);
  EXPECT_NE(Requests("Connect.cgi").back().find("ch=1"), std::string::npos);
}

TEST_F(MatchupScreens, AnOpponentWithoutAUsableAddressIsNotJoined) {
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", " LE 1 M Tiger Peru 42 0 0 10_0_0_7 0 NULL\n");
  ShowList();
  Tick();
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " Y");
  TbServerConnectCB(0);
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " OA");
  Tick(1000);
  EXPECT_NE(Ui().current, screen_mp_client);
  EXPECT_EQ(Ui().calls.back(), "message |An error occurred while negotiating the connection.");
  EXPECT_EQ(tbs_is_client, 0);
}

TEST_F(MatchupScreens, AnIncomingRequestSoundsAndOkHostsTheGame) {
  // The second line is the user's own, known by id 7. Its next field, 42, is the id of the player
  // asking, which leads back to the first line for the name Tiger and the country Peru.
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", std::string(kTiger) + " LE 2 M Bea Chile 7 42 2 203_0_113_7 3001 NULL\n");
  ShowList();
  Tick();
  ASSERT_EQ(tbs_got_play_request, 1);
  EXPECT_EQ(Ui().calls.back().rfind("okcancel Incoming Play Request|The following player:\n\nTiger from Peru", 0), 0u);
  Tick();
  EXPECT_EQ(Sounds(17), 1);
  Tick(4000);
  EXPECT_EQ(Sounds(17), 2);
  web.Answer("/cgi-bin/mpsystem/ConfirmConnect.cgi", " YY");
  Ui().popup_on = 0;
  Ui().last_cb(MUI_POPUP_RESULT_OK);
  EXPECT_EQ(Ui().current, screen_mp_server);
  EXPECT_EQ(tbs_host_game, 0);
  EXPECT_EQ(Requests("ConfirmConnect.cgi").size(), 1u);
}

TEST_F(MatchupScreens, ClosingAwaitingConfirmationWithdrawsTheRequestAtTheNextTick) {
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", kTiger);
  ShowList();
  Tick();
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " Y");
  TbServerConnectCB(0);
  web.Answer("/cgi-bin/mpsystem/CancelConnect.cgi", " YY");
  // Only the mark is cleared and no callback runs, so the withdrawal has to come from the tick
  // that finds a request waiting with no popup.
  Ui().popup_on = 0;  // "Cancel Request"
  Tick();
  EXPECT_EQ(Requests("CancelConnect.cgi").size(), 1u);
  EXPECT_EQ(tbs_awaiting, 0);
  EXPECT_EQ(tbs_opp_list_pos, -1);
  EXPECT_FALSE(MuiGetActiveState(muiTbServerConnect));
  EXPECT_TRUE(MuiGetActiveState(muiTbServerBack));
}

TEST_F(MatchupScreens, BackWhileARequestWaitsWithdrawsIt) {
  web.Answer("/cgi-bin/mpsystem/UpdateList.cgi", kTiger);
  ShowList();
  Tick();
  web.Answer("/cgi-bin/mpsystem/Connect.cgi", " Y");
  TbServerConnectCB(0);
  web.Answer("/cgi-bin/mpsystem/CancelConnect.cgi", " YY");
  // No tick follows: Back sends the withdrawal itself, while the popup is still up.
  TbServerBackCB(0);
  EXPECT_EQ(Requests("CancelConnect.cgi").size(), 1u);
  EXPECT_EQ(tbs_awaiting, 0);
  EXPECT_EQ(tbs_reset_user_opp_data, 1);
}

}  // namespace
