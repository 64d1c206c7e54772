// The log with its upward table empty, as in a program without the shell: the
// popup and exit levels, the after-exit message and the reports after an exit
// are written and show nothing.
#include "core/com_debug.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DebugWithoutTheShell, TheAlertLevelsAreOnlyLogged) {
  const std::string path = TestMakeTempDir("debug-no-shell") + "/LogFileFull.txt";
  const std::string kept = DebugGetLogFilename();
  DebugReset();
  ASSERT_TRUE(DebugSetLogFilename(path.c_str(), 1));
  DebugSetShellCalls(nullptr);
  DebugPopup("F", "careful");
  DebugStopMessage("Stop", "why");
  DebugExitPopup("G", "the end");
  DebugPopup("H", "after the end");
  const std::string log = TestReadFile(path);
  DebugReset();
  DebugSetLogFilename(kept.c_str(), 0);
  TestInstallAlertCatchers();
  EXPECT_NE(log.find(" <POPUP>  ( F )     careful"), std::string::npos) << log;
  EXPECT_NE(log.find(" <ERROR>  ( STOP )    Stop - why"), std::string::npos) << log;
  EXPECT_NE(log.find(" <POPUP>  ( H )     after the end"), std::string::npos) << log;
  EXPECT_NE(log.find(" <EXIT>   ( G )     the end"), std::string::npos) << log;
  EXPECT_TRUE(TestTakeAlerts().empty());
}

// With the log unwritable the reports stay pending; a record can be rewritten as
// plain text in place, and an index outside the list's 200 records is ignored.
TEST(DebugPendingMessages, SetMessageTextRewritesOneRecord) {
  const std::string kept = DebugGetLogFilename();
  const std::string blocked = TestMakeTempDir("debug-blocked");  // a folder: no file opens there
  TestWriteFile(blocked + "/keep", "x");                           // nor is it removed, being full
  DebugReset();
  ASSERT_TRUE(DebugSetLogFilename(blocked.c_str(), 0));
  DebugWarning("F", "first");
  DebugWarning("F", "second");
  ASSERT_EQ(DebugGetNumMessages(), 2);
  DebugSetMessageText(1, "now %d", 7);
  DebugSetMessageText(-1, "outside");
  DebugSetMessageText(DEBUG_MAX_MESSAGES, "outside");
  const int count = DebugGetNumMessages();
  const std::string first = DebugGetMessage(0)->text, second = DebugGetMessage(1)->text;
  const int level = DebugGetMessage(1)->level;
  const std::string path = DebugGetLogFilename();
  DebugReset();
  DebugSetLogFilename(kept.c_str(), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(first, "<WARNING> ( F )    first");
  EXPECT_EQ(second, "now 7");
  EXPECT_EQ(level, D_PLAIN_TEXT);
  EXPECT_EQ(path, blocked);
}

}  // namespace
