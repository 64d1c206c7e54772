// Piece holders with a seeded random source: the slot each taking method
// takes, empty holders, the faces each layout lays, the random draws per game,
// and whose layout and method a holder follows in each kind of game.
#include "game/reversi_holders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/com_misc_utils.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_helpers.h"

namespace {

class HoldersTest : public testing::Test {
 protected:
  void SetUp() override {
    TestNewSingleGame();  // 8 x 8: 32 slots a holder
    computer_num[0] = computer_num[1] = 0;
    holders_state = {};
    srand(7);
  }
  void TearDown() override { holders_state = {}; }

  // Holder h holds pieces (black up) at the given slots only.
  static void Fill(int h, std::initializer_list<int> slots) {
    for (int i = 0; i < HOLDER_SLOTS; i++) holder_slot[h * HOLDER_SLOTS + i] = SQUARE_EMPTY;
    for (int s : slots) holder_slot[h * HOLDER_SLOTS + s] = 0;
  }
  static void FillRange(int h, int first, int last) {
    Fill(h, {});
    for (int s = first; s <= last; s++) holder_slot[h * HOLDER_SLOTS + s] = 0;
  }
  // The slot taken from holder h (the user's, colour 0 local) by method.
  static int Take(int h, int method, int8_t* used = nullptr) {
    if (h == 0)
      options.user.piece_taking = (uint8_t)method;
    else
      comp_players[computer_num[1]].taking_method = (uint8_t)method;
    int slot = -1;
    HolderTakePiece((int8_t)h, used, &slot, 0, 0);
    return slot;
  }
};

TEST_F(HoldersTest, EachMethodTakesTheOccupiedSlotNearestItsTarget) {
  uint8_t saved = comp_players[0].taking_method;
  struct Case {
    int holder, method, first, last, taken;
  } cases[] = {
      {0, HOLDER_TAKE_LEFT, 4, 20, 4},       {1, HOLDER_TAKE_LEFT, 4, 20, 20},
      {0, HOLDER_TAKE_RIGHT, 4, 20, 20},     {1, HOLDER_TAKE_RIGHT, 4, 20, 4},
      {0, HOLDER_TAKE_BOTH_SIDES, 3, 20, 3},  // 12 from the far end, 3 from the near one
      {0, HOLDER_TAKE_BOTH_SIDES, 12, 20, 20}, // both 12: the last
      {1, HOLDER_TAKE_BOTH_SIDES, 0, 30, 0},  // 2 from the far end, 0 from the near one
      {0, HOLDER_TAKE_MIDDLE, 0, 5, 3},      {0, HOLDER_TAKE_MIDDLE, 0, 4, 2},
      {0, HOLDER_TAKE_ANYWHERE, 7, 8, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "holder " << c.holder << " method " << c.method << " " << c.first << ".."
                                    << c.last);
    FillRange(c.holder, c.first, c.last);
    EXPECT_EQ(Take(c.holder, c.method), c.taken);
    EXPECT_EQ(holder_slot[c.holder * HOLDER_SLOTS + c.taken], 0);  // not removed
  }
  // The middle of 0, 1 and 9 is 5: 1 and 9 are both 4 away, the lower wins.
  Fill(0, {0, 1, 9});
  EXPECT_EQ(Take(0, HOLDER_TAKE_MIDDLE), 1);
  comp_players[0].taking_method = saved;
}

TEST_F(HoldersTest, FromAnywhereStaysAmongThePiecesLeft) {
  FillRange(0, 5, 14);
  bool seen[HOLDER_SLOTS] = {};
  for (int i = 0; i < 400; i++) {
    int s = Take(0, HOLDER_TAKE_ANYWHERE);
    ASSERT_GE(s, 5);
    ASSERT_LE(s, 13);  // f + a value below l - f
    seen[s] = true;
  }
  for (int s = 5; s <= 13; s++) EXPECT_TRUE(seen[s]) << s;
}

TEST_F(HoldersTest, AnyMethodUsesTheDrawOfThisGame) {
  HoldersNewGame();
  for (int game = 0; game < 20; game++) {
    HoldersNewGame();
    ASSERT_LE(holders_state.random_method[0], 4);
    FillRange(0, 2, 20);
    int method = holders_state.random_method[0];
    int slot = Take(0, HOLDER_TAKE_ANY);
    const int expected[4] = {2, 20, 2, 11};  // left, right, both sides, middle of 2..20
    if (method < 4) {
      EXPECT_EQ(slot, expected[method]) << method;
    } else {
      EXPECT_TRUE(slot >= 2 && slot < 20) << slot;
    }
  }
  // A holder whose draw is kept keeps its method through new games.
  HoldersAllowChangeOfRandomMethods(0, 1);
  holders_state.random_method[0] = 3;
  for (int i = 0; i < 10; i++) HoldersNewGame();
  EXPECT_EQ(holders_state.random_method[0], 3);
}

TEST_F(HoldersTest, RemovingEmptiesTheSlotAndEmptyHoldersAreLogged) {
  FillRange(0, 0, 2);
  int8_t used = -1;
  int slot = -1;
  HolderTakePiece(0, &used, &slot, 0, 1);
  EXPECT_EQ(used, 0);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(holder_slot[0], SQUARE_EMPTY);
  HolderTakePiece(0, nullptr, nullptr, 0, 1);  // null out-parameters
  EXPECT_EQ(holder_slot[1], SQUARE_EMPTY);

  LogCapture log;
  Fill(0, {});
  FillRange(1, 4, 6);
  HolderTakePiece(0, &used, &slot, 0, 0);
  EXPECT_TRUE(log.Has("HolderTakePiece", "No pieces in holder 0"));
  EXPECT_EQ(used, 0);
  EXPECT_EQ(slot, 0);
  // With try_other the mover's piece comes from the other holder.
  HolderTakePiece(0, &used, &slot, 1, 1);
  EXPECT_EQ(used, 1);
  EXPECT_EQ(holder_slot[HOLDER_SLOTS + slot], SQUARE_EMPTY);
  Fill(1, {});
  HolderTakePiece(0, &used, &slot, 1, 0);
  EXPECT_TRUE(log.Has("HolderTakePiece", "No pieces in any holder (1)"));
  EXPECT_EQ(used, 1);
  EXPECT_EQ(slot, 0);
}

TEST_F(HoldersTest, LayoutsLayTheirFaces) {
  auto faces = [](int h) {
    std::string s;
    for (int i = 0; i < space_in_holder; i++) {
      int8_t v = holder_slot[h * HOLDER_SLOTS + i];
      s += v < 0 ? '.' : v ? 'W' : 'B';
    }
    return s;
  };
  auto runs = [&](int h) {
    std::string f = faces(h);
    int n = 0;
    for (size_t i = 1; i < f.size(); i++) n += f[i] != f[i - 1];
    return n;
  };
  for (int trial = 0; trial < 20; trial++) {
    FillRange(0, 0, 31);
    HoldersSetLayout(0, HOLDER_LAYOUT_SIDE_BY_SIDE);
    std::string f = faces(0);
    EXPECT_TRUE(f == std::string(32, 'B') || f == std::string(32, 'W')) << f;
    HoldersSetLayout(0, HOLDER_LAYOUT_BACK_TO_BACK);
    EXPECT_EQ(runs(0), 31) << faces(0);
    HoldersSetLayout(0, HOLDER_LAYOUT_ANY_UNMIXED);
    EXPECT_TRUE(runs(0) == 0 || runs(0) == 31) << faces(0);
  }
  // Empty slots stay empty.
  Fill(0, {3, 4, 10});
  HoldersSetLayout(0, HOLDER_LAYOUT_FULL_MIX);
  std::string f = faces(0);
  for (int i = 0; i < 32; i++) EXPECT_EQ(f[i] == '.', i != 3 && i != 4 && i != 10) << f;
  // The mix-ups change face about once in 6, once in 3 and once in 2 slots
  // (a new random face is the old one half the time).
  auto changes = [&](int layout) {
    int n = 0;
    for (int trial = 0; trial < 200; trial++) {
      FillRange(0, 0, 31);
      HoldersSetLayout(0, (int8_t)layout);
      n += runs(0);
    }
    return n / 200.0 / 31;
  };
  EXPECT_NEAR(changes(HOLDER_LAYOUT_SLIGHT_MIX), 1.0 / 12, 0.03);
  EXPECT_NEAR(changes(HOLDER_LAYOUT_MEDIUM_MIX), 1.0 / 6, 0.04);
  EXPECT_NEAR(changes(HOLDER_LAYOUT_FULL_MIX), 1.0 / 2, 0.05);
}

// Holder h follows colour h's player; in a two-player game the set-up's colour
// byte names the user's holder.
TEST_F(HoldersTest, EachHolderFollowsItsOwner) {
  options.user.holder_layout = 1;
  options.user.piece_taking = 2;
  options.opponent.holder_layout = 4;
  options.opponent.piece_taking = 3;
  computer_num[0] = 5;
  computer_num[1] = 9;
  struct Case {
    uint32_t game, black, white;
    uint8_t colours_swapped;
    uint8_t layout0, method0, layout1, method1;
  } cases[] = {
      {GAME_TYPE_SINGLE, PLAYER_TYPE_LOCAL, PLAYER_TYPE_COMPUTER, 0, 1, 2, comp_players[9].holder_layout,
       comp_players[9].taking_method},
      // The user plays white: holder 0 is the computer's, holder 1 the user's.
      {GAME_TYPE_SINGLE, PLAYER_TYPE_COMPUTER, PLAYER_TYPE_LOCAL, 0, comp_players[5].holder_layout,
       comp_players[5].taking_method, 1, 2},
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 0, 1, 2, 4, 3},
      {GAME_TYPE_TWO_PLAYERS, PLAYER_TYPE_LOCAL, PLAYER_TYPE_LOCAL, 1, 4, 3, 1, 2},
  };
  for (const Case& c : cases) {
    game_type = c.game;
    player_type[0] = c.black;
    player_type[1] = c.white;
    options.two_players.colours_swapped = c.colours_swapped;
    EXPECT_EQ(HolderOwnerLayout(0), c.layout0);
    EXPECT_EQ(HolderOwnerTakingMethod(0), c.method0);
    EXPECT_EQ(HolderOwnerLayout(1), c.layout1);
    EXPECT_EQ(HolderOwnerTakingMethod(1), c.method1);
  }

  // Laying out only the local holder: a computer's holder keeps its faces.
  game_type = GAME_TYPE_SINGLE;
  player_type[0] = PLAYER_TYPE_COMPUTER;
  player_type[1] = PLAYER_TYPE_LOCAL;
  options.user.holder_layout = HOLDER_LAYOUT_BACK_TO_BACK;
  FillRange(0, 0, 31);
  FillRange(1, 0, 31);
  HoldersSetLayouts(1);
  for (int i = 0; i < 32; i++) EXPECT_EQ(holder_slot[i], 0);
  int changes = 0;
  for (int i = 1; i < 32; i++) changes += holder_slot[HOLDER_SLOTS + i] != holder_slot[HOLDER_SLOTS + i - 1];
  EXPECT_EQ(changes, 31);
  // Two computers: no local holder, nothing laid.
  player_type[1] = PLAYER_TYPE_COMPUTER;
  FillRange(1, 0, 31);
  HoldersSetLayouts(1);
  for (int i = 0; i < 32; i++) EXPECT_EQ(holder_slot[HOLDER_SLOTS + i], 0);
}

}  // namespace
