// Box texts with a font of fixed metrics (10 units per character and a line
// height of 10 at scale 1, the ink filling the line above the pen and a g
// reaching 3 below it): the text area, the fit of a text that does not fit
// (scaled alike both ways, wrapped, cut at the smallest size and logged once),
// the two-line and text-box layouts, word wrap, and the drawing bracket.
#include "mui/mui_text.h"

#include "core/com_text.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "mui/com_screen.h"
#include "mui/mui.h"

#include <cstring>
#include <string>
#include <tuple>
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

TEST_F(TextTest, OneLineIsScaledAlikeBothWaysToFitItsArea) {
  int id = Box(100, 100, 200, 120);   // margins 3: an area of 94
  MuiSetText(id, "fifteenchars...");  // 150 units at scale 1
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, 150.0f);
  EXPECT_FLOAT_EQ(d[0].y, 110.0f);  // shrunk towards its place
  EXPECT_EQ(d[0].halign, 1);
  EXPECT_FLOAT_EQ(d[0].sx, 94.0f / 150.0f);
  EXPECT_FLOAT_EQ(d[0].sy, 94.0f / 150.0f);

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

  // A box of narrow text keeps its shape when shrunk: a line of the font (13
  // units of ink, a g's tail included) at scale 2 does not fit the 20 of the
  // box, so the line takes its middle, 19 high.
  MuiSetTextSize(id, 20, 4);  // 0.5 across, 2 down
  MuiSetText(id, "abc");
  d = Draw(id);
  EXPECT_FLOAT_EQ(d[0].sy / d[0].sx, 4.0f);
  EXPECT_FLOAT_EQ(d[0].sy, 19.0f / 13);
  EXPECT_FLOAT_EQ(d[0].y + d[0].sy * 5 - d[0].sy * 10, 100.5f) << "the ink's top half a unit inside";
}

TEST_F(TextTest, LinesOfOneSizeInBoxesOfOneSizeComeOutAlikeWhateverTheirLetters) {
  // Lines of a paragraph, one box each, too high for their boxes: a line
  // without a descender is not drawn larger than one with, and their pens
  // keep the same place in their boxes.
  int plain = Box(100, 100, 500, 116), tailed = Box(100, 120, 500, 136);
  for (int id : {plain, tailed}) MuiSetTextSize(id, 20, 20);
  MuiSetText(plain, "over fields");
  MuiSetText(tailed, "gulls and kites");
  std::vector<DrawnString> a = Draw(plain), b = Draw(tailed);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_LT(a[0].sy, 2.0f) << "the height must bind";
  EXPECT_FLOAT_EQ(a[0].sy, b[0].sy);
  EXPECT_FLOAT_EQ(a[0].sx, b[0].sx);
  EXPECT_FLOAT_EQ(b[0].y - a[0].y, 20.0f);
}

TEST_F(TextTest, ATextTooLongForTheSmallestSizeIsCutAndLoggedOnce) {
  // The smallest size at 640x480 is half the font's (a box of size 10): a box
  // 40 wide holds 8 characters there, 7 and the ellipsis.
  ASSERT_FLOAT_EQ(MuiTextMinimumScale(), 0.5f);
  int id = Box(100, 100, 140, 120);
  mouse_box[id].margin[0] = 0;
  MuiSetText(id, "abcdefghijklmnop");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].sx, 0.5f);
  EXPECT_FLOAT_EQ(d[0].sy, 0.5f);
  EXPECT_EQ(d[0].text, "abcdefg\x85");
  const std::string logged = "Text cut to fit: screen " + std::to_string(ComScreenGetCurrent()) + ", box " +
                             std::to_string(id) + ", language Eng: abcdefghijklmnop";
  EXPECT_EQ(log_.Count(logged), 1) << log_.Text();
  Draw(id);
  EXPECT_EQ(log_.Count(logged), 1) << "logged once";
  // Another language is another report.
  ASSERT_EQ(LangSetCurrentLanguage(1), 1);
  Draw(id);
  EXPECT_EQ(log_.Count("language Ger: abcdefghijklmnop"), 1);
  LangSetCurrentLanguage(0);

  // A blank text has no ink to fit: drawn as it is, neither cut nor logged.
  MuiSetText(id, "                ");
  d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].text, "                ");
  EXPECT_FLOAT_EQ(d[0].sx, 1.0f);
  EXPECT_FALSE(log_.Has("MuiDrawText", "language Eng:                 "));

  // A box whose own size is below the smallest keeps it.
  MuiSetTextSize(id, 4, 3);
  MuiSetText(id, "abcdefghijklmnopqrstu");  // 78.75 at 0.375 across
  d = Draw(id);
  EXPECT_FLOAT_EQ(d[0].sy, 0.4f);
  EXPECT_EQ(d[0].text.back(), '\x85');
}

