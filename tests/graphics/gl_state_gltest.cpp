// The GL state layer in a real context: blend cache, 2D mode, viewports, the
// error budget, the camera, picking through GL and dimming.
#include "graphics/com_gl_dim.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_matrices.h"
#include "graphics/com_gl_misc.h"

#include "shell/com_mac_win.h"
#include "tests/graphics/graphics_test_util.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds a real 320x240 GL context for one test. The module keeps its state in globals that outlive
// the context, so both ends of a test reset it, and no test depends on what ran before it.
class GlState : public testing::Test {
 protected:
  // Order matters: the defaults go last because they issue GL calls, which need the open window,
  // and they start from the freshly reset cache. A failed window open is fatal here, so gtest
  // skips the test body but still runs TearDown.
  void SetUp() override {
    TestLogReset();
    ASSERT_TRUE(TestGlWindowOpen(320, 240));
    ComGlMiscResetState();
    ComGlDimReset();
    ComGlMiscSetDefaultGraphicParamaters();
  }
  void TearDown() override {
    TestGlWindowClose();
    ComGlMiscResetState();
    ComGlDimReset();
  }
  // The zero start matters because glGetIntegerv writes nothing when it rejects the enum.
  static GLint Int(GLenum what) {
    GLint v = 0;
    glGetIntegerv(what, &v);
    return v;
  }
  static bool On(GLenum cap) { return glIsEnabled(cap) == GL_TRUE; }
  // Takes GL coordinates, with y counted from the bottom of the window. px must hold three bytes.
  static void ReadRgb(int x, int y, unsigned char* px) { glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px); }
};

