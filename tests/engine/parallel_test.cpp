// The root search on several threads against the serial search: answer and root
// value on every variant and position to the depth a few seconds allow, ties at the
// root among them; randomised searches reproducible for a seed and a thread count;
// the progress counters; the pool's threads made once.
#include "engine/ai_pool.h"
#include "engine/ai_search.h"

#include "tests/engine/engine_stack.h"
#include "tests/engine/search_oracle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr uint64_t kSerialNodeBudget = 60000;  // per search, in the slower builds
#else
constexpr uint64_t kSerialNodeBudget = 400000;
#endif

// A position with the side to move and the square of the last move (2000: none).
struct Position {
  std::string name;
  oracle::Board board;
  int to_move;
  int last;
};

bool CanMove(const oracle::Board& b, int p) {
  for (int x = 0; x < b.n; x++)
    for (int y = 0; y < b.n; y++)
      if (oracle::Legal(b, x, y, p))
        return true;
  return false;
}

// The positions of a board size: the fixed middle game, the opening after black's
// first square (its replies come in mirror pairs of equal value), and two of
// random play from the start, a third and a half full.
std::vector<Position> Positions(int n) {
  const EnginePosition& p = EnginePositionOfSize(n);
  std::vector<Position> out = {
      {"middle game", EnginePositionOracleBoard(n), p.player, AiSquare(n, p.last_x, p.last_y)}};
  oracle::Board open = oracle::StartBoard(n);
  for (int x = 0, done = 0; x < n && !done; x++)
    for (int y = 0; y < n && !done; y++)
      if (oracle::Legal(open, x, y, 0)) {
        oracle::Play(open, x, y, 0);
        out.push_back({"opening", open, 1, AiSquare(n, x, y)});
        done = 1;
      }
  uint32_t state = 4242u + uint32_t(n);
  for (int plies : {n * n / 3, n * n / 2}) {
    oracle::Board b = oracle::StartBoard(n);
    int side = 0, last = AI_PASS;
    for (int i = 0; i < plies || !CanMove(b, side); i++) {
      std::vector<std::pair<int, int>> legal;
      for (int x = 0; x < n; x++)
        for (int y = 0; y < n; y++)
          if (oracle::Legal(b, x, y, side))
            legal.push_back({x, y});
      if (!legal.empty()) {
        state = state * 1664525u + 1013904223u;
        auto [x, y] = legal[(state >> 8) % legal.size()];
        oracle::Play(b, x, y, side);
        last = AiSquare(n, x, y);
      } else {
        last = AI_PASS;
      }
      side = 1 - side;
    }
    out.push_back({"random play " + std::to_string(plies), b, side, last});
  }
  return out;
}

struct Result {
  int value;
  int answer;
  uint64_t nodes;
};

Result Search(const Position& p, char anti, int depth, int threads, int randomness = 0,
              uint32_t seed = 0) {
  EngineLoadStack(p.board);
  calc_abort = 0;
  calc_cur_thinking_pos1 = 0;
  calc_cur_thinking_pos2 = 0;
  AiSetSearch(depth, randomness, 5, "test");
  AiSetThreads(threads);
  AiSeedRandom(seed);
  const int v = AiSearchRoot(AiVariantIndex(p.board.n, anti), p.last,
                             EngineSideCell(1 - p.to_move), EngineSideCell(p.to_move));
  AiSetThreads(1);
  return {v, best_move[0], ai_nodes};
}

typedef int (*MinMaxFn)(_AiBoard*, int, uint8_t, uint8_t, int, int, int);

// Indexed by variant.
const MinMaxFn minmax[AI_NUM_VARIANTS] = {
    MinMax, MinMax10, MinMax10R, MinMax6, MinMax6R, MinMax7, MinMax7R, MinMax9, MinMax9R, MinMaxR,
};

// The root squares after `answer` in the move order whose value, for the side to
// move, reaches `value` (the answer's): they lose the tie to the answer.
int TiedLaterSquares(const Position& p, char anti, int depth, int answer, int value) {
  const int variant = AiVariantIndex(p.board.n, anti);
  const uint8_t mover = EngineSideCell(p.to_move), other = EngineSideCell(1 - p.to_move);
  const int32_t* m = ai_variants[variant].moves;
  while (*m && *m != answer)
    m++;
  int tied = 0;
  for (m = *m ? m + 1 : m; *m; m++) {
    EngineLoadStack(p.board);
    if (!AiLegalCheck(variant, ai_board[0], *m, mover, other))
      continue;
    // The square played on board 1, with the window that tells "at least value".
    AiSetSearch(depth, 0, 5, "test");
    tied += minmax[variant](ai_board, *m, mover, other, 1, -value, -value + 1) >= value;
  }
  return tied;
}

