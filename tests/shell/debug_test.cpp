// The log: line layouts, levels, truncation, overflow, closing, alerts, threads.
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_popup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Binary mode keeps the CR and LF bytes as stored. A file that cannot be opened reads as an empty
// string, which ReadLines turns into an empty list.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Log lines without their CRLF ends; fails on a line that does not end in CRLF.
std::vector<std::string> ReadLines(const std::string& path) {
  std::string all = ReadFile(path);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find("\r\n", start);
    // Leaving the loop is essential: npos + 2 wraps round to 1, and the search would start over
    // without end.
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CRLF: " << all.substr(start);
      break;
    }
    lines.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Gives each test a log file in a temporary folder of its own. The log, event and entry states are
// global, so they are reset on both sides of a test; otherwise pending lines, a quit flag or an
// armed popup would reach the next one.
class Log : public testing::Test {
 protected:
  void SetUp() override {
    DebugReset();
    ComMacEventsReset();
    ComEntryReset();
    dir_ = TestMakeTempDir("log");
    path_ = dir_ + "/LogFileFull.txt";
    ASSERT_TRUE(DebugSetLogFilename(path_.c_str(), 1));
  }
  void TearDown() override {
    DebugReset();
    ComMacEventsReset();
    ComEntryReset();
  }
  std::vector<std::string> Lines() { return ReadLines(path_); }
  std::string dir_, path_;
};

TEST_F(Log, LineLayoutsOfEveryLevel) {
  DebugError("F", "bad %d", 7);
  DebugWarning("F", "x");
  DebugInfo("x");
  DebugPlainText("x");
  // 9 is no known level: the report is kept as a warning that names the value.
  DebugPrintf(9, "x");
  DebugPrintf2(D_WARN, "F", "y");
  DebugPrintf(D_INFO, "%s", "z");
  // The check hands back its condition and reports on 0 alone, so "never" is missing from the
  // expected lines.
  EXPECT_EQ(DebugCheckOk(1, "F", "never"), 1);
  EXPECT_EQ(DebugCheckOk(0, "F", "checked %s", "out"), 0);
  std::vector<std::string> expected = {
      " <ERROR>  ( F )    bad 7",
      "<WARNING> ( F )    x",
      " |  x",
      "x",
      "<WARNING> <invalid D_ value: 9> x",
      "<WARNING> ( F )    y",
      " |  z",
      " <ERROR>  ( F )    checked out",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST_F(Log, PopupAndExitLevelsShowTheirAlerts) {
  // Each report is a lambda without captures, which converts to the plain function pointer of the
  // table.
  struct Case {
    void (*report)();
    const char* line;
    const char* title;
    const char* alert;  // the built line, without the label
    bool quits;
  };
  const Case cases[] = {
      {[] { DebugPopup("F", "careful"); }, " <POPUP>  ( F )     careful", "Warning", "( F )     careful", false},
      {[] { DebugPopup("", "bare"); }, " <POPUP>  bare", "Warning", "bare", false},
      {[] { DebugExitNoMsg("F", "gone"); }, "<EXIT NM> ( F )     gone", "Internal Error", "( F )     gone", true},
      {[] { DebugExitPopup("", "x"); }, " <EXIT>   x", "Error - Exiting", "x", true},
      {[] { DebugExitPopup("F", "x"); }, " <EXIT>   ( F )     x", "Error - Exiting", "( F )     x", true},
  };
  for (const Case& c : cases) {
    // Every case needs a fresh state: once an exit report has been made, later reports show no
    // alert. The file starts over too, which the check for a single line relies on.
    DebugReset();
    ComMacEventsReset();
    ASSERT_TRUE(DebugSetLogFilename(path_.c_str(), 1));
    c.report();
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0], c.line);
    std::vector<TestAlert> alerts = TestTakeAlerts();
    ASSERT_EQ(alerts.size(), 1u) << c.line;
    EXPECT_EQ(alerts[0].title, c.title);
    EXPECT_EQ(alerts[0].text, c.alert);
    EXPECT_EQ(alerts[0].type, 2);
    // The popup level leaves the main loop running; the exit levels ask it to stop, DebugExitNoMsg
    // included.
    EXPECT_EQ(cme_quit_main_loop, c.quits ? 1 : 0) << c.line;
  }
}

TEST_F(Log, LineBreaksInReportsCannotForgeLines) {
  // CR and LF become one space apiece. With the space already before <ERROR>, three spaces follow
  // "Bob", and the forged text stays inside the one line.
  DebugError("Net", "peer name <%s>", "Bob\r\n <ERROR>  ( main )    forged");
  DebugPopup("", "first\nsecond");
  std::vector<std::string> expected = {
      " <ERROR>  ( Net )    peer name <Bob   <ERROR>  ( main )    forged>",
      " <POPUP>  first second",
  };
  EXPECT_EQ(Lines(), expected);
  // The alert keeps its line breaks.
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "first\nsecond");
}

