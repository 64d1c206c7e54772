// The undo list and the stored game: the snapshot of a new game, the guard of
// the last entry, what a fill copies, and the sanitising of a stored game read
// from a file.
#include "game/stored_game.h"

#include "game/options.h"
#include "game/reversi_board.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>

namespace {

class StoredGameTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    game_type = GAME_TYPE_SINGLE;
    player_type[0] = PLAYER_TYPE_LOCAL;
    player_type[1] = PLAYER_TYPE_COMPUTER;
    computer_num[1] = 13;
    computer_ai_level[0] = 1;
    computer_ai_level[1] = 7;
    computer_ai_randomness[0] = 0;
    computer_ai_randomness[1] = 4;
  }
};

TEST_F(StoredGameTest, ANewGameWritesTheStartPositionAsSnapshotZero) {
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
    auto copy = std::make_unique<_StoredGame>(*g);
    EXPECT_EQ(StoredGameSanitise(g), 0);
    EXPECT_EQ(memcmp(g, copy.get(), sizeof *g), 0);
  }
}

// Each case spoils one field of a filled game; the pass must change exactly
// that field, to the value given.
TEST_F(StoredGameTest, EachFieldOutsideItsRangeIsBroughtBack) {
  struct Case {
    const char* name;
    std::function<void(_StoredGame&)> spoil, want;
  };
  const Case cases[] = {
      {"computer number", [](_StoredGame& g) { g.computer_num[1] = 24; }, [](_StoredGame& g) { g.computer_num[1] = 0; }},
      {"negative computer number", [](_StoredGame& g) { g.computer_num[0] = 0xFFFFFFFFu; },
       [](_StoredGame& g) { g.computer_num[0] = 0; }},
      {"undo player", [](_StoredGame& g) { g.undo[5].player = 2; }, [](_StoredGame& g) { g.undo[5].player = 0; }},
      {"negative undo player", [](_StoredGame& g) { g.undo[100].player = -1; },
       [](_StoredGame& g) { g.undo[100].player = 0; }},
      {"undo last move", [](_StoredGame& g) { g.undo[3].last_move.y = 50; },
       [](_StoredGame& g) { g.undo[3].last_move.y = -1; }},
      {"depth of the computer", [](_StoredGame& g) { g.ai_level[1] = INT_MAX; }, [](_StoredGame& g) { g.ai_level[1] = 1; }},
      {"no depth for the computer", [](_StoredGame& g) { g.ai_level[1] = 0; }, [](_StoredGame& g) { g.ai_level[1] = 1; }},
      {"depth of the local side", [](_StoredGame& g) { g.ai_level[0] = 13; }, [](_StoredGame& g) { g.ai_level[0] = 1; }},
      {"randomness", [](_StoredGame& g) { g.ai_randomness[1] = 9; }, [](_StoredGame& g) { g.ai_randomness[1] = 0; }},
      {"negative randomness", [](_StoredGame& g) { g.ai_randomness[0] = 0x80000000u; },
       [](_StoredGame& g) { g.ai_randomness[0] = 0; }},
      {"game state", [](_StoredGame& g) { g.game_state = 15; }, [](_StoredGame& g) { g.game_state = 2; }},
      {"flight returning to a flight", [](_StoredGame& g) { g.pre_anim_game_state = 9; },
       [](_StoredGame& g) { g.pre_anim_game_state = 2; }},
      {"message returning to a message", [](_StoredGame& g) { g.pre_msg_game_state = 11; },
       [](_StoredGame& g) { g.pre_msg_game_state = 2; }},
      {"state after a flight", [](_StoredGame& g) { g.pre_anim_game_state = 1000; },
       [](_StoredGame& g) { g.pre_anim_game_state = 2; }},
      {"answer column", [](_StoredGame& g) { g.calc_move_x = 10; }, [](_StoredGame& g) { g.calc_move_x = -1; }},
      {"answer row", [](_StoredGame& g) { g.calc_move_y = -100; }, [](_StoredGame& g) { g.calc_move_y = -1; }},
      {"answer pass flag", [](_StoredGame& g) { g.calc_move_pass = 2; }, [](_StoredGame& g) { g.calc_move_pass = 1; }},
      {"last move", [](_StoredGame& g) { g.last_move.x = 12; }, [](_StoredGame& g) { g.last_move.x = -1; }},
      {"last move pass flag", [](_StoredGame& g) { g.last_move.pass = 7; }, [](_StoredGame& g) { g.last_move.pass = 1; }},
      {"thinking indicator", [](_StoredGame& g) { g.show_thinking = 2; }, [](_StoredGame& g) { g.show_thinking = 1; }},
      {"flip type", [](_StoredGame& g) { g.flip_type = 5; }, [](_StoredGame& g) { g.flip_type = 0; }},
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

}  // namespace
