// The frame: the order of the slots in a tick and a render with Mui on and off,
// the frame clock, the sleeps, the main loop and the timer-driven loop (through
// fake timer and event-wait seams).
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_loop.h"
#include "shell/com_win_menus.h"

#include <gtest/gtest.h>
#include <ctime>

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
// Milliseconds. Time moves when a test sets it, when a fake sleep is recorded or when a fake wait
// passes an interval, so frame times come out exact.
uint32_t fake_now = 0;
std::vector<uint32_t> sleeps;
bool mui_on = false;
bool screen_on = false;
bool own_viewport = false;
// Shared by both tick slots; 0 makes the frame skip its render.
char tick_result = 1;
bool slot8_turns_mui_off = false;
// Frames left until a tick slot closes the program. Tests that use it set it to a positive count;
// -1 means unused.
int frames_before_close = -1;

// Fake timer: the timer calls made, and an event wait that is one firing after
// the interval (the test's hook runs first, e.g. to set the quit flag).
std::vector<std::string> timer_ops;
// 0 plays a timer that cannot be installed. The attempt is still recorded in timer_ops.
char timer_start_result = 1;
int waits = 0;
void (*before_firing)(int wait) = nullptr;

char fake_timer_start(uint32_t ms) {
  timer_ops.push_back("start " + std::to_string(ms));
  return timer_start_result;
}
void fake_timer_stop() { timer_ops.push_back("stop"); }

uint32_t fake_clock();
// The order matters: the clock moves by the interval now in force, then the hook runs, then the
// timer fires. A quit flag set by the hook is thus found by that same firing.
void fake_wait_one_firing() {
  waits++;
  fake_now += static_cast<uint32_t>(cmw_main_loop_interval_ms);
  if (before_firing) before_firing(waits);
  ComWinTimerMainLoopFire();
}

uint32_t fake_clock() { return fake_now; }

void fake_sleep(uint32_t us);
// The fake clock, sleep, timer and event wait in place of the platform's.
void install_fakes() {
  // ComWinLoopReset drops these replacements, so a test that calls it has to install them again
  // before it runs a loop.
  cmw_clock = fake_clock;
  cmw_sleep_us = fake_sleep;
  cmw_timer_start = fake_timer_start;
  cmw_timer_stop = fake_timer_stop;
  cmw_wait_and_handle_events = fake_wait_one_firing;
}
void fake_sleep(uint32_t us) {
  sleeps.push_back(us);
  // Whole milliseconds only: 3000 us moves the clock by 3, and less than 1000 us would not move
  // it.
  fake_now += us / 1000;
}

#define RECORD(name) [] { calls.push_back(name); }

const _ComWinMenuCalls fake_menus = {
    .mui_is_on = [] { return static_cast<char>(mui_on); },
    .mui_tick = RECORD("MuiTick"),
    .mui_render = RECORD("MuiRender"),
    .mui_render_always_on_top = RECORD("MuiRenderAlwaysOnTop"),
    .screen_is_on = [] { return static_cast<char>(screen_on); },
    .screen_tick = [] { calls.push_back("ComScreenTick"); return static_cast<char>(1); },
    .screen_need_viewport = [](char apply) {
      calls.push_back(apply ? "ComScreenNeedToChangeViewportSize(1)" : "ComScreenNeedToChangeViewportSize(0)");
      return static_cast<char>(own_viewport);
    },
    .viewport_full = RECORD("ComGlMiscSetViewportFullScreen"),
};

