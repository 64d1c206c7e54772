// SIGTERM taken by the whole program under the X server: in the licence window
// of a fresh profile and in the start-up dialog (both the toolkit's own
// windows) the dialog ends and the program leaves as its Quit does, and in the
// main loop it leaves as the Quit command does, with the profile saved; each
// time the log is written and names the signal.
#include "tests/app/program_fixture.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "core/com_pref.h"
#include "game/options.h"
#include "game/user.h"
#include "graphics/com_splash.h"
#include "mui/mui.h"
#include "platform/plat_gui.h"
#include "screens/screens.h"
#include "shell/com_entry.h"
#include "shell/com_mac_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace program_fixture;

const char kSignalLine[] = "Quitting on signal 15";

struct Run {
  std::vector<std::string> shown;  // the dialog windows shown, in order
  bool raised = false;
  bool fallback = false;  // the dialog had to be ended by the test
};
Run run;

unsigned fallback_timer = 0;
void* fallback_window = nullptr;

void EndDialog(void* window) {
  run.fallback = true;
  PlatGuiQuitWindow(window);
}

// The first dialog window shown gets SIGTERM; should the signal not end it, the
// test ends it (and every window after it) so as to fail rather than hang.
void OnShown(void* window) {
  run.shown.push_back(PlatGuiFindControl(window, "LITX_30") ? "License" : "UserSelect");
  if (run.raised) return EndDialog(window);
  run.raised = true;
  fallback_window = window;
  fallback_timer = PlatGuiAddTimer(3000, 1000, [](void*) {
    PlatGuiRemoveTimer(fallback_timer);
    fallback_timer = 0;
    EndDialog(fallback_window);
  }, nullptr);
  std::raise(SIGTERM);
}

bool LogHas(const std::string& text) {
  const std::vector<std::string> log = LogLines();
  return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

int RunWithDialogs() {
  run = Run();
  fs::remove(std::string(PrefFolderGetMainFolder()) + "/LogFileFull.txt");
  plat_gui_shown_hook = OnShown;
  const int result = RunProgram(AppSetup, true);
  plat_gui_shown_hook = nullptr;
  if (fallback_timer) PlatGuiRemoveTimer(fallback_timer);
  fallback_timer = 0;
  return result;
}

TEST(SignalsProgram, SigtermInTheLicenceWindowOfAFreshProfileEndsTheProgramQuietly) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  fs::remove_all(PrefFolderGetSubFolder("Users"));
  OptionsSetupFilename();
  fs::remove(options_file_name);
  UserReset();

  EXPECT_EQ(RunWithDialogs(), -1);
  EXPECT_EQ(run.shown, std::vector<std::string>{"License"}) << "the dialog goes no further";
  EXPECT_FALSE(run.fallback) << "the signal did not end the licence window";
  EXPECT_TRUE(LogHas(kSignalLine));
  ExpectNoErrorLogged();
  EXPECT_FALSE(fs::exists(options_file_name)) << "nothing accepted, nothing saved";
  UserReset();
}

TEST(SignalsProgram, SigtermInTheStartUpDialogLeavesItAsItsQuitDoes) {
  BeginProfile();
  SaveProfile();
  const auto saved_before = fs::last_write_time(options_file_name);

  EXPECT_EQ(RunWithDialogs(), -1);
  EXPECT_EQ(run.shown, std::vector<std::string>{"UserSelect"});
  EXPECT_FALSE(run.fallback) << "the signal did not end the start-up dialog";
  EXPECT_TRUE(LogHas(kSignalLine));
  ExpectNoErrorLogged();
  EXPECT_GT(fs::last_write_time(options_file_name), saved_before) << "the dialog's settings are saved";
  UserReset();
}

char (*game_tick_mui_on)() = nullptr;
int main_menu_frames = 0;

// Once the main menu has been shown for a few frames: SIGTERM.
char TickMuiOn() {
  const char r = game_tick_mui_on();
  if (!SplashIsOn() && MuiIsOn() && ScreensGetCurrent() == screen_main && ++main_menu_frames == 5)
    std::raise(SIGTERM);
  if (main_menu_frames > 2000) ComWinCloseProgram();  // the signal did not end it: fails below
  return r;
}

char MainLoopSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  game_tick_mui_on = cmw_tick_mui_on_cb;
  cmw_tick_mui_on_cb = TickMuiOn;
  return r;
}

TEST(SignalsProgram, SigtermInTheMainLoopLeavesAsTheQuitCommandDoes) {
  BeginAnsweredProfile();
  SaveProfile();
  main_menu_frames = 0;

  EXPECT_EQ(RunProgram(MainLoopSetup), 0);
  EXPECT_GE(main_menu_frames, 5);
  EXPECT_LT(main_menu_frames, 10) << "the program went on after the signal";
  EXPECT_TRUE(LogHas(kSignalLine));
  ExpectNoErrorLogged();
  // The exit's saves: the exit counter moved on in the user's profile.
  UserReset();
  char reason[512] = "";
  ASSERT_EQ(UserLoad("Tess", "Tester", reason), 1) << reason;
  EXPECT_EQ(options.user.exit_counter, 1u);
  GameCallbacksReset();
  UserReset();
}

}  // namespace