TEST_F(TextTest, TheSmallestSizeIsCountedInWindowPixels) {
  for (auto [w, h, least] : {std::tuple{640, 480, 0.5f}, {1280, 960, 0.25f}, {1024, 768, 0.3125f}}) {
    WIDTH = w;
    HEIGHT = h;
    MuiCalcRatios();
    EXPECT_FLOAT_EQ(MuiTextMinimumScale(), least) << w;
  }
}

TEST_F(TextTest, ALabelWithRoomForMoreLinesWrapsWhenThatKeepsItLarger) {
  // 94 across and 60 down: "aaaa bbbb cccc ddd" needs 180 on one line, about
  // half its size; on two lines it stays at its own size.
  int id = Box(100, 100, 200, 160);
  MuiSetText(id, "aaaa bbbb cccc ddd");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].text, "aaaa bbbb");
  EXPECT_EQ(d[1].text, "cccc ddd");
  EXPECT_FLOAT_EQ(d[0].sy, 1.0f);
  EXPECT_EQ(d[0].halign, 1);
  // In a box one line high it stays on one line, shrunk.
  MuiSetDimensions(id, 100, 100, 200, 115);
  d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].sx, 94.0f / 180.0f);
  // A word alone is never broken across the lines of a label.
  MuiSetDimensions(id, 100, 100, 200, 160);
  MuiSetText(id, "abcdefghijklmnopqr");
  d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].sy, 94.0f / 180.0f);
}

TEST_F(TextTest, ARowShrinksInsideItsListsBox) {
  // A line drawn at y alone (a row, one of two texts) shrinks towards its place
  // until its ink is inside the box being drawn.
  int id = Box(100, 100, 200, 112);
  MuiSetText(id, "x");
  Strings().clear();
  MuiTextPrepareToDrawTexts(&mouse_box[id]);
  MuiDrawTextStringFloat(103, 104, 197, 104, 1, 1, 1, MUI_DRAW_LEFT, 0, "row");
  MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);
  ASSERT_EQ(Strings().size(), 1u);
  const DrawnString& row = Strings()[0];
  EXPECT_FLOAT_EQ(row.y, 104.0f);
  // The ink's top at 104 + 5 f - 10 f, half a unit inside the box.
  EXPECT_FLOAT_EQ(row.sy, 3.5f / 5);
  EXPECT_FLOAT_EQ(row.sx, row.sy);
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
      {"aaaaaaa", 50, {"aaaaa", "aa"}, 50},
      {"aaa-bbbb cc", 50, {"aaa-", "bbbb", "cc"}, 40},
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
  // Pens a pitch apart, the larger of 1.2 line heights and 1.1 times the ink of
  // a line of letters (13, a g among them); the block from the first line's top
  // to a descender under the last, centred on 240. A line is drawn at its
  // pen less half a line height.
  const float pitch = 1.1f * 13, block = 10 + 19 * pitch + 3;
  EXPECT_NEAR(Strings()[0].y, 240 - block / 2 + 10 - 5, 0.01);
  EXPECT_NEAR(Strings()[19].y, Strings()[0].y + 19 * pitch, 0.01);
  EXPECT_EQ(Strings()[19].text, "line19");

  float height = 0;
  MuiTextDrawMultilinedString(0, 0, 600, 480, MUI_DRAW_CENTRED, 1, 1, 1, "a\\nb", 0, nullptr, nullptr, nullptr, nullptr,
                              &height);
  EXPECT_FLOAT_EQ(height, 29.0f);  // 10 + a pitch + 3, with half a unit above and below, rounded up
  EXPECT_EQ(MuiTextDrawMultilinedString(0, 0, 600, 480, 0, 1, 1, 1, "", 1, nullptr, nullptr, nullptr, nullptr, nullptr),
            0);
}

