// Main loop and frame timing. State: the pause after each frame, the
// windowed-menu pause switch, the three per-frame hooks, the settling mark, the
// timer loop (switch, interval and whether it changed, the timer, the busy pause,
// the flags of input-event frames), and the clock, sleep and timer seams. The
// frame clock's values are the core services' (core/com_frame_clock.h).
#include "shell/com_win_loop.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "graphics/com_gl_dim.h"
#include "platform/plat_events.h"
#include "platform/plat_video.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_popup.h"
#include "shell/com_win_menus.h"

#include <chrono>
#include <ctime>
#include <thread>

// Runs the game frame by frame, either by polling in ComWinMainLoop or by timer firings handled
// while ComWinTimerMainLoop waits for events. Both lead to ComWinTickAndRender, which ticks the
// menu or the game, runs the hooks, draws and swaps. ComGlMiscCalcFrameRate measures the step
// between frames: the polling loop calls it at the end of the frame, the timer loop before it. The
// flags in LoopState keep timer frames from nesting and carry a new interval to the next firing.
uint32_t cmw_tick_sleep_amount = 0;
unsigned char cmw_allow_sleep_if_mui_on = 1;

// Stored with release and loaded with acquire, so whatever a thread wrote before setting a hook is
// visible to the frame that calls it.
std::atomic<void (*)()> cmw_com_midi_tick_func{nullptr};
std::atomic<void (*)()> cmw_com_sockets_tick_func{nullptr};
std::atomic<void (*)()> cmw_com_menu_tick_func{nullptr};

unsigned char cmw_main_loop_uses_timers = 0;
int cmw_main_loop_interval_ms = 100;
int cmw_default_window_frame_rate = 200;
uint32_t cmw_timer_loop_tick_sleep_amount = 0;

