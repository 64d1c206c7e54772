// 4x4 matrix and quaternion arithmetic in the row-vector convention (element
// (r, c) at index 4r + c, translation in 12 to 14). No state.
#include "graphics/com_gl_matrices.h"

#include "core/com_debug.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

float& At(_ComGlDxMatrix* m, int r, int c) { return m->m[4 * r + c]; }
float At(const _ComGlDxMatrix* m, int r, int c) { return m->m[4 * r + c]; }

// Determinant of the 3x3 matrix left when row r and column c are removed.
float Minor(const _ComGlDxMatrix* m, int r, int c) {
  // Gathers the nine elements that remain, row by row, so s is itself a row-major 3x3 and the
  // return line expands it along its first row. The checkerboard sign is not applied here;
  // ComGlDxMatricesCalcInverseMatrix adds it.
  float s[9];
  int n = 0;
  for (int i = 0; i < 4; i++) {
    if (i == r) continue;
    for (int j = 0; j < 4; j++) {
      if (j == c) continue;
      s[n++] = At(m, i, j);
    }
  }
  return s[0] * (s[4] * s[8] - s[5] * s[7]) - s[1] * (s[3] * s[8] - s[5] * s[6]) +
         s[2] * (s[3] * s[7] - s[4] * s[6]);
}

void TransformPoint(float x, float y, float z, const _ComGlDxMatrix* mat, _Vector3d* out) {
  const float* m = mat->m;
  float ox = x * m[0] + y * m[4] + z * m[8] + m[12];
  float oy = x * m[1] + y * m[5] + z * m[9] + m[13];
  float oz = x * m[2] + y * m[6] + z * m[10] + m[14];
  float ow = x * m[3] + y * m[7] + z * m[11] + m[15];
  // Affine matrices built here have 0, 0, 0, 1 in the last column, so ow is 1 and the division
  // changes nothing. With ComGlDxMatricesSetPerspectiveMatrix ow is -z, so a point in the eye's
  // own plane (z = 0) comes back undivided.
  if (ow != 0.0f) {
    ox /= ow;
    oy /= ow;
    oz /= ow;
  }
  out->x = ox;
  out->y = oy;
  out->z = oz;
}

void CopyMatrixFloats(const float* from, float* to) {
  // With either pointer null the target keeps its old contents. The two arrays must not overlap,
  // as memcpy requires.
  if (from && to) std::memcpy(to, from, 16 * sizeof(float));
}

}  // namespace

_ComGlDxMatrix* ComGlDxMatricesSetIdentityMatrix(_ComGlDxMatrix* m) {
  if (!m) return nullptr;
  // The diagonal element (r, r) is at 4r + r = 5r, hence indexes 0, 5, 10 and 15. The builders
  // below start from this, so they write only the elements that differ from the identity.
  for (int i = 0; i < 16; i++) m->m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  return m;
}

_ComGlDxMatrix3x3* ComGlDxMatricesSetIdentityMatrix3x3(_ComGlDxMatrix3x3* m) {
  if (!m) return nullptr;
  for (int i = 0; i < 9; i++) m->m[i] = (i % 4 == 0) ? 1.0f : 0.0f;
  return m;
}

void ComGlDxMatricesConvertToDxMatrix(const _ComGlDxMatrix* from, _ComGlDxMatricesDxMatrix* to) {
  // The null tests come before the member access, as taking m from a null pointer would be
  // undefined; the helper then sees the null and copies nothing.
  CopyMatrixFloats(from ? from->m : nullptr, to ? to->m : nullptr);
}

void ComGlDxMatricesConvertFromDxMatrix(const _ComGlDxMatricesDxMatrix* from, _ComGlDxMatrix* to) {
  CopyMatrixFloats(from ? from->m : nullptr, to ? to->m : nullptr);
}

