// Maths and vectors: rounding with the program's tie rule (an exact half goes
// toward zero), vectors, planes, line sides, angles and ray/triangle tests.
// Keeps no state; random vectors draw through the utilities' generator.
#include "core/com_math.h"

#include "core/com_debug.h"
#include "core/com_misc_utils.h"

#include <cmath>

namespace {

// The rounding rule on doubles; long is 64 bits here, so any float fits.
double RoundRule(double x) {
  // 2.5 leaves a fraction of exactly 0.5, which is not above 0.5, so it gives 2; 2.6 gives 3.
  if (x > 0) {
    double t = std::trunc(x);
    return (x - t > 0.5) ? t + 1 : t;
  }
  // Negative values mirror the positive ones: -2.5 gives -2 and -2.6 gives -3. Zero and NaN also
  // come this way, and a NaN passes through unchanged.
  double t = std::trunc(-x);
  return (-x - t > 0.5) ? -t - 1 : -t;
}

long RoundToLong(double x) {
  double r = RoundRule(x);
  // A NaN would fail both range tests below and reach the cast, so it is taken out first.
  if (!(r == r)) return 0;  // NaN
  if (r >= 9.2e18) return 9200000000000000000L;
  if (r <= -9.2e18) return -9200000000000000000L;
  return static_cast<long>(r);
}

_Vector3d Sub(const _Vector3d& a, const _Vector3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The order of the operands sets the direction: x cross y gives +z, y cross x gives -z. The plane
// and facing tests below depend on this.
_Vector3d Cross(const _Vector3d& a, const _Vector3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const _Vector3d& a, const _Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Adds or subtracts a full turn until the value lies in [low, low + turn).
// Values beyond any float turn count are first brought near with fmod.
void KeepBetween(float* a, float low, float turn) {
  // Adding turns never brings an infinity into range, so the loops below would not end.
  if (!a || !std::isfinite(*a)) return;
  // For large values a turn can vanish in float rounding and the loops would stall. fmod leaves
  // less than one turn either side of zero. With low 0 and turn 360, 370 becomes 10 and -90
  // becomes 270.
  if (std::fabs(*a) > 1.0e6f) *a = std::fmod(*a, turn);
  while (*a < low) *a += turn;
  while (*a >= low + turn) *a -= turn;
}

}  // namespace

// Results beyond the int range are held at its ends instead of wrapping in the cast.
int ComMathRound(float x) {
  long r = RoundToLong(x);
  if (r > 2147483647L) return 2147483647;
  if (r < -2147483647L - 1) return -2147483647 - 1;
  return static_cast<int>(r);
}

long ComMathRoundDouble(double x) { return RoundToLong(x); }
long ComMathRoundLong(double x) { return RoundToLong(x); }

// RoundToLong stops at 9.2e18, so the upper half of the unsigned range is never returned.
unsigned long ComMathRoundFloatToUnsignedLong(float x) {
  long r = RoundToLong(x);
  return r < 0 ? 0UL : static_cast<unsigned long>(r);
}

// Rounds to the nearest thousandth: 1.2346 becomes 1234.6, then 1235, then 1.235. The scaled value
// goes through ComMathRound and is held to the int range, so inputs beyond about 2147483 in size
// saturate.
float ComMathTruncateFloat(float x, int places) {
  if (places != 3) {
    DebugError("ComMathTruncateFloat", "Num decimal places = %d not implemented yet", places);
    return x;
  }
  return static_cast<float>(ComMathRound(x * 1000.0f)) / 1000.0f;
}

// x must be above the lowest int, whose negation does not fit.
int ComMathAbs(int x) { return x < 0 ? -x : x; }
float ComMathFabs(float x) { return std::fabs(x); }
double ComMathDabs(double x) { return std::fabs(x); }

int ComMathGetSignFloat(float x) {
  if (x < 0) return -1;
  if (x > 0) return 1;
  return 0;
}

// Zero agrees with either sign, so 0 and -3 give 1; a NaN agrees with nothing.
char ComMathSameSignFloat(float a, float b) { return ((a >= 0 && b >= 0) || (a <= 0 && b <= 0)) ? 1 : 0; }

// A null vector counts as zero length, and ComMathMagnitude inherits that.
float ComMathSquareMagnitude(const _Vector3d* v) { return v ? Dot(*v, *v) : 0.0f; }
float ComMathMagnitude(const _Vector3d* v) { return std::sqrt(ComMathSquareMagnitude(v)); }
float ComMathDotProduct(const _Vector3d* a, const _Vector3d* b) { return (a && b) ? Dot(*a, *b) : 0.0f; }
float ComMathDotProduct2D(const _Vector2d* a, const _Vector2d* b) { return (a && b) ? a->x * b->x + a->y * b->y : 0.0f; }

// Cross finishes its result before the assignment, so out may be the same record as a or b.
void ComMathCrossProduct(_Vector3d* out, const _Vector3d* a, const _Vector3d* b) {
  if (out && a && b) *out = Cross(*a, *b);
}

void ComMathNormaliseVector(_Vector3d* v) {
  if (!v) return;
  // Squares are summed in double because a component such as 1e30 would overflow when squared in
  // single precision.
  double len = std::sqrt(static_cast<double>(v->x) * v->x + static_cast<double>(v->y) * v->y +
                         static_cast<double>(v->z) * v->z);
  // A zero vector has no direction and stays zero.
  if (len == 0) return;
  v->x = static_cast<float>(v->x / len);
  v->y = static_cast<float>(v->y / len);
  v->z = static_cast<float>(v->z / len);
}

// A zero input leaves out untouched, so the caller's earlier value survives. Work happens on a
// copy, so out and in may be the same record.
void ComMathNormaliseVector2(_Vector3d* out, const _Vector3d* in) {
  if (!out || !in) return;
  if (in->x == 0 && in->y == 0 && in->z == 0) return;
  _Vector3d v = *in;
  ComMathNormaliseVector(&v);
  *out = v;
}

void ComMathUnifyNormal(float* x, float* y, float* z) {
  if (!x || !y || !z) return;
  _Vector3d v = {*x, *y, *z};
  ComMathNormaliseVector(&v);
  *x = v.x;
  *y = v.y;
  *z = v.z;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range continue past the ends.
// From 10 to 20 with t 0.25 gives 12.5.
void ComMathInterpolateTwoVectors(const _Vector3d* a, const _Vector3d* b, float t, _Vector3d* out) {
  if (!a || !b || !out) return;
  *out = {a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t, a->z + (b->z - a->z) * t};
}

// Each axis is drawn by itself in the order x, y, z. An axis whose minimum is not below its
// maximum takes the minimum without using up a random number.
void ComMathSetVector3dFromRange3Var(_Vector3d* out, const _ComMathRange3Var* r) {
  if (!out || !r) return;
  out->x = ComMiscRandRangeFloat(r->x_min, r->x_max, 0);
  out->y = ComMiscRandRangeFloat(r->y_min, r->y_max, 0);
  out->z = ComMiscRandRangeFloat(r->z_min, r->z_max, 0);
}

// One usable axis is enough. A range of 2 to 2 counts as active, 0 to 0 counts as unset, and 3 to
// 1 is ignored as reversed.
char ComMathCheckIfRange3VarActive(const _ComMathRange3Var* r) {
  if (!r) return 0;
  const float axes[3][2] = {{r->x_min, r->x_max}, {r->y_min, r->y_max}, {r->z_min, r->z_max}};
  for (const auto& axis : axes)
    if (!(axis[0] == 0 && axis[1] == 0) && axis[1] >= axis[0]) return 1;
  return 0;
}

void ComMathGetPlaneFromThreePoints(const _Vector3d* p0, const _Vector3d* p1, const _Vector3d* p2,
                                    _ComMathPlane* plane) {
  if (!p0 || !p1 || !p2 || !plane) return;
  // The order of the points decides which way the normal faces. d is then chosen so that p0
  // satisfies the plane equation; points on one line give a zero normal.
  _Vector3d n = Cross(Sub(*p1, *p0), Sub(*p2, *p0));
  *plane = {n.x, n.y, n.z, -Dot(n, *p0)};
}

// d is divided along with the normal so the plane stays where it is: (0, 0, 2, -6) becomes (0, 0,
// 1, -3), still z = 3.
void ComMathNormalisePlane(_ComMathPlane* plane) {
  if (!plane) return;
  float len = std::sqrt(plane->a * plane->a + plane->b * plane->b + plane->c * plane->c);
  if (len == 0) return;
  plane->a /= len;
  plane->b /= len;
  plane->c /= len;
  plane->d /= len;
}

void ComMathGetPlaneNormal(const _ComMathPlane* plane, _Vector3d* out) {
  if (!plane || !out) return;
  *out = {plane->a, plane->b, plane->c};
  ComMathNormaliseVector(out);
}

// The sign tells the side, positive where the normal points. The value is a distance only if the
// normal has unit length.
float ComMathGetPlanePointDotProduct(const _ComMathPlane* plane, const _Vector3d* p) {
  if (!plane || !p) return 0.0f;
  return plane->a * p->x + plane->b * p->y + plane->c * p->z + plane->d;
}

// For the plane (0, 0, 2, -6) and a point at z = 5 the product is 4; dividing by the normal's
// length 2 gives the distance 2. The sign is kept.
float ComMathGetDistanceFromPointToPlane(const _ComMathPlane* plane, const _Vector3d* p) {
  if (!plane || !p) return 0.0f;
  float len = std::sqrt(plane->a * plane->a + plane->b * plane->b + plane->c * plane->c);
  if (len == 0) return 0.0f;
  return ComMathGetPlanePointDotProduct(plane, p) / len;
}

// The size of the result is the distance from the line times the length between the two points.
// For (0, 0) to (4, 0) and the point (1, 3) it is 12, positive to the left of that direction with
// y upward.
float ComMathGetSideOfLineAPointIsOn2D(float px, float py, float x1, float y1, float x2, float y2) {
  return (y1 - y2) * px + (x2 - x1) * py + (y2 * x1 - y1 * x2);
}

float ComMathGetSideOfLineAPointIsOn2D(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b) {
  if (!p || !a || !b) return 0.0f;
  return ComMathGetSideOfLineAPointIsOn2D(p->x, p->y, a->x, a->y, b->x, b->y);
}

float ComMathGetDistanceAndSideOfPointFromLine2D(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b) {
  if (!p || !a || !b) return 0.0f;
  float side = ComMathGetSideOfLineAPointIsOn2D(p, a, b);
  float dist = ComMathGetLineLength2D(a->x, a->y, b->x, b->y);
  if (dist == 0) return side * 100000.0f;
  // Dividing out the length leaves the signed distance: 12 / 4 = 3 in the same example.
  return side / dist;
}

float ComMathGetLineLength2D(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
float ComMathGetLineLength2D(float x1, float y1, float x2, float y2) { return ComMathGetLineLength2D(x2 - x1, y2 - y1); }

// Uses the squared cross product over the squared length of d, so d need not be a unit vector.
// Through (0, 3, 0) along (2, 0, 0) it is 36 / 4 = 9.
double ComMathDistOriginToLineSquared(const _Vector3d* p, const _Vector3d* d) {
  if (!p || !d) return 0.0;
  double dd = static_cast<double>(d->x) * d->x + static_cast<double>(d->y) * d->y + static_cast<double>(d->z) * d->z;
  if (dd == 0) return 9999999999.0;
  double px = -p->x, py = -p->y, pz = -p->z;
  double cx = py * d->z - pz * d->y, cy = pz * d->x - px * d->z, cz = px * d->y - py * d->x;
  return (cx * cx + cy * cy + cz * cz) / dd;
}

double ComMathDistFromPointToLineSquared(const _Vector3d* q, const _Vector3d* p, const _Vector3d* d) {
  if (!q || !p || !d) return 0.0;
  // Shifts everything so that q becomes the origin.
  _Vector3d rel = Sub(*p, *q);
  return ComMathDistOriginToLineSquared(&rel, d);
}

// The line runs on without end through a and b; it is not cut off at the two points.
double ComMathDistFromPointToLineSquared2(const _Vector3d* q, const _Vector3d* a, const _Vector3d* b) {
  if (!q || !a || !b) return 0.0;
  _Vector3d d = Sub(*b, *a);
  return ComMathDistFromPointToLineSquared(q, a, &d);
}

float ComMathGetAngleFromDirection(float dx, float dy) {
  float angle;
  if (dx == 0 && dy == 0)
    angle = 0;
  else if (dx == 0)
    angle = dy > 0 ? COM_MATH_PI / 2 : 3 * COM_MATH_PI / 2;
  else if (dy == 0)
    angle = dx > 0 ? 0 : COM_MATH_PI;
  else {
    // atan covers only the right half plane, so the quadrant is restored from the signs: (-1, 1)
    // gives -pi/4 + pi = 3pi/4, and (1, -1) gives -pi/4 + 2pi = 7pi/4. The axes are handled
    // earlier, which also avoids dividing by zero.
    angle = std::atan(dy / dx);
    if (dx < 0)
      angle += COM_MATH_PI;
    else if (dy < 0)
      angle += COM_MATH_TWO_PI;
  }
  // A tiny negative angle plus a full turn can round to exactly 2pi; this brings it back to 0.
  ComMathKeepAngleBetween0AndTwoPi(&angle);
  return angle;
}

float ComMathGetAngleBetweenTwoPoints(float x1, float y1, float x2, float y2) {
  return ComMathGetAngleFromDirection(x2 - x1, y2 - y1);
}

void ComMathKeepAngleBetween0AndTwoPi(float* a) { KeepBetween(a, 0.0f, COM_MATH_TWO_PI); }
void ComMathKeepAngleBetweenMinusPiAndPi(float* a) { KeepBetween(a, -COM_MATH_PI, COM_MATH_TWO_PI); }
void ComMathKeepAngleBetween0And360(float* a) { KeepBetween(a, 0.0f, 360.0f); }
// The upper end is excluded, so 180 becomes -180.
void ComMathKeepAngleBetweenMinus180And180(float* a) { KeepBetween(a, -180.0f, 360.0f); }

// Gives a minus b the short way round, with the sign showing the direction. For 0.1 and 6.2 the
// plain difference is -6.1, corrected to about 0.18. Only one turn is applied, so both angles must
// come from the same turn.
float ComMathGetDifferenceBetweenAnglesCenterPiRad(float a, float b) {
  float d = a - b;
  if (std::fabs(d) < COM_MATH_PI) return d;
  if (d >= COM_MATH_PI) return (a - COM_MATH_TWO_PI) - b;
  return (a + COM_MATH_TWO_PI) - b;
}

// When the angles lie more than pi apart, one is moved by a full turn before halving. For 6.0 and
// 0.4, d is about 0.68 and the sum 6.34, which wraps to about 0.06; swapping the inputs gives the
// same answer.
float ComMathAverage2AngsRad(float a, float b) {
  float start = a, d;
  if (a >= COM_MATH_PI && b <= COM_MATH_PI && a - b > COM_MATH_PI) {
    d = b + COM_MATH_TWO_PI - a;
  } else if (b >= COM_MATH_PI && a <= COM_MATH_PI) {
    d = b - a;
    if (d > COM_MATH_PI) {
      start = a + COM_MATH_TWO_PI;
      d = b - start;
    }
  } else {
    d = b - a;
  }
  float r = start + d / 2;
  KeepBetween(&r, 0.0f, COM_MATH_TWO_PI);
  return r;
}

// u and v are the weights of b and c at the crossing, and t counts in lengths of direction from
// origin. The outputs are written as they are found, so they may be changed even when the result
// is 0.
char ComMathDoesLineIntersectTriangle(const _Vector3d* origin, const _Vector3d* direction, const _Vector3d* a,
                                      const _Vector3d* b, const _Vector3d* c, float* t, float* u, float* v) {
  if (!origin || !direction || !a || !b || !c || !t || !u || !v) return 0;
  _Vector3d e1 = Sub(*b, *a), e2 = Sub(*c, *a);
  _Vector3d p = Cross(*direction, e2);
  float det = Dot(e1, p);
  // A determinant near zero means the line runs parallel to the triangle or the triangle has no
  // area. Its sign is ignored, which lets both faces be hit.
  if (std::fabs(det) < 0.000001f) return 0;
  _Vector3d s = Sub(*origin, *a);
  *u = Dot(s, p) / det;
  if (*u < 0 || *u > 1) return 0;
  _Vector3d q = Cross(s, e1);
  *v = Dot(*direction, q) / det;
  if (*v < 0 || *u + *v > 1) return 0;
  *t = Dot(e2, q) / det;
  return 1;
}

// A zero product counts as agreement, so points lying exactly on an edge are accepted as inside by
// ComMathLineIntersectLine.
char check_same_clock_dir(const _Vector3d* p0, const _Vector3d* p1, const _Vector3d* p2, const _Vector3d* normal) {
  if (!p0 || !p1 || !p2 || !normal) return 0;
  return Dot(Cross(Sub(*p1, *p0), Sub(*p2, *p0)), *normal) >= 0 ? 1 : 0;
}

char ComMathLineIntersectLine(const _Vector3d* a, const _Vector3d* b, const _Vector3d* c, const _Vector3d* origin,
                              const _Vector3d* direction, _Vector3d* hit) {
  if (!a || !b || !c || !origin || !direction || !hit) return 0;
  _Vector3d n = Cross(Sub(*b, *a), Sub(*c, *b));
  float nd = Dot(n, *direction);
  // The ray must run against the normal. The negated test also refuses parallel rays, triangles
  // without area and NaN values.
  if (!(nd < 0)) return 0;
  float t = -Dot(Sub(*origin, *a), n) / nd;
  // A negative t puts the plane behind the origin. From z = 5 straight down to a triangle at z = 0
  // with direction length 1, t is 5.
  if (t < 0) return 0;
  *hit = {origin->x + direction->x * t, origin->y + direction->y * t, origin->z + direction->z * t};
  // The point is inside when it lies on the inner side of all three edges. hit is already written
  // by now, so it holds the plane point even when the result is 0.
  return (check_same_clock_dir(a, b, hit, &n) && check_same_clock_dir(b, c, hit, &n) &&
          check_same_clock_dir(c, a, hit, &n))
             ? 1
             : 0;
}
