// 4x4 matrices and quaternions on the CPU (prefixes ComGlDxMatrices, ComGlQuats).
// Row-vector convention: a point is (x, y, z, 1) x M; element (r, c) is at
// index 4r + c, so the translation sits in elements 12 to 14. This is the same
// 16-float sequence that glLoadMatrixf takes and glGetFloatv returns.
// No state.
#pragma once

#include "core/com_math.h"

struct _ComGlDxMatrix {
  float m[16];
};

struct _ComGlDxMatrix3x3 {
  float m[9];  // row-major
};

// The interchange form of the same matrix (same element order).
struct _ComGlDxMatricesDxMatrix {
  float m[16];
};

// A rotation by angle a about the unit axis u is (u sin(a/2), cos(a/2)).
struct _ComGlQuat {
  float x, y, z, w;
};

static_assert(sizeof(_ComGlDxMatrix) == 64);
static_assert(sizeof(_ComGlDxMatricesDxMatrix) == 64);
static_assert(sizeof(_ComGlQuat) == 16);

constexpr float COM_GL_DEG_TO_RAD = 0.017453292f;
constexpr float COM_GL_RAD_TO_DEG = 57.29578f;

// Matrices. Functions returning a pointer return null (writing nothing) when a
// matrix pointer is null.
_ComGlDxMatrix* ComGlDxMatricesSetIdentityMatrix(_ComGlDxMatrix* m);
_ComGlDxMatrix3x3* ComGlDxMatricesSetIdentityMatrix3x3(_ComGlDxMatrix3x3* m);
void ComGlDxMatricesConvertToDxMatrix(const _ComGlDxMatrix* from, _ComGlDxMatricesDxMatrix* to);
void ComGlDxMatricesConvertFromDxMatrix(const _ComGlDxMatricesDxMatrix* from, _ComGlDxMatrix* to);
_ComGlDxMatrix* ComGlDxMatricesSetTranslateMatrix(_ComGlDxMatrix* m, float x, float y, float z);
// A null vector leaves the identity.
_ComGlDxMatrix* ComGlDxMatricesSetTranslateMatrixVec3(_ComGlDxMatrix* m, const _Vector3d* t);
_ComGlDxMatrix* ComGlDxMatricesSetScaleMatrix(_ComGlDxMatrix* m, float sx, float sy, float sz);
_ComGlDxMatrix* ComGlDxMatricesSetRotateXMatrixRad(_ComGlDxMatrix* m, float a);
_ComGlDxMatrix* ComGlDxMatricesSetRotateYMatrixRad(_ComGlDxMatrix* m, float a);
_ComGlDxMatrix* ComGlDxMatricesSetRotateZMatrixRad(_ComGlDxMatrix* m, float a);
_ComGlDxMatrix* ComGlDxMatricesSetRotateXMatrixDeg(_ComGlDxMatrix* m, float a);
_ComGlDxMatrix* ComGlDxMatricesSetRotateYMatrixDeg(_ComGlDxMatrix* m, float a);
_ComGlDxMatrix* ComGlDxMatricesSetRotateZMatrixDeg(_ComGlDxMatrix* m, float a);
// Equals RotateX(-x) x RotateY(-y) x RotateZ(-z).
_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixRad(_ComGlDxMatrix* m, float x, float y, float z);
_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixDeg(_ComGlDxMatrix* m, float x, float y, float z);
// A null vector gives the identity.
_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixRadVec3(_ComGlDxMatrix* m, const _Vector3d* r);
_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixDegVec3(_ComGlDxMatrix* m, const _Vector3d* r);
// Degrees; equals RotateZ(-z) x RotateY(-y) x RotateX(-x).
_ComGlDxMatrix* ComGlDxMatricesSetRotationZYXMatrixDeg(_ComGlDxMatrix* m, float x, float y, float z);

