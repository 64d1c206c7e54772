// Textures without GL: the extension table, default coordinates and the pixel
// operations on a texture's kept pixel copy.
#include "graphics/com_gl_texture.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A created texture with a pixel copy but no GL texture (edits then skip the upload).
class TextureEdits : public testing::Test {
 protected:
  void SetUp() override { TestLogReset(); }
  // Tests that touch only one texture are fine here, as free accepts the null pointer of an empty
  // record. Whatever image.pixels holds at the end of a test must come from malloc.
  void TearDown() override {
    for (_ComGlDxTexture* t : {&a_, &b_}) {
      std::free(t->image.pixels);
      *t = {};
    }
  }
  // The record is overwritten without freeing its old pixels, so a test that calls this twice on
  // one texture has to free image.pixels in between. Each byte gets the same fill value, alpha
  // included.
  static void Make(_ComGlDxTexture* t, int w, int h, int bpp, uint8_t fill) {
    *t = {};
    t->image.pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(w) * h * (bpp / 8)));
    std::memset(t->image.pixels, fill, static_cast<size_t>(w) * h * (bpp / 8));
    t->image.width = w;
    t->image.height = h;
    t->image.bpp = bpp;
    t->created = 1;
    // Runs last because the half-texel inset is derived from the width and height set above.
    ComGlTextureUpdateFullTextureCoordinates(t);
  }
  // Pixel at column x, row y counted from the top of the picture.
  static uint8_t* At(_ComGlDxTexture* t, int x, int y) {
    // Rows are stored bottom first. In a 4 x 4 image of 32 bits, At(t, 0, 0) is stored row 3, so
    // the byte offset is (3 * 4 + 0) * 4 = 48.
    return t->image.pixels + (static_cast<size_t>(t->image.height - 1 - y) * t->image.width + x) * (t->image.bpp / 8);
  }
  _ComGlDxTexture a_ = {}, b_ = {};
};