_ComGlDxMatrix* ComGlDxMatricesSetTranslateMatrix(_ComGlDxMatrix* m, float x, float y, float z) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  m->m[12] = x;
  m->m[13] = y;
  m->m[14] = z;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetTranslateMatrixVec3(_ComGlDxMatrix* m, const _Vector3d* t) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  if (t) ComGlDxMatricesSetTranslateMatrix(m, t->x, t->y, t->z);
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetScaleMatrix(_ComGlDxMatrix* m, float sx, float sy, float sz) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  m->m[0] = sx;
  m->m[5] = sy;
  m->m[10] = sz;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetRotateXMatrixRad(_ComGlDxMatrix* m, float a) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  // A positive angle turns +Y towards +Z: at 90 degrees (0, 1, 0) picks row 1, which is (0, 0, 1).
  float c = std::cos(a), s = std::sin(a);
  m->m[5] = c;
  m->m[6] = s;
  m->m[9] = -s;
  m->m[10] = c;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetRotateYMatrixRad(_ComGlDxMatrix* m, float a) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  // The minus sign is in row 0 here, unlike the X and Z versions, because a positive angle turns
  // +Z towards +X: at 90 degrees (0, 0, 1) becomes (1, 0, 0) and (1, 0, 0) becomes (0, 0, -1).
  float c = std::cos(a), s = std::sin(a);
  m->m[0] = c;
  m->m[2] = -s;
  m->m[8] = s;
  m->m[10] = c;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetRotateZMatrixRad(_ComGlDxMatrix* m, float a) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  float c = std::cos(a), s = std::sin(a);
  m->m[0] = c;
  m->m[1] = s;
  m->m[4] = -s;
  m->m[5] = c;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetRotateXMatrixDeg(_ComGlDxMatrix* m, float a) {
  return ComGlDxMatricesSetRotateXMatrixRad(m, a * COM_GL_DEG_TO_RAD);
}

_ComGlDxMatrix* ComGlDxMatricesSetRotateYMatrixDeg(_ComGlDxMatrix* m, float a) {
  return ComGlDxMatricesSetRotateYMatrixRad(m, a * COM_GL_DEG_TO_RAD);
}

_ComGlDxMatrix* ComGlDxMatricesSetRotateZMatrixDeg(_ComGlDxMatrix* m, float a) {
  return ComGlDxMatricesSetRotateZMatrixRad(m, a * COM_GL_DEG_TO_RAD);
}

_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixRad(_ComGlDxMatrix* m, float x, float y, float z) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  float cx = std::cos(x), sx = std::sin(x);
  float cy = std::cos(y), sy = std::sin(y);
  float cz = std::cos(z), sz = std::sin(z);
  // The product is written out by hand. A point turns about X first, then Y, then Z, each in the
  // opposite sense to the single-axis builders: with z = 90 degrees alone, (1, 0, 0) goes to (0,
  // -1, 0), where ComGlDxMatricesSetRotateZMatrixRad sends it to (0, 1, 0).
  m->m[0] = cy * cz;
  m->m[1] = -cy * sz;
  m->m[2] = sy;
  m->m[4] = sx * sy * cz + cx * sz;
  m->m[5] = cx * cz - sx * sy * sz;
  m->m[6] = -sx * cy;
  m->m[8] = sx * sz - cx * sy * cz;
  m->m[9] = cx * sy * sz + sx * cz;
  m->m[10] = cx * cy;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixDeg(_ComGlDxMatrix* m, float x, float y, float z) {
  return ComGlDxMatricesSetRotationXYZMatrixRad(m, x * COM_GL_DEG_TO_RAD, y * COM_GL_DEG_TO_RAD,
                                                z * COM_GL_DEG_TO_RAD);
}

_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixRadVec3(_ComGlDxMatrix* m, const _Vector3d* r) {
  if (!r) return ComGlDxMatricesSetIdentityMatrix(m);
  return ComGlDxMatricesSetRotationXYZMatrixRad(m, r->x, r->y, r->z);
}

_ComGlDxMatrix* ComGlDxMatricesSetRotationXYZMatrixDegVec3(_ComGlDxMatrix* m, const _Vector3d* r) {
  if (!r) return ComGlDxMatricesSetIdentityMatrix(m);
  return ComGlDxMatricesSetRotationXYZMatrixDeg(m, r->x, r->y, r->z);
}

