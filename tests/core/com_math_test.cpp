/*
 * Checks rounding, sign, vector, plane, line, angle and intersection helpers against small inputs
 * whose results can be worked out by hand. Where many inputs share a rule, a local table runs
 * through one loop and the failing input is printed. Many helpers write through pointers, so some
 * cases fill the output with a marker such as 7 first and then check that a refused or degenerate
 * call left it alone. The last case feeds a scripted random generator to the range helper and has
 * to uninstall it afterwards.
 */
#include "core/com_math.h"
#include "core/com_misc_utils.h"

#include "tests/core/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = COM_MATH_PI;

float Deg(float d) { return d * kPi / 180.0f; }

// Distance on the circle, so that a result just below 2*pi counts as 0.
float CircleDistance(float a, float b) {
  // fmod drops whole turns, then the shorter way round is taken: 350 and 10 degrees are 340 apart
  // one way, so the result is 20 degrees.
  float d = std::fmod(std::fabs(a - b), 2 * kPi);
  return std::fmin(d, 2 * kPi - d);
}

TEST(ComMathRound, HalfGoesTowardZero) {
  // The halves are exact in binary, so they test the tie rule itself: 2.5 goes to 2, while 2.51 is
  // past the tie and goes to 3. The negative rows mirror this, and the int, double and long
  // variants must agree.
  struct Case {
    float in;
    int out;
  } cases[] = {{2.5f, 2}, {-2.5f, -2}, {-2.51f, -3}, {0.5f, 0}, {-0.5f, 0}, {2.6f, 3},
               {-2.6f, -3}, {0.0f, 0}, {3.0f, 3},  {-3.0f, -3}, {0.49f, 0}, {1.51f, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(ComMathRound(c.in), c.out) << c.in;
    EXPECT_EQ(ComMathRoundDouble(c.in), c.out) << c.in;
    EXPECT_EQ(ComMathRoundLong(c.in), c.out) << c.in;
  }
}

TEST(ComMathRound, UnsignedAndTruncate) {
  // A negative input gives 0 instead of wrapping to a huge unsigned number.
  EXPECT_EQ(ComMathRoundFloatToUnsignedLong(-3.7f), 0UL);
  EXPECT_EQ(ComMathRoundFloatToUnsignedLong(3.5f), 3UL);
  EXPECT_EQ(ComMathRoundFloatToUnsignedLong(3.7f), 4UL);
  // The result is rounded, not cut off: 1.23456 * 1000 is 1234.56, which becomes 1235 and then
  // 1.235.
  EXPECT_FLOAT_EQ(ComMathTruncateFloat(1.23456f, 3), 1.235f);
  EXPECT_FLOAT_EQ(ComMathTruncateFloat(-1.2345f, 3), -1.234f);  // the half goes toward zero

  LogCapture log;
  // An unsupported number of places returns the input unchanged and logs the reason.
  EXPECT_FLOAT_EQ(ComMathTruncateFloat(1.23456f, 2), 1.23456f);
  EXPECT_TRUE(log.Has("ComMathTruncateFloat", "Num decimal places = 2 not implemented yet"));
}

TEST(ComMathSigns, Table) {
  EXPECT_EQ(ComMathGetSignFloat(-0.1f), -1);
  EXPECT_EQ(ComMathGetSignFloat(0.1f), 1);
  EXPECT_EQ(ComMathGetSignFloat(0.0f), 0);
  // NaN is neither above nor below zero, so it is given the sign 0.
  EXPECT_EQ(ComMathGetSignFloat(std::nanf("")), 0);
  // Zero counts as having the same sign as either side.
  EXPECT_EQ(ComMathSameSignFloat(0.0f, -1.0f), 1);
  EXPECT_EQ(ComMathSameSignFloat(0.0f, 1.0f), 1);
  EXPECT_EQ(ComMathSameSignFloat(-2.0f, 1.0f), 0);
  EXPECT_EQ(ComMathAbs(-4), 4);
  EXPECT_FLOAT_EQ(ComMathFabs(-4.5f), 4.5f);
  EXPECT_DOUBLE_EQ(ComMathDabs(-4.25), 4.25);
}

TEST(ComMathVectors, NormaliseLeavesZeroAlone) {
  // The length is 5, so the components become 3/5 and 4/5.
  _Vector3d v = {3, 0, 4};
  ComMathNormaliseVector(&v);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);
  // A zero vector has no direction, and dividing by its length would give NaN; it has to stay
  // zero.
  _Vector3d zero = {0, 0, 0};
  ComMathNormaliseVector(&zero);
  EXPECT_EQ(zero.x, 0.0f);
  _Vector3d out = {7, 7, 7};
  ComMathNormaliseVector2(&out, &zero);
  EXPECT_EQ(out.x, 7.0f);  // untouched for a zero vector
  _Vector3d in = {0, -2, 0};
  ComMathNormaliseVector2(&out, &in);
  EXPECT_FLOAT_EQ(out.y, -1.0f);
  ComMathNormaliseVector(nullptr);

  float x = 0, y = 5, z = 0;
  ComMathUnifyNormal(&x, &y, &z);
  EXPECT_FLOAT_EQ(y, 1.0f);
  // Reset to 5 so that a partial normalisation by one of the null calls would show.
  y = 5;
  ComMathUnifyNormal(nullptr, &y, &z);  // any null pointer: nothing changes
  ComMathUnifyNormal(&x, nullptr, &z);
  ComMathUnifyNormal(&x, &y, nullptr);
  EXPECT_EQ(y, 5.0f);

  _Vector3d a = {1, 0, 0}, b = {0, 1, 0}, c;
  ComMathCrossProduct(&c, &a, &b);
  EXPECT_FLOAT_EQ(c.z, 1.0f);
  EXPECT_FLOAT_EQ(ComMathDotProduct(&a, &b), 0.0f);
  _Vector3d m = {1, 2, 2};
  EXPECT_FLOAT_EQ(ComMathSquareMagnitude(&m), 9.0f);
  EXPECT_FLOAT_EQ(ComMathMagnitude(&m), 3.0f);
  _Vector3d half;
  ComMathInterpolateTwoVectors(&a, &b, 0.5f, &half);
  EXPECT_FLOAT_EQ(half.x, 0.5f);
  EXPECT_FLOAT_EQ(half.y, 0.5f);
}

