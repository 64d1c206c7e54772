// Main loop and frame timing. State: the frame clock, the pause after each frame,
// the windowed-menu pause switch, the three per-frame hooks, the settling mark,
// and the clock and sleep seams.
#include "core/com_win_loop.h"

#include "core/com_debug.h"
#include "core/com_entry.h"
#include "core/com_events.h"
#include "core/com_mac_win.h"
#include "core/com_pending.h"
#include "core/com_popup.h"
#include "graphics/com_gl_dim.h"
#include "platform/plat_video.h"

#include <chrono>
#include <thread>

// Runs the program frame by frame: each pass does deferred work, tests for quit, ticks, renders,
// swaps, measures the frame and pauses. The measured step is stored in the n3d values at the end
// of a frame, so the next frame's ticks and animations work with it. Time and most sleeps go
// through two replaceable function pointers. Waits compare "now - start" in unsigned 32-bit
// arithmetic, which stays right when the clock wraps: from 4294967290 to 4 is 10 ms.
uint32_t n3d_current_time = 0;
uint32_t n3d_last_frame_time = 0;
float n3d_per_second = 0.1f;
int n3d_frame_rate = 10;

uint32_t cmw_tick_sleep_amount = 0;
unsigned char cmw_allow_sleep_if_mui_on = 1;

std::atomic<void (*)()> cmw_com_midi_tick_func{nullptr};
std::atomic<void (*)()> cmw_com_sockets_tick_func{nullptr};
std::atomic<void (*)()> cmw_com_menu_tick_func{nullptr};

