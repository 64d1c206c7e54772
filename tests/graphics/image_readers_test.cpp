// BMP, TGA and JPEG readers without GL: accepted files, the pixels they give,
// the alpha modes, and the broken and hostile files they refuse with their
// messages. Fixtures are written by the toolkit's picture writers.
#include "graphics/com_gl_load_image.h"
#include "graphics/com_jpeg.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's run-time.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Writes small pictures to a temporary folder, reads them back through the BMP, TGA and JPEG
// readers, and compares size, depth, alpha and pixels with the picture the file was made from. The
// tests that use this fixture share one image record: a successful read fills it, and the test
// releases it before reading the next file. Refusal tests take the opposite path, expecting a
// false result, no pixels and a particular log message, so they depend on the log being emptied
// beforehand. Image rows run from the bottom while the source pictures run from the top, hence the
// flips in the comparisons.
class ImageReaders : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    dir_ = TestMakeTempDir("pictures");
  }
  // Runs even when an ASSERT has ended the test early, so the image of the last successful read is
  // still released.
  void TearDown() override { ComGlLoadImageReleaseTextureImage(&image_); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    return TestWriteFixture(dir_, name, bytes);
  }
  // Pixel (x, y) of the image, y counted from the bottom row.
  const uint8_t* Pixel(int x, int y) const {
    // Image rows are packed without padding, so a pixel's place follows from width and depth
    // alone: in a 4-wide 24-bit image, pixel (3, 1) starts at byte (1 * 4 + 3) * 3 = 21. There is
    // no bounds or null check; callers make sure of a successful read first.
    return image_.pixels + (static_cast<size_t>(y) * image_.width + x) * (image_.bpp / 8);
  }
  // Checks the whole image against nearest-neighbour sampling of a picture
  // given rows from the top.
  void ExpectResampled(const std::vector<uint8_t>& picture, int w, int h) {
    // A failed ASSERT here leaves only this helper, not the calling test, which then carries on
    // with its next step.
    ASSERT_NE(image_.pixels, nullptr);
    for (int y = 0; y < image_.height; y++) {
      // The cast truncates, so each target row takes the source row at or below its scaled
      // position. With 3 rows stretched to 4, target rows 0, 1, 2, 3 give 0, 0.75, 1.5, 2.25 and
      // so take source rows 0, 0, 1, 2, counted from the bottom.
      int sy_bottom = static_cast<int>(static_cast<float>(y) * h / image_.height);
      // The picture is stored from the top, so the row counted from the bottom is turned round: of
      // 3 rows, bottom row 0 is picture row 2.
      int sy = h - 1 - sy_bottom;
      for (int x = 0; x < image_.width; x++) {
        int sx = static_cast<int>(static_cast<float>(x) * w / image_.width);
        const uint8_t* src = &picture[(static_cast<size_t>(sy) * w + sx) * 3];
        const uint8_t* got = Pixel(x, y);
        // Only the three colours are compared. Pixel() steps by the image's own depth, so this
        // also works on a 32-bit image, whose alpha the test has to check separately.
        ASSERT_EQ(got[0], src[0]) << x << "," << y;
        ASSERT_EQ(got[1], src[1]) << x << "," << y;
        ASSERT_EQ(got[2], src[2]) << x << "," << y;
      }
    }
  }
  std::string dir_;
  // Zeroed at the start, so the pixel pointer is null until a read succeeds. The refusal tests
  // compare against that null, and TearDown may release a record that was never filled.
  _ComGlTextureImage image_ = {};
};

TEST(ImageSizes, PowerOfTwoSides) {
  // Pairs of a picture side and the texture side it becomes. From 3 up, a side goes to the nearer
  // power of two, and one exactly halfway goes up: 5 gives 4 but 6 gives 8, and 6143 gives 4096
  // but 6144 gives 8192. The smallest sides both grow, 1 to 2 and 2 to 4, while 8192 stays as it
  // is.
  const int cases[][2] = {{1, 2},    {2, 4},     {3, 4},     {5, 4},     {6, 8},       {11, 8},
                          {12, 16},  {100, 128}, {200, 256}, {300, 256}, {600, 512},   {6143, 4096},
                          {6144, 8192}, {8192, 8192}};
  for (const auto& c : cases) EXPECT_EQ(ComGlLoadImageTargetSide(c[0]), c[1]) << c[0];
}

TEST(ImageAlpha, ModesFromBrightness) {
  // A plain TEST has no fixture to empty the log, and the message checks below need an empty one.
  TestLogReset();
  struct Case {
    int mode;
    uint8_t r, g, b, alpha;
  };
  // Mode 3 gives the brightest channel and mode 6 the darkest: (40, 90, 10) gives 90 and 10. Mode
  // 4 is a ramp on the brightest channel, 0 below 32 and 255 from 64, with (40 - 32) * 8 = 64 and
  // (63 - 32) * 8 = 248 between. Mode 5 ramps from zero instead, so 31 gives 31 * 8 = 248 and 40
  // is already at 255.
  const Case cases[] = {
      {0, 1, 2, 3, 255},    {1, 200, 200, 200, 0}, {3, 40, 90, 10, 90},   {4, 40, 10, 10, 64},
      {4, 31, 31, 31, 0},   {4, 64, 0, 0, 255},    {4, 63, 0, 0, 248},    {5, 40, 10, 10, 255},
      {5, 31, 31, 31, 248}, {5, 0, 0, 0, 0},       {6, 40, 90, 10, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComGlMiscGetPixelAlphaFromBrightness(c.mode, c.r, c.g, c.b), c.alpha) << "mode " << c.mode;
  // Mode 2 takes alpha from the file, which a brightness cannot supply, so the function logs a
  // message and returns 0. An unknown mode also returns 0, with a message that names its number.
  EXPECT_EQ(ComGlMiscGetPixelAlphaFromBrightness(2, 9, 9, 9), 0);
  EXPECT_TRUE(TestLogHas("Alpha from file specified"));
  EXPECT_EQ(ComGlMiscGetPixelAlphaFromBrightness(9, 9, 9, 9), 0);
  EXPECT_TRUE(TestLogHas("Unknown alpha type 9"));
}

TEST_F(ImageReaders, Bmp24ReadsUnshiftedAndResampled) {
  // 5 pixels wide: rows of 16 bytes with one padding byte.
  std::vector<uint8_t> pic = TestPattern(5, 3);
  // The width of 5 is chosen for its padding: a reader that took rows as 15 bytes instead of 16
  // would shift each later row by one more byte and fail the comparison.
  std::vector<uint8_t> file = ImageEncodeBmp24(5, 3, pic.data());
  // 54 is the 14-byte file header plus the 40-byte info header; the pixels follow as 3 rows of 16
  // bytes.
  ASSERT_EQ(file.size(), 54u + 3 * 16);
  ASSERT_TRUE(ComGlLoadImageReadBmp(Write("five.bmp", file).c_str(), 0, 0, &image_)) << TestLogLines();
  EXPECT_EQ(image_.bpp, 24);
  // Both sides end at 4 from different directions: the width shrinks from 5 and the height grows
  // from 3, so columns are dropped and rows repeated in one read.
  EXPECT_EQ(image_.width, 4);
  EXPECT_EQ(image_.height, 4);
  EXPECT_EQ(image_.uploaded, 0);
  ExpectResampled(pic, 5, 3);
}

TEST_F(ImageReaders, SmallBmpsBecomePowerOfTwoImages) {
  // Each entry is a width, a height and the expected image width. The expected height comes from
  // ComGlLoadImageTargetSide, whose own results are fixed by the PowerOfTwoSides test.
  const int cases[][3] = {{1, 1, 2}, {2, 2, 4}, {3, 3, 4}, {7, 2, 8}};
  for (const auto& c : cases) {
    std::vector<uint8_t> pic = TestPattern(c[0], c[1]);
    std::string path = Write("small.bmp", ImageEncodeBmp24(c[0], c[1], pic.data()));
    ASSERT_TRUE(ComGlLoadImageReadBmp(path.c_str(), 0, 0, &image_)) << c[0];
    EXPECT_EQ(image_.width, c[2]);
    EXPECT_EQ(image_.height, ComGlLoadImageTargetSide(c[1]));
    ExpectResampled(pic, c[0], c[1]);
    // Released in each round, because the same record receives the next picture.
    ComGlLoadImageReleaseTextureImage(&image_);
  }
  // 1 x 1: four copies of the pixel.
  const uint8_t one[3] = {10, 20, 30};
  // A side of 1 becomes 2, so the image is 2 x 2 at 24 bits: 12 bytes with no row padding, which
  // the loop walks as four pixels.
  ASSERT_TRUE(ComGlLoadImageReadBmp(Write("one.bmp", ImageEncodeBmp24(1, 1, one)).c_str(), 0, 0, &image_));
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(image_.pixels[3 * i], 10);
    EXPECT_EQ(image_.pixels[3 * i + 1], 20);
    EXPECT_EQ(image_.pixels[3 * i + 2], 30);
  }
}

