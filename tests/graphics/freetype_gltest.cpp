// Text sheets in a real context: the game font's sheets and lists, widths of
// known strings against FreeType's own metrics, codes without a glyph skipped
// (no foreign display list called), accented words drawn letter by letter, the
// game font read back at pixels with a screenshot, the three drawing modes,
// alignment, wrapping across calls, the drawing state, release, and a font of
// one-bit bitmaps.
#include "graphics/com_freetype.h"
#include "core/com_file.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_font.h"
#include "graphics/com_gl_misc.h"

#include "tests/graphics/graphics_test_util.h"
#include "tests/support/game_font.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr float kBackground[3] = {0.15f, 0.3f, 0.55f};

// One window and one font for a whole suite: fonts belong to the context.
// This suite has the game font in a 640 x 480 window.
class GlFreeType : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    OpenSuite(640, 480, [](_ComFreeTypeFont* f) { return GameFontCreate(TestResourceDir(), f); });
  }
  static void OpenSuite(int w, int h, char (*create)(_ComFreeTypeFont*)) {
    TestLogReset();
    ComFreeTypeResetState();
    ASSERT_TRUE(TestGlWindowOpen(w, h));
    ASSERT_EQ(create(&font_), 1) << TestLogLines();
  }
  static void TearDownTestSuite() {
    ComFreeTypeRelease(&font_);
    TestGlWindowClose();
    ComGlMiscResetState();
    ComFreeTypeResetState();
  }
  void SetUp() override {
    TestLogReset();
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
    ComFreeTypeResetState();
    ComFreeTypeSetScale(&font_, 1, 1);
    font_.colour_set = 0;
    Clear();
  }
  void TearDown() override { ComFreeTypeRestoreAfterDrawingIfNeeded(); }

  static void Clear() {
    ComGlMiscSetClearColour(kBackground[0], kBackground[1], kBackground[2]);
    ComGlMiscClearScreenAndDepthBuffers();
  }
  static std::vector<uint8_t> Frame() { return TestGlReadWindow(); }
  static std::array<int, 3> At(int x, int y_top) {
    unsigned char px[3] = {0, 0, 0};
    glReadPixels(x, HEIGHT - 1 - y_top, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  // Pixels of the rectangle (y from the top) that differ from the background.
  static int Ink(int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> px = Frame();
    const std::array<int, 3> bg = At(WIDTH - 1, HEIGHT - 1);
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(HEIGHT, y1); y++)
      for (int x = std::max(0, x0); x < std::min(WIDTH, x1); x++) {
        const uint8_t* p = &px[3 * (static_cast<size_t>(y) * WIDTH + x)];
        if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 12) n++;
      }
    return n;
  }
  // Draws text in the virtual screen (here window pixels) and returns the frame.
  static std::vector<uint8_t> Drawn(const _ComFreeTypeFont* f, float x, float y, const char* text) {
    Clear();
    ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
    ComFreeTypeDrawString(f, x, y, text);
    ComFreeTypeRestoreAfterDrawing();
    return Frame();
  }

  static _ComFreeTypeFont font_;
};

_ComFreeTypeFont GlFreeType::font_ = {};

TEST_F(GlFreeType, GameFontCoversWindows1252) {
  EXPECT_EQ(font_.num_chars, 256);
  EXPECT_EQ(font_.cell_size, 64);
  EXPECT_EQ(font_.cells_per_row, 8);
  EXPECT_EQ(font_.cells_per_sheet, 64);
  EXPECT_EQ(font_.num_sheets, 4);
  EXPECT_FLOAT_EQ(font_.font_height, 144 * 0.059836f);
  EXPECT_EQ(font_.gl_format, static_cast<uint32_t>(GL_RGBA));
  for (int s = 0; s < font_.num_sheets; s++) EXPECT_TRUE(glIsTexture(font_.sheet_names[s])) << s;
  // Every code with a character has its glyph; the codes without one (and DEL) none.
  for (int c = 32; c < 256; c++) {
    bool none = c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    EXPECT_EQ(font_.sheet_of_char[c] < 0, none) << c;
    EXPECT_EQ(font_.advance[c] > 0, !none) << c;
  }
  for (int c = 0; c < 32; c++) EXPECT_EQ(font_.sheet_of_char[c], -1) << c;
}

