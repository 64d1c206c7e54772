// TGA data into a real texture: the pixel copy and the uploaded texture both
// take the data's colours.
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_tga.h"

#include "tests/graphics/graphics_test_util.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(GlTga, DataFillsATextureAndItsUpload) {
  TestLogReset();
  ASSERT_TRUE(TestGlWindowOpen(320, 240));
  ComGlMiscResetState();
  _ComGlDxTexture tex = {};
  int w = 2, h = 2;
  ASSERT_TRUE(ComGlTextureCreateEmptyTexture(&w, &h, 1, &tex)) << TestLogLines();
  _ComTgaData data = {};
  ASSERT_TRUE(ComTgaCreateDataForFile(2, 2, 32, &data));
  const uint32_t words[4] = {0x80FF0000, 0xFF00FF00, 0x400000FF, 0x00102030};  // A R G B, bottom row first
  std::memcpy(data.pixels, words, sizeof words);
  ASSERT_TRUE(ComTgaFillTextureWithTgaData(&data, &tex)) << TestLogLines();

  const uint8_t want[16] = {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 64, 16, 32, 48, 0};
  EXPECT_EQ(std::vector<uint8_t>(tex.image.pixels, tex.image.pixels + 16), std::vector<uint8_t>(want, want + 16));
  uint8_t read[16] = {};
  glBindTexture(GL_TEXTURE_2D, tex.image.gl_name);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read);
  glBindTexture(GL_TEXTURE_2D, 0);
  EXPECT_EQ(std::vector<uint8_t>(read, read + 16), std::vector<uint8_t>(want, want + 16));

  // And back into data through the texture's pixel copy.
  _ComTgaData back = {};
  ASSERT_TRUE(ComTgaCreateDataForFile(2, 2, 32, &back));
  ASSERT_TRUE(ComGlTgaFillDataFromTexture(0, 0, 2, 2, &tex, 0, 0, 2, 2, &back, 0, 0, 2, 1));
  EXPECT_EQ(std::vector<uint32_t>(back.pixels, back.pixels + 4), std::vector<uint32_t>(words, words + 4));

  // Data of another size is refused and the texture kept.
  _ComTgaData other = {};
  ASSERT_TRUE(ComTgaCreateDataForFileWithColour(1, 2, 32, 1, 1, 1, 1, &other));
  EXPECT_FALSE(ComGlTgaFillTextureWithTgaData(&other, &tex));
  EXPECT_TRUE(TestLogHas("Incompatible texure and data"));
  EXPECT_EQ(std::vector<uint8_t>(tex.image.pixels, tex.image.pixels + 16), std::vector<uint8_t>(want, want + 16));

  ComTgaFreeData(&data);
  ComTgaFreeData(&back);
  ComTgaFreeData(&other);
  ComGlTextureRelease(&tex);
  TestGlWindowClose();
  ComGlMiscResetState();
}

}  // namespace