TEST(ComMathPlanes, FromPointsDistanceAndNormal) {
  // All three points lie at z = 2 and turn counter-clockwise seen from +z, so the normal is (0, 0,
  // 1) and d is -2.
  _Vector3d p0 = {0, 0, 2}, p1 = {1, 0, 2}, p2 = {0, 1, 2};
  _ComMathPlane plane;
  ComMathGetPlaneFromThreePoints(&p0, &p1, &p2, &plane);
  EXPECT_FLOAT_EQ(plane.c, 1.0f);
  EXPECT_FLOAT_EQ(plane.d, -2.0f);
  _Vector3d q = {5, 5, 5};
  EXPECT_FLOAT_EQ(ComMathGetPlanePointDotProduct(&plane, &q), 3.0f);
  // The same plane with its equation doubled. For q the raw sum is 2 * 5 - 4 = 6, and dividing by
  // the normal's length 2 gives the true distance 3.
  _ComMathPlane scaled = {0, 0, 2, -4};
  EXPECT_FLOAT_EQ(ComMathGetDistanceFromPointToPlane(&scaled, &q), 3.0f);
  _Vector3d n;
  ComMathGetPlaneNormal(&scaled, &n);
  EXPECT_FLOAT_EQ(n.z, 1.0f);
  ComMathGetPlaneNormal(&scaled, nullptr);
  ComMathGetPlaneNormal(nullptr, &n);
  EXPECT_FLOAT_EQ(n.z, 1.0f);
  ComMathNormalisePlane(&scaled);
  EXPECT_FLOAT_EQ(scaled.d, -2.0f);
  // Without a normal there is no length to divide by, and the distance is reported as 0.
  _ComMathPlane flat = {0, 0, 0, 1};
  EXPECT_EQ(ComMathGetDistanceFromPointToPlane(&flat, &q), 0.0f);
  EXPECT_EQ(ComMathGetPlanePointDotProduct(nullptr, &q), 0.0f);
}

