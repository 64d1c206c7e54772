// Program entry under the X server: the start-up result convention with its
// alerts and log lines, a whole run with its shutdown order, the exit level.
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "graphics/com_gl_res_modes.h"
#include "platform/plat_events.h"
#include "platform/plat_video.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_popup.h"
#include "shell/com_win_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The game callbacks are plain functions without a context pointer, so the script for a run and
// what was observed in it live in these globals. SetUp puts them back before each run.
std::string log_path;
std::vector<std::string> order;
// What each step returns: 1 goes on, 0 fails with alerts, -1 ends the start-up quietly.
char setup_result, slot1_result, slot2_result, slot3_result, slot4_result;
int frames_left;
int pre_3d_width, pre_3d_height;  // a size the pre-3D slot sets (0: none)
std::string halves_at_slot4;      // WIDTH2 x HEIGHT2 as the graphics are made
bool exit_report_in_full_screen;
size_t alerts_at_func1;
bool window_gone_at_func1;

// Names a program in the folder above the test resources. The start-up works from this path, and a
// whole run is expected to end up with the resource folder as its working directory.
char FakeExePath(char* out, int size) {
  std::string exe = TestResourceDir() + "/../quillmere";
  snprintf(out, static_cast<size_t>(size), "%s", exe.c_str());
  return 1;
}

char Slot1(int, char**) { order.push_back("slot1"); return slot1_result; }
char Slot2(int, char**) {
  order.push_back("slot2");
  // Only the full size is changed here; the halves are left for the entry to derive before slot 4
  // reads them.
  if (pre_3d_width) {
    WIDTH = pre_3d_width;
    HEIGHT = pre_3d_height;
  }
  return slot2_result;
}
char Slot3(int, char**) { order.push_back("slot3"); return slot3_result; }
char Slot4() {
  order.push_back("slot4");
  // The halves are copied at this moment because a later look could not tell whether they were
  // ready when the graphics were made.
  halves_at_slot4 = std::to_string(WIDTH2) + "x" + std::to_string(HEIGHT2);
  return slot4_result;
}
void Slot5() { order.push_back("slot5"); }
char Slot7() {
  order.push_back("slot7");
  // Stages an exit report from inside a frame while the program counts as full screen, the case in
  // which the graphics are deleted at the report.
  if (exit_report_in_full_screen) {
    run_windowed = 0;
    DebugExitPopup("Game", "boom");
  }
  // Counts frames down and closes the program at zero, so a start value of 3 gives three calls.
  // The start value must be at least 1, as the test is for exactly zero.
  if (--frames_left == 0) ComWinCloseProgram();
  return 1;
}
void Slot9() { order.push_back("slot9"); }
void Slot13() { order.push_back("slot13"); }
void Slot14() { order.push_back("slot14"); }

// Plays the game's own set-up: log file, resolution, window style, then the callbacks. Slots 6, 8,
// 10, 11 and 12 stay null, so the runs also cover slots without a callback.
char GameSetup(int, char**) {
  order.push_back("setup");
  DebugSetLogFilename(log_path.c_str(), 1);
  ComMacWinSetInitialResolution(200, 150, 32, 60, 1, 0);
  ComMacWinSetInitialWindowedStyle(1, 0, 1);
  ComMacWinSetMainCallbacks(Slot1, Slot2, Slot3, Slot4, Slot5, nullptr, Slot7, nullptr, Slot9, nullptr, nullptr,
                            nullptr, Slot13, Slot14);
  return setup_result;
}

