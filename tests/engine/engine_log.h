// Log checks for the engine's tests: the log goes to a file of the test's own.
#pragma once

#include "core/com_debug.h"
#include "tests/support/test_support.h"

#include <fstream>
#include <sstream>
#include <string>

// Starts an empty log file in a fresh folder.
inline void EngineLogStart() {
  DebugReset();
  static int round = 0;
  std::string dir = TestMakeTempDir(("engine-log-" + std::to_string(round++)).c_str());
  DebugSetLogFilename((dir + "/LogFileFull.txt").c_str(), 1);
}

// Counts the log lines reported under function whose message is text.
inline int EngineLogCount(const char* function, const char* text) {
  std::ifstream in(DebugGetLogFilename(), std::ios::binary);
  std::string line, tail = std::string("( ") + function + " )    " + text;
  int count = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      count++;
  }
  return count;
}

// The number of lines in the log.
inline int EngineLogLines() {
  std::ifstream in(DebugGetLogFilename(), std::ios::binary);
  std::string line;
  int count = 0;
  while (std::getline(in, line))
    count++;
  return count;
}
