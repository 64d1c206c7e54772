// The frame clock's values: the time of this frame, of the one before, the seconds
// between them and the frame rate. The shell's main loop advances them once per
// frame (shell/com_win_loop.h); every timer, pause and animation reads them, from
// the core services up.
#pragma once

#include <cstdint>

extern uint32_t n3d_current_time;     // milliseconds of this frame
extern uint32_t n3d_last_frame_time;  // of the previous frame; 0 = none yet
extern float n3d_per_second;          // seconds since the previous frame (0.1 at first)
extern int n3d_frame_rate;            // frames per second (10 at first)

// Back to the start values (for tests and the loop's reset).
void ComFrameClockReset();