// Runs the entry from a clean state with a scripted game. Some tests call SetUp and TearDown
// themselves to get several runs, so both must stand being called again within one test.
class Entry : public testing::Test {
 protected:
  void SetUp() override {
    char buf[1024];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    // The start-up changes the working directory. TearDown returns to this one, or relative paths
    // in later tests would point elsewhere.
    cwd_ = buf;
    DebugReset();
    ComEntryReset();
    ComMacEventsReset();
    ComWinLoopReset();
    ComMacWinReset();
    cmw_executable_path = FakeExePath;
    log_path = TestMakeTempDir("entry") + "/LogFileFull.txt";
    // Reports made before the game sets the log up go here too, not into the
    // resource folder that the start-up enters.
    DebugSetLogFilename(log_path.c_str(), 1);
    order.clear();
    setup_result = slot1_result = slot2_result = slot3_result = slot4_result = 1;
    frames_left = 3;
    pre_3d_width = pre_3d_height = 0;
    halves_at_slot4.clear();
    exit_report_in_full_screen = false;
    alerts_at_func1 = 0;
    window_gone_at_func1 = false;
  }
  void TearDown() override {
    TestGlWindowClose();
    ComEntryReset();
    ComWinLoopReset();
    ComMacWinReset();
    DebugReset();
    ASSERT_EQ(chdir(cwd_.c_str()), 0);
  }
  // Reads the file anew on each call, so it shows what has reached the disk by then and not what
  // is still pending.
  std::string Log() {
    std::ifstream in(log_path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string cwd_;
};

TEST_F(Entry, ResultConventionOfEachStep) {
  struct Case {
    // Points at the global that the case changes; the other steps keep their 1.
    char* result;
    const char* alert;     // null: a quiet end
    // Null leaves the log line unchecked.
    const char* log_line;  // expected in the log
    std::vector<std::string> calls;
  };
  // The call lists also fix the start-up order: slot 4 runs before slot 3. When slot 4 fails, slot
  // 5 follows it; when slot 3 fails, slot 5 does not appear.
  const Case cases[] = {
      {&setup_result, "Internal Error [GameSetupAll - MAC]", " <ERROR>  ( main )    GameSetupAll_MAC Failed", {"setup"}},
      {&slot1_result, "Internal Error [PreCreateWindowCb - MAC]", nullptr, {"setup", "slot1"}},
      {&slot2_result, "Internal Error [Pre3dCb - MAC]", " <ERROR>  ( main )    Pre 3D Callback Failed", {"setup", "slot1", "slot2"}},
      {&slot4_result, "Internal Error [Create Graphics - MAC]", " <ERROR>  ( main )    ComMacWinCreateGraphics failed",
       {"setup", "slot1", "slot2", "slot4", "slot5"}},
      {&slot3_result, "Internal Error [Post3dCb - MAC]", " <ERROR>  ( main )    Post 3D Callback Failed",
       {"setup", "slot1", "slot2", "slot4", "slot3"}},
  };
  for (const Case& c : cases) {
    for (char result : {0, -1}) {
      if (result < 0 && c.result == &slot4_result) continue;  // slot 4 only fails or succeeds
      // Must come before the result is set, because SetUp puts all results back to 1. It also
      // empties the call list and makes a new log.
      SetUp();
      *c.result = result;
      char arg0[] = "quillmere";
      char* argv[] = {arg0, nullptr};
      // The entry returns -1 for a failure and for a quiet end alike; the alerts and the log tell
      // them apart.
      EXPECT_EQ(ComEntryMain(1, argv, GameSetup), -1) << c.alert;
      std::vector<TestAlert> alerts = TestTakeAlerts();
      if (result == 0) {
        // A failure shows two alerts in this order: the step that failed, then the offer
        // concerning the log file.
        ASSERT_EQ(alerts.size(), 2u) << c.alert;
        EXPECT_EQ(alerts[0].title, "Error");
        EXPECT_EQ(alerts[0].text, c.alert);
        EXPECT_EQ(alerts[0].type, 1);
        EXPECT_EQ(alerts[1].text, CMW_LOGFILE_OFFER_TEXT);
        EXPECT_EQ(alerts[1].type, -1);
        if (c.log_line) {
          // The line end is part of the search, so the text must close its line.
          EXPECT_NE(Log().find(std::string(c.log_line) + "\r\n"), std::string::npos) << Log();
        }
      } else {
        EXPECT_TRUE(alerts.empty()) << c.alert;
        EXPECT_EQ(Log().find("<ERROR>"), std::string::npos) << Log();
      }
      EXPECT_EQ(order, c.calls) << c.alert << " result " << int(result);
      if (c.result == &slot4_result) {
        EXPECT_NE(Log().find("( ComMacWinCreateGraphics )    Create game graphics failed"), std::string::npos);
      }
      // The log was flushed and closed.
      DebugWarning("After", "never written");
      EXPECT_EQ(Log().find("never written"), std::string::npos);
      TearDown();
    }
  }
}

TEST_F(Entry, WholeRunShutsDownInOrder) {
  // A size that the pre-3D slot sets is derived before the graphics are made.
  pre_3d_width = 160;
  pre_3d_height = 100;
  // Armed before the entry is called, which shows that the start-up does not clear these settings.
  ComWinSetAfterExitPopupMessage("Bye", "See you", 3);
  ComWinSetAfterExitCallback([] {
    order.push_back("func1");
    alerts_at_func1 = 1;
    // Records whether the window is already gone when the first after-exit callback runs.
    window_gone_at_func1 = !PlatWindowExists();
  });
  ComWinSetAfterExit2Callback([] { order.push_back("func2"); });
  char arg0[] = "quillmere";
  char* argv[] = {arg0, nullptr};
  EXPECT_EQ(ComEntryMain(1, argv, GameSetup), 0);
  // Three frames give three pairs of slot 7 and slot 9: the frame that closes the program still
  // finishes with slot 9. Slot 5 then runs between slots 13 and 14, and the two after-exit
  // callbacks come last.
  std::vector<std::string> expected = {"setup", "slot1", "slot2", "slot4", "slot3", "slot7", "slot9", "slot7",
                                       "slot9", "slot7", "slot9", "slot13", "slot5", "slot14", "func1", "func2"};
  EXPECT_EQ(order, expected);
  // Half of 160 x 100. The 200 x 150 from the set-up would have given 100x75.
  EXPECT_EQ(halves_at_slot4, "80x50");
  EXPECT_TRUE(window_gone_at_func1);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Bye");
  EXPECT_EQ(alerts[0].text, "See you");
  EXPECT_EQ(alerts[0].type, 3);
  char cwd[1024];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // Compares the folders themselves and not their spelling, so links or ".." in a path do no harm.
  EXPECT_TRUE(std::filesystem::equivalent(cwd, TestResourceDir())) << cwd;
  EXPECT_EQ(cmw_gl_setup, 0);
}

// The modes the game's set-up finds: those of 16 bits and more, or every mode
// when fewer than three of them are.
TEST_F(Entry, DisplayModesWithoutTheDepthFilterWhenFewerThanThree) {
  // Static, so that the lambdas below can use it without a capture and still convert to plain
  // function pointers.
  static std::vector<std::array<int, 4>> display;
  struct Case {
    std::vector<std::array<int, 4>> modes;
    std::vector<std::string> listed;
  };
  // In the first case three modes remain once the 8-bit one is dropped, so the filter holds. In
  // the second just two would remain, so the 8-bit mode is listed as well.
  const Case cases[] = {
      {{{640, 480, 8, 60}, {800, 600, 16, 60}, {1024, 768, 32, 60}, {1280, 1024, 32, 60}},
       {"800 x 600 x 16", "1024 x 768 x 32", "1280 x 1024 x 32"}},
      {{{640, 480, 8, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}},
       {"640 x 480 x 8", "800 x 600 x 32", "1024 x 768 x 32"}},
  };
  for (const Case& c : cases) {
    SetUp();
    display = c.modes;
    cmw_display_mode_count = [] { return static_cast<int>(display.size()); };
    cmw_display_mode = [](int i, int* w, int* h, int* bits, int* rate) {
      // An index outside the list answers 0 and leaves the outputs untouched.
      if (i < 0 || i >= static_cast<int>(display.size())) return static_cast<char>(0);
      *w = display[i][0];
      *h = display[i][1];
      *bits = display[i][2];
      *rate = display[i][3];
      return static_cast<char>(1);
    };
    static std::vector<std::string> listed;
    listed.clear();
    char arg0[] = "quillmere";
    char* argv[] = {arg0, nullptr};
    EXPECT_EQ(ComEntryMain(1, argv, [](int, char**) {
                for (int i = 0; i < ComGlResModesGetNumModes(); i++)
                  listed.push_back(ComGlResModeGetResModeEntryAsString(i));
                // The list is complete by now, so the set-up ends the run quietly before a window
                // is made.
                return static_cast<char>(-1);
              }),
              -1);
    EXPECT_EQ(listed, c.listed);
    TearDown();
  }
}

TEST_F(Entry, EmptyGameRunsUntilToldToQuit) {
  char arg0[] = "quillmere";
  char* argv[] = {arg0, nullptr};
  int rc = ComEntryMain(1, argv, [](int, char**) {
    DebugSetLogFilename(log_path.c_str(), 1);
    ComMacWinSetInitialResolution(120, 90, 32, 60, 1, 0);
    // The quit event waits in the queue until the main loop reads it. No callbacks are registered
    // here that could end the run.
    PlatEventsPushQuit();
    return static_cast<char>(1);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(cme_quit_main_loop, 1);
  EXPECT_EQ(Log().find("<ERROR>"), std::string::npos) << Log();
}

TEST_F(Entry, ExitReportInFullScreenDeletesTheGraphicsOnce) {
  exit_report_in_full_screen = true;
  // More frames than will run: the report in the first one ends the loop, not the countdown.
  frames_left = 5;
  char arg0[] = "quillmere";
  char* argv[] = {arg0, nullptr};
  EXPECT_EQ(ComEntryMain(1, argv, GameSetup), 0);
  int slot5 = 0;
  for (const std::string& s : order) slot5 += s == "slot5";
  EXPECT_EQ(slot5, 1);
  // Slot 5 is missing between slots 13 and 14, where a normal shutdown has it, because the
  // graphics were already deleted when the report was made.
  std::vector<std::string> tail(order.end() - 3, order.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"slot9", "slot13", "slot14"})) << "slot 5 ran at the report";
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Error - Exiting");
  EXPECT_EQ(alerts[0].text, "( Game )     boom");
}

}  // namespace

namespace {

TEST_F(Entry, WindowThatCannotBeCreatedShowsItsAlertOnce) {
  // A display that does not exist: SDL's video cannot start, the window fails.
  PlatVideoQuit();
  // The old display is kept and put back before the checks, so a failed assertion cannot leave
  // later tests with the wrong one.
  std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  setenv("DISPLAY", ":4711", 1);
  // Forces the X11 driver, since SDL might otherwise start with another one that does not need
  // this display.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  char arg0[] = "quillmere";
  char* argv[] = {arg0, nullptr};
  int rc = ComEntryMain(1, argv, GameSetup);
  // Shuts video down again, so that a later start reads the restored environment.
  PlatVideoQuit();
  unsetenv("SDL_VIDEODRIVER");
  setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(rc, -1);
  std::vector<TestAlert> alerts = TestTakeAlerts();
  // The failed window adds no alert of its own to the usual pair.
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].title, "Error");
  EXPECT_EQ(alerts[0].text, "Internal Error [Create Window - MAC]");
  EXPECT_EQ(alerts[1].text, CMW_LOGFILE_OFFER_TEXT);
  std::string log = Log();
  // Two layers report the failure. The second search starts at the first match, so it also checks
  // their order.
  size_t own = log.find(" <ERROR>  ( main )    Could not create window\r\n");
  EXPECT_NE(own, std::string::npos) << log;
  // The entry's own line follows and still reaches the file.
  EXPECT_NE(log.find(" <ERROR>  ( main )    ComMacWinCreateWindow failed\r\n", own), std::string::npos) << log;
  // The window is made after slot 1 and before slot 2, so the run stops between them.
  EXPECT_EQ(order, (std::vector<std::string>{"setup", "slot1"}));
}

