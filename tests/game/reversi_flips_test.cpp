// Flips with an injected frame time: the steps of Spread and Sequential, the
// turning rate by speed, the board and the counts changing only as each
// half-turn completes, the board sounds, the games whose animations are off,
// finishing at once with a frame time of 0, and records that do not add up.
#include "game/reversi_flips.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "core/com_frame_clock.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/sound.h"
#include "tests/game/game_helpers.h"

namespace {

using Square = std::pair<int, int>;
using Step = std::set<Square>;

class FlipsTest : public testing::Test {
 protected:
  void SetUp() override {
    TestNewSingleGame();
    options.sound_on = 1;
    options.board_sounds = 1;
    options.sound_3d = 0;
    SoundReset();
    n3d_per_second = 0.1f;
    // Black plays (0, 3): three white pieces east of it, one south.
    memset(board_slot, SQUARE_EMPTY, sizeof board_slot);
    for (Square w : {Square{1, 3}, {2, 3}, {3, 3}, {0, 4}}) board_slot[w.first * 10 + w.second] = 1;
    for (Square b : {Square{4, 3}, {0, 5}}) board_slot[b.first * 10 + b.second] = 0;
    player = 0;
  }
  void TearDown() override { FlipInit(); }

  void Play() {
    FlipInit();
    ASSERT_EQ(ReversiCalcPiecesTaken(0, 3, 0), 4);
    board_slot[0 * 10 + 3] = 0;
  }

  static int Colour(Square s) { return board_slot[s.first * 10 + s.second]; }

  static Step Turning() {
    Step s;
    for (int x = 0; x < 8; x++)
      for (int y = 0; y < 8; y++)
        if (FlipPieceBeingFlipped(x, y)) s.insert({x, y});
    return s;
  }