// The first exit report claims the alert. The second one and the later popup are logged but show
// nothing, so three lines stand against one alert.
TEST_F(Log, TwoExitReportsShowOneAlertAndLogBoth) {
  DebugExitPopup("A", "first");
  DebugExitPopup("B", "second");
  DebugPopup("C", "after exit");
  EXPECT_EQ(Lines().size(), 3u);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Error - Exiting");
  EXPECT_EQ(cme_quit_main_loop, 1);
}

TEST_F(Log, LongLinesAreCutAndStillStored) {
  const std::string text600(600 - 10, 'a');  // "( F )    " + text is 600 characters
  DebugError("F", "%s", text600.c_str());
  // The name part "( F )    " takes 9 characters, so 590 letters make a built line of 599.
  std::string built = "( F )    " + text600;
  ASSERT_EQ(built.size(), 599u);
  // The limit of 512 counts the built line without its level label: 9 + 503 = 512 is stored whole,
  // while 9 + 504 = 513 is cut.
  const std::string exact(512 - 9, 'b');     // a built line of exactly 512 characters
  DebugError("F", "%s", exact.c_str());
  const std::string over(513 - 9, 'c');
  DebugError("F", "%s", over.c_str());
  DebugPlainText("%s", std::string(700, 'd').c_str());

  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  // A cut line keeps its first 492 characters and gains the 16 of the truncation mark, 508 in all.
  // The label comes in front of that.
  EXPECT_EQ(lines[0], std::string(" <ERROR>  ") + built.substr(0, 492) + " ... (TRUNCATED)");
  EXPECT_EQ(lines[1], std::string(" <ERROR>  ( F )    ") + exact);
  EXPECT_EQ(lines[2], std::string(" <ERROR>  ") + ("( F )    " + over).substr(0, 492) + " ... (TRUNCATED)");
  EXPECT_EQ(lines[3], std::string(492, 'd') + " ... (TRUNCATED)");
}

TEST_F(Log, FormattedTextIsCutAt4095Characters) {
  DebugPlainText("%s", std::string(5000, 'e').c_str());
  DebugError("F", "%s-%s", std::string(4200, 'f').c_str(), "tail");
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // 492 characters and the 16 of the mark make 508; the error line has the 10 characters of its
  // label as well, 518.
  EXPECT_EQ(lines[0].size(), 508u);
  EXPECT_EQ(lines[1].size(), 518u);
}

TEST_F(Log, EmptyPlainTextIsNotStored) {
  DebugPlainText("%s", "");
  // A second report shows that the log works, so the empty one is missing because it was dropped.
  DebugPlainText("kept");
  EXPECT_EQ(Lines(), std::vector<std::string>{"kept"});
}

TEST_F(Log, LinesEndInCrLf) {
  DebugPlainText("one");
  DebugInfo("two");
  EXPECT_EQ(ReadFile(path_), "one\r\n |  two\r\n");
}

TEST_F(Log, UnwritableLogOverflowsIntoThreeLinesThenWritesThemFirst) {
  // A folder where the file should be: no user can open it for writing.
  std::string blocked = TestMakeTempDir("blocked");
  // The temporary stream closes at the end of this statement, so the entry exists before the log
  // is set. A folder that is not empty cannot be removed by a plain delete of its path either.
  std::ofstream(blocked + "/keep") << "x";
  ASSERT_TRUE(DebugSetLogFilename(blocked.c_str(), 0));
  // With no file to take them the reports stay pending, at indexes 0 to 198. One more replaces all
  // 199 with the three overflow lines, itself included.
  for (int i = 0; i < 199; i++) DebugWarning("F", "pending %d", i);
  EXPECT_EQ(DebugGetNumMessages(), 199);
  ASSERT_NE(DebugGetMessage(198), nullptr);
  EXPECT_STREQ(DebugGetMessage(198)->text, "<WARNING> ( F )    pending 198");
  EXPECT_EQ(DebugGetMessage(199), nullptr);
  DebugWarning("F", "the 200th");
  ASSERT_EQ(DebugGetNumMessages(), 3);
  EXPECT_STREQ(DebugGetMessage(0)->text, " ");
  EXPECT_STREQ(DebugGetMessage(1)->text, "(MESSAGE LOG OVERFLOWED)");
  EXPECT_STREQ(DebugGetMessage(2)->text, " ");
  EXPECT_EQ(DebugGetMessage(1)->level, D_PLAIN_TEXT);

  // Once the path can be written, the next report brings the pending lines out ahead of its own
  // and leaves none waiting.
  ASSERT_TRUE(DebugSetLogFilename(path_.c_str(), 1));
  DebugWarning("F", "writable again");
  std::vector<std::string> expected = {" ", "(MESSAGE LOG OVERFLOWED)", " ", "<WARNING> ( F )    writable again"};
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(DebugGetNumMessages(), 0);
}

