// The undo list and the stored game: the snapshot of a new game, the guard of
// the last entry, what a fill copies, a restore and the states it resumes in,
// the sanitising of a stored game read from a file and the checks that refuse
// one before a restore.
#include "game/stored_game.h"

#include "core/com_frame_clock.h"
#include "engine/ai_search.h"
#include "engine/calc.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"
#include "tests/game/scripted_engine.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The tests build a game in the program's globals, copy it into a record with MiscFillStoredGame,
// and then sanitise, check or restore that record. Most restores run over a different game made by
// OtherGame, so a field the restore misses keeps a value that shows. Comparing whole records byte
// by byte works because a fill also clears the padding. Setup gives a new single game with known
// computer settings, and teardown takes out any engine functions a test has put in place.
class StoredGameTest : public testing::Test {
 protected:
  void SetUp() override {
    TestNewSingleGame();
    computer_ai_level[0] = 1;
    computer_ai_level[1] = 7;
    computer_ai_randomness[0] = 0;
    computer_ai_randomness[1] = 4;
    // A restore cuts the randomness to this maximum, so it has to stand above the values the tests
    // store, unless the cut itself is being tested.
    calc_max_randomness = 10;
    calc_move_x = calc_move_y = -1;
    calc_move_pass = 1;  // the profile's pass brings the engine's 255 back to a flag
  }
  void TearDown() override { ReversiSetGameSeams(nullptr); }

  // ASSERT_TRUE returns from the function it stands in, which must be void. MidGame returns a
  // pointer and could not use it directly; a failure here is recorded, but the caller runs on.
  static void PlayFirstLegal() { ASSERT_TRUE(TestPlayFirstLegal()) << "no legal square"; }

  // A 7x7 game after three moves, stopped while the fourth move's single
  // captured piece is half turned, with every other stored field set.
  static std::unique_ptr<_StoredGame> MidGame() {
    options.board_type = 3;
    MiscCalcBoardType();
    ReversiNewGame(0, 0);
    game_type = GAME_TYPE_TWO_PLAYERS;
    player_type[0] = player_type[1] = PLAYER_TYPE_LOCAL;
    for (int i = 0; i < 3; i++) PlayFirstLegal();
    snprintf(player_first_name[0], 15, "Ada");
    snprintf(player_last_name[1], 15, "Brennan");
    game_state = GAME_STATE_FLIPPING;
    // The flip fields must agree with each other or StoredGameIsValid refuses the record: one
    // direction with one cell, (2, 3), a total of 1, and that same cell as the only one turning
    // now. On a 7x7 board columns and rows run from 0 to 6.
    flip.flip_type = 1;
    flip.turning = 1;
    flip.angle = 45.0f;
    flip.lines = 1;
    flip.line_count[0] = 1;
    flip.cells[0][0][0] = 2;
    flip.cells[0][0][1] = 3;
    flip.total = 1;
    flip.now[0][0] = 2;
    flip.now[0][1] = 3;
    flip.now_count = 1;
    pre_anim_game_state = GAME_STATE_TO_PLAY;
    pre_msg_game_state = GAME_STATE_TO_PLAY;
    calc_move_x = 4;
    calc_move_y = 1;
    calc_move_pass = 0;
    options.thinking_indicator = 0;
    options.flip_type = 1;
    auto g = std::make_unique<_StoredGame>();
    MiscFillStoredGame(g.get());
    return g;
  }

  // Another game on 8x8 with the profile's options changed, to restore over.
  static void OtherGame() {
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    PlayFirstLegal();
    options.thinking_indicator = 1;
    options.flip_type = 0;
    // One clock runs for 5000 ms, so a restore that failed to stop and clear the clocks would
    // leave a running timer and a time other than 00:00:00.
    TimersStart(0);
    n3d_current_time += 5000;
    TimersTick();
  }
};

TEST_F(StoredGameTest, ANewGameWritesTheStartPositionAsSnapshotZero) {
  // The fill pattern makes stale entries visible: snapshot 0 matches only if the new game writes
  // it.
  memset(undo_states, 0x55, sizeof undo_states);
  ReversiNewGame(0, 0);
  const _UndoState& u = undo_states[0];
  EXPECT_EQ(memcmp(u.board, board_slot, sizeof u.board), 0);
  EXPECT_EQ(memcmp(u.holders, holder_slot, sizeof u.holders), 0);
  EXPECT_EQ(u.player, 0);
  EXPECT_EQ(u.moves_played, 0u);
  EXPECT_EQ(u.last_move.x, -1);
  EXPECT_EQ(u.last_move.pass, 1);
}