  static int Sounds(int before) { return (SoundGetNextBoardCopy() - before + SOUND_NUM_BOARD_COPIES) % 16; }
};

// Each step: the squares that turn together, the ticks their half-turn takes,
// the moment they take black, and one board sound each.
TEST_F(FlipsTest, SpreadAndSequentialStepsTurnAtTheRateOfTheSpeed) {
  const std::vector<Step> spread = {{{1, 3}, {0, 4}}, {{2, 3}}, {{3, 3}}};
  const std::vector<Step> sequential = {{{1, 3}}, {{2, 3}}, {{3, 3}}, {{0, 4}}};
  struct Case {
    uint8_t type;
    float speed, frame_seconds;
    int turning_ticks;  // 180 degrees at (speed x 1100 + 200) degrees per second
  } cases[] = {
      {0, 0.0f, 0.1f, 9},     // 200 degrees a second: 0.9 s a step
      {1, 0.0f, 0.1f, 9},
      {0, 0.5f, 0.02f, 12},   // 750
      {1, 0.3f, 0.01f, 34},   // 530, the default
      {0, 1.0f, 0.02f, 1},    // full speed: the frame after the step starts
      {1, 1.5f, 0.02f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " speed " << c.speed);
    SetUp();
    options.flip_type = c.type;
    options.flip_speed = c.speed;
    n3d_per_second = c.frame_seconds;
    Play();
    const std::vector<Step>& steps = c.type == 0 ? spread : sequential;
    int turned = 0;
    for (const Step& step : steps) {
      int sounds = SoundGetNextBoardCopy();
      ASSERT_EQ(FlipTick(), 0);  // the step starts
      EXPECT_EQ(Turning(), step);
      EXPECT_EQ(Sounds(sounds), (int)step.size());
      EXPECT_FLOAT_EQ(flip.angle, 0);
      for (int t = 1; t <= c.turning_ticks; t++) {
        for (Square s : step) ASSERT_EQ(Colour(s), 1) << "before its half-turn ends";
        ASSERT_EQ(FlipTick(), 0);
        if (t < c.turning_ticks) {
          ASSERT_EQ(Turning(), step) << t;
        }
      }
      EXPECT_TRUE(Turning().empty());
      for (Square s : step) EXPECT_EQ(Colour(s), 0);
      turned += (int)step.size();
      EXPECT_EQ(flip.done, (uint32_t)turned);
      int black, white;
      ReversiCountPieces(&black, &white);
      EXPECT_EQ(white, 4 - turned);  // the counts follow step by step
    }
    EXPECT_EQ(FlipTick(), 1);
    EXPECT_EQ(flip.total, 0u);  // emptied
    EXPECT_EQ(flip.lines, 0u);
  }
}

TEST_F(FlipsTest, GamesWithTheirAnimationsOffTurnEachStepInTwoFrames) {
  struct Case {
    uint32_t game;
    uint8_t league_anims, league_sound, demo_anims;
    bool instant, silent;
  } cases[] = {
      {GAME_TYPE_LEAGUE_COMPUTER, 0, 1, 1, true, false},
      {GAME_TYPE_LEAGUE_COMPUTER, 1, 0, 1, false, true},
      {GAME_TYPE_LEAGUE_COMPUTER, 1, 2, 1, false, true},
      {GAME_TYPE_DEMO, 1, 0, 0, true, false},
      {GAME_TYPE_DEMO, 0, 0, 1, false, false},
      {GAME_TYPE_SINGLE, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game);
    SetUp();
    game_type = c.game;
    options.league_anims = c.league_anims;
    options.league_sound = c.league_sound;
    options.demo.demo_show_anims = c.demo_anims;
    options.flip_speed = 0;
    n3d_per_second = 0.01f;
    Play();
    int sounds = SoundGetNextBoardCopy();
    int ticks = 0;
    while (!FlipTick() && ticks < 10000) ticks++;
    EXPECT_EQ(ticks == 3 * 2, c.instant) << ticks;  // three Spread steps
    EXPECT_EQ(Sounds(sounds), c.silent ? 0 : 4);
    EXPECT_EQ(Colour({3, 3}), 0);
  }
}

// A frame time of 0 never finishes a half-turn by ticking; finishing at once
// does, with the same squares and sounds.
TEST_F(FlipsTest, FinishingAllEndsWithAFrameTimeOfZero) {
  options.flip_type = 1;
  options.flip_speed = 0.3f;
  n3d_per_second = 0;
  Play();
  for (int i = 0; i < 50; i++) ASSERT_EQ(FlipTick(), 0);
  EXPECT_EQ(Turning(), (Step{{1, 3}}));
  int sounds = SoundGetNextBoardCopy();
  FlipFinishAll();
  EXPECT_EQ(Sounds(sounds), 3);  // the three steps that had not started
  for (Square s : {Square{1, 3}, {2, 3}, {3, 3}, {0, 4}}) EXPECT_EQ(Colour(s), 0);
  EXPECT_FALSE(flip.turning);
  EXPECT_EQ(flip.total, 0u);
  EXPECT_EQ(FlipTick(), 1);
  FlipFinishAll();  // nothing to do
}

// A game stored in the middle of a half-turn goes on from its angle.
TEST_F(FlipsTest, AStoredHalfTurnResumesFromItsAngle) {
  options.flip_type = 0;
  options.flip_speed = 0;
  Play();
  ASSERT_EQ(FlipTick(), 0);
  for (int i = 0; i < 4; i++) FlipTick();
  _FlipState stored = flip;
  EXPECT_FLOAT_EQ(stored.angle, 80);
  FlipInit();
  flip = stored;
  for (int i = 0; i < 4; i++) ASSERT_EQ(FlipTick(), 0);
  EXPECT_EQ(Colour({1, 3}), 1);
  ASSERT_EQ(FlipTick(), 0);  // 180: the first step's pieces turn
  EXPECT_EQ(Colour({1, 3}), 0);
  EXPECT_EQ(Colour({0, 4}), 0);
}

// Records that claim more pieces than their lines hold, or point past their
// tables, end their flips instead of reading outside them.
TEST_F(FlipsTest, ARecordThatDoesNotAddUpEnds) {
  for (uint8_t type : {0, 1}) {
    SetUp();
    options.flip_type = type;
    options.flip_speed = 1.0f;
    Play();
    flip.total = 40;
    int ticks = 0;
    while (!FlipTick() && ticks < 1000) ticks++;
    EXPECT_LT(ticks, 1000);
    EXPECT_EQ(Colour({3, 3}), 0);

    SetUp();
    options.flip_type = type;
    Play();
    flip.line_index = 200;
    flip.line_count[0] = 4000;
    flip.lines = 3000;
    ticks = 0;
    while (!FlipTick() && ticks < 1000) ticks++;
    EXPECT_LT(ticks, 1000);
    EXPECT_EQ(FlipPieceBeingFlipped(1, 3), 0);
    FlipFinishAll();
  }
}

}  // namespace
