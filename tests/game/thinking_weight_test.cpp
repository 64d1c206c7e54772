// The weight the game gives the engine's task: low only while the camera turns
// and either the demo runs or the profile spares the engine while it turns.
#include "engine/calc.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_demo.h"
#include "game/reversi_game_state.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ThinkingWeight, LowOnlyWhileTheCameraTurnsInTheDemoOrWithTheOption) {
  OptionsSetDefaults(2);
  options.board_type = 0;
  MiscCalcBoardType();
  ReversiNewGame(0, 0);
  moves_played = 2;  // past the random first moves: the engine searches
  last_move = {-1, -1, 1};
  ReversiSetGameSeams(nullptr);
  CalcSetLevel(1, 0);
  const int camera = 3;
  options.current_camera = camera;
  struct Case {
    uint8_t rotates, demo, reduce;
    int32_t weight;
  } cases[] = {
      {1, 0, 1, 50},   {1, 1, 0, 50},   {1, 1, 1, 50},
      {1, 0, 0, 5000}, {0, 1, 1, 5000}, {0, 0, 0, 5000},
  };
  for (const Case& c : cases) {
    options.cameras[camera].rotates = c.rotates;
    demo_on = c.demo;
    options.reduce_ai_while_rotating = c.reduce;
    calc_task_weight = -1;
    ReversiGetGameSeams()->calc_start_thinking();
    EXPECT_EQ(calc_task_weight, c.weight)
        << "rotates " << int(c.rotates) << " demo " << int(c.demo) << " reduce " << int(c.reduce);
    CalcCloseThread();
  }
  demo_on = 0;
}

}  // namespace