_ComGlDxMatrix* ComGlDxMatricesSetRotationZYXMatrixDeg(_ComGlDxMatrix* m, float x, float y, float z) {
  if (!ComGlDxMatricesSetIdentityMatrix(m)) return nullptr;
  x *= COM_GL_DEG_TO_RAD;
  y *= COM_GL_DEG_TO_RAD;
  z *= COM_GL_DEG_TO_RAD;
  float cx = std::cos(x), sx = std::sin(x);
  float cy = std::cos(y), sy = std::sin(y);
  float cz = std::cos(z), sz = std::sin(z);
  // Same reversed sense as the XYZ builder, but the point turns about Z first, then Y, then X. The
  // two agree when only one angle is non-zero, and in general differ otherwise.
  m->m[0] = cy * cz;
  m->m[1] = sx * sy * cz - cx * sz;
  m->m[2] = sx * sz + cx * sy * cz;
  m->m[4] = cy * sz;
  m->m[5] = cx * cz + sx * sy * sz;
  m->m[6] = cx * sy * sz - sx * cz;
  m->m[8] = -sy;
  m->m[9] = sx * cy;
  m->m[10] = cx * cy;
  return m;
}

_Vector3d* ComGlDxMatricesTransformVectorByMatrix(_Vector3d* v, const _ComGlDxMatrix* m) {
  if (!v || !m) return v;
  // The coordinates are passed by value, so writing the result back into v cannot disturb the
  // calculation.
  TransformPoint(v->x, v->y, v->z, m, v);
  return v;
}

_Vector3d* ComGlDxMatricesTransformVectorByMatrix2(const _Vector3d* in, _Vector3d* out, const _ComGlDxMatrix* m) {
  if (!in || !out || !m) return out;
  TransformPoint(in->x, in->y, in->z, m, out);
  return out;
}

_Vector3d* ComGlDxMatricesTransformVectorByMatrix3(float x, float y, float z, _Vector3d* out,
                                                   const _ComGlDxMatrix* m) {
  if (!out || !m) return out;
  TransformPoint(x, y, z, m, out);
  return out;
}

_Vector2d* ComGlDxMatricesTransformVector2dByMatrix2(const _Vector2d* in, _Vector2d* out, const _ComGlDxMatrix* mat) {
  if (!in || !out || !mat) return out;
  if (in == out) {
    DebugError("ComGlDxMatricesTransformVector2dByMatrix", "Not implemented");
    return out;
  }
  // The point is taken at z = 0, so row 2 of the matrix (elements 8 to 11) plays no part, and the
  // transformed z is not computed.
  const float* m = mat->m;
  float x = in->x * m[0] + in->y * m[4] + m[12];
  float y = in->x * m[1] + in->y * m[5] + m[13];
  float w = in->x * m[3] + in->y * m[7] + m[15];
  if (w != 0.0f) {
    x /= w;
    y /= w;
  }
  out->x = x;
  out->y = y;
  return out;
}

_ComGlDxMatrix* ComGlDxMatricesMultiplyMatrixByMatrix(_ComGlDxMatrix* out, const _ComGlDxMatrix* a,
                                                      const _ComGlDxMatrix* b) {
  if (!out || !a || !b) return nullptr;
  // Built in a local because out may be one of the inputs, whose elements are still needed until
  // the last sum. Argument order matters: with a a translation by 10 in x and b a scale by 2, x =
  // 1 becomes 2, then 12; swapping a and b gives 22.
  _ComGlDxMatrix r;
  for (int row = 0; row < 4; row++) {
    for (int c = 0; c < 4; c++) {
      float s = 0.0f;
      for (int k = 0; k < 4; k++) s += At(b, row, k) * At(a, k, c);
      At(&r, row, c) = s;
    }
  }
  *out = r;
  return out;
}

_ComGlDxMatrix* ComGlDxMatricesLinearInterpolateTwoMatrices(const _ComGlDxMatrix* a, const _ComGlDxMatrix* b,
                                                            float t, _ComGlDxMatrix* out) {
  if (!a || !b || !out) return nullptr;
  // Blends element by element, with t not clamped. Two rotations do not generally blend into a
  // rotation: halfway between the identity and 180 degrees about Z, elements 0 and 5 are both 0
  // and the picture collapses onto the Z axis. ComGlQuatsInterpolateTwoMatrices keeps a rotation.
  for (int i = 0; i < 16; i++) out->m[i] = a->m[i] + (b->m[i] - a->m[i]) * t;
  return out;
}

