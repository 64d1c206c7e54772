// The raster painting library of the asset generators: compositing maths,
// clipping at the canvas edges, shape coverage, noise determinism and
// periodicity, blur and distance fields, text, resizing and the conversion to
// bytes.
#include "tools/common/raster.h"
#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"
#include "tools/common/raster_shape.h"
#include "tools/common/raster_text.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

constexpr float kPi = 3.14159265f;

// Adds up the coverage of the mask's pixels. A fully covered pixel counts 1 and a half covered one
// 0.5, so the sum is the shape's area in pixels, which the tests compare with the area from
// geometry.
float MaskSum(const RasterMask& m) { return std::accumulate(m.v.begin(), m.v.end(), 0.0f); }

// The same measure for a canvas: alpha is the fourth float of each pixel, so the walk starts at 3
// and steps by 4. It gives the painted area only where the paint is opaque.
float AlphaSum(const RasterCanvas& c) {
  float sum = 0;
  for (size_t i = 3; i < c.px.size(); i += 4) sum += c.px[i];
  return sum;
}

void ExpectColour(RasterColour got, RasterColour want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
  EXPECT_NEAR(got.a, want.a, tolerance);
}

// Colours here are straight, not premultiplied: half red is {1, 0, 0, 0.5}, and clearing alpha
// does not darken the colour. Each expected value is worked out by hand.
TEST(RasterComposite, BlendModes) {
  const RasterColour blue = {0, 0, 1, 1}, half_red = {1, 0, 0, 0.5f}, clear = {};
  struct Case {
    const char* name;
    RasterColour dst, src;
    RasterBlend mode;
    // From 0 to 1. It scales the source's alpha, and for kReplace it is how far the pixel moves
    // from dst to src.
    float coverage;
    RasterColour want;
  };
  // Half red over half red keeps its colour and gets alpha 0.5 + 0.5 * (1 - 0.5) = 0.75. Screen of
  // 0.5 on 0.5 is 1 - 0.5 * 0.5 = 0.75. Erase at 0.75 leaves a quarter of the alpha and does not
  // touch the colour.
  const Case cases[] = {
      {"over opaque", blue, half_red, RasterBlend::kOver, 1, {0.5f, 0, 0.5f, 1}},
      {"over clear keeps the source", clear, half_red, RasterBlend::kOver, 1, half_red},
      {"half red over half red", half_red, half_red, RasterBlend::kOver, 1, {1, 0, 0, 0.75f}},
      {"coverage scales alpha", blue, {1, 0, 0, 1}, RasterBlend::kOver, 0.25f, {0.25f, 0, 0.75f, 1}},
      {"no coverage, no change", blue, half_red, RasterBlend::kOver, 0, blue},
      {"add", {0.25f, 0.5f, 0, 1}, {0.5f, 0.25f, 0.1f, 1}, RasterBlend::kAdd, 1, {0.75f, 0.75f, 0.1f, 1}},
      {"multiply", {0.5f, 0.5f, 1, 1}, {0.5f, 1, 0.2f, 1}, RasterBlend::kMultiply, 1, {0.25f, 0.5f, 0.2f, 1}},
      {"multiply over clear shows the source", clear, {0.5f, 1, 0.2f, 1}, RasterBlend::kMultiply, 1,
       {0.5f, 1, 0.2f, 1}},
      {"screen", {0.5f, 0.5f, 0, 1}, {0.5f, 1, 0, 1}, RasterBlend::kScreen, 1, {0.75f, 1, 0, 1}},
      {"overlay keeps mid grey", {0.3f, 0.6f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}, RasterBlend::kOverlay, 1,
       {0.3f, 0.6f, 0.9f, 1}},
      {"soft light keeps mid grey", {0.3f, 0.6f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}, RasterBlend::kSoftLight, 1,
       {0.3f, 0.6f, 0.9f, 1}},
      {"erase", blue, {1, 1, 1, 0.75f}, RasterBlend::kErase, 1, {0, 0, 1, 0.25f}},
      {"replace", blue, half_red, RasterBlend::kReplace, 1, half_red},
      {"replace half way", {0, 0, 1, 1}, {1, 0, 0, 1}, RasterBlend::kReplace, 0.5f, {0.5f, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectColour(RasterComposite(c.dst, c.src, c.mode, c.coverage), c.want);
  }
}

TEST(RasterComposite, CanvasPixelsAgreeWithTheFormula) {
  // Only the first of the two pixels is blended, and the second must keep its start value. The
  // wanted colour comes from RasterComposite itself, so this checks that the two agree, while
  // BlendModes checks the formula.
  RasterCanvas c = RasterCanvasMake(2, 1, {0.2f, 0.4f, 0.6f, 0.5f});
  RasterBlendPixel(c, 0, 0, {1, 1, 0, 0.5f}, RasterBlend::kOver, 0.8f);
  ExpectColour(RasterGetPixel(c, 0, 0),
               RasterComposite({0.2f, 0.4f, 0.6f, 0.5f}, {1, 1, 0, 0.5f}, RasterBlend::kOver, 0.8f));
  ExpectColour(RasterGetPixel(c, 1, 0), {0.2f, 0.4f, 0.6f, 0.5f});
}

TEST(RasterClipping, PixelsOutsideTheCanvas) {
  // Valid pixels are x 0 to 3 and y 0 to 2, so the four writes go one step past each edge. The
  // whole canvas is compared afterwards, because a write that is not clipped could land in a
  // neighbouring row.
  RasterCanvas c = RasterCanvasMake(4, 3, {1, 1, 1, 1});
  RasterSetPixel(c, -1, 0, {1, 0, 0, 1});
  RasterSetPixel(c, 4, 0, {1, 0, 0, 1});
  RasterBlendPixel(c, 0, 3, {1, 0, 0, 1});
  RasterBlendPixel(c, 0, -1, {1, 0, 0, 1});
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 4; x++) ExpectColour(RasterGetPixel(c, x, y), {1, 1, 1, 1});
  // A read outside the canvas gives the clear colour.
  ExpectColour(RasterGetPixel(c, -1, 0), {});
  ExpectColour(RasterGetPixel(c, 0, 3), {});
}

TEST(RasterClipping, ShapesAcrossTheEdges) {
  const int w = 64, h = 48;
  // A circle centred on the corner: a quarter of it is inside.
  RasterMask corner = RasterPathFillMask(RasterPathCircle(0, 0, 20), w, h);
  // The mask's own box has to lie within the canvas, even though the circle starts at -20.
  EXPECT_GE(corner.x, 0);
  EXPECT_GE(corner.y, 0);
  EXPECT_LE(corner.x + corner.w, w);
  EXPECT_LE(corner.y + corner.h, h);
  // A quarter of the disc is 3.14 * 400 / 4, about 314 pixels; the tolerance allows for an outline
  // made of short straight pieces.
  EXPECT_NEAR(MaskSum(corner), kPi * 400 / 4, 2.0f);
  // Beyond the right and bottom edges.
  RasterMask far = RasterPathFillMask(RasterPathCircle(w, h, 10), w, h);
  EXPECT_LE(far.x + far.w, w);
  EXPECT_LE(far.y + far.h, h);
  EXPECT_NEAR(MaskSum(far), kPi * 100 / 4, 1.0f);
  // Wholly outside: nothing, and painting it changes nothing.
  RasterMask none = RasterPathFillMask(RasterPathCircle(-50, 20, 10), w, h);
  EXPECT_EQ(MaskSum(none), 0.0f);
  RasterCanvas c = RasterCanvasMake(w, h);
  // None of the three shapes touches the 64 x 48 canvas: the circle ends at x = -40, the rectangle
  // starts at x = 70, and the ring's inner edge is 198 from the middle while the canvas corners
  // are only 40 away.
  RasterFillPath(c, RasterPathCircle(-50, 20, 10), RasterSolid({1, 0, 0, 1}));
  RasterFillPath(c, RasterPathRoundRect(70, -10, 30, 80, 4), RasterSolid({1, 0, 0, 1}));
  RasterStrokePath(c, RasterPathCircle(32, 24, 200), 4, RasterSolid({1, 0, 0, 1}));
  EXPECT_EQ(AlphaSum(c), 0.0f);
  // A stroke that passes the whole canvas paints exactly its strip.
  RasterDrawLine(c, -100, 10, 200, 10, 4, {1, 1, 1, 1});
  // The line is 4 wide around y = 10, so it fills rows 8 to 11 over the full width: 4 * 64 = 256.
  // The canvas was still empty before it, which the check above has shown.
  EXPECT_NEAR(AlphaSum(c), 4.0f * w, 0.5f);
}

TEST(RasterClipping, CanvasCopiesAtTheEdges) {
  RasterCanvas dst = RasterCanvasMake(8, 8);
  RasterCanvas src = RasterCanvasMake(4, 4, {0, 1, 0, 1});
  // The source's top left goes to (-2, 6), so only its columns 2 and 3 and its rows 0 and 1 land
  // on the canvas, at x 0 to 1 and y 6 to 7.
  RasterDrawCanvas(dst, src, -2, 6);
  EXPECT_NEAR(AlphaSum(dst), 4.0f, 1e-5f);  // the 2 x 2 that overlaps
  ExpectColour(RasterGetPixel(dst, 0, 7), {0, 1, 0, 1});
  ExpectColour(RasterGetPixel(dst, 2, 7), {});
  // Crop pixel (x, y) shows dst (x - 1, y + 5). The crop keeps the size asked for, and what lies
  // outside the source comes out clear.
  RasterCanvas crop = RasterCrop(dst, -1, 5, 4, 4);
  ASSERT_EQ(crop.w, 4);
  ExpectColour(RasterGetPixel(crop, 0, 0), {});                // outside the source
  ExpectColour(RasterGetPixel(crop, 1, 2), {0, 1, 0, 1});      // dst (0, 7)
  ExpectColour(RasterGetPixel(crop, 3, 2), {});                // dst (2, 7)
  ExpectColour(RasterGetPixel(crop, 1, 3), {});                // below dst
}

TEST(RasterShapes, CoverageMatchesTheArea) {
  const int w = 100, h = 100;
  struct Case {
    const char* name;
    RasterPath path;
    float area, tolerance;
  };
  // Areas from geometry: turning the ellipse does not change its 3.14 * 30 * 10. Each rounded
  // corner of radius 8 loses 64 - 3.14 * 64 / 4, so the four together take (4 - 3.14) * 64, about
  // 55, from 2400.
  const Case cases[] = {
      {"circle", RasterPathCircle(50.3f, 49.6f, 20), kPi * 400, 1.0f},
      {"ellipse turned", RasterPathEllipse(50, 50, 30, 10, 0.7f), kPi * 300, 1.0f},
      {"round rectangle", RasterPathRoundRect(10, 10, 60, 40, 8), 60 * 40 - (4 - kPi) * 64, 1.0f},
      {"triangle", RasterPathPolygon({{10, 10}, {90, 10}, {10, 70}}), 80 * 60 / 2.0f, 0.5f},
      {"half-pixel rectangle", RasterPathRoundRect(10.5f, 20.5f, 10, 10, 0), 100, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(MaskSum(RasterPathFillMask(c.path, w, h)), c.area, c.tolerance);
  }
  // A pixel-aligned square is exactly 1 inside and 0 outside; at half a pixel
  // off, its edges are half covered.
  RasterMask square = RasterPathFillMask(RasterPathRoundRect(10, 10, 5, 5, 0), w, h);
  // The square spans 10 to 15, which is pixels 10 to 14; pixel 15 starts where the shape ends and
  // gets nothing.
  EXPECT_FLOAT_EQ(RasterMaskAt(square, 10, 10), 1.0f);
  EXPECT_FLOAT_EQ(RasterMaskAt(square, 14, 14), 1.0f);
  EXPECT_FLOAT_EQ(RasterMaskAt(square, 15, 12), 0.0f);
  EXPECT_FLOAT_EQ(RasterMaskAt(square, 9, 12), 0.0f);
  RasterMask off = RasterPathFillMask(RasterPathRoundRect(10.5f, 20.5f, 10, 10, 0), w, h);
  // The left edge at 10.5 cuts pixel 10 in half. At the corner pixel (10, 20) both edges cut, so
  // 0.5 * 0.5 = 0.25 is left.
  EXPECT_NEAR(RasterMaskAt(off, 10, 25), 0.5f, 1e-4f);
  EXPECT_NEAR(RasterMaskAt(off, 10, 20), 0.25f, 1e-4f);
  EXPECT_NEAR(RasterMaskAt(off, 15, 25), 1.0f, 1e-4f);
}

TEST(RasterShapes, FillRules) {
  RasterPath rings = RasterPathCircle(50, 50, 40);
  // As both circles turn the same way, the winding number inside the small one is 2. The non-zero
  // rule therefore fills it, about 5027 pixels in all, while even-odd leaves a hole and gives
  // about 3770.
  RasterPathAppend(rings, RasterPathCircle(50, 50, 20));  // same turning direction
  float outer = kPi * 1600, inner = kPi * 400;
  EXPECT_NEAR(MaskSum(RasterPathFillMask(rings, 100, 100, RasterFillRule::kNonZero)), outer, 2.0f);
  EXPECT_NEAR(MaskSum(RasterPathFillMask(rings, 100, 100, RasterFillRule::kEvenOdd)), outer - inner, 2.0f);
}

TEST(RasterShapes, StrokesAndCurves) {
  // A straight stroke with round ends: its rectangle plus one disc.
  RasterMask line = RasterPathStrokeMask(
      [] {
        RasterPath p;
        RasterPathMoveTo(p, 20, 50);
        RasterPathLineTo(p, 80, 50);
        return p;
      }(),
      6, 100, 100);
  EXPECT_NEAR(MaskSum(line), 60 * 6 + kPi * 9, 1.0f);
  // A capsule is the same shape; a tapered one covers its trapezoid and its end discs.
  EXPECT_NEAR(MaskSum(RasterPathFillMask(RasterPathCapsule({20, 50}, {80, 50}, 6, 6), 100, 100)), MaskSum(line), 0.5f);
  // The last two arguments are full widths, not radii: widths 10 and 4 average 7 over the length
  // of 60, and the ends add half discs of radius 5 and 2, about 466 in total.
  EXPECT_NEAR(MaskSum(RasterPathFillMask(RasterPathCapsule({50, 20}, {50, 80}, 10, 4), 100, 100)),
              60 * 7 + kPi * 25 / 2 + kPi * 4 / 2, 6.0f);
  // Overlapping pieces of a bent stroke are counted once.
  RasterPath bent;
  RasterPathMoveTo(bent, 20, 20);
  RasterPathLineTo(bent, 80, 20);
  RasterPathLineTo(bent, 80, 80);
  // With the last argument false the stroke's ends are flat. Round ends would add two half discs,
  // about 12.6 pixels, far more than the tolerance below.
  RasterMask m = RasterPathStrokeMask(bent, 4, 100, 100, false);
  for (float v : m.v) ASSERT_LE(v, 1.0f);
  // Two legs of 60 * 4 make 480. They share a 2 x 2 square inside the bend, which is taken off
  // once, and the round join adds a quarter disc of radius 2, about 3.14.
  EXPECT_NEAR(MaskSum(m), 2 * 60 * 4 - 4 + kPi, 1.0f);  // the corner square once, a quarter disc outside it
  // A cubic that approximates a quarter circle stays within the flattening tolerance.
  RasterPath arc;
  // The distance of the control points from the arc's ends; 0.5523 times the radius is the usual
  // factor for a quarter circle drawn as one cubic.
  const float k = 0.5523f * 40;
  RasterPathMoveTo(arc, 90, 50);
  RasterPathCubicTo(arc, 90, 50 + k, 50 + k, 90, 50, 90);
  for (const RasterPoint& p : arc.contours[0].points) EXPECT_NEAR(std::hypot(p.x - 50, p.y - 50), 40.0f, 0.06f);
  // A transform moves the shape.
  RasterBounds b = RasterPathBounds(RasterPathTransform(RasterPathRoundRect(0, 0, 10, 4, 0),
                                                        RasterThen(RasterRotate(kPi / 2), RasterTranslate(30, 5))));
  // The rotation comes first and takes (x, y) to (-y, x), so the 10 x 4 box spans x -4 to 0 and y
  // 0 to 10. The shift by (30, 5) then gives x 26 to 30 and y 5 to 15. In the other order the box
  // would end up at negative x.
  EXPECT_NEAR(b.x0, 26, 1e-4f);
  EXPECT_NEAR(b.x1, 30, 1e-4f);
  EXPECT_NEAR(b.y0, 5, 1e-4f);
  EXPECT_NEAR(b.y1, 15, 1e-4f);
}

TEST(RasterShapes, SplinesPassThroughTheirPoints) {
  const std::vector<RasterPoint> square = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
  RasterPath loop = RasterPathSpline(square, true);
  ASSERT_EQ(loop.contours.size(), 1u);
  EXPECT_TRUE(loop.contours[0].closed);
  // Looks for a point of the flattened outline on top of q. The spline's given points must
  // therefore be kept as outline points, not merely be passed nearby.
  auto passes = [](const RasterPath& p, RasterPoint q) {
    for (const RasterPoint& v : p.contours[0].points)
      if (std::hypot(v.x - q.x, v.y - q.y) < 1e-3f) return true;
    return false;
  };
  for (const RasterPoint& q : square) EXPECT_TRUE(passes(loop, q));
  // The loop bulges past the square's sides but stays inside its circumcircle.
  float area = MaskSum(RasterPathFillMask(loop, 100, 100));
  // The square's area is 60 * 60 = 3600. Its corners are 30 * sqrt(2) from the middle, so the
  // circle through them has a squared radius of 1800.
  EXPECT_GT(area, 3600.0f);
  EXPECT_LT(area, kPi * 1800.0f);
  // Full tension gives the polygon itself; an open spline ends at its last point.
  EXPECT_NEAR(MaskSum(RasterPathFillMask(RasterPathSpline(square, true, 1.0f), 100, 100)), 3600.0f, 1.0f);
  RasterPath open = RasterPathSpline(square, false);
  EXPECT_FALSE(open.contours[0].closed);
  EXPECT_NEAR(open.contours[0].points.back().x, 20.0f, 1e-4f);
  EXPECT_NEAR(open.contours[0].points.back().y, 80.0f, 1e-4f);
  // No points give a path without contours, not one with an empty contour, so reading contours[0]
  // of such a result would be out of range.
  EXPECT_TRUE(RasterPathSpline({}, true).contours.empty());
}

TEST(RasterPaints, GradientsAndPatterns) {
  RasterGradient g = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
  // Positions before the first stop and after the last take the colour of that stop; between two
  // stops the colours mix in proportion.
  ExpectColour(RasterGradientAt(g, -1), {1, 0, 0, 1});
  ExpectColour(RasterGradientAt(g, 0.5f), {0.5f, 0, 0.5f, 1});
  ExpectColour(RasterGradientAt(g, 2), {0, 0, 1, 1});
  RasterPaint linear = RasterLinear(10, 0, 30, 0, g);
  // The gradient runs from x = 10 to 30 along a level line, so x = 20 is half way and y plays no
  // part.
  ExpectColour(RasterPaintAt(linear, 20, 99), {0.5f, 0, 0.5f, 1});
  // The radii differ, 10 across and 20 down. Ten pixels to the right is thus the end of the
  // gradient, while ten pixels down is only its middle.
  RasterPaint radial = RasterRadial(50, 50, 10, 20, g);
  ExpectColour(RasterPaintAt(radial, 50, 50), {1, 0, 0, 1});
  ExpectColour(RasterPaintAt(radial, 60, 50), {0, 0, 1, 1});
  ExpectColour(RasterPaintAt(radial, 50, 60), {0.5f, 0, 0.5f, 1});
  RasterCanvas tile = RasterCanvasMake(2, 2, {0, 1, 0, 1});
  RasterSetPixel(tile, 1, 1, {1, 1, 1, 1});
  RasterPaint pattern = RasterPattern(&tile);
  ExpectColour(RasterPaintAt(pattern, 1.5f, 1.5f), {1, 1, 1, 1});
  // On a 2 x 2 tile, (3.5, 5.5) falls back to (1.5, 1.5), the white pixel.
  ExpectColour(RasterPaintAt(pattern, 3.5f, 5.5f), {1, 1, 1, 1});  // repeats
  ExpectColour(RasterPaintAt(pattern, 2.5f, 0.5f), {0, 1, 0, 1});
}

TEST(RasterNoise, SameSeedSameField) {
  RasterNoise a = RasterNoiseMake(1234), b = RasterNoiseMake(1234), c = RasterNoiseMake(1235);
  int differ = 0;
  for (int i = 0; i < 200; i++) {
    // The points run from -20 to about 54 across and from -40 to about 141 down, so negative
    // coordinates and many lattice cells are covered.
    float x = i * 0.37f - 20.0f, y = i * 0.91f - 40.0f;
    // Exact equality, not nearness: the same seed has to give the same field to the last bit.
    ASSERT_EQ(RasterPerlin(a, x, y), RasterPerlin(b, x, y));
    ASSERT_EQ(RasterFbm(a, x, y), RasterFbm(b, x, y));
    ASSERT_EQ(RasterCellular(a, x, y).f1, RasterCellular(b, x, y).f1);
    ASSERT_EQ(RasterWood(a, x, y), RasterWood(b, x, y));
    if (RasterPerlin(a, x, y) != RasterPerlin(c, x, y)) differ++;
  }
  // Not all 200 can be asked to differ. The first point, (-20, -40), is a lattice point, where
  // Perlin noise is 0 for either seed.
  EXPECT_GT(differ, 150);
}

TEST(RasterNoise, RangesAndLatticeZeros) {
  RasterNoise n = RasterNoiseMake(99);
  for (int i = 0; i < 2000; i++) {
    float x = i * 0.173f, y = i * 0.0731f;
    float p = RasterPerlin(n, x, y), v = RasterValueNoise(n, x, y);
    // Perlin noise and turbulence get a hundredth of slack over 1, while value noise, ridged noise
    // and the three materials are held to exactly 1.
    ASSERT_LE(std::fabs(p), 1.01f);
    ASSERT_LE(std::fabs(v), 1.0f);
    float t = RasterTurbulence(n, x, y), r = RasterRidged(n, x, y);
    ASSERT_GE(t, 0.0f);
    ASSERT_LE(t, 1.01f);
    ASSERT_GE(r, 0.0f);
    ASSERT_LE(r, 1.0f);
    for (float f : {RasterWood(n, x, y), RasterMarble(n, x, y), RasterStone(n, x, y)}) {
      ASSERT_GE(f, 0.0f);
      ASSERT_LE(f, 1.0f);
    }
  }
  // At whole coordinates the offset to the lattice point is zero, and so is its product with the
  // gradient. This holds for negative coordinates too.
  EXPECT_EQ(RasterPerlin(n, 3, -7), 0.0f);
}

TEST(RasterNoise, PeriodsTile) {
  RasterNoise n = RasterNoiseMake(5);
  // The last value is the period, here 3, so the sum of octaves must repeat after a shift of 3
  // both ways.
  RasterFractal f{4, 2.0f, 0.5f, 3};
  for (int i = 0; i < 100; i++) {
    float x = i * 0.123f, y = i * 0.311f;
    // A shift by any whole number of periods must give the same value: +4 is one period across and
    // -8 is two back.
    EXPECT_NEAR(RasterPerlin(n, x, y, 4), RasterPerlin(n, x + 4, y - 8, 4), 1e-4f);
    EXPECT_NEAR(RasterValueNoise(n, x, y, 5), RasterValueNoise(n, x - 5, y + 5, 5), 1e-4f);
    EXPECT_NEAR(RasterFbm(n, x, y, f), RasterFbm(n, x + 3, y + 3, f), 1e-4f);
    // A fifth value gives the period down its own length: this field repeats after 2 across and
    // after 7 down.
    RasterFractal stretched{3, 2.0f, 0.5f, 2, 7};
    EXPECT_NEAR(RasterRidged(n, x, y, stretched), RasterRidged(n, x + 2, y + 7, stretched), 1e-4f);
    EXPECT_NEAR(RasterCellular(n, x, y, 6).f1, RasterCellular(n, x + 6, y, 6).f1, 1e-4f);
    EXPECT_NEAR(RasterStone(n, x, y, 2), RasterStone(n, x, y + 2, 2), 1e-4f);
  }
}

TEST(RasterNoise, RandomGenerator) {
  // SplitMix64's published first output for seed 0 is 0xe220a8397b1dcdaf; the
  // generator hands out its upper half.
  RasterRandom r = RasterRandomMake(0);
  EXPECT_EQ(RasterRandomNext(r), 0xe220a839u);
  RasterRandom a = RasterRandomMake(77);
  for (int i = 0; i < 1000; i++) {
    float f = RasterRandomFloat(a);
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    // Both ends belong to the range, unlike the float above, which never reaches 1. The loop
    // checks the bounds only, not that every one of the seven values turns up.
    int k = RasterRandomInt(a, -3, 3);
    ASSERT_GE(k, -3);
    ASSERT_LE(k, 3);
  }
}

TEST(RasterEffects, BlurKeepsWhatItSpreads) {
  RasterCanvas c = RasterCanvasMake(32, 32);
  // One opaque pixel in the middle, with at least 15 clear ones on each side, so that the blur has
  // room and its total alpha can stay 1.
  RasterSetPixel(c, 16, 16, {1, 1, 1, 1});
  RasterGaussianBlur(c, 2.0f, true);
  EXPECT_NEAR(AlphaSum(c), 1.0f, 1e-4f);
  EXPECT_NEAR(RasterGetPixel(c, 13, 16).a, RasterGetPixel(c, 19, 16).a, 1e-6f);  // symmetric
  EXPECT_NEAR(RasterGetPixel(c, 16, 13).a, RasterGetPixel(c, 16, 19).a, 1e-6f);
  EXPECT_GT(RasterGetPixel(c, 16, 16).a, RasterGetPixel(c, 17, 16).a);
  RasterCanvas flat = RasterCanvasMake(16, 8, {0.3f, 0.6f, 0.9f, 1});
  // An even colour must stay even up to the corners. If the pixels past the edge counted as clear,
  // the corners would lose alpha here.
  RasterBoxBlur(flat, 3);
  ExpectColour(RasterGetPixel(flat, 0, 0), {0.3f, 0.6f, 0.9f, 1});
  ExpectColour(RasterGetPixel(flat, 15, 7), {0.3f, 0.6f, 0.9f, 1});
  // A mask grows so that its blur is not cut off.
  RasterMask dot = RasterPathFillMask(RasterPathCircle(4, 4, 3), 64, 64);
  RasterMask soft = RasterMaskBlur(dot, 3.0f);
  // The dot reaches from 1 to 7, so its blur passes the canvas edge. The mask's box may start at a
  // negative x; cutting it at 0 would lose part of the sum checked next.
  EXPECT_LT(soft.x, 0);
  EXPECT_NEAR(MaskSum(soft), MaskSum(dot), 1e-3f);
}

TEST(RasterEffects, DistanceGrowAndBevel) {
  RasterMask square = RasterPathFillMask(RasterPathRoundRect(10, 10, 21, 21, 0), 64, 64);
  RasterMask d = RasterMaskDistance(square, 100);
  // The square spans 10 to 31, and depth is measured from a pixel's centre: 10.5 - 10 = 0.5 at the
  // edge and 20.5 - 10 = 10.5 in the middle.
  EXPECT_FLOAT_EQ(RasterMaskAt(d, 10, 20), 0.5f);  // the edge pixel's centre
  EXPECT_FLOAT_EQ(RasterMaskAt(d, 20, 20), 10.5f);
  EXPECT_FLOAT_EQ(RasterMaskAt(d, 9, 20), 0.0f);
  // The second argument caps the distance, so the same pixel now gives 4 instead of 10.5.
  EXPECT_FLOAT_EQ(RasterMaskAt(RasterMaskDistance(square, 4), 20, 20), 4.0f);
  RasterMask grown = RasterMaskGrow(square, 3);
  // Growing by 3 makes the side 21 + 6 = 27 and rounds the corners with radius 3, which takes off
  // about 7.7. Shrinking by 3 leaves corners square, so the area is simply 15 * 15.
  EXPECT_NEAR(MaskSum(grown), 27.0f * 27.0f - (4 - kPi) * 9, 8.0f);
  RasterMask shrunk = RasterMaskGrow(square, -3);
  EXPECT_NEAR(MaskSum(shrunk), 15.0f * 15.0f, 1.0f);
  RasterMask height = RasterBevelHeight(square, 5, RasterBevelProfile::kLinear);
  EXPECT_FLOAT_EQ(RasterMaskAt(height, 20, 20), 1.0f);
  EXPECT_FLOAT_EQ(RasterMaskAt(height, 9, 20), 0.0f);
  // The slope is 5 pixels wide, so the height rises strictly from pixel 10 to pixel 14 and is full
  // further in.
  for (int x = 10; x < 14; x++) EXPECT_LT(RasterMaskAt(height, x, 20), RasterMaskAt(height, x + 1, 20)) << x;
  EXPECT_LT(RasterMaskAt(height, 10, 20), 0.3f);
}

TEST(RasterEffects, ShadingLightsTheSideFacingTheLight) {
  RasterCanvas c = RasterCanvasMake(64, 64, {0.5f, 0.5f, 0.5f, 1});
  RasterMask disc = RasterPathFillMask(RasterPathCircle(32, 32, 20), 64, 64);
  RasterMask height = RasterBevelHeight(disc, 10);
  RasterLight light;  // from the top left
  // No highlight, so that the greys below show only how the slope faces the light.
  light.specular = 0;
  RasterShade(c, height, light, &disc);
  // Both pixels lie on the slope, which is 10 wide inside the radius of 20: (21, 21) is about 5
  // deep and (43, 43) about 4. The middle is 20 deep, so it is flat and keeps its grey.
  EXPECT_GT(RasterGetPixel(c, 21, 21).r, 0.55f);  // on the slope toward the light
  EXPECT_LT(RasterGetPixel(c, 43, 43).r, 0.45f);  // and away from it
  EXPECT_NEAR(RasterGetPixel(c, 32, 32).r, 0.5f, 1e-4f);  // flat top
  EXPECT_NEAR(RasterGetPixel(c, 2, 2).r, 0.5f, 1e-6f);    // outside the region
  // A drop shadow lands offset, and only where the shape is not.
  RasterCanvas s = RasterCanvasMake(64, 64);
  RasterMask box = RasterPathFillMask(RasterPathRoundRect(10, 10, 20, 20, 0), 64, 64);
  RasterDropShadow(s, box, 8, 8, 0, {0, 0, 0, 1});
  // The box spans 10 to 30 and its shadow 18 to 38: (12, 12) is before the shadow starts, and (35,
  // 35) is in the shadow but past the box.
  EXPECT_FLOAT_EQ(RasterGetPixel(s, 12, 12).a, 0.0f);
  EXPECT_FLOAT_EQ(RasterGetPixel(s, 35, 35).a, 1.0f);
}

TEST(RasterCanvasOps, ResizeKeepsTheAverage) {
  RasterCanvas checker = RasterCanvasMake(8, 8, {0, 0, 0, 1});
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++)
      if ((x + y) % 2) RasterSetPixel(checker, x, y, {1, 1, 1, 1});
  // Each new pixel covers a 2 x 2 block with two black and two white pixels, so each becomes
  // exactly mid grey.
  RasterCanvas half = RasterResize(checker, 4, 4);
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 4; x++) ExpectColour(RasterGetPixel(half, x, y), {0.5f, 0.5f, 0.5f, 1});
  // Neither 3 nor 5 divides 8, so source pixels are shared between new ones. Alpha stays 1 only if
  // the shares of each new pixel add up to 1.
  RasterCanvas odd = RasterResize(checker, 3, 5);
  for (int y = 0; y < 5; y++)
    for (int x = 0; x < 3; x++) EXPECT_NEAR(RasterGetPixel(odd, x, y).a, 1.0f, 1e-5f);
  RasterCanvas big = RasterResize(RasterCanvasMake(2, 2, {0.2f, 0.4f, 0.6f, 1}), 7, 9);
  ExpectColour(RasterGetPixel(big, 6, 8), {0.2f, 0.4f, 0.6f, 1});
}

