// Damaged pictures through the BMP, TGA and JPEG readers: valid small files of
// every supported kind, truncated, with random bytes changed and with header
// fields set to extreme values, by a fixed-seed generator so that every run
// reads the same files. Each read either gives a well-formed image or fails
// with a logged message and no pixels; the sanitizer build catches any read
// outside a buffer.
#include "graphics/com_gl_load_image.h"
#include "graphics/com_jpeg.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// xorshift64*: the same sequence on every platform.
struct FuzzRandom {
  uint64_t state;
  uint32_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 2685821657736338717ull) >> 32);
  }
  uint32_t Below(uint32_t n) { return n ? Next() % n : 0; }
};

using Reader = char (*)(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);

struct Seed {
  const char* what;
  const char* name;
  std::vector<uint8_t> bytes;
  Reader reader;
  std::vector<int> modes;  // alpha modes the texture loaders pass to this reader
  bool extreme_fields;     // also set header fields to extreme values
};

bool IsPowerOfTwoSide(int s) { return s >= 2 && s <= COM_GL_MAX_IMAGE_SIDE && (s & (s - 1)) == 0; }

// One damaged copy of a file.
std::vector<uint8_t> Mutate(const std::vector<uint8_t>& good, bool extreme_fields, FuzzRandom* random) {
  static const uint32_t kExtremes[] = {0, 1, 2, 3, 8, 24, 32, 255, 4096, 8192, 8193, 0xffff, 0x7fffffff,
                                       0x80000000u, 0xfffffff0u, 0xffffffffu};
  std::vector<uint8_t> b = good;
  const uint32_t kind = random->Below(extreme_fields ? 4 : 3);
  if (kind == 0 || kind == 2) {
    for (uint32_t n = 1 + random->Below(4); n > 0; n--)
      b[random->Below(static_cast<uint32_t>(b.size()))] = static_cast<uint8_t>(random->Next());
  }
  if (kind == 1 || kind == 2) b.resize(random->Below(static_cast<uint32_t>(b.size())));
  if (kind == 3) {
    // A 16- or 32-bit field inside the headers.
    const size_t at = random->Below(60);
    const uint32_t v = kExtremes[random->Below(sizeof kExtremes / sizeof kExtremes[0])];
    const int bytes = random->Below(2) ? 4 : 2;
    for (int i = 0; i < bytes && at + i < b.size(); i++) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  return b;
}

std::vector<Seed> Seeds() {
  std::vector<uint8_t> rgb = TestPattern(5, 3);
  std::vector<uint8_t> rgb16 = TestPattern(16, 16);
  uint8_t palette[256 * 3];
  for (int i = 0; i < 256 * 3; i++) palette[i] = static_cast<uint8_t>(i * 13);
  const uint8_t indexes[6] = {0, 5, 15, 200, 3, 9};
  std::vector<uint8_t> rgba(2 * 2 * 4);
  for (size_t i = 0; i < rgba.size(); i++) rgba[i] = static_cast<uint8_t>(40 * i + 7);
  ImageBmpOptions sixteen;
  sixteen.colours_used = 16;
  ImageBmpOptions v5;
  v5.info_header_size = 124;
  return {
      {"bmp 24", "f.bmp", ImageEncodeBmp24(5, 3, rgb.data()), ComGlLoadImageReadBmp, {0, 3}, true},
      {"bmp 8", "f.bmp", ImageEncodeBmp8(3, 2, indexes, palette, sixteen), ComGlLoadImageReadBmp, {0, 3}, true},
      {"bmp v5", "f.bmp", ImageEncodeBmp24(5, 3, rgb.data(), v5), ComGlLoadImageReadBmp, {0, 3}, true},
      {"tga 24", "f.tga", ImageEncodeTga(5, 3, 24, rgb.data()), ComGlLoadImageReadTga, {0, 3, 7}, true},
      {"tga 32", "f.tga", ImageEncodeTga(2, 2, 32, rgba.data()), ComGlLoadImageReadTga, {0, 2, 7}, true},
      // JPEG headers sit deeper than the first bytes: random bytes and cuts only.
      {"jpeg", "f.jpg", ImageEncodeJpeg(16, 16, 3, rgb16.data(), 80, false), ComGlJpegReadFromFile, {0, 3, 7}, false},
      {"jpeg progressive", "f.jpg", ImageEncodeJpeg(16, 16, 3, rgb16.data(), 80, true), ComGlJpegReadFromFile,
       {0, 3, 7}, false},
  };
}

TEST(ImageFuzz, DamagedPicturesGiveAnImageOrALoggedFailure) {
  TestLogReset();
  const std::string dir = TestMakeTempDir("fuzz");
  FuzzRandom random = {0x9e3779b97f4a7c15ull};
  for (const Seed& seed : Seeds()) {
    ASSERT_FALSE(seed.bytes.empty()) << seed.what;
    // The undamaged file reads.
    _ComGlTextureImage image = {};
    const std::string good = TestWriteFixture(dir, seed.name, seed.bytes);
    ASSERT_TRUE(seed.reader(good.c_str(), 0, 0, &image)) << seed.what << "\n" << TestLogLines();
    ComGlLoadImageReleaseTextureImage(&image);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 400; round++) {
      const std::vector<uint8_t> bytes = Mutate(seed.bytes, seed.extreme_fields, &random);
      const std::string path = TestWriteFixture(dir, seed.name, bytes);
      const char want_alpha = static_cast<char>(random.Below(2));
      const int mode = seed.modes[random.Below(static_cast<uint32_t>(seed.modes.size()))];
      const size_t log_before = TestLogLines().size();
      image = {};
      if (seed.reader(path.c_str(), want_alpha, mode, &image)) {
        accepted++;
        ASSERT_NE(image.pixels, nullptr) << seed.what << " round " << round;
        EXPECT_TRUE(image.bpp == 24 || image.bpp == 32) << seed.what << " round " << round;
        EXPECT_TRUE(IsPowerOfTwoSide(image.width) && IsPowerOfTwoSide(image.height))
            << seed.what << " round " << round << ": " << image.width << "x" << image.height;
        EXPECT_EQ(image.uploaded, 0);
      } else {
        refused++;
        EXPECT_EQ(image.pixels, nullptr) << seed.what << " round " << round;
        EXPECT_EQ(image.uploaded, 0) << seed.what << " round " << round;
        EXPECT_GT(TestLogLines().size(), log_before) << seed.what << " round " << round << ": no message";
      }
      ComGlLoadImageReleaseTextureImage(&image);
    }
    // Both outcomes occur, so the damage reaches past the first checks.
    EXPECT_GT(accepted, 0) << seed.what;
    EXPECT_GT(refused, 0) << seed.what;
    TestLogReset();
  }
}

}  // namespace
