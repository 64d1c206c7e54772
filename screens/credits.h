// The credits screen: the 40 credit lines rise up the screen as glowing,
// swaying text that shrinks and fades toward the top centre, tinted with the
// 3D title's colour; the current song's line is marked "( Now Playing )". The
// text scrolls 10 units a second, 70 with the Up and Down keys, and stands
// while Space is held; the scroll position and the number of drawing passes
// per line (adapted to the frame rate) live in the profile. A click anywhere
// or Escape goes back.
//
// State: the lines' positions, the scroll range, the speed measurement, the
// now-playing line, the sway's phases and the time of the last detail check.
// Times are frame-clock milliseconds.
#pragma once

#include <cstdint>

#define CREDITS_NUM_LINES 40

struct _CreditLine {
  int8_t gap;  // distance to the next line, in units of 15
  float y;     // the line's position
};
extern _CreditLine credit_line[CREDITS_NUM_LINES];
extern float cr_start_pos, cr_end_pos;  // the scroll range, -10 and 1070
extern float cr_per_second;             // seconds per tick, measured over 4 ticks
extern uint32_t cr_last_time;           // the time of the last measurement
extern int cr_now_playing_line;         // the line shown as "( Now Playing )", or -1

extern int muiCreditsBack;

void CreateCreditsMuiBoxes();
void CreateCreditsMuiBoxesNoRemove();
void DoCreateCreditsMuiBoxes();
void CreditsStartingCB();
void CreditsTickCB();
void CreditsBackCB(signed char);
// Draws the lines (called twice a frame while the screen is current).
void CreditsRender();
// Marks the current song's line while music plays in the menus; nothing unless
// the menus are on and the credits are current.
void CreditsUpdateCurrentSong();
// Back to the start values (tests).
void CreditsReset();
