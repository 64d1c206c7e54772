// Demo mode with the game's models in a real context, driven through the
// screen manager (screens registered by the test in the menus' order), the
// frame clock and a scripted engine: the start after a minute idle over an
// allowed screen, the demo game under the orbiting camera, its end on input
// with the interrupted game, board, design, opponents, camera and set-up
// counters put back, the screens it never starts over, the credits, and a demo
// game that ends by itself, stops 10 s later and comes back 20 s after that.
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/reversi_clock.h"
#include "game/reversi_demo.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_platform.h"
#include "shell/com_misc.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/game/game_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>

namespace {

// The menus' screens in their order of registration.
enum { kMain, kPlayers, kCredits, kOptions, kUserDetails, kDemoPlay, kInGame, kNumScreens };

std::deque<int> script;  // the first random numbers; then a seeded generator
std::mt19937 rng;
int Scripted() {
  if (script.empty()) return static_cast<int>(rng() % 2147483648u);
  int v = script.front();
  script.pop_front();
  return v;
}

// The engine answers at once with the mover's first legal square.
int EngStart() {
  calc_finished = 0;
  return 1;
}
void EngCheck() {
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++)
      if (ReversiCheckIfValidMove(x, y)) {
        calc_move_x = (int8_t)x;
        calc_move_y = (int8_t)y;
        calc_move_pass = 0;
        calc_finished = 1;
        return;
      }
  calc_move_x = calc_move_y = -1;
  calc_move_pass = 1;
  calc_finished = 1;
}

int setups = 0;
// As the set-up block does for a demo game: both sides computer players.
void SetupPlayers(char) {
  setups++;
  player_type[0] = player_type[1] = PLAYER_TYPE_COMPUTER;
  computer_num[0] = options.demo.computer1;
  computer_num[1] = options.demo.computer2;
}
class DemoGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    rng.seed(26);
    script.clear();
    ComMiscSetRandomGenerator(Scripted);
    ASSERT_EQ(ReversiCreateGraphics(), 1);
    ComFrameClockReset();
    n3d_current_time = 200000;
    n3d_per_second = 0.016f;
    DemoReset();
    setups = 0;

    ReversiSetGameSeams(nullptr);
    _ReversiGameSeams game = *ReversiGetGameSeams();
    game.calc_start_thinking = EngStart;
    game.calc_check_if_done = EngCheck;
    game.midi_play = [](const char*, int) { return 0; };
    ReversiSetGameSeams(&game);
    static const _DemoCalls menus = {
        .may_start_over = [](int s) -> char { return s >= kMain && s <= kUserDetails && s != kCredits; },
        .show_screen = [](char type) { ComScreenGoto(type == DEMO_TYPE_GAME ? kDemoPlay : kCredits); },
        .go_back = ComScreenGoBack,
        .players_setup_for_game = SetupPlayers,
    };
    DemoSetCalls(&menus);

    static const _MuiPlatformSeams quiet = {};
    MuiSetPlatformSeams(&quiet);
    ComScreenReset();
    for (int i = 0; i < kNumScreens; i++) ComScreenAddCreateCallback(ComScreenAdd(), [] {});
    ComScreenSetCurrent(kMain);
    ComScreenTurnOn(1);
    ASSERT_EQ(MuiIsOn(), 1);

    // A single game three moves in, on the green design, from camera 2.
    TestNewSingleGame();
    for (int i = 0; i < 3; i++) ASSERT_EQ(TestPlayFirstLegal(), 1);
    game_state = GAME_STATE_TO_PLAY;
    options.current_board_design = 0;
    options.current_camera = 2;
    options.demo.computer1 = 5;
    options.demo.computer2 = 9;
    options.singles.wins1 = 3;
    options.singles.wins2 = 4;
    options.singles.computer2 = 11;
    ASSERT_EQ(BoardSetupCurrent(), 1);
    std::memcpy(board_before_, board_slot, sizeof board_before_);
    ComWinTurnOnCursor();
  }
  void TearDown() override {
    DemoTurnOff();
    DemoSetCalls(nullptr);
    ReversiSetGameSeams(nullptr);
    ComScreenTurnOff(1);
    ComScreenReset();
    MuiSetPlatformSeams(nullptr);
    ComMiscSetRandomGenerator(nullptr);
    GameGlTest::TearDown();
  }
  // Frames of the menus over ms milliseconds, 16 ms apart.
  static void Idle(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 16) {
      n3d_current_time += 16;
      DemoTick();
    }
  }
  static void StartDemoGame() {
    DemoTick();
    n3d_current_time += 60001;
    script = {1};  // a demo game (1 % 8), not the credits
    DemoTick();
    ASSERT_EQ(DemoIsOn(), 1);
    ASSERT_EQ(demo_state.demo_type, DEMO_TYPE_GAME);
  }
  void ExpectTheInterruptedGameBack() {
    EXPECT_EQ(ComScreenGetCurrent(), kMain);
    EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE);
    EXPECT_EQ(options.board_type, 0);
    EXPECT_EQ(BOARD_SIZE, 8);
    EXPECT_EQ(moves_played, 3u);
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
    EXPECT_EQ(std::memcmp(board_slot, board_before_, sizeof board_before_), 0);
    EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_LOCAL);
    EXPECT_EQ(computer_num[1], 13);
    EXPECT_STREQ(game_time_str[0], "00:00:00");
    EXPECT_EQ(options.current_board_design, 0);
    EXPECT_EQ(options.demo.computer1, 5);
    EXPECT_EQ(options.demo.computer2, 9);
    EXPECT_EQ(options.current_camera, 2);
    EXPECT_EQ(options.singles.wins1, 3) << "the set-up block keeps its victories";
    EXPECT_EQ(options.singles.wins2, 4);
    EXPECT_EQ(options.singles.computer2, 11) << "and its opponent";
    EXPECT_EQ(cmw_cursor_on, 1);
  }
  int8_t board_before_[BOARD_SQUARES];
};