TEST_F(GlFreeType, StringWidthsFollowTheFontsMetrics) {
  // FreeType's unhinted advances at the game font's size, in drawing units.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Face(library, (TestResourceDir() + "/DejaVuSans.ttf").c_str(), 0, &face), 0);
  ASSERT_EQ(FT_Set_Char_Size(face, 144 * 64, 11261, 96, 96), 0);
  auto expected = [&](const char* utf32_like, size_t n) {
    double w = 0;
    for (size_t i = 0; i < n; i++) {
      EXPECT_EQ(FT_Load_Char(face, static_cast<unsigned char>(utf32_like[i]), FT_LOAD_NO_HINTING), 0);
      w += face->glyph->linearHoriAdvance / 65536.0;
    }
    return w * 0.080082;
  };
  for (const char* text : {"Reversi", "Anti-Reversi", "Black wins by 12", "Il reste 3 coups", "\xC9t\xE9"}) {
    size_t n = std::strlen(text);
    // Whole pixels per glyph: within one pixel of the unhinted advance.
    EXPECT_NEAR(ComFreeTypeGetStringWidth(&font_, text), expected(text, n), n * 0.080082) << text;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  float ab = ComFreeTypeGetStringWidth(&font_, "AB");
  EXPECT_FLOAT_EQ(ab, ComFreeTypeGetCharWidth(&font_, 'A') + ComFreeTypeGetCharWidth(&font_, 'B'));
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&font_, "A\x81\x7F" "B"), ab);
  EXPECT_GT(ComFreeTypeGetCharWidth(&font_, 'W'), ComFreeTypeGetCharWidth(&font_, 'i'));
  ComFreeTypeSetScale(&font_, 2.5f, 1);
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&font_, "AB"), 2.5f * ab);
}

TEST_F(GlFreeType, CodesWithoutAGlyphCallNoForeignList) {
  // The font of the game's own range: 200 lies past its lists.
  _ComFreeTypeFont narrow = {};
  ASSERT_EQ(GameFontCreate(TestResourceDir(), &narrow, 122), 1) << TestLogLines();
  EXPECT_EQ(narrow.num_chars, 123);
  EXPECT_EQ(narrow.num_sheets, 2);
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&narrow, "A\xC8" "B"), ComFreeTypeGetStringWidth(&narrow, "AB"));

  // Another module's list where code 200 would land: a large white square.
  const GLuint others = glGenLists(256), target = narrow.list_base + 200;
  ASSERT_TRUE(target >= others && target < others + 256) << "lists " << others << ", font " << narrow.list_base;
  glNewList(target, GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glColor3f(1, 1, 1);
  glRectf(0, -60, 200, 60);
  glEndList();
  std::vector<uint8_t> plain = Drawn(&narrow, 100, 200, "AB");
  EXPECT_GT(Ink(90, 150, 200, 230), 50);
  EXPECT_EQ(Drawn(&narrow, 100, 200, "A\xC8" "B"), plain);
  // The square is there to be hit: calling it draws it.
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  glCallList(target);
  ComFreeTypeRestoreAfterDrawing();
  EXPECT_GT(Ink(0, 420, 200, 480), 5000);
  glDeleteLists(others, 256);
  ComFreeTypeRelease(&narrow);

  // Inside the game font's range: codes without a character are skipped too.
  EXPECT_EQ(Drawn(&font_, 100, 200, "A\x81\x7F\x90" "B"), Drawn(&font_, 100, 200, "AB"));
  EXPECT_FALSE(TestLogHas("Error")) << TestLogLines();
}

TEST_F(GlFreeType, AccentedWordsDrawEveryLetter) {
  const char* words[] = {"\xC9t\xE9", "d\xE9j\xE0", "Gar\xE7on", "No\xEBl", "\x8Cuvre", "c\x9Cur", "Gr\xF6\xDF" "e",
                         "M\xFCller", "\xC4pfel", "\xDC" "ber", "\x80", "\xAB Oui \xBB", "na\xEFve", "\xEEle"};
  ComFreeTypeSetScale(&font_, 3, 3);
  for (const char* word : words) {
    for (const char* p = word; *p; p++) {
      const char letter[2] = {*p, 0};
      unsigned char code = static_cast<unsigned char>(*p);
      ASSERT_GE(font_.sheet_of_char[code], 0) << word << ": code " << int(code);
      Drawn(&font_, 100, 100, letter);
      if (code != ' ') {
        EXPECT_GT(Ink(90, 40, 200, 130), 40) << word << ": code " << int(code);
      }
    }
  }
}