TEST_F(GlState, DefaultsAndTheBlendCache) {
  EXPECT_FALSE(On(GL_BLEND));
  EXPECT_TRUE(On(GL_DEPTH_TEST));
  EXPECT_TRUE(On(GL_CULL_FACE));
  EXPECT_TRUE(On(GL_TEXTURE_2D));
  EXPECT_EQ(Int(GL_DEPTH_FUNC), GL_LEQUAL);
  EXPECT_EQ(Int(GL_FRONT_FACE), GL_CCW);
  EXPECT_EQ(Int(GL_BLEND_SRC), GL_SRC_ALPHA);
  EXPECT_EQ(Int(GL_BLEND_DST), GL_ONE);
  // The pair is set in GL although blending is off, but the cache records no source factor. That
  // -1 is what forces the next request to reach GL.
  EXPECT_EQ(cglm_src_blend_type, -1);
  EXPECT_EQ(Int(GL_UNPACK_ALIGNMENT), 1);
  EXPECT_EQ(Int(GL_PACK_ALIGNMENT), 1);

  // After the defaults with blending off, the next request issues its pair.
  ComGlMiscEnableBlendingType(0);
  EXPECT_TRUE(On(GL_BLEND));
  EXPECT_EQ(Int(GL_BLEND_SRC), GL_SRC_ALPHA);
  EXPECT_EQ(Int(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);

  // Changes made behind the cache's back show that repeats issue nothing.
  glBlendFunc(GL_ONE, GL_ONE);
  glDisable(GL_BLEND);
  ComGlMiscEnableBlendingType(0);
  // 770 and 771 are the numeric values of GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA, the pair of
  // type 0. The cache has to treat this as a repeat even though it comes in by factors and not by
  // type.
  ComGlMiscEnableSpecificBlending(770, 771);
  // GL_ONE surviving shows that glBlendFunc was not called, and blending still being off shows
  // that glEnable was not called either.
  EXPECT_EQ(Int(GL_BLEND_SRC), GL_ONE);
  EXPECT_FALSE(On(GL_BLEND));

  // A context change keeps blending on: the defaults issue the cached pair again.
  ComGlMiscSetDefaultGraphicParamaters();
  EXPECT_TRUE(On(GL_BLEND));
  EXPECT_EQ(Int(GL_BLEND_SRC), GL_SRC_ALPHA);
  EXPECT_EQ(Int(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(cglm_blending_on, 1);

  // Both GL and the module's own flag have to change, since later requests are decided from the
  // cached side.
  ComGlMiscDisableBlending();
  EXPECT_FALSE(On(GL_BLEND));
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);
}

TEST_F(GlState, EveryBlendTypeIssuesItsPair) {
  // Row t holds the source and destination factor for blend type t as plain GL enum values. Type 0
  // is {770, 771} and type 10 is {1, 1}, which is GL_ONE twice. The order of the rows is the
  // numbering callers use, so a row must not move.
  const int pairs[CM_NUM_BLEND_TYPES][2] = {
      {770, 771}, {770, 770}, {770, 774}, {1, 770},   {768, 770}, {768, 769}, {769, 769}, {1, 771}, {770, 1},
      {768, 771}, {1, 1},     {771, 1},   {769, 1},   {774, 0},   {0, 769},   {771, 770}, {768, 1}, {1, 769},
  };
  for (int t = 0; t < CM_NUM_BLEND_TYPES; t++) {
    ComGlMiscEnableBlendingType(t);
    EXPECT_EQ(Int(GL_BLEND_SRC), pairs[t][0]) << t;
    EXPECT_EQ(Int(GL_BLEND_DST), pairs[t][1]) << t;
    char on = 0;
    int src = 0, dst = 0;
    // The module's reported pair is compared with the same row as GL's, so the cache and the
    // context cannot drift apart unnoticed.
    EXPECT_EQ(ComGlMiscGetBlendingState(&on, &src, &dst), 1);
    EXPECT_EQ(src, pairs[t][0]);
    EXPECT_EQ(dst, pairs[t][1]);
  }
  // The table has 18 rows, so 18 is the first number past the end and -1 the first below it.
  ComGlMiscEnableBlendingType(18);
  ComGlMiscEnableBlendingType(-1);
  EXPECT_TRUE(TestLogHas("( ComGlMiscEnableBlendingType )    Invalid Type"));
  // The cache stores the source factor, not the type index. The last valid type was 17, whose row
  // is {1, 769}, so 1 means the refused calls changed nothing.
  EXPECT_EQ(cglm_src_blend_type, 1);
}

// The slot is one level deep: argument 1 saves and 0 restores. A second save is refused and does
// not overwrite the first, and a restore empties the slot, so a second restore is refused too.
TEST_F(GlState, BlendingSaveSlot) {
  ComGlMiscEnableBlendingType(10);
  EXPECT_TRUE(ComGlMiscSaveOrRestoreBlendingState(1));
  EXPECT_FALSE(ComGlMiscSaveOrRestoreBlendingState(1));
  EXPECT_TRUE(TestLogHas("Already saved"));
  ComGlMiscDisableBlending();
  EXPECT_TRUE(ComGlMiscSaveOrRestoreBlendingState(0));
  EXPECT_TRUE(On(GL_BLEND));
  EXPECT_EQ(Int(GL_BLEND_SRC), GL_ONE);
  EXPECT_EQ(Int(GL_BLEND_DST), GL_ONE);
  EXPECT_FALSE(ComGlMiscSaveOrRestoreBlendingState(0));
  EXPECT_TRUE(TestLogHas("Not saved"));

  // Second round with blending off at the save: the restore must switch it off, not merely bring
  // back a factor pair. It also shows that the slot can be used again after a restore.
  ComGlMiscDisableBlending();
  EXPECT_TRUE(ComGlMiscSaveOrRestoreBlendingState(1));
  ComGlMiscEnableBlendingType(0);
  EXPECT_TRUE(ComGlMiscSaveOrRestoreBlendingState(0));
  EXPECT_FALSE(On(GL_BLEND));
}

TEST_F(GlState, TwoDModeRestoresDepthAndLighting) {
  // The first four fields drive the run: the state before entering, the argument for entering, and
  // whether depth is turned off while inside. The last two are the state expected after leaving.
  struct Case {
    bool depth_before, lights_before, lights_off, turn_off_inside;
    bool depth_after, lights_after;
  };
  // Row two starts with depth off and must come back with it off. Row four starts with it on but
  // turns it off inside, and that later choice wins over the saved one.
  const Case cases[] = {
      {true, true, true, false, true, true},    {false, true, true, false, false, true},
      {true, true, true, true, false, true},    {true, true, false, false, true, true},
      // Leaving switches lighting on whenever entering was asked to switch it off.
      {true, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    c.depth_before ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    c.lights_before ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
    ComGlMiscPrepareFor2D(c.lights_off ? 1 : 0);
    EXPECT_EQ(ComGlMiscIs2DPrepared(), 1);
    EXPECT_FALSE(On(GL_DEPTH_TEST));
    // Lighting inside 2D mode is checked only when entering was asked to switch it off.
    if (c.lights_off) {
      EXPECT_FALSE(On(GL_LIGHTING));
    }
    _ComGlDxMatrix m;
    ComGlMiscGetCurrentModelMatrix(&m);
    // Elements 0 and 12 are the x scale and x translation of a column-major matrix, so 1 and 0 fit
    // the identity that 2D drawing starts from.
    EXPECT_EQ(m.m[0], 1);
    EXPECT_EQ(m.m[12], 0);
    if (c.turn_off_inside) ComGlMiscTurnOffDepthBuffer();
    ComGlMiscRestoreAfter2D();
    EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
    EXPECT_EQ(On(GL_DEPTH_TEST), c.depth_after);
    EXPECT_EQ(On(GL_LIGHTING), c.lights_after);
  }

  // Inside an active 2D mode: "if needed" enters nothing; entering again is refused.
  ComGlMiscPrepareFor2D(1);
  // Starts at 9 so that the 0 below must have been written by the call.
  char entered = 9;
  ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  EXPECT_EQ(entered, 0);
  ComGlMiscPrepareFor2DMatricesOnly();
  EXPECT_TRUE(TestLogHas("( ComGlMiscPrepareFor2DMatricesOnly )    Already prepared"));
  // The active mode is the full one, state 1, so the matrices-only leave does not match it. It is
  // refused, and the full mode stays active.
  ComGlMiscRestoreAfter2DMatricesOnly();
  EXPECT_TRUE(TestLogHas("( ComGlMiscRestoreAfter2D )    Not prepared"));
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 1);
  ComGlMiscRestoreAfter2D();
  // An extra leave has nothing to undo and must keep the state at 0.
  ComGlMiscRestoreAfter2D();
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);

  // The matrices survive a visit to 2D mode.
  ComGlMiscSetTransformMatrixPos(1, 2, 3);
  ComGlMiscPrepareFor2DMatricesOnly();
  // State 2 marks the matrices-only mode, as distinct from 1 for the full mode. Each has its own
  // leaving call.
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 2);
  ComGlMiscRestoreAfter2DMatricesOnly();
  _ComGlDxMatrix m;
  ComGlMiscGetCurrentModelMatrix(&m);
  // Translation sits in elements 12 to 14, so x = 1 and z = 3 come back from the position set
  // before entering.
  EXPECT_EQ(m.m[12], 1);
  EXPECT_EQ(m.m[14], 3);
  // An unbalanced matrix push or pop would raise a GL stack error, so a clean flag also covers the
  // pairing of the calls above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlState, MatrixStackLevel) {
  ComGlMiscPushTransformMatrix();
  EXPECT_EQ(cglm_matrix_stack_level, 1);
  ComGlMiscPopTransformMatrix();
  // One push was made, so this second pop is one too many. It is logged, and the level stays at 0
  // instead of going negative.
  ComGlMiscPopTransformMatrix();
  EXPECT_TRUE(TestLogHas("( ComGlMiscPopMatrix )    Too many pops"));
  EXPECT_EQ(cglm_matrix_stack_level, 0);
  // Clears any error the extra pop may have left in GL, so that it is not blamed on the calls that
  // follow.
  glGetError();

  glEnable(GL_LIGHTING);
  // A first argument of 1 saves and 0 brings back. Lighting is turned off in between, so finding
  // it on afterwards shows that it was part of what was saved.
  ComGlMiscPushPopMatricesAndLighting(1, 1);
  glDisable(GL_LIGHTING);
  ComGlMiscPushPopMatricesAndLighting(0, 1);
  EXPECT_TRUE(On(GL_LIGHTING));
}

