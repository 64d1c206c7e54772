// The engine's search on fixed middle-game positions of every board type, depths 1
// to 12 (1 to 6 with --small): the answer, the root value, the node count (calls
// of the search, root and leaves included: a fingerprint of the tree) and nodes
// per second. Then, per board type, the engine's search and the plain mailbox
// search side by side on one position and depth: both must visit the same tree;
// their nodes per second and the ratio. Then the search on every thread of the
// machine against the serial one at every depth (the same answer and root value,
// or the entry fails), with both times and their ratio; and, per board type at
// one deep depth, the time and speed-up on 1, 2, 4 and all threads.
#include "bench/bench_main.h"
#include "engine/ai_pool.h"
#include "engine/ai_search.h"
#include "engine/calc.h"
#include "tests/engine/engine_positions.h"
#include "tests/engine/engine_stack.h"
#include "tests/engine/mailbox_search.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

void LoadPosition(const EnginePosition& p) { EngineLoadStack(EnginePositionOracleBoard(p.n)); }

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

// threads: 1 is the serial search; 0 the plain mailbox search.
Run TimedSearch(const EnginePosition& p, int variant, int depth, int threads) {
  const uint8_t computer = p.player == 0 ? AI_CELL_BLACK : AI_CELL_WHITE;
  const uint8_t mover = computer == AI_CELL_BLACK ? AI_CELL_WHITE : AI_CELL_BLACK;
  const int last = AiSquare(p.n, p.last_x, p.last_y);
  LoadPosition(p);
  AiSetSearch(depth, 0, 10, "bench");
  AiSetThreads(std::max(threads, 1));
  auto start = std::chrono::steady_clock::now();
  int v = threads == 0 ? mailbox::SearchRoot(variant, last, mover, computer)
                       : AiSearchRoot(variant, last, mover, computer);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  AiSetThreads(1);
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
    Run m = TimedSearch(p, variant, depth, 0);
    Run e = TimedSearch(p, variant, depth, 1);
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

// Threads of the machine: all its processors.
int AllThreads() { return AiPoolDefaultWorkers() + 1; }

// The serial search's answer where it takes too long to run here: 10x10 at depth
// 12 (63,147,510,556 nodes; 2500 s on one thread of an 8-core machine).
bool SerialReference(int n, char anti, int depth, Run* out) {
  if (n != 10 || anti || depth != 12)
    return false;
  *out = {-112, AiSquare(10, 9, 1), 63147510556ull, 2500.0};
  return true;
}

// The search on every thread against the serial search: the same answer and root
// value, or the entry fails. Times are the best of the iterations.
void BM_Parallel(benchmark::State& state, int n, char anti) {
  const EnginePosition& p = EnginePositionOfSize(n);
  const int depth = static_cast<int>(state.range(0));
  const int variant = AiVariantIndex(n, anti);
  if (bench_small() && depth > 6) {
    for (auto _ : state)
      state.SetIterationTime(0);
    state.SetLabel("not run with --small");
    return;
  }
  calc_abort = 0;
  Run serial{}, parallel{};
  double best_serial = 1e30, best_parallel = 1e30;
  for (auto _ : state) {
    if (!SerialReference(n, anti, depth, &serial))
      serial = TimedSearch(p, variant, depth, 1);
    parallel = TimedSearch(p, variant, depth, AllThreads());
    state.SetIterationTime(parallel.seconds);
    if (serial.answer != parallel.answer || serial.value != parallel.value) {
      state.SkipWithError("the parallel search's answer is not the serial search's");
      return;
    }
    best_serial = std::min(best_serial, serial.seconds);
    best_parallel = std::min(best_parallel, parallel.seconds);
  }
  int x = -1, y = -1;
  if (parallel.answer != AI_PASS)
    AiSquareToXY(n, parallel.answer, &x, &y);
  state.counters["threads"] = AllThreads();
  state.counters["serial_s"] = best_serial;
  state.counters["parallel_s"] = best_parallel;
  state.counters["ratio"] = best_serial / best_parallel;
  state.counters["nodes"] = static_cast<double>(parallel.nodes);
  char label[160];
  std::snprintf(label, sizeof label, "answer %d,%d value %d serial %.3g s parallel %.3g s ratio %.2f",
                x, y, parallel.value, best_serial, best_parallel, best_serial / best_parallel);
  state.SetLabel(label);
}

// One board type at one depth on a number of threads (range 0): the time and the
// speed-up against the serial search, whose answer and root value it must give.
void BM_Threads(benchmark::State& state, int n, char anti, int depth, int small_depth) {
  // The serial run of each board type and depth: the best of the one-thread entry,
  // or one run made for an entry of more threads.
  static std::map<std::pair<int, int>, Run> serial_of;
  const EnginePosition& p = EnginePositionOfSize(n);
  const int variant = AiVariantIndex(n, anti);
  const int threads = static_cast<int>(state.range(0));
  if (bench_small())
    depth = small_depth;
  calc_abort = 0;
  Run& serial = serial_of[{n * 2 + anti, depth}];
  if (threads > 1 && serial.seconds == 0)
    serial = TimedSearch(p, variant, depth, 1);
  double best = 1e30;
  Run run{};
  for (auto _ : state) {
    run = TimedSearch(p, variant, depth, threads);
    state.SetIterationTime(run.seconds);
    if (threads == 1 && (serial.seconds == 0 || run.seconds < serial.seconds))
      serial = run;
    if (run.answer != serial.answer || run.value != serial.value) {
      state.SkipWithError("the answer is not the serial search's");
      return;
    }
    best = std::min(best, run.seconds);
  }
  state.counters["speedup"] = serial.seconds / best;
  state.counters["nodes"] = static_cast<double>(run.nodes);
  char label[96];
  std::snprintf(label, sizeof label, "depth %d %d threads %.3g s speed-up %.2f", depth, threads,
                best, serial.seconds / best);
  state.SetLabel(label);
}

const struct {
  const char* name;
  int n;
  char anti;
  int compare_depth;  // a depth of some million nodes for the side-by-side run
  int threads_depth;  // a deep depth whose serial search takes seconds
} board_types[] = {
    {"6x6", 6, 0, 12, 12},       {"7x7", 7, 0, 11, 12},       {"8x8", 8, 0, 10, 12},
    {"9x9", 9, 0, 9, 11},        {"10x10", 10, 0, 9, 11},     {"6x6_anti", 6, 1, 12, 12},
    {"7x7_anti", 7, 1, 11, 12},  {"8x8_anti", 8, 1, 10, 12},  {"9x9_anti", 9, 1, 9, 11},
    {"10x10_anti", 10, 1, 9, 11},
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
  for (const auto& t : board_types) {
    for (int depth = 1; depth <= 12; depth++)
      benchmark::RegisterBenchmark((std::string("Parallel/") + t.name).c_str(), BM_Parallel, t.n,
                                   t.anti)
          ->Arg(depth)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(depth >= 7 ? 1 : 5);
  }
  std::set<int> thread_counts = {1, 2, 4, AllThreads()};
  for (const auto& t : board_types) {
    auto* b = benchmark::RegisterBenchmark((std::string("Threads/") + t.name).c_str(), BM_Threads,
                                           t.n, t.anti, t.threads_depth, 6);
    for (int threads : thread_counts)
      b->Arg(threads);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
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
