// The search: move generation, answers and node counts against the oracle, end
// scores, randomness, passes, abort and the bounds on depth and randomness.
#include "engine/ai_search.h"

#include "tests/engine/engine_log.h"
#include "tests/engine/engine_positions.h"
#include "tests/engine/search_oracle.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct VariantCase {
  int n;
  char anti;
};

const VariantCase all_variants[] = {
    {6, 0}, {6, 1}, {7, 0}, {7, 1}, {8, 0}, {8, 1}, {9, 0}, {9, 1}, {10, 0}, {10, 1},
};

uint8_t Cell(int v) { return v == 0 ? AI_CELL_BLACK : v == 1 ? AI_CELL_WHITE : AI_CELL_EMPTY; }
uint8_t SideCell(int side) { return side == 0 ? AI_CELL_BLACK : AI_CELL_WHITE; }

// Lays a position on every board of the stack, borders 0.
void LoadStack(const oracle::Board& b) {
  std::memset(ai_board, 0, sizeof ai_board);
  for (int k = 0; k < AI_STACK_BOARDS; k++)
    for (int x = 0; x < b.n; x++)
      for (int y = 0; y < b.n; y++)
        ai_board[k][AiSquare(b.n, x, y)] = Cell(b.cell[x][y]);
}

oracle::Board PositionBoard(int n) {
  int8_t game[100];
  EnginePositionBoard(EnginePositionOfSize(n), game);
  return oracle::FromGameBoard(game, n);
}

struct EngineResult {
  int value;
  int answer;  // search square or 2000
  uint64_t nodes;
};

EngineResult EngineSearch(const oracle::Board& b, char anti, int to_move, bool last_known,
                          int depth, int randomness = 0, int max_randomness = 10) {
  LoadStack(b);
  calc_abort = 0;
  AiSetSearch(depth, randomness, max_randomness, "test");
  int v = AiSearchRoot(AiVariantIndex(b.n, anti), last_known ? AiSquare(b.n, 0, 0) : AI_PASS,
                       SideCell(1 - to_move), SideCell(to_move));
  return {v, best_move[0], ai_nodes};
}

int OracleAnswerSquare(const oracle::Searcher& s) {
  oracle::Square a = s.Answer();
  return a.x < 0 ? AI_PASS : AiSquare(s.n, a.x, a.y);
}

// Move generation of the engine's own legality and move functions.
uint64_t EnginePerft(int variant, int n, int depth, uint8_t me, uint8_t opp, int ply) {
  if (depth == 0)
    return 1;
  uint64_t total = 0;
  for (int x = 0; x < n; x++)
    for (int y = 0; y < n; y++) {
      int sq = AiSquare(n, x, y);
      if (!AiLegalCheck(variant, ai_board[ply], sq, me, opp))
        continue;
      std::memcpy(ai_board[ply + 1], ai_board[ply], AI_BOARD_CELLS);
      switch (n) {
        case 6: MakeMove6(ai_board[ply + 1], sq, me, opp); break;
        case 7: MakeMove7(ai_board[ply + 1], sq, me, opp); break;
        case 8: MakeMove(ai_board[ply + 1], sq, me, opp); break;
        case 9: MakeMove9(ai_board[ply + 1], sq, me, opp); break;
        default: MakeMove10(ai_board[ply + 1], sq, me, opp); break;
      }
      total += EnginePerft(variant, n, depth - 1, opp, me, ply + 1);
    }
  return total;
}

// A random source that counts its calls and returns a fixed sequence.
int draws = 0;
uint32_t draw_state = 1;
int32_t CountingDraw() {
  draws++;
  draw_state = draw_state * 1664525u + 1013904223u;
  return int32_t(draw_state >> 1);
}
int OracleDraw() {
  draw_state = draw_state * 1664525u + 1013904223u;
  return int(draw_state >> 1);
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineLogStart();
    draws = 0;
    draw_state = 1;
    calc_abort = 0;
  }
  void TearDown() override {
    AiSetRandomSource(nullptr);
    calc_abort = 0;
  }
};