TEST(ComMathLines, SidesAndDistances) {
  _Vector2d a = {0, 0}, b = {2, 0}, above = {1, 1}, below = {1, -1}, on = {5, 0};
  float s1 = ComMathGetSideOfLineAPointIsOn2D(&above, &a, &b);
  float s2 = ComMathGetSideOfLineAPointIsOn2D(&below, &a, &b);
  // The product is positive when the two sides have opposite signs, without fixing which side is
  // the positive one.
  EXPECT_GT(s1 * -s2, 0.0f);
  EXPECT_EQ(ComMathGetSideOfLineAPointIsOn2D(&on, &a, &b), 0.0f);
  // The side value grows with the length of the line, here 2, so dividing by that length turns it
  // into a distance.
  EXPECT_FLOAT_EQ(ComMathGetDistanceAndSideOfPointFromLine2D(&above, &a, &b), s1 / 2);
  // Both line points are the same, so there is no length to divide by; a fixed factor of 100000
  // takes its place.
  EXPECT_FLOAT_EQ(ComMathGetDistanceAndSideOfPointFromLine2D(&above, &a, &a),
                  ComMathGetSideOfLineAPointIsOn2D(&above, &a, &a) * 100000.0f);
  EXPECT_FLOAT_EQ(ComMathGetLineLength2D(3.0f, 4.0f), 5.0f);
  EXPECT_FLOAT_EQ(ComMathGetLineLength2D(1.0f, 1.0f, 4.0f, 5.0f), 5.0f);

  _Vector3d p = {0, 3, 0}, d = {2, 0, 0}, zero = {0, 0, 0};
  // The line runs along x at y = 3, so the origin is 3 away and the square is 9. A zero direction
  // gives a very large distance instead, and a null pointer gives 0.
  EXPECT_DOUBLE_EQ(ComMathDistOriginToLineSquared(&p, &d), 9.0);
  EXPECT_DOUBLE_EQ(ComMathDistOriginToLineSquared(&p, &zero), 9999999999.0);
  EXPECT_DOUBLE_EQ(ComMathDistOriginToLineSquared(nullptr, &d), 0.0);
  _Vector3d q = {0, 1, 0};
  EXPECT_DOUBLE_EQ(ComMathDistFromPointToLineSquared(&q, &p, &d), 4.0);
  // This variant takes two points on the line, not a point and a direction: la and lb both lie at
  // y = 3, so q at y = 1 is 2 away.
  _Vector3d la = {0, 3, 0}, lb = {1, 3, 0};
  EXPECT_DOUBLE_EQ(ComMathDistFromPointToLineSquared2(&q, &la, &lb), 4.0);
}

TEST(ComMathAngles, DirectionTable) {
  // Angles start at +x and grow toward +y, within 0 up to but not including 2*pi. The zero
  // direction is defined as 0.
  struct Case {
    float dx, dy, angle;
  } cases[] = {{0, 0, 0},          {1, 0, 0},         {-1, 0, kPi},       {0, 1, kPi / 2},
               {0, -2, 3 * kPi / 2}, {-1, -1, 5 * kPi / 4}, {1, 1, kPi / 4}, {1, -1, 7 * kPi / 4},
               {-1, 1, 3 * kPi / 4}};
  for (const Case& c : cases) {
    float a = ComMathGetAngleFromDirection(c.dx, c.dy);
    EXPECT_NEAR(a, c.angle, 1e-5f) << c.dx << "," << c.dy;
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 2 * kPi);
  }
  EXPECT_NEAR(ComMathGetAngleBetweenTwoPoints(1, 1, 1, 3), kPi / 2, 1e-6f);
}