_ComGlDxMatrix* ComGlDxMatricesCalcInverseMatrix(_ComGlDxMatrix* out, const _ComGlDxMatrix* m, char* ok) {
  if (!out || !m) {
    if (ok) *ok = 0;
    return nullptr;
  }
  // Inverse by cofactors: 16 minors, the determinant from row 0, then the signed minors transposed
  // and divided by it. All of m is read before out is written, so out may be m.
  float minors[4][4];
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < 4; c++) minors[r][c] = Minor(m, r, c);
  float det = 0.0f;
  for (int c = 0; c < 4; c++) det += ((c & 1) ? -1.0f : 1.0f) * At(m, 0, c) * minors[0][c];
  // The limit is absolute, so it also catches small scales: a uniform scale of 0.05 has
  // determinant 0.000125 and counts as singular. The return value is out either way; only ok tells
  // the cases apart.
  if (std::fabs(det) < 0.0005f) {
    ComGlDxMatricesSetIdentityMatrix(out);
    if (ok) *ok = 0;
    return out;
  }
  _ComGlDxMatrix r;
  // The target indexes are swapped (c, row) because the inverse takes the transpose of the
  // cofactor matrix.
  for (int row = 0; row < 4; row++)
    for (int c = 0; c < 4; c++) At(&r, c, row) = (((row + c) & 1) ? -1.0f : 1.0f) * minors[row][c] / det;
  *out = r;
  if (ok) *ok = 1;
  return out;
}

_ComGlDxMatrix* ComGlDxMatricesSetPerspectiveMatrix(_ComGlDxMatrix* m, float fov, float aspect, float near_plane,
                                                    float far_plane) {
  if (!m) return nullptr;
  // Clears to zero rather than to the identity because element 15 must be 0: w' is then -z alone,
  // which gives the perspective division.
  std::memset(m->m, 0, sizeof(m->m));
  float half = fov / 2.0f * static_cast<float>(M_PI) / 180.0f;
  float depth = far_plane - near_plane;
  float sine = std::sin(half);
  // These three would be divisors below. A fov of 0, equal planes or an aspect of 0 give the
  // identity, with no error reported.
  if (depth == 0.0f || sine == 0.0f || aspect == 0.0f) return ComGlDxMatricesSetIdentityMatrix(m);
  // For a fov of 90 degrees cot is 1, so at aspect 2 element 0 is 0.5 and element 5 is 1.
  float cot = std::cos(half) / sine;
  m->m[0] = cot / aspect;
  m->m[5] = cot;
  // Maps the near plane to depth -1 and the far plane to 1 after division. With planes at 1 and 3,
  // elements 10 and 14 are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
  m->m[10] = -(far_plane + near_plane) / depth;
  m->m[11] = -1.0f;
  m->m[14] = -2.0f * near_plane * far_plane / depth;
  return m;
}

_ComGlDxMatrix* ComGlDxMatricesSetLookAtMatrix(_ComGlDxMatrix* m, const _Vector3d* eye, const _Vector3d* target,
                                               const _Vector3d* up) {
  // The identity is set before the vectors are tested, so a missing vector leaves a usable matrix
  // and a null m returns null.
  if (!ComGlDxMatricesSetIdentityMatrix(m) || !eye || !target || !up) return m;
  _Vector3d f = {target->x - eye->x, target->y - eye->y, target->z - eye->z};
  ComMathNormaliseVector(&f);
  _Vector3d s;
  // The side axis needs an up that is not parallel to the view direction, as their cross product
  // would have no length. up need be neither unit length nor perpendicular; u is rebuilt below,
  // and needs no normalising as s and f are already perpendicular unit vectors.
  ComMathCrossProduct(&s, &f, up);
  ComMathNormaliseVector(&s);
  _Vector3d u;
  ComMathCrossProduct(&u, &s, &f);
  // The camera axes go into the columns, so a row vector's products with them are its coordinates
  // in the camera's frame. The third axis is -f: what lies ahead has negative z, as the
  // perspective matrix expects.
  m->m[0] = s.x;
  m->m[4] = s.y;
  m->m[8] = s.z;
  m->m[1] = u.x;
  m->m[5] = u.y;
  m->m[9] = u.z;
  m->m[2] = -f.x;
  m->m[6] = -f.y;
  m->m[10] = -f.z;
  // Minus the eye's coordinate along each axis, which brings the eye to the origin. Element 14 has
  // no minus because its axis is -f.
  m->m[12] = -(s.x * eye->x + s.y * eye->y + s.z * eye->z);
  m->m[13] = -(u.x * eye->x + u.y * eye->y + u.z * eye->z);
  m->m[14] = f.x * eye->x + f.y * eye->y + f.z * eye->z;
  return m;
}

