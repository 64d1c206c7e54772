// The replay player headless, with an injected frame clock, on a fixture game
// of eight moves played as the game plays them (each mover's piece taken from
// its holder): the swap with the running game and its camera, the set-up
// blocks left as they were, stepping forward, back and to both ends, the step
// machine's timing with and without animations, the speeds, pausing, the
// settings round trip, a game of no moves, and damaged snapshots.
#include "screens/replay.h"

#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "game/reversi_holders.h"
#include "game/stored_game.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_scrollbar.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kFrameMs = 10;
constexpr int kMoves = 8;

class ReplayTest : public testing::Test {
 protected:
  void SetUp() override {
    replay_on = 0;
    AnimReset();
    ReplayInit();
    n3d_current_time = 50000;
    n3d_per_second = kFrameMs / 1000.0f;
    MakeFixture();
    MakeRunningGame();
    MuiResetAll();
    CreateReplayMuiBoxes();
    in_replay_settings = 0;
  }
  void TearDown() override {
    ReplayStop();
    AnimReset();
    MuiResetAll();
  }

  // The saved game: a two-player 8x8 game of kMoves moves.
  _SavedGame saved{};

  void MakeFixture() {
    TestNewSingleGame();
    game_type = GAME_TYPE_TWO_PLAYERS;
    player_type[1] = PLAYER_TYPE_LOCAL;
    strcpy(player_first_name[0], "Ada");
    strcpy(player_first_name[1], "Bruno");
    ReversiSetModelPositions();
    ReversiAddMoveToUndoList();
    for (int i = 0; i < kMoves; i++) {
      int8_t used;
      int slot;
      HolderTakePiece(player, &used, &slot, 1, 1);
      ASSERT_TRUE(TestPlayFirstLegal());
    }
    saved.version = SAVED_GAME_VERSION;
    saved.file_size = sizeof saved;
    MiscFillStoredGame(&saved.game);
  }

  // The game the replay interrupts: a single game on 7x7 with a mark on the
  // board, counters and opponents in every set-up block, camera 3.
  void MakeRunningGame() {
    options.board_type = 3;
    MiscCalcBoardType();
    ReversiNewGame(0, 0);
    ReversiSetModelPositions();
    game_type = GAME_TYPE_SINGLE;
    player_type[0] = PLAYER_TYPE_LOCAL;
    player_type[1] = PLAYER_TYPE_COMPUTER;
    computer_num[1] = 13;
    board_slot[0] = 1;
    for (_PlayersOptions* b : {&options.singles, &options.two_players, &options.demo}) {
      b->wins1 = 5;
      b->wins2 = 7;
      b->computer1 = 3;
      b->computer2 = 9;
    }
    CamerasSetView(3);
  }

  // Opens the replay screen as the browser does.
  void Open() {
    ReplaySetGame(&saved);
    ReplayStartingCB();
    mark = n3d_current_time;
  }

  static bool ShowsSnapshot(const _SavedGame& s, int k) {
    for (int x = 0; x < BOARD_SIZE; x++)
      for (int y = 0; y < BOARD_SIZE; y++)
        if (board_slot[x * 10 + y] != s.game.undo[k].board[x * 10 + y]) return false;
    return memcmp(holder_slot, s.game.undo[k].holders, sizeof holder_slot) == 0;
  }

  // One frame of the replay screen, then the clock moves on.
  static void Frame() {
    ReplayTickCB();
    n3d_current_time += kFrameMs;
  }
  // Frames until the shown move changes (at most limit ms); the ms from the
  // mark (the opening, the last change, or a time a test set) to the frame
  // that changed it, which becomes the mark.
  uint32_t mark = 0;
  uint32_t UntilNextMove(uint32_t limit = 20000) {
    const int from = replay_cur_move;
    const uint32_t start = n3d_current_time;
    while (replay_cur_move == from && n3d_current_time - start < limit) Frame();
    const uint32_t changed = n3d_current_time - kFrameMs, took = changed - mark;
    mark = changed;
    return took;
  }
  static void Animations(uint8_t pick_up, uint8_t flips, uint8_t delay, float length) {
    options.replay_pick_up_anim = pick_up;
    options.replay_flip_anim = flips;
    options.replay_delay = delay;
    options.replay_delay_seconds = length;
  }
};

