// Piece flights and the logo with an injected frame clock: where a flight
// starts, rises to, travels along and ends, its delay and end pause by kind,
// the short way round of its turn, the local flight following the cursor,
// flights whose animation is off, and the logo's fade and turn.
#include "game/reversi_flights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/reversi_moves.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"

namespace {

constexpr uint32_t kFrameMs = 10;

class FlightsTest : public testing::Test {
 protected:
  void SetUp() override {
    TestNewSingleGame();
    ReversiSetModelPositions();
    replay_on = 0;
    AnimReset();
    ReversiMovesReset();
    n3d_current_time = 50000;
    n3d_per_second = kFrameMs / 1000.0f;
  }
  void TearDown() override {
    replay_on = 0;
    AnimReset();
  }

  // One frame of the flight, then the clock moves on.
  static char Frame() {
    char done = AnimTick();
    n3d_current_time += kFrameMs;
    return done;
  }

  static void ExpectAt(const _Vector3d& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-4f);
    EXPECT_NEAR(p.y, y, 1e-4f);
    EXPECT_NEAR(p.z, z, 1e-4f);
  }
};

// A computer's piece: no delay, straight up to three piece widths above its
// slot, over to its square at one piece width while it turns to its colour,
// down onto the square, then 100 ms before the flight is done.
TEST_F(FlightsTest, AComputerFlightRisesTravelsLandsAndPauses) {
  const int slot = 5;
  holder_slot[HOLDER_SLOTS + slot] = 1;  // white up
  _Vector3d from = holder_pos[1][slot];
  _Vector3d target = grid_pos[2][4];
  AnimSetCompMovePos(&target);
  AnimTakePieceFromHolder(1, 0, ANIM_KIND_COMPUTER, slot);
  EXPECT_EQ(holder_slot[HOLDER_SLOTS + slot], SQUARE_EMPTY);
  EXPECT_EQ(anim_state, 1);
  EXPECT_EQ(anim_blend, 0);
  EXPECT_EQ(anim_ph.delay, 0u);
  EXPECT_FLOAT_EQ(anim_ph.speed, 10);  // 20 x the default speed 0.5
  EXPECT_FLOAT_EQ(anim_ph.turn_rate, 500);
  EXPECT_FLOAT_EQ(anim_ph.move_rate, 15);
  ExpectAt(anim_pos, from.x, from.y, from.z);
  // White up, flown for black: 270 becomes -90 and turns through 90 to 0.
  EXPECT_FLOAT_EQ(anim_rot.x, 90);
  EXPECT_FLOAT_EQ(anim_rot.y, -90);
  float lift = from.z + 3 * piece_width;

  int frames = 0;
  while (anim_ph.phase <= 1 && frames < 1000) {
    ASSERT_EQ(Frame(), 0);
    frames++;
    EXPECT_NEAR(anim_pos.x, from.x, 1e-5f);  // straight up
    EXPECT_NEAR(anim_pos.y, from.y, 1e-5f);
  }
  ExpectAt(anim_pos, from.x, from.y, lift);
  // Over to the square, on the straight line from the top of the rise.
  _Vector3d top = anim_pos;
  _Vector3d over = {target.x, target.y, piece_width};
  while (anim_ph.phase == 2 && frames < 1000) {
    ASSERT_EQ(Frame(), 0);
    frames++;
    float t = (anim_pos.y - top.y) / (over.y - top.y);  // y is the long way, from the holder's side
    EXPECT_NEAR(anim_pos.x, top.x + t * (over.x - top.x), 1e-3f);
    EXPECT_NEAR(anim_pos.z, top.z + t * (over.z - top.z), 1e-3f);
  }
  ExpectAt(anim_pos, over.x, over.y, over.z);
  ExpectAt(anim_rot, 0, 0, 0);
  while (anim_ph.phase == 3 && frames < 1000) {
    ASSERT_EQ(Frame(), 0);
    frames++;
  }
  ExpectAt(anim_pos, target.x, target.y, target.z);
  ASSERT_EQ(anim_ph.phase, 4);
  uint32_t landed = anim_ph.land_time;
  while (n3d_current_time - landed < 100) ASSERT_EQ(Frame(), 0);
  EXPECT_EQ(Frame(), 1);
  ExpectAt(anim_pos, target.x, target.y, target.z);
}

