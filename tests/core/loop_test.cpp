// The frame: the order of the slots in a tick and a render with Mui on and off,
// the frame clock, the sleeps and the main loop.
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "core/com_entry.h"
#include "core/com_events.h"
#include "core/com_mac_win.h"
#include "core/com_pending.h"
#include "core/com_win_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fake hooks append their names here, so the order of the entries is the order in which the
// frame called them.
std::vector<std::string> calls;
// Milliseconds, moved by the tests and by fake_sleep.
uint32_t fake_now = 0;
std::vector<uint32_t> sleeps;
bool mui_on = false;
bool screen_on = false;
bool own_viewport = false;
char tick_result = 1;
bool slot8_turns_mui_off = false;
int frames_before_close = -1;

uint32_t fake_clock() { return fake_now; }
// Records the microseconds asked for and moves the fake clock by whole milliseconds, so 1000 adds
// 1. No real time passes.
void fake_sleep(uint32_t us) {
  sleeps.push_back(us);
  fake_now += us / 1000;
}

// The lambda captures nothing, so it converts to the plain function pointer that the callback
// setters take.
#define RECORD(name) [] { calls.push_back(name); }

// Filled by position, so the entries must follow the member order of ComPendingFakeMenus. The
// lambdas read the flags when called, so a test can change them in the middle of a frame.
const ComPendingFakeMenus fake_menus = {
    [] { return static_cast<char>(mui_on); },
    RECORD("MuiTick"),
    RECORD("MuiRender"),
    RECORD("MuiRenderAlwaysOnTop"),
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    [] { return static_cast<char>(screen_on); },
    [] { calls.push_back("ComScreenTick"); return static_cast<char>(1); },
    nullptr,
    [](char apply) {
      calls.push_back(apply ? "ComScreenNeedToChangeViewportSize(1)" : "ComScreenNeedToChangeViewportSize(0)");
      return static_cast<char>(own_viewport);
    },
    RECORD("ComGlMiscSetViewportFullScreen"),
};

class Frame : public testing::Test {
 protected:
  // The resets come first and the fake clock, sleep and menus are installed after them, the same
  // order the tests below follow when they reset the loop again.
  void SetUp() override {
    DebugReset();
    DebugSetLogFilename((TestMakeTempDir("frame") + "/log.txt").c_str(), 1);
    ComWinLoopReset();
    ComEntryReset();
    ComMacEventsReset();
    ComMacWinReset();
    cmw_clock = fake_clock;
    cmw_sleep_us = fake_sleep;
    cmp_fake_menus = &fake_menus;
    calls.clear();
    sleeps.clear();
    fake_now = 1000;
    mui_on = screen_on = own_viewport = slot8_turns_mui_off = false;
    tick_result = 1;
    frames_before_close = -1;
    cmw_gl_setup = 1;  // frames run; with no context the swap does nothing
    // The slots are recognised by position. Slot 7 is the tick with Mui off and slot 8 with Mui
    // on, and both return tick_result. Slot 9 renders with Mui off, slots 10 to 12 with Mui on.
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
    // fake_menus must not stay in place for tests outside this fixture.
    cmp_fake_menus = nullptr;
    ComWinLoopReset();
    ComEntryReset();
    ComMacEventsReset();
    DebugReset();
  }
};

using Calls = std::vector<std::string>;

TEST_F(Frame, MuiOffTicksThenRenders) {
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot7", "midi", "sockets", "menu", "slot9"}));
  EXPECT_TRUE(sleeps.empty());  // no menu pause with Mui off
}

TEST_F(Frame, MuiOnOrderWithScreenAndOwnViewport) {
  mui_on = screen_on = own_viewport = true;
  ComWinTickAndRender(1, 1, 1, 1);
  // With the screen on, ComScreenTick takes the place of MuiTick. A nonzero answer to the viewport
  // question adds the return to full screen between slot 11 and slot 12.
  Calls expected = {"slot8", "ComScreenTick", "midi", "sockets", "menu",
                    "slot10", "MuiRender", "ComScreenNeedToChangeViewportSize(1)", "slot11",
                    "ComGlMiscSetViewportFullScreen", "slot12", "MuiRenderAlwaysOnTop"};
  EXPECT_EQ(calls, expected);
  // A windowed menu frame ends with 10 ms of 1 ms steps.
  EXPECT_EQ(sleeps, std::vector<uint32_t>(10, 1000));
}

TEST_F(Frame, MuiOnWithoutScreenTicksMuiAndKeepsTheViewport) {
  mui_on = true;
  run_windowed = 0;  // full screen: no menu pause
  ComWinTickAndRender(1, 1, 1, 1);
  Calls expected = {"slot8", "MuiTick", "midi", "sockets", "menu", "slot10", "MuiRender",
                    "ComScreenNeedToChangeViewportSize(1)", "slot11", "slot12", "MuiRenderAlwaysOnTop"};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(sleeps.empty());
}

TEST_F(Frame, SlotThatTurnsMuiOffSkipsTheMenuTickAndRendersMuiOff) {
  mui_on = screen_on = true;
  // Mui is on when the tick starts and off after slot 8. The expected calls show that the state is
  // read again: no menu tick follows, and slot 9 does the rendering.
  slot8_turns_mui_off = true;
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot8", "midi", "sockets", "menu", "slot9"}));
}

