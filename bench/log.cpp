// The log's cost per report: each report is formatted, stored and written to the
// file at once (opened and closed each time, so that the log survives a crash).
#include "bench/bench_main.h"

#include "core/com_debug.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string TempLogPath() {
  char tmpl[] = "/tmp/quillmere-bench-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  return std::string(dir ? dir : "/tmp") + "/LogFileFull.txt";
}

void BM_LogReport(benchmark::State& state) {
  std::string path = TempLogPath();
  DebugReset();
  DebugSetLogFilename(path.c_str(), 1);
  std::string text(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state) DebugError("Bench", "%s", text.c_str());
  state.SetItemsProcessed(state.iterations());
  DebugReset();
  std::remove(path.c_str());
  rmdir(path.substr(0, path.rfind('/')).c_str());
}

BENCHMARK(BM_LogReport)->Arg(16)->Arg(600);

}  // namespace
