// The network screens' harness: Mui headless (tests/mui/mui_fixture.h) with
// the screen ids of the table, the default profile, recorders for the menus
// the network modules call, every network module back to its start, and on
// request the transport up as host (or as client) with a scripted peer on
// loopback. A screen is shown by its Create and Starting callbacks.
#pragma once

#include "tests/mui/mui_fixture.h"
#include "tests/net/net_fixture.h"

#include "game/options.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "net/game_ads.h"
#include "net/mp_chat.h"
#include "net/mp_pregame.h"
#include "net/tb_server.h"
#include "screens/screens.h"

#include <cstring>
#include <memory>

class NetScreen : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
    int id = 0;
    for (int* s : {&screen_main, &screen_players, &screen_ladder, &screen_load, &screen_credits, &screen_options,
                   &screen_graphics, &screen_sound, &screen_controls, &screen_cameras, &screen_visuals,
                   &screen_anims, &screen_boards, &screen_statsbar, &screen_misc, &screen_user_details,
                   &screen_tb_select, &screen_tb_get_ip, &screen_tb_server, &screen_mp, &screen_mp_server,
                   &screen_mp_client, &screen_mp_pregame, &screen_mp_blank, &screen_mp_paused, &screen_game_ads})
      *s = id++;
    std::memset(undo_states, 0, sizeof undo_states);
    OptionsSetDefaults(2);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    std::memset(player_first_name, 0, sizeof player_first_name);
    std::memset(player_last_name, 0, sizeof player_last_name);
    std::snprintf(options.mp_details.first_name, sizeof options.mp_details.first_name, "Bea");
    std::snprintf(options.mp_details.last_name, sizeof options.mp_details.last_name, "Kay");
    MpMainReset();
    MpPregameReset();
    MpChatReset();
    TbServerResetAll();
    GameAdsReset();
    InstallUiRecorder();
    InstallHandlerRecorderOff();
    Ui().menus_on = 1;
  }
  void TearDown() override {
    MpSystemMainExit();
    peer_.reset();
    MpMessageSetHandlers(nullptr);
    MpUiSetSeams(nullptr);
    MpMainReset();
    MpPregameReset();
    MuiTest::TearDown();
  }
  // The program's own handlers (not the recorders of net_fixture.h).
  static void InstallHandlerRecorderOff() { MpMessageSetHandlers(nullptr); }

  // The transport up as host on a free loopback port, a scripted client connected.
  void ConnectAsHost() {
    ASSERT_TRUE(MpMainSetupMpSystem());
    port_ = TestFreeUdpPort();
    ASSERT_TRUE(MpSystemMainCreateServer(1, port_));
    mp_is_server = 1;
    mp_colours[0] = 0;
    mp_colours[1] = 1;
    peer_.reset(FakePeer::Client(port_));
    ASSERT_TRUE(PumpUntil([] { return MpSystemMainServerIsClientConnected() == 1; }));
    ASSERT_TRUE(PumpUntil([this] { return peer_->Connected(); }));
  }

  // Shows a screen: its layout, then its Starting callback, as the manager does.
  void Show(int id, void (*create)(), void (*starting)()) {
    Ui().current = id;
    create();
    if (starting) starting();
  }

  // Waits until the peer has received n messages (or about 5 s).
  bool PeerGot(size_t n) {
    return PumpUntil([&] { return peer_->Received().size() >= n; });
  }
  // The numbers of the messages the peer received.
  std::vector<int> PeerNumbers() {
    std::vector<int> out;
    for (const std::string& m : peer_->Received()) out.push_back(static_cast<unsigned char>(m[0]));
    return out;
  }
  bool PeerGotNumber(int number) {
    return PumpUntil([&] {
      for (int n : PeerNumbers())
        if (n == number) return true;
      return false;
    });
  }
  static std::string Byte(int number) { return std::string(1, static_cast<char>(number)); }
  template <typename T>
  static std::string Bytes(const T& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
  }
  // Sends from the peer and runs frames until the program has handled it
  // (the predicate), or about 5 s.
  bool PeerSends(const std::string& bytes, const std::function<bool()>& handled) {
    if (!peer_->Send(bytes)) return false;
    return PumpUntil(handled);
  }

  std::unique_ptr<FakePeer> peer_;
  int port_ = 0;
};