TEST_F(ImageReaders, Bmp8WithPalettes) {
  uint8_t palette[256 * 3];
  // Green falls while red rises and blue climbs by 7, so swapped channels or a wrong index change
  // the colour. Index 5, for example, is (5, 250, 35).
  for (int i = 0; i < 256; i++) {
    palette[3 * i] = static_cast<uint8_t>(i);
    palette[3 * i + 1] = static_cast<uint8_t>(255 - i);
    palette[3 * i + 2] = static_cast<uint8_t>(i * 7);
  }
  const uint8_t idx[6] = {0, 1, 2, 3, 4, 5};
  std::vector<uint8_t> pic;
  // The expected picture is made by looking up each index here, independently of the reader, so
  // that ExpectResampled can treat it like a 24-bit picture.
  for (uint8_t i : idx) pic.insert(pic.end(), {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]});

  // Colours used 16: a 64-byte palette and the rows at offset 118.
  ImageBmpOptions sixteen;
  sixteen.colours_used = 16;
  std::vector<uint8_t> file = ImageEncodeBmp8(3, 2, idx, palette, sixteen);
  // The rows start after 54 header bytes and 16 palette entries of 4 bytes, 54 + 64 = 118. That
  // fits in the low byte of the offset field, so one byte is enough to compare.
  ASSERT_EQ(file[10], 118);
  ASSERT_TRUE(ComGlLoadImageReadBmp(Write("p16.bmp", file).c_str(), 0, 0, &image_)) << TestLogLines();
  ExpectResampled(pic, 3, 2);
  ComGlLoadImageReleaseTextureImage(&image_);

  // Colours used 0: 256 entries, 1,024 bytes.
  file = ImageEncodeBmp8(3, 2, idx, palette);
  // 1,078 needs two bytes, low byte first: 0x36 and 0x04.
  ASSERT_EQ(file[10] | (file[11] << 8), 54 + 1024);
  ASSERT_TRUE(ComGlLoadImageReadBmp(Write("p256.bmp", file).c_str(), 0, 0, &image_)) << TestLogLines();
  ExpectResampled(pic, 3, 2);
  ComGlLoadImageReleaseTextureImage(&image_);

  // A palette shorter than declared ends at the rows; the indexes past it are black.
  file = ImageEncodeBmp8(3, 2, idx, palette, sixteen);
  // Offset 46 is the colours-used field, and zero there declares 256 entries although 16 are
  // stored and the rows still start at 118. The picture uses only indexes 0 to 5, all of them
  // stored, so it has to come out unchanged.
  TestPut32(file, 46, 0);
  ASSERT_TRUE(ComGlLoadImageReadBmp(Write("short.bmp", file).c_str(), 0, 0, &image_)) << TestLogLines();
  ExpectResampled(pic, 3, 2);
  ComGlLoadImageReleaseTextureImage(&image_);

  // An index beyond the file's palette gives black.
  ImageBmpOptions four;
  four.colours_used = 4;
  // The 2 x 1 picture becomes 4 x 2: columns 0 and 1 take index 1, columns 2 and 3 take index 9.
  // Entry 9 of the full palette would be (9, 246, 63), so black in column 3 shows that nothing was
  // looked up past the file's four entries.
  const uint8_t beyond[2] = {1, 9};
  ASSERT_TRUE(ComGlLoadImageReadBmp(Write("p4.bmp", ImageEncodeBmp8(2, 1, beyond, palette, four)).c_str(), 0, 0,
                                    &image_));
  EXPECT_EQ(Pixel(0, 0)[0], 1);
  EXPECT_EQ(Pixel(3, 0)[0], 0);
  EXPECT_EQ(Pixel(3, 0)[1], 0);
  EXPECT_EQ(Pixel(3, 0)[2], 0);
}

TEST_F(ImageReaders, NewerBmpHeadersReadLikeTheClassicOne) {
  std::vector<uint8_t> pic = TestPattern(6, 5);
  uint8_t palette[256 * 3] = {};
  // In a grey palette whose entry i is (i, i, i), an index is its own colour, so the expected
  // picture is simply each index written three times.
  for (int i = 0; i < 256; i++) palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = static_cast<uint8_t>(i);
  std::vector<uint8_t> idx(30);
  // 30 pixels in steps of 8 end at 29 * 8 = 232, so no value wraps and no two pixels are alike.
  for (int i = 0; i < 30; i++) idx[i] = static_cast<uint8_t>(i * 8);
  std::vector<uint8_t> grey;
  for (uint8_t i : idx) grey.insert(grey.end(), {i, i, i});
  // A longer info header moves what follows it: 24-bit rows start at byte 54, 122 or 138. A reader
  // with a fixed start of 54 would take header bytes for colours.
  for (int header : {40, 108, 124}) {
    ImageBmpOptions o;
    o.info_header_size = header;
    ASSERT_TRUE(ComGlLoadImageReadBmp(Write("v.bmp", ImageEncodeBmp24(6, 5, pic.data(), o)).c_str(), 0, 0, &image_))
        << header << TestLogLines();
    ExpectResampled(pic, 6, 5);
    ComGlLoadImageReleaseTextureImage(&image_);
    // Set only after the 24-bit file has been written, so the same options, header size included,
    // serve the palette file as well.
    o.colours_used = 256;
    ASSERT_TRUE(
        ComGlLoadImageReadBmp(Write("v8.bmp", ImageEncodeBmp8(6, 5, idx.data(), palette, o)).c_str(), 0, 0, &image_))
        << header << TestLogLines();
    ExpectResampled(grey, 6, 5);
    ComGlLoadImageReleaseTextureImage(&image_);
  }
}

TEST_F(ImageReaders, BmpAlphaModes) {
  const uint8_t px[6] = {40, 10, 10, 200, 100, 50};
  std::string path = Write("alpha.bmp", ImageEncodeBmp24(2, 1, px));
  ASSERT_TRUE(ComGlLoadImageReadBmp(path.c_str(), 1, CM_ALPHA_MAX, &image_));
  EXPECT_EQ(image_.bpp, 32);
  // The maximum mode takes the brightest channel as alpha: 40 from (40, 10, 10) and 200 from (200,
  // 100, 50). The two pixels become four columns, so column 0 shows the first and column 3 the
  // second.
  EXPECT_EQ(Pixel(0, 0)[3], 40);
  EXPECT_EQ(Pixel(3, 0)[3], 200);
  ComGlLoadImageReleaseTextureImage(&image_);
  ASSERT_TRUE(ComGlLoadImageReadBmp(path.c_str(), 1, CM_ALPHA_RAMP_32_63, &image_));
  // The single picture row fills both image rows, so row 1 holds the same pixel. Its brightest
  // channel lies on the ramp: (40 - 32) * 8 = 64.
  EXPECT_EQ(Pixel(0, 1)[3], 64);
  ComGlLoadImageReleaseTextureImage(&image_);

  // The same file read well twice above, so it is the alpha mode that causes this refusal. The
  // record was released just before, which gives the null check below its meaning.
  EXPECT_FALSE(ComGlLoadImageReadBmp(path.c_str(), 1, CM_ALPHA_FROM_FILE, &image_));
  EXPECT_TRUE(TestLogHas("( ComGlLoadImageLoadBmp )    Load alpha from file not supported <" + path + ">"));
  EXPECT_EQ(image_.pixels, nullptr);
}

