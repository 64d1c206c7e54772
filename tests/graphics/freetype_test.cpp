// Text sheets without GL: the creation refusals, the glyph images (coverage
// read from bitmaps of every pixel mode, resampling, margin, shadow, outline,
// blur), measures and word wrap on a font record filled by hand, the font-file
// query, and the inert bitmap-font calls.
#include "graphics/com_freetype.h"
#include "graphics/com_freetype_glyph.h"
#include "graphics/com_gl_font.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Built at run time from the test resource directory, so each caller has to keep the returned
// string alive while it uses c_str().
std::string FontFile() { return TestResourceDir() + "/DejaVuSans.ttf"; }

// Fixture for tests that need no window. The log and the module's state are reset before each
// test, so a TestLogHas check sees just the messages of its own test or, where a loop resets the
// log again, of its own case.
class FreeType : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    ComFreeTypeResetState();
  }
  void TearDown() override { ComFreeTypeResetState(); }
};

// Each case spoils one argument or condition and leaves the others valid, so the logged message
// shows which check refused. The ranges are probed just outside their ends: a cell of 513 is
// refused here, while 512 is accepted by the tests that have a context. For the reversed range 40
// to 39 it is the minimum that gets the blame.
TEST_F(FreeType, CreationRefusesBadArguments) {
  const std::string font_file = FontFile();
  struct Case {
    const char* file;  // "font" for the real font file, "text" for a file that is no font
    int cell, min_char, max_char;
    bool null_font, already_created;
    const char* message;
  } cases[] = {
      {nullptr, 64, 32, 122, false, false, "No font file name specified"},
      {"", 64, 32, 122, false, false, "No font file name specified"},
      {"/no/such/font.ttf", 64, 32, 122, false, false, "Could not find file </no/such/font.ttf>"},
      {"text", 64, 32, 122, false, false, "Problem loading font <"},
      {"font", 64, 32, 122, true, false, "FD is null"},
      {"font", 64, 32, 122, false, true, "FD already setup"},
      {"font", 64, -1, 122, false, false, "Bad min_char_needed [-1]"},
      {"font", 64, 40, 39, false, false, "Bad min_char_needed [40]"},
      {"font", 64, 0, 31, false, false, "Bad max_char_needed [31]"},
      {"font", 64, 32, 256, false, false, "Bad max_char_needed [256]"},
      {"font", 7, 32, 122, false, false, "Bad max bitmap size [7]"},
      {"font", 513, 32, 122, false, false, "Bad max bitmap size [513]"},
  };
  // Three bytes of text under a font's file name: the file exists, so creation gets past the
  // missing-file check and has to fail when the font is loaded.
  const std::string text_file = TestWriteFixture(TestMakeTempDir("freetype"), "text.ttf", {'n', 'o', '\n'});
  for (const Case& c : cases) {
    TestLogReset();
    _ComFreeTypeFont font = {};
    font.ok = c.already_created;
    // The words font and text stand for paths known only at run time; other names are passed on
    // unchanged. Null is tested first because strcmp must not be given a null pointer.
    const char* file = !c.file                          ? nullptr
                       : std::strcmp(c.file, "font") == 0 ? font_file.c_str()
                       : std::strcmp(c.file, "text") == 0 ? text_file.c_str()
                                                          : c.file;
    EXPECT_EQ(ComFreeTypeCreate(file, 144, c.cell, c.min_char, c.max_char, nullptr, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1,
                                c.null_font ? nullptr : &font),
              0)
        << c.message;
    EXPECT_TRUE(TestLogHas(std::string("( ComFreeTypeCreate )    ") + c.message)) << TestLogLines();
    // A refusal leaves the record as it was: no lists are noted in it, and ok keeps its value, so
    // a font that was already created still counts as created.
    EXPECT_EQ(font.list_base, 0u) << c.message;
    EXPECT_EQ(font.ok != 0, c.already_created) << c.message;
  }
}

