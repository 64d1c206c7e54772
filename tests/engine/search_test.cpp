// The search: move generation, answers and node counts against the oracle, end
// scores, randomness, passes, abort and the bounds on depth and randomness.
#include "engine/ai_search.h"

#include "tests/engine/engine_log.h"
#include "tests/engine/engine_positions.h"
#include "tests/engine/engine_stack.h"
#include "tests/engine/mailbox_search.h"
#include "tests/engine/search_oracle.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct EngineResult {
  int value;
  int answer;  // search square or 2000
  uint64_t nodes;
};

EngineResult EngineSearch(const oracle::Board& b, char anti, int to_move, bool last_known,
                          int depth, int randomness = 0, int max_randomness = 10) {
  EngineLoadStack(b);
  calc_abort = 0;
  AiSetSearch(depth, randomness, max_randomness, "test");
  int v = AiSearchRoot(AiVariantIndex(b.n, anti), last_known ? AiSquare(b.n, 0, 0) : AI_PASS,
                       EngineSideCell(1 - to_move), EngineSideCell(to_move));
  return {v, best_move[0], ai_nodes};
}

// One search of a position with everything it leaves behind.
struct Tree {
  int value;
  uint64_t nodes;
  int32_t best[24];
  int32_t pos1, pos2;
};

// Searches the position of board size n (last move on the board, the computer to
// move) with the engine or with the plain mailbox search; randomness above 1 draws
// from the engine's generator seeded with seed.
Tree SearchTree(int n, char anti, int depth, bool plain_mailbox, int randomness = 0,
                uint32_t seed = 0) {
  const EnginePosition& p = EnginePositionOfSize(n);
  EngineLoadStack(EnginePositionOracleBoard(n));
  calc_abort = 0;
  calc_cur_thinking_pos1 = 0;
  calc_cur_thinking_pos2 = 0;
  std::fill(best_move, best_move + 24, -1);
  AiSetSearch(depth, randomness, 5, "test");
  AiSeedRandom(seed);
  const int variant = AiVariantIndex(n, anti), last = AiSquare(n, p.last_x, p.last_y);
  const uint8_t computer = EngineSideCell(p.player), mover = EngineSideCell(1 - p.player);
  Tree t;
  t.value = plain_mailbox ? mailbox::SearchRoot(variant, last, mover, computer)
                          : AiSearchRoot(variant, last, mover, computer);
  t.nodes = ai_nodes;
  std::copy(best_move, best_move + 24, t.best);
  t.pos1 = calc_cur_thinking_pos1.load();
  t.pos2 = calc_cur_thinking_pos2.load();
  return t;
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
  EngineLoadStack(oracle::StartBoard(8));
  for (int depth = 1; depth <= 8; depth++)
    EXPECT_EQ(EnginePerft(AI_VARIANT_8, 8, depth, AI_CELL_BLACK, AI_CELL_WHITE, 0),
              expected[depth - 1])
        << "depth " << depth;
}

TEST_F(SearchTest, PerftOfEverySizeMatchesTheOracle) {
  for (int n = 6; n <= 10; n++) {
    oracle::Board start = oracle::StartBoard(n);
    for (int depth = 1; depth <= 6; depth++) {
      EngineLoadStack(start);
      EXPECT_EQ(EnginePerft(AiVariantIndex(n, 0), n, depth, AI_CELL_BLACK, AI_CELL_WHITE, 0),
                oracle::Perft(start, 0, depth))
          << n << "x" << n << " depth " << depth;
    }
  }
}

