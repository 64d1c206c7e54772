// The menus' look with the game's own button textures and font, in a real
// context: a screen of three boxes (a highlighted main button, an option
// button, a disabled stop button) drawn from the resource folder's pictures,
// its texts in the game font, read back at pixels and saved as a screenshot.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "game/reversi_font.h"
#include "game/reversi_mui_textures.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "mui/mui_platform.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

namespace {

constexpr float kBackground[3] = {0.05f, 0.12f, 0.09f};

class MenusLook : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getcwd(cwd_, sizeof cwd_), cwd_);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);  // pictures and the font by bare name
    ASSERT_TRUE(TestGlWindowOpen(640, 480));
    MuiResetAll();
    static const _MuiPlatformCalls quiet = {};  // no pointer, no window refresh
    MuiSetPlatformCalls(&quiet);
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
  // A box by the layout protocol.
  static int Button(int x1, int y1, int x2, int y2, const char* bitmap, const char* text) {
    int id = MuiAddNewScreenBox(x1, y1, x2, y2, [](char) {});
    MuiSetType(id, MUI_TYPE_BUTTON);
    MuiSetBitmap(id, bitmap);
    MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
    MuiSetTextSize(id, 22, 16);
    MuiSetTextColourFloat(id, 1.0f, 0.92f, 0.7f, 1, 1, 1);
    MuiDoSetText(id, 0, text);
    return id;
  }
  static std::vector<uint8_t> Frame() {
    ComGlMiscSetClearColour(kBackground[0], kBackground[1], kBackground[2]);
    ComGlMiscClearScreenAndDepthBuffers();
    MuiRender();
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
  char cwd_[1024];
};

TEST_F(MenusLook, TheFontIsMuisFont) {
  ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
  EXPECT_EQ(mui_free_type_font, &mui_ft_font);
  EXPECT_EQ(mui_text_type, 1);
  EXPECT_EQ(mui_ft_font.num_chars, 256);  // accented letters included
  EXPECT_GT(mui_ft_font.advance[0xE9], 0.0f);
  ReversiFontDestroy(&mui_ft_font, 1, 0);
  EXPECT_EQ(mui_free_type_font, nullptr);
  EXPECT_EQ(mui_ft_font.ok, 0);

  LogCapture log;
  _ComFreeTypeFont none = {};
  EXPECT_EQ(ReversiFontCreate("no_such_font.ttf", &none, 1, 1, 0, 0, 0), 0);
  EXPECT_TRUE(log.Has("ReversiFontCreate", "ComFreeTypeCreate failed"));
  EXPECT_EQ(mui_free_type_font, nullptr);
  EXPECT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, nullptr, 1, 1, 0, 0, 0), 0);
}

TEST_F(MenusLook, AScreenOfThreeBoxesWithTheGamesTexturesAndFont) {
  LogCapture log;
  ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
  MuiStartup();
  // Every picture of the game's tables is there.
  EXPECT_FALSE(log.HasText("Could not load tga texture")) << log.Text();
  for (int id : {0, 1, 2, 3, 10, 11, 27, 28, 29, 30, 35, 36, 37})
    EXPECT_NE(MuiTexturesGetTextureFromNum(id, 0), nullptr) << id;

  int frame = MuiAddNewScreenBox(150, 60, 490, 420, nullptr);
  MuiSetBitmap(frame, "bmp_back");
  MuiSetButtonBlendType(frame, 1);
  MuiSetTabstop(frame, 0);
  int play = Button(200, 110, 440, 170, "bmp_main", "Play");
  int options = Button(200, 200, 440, 260, "bmp_option", "Options");
  int quit = Button(200, 290, 440, 350, "bmp_stop", "Quit");
  MuiSetActiveState(quit, 0);
  MuiUseDisabledTextColour(1);
  MuiSetDisabledTextColour(0.35f, 0.25f, 0.15f);
  MuiCalcBoxHighlighted(320, 140);
  ASSERT_EQ(MuiGetHighlighted(), play);
  EXPECT_EQ(mui_bitmap[quit].state_tex[MUI_STATE_DISABLED], MuiTexturesGetTextureFromNum(36, 0));

  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("MenusLook", "after the frame"), 1);
  TestGlSaveScreenshot("mui_three_boxes");
  // Outside the boxes the background stays; the faces cover most of their boxes.
  std::array<int, 3> bg = At(shown, 20, 20);
  EXPECT_NEAR(bg[1], static_cast<int>(kBackground[1] * 255), 2);
  for (int id = 0; id < num_mouse_boxes; id++) MuiShowButton(id, 0);
  std::vector<uint8_t> empty = Frame();
  for (int id = 0; id < num_mouse_boxes; id++) MuiShowButton(id, 1);
  for (int id : {play, options, quit}) {
    const _MouseBox& b = mouse_box[id];
    EXPECT_GT(Differing(shown, empty, b.x1, b.y1, b.x2, b.y2), b.w * b.h / 2) << id;
  }
  EXPECT_EQ(Differing(shown, empty, 0, 0, 640, 50), 0);

  // The texts: the same frame without a font differs only where they are drawn.
  MuiSetFreeTypeFont(nullptr);
  std::vector<uint8_t> bare = Frame();
  MuiSetFreeTypeFont(&mui_ft_font);
  const _MouseBox& p = mouse_box[play];
  EXPECT_GT(Differing(shown, bare, p.x1, p.y1, p.x2, p.y2), 100);
  EXPECT_EQ(Differing(shown, bare, 0, 0, 640, 100), 0);

  // The highlight shows the main button's highlighted face.
  MuiCalcBoxHighlighted(600, 450);
  std::vector<uint8_t> unlit = Frame();
  EXPECT_GT(Differing(shown, unlit, p.x1, p.y1, p.x2, p.y2), 100);
  const _MouseBox& o = mouse_box[options];
  EXPECT_EQ(Differing(shown, unlit, o.x1, o.y1, o.x2, o.y2), 0);
}

}  // namespace
