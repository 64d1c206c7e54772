// ".x" models loaded into display lists and drawn in a real GL context: lit
// colours, hidden parts, blending and textures, read back at pixels.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/graphics/xfile_test_util.h"
#include "tests/support/test_gl.h"
#include "tools/common/image_write.h"
#include "tools/common/xfile_write.h"

namespace {

using Rgb = std::array<int, 3>;

// A flat triangle facing +z, counter-clockwise, between x0 and x1 on the screen.
XfileWriteMesh Band(float x0, float x1, float r, float g, float b) {
  XfileWriteMesh m;
  m.vertices = {{x0, -1, 0}, {x1, -1, 0}, {x1, 1, 0}, {x0, 1, 0}};
  XfileWriteAddQuad(&m, 0, 1, 2, 3);
  m.normals = {{0, 0, 1}};
  m.normal_faces = {{0, 0, 0}, {0, 0, 0}};
  m.material.diffuse[0] = r;
  m.material.diffuse[1] = g;
  m.material.diffuse[2] = b;
  return m;
}

class XfileGl : public testing::Test {
 protected:
  void SetUp() override {
    // The game's settings for models, lit by the directional light.
    ASSERT_TRUE(TestGlWindowOpenForModels(90, 30));
    ComGlLightsSetDirectionalLightSystem();
    ComGlLightsSetDirectionalLightAttributes(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    ComGlLightsSetOverallAmbientLightLevel(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    dir_ = TestMakeTempDir("xfile_gl");
    XfileTestFreshLog();
  }
  void TearDown() override { TestGlWindowCloseForModels(); }

  void LoadModel(int model, const std::vector<XfileWriteMesh>& meshes) {
    std::string error;
    ASSERT_TRUE(XfileWriteFile(dir_ + "/m.x", meshes, &error)) << error;
    _XfileConvert2 none = {};
    ASSERT_EQ(ComGlXfileLoadFromFile(dir_.c_str(), "m.x", model, 1, 1, 1, &none, 0, 0, nullptr), 1);
    ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
  }

  // The pixel at (x, y) from the window's top left.
  static Rgb Pixel(int x, int y) {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    unsigned char p[4] = {};
    glReadPixels(x, vp[3] - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  static void ExpectNear(const Rgb& got, const Rgb& want) {
    for (int i = 0; i < 3; i++) EXPECT_NEAR(got[i], want[i], 3) << "channel " << i;
  }
  static void ExpectDefaultStateAfterDrawing() {
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    float v[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, v);
    EXPECT_EQ(v[0] + v[1] + v[2] + v[3], 4) << "the default material";
  }

  std::string dir_;
};

TEST_F(XfileGl, LitColouredModelAtAPixel) {
  LoadModel(0, {Band(-1, 1, 1, 0, 0)});
  ComGlXfileRender(0);
  ExpectNear(Pixel(45, 15), {255, 0, 0});
  ExpectDefaultStateAfterDrawing();

  // Half the light gives half the colour.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ComGlLightsSetDirectionalLightColour(0.5f, 0.5f, 0.5f);
  ComGlXfileRender(0);
  ExpectNear(Pixel(45, 15), {128, 0, 0});
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(XfileGl, HiddenPartIsNotDrawn) {
  LoadModel(1, {Band(-1, -0.34f, 1, 0, 0), Band(-0.33f, 0.33f, 0, 1, 0), Band(0.34f, 1, 0, 0, 1)});
  ComGlXfileShowPart(1, 1, 0);
  ComGlXfileRender(1);
  ExpectNear(Pixel(10, 15), {255, 0, 0});
  ExpectNear(Pixel(45, 15), {0, 0, 128});
  ExpectNear(Pixel(80, 15), {0, 0, 255});
  ExpectDefaultStateAfterDrawing();
}

TEST_F(XfileGl, BlendedPartKeepsTheCallersBlendingState) {
  LoadModel(2, {Band(-1, 1, 1, 0, 0)});
  // Type 7 is (one, one minus source alpha): red over the blue clear colour.
  ComGlXfileSetPartMaterial(2, 0, 1, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0, 0, 1, 7);
  ASSERT_EQ(com_gl_xfile[2].parts[0].material.blend_on, 1);
  ASSERT_FALSE(ComGlMiscIsBlendingEnabled());
  // The caller holds the shared save slot while the model is drawn.
  ASSERT_EQ(ComGlMiscSaveOrRestoreBlendingState(1), 1);
  ComGlXfileRender(2);
  ExpectNear(Pixel(45, 15), {255, 0, 64});
  EXPECT_FALSE(ComGlMiscIsBlendingEnabled());
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(ComGlMiscSaveOrRestoreBlendingState(0), 1) << "the caller's save is still there";
  EXPECT_FALSE(XfileTestLogHas("Already saved"));
  EXPECT_FALSE(XfileTestLogHas("Not saved"));
}

TEST_F(XfileGl, SpecularPassAddsHighlightsAndRestoresBlending) {
  LoadModel(3, {Band(-1, 1, 0.2f, 0.2f, 0.2f)});
  ComGlLightsSetDirectionalSpecularColour(1, 1, 1);
  ComGlXfileSetPartSpecularColour(3, 0, 0.5f, 0.5f, 0.5f, 1);
  ComGlXfileRender(3);
  Rgb before = Pixel(45, 15);
  ComGlXfileRenderSpecularHighlight(3);
  Rgb after = Pixel(45, 15);
  EXPECT_GT(after[0], before[0] + 20);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  ExpectDefaultStateAfterDrawing();
}

TEST_F(XfileGl, TexturedPartIsWhiteAfterARedPart) {
  // A green picture on the right part; the left part is red.
  std::vector<uint8_t> green(4 * 4 * 3);
  for (size_t i = 0; i < green.size(); i += 3) green[i + 1] = 255;
  ASSERT_TRUE(ImageWriteFile(dir_ + "/Green.bmp", ImageEncodeBmp24(4, 4, green.data())));
  XfileWriteMesh textured = Band(0, 1, 1, 0, 0);
  textured.texture = "Green.bmp";
  textured.tex_coords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  LoadModel(4, {Band(-1, 0, 1, 0, 0), textured});
  _ComGlDxTexture* tex = nullptr;
  ASSERT_EQ(ComXfileGetPartTextureP(4, 1, &tex), 1);
  ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(0);
  ComGlXfileRender(4);
  ExpectNear(Pixel(20, 15), {255, 0, 0});
  ExpectNear(Pixel(70, 15), {0, 255, 0});
  ExpectDefaultStateAfterDrawing();

  // With colours on textured parts, the part's own (white) material applies; a
  // red material tints the green picture to black.
  ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(1);
  ComGlXfileSetPartColour(4, 1, 1, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ComGlXfileRender(4);
  ExpectNear(Pixel(70, 15), {0, 0, 0});

  // Replacing the texture from a file.
  std::vector<uint8_t> white(4 * 4 * 3, 255);
  ASSERT_TRUE(ImageWriteFile(dir_ + "/White.bmp", ImageEncodeBmp24(4, 4, white.data())));
  EXPECT_EQ(ComGlXfileSetPartTextureFromFile(4, 1, (dir_ + "/White.bmp").c_str(), 1), 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ComGlXfileRender(4);
  ExpectNear(Pixel(70, 15), {255, 0, 0});
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(XfileGl, WrittenTextureCoordinatesPutVZeroAtThePicturesBottomRow) {
  // Rows from the top: two red rows over two green rows.
  std::vector<uint8_t> picture(4 * 4 * 3);
  for (int row = 0; row < 4; row++)
    for (int x = 0; x < 4; x++) picture[(row * 4 + x) * 3 + (row < 2 ? 0 : 1)] = 255;
  ASSERT_TRUE(ImageWriteFile(dir_ + "/Halves.bmp", ImageEncodeBmp24(4, 4, picture.data())));
  XfileWriteMesh band = Band(-1, 1, 1, 1, 1);
  band.texture = "Halves.bmp";
  // v = 0 along the bottom edge of the band, v = 1 along the top.
  band.tex_coords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  LoadModel(7, {band});
  ComGlXfileRender(7);
  // Sampled a quarter of the way in from each edge, away from filtering seams.
  ExpectNear(Pixel(45, 7), {255, 0, 0});
  ExpectNear(Pixel(45, 22), {0, 255, 0});
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(XfileGl, PlainColourPath) {
  ComGlXfileResetSettings();
  ComGlMaterialsUseAdvancedMaterials(0);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  LoadModel(5, {Band(-1, 1, 0, 1, 0)});
  ComGlXfileRender(5);
  ExpectNear(Pixel(45, 15), {0, 255, 0});
  float c[4];
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_EQ(c[0], 1) << "white after drawing";
}

TEST_F(XfileGl, ReleaseDeletesTheDisplayLists) {
  LoadModel(6, {Band(-1, 0, 1, 0, 0), Band(0, 1, 0, 1, 0)});
  GLuint base = com_gl_xfile[6].list_base;
  ASSERT_TRUE(glIsList(base));
  ASSERT_TRUE(glIsList(base + 1));
  ComGlXfileRelease(6);
  EXPECT_FALSE(glIsList(base));
  EXPECT_FALSE(glIsList(base + 1));
}

}  // namespace