// Positions of board size n that lead the rules along edges and corners, over long
// runs, and past the ends of lines, where a shift that wrapped onto the next line
// would find a square or a flip that is not there.
std::vector<oracle::Board> RulePositions(int n) {
  std::vector<oracle::Board> out = {oracle::StartBoard(n), EnginePositionOracleBoard(n)};
  // Full edge lines of one colour with the other at one end.
  oracle::Board edges = oracle::EmptyBoard(n);
  for (int i = 1; i < n - 1; i++)
    edges.cell[0][i] = edges.cell[n - 1][i] = edges.cell[i][0] = edges.cell[i][n - 1] = 1;
  edges.cell[0][0] = edges.cell[n - 1][n - 1] = 0;
  out.push_back(edges);
  // Every square white but a few: runs over the whole board.
  oracle::Board full = oracle::EmptyBoard(n);
  for (int x = 0; x < n; x++)
    for (int y = 0; y < n; y++)
      full.cell[x][y] = 1;
  full.cell[0][0] = full.cell[n - 1][0] = full.cell[n / 2][n / 2] = oracle::EMPTY;
  full.cell[0][n - 1] = full.cell[n - 1][n - 1] = full.cell[n / 2][0] = 0;
  out.push_back(full);
  // Line ends: black next to white pieces that reach the end of each line, and
  // empty squares at the start of the next line.
  oracle::Board ends = oracle::EmptyBoard(n);
  for (int x = 0; x < n; x += 2) {
    ends.cell[x][n - 3] = 0;
    ends.cell[x][n - 2] = ends.cell[x][n - 1] = 1;
    if (x + 1 < n) {
      ends.cell[x + 1][2] = 0;
      ends.cell[x + 1][1] = ends.cell[x + 1][0] = 1;
    }
  }
  out.push_back(ends);
  oracle::Board columns = oracle::EmptyBoard(n);
  for (int x = 0; x < n; x++)
    for (int y = 0; y < n; y++)
      columns.cell[x][y] = x == n - 1 || x == 0 ? 1 : (y % 3 == 0 ? 0 : oracle::EMPTY);
  out.push_back(columns);
  // Random positions, sparse to nearly full.
  uint32_t state = 99u + uint32_t(n);
  for (int empty_in_8 : {1, 3, 5}) {
    for (int k = 0; k < 30; k++) {
      oracle::Board b = oracle::EmptyBoard(n);
      for (int x = 0; x < n; x++)
        for (int y = 0; y < n; y++) {
          state = state * 1664525u + 1013904223u;
          int r = int(state >> 24);
          b.cell[x][y] = r % 8 < empty_in_8 ? oracle::EMPTY : (r / 8) % 2;
        }
      out.push_back(b);
    }
  }
  return out;
}

