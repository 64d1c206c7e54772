// Lights, materials and triangle lists in a real GL context, checked through
// GL state queries and pixels read back.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_gl_trilist.h"
#include "tests/graphics/xfile_test_util.h"
#include "tests/support/test_gl.h"

namespace {

// Every test gets its own 64 by 64 window, opened in SetUp and closed in TearDown. The tests make
// calls on the light, material and triangle list modules and then ask GL itself what arrived, so a
// value that only reached the module's own records does not pass. Log messages are checked where a
// call is expected to be refused or to complain.
class LightsGl : public testing::Test {
 protected:
  void SetUp() override {
    ComGlLightsPre3dInit();
    // The Materials test shows that this call leaves GL_COLOR_MATERIAL alone until the setting is
    // applied, so it can run before there is a context.
    ComGlMaterialsUseAdvancedMaterials(0);
    // A fatal failure here makes gtest skip the test body, but TearDown still runs, so
    // TestGlWindowClose is also reached when the window did not open.
    ASSERT_TRUE(TestGlWindowOpen(64, 64));
    ComGlMiscSetDefaultGraphicParamaters();
    // Comes last so that messages logged during set-up cannot satisfy a later log check.
    XfileTestFreshLog();
  }
  void TearDown() override { TestGlWindowClose(); }

  // Suits the four-float parameters only: position, ambient, diffuse and specular. The -9 values
  // stay in place if GL rejects the query, so the comparison then fails instead of reading
  // garbage.
  static std::array<float, 4> Light(GLenum light, GLenum what) {
    std::array<float, 4> v = {-9, -9, -9, -9};
    glGetLightfv(light, what, v.data());
    return v;
  }
  static std::array<float, 4> Array(float a, float b, float c, float d) { return {a, b, c, d}; }
};

TEST_F(LightsGl, SystemsSwitchTheLightsOnAndOff) {
  ComGlLightsSetTwoPointsLightSystem();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  // The last component, w, tells the kinds of light apart: 1 is a point in space, 0 (as in the
  // directional system further down) is a direction.
  EXPECT_EQ(Light(GL_LIGHT1, GL_POSITION), Array(-10, 10, 10, 1));

  ComGlLightsSetOnePointLightSystem();
  EXPECT_EQ(ComGlLightsGetLightSystem(), 1);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  EXPECT_EQ(Light(GL_LIGHT0, GL_POSITION), Array(0, 10, 10, 1));
  EXPECT_EQ(Light(GL_LIGHT0, GL_DIFFUSE), Array(0.8f, 0.8f, 0.8f, 1));

  // Light 1 does not belong to the one-point system, so the call is logged and GL keeps the
  // position left by the two-point system.
  ComGlLightsSetPointLightPos(1, 5, 5, 5);
  EXPECT_TRUE(XfileTestLogHas("( ComGlLightsCheckPointLightSetup )    Invalid point light number <1>"));
  EXPECT_EQ(Light(GL_LIGHT1, GL_POSITION), Array(-10, 10, 10, 1)) << "nothing sent";

  ComGlLightsSetDirectionalLightSystem();
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
  EXPECT_EQ(Light(GL_LIGHT0, GL_POSITION), Array(0, 1, 5, 0));

  // No system has number 3. The number read back is 0, and the point light call that follows is
  // refused.
  ComGlLightsSetLightSystem(3);
  EXPECT_TRUE(XfileTestLogHas("( ComGlLightsSetLightSystem )    Unknown light sytem (3)"));
  EXPECT_EQ(ComGlLightsGetLightSystem(), 0);

  ComGlLightsSetPointLightPos(0, 1, 1, 1);
  EXPECT_TRUE(XfileTestLogHas("Point light system not setup"));
  // The check works the other way round too: with a point system active, directional calls are
  // refused.
  ComGlLightsSetOnePointLightSystem();
  ComGlLightsSetDirectionalLightColour(1, 1, 1);
  EXPECT_TRUE(XfileTestLogHas("( ComGlLightsCheckDirectionalLightSetup )    Directional light system not setup"));
}

// GL multiplies a light position by the modelview matrix in force when it is sent. With the
// translation below still loaded, (1, 2, 3) would be stored as (4, 6, 8). The price is that the
// modelview is left as identity, so a caller must load its own modelview after placing a light.
TEST_F(LightsGl, PlacingALightLeavesAnIdentityModelviewAndTheCallersMatrix) {
  ComGlLightsSetOnePointLightSystem();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(3, 4, 5);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The projection stack is current during the call, so an identity loaded without switching the
  // matrix mode first would wipe this scale and m[0] would read 1.
  glScalef(2, 2, 2);
  ComGlLightsSetPointLightPos(0, 1, 2, 3);
  EXPECT_EQ(Light(GL_LIGHT0, GL_POSITION), Array(1, 2, 3, 1)) << "world coordinates";
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_PROJECTION);
  float m[16];
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  EXPECT_EQ(m[0], 2) << "the camera survives";
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // Multiples of 5 (0, 5, 10, 15) are the diagonal.
  for (int i = 0; i < 16; i++) EXPECT_EQ(m[i], i % 5 == 0 ? 1 : 0) << i;
}