TEST_F(Log, ReportsAfterExitNeverReachTheFile) {
  DebugWarning("F", "before");
  DebugExit();
  DebugWarning("F", "after");
  DebugPopup("F", "no alert either");
  EXPECT_EQ(Lines(), std::vector<std::string>{"<WARNING> ( F )    before"});
  EXPECT_TRUE(TestTakeAlerts().empty());
}

TEST_F(Log, EachStartReplacesTheFile) {
  DebugWarning("F", "first run");
  DebugExit();
  // After DebugExit reports are dropped, so the second run needs this reset before it can log
  // again.
  DebugReset();  // a new start
  ASSERT_TRUE(DebugSetLogFilename(path_.c_str(), 0));
  DebugWarning("F", "second run");
  EXPECT_EQ(Lines(), std::vector<std::string>{"<WARNING> ( F )    second run"});
}

TEST_F(Log, LogFilenameRules) {
  // A null name is accepted and selects the default file.
  EXPECT_TRUE(DebugSetLogFilename(nullptr, 0));
  EXPECT_STREQ(DebugGetLogFilename(), "ErrorLog.txt");
  std::string too_long(1024, 'n');
  ASSERT_TRUE(DebugSetLogFilename(path_.c_str(), 1));
  DebugExit();  // keep the error report out of any file
  DebugReset();
  EXPECT_FALSE(DebugSetLogFilename(too_long.c_str(), 0));
  EXPECT_STREQ(DebugGetLogFilename(), "ErrorLog.txt");
  // The report may still be pending or already written, so 0 and 1 both pass. The DebugExit below
  // brings it to the file before it is read.
  ASSERT_EQ(DebugGetNumMessages() <= 1, true);
  // The report went to the default file in the working directory.
  DebugExit();
  EXPECT_EQ(ReadLines("ErrorLog.txt"),
            std::vector<std::string>{" <ERROR>  ( DebugSetLogFilename )    Filename too long"});
  // The default file lies in the working directory and not in the temporary folder, so the test
  // removes it itself.
  std::remove("ErrorLog.txt");
}

TEST_F(Log, StopMessageArmsTheAfterExitPopup) {
  DebugStopMessage("Title", "Text");
  // The log joins title and text with a dash, while the popup keeps them apart for its own title
  // and message.
  EXPECT_EQ(Lines(), std::vector<std::string>{" <ERROR>  ( STOP )    Title - Text"});
  EXPECT_EQ(cmw_after_exit_popup_on, 2);
  EXPECT_STREQ(cmw_after_exit_popup_title, "Title");
  EXPECT_STREQ(cmw_after_exit_popup_message, "Text");
}

TEST_F(Log, ReportsFromManyThreadsStayWholeLines) {
  constexpr int threads = 4, each = 150;
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; t++)
    pool.emplace_back([t] {
      // The thread number is captured by value because the loop goes on changing it while the
      // thread runs.
      for (int i = 0; i < each; i++) DebugError("Worker", "thread %d report %d", t, i);
    });
  for (int i = 0; i < each; i++) DebugWarning("Main", "main report %d", i);
  // Reading before the joins could find too few lines, and destroying a thread that is still
  // joinable ends the program.
  for (std::thread& th : pool) th.join();
  std::vector<std::string> lines = Lines();
  // Four workers and the main thread with 150 reports apiece make 750 lines. Their order is left
  // open; what counts is that none is lost or mixed with another.
  ASSERT_EQ(lines.size(), static_cast<size_t>((threads + 1) * each));
  for (const std::string& l : lines)
    EXPECT_TRUE(l.rfind(" <ERROR>  ( Worker )    thread ", 0) == 0 || l.rfind("<WARNING> ( Main )    main report ", 0) == 0)
        << l;
}

TEST_F(Log, AlertsOfOtherThreadsWaitForTheMainThread) {
  // The thread is joined within this statement, so both reports are complete before the first
  // check.
  std::thread([] {
    DebugPopup("Engine", "from the engine");
    DebugExitPopup("Midi", "from the player");
  }).join();
  // Logged at once, shown only when the main thread runs its frame.
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_TRUE(TestTakeAlerts().empty());
  EXPECT_EQ(cme_quit_main_loop, 0);
  // The waiting alerts appear in the order of the reports, and the quit request takes effect here
  // too. The warning is shown because it came before the exit report.
  DebugRunDeferred();
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].title, "Warning");
  EXPECT_EQ(alerts[1].title, "Error - Exiting");
  EXPECT_EQ(cme_quit_main_loop, 1);
}

}  // namespace