TEST_F(GlFreeType, NarrowLettersStayVisibleWhenSmall) {
  // Label sizes draw an i or l stem under one pixel wide: each letter must
  // still leave ink in its own columns, wherever the pen falls in a pixel.
  for (float scale : {0.5f, 0.625f, 0.75f, 1.0f}) {
    ComFreeTypeSetScale(&font_, scale, scale);
    for (float x0 : {100.0f, 100.25f, 100.5f, 100.75f}) {
      Drawn(&font_, x0, 100, "lili");
      float pen = x0;
      for (const char* p = "lili"; *p; p++) {
        float next = pen + ComFreeTypeGetScaledCharWidth(&font_, static_cast<unsigned char>(*p));
        int x_from = static_cast<int>(std::floor(pen)), x_to = static_cast<int>(std::ceil(next));
        EXPECT_GT(Ink(x_from, 60, x_to, 110), 0)
            << "scale " << scale << ", x " << x0 << ": no ink for '" << *p << "' at " << pen;
        pen = next;
      }
    }
  }
}

TEST_F(GlFreeType, GameFontTextReadBackAndSaved) {
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  ComFreeTypeSetScale(&font_, 6, 6);
  ComFreeTypeDrawString(&font_, 40, 120, "I Reversi");
  ComFreeTypeSetScale(&font_, 2.5f, 2.5f);
  ComFreeTypeSetColour(&font_, 1.0f, 0.85f, 0.2f, 1.0f);
  ComFreeTypeDrawString(&font_, 40, 200, "Gr\xF6\xDF" "e, d\xE9j\xE0, \x8Cuvre, \x80 12");
  font_.colour_set = 0;
  ComFreeTypeSetScale(&font_, 1.5f, 1.5f);
  ComFreeTypeRestoreColour();
  // Accents over descenders need more than the font height between lines.
  ComFreeTypeSetMultilineYgap(&font_, 1.6f * ComFreeTypeGetFontHeight(&font_, 1));
  ComFreeTypeDrawMultilineText(&font_, 40, 250, 560, 200, 0, 0,
                               "Black wins by 12 pieces. Les noirs gagnent de 12 pions. Schwarz gewinnt "
                               "mit 12 Steinen Vorsprung.",
                               1, 0, nullptr, nullptr, nullptr, nullptr);
  ComFreeTypeSetMultilineYgap(&font_, 0);
  ComFreeTypeRestoreAfterDrawing();
  std::string shot = TestGlSaveScreenshot("game_font");
  EXPECT_FALSE(shot.empty());
  std::printf("screenshot: %s\n", shot.c_str());

  const std::array<int, 3> bg = At(620, 470);
  EXPECT_NEAR(bg[2], 140, 3);
  // The stem of the large "I": find its white column, then its shadow below it.
  int stem_x = -1, top = -1, bottom = -1;
  for (int x = 40; x < 90 && stem_x < 0; x++)
    for (int y = 40; y < 140; y++) {
      std::array<int, 3> c = At(x, y);
      if (c[0] > 235 && c[1] > 235 && c[2] > 235) {
        stem_x = x;
        break;
      }
    }
  ASSERT_GE(stem_x, 0) << "no white pixel in the I";
  stem_x += 2;
  for (int y = 30; y < 150; y++)
    if (At(stem_x, y)[0] > 200) {
      if (top < 0) top = y;
      bottom = y;
    }
  EXPECT_GT(bottom - top, 30) << "the I is " << bottom - top << " pixels tall";
  int darkest = 255 * 3;
  // The shadow falls below and to the right, as under every other letter.
  for (int y = bottom + 1; y <= bottom + 8; y++)
    for (int x = stem_x; x <= stem_x + 12; x++) {
      std::array<int, 3> c = At(x, y);
      darkest = std::min(darkest, c[0] + c[1] + c[2]);
    }
  EXPECT_LT(darkest, bg[0] + bg[1] + bg[2] - 120) << "no shadow below the I";
  EXPECT_EQ(At(stem_x, bottom + 25), bg);
  // The coloured line is yellow where it is brightest.
  int yellow = 0;
  for (int x = 40; x < 500; x++) {
    std::array<int, 3> c = At(x, 190);
    if (c[0] > 230 && c[1] > 180 && c[2] < 100) yellow++;
  }
  EXPECT_GT(yellow, 5);
  // Nothing outside the text.
  EXPECT_EQ(Ink(0, 0, 640, 30), 0);
  EXPECT_EQ(Ink(0, 350, 640, 480), 0);
  EXPECT_GT(Ink(40, 250, 600, 340), 500);
}

