// Textures in a real context: pictures loaded from files, drawn as quads in 2D
// mode and read back at pixels; edits, capture and release.
#include "graphics/com_gl_load_image.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_gl_texture_quads.h"

#include "tests/graphics/graphics_test_util.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// A 2 x 2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
const uint8_t kQuadrants[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

class GlTextures : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    ASSERT_TRUE(TestGlWindowOpen(320, 240));
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
    ComGlMiscSetClearColour(0, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    dir_ = TestMakeTempDir("gltextures");
  }
  void TearDown() override {
    ComGlTextureRelease(&tex_);
    TestGlWindowClose();
    ComGlMiscResetState();
  }
  void LoadQuadrants() {
    std::string path = TestWriteFixture(dir_, "quads.bmp", ImageEncodeBmp24(2, 2, kQuadrants));
    ASSERT_TRUE(ComGlTextureLoadFromBmpFile(path.c_str(), 0, 0, 0, &tex_)) << TestLogLines();
  }
  // Colour at a window pixel, y from the window's top.
  static std::array<int, 3> At(int x, int y_top) {
    unsigned char px[3] = {0, 0, 0};
    glReadPixels(x, 240 - 1 - y_top, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  static void ExpectColour(int x, int y_top, std::array<int, 3> want, const char* what) {
    std::array<int, 3> got = At(x, y_top);
    for (int c = 0; c < 3; c++) EXPECT_NEAR(got[c], want[c], 3) << what << " at " << x << "," << y_top;
  }
  // The four quarters of the window.
  static void ExpectQuarters(std::array<int, 3> tl, std::array<int, 3> tr, std::array<int, 3> bl,
                             std::array<int, 3> br, const char* what) {
    ExpectColour(80, 60, tl, what);
    ExpectColour(240, 60, tr, what);
    ExpectColour(80, 180, bl, what);
    ExpectColour(240, 180, br, what);
  }
  std::string dir_;
  _ComGlDxTexture tex_ = {};
};

constexpr std::array<int, 3> kRed = {255, 0, 0}, kGreen = {0, 255, 0}, kBlue = {0, 0, 255},
                             kWhite = {255, 255, 255}, kBlack = {0, 0, 0};

TEST_F(GlTextures, QuadOnTheVirtualScreenIsUpright) {
  LoadQuadrants();
  EXPECT_EQ(tex_.created, 1);
  EXPECT_EQ(tex_.image.width, 4);
  EXPECT_NE(tex_.image.gl_name, 0u);
  ComGlMiscPrepareFor2D(1);
  ComGlTexturePositionFloatRatioedAndDraw(&tex_, 0, 0, 640, 480);
  ExpectQuarters(kRed, kGreen, kBlue, kWhite, "whole");
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);

  // The top half of the picture over the whole rectangle.
  ComGlTextureDrawPart(&tex_, 0, 0, 1, 0.5f);
  ExpectQuarters(kRed, kGreen, kRed, kGreen, "part");

  // A rectangle in the top-left quarter of the virtual screen.
  ComGlMiscClearScreenBuffer();
  ComGlTexturePositionFloatRatioedAndDraw(&tex_, 0, 0, 320, 240);
  ExpectColour(40, 30, kRed, "quarter");
  ExpectColour(120, 90, kWhite, "quarter");
  ExpectColour(240, 180, kBlack, "quarter");
  ComGlMiscRestoreAfter2D();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlTextures, PureQuadsAndTheirVConventions) {
  LoadQuadrants();
  ComGlMiscPrepareFor2D(1);
  ComGlTexturePositionFloatPure(&tex_, -1, -1, 2, 2);
  ComGlTextureDrawPure(&tex_);
  ExpectQuarters(kRed, kGreen, kBlue, kWhite, "pure");
  // Plain Pure parts take v as GL's t: (0, 0, 1, 0.5) is the bottom half.
  ComGlTextureDrawPartPure(&tex_, 0, 0, 1, 0.5f);
  ExpectQuarters(kBlue, kWhite, kBlue, kWhite, "pure part");
  // The coloured Pure part counts v from the top: the top half.
  ComGlTextureDrawPartPureWithColour(&tex_, 0, 0, 1, 0.5f, 1, 1, 1, 1);
  ExpectQuarters(kRed, kGreen, kRed, kGreen, "pure coloured part");
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (float c : colour) EXPECT_EQ(c, 1.0f);
  // A colour tints the quad and ends at white.
  ComGlTextureDrawWithColourPure(&tex_, 1, 0, 0, 1);
  ExpectQuarters(kRed, kBlack, kBlack, kRed, "tinted");
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (float c : colour) EXPECT_EQ(c, 1.0f);
  ComGlMiscRestoreAfter2D();
}

TEST_F(GlTextures, BackgroundsCoverTheWindow) {
  LoadQuadrants();
  ComGlTextureDrawAsBackground(&tex_);
  ExpectQuarters(kRed, kGreen, kBlue, kWhite, "background");
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
  ComGlMiscClearScreenBuffer();
  ComGlMiscDrawTextureAsBackground(&tex_.image);
  ExpectQuarters(kRed, kGreen, kBlue, kWhite, "image background");
  // Four textures, one per quarter: the same picture in each.
  ComGlMiscClearScreenBuffer();
  ComGlMiscDrawFourTexturesAsBackground(&tex_, &tex_, &tex_, &tex_);
  ExpectColour(40, 30, kRed, "four");
  ExpectColour(280, 210, kWhite, "four");
  ExpectColour(200, 90, kBlue, "four");
}

TEST_F(GlTextures, OnePixelBmpIsDrawnAndReadBack) {
  const uint8_t one[3] = {10, 200, 30};
  std::string path = TestWriteFixture(dir_, "one.bmp", ImageEncodeBmp24(1, 1, one));
  ASSERT_TRUE(ComGlTextureLoadFromFileUsingExt(path.c_str(), 0, 0, 0, 0, &tex_));
  ASSERT_EQ(tex_.image.width, 2);
  // The 2 x 2 RGB texture (rows of 6 bytes) comes back from GL unshifted.
  uint8_t back[12] = {};
  glBindTexture(GL_TEXTURE_2D, tex_.image.gl_name);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, back);
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(back[3 * i], 10);
    EXPECT_EQ(back[3 * i + 1], 200);
    EXPECT_EQ(back[3 * i + 2], 30);
  }
  ComGlTextureDrawAsBackground(&tex_);
  ExpectColour(160, 120, {10, 200, 30}, "one pixel");
}

