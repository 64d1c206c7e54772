// The whole program run under the X server by a test: the frame clock that
// moves on at every reading, no sleeping, the executable beside the test's
// resources, a windowed profile of the user "Tess Tester", the start-up
// dialog faked (or the toolkit's own), and the log read back.
#pragma once

#include "tests/game/fake_gui.h"
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "core/com_pref.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/user.h"
#include "graphics/com_gl_display.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_loop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace program_fixture {

// Every reading moves the clock on, so that the game's pauses pass in a few frames.
inline uint32_t fake_now = 1000;
inline uint32_t FakeClock() { return fake_now += 50; }
inline void NoSleep(uint32_t) {}

inline char FakeExePath(char* out, int size) {
  snprintf(out, static_cast<size_t>(size), "%s", (TestResourceDir() + "/../quillmere").c_str());
  return 1;
}

// Puts ours into one of the shell's slots, keeping in kept what the game's
// set-up put there (for ours to call).
template <typename Slot>
void TakeSlot(Slot& slot, Slot ours, Slot& kept) {
  kept = slot;
  slot = ours;
}

// Starts a windowed 640x480 profile of "Tess Tester" with the defaults; the
// caller sets what its run needs, then calls SaveProfile.
inline void BeginProfile() {
  PrefFolderSetup("Quillmere", 0, nullptr);
  std::filesystem::remove_all(PrefFolderGetSubFolder("Users"));
  OptionsSetupFilename();
  UserReset();
  OptionsSetDefaults(2);
  options.agreement_pending = 0;
  UserNew("Tess", "Tester");
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Tess");
  snprintf(options.last_user_last_name, sizeof options.last_user_last_name, "Tester");
  run_windowed = 1;
  WIDTH = 640;
  HEIGHT = 480;
  options.windowed = 1;
  options.screen_width = 640;
  options.screen_height = 480;
}

// The same with the first-run questions (the level, the music) answered before.
inline void BeginAnsweredProfile() {
  BeginProfile();
  options.level_asked = 1;
  options.music_asked = 1;
}

inline void SaveProfile() {
  ASSERT_EQ(OptionsSave(), 1);
  UserReset();
  ComMacWinReset();
}

// Runs the whole program from the entry, the start-up dialog faked and answered
// with Start, or with the toolkit's own dialogs (real_dialogs), which the test
// answers through plat_gui_shown_hook; the entry's result. The working folder
// is put back.
inline int RunProgram(char (*setup)(int, char**), bool real_dialogs = false) {
  char cwd[4096];
  EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
  DebugReset();
  ComEntryReset();
  ComMacEventsReset();
  ComWinLoopReset();
  ComMacWinReset();
  GameCallbacksReset();
  cmw_executable_path = FakeExePath;
  cmw_clock = FakeClock;
  cmw_sleep_us = NoSleep;
  if (!real_dialogs) {
    FakeGui::Get().Install();
    FakeGui::Get().OnRun("UserSelect", [](FakeWindow& w) { FakeGui::Send(w, "STAR"); });
  }
  char name[] = "quillmere";
  char* argv[] = {name, nullptr};
  const int result = ComEntryMain(1, argv, setup);
  FakeGui::Uninstall();
  ComWinLoopReset();
  EXPECT_EQ(chdir(cwd), 0);
  return result;
}

// The log file's lines, without their line ends.
inline std::vector<std::string> LogLines() {
  std::vector<std::string> lines;
  std::istringstream in(TestReadFile(std::string(PrefFolderGetMainFolder()) + "/LogFileFull.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// No error or exit line in the log.
inline void ExpectNoErrorLogged() {
  for (const std::string& line : LogLines()) {
    EXPECT_EQ(line.find("<ERROR>"), std::string::npos) << line;
    EXPECT_EQ(line.find("<EXIT"), std::string::npos) << line;
  }
}

}  // namespace program_fixture