TEST_F(StoredGameTest, TheLastEntryIsWrittenAndNothingBeyondIt) {
  LogCapture log;
  // The list has 101 entries and moves_played is the index, so 100 is the last count that fits. A
  // count of 101 has no entry, and the call logs it instead.
  moves_played = UNDO_MAX_STATES - 1;
  player = 1;
  ReversiAddMoveToUndoList();
  EXPECT_EQ(undo_states[UNDO_MAX_STATES - 1].moves_played, (uint32_t)UNDO_MAX_STATES - 1);
  EXPECT_EQ(undo_states[UNDO_MAX_STATES - 1].player, 1);
  EXPECT_TRUE(log.Empty()) << log.Text();
  moves_played = UNDO_MAX_STATES;
  ReversiAddMoveToUndoList();
  EXPECT_TRUE(log.Has("ReversiAddMoveToUndoList", "Moved played = 101")) << log.Text();
}

TEST_F(StoredGameTest, AFillCopiesTheWholeUndoList) {
  for (int i = 0; i < UNDO_MAX_STATES; i++) {
    memset(&undo_states[i], 0, sizeof undo_states[i]);
    undo_states[i].moves_played = (uint32_t)i;
    undo_states[i].player = (int8_t)(i % 2);
    // The index wraps because a board has 100 squares. Entries 0 and 100 both mark square 0, but
    // their move counts tell them apart, so a copy that is short or shifted by an entry fails the
    // comparison.
    undo_states[i].board[i % 100] = 1;
  }
  auto g = std::make_unique<_StoredGame>();
  MiscFillStoredGame(g.get());
  EXPECT_EQ(memcmp(g->undo, undo_states, sizeof g->undo), 0);
  EXPECT_EQ(g->ai_level[1], 7u);
  EXPECT_EQ(g->ai_randomness[1], 4u);
  EXPECT_EQ(g->computer_num[1], 13u);
}

TEST_F(StoredGameTest, AFilledGameAndAnEmptyRecordPassUnchanged) {
  auto filled = std::make_unique<_StoredGame>();
  MiscFillStoredGame(filled.get());
  auto empty = std::make_unique<_StoredGame>();
  for (_StoredGame* g : {filled.get(), empty.get()}) {
    // The pass edits the record in place, so the comparison needs a copy made beforehand. A return
    // of 0 means that nothing was changed.
    auto copy = std::make_unique<_StoredGame>(*g);
    EXPECT_EQ(StoredGameSanitise(g), 0);
    EXPECT_EQ(memcmp(g, copy.get(), sizeof *g), 0);
  }
}