TEST_F(GlTextures, AQuadIn3D) {
  LoadQuadrants();
  ComGlMiscPrepareFor2DMatricesOnly();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  _Vector3d a = {1, -1, 0.5f}, b = {-1, 1, 0.5f};
  ComGlTexturePosition3dVec3(&tex_, 0, &a, &b);
  ComGlTextureSetNormal(&tex_, 0, 0, -1);
  ComGlTextureDraw(&tex_);
  // corner_b (top-left) carries (u_left, v_top): t counts from the bottom row.
  ExpectQuarters(kBlue, kWhite, kRed, kGreen, "3d");
  GLfloat normal[3];
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  EXPECT_EQ(normal[2], 1.0f);

  // A colour tints the quad and ends at white.
  ComGlTextureDrawWithColour(&tex_, 1, 0, 0, 1);
  ExpectQuarters(kBlack, kRed, kRed, kBlack, "3d tinted");
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (float c : colour) EXPECT_EQ(c, 1.0f);

  // Lit by one white light along the texture's normal alone: the quad is
  // drawn with that normal (the normal left behind, 0 0 1, would leave it black).
  glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
  const GLfloat none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1}, towards[4] = {0, 0, -1, 0};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
  glDisable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, white);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
  for (GLenum light = GL_LIGHT1; light <= GL_LIGHT7; light++) glDisable(light);
  glLightfv(GL_LIGHT0, GL_AMBIENT, none);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
  glLightfv(GL_LIGHT0, GL_POSITION, towards);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  ComGlMiscClearScreenBuffer();
  ComGlTextureDraw(&tex_);
  glPopAttrib();
  ExpectQuarters(kBlue, kWhite, kRed, kGreen, "3d lit");
  ComGlMiscRestoreAfter2DMatricesOnly();
}

TEST_F(GlTextures, NotUploadedImagesDrawNothing) {
  _ComGlTextureImage none = {};
  glColor4f(0.5f, 0.25f, 0.125f, 1);
  ComGlMiscPrepareFor2D(1);
  ComGlMiscDrawTextureFloatWithColour(0, 0, 640, 480, 1, 1, 1, 1, &none);
  ComGlMiscDrawTextureFloatPure(-1, -1, 2, 2, nullptr);
  ComGlMiscRestoreAfter2D();
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 0.5f);
  ExpectColour(160, 120, kBlack, "nothing");
  ComGlTextureDraw(&tex_);
  ComGlTextureDraw4As1(&tex_, nullptr, &tex_, &tex_, 0, 0, 640, 480);
  EXPECT_TRUE(TestLogHas("( ComGlTextureDraw4As1 )    Invalid Parameters"));
}