// The second argument is added to the point size before the conversion to 64ths: (144 + 31.967213)
// x 64 = 11261.90, which is cut to 11261 where rounding would give 11262. With 0 added, 18 points
// give exactly 18 x 64 = 1152.
TEST_F(FreeType, CharacterHeightIsTruncated26Dot6) {
  EXPECT_EQ(ComFreeTypeCharHeight26d6(144, 31.967213f), 11261);
  EXPECT_EQ(ComFreeTypeCharHeight26d6(18, 0.0f), 18 * 64);
}

// A bitmap with a fixed 3 x 2 pattern, in one pixel mode and row order.
struct TestBitmap {
  // Owns the pixels that bitmap.buffer points into. Moving the struct keeps that pointer valid,
  // because the vector hands over its storage; a copy would still point into the original's bytes
  // and must not outlive it.
  std::vector<uint8_t> bytes;
  FT_Bitmap bitmap = {};
};

// The pattern, rows from the top: X . X / . X .
constexpr bool kPattern[2][3] = {{true, false, true}, {false, true, false}};

// pitch_bytes: bytes per stored row (padding included); bottom_first stores
// the rows bottom first with a negative pitch.
TestBitmap MakeBitmap(unsigned char mode, int pitch_bytes, bool bottom_first) {
  TestBitmap t;
  t.bytes.assign(static_cast<size_t>(pitch_bytes) * 2, 0xA5);  // padding must not be read
  int grays = mode == FT_PIXEL_MODE_GRAY2 ? 4 : mode == FT_PIXEL_MODE_MONO ? 2 : 256;
  for (int y = 0; y < 2; y++) {
    // With bottom_first the top row goes into the second slot. The buffer pointer set below is
    // still the start of the storage, so for a negative pitch it addresses the bottom row and a
    // reader has to find the top row itself.
    uint8_t* row = &t.bytes[static_cast<size_t>(bottom_first ? 1 - y : y) * pitch_bytes];
    for (int x = 0; x < 3; x++) {
      if (mode == FT_PIXEL_MODE_MONO) {
        // Clears the 0xA5 fill from the byte that holds the pixels, since the lines below only OR
        // bits in. The second byte of a padded row keeps the fill, so reading it as pixels would
        // show up.
        if (x == 0) row[0] = 0;
        // The leftmost pixel is the highest bit: the top row X . X becomes 0x80 | 0x20 = 0xA0, the
        // lower row 0x40.
        if (kPattern[y][x]) row[0] |= static_cast<uint8_t>(0x80 >> x);
      } else if (mode == FT_PIXEL_MODE_GRAY2) {
        if (x == 0) row[0] = 0;
        // Two bits a pixel from the high end, at shifts 6, 4 and 2: the top row becomes 0xC0 |
        // 0x0C = 0xCC, the lower row 0x30. The value 3 is full coverage in this mode.
        if (kPattern[y][x]) row[0] |= static_cast<uint8_t>(3 << (6 - 2 * x));
      } else {
        row[x] = kPattern[y][x] ? 255 : 0;
      }
    }
  }
  t.bitmap.width = 3;
  t.bitmap.rows = 2;
  t.bitmap.pitch = bottom_first ? -pitch_bytes : pitch_bytes;
  t.bitmap.buffer = t.bytes.data();
  t.bitmap.pixel_mode = mode;
  t.bitmap.num_grays = static_cast<unsigned short>(grays);
  return t;
}