// Each case spoils one field of a filled game; the pass must change exactly
// that field, to the value given.
TEST_F(StoredGameTest, EachFieldOutsideItsRangeIsBroughtBack) {
  // Both functions get their own copy of the same valid record: one writes the bad value, the
  // other the value the pass should leave. A computer number of 24, for example, must come back as
  // 0. Comparing the whole records also catches a pass that changes a neighbouring field.
  struct Case {
    const char* name;
    std::function<void(_StoredGame&)> spoil, want;
  };
  const Case cases[] = {
      {"computer number", [](_StoredGame& g) { g.computer_num[1] = 24; },
       [](_StoredGame& g) { g.computer_num[1] = 0; }},
      {"negative computer number", [](_StoredGame& g) { g.computer_num[0] = 0xFFFFFFFFu; },
       [](_StoredGame& g) { g.computer_num[0] = 0; }},
      {"undo player", [](_StoredGame& g) { g.undo[5].player = 2; }, [](_StoredGame& g) { g.undo[5].player = 0; }},
      {"negative undo player", [](_StoredGame& g) { g.undo[100].player = -1; },
       [](_StoredGame& g) { g.undo[100].player = 0; }},
      {"undo last move", [](_StoredGame& g) { g.undo[3].last_move.y = 50; },
       [](_StoredGame& g) { g.undo[3].last_move.y = -1; }},
      {"depth of the computer", [](_StoredGame& g) { g.ai_level[1] = INT_MAX; },
       [](_StoredGame& g) { g.ai_level[1] = 1; }},
      {"no depth for the computer", [](_StoredGame& g) { g.ai_level[1] = 0; },
       [](_StoredGame& g) { g.ai_level[1] = 1; }},
      {"depth of the local side", [](_StoredGame& g) { g.ai_level[0] = 13; },
       [](_StoredGame& g) { g.ai_level[0] = 1; }},
      {"randomness", [](_StoredGame& g) { g.ai_randomness[1] = 9; }, [](_StoredGame& g) { g.ai_randomness[1] = 0; }},
      {"negative randomness", [](_StoredGame& g) { g.ai_randomness[0] = 0x80000000u; },
       [](_StoredGame& g) { g.ai_randomness[0] = 0; }},
      {"game state", [](_StoredGame& g) { g.game_state = 15; },
       [](_StoredGame& g) { g.game_state = GAME_STATE_TO_PLAY; }},
      {"flight returning to a flight", [](_StoredGame& g) { g.pre_anim_game_state = GAME_STATE_FLYING; },
       [](_StoredGame& g) { g.pre_anim_game_state = GAME_STATE_TO_PLAY; }},
      {"message returning to a message", [](_StoredGame& g) { g.pre_msg_game_state = GAME_STATE_MESSAGE; },
       [](_StoredGame& g) { g.pre_msg_game_state = GAME_STATE_TO_PLAY; }},
      {"state after a flight", [](_StoredGame& g) { g.pre_anim_game_state = 1000; },
       [](_StoredGame& g) { g.pre_anim_game_state = GAME_STATE_TO_PLAY; }},
      {"answer column", [](_StoredGame& g) { g.calc_move_x = 10; }, [](_StoredGame& g) { g.calc_move_x = -1; }},
      {"answer row", [](_StoredGame& g) { g.calc_move_y = -100; }, [](_StoredGame& g) { g.calc_move_y = -1; }},
      {"answer pass flag", [](_StoredGame& g) { g.calc_move_pass = 2; }, [](_StoredGame& g) { g.calc_move_pass = 1; }},
      {"last move", [](_StoredGame& g) { g.last_move.x = 12; }, [](_StoredGame& g) { g.last_move.x = -1; }},
      {"last move pass flag", [](_StoredGame& g) { g.last_move.pass = 7; },
       [](_StoredGame& g) { g.last_move.pass = 1; }},
      {"thinking indicator", [](_StoredGame& g) { g.show_thinking = 2; }, [](_StoredGame& g) { g.show_thinking = 1; }},
      {"flip type", [](_StoredGame& g) { g.flip_type = 5; }, [](_StoredGame& g) { g.flip_type = 0; }},
      {"first square", [](_StoredGame& g) { g.board[0] = 2; }, [](_StoredGame& g) { g.board[0] = -1; }},
      {"last square", [](_StoredGame& g) { g.board[99] = -128; }, [](_StoredGame& g) { g.board[99] = -1; }},
      {"holder slot", [](_StoredGame& g) { g.holders[95] = 3; }, [](_StoredGame& g) { g.holders[95] = -1; }},
      {"snapshot holder slot", [](_StoredGame& g) { g.undo[100].holders[97] = 0x7F; },
       [](_StoredGame& g) { g.undo[100].holders[97] = -1; }},
      {"turning cell half set",
       [](_StoredGame& g) {
         // A cell needs both coordinates. With column 3 and row -1 the pass clears the pair to
         // (-1, -1) and does not keep the valid half.
         g.flip.now[4][0] = 3;
         g.flip.now[4][1] = -1;
       },
       [](_StoredGame& g) { g.flip.now[4][0] = g.flip.now[4][1] = -1; }},
  };
  auto valid = std::make_unique<_StoredGame>();
  MiscFillStoredGame(valid.get());
  ASSERT_EQ(valid->ai_level[0], 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = std::make_unique<_StoredGame>(*valid);
    auto want = std::make_unique<_StoredGame>(*valid);
    c.spoil(*got);
    c.want(*want);
    EXPECT_EQ(StoredGameSanitise(got.get()), 1);
    EXPECT_EQ(memcmp(got.get(), want.get(), sizeof *got), 0);
  }
}

