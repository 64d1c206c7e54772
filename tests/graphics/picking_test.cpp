// Picking maths: the ray through a window pixel meets the board plane.
#include "graphics/com_gl_dim.h"

#include <gtest/gtest.h>

namespace {

struct Camera {
  _ComGlDxMatrix proj, view;
};

Camera MakeCamera(_Vector3d eye, _Vector3d target, float aspect) {
  Camera c;
  _Vector3d up = {0, 0, 1};
  ComGlDxMatricesSetPerspectiveMatrix(&c.proj, 45, aspect, 0.1f, 200);
  ComGlDxMatricesSetLookAtMatrix(&c.view, &eye, &target, &up);
  return c;
}

TEST(Picking, CentrePixelHitsTheLookAtLine) {
  Camera c = MakeCamera({0, -5, 5}, {0, 0, 0}, 1);
  float x = 9, y = 9;
  ASSERT_TRUE(ComGlMiscPickOnPlane(&c.proj, &c.view, 320, 240, 640, 480, 0, &x, &y));
  EXPECT_NEAR(x, 0, 1e-4f);
  EXPECT_NEAR(y, 0, 1e-4f);
  // On a raised plane the same line is met nearer the eye: (0, -1, 1) at z = 1.
  ASSERT_TRUE(ComGlMiscPickOnPlane(&c.proj, &c.view, 320, 240, 640, 480, 1, &x, &y));
  EXPECT_NEAR(x, 0, 1e-4f);
  EXPECT_NEAR(y, -1, 1e-4f);
  Camera off = MakeCamera({2, -3, 6}, {1, 1, 0}, 1.5f);
  ASSERT_TRUE(ComGlMiscPickOnPlane(&off.proj, &off.view, 320, 240, 640, 480, 0, &x, &y));
  EXPECT_NEAR(x, 1, 1e-4f);
  EXPECT_NEAR(y, 1, 1e-4f);
}

TEST(Picking, PixelsRightAndBelowMapToThoseSidesOfTheBoard) {
  // Looking straight down from above the origin with +y up the screen.
  Camera c = MakeCamera({0, -0.001f, 10}, {0, 0, 0}, 640.0f / 480.0f);
  float right_x = 0, right_y = 0, low_x = 0, low_y = 0;
  ASSERT_TRUE(ComGlMiscPickOnPlane(&c.proj, &c.view, 600, 240, 640, 480, 0, &right_x, &right_y));
  ASSERT_TRUE(ComGlMiscPickOnPlane(&c.proj, &c.view, 320, 460, 640, 480, 0, &low_x, &low_y));
  EXPECT_GT(right_x, 1.0f);
  EXPECT_NEAR(right_y, 0, 0.01f);
  EXPECT_LT(low_y, -1.0f);
  EXPECT_NEAR(low_x, 0, 0.01f);
  // The window's right edge at the board: half-width = 10 * tan(22.5 deg) * aspect.
  float edge_x = 0;
  ASSERT_TRUE(ComGlMiscPickOnPlane(&c.proj, &c.view, 640, 240, 640, 480, 0, &edge_x, nullptr));
  EXPECT_NEAR(edge_x, 10 * 0.41421356f * 640 / 480, 1e-2f);
}

TEST(Picking, RaysParallelToThePlaneAndEmptyAreasFail) {
  Camera c = MakeCamera({0, -5, 0}, {0, 0, 0}, 1);
  float x = 7, y = 7;
  EXPECT_FALSE(ComGlMiscPickOnPlane(&c.proj, &c.view, 320, 240, 640, 480, 0, &x, &y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  Camera d = MakeCamera({0, -5, 5}, {0, 0, 0}, 1);
  EXPECT_FALSE(ComGlMiscPickOnPlane(&d.proj, &d.view, 0, 0, 0, 0, 0, &x, &y));
  EXPECT_EQ(x, 7);
}

}  // namespace
