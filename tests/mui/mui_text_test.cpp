// Box texts with a font of fixed metrics (10 units per character and a line
// height of 10 at scale 1): the text area, the shrink to fit, the two-line and
// text-box layouts, word wrap, and the drawing bracket.
#include "mui/mui_text.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/mui/mui_fake_font.h"
#include "tests/mui/mui_fixture.h"

namespace {

class TextTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    UseFakeFont();
    Start();
  }
  void TearDown() override {
    MuiSetFontSeams(nullptr);
    MuiTest::TearDown();
  }
  std::vector<DrawnString>& Strings() { return FakeFont::Get().drawn; }
  // Draws the texts of one box and returns what reached the font.
  std::vector<DrawnString> Draw(int id) {
    Strings().clear();
    MuiPrepareAndDrawText(id);
    return Strings();
  }
};

TEST_F(TextTest, TheTextAreaKeepsClearOfArrowsAndCheckMarks) {
  struct Case {
    const char* what;
    int type, draw_type, left, right;
    int xl, xr;
  } cases[] = {
      {"label", MUI_TYPE_BUTTON, MUI_DRAW_CENTRED, 0, 0, 103, 197},
      {"left arrow, centred", MUI_TYPE_BUTTON, MUI_DRAW_CENTRED, 1, 0, 118, 182},
      {"left arrow, left-aligned", MUI_TYPE_BUTTON, MUI_DRAW_LEFT, 1, 0, 118, 197},
      {"both arrows", MUI_TYPE_BUTTON, MUI_DRAW_RIGHT, 1, 1, 118, 182},
      {"push button", MUI_TYPE_BUTTON, MUI_DRAW_LEFT, 2, 0, 103, 197},
      {"check box, left-aligned", MUI_TYPE_CHECKBOX, MUI_DRAW_LEFT, 0, 0, 103, 182},
      {"check box, centred", MUI_TYPE_CHECKBOX, MUI_DRAW_CENTRED, 0, 0, 118, 182},
      {"slider", MUI_TYPE_SCROLLBAR, MUI_DRAW_LEFT, 0, 0, 118, 182},
      {"text box", MUI_TYPE_BUTTON, MUI_DRAW_BOX_LEFT, 1, 0, 118, 197},
  };
  for (const Case& c : cases) {
    MuiRemoveAllBoxes();
    int id = MuiAddNewScreenBox(100, 0, 200, 20, CbA);
    mouse_box[id].type = c.type;
    mouse_box[id].draw_type = c.draw_type;
    mouse_box[id].left_arrow = static_cast<int8_t>(c.left);
    mouse_box[id].right_arrow = static_cast<int8_t>(c.right);
    int xl = 0, xr = 0;
    MuiGetButtonTextXLimits(id, &xl, &xr);
    EXPECT_EQ(xl, c.xl) << c.what;
    EXPECT_EQ(xr, c.xr) << c.what;
  }
}

TEST_F(TextTest, OneLineIsShrunkToFitItsArea) {
  int id = Box(100, 100, 200, 120);   // margins 3: an area of 94
  MuiSetText(id, "fifteenchars...");  // 150 units at scale 1
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, 150.0f);
  EXPECT_FLOAT_EQ(d[0].y, 110.0f);
  EXPECT_EQ(d[0].halign, 1);
  EXPECT_FLOAT_EQ(d[0].sx, 94.0f / 150.0f);
  EXPECT_FLOAT_EQ(d[0].sy, 1.0f);

  MuiSetButtonDrawType(id, MUI_DRAW_LEFT);
  d = Draw(id);
  EXPECT_FLOAT_EQ(d[0].x, 103.0f);
  EXPECT_EQ(d[0].halign, 0);
  EXPECT_FLOAT_EQ(d[0].sx, 94.0f / 150.0f);
  MuiSetButtonDrawType(id, MUI_DRAW_RIGHT);
  MuiSetText(id, "short");
  d = Draw(id);
  EXPECT_FLOAT_EQ(d[0].x, 197.0f);
  EXPECT_EQ(d[0].halign, 2);
  EXPECT_FLOAT_EQ(d[0].sx, 1.0f);
  // The box's own scale is put back after the texts.
  EXPECT_FLOAT_EQ(FakeFont::Get().font.sx, 1.0f);
}

TEST_F(TextTest, TheBoxScalesTheFont) {
  int id = Box(0, 0, 600, 40);
  MuiSetTextSize(id, 20, 4);  // vertical first
  MuiSetText(id, "abc");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].sx, 0.5f);
  EXPECT_FLOAT_EQ(d[0].sy, 2.0f);
  EXPECT_FLOAT_EQ(MuiTextGetStringWidth(id, "abcd"), 20.0f);
}