void ComGlQuatsGetQuatFromAxisAngleRad(_Vector3d* axis, float a, _ComGlQuat* q) {
  if (!axis || !q) return;
  ComMathNormaliseVector(axis);
  // Half the angle goes in: 90 degrees about Z gives (0, 0, 0.7071, 0.7071).
  float s = std::sin(a / 2.0f);
  q->x = axis->x * s;
  q->y = axis->y * s;
  q->z = axis->z * s;
  q->w = std::cos(a / 2.0f);
}

void ComGlQuatsGetQuatFromAxisAngleDeg(_Vector3d* axis, float a, _ComGlQuat* q) {
  ComGlQuatsGetQuatFromAxisAngleRad(axis, a * COM_GL_DEG_TO_RAD, q);
}

void ComGlQuatsGetQuatFromRotationMatrix(const _ComGlDxMatrix* mat, _ComGlQuat* q) {
  if (!mat || !q) return;
  const float* m = mat->m;
  // For a rotation matrix this sum is 4w², so s below is 4w and the differences of mirrored
  // elements, 4xw, 4yw and 4zw, yield x, y and z. For 90 degrees about Z, t is 2, s is 2.828 and z
  // and w are both 0.7071.
  float t = m[0] + m[5] + m[10] + 1.0f;
  if (t > 0.1f) {
    float s = 2.0f * std::sqrt(t);
    *q = {(m[6] - m[9]) / s, (m[8] - m[2]) / s, (m[1] - m[4]) / s, s / 4.0f};
    return;
  }
  // With w near 0 that division would lose precision, so the largest diagonal element picks the
  // largest of x, y and z as divisor. For 180 degrees about X the diagonal is 1, -1, -1: s is 4, x
  // is 1 and w is 0.
  if (m[0] > m[5] && m[0] > m[10]) {
    // The floor keeps the divisor from being 0 when the root is 0, which a true rotation does not
    // reach in this branch.
    float s = std::max(2.0f * std::sqrt(1.0f + m[0] - m[5] - m[10]), 1e-8f);
    *q = {s / 4.0f, (m[1] + m[4]) / s, (m[8] + m[2]) / s, (m[6] - m[9]) / s};
  } else if (m[5] > m[10]) {
    float s = std::max(2.0f * std::sqrt(1.0f + m[5] - m[0] - m[10]), 1e-8f);
    *q = {(m[1] + m[4]) / s, s / 4.0f, (m[6] + m[9]) / s, (m[8] - m[2]) / s};
  } else {
    float s = std::max(2.0f * std::sqrt(1.0f + m[10] - m[0] - m[5]), 1e-8f);
    *q = {(m[8] + m[2]) / s, (m[6] + m[9]) / s, s / 4.0f, (m[1] - m[4]) / s};
  }
}

void ComGlQuatsGetRotationMatrixFromQuat(const _ComGlQuat* q, _ComGlDxMatrix* mat) {
  if (!q || !ComGlDxMatricesSetIdentityMatrix(mat)) return;
  // q is expected to be of unit length and is not normalised here. The turning sense matches the
  // single-axis builders: about Z, element 1 is 2zw = sin(a). The translation stays 0.
  float x = q->x, y = q->y, z = q->z, w = q->w;
  float* m = mat->m;
  m[0] = 1.0f - 2.0f * (y * y + z * z);
  m[1] = 2.0f * (x * y + z * w);
  m[2] = 2.0f * (x * z - y * w);
  m[4] = 2.0f * (x * y - z * w);
  m[5] = 1.0f - 2.0f * (x * x + z * z);
  m[6] = 2.0f * (y * z + x * w);
  m[8] = 2.0f * (x * z + y * w);
  m[9] = 2.0f * (y * z - x * w);
  m[10] = 1.0f - 2.0f * (x * x + y * y);
}

