// Clocks: per-colour turn clocks of the current game. State: the running
// flags, start times, current and total times, and the texts of the totals.
// Times are unsigned 32-bit frame-clock milliseconds; differences are taken
// modulo 2^32, so a wrap of the clock costs no time.
#include "game/reversi_clock.h"

#include <cstdio>

#include "core/com_debug.h"
#include "game/options.h"
#include "game/statsbar.h"
#include "shell/com_win_loop.h"

// Each colour's time is a banked total plus the span since its last start. TimersStart banks the
// total and notes the frame time, TimersTick derives the new total from the two, and TimersStop
// leaves it as the last tick had it. The text follows the whole seconds, and timer_secs_formatted
// tells when it is out of date.
uint8_t timer_running[2];
uint32_t timer_start_time[2];
uint32_t timer_cur_time[2];
uint32_t timer_game_time_at_start[2];
uint32_t timer_game_time[2];
uint32_t timer_game_time_secs[2];
char game_time_str[2][20] = {"00:00:00", "00:00:00"};
uint32_t timer_secs_formatted[2];

// Hours are not wrapped at a day or at 99: 3725 s gives 1 hour, 62 - 60 = 2 minutes and 5 seconds,
// so 01:02:05.
void TimersFormat(char* out, unsigned size, uint32_t s) {
  uint32_t hours = s / 3600;
  uint32_t minutes = s / 60 - 60 * hours;
  snprintf(out, size, "%02u:%02u:%02u", (unsigned)hours, (unsigned)minutes, (unsigned)(s % 60));
}

static void TimersDoReset(int c) {
  timer_running[c] = 0;
  timer_start_time[c] = 0;
  timer_cur_time[c] = 0;
  timer_game_time_at_start[c] = 0;
  timer_game_time[c] = 0;
  timer_game_time_secs[c] = 0;
  timer_secs_formatted[c] = 0;
  TimersFormat(game_time_str[c], sizeof(game_time_str[c]), 0);
}

void TimersReset(int8_t c) {
  if (c == -1) {
    TimersDoReset(0);
    TimersDoReset(1);
  } else if (c == 0 || c == 1) {
    TimersDoReset(c);
  } else {
    DebugError("TimersReset", "Invalid Parameter %d", c);
  }
}

void TimersStart(int8_t c) {
  if (c != 0 && c != 1) {
    DebugError("TimersStart", "Invalid Parameter %d", c);
    return;
  }
  // The reset clears the total as well, so the colour's earlier turns are dropped and it counts
  // from zero.
  if (timer_running[c]) {
    DebugError("TimersStart", "Timer %d already running - resetting it and continuing...", c);
    TimersDoReset(c);
  }
  timer_start_time[c] = n3d_current_time;
  timer_cur_time[c] = 0;
  timer_game_time_at_start[c] = timer_game_time[c];
  timer_running[c] = 1;
}

static void TimersDoStop(int c) {
  // A second stop must not reach the sum below: with 5000 ms banked and a 3000 ms turn the first
  // stop gives 8000, but timer_cur_time is then 0 and a repeat would fall back to 5000.
  if (!timer_running[c]) return;
  timer_game_time[c] = timer_cur_time[c] + timer_game_time_at_start[c];
  timer_game_time_secs[c] = timer_game_time[c] / 1000;
  timer_cur_time[c] = 0;
  timer_running[c] = 0;
}

void TimersStop(int8_t c) {
  if (c == -1) {
    TimersDoStop(0);
    TimersDoStop(1);
  } else if (c == 0 || c == 1) {
    TimersDoStop(c);
  } else {
    DebugError("TimersStop", "Invalid Parameter %d", c);
  }
}

void TimersTick() {
  for (int c = 0; c < 2; c++) {
    if (!timer_running[c]) continue;
    timer_cur_time[c] = n3d_current_time - timer_start_time[c];
    timer_game_time[c] = timer_cur_time[c] + timer_game_time_at_start[c];
    timer_game_time_secs[c] = timer_game_time[c] / 1000;
    TimersUpdate(c);
  }
}

void TimersUpdate(int8_t c) {
  if (c != 0 && c != 1) return;
  if (timer_game_time_secs[c] == timer_secs_formatted[c]) return;
  TimersFormat(game_time_str[c], sizeof(game_time_str[c]), timer_game_time_secs[c]);
  timer_secs_formatted[c] = timer_game_time_secs[c];
  if (options.statsbar_timers) StatsbarUpdate();
}

// The running flags stay with their colours. timer_secs_formatted needs no exchange, since both
// texts are rebuilt from the swapped seconds.
void TimersSwapGameTimes() {
  uint32_t* fields[5] = {timer_start_time, timer_cur_time, timer_game_time_at_start, timer_game_time,
                         timer_game_time_secs};
  for (uint32_t* f : fields) {
    uint32_t t = f[0];
    f[0] = f[1];
    f[1] = t;
  }
  for (int c = 0; c < 2; c++) {
    TimersFormat(game_time_str[c], sizeof(game_time_str[c]), timer_game_time_secs[c]);
    timer_secs_formatted[c] = timer_game_time_secs[c];
  }
}
