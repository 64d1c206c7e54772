// The generated portraits of the 24 computer opponents, read back with the
// game's own readers as the game reads them: each letter's BMP (loaded with
// alpha from brightness) and its TGA, power-of-two sized, the two files the
// same picture, and every opponent's picture clearly its own.
#include "graphics/com_gl_load_image.h"
#include "tests/support/test_support.h"
#include "tests/tools/tools_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 256;

// The picture's pixels as the reader gives them; empty when it is not read
// at its size and depth.
std::vector<uint8_t> Read(const std::string& file, bool tga, char want_alpha, int mode, int want_bpp) {
  TestImage read;
  _ComGlTextureImage& image = read.image;
  std::string path = TestResourceDir() + "/" + file;
  char ok = tga ? ComGlLoadImageReadTga(path.c_str(), want_alpha, mode, &image)
                : ComGlLoadImageReadBmp(path.c_str(), want_alpha, mode, &image);
  std::vector<uint8_t> pixels;
  EXPECT_EQ(ok, 1) << file;
  if (ok) {
    EXPECT_EQ(image.bpp, want_bpp) << file;
    EXPECT_EQ(image.width, kSide) << file;
    EXPECT_EQ(image.height, kSide) << file;
    if (image.bpp == want_bpp && image.width == kSide && image.height == kSide)
      pixels.assign(image.pixels, image.pixels + static_cast<size_t>(kSide) * kSide * (want_bpp / 8));
  }
  return pixels;
}

TEST(Portraits, EachOpponentHasItsBmpAndTgaAndAFaceOfItsOwn) {
  std::vector<std::vector<uint8_t>> pictures;
  for (char letter = 'a'; letter <= 'x'; letter++) {
    const std::string name(1, letter);
    SCOPED_TRACE(name);
    std::vector<uint8_t> bmp = Read(name + ".bmp", false, 0, 0, 24);
    // As the opponents' textures load: alpha from the brightness.
    EXPECT_EQ(Read(name + ".bmp", false, 1, 3, 32).size(), static_cast<size_t>(kSide) * kSide * 4);
    // As a saved game's picture loads: by its extension, no alpha.
    std::vector<uint8_t> tga = Read(name + ".tga", true, 0, 0, 24);
    ASSERT_FALSE(bmp.empty());
    EXPECT_EQ(tga, bmp);
    pictures.push_back(bmp);
  }
  // No two alike: any two differ by more than a sixteenth of full scale on average.
  for (size_t i = 0; i < pictures.size(); i++)
    for (size_t j = i + 1; j < pictures.size(); j++) {
      double sum = 0;
      for (size_t k = 0; k < pictures[i].size(); k++) sum += std::abs(pictures[i][k] - pictures[j][k]);
      EXPECT_GT(sum / pictures[i].size(), 16.0) << static_cast<char>('a' + i) << " and " << static_cast<char>('a' + j);
    }
}

}  // namespace