namespace {

// The loop's private state; a reset is one assignment.
struct LoopState {
  bool settling = false;
  // Starts equal to cmw_main_loop_interval_ms; a new rate is compared with it to see whether the
  // timer needs re-installing.
  int last_interval_set = 100;
  bool interval_changed = false;
  // True while a timer is installed, whether or not the loop runs; create and remove each check it
  // so that they stay paired.
  bool timer_created = false;
  bool timer_loop_running = false;
  bool in_timer_loop_frame = false;  // a firing's or an input event's frame is running
  char input_do_tick = 0, input_do_render = 0, input_with_moves = 0;
};
LoopState loop;

char platform_timer_start(uint32_t interval_ms) { return PlatTimerStart(interval_ms); }

uint32_t platform_clock() { return PlatTicks(); }

void platform_sleep(uint32_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

// The pointer is loaded once, so a hook cleared by another thread between the test and the call
// cannot become a null call.
void run_hook(const std::atomic<void (*)()>& hook) {
  void (*f)() = hook.load(std::memory_order_acquire);
  if (f) f();
}

// A step of 0 counts as 1000 fps to avoid the division. Otherwise the result is truncated: a step
// of 0.016 s gives 62.
void set_rate_from_step() {
  n3d_frame_rate = n3d_per_second == 0.0f ? 1000 : static_cast<int>(1.0f / n3d_per_second);
}

}  // namespace

uint32_t (*cmw_clock)() = platform_clock;
void (*cmw_sleep_us)(uint32_t us) = platform_sleep;
char (*cmw_timer_start)(uint32_t interval_ms) = platform_timer_start;
void (*cmw_timer_stop)() = PlatTimerStop;
void (*cmw_wait_and_handle_events)() = ComMacEventsWaitAndHandle;

// The four flags switch the stages separately, so a caller can draw without ticking, as
// ComWinSleepAndRender does. A tick callback that returns 0 suppresses the drawing of this frame
// but not the swap or the frame-rate update.
void ComWinTickAndRender(char tick, char render, char swap, char calc_fps) {
  if (!cmw_gl_setup) return;
  bool do_render = render != 0;
  if (tick) {
    if (ComWinMenusMuiIsOn()) {
      if (cmw_tick_mui_on_cb && !cmw_tick_mui_on_cb()) do_render = false;
      // Asked again because the callback may have switched Mui off, in which case there is no menu
      // left to tick.
      if (ComWinMenusMuiIsOn()) {
        if (ComWinMenusScreenIsOn())
          ComWinMenusScreenTick();
        else
          ComWinMenusMuiTick();
      }
    } else {
      if (cmw_tick_mui_off_cb && !cmw_tick_mui_off_cb()) do_render = false;
    }
    run_hook(cmw_com_midi_tick_func);
    run_hook(cmw_com_sockets_tick_func);
    run_hook(cmw_com_menu_tick_func);
  }
  if (do_render) {
    if (ComWinMenusMuiIsOn()) {
      ComCall(cmw_render_mui_on_pre_mui_cb);
      ComWinMenusMuiRender();
      // Asked before the callback but acted on after it: the full viewport is set only between the
      // two post-Mui callbacks.
      bool own_viewport = ComWinMenusScreenNeedViewport(1) != 0;
      ComCall(cmw_render_mui_on_post_mui_cb);
      if (own_viewport) ComWinMenusViewportFull();
      ComCall(cmw_render_mui_on_post_mui_full_vp_cb);
      ComWinMenusMuiRenderAlwaysOnTop();
    } else {
      ComCall(cmw_render_mui_off_cb);
    }
    // Runs after either branch and before the swap, so it acts on the finished picture of menu and
    // game alike.
    ComGlDimDo();
  }
  if (swap) ComWinSwapBuffers();
  if (calc_fps) ComGlMiscCalcFrameRate();
  if (tick && run_windowed && ComWinMenusMuiIsOn() && cmw_allow_sleep_if_mui_on) ComWinSleep(10, 1);
}

// Deferred log entries and alerts come before the quit test, so those asked for during the last
// frame are still handled before the loop ends.
void ComWinMainLoop() {
  for (;;) {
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

// At least one step runs, even for 0 ms. The unsigned difference survives the clock's wrap: from
// 4294967290 to 5 is 11 ms.
void ComWinSleep(uint32_t ms, char pump) {
  uint32_t start = ComWinGetTickCount();
  do {
    if (!ComMacWinIdleTick(pump)) return;
  } while (ComWinGetTickCount() - start < ms);
}

// Kept in microseconds, so 5 becomes 5000. The product is held in 32 bits, so ms must not exceed
// 4294967.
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

// Handles events for up to n rounds without drawing. With n of 0 or less it returns 1 at once.
char ComWinRunMessagesOnlyLoop(int n, char) {
  for (int i = 0; i < n; i++)
    if (!ComMacEventsRunLoop()) {
      ComMacEventsStopLoop();
      return 0;
    }
  return 1;
}

// Draws without ticking, so the game stands still while events are handled. At least one frame is
// drawn, even for 0 ms.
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

// Handles no events while it waits. It sleeps in steps of 50 ms, so a wait of 120 ms lasts about
// 150.
void ComWinSleepWithHang(uint32_t ms) {
  uint32_t start = ComWinGetTickCount();
  while (ComWinGetTickCount() - start < ms) cmw_sleep_us(50000);
}

uint32_t ComWinGetTickCount() { return cmw_clock(); }
// Calendar time, unlike the tick count, so it can jump when the system clock is set.
uint32_t ComWinGetTickCountInSecs() { return static_cast<uint32_t>(std::time(nullptr)); }

uint32_t ComGlMiscCalcCurrentTime() {
  n3d_current_time = ComWinGetTickCount();
  return n3d_current_time;
}

void ComGlMiscCalcFrameRate() {
  uint32_t now = ComWinGetTickCount();
  n3d_current_time = now;
  // A last frame time of 0 means no frame has been measured yet; this call only sets the starting
  // point and leaves step and rate alone.
  if (n3d_last_frame_time == 0) {
    n3d_last_frame_time = now;
    return;
  }
  // Two calls within one millisecond would give a step of 0. Keeping the old time lets the next
  // call measure the whole span.
  if (now == n3d_last_frame_time) return;
  uint32_t delta = now - n3d_last_frame_time;
  // From 1000 to 1016 the step is 0.016 s.
  n3d_per_second = static_cast<float>(delta) / 1000.0f;
  set_rate_from_step();
  n3d_last_frame_time = now;
}

// Sets the values as if a frame at this rate had just ended: 50 fps gives a step of 0.02 s, and
// the next measurement starts from now.
void ComGlMiscSetFrameRateVariablesToFrameRate(int fps) {
  if (fps <= 0) return;
  uint32_t now = ComWinGetTickCount();
  n3d_current_time = now;
  n3d_per_second = 1.0f / static_cast<float>(fps);
  set_rate_from_step();
  n3d_last_frame_time = now;
}

namespace {

// Spends span milliseconds on f, on drawing, or on 1 ms sleeps, in that order of preference. f
// runs again and again until the time is up, and ComGlMiscIsFrameRateBeingSettled answers 1
// meanwhile.
void settle(uint32_t span, char render, void (*f)()) {
  loop.settling = true;
  uint32_t start = ComWinGetTickCount();
  while (ComWinGetTickCount() - start < span) {
    // Moved up on every pass, so a long load before settling does not show up as one huge step.
    n3d_last_frame_time = ComWinGetTickCount();
    if (f)
      f();
    else if (render)
      ComWinTickAndRender(0, 1, 1, 1);
    else
      cmw_sleep_us(1000);
  }
  loop.settling = false;
}

}  // namespace

void ComGlMiscSettleFrameRate() { settle(300, 1, nullptr); }
void ComGlMiscSettleFrameRate2(char render, void (*f)()) { settle(400, render, f); }

char ComGlMiscIsFrameRateBeingSettled() { return loop.settling ? 1 : 0; }

void ComWinTimerMainLoopSetup() { cmw_main_loop_uses_timers = 1; }
void ComWinDontUseMainLoopTimers() { cmw_main_loop_uses_timers = 0; }

char ComWinMainLoopTimerCreate() {
  if (loop.timer_created) {
    DebugError("ComWinMainLoopTimerCreate", "Timer already created");
    return 0;
  }
  // A rate above 1000 fps gives an interval of 0: the timer still repeats, every millisecond.
  uint32_t ms = cmw_main_loop_interval_ms < 1 ? 1u : static_cast<uint32_t>(cmw_main_loop_interval_ms);
  // On failure timer_created stays false, which lets the callers fall back to polling.
  if (!cmw_timer_start(ms)) {
    DebugError("ComWinMainLoopTimerCreate", "Could not install the timer (%u ms)", ms);
    return 0;
  }
  loop.timer_created = true;
  return 1;
}

char ComWinMainLoopTimerRemove() {
  if (!loop.timer_created) {
    DebugError("ComWinMainLoopTimerRemove", "Timer not created");
    return 0;
  }
  cmw_timer_stop();
  loop.timer_created = false;
  return 1;
}

void ComWinTimerMainLoop() {
  // The timer is about to be installed at the current interval, so an earlier change needs no
  // second installation.
  loop.interval_changed = false;
  if (!ComWinMainLoopTimerCreate()) {
    ComWinMainLoop();
    return;
  }
  loop.timer_loop_running = true;
  // The flag is cleared by ComWinTimerMainLoopFire, which runs while events are being handled.
  while (loop.timer_loop_running) {
    DebugRunDeferred();
    ComWinPopupRunDeferred();
    cmw_wait_and_handle_events();
  }
  // Left without the quit flag only when the timer could not be re-installed.
  if (!cme_quit_main_loop) ComWinMainLoop();
}

void ComWinTimerMainLoopFire() {
  // A firing inside a frame's own pumping is dropped.
  if (!loop.timer_loop_running || loop.in_timer_loop_frame) return;
  // The quit flag is seen here, at a firing. The timer is removed before the loop is told to end,
  // so none is left running behind it.
  if (cme_quit_main_loop) {
    if (loop.timer_created) ComWinMainLoopTimerRemove();
    loop.timer_loop_running = false;
    return;
  }
  // A frame may handle events itself, as the windowed menu sleep does; this mark stops a firing or
  // input event there from starting a second frame inside the first.
  loop.in_timer_loop_frame = true;
  // Measured before the frame, which is why the frame below passes 0 for calc_fps.
  ComGlMiscCalcFrameRate();
  ComWinTickAndRender(1, 1, 1, 0);
  loop.in_timer_loop_frame = false;
  // Handled after the frame, so a rate set during it takes effect now. The old timer must go first
  // because create refuses a second one; if the new one fails, the loop ends and
  // ComWinTimerMainLoop goes on by polling.
  if (loop.interval_changed) {
    loop.interval_changed = false;
    if (loop.timer_created) ComWinMainLoopTimerRemove();
    if (!ComWinMainLoopTimerCreate()) loop.timer_loop_running = false;
  }
  if (cmw_timer_loop_tick_sleep_amount) cmw_sleep_us(cmw_timer_loop_tick_sleep_amount);
}

void ComWinTimerMainLoopInputEvent(char is_move) {
  if (!loop.timer_loop_running || loop.in_timer_loop_frame) return;
  if (is_move && !loop.input_with_moves) return;
  if (!loop.input_do_tick && !loop.input_do_render) return;
  loop.in_timer_loop_frame = true;
  // The render flag also serves as the swap flag, so a tick-only frame leaves the screen as it
  // was.
  ComWinTickAndRender(loop.input_do_tick, loop.input_do_render, loop.input_do_render, 0);
  loop.in_timer_loop_frame = false;
}

void ComWinSetTimerLoopTickSleepAmount(int, int ms) {
  cmw_timer_loop_tick_sleep_amount = ms < 0 ? 0u : static_cast<uint32_t>(ms) * 1000u;
}

void ComWinTimerMainLoopDoActionOnKeyAndMouseEvents(char do_tick, char do_render, char with_moves) {
  // Drawing without a tick is not accepted: it is logged and the tick is switched on as well.
  if (do_render && !do_tick) {
    DebugError("ComWinTimerMainLoopDoActionOnKeyAndMouseEvents", "do_tick must be specified also");
    do_tick = 1;
  }
  loop.input_do_tick = do_tick ? 1 : 0;
  loop.input_do_render = do_render ? 1 : 0;
  loop.input_with_moves = with_moves ? 1 : 0;
}

// 60 fps gives 16 ms. Above 1000 fps the interval becomes 0, which ComWinMainLoopTimerCreate
// raises to 1.
void ComWinTimerMainLoopSetFrameRate(int fps, char set_vars) {
  if (fps <= 0) return;
  int interval = 1000 / fps;
  // Only raised here, never lowered: going from 100 ms to 50 and back before a firing still
  // re-installs the timer, at 100.
  if (interval != loop.last_interval_set) loop.interval_changed = true;
  loop.last_interval_set = interval;
  cmw_main_loop_interval_ms = interval;
  if (set_vars) ComGlMiscSetFrameRateVariablesToFrameRate(fps);
}

// In a window, 200 with an extra of 0 gives 5 ms. Full screen at 60 Hz gives 80 fps and thus 12
// ms.
int ComWinTimerMainLoopSetDefaultFrameRateForCurrentResolution(int extra) {
  int fps;
  if (run_windowed) {
    fps = cmw_default_window_frame_rate + extra;
  } else {
    int refresh = ComWinGetFullScreenRefreshRate();
    fps = refresh < 1 ? 80 + extra : refresh + 20 + extra;
  }
  // The frame-time globals are left alone, so they keep their measured values.
  ComWinTimerMainLoopSetFrameRate(fps, 0);
  return fps;
}

void ComWinTimerMainLoopSetDefaultWindowedFrameRate(int fps) { cmw_default_window_frame_rate = fps; }

int ComWinGetFullScreenRefreshRate() { return run_windowed ? 0 : FREQUENCY; }

void ComWinLoopReset() {
  // Must come before the seams and the state are reset, so the timer is stopped through the
  // function that belongs to it and while timer_created is still known.
  if (loop.timer_created) cmw_timer_stop();
  loop = {};
  cmw_main_loop_uses_timers = 0;
  cmw_main_loop_interval_ms = 100;
  cmw_default_window_frame_rate = 200;
  cmw_timer_loop_tick_sleep_amount = 0;
  cmw_timer_start = platform_timer_start;
  cmw_timer_stop = PlatTimerStop;
  cmw_wait_and_handle_events = ComMacEventsWaitAndHandle;
  ComFrameClockReset();
  cmw_tick_sleep_amount = 0;
  cmw_allow_sleep_if_mui_on = 1;
  cmw_com_midi_tick_func = nullptr;
  cmw_com_sockets_tick_func = nullptr;
  cmw_com_menu_tick_func = nullptr;
  cmw_clock = platform_clock;
  cmw_sleep_us = platform_sleep;
}