TEST_F(GlState, ViewportsFromTheTopLeft) {
  ComGlMiscSetViewportToSize(0, 0, 200, 200);
  GLint v[4];
  glGetIntegerv(GL_VIEWPORT, v);
  EXPECT_EQ(v[0], 0);
  // Callers count y from the top and GL counts from the bottom: 240 - 0 - 200 = 40.
  EXPECT_EQ(v[1], 40);
  EXPECT_EQ(v[2], 200);
  EXPECT_EQ(v[3], 200);
  EXPECT_EQ(cglm_viewport_is_fullscreen, 0);

  // Read back and set again: unchanged, also away from the top edge.
  ComGlMiscSetViewportToSize(10, 30, 100, 50);
  _ComGlDxViewport rec = {};
  ComGlMiscGetCurrentViewportStruct(&rec);
  EXPECT_EQ(rec.x, 10);
  EXPECT_EQ(rec.y, 30);
  EXPECT_EQ(rec.w, 100);
  EXPECT_EQ(rec.h, 50);
  // Moves the viewport elsewhere first, so the set that follows has to do real work and cannot
  // pass on leftover values.
  ComGlMiscSetViewportFullScreen();
  EXPECT_EQ(cglm_viewport_is_fullscreen, 1);
  ComGlMiscSetViewportToViewportStruct(&rec);
  glGetIntegerv(GL_VIEWPORT, v);
  // The stored y of 30 is measured from the top, so GL gets 240 - 30 - 50 = 160. Storing GL's own
  // y instead would flip the rectangle on each round trip.
  EXPECT_EQ(v[1], 240 - 30 - 50);

  // Virtual units with the ratios Mui writes for this 320x240 window (0.5);
  // halves round toward zero.
  x_ratio = y_ratio = 0.5f;
  // The width 101 * 0.5 = 50.5 becomes 50 and the height 61 * 0.5 = 30.5 becomes 30. The flip to
  // GL's y uses the scaled values: 240 - 10 - 30 = 200.
  ComGlMiscSetViewportToSizeRatioed(10, 20, 101, 61);
  glGetIntegerv(GL_VIEWPORT, v);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(v[2], 50);
  EXPECT_EQ(v[3], 30);
  EXPECT_EQ(v[1], 240 - 10 - 30);
  // The struct form only scales; it keeps y counted from the top. 3 and 5 give 1.5 and 2.5, cut to
  // 1 and 2, and 640 and 480 land on the window's far corner without being clamped.
  ComGlMiscSetViewportStructToSizeRatioed(&rec, 640, 480, 3, 5);
  EXPECT_EQ(rec.x, 320);
  EXPECT_EQ(rec.y, 240);
  EXPECT_EQ(rec.w, 1);
  EXPECT_EQ(rec.h, 2);
  EXPECT_EQ(ComGlMiscGetFullScreenViewport()->w, 320);
  EXPECT_EQ(ComGlMiscGetFullScreenViewport()->h, 240);
}