TEST(RasterCanvasOps, Adjustments) {
  RasterCanvas c = RasterCanvasMake(1, 1, {0.2f, 0.4f, 0.8f, 0.5f});
  // A default adjustment must change nothing; the grey test below also relies on the pixel still
  // having its first colour.
  RasterAdjust(c, {});
  ExpectColour(RasterGetPixel(c, 0, 0), {0.2f, 0.4f, 0.8f, 0.5f});
  RasterAdjustment grey;
  grey.saturation = 0;
  RasterAdjust(c, grey);
  RasterColour g = RasterGetPixel(c, 0, 0);
  EXPECT_NEAR(g.r, g.g, 1e-5f);
  EXPECT_NEAR(g.g, g.b, 1e-5f);
  // Without saturation all three channels become the luma of the old colour, and the alpha is left
  // alone.
  EXPECT_NEAR(g.r, RasterLuma({0.2f, 0.4f, 0.8f, 1}), 1e-5f);
  EXPECT_NEAR(g.a, 0.5f, 1e-6f);
  RasterColourise(c, {{0, {0, 0, 0, 1}}, {1, {1, 0.5f, 0, 1}}});
  RasterColour t = RasterGetPixel(c, 0, 0);
  // Everywhere along this gradient green is half of red and blue is 0, so the check holds whatever
  // position the grey was mapped to.
  EXPECT_NEAR(t.g, t.r * 0.5f, 1e-5f);
  EXPECT_NEAR(t.b, 0.0f, 1e-6f);
}