TEST_F(DemoGl, AMinuteIdleStartsADemoGameThatInputStops) {
  LogCapture log;
  DemoTick();
  EXPECT_EQ(demo_state.demo_last_stop_time, 200000u) << "the first frame starts the idle time";
  n3d_current_time += 60000;
  DemoTick();
  EXPECT_EQ(DemoIsOn(), 0) << "not before a full minute";
  n3d_current_time += 1;
  script = {1};
  DemoTick();
  ASSERT_EQ(DemoIsOn(), 1);
  EXPECT_EQ(demo_state.demo_type, DEMO_TYPE_GAME);
  EXPECT_EQ(ComScreenGetCurrent(), kDemoPlay);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_DEMO);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_COMPUTER);
  EXPECT_NE(options.demo.computer1, options.demo.computer2);
  EXPECT_GE(options.demo.computer1, 0);
  EXPECT_LT(options.demo.computer2, COMP_PLAYERS_NUM);
  EXPECT_GE(options.board_type, 0);
  EXPECT_LE(options.board_type, 4) << "Reversi only";
  EXPECT_GE(options.current_board_design, 0);
  EXPECT_LT(options.current_board_design, options.num_board_designs);
  EXPECT_EQ(moves_played, 0u) << "a new game";
  EXPECT_EQ(cmw_cursor_on, 0) << "the pointer is hidden";
  // The orbiting camera.
  EXPECT_EQ(options.current_camera, DEMO_CAMERA);
  EXPECT_EQ(options.camera_before_demo, 2);
  const _CameraSetting& c = options.cameras[DEMO_CAMERA];
  EXPECT_GE(c.height, 3.1765f);
  EXPECT_LT(c.height, 8.4706f);
  EXPECT_LE(c.distance, -8.5294f);
  EXPECT_GT(c.distance, -13.8235f);
  EXPECT_LT(std::fabs(c.rotate_speed), 0.06f);
  EXPECT_GE(c.rotation, 0);
  EXPECT_LT(c.rotation, 6.28f);

  // The menus' frames play the demo game.
  Idle(8000);
  EXPECT_GT(moves_played, 2u);
  EXPECT_EQ(DemoIsOn(), 1);

  // Input stops it: everything as it was.
  DemoStop(0);
  EXPECT_EQ(DemoIsOn(), 0);
  EXPECT_EQ(demo_state.demo_last_stop_time, n3d_current_time);
  ExpectTheInterruptedGameBack();

  EXPECT_EQ(log.Count("<ERROR>"), 0) << log.Text();
  EXPECT_EQ(log.Count("<WARNING>"), log.Count("not there yet")) << log.Text();

  // The next one a minute after the input.
  Idle(59000);
  EXPECT_EQ(DemoIsOn(), 0);
  script = {1};
  Idle(1100);
  EXPECT_EQ(DemoIsOn(), 1);
}