TEST_F(LightsGl, SpecularColours) {
  ComGlLightsLockDirectionalSpecularColourWithMainColour(1);
  EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), Array(0.8f, 0.8f, 0.8f, 1));
  // The first three values are the diffuse colour, the last three the ambient.
  ComGlLightsSetDirectionalLightLevels(0.5f, 0.25f, 0.125f, 0.1f, 0.1f, 0.1f);
  EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), Array(0.5f, 0.25f, 0.125f, 1)) << "locked: the new diffuse";
  EXPECT_EQ(Light(GL_LIGHT0, GL_AMBIENT), Array(0.1f, 0.1f, 0.1f, 1));
  // Setting a specular colour explicitly also releases the lock, as lock_specular shows below.
  ComGlLightsSetDirectionalSpecularColour(0.3f, 0.2f, 0.1f);
  EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), Array(0.3f, 0.2f, 0.1f, 1));
  _ComLightsDirectionalInfo d;
  ComGlLightsGetDirectionalLightAttributes(&d);
  EXPECT_EQ(d.lock_specular, 0);

  // Point light 0 uses the same GL_LIGHT0 as the directional light, so the 0.3, 0.2, 0.1 sent
  // above has to be replaced by the point light's own colour.
  ComGlLightsSetOnePointLightSystem();
  ComGlLightsLockPointLightSpecularColourWithMainColour(0, 1);
  EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), Array(0.8f, 0.8f, 0.8f, 1));
  ComGlLightsSetPointLightSpecularColour(0, 0.6f, 0.6f, 0.6f);
  EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), Array(0.6f, 0.6f, 0.6f, 1));
}

