// Platform miscellany without a window: mouse scaling memory, path checks, the
// pointer warp's failure, the system's names.
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "shell/com_misc.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdio>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class Misc : public testing::Test {
 protected:
  void SetUp() override {
    DebugReset();
    ComMacMiscReset();
    dir_ = TestMakeTempDir("misc");
    log_ = dir_ + "/log.txt";
    DebugSetLogFilename(log_.c_str(), 1);
  }
  void TearDown() override {
    ComMacMiscReset();
    DebugReset();
  }
  std::string Log() {
    std::ifstream in(log_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_, log_;
};

TEST_F(Misc, MouseScalingIsRememberedOnce) {
  EXPECT_EQ(ComMacMiscIODisableMouseScaling(), 1);
  EXPECT_EQ(cmm_mouse_scaling_disabled, 1);
  EXPECT_EQ(ComMacMiscIODisableMouseScaling(), 0);
  EXPECT_EQ(Log(), " <ERROR>  ( ComMacMiscIODisableMouseScaling )    Already disabled\r\n");
  // The restore clears the mark: acceleration can be switched off once more.
  ComMacMiscIORestoreMouseScaling();
  EXPECT_EQ(cmm_mouse_scaling_disabled, 0);
  EXPECT_EQ(ComMacMiscIODisableMouseScaling(), 1);
  ComMacMiscIORestoreMouseScaling();
  // A restore without a switch-off before it reports nothing and keeps the mark clear.
  ComMacMiscIORestoreMouseScaling();
  EXPECT_EQ(cmm_mouse_scaling_disabled, 0);
  EXPECT_EQ(Log(), " <ERROR>  ( ComMacMiscIODisableMouseScaling )    Already disabled\r\n");
}

TEST_F(Misc, PathChecks) {
  std::string file = dir_ + "/there.mid";
  std::ofstream(file) << "MThd";
  _ComFileSpec ref = {};
  EXPECT_EQ(ComMacMiscPathToFSSpec(file.c_str(), &ref, 0), 1);
  EXPECT_EQ(std::string(ref.path), file);
  EXPECT_EQ(ComMacMiscPathToFSSpec("nofile", &ref, 1), 0);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(ComMacMiscPathToFSSpec("nofile", &ref, 0), 0);
  EXPECT_EQ(Log(), " <ERROR>  ( ComMacMiscPathToFSSpec )    File not found: <nofile>\r\n");
  EXPECT_EQ(ComMacMiscPathToFSRef(file.c_str(), &ref), 1);
}

TEST_F(Misc, RefusedWarpIsLoggedAndLeavesThePointer) {
  cmm_warp_pointer = [](int, int) { return static_cast<char>(0); };
  EXPECT_EQ(ComMacMiscIOSetCursorPosition(5, 5), 0);
  EXPECT_NE(Log().find("( ComMacMiscIOSetCursorPosition )"), std::string::npos);
}

TEST_F(Misc, UserNameAndSystemVersion) {
  char name[64] = "";
  EXPECT_EQ(ComMacMiscGetUserName(name, sizeof name), 1);
  EXPECT_GT(std::string(name).size(), 0u);
  EXPECT_EQ(ComMacMiscGetUserName(nullptr, 10), 0);
  // Four decimal digits, one per hexadecimal digit: the kernel's major version
  // in the first two, its minor and patch numbers in one each.
  struct utsname u;
  ASSERT_EQ(uname(&u), 0);
  int major = 0, minor = 0, patch = 0;
  sscanf(u.release, "%d.%d.%d", &major, &minor, &patch);
  long v = ComMacMiscGetOsxVersion();
  EXPECT_EQ((v >> 12) * 10 + ((v >> 8) & 0xF), major % 100) << u.release;
  EXPECT_EQ((v >> 4) & 0xF, minor > 9 ? 9 : minor) << u.release;
  EXPECT_EQ(v & 0xF, patch > 9 ? 9 : patch) << u.release;
}

}  // namespace