TEST_F(ReplayTest, TheReplayTakesThePlaceOfTheRunningGameAndGivesItBack) {
  const std::vector<int8_t> running(board_slot, board_slot + BOARD_SQUARES);
  Animations(0, 0, 1, 1.0f);
  Open();
  ASSERT_EQ(replay_on, 1);
  EXPECT_EQ(replay_playing, 1);
  EXPECT_EQ(BOARD_SIZE, 8);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_TWO_PLAYERS);
  EXPECT_TRUE(ShowsSnapshot(saved, 0));
  EXPECT_EQ(options.current_camera, 11);  // the replay camera
  EXPECT_STREQ(MuiGetText(muiReplayPlay), "Playing");
  EXPECT_STREQ(MuiGetText(muiReplayMove), "Move 0 of 8");

  // Another camera during the replay becomes the next replay's; a piece in
  // the air is not left over the running game.
  ReplayFullForwardCB(0);
  CamerasSetView(5);
  options.replay_pick_up_anim = 1;
  ReplayBackCB(0);
  ASSERT_NE(anim_state, 0);
  ReplayDoneCB(0);
  EXPECT_EQ(replay_on, 0);
  EXPECT_EQ(anim_state, 0);
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_SINGLE);
  EXPECT_EQ(computer_num[1], 13);
  EXPECT_EQ(std::vector<int8_t>(board_slot, board_slot + BOARD_SQUARES), running);
  EXPECT_EQ(options.current_camera, 3);
  EXPECT_EQ(options.replay_camera, 5);
  // The set-up blocks' counters and opponents are as they were.
  for (_PlayersOptions* b : {&options.singles, &options.two_players, &options.demo}) {
    EXPECT_EQ(b->wins1, 5);
    EXPECT_EQ(b->wins2, 7);
    EXPECT_EQ(b->computer1, 3);
    EXPECT_EQ(b->computer2, 9);
  }
  ReplayStartingCB();
  EXPECT_EQ(options.current_camera, 5);
  ReplayExit();
  EXPECT_EQ(replay_on, 0);
  EXPECT_EQ(BOARD_SIZE, 7);
}

TEST_F(ReplayTest, StartingTwiceOrWithoutAGameIsRefused) {
  LogCapture log;
  EXPECT_EQ(ReplayStart(), 0);
  EXPECT_TRUE(log.Has("ReplayStart", "Replay not setup."));
  ReplayStartingCB();
  EXPECT_EQ(replay_on, 0);
  EXPECT_EQ(replay_playing, 0);
  EXPECT_EQ(BOARD_SIZE, 7);
  ReplaySetGame(&saved);
  ASSERT_EQ(ReplayStart(), 1);
  EXPECT_EQ(ReplayStart(), 0);
  EXPECT_TRUE(log.Has("ReplayStart", "Replay already on."));
  // A stored game that cannot be restored is never handed over.
  ReplayStop();
  _SavedGame broken = saved;
  broken.game.board_type = 40;
  ReplaySetGame(&broken);
  EXPECT_EQ(replay_moves_set, 0);
}

TEST_F(ReplayTest, StepsForwardBackAndToTheEnds) {
  Animations(0, 0, 1, 1.0f);
  Open();
  ReplayBackCB(0);
  EXPECT_EQ(replay_cur_move, 0);
  for (int k = 1; k <= 3; k++) {
    ReplayForwardCB(0);
    EXPECT_EQ(replay_cur_move, k);
    EXPECT_TRUE(ShowsSnapshot(saved, k)) << k;
    EXPECT_EQ(moves_played, (uint32_t)k);
    EXPECT_EQ(game_over, 0);
  }
  EXPECT_STREQ(MuiGetText(muiReplayMove), "Move 3 of 8");
  EXPECT_EQ(MuiScrollbarGetPos(muiReplayMove), 3);
  // The mover is the colour of the next move's piece.
  char colour;
  int x, y;
  ReplayGetPlacePlayingTo(&x, &y, &colour);
  EXPECT_EQ(player, colour);
  EXPECT_EQ(saved.game.undo[4].board[x * 10 + y], colour);
  EXPECT_EQ(saved.game.undo[3].board[x * 10 + y], SQUARE_EMPTY);
  ReplayBackCB(0);
  EXPECT_EQ(replay_cur_move, 2);
  EXPECT_TRUE(ShowsSnapshot(saved, 2));

  ReplayFullForwardCB(0);
  EXPECT_EQ(replay_cur_move, kMoves);
  EXPECT_TRUE(ShowsSnapshot(saved, kMoves));
  EXPECT_EQ(game_over, 1);
  EXPECT_NE(winner, 255);
  ReplayForwardCB(0);
  EXPECT_EQ(replay_cur_move, kMoves);
  ReplayFullBackCB(0);
  EXPECT_EQ(replay_cur_move, 0);
  EXPECT_TRUE(ShowsSnapshot(saved, 0));
  // The move slider; the step starts again from the move it shows, the next
  // move a whole wait later.
  for (int i = 0; i < 300; i++) Frame();  // 3 s of the 5 s wait
  ASSERT_EQ(replay_cur_move, 0);
  MuiScrollbarSetPos(muiReplayMove, 6, 0);
  ReplayMoveCB(0);
  EXPECT_EQ(replay_cur_move, 6);
  EXPECT_TRUE(ShowsSnapshot(saved, 6));
  EXPECT_STREQ(MuiGetText(muiReplayMove), "Move 6 of 8");
  mark = n3d_current_time;
  EXPECT_EQ(UntilNextMove(), 5000u);
  EXPECT_EQ(replay_cur_move, 7);
}