// A local player's piece waits 300 ms, follows the cursor while it flies and
// is done the moment it reaches it.
TEST_F(FlightsTest, ALocalFlightWaitsFollowsTheCursorAndEndsOnArrival) {
  options.pick_up_anim = 1;
  holder_slot[0] = 0;  // black up
  _Vector3d from = holder_pos[0][0];
  cursor_pos = grid_pos[3][3];
  AnimTakePieceFromHolder(0, 1, ANIM_KIND_LOCAL, 0);
  EXPECT_EQ(anim_blend, 1);
  EXPECT_FLOAT_EQ(anim_ph.move_rate, 20);
  EXPECT_FLOAT_EQ(anim_rot.y, 90);  // black up flown for white: 90 turns to 180
  EXPECT_FLOAT_EQ(anim_ph.target_rot[1], 180);
  uint32_t start = n3d_current_time;
  while (n3d_current_time - start < 300) {
    ASSERT_EQ(Frame(), 0);
    ExpectAt(anim_pos, from.x, from.y, from.z);
  }
  while (anim_ph.phase < 2) ASSERT_EQ(Frame(), 0);
  // The player moves the cursor while the piece travels.
  cursor_pos = grid_pos[6][1];
  int frames = 0;
  char done = 0;
  while (!done && frames < 2000) {
    if (anim_ph.phase == 3 && frames % 7 == 0) cursor_pos = grid_pos[6][(frames / 7) % 2 ? 2 : 1];
    done = Frame();
    frames++;
  }
  ASSERT_TRUE(done);
  EXPECT_FLOAT_EQ(anim_rot.y, 180);
  ExpectAt(anim_pos, cursor_pos.x, cursor_pos.y, piece_depth);
}

TEST_F(FlightsTest, AFlightWhoseAnimationIsOffEndsOnItsFirstFrame) {
  struct Case {
    uint32_t game;
    uint8_t kind, pick_up, computer, league, demo, replay;
    char first_frame_done;
  } cases[] = {
      {GAME_TYPE_SINGLE, ANIM_KIND_LOCAL, 0, 1, 1, 1, 0, 1},  // the default: no delay either
      {GAME_TYPE_SINGLE, ANIM_KIND_LOCAL, 1, 0, 1, 1, 0, 0},
      {GAME_TYPE_SINGLE, ANIM_KIND_COMPUTER, 1, 0, 1, 1, 0, 1},
      {GAME_TYPE_NETWORK, ANIM_KIND_NETWORK, 0, 1, 1, 1, 0, 1},
      {GAME_TYPE_LEAGUE_COMPUTER, ANIM_KIND_COMPUTER, 1, 1, 0, 1, 0, 1},
      {GAME_TYPE_LEAGUE_COMPUTER, ANIM_KIND_COMPUTER, 1, 1, 1, 0, 0, 0},
      {GAME_TYPE_DEMO, ANIM_KIND_COMPUTER, 1, 1, 1, 0, 0, 1},
      {GAME_TYPE_DEMO, ANIM_KIND_COMPUTER, 0, 0, 0, 0, 1, 0},  // the replay flies by its own settings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " kind " << int(c.kind));
    game_type = c.game;
    options.pick_up_anim = c.pick_up;
    options.computer_play_anim = c.computer;
    options.league_anims = c.league;
    options.demo.demo_show_anims = c.demo;
    replay_on = c.replay;
    holder_slot[3] = 0;
    AnimTakePieceFromHolder(0, 0, (char)c.kind, 3);
    EXPECT_EQ(Frame(), c.first_frame_done);
  }
  // With no flight set up there is nothing to tick.
  AnimTurnOffAll();
  EXPECT_EQ(AnimTick(), 0);
}

