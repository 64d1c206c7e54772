// The Players screen's harness: Mui headless (tests/mui/mui_fixture.h) on the
// default profile of a user "Ada Lovell", an 8x8 game, the scripted engine,
// the restore's calls of the executable, and the screen built for a game type.
#pragma once

#include "engine/comp_players.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "game/user.h"
#include "mui/com_screen.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "screens/players_screen.h"
#include "screens/screens.h"
#include "shell/com_misc.h"
#include "tests/game/scripted_engine.h"
#include "tests/mui/mui_fixture.h"
#include "tests/support/test_support.h"

#include <cstdio>
#include <string>

class PlayersScreenTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    OptionsSetDefaults(2);
    snprintf(options.user.first_name, sizeof options.user.first_name, "Ada");
    snprintf(options.user.last_name, sizeof options.user.last_name, "Lovell");
    snprintf(options.user.country, sizeof options.user.country, "Wales");
    CompPlayersInit();
    AnimReset();
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    static const _ReversiGameSeams engine = TestScriptedEngineSeams();
    ReversiSetGameSeams(&engine);
    // Leaving the menus hides and centres the pointer: no platform pointer here.
    kept_warp_ = cmm_warp_pointer;
    kept_show_ = cmm_show_pointer;
    cmm_warp_pointer = [](int, int) -> char { return 1; };
    cmm_show_pointer = [](char) {};
    PlayersScreenReset();
    // Leaving the menus through the game ends them, as the executable's table says.
    _GameCalls game_calls;
    game_calls.screens_end = ScreensEnd;
    GameSetCalls(&game_calls);
    // The menus on through the screen manager, as the game turns them on and
    // off (one empty screen current).
    ComScreenReset();
    ComScreenAddCreateCallback(ComScreenAdd(), [] {});
    ComScreenSetCurrent(0);
    MenusOn();
    Events().clear();
  }
  void TearDown() override {
    ComScreenTurnOff(1);
    cmm_warp_pointer = kept_warp_;
    cmm_show_pointer = kept_show_;
    GameSetCalls(nullptr);
    ReversiSetGameSeams(nullptr);
    MuiTest::TearDown();
  }
  // The menus on again after play left them.
  static void MenusOn() {
    if (MuiIsOn()) return;
    ComScreenTurnOff(0);
    ComScreenTurnOn(1);
  }
  // The screen of a game type, built and filled as the screen manager does.
  void Open(uint32_t type) {
    MenusOn();
    game_type = type;
    CreatePlayersMuiBoxes();
    PlayersStartingCB();
  }
  static std::string Text(int id, int line = 0) { return mouse_box[id].text[line]; }
  static bool Shown(int id) { return mouse_box[id].shown != 0; }
  static bool Active(int id) { return mouse_box[id].active != 0; }

 private:
  char (*kept_warp_)(int, int) = nullptr;
  void (*kept_show_)(char) = nullptr;
};
