// The menus' look with the game's own button textures and font, in a real
// context: a screen of three boxes (a highlighted main button, an option
// button, a disabled stop button) and a screen of every slider kind (sliders,
// a range slider, colour pickers) drawn from the resource folder's pictures,
// their texts in the game font, read back at pixels and saved as screenshots.
#include <GL/gl.h>

#include <array>
#include <vector>

#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_colour.h"
#include "mui/mui_input.h"
#include "mui/mui_range.h"
#include "mui/mui_scrollbar.h"
#include "tests/core/log_capture.h"
#include "tests/game/mui_look_fixture.h"

namespace {

class MenusLook : public MuiLookTest {
 protected:
  // A box by the layout protocol.
  static int Button(int x1, int y1, int x2, int y2, const char* bitmap, const char* text,
                    int type = MUI_TYPE_BUTTON) {
    int id = MuiAddNewScreenBox(x1, y1, x2, y2, [](signed char) {});
    MuiSetType(id, type);
    MuiSetBitmap(id, bitmap);
    MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
    MuiSetTextSize(id, 22, 16);
    MuiSetTextColourFloat(id, 1.0f, 0.92f, 0.7f, 1, 1, 1);
    MuiDoSetText(id, 0, text);
    return id;
  }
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
  EXPECT_NEAR(bg[1], static_cast<int>(kMuiLookBackground[1] * 255), 2);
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

// The faces' rounded corners are transparent: the background shows there.
TEST_F(MenusLook, TheFacesCornersShowTheBackground) {
  ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
  MuiStartup();
  int play = Button(200, 110, 456, 174, "bmp_main", "");
  int options = Button(200, 200, 328, 232, "bmp_option", "");
  MuiCalcBoxHighlighted(600, 450);
  std::vector<uint8_t> shown = Frame();
  const std::array<int, 3> bg = At(shown, 20, 20);
  for (int id : {play, options}) {
    SCOPED_TRACE(id);
    const _MouseBox& b = mouse_box[id];
    for (std::array<int, 3> corner : {At(shown, b.x1, b.y1), At(shown, b.x2 - 1, b.y1), At(shown, b.x1, b.y2 - 2)})
      for (int c = 0; c < 3; c++) EXPECT_NEAR(corner[c], bg[c], 3);
    // The face itself covers its middle.
    std::array<int, 3> middle = At(shown, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    EXPECT_GT(std::abs(middle[0] - bg[0]) + std::abs(middle[1] - bg[1]) + std::abs(middle[2] - bg[2]), 30);
  }
}

TEST_F(MenusLook, EverySliderKindWithTheGamesTextures) {
  LogCapture log;
  ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
  MuiStartup();
  // The knob, the arrows and the colour bars are there.
  EXPECT_FALSE(log.HasText("Could not load tga texture")) << log.Text();
  for (int id = MUI_STD_COLOUR_RED; id <= MUI_STD_COLOUR_BLUE_DIS; id++)
    EXPECT_NE(MuiTexturesGetTextureFromNum(id, 0), nullptr) << id;
  int frame = MuiAddNewScreenBox(40, 30, 600, 450, nullptr);
  MuiSetBitmap(frame, "bmp_back");
  MuiSetButtonBlendType(frame, 1);
  MuiSetTabstop(frame, 0);

  // A slider with its arrows and value text, one without arrows (the board
  // designer's), a vertical slider.
  int volume = Button(80, 70, 400, 110, "bmp_option", "Volume", MUI_TYPE_SCROLLBAR);
  MuiScrollbarSetValues(volume, 0, 100, 10, 1);
  MuiSetTextSize(volume, 14, 10);
  MuiScrollbarSetAutoTextFloat(volume, 1, 1, 1, 1);
  MuiScrollbarSetPosDouble(volume, 37.5, 0, 0, 0);
  int plain = Button(80, 130, 400, 160, "bmp_option", "", MUI_TYPE_SCROLLBAR);
  MuiScrollbarSetValues(plain, 0, 100, 10, 1);
  MuiSetArrowsState(plain, 0, 0);
  MuiScrollbarSetPos(plain, 80, 0);
  int vertical = Button(440, 70, 470, 300, "bmp_option", "", MUI_TYPE_VSCROLLBAR);
  MuiVScrollbarSetValues(vertical, 0, 100, 10, 1);
  MuiVScrollbarSetPos(vertical, 30);
  // A range slider showing its ends.
  int range = Button(80, 180, 400, 220, "bmp_option", "Span", MUI_TYPE_RANGE);
  MuiRangeSetLimits(range, 0, 1, 0.1f);
  MuiSetTextSize(range, 14, 10);
  MuiRangeSetAutoText(range, 1, 2, 1);
  MuiRangeSetRange(range, 0.2f, 0.65f, 0, 0);
  // Colour pickers: the board designer's size, a larger one, a disabled one.
  const int pickers[3][4] = {{80, 250, 162, 285}, {180, 250, 400, 310}, {80, 330, 300, 390}};
  int picker[3];
  for (int i = 0; i < 3; i++) {
    picker[i] = Button(pickers[i][0], pickers[i][1], pickers[i][2], pickers[i][3], "bmp_frame", "", MUI_TYPE_COLOUR);
    MuiSetArrowsState(picker[i], 0, 0);
  }
  MuiColourSetFloat(picker[0], 0.9f, 0.6f, 0.2f, 0);
  MuiColourSetFloat(picker[1], 0.3f, 0.7f, 1.0f, 0);
  MuiColourSetFloat(picker[2], 0.5f, 0.5f, 0.5f, 0);
  MuiSetActiveState(picker[2], 0);
  MuiUseDisabledTextColour(1);
  MuiCalcBoxHighlighted(300, 90);
  ASSERT_EQ(MuiGetHighlighted(), volume);
  EXPECT_STREQ(MuiGetText(volume), "Volume [37.5]");

  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("MenusLook", "after the frame"), 1);
  TestGlSaveScreenshot("mui_sliders");

  // The knobs follow their values.
  for (int id : {volume, plain}) {
    const _MouseBox& b = mouse_box[id];
    int knob = mui_bitmap[id].std_pos[MUI_STD_SCROLLBAR_BUTTON][0];
    MuiScrollbarSetPos(id, MuiScrollbarGetPos(id) < 50 ? 100 : 0, 0);
    std::vector<uint8_t> moved = Frame();
    EXPECT_GT(Differing(shown, moved, knob, b.cy - 6, knob + 24, b.cy + 6), 24 * 12 / 3) << id;
  }
  // The range's bar covers its interval, and moves with it (the text kept).
  MuiRangeSetAutoText(range, 0, 2, 1);
  const _MouseBox& rb = mouse_box[range];
  int a_lo, a_hi, b_lo, b_hi;
  MuiRangeBarEdges(range, &a_lo, &a_hi);
  std::vector<uint8_t> before = Frame();
  MuiRangeSetRange(range, 0.7f, 0.8f, 0, 0);
  MuiRangeBarEdges(range, &b_lo, &b_hi);
  ASSERT_LT(a_lo, b_lo);
  std::vector<uint8_t> after = Frame();
  EXPECT_GT(Differing(before, after, a_lo, rb.cy - 6, b_lo, rb.cy + 6), (b_lo - a_lo) * 12 / 2);
  EXPECT_EQ(Differing(before, after, rb.x1 + 8, rb.cy - 6, a_lo - 1, rb.cy + 6), 0);
  EXPECT_EQ(Differing(before, after, b_hi + 1, rb.cy - 6, rb.x2 - 8, rb.cy + 6), 0);
  // The bars are red, green and blue (darkest at the left), the disabled ones not.
  for (int i = 0; i < 3; i++) {
    _MuiColourBar bar;
    MuiColourBarGeometry(picker[1], i, &bar);
    std::array<int, 3> px = At(shown, bar.x + bar.w * 5 / 6, bar.y + bar.h / 2);
    EXPECT_GT(px[i], px[(i + 1) % 3] + 60) << i;
    EXPECT_GT(px[i], px[(i + 2) % 3] + 60) << i;
    MuiColourBarGeometry(picker[2], i, &bar);
    px = At(shown, bar.x + 6, bar.y + bar.h / 2);
    EXPECT_LT(std::abs(px[0] - px[2]), 60) << i;
  }
}

}  // namespace