TEST_F(FlightsTest, SpeedsComeFromTheSettingsOfTheKind) {
  options.pick_up_anim_speed = 0.25f;
  options.computer_play_anim_speed = 0.75f;
  options.replay_pick_up_speed = 0.5f;
  options.replay_move_time = 1.5f;
  holder_slot[0] = holder_slot[1] = holder_slot[2] = 0;
  AnimTakePieceFromHolder(0, 0, ANIM_KIND_NETWORK, 0);
  EXPECT_FLOAT_EQ(anim_ph.speed, 5);
  EXPECT_EQ(anim_ph.delay, 300u);
  AnimTakePieceFromHolder(0, 0, ANIM_KIND_COMPUTER, 1);
  EXPECT_FLOAT_EQ(anim_ph.speed, 15);
  EXPECT_FLOAT_EQ(anim_ph.move_rate, 22.5f);
  replay_on = 1;
  AnimTakePieceFromHolder(0, 0, ANIM_KIND_COMPUTER, 2);
  EXPECT_FLOAT_EQ(anim_ph.speed, 15);  // 20 x 0.5 x 1.5
}

TEST_F(FlightsTest, AnEmptyHolderSlotIsLoggedAndFlownAsBlack) {
  holder_slot[7] = SQUARE_EMPTY;
  LogCapture log;
  AnimTakePieceFromHolder(0, 1, ANIM_KIND_COMPUTER, 7);
  EXPECT_TRUE(log.Has("AnimTakePieceFromHolder", "Invalid holder slot - side: 0  col: 1 piece: 7"));
  EXPECT_FLOAT_EQ(anim_rot.y, 90);
  ExpectAt(anim_pos, holder_pos[0][7].x, holder_pos[0][7].y, holder_pos[0][7].z);
}

TEST_F(FlightsTest, StraightLineStepsMoveTheLargestAxisAtTheSpeed) {
  n3d_per_second = 0.1f;
  _Vector3d p = {0, 0, 0};
  const _Vector3d t = {4, -2, 1};
  EXPECT_EQ(AnimIncrement3(&p, &t, 10), 0);
  ExpectAt(p, 1, -0.5f, 0.25f);
  EXPECT_EQ(AnimIncrement3(&p, &t, 10), 0);
  EXPECT_EQ(AnimIncrement3(&p, &t, 10), 0);
  EXPECT_EQ(AnimIncrement3(&p, &t, 10), 1);  // clamped at the target
  ExpectAt(p, 4, -2, 1);
  EXPECT_EQ(AnimIncrement3(&p, &t, 10), 1);
  float v = 1;
  EXPECT_EQ(AnimIncrement(&v, 0.5f, 2), 0);
  EXPECT_FLOAT_EQ(v, 0.8f);
  EXPECT_EQ(AnimIncrement(&v, 0.5f, 20), 1);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(FlightsTest, TheLogoFadesAndTurnsWithinItsHalfTurn) {
  n3d_per_second = 0.0625f;
  // Reset shows it at once even with the logo option off; it then fades out
  // in a quarter of a second.
  options.show_logo = 0;
  AnimStartLogo(1);
  EXPECT_FLOAT_EQ(anim_logo_blend, 1);
  EXPECT_EQ(AnimIsLogoOn(), 0);
  for (int i = 0; i < 3; i++) {
    AnimLogoTick();
    EXPECT_GT(anim_logo_blend, 0) << i;
  }
  AnimLogoTick();
  EXPECT_FLOAT_EQ(anim_logo_blend, 0);

  options.show_logo = 1;
  AnimStartLogo(1);
  EXPECT_EQ(AnimIsLogoOn(), 1);
  EXPECT_FLOAT_EQ(anim_logo_scale, 3);
  float rot = anim_logo_rot;
  for (int i = 0; i < 1000; i++) {
    AnimLogoTick();
    ASSERT_GE(anim_logo_rot, 90);
    ASSERT_LT(anim_logo_rot, 270);
    ASSERT_FLOAT_EQ(anim_logo_blend, 1);
  }
  EXPECT_NE(anim_logo_rot, rot);
  // A stop fades it; an instant stop takes it at once. No turn without it.
  AnimStopLogo(0);
  AnimLogoTick();
  EXPECT_FLOAT_EQ(anim_logo_blend, 0.75f);
  AnimStopLogo(1);
  EXPECT_FLOAT_EQ(anim_logo_blend, 0);
  rot = anim_logo_rot;
  AnimLogoTick();
  EXPECT_FLOAT_EQ(anim_logo_rot, rot);
  // Without reset the logo fades in from where it was.
  AnimStartLogo(0);
  AnimLogoTick();
  EXPECT_FLOAT_EQ(anim_logo_blend, 0.25f);
}

}  // namespace