// A valid 24-bit 4 x 3 file to break.
std::vector<uint8_t> GoodBmp() {
  // At 4 pixels a row is 12 bytes and needs no padding, so the file is 54 + 36 = 90 bytes, and
  // each change below lands on a known field.
  std::vector<uint8_t> pic = TestPattern(4, 3);
  return ImageEncodeBmp24(4, 3, pic.data());
}

TEST_F(ImageReaders, BrokenBmpsAreRefusedWithTheirMessages) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below capture nothing and each call builds its own
    // file.
    std::vector<uint8_t> (*make)();
    const char* message;
  };
  // The patched offsets are BMP header fields: 10 start of the rows, 14 info header size, 18
  // width, 22 height, 28 bits per pixel, 30 compression. The expected message also shows which
  // check stops the file: a side of 8193 is over the limit, while 8192 x 8192 passes it and fails
  // later because the rows are not there. Messages ending in an opening bracket are cut before the
  // path, which differs from run to run.
  const Case cases[] = {
      {"empty", [] { return std::vector<uint8_t>(); }, "Could not read header <"},
      {"short header", [] { return TestCut(GoodBmp(), 30); }, "Could not read header <"},
      {"signature", [] { auto b = GoodBmp(); b[0] = 'X'; return b; }, "Invalid bitmap file <"},
      {"rle8", [] { auto b = GoodBmp(); TestPut32(b, 30, 1); return b; }, "Invalid bitmap file <"},
      {"bitfields", [] { auto b = GoodBmp(); TestPut32(b, 30, 3); TestPut16(b, 28, 32); return b; },
       "Invalid bitmap file <"},
      {"zero height", [] { auto b = GoodBmp(); TestPut32(b, 22, 0); return b; }, "Invalid bitmap file <"},
      {"top-down", [] { auto b = GoodBmp(); TestPut32(b, 22, static_cast<uint32_t>(-3)); return b; },
       "Invalid bitmap file <"},
      {"zero width", [] { auto b = GoodBmp(); TestPut32(b, 18, 0); return b; }, "Invalid bitmap file <"},
      {"negative width", [] { auto b = GoodBmp(); TestPut32(b, 18, 0x80000000u); return b; },
       "Invalid bitmap file <"},
      {"core header", [] { auto b = GoodBmp(); TestPut32(b, 14, 12); return b; }, "Invalid bitmap file <"},
      {"huge header", [] { auto b = GoodBmp(); TestPut32(b, 14, 0xfffffff0u); return b; }, "Invalid bitmap file <"},
      {"offset in header", [] { auto b = GoodBmp(); TestPut32(b, 10, 20); return b; }, "Invalid bitmap file <"},
      {"32 bits", [] { auto b = GoodBmp(); TestPut16(b, 28, 32); return b; },
       "is not 8 or 24 bits per pixel [32]"},
      {"1 bit", [] { auto b = GoodBmp(); TestPut16(b, 28, 1); return b; }, "is not 8 or 24 bits per pixel [1]"},
      {"wide", [] { auto b = GoodBmp(); TestPut32(b, 18, 8193); return b; }, "Picture too large [8193,3]"},
      {"tall", [] { auto b = GoodBmp(); TestPut32(b, 22, 0x7fffffff); return b; }, "Picture too large"},
      {"claims 8192 square", [] { auto b = GoodBmp(); TestPut32(b, 18, 8192); TestPut32(b, 22, 8192); return b; },
       "Could not read data <"},
      {"truncated rows", [] { auto b = GoodBmp(); return TestCut(b, b.size() - 5); }, "Could not read data <"},
      {"offset past the end", [] { auto b = GoodBmp(); TestPut32(b, 10, 0xffffff00u); return b; },
       "Could not read data <"},
      {"truncated palette",
       [] {
         uint8_t pal[256 * 3] = {};
         const uint8_t idx[4] = {0, 1, 2, 3};
         auto b = ImageEncodeBmp8(2, 2, idx, pal);
         // The palette needs 1,024 bytes after the 54 header bytes, and only 500 are left.
         return TestCut(b, 54 + 500);
       },
       "Could not read palette <"},
      {"truncated indexes",
       [] {
         uint8_t pal[256 * 3] = {};
         const uint8_t idx[4] = {0, 1, 2, 3};
         auto b = ImageEncodeBmp8(2, 2, idx, pal);
         // Two indexes per row are padded to 4 bytes, so the missing byte is only padding of the
         // last row. The file is refused all the same, by the step that converts indexes to
         // colours, since header and palette are complete.
         return TestCut(b, b.size() - 1);
       },
       "( ComGlLoadBmpConvert8To24 )    Could not read data"},
  };
  for (const Case& c : cases) {
    // Many cases expect the same text, so without a fresh log an earlier case's message would
    // satisfy a later one.
    TestLogReset();
    std::string path = Write("broken.bmp", c.make());
    EXPECT_FALSE(ComGlLoadImageReadBmp(path.c_str(), 0, 0, &image_)) << c.what;
    EXPECT_TRUE(TestLogHas(c.message)) << c.what << "\n" << TestLogLines();
    // No case fills the record, so it needs no release between rounds, and pixels left by a failed
    // read would show here.
    EXPECT_EQ(image_.pixels, nullptr) << c.what;
    EXPECT_EQ(image_.uploaded, 0) << c.what;
  }
  TestLogReset();
  std::string missing = dir_ + "/missing.bmp";
  EXPECT_FALSE(ComGlLoadImageReadBmp(missing.c_str(), 0, 0, &image_));
  EXPECT_TRUE(TestLogHas("( ComGlLoadBmpLoadDataFromFile )    File <" + missing + "> not found"));
}

// Bytes held by the allocator now.
size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer replaces the allocator, so the C library's own statistics would not count these
  // blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  struct mallinfo2 m = mallinfo2();
  // Large blocks may be mapped separately instead of coming from the heap, and the two are counted
  // in different fields. Without the second, freeing a big picture might not show at all.
  return m.uordblks + m.hblkhd;
#endif
}