TEST_F(SearchTest, PerftFromThe8x8StartMatchesThePublishedCounts) {
  const uint64_t expected[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  LoadStack(oracle::StartBoard(8));
  for (int depth = 1; depth <= 8; depth++)
    EXPECT_EQ(EnginePerft(AI_VARIANT_8, 8, depth, AI_CELL_BLACK, AI_CELL_WHITE, 0),
              expected[depth - 1])
        << "depth " << depth;
}

TEST_F(SearchTest, PerftOfEverySizeMatchesTheOracle) {
  for (int n = 6; n <= 10; n++) {
    oracle::Board start = oracle::StartBoard(n);
    for (int depth = 1; depth <= 6; depth++) {
      LoadStack(start);
      EXPECT_EQ(EnginePerft(AiVariantIndex(n, 0), n, depth, AI_CELL_BLACK, AI_CELL_WHITE, 0),
                oracle::Perft(start, 0, depth))
          << n << "x" << n << " depth " << depth;
    }
  }
}

TEST_F(SearchTest, Depth1AnswerOnThe8x8OpeningIsTheBestWeightedSquare) {
  // Black has played (2, 4); white's replies (2,3), (2,5), (4,5) score 0, 3, 0.
  oracle::Board b = oracle::StartBoard(8);
  oracle::Play(b, 2, 4, 0);
  EngineResult r = EngineSearch(b, 0, 1, true, 1);
  EXPECT_EQ(r.answer, AiSquare(8, 2, 5));
  EXPECT_EQ(r.value, -3);
}

TEST_F(SearchTest, EqualValuesKeepTheEarlierSquareInTheMoveOrder) {
  // From the 6x6 start every reply of white at depth 1 scores the same by symmetry
  // of the weights; the answer is the legal square first in the move order.
  oracle::Board b = oracle::StartBoard(6);
  oracle::Play(b, 1, 2, 0);
  oracle::Searcher s(6, false);
  s.Root(b, 1, true, 1);
  EngineResult r = EngineSearch(b, 0, 1, true, 1);
  EXPECT_EQ(r.answer, OracleAnswerSquare(s));
  int first_legal = AI_PASS;
  for (const int32_t* m = ai_variants[AI_VARIANT_6].moves; *m; m++) {
    int x, y;
    AiSquareToXY(6, *m, &x, &y);
    if (oracle::Legal(b, x, y, 1)) {
      oracle::Board c = b;
      oracle::Play(c, x, y, 1);
      if (s.Evaluate(c, 1) == -r.value) {
        first_legal = *m;
        break;
      }
    }
  }
  EXPECT_EQ(r.answer, first_legal);
}

TEST_F(SearchTest, AnswersAndNodeCountsMatchTheOracleOnMiddleGamePositions) {
  for (const VariantCase& v : all_variants) {
    const EnginePosition& p = EnginePositionOfSize(v.n);
    oracle::Board b = PositionBoard(v.n);
    int max_depth = v.n <= 7 ? 8 : v.n == 8 ? 7 : 6;
    for (int depth = 1; depth <= max_depth; depth++) {
      oracle::Searcher s(v.n, v.anti);
      int ov = s.Root(b, p.player, true, depth);
      EngineResult r = EngineSearch(b, v.anti, p.player, true, depth);
      SCOPED_TRACE(testing::Message() << v.n << "x" << v.n << (v.anti ? " anti" : "") << " depth "
                                      << depth);
      EXPECT_EQ(r.answer, OracleAnswerSquare(s));
      EXPECT_EQ(r.value, ov);
      EXPECT_EQ(r.nodes, s.nodes);
    }
  }
}

TEST_F(SearchTest, ProgressCounterWalksTheWholeMoveOrderAtTheRoot) {
  const int lengths[] = {32, 40, 60, 72, 96};
  for (int n = 6; n <= 10; n++) {
    calc_cur_thinking_pos1 = 0;
    EngineSearch(PositionBoard(n), 0, EnginePositionOfSize(n).player, true, 2);
    EXPECT_EQ(calc_cur_thinking_pos1.load(), lengths[n - 6]) << n;
  }
}

TEST_F(SearchTest, SideWithoutASquarePassesAndTheSearchGoesOn) {
  oracle::Board b = oracle::BlackMustPass();
  ASSERT_FALSE(oracle::Searcher(6, false).CanMove(b, 0));
  ASSERT_TRUE(oracle::Searcher(6, false).CanMove(b, 1));
  for (int depth = 1; depth <= 4; depth++) {
    oracle::Searcher s(6, false);
    int ov = s.Root(b, 0, true, depth);
    EngineResult r = EngineSearch(b, 0, 0, true, depth);
    EXPECT_EQ(r.answer, AI_PASS) << depth;
    EXPECT_EQ(r.value, ov) << depth;
    EXPECT_EQ(r.nodes, s.nodes) << depth;
  }
}

// A full 6x6 board: black holds the first `black` squares, white the rest.
oracle::Board FullBoard(int black) {
  oracle::Board b = oracle::EmptyBoard(6);
  int k = 0;
  for (int x = 0; x < 6; x++)
    for (int y = 0; y < 6; y++)
      b.cell[x][y] = k++ < black ? 0 : 1;
  return b;
}

TEST_F(SearchTest, FinalScoresOfFullAndWipedOutBoards) {
  struct Case {
    int black;
    char anti;
    int for_black;
  } cases[] = {
      {20, 0, 32004}, {16, 0, -32004}, {18, 0, 0}, {20, 1, -32004}, {16, 1, 32004}, {18, 1, 0},
  };
  for (const Case& c : cases) {
    LoadStack(FullBoard(c.black));
    int variant = AiVariantIndex(6, c.anti);
    int v = c.anti ? EndGameBoardValue6R(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE)
                   : EndGameBoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE);
    EXPECT_EQ(v, c.for_black) << c.black << (c.anti ? " anti" : "");
    // The search reaches the same score: both sides pass at once.
    AiSetSearch(3, 0, 10, "test");
    int root = AiSearchRoot(variant, AI_PASS, AI_CELL_WHITE, AI_CELL_BLACK);
    EXPECT_EQ(root, -c.for_black);  // the root value is for the side that just moved
    EXPECT_EQ(best_move[0], AI_PASS);
  }
}