class ParallelTest : public ::testing::Test {
 protected:
  void SetUp() override { calc_abort = 0; }
  void TearDown() override {
    AiSetThreads(1);
    calc_abort = 0;
  }
};

TEST_F(ParallelTest, AnswerAndRootValueAreThoseOfTheSerialSearchOnEveryVariant) {
  // Depth by depth until the serial search passes the budget, with 3 threads and
  // with more threads than most machines have; without randomness and with
  // randomness 1, which is none.
  int parallel_cases = 0, ties = 0;
  for (const EngineVariant& v : engine_variants) {
    for (const Position& p : Positions(v.n)) {
      for (int depth = 1; depth <= 12; depth++) {
        SCOPED_TRACE(testing::Message() << v.n << "x" << v.n << (v.anti ? " anti " : " ")
                                        << p.name << " depth " << depth);
        const Result serial = Search(p, v.anti, depth, 1);
        for (int threads : {3, 9}) {
          const Result parallel = Search(p, v.anti, depth, threads, threads == 9 ? 1 : 0);
          EXPECT_EQ(parallel.answer, serial.answer) << threads << " threads";
          EXPECT_EQ(parallel.value, serial.value) << threads << " threads";
        }
        if (depth >= AI_PARALLEL_DEPTH) {
          parallel_cases++;
          if (serial.answer != AI_PASS && depth <= 7)
            ties += TiedLaterSquares(p, v.anti, depth, serial.answer, -serial.value) > 0;
        }
        if (serial.nodes > kSerialNodeBudget)
          break;
      }
    }
  }
  // The table does reach the parallel search, and squares that tie with the answer.
  EXPECT_GT(parallel_cases, 60);
  EXPECT_GT(ties, 10);
}

TEST_F(ParallelTest, RandomisedSearchIsReproducibleForASeedAndAThreadCount) {
  for (const EngineVariant& v : engine_variants) {
    const Position p = Positions(v.n)[2];
    const int depth = v.n <= 7 ? 8 : 6;
    std::set<std::pair<int, int>> outcomes;
    for (uint32_t seed = 1; seed <= 6; seed++) {
      SCOPED_TRACE(testing::Message() << v.n << "x" << v.n << (v.anti ? " anti" : "") << " seed "
                                      << seed);
      const Result a = Search(p, v.anti, depth, 4, 5, seed);
      const Result b = Search(p, v.anti, depth, 4, 5, seed);
      EXPECT_EQ(a.answer, b.answer);
      EXPECT_EQ(a.value, b.value);
      EXPECT_EQ(a.nodes, b.nodes);
      int x, y;
      AiSquareToXY(v.n, a.answer, &x, &y);
      EXPECT_TRUE(oracle::Legal(p.board, x, y, p.to_move));
      outcomes.insert({a.answer, a.value});
    }
    // The seed does reach the leaves.
    EXPECT_GT(outcomes.size(), 1u) << v.n << (v.anti ? " anti" : "");
  }
}

TEST_F(ParallelTest, ProgressWalksTheWholeMoveOrderAtTheRoot) {
  const int lengths[] = {32, 40, 60, 72, 96};
  for (const EngineVariant& v : engine_variants) {
    for (int randomness : {0, 3}) {
      Search(Positions(v.n)[0], v.anti, 6, 4, randomness, 7);
      EXPECT_EQ(calc_cur_thinking_pos1.load(), lengths[v.n - 6]) << v.n << " R " << randomness;
      EXPECT_GT(calc_cur_thinking_pos2.load(), 0) << v.n << " R " << randomness;
    }
  }
}

TEST_F(ParallelTest, PoolThreadsAreMadeOnceAndReused) {
  const Position p = Positions(8)[0];
  Search(p, 0, 7, 4);
  const int made = AiPoolThreadsMade();
  EXPECT_GE(made, 3);
  for (int i = 0; i < 5; i++)
    Search(p, i % 2, 7, 1 + i % 4);
  EXPECT_EQ(AiPoolThreadsMade(), made);
  EXPECT_EQ(AiPoolBusy(), 0);
}

TEST_F(ParallelTest, AbortedSearchLeavesTheAnswerAlone) {
  const Position p = Positions(10)[0];
  EngineLoadStack(p.board);
  AiSetSearch(12, 0, 10, "test");
  AiSetThreads(4);
  calc_abort = 1;
  best_move[0] = 1234;
  EXPECT_EQ(AiSearchRoot(AI_VARIANT_10, p.last, EngineSideCell(1 - p.to_move),
                         EngineSideCell(p.to_move)),
            0);
  EXPECT_EQ(best_move[0], 1234);
  EXPECT_EQ(AiPoolBusy(), 0);
}

}  // namespace