// A plain font (no effects, a pixel per drawing unit) in a 320 x 240 window, so
// that the virtual screen and window pixels differ by a factor of two.
class GlFreeTypePlain : public GlFreeType {
 protected:
  static void SetUpTestSuite() {
    OpenSuite(320, 240, [](_ComFreeTypeFont* f) { return PlainCreate(f, 32, 126); });
  }
  static char PlainCreate(_ComFreeTypeFont* f, int min_char, int max_char, const unsigned char* wanted = nullptr,
                          int wanted_count = 0, char quads = 1) {
    ComFreeTypeSetCreationEffects(nullptr);
    return ComFreeTypeCreate((TestResourceDir() + "/DejaVuSans.ttf").c_str(), 24, 32, min_char, max_char, wanted,
                             wanted_count, 1, 1, 0, 0, 0, 0, 0, 0, quads, f);
  }
  static std::vector<uint8_t> DrawnIn(int mode, float x, float y, const char* text) {
    Clear();
    ComFreeTypePrepareForDrawing(mode);
    ComFreeTypeDrawString(&font_, x, y, text);
    ComFreeTypeRestoreAfterDrawing();
    return Frame();
  }
  static float ProjectionXScale() {
    float m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    return m[0];
  }
  static GLint Int(GLenum what) {
    GLint v = 0;
    glGetIntegerv(what, &v);
    return v;
  }
};

TEST_F(GlFreeTypePlain, GlyphWithoutEffectsFillsItsQuad) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Face(library, (TestResourceDir() + "/DejaVuSans.ttf").c_str(), 0, &face), 0);
  ASSERT_EQ(FT_Set_Char_Size(face, 24 * 64, 24 * 64, 96, 96), 0);
  ASSERT_EQ(FT_Load_Char(face, 'H', FT_LOAD_RENDER), 0);
  const int w = static_cast<int>(face->glyph->bitmap.width), h = static_cast<int>(face->glyph->bitmap.rows);
  const int left = face->glyph->bitmap_left, top = face->glyph->bitmap_top;
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  DrawnIn(CFT_MODE_PIXELS, 100, 150, "H");
  int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
  for (int y = 100; y < 170; y++)
    for (int x = 90; x < 160; x++)
      if (At(x, y)[0] > 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  EXPECT_NEAR(x0, 100 + left, 1);
  EXPECT_NEAR(x1 - x0 + 1, w, 2);
  EXPECT_NEAR(y1, 149, 1);  // the H stands on the baseline
  EXPECT_NEAR(y1 - y0 + 1, h, 2);
  EXPECT_EQ(top, h);
}

TEST_F(GlFreeTypePlain, StringInkIsWhereTheGlyphsDraw) {
  // The rows that "Hg" colours, drawn with its pen line at y 150, and the ink reported.
  for (float scale : {1.0f, 2.0f}) {
    ComFreeTypeSetScale(&font_, scale, scale);
    float top = 0, bottom = 0;
    ComFreeTypeGetStringInk(&font_, "Hg", &top, &bottom);
    DrawnIn(CFT_MODE_PIXELS, 100, 150, "Hg");
    int y0 = 1000, y1 = -1;
    for (int y = 60; y < 200; y++)
      for (int x = 95; x < 180; x++)
        if (At(x, y)[0] > 128) y0 = std::min(y0, y), y1 = std::max(y1, y);
    EXPECT_NEAR(y0, 150 - top, 1.5f * scale) << scale;
    EXPECT_NEAR(y1 + 1, 150 - bottom, 1.5f * scale) << scale;
    EXPECT_LT(bottom, 0) << "the g reaches below the line";
  }
  ComFreeTypeSetScale(&font_, 1, 1);
  float top = 1, bottom = 1;
  ComFreeTypeGetStringInk(&font_, "   ", &top, &bottom);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 0);
  ComFreeTypeGetStringInk(&font_, "H", &top, &bottom);
  EXPECT_EQ(bottom, 0) << "capitals stand on the line";
  float x_top = 0;
  ComFreeTypeGetStringInk(&font_, "x", &x_top, nullptr);
  EXPECT_LT(x_top, top);
}

