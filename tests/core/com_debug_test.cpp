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

}  // namespace