TEST_F(LightsGl, PointLightRecords) {
  ComGlLightsSetTwoPointsLightSystem();
  _ComLightsPointInfo rec;
  // Must come first: rec starts uninitialised, and the position (10, 10, 10) expected below comes
  // from these defaults.
  ComGlLightsSetPointInfoAttrDefaults(&rec);
  ComGlLightsSetPointInfoAttrColours(&rec, 0.5f, 0.5f, 0.5f, 0.1f, 0.2f, 0.3f);
  // The factor scales the main colour: 0.5 * 0.5 = 0.25 in each channel.
  ComGlLightsSetPointInfoAttrSpecularColoursSameAsMainColours(&rec, 0.5f);
  ComGlLightsSetPointInfoAttrAttenuation(&rec, 1, 0.5f, 0.25f);
  ComGlLightsSetPointLightAttributesEx(1, &rec);
  EXPECT_EQ(Light(GL_LIGHT1, GL_POSITION), Array(10, 10, 10, 1));
  EXPECT_EQ(Light(GL_LIGHT1, GL_AMBIENT), Array(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Light(GL_LIGHT1, GL_SPECULAR), Array(0.25f, 0.25f, 0.25f, 1));
  float q = 0;
  glGetLightfv(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, &q);
  EXPECT_EQ(q, 0.25f);
  // A null record is logged and leaves the stored one untouched, so the linear attenuation of 0.5
  // can still be read back.
  ComGlLightsSetPointLightAttributesEx(1, nullptr);
  EXPECT_TRUE(XfileTestLogHas("( ComGlLightsSetPointLightAttributes )    Invalid parameter"));
  _ComLightsPointInfo out = {};
  ComGlLightsGetPointLightAttributes(1, &out);
  EXPECT_EQ(out.atten_linear, 0.5f);
}

TEST_F(LightsGl, GlobalSwitches) {
  ComGlLightsSetOverallAmbientLightLevel(0.4f);
  float v[4];
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, v);
  EXPECT_EQ(v[0], 0.4f);
  EXPECT_EQ(v[3], 1);
  ComGlLightsSetSpecularColourLocalViewpoint(1);
  // Changes GL behind the module's back. GL now says 0 while the module still holds 1, so only a
  // real re-send can bring the 1 back.
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
  ComGlLightsSetSpecularColourLocalViewpoint(-1);
  GLint local = 0;
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &local);
  EXPECT_EQ(local, 1) << "-1 re-sends the stored flag";
  ComGlLightsSetSpecularColourLocalViewpoint(0);
}

TEST_F(LightsGl, Materials) {
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  // Specular is 0.7, 0.8, 0.9 and emission 0, 0.1, 0.2. One is read from the front face and the
  // other from the back, as both faces are set.
  ComGlMaterialsSetAdvancedMaterial(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 10, 0.0f, 0.1f, 0.2f);
  EXPECT_TRUE(XfileTestLogHas("( ComGlMaterialsSetAdvancedMaterial )    Advanced materials not on"));
  float v[4];
  glGetMaterialfv(GL_FRONT, GL_SPECULAR, v);
  EXPECT_FLOAT_EQ(v[2], 0.9f) << "set all the same";
  glGetMaterialfv(GL_BACK, GL_EMISSION, v);
  EXPECT_FLOAT_EQ(v[1], 0.1f);

  ComGlMaterialsUseAdvancedMaterials(1);
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL)) << "applied only on request";
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
  // Drops the warning from above, so the count of 0 at the end proves that the same kind of calls
  // are silent once advanced materials are on.
  XfileTestFreshLog();
  const float amb[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  // The fade scales the colour but not alpha: red becomes 0.5 * 0.5 = 0.25, while alpha reads 0.5.
  ComGlMaterialsSetAdvancedMaterialWithFadeArray(amb, nullptr, nullptr, 5, nullptr, 0.5f);
  glGetMaterialfv(GL_FRONT, GL_AMBIENT, v);
  EXPECT_FLOAT_EQ(v[0], 0.25f);
  EXPECT_FLOAT_EQ(v[3], 0.5f);
  glGetMaterialfv(GL_FRONT, GL_SPECULAR, v);
  EXPECT_FLOAT_EQ(v[2], 0.9f) << "a null array is not sent";
  glGetMaterialfv(GL_FRONT, GL_SHININESS, v);
  EXPECT_FLOAT_EQ(v[0], 5);
  ComGlMaterialsSetDefaultMaterialColour();
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, v);
  EXPECT_FLOAT_EQ(v[1], 1);
  glGetMaterialfv(GL_FRONT, GL_SPECULAR, v);
  EXPECT_FLOAT_EQ(v[0], 0);
  EXPECT_EQ(XfileTestLogCount(), 0);
  // Both calls are needed: the first changes the setting, the second passes it on to GL.
  ComGlMaterialsUseAdvancedMaterials(0);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
}