TEST_F(ImageReaders, BmpWorkRecordHoldsTheConvertedPicture) {
  // 24 bits, 5 wide: padded rows of 16 bytes, blue and red swapped in place.
  std::vector<uint8_t> pic = TestPattern(5, 3);
  std::vector<uint8_t> file = ImageEncodeBmp24(5, 3, pic.data());
  // Offset 34 is the image size stated by the file. The record keeps the 777 as image_size, while
  // data_size is worked out from the rows as 3 * 16 = 48, so a wrong statement in the file does
  // not affect how much is read.
  TestPut32(file, 34, 777);
  _LiBmpInfo info = {};
  ASSERT_TRUE(ComGlLoadBmpLoadDataFromFile(Write("rec24.bmp", file).c_str(), &info)) << TestLogLines();
  EXPECT_EQ(info.ok, 1);
  EXPECT_EQ(info.palette, nullptr);
  const int fields24[] = {info.width, info.height, info.bpp, info.row_bytes, info.padded_row_bytes,
                          info.data_size, info.image_size, info.colours_used};
  // In the order of the list above: a row is 5 * 3 = 15 bytes, 16 with padding. Zero colours used
  // goes with the null palette.
  const int want24[] = {5, 3, 24, 15, 16, 48, 777, 0};
  for (int i = 0; i < 8; i++) EXPECT_EQ(fields24[i], want24[i]) << "field " << i;
  ASSERT_NE(info.pixels, nullptr);
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 5; x++)
      for (int c = 0; c < 3; c++)
        ASSERT_EQ(info.pixels[16 * y + 3 * x + c], pic[(2 - y) * 15 + 3 * x + c]) << x << "," << y;
  // Cleanup also clears the record, so the 8-bit read below can use it again.
  ComGlLoadBmpCleanup(&info);

  // 8 bits with 16 entries: the palette as stored, the rows as R, G, B unpadded.
  uint8_t palette[16 * 3];
  for (int i = 0; i < 16; i++) {
    palette[3 * i] = static_cast<uint8_t>(10 * i);
    palette[3 * i + 1] = static_cast<uint8_t>(100 + i);
    palette[3 * i + 2] = static_cast<uint8_t>(250 - i);
  }
  const uint8_t idx[6] = {1, 2, 3, 13, 14, 15};
  ImageBmpOptions sixteen;
  sixteen.colours_used = 16;
  ASSERT_TRUE(ComGlLoadBmpLoadDataFromFile(Write("rec8.bmp", ImageEncodeBmp8(3, 2, idx, palette, sixteen)).c_str(),
                                           &info))
      << TestLogLines();
  EXPECT_EQ(info.ok, 1);
  const int fields8[] = {info.width, info.height, info.bpp, info.row_bytes, info.padded_row_bytes,
                         info.data_size, info.colours_used};
  // The depth stays 8 as in the file, but the row sizes describe the converted rows: 3 pixels of 3
  // bytes make 9 with no padding, and two rows make 18. In the file a row is 3 indexes padded to 4
  // bytes.
  const int want8[] = {3, 2, 8, 9, 9, 18, 16};
  for (int i = 0; i < 7; i++) EXPECT_EQ(fields8[i], want8[i]) << "field " << i;
  ASSERT_NE(info.palette, nullptr);
  // The stored palette has 4 bytes per entry with blue first, unlike the R, G, B triples given to
  // the writer. Entry 15 is (150, 115, 235), so byte 60 is 235 and byte 62 is 150.
  EXPECT_EQ(info.palette[4 * 15], palette[3 * 15 + 2]);
  EXPECT_EQ(info.palette[4 * 15 + 2], palette[3 * 15]);
  ASSERT_NE(info.pixels, nullptr);
  // The bottom row comes first.
  for (int i = 0; i < 6; i++) {
    // Exchanges the two rows of three: record pixels 0 to 2 take indexes 13, 14, 15 and pixels 3
    // to 5 take 1, 2, 3.
    const int index = idx[i < 3 ? 3 + i : i - 3];
    for (int c = 0; c < 3; c++) EXPECT_EQ(info.pixels[3 * i + c], palette[3 * index + c]) << i;
  }
  ComGlLoadBmpCleanup(&info);
}

TEST_F(ImageReaders, BmpCleanupFreesAndClears) {
  // 512 x 512 at 8 bits: a palette and 768 KB of converted rows.
  std::vector<uint8_t> idx(512 * 512, 7);
  uint8_t palette[256 * 3] = {};
  std::string path = Write("big8.bmp", ImageEncodeBmp8(512, 512, idx.data(), palette));
  _LiBmpInfo info = {};
  ASSERT_TRUE(ComGlLoadBmpLoadDataFromFile(path.c_str(), &info)) << TestLogLines();
  ASSERT_NE(info.palette, nullptr);
  ASSERT_NE(info.pixels, nullptr);
  // Measured right before the cleanup, so the difference below is the cleanup's work alone.
  const size_t held = AllocatedBytes();
  ComGlLoadBmpCleanup(&info);
  // 786,432 bytes of rows and 1,024 of palette, the least that has to come back. The allocator may
  // count its own overhead too, hence "at least".
  EXPECT_GE(held - AllocatedBytes(), static_cast<size_t>(512 * 512 * 3 + 1024));
  EXPECT_EQ(info.palette, nullptr);
  EXPECT_EQ(info.pixels, nullptr);
  EXPECT_EQ(info.ok, 0);
  // A second cleanup finds nothing to free.
  const size_t after = AllocatedBytes();
  ComGlLoadBmpCleanup(&info);
  // An exact match, because a cleared record has null pointers and a second cleanup must change
  // nothing.
  EXPECT_EQ(AllocatedBytes(), after);
  EXPECT_EQ(info.pixels, nullptr);
  // A null record has to be accepted; the check is that the call returns.
  ComGlLoadBmpCleanup(nullptr);

  // A record still holding a picture is released before the next read, and a
  // read that fails leaves nothing held.
  ASSERT_TRUE(ComGlLoadBmpLoadDataFromFile(path.c_str(), &info));
  // Headers and palette are whole and only 1,000 of the 262,144 indexes remain, so the read fails
  // late, after the palette has been accepted.
  std::vector<uint8_t> cut = TestCut(ImageEncodeBmp8(512, 512, idx.data(), palette), 54 + 1024 + 1000);
  // Taken while the record still holds the first picture, so the drop measured below includes its
  // rows.
  const size_t before = AllocatedBytes();
  EXPECT_FALSE(ComGlLoadBmpLoadDataFromFile(Write("cut8.bmp", cut).c_str(), &info));
  // The failed read's own messages take a little memory; the old rows are gone.
  const size_t now = AllocatedBytes();
  // Has to come before the subtraction: the sizes are unsigned, and a growth in memory would wrap
  // to a huge difference that passes the next check.
  ASSERT_LT(now, before);
  // Asks for 524,288 bytes of the 786,432 that the old rows held, which leaves room for what the
  // messages and other small allocations take.
  EXPECT_GE(before - now, static_cast<size_t>(512 * 512 * 2));
  EXPECT_EQ(info.palette, nullptr);
  EXPECT_EQ(info.pixels, nullptr);
  EXPECT_EQ(info.ok, 0);
}

// The colours are those of TestPattern for the same size, so one expected picture serves 24-bit
// and 32-bit files. Alpha is 17 times the pixel's number from the top left, 0, 17, 34 and so on,
// and stays distinct for pictures of up to 16 pixels before it wraps.
std::vector<uint8_t> Rgba(int w, int h) {
  std::vector<uint8_t> rgb = TestPattern(w, h), out;
  for (size_t i = 0; i < rgb.size() / 3; i++) {
    out.insert(out.end(), rgb.begin() + 3 * i, rgb.begin() + 3 * i + 3);
    out.push_back(static_cast<uint8_t>(17 * i));
  }
  return out;
}

TEST_F(ImageReaders, TgaDepthsAndAlpha) {
  std::vector<uint8_t> pic = TestPattern(3, 2);
  std::string p24 = Write("a.tga", ImageEncodeTga(3, 2, 24, pic.data()));
  ASSERT_TRUE(ComGlLoadImageReadTga(p24.c_str(), 0, 0, &image_)) << TestLogLines();
  EXPECT_EQ(image_.bpp, 24);
  ExpectResampled(pic, 3, 2);
  ComGlLoadImageReleaseTextureImage(&image_);

  // Want-alpha with mode 2 on a 24-bit file: warned, opaque.
  ASSERT_TRUE(ComGlLoadImageReadTga(p24.c_str(), 1, CM_ALPHA_FROM_FILE, &image_));
  EXPECT_TRUE(TestLogHas("Want to load alpha, but file BPP 24 not 32 in file <" + p24 + ">"));
  EXPECT_EQ(image_.bpp, 32);
  // A 3 x 2 picture becomes 4 x 4, so all 16 alpha bytes are checked. The read succeeds with a
  // warning, unlike the BMP and JPEG readers, which refuse this mode.
  for (int i = 0; i < image_.width * image_.height; i++) ASSERT_EQ(image_.pixels[4 * i + 3], 255);
  ComGlLoadImageReleaseTextureImage(&image_);

  // A 32-bit file always gives a 32-bit image: mode 0 opaque, mode 7 the file's alpha.
  std::vector<uint8_t> rgba = Rgba(2, 2);
  std::string p32 = Write("b.tga", ImageEncodeTga(2, 2, 32, rgba.data()));
  ASSERT_TRUE(ComGlLoadImageReadTga(p32.c_str(), 0, 0, &image_));
  EXPECT_EQ(image_.bpp, 32);
  EXPECT_EQ(image_.width, 4);
  // The file's alpha for this pixel is 34, so 255 shows that mode 0 ignores it.
  EXPECT_EQ(Pixel(0, 0)[3], 255);
  ComGlLoadImageReleaseTextureImage(&image_);
  ASSERT_TRUE(ComGlLoadImageReadTga(p32.c_str(), 0, CM_ALPHA_AUTO, &image_));
  // Bottom-left target pixel comes from the bottom-left picture pixel (index 2).
  EXPECT_EQ(Pixel(0, 0)[0], rgba[8]);
  // Picture pixel 2 has alpha 17 * 2 = 34, found at byte 2 * 4 + 3 = 11.
  EXPECT_EQ(Pixel(0, 0)[3], rgba[11]);
  // The top right of the image comes from picture pixel 1, whose alpha of 17 is at byte 7.
  // Together with the bottom left this catches a flip in either direction.
  EXPECT_EQ(Pixel(3, 3)[3], rgba[7]);
}

