// Test helper: collects the log lines made during one test. The log is opened
// again (a program run before may have closed it) and pointed at a fresh file, and the standard error stream is captured as well (a log that
// only prints there is seen too). Has(function, text) looks for the line
// "( function )    text".
#pragma once

#include "core/com_debug.h"
#include "tests/support/test_support.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class LogCapture {
 public:
  LogCapture() {
    std::string dir = TestMakeTempDir("log");
    log_path_ = dir + "/log.txt";
    err_path_ = dir + "/stderr.txt";
    DebugReset();
    DebugSetLogFilename(log_path_.c_str(), 1);
    fflush(stderr);
    saved_err_ = dup(2);
    FILE* f = fopen(err_path_.c_str(), "w");
    if (f) {
      dup2(fileno(f), 2);
      fclose(f);
    }
  }
  ~LogCapture() { Restore(); }

  // Everything logged so far.
  std::string Text() {
    fflush(stderr);
    return Read(log_path_) + Read(err_path_);
  }
  bool Has(const std::string& function, const std::string& text) {
    return Text().find("( " + function + " )    " + text) != std::string::npos;
  }
  bool HasText(const std::string& text) { return Text().find(text) != std::string::npos; }
  // Number of times a text was logged (a log that writes both places counts once).
  int Count(const std::string& text) {
    fflush(stderr);
    int in_log = CountIn(Read(log_path_), text), in_err = CountIn(Read(err_path_), text);
    return in_log > in_err ? in_log : in_err;
  }
  bool Empty() { return Text().empty(); }

 private:
  void Restore() {
    if (saved_err_ >= 0) {
      fflush(stderr);
      dup2(saved_err_, 2);
      close(saved_err_);
      saved_err_ = -1;
    }
  }
  static int CountIn(const std::string& all, const std::string& text) {
    int n = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) n++;
    return n;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string log_path_, err_path_;
  int saved_err_ = -1;
};
