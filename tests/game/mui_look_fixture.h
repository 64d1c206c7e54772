// The fixture of the menus' GL tests with the game's own button textures and
// font: the resource folder as working directory (pictures and the font by bare
// name), a 640x480 window, every Mui module reset with a quiet platform (no
// pointer, no window refresh), the game's texture tables registered, and the
// font state fresh; frames drawn over a dark green background and read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/reversi_font.h"
#include "game/reversi_mui_textures.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui.h"
#include "mui/mui_platform.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

inline constexpr float kMuiLookBackground[3] = {0.05f, 0.12f, 0.09f};

class MuiLookTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getcwd(cwd_, sizeof cwd_), cwd_);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
    ASSERT_TRUE(TestGlWindowOpen(640, 480));
    MuiResetAll();
    static const _MuiPlatformSeams quiet = {};
    MuiSetPlatformSeams(&quiet);
    MuiTexturesPre3dInit();
    MuiPre3dInit();
    ReversiMuiTexturesPre3dInit();
    ComFreeTypeResetState();
    mui_ft_font = {};
  }
  void TearDown() override {
    MuiShutdown();
    ReversiFontDestroy(&mui_ft_font, 1, 0);
    MuiResetAll();
    ComFreeTypeResetState();
    TestGlWindowClose();
    ASSERT_EQ(chdir(cwd_), 0);
  }
  // One frame of the boxes (and the popup on top), read back.
  static std::vector<uint8_t> Frame() {
    ComGlMiscSetClearColour(kMuiLookBackground[0], kMuiLookBackground[1], kMuiLookBackground[2]);
    ComGlMiscClearScreenAndDepthBuffers();
    MuiRender();
    MuiRenderAlwaysOnTop();
    return TestGlReadWindow();
  }
  static std::array<int, 3> At(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[3 * (static_cast<size_t>(y) * WIDTH + x)];
    return {p[0], p[1], p[2]};
  }
  // Pixels of a rectangle that differ between two frames.
  static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        std::array<int, 3> p = At(a, x, y), q = At(b, x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) n++;
      }
    return n;
  }

 private:
  char cwd_[1024];
};