TEST_F(GlState, ErrorBudgetOfOneHundred) {
  ComGlMiscResetGlErrorBudget();
  // With no error pending the check passes, and no line is logged that would count towards the
  // hundred.
  EXPECT_TRUE(ComGlMiscCheckGlError("F", "none"));
  // One step more than the budget. The last error must still be reported through the return value
  // although its log line is held back.
  for (int i = 0; i < 101; i++) {
    glEnable(0x7fff);  // not a capability
    EXPECT_FALSE(ComGlMiscCheckGlError("F", "step"));
  }
  std::string log = TestLogLines();
  size_t count = 0;
  for (size_t at = log.find("OpenGL error"); at != std::string::npos; at = log.find("OpenGL error", at + 1)) count++;
  EXPECT_EQ(count, 100u);
  EXPECT_NE(log.find("( F )    step : OpenGL error: invalid enumerant (no more errors)"), std::string::npos) << log;
  // The first and last match being the same position means the closing note was written just once.
  EXPECT_EQ(log.find("(no more errors)"), log.rfind("(no more errors)"));
  // The budget is global, so it is refilled here for whatever runs next.
  ComGlMiscResetGlErrorBudget();
}

TEST_F(GlState, CameraLivesInTheProjection) {
  ComGlMiscSetPerspectiveFOV(25, 1);
  _ComGlDxMatrix gl, cpu;
  glGetFloatv(GL_PROJECTION_MATRIX, gl.m);
  ComGlDxMatricesSetPerspectiveMatrix(&cpu, 25, 1, 0.1f, 200);
  for (int i = 0; i < 16; i++) EXPECT_NEAR(gl.m[i], cpu.m[i], 1e-4f) << i;
  // Writing the projection switches the matrix mode, and it must be switched back, or later
  // transform calls would change the projection.
  EXPECT_EQ(Int(GL_MATRIX_MODE), GL_MODELVIEW);

  _Vector3d eye = {0, -5, 5}, target = {0, 0, 0}, up = {0, 0, 1};
  // No up vector is passed. The match with the CPU matrix built from (0, 0, 1) shows that z is up
  // here.
  ComGlMiscSetLookAtMatrix(&eye, &target);
  _ComGlDxMatrix look, product;
  glGetFloatv(GL_PROJECTION_MATRIX, gl.m);
  ComGlDxMatricesSetLookAtMatrix(&look, &eye, &target, &up);
  // The expected projection is perspective times look-at, so a vertex meets the camera first. This
  // leaves the modelview free for object transforms alone.
  ComGlDxMatricesMultiplyMatrixByMatrix(&product, &cpu, &look);
  for (int i = 0; i < 16; i++) EXPECT_NEAR(gl.m[i], product.m[i], 1e-4f) << i;

  // Picking reads the same two matrices back from GL.
  _ComGlDxMatrix proj, view;
  // Here the target comes before the eye, the reverse of ComGlMiscSetLookAtMatrix. Both are plain
  // vectors, so the compiler would not notice a swap.
  ComGlMiscGetProjectionAndViewMatrices(&target, &eye, &up, &proj, &view);
  for (int i = 0; i < 16; i++) {
    EXPECT_NEAR(proj.m[i], cpu.m[i], 1e-4f) << i;
    EXPECT_NEAR(view.m[i], look.m[i], 1e-4f) << i;
  }
  EXPECT_EQ(Int(GL_MATRIX_MODE), GL_MODELVIEW);

  _Vector3d v = {0, 0, 0};
  ComGlMiscSetupCustomProjectionMatrix(60, 2, 1, 10);
  ComGlMiscApplyInverseProjectionMatrix(&v);
  // The custom projection used 60, yet the stored field of view is still the 25 set at the start.
  EXPECT_EQ(ComGlMiscGetPerspectiveFOV(), 25);
}