namespace {

bool settling = false;

uint32_t platform_clock() { return PlatTicks(); }

void platform_sleep(uint32_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

void run_hook(const std::atomic<void (*)()>& hook) {
  // The hook is loaded once into a local, so another thread clearing it between the test and the
  // call cannot cause a null call. Acquire pairs with the release in the setters.
  void (*f)() = hook.load(std::memory_order_acquire);
  if (f) f();
}

void set_rate_from_step() {
  // The rate is cut to a whole number: a step of 0.016 s gives 62. A zero step gives 1000 instead
  // of a division by zero.
  n3d_frame_rate = n3d_per_second == 0.0f ? 1000 : static_cast<int>(1.0f / n3d_per_second);
}

}  // namespace

uint32_t (*cmw_clock)() = platform_clock;
void (*cmw_sleep_us)(uint32_t us) = platform_sleep;

void ComWinTickAndRender(char tick, char render, char swap, char calc_fps) {
  if (!cmw_gl_setup) return;
  bool do_render = render != 0;
  if (tick) {
    if (ComPendingMuiIsOn()) {
      // A zero from the tick callback drops only this frame's rendering; the hooks, the swap and
      // the frame measurement still run.
      if (cmw_tick_mui_on_cb && !cmw_tick_mui_on_cb()) do_render = false;
      // Asked again because the callback may have switched Mui off.
      if (ComPendingMuiIsOn()) {
        if (ComPendingScreenIsOn())
          ComPendingScreenTick();
        else
          ComPendingMuiTick();
      }
    } else {
      if (cmw_tick_mui_off_cb && !cmw_tick_mui_off_cb()) do_render = false;
    }
    run_hook(cmw_com_midi_tick_func);
    run_hook(cmw_com_sockets_tick_func);
    run_hook(cmw_com_menu_tick_func);
  }
  if (do_render) {
    if (ComPendingMuiIsOn()) {
      if (cmw_render_mui_on_pre_mui_cb) cmw_render_mui_on_pre_mui_cb();
      ComPendingMuiRender();
      // The answer is kept until the post-Mui callback has run; only then does the viewport go to
      // full screen for the last callback.
      bool own_viewport = ComPendingScreenNeedToChangeViewportSize(1) != 0;
      if (cmw_render_mui_on_post_mui_cb) cmw_render_mui_on_post_mui_cb();
      if (own_viewport) ComPendingGlMiscSetViewportFullScreen();
      if (cmw_render_mui_on_post_mui_full_vp_cb) cmw_render_mui_on_post_mui_full_vp_cb();
      ComPendingMuiRenderAlwaysOnTop();
    } else {
      if (cmw_render_mui_off_cb) cmw_render_mui_off_cb();
    }
    ComGlDimDo();
  }
  if (swap) ComWinSwapBuffers();
  if (calc_fps) ComGlMiscCalcFrameRate();
  // Holds windowed Mui frames to roughly 100 per second; a call without tick does not wait here.
  if (tick && run_windowed && ComPendingMuiIsOn() && cmw_allow_sleep_if_mui_on) ComWinSleep(10, 1);
}

void ComWinMainLoop() {
  for (;;) {
    // Deferred work comes before the quit test, so it also runs in the pass that ends the loop.
    DebugRunDeferred();
    ComWinPopupRunDeferred();
    if (!ComMacEventsRunLoop()) break;
    ComWinTickAndRender(1, 1, 1, 1);
    ComWinSleepForSleepTickAmount();
  }
}

char ComMacWinIdleTick(char pump) {
  if (pump && !ComMacEventsRunLoop()) return 0;
  cmw_sleep_us(1000);
  return 1;
}

void ComWinSleep(uint32_t ms, char pump) {
  uint32_t start = ComWinGetTickCount();
  // The test comes last, so even 0 ms gives one idle step.
  do {
    if (!ComMacWinIdleTick(pump)) return;
  } while (ComWinGetTickCount() - start < ms);
}

void ComWinSetTickSleepAmount(uint32_t ms) { cmw_tick_sleep_amount = ms * 1000u; }

void ComWinSleepForSleepTickAmount() {
  if (cmw_tick_sleep_amount) cmw_sleep_us(cmw_tick_sleep_amount);
}

void ComMacWinAllowSleepIfMuiOn(char flag) { cmw_allow_sleep_if_mui_on = flag ? 1 : 0; }
void ComMacWinSetComMidiTickCallback(void (*f)()) { cmw_com_midi_tick_func.store(f, std::memory_order_release); }
void ComMacWinSetComSocketsTickCallback(void (*f)()) { cmw_com_sockets_tick_func.store(f, std::memory_order_release); }
void ComMacWinSetComMenuTickCallback(void (*f)()) { cmw_com_menu_tick_func.store(f, std::memory_order_release); }
char ComWinIs3dSetup() { return cmw_gl_setup; }
char ComWinMessagesOnlyLoop() { return ComMacEventsRunLoop(); }

char ComWinRunMessagesOnlyLoop(int n, char) {
  for (int i = 0; i < n; i++)
    if (!ComMacEventsRunLoop()) {
      ComMacEventsStopLoop();
      return 0;
    }
  return 1;
}

void ComWinSleepAndRender(uint32_t ms, char, char swap, char calc_fps) {
  uint32_t start = ComWinGetTickCount();
  do {
    if (!ComMacEventsRunLoop()) {
      ComMacEventsStopLoop();
      return;
    }
    ComWinTickAndRender(0, 1, swap, calc_fps);
  } while (ComWinGetTickCount() - start < ms);
}

// Sleeps in 50 ms steps without pumping events, so the wait can overrun: 120 ms takes three steps,
// about 150 ms.
void ComWinSleepWithHang(uint32_t ms) {
  uint32_t start = ComWinGetTickCount();
  while (ComWinGetTickCount() - start < ms) cmw_sleep_us(50000);
}

uint32_t ComWinGetTickCount() { return cmw_clock(); }
uint32_t ComWinGetTickCountInSecs() { return cmw_clock() / 1000u; }

uint32_t ComGlMiscCalcCurrentTime() {
  n3d_current_time = ComWinGetTickCount();
  return n3d_current_time;
}

void ComGlMiscCalcFrameRate() {
  uint32_t now = ComWinGetTickCount();
  n3d_current_time = now;
  // Zero means no earlier frame to measure from, so the first call only notes the time and keeps
  // the starting step.
  if (n3d_last_frame_time == 0) {
    n3d_last_frame_time = now;
    return;
  }
  // Two frames in the same millisecond would give a zero step; leaving the last time alone lets
  // the next call measure them together.
  if (now == n3d_last_frame_time) return;
  uint32_t delta = now - n3d_last_frame_time;
  n3d_per_second = static_cast<float>(delta) / 1000.0f;
  set_rate_from_step();
  n3d_last_frame_time = now;
}

// Sets the step instead of measuring it: 50 gives 0.02 s. Moving the last frame time to now keeps
// the time before this call out of the next measurement.
void ComGlMiscSetFrameRateVariablesToFrameRate(int fps) {
  if (fps <= 0) return;
  uint32_t now = ComWinGetTickCount();
  n3d_current_time = now;
  n3d_per_second = 1.0f / static_cast<float>(fps);
  set_rate_from_step();
  n3d_last_frame_time = now;
}

namespace {

void settle(uint32_t span, char render, void (*f)()) {
  settling = true;
  uint32_t start = ComWinGetTickCount();
  while (ComWinGetTickCount() - start < span) {
    // Restarting the frame time on each pass keeps a long stall before the call, such as loading,
    // from counting as one huge step. When f is given it replaces the rendering, whatever render
    // says.
    n3d_last_frame_time = ComWinGetTickCount();
    if (f)
      f();
    else if (render)
      ComWinTickAndRender(0, 1, 1, 1);
    else
      cmw_sleep_us(1000);
  }
  settling = false;
}

}  // namespace

void ComGlMiscSettleFrameRate() { settle(300, 1, nullptr); }
void ComGlMiscSettleFrameRate2(char render, void (*f)()) { settle(400, render, f); }

// Code called from inside settle, such as the function given to ComGlMiscSettleFrameRate2, gets 1
// here.
char ComGlMiscIsFrameRateBeingSettled() { return settling ? 1 : 0; }

void ComWinLoopReset() {
  n3d_current_time = 0;
  n3d_last_frame_time = 0;
  n3d_per_second = 0.1f;
  n3d_frame_rate = 10;
  cmw_tick_sleep_amount = 0;
  cmw_allow_sleep_if_mui_on = 1;
  cmw_com_midi_tick_func = nullptr;
  cmw_com_sockets_tick_func = nullptr;
  cmw_com_menu_tick_func = nullptr;
  settling = false;
  cmw_clock = platform_clock;
  cmw_sleep_us = platform_sleep;
}
