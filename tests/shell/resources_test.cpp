// The resource folder: beside the executable or under the installation prefix,
// and the start-up that cannot enter it.
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "shell/com_entry.h"
#include "shell/com_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The search is given only a path: the both, none and file trees hold no quillmere file, so the
// executable itself need not exist for its folder to be examined.
TEST(ResourceFolder, BuildTreeAndInstalledLayouts) {
  std::string root = TestMakeTempDir("layouts");
  fs::create_directories(root + "/build/resources");
  std::ofstream(root + "/build/quillmere") << "";
  fs::create_directories(root + "/prefix/bin");
  fs::create_directories(root + "/prefix/share/quillmere");
  std::ofstream(root + "/prefix/bin/quillmere") << "";
  // With both candidates present, the case for this tree fixes the precedence: the folder beside
  // the executable wins over share/quillmere under the prefix.
  fs::create_directories(root + "/both/bin/resources");
  fs::create_directories(root + "/both/share/quillmere");
  fs::create_directories(root + "/none/bin");
  std::ofstream(root + "/file/bin/resources");  // a file, not a folder
  fs::create_directories(root + "/file/bin");
  std::ofstream(root + "/file/bin/resources") << "x";

  struct Case {
    std::string exe;
    std::string found;  // empty: none
  };
  // The last entry has no slash, so there is no folder to search from and the answer must be none,
  // whatever the working directory holds.
  const Case cases[] = {
      {root + "/build/quillmere", root + "/build/resources"},
      {root + "/prefix/bin/quillmere", root + "/prefix/share/quillmere"},
      {root + "/both/bin/quillmere", root + "/both/bin/resources"},
      {root + "/none/bin/quillmere", ""},
      {root + "/file/bin/quillmere", ""},
      {"quillmere", ""},
  };
  for (const Case& c : cases) {
    char out[512] = "";
    char ok = ComEntryFindResourceFolder(c.exe.c_str(), out, sizeof out);
    EXPECT_EQ(ok, c.found.empty() ? 0 : 1) << c.exe;
    if (ok) {
      EXPECT_EQ(std::string(out), c.found);
    }
  }
  // "/build/resources" alone is 16 characters, so 8 bytes cannot hold the result; the call must
  // return 0 rather than hand back a cut-off path.
  char tiny[8];
  EXPECT_EQ(ComEntryFindResourceFolder((root + "/build/quillmere").c_str(), tiny, sizeof tiny), 0);
}

TEST(ResourceFolder, TheBuildsOwnFolderIsFoundFromTheGame) {
  char out[512] = "";
  std::string exe = TestResourceDir() + "/../quillmere";
  ASSERT_EQ(ComEntryFindResourceFolder(exe.c_str(), out, sizeof out), 1);
  EXPECT_TRUE(fs::exists(std::string(out) + "/DejaVuSans.ttf"));
}

TEST(ResourceFolder, FolderThatCannotBeEnteredFailsTheStartUp) {
  char here[1024];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // The working directory becomes an empty folder so that the relative "./resources", which the
  // path ends up as, cannot be entered either.
  std::string empty = TestMakeTempDir("nowhere");
  ASSERT_EQ(chdir(empty.c_str()), 0);
  DebugReset();
  ComEntryReset();
  // The hook succeeds but names a folder that does not exist, so the failure comes from the search
  // and not from asking for the path.
  cmw_executable_path = [](char* out, int size) {
    snprintf(out, static_cast<size_t>(size), "%s", "/nonexistent/bin/quillmere");
    return static_cast<char>(1);
  };
  // Static, so that the lambda below can set it without a capture.
  static bool setup_ran = false;
  char arg0[] = "quillmere";
  char* argv[] = {arg0, nullptr};
  int rc = ComEntryMain(1, argv, [](int, char**) {
    setup_ran = true;
    return static_cast<char>(1);
  });
  EXPECT_EQ(rc, -1);
  EXPECT_FALSE(setup_ran);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  // The order matters: first the failed search, then the failed chdir, last the offer to view the
  // log.
  ASSERT_EQ(alerts.size(), 3u);
  EXPECT_EQ(alerts[0].text, "Internal Error 0x02 [url]");
  EXPECT_EQ(alerts[1].title, "Error");
  EXPECT_EQ(alerts[1].text, "Internal Error 0x03 [chdir] - MAC");
  EXPECT_EQ(alerts[2].text, CMW_LOGFILE_OFFER_TEXT);
  EXPECT_STREQ(mac_resource_path, "./resources");
  ComEntryReset();
  DebugReset();
  ASSERT_EQ(chdir(here), 0);
}

}  // namespace