TEST_F(GlTextures, LoadReleaseAndReload) {
  LoadQuadrants();
  const uint32_t first = tex_.image.gl_name;
  std::string other = TestWriteFixture(dir_, "other.tga", ImageEncodeTga(2, 2, 24, kQuadrants));
  EXPECT_FALSE(ComGlTextureLoadFromTgaFile(other.c_str(), 0, 0, 0, &tex_));
  EXPECT_TRUE(TestLogHas("Texture already created [filename:" + other + "]"));
  EXPECT_EQ(tex_.image.gl_name, first);
  EXPECT_EQ(tex_.image.width, 4);
  ComGlTextureRelease(&tex_);
  EXPECT_EQ(tex_.created, 0);
  EXPECT_EQ(tex_.image.pixels, nullptr);
  ComGlTextureRelease(&tex_);
  int w = 0, h = 0;
  ASSERT_TRUE(ComGlTextureLoadFromTgaFileWH(other.c_str(), 1, CM_ALPHA_AUTO, &w, &h, &tex_));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(tex_.image.bpp, 32);
  ComGlTextureRelease(&tex_);

  // A 300 x 200 JPEG gives a 256 x 256 image, half a texel in from each edge.
  std::vector<uint8_t> pic(300 * 200 * 3, 90);
  std::string jpeg = TestWriteFixture(dir_, "big.JPEG", ImageEncodeJpeg(300, 200, 3, pic.data(), 80, true));
  ASSERT_TRUE(ComGlTextureLoadFromFileUsingExt(jpeg.c_str(), 0, 0, 0, 0, &tex_)) << TestLogLines();
  EXPECT_EQ(tex_.image.width, 256);
  EXPECT_EQ(tex_.image.height, 256);
  EXPECT_FLOAT_EQ(tex_.u_left, 1.0f / 512);
  EXPECT_FLOAT_EQ(tex_.v_bottom, 511.0f / 512);
  ComGlTextureRelease(&tex_);

  // A broken file: the reader's message, then the loader's.
  std::string broken = TestWriteFixture(dir_, "broken.bmp", std::vector<uint8_t>(10, 'B'));
  EXPECT_FALSE(ComGlTextureLoadFromBmpFile(broken.c_str(), 0, 0, 0, &tex_));
  EXPECT_TRUE(TestLogHas("Could not read header <" + broken + ">"));
  EXPECT_TRUE(TestLogHas("( ComGlTextureLoadFromBmpFile )    Could not load file <" + broken + ">"));
  EXPECT_EQ(tex_.created, 0);
}

TEST_F(GlTextures, EditsAreUploaded) {
  int w = 4, h = 4;
  ASSERT_TRUE(ComGlTextureCreateEmptyTexture(&w, &h, 1, &tex_));
  EXPECT_EQ(tex_.image.width, 4);
  ASSERT_TRUE(ComGlTextureSetPartColour(&tex_, 0, 0, -1, -1, 0, 0, 1, 1));
  ASSERT_TRUE(ComGlTextureSetPartColour(&tex_, 0, 0, 2, 2, 1, 0, 0, -1));
  ComGlMiscPrepareFor2D(1);
  ComGlTexturePositionFloatRatioedAndDraw(&tex_, 0, 0, 640, 480);
  ComGlMiscRestoreAfter2D();
  ExpectQuarters(kRed, kBlue, kBlue, kBlue, "edited");

  // Capture the whole window's top-left 4 x 4 pixels back into the texture.
  ComGlMiscSetClearColour(0, 1, 0);
  ComGlMiscClearScreenBuffer();
  ASSERT_TRUE(ComGlTextureUpdateFromScreen(0, 0, 4, 4, &tex_));
  for (int i = 0; i < 16; i++) {
    EXPECT_EQ(tex_.image.pixels[4 * i], 0);
    EXPECT_EQ(tex_.image.pixels[4 * i + 1], 255);
  }
  // A capture larger than the image is refused.
  EXPECT_FALSE(ComGlTextureUpdateFromScreen(0, 0, 8, 8, &tex_));
  EXPECT_TRUE(TestLogHas("Invalid sizes"));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  _ComGlTextureImage bad = {};
  EXPECT_FALSE(ComGlLoadImageCreateEmptyTextureImage(4, 4, 16, &bad));
  EXPECT_TRUE(TestLogHas("Invalid bpp 16"));
  EXPECT_EQ(bad.pixels, nullptr);

  // Creating again over a created texture releases it first.
  w = 3;
  h = 5;
  ComGlTexturePositionFloatRatioed(&tex_, 10, 20, 30, 40);
  ASSERT_TRUE(ComGlTextureCreateEmptyTexture(&w, &h, 0, &tex_));
  EXPECT_EQ(tex_.x, 10);
  EXPECT_EQ(tex_.h, 40);
  EXPECT_TRUE(TestLogHas("Texture already exists"));
  EXPECT_EQ(tex_.image.width, 3);
  EXPECT_EQ(tex_.image.bpp, 24);
}

}  // namespace