// The same pattern is stored in five ways and has to come back as one tightly packed grey image,
// top row first. Full coverage must read as 255 in each mode, so a one-bit 1 and a two-bit 3 are
// both stretched to that range.
TEST_F(FreeType, BitmapsOfEveryModeAreReadByTheirPitch) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  struct Case {
    const char* what;
    unsigned char mode;
    int pitch;
    bool bottom_first;
  } cases[] = {
      {"grey, padded rows", FT_PIXEL_MODE_GRAY, 4, false},
      {"grey, bottom row first", FT_PIXEL_MODE_GRAY, 4, true},
      {"one bit, padded rows", FT_PIXEL_MODE_MONO, 2, false},
      {"one bit, bottom row first", FT_PIXEL_MODE_MONO, 2, true},
      {"two bits", FT_PIXEL_MODE_GRAY2, 1, false},
  };
  for (const Case& c : cases) {
    TestBitmap t = MakeBitmap(c.mode, c.pitch, c.bottom_first);
    _CftCoverage coverage;
    ASSERT_EQ(ComFreeTypeReadCoverage(library, &t.bitmap, &coverage), 1) << c.what;
    ASSERT_EQ(coverage.width, 3) << c.what;
    ASSERT_EQ(coverage.rows, 2) << c.what;
    for (int y = 0; y < 2; y++)
      for (int x = 0; x < 3; x++)
        EXPECT_EQ(coverage.grey[y * 3 + x], kPattern[y][x] ? 255 : 0) << c.what << " at " << x << "," << y;
  }
  TestBitmap empty = MakeBitmap(FT_PIXEL_MODE_GRAY, 4, false);
  // A bitmap without columns is answered with 0 even though its rows and buffer are still set, so
  // callers have to check the result before they use the coverage.
  empty.bitmap.width = 0;
  _CftCoverage coverage;
  EXPECT_EQ(ComFreeTypeReadCoverage(library, &empty.bitmap, &coverage), 0);
  FT_Done_FreeType(library);
}

// Uniform coverage makes the expected results easy to derive: resampling must not change the
// value, and any other value in an image comes from an effect or from empty space.
_CftCoverage Solid(int w, int h, uint8_t v) {
  _CftCoverage c;
  c.width = w;
  c.rows = h;
  c.grey.assign(static_cast<size_t>(w) * h, v);
  return c;
}

// Without effects each side is rounded by itself: 20 lies nearer to 16 than to 32, and 40 nearer
// to 32 than to 64. A side of 3 is as near to 2 as to 4 and goes up. The closest power to 100 is
// 128, which the cell then limits to 64. One blur pass is enough to make the image fill the cell.
TEST_F(FreeType, ImageSidesArePowersOfTwoOrTheCell) {
  _ComFreeTypeCreationEffects none = {};
  _ComFreeTypeCreationEffects blur = {};
  blur.blur_alpha_passes = 1;
  struct Case {
    int w, h, cell;
    const _ComFreeTypeCreationEffects* effects;
    int want_w, want_h;
  } cases[] = {
      {20, 40, 64, &none, 16, 32},  // the closest powers of two
      {100, 3, 64, &none, 64, 4},   // at most the cell
      {20, 40, 64, &blur, 64, 64},  // an effect fills the cell
      {0, 10, 64, &none, 2, 2},     // nothing to draw
  };
  for (const Case& c : cases) {
    _CftCoverage coverage = Solid(c.w, c.h, 200);
    _CftGlyphImage image;
    ComFreeTypeMakeGlyphImage(&coverage, c.cell, *c.effects, &image);
    EXPECT_EQ(image.w, c.want_w) << c.w << "x" << c.h;
    EXPECT_EQ(image.h, c.want_h) << c.w << "x" << c.h;
  }
  // Even coverage keeps its value: the four samples' weights add up to one.
  _CftCoverage even = Solid(20, 40, 200);
  _CftGlyphImage image;
  ComFreeTypeMakeGlyphImage(&even, 64, none, &image);
  EXPECT_EQ(image.Lum(7, 9), 200);
  // The last corner is read as well as an inner pixel, because samples that reached beyond the
  // coverage would darken the border first.
  EXPECT_EQ(image.Alpha(15, 31), 200);
  _CftGlyphImage space;
  // Null coverage stands for a glyph without ink, such as a space. It gives the 2 x 2 image even
  // with an effect set, and its 2 x 2 x 2 luminance and alpha bytes are all zero.
  ComFreeTypeMakeGlyphImage(nullptr, 64, blur, &space);
  EXPECT_EQ(space.w, 2);
  EXPECT_EQ(space.la, std::vector<uint8_t>(8, 0));
}