void ComGlQuatsMultiplyTwoQuats(const _ComGlQuat* a, const _ComGlQuat* b, _ComGlQuat* out) {
  if (!a || !b || !out) return;
  // The product turns by b first, then by a, the same reading as
  // ComGlDxMatricesMultiplyMatrixByMatrix. With a 90 degrees about X and b 90 about Z, (1, 0, 0)
  // goes to (0, 1, 0), then (0, 0, 1).
  _ComGlQuat r;
  r.w = a->w * b->w - a->x * b->x - a->y * b->y - a->z * b->z;
  r.x = a->w * b->x + a->x * b->w + a->y * b->z - a->z * b->y;
  r.y = a->w * b->y + a->y * b->w + a->z * b->x - a->x * b->z;
  r.z = a->w * b->z + a->z * b->w + a->x * b->y - a->y * b->x;
  *out = r;
}

void ComGlQuatsGetQuatFromYawPitchAndRollDeg(float yaw, float pitch, float roll, _ComGlQuat* q) {
  if (!q) return;
  float ha = yaw * 0.5f * COM_GL_DEG_TO_RAD, hb = pitch * 0.5f * COM_GL_DEG_TO_RAD,
        hc = roll * 0.5f * COM_GL_DEG_TO_RAD;
  float sa = std::sin(ha), ca = std::cos(ha);
  float sb = std::sin(hb), cb = std::cos(hb);
  float sc = std::sin(hc), cc = std::cos(hc);
  // Expanded product qz(pitch) qy(yaw) qx(roll): the roll about X acts first, then the yaw about
  // Y, then the pitch about Z. Yaw 90 alone gives (0, 0.7071, 0, 0.7071).
  q->x = sc * ca * cb - cc * sa * sb;
  q->y = sa * cc * cb + ca * sc * sb;
  q->z = ca * cc * sb - sa * sc * cb;
  q->w = ca * cb * cc + sa * sb * sc;
}

void ComGlQuatsGetQuatFromEulerAnglesDeg(float ax, float ay, float az, _ComGlQuat* q) {
  if (!q) return;
  // Local, writable axes, since the axis-angle function normalises its argument in place. In the
  // product the Z turn acts first and the X turn last.
  _Vector3d x_axis = {1, 0, 0}, y_axis = {0, 1, 0}, z_axis = {0, 0, 1};
  _ComGlQuat qx, qy, qz;
  ComGlQuatsGetQuatFromAxisAngleDeg(&x_axis, ax, &qx);
  ComGlQuatsGetQuatFromAxisAngleDeg(&y_axis, ay, &qy);
  ComGlQuatsGetQuatFromAxisAngleDeg(&z_axis, az, &qz);
  _ComGlQuat xy;
  ComGlQuatsMultiplyTwoQuats(&qx, &qy, &xy);
  ComGlQuatsMultiplyTwoQuats(&xy, &qz, q);
}

float ComGlQuatsGetQuatMagnitude(const _ComGlQuat* q) {
  if (!q) return 0.0f;
  return std::sqrt(q->w * q->w + q->x * q->x + q->y * q->y + q->z * q->z);
}

void ComGlQuatsNormaliseQuat(_ComGlQuat* q) {
  float mag = ComGlQuatsGetQuatMagnitude(q);
  // Also covers a null q, for which the magnitude is 0.
  if (mag == 0.0f) return;
  q->x /= mag;
  q->y /= mag;
  q->z /= mag;
  q->w /= mag;
}