TEST_F(StoredGameTest, AFillLeavesNoByteOfMemoryInThePadding) {
  auto g = std::make_unique<_StoredGame>();
  // make_unique has already initialised the record, so without this pattern the padding could be
  // zero even if the fill never wrote it.
  memset(g.get(), 0xAA, sizeof *g);
  MiscFillStoredGame(g.get());
  // The bytes are joined with OR, so the result is 0 only if each one of them is 0.
  EXPECT_EQ(g->pad0[0] | g->pad0[1] | g->pad0[2] | g->pad1 | g->pad2 | g->pad3[0] | g->pad3[1] | g->pad3[2], 0);
  for (const _UndoState& u : g->undo) ASSERT_EQ(u.pad0[0] | u.pad0[1] | u.pad0[2] | u.pad1, 0);
}

TEST_F(StoredGameTest, ARestoredGameFillsTheSameRecordByteForByte) {
  auto stored = MidGame();
  OtherGame();
  // A refused record returns 0 as well, so this value alone does not prove a restore; the checks
  // that follow do.
  ASSERT_EQ(MiscSetFromStoredGame(stored.get()), 0u);
  EXPECT_EQ(options.board_type, 3);
  EXPECT_EQ(BOARD_SIZE, 7);
  // On 49 squares a holder has (49 + 1) / 2 = 25 places.
  EXPECT_EQ(space_in_holder, 25);
  EXPECT_EQ(options.thinking_indicator, 0);  // the profile takes the stored options
  EXPECT_EQ(options.flip_type, 1);
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
  for (int c = 0; c < 2; c++) {
    EXPECT_EQ(timer_running[c], 0);
    EXPECT_STREQ(game_time_str[c], "00:00:00");
  }
  auto again = std::make_unique<_StoredGame>();
  MiscFillStoredGame(again.get());
  EXPECT_EQ(memcmp(stored.get(), again.get(), sizeof *again), 0);
  EXPECT_STREQ(MiscGetPlayerName(1), "Brennan");
}

TEST_F(StoredGameTest, ARestoreNeverWaitsForAThoughtAFlightOrAMessage) {
  // A thought resumes as the start of the turn, a flight as the state kept in pre_anim and a
  // message as the state in pre_msg. If pre_msg is itself a flight, the restore goes one step
  // further: message, then flying, then pre_anim's TO_PLAY. In the plain pass message pre_msg is
  // TO_PLAY, so pre_anim's ANSWER_PAUSE plays no part. A turn pause is resumed as it is.
  struct Case {
    const char* name;
    uint32_t state, pre_msg, pre_anim, resumed;
  } cases[] = {
      {"computer thinking", GAME_STATE_THINKING, GAME_STATE_TO_PLAY, GAME_STATE_TO_PLAY, GAME_STATE_TO_PLAY},
      {"computer's piece flying", GAME_STATE_FLYING, GAME_STATE_TO_PLAY, GAME_STATE_ANSWER_PAUSE,
       GAME_STATE_ANSWER_PAUSE},
      {"network opponent's piece flying", GAME_STATE_FLYING, GAME_STATE_TO_PLAY, GAME_STATE_NET_MOVE,
       GAME_STATE_NET_MOVE},
      {"pass message after a local flight began", GAME_STATE_MESSAGE, GAME_STATE_FLYING, GAME_STATE_TO_PLAY,
       GAME_STATE_TO_PLAY},
      {"pass message", GAME_STATE_MESSAGE, GAME_STATE_TO_PLAY, GAME_STATE_ANSWER_PAUSE, GAME_STATE_TO_PLAY},
      {"turn pause", GAME_STATE_TURN_PAUSE, GAME_STATE_TO_PLAY, GAME_STATE_TO_PLAY, GAME_STATE_TURN_PAUSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = MidGame();
    // The states are written into the record directly, so the game need not be played into each of
    // them. MidGame builds a new record for every case.
    g->game_state = c.state;
    g->pre_msg_game_state = c.pre_msg;
    g->pre_anim_game_state = c.pre_anim;
    OtherGame();
    MiscSetFromStoredGame(g.get());
    EXPECT_EQ(game_state, c.resumed);
  }
}

namespace engine_fake {
// Counts how often the game asks for a thought, which tells thinking again apart from playing a
// stored answer.
int starts = 0;
void SetLevel(int, int) {}
int Start() {
  starts++;
  return 1;
}
// It leaves calc_finished alone, so a thought that has begun does not end and the game stays in
// the thinking state.
void Check() {}
void Close() {}
}  // namespace engine_fake

TEST_F(StoredGameTest, ARestoredComputerTurnThinksAgainOrPlaysItsStoredAnswer) {
  _ReversiGameSeams fake = *ReversiGetGameSeams();
  fake.calc_set_level = engine_fake::SetLevel;
  fake.calc_start_thinking = engine_fake::Start;
  fake.calc_check_if_done = engine_fake::Check;
  fake.calc_close_thread = engine_fake::Close;
  ReversiSetGameSeams(&fake);
  // White, a computer, is to move on 8x8 after black's opening move.
  PlayFirstLegal();
  player_type[1] = PLAYER_TYPE_COMPUTER;
  int ax = -1, ay = -1;
  // The stored answer has to be a legal square for white, or the move could not be played after
  // the restore. The scan goes column by column and stops at the first one.
  for (int x = 0; x < BOARD_SIZE && ax < 0; x++)
    for (int y = 0; y < BOARD_SIZE && ax < 0; y++)
      if (ReversiCheckIfValidMove(x, y)) ax = x, ay = y;
  ASSERT_GE(ax, 0);
  calc_move_x = (int8_t)ax;
  calc_move_y = (int8_t)ay;
  calc_move_pass = 0;

  // Both records hold the same position and the same answer. They differ in the state, and in the
  // state the flight returns to.
  game_state = GAME_STATE_THINKING;
  auto thinking = std::make_unique<_StoredGame>();
  MiscFillStoredGame(thinking.get());
  game_state = GAME_STATE_FLYING;
  pre_anim_game_state = GAME_STATE_ANSWER_PAUSE;
  auto flying = std::make_unique<_StoredGame>();
  MiscFillStoredGame(flying.get());

  engine_fake::starts = 0;
  MiscSetFromStoredGame(thinking.get());
  // The restore leaves the game at the start of the turn, and it is this tick that starts the
  // engine.
  ReversiTick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_THINKING);
  EXPECT_EQ(engine_fake::starts, 1);

  n3d_current_time = 50000;
  MiscSetFromStoredGame(flying.get());
  ASSERT_EQ(game_state, (uint32_t)GAME_STATE_ANSWER_PAUSE);
  // The answer pause lasts 600 ms from the restore: at 599 the game must still wait, and one
  // millisecond later the move may go ahead.
  n3d_current_time += 599;
  ReversiTick();
  EXPECT_EQ(game_state, (uint32_t)GAME_STATE_ANSWER_PAUSE);
  n3d_current_time += 1;
  ReversiTick();
  ReversiTick();
  EXPECT_EQ(board_slot[ax * 10 + ay], 1);  // the stored answer, played after the pause
  EXPECT_EQ(moves_played, 2u);
  // Still one start, from the first restore: the second played its stored answer without asking
  // the engine.
  EXPECT_EQ(engine_fake::starts, 1);
}