// Point transforms: divided by w' unless w' is 0.
_Vector3d* ComGlDxMatricesTransformVectorByMatrix(_Vector3d* v, const _ComGlDxMatrix* m);
// in and out may be the same object.
_Vector3d* ComGlDxMatricesTransformVectorByMatrix2(const _Vector3d* in, _Vector3d* out, const _ComGlDxMatrix* m);
_Vector3d* ComGlDxMatricesTransformVectorByMatrix3(float x, float y, float z, _Vector3d* out,
                                                   const _ComGlDxMatrix* m);
// in and out the same object is refused ("Not implemented").
_Vector2d* ComGlDxMatricesTransformVector2dByMatrix2(const _Vector2d* in, _Vector2d* out, const _ComGlDxMatrix* m);
// out = b x a: a row vector times out is transformed by b first, then by a.
// out may be a or b.
_ComGlDxMatrix* ComGlDxMatricesMultiplyMatrixByMatrix(_ComGlDxMatrix* out, const _ComGlDxMatrix* a,
                                                      const _ComGlDxMatrix* b);
_ComGlDxMatrix* ComGlDxMatricesLinearInterpolateTwoMatrices(const _ComGlDxMatrix* a, const _ComGlDxMatrix* b,
                                                            float t, _ComGlDxMatrix* out);
// Identity and ok = 0 when abs(det) < 0.0005; ok may be null.
_ComGlDxMatrix* ComGlDxMatricesCalcInverseMatrix(_ComGlDxMatrix* out, const _ComGlDxMatrix* m, char* ok);

// The matrices gluPerspective and gluLookAt build, in this layout (fov in degrees).
_ComGlDxMatrix* ComGlDxMatricesSetPerspectiveMatrix(_ComGlDxMatrix* m, float fov, float aspect, float near_plane,
                                                    float far_plane);
_ComGlDxMatrix* ComGlDxMatricesSetLookAtMatrix(_ComGlDxMatrix* m, const _Vector3d* eye, const _Vector3d* target,
                                               const _Vector3d* up);

// Quaternions.
// Normalises axis in place.
void ComGlQuatsGetQuatFromAxisAngleRad(_Vector3d* axis, float a, _ComGlQuat* q);
void ComGlQuatsGetQuatFromAxisAngleDeg(_Vector3d* axis, float a, _ComGlQuat* q);
void ComGlQuatsGetQuatFromRotationMatrix(const _ComGlDxMatrix* m, _ComGlQuat* q);
void ComGlQuatsGetRotationMatrixFromQuat(const _ComGlQuat* q, _ComGlDxMatrix* m);
// Hamilton product a b; out may be a or b.
void ComGlQuatsMultiplyTwoQuats(const _ComGlQuat* a, const _ComGlQuat* b, _ComGlQuat* out);
void ComGlQuatsGetQuatFromYawPitchAndRollDeg(float yaw, float pitch, float roll, _ComGlQuat* q);
// qx qy qz.
void ComGlQuatsGetQuatFromEulerAnglesDeg(float ax, float ay, float az, _ComGlQuat* q);
float ComGlQuatsGetQuatMagnitude(const _ComGlQuat* q);
// A zero quaternion is left unchanged.
void ComGlQuatsNormaliseQuat(_ComGlQuat* q);
// Normalises q in place; the identity gives angle 0 and axis (0, 0, 0).
void ComGlQuatsGetAxisAndAngleFromQuatRad(_ComGlQuat* q, _Vector3d* axis, float* a);
void ComGlQuatsGetAxisAndAngleFromQuatDeg(_ComGlQuat* q, _Vector3d* axis, float* a);
// Interpolates the rotation only; out keeps a's translation row.
void ComGlQuatsInterpolateTwoMatrices(const _ComGlDxMatrix* a, const _ComGlDxMatrix* b, float t,
                                      _ComGlDxMatrix* out);
void ComGlQuatsInterpolateTwoQuats(const _ComGlQuat* a, const _ComGlQuat* b, float t, _ComGlQuat* out);