TEST_F(FreeType, MarginAndShadowPlaceTheGlyphInItsCell) {
  // The game's margin and shadow, without its blur.
  _ComFreeTypeCreationEffects fx = {};
  // The room for the glyph is the cell less both margins and the shadow's offset: 64 - 2 - 5 = 57
  // wide and 64 - 2 - 6 = 56 high. The glyph then covers x 1 to 57 and y 1 to 56, and its shadow x
  // 6 to 62 and y 7 to 62. The shadow is black with alpha 0.941558 x 255 = 240; where the two
  // overlap, the glyph wins.
  fx.margin = 1;
  fx.shadow_dx = 5;
  fx.shadow_dy = 6;
  fx.shadow_alpha = 0.941558f;
  // Twice the 57 x 56 room inside the margin and short of the shadow: it fills it.
  _CftCoverage coverage = Solid(114, 112, 255);
  _CftGlyphImage image;
  ComFreeTypeMakeGlyphImage(&coverage, 64, fx, &image);
  ASSERT_EQ(image.w, 64);
  ASSERT_EQ(image.h, 64);
  struct Probe {
    int x, y;
    int lum, alpha;
    const char* what;
  } probes[] = {
      {1, 1, 255, 255, "glyph, top left"},      {57, 56, 255, 255, "glyph, bottom right"},
      {0, 30, 0, 0, "margin"},                   {30, 0, 0, 0, "margin"},
      {58, 30, 0, 240, "shadow to the right"},   {62, 62, 0, 240, "shadow, far corner"},
      {30, 57, 0, 240, "shadow below"},          {63, 30, 0, 0, "past the shadow"},
      {5, 60, 0, 0, "left of the shadow"},       {60, 6, 0, 0, "above the shadow"},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(image.Lum(p.x, p.y), p.lum) << p.what << " at " << p.x << "," << p.y;
    EXPECT_EQ(image.Alpha(p.x, p.y), p.alpha) << p.what << " at " << p.x << "," << p.y;
  }
  // A narrow glyph keeps its proportions, centred, with clear room either side.
  _CftCoverage stem = Solid(10, 112, 255);
  _CftGlyphImage narrow;
  ComFreeTypeMakeGlyphImage(&stem, 64, fx, &narrow);
  EXPECT_EQ(narrow.area_w, 57);
  EXPECT_EQ(narrow.ink_w, 5);
  EXPECT_EQ(narrow.ink_h, 56);
  EXPECT_EQ(narrow.ink_x, 27);
  EXPECT_EQ(narrow.Lum(29, 30), 255);
  EXPECT_EQ(narrow.Alpha(20, 30), 0);
  EXPECT_EQ(narrow.Alpha(40, 30), 0);
}

TEST_F(FreeType, OutlineGradientRunsInwardFromTheEdge) {
  _CftGlyphImage image;
  image.w = image.h = 16;
  image.la.assign(16 * 16 * 2, 255);
  _ComFreeTypeCreationEffects fx = {};
  fx.outline_width = 4;
  // Entry 0 is for the interior: 0.5 x 255 gives 127. Entries 1 to 3 are the start, middle and end
  // of the gradient, with the end reached at level 4. Luminance at level 1 is halfway from 0.2 to
  // 0.6, so 0.4 x 255 = 102; levels 2 to 4 give 0.6, 0.8 and 1.0, or 153, 204 and 255. Alpha stays
  // 0 up to level 2 and is halfway to 1 at level 3, which gives 127.
  const float lum[4] = {0.5f, 0.2f, 0.6f, 1.0f}, alpha[4] = {1.0f, 0.0f, 0.0f, 1.0f};
  std::memcpy(fx.outline_lum, lum, sizeof lum);
  std::memcpy(fx.outline_alpha, alpha, sizeof alpha);
  ComFreeTypeApplyOutline(&image, fx);
  // Levels 1 to 4 from the image's border, level 5 unchanged, then the interior.
  const int want_lum[8] = {102, 153, 204, 255, 255, 127, 127, 127};
  const int want_alpha[8] = {0, 0, 127, 255, 255, 255, 255, 255};
  // Along row 8 the left border is at least as near as the top or bottom one for these eight
  // columns, so x + 1 is the level of each pixel.
  for (int x = 0; x < 8; x++) {
    EXPECT_EQ(image.Lum(x, 8), want_lum[x]) << x;
    EXPECT_EQ(image.Alpha(x, 8), want_alpha[x]) << x;
  }
  // Dark pixels are not glyph: they stay, and their neighbours become edge.
  _CftGlyphImage dotted = image;
  dotted.la.assign(16 * 16 * 2, 255);
  // Only the luminance byte of pixel (8, 8) is lowered and its alpha stays 255, so it is luminance
  // that decides what counts as glyph. The neighbour at (7, 8) is eight pixels in from the border,
  // yet becomes level 1.
  dotted.la[2 * (8 * 16 + 8)] = 10;
  ComFreeTypeApplyOutline(&dotted, fx);
  EXPECT_EQ(dotted.Lum(8, 8), 10);
  EXPECT_EQ(dotted.Lum(7, 8), 102);
}

