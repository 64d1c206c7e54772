// The main loop's frame (tick and render through the game's slots, with Mui on or
// off), the frame clock that every timer and animation reads, the sleeps, and the
// timer-driven loop that the entry can run instead of the polling loop.
#pragma once

#include "core/com_frame_clock.h"

#include <atomic>
#include <cstdint>

extern uint32_t cmw_tick_sleep_amount;         // microseconds slept after every frame
extern unsigned char cmw_allow_sleep_if_mui_on;  // 1: windowed menu frames end with 10 ms of pumping

// Per-frame hooks (null: none). The MIDI hook is set from the MIDI player's thread.
extern std::atomic<void (*)()> cmw_com_midi_tick_func;
extern std::atomic<void (*)()> cmw_com_sockets_tick_func;
extern std::atomic<void (*)()> cmw_com_menu_tick_func;

// One frame; the main loop passes (1, 1, 1, 1). Does nothing without a GL context.
void ComWinTickAndRender(char tick, char render, char swap, char calc_fps);
// Runs until the quit flag is set: run-loop test, frame, the power setting's pause.
void ComWinMainLoop();

// Waits ms milliseconds in 1 ms steps; with pump each step runs the run-loop test
// first and stops early when it says quit.
void ComWinSleep(uint32_t ms, char pump);
char ComMacWinIdleTick(char pump);
void ComWinSetTickSleepAmount(uint32_t ms);
void ComWinSleepForSleepTickAmount();
void ComMacWinAllowSleepIfMuiOn(char flag);
void ComMacWinSetComMidiTickCallback(void (*f)());
void ComMacWinSetComSocketsTickCallback(void (*f)());
void ComMacWinSetComMenuTickCallback(void (*f)());
char ComWinIs3dSetup();
char ComWinMessagesOnlyLoop();
char ComWinRunMessagesOnlyLoop(int n, char flag);
void ComWinSleepAndRender(uint32_t ms, char flag, char swap, char calc_fps);
void ComWinSleepWithHang(uint32_t ms);

// The frame clock: monotonic milliseconds in 32 bits (wraps).
uint32_t ComWinGetTickCount();
uint32_t ComWinGetTickCountInSecs();
uint32_t ComGlMiscCalcCurrentTime();
void ComGlMiscCalcFrameRate();
void ComGlMiscSetFrameRateVariablesToFrameRate(int fps);
void ComGlMiscSettleFrameRate();
void ComGlMiscSettleFrameRate2(char render, void (*f)());
char ComGlMiscIsFrameRateBeingSettled();

// Timer-driven loop: a timer fires every cmw_main_loop_interval_ms and each firing
// runs a frame (1, 1, 1, 0); the loop waits for events in between. The game never
// switches it on.
extern unsigned char cmw_main_loop_uses_timers;  // 0: the entry runs the polling loop
extern int cmw_main_loop_interval_ms;            // 100
extern int cmw_default_window_frame_rate;        // 200
extern uint32_t cmw_timer_loop_tick_sleep_amount;  // microseconds slept after each firing

void ComWinTimerMainLoopSetup();
void ComWinDontUseMainLoopTimers();
// Installs the timer at the current interval; "Timer already created" when there is one.
char ComWinMainLoopTimerCreate();
// Removes it; "Timer not created" when there is none.
char ComWinMainLoopTimerRemove();
// Runs until a firing finds the quit flag set. Falls back to the polling loop when
// the timer cannot be installed.
void ComWinTimerMainLoop();
// One firing of the timer (only while the timer loop runs).
void ComWinTimerMainLoopFire();
// After a handled input event (is_move for pointer moves): the frame that
// ComWinTimerMainLoopDoActionOnKeyAndMouseEvents asked for, while the timer loop
// runs and no frame is in progress; swapped when it renders, the frame time left
// to the firings.
void ComWinTimerMainLoopInputEvent(char is_move);
// n is ignored; ms x 1000 microseconds, 0 for negative ms.
void ComWinSetTimerLoopTickSleepAmount(int n, int ms);
// The frame run after key, button and wheel events (and pointer moves with
// with_moves); render needs tick ("do_tick must be specified also").
void ComWinTimerMainLoopDoActionOnKeyAndMouseEvents(char do_tick, char do_render, char with_moves);
// Interval 1000 / fps ms (truncated); fps <= 0 ignored. set_vars also sets the
// frame-time globals to that rate. A changed interval re-installs the timer at
// the next firing.
void ComWinTimerMainLoopSetFrameRate(int fps, char set_vars);
// Windowed: cmw_default_window_frame_rate + extra; full screen: refresh + 20 +
// extra, or 80 + extra below 1 Hz. Returns the rate set.
int ComWinTimerMainLoopSetDefaultFrameRateForCurrentResolution(int extra);
void ComWinTimerMainLoopSetDefaultWindowedFrameRate(int fps);
// 0 in a window, else FREQUENCY.
int ComWinGetFullScreenRefreshRate();

// Seams: the clock and the sleep (microseconds) behind the functions above.
extern uint32_t (*cmw_clock)();
extern void (*cmw_sleep_us)(uint32_t us);
// Seams of the timer loop: start (interval in ms; 1 on success) and stop the
// platform timer; wait for events and handle them (timer firings included).
extern char (*cmw_timer_start)(uint32_t interval_ms);
extern void (*cmw_timer_stop)();
extern void (*cmw_wait_and_handle_events)();
// Frame clock and loop state back to their start values, seams to the platform's (for tests).
void ComWinLoopReset();
