// The display-mode table filled from the real display (Xvfb: one screen of
// 1280 x 1024 at 24-bit colour), and its best mode for a full-screen setting.
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_res_modes.h"
#include "platform/plat_video.h"
#include "shell/com_mac_win.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DisplayModes, TheDisplaysModesFillTheTable) {
  ASSERT_TRUE(PlatVideoInit());
  ComMacWinInstallDisplayModeCalls();
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  int w = 0, h = 0, refresh = 0, bits = 0;
  ASSERT_TRUE(PlatDesktopMode(&w, &h, &refresh, &bits));
  // 24-bit colour counts as 32 bits per pixel, as stored profiles expect.
  std::string desktop = std::to_string(w) + " x " + std::to_string(h) + " x " + std::to_string(bits);
  bool found = false;
  for (int i = 0; i < ComGlResModesGetNumModes(); i++) found |= desktop == ComGlResModeGetResModeEntryAsString(i);
  EXPECT_TRUE(found) << desktop;
  EXPECT_EQ(bits, 32);

  // Full screen at a size the display does not list becomes one it does.
  ComGlDisplayReset();
  run_windowed = 0;
  WIDTH = w - 10;
  HEIGHT = h - 10;
  BITDEPTH = 32;
  ComGlResModesEnsureCurrentResModeOk();
  EXPECT_GE(ComGlResModeGetModeNumberFromCurrentSettings(), 0);
  ComGlDisplayReset();
  ComGlResModesSetCalls(nullptr);
  com_gl_num_res_modes = 0;
  PlatVideoQuit();
}

}  // namespace