// Without animations the replay waits 5,000 ms x the delay length before each
// move; the replay speed does not change the wait, and a speed below 0.3 is
// raised when a wait starts.
TEST_F(ReplayTest, WithoutAnimationsAMoveFollowsEachWait) {
  Animations(0, 0, 1, 0.1f);
  Open();
  EXPECT_EQ(replay_state, REPLAY_WAITING);
  for (int k = 1; k <= 3; k++) {
    EXPECT_EQ(UntilNextMove(), 500u) << k;
    EXPECT_EQ(replay_cur_move, k);
    EXPECT_TRUE(ShowsSnapshot(saved, k));
  }
  options.replay_delay_seconds = 1.0f;
  options.replay_move_time = 1.7f;
  EXPECT_EQ(UntilNextMove(), 500u);  // the wait already begun
  EXPECT_EQ(UntilNextMove(), 5000u);
  options.replay_move_time = 0.1f;
  EXPECT_EQ(UntilNextMove(), 5000u);
  EXPECT_FLOAT_EQ(options.replay_move_time, 0.3f);
  // At the end the board stays on the final position.
  ReplayFullForwardCB(0);
  for (int i = 0; i < 700; i++) Frame();
  EXPECT_EQ(replay_cur_move, kMoves);
  EXPECT_TRUE(ShowsSnapshot(saved, kMoves));
  EXPECT_EQ(game_over, 1);
}

// With both animations and no delay each flight is followed by its flips and
// the next flight at once; the flights' and flips' result is the next snapshot.
TEST_F(ReplayTest, FlightThenFlipsThenTheNextFlight) {
  Animations(1, 1, 0, 0.1f);
  Open();
  ASSERT_EQ(replay_state, REPLAY_FLYING);
  for (int k = 1; k <= kMoves; k++) {
    std::vector<uint8_t> states;
    const int from = replay_cur_move;
    for (int i = 0; i < 2000 && replay_cur_move == from; i++) {
      if (states.empty() || states.back() != replay_state) states.push_back(replay_state);
      Frame();
    }
    ASSERT_EQ(replay_cur_move, k);
    EXPECT_EQ(states, (std::vector<uint8_t>{REPLAY_FLYING, REPLAY_FLIPPING})) << k;
    if (k < kMoves) {
      EXPECT_EQ(replay_state, REPLAY_FLYING) << k;
    }
  }
  EXPECT_EQ(game_over, 1);
  // Each move's flight and flips, run to their ends, leave the next snapshot:
  // the piece from its slot on its square, the captured pieces turned.
  for (int k = 0; k < kMoves; k++) {
    replay_cur_move = k;
    ReplaySetupCurrentMove(1);
    ReplaySetupPickupAnim();
    for (int i = 0; i < 2000 && !AnimTick(); i++) n3d_current_time += kFrameMs;
    ReplaySetupFlipAnim();
    FlipFinishAll();
    EXPECT_TRUE(ShowsSnapshot(saved, k + 1)) << k;
    EXPECT_EQ(last_move.x, saved.game.undo[k + 1].last_move.x) << k;
    EXPECT_EQ(last_move.y, saved.game.undo[k + 1].last_move.y) << k;
  }
}

// The replay speed scales the flights and the flips; the wait stays.
TEST_F(ReplayTest, TheSpeedScalesTheAnimationsButNotTheWait) {
  auto move_time = [&](uint8_t pick_up, uint8_t flips, float speed) {
    ReplayStop();
    AnimReset();
    Animations(pick_up, flips, 1, 0.1f);
    options.replay_move_time = speed;
    Open();
    ReplayFullBackCB(0);
    mark = n3d_current_time;
    return UntilNextMove();
  };
  const uint32_t flight_slow = move_time(1, 0, 0.3f), flight_fast = move_time(1, 0, 1.5f);
  EXPECT_GT(flight_slow, flight_fast * 3) << flight_slow << " " << flight_fast;
  const uint32_t flips_slow = move_time(0, 1, 0.3f), flips_fast = move_time(0, 1, 1.5f);
  EXPECT_GT(flips_slow, flips_fast) << flips_slow << " " << flips_fast;
  EXPECT_EQ(move_time(0, 0, 0.3f), move_time(0, 0, 1.5f));
}