TEST_F(SearchTest, WipedOutOpponentScoresTheFullWinWhateverTheWeights) {
  oracle::Board b = oracle::EmptyBoard(8);
  b.cell[1][1] = 0;  // a lone black piece on a -24 square
  LoadStack(b);
  EXPECT_EQ(BoardValue(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), 32000);
  EXPECT_EQ(BoardValueR(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), -32000);
  // From white's side black still has a piece: plain weights, sign by game.
  EXPECT_EQ(BoardValue(ai_board[0], AI_CELL_WHITE, AI_CELL_BLACK), 24);
  EXPECT_EQ(BoardValueR(ai_board[0], AI_CELL_WHITE, AI_CELL_BLACK), -24);
}

TEST_F(SearchTest, SixBySixCountsItsLastSquares) {
  // Only (5, 4) and (5, 5) are black: the evaluation and the final score see them.
  oracle::Board b = oracle::EmptyBoard(6);
  b.cell[5][4] = 0;
  b.cell[5][5] = 0;
  b.cell[0][0] = 1;
  LoadStack(b);
  EXPECT_EQ(EndGameBoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), 32001);
  oracle::Searcher s(6, false);
  EXPECT_EQ(BoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), s.Evaluate(b, 0));
  // Corner (5,5) is held: its edge neighbour (5,4) weighs 12; corner (0,0) held too.
  EXPECT_EQ(BoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), 99 + 12 - 99);
}

TEST_F(SearchTest, RandomnessOneEqualsNoneAndDrawsNothing) {
  AiSetRandomSource(CountingDraw);
  for (const VariantCase& v : all_variants) {
    oracle::Board b = PositionBoard(v.n);
    int player = EnginePositionOfSize(v.n).player;
    EngineResult plain = EngineSearch(b, v.anti, player, true, 3, 0);
    EngineResult one = EngineSearch(b, v.anti, player, true, 3, 1);
    EXPECT_EQ(one.answer, plain.answer);
    EXPECT_EQ(one.value, plain.value);
    EXPECT_EQ(one.nodes, plain.nodes);
  }
  EXPECT_EQ(draws, 0);
}

int32_t DrawZero() { return 0; }
int32_t DrawOne() { return 1; }
int32_t DrawTwo() { return 2; }

TEST_F(SearchTest, LeafScalingUsesTheFactorDrawnAtTheLeaf) {
  // Depth 1: the root value is minus the best scaled leaf. Maximum 9, randomness 3:
  // a source returning k gives the factor 9 - k, and v becomes (v / 9) * (9 - k),
  // truncated toward zero.
  int32_t (*sources[])() = {DrawZero, DrawOne, DrawTwo};
  bool saw_negative = false, saw_truncation = false;
  for (const VariantCase& v : all_variants) {
    oracle::Board b = PositionBoard(v.n);
    int player = EnginePositionOfSize(v.n).player;
    int best = -EngineSearch(b, v.anti, player, true, 1).value;
    saw_negative = saw_negative || best < 0;
    saw_truncation = saw_truncation || best % 9 != 0;
    for (int k = 0; k < 3; k++) {
      AiSetRandomSource(sources[k]);
      EngineResult r = EngineSearch(b, v.anti, player, true, 1, 3, 9);
      EXPECT_EQ(r.value, -((best / 9) * (9 - k))) << v.n << (v.anti ? " anti" : "") << " k " << k;
    }
  }
  EXPECT_TRUE(saw_negative);
  EXPECT_TRUE(saw_truncation);
}

