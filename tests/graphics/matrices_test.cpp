// Matrices and quaternions: the row-vector convention, products, inverse,
// rotations and the quaternion conversions.
#include "graphics/com_gl_matrices.h"

#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Default absolute tolerance for the helpers below. Tests pass 0 where a result must match
// exactly, such as copies and overwritten arguments, and 1e-4 where rounding builds up, as in
// inverses and interpolation. Expected values are either worked out by hand or built from simpler
// matrices and quaternions that are tested on their own.
constexpr float kEps = 1e-5f;

void ExpectMatrixNear(const _ComGlDxMatrix& a, const _ComGlDxMatrix& b, float eps = kEps) {
  for (int i = 0; i < 16; i++) EXPECT_NEAR(a.m[i], b.m[i], eps) << "element " << i;
}

void ExpectVecNear(const _Vector3d& v, float x, float y, float z, float eps = kEps) {
  EXPECT_NEAR(v.x, x, eps);
  EXPECT_NEAR(v.y, y, eps);
  EXPECT_NEAR(v.z, z, eps);
}

// Compares component by component, so sign matters: q and -q are the same rotation but do not
// match here.
void ExpectQuatNear(const _ComGlQuat& q, float x, float y, float z, float w, float eps = kEps) {
  EXPECT_NEAR(q.x, x, eps);
  EXPECT_NEAR(q.y, y, eps);
  EXPECT_NEAR(q.z, z, eps);
  EXPECT_NEAR(q.w, w, eps);
}

// The ordinary matrix product A x B (row-major), through the module's out = b x a.
_ComGlDxMatrix Times(const _ComGlDxMatrix& a, const _ComGlDxMatrix& b) {
  _ComGlDxMatrix out;
  // The operands are swapped on purpose. With row vectors, Times(a, b) is the matrix that applies
  // a first and then b.
  ComGlDxMatricesMultiplyMatrixByMatrix(&out, &b, &a);
  return out;
}

_ComGlDxMatrix RotX(float a) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetRotateXMatrixRad(&m, a);
  return m;
}
_ComGlDxMatrix RotY(float a) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetRotateYMatrixRad(&m, a);
  return m;
}
_ComGlDxMatrix RotZ(float a) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetRotateZMatrixRad(&m, a);
  return m;
}

TEST(Matrices, LayoutAndSimpleMatrices) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetTranslateMatrix(&m, 4, 5, 6);
  // Row vectors put the translation in the last row, elements 12 to 14.
  EXPECT_EQ(m.m[12], 4);
  EXPECT_EQ(m.m[13], 5);
  EXPECT_EQ(m.m[14], 6);
  EXPECT_EQ(m.m[15], 1);
  _Vector3d v = {1, 2, 3};
  ComGlDxMatricesTransformVectorByMatrix(&v, &m);
  ExpectVecNear(v, 5, 7, 9);

  // A null vector gives the identity, and the old translation of (4, 5, 6) must be gone from m.
  ComGlDxMatricesSetTranslateMatrixVec3(&m, nullptr);
  _ComGlDxMatrix id;
  ComGlDxMatricesSetIdentityMatrix(&id);
  ExpectMatrixNear(m, id, 0);

  ComGlDxMatricesSetScaleMatrix(&m, 2, 3, 4);
  ComGlDxMatricesTransformVectorByMatrix3(1, 1, 1, &v, &m);
  ExpectVecNear(v, 2, 3, 4);

  _ComGlDxMatrix3x3 m3;
  ComGlDxMatricesSetIdentityMatrix3x3(&m3);
  // Multiples of 4 (0, 4, 8) are the diagonal of a 3x3 matrix.
  for (int i = 0; i < 9; i++) EXPECT_EQ(m3.m[i], (i % 4 == 0) ? 1.0f : 0.0f);

  _ComGlDxMatricesDxMatrix dx;
  ComGlDxMatricesSetTranslateMatrix(&m, 7, 8, 9);
  // The converters take the source first and the destination second, the reverse of the setters
  // and the multiply.
  ComGlDxMatricesConvertToDxMatrix(&m, &dx);
  _ComGlDxMatrix back;
  ComGlDxMatricesConvertFromDxMatrix(&dx, &back);
  ExpectMatrixNear(back, m, 0);

  EXPECT_EQ(ComGlDxMatricesSetIdentityMatrix(nullptr), nullptr);
  EXPECT_EQ(ComGlDxMatricesMultiplyMatrixByMatrix(nullptr, &m, &m), nullptr);
}

