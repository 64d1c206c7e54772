// The frame clock's values; see the header. State: the four values.
#include "core/com_frame_clock.h"

uint32_t n3d_current_time = 0;
uint32_t n3d_last_frame_time = 0;
float n3d_per_second = 0.1f;
int n3d_frame_rate = 10;

void ComFrameClockReset() {
  n3d_current_time = 0;
  n3d_last_frame_time = 0;
  n3d_per_second = 0.1f;
  n3d_frame_rate = 10;
}