// A game stored at the start of a turn whose mover has no legal square: the
// restored game goes through the pass check first, as every turn does, so the
// mover passes (or the game ends) and play goes on.
TEST_F(StoredGameTest, ARestoredMoverWithoutALegalSquarePasses) {
  // The table is static because the game is given its address, and teardown runs after the locals
  // of this body are gone.
  static const _ReversiGameSeams engine = TestScriptedEngineSeams();
  // Squares 10, 11 and 21 are (1, 0), (1, 1) and (2, 1). With white on the first and black on the
  // others, black's lines over (1, 0) leave the board at once, so black must pass. White can close
  // a line at (1, 2), turning (1, 1), and black can then answer at (0, 1). Only white's move
  // counts, so 10 becomes 11. With the colours swapped white passes, black can play, and the count
  // stays at 10. Two far corners give neither side a line.
  struct Case {
    const char* name;
    int8_t mover;
    std::vector<std::pair<int, int8_t>> squares;  // index column x 10 + row, colour
    int8_t next_mover;                            // to move with a legal square; -1: the game ends
    uint32_t moves;
  } cases[] = {
      // Black, the user, cannot play; white's reply gives black moves again.
      {"the user passes", 0, {{10, 1}, {11, 0}, {21, 0}}, 0, 11},
      // White, the computer, cannot play; black can.
      {"the computer passes", 1, {{10, 0}, {11, 1}, {21, 1}}, 0, 10},
      {"neither can play", 0, {{77, 0}, {0, 1}}, -1, 10},
  };
  const float per_second = n3d_per_second;
  // This matches the 16 ms by which the loop moves the clock on each tick. The old value goes back
  // at the end because the variable is global.
  n3d_per_second = 0.016f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestNewSingleGame();
    ReversiSetGameSeams(&engine);
    for (int8_t& s : board_slot) s = SQUARE_EMPTY;
    for (auto [square, colour] : c.squares) board_slot[square] = colour;
    player = c.mover;
    moves_played = 10;
    game_in_progress = 1;
    game_state = GAME_STATE_TO_PLAY;
    auto g = std::make_unique<_StoredGame>();
    MiscFillStoredGame(g.get());
    OtherGame();
    LogCapture log;
    ASSERT_EQ(MiscSetFromStoredGame(g.get()), 0u);
    // The limit of 2000 ticks is 32 seconds of game time. A game that hangs leaves the loop this
    // way, and the checks below then fail.
    for (int i = 0; i < 2000; i++) {
      if (game_state == GAME_STATE_GAME_OVER) break;
      // The legal-move test is needed: in the first case black is the mover both now and at the
      // end, so without it the loop would stop before the pass had happened.
      if (game_state == GAME_STATE_TO_PLAY && player == c.next_mover && ReversiCanMove()) break;
      n3d_current_time += 16;
      ReversiTick();
    }
    if (c.next_mover < 0) {
      EXPECT_EQ(game_state, (uint32_t)GAME_STATE_GAME_OVER);
      EXPECT_EQ(game_over, 1);
    } else {
      EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
      EXPECT_EQ(player, c.next_mover);
      EXPECT_TRUE(ReversiCanMove());
    }
    EXPECT_EQ(moves_played, c.moves);
    EXPECT_FALSE(log.HasText("Computer made bad mode"));
  }
  n3d_per_second = per_second;
}