void ComGlQuatsGetAxisAndAngleFromQuatRad(_ComGlQuat* q, _Vector3d* axis, float* a) {
  if (!q) return;
  ComGlQuatsNormaliseQuat(q);
  // Rounding can leave abs(w) just above 1, where acos has no value.
  float w = std::clamp(q->w, -1.0f, 1.0f);
  // This is sin(a/2), the factor that the vector part carries. For w = 0.7071 it is 0.7071 and the
  // angle is 1.5708; a negative w gives an angle above pi.
  float s = std::sqrt(1.0f - w * w);
  // Without this, the identity would divide 0 by 0.
  if (std::fabs(s) < 1e-7f) s = 1.0f;
  if (a) *a = 2.0f * std::acos(w);
  if (axis) {
    axis->x = q->x / s;
    axis->y = q->y / s;
    axis->z = q->z / s;
  }
}

void ComGlQuatsGetAxisAndAngleFromQuatDeg(_ComGlQuat* q, _Vector3d* axis, float* a) {
  ComGlQuatsGetAxisAndAngleFromQuatRad(q, axis, a);
  // With a null q the call above has written nothing, so the caller's value must not be scaled.
  if (q && a) *a *= COM_GL_RAD_TO_DEG;
}

namespace {

// r = the rotation from d's quaternion, its angle scaled by t.
void ScaledRotation(const _ComGlDxMatrix* d, float t, _ComGlDxMatrix* r) {
  // Goes from matrix to quaternion to axis and angle, scales the angle, and returns the same way:
  // 90 degrees about Z at t = 0.5 becomes 45. Only the 3x3 part of d is read, so its translation
  // is dropped. t is not clamped; values beyond 0 to 1 extrapolate.
  _ComGlQuat q;
  ComGlQuatsGetQuatFromRotationMatrix(d, &q);
  _Vector3d axis = {0, 0, 0};
  float angle = 0.0f;
  ComGlQuatsGetAxisAndAngleFromQuatRad(&q, &axis, &angle);
  angle = angle * COM_GL_RAD_TO_DEG * t * COM_GL_DEG_TO_RAD;
  _ComGlQuat qr;
  ComGlQuatsGetQuatFromAxisAngleRad(&axis, angle, &qr);
  ComGlQuatsGetRotationMatrixFromQuat(&qr, r);
}

}  // namespace

void ComGlQuatsInterpolateTwoMatrices(const _ComGlDxMatrix* a, const _ComGlDxMatrix* b, float t,
                                      _ComGlDxMatrix* out) {
  if (!a || !b || !out) return;
  _ComGlDxMatrix inv, d, r;
  // The ok flag is not asked for: if a counts as singular, inv is the identity and d below is
  // simply b.
  ComGlDxMatricesCalcInverseMatrix(&inv, a, nullptr);
  // d = b x inverse(a), the turn still missing from a to b. The last step forms r x a, so for two
  // rotations t = 0 gives a and t = 1 gives b. As r is a pure rotation, any scale in out is a's.
  // out is written last and may be a or b.
  ComGlDxMatricesMultiplyMatrixByMatrix(&d, &inv, b);
  ScaledRotation(&d, t, &r);
  ComGlDxMatricesMultiplyMatrixByMatrix(out, a, &r);
}

void ComGlQuatsInterpolateTwoQuats(const _ComGlQuat* a, const _ComGlQuat* b, float t, _ComGlQuat* out) {
  if (!a || !b || !out) return;
  _ComGlDxMatrix ra, rb, inv, d, r, f;
  // Takes the route through matrices, so both inputs should be unit quaternions. From the identity
  // to 90 degrees about Z, t = 0.5 gives (0, 0, 0.3827, 0.9239).
  ComGlQuatsGetRotationMatrixFromQuat(a, &ra);
  ComGlQuatsGetRotationMatrixFromQuat(b, &rb);
  ComGlDxMatricesCalcInverseMatrix(&inv, &ra, nullptr);
  ComGlDxMatricesMultiplyMatrixByMatrix(&d, &inv, &rb);
  ScaledRotation(&d, t, &r);
  ComGlDxMatricesMultiplyMatrixByMatrix(&f, &ra, &r);
  // The sign is chosen anew from the matrix, so even at t = 0 out may be -a, which is the same
  // rotation. Compare results as rotations, not component by component.
  ComGlQuatsGetQuatFromRotationMatrix(&f, out);
}