TEST_F(TextTest, TwoTextsSitAboveAndBelowTheCentre) {
  int id = Box(0, 100, 200, 160);
  MuiSetTextSize(id, 16, 8);
  MuiSetTextColourFloat(id, 1, 0, 0, 0, 0, 1);
  MuiSetBothTexts(id, "top", "bottom");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].y, 120.0f);
  EXPECT_FLOAT_EQ(d[0].r, 1.0f);
  EXPECT_FLOAT_EQ(d[1].y, 140.0f);
  EXPECT_FLOAT_EQ(d[1].b, 1.0f);
  // A text 1 without text 0 is not drawn in one-line types.
  MuiSetBothTexts(id, "", "bottom");
  EXPECT_TRUE(Draw(id).empty());
  // Disabled texts take the disabled colour when it is switched on.
  MuiSetBothTexts(id, "top", nullptr);
  MuiSetActiveState(id, 0);
  MuiUseDisabledTextColour(1);
  MuiSetDisabledTextColour(0.35f, 0.25f, 0.15f);
  d = Draw(id);
  EXPECT_FLOAT_EQ(d[0].r, 0.35f);
  EXPECT_FLOAT_EQ(d[0].b, 0.15f);
}

TEST_F(TextTest, WordWrap) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
    float widest;
  } cases[] = {
      {"aaa bbb", 50, {"aaa", "bbb"}, 30},
      {"aaa bbb", 70, {"aaa bbb"}, 70},
      {"aaaaaaa", 50, {"aaaaaaa"}, 70},
      {"one\\ntwo", 500, {"one", "two"}, 30},
      {"one\ntwo\rthree", 500, {"one", "two", "three"}, 50},
      {"end\n", 500, {"end"}, 30},
      {"  lead", 500, {"lead"}, 40},
      {"aa bb cc dd", 55, {"aa bb", "cc dd"}, 50},
      {"", 500, {""}, 0},
  };
  for (const Case& c : cases) {
    float widest = -1;
    int n = MuiWrapText(c.text, 0, c.width, &widest);
    ASSERT_EQ(n, static_cast<int>(c.lines.size())) << c.text;
    for (int i = 0; i < n; i++) EXPECT_EQ(std::string(muigl_wrapped_text[i]), c.lines[i]) << c.text;
    EXPECT_FLOAT_EQ(widest, c.widest) << c.text;
  }

  std::string many;
  for (int i = 0; i < 25; i++) many += (i == 7 ? "widest" : "ab") + std::string(i < 24 ? "\\n" : "");
  float widest = 0;
  EXPECT_EQ(MuiWrapText(many.c_str(), 0, 500, &widest), 20);
  EXPECT_FLOAT_EQ(widest, 60.0f);
  EXPECT_STREQ(muigl_wrapped_text[19], "ab");

  MuiSetFreeTypeFont(nullptr);
  EXPECT_EQ(MuiWrapText("abc", 0, 100, nullptr), 0);
}

TEST_F(TextTest, ABlockOfTwentyLinesIsCentredAndTheRestDropped) {
  std::string many;
  for (int i = 0; i < 25; i++) many += "line" + std::to_string(i) + "\\n";
  int lines = 0;
  float lh = 0, width = 0;
  Strings().clear();
  EXPECT_EQ(MuiTextDrawMultilinedString(0, 0, 600, 480, MUI_DRAW_CENTRED, 1, 1, 1, many.c_str(), 1, &lines, nullptr,
                                        &lh, &width, nullptr),
            1);
  EXPECT_EQ(lines, 20);
  EXPECT_FLOAT_EQ(lh, 10.0f);
  EXPECT_FLOAT_EQ(width, 60.0f);
  ASSERT_EQ(Strings().size(), 20u);
  // top = 240 - 20 x 12 / 2 + 5 = 125; line k on trunc(12k + 125).
  EXPECT_FLOAT_EQ(Strings()[0].y, 125.0f);
  EXPECT_FLOAT_EQ(Strings()[19].y, 125.0f + 19 * 12.0f);
  EXPECT_EQ(Strings()[19].text, "line19");

  float height = 0;
  MuiTextDrawMultilinedString(0, 0, 600, 480, MUI_DRAW_CENTRED, 1, 1, 1, "a\\nb", 0, nullptr, nullptr, nullptr, nullptr,
                              &height);
  EXPECT_FLOAT_EQ(height, 22.0f);  // 12 between the lines, plus one line
  EXPECT_EQ(MuiTextDrawMultilinedString(0, 0, 600, 480, 0, 1, 1, 1, "", 1, nullptr, nullptr, nullptr, nullptr, nullptr),
            0);
}