// The weights are 1 for the pixel, 0.5 for side neighbours and 0.25 for diagonal ones, 4 in all;
// in a corner 1 + 0.5 + 0.5 + 0.25 = 2.25 remain. Results are truncated. They hold only if each
// mean reads the values from before the pass, since in place a pixel would count neighbours that
// are already blurred.
TEST_F(FreeType, BlurTakesTheWeightedMeanOfTheNeighbours) {
  _CftGlyphImage image;
  image.w = image.h = 8;
  image.la.assign(8 * 8 * 2, 0);
  image.la[2 * (4 * 8 + 4)] = 255;      // luminance
  image.la[2 * (4 * 8 + 4) + 1] = 255;  // alpha
  image.la[1] = 90;                     // alpha of the corner pixel
  ComFreeTypeApplyBlur(&image, 0, 1);
  EXPECT_EQ(image.Alpha(4, 4), 63);  // 255 / 4
  EXPECT_EQ(image.Alpha(5, 4), 31);  // 255 x 0.5 / 4
  EXPECT_EQ(image.Alpha(5, 5), 15);  // 255 x 0.25 / 4
  EXPECT_EQ(image.Alpha(0, 0), 40);  // 90 / 2.25: only neighbours inside count
  EXPECT_EQ(image.Lum(4, 4), 255);   // no luminance pass
}

// A font record filled by hand: letters 10 wide, the space 5, the font 10 high.
_ComFreeTypeFont HandFont() {
  // No sheets or display lists are made, so this record is fit for measuring but not for drawing.
  // Codes not given an advance here have width 0.
  _ComFreeTypeFont f = {};
  f.ok = 1;
  f.font_height = 10.0f;
  f.scale_x = f.scale_y = 1.0f;
  for (int c = 'a'; c <= 'z'; c++) f.advance[c] = 10.0f;
  f.advance[' '] = 5.0f;
  f.advance[0xE9] = 7.0f;  // é
  return f;
}