// The pixel at (x, y) from the window's top left.
std::array<int, 4> Pixel(int x, int y) {
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  unsigned char p[4] = {};
  // GL counts rows from the bottom, so y = 4 in a window 64 high reads row 59.
  glReadPixels(x, vp[3] - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(LightsGl, TriangleListDrawsClockwiseTrianglesFacingTheViewer) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // With lighting off the pixel is exactly the vertex colour, and with no depth test earlier depth
  // values cannot hide it.
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Culling has to be on, or the winding order would not be tested.
  ASSERT_TRUE(glIsEnabled(GL_CULL_FACE));
  _ComGlDxTriangleList list = {};
  ASSERT_EQ(ComGlTriangleListCreate(&list, 6, nullptr, 1), 1);
  // Clockwise on the screen: top left, top right, bottom left.
  ComGlTriangleListSetPositionsRatioed(&list, 0, 0, 0, 0, 640, 0, 0, 0, 480, 0);
  ComGlTriangleListSetColour(&list, 0, 1, 0, 0, 1);
  ComGlTriangleListSetupAndDraw(&list);
  // The corners span a 640 by 480 space stretched over the window, so the triangle fills the upper
  // left half. Pixel (4, 4) is well inside it and (60, 60) lies beyond the diagonal.
  EXPECT_EQ(Pixel(4, 4), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(60, 60), (std::array<int, 4>{0, 0, 0, 255}));
  float c[4];
  glGetFloatv(GL_CURRENT_COLOR, c);
  // The triangle was red with no green, so a green of 1 shows the current colour was reset.
  EXPECT_EQ(c[1], 1) << "white after drawing";

  // A type that cannot be drawn draws nothing.
  _ComGlDxTriangleList five = {};
  // Creation accepts type 5; only drawing refuses it.
  ASSERT_EQ(ComGlTriangleListCreate(&five, 5, nullptr, 1), 1);
  // These corners would cover (60, 60), so a black pixel there means nothing was drawn.
  ComGlTriangleListSetPositionsRatioed(&five, 0, 640, 480, 0, 0, 480, 0, 640, 0, 0);
  ComGlTriangleListSetupAndDraw(&five);
  EXPECT_TRUE(XfileTestLogHas("( ComGlTriangleListDrawTrianglesSet )    Type 5 not implemented yet"));
  EXPECT_EQ(Pixel(60, 60), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

  // A range past the end is cut to the list.
  ComGlTriangleListDrawTrianglesSet(&list, 0, 5);
  EXPECT_TRUE(XfileTestLogHas("Invalid range 0 + 5 (num=1)"));
  ComGlTriangleListRelease(&list);
  ComGlTriangleListRelease(&five);
}

TEST_F(LightsGl, ListsSharingATextureBindItOnce) {
  _ComGlDxTexture tex = {};
  int w = 2, h = 2;
  ASSERT_EQ(ComGlTextureCreateEmptyTexture(&w, &h, 0, &tex), 1);
  _ComGlDxTriangleList a = {}, b = {};
  ASSERT_EQ(ComGlTriangleListCreate(&a, 4, &tex, 1), 1);
  ASSERT_EQ(ComGlTriangleListCreate(&b, 4, &tex, 1), 1);
  GLint bound = -1;
  ComGlTriangleListSetupForDrawing(&a);
  ComGlTriangleListDrawTriangles(&a);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ((GLuint)bound, tex.image.gl_name);
  // The cache believes the texture is bound, so the next list does not bind it.
  glBindTexture(GL_TEXTURE_2D, 0);
  // Drawn without a set-up call, so the cache from list a still applies. Code that binds textures
  // by itself must have the cache forgotten before drawing lists, or they draw with the wrong
  // texture.
  ComGlTriangleListDrawTriangles(&b);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  // Set up and draw forgets the cache first.
  ComGlTriangleListSetupAndDraw(&b);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ((GLuint)bound, tex.image.gl_name);
  ComGlTriangleListCleanupAfterDrawing(&b);
  // Both lists were created with this texture, so it is released after them.
  ComGlTriangleListRelease(&a);
  ComGlTriangleListRelease(&b);
  ComGlTextureRelease(&tex);
  EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