TEST(RasterConversion, BytesAndBack) {
  RasterCanvas c = RasterCanvasMake(3, 1);
  RasterSetPixel(c, 0, 0, {1, 0, 0, 0.5f});
  RasterSetPixel(c, 1, 0, {2.0f, -1.0f, 0.5f, 1});  // out of range: clamped
  RasterSetPixel(c, 2, 0, {0, 0, 0, 0});
  std::vector<uint8_t> rgb = RasterToBytes(c, 3, {0, 0, 1, 1}, false);
  // Three channels are laid over the blue background: half red gives 127.5, rounded to 128, in
  // both red and blue, and the clear pixel shows plain blue. With four channels the background
  // plays no part and the colour stays straight beside its alpha.
  EXPECT_EQ(rgb, (std::vector<uint8_t>{128, 0, 128, 255, 0, 128, 0, 0, 255}));
  std::vector<uint8_t> rgba = RasterToBytes(c, 4, {}, false);
  EXPECT_EQ(rgba, (std::vector<uint8_t>{255, 0, 0, 128, 255, 0, 128, 255, 0, 0, 0, 0}));
  // Dithering leaves exact steps alone and keeps the mean of a smooth ramp.
  RasterCanvas exact = RasterFromBytes(3, 1, 4, rgba.data());
  EXPECT_EQ(RasterToBytes(exact, 4, {}, true), rgba);
  RasterCanvas ramp = RasterCanvasMake(256, 16);
  double want = 0;
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 256; x++) {
      // The ramp runs from 51 to about 53.5 in byte steps, which is why at least three different
      // levels are expected further down.
      float v = 0.2f + 0.01f * x / 256.0f;
      RasterSetPixel(ramp, x, y, {v, v, v, 1});
      want += v * 255.0;
    }
  std::vector<uint8_t> bytes = RasterToBytes(ramp, 3);
  double got = 0;
  int levels[256] = {};
  for (size_t i = 0; i < bytes.size(); i += 3) {
    got += bytes[i];
    levels[bytes[i]]++;
  }
  EXPECT_NEAR(got / (256 * 16), want / (256 * 16), 0.05);
  EXPECT_GE(std::count_if(std::begin(levels), std::end(levels), [](int n) { return n > 0; }), 3);
}