// The restore applies the stored board type before the rest (a new game of its
// size, which the restore then overwrites), and the set-up block of the game
// type takes the restored players with its counters cleared.
TEST_F(StoredGameTest, ARestoreAppliesItsBoardTypeAndGivesItsPlayersToTheSetUpBlock) {
  // Different numbers for the two sides let the last checks see which panel gets which player.
  // MidGame stores a two-player game, so it is the two_players block that takes them.
  computer_num[0] = 4;
  computer_num[1] = 9;
  auto g = MidGame();
  OtherGame();
  ASSERT_EQ(BOARD_SIZE, 8);
  // These start at values other than zero so that the clearing can be seen.
  options.two_players.wins1 = 5;
  options.two_players.wins2 = 2;
  options.two_players.colours_swapped = 1;
  EXPECT_EQ(MiscSetFromStoredGame(g.get()), 0u);
  EXPECT_EQ(options.board_type, 3);
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_EQ(space_in_holder, (7 * 7 + 1) / 2);
  EXPECT_EQ(moves_played, g->moves_played);
  EXPECT_EQ(options.two_players.wins1, 0);
  EXPECT_EQ(options.two_players.wins2, 0);
  EXPECT_EQ(options.two_players.computer1, 9);  // panel 1 plays white
  EXPECT_EQ(options.two_players.computer2, 4);
}

TEST_F(StoredGameTest, ARestoredRandomnessStaysWithinTheMaximum) {
  computer_ai_randomness[1] = 8;
  computer_ai_randomness[0] = 3;
  auto g = std::make_unique<_StoredGame>();
  MiscFillStoredGame(g.get());
  // The maximum drops only after the fill, so the record still holds 8 and 3. The restore cuts 8
  // to 5 and leaves 3 alone.
  calc_max_randomness = 5;
  MiscSetFromStoredGame(g.get());
  EXPECT_EQ(computer_ai_randomness[1], 5);
  EXPECT_EQ(computer_ai_randomness[0], 3);
  EXPECT_EQ(computer_ai_level[1], 7);
}

TEST_F(StoredGameTest, TheChecksPassEveryGameThePlayProduces) {
  auto mid = MidGame();
  EXPECT_TRUE(StoredGameIsValid(mid.get()));
  // Before the engine's first answer its pass flag holds 255.
  ReversiNewGame(0, 0);
  calc_move_x = calc_move_y = -1;
  // The checks accept 255 here although the sanitising has not run on this record.
  calc_move_pass = 255;
  auto fresh = std::make_unique<_StoredGame>();
  MiscFillStoredGame(fresh.get());
  EXPECT_TRUE(StoredGameIsValid(fresh.get()));
}

