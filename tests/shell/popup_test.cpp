// Standard alerts: length rules, the replacement seam, alerts from other
// threads, and the opener's failures reported.
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "shell/com_popup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

class Popup : public testing::Test {
 protected:
  void SetUp() override {
    DebugReset();
    path_ = TestMakeTempDir("popup") + "/log.txt";
    DebugSetLogFilename(path_.c_str(), 1);
  }
  void TearDown() override { DebugReset(); }
  std::string Log() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path_;
};

TEST_F(Popup, TextOf254IsShownAnd255Refused) {
  std::string ok(254, 'k');
  ComWinPopupMessage("T", ok.c_str(), 3);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "T");
  EXPECT_EQ(alerts[0].text, ok);
  EXPECT_EQ(alerts[0].type, 3);

  // Each refusal is logged, the question's under the alert's name too.
  std::string too_long(255, 'x');
  const std::string line = " <ERROR>  ( ComWinPopupMessage )    String too long <" + too_long + ">\r\n";
  ComWinPopupMessage("T", too_long.c_str(), 1);
  EXPECT_TRUE(TestTakeAlerts().empty());
  EXPECT_EQ(Log(), line);
  EXPECT_EQ(ComWinPopupOkCancel("T", too_long.c_str()), 0);
  EXPECT_TRUE(TestTakeAlerts().empty());
  EXPECT_EQ(Log(), line + line);
}

TEST_F(Popup, NullTextIsLoggedNotShown) {
  ComWinPopupMessage("T", nullptr, 1);
  EXPECT_TRUE(TestTakeAlerts().empty());
  EXPECT_EQ(Log(), " <ERROR>  ( ComWinPopupMessage )    Main string not set\r\n");
  EXPECT_EQ(ComWinPopupOkCancel("T", nullptr), 0);
}

TEST_F(Popup, OkCancelReturnsTheAnswer) {
  TestSetOkCancelAnswer(1);
  EXPECT_EQ(ComWinPopupOkCancel("Q", "Sure?"), 1);
  TestSetOkCancelAnswer(0);
  EXPECT_EQ(ComWinPopupOkCancel("Q", "Sure?"), 0);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].text, "Sure?");
  EXPECT_EQ(alerts[0].type, -1);
}

TEST_F(Popup, LogOfferAsksTheQuestion) {
  ComMacWinPopupLogfileWindow();  // Cancel: nothing is opened
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "The program has quit unexpectedly.\n\nDo you wish to view the log file ?");
  EXPECT_EQ(alerts[0].type, -1);
}

// The log's path is the file system's bytes (a home folder "home-jos\xC3\xA9"):
// the viewer gets exactly that path, not a second conversion of it.
TEST_F(Popup, LogOfferHandsTheViewerTheLogsOwnPath) {
  std::string log = TestMakeTempDir("home-jos\xC3\xA9") + "/LogFileFull.txt";
  DebugSetLogFilename(log.c_str(), 1);
  DebugError("Popup", "a line");
  static std::string opened;
  char (*saved)(const char*) = cmw_open_document;
  cmw_open_document = [](const char* path) {
    opened = path;
    return static_cast<char>(1);
  };
  TestSetOkCancelAnswer(1);
  ComMacWinPopupLogfileWindow();
  cmw_open_document = saved;
  EXPECT_EQ(TestTakeAlerts().size(), 1u);
  EXPECT_EQ(opened, log);
  EXPECT_TRUE(std::ifstream(opened).good());
}

// An opener that cannot be started, and one that reports a failure on a later
// frame: each is logged and named in an alert as the player can use it (a
// file: URI by its path, a web address as it is), once.
TEST_F(Popup, AnOpenerThatFailsIsLoggedAndNamedForThePlayer) {
  static std::vector<std::string> failing;
  char (*saved)(const char*) = cmw_open_document;
  char (*saved_failed)(char*, int) = cmw_open_document_failed;
  cmw_open_document_failed = [](char* target, int size) {
    if (failing.empty()) return char{0};
    std::snprintf(target, static_cast<size_t>(size), "%s", failing.back().c_str());
    failing.pop_back();
    return char{1};
  };
  struct Case {
    const char* target;
    char started;
    const char* named;
  } cases[] = {
      {"https://example.org/a%20b", 0, "https://example.org/a%20b"},
      {"file:///home/jos%C3%A9/Help%20E.html", 0, "/home/jos\xC3\xA9/Help E.html"},
      {"https://example.org/later", 1, "https://example.org/later"},
      {"file:///opt/q/Help_F.html%2", 1, "/opt/q/Help_F.html%2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    cmw_open_document = c.started ? [](const char*) { return char{1}; } : [](const char*) { return char{0}; };
    EXPECT_EQ(ComWinOpenDocument(c.target), c.started);
    if (c.started) {
      ComWinPopupRunDeferred();
      EXPECT_TRUE(TestTakeAlerts().empty());
      failing = {c.target};
      ComWinPopupRunDeferred();
    }
    ComWinPopupRunDeferred();  // reported once
    std::vector<TestAlert> alerts = TestTakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, CMW_OPEN_FAILED_TITLE);
    EXPECT_EQ(alerts[0].text, std::string(CMW_OPEN_FAILED_TEXT) + c.named);
    const std::string line = "( ComWinOpenDocument )    Could not open <" + std::string(c.target) + ">";
    EXPECT_NE(Log().find(line), std::string::npos);
  }
  // The log offer goes the same way: its path is named.
  cmw_open_document = [](const char*) { return char{0}; };
  TestSetOkCancelAnswer(1);
  ComMacWinPopupLogfileWindow();
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1].text, std::string(CMW_OPEN_FAILED_TEXT) + path_);
  cmw_open_document = saved;
  cmw_open_document_failed = saved_failed;
}

TEST_F(Popup, AlertsFromOtherThreadsWaitForTheMainThread) {
  std::thread([] { ComWinPopupMessage("Later", "shown by the main thread", 2); }).join();
  EXPECT_TRUE(TestTakeAlerts().empty());
  std::thread([] { ComWinPopupRunDeferred(); }).join();  // only the main thread shows them
  EXPECT_TRUE(TestTakeAlerts().empty());
  ComWinPopupRunDeferred();
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Later");
  EXPECT_EQ(alerts[0].type, 2);
}

TEST_F(Popup, QuestionsOffTheMainThreadCountAsCancel) {
  TestSetOkCancelAnswer(1);
  char answer = 1;
  std::thread([&answer] { answer = ComWinPopupOkCancel("Q", "From a worker?"); }).join();
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(TestTakeAlerts().empty());
  EXPECT_NE(Log().find("Question asked off the main thread"), std::string::npos);
}

}  // namespace
