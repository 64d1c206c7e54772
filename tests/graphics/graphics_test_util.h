// Helpers of the graphics tests: a fresh log per test, a look through its
// pending messages, picture fixtures written with the toolkit's writers.
#pragma once

#include "core/com_debug.h"
#include "tests/support/test_support.h"
#include "tools/common/image_write.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline std::string& TestLogPath() {
  static std::string path;
  return path;
}

// Starts an empty log in a temporary folder.
inline void TestLogReset() {
  DebugReset();
  TestLogPath() = TestMakeTempDir("log") + "/LogFileFull.txt";
  DebugSetLogFilename(TestLogPath().c_str(), 1);
}

// The log file written since the reset, with any lines still pending.
inline std::string TestLogLines() {
  std::string all;
  if (FILE* f = std::fopen(TestLogPath().c_str(), "rb")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) all.append(buffer, n);
    std::fclose(f);
  }
  for (int i = 0; i < DebugGetNumMessages(); i++) {
    _DebugMsg* m = DebugGetMessage(i);
    if (m) all += std::string(m->text) + "\r\n";
  }
  return all;
}

inline bool TestLogHas(const std::string& text) { return TestLogLines().find(text) != std::string::npos; }

inline std::string TestWriteFixture(const std::string& dir, const std::string& name,
                                    const std::vector<uint8_t>& bytes) {
  std::string path = dir + "/" + name;
  EXPECT_TRUE(ImageWriteFile(path, bytes)) << path;
  return path;
}

// A w x h picture of R, G, B bytes, rows from the top, where every pixel differs:
// r = 10 * x + 1, g = 10 * y + 2, b = 200 - x - y (for pictures up to 20 x 20).
inline std::vector<uint8_t> TestPattern(int w, int h) {
  std::vector<uint8_t> p;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      p.push_back(static_cast<uint8_t>(10 * x + 1));
      p.push_back(static_cast<uint8_t>(10 * y + 2));
      p.push_back(static_cast<uint8_t>(200 - x - y));
    }
  return p;
}

inline void TestPut32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The first keep bytes of a file.
inline std::vector<uint8_t> TestCut(std::vector<uint8_t> b, size_t keep) {
  if (keep < b.size()) b.erase(b.begin() + static_cast<std::ptrdiff_t>(keep), b.end());
  return b;
}

inline void TestPut16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