TEST(RasterConversion, PremultipliedBytesAreTheColourOverBlack) {
  RasterCanvas c = RasterCanvasMake(4, 1);
  RasterSetPixel(c, 0, 0, {1, 0.5f, 0, 0.5f});
  RasterSetPixel(c, 1, 0, {0.2f, 0.4f, 0.6f, 1});
  RasterSetPixel(c, 2, 0, {1, 1, 1, 0});
  RasterSetPixel(c, 3, 0, {1.6f, 1.6f, 1.6f, 0.5f});  // light painted past the alpha: never brighter than it
  // The first pixel gives 1 * 0.5 * 255 = 127.5, so 128, and 0.5 * 0.5 * 255 = 63.75, so 64. The
  // clear white pixel becomes all zero. In the last one 1.6 * 0.5 = 0.8 would pass the alpha, so
  // it is held at 128.
  EXPECT_EQ(RasterToBytesPremultiplied(c, false),
            (std::vector<uint8_t>{128, 64, 0, 128, 51, 102, 153, 255, 0, 0, 0, 0, 128, 128, 128, 128}));
  // Where the canvas is opaque, the bytes are the plain RGBA ones.
  RasterCanvas opaque = RasterCanvasMake(8, 8, {0.3f, 0.6f, 0.9f, 1});
  EXPECT_EQ(RasterToBytesPremultiplied(opaque), RasterToBytes(opaque, 4));
}

