// The idle demo over a Singles set-up with the set-up blocks' own hooks (the
// players of the demo block, the new board type, the restore's take-over):
// once the demo stops, the Singles block has its victory counters and its
// opponent as before.
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "engine/calc.h"
#include "game/players_options.h"
#include "game/reversi_demo.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_platform.h"
#include "screens/players_screen.h"
#include "shell/com_misc.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/game/game_helpers.h"
#include "tests/game/scripted_engine.h"

#include <cstring>

namespace {

enum { kMain, kPlayers, kDemoPlay, kNumScreens };

int first_random = -1;  // the next random number once, then the generator's
int Random() {
  static unsigned v = 12345;
  if (first_random >= 0) {
    int r = first_random;
    first_random = -1;
    return r;
  }
  v = v * 1103515245u + 12345u;
  return (int)((v >> 1) & 0x7fffffff);
}

using PlayersDemoGl = GameGlTest;

TEST_F(PlayersDemoGl, AnIdleDemoLeavesTheSinglesCountersAndOpponent) {
  ASSERT_EQ(ReversiCreateGraphics(), 1);
  ComMiscSetRandomGenerator(Random);
  ComFrameClockReset();
  n3d_current_time = 300000;
  n3d_per_second = 0.016f;
  DemoReset();
  static const _ReversiGameSeams engine = TestScriptedEngineSeams();
  ReversiSetGameSeams(&engine);
  static const _DemoCalls menus = {
      .may_start_over = [](int s) -> char { return s == kPlayers; },
      .show_screen = [](char) { ComScreenGoto(kDemoPlay); },
      .go_back = ComScreenGoBack,
      .players_setup_for_game = PlayersSetupForGame,
  };
  DemoSetCalls(&menus);
  static const _MuiPlatformSeams quiet = {};
  MuiSetPlatformSeams(&quiet);
  ComScreenReset();
  for (int i = 0; i < kNumScreens; i++) ComScreenAddCreateCallback(ComScreenAdd(), [] {});
  ComScreenSetCurrent(kPlayers);
  ComScreenTurnOn(1);

  // A Singles game two moves in, 3 to 2 in victories against computer 11.
  TestNewSingleGame();
  options.singles.computer2 = 11;
  options.singles.wins1 = 3;
  options.singles.wins2 = 2;
  PlayersSetupForGame(0);
  for (int i = 0; i < 2; i++) ASSERT_EQ(TestPlayFirstLegal(), 1);
  game_state = GAME_STATE_TO_PLAY;
  int8_t board[BOARD_SQUARES];
  memcpy(board, board_slot, sizeof board);

  DemoTick();
  n3d_current_time += 60001;
  first_random = 1;  // a demo game, not the credits
  DemoTick();
  ASSERT_EQ(DemoIsOn(), 1);
  ASSERT_EQ(game_type, (uint32_t)GAME_TYPE_DEMO);
  for (int i = 0; i < 300; i++) {
    n3d_current_time += 16;
    DemoTick();
  }
  DemoStop(0);
  EXPECT_EQ(DemoIsOn(), 0);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE);
  EXPECT_EQ(memcmp(board, board_slot, sizeof board), 0);
  EXPECT_EQ(moves_played, 2u);
  EXPECT_EQ(options.singles.wins1, 3);
  EXPECT_EQ(options.singles.wins2, 2);
  EXPECT_EQ(options.singles.computer2, 11);
  EXPECT_EQ(computer_num[1], 11);

  DemoSetCalls(nullptr);
  ReversiSetGameSeams(nullptr);
  ComScreenTurnOff(1);
  ComScreenReset();
  MuiSetPlatformSeams(nullptr);
  ComMiscSetRandomGenerator(nullptr);
}

}  // namespace