// Each case spoils one field of a valid game: the checks refuse it, and a
// restore of it leaves the running game as it was.
TEST_F(StoredGameTest, ABrokenStoredGameIsRefusedAndTheGameGoesOn) {
  // Unlike the sanitising, which mends fields, these checks also refuse values that are in range
  // but do not fit together: two flips done out of a total of one, a square combined with a pass,
  // or column 7 on a 7x7 board. The state 0 is refused as well.
  struct Case {
    const char* name;
    std::function<void(_StoredGame&)> spoil;
  };
  const Case cases[] = {
      {"board type", [](_StoredGame& g) { g.board_type = 10; }},
      {"game type", [](_StoredGame& g) { g.game_type = 8; }},
      {"move count", [](_StoredGame& g) { g.moves_played = 101; }},
      {"square", [](_StoredGame& g) { g.board[33] = 2; }},
      {"holder slot", [](_StoredGame& g) { g.holders[70] = -2; }},
      {"player", [](_StoredGame& g) { g.player = 2; }},
      {"player type", [](_StoredGame& g) { g.player_type[1] = 4; }},
      {"name without its end", [](_StoredGame& g) { memset(g.first_name[0], 'A', 15); }},
      {"computer number", [](_StoredGame& g) { g.computer_num[0] = 24; }},
      {"level", [](_StoredGame& g) { g.ai_level[0] = 13; }},
      {"computer without a level", [](_StoredGame& g) {
         // A level of 0 is refused for a computer, and both players of this record are local, so
         // the type has to change with it.
         g.player_type[1] = PLAYER_TYPE_COMPUTER;
         g.ai_level[1] = 0;
       }},
      {"randomness", [](_StoredGame& g) { g.ai_randomness[1] = 9; }},
      {"state", [](_StoredGame& g) { g.game_state = 15; }},
      {"no state", [](_StoredGame& g) { g.game_state = 0; }},
      {"message returning to thinking", [](_StoredGame& g) {
         // The state is set too, so that the return state belongs to a message the game would
         // really have to leave.
         g.game_state = GAME_STATE_MESSAGE;
         g.pre_msg_game_state = GAME_STATE_THINKING;
       }},
      {"flight returning to a message", [](_StoredGame& g) {
         g.game_state = GAME_STATE_FLYING;
         g.pre_anim_game_state = GAME_STATE_MESSAGE;
       }},
      {"last move off the 7x7 board", [](_StoredGame& g) { g.last_move = {7, 2, 0}; }},
      {"last move half a pass", [](_StoredGame& g) { g.last_move = {3, 3, 1}; }},
      {"flipped cell off the board", [](_StoredGame& g) { g.flip.cells[0][0][0] = 7; }},
      {"flip count", [](_StoredGame& g) { g.flip.total = 2; }},
      {"flips done past the total", [](_StoredGame& g) { g.flip.done = 2; }},
      {"turning cells past the table", [](_StoredGame& g) { g.flip.line_index = 9, g.flip.now_count = 2; }},
      {"turning cell off the board", [](_StoredGame& g) { g.flip.now[0][1] = 8; }},
      {"flip angle", [](_StoredGame& g) { g.flip.angle = NAN; }},
      {"turning flag", [](_StoredGame& g) { g.flip.turning = 2; }},
      {"directions", [](_StoredGame& g) { g.flip.lines = 9; }},
      {"snapshot square", [](_StoredGame& g) { g.undo[2].board[20] = 5; }},
      {"snapshot move count", [](_StoredGame& g) { g.undo[100].moves_played = 101; }},
  };
  auto valid = MidGame();
  // If the unspoiled record were refused already, every case below would pass without testing its
  // own field.
  ASSERT_TRUE(StoredGameIsValid(valid.get()));
  OtherGame();
  auto before = std::make_unique<_StoredGame>();
  // This one copy of the running game serves all the cases, so anything that a refused restore
  // leaves behind shows up in the comparison.
  MiscFillStoredGame(before.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto broken = std::make_unique<_StoredGame>(*valid);
    c.spoil(*broken);
    LogCapture log;
    EXPECT_FALSE(StoredGameIsValid(broken.get()));
    EXPECT_EQ(MiscSetFromStoredGame(broken.get()), 0u);
    EXPECT_TRUE(log.HasText("Stored game refused")) << log.Text();
    auto after = std::make_unique<_StoredGame>();
    MiscFillStoredGame(after.get());
    EXPECT_EQ(memcmp(before.get(), after.get(), sizeof *after), 0);
    // The board type is applied early in a restore, so a size still at 8 shows that the checks
    // come before it.
    EXPECT_EQ(BOARD_SIZE, 8);
  }
}

}  // namespace
