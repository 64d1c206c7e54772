// The desktop's opener started for real, with a stand-in "xdg-open" first on
// the PATH (a script that writes down its arguments and fails for a target
// with "fail" in it), so that no viewer starts: one argument, no shell, failures
// reported once by a later poll, every opener reaped.
#include "tests/support/test_support.h"

#include "platform/plat_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Opener : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestMakeTempDir("opener");
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    TestWriteFile(dir_ + "/xdg-open",
                  "#!/bin/sh\n"
                  "printf '%s|%s\\n' \"$#\" \"$1\" >> \"" + dir_ + "/args\"\n"
                  "case \"$1\" in *fail*) exit 4 ;; esac\n"
                  "exit 0\n");
    chmod((dir_ + "/xdg-open").c_str(), 0755);
    setenv("PATH", (dir_ + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override { setenv("PATH", saved_path_.c_str(), 1); }

  // The lines the stand-in wrote, once there are n of them (or after 10 s).
  std::vector<std::string> Args(size_t n) {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000 && lines.size() < n; i++) {
      if (i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      lines.clear();
      std::istringstream in(fs::exists(dir_ + "/args") ? TestReadFile(dir_ + "/args") : "");
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
  }
  // The failures reported until every opener has ended and been reaped (10 s at most).
  static std::vector<std::string> Failures() {
    std::vector<std::string> failed;
    for (int i = 0; i < 1000; i++) {
      char target[256];
      while (PlatOpenDocumentFailed(target, sizeof target)) failed.push_back(target);
      int status = 0;
      if (waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD) break;  // nothing left to reap
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return failed;
  }

  std::string dir_, saved_path_;
};

TEST_F(Opener, FailuresAreReportedOnceAndEveryOpenerIsReaped) {
  const std::vector<std::string> targets = {"file:///opt/q/Help_E.html", "https://example.org/fail?a=1&b=2",
                                            "/tmp/a b; touch pwned $(touch pwned2)"};
  for (const std::string& t : targets) EXPECT_EQ(PlatOpenDocument(t.c_str()), 1) << t;
  const std::vector<std::string> args = Args(targets.size());
  ASSERT_EQ(args.size(), targets.size());
  for (const std::string& t : targets)
    EXPECT_NE(std::find(args.begin(), args.end(), "1|" + t), args.end()) << "one argument, as given: " << t;
  EXPECT_EQ(Failures(), std::vector<std::string>{"https://example.org/fail?a=1&b=2"});
  char target[64];
  EXPECT_EQ(PlatOpenDocumentFailed(target, sizeof target), 0) << "each failure once";
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(Opener, WithoutAnOpenerNothingStarts) {
  setenv("PATH", TestMakeTempDir("empty").c_str(), 1);
  EXPECT_EQ(PlatOpenDocument("https://example.org/"), 0);
  EXPECT_EQ(PlatOpenDocument(""), 0);
  EXPECT_EQ(PlatOpenDocument(nullptr), 0);
  EXPECT_TRUE(Failures().empty());
}

}  // namespace