TEST_F(ImageReaders, TgaHeaderProbe) {
  std::vector<uint8_t> pic = TestPattern(2, 2);
  // The probe answers from the path alone and fills no image, so there is nothing to release.
  EXPECT_TRUE(ComGlLoadImageCanTgaFileBeLoaded(Write("ok.tga", ImageEncodeTga(2, 2, 24, pic.data())).c_str()));
  ImageTgaOptions rle;
  rle.rle = true;
  EXPECT_FALSE(ComGlLoadImageCanTgaFileBeLoaded(Write("rle.tga", ImageEncodeTga(2, 2, 24, pic.data(), rle)).c_str()));
  auto b16 = ImageEncodeTga(2, 2, 24, pic.data());
  // Byte 16 of a TGA header is the pixel depth; the rest of the file stays a valid 24-bit one.
  b16[16] = 16;
  EXPECT_FALSE(ComGlLoadImageCanTgaFileBeLoaded(Write("b16.tga", b16).c_str()));
  std::string missing = dir_ + "/none.tga";
  EXPECT_FALSE(ComGlLoadImageCanTgaFileBeLoaded(missing.c_str()));
  EXPECT_TRUE(TestLogHas("Could not open file <" + missing + ">"));
}

std::vector<uint8_t> GoodTga() {
  std::vector<uint8_t> pic = TestPattern(3, 3);
  return ImageEncodeTga(3, 3, 24, pic.data());
}

TEST_F(ImageReaders, BrokenAndForeignTgasAreRefused) {
  struct Case {
    const char* what;
    std::vector<uint8_t> (*make)();
    const char* message;
  };
  // The patched bytes are TGA header fields: 0 length of the image id, 1 colour map, 12 width, 14
  // height, 16 depth. The messages follow the stages of the read: [0] for a header that is short
  // or of another kind, "Bad Format" for a zero side or a wrong depth, then the size limit, and
  // [2] when fewer pixel bytes are there than the header promises.
  const Case cases[] = {
      {"empty", [] { return std::vector<uint8_t>(); }, "Problems [0] loading file <"},
      {"short header", [] { return TestCut(GoodTga(), 10); }, "Problems [0] loading file <"},
      {"run-length encoded",
       [] {
         // Twelve equal pixels, 4 x 3, give the encoder a run to pack.
         std::vector<uint8_t> pic(12 * 3, 7);
         ImageTgaOptions o;
         o.rle = true;
         return ImageEncodeTga(4, 3, 24, pic.data(), o);
       },
       "Problems [0] loading file <"},
      {"colour map", [] { auto b = GoodTga(); b[1] = 1; return b; }, "Problems [0] loading file <"},
      {"image id", [] { auto b = GoodTga(); b[0] = 5; return b; }, "Problems [0] loading file <"},
      {"zero width", [] { auto b = GoodTga(); TestPut16(b, 12, 0); return b; }, "Bad Format in file: <"},
      {"zero height", [] { auto b = GoodTga(); TestPut16(b, 14, 0); return b; }, "Bad Format in file: <"},
      {"16 bits", [] { auto b = GoodTga(); b[16] = 16; return b; }, "Bad Format in file: <"},
      {"largest sides", [] { auto b = GoodTga(); TestPut16(b, 12, 65535); TestPut16(b, 14, 65535); return b; },
       "Picture too large [65535,65535]"},
      {"claims 8192 square", [] { auto b = GoodTga(); TestPut16(b, 12, 8192); TestPut16(b, 14, 8192); return b; },
       "Problems loading data [2] in file <"},
      {"truncated", [] { auto b = GoodTga(); return TestCut(b, b.size() - 1); },
       "Problems loading data [2] in file <"},
  };
  for (const Case& c : cases) {
    // Several cases share a message, so each one needs an empty log to prove that it logged its
    // own.
    TestLogReset();
    std::string path = Write("broken.tga", c.make());
    EXPECT_FALSE(ComGlLoadImageReadTga(path.c_str(), 1, CM_ALPHA_AUTO, &image_)) << c.what;
    EXPECT_TRUE(TestLogHas(c.message)) << c.what << "\n" << TestLogLines();
    EXPECT_EQ(image_.pixels, nullptr) << c.what;
  }
  TestLogReset();
  std::string missing = dir_ + "/missing.tga";
  EXPECT_FALSE(ComGlLoadImageReadTga(missing.c_str(), 0, 0, &image_));
  EXPECT_TRUE(TestLogHas("( ComGlLoadImageLoadTga )    Could not open file <" + missing + ">"));

  // A top-left-origin file passes the fixed header (its descriptor is not examined).
  std::vector<uint8_t> pic = TestPattern(2, 2);
  ImageTgaOptions top;
  top.top_down = true;
  EXPECT_TRUE(ComGlLoadImageReadTga(Write("top.tga", ImageEncodeTga(2, 2, 24, pic.data(), top)).c_str(), 0, 0,
                                    &image_));
}

// A 16 x 16 picture: the top half red, the bottom half blue.
std::vector<uint8_t> RedOverBlue() {
  // Flat halves survive lossy coding well enough to tell which end is up. The JPEG tests therefore
  // compare channels with wide limits, above 180 or below 70, and not with exact bytes.
  std::vector<uint8_t> p;
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 16; x++)
      if (y < 8)
        p.insert(p.end(), {230, 20, 20});
      else
        p.insert(p.end(), {20, 20, 230});
  return p;
}

TEST_F(ImageReaders, JpegBaselineAndProgressiveAreUpright) {
  std::vector<uint8_t> pic = RedOverBlue();
  for (bool progressive : {false, true}) {
    std::vector<uint8_t> file = ImageEncodeJpeg(16, 16, 3, pic.data(), 95, progressive);
    ASSERT_FALSE(file.empty());
    // The file name changes along with the coding, so both the short and the long extension are
    // used.
    std::string path = Write(progressive ? "p.jpg" : "b.jpeg", file);
    int w = 0, h = 0, comps = 0;
    // Size and component count are available before any decoding, and have to agree with what the
    // full read gives below.
    ASSERT_TRUE(ComJpegGetFileInfo(path.c_str(), &w, &h, &comps));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(comps, 3);
    ASSERT_TRUE(ComGlJpegReadFromFile(path.c_str(), 1, CM_ALPHA_AUTO, &image_)) << TestLogLines();
    EXPECT_EQ(image_.width, 16);
    EXPECT_EQ(image_.bpp, 32);
    // Row 13 from the bottom is row 2 from the top, and row 2 from the bottom is row 13 from the
    // top. Both lie well away from the colour change between rows 7 and 8, where the coding may
    // blur.
    const uint8_t* top = Pixel(4, 13);     // rows from the bottom: 13 is near the top
    const uint8_t* bottom = Pixel(4, 2);
    EXPECT_GT(top[0], 180) << progressive;
    EXPECT_LT(top[2], 70) << progressive;
    EXPECT_GT(bottom[2], 180) << progressive;
    EXPECT_LT(bottom[0], 70) << progressive;
    // A JPEG stores no alpha, so asking for it gives a 32-bit image that is opaque.
    EXPECT_EQ(top[3], 255);
    ComGlLoadImageReleaseTextureImage(&image_);
  }
}