TEST(ComMathAngles, WrappingAndDifferences) {
  float a = -kPi / 2;
  ComMathKeepAngleBetween0AndTwoPi(&a);
  EXPECT_NEAR(a, 3 * kPi / 2, 1e-5f);
  a = 4.0f;
  ComMathKeepAngleBetweenMinusPiAndPi(&a);
  EXPECT_NEAR(a, 4.0f - 2 * kPi, 1e-5f);
  a = -4.0f;
  ComMathKeepAngleBetweenMinusPiAndPi(&a);
  EXPECT_NEAR(a, 2 * kPi - 4.0f, 1e-5f);
  float d = 725;
  ComMathKeepAngleBetween0And360(&d);
  EXPECT_FLOAT_EQ(d, 5);
  d = 180;
  ComMathKeepAngleBetweenMinus180And180(&d);
  // The range is half open: 180 itself wraps to -180, so the two names for that direction give one
  // value.
  EXPECT_FLOAT_EQ(d, -180);
  // Subtracting 360 from infinity leaves infinity, so a loop that steps down turn by turn would
  // never end.
  float inf = INFINITY;
  ComMathKeepAngleBetween0And360(&inf);  // must return
  ComMathKeepAngleBetween0And360(nullptr);

  // The result is the first angle minus the second, wrapped to the short way: 10 - 350 is -340,
  // which becomes +20.
  EXPECT_NEAR(ComMathGetDifferenceBetweenAnglesCenterPiRad(Deg(10), Deg(350)), Deg(20), 1e-5f);
  EXPECT_NEAR(ComMathGetDifferenceBetweenAnglesCenterPiRad(Deg(350), Deg(10)), Deg(-20), 1e-5f);
  EXPECT_NEAR(ComMathGetDifferenceBetweenAnglesCenterPiRad(Deg(90), Deg(30)), Deg(60), 1e-5f);
}

TEST(ComMathAngles, AverageTakesTheShortArc) {
  struct Case {
    float a, b, mid;
  } cases[] = {{350, 10, 0}, {10, 350, 0}, {30, 90, 60}, {90, 30, 60}, {200, 300, 250}, {170, 340, 255},
               {300, 100, 20}};
  // For 300 and 100 the plain mean is 200, but they are 200 degrees apart, more than half a turn,
  // so the middle of the short arc lies opposite: 200 + 180 - 360 = 20. For 170 and 340 the gap is
  // 170 and the plain mean 255 stands.
  for (const Case& c : cases) {
    float m = ComMathAverage2AngsRad(Deg(c.a), Deg(c.b));
    EXPECT_LT(CircleDistance(m, Deg(c.mid)), 1e-4f) << c.a << " and " << c.b << " gave " << m;
    EXPECT_GE(m, 0.0f);
    EXPECT_LT(m, 2 * kPi);
  }
}

// Inputs far outside a turn are wrapped, not stepped down a turn at a time.
TEST(ComMathAngles, AverageOfHugeAnglesReturns) {
  // At 1e9 neighbouring floats are 64 apart, so taking off 2*pi once rounds back to the same
  // value. Just the range is checked, because at this size a float no longer fixes an angle.
  for (float a : {1e9f, -1e9f, 3e38f, -3e38f}) {
    float m = ComMathAverage2AngsRad(a, 0.0f);
    EXPECT_GE(m, 0.0f) << a;
    EXPECT_LT(m, 2 * kPi) << a;
  }
}

