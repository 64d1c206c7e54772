// The folder look-ups: the data home from the environment, folders made along
// a path, and the executable's own path.
#include "platform_base/plat_paths.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets or unsets a variable for one test and puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(PlatPaths, TheDataHomeComesFromAnAbsoluteXdgFolderElseFromHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;  // null: no data home
  } cases[] = {
      {"/x/data", "/h", "/x/data"},          {"/x/data//", "/h", "/x/data"},
      {"relative", "/h", "/h/.local/share"}, {nullptr, "/h/", "/h/.local/share"},
      {"", "/h", "/h/.local/share"},         {nullptr, "relative", nullptr},
      {nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    char out[256];
    const char got = PlatDataHome(out, sizeof out);
    EXPECT_EQ(got, c.expected ? 1 : 0) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    if (c.expected && got) {
      EXPECT_STREQ(out, c.expected);
    }
  }
  EnvVar xdg("XDG_DATA_HOME", "/a/rather/long/folder");
  char small[8];
  EXPECT_EQ(PlatDataHome(small, sizeof small), 0);
}

TEST(PlatPaths, FoldersAreMadeAlongTheWholePath) {
  const std::string base = TestMakeTempDir("paths");
  const std::string deep = base + "/one/two/three";
  EXPECT_EQ(PlatIsFolder(deep.c_str()), 0);
  EXPECT_EQ(PlatMakeFolders(deep.c_str()), 1);
  EXPECT_EQ(PlatIsFolder(deep.c_str()), 1);
  EXPECT_EQ(PlatMakeFolders(deep.c_str()), 1);  // already there
  EXPECT_EQ(PlatMakeFolders("relative/path"), 0);
  TestWriteFile(base + "/file", "x");
  EXPECT_EQ(PlatIsFolder((base + "/file").c_str()), 0);
  EXPECT_EQ(PlatMakeFolders((base + "/file/below").c_str()), 0);
}

TEST(PlatPaths, TheExecutablePathIsAbsolute) {
  char path[4096];
  ASSERT_EQ(PlatExecutablePath(path, sizeof path), 1);
  EXPECT_EQ(path[0], '/');
  EXPECT_NE(std::string(path).find("test_platform_base"), std::string::npos) << path;
  char tiny[4];
  EXPECT_EQ(PlatExecutablePath(tiny, sizeof tiny), 0);
}

}  // namespace