TEST_F(TextTest, TextBoxBodiesAreBlocksCentredInTheirBox) {
  // Area 94 wide: up to nine characters a line. A block's ink runs from 10 above
  // its first pen to a descender's 3 under its last; pens a pitch apart.
  const float pitch = 1.1f * 13;
  auto first_y = [](int lines, float pitch) { return 150 - (10 + (lines - 1) * pitch + 3) / 2 + 10 - 5; };
  int id = Box(100, 100, 200, 200);
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_CENTRED);
  MuiSetBothTexts(id, "", "one");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].y, first_y(1, pitch));
  EXPECT_FLOAT_EQ(d[0].x, 150.0f);

  for (const char* text : {"first second", "aaaaaaa bbbbbbb ccccccc"}) {
    MuiSetBothTexts(id, "", text);
    d = Draw(id);
    const int n = text[0] == 'f' ? 2 : 3;
    ASSERT_EQ(d.size(), static_cast<size_t>(n)) << text;
    EXPECT_NEAR(d[0].y, first_y(n, pitch), 0.01) << text;
    EXPECT_NEAR(d[n - 1].y - d[0].y, (n - 1) * pitch, 0.01) << text;
    EXPECT_FLOAT_EQ(d[0].sy, 1.0f) << text;
  }
  EXPECT_EQ(d[0].text, "aaaaaaa");

  // A heading over a left-aligned body, which starts under the heading's ink.
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_LEFT);
  MuiSetBothTexts(id, "Title", "body");
  d = Draw(id);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].text, "Title");
  EXPECT_FLOAT_EQ(d[0].y, 115.0f);  // y1 + 1.5 line heights
  EXPECT_EQ(d[0].halign, 0);
  EXPECT_EQ(d[1].halign, 0);
  EXPECT_FLOAT_EQ(d[1].x, 103.0f);
  EXPECT_GT(d[1].y - 5, d[0].y + 5) << "the body's ink begins below the heading's";
}

TEST_F(TextTest, ABodyTooLongForItsBoxIsScaledDownUntilItFits) {
  // Six words of seven letters in a box 94 wide and 40 high: three lines at
  // scale 1 need 41.6, so the block shrinks, both ways alike, and rewraps.
  int id = Box(100, 100, 200, 140);
  MuiSetButtonDrawType(id, MUI_DRAW_BOX_LEFT);
  MuiSetBothTexts(id, "", "aaaaaaa bbbbbbb ccccccc ddddddd eeeeeee fffffff");
  std::vector<DrawnString> d = Draw(id);
  ASSERT_FALSE(d.empty());
  const float f = d[0].sy;
  EXPECT_LT(f, 1.0f);
  EXPECT_GE(f, 0.5f);
  float top = 1000, bottom = 0;
  for (const DrawnString& s : d) {
    EXPECT_FLOAT_EQ(s.sx, s.sy) << s.text;
    EXPECT_FLOAT_EQ(s.sy, f) << s.text;
    EXPECT_LE(s.x + 10 * f * s.text.size(), 197.0f) << s.text;
    top = std::min(top, s.y + 5 * f - 10 * f);
    bottom = std::max(bottom, s.y + 5 * f + 3 * f);
  }
  EXPECT_GE(top, 100.0f);
  EXPECT_LE(bottom, 140.0f);
  EXPECT_FALSE(log_.Has("MuiDrawText", "Text cut to fit")) << "it fits above the smallest size";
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

  // A preparation in window pixels left over is ended, and the texts drawn in virtual units.
  FakeFont::Get().ready = true;
  FakeFont::Get().mode = CFT_MODE_PIXELS;
  MuiTextPrepareToDrawTexts(&mouse_box[id]);
  EXPECT_TRUE(log_.Has("MuiTextPrepareToDrawTexts", "Should un-prepare FreeType before calling this function"));
  EXPECT_TRUE(FakeFont::Get().ready);
  EXPECT_EQ(FakeFont::Get().mode, CFT_MODE_VIRTUAL);
  MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);
  EXPECT_FALSE(FakeFont::Get().ready);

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
  // 10 above the first pen, a pitch, 3 below the last, half a unit of margin
  // above and below, rounded up.
  float h = MuiTextGetTextBoxStringsHeight(id, 0);
  EXPECT_FLOAT_EQ(h, 29.0f);
  EXPECT_EQ(mouse_box[id].y2, 130);
  EXPECT_FLOAT_EQ(MuiTextGetTextBoxStringsHeight(id, 1), 29.0f);
  EXPECT_EQ(mouse_box[id].y1, 100);
  EXPECT_EQ(mouse_box[id].y2, 129);
  EXPECT_EQ(mouse_box[id].cy, 114);
}

}  // namespace