TEST(RasterText, OutlinesFromTheResourceFont) {
  RasterFont font;
  // Everything below measures this font, so the test stops here if it does not load.
  ASSERT_TRUE(RasterFontLoad(font, TestResourceDir() + "/DejaVuSans.ttf"));
  RasterTextMetrics ii = RasterTextMeasure(font, "ii", 40), ww = RasterTextMeasure(font, "WW", 40);
  EXPECT_GT(ii.width, 5.0f);
  EXPECT_GT(ww.width, 2.5f * ii.width);
  EXPECT_NEAR(ww.ascent + ww.descent, 40 * 1.16f, 4.0f);
  EXPECT_GT(ww.cap, 25.0f);
  EXPECT_LT(ww.cap, 32.0f);
  // The extra spacing of 3 goes between letters and not after the last one, so two letters gain it
  // once.
  EXPECT_NEAR(RasterTextMeasure(font, "WW", 40, 3).width, ww.width + 3, 1e-3f);
  // Centred text lies around its anchor; a code the font lacks adds nothing.
  RasterPath text = RasterTextPath(font, "Hé", 40, 100, 60, 0.5f);
  RasterBounds b = RasterPathBounds(text);
  EXPECT_NEAR((b.x0 + b.x1) / 2, 100, 4.0f);
  // The given y is the baseline, where these letters stand, so the lowest point of the outline is
  // there and the text rises toward smaller y.
  EXPECT_NEAR(b.y1, 60, 1.0f);
  EXPECT_LT(b.y0, 60 - 29);  // the accent stands above the capital
  // The four bytes are one valid UTF-8 code, U+E0000, so they must be read as a single character
  // and not as four.
  EXPECT_EQ(RasterTextMeasure(font, "H\xF3\xA0\x80\x80", 40).width, RasterTextMeasure(font, "H", 40).width);
  RasterMask ink = RasterPathFillMask(text, 200, 100);
  EXPECT_GT(MaskSum(ink), 100.0f);
  RasterFont missing;
  EXPECT_FALSE(RasterFontLoad(missing, TestHomeDir() + "/no-such-font.ttf"));
  // A font that failed to load can still be used: it gives an empty path.
  EXPECT_EQ(RasterTextPath(missing, "H", 40, 0, 0).contours.size(), 0u);
}

}  // namespace