class Frame : public testing::Test {
 protected:
  // The resets come before the fakes and tick hooks, which ComWinLoopReset would otherwise clear.
  // The menu table stays installed throughout, and the flags behind it decide whether the menus
  // count as on.
  void SetUp() override {
    DebugReset();
    DebugSetLogFilename((TestMakeTempDir("frame") + "/log.txt").c_str(), 1);
    ComWinLoopReset();
    ComEntryReset();
    ComMacEventsReset();
    ComMacWinReset();
    install_fakes();
    ComWinSetMenuCalls(&fake_menus);
    calls.clear();
    sleeps.clear();
    fake_now = 1000;
    mui_on = screen_on = own_viewport = slot8_turns_mui_off = false;
    tick_result = 1;
    frames_before_close = -1;
    timer_ops.clear();
    timer_start_result = 1;
    waits = 0;
    before_firing = nullptr;
    cmw_gl_setup = 1;  // frames run; with no context the swap does nothing
    // Slots 7 and 8 are the ticks with Mui off and on. Slot 9 is the render with Mui off, and
    // slots 10 to 12 are the steps of the render with Mui on.
    ComMacWinSetMainCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              [] { calls.push_back("slot7"); return tick_result; },
                              [] {
                                calls.push_back("slot8");
                                if (slot8_turns_mui_off) mui_on = false;
                                return tick_result;
                              },
                              RECORD("slot9"), RECORD("slot10"), RECORD("slot11"), RECORD("slot12"), nullptr,
                              nullptr);
    ComMacWinSetComMidiTickCallback(RECORD("midi"));
    ComMacWinSetComSocketsTickCallback(RECORD("sockets"));
    ComMacWinSetComMenuTickCallback(RECORD("menu"));
  }
  void TearDown() override {
    cmw_gl_setup = 0;
    ComWinSetMenuCalls(nullptr);
    ComWinLoopReset();
    ComEntryReset();
    ComMacEventsReset();
    DebugReset();
  }
};

using Calls = std::vector<std::string>;

TEST_F(Frame, MuiOffTicksThenRenders) {
  // The first two arguments ask for the tick and the render. The three tick hooks run after the
  // tick slot and before any rendering.
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot7", "midi", "sockets", "menu", "slot9"}));
  EXPECT_TRUE(sleeps.empty());  // no menu pause with Mui off
}

// With the menu table empty the menus count as off: the frame runs the game's
// slots alone, and every query of the menus answers 0.
TEST_F(Frame, AnEmptyMenuTableRunsTheGameAlone) {
  ComWinSetMenuCalls(nullptr);
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot7", "midi", "sockets", "menu", "slot9"}));
  for (char (*query)() : {ComWinMenusMuiIsOn, ComWinMenusScreenIsOn, ComWinMenusScreenTick,
                          ComWinMenusMuiPopupSaveAndClose})
    EXPECT_EQ(query(), 0);
  EXPECT_EQ(ComWinMenusMuiKeyDown(13), 0);
  EXPECT_EQ(ComWinMenusMuiPress(0, 1), 0);
  EXPECT_EQ(ComWinMenusScreenNeedViewport(1), 0);
  ComWinMenusMuiTick();
  ComWinMenusScreenTurnOn(1);
  ComWinMenusScreenTurnOff(1);
  // The five entries come from the frame itself; none of the calls above may add one.
  EXPECT_EQ(calls.size(), 5u);
}

// With a screen on, ComScreenTick takes the place of MuiTick. The screen is asked about its
// viewport before slot11 draws, and because it wants its own, the full-screen viewport is restored
// before slot12 and the always-on-top pass.
TEST_F(Frame, MuiOnOrderWithScreenAndOwnViewport) {
  mui_on = screen_on = own_viewport = true;
  ComWinTickAndRender(1, 1, 1, 1);
  Calls expected = {"slot8", "ComScreenTick", "midi", "sockets", "menu",
                    "slot10", "MuiRender", "ComScreenNeedToChangeViewportSize(1)", "slot11",
                    "ComGlMiscSetViewportFullScreen", "slot12", "MuiRenderAlwaysOnTop"};
  EXPECT_EQ(calls, expected);
  // A windowed menu frame ends with 10 ms of 1 ms steps.
  EXPECT_EQ(sleeps, std::vector<uint32_t>(10, 1000));
}