TEST_F(GlFreeTypePlain, ThreeModesPlaceTheSameText) {
  // Mode 0 in window pixels; mode 1 on the virtual screen (two units a pixel
  // here); mode 2 in the caller's coordinates, y upward.
  std::vector<uint8_t> pixels = DrawnIn(CFT_MODE_PIXELS, 50, 100, "Quill 42");
  EXPECT_GT(Ink(50, 70, 160, 110), 100);
  ComFreeTypeSetScale(&font_, 2, 2);
  EXPECT_EQ(DrawnIn(CFT_MODE_VIRTUAL, 100, 200, "Quill 42"), pixels);
  ComFreeTypeSetScale(&font_, 1, 1);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, 320, 0, 240, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  ComGlMiscTurnOffDepthBuffer();
  ComGlMiscTurnOffLighting();
  EXPECT_EQ(DrawnIn(CFT_MODE_PURE, 50, 140, "Quill 42"), pixels);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  EXPECT_FALSE(TestLogHas("Error")) << TestLogLines();
}

TEST_F(GlFreeTypePlain, AlignmentMovesTheString) {
  const char* text = "Wide text";
  ComFreeTypeSetScale(&font_, 100 / ComFreeTypeGetStringWidth(&font_, text), 1);
  ASSERT_NEAR(ComFreeTypeGetStringWidth(&font_, text), 100, 1e-3);
  const float h = ComFreeTypeGetFontHeight(&font_, 1);
  std::vector<uint8_t> left = DrawnIn(CFT_MODE_VIRTUAL, 270, 200, text);
  std::vector<uint8_t> hanging = DrawnIn(CFT_MODE_VIRTUAL, 270, 200 + h, text);
  std::vector<uint8_t> half = DrawnIn(CFT_MODE_VIRTUAL, 270, 200 + h / 2, text);
  struct Case {
    float x;
    char halign, valign;
    const std::vector<uint8_t>* want;
  } cases[] = {
      {320, 1, 2, &left}, {370, 2, 2, &left}, {270, 0, 2, &left}, {270, 0, 0, &hanging}, {270, 0, 1, &half},
  };
  for (const Case& c : cases) {
    Clear();
    ComFreeTypeDrawStringAlign(&font_, c.x, 200, c.halign, c.valign, text, 1);
    EXPECT_FALSE(ComFreeTypeIsReadyForDrawing());
    EXPECT_EQ(Frame(), *c.want) << "x " << c.x << ", halign " << int(c.halign) << ", valign " << int(c.valign);
  }
}

TEST_F(GlFreeTypePlain, WrappedTextGoesOnFromTheLineWhereItStopped) {
  const char* text = "The quick brown fox jumps over the lazy dog, again and again, until the box is full.";
  float widest = 0, used = 0;
  int lines = 0;
  char finished = 0;
  Clear();
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  ComFreeTypeDrawMultilineText(&font_, 20, 20, 300, 400, 0, 0, text, 1, 0, &widest, &used, &lines, &finished);
  ComFreeTypeRestoreAfterDrawing();
  std::vector<uint8_t> whole = Frame();
  EXPECT_EQ(finished, 1);
  EXPECT_GE(lines, 4);
  EXPECT_LE(widest, 300);
  EXPECT_FLOAT_EQ(used, lines * 24.0f);
  const int all_lines = lines;

  Clear();
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  ComFreeTypeDrawMultilineText(&font_, 20, 20, 300, 60, 0, 0, text, 1, 0, &widest, &used, &lines, &finished);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(lines, 2);
  const int first = lines;
  ComFreeTypeDrawMultilineText(&font_, 20, 20 + used, 300, 400, 0, 0, text, 1, first, &widest, &used, &lines,
                               &finished);
  ComFreeTypeRestoreAfterDrawing();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(first + lines, all_lines);
  EXPECT_EQ(Frame(), whole);
}

