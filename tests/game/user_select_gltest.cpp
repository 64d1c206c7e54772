// One run of the real start-up dialog over GTK under Xvfb, from the resource
// folder's "Config.ui": the agreement is accepted, a user is created in the
// new-user window and the game is started, as a person would click through it.
// Each window is saved as a screenshot (QM_SCREENSHOT_DIR keeps them).
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/options.h"
#include "game/user.h"
#include "game/user_select.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_res_modes.h"
#include "platform/plat_gui.h"
#include "shell/com_mac_gui.h"
#include "shell/com_mac_win.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> shots;  // the screenshots saved, in order
std::vector<std::string> seen;   // the windows shown, in order

void* Find(void* window, const char* id) { return PlatGuiFindControl(window, id); }

void Shoot(void* window, const char* name) {
  std::string path = TestScreenshotPath(std::string(name) + ".png");
  if (PlatGuiSaveScreenshot(window, path.c_str())) shots.push_back(path);
}

// What a person does in each window when it comes up.
void OnShown(void* window) {
  if (Find(window, "LITX_30")) {
    seen.push_back("License");
    Shoot(window, "user_select_license");
    PlatGuiClick(Find(window, "accept"), 0);
  } else if (Find(window, "FNAM_1")) {
    seen.push_back("UserNew");
    ComMacGuiSetEditableTextString(Find(window, "FNAM_1"), "Ann");
    ComMacGuiSetEditableTextString(Find(window, "LNAM_2"), "L\xE9vesque");
    Shoot(window, "user_select_new_user");
    PlatGuiClick(Find(window, "create"), 0);
  } else if (Find(window, "USER_17")) {
    seen.push_back("UserSelect");
    Shoot(window, "user_select_no_user");
    PlatGuiClick(Find(window, "UNEW_18"), 0);  // runs the new-user window
    Shoot(window, "user_select_main");
    EXPECT_TRUE(PlatGuiIsEnabled(Find(window, "STAR_14")));
    PlatGuiClick(Find(window, "STAR_14"), 0);
  } else {
    ADD_FAILURE() << "an unknown window was shown";
  }
}

TEST(UserSelectGtk, APersonAcceptsCreatesAUserAndStarts) {
  LogCapture log;
  char old_cwd[4096];
  ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
  ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
  setenv("LANG", "fr_FR.UTF-8", 1);
  PrefFolderSetup("Quillmere", 0, nullptr);
  fs::remove_all(PrefFolderGetSubFolder("Users"));
  UserReset();
  ComMacWinInstallDisplayModeCalls();
  ComGlMiscGetResolutionModes(1);
  OptionsSetDefaults(2);  // full screen
  ASSERT_EQ(options.agreement_pending, 1);
  plat_gui_shown_hook = OnShown;

  const char result = UserSelectDoDialog();

  plat_gui_shown_hook = nullptr;
  unsetenv("LANG");
  ASSERT_EQ(chdir(old_cwd), 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"License", "UserSelect", "UserNew"}));
  EXPECT_EQ(options.agreement_pending, 0);
  EXPECT_STREQ(options.user.first_name, "Ann");
  EXPECT_STREQ(options.user.last_name, "L\xE9vesque");
  EXPECT_STREQ(options.user.country, "France");
  EXPECT_TRUE(fs::exists(std::string(PrefFolderGetSubFolder("Users")) + "/Ann#L\xC3\xA9vesque.usr"));
  EXPECT_FALSE(log.HasText("ComMacGuiSetPictPictureFromFile")) << log.Text();
  EXPECT_FALSE(log.HasText("ComMacGuiGetControl")) << log.Text();
  EXPECT_EQ(shots.size(), 4u);
  for (const std::string& s : shots) EXPECT_GT(fs::file_size(s), 2000u) << s;
  ComGlResModesSetCalls(nullptr);
  com_gl_num_res_modes = 0;
  ComGlDisplayReset();
  UserReset();
}

}  // namespace