// The counterpart of the case above: no screen, so Mui itself ticks, and no viewport of its own,
// so nothing is restored. The viewport question is asked all the same.
TEST_F(Frame, MuiOnWithoutScreenTicksMuiAndKeepsTheViewport) {
  mui_on = true;
  run_windowed = 0;  // full screen: no menu pause
  ComWinTickAndRender(1, 1, 1, 1);
  Calls expected = {"slot8", "MuiTick", "midi", "sockets", "menu", "slot10", "MuiRender",
                    "ComScreenNeedToChangeViewportSize(1)", "slot11", "slot12", "MuiRenderAlwaysOnTop"};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(sleeps.empty());
}

// Whether Mui is on is looked up again after slot8. A stale answer would tick a closed menu and
// then render through slots 10 to 12 instead of slot9.
TEST_F(Frame, SlotThatTurnsMuiOffSkipsTheMenuTickAndRendersMuiOff) {
  mui_on = screen_on = true;
  slot8_turns_mui_off = true;
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot8", "midi", "sockets", "menu", "slot9"}));
}

TEST_F(Frame, TickReturningZeroSkipsRenderButStillMeasures) {
  for (bool on : {false, true}) {
    calls.clear();
    mui_on = on;
    tick_result = 0;
    // The reset gives the frame clock a fresh start for each round. It also clears the tick hooks;
    // only midi is put back, which is why sockets and menu are absent from the lists below. The
    // slots and cmw_gl_setup survive it.
    ComWinLoopReset();
    cmw_clock = fake_clock;
    cmw_sleep_us = fake_sleep;
    ComMacWinSetComMidiTickCallback(RECORD("midi"));
    fake_now = 5000;
    ComWinTickAndRender(1, 1, 1, 1);
    EXPECT_EQ(n3d_current_time, 5000u);
    // A zero from the tick slot stops the render but not the rest of the tick: MuiTick and the
    // hooks still run.
    EXPECT_EQ(calls, on ? (Calls{"slot8", "MuiTick", "midi"}) : (Calls{"slot7", "midi"})) << "no render may run";
    EXPECT_EQ(n3d_last_frame_time, 5000u);
  }
}

