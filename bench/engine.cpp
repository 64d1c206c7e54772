// The engine's search on fixed middle-game positions of every board type, depths 1
// to 12 (1 to 6 with --small): the answer, the node count (calls of the search,
// root and leaves included: a fingerprint of the tree) and nodes per second.
#include "bench/bench_main.h"
#include "engine/ai_search.h"
#include "engine/calc.h"
#include "tests/engine/engine_positions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <string>

namespace {

void LoadPosition(const EnginePosition& p) {
  std::memset(ai_board, 0, sizeof ai_board);
  int8_t game[100];
  EnginePositionBoard(p, game);
  for (int k = 0; k < AI_STACK_BOARDS; k++)
    for (int x = 0; x < p.n; x++)
      for (int y = 0; y < p.n; y++) {
        int8_t c = game[x * 10 + y];
        ai_board[k][AiSquare(p.n, x, y)] =
            c == 0 ? AI_CELL_BLACK : c == 1 ? AI_CELL_WHITE : AI_CELL_EMPTY;
      }
}

void BM_Search(benchmark::State& state, int n, char anti) {
  const EnginePosition& p = EnginePositionOfSize(n);
  const int depth = static_cast<int>(state.range(0));
  const int variant = AiVariantIndex(n, anti);
  if (bench_small() && depth > 6) {
    // The quick pass stops at depth 6.
    for (auto _ : state) {
    }
    state.SetLabel("not run with --small");
    return;
  }
  const uint8_t computer = p.player == 0 ? AI_CELL_BLACK : AI_CELL_WHITE;
  const uint8_t mover = computer == AI_CELL_BLACK ? AI_CELL_WHITE : AI_CELL_BLACK;
  calc_abort = 0;
  uint64_t nodes = 0, total = 0;
  int answer = AI_PASS;
  for (auto _ : state) {
    state.PauseTiming();
    LoadPosition(p);
    AiSetSearch(depth, 0, 10, "bench");
    state.ResumeTiming();
    benchmark::DoNotOptimize(AiSearchRoot(variant, AiSquare(n, p.last_x, p.last_y), mover, computer));
    nodes = ai_nodes;
    total += nodes;
    answer = best_move[0];
  }
  int x = -1, y = -1;
  if (answer != AI_PASS)
    AiSquareToXY(n, answer, &x, &y);
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
  // The exact count as well: the counter column rounds large counts.
  state.SetLabel("answer " + std::to_string(x) + "," + std::to_string(y) + " nodes " +
                 std::to_string(nodes));
}

const struct {
  const char* name;
  int n;
  char anti;
} board_types[] = {
    {"6x6", 6, 0}, {"7x7", 7, 0}, {"8x8", 8, 0}, {"9x9", 9, 0}, {"10x10", 10, 0},
    {"6x6_anti", 6, 1}, {"7x7_anti", 7, 1}, {"8x8_anti", 8, 1}, {"9x9_anti", 9, 1}, {"10x10_anti", 10, 1},
};

// bench_small() is only known once main has read the arguments, so every depth is
// registered and the deep ones return at once under --small.
const int registered = [] {
  for (const auto& t : board_types) {
    for (int depth = 1; depth <= 12; depth++) {
      auto* b = benchmark::RegisterBenchmark((std::string("Search/") + t.name).c_str(), BM_Search,
                                             t.n, t.anti);
      b->Arg(depth)->Unit(benchmark::kMillisecond);
      // Deep searches take long enough for one pass; one pass also keeps the
      // skipped depths of --small from spinning an empty loop.
      if (depth >= 7)
        b->Iterations(1);
    }
  }
  return 0;
}();

// Time from CalcCleanup to its return while the task runs a 10x10 depth-12 search.
void BM_AbortLatency(benchmark::State& state) {
  const EnginePosition& p = EnginePositionOfSize(10);
  int8_t game[100];
  EnginePositionBoard(p, game);
  const _PlayMove last = {int8_t(p.last_x), int8_t(p.last_y), 0};
  calc_anti = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CalcSetLevel(12, 0);
    CalcStartThinking(game, p.n, p.player, p.moves_played, last, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state.ResumeTiming();
    CalcCleanup();
  }
}
BENCHMARK(BM_AbortLatency)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
