// The animated title drawn with the game's title model in a real context: the
// letters across the top of the screen in the title colour, the bar only with
// show_title 2, nothing with 0, the zoom wider than the screen, a letter turned
// edge-on and one under the sweep's band; the state handed back; screenshots of
// the title over the menus' background during the zoom and after it.
#include "core/com_frame_clock.h"
#include "game/game_models.h"
#include "game/title.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "tests/game/game_gl_fixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TitleGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    ASSERT_EQ(ReversiCreateGraphics(), 1);
    ComFrameClockReset();
    MiscTitleReset();
    n3d_current_time = 50000;
    n3d_per_second = 0.016f;
    options.show_title = 2;
    MiscRenderTitle(1);
  }
  void TearDown() override {
    ComGlTextureRelease(&background_);
    GameGlTest::TearDown();
  }
  // One frame of the menus: the background (or black), then the title.
  std::vector<uint8_t> Frame(bool with_background = false) {
    ComGlMiscSetClearColour(0, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    if (with_background) {
      if (!background_.created) {
        EXPECT_EQ(ComGlTextureLoadFromBmpFile("Background.bmp", 0, 0, 0, &background_), 1);
      }
      ComGlMiscPrepareFor2D(1);
      ComGlTextureDrawAsBackground(&background_);
      ComGlMiscRestoreAfter2D();
    }
    n3d_current_time += 16;
    MiscRenderTitle(0);
    return TestGlReadWindow();
  }
  void SkipIntro() {
    while (misc_title_state.intro_step) Frame();
  }
  // Sum of the channels over the rows [y0, y1) and the columns [x0, x1).
  static long Sum(const std::vector<uint8_t>& f, int x0, int x1, int y0 = 0, int y1 = 40) {
    long s = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++)
        for (int c = 0; c < 3; c++) s += f[(static_cast<size_t>(y) * kW + x) * 3 + c];
    return s;
  }
  // The lit columns of the title's band, the leftmost and the rightmost.
  static std::pair<int, int> LitColumns(const std::vector<uint8_t>& f) {
    int lo = kW, hi = -1;
    for (int x = 0; x < kW; x++)
      if (Sum(f, x, x + 1) > 200) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
  }
  _ComGlDxTexture background_ = {};
};

TEST_F(TitleGl, LettersAcrossTheTopInTheTitleColour) {
  SkipIntro();
  for (int c = 0; c < 3; c++) misc_title_col[c] = misc_title_wheel[1][c] / 255.0f;  // gold
  misc_title_state.col_moving = 0;
  misc_title_state.next_col_change_time = n3d_current_time + 100000;
  std::vector<uint8_t> full = Frame(true);
  TestGlSaveScreenshot("title_gold");
  full = Frame();
  auto [lo, hi] = LitColumns(full);
  EXPECT_LT(lo, 40) << "the title spans the screen";
  EXPECT_GT(hi, kW - 40);
  EXPECT_LT(Sum(full, 0, kW, 60, kH), 200) << "nothing below the band";
  // Gold: red over green over blue.
  long r = 0, g = 0, b = 0;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < kW; x++) {
      const uint8_t* p = &full[(static_cast<size_t>(y) * kW + x) * 3];
      r += p[0], g += p[1], b += p[2];
    }
  EXPECT_GT(r, g);
  EXPECT_GT(g, 2 * b);

  // The bar lies behind the letters only with show_title 2; 0 draws nothing.
  options.show_title = 1;
  std::vector<uint8_t> letters = Frame();
  EXPECT_GT(Sum(full, 0, kW), Sum(letters, 0, kW));
  EXPECT_GT(Sum(letters, 0, kW), 0);
  options.show_title = 0;
  EXPECT_EQ(Sum(Frame(), 0, kW, 0, kH), 0);
  options.show_title = 2;

  // What the title leaves: out of the 2D mode, the scene's light system, blending off.
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
  EXPECT_EQ(ComGlLightsGetLightSystem(), 1);
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(TitleGl, TheZoomStartsWiderThanTheScreen) {
  std::vector<uint8_t> first = Frame(true);
  EXPECT_EQ(misc_title_state.intro_step, 1);
  EXPECT_GT(misc_title_state.x_scale, 2);
  TestGlSaveScreenshot("title_zoom");
  // At more than twice its width the middle letters alone fill the screen: the
  // outer discs and letters lie beyond its edges, so the band is lit from edge to edge.
  std::vector<uint8_t> dark = Frame();
  auto [lo, hi] = LitColumns(dark);
  EXPECT_LT(lo, 10);
  EXPECT_GT(hi, kW - 10);
  SkipIntro();
  EXPECT_FLOAT_EQ(misc_title_state.x_scale, 1);
  Frame(true);
  TestGlSaveScreenshot("title");
}

TEST_F(TitleGl, ATurnedLetterAndTheSweptBandFade) {
  SkipIntro();
  options.show_title = 1;  // the letters alone
  misc_title_state.next_sweep_time = misc_title_state.next_spin_time = n3d_current_time + 100000;
  std::vector<uint8_t> flat = Frame();
  // Letter 7 (the second L) at 90 degrees about its middle line: seen edge-on,
  // it is no higher than it is deep, and the others stay as they were.
  misc_title_state.letter_angle[7] = 90;
  misc_title_state.spin = 0;
  n3d_per_second = 0;  // the turn stays where it is
  std::vector<uint8_t> turned = Frame();
  int lo = kW, hi = -1;
  for (int x = 0; x < kW; x++)
    if (Sum(flat, x, x + 1) != Sum(turned, x, x + 1)) lo = std::min(lo, x), hi = std::max(hi, x);
  ASSERT_LT(lo, hi);
  EXPECT_GT(lo, kW / 2 - 40);
  EXPECT_LT(hi, kW / 2 + 40);
  EXPECT_LT(hi - lo, 40) << "one letter";
  auto lit_rows = [&](const std::vector<uint8_t>& f) {
    int n = 0;
    for (int y = 0; y < 40; y++) n += Sum(f, lo, hi + 1, y, y + 1) > 300;
    return n;
  };
  EXPECT_LT(lit_rows(turned), lit_rows(flat) * 2 / 3) << "its height shrinks to its depth";
  // The sweep's band over letter 7: it and its neighbours vanish, the far letters stay.
  misc_title_state.letter_angle[7] = 0;
  misc_title_state.sweep = 1;
  misc_title_state.sweep_pos = 7;
  misc_title_state.sweep_dir = 1;
  std::vector<uint8_t> swept = Frame();
  EXPECT_LT(Sum(swept, lo, hi + 1), Sum(flat, lo, hi + 1) / 20);
  auto [first, last] = LitColumns(flat);
  EXPECT_GT(Sum(swept, first, first + 10), Sum(flat, first, first + 10) / 3) << "the outer discs fade less";
  n3d_per_second = 0.016f;
  options.show_title = 2;
}

}  // namespace