TEST_F(GlState, PickingAWindowPosition) {
  ComGlMiscSetPerspectiveAspect(320.0f / 240.0f, 0);
  _Vector3d eye = {0, -5, 5}, target = {0, 0, 0};
  // Starts away from zero so that the expected 0 must have been written by the pick.
  float x = 9, y = 9;
  // (160, 120) is the middle of the window, so the ray runs from the eye straight through the
  // target at the origin, giving x = 0 and y = 0.
  ASSERT_TRUE(ComGlMiscGetScreenPointInFullScreen(160, 120, 0, &target, &eye, &x, &y));
  EXPECT_NEAR(x, 0, 1e-3f);
  EXPECT_NEAR(y, 0, 1e-3f);
  ASSERT_TRUE(ComGlMiscGetScreenPointInCurrentViewport(160, 120, 0, &target, &eye, &x, &y));
  EXPECT_NEAR(y, 0, 1e-3f);

  // Viewport bounds are included; one pixel further is refused.
  _ComGlDxViewport v = {10, 20, 100, 80, 0, 0};
  // The far edges are 10 + 100 = 110 and 20 + 80 = 100, and both still count as inside. The three
  // refusals below step over the right, bottom and left edges by one pixel.
  EXPECT_TRUE(ComGlMiscGetScreenPointInViewportStruct(&v, 110, 100, 0, &target, &eye, &x, &y));
  EXPECT_FALSE(ComGlMiscGetScreenPointInViewportStruct(&v, 111, 60, 0, &target, &eye, &x, &y));
  EXPECT_FALSE(ComGlMiscGetScreenPointInViewportStruct(&v, 60, 101, 0, &target, &eye, &x, &y));
  EXPECT_FALSE(ComGlMiscGetScreenPointInViewportStruct(&v, 9, 60, 0, &target, &eye, &x, &y));
  // The middle of this viewport is 10 + 50 = 60 and 20 + 40 = 60, so the pick again lands on the
  // target.
  ASSERT_TRUE(ComGlMiscGetScreenPointInViewportStruct(&v, 60, 60, 0, &target, &eye, &x, &y));
  EXPECT_NEAR(x, 0, 1e-3f);
  EXPECT_NEAR(y, 0, 1e-3f);
  // The middle stays in place when up is inverted, so this form must give the same y of 0.
  ASSERT_TRUE(ComGlMiscGetScreenPointInViewportStructInvUp(&v, 60, 60, 0, &target, &eye, &x, &y));
  EXPECT_NEAR(y, 0, 1e-3f);

  // A horizontal view ray, missing cameras and an empty window.
  _Vector3d flat_eye = {0, -5, 0};
  // A refused pick must leave the output alone, so 42 has to survive. The eye and target are both
  // at z = 0, so the ray runs along the plane and has no single crossing point.
  float keep = 42;
  EXPECT_FALSE(ComGlMiscGetScreenPointInFullScreen(160, 120, 0, &target, &flat_eye, &keep, nullptr));
  EXPECT_EQ(keep, 42);
  EXPECT_FALSE(ComGlMiscGetScreenPointInFullScreen(160, 120, 0, nullptr, &eye, &x, &y));
  _ComGlDxViewport empty = {0, 0, 0, 0, 0, 0};
  // The point (0, 0) lies within the inclusive bounds of an empty viewport, so the bounds alone
  // would let it through. The zero size itself has to be refused.
  EXPECT_FALSE(ComGlMiscGetScreenPointInViewportStruct(&empty, 0, 0, 0, &target, &eye, &x, &y));
}