// The second argument is the result for a .dat name and has no effect on the other names: "x.png"
// gives 0 although 5 is passed. A type also needs the dot, so "bmp" and "xbmp" give 0.
TEST(TextureNames, FileTypeByExtension) {
  const std::pair<const char*, int> cases[] = {
      {"pic.JPEG", 3}, {"pic.jpeg", 3}, {"pic.JPG", 3}, {"pic.jpg", 3}, {"a.bmp", 1}, {"a.BMP", 1},
      {"b.tga", 2},    {"b.Tga", 2},    {"c.jp", 0},    {"bmp", 0},     {"x.png", 0}, {"photo.dat", 5},
      {"xbmp", 0},     {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ComGlTextureGetFileExt(c.first, 5), c.second) << c.first;
  EXPECT_EQ(ComGlTextureGetFileExt(nullptr, 1), 0);
  EXPECT_EQ(ComGlTextureGetFileExt("user.dat", 0), 0);
}

TEST(TextureNames, UnknownExtensionIsRefused) {
  TestLogReset();
  _ComGlDxTexture t = {};
  EXPECT_FALSE(ComGlTextureLoadFromFileUsingExt("photo.dat", 0, 0, 0, 0, &t));
  EXPECT_TRUE(TestLogHas("Unknown extension in file <photo.dat>"));
  // Both the colour key and the alpha argument are 1 here. The logged text shows that this pair is
  // what gets refused, not the absence of x.bmp.
  EXPECT_FALSE(ComGlTextureLoadFromBmpFile("x.bmp", 1, 1, 0, &t));
  EXPECT_TRUE(TestLogHas("Colour key and alpha set <x.bmp>"));
  EXPECT_EQ(t.created, 0);
}

TEST_F(TextureEdits, DefaultCoordinatesAreHalfATexelIn) {
  Make(&a_, 256, 256, 24, 0);
  EXPECT_EQ(a_.full_coords, 1);
  // Half a texel of 256 is 0.5 / 256 = 1 / 512, and the far edges lie the same distance inside 1,
  // at 511 / 512.
  EXPECT_FLOAT_EQ(a_.u_left, 1.0f / 512);
  EXPECT_FLOAT_EQ(a_.v_top, 1.0f / 512);
  EXPECT_FLOAT_EQ(a_.u_right, 511.0f / 512);
  EXPECT_FLOAT_EQ(a_.v_bottom, 511.0f / 512);
  // Setting coordinates by hand drops the full_coords mark that Make left at 1, even though two of
  // the values are plain 0.
  ComGlTextureSetTextureCoordinates(&a_, 0, 0, 1, 0.5f);
  EXPECT_EQ(a_.full_coords, 0);
  ComGlTexturePositionRatioed(&a_, 1, 2, 0, 4);
  EXPECT_TRUE(TestLogHas("( ComGlTexturePosition )    Invalid sizes"));
  EXPECT_EQ(a_.w, 0);
  ComGlTexturePositionRatioed(&a_, 1, 2, 3, 4);
  EXPECT_EQ(a_.x, 1);
  EXPECT_EQ(a_.h, 4);
}

TEST_F(TextureEdits, SetInvertMultiplyPower) {
  Make(&a_, 4, 4, 32, 100);
  // A size of -1 stands for the whole side of the image, and a component of -1 leaves that byte
  // alone. So only alpha changes, to 0.4 * 255 = 102.
  ASSERT_TRUE(ComGlTextureSetPartColour(&a_, 0, 0, -1, -1, -1, -1, -1, 0.4f));
  for (int i = 0; i < 16; i++) {
    ASSERT_EQ(a_.image.pixels[4 * i + 3], 102);
    ASSERT_EQ(a_.image.pixels[4 * i], 100);
  }
  // Values above 1 saturate, also far beyond any integer.
  ASSERT_TRUE(ComGlTextureSetPartColour(&a_, 0, 0, 1, 1, 1.1f, -1, -1, -1));
  EXPECT_EQ(At(&a_, 0, 0)[0], 255);
  Make(&b_, 2, 2, 32, 100);
  ASSERT_TRUE(ComGlTextureSetPartColour(&b_, 0, 0, 1, 1, 1e30f, 1e10f, INFINITY, NAN));
  EXPECT_EQ(At(&b_, 0, 0)[0], 255);
  EXPECT_EQ(At(&b_, 0, 0)[1], 255);
  EXPECT_EQ(At(&b_, 0, 0)[2], 255);
  EXPECT_EQ(At(&b_, 0, 0)[3], 100) << "NaN leaves the byte";
  // Multiplying follows the same limits as setting: 100 * 1e30 saturates at 255, and NaN keeps the
  // 100.
  ASSERT_TRUE(ComGlTextureMultiplyTextPartColour(&b_, 1, 1, 1, 1, 1e30f, NAN, -1, -1));
  EXPECT_EQ(At(&b_, 1, 1)[0], 255);
  EXPECT_EQ(At(&b_, 1, 1)[1], 100);

  // A factor of 0.999 does not invert, so the bytes stay as they were; the call below passes 1 for
  // red and gets 255 - 100 = 155.
  ASSERT_TRUE(ComGlTextureInvertTexturePart(&a_, 0, 0, -1, -1, 0.999f, 0.999f, 0.999f, 0.999f));
  EXPECT_EQ(At(&a_, 1, 1)[0], 100);
  ASSERT_TRUE(ComGlTextureInvertTexturePart(&a_, 1, 1, 1, 1, 1, 0, 0, 0));
  EXPECT_EQ(At(&a_, 1, 1)[0], 155);
  EXPECT_EQ(At(&a_, 1, 1)[1], 100);

  At(&a_, 2, 0)[0] = 200;
  // Red 200 * 2 = 400 is held at 255, green 100 * 2 = 200 fits, and blue with -1 is skipped.
  ASSERT_TRUE(ComGlTextureMultiplyTextPartColour(&a_, 2, 0, 1, 1, 2, 2, -1, -1));
  EXPECT_EQ(At(&a_, 2, 0)[0], 255);
  EXPECT_EQ(At(&a_, 2, 0)[1], 200);
  EXPECT_EQ(At(&a_, 2, 0)[2], 100);

  std::vector<uint8_t> before(a_.image.pixels, a_.image.pixels + 64);
  // The exponent 1 must give back all 64 bytes exactly; a rounding loss on the way to the 0 to 1
  // range and back would show here.
  ASSERT_TRUE(ComGlTexturePowerTextPartColour(&a_, 0, 0, -1, -1, 1, 1, 1, 1));
  EXPECT_EQ(std::vector<uint8_t>(a_.image.pixels, a_.image.pixels + 64), before);
  ASSERT_TRUE(ComGlTexturePowerTextPartColour(&a_, 0, 0, 1, 1, 2, -1, -1, -1));
  EXPECT_EQ(At(&a_, 0, 0)[0], 255);  // already 255
  // 51 / 255 = 0.2, squared 0.04, times 255 = 10.2, which is stored as 10.
  At(&a_, 0, 1)[1] = 51;
  ASSERT_TRUE(ComGlTexturePowerTextPartColour(&a_, 0, 1, 1, 1, -1, 2, -1, -1));
  EXPECT_EQ(At(&a_, 0, 1)[1], 10);

  // Clearing also zeroes alpha, unlike a colour set with -1 for that component.
  ASSERT_TRUE(ComGlTextureClearTexturePart(&a_, 3, 3, 1, 1));
  for (int c = 0; c < 4; c++) EXPECT_EQ(At(&a_, 3, 3)[c], 0);
}

TEST_F(TextureEdits, RectanglesOutsideTheImageAreRefused) {
  Make(&a_, 4, 4, 24, 9);
  // 4 x 4 pixels of 3 bytes make 48. The copy is compared after the loop to show that a refusal
  // comes before the first write.
  std::vector<uint8_t> before(a_.image.pixels, a_.image.pixels + 48);
  // The last ones would pass a check that adds in int, near its limit.
  const int rects[][4] = {{0, 1, 4, 4},           {-1, 0, 1, 1},           {0, 0, 0, 1},
                          {0, 0, 5, 1},           {3, 0, 2, 1},            {0, 4, 1, 1},
                          {0, INT_MAX - 1, 4, 4}, {INT_MAX - 1, 0, 4, 4},  {1, 0, INT_MAX, 1},
                          {0, 1, 1, INT_MAX}};
  for (const auto& r : rects) {
    // Without the reset, the message of an earlier rectangle would satisfy the check for this one.
    TestLogReset();
    EXPECT_FALSE(ComGlTextureSetPartColour(&a_, r[0], r[1], r[2], r[3], 1, 1, 1, 1));
    EXPECT_TRUE(TestLogHas("Invalid sizes"));
  }
  EXPECT_EQ(std::vector<uint8_t>(a_.image.pixels, a_.image.pixels + 48), before);
  _ComGlDxTexture empty = {};
  EXPECT_FALSE(ComGlTextureSetPartColour(&empty, 0, 0, 1, 1, 1, 1, 1, 1));
  EXPECT_TRUE(TestLogHas("Texture not ok"));
  // Only the record's depth changes and the buffer keeps 3 bytes a pixel, so the call has to
  // refuse before it works out an address from bpp.
  a_.image.bpp = 16;
  EXPECT_FALSE(ComGlTextureSetPartColour(&a_, 0, 0, 1, 1, 1, 1, 1, 1));
  EXPECT_TRUE(TestLogHas("Unsupported bpp [16]"));
  a_.image.bpp = 24;
}

TEST_F(TextureEdits, AlphaCopy) {
  Make(&a_, 2, 2, 32, 0);
  Make(&b_, 2, 2, 32, 50);
  // The alphas 10 to 13 all differ, so a copy that mixed up the pixel order would be noticed.
  for (int i = 0; i < 4; i++) a_.image.pixels[4 * i + 3] = static_cast<uint8_t>(10 + i);
  ASSERT_TRUE(ComGlTextureCopyAlphaChannelFromTexture(&a_, &b_));
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(b_.image.pixels[4 * i + 3], 10 + i);
    EXPECT_EQ(b_.image.pixels[4 * i], 50);
  }
  // Make would overwrite the only pointer to these pixels, so they are freed first. The two
  // refusals then differ from a_ in one property each: the width, then the depth.
  std::free(b_.image.pixels);
  Make(&b_, 4, 2, 32, 0);
  EXPECT_FALSE(ComGlTextureCopyAlphaChannelFromTexture(&a_, &b_));
  EXPECT_TRUE(TestLogHas("Texture sizes not the same"));
  std::free(b_.image.pixels);
  Make(&b_, 2, 2, 24, 0);
  EXPECT_FALSE(ComGlTextureCopyAlphaChannelFromTexture(&a_, &b_));
  EXPECT_TRUE(TestLogHas("Texture bpps not the same"));
}