TEST_F(TextTest, TextBoxWithOnlyTextOne) {
  // Area 94 wide: up to nine characters a line.
  int id = Box(100, 100, 200, 200);
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_CENTRED);
  MuiSetBothTexts(id, "", "one");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].y, 150.0f);  // between y1 and y2
  EXPECT_FLOAT_EQ(d[0].x, 150.0f);

  MuiSetBothTexts(id, "", "first second");
  d = Draw(id);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].text, "first");
  EXPECT_FLOAT_EQ(d[0].y, 150.0f - 6.5f);
  EXPECT_FLOAT_EQ(d[1].y, 150.0f + 6.5f);

  MuiSetBothTexts(id, "", "aaaaaaa bbbbbbb ccccccc");
  d = Draw(id);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_FLOAT_EQ(d[0].y, 150.0f - 3 * 6.0f + 5.0f);  // a block between y1 and y2

  // A heading over a left-aligned body.
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_LEFT);
  MuiSetBothTexts(id, "Title", "body");
  d = Draw(id);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].text, "Title");
  EXPECT_FLOAT_EQ(d[0].y, 115.0f);  // y1 + 1.5 line heights
  EXPECT_EQ(d[0].halign, 0);
  EXPECT_EQ(d[1].halign, 0);
  EXPECT_FLOAT_EQ(d[1].x, 103.0f);
}

TEST_F(TextTest, TheHeadingKeepsItsPlaceAtEveryWindowSize) {
  int id = Box(100, 100, 200, 200);
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_CENTRED);
  MuiSetBothTexts(id, "Title", "body");
  for (int w : {640, 1280, 320}) {
    WIDTH = w;
    HEIGHT = w * 3 / 4;
    MuiCalcRatios();
    std::vector<DrawnString> d = Draw(id);
    ASSERT_FALSE(d.empty());
    EXPECT_FLOAT_EQ(d[0].y, 115.0f) << w;
  }
}

TEST_F(TextTest, TheBracketAndNoFont) {
  int id = Box(0, 0, 100, 20);
  MuiSetText(id, "abc");
  MuiDrawText(id);
  EXPECT_TRUE(log_.Has("MuiDrawText", "Not prepared for drawing texts"));
  EXPECT_TRUE(Strings().empty());

  MuiSetTextSize(id, 20, 16);
  MuiTextPrepareToDrawTexts(&mouse_box[id]);
  MuiTextPrepareToDrawTexts(&mouse_box[0]);
  EXPECT_TRUE(log_.Has("MuiTextPrepareToDrawTexts", "Already prepared"));
  EXPECT_FLOAT_EQ(FakeFont::Get().font.sx, 2.0f);  // the first preparation's scale
  MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);
  EXPECT_FLOAT_EQ(FakeFont::Get().font.sx, 1.0f);
  EXPECT_FALSE(FakeFont::Get().ready);
  MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);
  EXPECT_TRUE(log_.Has("MuiTextRestoreAfterDrawingTexts", "Not prepared"));

  FakeFont::Get().ready = true;
  MuiTextPrepareToDrawTexts(&mouse_box[id]);
  EXPECT_TRUE(log_.Has("MuiTextPrepareToDrawTexts", "Should un-prepare FreeType before calling this function"));
  MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);

  MuiTextSetOrRestoreScale(0, 0, 0);
  EXPECT_TRUE(log_.Has("MuiTextSetOrRestoreScale", "Scale not set"));
  MuiTextSetOrRestoreScale(1, 2, 2);
  MuiTextSetOrRestoreScale(1, 3, 3);
  EXPECT_TRUE(log_.Has("MuiTextSetOrRestoreScale", "Scale already set"));
  MuiTextSetOrRestoreScale(0, 0, 0);

  MuiSetFreeTypeFont(nullptr);
  EXPECT_EQ(mui_text_type, 0);
  EXPECT_TRUE(Draw(id).empty());
  MuiSetFreeTypeFont(FakeFont::Get().Handle());
  EXPECT_EQ(Draw(id).size(), 1u);
}

TEST_F(TextTest, TextBoxHeightMeasuresWithTheBoxSpanningTheScreen) {
  int id = Box(100, 100, 200, 130);
  MuiSetText(id, "abc");
  EXPECT_FLOAT_EQ(MuiTextGetTextBoxStringsHeight(id, 0), 0.0f);
  EXPECT_TRUE(log_.Has("MuiTextGetTextBoxHeight", "not a textbox"));
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_LEFT);
  MuiSetText(id, "aaa bbb ccc");  // wrapped at 94: "aaa bbb", "ccc"
  float h = MuiTextGetTextBoxStringsHeight(id, 0);
  EXPECT_FLOAT_EQ(h, 22.0f);
  EXPECT_EQ(mouse_box[id].y2, 130);
  EXPECT_FLOAT_EQ(MuiTextGetTextBoxStringsHeight(id, 1), 22.0f);
  EXPECT_EQ(mouse_box[id].y1, 100);
  EXPECT_EQ(mouse_box[id].y2, 122);
  EXPECT_EQ(mouse_box[id].cy, 111);
}

}  // namespace