TEST_F(GlFreeTypePlain, DrawingUnpreparedDrawsNothing) {
  struct Case {
    const char* what;
    void (*before)();
    void (*after)();
    const char* message;
  } cases[] = {
      {"nothing prepared", [] {}, [] {}, "2D Not setup"},
      {"only the 2D mode", [] { ComGlMiscPrepareFor2D(1); }, [] { ComGlMiscRestoreAfter2D(); },
       "Not ready for drawings"},
      {"after a pure preparation",
       [] {
         ComFreeTypePrepareForDrawingPure();
         ComFreeTypeRestoreAfterDrawing();
       },
       [] {}, "Not ready for drawings"},
  };
  for (const Case& c : cases) {
    TestLogReset();
    ComFreeTypeResetState();
    Clear();
    std::vector<uint8_t> empty = Frame();
    c.before();
    ComFreeTypeDrawString(&font_, 50, 100, "Nothing");
    c.after();
    EXPECT_TRUE(TestLogHas(std::string("( ComFreeTypeDrawString )    ") + c.message)) << c.what << TestLogLines();
    EXPECT_EQ(Frame(), empty) << c.what;
  }
}

TEST_F(GlFreeTypePlain, PreparationsMixSuspendAndRestore) {
  EXPECT_FALSE(ComGlMiscIsBlendingEnabled());
  ComFreeTypePrepareForDrawing(CFT_MODE_PIXELS);
  EXPECT_TRUE(ComFreeTypeIsReadyForDrawing());
  EXPECT_FLOAT_EQ(ProjectionXScale(), 2.0f / 320);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(Int(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  EXPECT_TRUE(TestLogHas("Already setup"));

  // Window pixels against the virtual screen: restored and prepared again.
  char did = 9;
  EXPECT_EQ(ComFreeTypePrepareForDrawingIfNeeded(CFT_MODE_VIRTUAL, &did), 0);
  EXPECT_EQ(did, 1);
  EXPECT_TRUE(TestLogHas("( ComFreeTypePrepareForDrawingIfNeeded )    Ratio mix problem"));
  EXPECT_FLOAT_EQ(ProjectionXScale(), 2.0f / 640);
  // The virtual screen and pure drawing go together.
  EXPECT_EQ(ComFreeTypePrepareForDrawingIfNeeded(CFT_MODE_PURE, &did), 1);
  EXPECT_EQ(did, 0);
  EXPECT_EQ(ComFreeTypePrepareForDrawingIfNeeded(CFT_MODE_VIRTUAL, nullptr), 1);

  // Suspended: not ready, out of the 2D mode; resumed in the same mode.
  ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState(1);
  EXPECT_FALSE(ComFreeTypeIsReadyForDrawing());
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
  EXPECT_FALSE(ComGlMiscIsBlendingEnabled());
  ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState(1);
  EXPECT_TRUE(TestLogHas("Already saved"));
  ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState(0);
  EXPECT_TRUE(ComFreeTypeIsReadyForDrawing());
  EXPECT_FLOAT_EQ(ProjectionXScale(), 2.0f / 640);
  ComFreeTypeSaveAndUnPrepareStateOrRestoreAndPrepareState(0);
  EXPECT_TRUE(TestLogHas("Not saved"));

  EXPECT_EQ(ComFreeTypeRestoreAfterDrawingIfNeeded(), 1);
  EXPECT_EQ(ComFreeTypeRestoreAfterDrawingIfNeeded(), 0);
  ComFreeTypeRestoreAfterDrawing();
  EXPECT_TRUE(TestLogHas("( ComFreeTypeRestoreAfterDrawing )    Not setup"));
  EXPECT_EQ(Int(GL_PROJECTION_STACK_DEPTH), 1);
  EXPECT_EQ(Int(GL_MODELVIEW_STACK_DEPTH), 1);
  EXPECT_FALSE(ComGlMiscIsBlendingEnabled());
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);

  // A caller's 2D mode stays on after the text.
  ComGlMiscPrepareFor2D(1);
  ComFreeTypePrepareForDrawing(CFT_MODE_VIRTUAL);
  ComFreeTypeRestoreAfterDrawing();
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 1);
  ComGlMiscRestoreAfter2D();
  float colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(std::vector<float>(colour, colour + 4), std::vector<float>(4, 1.0f));
}

