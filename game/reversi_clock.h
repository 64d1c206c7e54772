// Clocks: each colour's clock counts the time it has spent on its turns in
// the current game, in milliseconds of the frame clock, and keeps a text of
// it as hours, minutes and seconds for the status bar.
#pragma once

#include <cstdint>

// Per colour (index 0 black, 1 white).
extern uint8_t timer_running[2];             // 1 while the clock runs
extern uint32_t timer_start_time[2];         // frame time of the last start
extern uint32_t timer_cur_time[2];           // ms since that start; 0 while stopped
extern uint32_t timer_game_time_at_start[2]; // total at that start
extern uint32_t timer_game_time[2];          // total ms
extern uint32_t timer_game_time_secs[2];     // total whole seconds
extern char game_time_str[2][20];            // "00:00:00" after a reset
extern uint32_t timer_secs_formatted[2];     // seconds that game_time_str shows

// c: -1 both, or 0 or 1. Stops the clock and clears its times and text.
void TimersReset(int8_t c);
// c: 0 or 1. A running clock is reset first (logged).
void TimersStart(int8_t c);
// c: -1 every running clock, or 0 or 1; a stopped clock is left alone.
void TimersStop(int8_t c);
// Advances every running clock to the frame time.
void TimersTick();
// Rebuilds clock c's text when its seconds changed.
void TimersUpdate(int8_t c);
// Exchanges the two clocks' times and rebuilds both texts.
void TimersSwapGameTimes();
// Writes s seconds as "hh:mm:ss" (hours may take more digits) into out.
void TimersFormat(char* out, unsigned size, uint32_t s);
