// The main loop's frame (tick and render through the game's slots, with Mui on or
// off), the frame clock that every timer and animation reads, and the sleeps.
#pragma once

#include <atomic>
#include <cstdint>

// Frame clock.
extern uint32_t n3d_current_time;     // milliseconds of this frame
extern uint32_t n3d_last_frame_time;  // of the previous frame; 0 = none yet
extern float n3d_per_second;          // seconds since the previous frame (0.1 at first)
extern int n3d_frame_rate;            // frames per second (10 at first)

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

// Seams: the clock and the sleep (microseconds) behind the functions above.
extern uint32_t (*cmw_clock)();
extern void (*cmw_sleep_us)(uint32_t us);
// Frame clock and loop state back to their start values, seams to the platform's (for tests).
void ComWinLoopReset();