TEST(ComMathIntersections, TwoSidedAndOneSided) {
  _Vector3d a = {0, 0, 0}, b = {1, 0, 0}, c = {0, 1, 0};  // normal (b-a)x(c-b) points to +z
  _Vector3d from_front = {0.25f, 0.25f, 5}, down = {0, 0, -1};
  _Vector3d from_back = {0.25f, 0.25f, -5}, up = {0, 0, 1};
  float t = -1, u = -1, v = -1;
  // The line starts at z = -5 and meets the triangle at z = 0, hence t = 5. The hit point is a + u
  // * (b - a) + v * (c - a), so u and v are both 0.25.
  EXPECT_EQ(ComMathDoesLineIntersectTriangle(&from_back, &up, &a, &b, &c, &t, &u, &v), 1);
  EXPECT_FLOAT_EQ(t, 5.0f);
  EXPECT_FLOAT_EQ(u, 0.25f);
  EXPECT_FLOAT_EQ(v, 0.25f);
  _Vector3d hit = {9, 9, 9};
  // This helper takes the triangle first and the line after it, the reverse of the call above, and
  // accepts hits from the side the normal points to.
  EXPECT_EQ(ComMathLineIntersectLine(&a, &b, &c, &from_back, &up, &hit), 0);  // hit from behind
  EXPECT_EQ(ComMathLineIntersectLine(&a, &b, &c, &from_front, &down, &hit), 1);
  EXPECT_FLOAT_EQ(hit.x, 0.25f);
  EXPECT_FLOAT_EQ(hit.z, 0.0f);

  // A line (not a ray): behind the origin still counts, with a negative t.
  EXPECT_EQ(ComMathDoesLineIntersectTriangle(&from_back, &down, &a, &b, &c, &t, &u, &v), 1);
  EXPECT_FLOAT_EQ(t, -5.0f);
  // Outside the triangle: u stored before its test fails.
  _Vector3d outside = {2, 0.1f, 5};
  // Reset first: with the old v of 0.25 the sum below can exceed 1 only if the failed call wrote a
  // new u.
  u = -1;
  EXPECT_EQ(ComMathDoesLineIntersectTriangle(&outside, &down, &a, &b, &c, &t, &u, &v), 0);
  EXPECT_GT(u + v, 1.0f);
  EXPECT_EQ(ComMathLineIntersectLine(&a, &b, &c, &outside, &down, &hit), 0);
  // Parallel to the triangle.
  _Vector3d along = {1, 0, 0};
  EXPECT_EQ(ComMathDoesLineIntersectTriangle(&from_front, &along, &a, &b, &c, &t, &u, &v), 0);
  // A hit, but any one pointer null: no hit and nothing written.
  for (int missing = 0; missing < 8; missing++) {
    const _Vector3d* in[5] = {&from_front, &down, &a, &b, &c};
    float got[3] = {7, 7, 7};
    float* out[3] = {&got[0], &got[1], &got[2]};
    if (missing < 5)
      in[missing] = nullptr;
    else
      out[missing - 5] = nullptr;
    EXPECT_EQ(ComMathDoesLineIntersectTriangle(in[0], in[1], in[2], in[3], in[4], out[0], out[1], out[2]), 0)
        << missing;
    EXPECT_EQ(got[0] + got[1] + got[2], 21.0f) << missing;
  }

  _Vector3d n = {0, 0, 1};
  // a, b, c runs counter-clockwise around +z and matches n; swapping two corners reverses the
  // turn.
  EXPECT_EQ(check_same_clock_dir(&a, &b, &c, &n), 1);
  EXPECT_EQ(check_same_clock_dir(&a, &c, &b, &n), 0);
}

int next_values[8];
int next_index = 0;
// Wraps after eight values, so a test has to reset next_index to know which value comes first.
int Scripted() { return next_values[next_index++ % 8]; }

TEST(ComMathRanges, VectorFromRangeDrawsXThenYThenZ) {
  // Ranges of 1..2 draw with steps of 0.001: values 100, 200, 300 give 1.1, 1.2, 1.3.
  next_values[0] = 100;
  next_values[1] = 200;
  next_values[2] = 300;
  next_index = 0;
  ComMiscSetRandomGenerator(Scripted);
  _ComMathRange3Var r = {1, 2, 1, 2, 1, 2};
  _Vector3d out;
  ComMathSetVector3dFromRange3Var(&out, &r);
  // Passing null takes the script out again, so that it does not serve later tests.
  ComMiscSetRandomGenerator(nullptr);
  EXPECT_FLOAT_EQ(out.x, 1.1f);
  EXPECT_FLOAT_EQ(out.y, 1.2f);
  EXPECT_FLOAT_EQ(out.z, 1.3f);

  _ComMathRange3Var off = {0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ComMathCheckIfRange3VarActive(&off), 0);
  // An axis counts as active when its maximum is above its minimum, so 3 to 1 on y does not. One
  // active axis is enough, as z_only shows.
  _ComMathRange3Var backwards = {0, 0, 3, 1, 0, 0};
  EXPECT_EQ(ComMathCheckIfRange3VarActive(&backwards), 0);
  _ComMathRange3Var z_only = {0, 0, 0, 0, -1, 1};
  EXPECT_EQ(ComMathCheckIfRange3VarActive(&z_only), 1);
  EXPECT_EQ(ComMathCheckIfRange3VarActive(nullptr), 0);
}

}  // namespace