// Positive angles turn X into Y, Y into Z and Z into X. A transposed matrix would give -1 in place
// of each 1, so this fixes the direction of rotation as well as the axis.
TEST(Matrices, RotateZNinetyDegreesTurnsXIntoY) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetRotateZMatrixDeg(&m, 90);
  _Vector3d v = {1, 0, 0};
  ComGlDxMatricesTransformVectorByMatrix(&v, &m);
  ExpectVecNear(v, 0, 1, 0);
  ComGlDxMatricesSetRotateXMatrixDeg(&m, 90);
  v = {0, 1, 0};
  ComGlDxMatricesTransformVectorByMatrix(&v, &m);
  ExpectVecNear(v, 0, 0, 1);
  ComGlDxMatricesSetRotateYMatrixDeg(&m, 90);
  v = {0, 0, 1};
  ComGlDxMatricesTransformVectorByMatrix(&v, &m);
  ExpectVecNear(v, 1, 0, 0);
}

TEST(Matrices, ProductAppliesTheSecondArgumentFirst) {
  // Translate, then scale by 2: (1, 0, 0) goes to ((1 + 1) * 2, 2 * 2, 3 * 2).
  _ComGlDxMatrix t, s, out;
  ComGlDxMatricesSetTranslateMatrix(&t, 1, 2, 3);
  ComGlDxMatricesSetScaleMatrix(&s, 2, 2, 2);
  // The translation is the second argument, so it acts first.
  ComGlDxMatricesMultiplyMatrixByMatrix(&out, &s, &t);
  // The last row is the translation after scaling: 1 * 2, 2 * 2, 3 * 2. In the opposite order it
  // would stay 1, 2, 3.
  const float expected[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 2, 4, 6, 1};
  for (int i = 0; i < 16; i++) EXPECT_FLOAT_EQ(out.m[i], expected[i]) << i;

  // Results may be written over either argument.
  _ComGlDxMatrix over_a = s, over_b = t;
  // Writing into an operand only works if no input element is overwritten before its last use. The
  // next test depends on this when it accumulates into m.
  ComGlDxMatricesMultiplyMatrixByMatrix(&over_a, &over_a, &t);
  ComGlDxMatricesMultiplyMatrixByMatrix(&over_b, &s, &over_b);
  ExpectMatrixNear(over_a, out, 0);
  ExpectMatrixNear(over_b, out, 0);
}

TEST(Matrices, BuildingXThenYThenZRotatesInThatOrder) {
  const float rx = 0.3f, ry = -0.7f, rz = 1.1f;
  _ComGlDxMatrix m, r;
  ComGlDxMatricesSetIdentityMatrix(&m);
  r = RotX(rx);
  // Each new rotation goes in as the first argument, which adds it after those already in m.
  ComGlDxMatricesMultiplyMatrixByMatrix(&m, &r, &m);
  r = RotY(ry);
  ComGlDxMatricesMultiplyMatrixByMatrix(&m, &r, &m);
  r = RotZ(rz);
  ComGlDxMatricesMultiplyMatrixByMatrix(&m, &r, &m);

  // Declarators are initialised from left to right, so once copies the starting value before step
  // is transformed.
  _Vector3d step = {0.5f, -2.0f, 1.5f}, once = step;
  r = RotX(rx);
  ComGlDxMatricesTransformVectorByMatrix(&step, &r);
  r = RotY(ry);
  ComGlDxMatricesTransformVectorByMatrix(&step, &r);
  r = RotZ(rz);
  ComGlDxMatricesTransformVectorByMatrix(&step, &r);
  // One transform by the combined matrix has to equal the three separate ones.
  ComGlDxMatricesTransformVectorByMatrix(&once, &m);
  ExpectVecNear(once, step.x, step.y, step.z);
}

