// Drawing particles in a real context: the GL state the renderer leaves behind
// (the scene keeps its material setting, depth test, lighting and culling),
// and the blends read back at pixels.
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_particles.h"

#include "tests/graphics/graphics_test_util.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

class GlParticles : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    ASSERT_TRUE(TestGlWindowOpen(320, 240));
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
    ComGlMiscSetClearColour(0, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    parms_.update_mode = 2;
    parms_.first_burst = 1;
    parms_.life = 10;
    parms_.speed = 1;
    parms_.shape = 42;  // at the emitter
    parms_.shape_divisor = 1;
    parms_.use_colour = 1;
    parms_.colour_start[0] = 1;
    parms_.colour_start[1] = 0.5f;
    parms_.colour_end[0] = 1;
    parms_.colour_end[1] = 0.5f;
    parms_.alpha_start = parms_.alpha_end = 1;
    parms_.size_start = parms_.size_end = 1;  // half the window's width in 2D
  }
  void TearDown() override {
    ComParticleSystemRelease(&ps_);
    ComGlMaterialsUseAdvancedMaterials(0);
    TestGlWindowClose();
    ComGlMiscResetState();
  }
  void Emit() {
    ASSERT_EQ(ComParticleSystemCreate(4, &parms_, 1, &ps_), 1);
    ASSERT_EQ(ComParticleSystemTickUpdate(&ps_, 0.1f, 1), 1);
    ASSERT_EQ(ComParticleSystemTickUpdate(&ps_, 0.2f, 0), 1);  // the alpha is shown from the first update
  }
  static std::array<int, 3> Centre() {
    unsigned char px[3] = {0, 0, 0};
    glReadPixels(160, 120, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  // A grey quad over the whole window.
  static void Grey(float v) {
    glColor4f(v, v, v, 1);
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(-1, 1, 0);
    glEnd();
    glColor4f(1, 1, 1, 1);
  }
  _ComParticleSystemParms parms_ = {};
  _ComParticleSystem ps_ = {};
};

TEST_F(GlParticles, DrawingLeavesTheScenesMaterialsDepthLightingAndCulling) {
  // The scene draws with advanced materials: GL_COLOR_MATERIAL is off.
  ComGlMaterialsUseAdvancedMaterials(1);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlMiscTurnOnDepthBuffer();
  ComGlMiscTurnOnLighting();
  ComGlMiscShowTwoSidedPolygons(0);
  parms_.keep_depth_and_lighting = 0;
  parms_.two_sided = 1;
  parms_.blend = 4;
  Emit();
  ComParticleSystemRender(&ps_);
  EXPECT_EQ(ComGlMaterialsAreAdvancedMaterialsOn(), 1);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL)) << "glColor would override the models' materials";
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(ComGlMiscAreTwoSidedPolygonsOn(), 0);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  GLfloat colour[4] = {0, 0, 0, 0};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (float c : colour) EXPECT_FLOAT_EQ(c, 1);

  // Without advanced materials the plain colours stay on; a kept depth test and
  // lighting that were off stay off.
  ComGlMaterialsUseAdvancedMaterials(0);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlMiscTurnOffLighting();
  parms_.keep_depth_and_lighting = 1;
  Emit();
  ComParticleSystemRender(&ps_);
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(ComGlMaterialsAreAdvancedMaterialsOn(), 0);
  EXPECT_FALSE(TestLogHas("<ERROR>")) << TestLogLines();
}

TEST_F(GlParticles, BlendsReadBackAtPixels) {
  ComGlMiscPrepareFor2D(1);
  // 4: over what lies beneath, by the particle's alpha.
  parms_.blend = 4;
  parms_.alpha_start = parms_.alpha_end = 0.5f;
  Emit();
  Grey(0.4f);
  ComParticleSystemRender(&ps_);
  std::array<int, 3> over = Centre();
  EXPECT_NEAR(over[0], (0.5 * 255 + 0.5 * 102), 3);
  EXPECT_NEAR(over[1], (0.5 * 127.5 + 0.5 * 102), 3);
  EXPECT_NEAR(over[2], (0.5 * 102), 3);

  // 1, the intro's: the colour times alpha brightens the picture beneath.
  parms_.blend = 1;
  parms_.alpha_start = parms_.alpha_end = 1;
  Emit();
  Grey(0.4f);
  ComParticleSystemRender(&ps_);
  std::array<int, 3> brighter = Centre();
  EXPECT_NEAR(brighter[0], 2 * 102, 3);
  EXPECT_NEAR(brighter[1], 1.5 * 102, 3);
  EXPECT_NEAR(brighter[2], 102, 3);
  // ...and leaves black black.
  Grey(0);
  ComParticleSystemRender(&ps_);
  EXPECT_EQ(Centre(), (std::array<int, 3>{0, 0, 0}));

  // Outside its square nothing is drawn.
  unsigned char px[3] = {9, 9, 9};
  Grey(0.4f);
  ComParticleSystemRender(&ps_);
  glReadPixels(10, 10, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_NEAR(px[0], 102, 2);
  ComGlMiscRestoreAfter2D();

  // A blend outside 0..5 is refused by the blend helper.
  parms_.blend = 9;
  Emit();
  ComParticleSystemRender(&ps_);
  EXPECT_TRUE(TestLogHas("Invalid"));
}

}  // namespace
