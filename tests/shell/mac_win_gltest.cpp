// The switches into and out of full screen under the X server, over a stand-in
// display whose gamma ramps take a level only once they have been recorded.
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "graphics/com_gl_misc.h"
#include "shell/com_entry.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

bool ramps_recorded = false;
std::vector<float> levels;  // the levels the ramps took, in order

// Each read steps 50 ms, so that a fade takes about twenty steps.
uint32_t fade_clock_now = 0;
uint32_t FadeClock() { return fade_clock_now += 50; }

TEST(MacWinFullScreen, SwitchesFadeTheRecordedGammaRampsOutAndBackIn) {
  TestGlWindowClose();
  ComEntryReset();
  run_windowed = 0;
  WIDTH = 640;
  HEIGHT = 480;
  FREQUENCY = 60;
  ramps_recorded = false;
  levels.clear();
  cmw_gamma_save = [] {
    ramps_recorded = true;
    return static_cast<char>(1);
  };
  cmw_gamma_set_level = [](float level) {
    if (!ramps_recorded) return static_cast<char>(0);
    levels.push_back(level);
    return static_cast<char>(1);
  };
  uint32_t (*saved_clock)() = cmw_clock;
  cmw_clock = FadeClock;
  n3d_last_frame_time = 0;
  fade_clock_now = 1000;
  ASSERT_TRUE(ComMacWinCreateWindow());
  ASSERT_TRUE(ComMacWinCreateGraphics());
  // Down from full brightness to black before the switch, then back up.
  ASSERT_GE(levels.size(), 20u);
  EXPECT_EQ(levels.front(), 1.0f);
  auto black = std::find(levels.begin(), levels.end(), 0.0f);
  ASSERT_NE(black, levels.end());
  EXPECT_TRUE(std::is_sorted(levels.begin(), black, [](float a, float b) { return a > b; }));
  EXPECT_TRUE(std::is_sorted(black, levels.end()));
  EXPECT_GT(levels.back(), 0.9f);
  ComMacWinDeleteGraphics();
  cmw_clock = saved_clock;
  TestGlWindowClose();
  ComMacWinReset();
}

}  // namespace