TEST(Matrices, ClosedFormRotationsEqualTheirProducts) {
  const float x = 0.4f, y = 1.2f, z = -0.8f;
  _ComGlDxMatrix xyz;
  ComGlDxMatricesSetRotationXYZMatrixRad(&xyz, x, y, z);
  // The closed forms turn the opposite way from the single-axis matrices, hence the negated
  // angles. The order is X, then Y, then Z.
  ExpectMatrixNear(xyz, Times(Times(RotX(-x), RotY(-y)), RotZ(-z)));

  _ComGlDxMatrix deg;
  ComGlDxMatricesSetRotationXYZMatrixDeg(&deg, 30, 45, 60);
  _Vector3d r = {30, 45, 60};
  _ComGlDxMatrix vec;
  ComGlDxMatricesSetRotationXYZMatrixDegVec3(&vec, &r);
  // Zero tolerance: the vector form must give exactly the numbers of the three-float form.
  ExpectMatrixNear(deg, vec, 0);
  ComGlDxMatricesSetRotationXYZMatrixRadVec3(&vec, nullptr);
  _ComGlDxMatrix id;
  ComGlDxMatricesSetIdentityMatrix(&id);
  ExpectMatrixNear(vec, id, 0);

  _ComGlDxMatrix zyx;
  // The arguments are still given as x, y, z although Z is applied first: 20, -35, 70 becomes
  // RotZ(-70), RotY(35), RotX(-20).
  ComGlDxMatricesSetRotationZYXMatrixDeg(&zyx, 20, -35, 70);
  const float d = COM_GL_DEG_TO_RAD;
  ExpectMatrixNear(zyx, Times(Times(RotZ(-70 * d), RotY(35 * d)), RotX(-20 * d)));
}

TEST(Matrices, InverseAndItsSingularThreshold) {
  _ComGlDxMatrix m, inv, id;
  ComGlDxMatricesSetIdentityMatrix(&id);
  // Neither 0 nor 1, so both results below prove that the flag was written.
  char ok = 9;

  // The determinant of this scale is 0.0004, which counts as singular, while 0.0005 below is
  // accepted. The cut-off lies between them, so small but valid scales can be refused.
  ComGlDxMatricesSetScaleMatrix(&m, 0.0004f, 1, 1);
  ComGlDxMatricesCalcInverseMatrix(&inv, &m, &ok);
  EXPECT_EQ(ok, 0);
  // A refused matrix yields the identity, so a caller that ignores the flag still gets defined
  // numbers, though not an inverse.
  ExpectMatrixNear(inv, id, 0);

  ComGlDxMatricesSetScaleMatrix(&m, 0.0005f, 1, 1);
  ComGlDxMatricesCalcInverseMatrix(&inv, &m, &ok);
  EXPECT_EQ(ok, 1);
  // 1 / 0.0005 = 2000, with a wider tolerance because the value is large.
  EXPECT_NEAR(inv.m[0], 2000.0f, 0.01f);

  // A general affine matrix times its inverse is the identity.
  _ComGlDxMatrix rot, tr, s, a;
  ComGlDxMatricesSetRotationXYZMatrixRad(&rot, 0.3f, 0.9f, -1.4f);
  ComGlDxMatricesSetTranslateMatrix(&tr, 3, -4, 5);
  ComGlDxMatricesSetScaleMatrix(&s, 2, 0.5f, 1.5f);
  // Scale, then rotate, then translate. The determinant is 2 * 0.5 * 1.5 = 1.5, far above the
  // cut-off.
  a = Times(Times(s, rot), tr);
  // The flag is optional and may be null.
  ComGlDxMatricesCalcInverseMatrix(&inv, &a, nullptr);
  ExpectMatrixNear(Times(a, inv), id, 1e-4f);
  ExpectMatrixNear(Times(inv, a), id, 1e-4f);
}

TEST(Matrices, ProjectiveDivideOnlyWhenWIsNotZero) {
  _ComGlDxMatrix m;
  ComGlDxMatricesSetIdentityMatrix(&m);
  // With the rest of the matrix an identity, w equals m[15]. At 0 the divide is skipped and the
  // point comes out unchanged; at 2 every coordinate is halved.
  m.m[15] = 0;
  _Vector3d v = {1, 2, 3}, out;
  ComGlDxMatricesTransformVectorByMatrix2(&v, &out, &m);
  ExpectVecNear(out, 1, 2, 3);
  m.m[15] = 2;
  // Source and destination may be the same vector here, unlike in the 2D version tested next.
  ComGlDxMatricesTransformVectorByMatrix2(&v, &v, &m);
  ExpectVecNear(v, 0.5f, 1, 1.5f);

  _Vector2d p = {1, 2}, q;
  ComGlDxMatricesSetTranslateMatrix(&m, 10, 20, 30);
  // Only the x and y translations matter: 1 + 10 and 2 + 20. The 30 has no effect.
  ComGlDxMatricesTransformVector2dByMatrix2(&p, &q, &m);
  EXPECT_FLOAT_EQ(q.x, 11);
  EXPECT_FLOAT_EQ(q.y, 22);
}