// The dialogs' pictures keep their own size in all three formats, bottom row
// first, with the file's alpha only where the file has one.
TEST_F(ImageReaders, PicturesAtTheirOwnSize) {
  std::vector<uint8_t> pic = TestPattern(5, 3);
  std::vector<uint8_t> rgba = Rgba(5, 3);
  std::vector<uint8_t> jpeg_pic = RedOverBlue();
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    int w, h;
  } cases[] = {
      {"p.BMP", ImageEncodeBmp24(5, 3, pic.data()), 5, 3},
      {"p.tga", ImageEncodeTga(5, 3, 24, pic.data()), 5, 3},
      {"q.tga", ImageEncodeTga(5, 3, 32, rgba.data()), 5, 3},
      {"p.jpg", ImageEncodeJpeg(16, 16, 3, jpeg_pic.data(), 95, false), 16, 16},
  };
  // The upper-case extension of the first case also shows that the file type is recognised
  // whatever the case of its letters.
  for (const Case& c : cases) {
    std::string path = Write(c.name, c.bytes);
    ASSERT_TRUE(ComGlLoadImageReadPicture(path.c_str(), &image_)) << c.name << TestLogLines();
    EXPECT_EQ(image_.width, c.w) << c.name;
    // 5 x 3 stays 5 x 3 here, while the texture readers would make it 4 x 4. Each source pixel can
    // therefore be compared directly, without ExpectResampled.
    EXPECT_EQ(image_.height, c.h) << c.name;
    EXPECT_EQ(image_.bpp, 32) << c.name;
    EXPECT_EQ(image_.uploaded, 0) << c.name;
    if (c.name == "p.jpg") {
      EXPECT_GT(Pixel(4, 13)[0], 180);  // red stays on top
      EXPECT_GT(Pixel(4, 2)[2], 180);
      EXPECT_EQ(Pixel(4, 2)[3], 255);
    } else {
      // Picture pixel (x, y) from the top is image row h - 1 - y.
      for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
          const size_t at = static_cast<size_t>(y) * c.w + x;
          const uint8_t* got = Pixel(x, c.h - 1 - y);
          // The 32-bit file takes its colours from the same TestPattern(5, 3), so pic is the right
          // reference for it too; only alpha needs rgba.
          ASSERT_EQ(got[0], pic[3 * at]) << c.name << " " << x << "," << y;
          ASSERT_EQ(got[2], pic[3 * at + 2]) << c.name;
          ASSERT_EQ(got[3], c.name == "q.tga" ? rgba[4 * at + 3] : 255) << c.name;
        }
    }
    ComGlLoadImageReleaseTextureImage(&image_);
  }
  // The content is a valid BMP, so the refusal shows that the type is chosen by the file's name.
  std::string other = Write("p.png", ImageEncodeBmp24(5, 3, pic.data()));
  EXPECT_FALSE(ComGlLoadImageReadPicture(other.c_str(), &image_));
  EXPECT_TRUE(TestLogHas("Unknown picture type <" + other + ">"));
  EXPECT_FALSE(ComGlLoadImageReadPicture((dir_ + "/missing.tga").c_str(), &image_));
  EXPECT_EQ(image_.pixels, nullptr);
}

TEST_F(ImageReaders, JpegBufferReadAndWrite) {
  std::vector<uint8_t> pic = RedOverBlue();
  std::string path = dir_ + "/written.jpg";
  ASSERT_TRUE(ComJpegWriteFileFromBuffer(path.c_str(), 90, 72, 16, 16, pic.data()));
  std::vector<uint8_t> buffer(16 * 16 * 3);
  int w = 0, h = 0;
  // This reader fills a buffer owned by the caller and takes its size, so it can refuse a picture
  // that does not fit. Its rows run from the top, unlike those of the image record.
  ASSERT_TRUE(ComJpegReadFileToBuffer(path.c_str(), &w, &h, buffer.data(), buffer.size()));
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 16);
  EXPECT_GT(buffer[0], 180);                   // top row red
  // The last row starts at byte 15 * 48 = 720, and its first blue byte is 722.
  EXPECT_GT(buffer[15 * 16 * 3 + 2], 180);     // bottom row blue
  // A buffer too small for the picture is never written past.
  std::vector<uint8_t> small(100);
  EXPECT_FALSE(ComJpegReadFileToBuffer(path.c_str(), &w, &h, small.data(), small.size()));
  EXPECT_FALSE(ComJpegWriteFileFromBuffer((dir_ + "/no/such/folder.jpg").c_str(), 90, 0, 16, 16, pic.data()));
  EXPECT_TRUE(TestLogHas("Cannot open file"));

  // Writing over a file replaces it whole and leaves no temporary file beside it.
  const std::string folder = TestMakeTempDir("jpeg-over");
  // The filler is no JPEG, so a good read afterwards can only come from the newly written picture.
  const std::string over = TestWriteFixture(folder, "over.jpg", std::vector<uint8_t>(5000, 0x5a));
  ASSERT_TRUE(ComJpegWriteFileFromBuffer(over.c_str(), 90, 0, 16, 16, pic.data()));
  ASSERT_TRUE(ComJpegReadFileToBuffer(over.c_str(), &w, &h, buffer.data(), buffer.size()));
  EXPECT_GT(buffer[0], 180);
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    entries++;
    EXPECT_EQ(e.path().filename().string(), "over.jpg");
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(ImageReaders, BrokenAndForeignJpegsAreRefused) {
  // Busy enough that half the file lies inside the entropy-coded data.
  std::vector<uint8_t> rgb(64 * 64 * 3);
  // 192 is the length of a row, 64 * 3, so the second term shifts the pattern by 11 from row to
  // row and keeps the rows from repeating.
  for (size_t i = 0; i < rgb.size(); i++) rgb[i] = static_cast<uint8_t>((i * 37 + i / 192 * 11) % 256);
  std::vector<uint8_t> good = ImageEncodeJpeg(64, 64, 3, rgb.data(), 90, false);
  std::vector<uint8_t> progressive = ImageEncodeJpeg(64, 64, 3, rgb.data(), 90, true);
  std::vector<uint8_t> grey_pixels(16 * 16, 128), cmyk_pixels(16 * 16 * 4, 60);
  struct Case {
    const char* what;
    // Ready bytes and not a function as in the BMP and TGA tables, because these files are encoded
    // from the local buffers above.
    std::vector<uint8_t> bytes;
    const char* message;
  };
  std::vector<Case> cases = {
      {"grey", ImageEncodeJpeg(16, 16, 1, grey_pixels.data(), 90, false), "Invalid JPEG format in <"},
      {"cmyk", ImageEncodeJpeg(16, 16, 4, cmyk_pixels.data(), 90, false), "Invalid JPEG format in <"},
      {"empty", {}, "ComJpegGetFileInfo"},
      {"garbage", std::vector<uint8_t>(500, 0x5a), "ComJpegGetFileInfo"},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 20), "ComJpegGetFileInfo"},
      {"half", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), "Could not read picture <"},
      {"half progressive", std::vector<uint8_t>(progressive.begin(), progressive.begin() + progressive.size() / 2),
       "Could not read picture <"},
  };
  // The frame header claims 60000 x 60000.
  std::vector<uint8_t> huge = good;
  // Looks for the baseline frame header, marker FF C0. After it come two length bytes and one
  // precision byte, then height and width with the high byte first, at i + 5 and i + 7; 0xea60 is
  // 60,000. A progressive file has a different marker, so this has to start from the baseline one.
  for (size_t i = 0; i + 8 < huge.size(); i++)
    if (huge[i] == 0xff && huge[i + 1] == 0xc0) {
      huge[i + 5] = 0xea;
      huge[i + 6] = 0x60;
      huge[i + 7] = 0xea;
      huge[i + 8] = 0x60;
      break;
    }
  cases.push_back({"huge", huge, "Picture too large [60000,60000]"});
  // Corrupt entropy data in the middle.
  std::vector<uint8_t> corrupt = good;
  ASSERT_GT(corrupt.size(), 100u);
  // The last two bytes are spared so that the end marker stays, which makes this damage inside the
  // data and not another truncated file.
  std::fill(corrupt.begin() + corrupt.size() / 2, corrupt.end() - 2, 0x00);
  // The message is empty because this case is judged by its own branch in the loop.
  cases.push_back({"corrupt", corrupt, ""});
  for (const Case& c : cases) {
    TestLogReset();
    std::string path = Write("broken.jpg", c.bytes);
    char ok = ComGlJpegReadFromFile(path.c_str(), 0, 0, &image_);
    if (std::string(c.what) == "corrupt") {
      // Damaged entropy data may decode to a damaged picture of the right size,
      // or fail with a message; either way nothing is left half made.
      if (ok) {
        ASSERT_NE(image_.pixels, nullptr);
        EXPECT_EQ(image_.width, 64);
        EXPECT_EQ(image_.height, 64);
      } else {
        EXPECT_EQ(image_.pixels, nullptr);
        EXPECT_TRUE(TestLogHas("( ComGlJpegCreateTextureFromFile )")) << TestLogLines();
      }
      ComGlLoadImageReleaseTextureImage(&image_);
      // Skips the strict checks below, which demand a failure that this case does not guarantee.
      continue;
    }
    EXPECT_FALSE(ok) << c.what;
    EXPECT_TRUE(TestLogHas(c.message)) << c.what << "\n" << TestLogLines();
    EXPECT_EQ(image_.pixels, nullptr) << c.what;
  }
  TestLogReset();
  std::string path = Write("ok.jpg", good);
  // The same bytes without damage, so only the request for alpha from the file can be the reason
  // for the refusal.
  EXPECT_FALSE(ComGlJpegReadFromFile(path.c_str(), 1, CM_ALPHA_FROM_FILE, &image_));
  EXPECT_TRUE(TestLogHas("Load alpha from file not supported <" + path + ">"));
  std::string missing = dir_ + "/missing.jpg";
  EXPECT_FALSE(ComGlJpegReadFromFile(missing.c_str(), 0, 0, &image_));
  EXPECT_TRUE(TestLogHas("Cannot open file " + missing));
}

