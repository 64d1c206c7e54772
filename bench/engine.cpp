// The engine's search on fixed middle-game positions of every board type, depths 1
// to 12 (1 to 6 with --small): the answer, the root value, the node count (calls
// of the search, root and leaves included: a fingerprint of the tree) and nodes
// per second. Then, per board type, the engine's search and the plain mailbox
// search side by side on one position and depth: both must visit the same tree;
// their nodes per second and the ratio.
#include "bench/bench_main.h"
#include "engine/ai_search.h"
#include "engine/calc.h"
#include "tests/engine/engine_positions.h"
#include "tests/engine/mailbox_search.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
  int answer = AI_PASS, value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadPosition(p);
    AiSetSearch(depth, 0, 10, "bench");
    state.ResumeTiming();
    value = AiSearchRoot(variant, AiSquare(n, p.last_x, p.last_y), mover, computer);
    benchmark::DoNotOptimize(value);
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
  state.SetLabel("answer " + std::to_string(x) + "," + std::to_string(y) + " value " +
                 std::to_string(value) + " nodes " + std::to_string(nodes));
}

// One search of a position, timed.
struct Run {
  int value, answer;
  uint64_t nodes;
  double seconds;
};

Run TimedSearch(const EnginePosition& p, int variant, int depth, bool plain_mailbox) {
  const uint8_t computer = p.player == 0 ? AI_CELL_BLACK : AI_CELL_WHITE;
  const uint8_t mover = computer == AI_CELL_BLACK ? AI_CELL_WHITE : AI_CELL_BLACK;
  const int last = AiSquare(p.n, p.last_x, p.last_y);
  LoadPosition(p);
  AiSetSearch(depth, 0, 10, "bench");
  auto start = std::chrono::steady_clock::now();
  int v = plain_mailbox ? mailbox::SearchRoot(variant, last, mover, computer)
                        : AiSearchRoot(variant, last, mover, computer);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {v, best_move[0], ai_nodes, took.count()};
}

// Both searches in turn, the best time of each over the iterations.
void BM_Compare(benchmark::State& state, int n, char anti, int depth, int small_depth) {
  const EnginePosition& p = EnginePositionOfSize(n);
  const int variant = AiVariantIndex(n, anti);
  if (bench_small())
    depth = small_depth;
  calc_abort = 0;
  double best_mailbox = 1e30, best_engine = 1e30;
  uint64_t nodes = 0;
  for (auto _ : state) {
    Run m = TimedSearch(p, variant, depth, true);
    Run e = TimedSearch(p, variant, depth, false);
    if (m.nodes != e.nodes || m.answer != e.answer || m.value != e.value) {
      state.SkipWithError("the two searches visited different trees");
      return;
    }
    nodes = e.nodes;
    best_mailbox = std::min(best_mailbox, m.seconds);
    best_engine = std::min(best_engine, e.seconds);
  }
  const double mailbox_rate = double(nodes) / best_mailbox, engine_rate = double(nodes) / best_engine;
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["mailbox_nodes_per_s"] = mailbox_rate;
  state.counters["engine_nodes_per_s"] = engine_rate;
  state.counters["ratio"] = engine_rate / mailbox_rate;
  char label[96];
  std::snprintf(label, sizeof label, "depth %d nodes %llu ratio %.2f", depth,
                static_cast<unsigned long long>(nodes), engine_rate / mailbox_rate);
  state.SetLabel(label);
}

const struct {
  const char* name;
  int n;
  char anti;
  int compare_depth;  // a depth of some million nodes for the side-by-side run
} board_types[] = {
    {"6x6", 6, 0, 12},      {"7x7", 7, 0, 11},      {"8x8", 8, 0, 10},      {"9x9", 9, 0, 9},
    {"10x10", 10, 0, 9},    {"6x6_anti", 6, 1, 12}, {"7x7_anti", 7, 1, 11}, {"8x8_anti", 8, 1, 10},
    {"9x9_anti", 9, 1, 9},  {"10x10_anti", 10, 1, 9},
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
  for (const auto& t : board_types)
    benchmark::RegisterBenchmark((std::string("Compare/") + t.name).c_str(), BM_Compare, t.n,
                                 t.anti, t.compare_depth, 4)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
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