TEST(Matrices, TwoDimensionalTransformRefusesTheSameObject) {
  // These tests have no fixture to clear the log, so a message from an earlier test could
  // otherwise satisfy the check.
  TestLogReset();
  _ComGlDxMatrix m;
  ComGlDxMatricesSetTranslateMatrix(&m, 10, 20, 30);
  _Vector2d p = {1, 2};
  // The call is logged and p keeps its value, so a caller needs a separate output vector. The
  // logged name has no 2 at the end.
  ComGlDxMatricesTransformVector2dByMatrix2(&p, &p, &m);
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 2);
  EXPECT_TRUE(TestLogHas("( ComGlDxMatricesTransformVector2dByMatrix )    Not implemented")) << TestLogLines();
}

TEST(Matrices, LinearInterpolationPerElement) {
  _ComGlDxMatrix a, b, out;
  ComGlDxMatricesSetTranslateMatrix(&a, 0, 0, 0);
  ComGlDxMatricesSetTranslateMatrix(&b, 4, 8, -2);
  // Each element is a + (b - a) * t, for example 0 + (-2 - 0) * 0.25 = -0.5. Blending rotations
  // this way does not in general give a rotation; the quaternion interpolation below is for that.
  ComGlDxMatricesLinearInterpolateTwoMatrices(&a, &b, 0.25f, &out);
  EXPECT_FLOAT_EQ(out.m[12], 1);
  EXPECT_FLOAT_EQ(out.m[13], 2);
  EXPECT_FLOAT_EQ(out.m[14], -0.5f);
  EXPECT_FLOAT_EQ(out.m[0], 1);
}

TEST(Quaternions, NormaliseAndMagnitude) {
  _ComGlQuat zero = {0, 0, 0, 0};
  // Dividing by a length of zero would give NaN, so a zero quaternion has to stay zero.
  ComGlQuatsNormaliseQuat(&zero);
  ExpectQuatNear(zero, 0, 0, 0, 0, 0);
  _ComGlQuat q = {0, 0, 2, 0};
  EXPECT_FLOAT_EQ(ComGlQuatsGetQuatMagnitude(&q), 2);
  ComGlQuatsNormaliseQuat(&q);
  ExpectQuatNear(q, 0, 0, 1, 0, 0);
}

TEST(Quaternions, AxisAngleBothWays) {
  _ComGlQuat id = {0, 0, 0, 1};
  _Vector3d axis = {9, 9, 9};
  float angle = 9;
  // Without a rotation there is no axis, so the result is a zero vector and not a unit one. The 9s
  // show that both outputs are written.
  ComGlQuatsGetAxisAndAngleFromQuatRad(&id, &axis, &angle);
  EXPECT_FLOAT_EQ(angle, 0);
  ExpectVecNear(axis, 0, 0, 0, 0);

  _Vector3d z = {0, 0, 5};
  _ComGlQuat q;
  // A quaternion holds the half angle: for 90 degrees, z = sin 45 and w = cos 45, both the square
  // root of 0.5.
  ComGlQuatsGetQuatFromAxisAngleDeg(&z, 90, &q);
  ExpectVecNear(z, 0, 0, 1);  // normalised in place
  ExpectQuatNear(q, 0, 0, std::sqrt(0.5f), std::sqrt(0.5f));
  ComGlQuatsGetAxisAndAngleFromQuatDeg(&q, &axis, &angle);
  EXPECT_NEAR(angle, 90, 1e-3f);
  ExpectVecNear(axis, 0, 0, 1);

  // A quaternion a rounding step beyond unit length still gives a number.
  _ComGlQuat over = {0, 0, 0, 1.0000001f};
  // The arc cosine has no value for w above 1 and would return NaN.
  ComGlQuatsGetAxisAndAngleFromQuatRad(&over, &axis, &angle);
  EXPECT_FALSE(std::isnan(angle));
}