TEST_F(GlState, DimmingDarkensTheFrame) {
  ComGlMiscSetClearColour(1, 1, 1);
  ComGlMiscClearScreenAndDepthBuffers();
  // Dimming is off after the reset in SetUp, so this call must leave the white frame at 255.
  ComGlDimDo();
  unsigned char px[3];
  ReadRgb(160, 120, px);
  EXPECT_EQ(px[0], 255);

  ComGlDimSetLevel(0.25f);
  EXPECT_TRUE(ComGlDimIsOn());
  ComGlMiscDisableBlending();
  ComGlDimDo();
  ReadRgb(160, 120, px);
  // The level is the share of brightness that remains: 255 * 0.25 = 63.75, or about 64. The margin
  // of 2 allows for rounding in the framebuffer.
  EXPECT_NEAR(px[0], 64, 2);
  EXPECT_NEAR(px[2], 64, 2);
  // Blending is off again and no 2D mode is left behind.
  EXPECT_FALSE(On(GL_BLEND));
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
  EXPECT_TRUE(On(GL_DEPTH_TEST));
  // With blending on before, it stays on.
  ComGlMiscEnableBlendingType(10);
  ComGlDimDo();
  EXPECT_TRUE(On(GL_BLEND));

  ComGlMiscPrepareFor2D(1);
  // Darkening while the caller is already in 2D mode must not leave that mode on its way out, or
  // the caller's own restore would be refused.
  ComGlDimDarkenScreen(0.5f);
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 1);
  ComGlMiscRestoreAfter2D();

  // Clears back to white so that the next reading measures one darkening only: 255 * 0.5 = 127.5,
  // or about 128.
  ComGlMiscClearScreenBuffer();
  ComGlMiscDarkenScreen(0.5f);
  ReadRgb(10, 10, px);
  EXPECT_NEAR(px[1], 128, 2);
  EXPECT_FALSE(On(GL_BLEND));
  ComGlDimTurnOff();
  EXPECT_FALSE(ComGlDimIsOn());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Darkening keeps its own blending state: a caller's save in the shared slot
// survives it, and the caller's restore still works.
TEST_F(GlState, DarkeningLeavesTheCallersSaveAlone) {
  ComGlMiscDisableBlending();
  ASSERT_EQ(ComGlMiscSaveOrRestoreBlendingState(1), 1);
  // Type 3 differs from the saved state, which has blending off. The checks can then tell the
  // caller's current state from the one in the slot.
  ComGlMiscEnableBlendingType(3);
  ComGlDimDarkenScreen(0.5f);
  // Darkening through the shared slot would be refused as a second save and leave this line in the
  // log.
  EXPECT_FALSE(TestLogHas("Already saved")) << TestLogLines();
  EXPECT_TRUE(On(GL_BLEND));  // as the caller had it
  EXPECT_EQ(ComGlMiscSaveOrRestoreBlendingState(0), 1);
  EXPECT_FALSE(On(GL_BLEND));
  // The module's flag must agree with GL after the restore, or the next enable could be skipped as
  // a repeat.
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);
  EXPECT_FALSE(TestLogHas("Not saved")) << TestLogLines();
}

// ---- The modelview helpers against the CPU matrices ----