TEST_F(Frame, FramesWithoutTickRunNoHooksAndNoContextMeansNothing) {
  ComWinTickAndRender(0, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot9"}));
  calls.clear();
  cmw_gl_setup = 0;
  uint32_t measured = n3d_current_time;
  // Moves the clock so that a measurement would show; with no context the frame must return before
  // it measures.
  fake_now += 50;
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(n3d_current_time, measured);
}

// The step is the difference in seconds and the rate is 1000 / ms rounded down, so 3 ms gives 333
// and 32 ms gives 31. The last case crosses the 32-bit wrap: 0x10 - 0xFFFFFFF0 is 0x20 in unsigned
// arithmetic, again 32 ms.
TEST_F(Frame, FrameClockSteps) {
  struct Case {
    uint32_t last, now;
    float step;
    int rate;
  };
  const Case cases[] = {
      {1000, 1040, 0.04f, 25}, {1000, 1003, 0.003f, 333}, {1000, 1050, 0.05f, 20},
      {1000, 2000, 1.0f, 1},   {0xFFFFFFF0u, 0x10u, 0.032f, 31},
  };
  for (const Case& c : cases) {
    ComWinLoopReset();
    cmw_clock = fake_clock;
    n3d_last_frame_time = c.last;
    fake_now = c.now;
    ComGlMiscCalcFrameRate();
    EXPECT_FLOAT_EQ(n3d_per_second, c.step) << c.now - c.last;
    EXPECT_EQ(n3d_frame_rate, c.rate) << c.now - c.last;
    EXPECT_EQ(n3d_last_frame_time, c.now);
    EXPECT_EQ(n3d_current_time, c.now);
  }
}

// The seconds count is the time of day, not the frame clock.
TEST_F(Frame, SecondsAreThoseOfTheTimeOfDay) {
  fake_now = 5000;
  // Reading the time on both sides allows for a second that turns over in between. The fake
  // clock's 5000 ms would give 5 and fall outside the range.
  uint32_t before = static_cast<uint32_t>(std::time(nullptr));
  uint32_t secs = ComWinGetTickCountInSecs();
  uint32_t after = static_cast<uint32_t>(std::time(nullptr));
  EXPECT_GE(secs, before);
  EXPECT_LE(secs, after);
}

// The first call has no earlier time to subtract, so it just stores the clock and keeps the
// starting values of 0.1 s and 10 frames. A second call in the same millisecond has a difference
// of 0, which cannot be divided by. After 20 ms the rate is 1000 / 20 = 50.
TEST_F(Frame, FirstMeasurementAndSameMillisecondChangeNothing) {
  fake_now = 7000;
  ComGlMiscCalcFrameRate();
  EXPECT_EQ(n3d_last_frame_time, 7000u);
  EXPECT_FLOAT_EQ(n3d_per_second, 0.1f);
  EXPECT_EQ(n3d_frame_rate, 10);
  ComGlMiscCalcFrameRate();
  EXPECT_FLOAT_EQ(n3d_per_second, 0.1f);
  EXPECT_EQ(n3d_frame_rate, 10);
  fake_now = 7020;
  ComGlMiscCalcFrameRate();
  EXPECT_EQ(n3d_frame_rate, 50);
}

TEST_F(Frame, SetFrameRateVariables) {
  fake_now = 300;
  ComGlMiscSetFrameRateVariablesToFrameRate(40);
  EXPECT_FLOAT_EQ(n3d_per_second, 0.025f);
  EXPECT_EQ(n3d_frame_rate, 40);
  EXPECT_EQ(n3d_last_frame_time, 300u);
  // A rate of 0 has no step, so the call leaves the values as they are.
  ComGlMiscSetFrameRateVariablesToFrameRate(0);
  EXPECT_EQ(n3d_frame_rate, 40);
}

TEST_F(Frame, SleepStopsAfterOneStepOnceQuitting) {
  cme_quit_main_loop = 1;
  // The second argument makes the sleep run the event loop between its 1 ms steps and stop on
  // quit. Without it, all 10 steps are slept whatever the flag says.
  ComWinSleep(10, 1);
  EXPECT_EQ(sleeps.size(), 0u);  // the run-loop test said quit before the first sleep
  ComWinSleep(10, 0);
  EXPECT_EQ(sleeps.size(), 10u);
}

TEST_F(Frame, PowerSettingPausesEachFrameOfTheMainLoop) {
  for (uint32_t ms : {0u, 1u, 5u, 10u, 15u}) {
    // Clears the quit flag that the round before has set; otherwise the main loop would not run
    // this round's frames.
    ComMacEventsReset();
    sleeps.clear();
    ComWinSetTickSleepAmount(ms);
    EXPECT_EQ(cmw_tick_sleep_amount, ms * 1000);
    frames_before_close = 3;
    cmw_tick_mui_off_cb = [] {
      if (--frames_before_close == 0) ComWinCloseProgram();
      return static_cast<char>(1);
    };
    ComWinMainLoop();
    EXPECT_EQ(frames_before_close, 0);
    // One pause for each of the three frames, the closing one included. The setting is in
    // milliseconds and the sleep in microseconds, so 5 becomes 5000; a setting of 0 makes no sleep
    // call at all.
    EXPECT_EQ(sleeps, ms ? std::vector<uint32_t>(3, ms * 1000) : std::vector<uint32_t>{});
  }
}

using Ops = std::vector<std::string>;

// Creating and removing must alternate. A call out of turn answers 0, logs an error and leaves the
// running timer alone. The 100 in "start 100" is the default interval, in milliseconds.
TEST_F(Frame, TimerCreatedTwiceOrRemovedWithoutOne) {
  LogCapture log;
  EXPECT_EQ(ComWinMainLoopTimerCreate(), 1);
  EXPECT_EQ(ComWinMainLoopTimerCreate(), 0);
  EXPECT_TRUE(log.Has("ComWinMainLoopTimerCreate", "Timer already created"));
  EXPECT_EQ(ComWinMainLoopTimerRemove(), 1);
  EXPECT_EQ(ComWinMainLoopTimerRemove(), 0);
  EXPECT_TRUE(log.Has("ComWinMainLoopTimerRemove", "Timer not created"));
  EXPECT_EQ(timer_ops, (Ops{"start 100", "stop"})) << "the failed calls reach no timer";
}

TEST_F(Frame, TimerOfARateAbove1000StillRepeats) {
  ComWinTimerMainLoopSetFrameRate(2000, 0);
  // 1000 / 2000 rounds down to 0. The stored interval keeps that 0, and the timer is started with
  // 1 ms in its place.
  EXPECT_EQ(cmw_main_loop_interval_ms, 0);
  EXPECT_EQ(ComWinMainLoopTimerCreate(), 1);
  EXPECT_EQ(timer_ops, Ops{"start 1"});
}

TEST_F(Frame, FrameRateToTimerInterval) {
  struct Case {
    int fps;
    int interval;  // after the call
  };
  // In order: each call starts from the one before (fps <= 0 keeps it).
  const Case cases[] = {{10, 100}, {30, 33}, {0, 33}, {-5, 33}, {7, 142}, {3, 333}, {1000, 1}, {1001, 0}, {60, 16}};
  for (const Case& c : cases) {
    ComWinTimerMainLoopSetFrameRate(c.fps, 0);
    EXPECT_EQ(cmw_main_loop_interval_ms, c.interval) << c.fps;
  }
  EXPECT_EQ(n3d_frame_rate, 10) << "without set_vars the frame-time globals stay";
  fake_now = 4321;
  ComWinTimerMainLoopSetFrameRate(40, 1);
  EXPECT_EQ(cmw_main_loop_interval_ms, 25);
  EXPECT_EQ(n3d_frame_rate, 40);
  EXPECT_FLOAT_EQ(n3d_per_second, 0.025f);
  EXPECT_EQ(n3d_last_frame_time, 4321u);
  // A rate of 0 is ignored with set_vars too, so the 40 from the call above stays.
  ComWinTimerMainLoopSetFrameRate(0, 1);
  EXPECT_EQ(n3d_frame_rate, 40);
}

// In a window the rate is the windowed default plus the extra: 200 + 50 = 250. In full screen it
// is the refresh rate plus 20 plus the extra: 75 + 20 + 5 = 100. A frequency of 0 or less counts
// as 60 in this sum, so -3 gives 80, while a frequency of 1 is used as it is and gives 21.
TEST_F(Frame, DefaultTimerFrameRates) {
  struct Case {
    unsigned char windowed;
    int frequency;
    int windowed_default;  // 0: leave the default of 200
    int extra;
    int fps;
  };
  const Case cases[] = {
      {1, 60, 0, 0, 200},  {1, 60, 0, 50, 250}, {1, 60, 60, -10, 50},
      {0, 60, 0, 0, 80},   {0, 75, 0, 5, 100},  {0, 0, 0, 20, 100},
      {0, -3, 0, 0, 80},   {0, 1, 0, 0, 21},
  };
  for (const Case& c : cases) {
    ComWinLoopReset();
    run_windowed = c.windowed;
    FREQUENCY = c.frequency;
    if (c.windowed_default) ComWinTimerMainLoopSetDefaultWindowedFrameRate(c.windowed_default);
    // The query returns the frequency as stored, negative or zero included; the substitute of 60
    // belongs to the sum alone.
    EXPECT_EQ(ComWinGetFullScreenRefreshRate(), c.windowed ? 0 : c.frequency);
    EXPECT_EQ(ComWinTimerMainLoopSetDefaultFrameRateForCurrentResolution(c.extra), c.fps)
        << int(c.windowed) << " " << c.frequency << " " << c.extra;
    EXPECT_EQ(cmw_main_loop_interval_ms, 1000 / c.fps);
  }
  // The cases overwrite these globals, so the test puts them back itself.
  run_windowed = 1;
  FREQUENCY = 60;
}

TEST_F(Frame, TimerLoopSwitch) {
  EXPECT_EQ(cmw_main_loop_uses_timers, 0);
  ComWinTimerMainLoopSetup();
  EXPECT_EQ(cmw_main_loop_uses_timers, 1);
  ComWinDontUseMainLoopTimers();
  EXPECT_EQ(cmw_main_loop_uses_timers, 0);
}

TEST_F(Frame, EachFiringRunsOneFrameUntilAFiringFindsTheQuitFlag) {
  ComWinTimerMainLoopSetFrameRate(40, 0);
  ComWinSetTimerLoopTickSleepAmount(99, 3);
  EXPECT_EQ(cmw_timer_loop_tick_sleep_amount, 3000u);
  // A firing that reaches the loop while a frame runs (its own event pumping) is dropped.
  cmw_tick_mui_off_cb = [] {
    calls.push_back("slot7");
    // Fires from inside the running frame. If this were not dropped, it would start another frame,
    // whose slot would fire again without end.
    ComWinTimerMainLoopFire();
    return static_cast<char>(1);
  };
  before_firing = [](int wait) {
    if (wait == 3) ComWinCloseProgram();
  };
  ComWinTimerMainLoop();
  // Two firings run a frame. The third finds the quit flag, runs none and stops the timer, which
  // is also why there are just two pauses below.
  EXPECT_EQ(waits, 3);
  Calls frame = {"slot7", "midi", "sockets", "menu", "slot9"};
  Calls two_frames = frame;
  two_frames.insert(two_frames.end(), frame.begin(), frame.end());
  EXPECT_EQ(calls, two_frames);
  EXPECT_EQ(timer_ops, (Ops{"start 25", "stop"}));
  // Each firing measured the frame time before its frame: 25 ms of interval plus
  // the 3 ms busy pause (the fake sleep advances the clock) apart.
  EXPECT_FLOAT_EQ(n3d_per_second, 0.028f);
  EXPECT_EQ(n3d_frame_rate, 35);
  EXPECT_EQ(sleeps, (std::vector<uint32_t>{3000, 3000}));
  ComWinSetTimerLoopTickSleepAmount(0, -4);
  // A negative pause counts as 0.
  EXPECT_EQ(cmw_timer_loop_tick_sleep_amount, 0u);
  ComWinTimerMainLoopFire();  // no loop running: nothing
  EXPECT_EQ(calls.size(), two_frames.size());
}

TEST_F(Frame, ChangedIntervalReinstallsTheTimerAfterTheFrame) {
  cmw_tick_mui_off_cb = [] {
    calls.push_back("slot7");
    timer_ops.push_back("frame");
    // The slot changes the interval while its own timer is installed. The timer is replaced after
    // the frame has ended, and the second frame, which sets the same 20 ms, causes no restart.
    ComWinTimerMainLoopSetFrameRate(50, 0);  // 20 ms: a change only the first time
    return static_cast<char>(1);
  };
  before_firing = [](int wait) {
    if (wait == 3) ComWinCloseProgram();
  };
  ComWinTimerMainLoop();
  EXPECT_EQ(timer_ops, (Ops{"start 100", "frame", "stop", "start 20", "frame", "stop"}));
}

// Two ways to lose the timer. In the first round the start itself fails and polling runs all three
// frames without a wait. In the second the timer fires once, the restart at 50 ms fails, and
// polling runs the remaining two frames.
TEST_F(Frame, TimerLoopFallsBackToPollingWhenTheTimerCannotBeInstalled) {
  LogCapture log;
  for (int fail_at_start : {1, 0}) {
    ComMacEventsReset();
    calls.clear();
    timer_ops.clear();
    waits = 0;
    timer_start_result = fail_at_start ? 0 : 1;
    frames_before_close = 3;
    cmw_tick_mui_off_cb = [] {
      calls.push_back("slot7");
      ComWinTimerMainLoopSetFrameRate(20, 0);  // the re-install after the first frame fails
      timer_start_result = 0;
      if (--frames_before_close == 0) ComWinCloseProgram();
      return static_cast<char>(1);
    };
    ComWinTimerMainLoop();
    EXPECT_EQ(frames_before_close, 0) << "the polling loop ran the rest";
    EXPECT_EQ(waits, fail_at_start ? 0 : 1);
    EXPECT_EQ(timer_ops, fail_at_start ? Ops{"start 100"} : (Ops{"start 100", "stop", "start 50"}));
    // Brings the interval back from 50 to the default 100 that the next round expects, which also
    // drops the fakes.
    ComWinLoopReset();
    install_fakes();
  }
  // One report for each round; the polling loop does not try the timer again.
  EXPECT_EQ(log.Count("Could not install the timer"), 2);
}

TEST_F(Frame, InputEventsRunTheFrameAskedFor) {
  struct Case {
    char do_tick, do_render, with_moves, is_move;
    Calls expected;
  };
  const Calls tick = {"slot7", "midi", "sockets", "menu"};
  Calls tick_render = tick;
  tick_render.push_back("slot9");
  // Each row gives the tick, render and with-moves settings, then whether the event is a move. A
  // move runs no frame unless moves were asked for, and a render asked for without a tick still
  // runs both.
  const Case cases[] = {
      {0, 0, 0, 0, {}},          {1, 0, 0, 0, tick},   {1, 1, 0, 0, tick_render}, {1, 1, 0, 1, {}},
      {1, 1, 1, 1, tick_render}, {1, 0, 1, 1, tick},   {0, 1, 0, 0, tick_render},
  };
  static char move;
  for (const Case& c : cases) {
    ComWinLoopReset();
    ComMacEventsReset();
    install_fakes();
    // Stands in for the event wait. The first wait delivers one input event and asks to quit; the
    // second finds the flag and fires the timer, which ends the loop. Clearing calls first leaves
    // just the input's own frame to compare.
    cmw_wait_and_handle_events = [] {
      if (cme_quit_main_loop) {
        ComWinTimerMainLoopFire();
        return;
      }
      calls.clear();
      ComWinTimerMainLoopInputEvent(move);
      ComWinCloseProgram();
    };
    ComMacWinSetComMidiTickCallback(RECORD("midi"));
    ComMacWinSetComSocketsTickCallback(RECORD("sockets"));
    ComMacWinSetComMenuTickCallback(RECORD("menu"));
    move = c.is_move;
    ComWinTimerMainLoopDoActionOnKeyAndMouseEvents(c.do_tick, c.do_render, c.with_moves);
    ComWinTimerMainLoop();
    EXPECT_EQ(calls, c.expected) << int(c.do_tick) << int(c.do_render) << int(c.with_moves) << int(c.is_move);
  }
  ComWinTimerMainLoopInputEvent(0);  // outside the timer loop: nothing
  // The list still holds the last case's frame, so an extra frame run outside the loop would
  // lengthen it.
  EXPECT_EQ(calls, tick_render);
}

TEST_F(Frame, RenderWithoutTickIsReportedAndTicks) {
  LogCapture log;
  ComWinTimerMainLoopDoActionOnKeyAndMouseEvents(1, 1, 0);
  // Asking for both is the accepted form and logs nothing; the message is tied to a render without
  // a tick.
  EXPECT_FALSE(log.HasText("do_tick"));
  ComWinTimerMainLoopDoActionOnKeyAndMouseEvents(0, 1, 0);
  EXPECT_TRUE(log.Has("ComWinTimerMainLoopDoActionOnKeyAndMouseEvents", "do_tick must be specified also"));
}

}  // namespace