TEST_F(GlFreeTypePlain, CreationOptionsAndRelease) {
  // A wanted table leaves codes out; a cell as large as the sheet is accepted.
  unsigned char wanted[128];
  std::fill(std::begin(wanted), std::end(wanted), 1);
  wanted['B'] = 0;
  _ComFreeTypeFont f = {};
  ComFreeTypeSetCreationEffects(nullptr);
  ASSERT_EQ(ComFreeTypeCreate((TestResourceDir() + "/DejaVuSans.ttf").c_str(), 24, 512, 'A', 'C', wanted, 128, 1,
                              1, 0, 0, 0, 0, 0, 0, 1, &f),
            1)
      << TestLogLines();
  EXPECT_EQ(f.cells_per_row, 1);
  EXPECT_EQ(f.num_sheets, 68);
  EXPECT_GE(f.sheet_of_char['A'], 0);
  EXPECT_EQ(f.sheet_of_char['B'], -1);
  EXPECT_EQ(f.advance['B'], 0.0f);
  EXPECT_EQ(f.sheet_of_char['C'], f.sheet_of_char['A'] + 1);
  EXPECT_EQ(ComFreeTypeCreate((TestResourceDir() + "/DejaVuSans.ttf").c_str(), 24, 32, 32, 126, nullptr, 0, 1, 1,
                              0, 0, 0, 0, 0, 0, 1, &f),
            0);
  EXPECT_TRUE(TestLogHas("FD already setup"));

  const GLuint list = f.list_base + 'A', sheet = f.sheet_names[f.sheet_of_char['A']];
  EXPECT_TRUE(glIsList(list));
  EXPECT_TRUE(glIsTexture(sheet));
  ComFreeTypeRelease(&f);
  EXPECT_EQ(f.ok, 0);
  EXPECT_FALSE(glIsList(list));
  EXPECT_FALSE(glIsTexture(sheet));
  ComFreeTypeRelease(&f);
  EXPECT_TRUE(TestLogHas("( ComFreeTypeRelease )    ComFreeTypeFont not ok"));

  // Without quads every glyph says so, and the record can be made again.
  TestLogReset();
  ASSERT_EQ(PlainCreate(&f, 'a', 'b', nullptr, 0, 0), 1);
  std::string log = TestLogLines();
  size_t n = 0;
  for (size_t at = log.find("normal polygon order not finished"); at != std::string::npos;
       at = log.find("normal polygon order not finished", at + 1))
    n++;
  EXPECT_EQ(n, 2u);
  ComFreeTypeRelease(&f);
}

TEST_F(GlFreeTypePlain, OneBitBitmapFontIsConverted) {
  // A bitmap-only face of one-bit glyphs with padded rows, 24 pixels high at 18 points.
  const std::string file = "/usr/share/fonts/X11/misc/12x24.pcf.gz";
  ASSERT_TRUE(ComFileExists(file.c_str())) << file << " (xfonts-base)";
  _ComFreeTypeFont f = {};
  ComFreeTypeSetCreationEffects(nullptr);
  ASSERT_EQ(ComFreeTypeCreate(file.c_str(), 18, 32, 32, 126, nullptr, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, &f), 1)
      << TestLogLines();
  EXPECT_FALSE(TestLogHas("Error")) << TestLogLines();
  EXPECT_FLOAT_EQ(f.advance['A'], 12.0f);
  EXPECT_GE(f.sheet_of_char['|'], 0);
  Clear();
  ComFreeTypePrepareForDrawing(CFT_MODE_PIXELS);
  ComFreeTypeDrawString(&f, 100, 150, "|H|");
  ComFreeTypeRestoreAfterDrawing();
  EXPECT_GT(Ink(95, 120, 145, 160), 60);
  ComFreeTypeRelease(&f);
}

TEST_F(GlFreeTypePlain, BitmapFontColourCalls) {
  float c[4];
  ComGlFontSetColour(0.2f, 0.3f, 0.4f);
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_NEAR(c[0], 0.2f, 1e-6);
  EXPECT_NEAR(c[2], 0.4f, 1e-6);
  ComGlFontRestoreColour(0.2f, 0.3f, 0.4f);
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_EQ(std::vector<float>(c, c + 3), std::vector<float>(3, 1.0f));
}

}  // namespace