TEST_F(SearchTest, LegalSquaresAndFlipsMatchTheMailboxRules) {
  for (const EngineVariant& v : engine_variants) {
    const int variant = AiVariantIndex(v.n, v.anti);
    int legal = 0, flipped = 0;
    for (const oracle::Board& b : RulePositions(v.n)) {
      EngineLoadStack(b);
      for (uint8_t me : {AI_CELL_BLACK, AI_CELL_WHITE}) {
        const uint8_t opp = me == AI_CELL_BLACK ? AI_CELL_WHITE : AI_CELL_BLACK;
        for (int sq = 0; sq < AI_BOARD_CELLS; sq++) {
          const bool expected = mailbox::Legal(v.n, ai_board[0], sq, me, opp);
          ASSERT_EQ(AiLegalCheck(variant, ai_board[0], sq, me, opp), expected ? 1 : 0)
              << v.n << "x" << v.n << " square " << sq;
          legal += expected;
        }
        for (int x = 0; x < v.n; x++)
          for (int y = 0; y < v.n; y++) {
            const int sq = AiSquare(v.n, x, y);
            _AiBoard ours, theirs;
            std::memcpy(ours, ai_board[0], sizeof ours);
            std::memcpy(theirs, ai_board[0], sizeof theirs);
            switch (v.n) {
              case 6: v.anti ? MakeMove6R(ours, sq, me, opp) : MakeMove6(ours, sq, me, opp); break;
              case 7: v.anti ? MakeMove7R(ours, sq, me, opp) : MakeMove7(ours, sq, me, opp); break;
              case 8: v.anti ? MakeMoveR(ours, sq, me, opp) : MakeMove(ours, sq, me, opp); break;
              case 9: v.anti ? MakeMove9R(ours, sq, me, opp) : MakeMove9(ours, sq, me, opp); break;
              default: v.anti ? MakeMove10R(ours, sq, me, opp) : MakeMove10(ours, sq, me, opp); break;
            }
            mailbox::Play(v.n, theirs, sq, me, opp);
            ASSERT_EQ(std::memcmp(ours, theirs, sizeof ours), 0)
                << v.n << "x" << v.n << " move " << x << "," << y;
            int changed = 0;
            for (int i = 0; i < AI_BOARD_CELLS; i++)
              changed += i != sq && theirs[i] != ai_board[0][i];
            flipped += changed > 0;
          }
      }
    }
    EXPECT_GT(legal, 500) << v.n;  // the positions do lead somewhere
    EXPECT_GT(flipped, 500) << v.n;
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
  for (const EngineVariant& v : engine_variants) {
    const EnginePosition& p = EnginePositionOfSize(v.n);
    oracle::Board b = EnginePositionOracleBoard(v.n);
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

TEST_F(SearchTest, EngineVisitsTheMailboxSearchTreeOfEveryVariant) {
  // Node for node: the count, the root value, the best square of every depth and
  // the progress counters, deeper than the oracle goes, plain and with randomness 3
  // from a fixed seed.
  for (const EngineVariant& v : engine_variants) {
    for (int randomness : {0, 3}) {
      for (int depth = 1; depth <= 12; depth++) {
        SCOPED_TRACE(testing::Message() << v.n << "x" << v.n << (v.anti ? " anti" : "") << " R "
                                        << randomness << " depth " << depth);
        Tree m = SearchTree(v.n, v.anti, depth, true, randomness, 1234);
        Tree e = SearchTree(v.n, v.anti, depth, false, randomness, 1234);
        EXPECT_EQ(e.nodes, m.nodes);
        EXPECT_EQ(e.value, m.value);
        EXPECT_TRUE(std::equal(e.best, e.best + 24, m.best));
        EXPECT_EQ(e.pos1, m.pos1);
        EXPECT_EQ(e.pos2, m.pos2);
        if (m.nodes > 100000)
          break;
      }
    }
  }
}

TEST_F(SearchTest, ProgressCounterWalksTheWholeMoveOrderAtTheRoot) {
  const int lengths[] = {32, 40, 60, 72, 96};
  for (int n = 6; n <= 10; n++) {
    calc_cur_thinking_pos1 = 0;
    EngineSearch(EnginePositionOracleBoard(n), 0, EnginePositionOfSize(n).player, true, 2);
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
    EngineLoadStack(FullBoard(c.black));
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
  EngineLoadStack(b);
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
  EngineLoadStack(b);
  EXPECT_EQ(EndGameBoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), 32001);
  oracle::Searcher s(6, false);
  EXPECT_EQ(BoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), s.Evaluate(b, 0));
  // Corner (5,5) is held: its edge neighbour (5,4) weighs 12; corner (0,0) held too.
  EXPECT_EQ(BoardValue6(ai_board[0], AI_CELL_BLACK, AI_CELL_WHITE), 99 + 12 - 99);
}

TEST_F(SearchTest, RandomnessOneEqualsNoneAndDrawsNothing) {
  AiSetRandomSource(CountingDraw);
  for (const EngineVariant& v : engine_variants) {
    oracle::Board b = EnginePositionOracleBoard(v.n);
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
  for (const EngineVariant& v : engine_variants) {
    oracle::Board b = EnginePositionOracleBoard(v.n);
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
  for (const EngineVariant& v : engine_variants) {
    const EnginePosition& p = EnginePositionOfSize(v.n);
    oracle::Board b = EnginePositionOracleBoard(v.n);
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

int EngineDraw() { return AiRandom(); }

TEST_F(SearchTest, SeededRandomSearchMatchesTheOracle) {
  // The engine's own generator from a fixed seed, drawn by the engine and then by
  // the oracle: the same factors at the same nodes give the same tree.
  for (const EngineVariant& v : engine_variants) {
    const EnginePosition& p = EnginePositionOfSize(v.n);
    oracle::Board b = EnginePositionOracleBoard(v.n);
    for (int depth = 1; depth <= 4; depth++) {
      AiSeedRandom(2024);
      EngineResult r = EngineSearch(b, v.anti, p.player, true, depth, 3, 5);
      AiSeedRandom(2024);
      oracle::Searcher s(v.n, v.anti);
      s.randomness = 3;
      s.max_randomness = 5;
      s.draw = EngineDraw;
      int ov = s.Root(b, p.player, true, depth);
      SCOPED_TRACE(testing::Message() << v.n << (v.anti ? " anti" : "") << " depth " << depth);
      EXPECT_EQ(r.answer, OracleAnswerSquare(s));
      EXPECT_EQ(r.value, ov);
      EXPECT_EQ(r.nodes, s.nodes);
    }
  }
}

int32_t DrawSeven() { return 7; }

TEST_F(SearchTest, RandomnessAboveTheMaximumIsClampedToIt) {
  // Randomness 8 with maximum 5: unclamped, a draw of 7 makes the factor 5 - 7 = -2
  // and the search prefers its worst squares. Clamped to 5 the factor is 3.
  AiSetRandomSource(DrawSeven);
  for (const EngineVariant& v : engine_variants) {
    oracle::Board b = EnginePositionOracleBoard(v.n);
    int player = EnginePositionOfSize(v.n).player;
    SCOPED_TRACE(testing::Message() << v.n << (v.anti ? " anti" : ""));
    for (int depth : {1, 3}) {
      EngineResult clamped = EngineSearch(b, v.anti, player, true, depth, 8, 5);
      EXPECT_EQ(ai_randomness, 5);
      EngineResult at_max = EngineSearch(b, v.anti, player, true, depth, 5, 5);
      EXPECT_EQ(clamped.answer, at_max.answer);
      EXPECT_EQ(clamped.value, at_max.value);
      EXPECT_EQ(clamped.nodes, at_max.nodes);
    }
  }
  // On 8x8 the depth-1 answer takes the empty corner, as without randomness.
  EngineResult r = EngineSearch(EnginePositionOracleBoard(8), 0, EnginePositionOfSize(8).player, true, 1, 8, 5);
  EXPECT_EQ(r.answer, AiSquare(8, 0, 0));
  EXPECT_EQ(EngineSearch(EnginePositionOracleBoard(8), 0, EnginePositionOfSize(8).player, true, 1).answer,
            AiSquare(8, 0, 0));
}

TEST_F(SearchTest, SearchDrawsDoNotTouchTheProgramGenerator) {
  std::srand(77);
  int expected = std::rand();
  std::srand(77);
  AiSeedRandom(5);
  EngineSearch(EnginePositionOracleBoard(8), 0, EnginePositionOfSize(8).player, true, 3, 5, 9);
  EXPECT_EQ(std::rand(), expected);
}

TEST_F(SearchTest, SameSeedGivesTheSameRandomSearch) {
  oracle::Board b = EnginePositionOracleBoard(9);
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
  EngineLoadStack(EnginePositionOracleBoard(10));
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
  oracle::Board b = EnginePositionOracleBoard(7);
  int player = EnginePositionOfSize(7).player;
  EngineResult r = EngineSearch(b, 0, player, true, 3, 3, 0);
  int x, y;
  AiSquareToXY(7, r.answer, &x, &y);
  EXPECT_TRUE(oracle::Legal(b, x, y, player));
}

}  // namespace