TEST_F(FreeType, MeasuresFollowTheScaleAndTheUnsignedCode) {
  _ComFreeTypeFont f = HandFont();
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&f, "ab c"), 35.0f);
  // Where char is signed, \xE9 is a negative number, so the measure has to convert it to 233
  // before it looks up the advance: 7 + 10 + 7 = 24.
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&f, "\xE9t\xE9"), 24.0f);
  EXPECT_FLOAT_EQ(ComFreeTypeGetCharWidth(&f, 0xE9), 7.0f);
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&f, nullptr), 0.0f);

  struct Scale {
    float sx, sy;
    bool scaled;
  } scales[] = {{1, 1, false}, {2, 0, false}, {0, 3, false}, {2, 3, true}, {1, 3, true}};
  for (const Scale& s : scales) {
    ComFreeTypeSetScale(&f, s.sx, s.sy);
    EXPECT_EQ(f.scaled, s.scaled) << s.sx << "," << s.sy;
    // With scaling off the factor passed in must have no effect, even when it is 2 or 0. The plain
    // character width and the height asked for with 0 ignore the scale in every case.
    float factor = s.scaled ? s.sx : 1.0f;
    EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&f, "ab"), 20.0f * factor);
    EXPECT_FLOAT_EQ(ComFreeTypeGetScaledCharWidth(&f, 'a'), 10.0f * factor);
    EXPECT_FLOAT_EQ(ComFreeTypeGetCharWidth(&f, 'a'), 10.0f);
    EXPECT_FLOAT_EQ(ComFreeTypeGetFontHeight(&f, 1), 10.0f * (s.scaled ? s.sy : 1.0f));
    EXPECT_FLOAT_EQ(ComFreeTypeGetFontHeight(&f, 0), 10.0f);
  }

  // No colour has been set on the record and its stored channels are zero, yet the answer has to
  // be opaque white.
  float rgba[4] = {0, 0, 0, 0};
  ComFreeTypeGetColour(&f, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  EXPECT_EQ(std::vector<float>(rgba, rgba + 4), std::vector<float>(4, 1.0f));
  // The stored channels are raised to 1 first, so that the negative green and alpha passed next
  // must read back as 1, neither as -1 nor as the record's initial 0.
  f.colour[0] = f.colour[1] = f.colour[2] = f.colour[3] = 1.0f;
  ComFreeTypeSetColour(&f, 0.25f, -1.0f, 0.5f, -1.0f);
  ComFreeTypeGetColour(&f, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  EXPECT_EQ(std::vector<float>(rgba, rgba + 4), (std::vector<float>{0.25f, 1.0f, 0.5f, 1.0f}));

  _ComFreeTypeFont not_created = HandFont();
  not_created.ok = 0;
  EXPECT_FLOAT_EQ(ComFreeTypeGetStringWidth(&not_created, "ab"), 0.0f);
  EXPECT_FLOAT_EQ(ComFreeTypeGetFontHeight(&not_created, 1), 0.0f);
  EXPECT_TRUE(ComFreeTypeIsCharWhitespace(' ') && ComFreeTypeIsCharWhitespace('\t'));
  // A line feed is not whitespace here; the wrapping treats it as the end of a line.
  EXPECT_FALSE(ComFreeTypeIsCharWhitespace('\n'));
}

// Results of one wrapping call. The lines and the used height cover just the lines laid out by
// that call, whereas widest also takes in lines skipped through first_line.
struct Wrapped {
  int lines;
  float widest, used;
  char finished;
};

// The 0 after the text turns drawing off, so the text is only measured and no context is needed.
// The -1 start values reveal an output that was never written.
Wrapped Wrap(const _ComFreeTypeFont& f, const char* text, float w, float h, int first_line = 0) {
  Wrapped r = {-1, -1, -1, -1};
  ComFreeTypeDrawMultilineText(&f, 0, 0, w, h, 0, 0, text, 0, first_line, &r.widest, &r.used, &r.lines,
                               &r.finished);
  return r;
}

TEST_F(FreeType, WordWrapCountsLinesWidthAndHeight) {
  _ComFreeTypeFont f = HandFont();
  struct Case {
    const char* what;
    const char* text;
    float w, h;
    int first_line;
    Wrapped want;
  } cases[] = {
      {"fits", "ab cd", 100, 100, 0, {1, 45, 10, 1}},
      {"breaks at the space", "aaa bbb", 65, 100, 0, {2, 45, 20, 1}},
      {"a long word is cut where it overflows", "aaaaaaaaaa", 45, 100, 0, {3, 40, 30, 1}},
      // The line after a break counts the letters it carries: none runs past w.
      {"a word longer than the box after a break", "a bbbbbbbbbb", 65, 100, 0, {3, 50, 30, 1}},
      {"line feeds end lines", "ab\ncd", 100, 100, 0, {2, 20, 20, 1}},
      {"an empty line between", "ab\n\ncd", 100, 100, 0, {3, 20, 30, 1}},
      {"empty", "", 100, 100, 0, {1, 0, 10, 1}},
      {"one space", " ", 100, 100, 0, {1, 0, 10, 1}},
      {"stops when the box is full", "aaa bbb ccc ddd", 35, 25, 0, {2, 30, 20, 0}},
      {"goes on from a later line", "aaa bbb ccc ddd", 35, 25, 2, {2, 30, 20, 1}},
      {"a later line past the end", "aaa bbb", 35, 100, 5, {0, 30, 0, 1}},
  };
  for (const Case& c : cases) {
    Wrapped got = Wrap(f, c.text, c.w, c.h, c.first_line);
    EXPECT_EQ(got.lines, c.want.lines) << c.what;
    EXPECT_FLOAT_EQ(got.widest, c.want.widest) << c.what;
    EXPECT_FLOAT_EQ(got.used, c.want.used) << c.what;
    EXPECT_EQ(got.finished, c.want.finished) << c.what;
  }
  // Null differs from the empty string: it has no lines at all, but it also counts as finished, so
  // a caller that loops until the text is finished will stop.
  Wrapped none = Wrap(f, nullptr, 100, 100);
  EXPECT_EQ(none.lines, 0);
  EXPECT_EQ(none.finished, 1);

  // The line gap replaces the height of a line; the scale widens and heightens.
  ComFreeTypeSetMultilineYgap(&f, 15);
  EXPECT_FLOAT_EQ(Wrap(f, "ab\ncd", 100, 100).used, 30.0f);
  // A gap of 0 goes back to the font's own height. Doubled by the scale, the text is 130 wide in a
  // box of 130 and so breaks again, into two lines of 20 each.
  ComFreeTypeSetMultilineYgap(&f, 0);
  ComFreeTypeSetScale(&f, 2, 2);
  Wrapped scaled = Wrap(f, "aaa bbb", 130, 100);
  EXPECT_EQ(scaled.lines, 2);
  EXPECT_FLOAT_EQ(scaled.used, 40.0f);
  EXPECT_FALSE(TestLogHas("Error")) << TestLogLines();
}

TEST_F(FreeType, FontFileDetailsAreCopiedWithinTheirBuffers) {
  char family[64] = "", style[64] = "";
  ASSERT_EQ(ComFreeTypeGetFontFileDetails(FontFile().c_str(), family, sizeof family, style, sizeof style), 1);
  EXPECT_STREQ(family, "DejaVu Sans");
  EXPECT_STREQ(style, "Book");
  // Four bytes hold three letters and the terminator, so the name is cut to "Dej". The style is
  // not wanted in this call, which a null buffer of size 0 expresses.
  char small[4] = "xxx";
  EXPECT_EQ(ComFreeTypeGetFontFileDetails(FontFile().c_str(), small, sizeof small, nullptr, 0), 1);
  EXPECT_STREQ(small, "Dej");
  EXPECT_EQ(ComFreeTypeGetFontFileDetails("/no/such/font.ttf", family, sizeof family, style, sizeof style), 0);
}

TEST_F(FreeType, BitmapFontCallsAnswerNothingAndWriteNothing) {
  ComGlFontPre3dInit();
  EXPECT_EQ(ComGlFontCreate(0, 1, 1, 1, 0), 0);
  EXPECT_EQ(ComGlFontIsCreated(0), 0);
  EXPECT_EQ(ComGlFontSetTexture(0, "font.bmp"), 0);
  // Recognisable values that no call may overwrite: the size and scale queries leave their outputs
  // alone, so callers must initialise these variables themselves.
  float w = 7, h = 9;
  ComGlFontGetTextSize("text", 1, &w, &h);
  ComGlFontGetScale(&w, &h);
  ComGlFontGetSizes(&w, &h);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 9);
  ComGlFontExit();
  EXPECT_EQ(DebugGetNumMessages(), 0) << TestLogLines();
}

}  // namespace