// A FIFO, a link to a device or a folder under a picture's name is refused at
// once by every reader.
TEST_F(ImageReaders, ReadersRefuseWhatIsNotARegularFile) {
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a reader
  // that simply opened the file would hang the test.
  ASSERT_EQ(mkfifo((dir_ + "/pipe").c_str(), 0600), 0);
  // This device never reaches an end, so reading it to the end would not finish.
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/zero").c_str()), 0);
  std::filesystem::create_directory(dir_ + "/folder");
  for (const char* base : {"pipe", "zero", "folder"}) {
    for (const char* ext : {".bmp", ".tga", ".jpg"}) {
      std::string path = dir_ + "/" + base + ext;
      // Looks at the link itself, not its target. The link target is a bare name, which is
      // resolved in the link's own folder, so "pipe.bmp" leads to the FIFO beside it.
      if (!std::filesystem::exists(std::filesystem::symlink_status(path)))
        std::filesystem::create_symlink(base, path);
      SCOPED_TRACE(path);
      TestLogReset();
      char ok = std::string(ext) == ".bmp"   ? ComGlLoadImageReadBmp(path.c_str(), 0, 0, &image_)
                : std::string(ext) == ".tga" ? ComGlLoadImageReadTga(path.c_str(), 0, 0, &image_)
                                             : ComGlJpegReadFromFile(path.c_str(), 0, 0, &image_);
      EXPECT_FALSE(ok);
      EXPECT_EQ(image_.pixels, nullptr);
      // The message has to name the path that was asked for, not what the link leads to.
      EXPECT_TRUE(TestLogHas("Not a regular file <" + path + ">")) << TestLogLines();
    }
  }
  std::string pipe = dir_ + "/pipe.jpg";
  // The header probes have to refuse the FIFO as well; the size pointers may be null here.
  EXPECT_FALSE(ComJpegGetFileInfo(pipe.c_str(), nullptr, nullptr, nullptr));
  EXPECT_FALSE(ComGlLoadImageCanTgaFileBeLoaded((dir_ + "/pipe.tga").c_str()));
}

// A progressive file with its first scan repeated (n copies after the first):
// each copy is only a warning to the library, so the file decodes, however
// long that takes.
std::vector<uint8_t> JpegWithRepeatedScan(const std::vector<uint8_t>& jpeg, int copies) {
  size_t sos = 0;
  // Starts after the two bytes of the start marker, so a found position is never 0 and 0 can stand
  // for "no scan".
  for (size_t i = 2; i + 1 < jpeg.size(); i++)
    if (jpeg[i] == 0xff && jpeg[i + 1] == 0xda) {
      sos = i;
      break;
    }
  if (!sos) return {};
  // The scan runs to the next marker that is not a stuffed byte or a restart.
  size_t end = sos + 2 + (static_cast<size_t>(jpeg[sos + 2]) << 8 | jpeg[sos + 3]);
  // Inside coded data, FF 00 is an escaped FF and FF D0 to FF D7 are restart markers; both belong
  // to the scan. Stopping at them would cut the copy short.
  while (end + 1 < jpeg.size() &&
         !(jpeg[end] == 0xff && jpeg[end + 1] != 0x00 && (jpeg[end + 1] < 0xd0 || jpeg[end + 1] > 0xd7)))
    end++;
  std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + static_cast<long>(end));
  // The copies go directly after the first scan and before the rest, so the later scans and the
  // end marker stay in place.
  for (int k = 0; k < copies; k++) out.insert(out.end(), jpeg.begin() + static_cast<long>(sos), jpeg.begin() + static_cast<long>(end));
  out.insert(out.end(), jpeg.begin() + static_cast<long>(end), jpeg.end());
  return out;
}

TEST_F(ImageReaders, JpegWithTooManyScansIsRefused) {
  std::vector<uint8_t> pic = RedOverBlue();
  std::vector<uint8_t> progressive = ImageEncodeJpeg(16, 16, 3, pic.data(), 90, true);
  // 150 copies and the picture's own scans stay within the limit of 200, while the 400 below go
  // past it. The first file proves that repeated scans alone are not a reason for refusal.
  std::vector<uint8_t> many = JpegWithRepeatedScan(progressive, 150);
  ASSERT_FALSE(many.empty());
  std::string path = Write("many.jpg", many);
  EXPECT_TRUE(ComGlJpegReadFromFile(path.c_str(), 0, 0, &image_)) << TestLogLines();
  ComGlLoadImageReleaseTextureImage(&image_);

  TestLogReset();
  path = Write("too_many.jpg", JpegWithRepeatedScan(progressive, 400));
  EXPECT_FALSE(ComGlJpegReadFromFile(path.c_str(), 0, 0, &image_));
  EXPECT_EQ(image_.pixels, nullptr);
  EXPECT_TRUE(TestLogHas("( ComJpegReadFileToBuffer )    Picture has more than 200 scans in <" + path + ">"))
      << TestLogLines();
  // The buffer is big enough for the picture and the size pointers are left null, so the scan
  // limit is what makes this call fail too.
  std::vector<uint8_t> buffer(16 * 16 * 3);
  EXPECT_FALSE(ComJpegReadFileToBuffer(path.c_str(), nullptr, nullptr, buffer.data(), buffer.size()));
}