TEST(Quaternions, MatrixConversions) {
  _ComGlDxMatrix id;
  ComGlDxMatricesSetIdentityMatrix(&id);
  _ComGlQuat q;
  ComGlQuatsGetQuatFromRotationMatrix(&id, &q);
  ExpectQuatNear(q, 0, 0, 0, 1);

  // 180 degrees about X: the trace is -1, so the quaternion comes from the X branch.
  _ComGlDxMatrix half = RotX(static_cast<float>(M_PI));
  // At a half turn w is 0, so x, y and z cannot be found by dividing by w. The Y and Z cases below
  // cover the other two axes.
  ComGlQuatsGetQuatFromRotationMatrix(&half, &q);
  ExpectQuatNear(q, 1, 0, 0, 0);
  _ComGlDxMatrix half_y = RotY(static_cast<float>(M_PI));
  ComGlQuatsGetQuatFromRotationMatrix(&half_y, &q);
  ExpectQuatNear(q, 0, 1, 0, 0);
  _ComGlDxMatrix half_z = RotZ(static_cast<float>(M_PI));
  ComGlQuatsGetQuatFromRotationMatrix(&half_z, &q);
  ExpectQuatNear(q, 0, 0, 1, 0);

  // A quaternion about Z gives the RotateZ matrix of the same angle.
  _Vector3d axis = {0, 0, 1};
  ComGlQuatsGetQuatFromAxisAngleRad(&axis, 0.6f, &q);
  _ComGlDxMatrix m;
  ComGlQuatsGetRotationMatrixFromQuat(&q, &m);
  // Ties the two halves of the module together: the same positive angle turns the same way in
  // both.
  ExpectMatrixNear(m, RotZ(0.6f));

  // Round trip of a general rotation.
  _ComGlDxMatrix r;
  ComGlDxMatricesSetRotationXYZMatrixRad(&r, 0.2f, -0.5f, 0.9f);
  ComGlQuatsGetQuatFromRotationMatrix(&r, &q);
  ComGlQuatsGetRotationMatrixFromQuat(&q, &m);
  // The matrices are compared and not the quaternions, since q and -q would both be correct.
  ExpectMatrixNear(m, r);
}

TEST(Quaternions, ProductsAndEulerForms) {
  _ComGlQuat i = {1, 0, 0, 0}, j = {0, 1, 0, 0}, k;
  // i times j is k, but j times i is -k, so swapping the arguments changes the result.
  ComGlQuatsMultiplyTwoQuats(&i, &j, &k);
  ExpectQuatNear(k, 0, 0, 1, 0, 0);
  ComGlQuatsMultiplyTwoQuats(&j, &i, &k);
  ExpectQuatNear(k, 0, 0, -1, 0, 0);

  _ComGlQuat e, ax;
  ComGlQuatsGetQuatFromEulerAnglesDeg(90, 0, 0, &e);
  _Vector3d x = {1, 0, 0};
  ComGlQuatsGetQuatFromAxisAngleDeg(&x, 90, &ax);
  ExpectQuatNear(e, ax.x, ax.y, ax.z, ax.w);

  // qx qy qz in that order.
  ComGlQuatsGetQuatFromEulerAnglesDeg(30, 40, 50, &e);
  _Vector3d y = {0, 1, 0}, z = {0, 0, 1};
  _ComGlQuat qx, qy, qz, xy, xyz;
  ComGlQuatsGetQuatFromAxisAngleDeg(&x, 30, &qx);
  ComGlQuatsGetQuatFromAxisAngleDeg(&y, 40, &qy);
  ComGlQuatsGetQuatFromAxisAngleDeg(&z, 50, &qz);
  ComGlQuatsMultiplyTwoQuats(&qx, &qy, &xy);
  // The Euler form has to equal (qx qy) qz. Any other grouping gives the same value, but any other
  // order does not.
  ComGlQuatsMultiplyTwoQuats(&xy, &qz, &xyz);
  ExpectQuatNear(e, xyz.x, xyz.y, xyz.z, xyz.w);

  _ComGlQuat ypr;
  // Yaw is the first argument and turns about Y; roll is the third and turns about X.
  ComGlQuatsGetQuatFromYawPitchAndRollDeg(90, 0, 0, &ypr);
  ExpectQuatNear(ypr, 0, std::sqrt(0.5f), 0, std::sqrt(0.5f));
  ComGlQuatsGetQuatFromYawPitchAndRollDeg(0, 0, 90, &ypr);
  ExpectQuatNear(ypr, std::sqrt(0.5f), 0, 0, std::sqrt(0.5f));
}