TEST_F(Frame, TickReturningZeroSkipsRenderButStillMeasures) {
  for (bool on : {false, true}) {
    calls.clear();
    mui_on = on;
    tick_result = 0;
    ComWinLoopReset();
    cmw_clock = fake_clock;
    cmw_sleep_us = fake_sleep;
    // Only the midi hook is registered again after the reset, and it is the only hook in the
    // expected calls.
    ComMacWinSetComMidiTickCallback(RECORD("midi"));
    fake_now = 5000;
    ComWinTickAndRender(1, 1, 1, 1);
    EXPECT_EQ(n3d_current_time, 5000u);
    EXPECT_EQ(calls, on ? (Calls{"slot8", "MuiTick", "midi"}) : (Calls{"slot7", "midi"})) << "no render may run";
    // The frame time is stored even though nothing was rendered, so a skipped render does not add
    // to the length of the next step.
    EXPECT_EQ(n3d_last_frame_time, 5000u);
  }
}

TEST_F(Frame, FramesWithoutTickRunNoHooksAndNoContextMeansNothing) {
  // With 0 as the first argument neither the tick slot nor the midi, sockets and menu hooks run,
  // but the render does.
  ComWinTickAndRender(0, 1, 1, 1);
  EXPECT_EQ(calls, (Calls{"slot9"}));
  calls.clear();
  cmw_gl_setup = 0;
  uint32_t measured = n3d_current_time;
  // The clock moves on so that a measurement would show. Without a context the frame must not even
  // take the time.
  fake_now += 50;
  ComWinTickAndRender(1, 1, 1, 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(n3d_current_time, measured);
}

TEST_F(Frame, FrameClockSteps) {
  struct Case {
    uint32_t last, now;
    float step;
    int rate;
  };
  // The step is the difference in seconds and the rate is 1000 divided by the milliseconds,
  // rounded down: 40 ms give 0.04 and 25, 3 ms give 333. In the last case the clock wraps around:
  // 0x10 - 0xFFFFFFF0 is 32 in unsigned arithmetic, which gives 31.
  const Case cases[] = {
      {1000, 1040, 0.04f, 25}, {1000, 1003, 0.003f, 333}, {1000, 1050, 0.05f, 20},
      {1000, 2000, 1.0f, 1},   {0xFFFFFFF0u, 0x10u, 0.032f, 31},
  };
  for (const Case& c : cases) {
    ComWinLoopReset();
    cmw_clock = fake_clock;
    // Set after the reset, so that the call measures a difference instead of only storing its
    // first time.
    n3d_last_frame_time = c.last;
    fake_now = c.now;
    ComGlMiscCalcFrameRate();
    EXPECT_FLOAT_EQ(n3d_per_second, c.step) << c.now - c.last;
    EXPECT_EQ(n3d_frame_rate, c.rate) << c.now - c.last;
    EXPECT_EQ(n3d_last_frame_time, c.now);
    EXPECT_EQ(n3d_current_time, c.now);
  }
}

TEST_F(Frame, FirstMeasurementAndSameMillisecondChangeNothing) {
  fake_now = 7000;
  ComGlMiscCalcFrameRate();
  EXPECT_EQ(n3d_last_frame_time, 7000u);
  // The first call has nothing to compare with, so it stores the time and leaves the step and rate
  // at 0.1 and 10.
  EXPECT_FLOAT_EQ(n3d_per_second, 0.1f);
  EXPECT_EQ(n3d_frame_rate, 10);
  // No time has passed, and a rate worked out from 0 ms would divide by zero, so the old values
  // stay.
  ComGlMiscCalcFrameRate();
  EXPECT_FLOAT_EQ(n3d_per_second, 0.1f);
  EXPECT_EQ(n3d_frame_rate, 10);
  // 20 ms after the stored time gives 1000 / 20 = 50.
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
  // A rate of 0 has no step length, so it is refused and 40 stays.
  ComGlMiscSetFrameRateVariablesToFrameRate(0);
  EXPECT_EQ(n3d_frame_rate, 40);
}

TEST_F(Frame, SleepStopsAfterOneStepOnceQuitting) {
  cme_quit_main_loop = 1;
  ComWinSleep(10, 1);
  EXPECT_EQ(sleeps.size(), 0u);  // the run-loop test said quit before the first sleep
  // With 0 as the second argument the quit flag is not looked at, and all ten steps are slept.
  ComWinSleep(10, 0);
  EXPECT_EQ(sleeps.size(), 10u);
}

TEST_F(Frame, PowerSettingPausesEachFrameOfTheMainLoop) {
  for (uint32_t ms : {0u, 1u, 5u, 10u, 15u}) {
    // The previous round ended by closing the program, so the event state is cleared to let the
    // main loop run again.
    ComMacEventsReset();
    sleeps.clear();
    ComWinSetTickSleepAmount(ms);
    EXPECT_EQ(cmw_tick_sleep_amount, ms * 1000);
    frames_before_close = 3;
    // The third tick asks to close. The lambda cannot capture as a plain function pointer, so the
    // counter is a global.
    cmw_tick_mui_off_cb = [] {
      if (--frames_before_close == 0) ComWinCloseProgram();
      return static_cast<char>(1);
    };
    ComWinMainLoop();
    EXPECT_EQ(frames_before_close, 0);
    // The frame that asks to close still pauses, which makes three sleeps. Each is a single call,
    // such as 5000 microseconds for 5 ms, and a setting of 0 makes no sleep call at all.
    EXPECT_EQ(sleeps, ms ? std::vector<uint32_t>(3, ms * 1000) : std::vector<uint32_t>{});
  }
}

}  // namespace