TEST_F(ImageReaders, JpegFromATexture) {
  // A 24-bit texture, bottom row first: bottom half blue, top half red.
  _ComGlDxTexture tex = {};
  // Filled in by hand, with no GL involved; only the fields set here differ from zero.
  tex.image.width = tex.image.height = 16;
  tex.image.bpp = 24;
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> top_down = RedOverBlue();
  // Copies rows of 48 bytes from the last to the first, which gives the bottom-first order of a
  // texture.
  for (int row = 15; row >= 0; row--)
    pixels.insert(pixels.end(), top_down.begin() + row * 48, top_down.begin() + row * 48 + 48);
  // The texture only borrows the vector's memory, so it must not be released as an image and the
  // vector has to outlive the saves below.
  tex.image.pixels = pixels.data();
  tex.image_w = tex.image_h = 16;
  std::string path = dir_ + "/saved.jpg";
  // The texture is not yet marked as created. Setting that one field makes the same call succeed,
  // so it is the cause of the refusal.
  EXPECT_FALSE(ComJpegSaveToFileFromTexture(path.c_str(), &tex, 90, 0));
  EXPECT_TRUE(TestLogHas("( ComJpegSaveToFileFromTexture )    Invalid Parameters"));
  tex.created = 1;
  ASSERT_TRUE(ComJpegSaveToFileFromTexture(path.c_str(), &tex, 90, 0));
  std::vector<uint8_t> back(16 * 16 * 3);
  int w = 0, h = 0;
  ASSERT_TRUE(ComJpegReadFileToBuffer(path.c_str(), &w, &h, back.data(), back.size()));
  // The reader gives rows from the top, so red here proves that saving turned the bottom-first
  // rows round.
  EXPECT_GT(back[0], 180);                // the picture's top row is red
  EXPECT_GT(back[15 * 48 + 2], 180);      // its bottom row blue
  // The buffer still holds 768 bytes, while 32 bits would need 1,024, so the refusal has to come
  // before the pixels are read.
  tex.image.bpp = 32;
  EXPECT_FALSE(ComJpegSaveToFileFromTexture(path.c_str(), &tex, 90, 0));
  EXPECT_TRUE(TestLogHas("Invalid Texture Bpp (32)"));
}

// A picture of w x h, top half red and bottom half blue, rows from the top.
std::vector<uint8_t> RedOverBlueOf(int w, int h) {
  // The vector starts zeroed and green is never set, so it stays 0. With an odd height the extra
  // row would go to blue, since h / 2 rounds down.
  std::vector<uint8_t> p(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t* px = &p[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = y < h / 2 ? 230 : 20;
      px[2] = y < h / 2 ? 20 : 230;
    }
  return p;
}

// Photos from outside are decoded at a reduced scale and never come out above
// the photo side, whatever their format; they stay upright.
TEST_F(ImageReaders, PhotosAreReadReducedToTheirLargestSide) {
  struct Case {
    std::string name;
    int w, h;
    // A JPEG is halved as often as it takes to fit: 2100 x 40 would still be too wide at 1050, so
    // it becomes 525 x 10, and the power-of-two step then makes it 512 x 8. 1025 becomes 513,
    // rounded up, while 1024 is not reduced. BMP and TGA have no reduced decoding and each side is
    // limited separately: 4000 x 16 gives 1024 x 16, with the short side kept.
    int decoded_w, decoded_h;  // the JPEG rows decoded (0: not a JPEG)
    int image_w, image_h;
  } cases[] = {
      {"big.jpg", 4096, 2048, 1024, 512, 1024, 512},
      {"wide.JPEG", 2100, 40, 525, 10, 512, 8},
      {"just_over.jpg", 1025, 16, 513, 8, 512, 8},
      {"fits.jpg", 1024, 600, 1024, 600, 1024, 512},
      {"small.dat", 40, 24, 40, 24, 32, 32},
      {"long.bmp", 4000, 16, 0, 0, 1024, 16},
      {"tall.tga", 8, 3000, 0, 0, 8, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> pic = RedOverBlueOf(c.w, c.h);
    // A decoded width of 0 marks the other formats, and the last letter of the name picks between
    // them, "p" for BMP and otherwise TGA. JPEGs wider than 2000 are written as progressive, so
    // both codings are reduced.
    std::vector<uint8_t> bytes = c.decoded_w == 0 ? (c.name.back() == 'p' ? ImageEncodeBmp24(c.w, c.h, pic.data())
                                                                          : ImageEncodeTga(c.w, c.h, 24, pic.data()))
                                                  : ImageEncodeJpeg(c.w, c.h, 3, pic.data(), 90, c.w > 2000);
    const std::string path = Write(c.name, bytes);
    if (c.decoded_w) {
      int w = 0, h = 0;
      uint8_t* rows = nullptr;
      ASSERT_TRUE(ComJpegReadFileReduced(path.c_str(), COM_GL_MAX_PHOTO_SIDE, &w, &h, &rows)) << TestLogLines();
      EXPECT_EQ(w, c.decoded_w);
      EXPECT_EQ(h, c.decoded_h);
      // The reader allocates the rows and hands them over, so the caller frees them, with free and
      // not delete.
      std::free(rows);
    }
    // The type passed in helps only where the name says nothing: "small.dat" is read as a JPEG,
    // while "long.bmp" and "tall.tga" follow their extensions despite it.
    ASSERT_TRUE(ComGlLoadImageReadPhoto(path.c_str(), CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, &image_))
        << TestLogLines();
    EXPECT_EQ(image_.width, c.image_w);
    EXPECT_EQ(image_.height, c.image_h);
    EXPECT_EQ(image_.bpp, 24);
    EXPECT_EQ(image_.uploaded, 0);
    // The outermost rows of the middle column, because some images are only 8 rows high and the
    // colours change halfway.
    const uint8_t* top = Pixel(image_.width / 2, image_.height - 1);
    const uint8_t* bottom = Pixel(image_.width / 2, 0);
    EXPECT_GT(top[0], 180);
    EXPECT_LT(top[2], 70);
    EXPECT_GT(bottom[2], 180);
    EXPECT_LT(bottom[0], 70);
    ComGlLoadImageReleaseTextureImage(&image_);
  }
  // What the readers cannot read gives no picture and a logged failure.
  const std::string other = Write("photo.png", ImageEncodeBmp24(4, 4, RedOverBlueOf(4, 4).data()));
  // The extension is a known foreign one to this reader or at least not accepted, so the JPEG type
  // passed in does not rescue the file.
  EXPECT_FALSE(ComGlLoadImageReadPhoto(other.c_str(), CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, &image_));
  EXPECT_TRUE(TestLogHas("Unknown picture type <" + other + ">"));
  // Here the name lets the JPEG type apply, and it is the content that fails.
  const std::string not_jpeg = Write("photo.dat", std::vector<uint8_t>(300, 0x41));
  EXPECT_FALSE(ComGlLoadImageReadPhoto(not_jpeg.c_str(), CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, &image_));
  EXPECT_EQ(image_.pixels, nullptr);
}

TEST(Jpeg, ExtensionTest) {
  // Letter case does not matter, but a dot and a name before it are both needed: ".jpg" and "jpeg"
  // are refused, as are the empty name and, below, a null pointer.
  const std::pair<const char*, char> cases[] = {
      {"a.jpg", 1}, {"a.JPG", 1}, {"photo.JpEg", 1}, {".jpg", 0}, {"a.jp", 0}, {"jpeg", 0}, {"a.png", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(ComJpegDoesFileHaveJpegExtension(c.first), c.second) << c.first;
  EXPECT_EQ(ComJpegDoesFileHaveJpegExtension(nullptr), 0);
}

}  // namespace