// Pausing keeps the wait left; the settings screen and back keep the replay
// paused on its move, and Play then ends the wait at once.
TEST_F(ReplayTest, PausingAndTheSettingsRoundTrip) {
  Animations(0, 0, 1, 1.0f);
  Open();
  for (int i = 0; i < 200; i++) Frame();  // 2 s of the 5 s wait
  ReplayPlayCB(0);
  EXPECT_EQ(replay_playing, 0);
  EXPECT_STREQ(MuiGetText(muiReplayPlay), "Paused");
  EXPECT_EQ(replay_paused_time_left, 3000u);
  for (int i = 0; i < 1000; i++) Frame();
  EXPECT_EQ(replay_cur_move, 0);
  ReplayPlayCB(0);
  EXPECT_STREQ(MuiGetText(muiReplayPlay), "Playing");
  mark = n3d_current_time;
  EXPECT_EQ(UntilNextMove(), 3000u);
  EXPECT_EQ(replay_cur_move, 1);

  ReplayPlayCB(0);
  ReplayOptionsCB(0);
  EXPECT_EQ(in_replay_settings, 1);
  CreateReplayMuiBoxes();
  ReplayStartingCB();
  EXPECT_EQ(in_replay_settings, 0);
  EXPECT_EQ(replay_on, 1);
  EXPECT_EQ(replay_playing, 0);
  EXPECT_EQ(replay_cur_move, 1);
  EXPECT_TRUE(ShowsSnapshot(saved, 1));
  EXPECT_STREQ(MuiGetText(muiReplayMove), "Move 1 of 8");
  EXPECT_EQ(MuiScrollbarGetPos(muiReplayMove), 1);
  EXPECT_STREQ(MuiGetText(muiReplayPlay), "Paused");
  for (int i = 0; i < 1000; i++) Frame();
  EXPECT_EQ(replay_cur_move, 1);
  ReplayPlayCB(0);
  Frame();
  EXPECT_EQ(replay_cur_move, 2);
}

TEST_F(ReplayTest, AGameOfNoMovesShowsItsResult) {
  TestNewSingleGame();
  ReversiAddMoveToUndoList();
  MiscFillStoredGame(&saved.game);
  MakeRunningGame();
  Animations(1, 1, 0, 0.1f);
  Open();
  EXPECT_EQ(replay_num_moves, 0);
  EXPECT_EQ(replay_cur_move, 0);
  EXPECT_EQ(game_over, 1);
  EXPECT_EQ(winner, WINNER_DRAW);
  EXPECT_STREQ(MuiGetText(muiReplayMove), "Move 0 of 0");
  for (int i = 0; i < 300; i++) Frame();
  EXPECT_EQ(replay_cur_move, 0);
  EXPECT_EQ(anim_state, 0);
  EXPECT_EQ(flip.total, 0u);
}

// Snapshots that differ in more or fewer than one cell and one slot are
// logged, and the replay goes on with what it found.
TEST_F(ReplayTest, DamagedSnapshotsAreLoggedAndStepped) {
  saved.game.undo[2].board[0] = SQUARE_EMPTY;
  saved.game.undo[3].board[0] = 0;  // a second new piece in move 3
  saved.game.undo[3].board[7] = 1;
  saved.game.undo[5] = saved.game.undo[4];  // move 5 changes nothing
  Animations(1, 0, 0, 0.1f);
  Open();
  LogCapture log;
  replay_cur_move = 2;
  ReplaySetupCurrentMove(1);
  ReplayGetPlacePlayingTo(nullptr, nullptr, nullptr);
  EXPECT_TRUE(log.Has("ReplayGetPlacePlayingTo", "Could invalid num of board positions (3)")) << log.Text();
  replay_cur_move = 4;
  ReplaySetupCurrentMove(1);
  ReplaySetupPickupAnim();
  EXPECT_TRUE(log.Has("ReplayGetPlacePlayingTo", "Could not get board pos"));
  EXPECT_TRUE(log.Has("ReplaySetupPickupAnim", "Could not get holder entry"));
  ReplayForwardCB(0);
  EXPECT_EQ(replay_cur_move, 5);
  // A move count beyond the snapshots is limited to them.
  _SavedGame many = saved;
  many.game.moves_played = 100;
  ReplayStop();
  ReplaySetGame(&many);
  EXPECT_EQ(replay_num_moves, 100);
}

}  // namespace
