// Shared main of the benchmark programs: strips "--small" before Google Benchmark
// sees the arguments.
#include "bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// Keeps "--small" in a flag and passes the other arguments on in a new list; the flag is set only
// inside main, so code running during static initialisation still reads false.
static bool bench_small_flag = false;

bool bench_small() { return bench_small_flag; }
const char* bench_resource_dir() { return QM_BENCH_RESOURCE_DIR; }

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; i++) {
    if (std::strcmp(argv[i], "--small") == 0)
      bench_small_flag = true;
    else
      args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  // An argument Google Benchmark does not know ends the program before any run.
  if (benchmark::ReportUnrecognizedArguments(n, args.data()))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