TEST_F(DemoGl, NeverOverTheCreditsTheOtherScreensOrWithTheMenusOff) {
  for (int screen : {kCredits, kDemoPlay, kInGame}) {
    SCOPED_TRACE(screen);
    ComScreenGoto(screen);
    DemoTick();
    n3d_current_time += 60001;
    DemoTick();
    EXPECT_EQ(DemoIsOn(), 0);
    EXPECT_EQ(demo_state.demo_last_stop_time, n3d_current_time) << "the idle time starts again";
  }
  // Back on an allowed screen the minute starts from the refusal.
  ComScreenGoto(kOptions);
  Idle(30000);
  EXPECT_EQ(DemoIsOn(), 0);
  script = {1};
  Idle(31000);
  EXPECT_EQ(DemoIsOn(), 1);
  DemoStop(0);

  // With the menus off (a game is played) the idle time never runs, and a
  // running demo stops.
  StartDemoGame();
  ComScreenTurnOff(1);
  ASSERT_EQ(MuiIsOn(), 0);
  DemoTick();
  EXPECT_EQ(DemoIsOn(), 0);
  n3d_current_time += 120000;
  DemoTick();
  EXPECT_EQ(DemoIsOn(), 0);
  EXPECT_EQ(demo_state.demo_last_stop_time, n3d_current_time);
}

// With the demo's upward table empty no screen allows a demo: it never starts,
// and the game in progress stays as it was.
TEST_F(DemoGl, AnEmptyTableStartsNoDemo) {
  DemoSetCalls(nullptr);
  ComScreenGoto(kOptions);
  script = {1};
  Idle(61000);
  EXPECT_EQ(DemoIsOn(), 0);
  DemoTurnOn();
  EXPECT_EQ(DemoIsOn(), 0);
  DemoStop(0);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE);
  EXPECT_EQ(std::memcmp(board_before_, board_slot, sizeof board_before_), 0);
  EXPECT_EQ(ComScreenGetCurrent(), kOptions);
}

TEST_F(DemoGl, OneTimeInEightTheCreditsPlay) {
  DemoTick();
  n3d_current_time += 60001;
  script = {8};  // 8 % 8 = 0: the credits
  DemoTick();
  ASSERT_EQ(DemoIsOn(), 1);
  EXPECT_EQ(demo_state.demo_type, DEMO_TYPE_CREDITS);
  EXPECT_EQ(ComScreenGetCurrent(), kCredits);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE) << "the game is left alone";
  EXPECT_EQ(options.current_camera, 2);
  EXPECT_EQ(cmw_cursor_on, 0);
  Idle(2000);
  EXPECT_EQ(moves_played, 3u) << "no game runs under the credits";
  DemoStop(0);
  EXPECT_EQ(DemoIsOn(), 0);
  ExpectTheInterruptedGameBack();
}

TEST_F(DemoGl, ADemoGameThatEndsStopsTenSecondsLaterAndTheNextComesSooner) {
  StartDemoGame();
  // The game has just ended: the machine waits in GAME_STATE_DEMO_WAIT.
  pre_demo_wait_game_state = GAME_STATE_TURN_PAUSE;
  game_state = GAME_STATE_DEMO_WAIT;
  demo_wait_time = n3d_current_time;
  uint32_t ended = n3d_current_time;
  while (DemoIsOn() && n3d_current_time - ended < 20000) {
    n3d_current_time += 16;
    DemoTick();
  }
  const uint32_t stopped = n3d_current_time;
  EXPECT_GE(stopped - ended, 10000u);
  EXPECT_LT(stopped - ended, 10016u);
  EXPECT_EQ(DemoIsOn(), 0);
  ExpectTheInterruptedGameBack();
  // The next one 20 s later, not 60.
  EXPECT_EQ(demo_state.demo_last_stop_time, stopped - DEMO_SOONER_MS);
  Idle(19900);
  EXPECT_EQ(DemoIsOn(), 0);
  script = {1};
  Idle(200);
  EXPECT_EQ(DemoIsOn(), 1);
}

}  // namespace