TEST(Quaternions, InterpolationTurnsPartOfTheWayAndKeepsTheTranslation) {
  _ComGlDxMatrix a, b, out;
  ComGlDxMatricesSetTranslateMatrix(&a, 1, 2, 3);
  b = RotZ(static_cast<float>(M_PI) / 2);
  // Only the rotation is blended. The translation stays that of the first matrix: (1, 2, 3), not
  // the halfway (0.5, 1, 1.5) towards b, which has none.
  ComGlQuatsInterpolateTwoMatrices(&a, &b, 0.5f, &out);
  _ComGlDxMatrix expected = RotZ(static_cast<float>(M_PI) / 4);
  // Elements 0 to 11 are the three rotation rows; the translation row is checked separately.
  for (int i = 0; i < 12; i++) EXPECT_NEAR(out.m[i], expected.m[i], 1e-4f) << i;
  EXPECT_FLOAT_EQ(out.m[12], 1);
  EXPECT_FLOAT_EQ(out.m[13], 2);
  EXPECT_FLOAT_EQ(out.m[14], 3);

  ComGlQuatsInterpolateTwoMatrices(&a, &b, 1.0f, &out);
  for (int i = 0; i < 12; i++) EXPECT_NEAR(out.m[i], b.m[i], 1e-4f) << i;

  _ComGlQuat qa = {0, 0, 0, 1}, qb, qh;
  _Vector3d z = {0, 0, 1};
  ComGlQuatsGetQuatFromAxisAngleDeg(&z, 90, &qb);
  ComGlQuatsInterpolateTwoQuats(&qa, &qb, 0.5f, &qh);
  // Halfway to 90 degrees is 45, and the quaternion stores half of that, 22.5 degrees or pi / 8.
  float s = std::sin(static_cast<float>(M_PI) / 8), c = std::cos(static_cast<float>(M_PI) / 8);
  ExpectQuatNear(qh, 0, 0, s, c, 1e-4f);
}

TEST(Matrices, PerspectiveAndLookAtLayout) {
  _ComGlDxMatrix p;
  // Field of view 90 degrees, aspect 2, near 1, far 3. So m[5] = 1 / tan 45 = 1, m[0] = 1 / 2,
  // m[10] = -(3 + 1) / (3 - 1) = -2 and m[14] = -2 * 3 * 1 / (3 - 1) = -3. The -1 in m[11] puts -z
  // into w for the perspective divide.
  ComGlDxMatricesSetPerspectiveMatrix(&p, 90, 2, 1, 3);
  EXPECT_NEAR(p.m[0], 0.5f, kEps);
  EXPECT_NEAR(p.m[5], 1.0f, kEps);
  EXPECT_NEAR(p.m[10], -2.0f, kEps);
  EXPECT_FLOAT_EQ(p.m[11], -1);
  EXPECT_NEAR(p.m[14], -3.0f, kEps);
  EXPECT_FLOAT_EQ(p.m[15], 0);

  // The eye goes to the origin and the target lies down the eye's -z axis.
  _Vector3d eye = {0, -5, 5}, target = {0, 0, 0}, up = {0, 0, 1};
  _ComGlDxMatrix v;
  ComGlDxMatricesSetLookAtMatrix(&v, &eye, &target, &up);
  _Vector3d e = eye, t = target;
  ComGlDxMatricesTransformVectorByMatrix(&e, &v);
  ComGlDxMatricesTransformVectorByMatrix(&t, &v);
  ExpectVecNear(e, 0, 0, 0);
  // The distance from eye to target is sqrt(5 * 5 + 5 * 5), which the view matrix must preserve
  // because it only rotates and moves.
  ExpectVecNear(t, 0, 0, -std::sqrt(50.0f), 1e-4f);
}

}  // namespace