TEST_F(Entry, TimerLoopRunsInsteadOfThePollingLoopWhenSwitchedOn) {
  // Both hooks note the call and then pass it on to the real timer, so the loop still ticks.
  cmw_timer_start = [](uint32_t ms) {
    order.push_back("timer " + std::to_string(ms));
    return PlatTimerStart(ms);
  };
  cmw_timer_stop = [] {
    order.push_back("timer stop");
    PlatTimerStop();
  };
  char arg0[] = "quillmere";
  char* argv[] = {arg0, nullptr};
  EXPECT_EQ(ComEntryMain(1, argv, [](int argc, char** argv) {
              char r = GameSetup(argc, argv);
              ComWinTimerMainLoopSetup();
              // 250 frames a second make 1000 / 250 = 4 ms, the "timer 4" expected below.
              ComWinTimerMainLoopSetFrameRate(250, 0);
              return r;
            }),
            0);
  // The timer starts after slot 3 and stops before slot 13; the frames and the shutdown between
  // and after are those of the polling loop.
  std::vector<std::string> expected = {"setup", "slot1", "slot2", "slot4", "slot3", "timer 4", "slot7", "slot9",
                                       "slot7", "slot9", "slot7", "slot9", "timer stop", "slot13", "slot5", "slot14"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Log().find("<ERROR>"), std::string::npos) << Log();
}

}  // namespace