TEST_F(SearchTest, RandomSearchMatchesTheOracleDrawForDraw) {
  AiSetRandomSource(CountingDraw);
  for (const VariantCase& v : all_variants) {
    const EnginePosition& p = EnginePositionOfSize(v.n);
    oracle::Board b = PositionBoard(v.n);
    for (int randomness : {2, 3, 8}) {
      draw_state = 7;
      EngineResult r = EngineSearch(b, v.anti, p.player, true, 3, randomness, 9);
      draw_state = 7;
      oracle::Searcher s(v.n, v.anti);
      s.randomness = randomness;
      s.max_randomness = 9;
      s.draw = OracleDraw;
      int ov = s.Root(b, p.player, true, 3);
      SCOPED_TRACE(testing::Message() << v.n << (v.anti ? " anti" : "") << " R " << randomness);
      EXPECT_EQ(r.answer, OracleAnswerSquare(s));
      EXPECT_EQ(r.value, ov);
      EXPECT_EQ(r.nodes, s.nodes);
    }
  }
}

TEST_F(SearchTest, SearchDrawsDoNotTouchTheProgramGenerator) {
  std::srand(77);
  int expected = std::rand();
  std::srand(77);
  AiSeedRandom(5);
  EngineSearch(PositionBoard(8), 0, EnginePositionOfSize(8).player, true, 3, 5, 9);
  EXPECT_EQ(std::rand(), expected);
}

TEST_F(SearchTest, SameSeedGivesTheSameRandomSearch) {
  oracle::Board b = PositionBoard(9);
  int player = EnginePositionOfSize(9).player;
  AiSeedRandom(1234);
  EngineResult a = EngineSearch(b, 0, player, true, 4, 4, 6);
  AiSeedRandom(1234);
  EngineResult c = EngineSearch(b, 0, player, true, 4, 4, 6);
  EXPECT_EQ(a.answer, c.answer);
  EXPECT_EQ(a.value, c.value);
  EXPECT_EQ(a.nodes, c.nodes);
  int x, y;
  AiSquareToXY(9, a.answer, &x, &y);
  EXPECT_TRUE(oracle::Legal(b, x, y, player));
}

TEST_F(SearchTest, AbortMakesEveryNodeReturnAtOnce) {
  LoadStack(PositionBoard(10));
  AiSetSearch(12, 0, 10, "test");
  calc_abort = 1;
  best_move[0] = 1234;
  EXPECT_EQ(MinMax10(ai_board, AiSquare(10, 1, 5), AI_CELL_BLACK, AI_CELL_WHITE, 0, -32767, 32767),
            0);
  EXPECT_EQ(ai_nodes, 1u);
  EXPECT_EQ(best_move[0], 1234);
}

TEST_F(SearchTest, DepthIsClampedToTheBoardStack) {
  struct Case {
    int asked, used;
  } cases[] = {{0, 1}, {-7, 1}, {1, 1}, {21, 21}, {22, 21}, {30, 21}};
  for (const Case& c : cases) {
    EngineLogStart();
    AiSetSearch(c.asked, 0, 10, "test");
    EXPECT_EQ(ai_depth, c.used) << c.asked;
    std::string text = "Invalid Depth Specified (" + std::to_string(c.asked) + ")";
    EXPECT_EQ(EngineLogCount("test", text.c_str()), c.asked == c.used ? 0 : 1) << c.asked;
  }
  // A last move on the board and depth 0 asked: the search still ends at depth 1.
  oracle::Board b = oracle::StartBoard(8);
  oracle::Play(b, 2, 4, 0);
  EngineResult r = EngineSearch(b, 0, 1, true, 0);
  EXPECT_EQ(r.answer, AiSquare(8, 2, 5));
}

TEST_F(SearchTest, MaximumRandomnessBelowOneIsRaisedToOne) {
  AiSetSearch(3, 3, 0, "test");
  EXPECT_EQ(ai_max_randomness, 1);
  oracle::Board b = PositionBoard(7);
  int player = EnginePositionOfSize(7).player;
  EngineResult r = EngineSearch(b, 0, player, true, 3, 3, 0);
  int x, y;
  AiSquareToXY(7, r.answer, &x, &y);
  EXPECT_TRUE(oracle::Legal(b, x, y, player));
}

}  // namespace