TEST_F(TextureEdits, PartCopyScalesAndBlends) {
  Make(&a_, 2, 2, 32, 0);
  Make(&b_, 4, 4, 32, 0);
  // Source: top-left red and opaque, top-right half-transparent full red.
  uint8_t* tl = At(&a_, 0, 0);
  // The two bottom pixels keep the alpha 0 that Make filled in; the check further down on
  // destination row 2 depends on it.
  tl[0] = 200, tl[3] = 255;
  uint8_t* tr = At(&a_, 1, 0);
  tr[0] = 255, tr[3] = 128;
  ASSERT_TRUE(ComGlTextureCopyPartToAnotherTexture(&a_, &b_, 0, 0, -1, -1, 0, 0, -1, -1, 1));
  // Each source pixel covers 2 x 2 destination pixels.
  EXPECT_EQ(At(&b_, 0, 0)[0], 200);
  EXPECT_EQ(At(&b_, 1, 1)[0], 200);
  // 255 * 128 / 255 + 0 * 127 / 255 = 128, the half-transparent red over an empty destination.
  EXPECT_EQ(At(&b_, 2, 0)[0], 128);
  EXPECT_GE(At(&b_, 3, 1)[3], 128);
  EXPECT_EQ(At(&b_, 0, 2)[0], 0);  // alpha 0: left alone

  std::free(a_.image.pixels);
  Make(&a_, 2, 2, 24, 7);
  EXPECT_FALSE(ComGlTextureCopyPartToAnotherTexture(&a_, &b_, 0, 0, -1, -1, 0, 0, -1, -1, 0));
  EXPECT_TRUE(TestLogHas("From BPP 24, To BPP 32 not supported"));
  // The depths still differ at this point, yet the message is about sizes, so the rectangles are
  // checked ahead of the depth pair. Here the source width 3 exceeds 2; in the next call 3 + 2 = 5
  // exceeds the destination's 4.
  EXPECT_FALSE(ComGlTextureCopyPartToAnotherTexture(&a_, &b_, 0, 0, 3, 1, 0, 0, 1, 1, 0));
  EXPECT_TRUE(TestLogHas("Invalid from sizes"));
  EXPECT_FALSE(ComGlTextureCopyPartToAnotherTexture(&a_, &b_, 0, 0, 1, 1, 3, 3, 2, 2, 0));
  EXPECT_TRUE(TestLogHas("Invalid to sizes"));
}

}  // namespace
