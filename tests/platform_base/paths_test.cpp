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
  // The name pointer is kept, not copied, and the destructor uses it again, so it must outlive the
  // object; the tests pass string literals.
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    // A variable that was unset and one that was set to an empty string are restored differently,
    // so this flag is kept apart from the saved text.
    had_ = old != nullptr;
    // Copied into a string because the setenv or unsetenv below may invalidate the pointer getenv
    // returned.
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
      {nullptr, nullptr, nullptr},           {nullptr, "/", "/.local/share"},
      {"/", "/h", "/"},
  };
  for (const auto& c : cases) {
    // Both objects end with each pass of the loop, so every row starts from the environment the
    // test was launched with.
    EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    char out[256];
    const char got = PlatDataHome(out, sizeof out);
    EXPECT_EQ(got, c.expected ? 1 : 0) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    // On a refusal the buffer may never have been written, so it is compared only after a success.
    if (c.expected && got) {
      EXPECT_STREQ(out, c.expected);
    }
  }
}

TEST(PlatPaths, TheDataHomeFitsItsBufferWithItsEndOrIsRefused) {
  const struct {
    const char* xdg;
    int size;
    const char* expected;  // null: refused
  } cases[] = {
      {"/x/data", 8, "/x/data"}, {"/x/data", 7, nullptr}, {"/", 2, "/"}, {"/", 1, nullptr},
  };
  // The size counts the terminating null: "/x/data" has 7 characters, so 8 bytes hold it and 7 are
  // refused, with no fall back to HOME.
  for (const auto& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    // The marker text shows that a refused call leaves the caller's buffer as it was.
    char out[16] = "untouched";
    EXPECT_EQ(PlatDataHome(out, c.size), c.expected ? 1 : 0) << c.xdg << " " << c.size;
    EXPECT_STREQ(out, c.expected ? c.expected : "untouched") << c.xdg << " " << c.size;
  }
  EnvVar xdg("XDG_DATA_HOME", "/x");
  EXPECT_EQ(PlatDataHome(nullptr, 16), 0);
}

TEST(PlatPaths, FoldersAreMadeAlongTheWholePath) {
  const std::string base = TestMakeTempDir("paths");
  const std::string deep = base + "/one/two/three";
  EXPECT_EQ(PlatIsFolder(deep.c_str()), 0);
  EXPECT_EQ(PlatMakeFolders(deep.c_str()), 1);
  EXPECT_EQ(PlatIsFolder(deep.c_str()), 1);
  EXPECT_EQ(PlatMakeFolders(deep.c_str()), 1);  // already there
  EXPECT_EQ(PlatMakeFolders("relative/path"), 0);
  // A plain file is not a folder, and no folder can be made below it.
  TestWriteFile(base + "/file", "x");
  EXPECT_EQ(PlatIsFolder((base + "/file").c_str()), 0);
  EXPECT_EQ(PlatMakeFolders((base + "/file/below").c_str()), 0);
}

TEST(PlatPaths, TheExecutablePathIsAbsolute) {
  char path[4096];
  ASSERT_EQ(PlatExecutablePath(path, sizeof path), 1);
  EXPECT_EQ(path[0], '/');
  // This ties the test to the name of its binary: renaming the target means changing the text
  // here.
  EXPECT_NE(std::string(path).find("test_platform_base"), std::string::npos) << path;
  // Too small for the path and its end, or for anything at all: refused.
  for (int size : {4, 1, 0}) {
    char tiny[4] = "";
    EXPECT_EQ(PlatExecutablePath(tiny, size), 0) << size;
  }
  EXPECT_EQ(PlatExecutablePath(nullptr, sizeof path), 0);
}

}  // namespace