_ComGlDxMatrix Translate(const _Vector3d& v) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetTranslateMatrix(&m, v.x, v.y, v.z);
  return m;
}
_ComGlDxMatrix ScaleBy(const _Vector3d& v) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetScaleMatrix(&m, v.x, v.y, v.z);
  return m;
}
// Rotations about axis 0, 1 or 2 by an angle in degrees or in radians.
_ComGlDxMatrix Turn(int axis, float a, bool radians) {
  _ComGlDxMatrix m;
  if (!radians) a *= COM_GL_DEG_TO_RAD;
  // The axis must be 0, 1 or 2. No other value fills the matrix.
  if (axis == 0) ComGlDxMatricesSetRotateXMatrixRad(&m, a);
  if (axis == 1) ComGlDxMatricesSetRotateYMatrixRad(&m, a);
  if (axis == 2) ComGlDxMatricesSetRotateZMatrixRad(&m, a);
  return m;
}
std::vector<_ComGlDxMatrix> TurnsXyz(const _Vector3d& r, bool radians) {
  return {Turn(0, r.x, radians), Turn(1, r.y, radians), Turn(2, r.z, radians)};
}
// Takes a by value, so appending works on a copy and the caller's list is unchanged.
std::vector<_ComGlDxMatrix> Then(std::vector<_ComGlDxMatrix> a, const std::vector<_ComGlDxMatrix>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The modelview that the steps build, given in the order GL is told them (the
// last step is applied to a vertex first): in row vectors, last x ... x first.
_ComGlDxMatrix Built(const std::vector<_ComGlDxMatrix>& steps) {
  _ComGlDxMatrix m;
  // Starting from the identity makes an empty list of steps give the identity, which the reset
  // case relies on.
  ComGlDxMatricesSetIdentityMatrix(&m);
  for (const _ComGlDxMatrix& step : steps) {
    _ComGlDxMatrix out;
    // Each step is multiplied on the right. With {T, S}, a vertex at x = 1 is scaled by 2 and then
    // moved by 1.5, giving 3.5; the other order would give 5. The result goes to a separate matrix
    // so that m stays intact while it is read.
    ComGlDxMatricesMultiplyMatrixByMatrix(&out, &m, &step);
    m = out;
  }
  return m;
}

// Each helper's modelview equals the product of the translate, the rotations in
// its order, in degrees or radians, and the scale after them; the Mult forms
// and NoIdentity build on the matrix already loaded.
TEST_F(GlState, ModelviewHelpersBuildTheirMatrices) {
  // These are static so that the lambdas below can use them without a capture. Only a lambda
  // without captures converts to the plain function pointer in Case.
  static const _Vector3d pos = {1.5f, -2.0f, 0.5f}, deg = {30, -50, 70}, rad = {0.4f, -0.9f, 1.3f},
                         scale = {2.0f, 0.5f, 3.0f};
  static const _ComGlDxMatrix loaded = Built({Translate({5, -3, 2}), Turn(2, 20, false), Turn(0, 35, false)});
  const _ComGlDxMatrix T = Translate(pos), S = ScaleBy(scale), L = loaded;
  struct Case {
    const char* name;
    void (*call)();
    std::vector<_ComGlDxMatrix> steps;
  };
  const Case cases[] = {
      {"SetTransformMatrix", [] { ComGlMiscSetTransformMatrix(pos.x, pos.y, pos.z, deg.x, deg.y, deg.z); },
       Then({T}, TurnsXyz(deg, false))},
      {"Pos", [] { ComGlMiscSetTransformMatrixPos(pos.x, pos.y, pos.z); }, {T}},
      {"PosScale", [] { ComGlMiscSetTransformMatrixPosScale(pos.x, pos.y, pos.z, scale.x, scale.y, scale.z); },
       {T, S}},
      {"PosRotRad", [] { ComGlMiscSetTransformMatrixPosRotRad(pos.x, pos.y, pos.z, rad.x, rad.y, rad.z); },
       Then({T}, TurnsXyz(rad, true))},
      {"PosRotRadScale",
       [] {
         ComGlMiscSetTransformMatrixPosRotRadScale(pos.x, pos.y, pos.z, rad.x, rad.y, rad.z, scale.x, scale.y,
                                                   scale.z);
       },
       Then(Then({T}, TurnsXyz(rad, true)), {S})},
      {"PosVec3", [] { ComGlMiscSetTransformMatrixPosVec3(&pos); }, {T}},
      {"PosRotVec3", [] { ComGlMiscSetTransformMatrixPosRotVec3(&pos, &deg); }, Then({T}, TurnsXyz(deg, false))},
      {"PosRotVec3Deg", [] { ComGlMiscSetTransformMatrixPosRotVec3Deg(&pos, &deg); },
       Then({T}, TurnsXyz(deg, false))},
      {"PosRotVec3Rad", [] { ComGlMiscSetTransformMatrixPosRotVec3Rad(&pos, &rad); }, Then({T}, TurnsXyz(rad, true))},
      {"PosRotScaleVec3", [] { ComGlMiscSetTransformMatrixPosRotScaleVec3(&pos, &deg, &scale); },
       Then(Then({T}, TurnsXyz(deg, false)), {S})},
      {"PosRotScaleVec3Deg", [] { ComGlMiscSetTransformMatrixPosRotScaleVec3Deg(&pos, &deg, &scale); },
       Then(Then({T}, TurnsXyz(deg, false)), {S})},
      {"PosRotScaleVec3Rad", [] { ComGlMiscSetTransformMatrixPosRotScaleVec3Rad(&pos, &rad, &scale); },
       Then(Then({T}, TurnsXyz(rad, true)), {S})},
      {"Vec3YawPitchRoll", [] { ComGlMiscSetTransformMatrixVec3YawPitchRoll(&pos, &deg); },
       {T, Turn(1, deg.y, false), Turn(0, deg.x, false), Turn(2, deg.z, false)}},
      {"Vec3Zyx", [] { ComGlMiscSetTransformMatrixVec3Zyx(&pos, &deg); },
       {T, Turn(2, deg.z, false), Turn(1, deg.y, false), Turn(0, deg.x, false)}},
      {"Vec3NoIdentity",
       [] {
         // A matrix that is not the identity is loaded first, so the result shows whether the
         // helper builds on it or replaces it.
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscSetTransformMatrixVec3NoIdentity(&pos, &deg);
       },
       Then({L, T}, TurnsXyz(deg, false))},
      {"ToMatrix", [] { ComGlMiscSetTransformMatrixToMatrix(&loaded); }, {L}},
      {"MultResetToIdentity",
       [] {
         // Without this load the modelview would already be the identity, and a call that did
         // nothing would pass.
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscMultTransformMatrixResetToIdentity(0);
       },
       {}},
      {"MultPos",
       [] {
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscMultTransformMatrixPos(pos.x, pos.y, pos.z, 0);
       },
       {L, T}},
      {"MultRot",
       [] {
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         // The Mult rotations take radians, while the plain pos and rot helpers above take
         // degrees.
         ComGlMiscMultTransformMatrixRot(rad.x, rad.y, rad.z, 0);
       },
       Then({L}, TurnsXyz(rad, true))},
      {"MultRotX",
       [] {
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscMultTransformMatrixRotX(rad.x, 0);
       },
       {L, Turn(0, rad.x, true)}},
      {"MultRotY",
       [] {
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscMultTransformMatrixRotY(rad.y, 0);
       },
       {L, Turn(1, rad.y, true)}},
      {"MultRotZ",
       [] {
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscMultTransformMatrixRotZ(rad.z, 0);
       },
       {L, Turn(2, rad.z, true)}},
      {"MultScale",
       [] {
         ComGlMiscSetTransformMatrixToMatrix(&loaded);
         ComGlMiscMultTransformMatrixScale(scale.x, scale.y, scale.z, 0);
       },
       {L, S}},
  };
  glMatrixMode(GL_MODELVIEW);
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share the same assertion.
    SCOPED_TRACE(c.name);
    // Gives each case a known start, so nothing carries over from the one before.
    glLoadIdentity();
    c.call();
    _ComGlDxMatrix got;
    glGetFloatv(GL_MODELVIEW_MATRIX, got.m);
    _ComGlDxMatrix want = Built(c.steps);
    // The tolerance grows with the expected value: 2e-5 for 0 and 1.2e-4 for 5. This keeps float
    // rounding in the larger translations from failing the test.
    for (int i = 0; i < 16; i++) EXPECT_NEAR(got.m[i], want.m[i], 2e-5f * (1 + std::fabs(want.m[i]))) << i;
  }
  glLoadIdentity();
}

TEST_F(GlState, ExtensionsMatchWholeNames) {
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  ASSERT_NE(all, nullptr);
  // The extension string is separated by spaces. strcspn stops at the first space, or at the end
  // if there is only one name.
  std::string first(all, std::strcspn(all, " "));
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(ComGlMiscQueryExtension(first.c_str()));
  // The name without its last letter is still a substring of the list, so a plain substring search
  // would wrongly find it.
  EXPECT_FALSE(ComGlMiscQueryExtension(first.substr(0, first.size() - 1).c_str()));
  // An empty name is a substring of every string, so it needs to be refused explicitly.
  EXPECT_FALSE(ComGlMiscQueryExtension(""));
  EXPECT_FALSE(ComGlMiscQueryExtension("GL_NOT_AN_EXTENSION"));
}

}  // namespace
