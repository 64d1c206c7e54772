// Maths and vectors: the shared vector types, the program's rounding (an exact
// half goes toward zero), vector and plane helpers, sides of lines, angle
// wrapping, ray and triangle tests and random vectors from ranges.
// Single precision unless said; pointers are the caller's records. No state.
#pragma once

struct _Vector3d {
  float x, y, z;
};

struct _Vector2d {
  float x, y;
};

// The plane a*x + b*y + c*z + d = 0; (a, b, c) is its normal, not necessarily unit.
struct _ComMathPlane {
  float a, b, c, d;
};

// A range per axis from which random vectors are drawn.
struct _ComMathRange3Var {
  float x_min, x_max, y_min, y_max, z_min, z_max;
};

// Single-precision pi and 2*pi, used by every angle helper.
constexpr float COM_MATH_PI = 3.14159265358979323846f;
constexpr float COM_MATH_TWO_PI = 6.28318530717958647692f;

// Rounding and signs.
int ComMathRound(float x);
long ComMathRoundDouble(double x);
long ComMathRoundLong(double x);
unsigned long ComMathRoundFloatToUnsignedLong(float x);  // negative results give 0
float ComMathTruncateFloat(float x, int places);         // only 3 places are done
int ComMathAbs(int x);
float ComMathFabs(float x);
double ComMathDabs(double x);
int ComMathGetSignFloat(float x);  // -1, 1, or 0 (also for a NaN)
char ComMathSameSignFloat(float a, float b);

// Vectors.
float ComMathSquareMagnitude(const _Vector3d* v);
float ComMathMagnitude(const _Vector3d* v);
float ComMathDotProduct(const _Vector3d* a, const _Vector3d* b);
float ComMathDotProduct2D(const _Vector2d* a, const _Vector2d* b);
void ComMathCrossProduct(_Vector3d* out, const _Vector3d* a, const _Vector3d* b);
void ComMathNormaliseVector(_Vector3d* v);
void ComMathNormaliseVector2(_Vector3d* out, const _Vector3d* in);
void ComMathUnifyNormal(float* x, float* y, float* z);
void ComMathInterpolateTwoVectors(const _Vector3d* a, const _Vector3d* b, float t, _Vector3d* out);
void ComMathSetVector3dFromRange3Var(_Vector3d* out, const _ComMathRange3Var* range);
char ComMathCheckIfRange3VarActive(const _ComMathRange3Var* range);

// Planes and lines.
void ComMathGetPlaneFromThreePoints(const _Vector3d* p0, const _Vector3d* p1, const _Vector3d* p2,
                                    _ComMathPlane* plane);
void ComMathNormalisePlane(_ComMathPlane* plane);
void ComMathGetPlaneNormal(const _ComMathPlane* plane, _Vector3d* out);
float ComMathGetPlanePointDotProduct(const _ComMathPlane* plane, const _Vector3d* p);
float ComMathGetDistanceFromPointToPlane(const _ComMathPlane* plane, const _Vector3d* p);
// Positive on one side of the line through the two points, negative on the other.
float ComMathGetSideOfLineAPointIsOn2D(float px, float py, float x1, float y1, float x2, float y2);
float ComMathGetSideOfLineAPointIsOn2D(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b);
float ComMathGetDistanceAndSideOfPointFromLine2D(const _Vector2d* p, const _Vector2d* a, const _Vector2d* b);
float ComMathGetLineLength2D(float dx, float dy);
float ComMathGetLineLength2D(float x1, float y1, float x2, float y2);
// Squared distance from the origin to the line through p with direction d;
// 9999999999.0 for a zero direction.
double ComMathDistOriginToLineSquared(const _Vector3d* p, const _Vector3d* d);
double ComMathDistFromPointToLineSquared(const _Vector3d* q, const _Vector3d* p, const _Vector3d* d);
double ComMathDistFromPointToLineSquared2(const _Vector3d* q, const _Vector3d* a, const _Vector3d* b);

// Angles, in radians unless the name says degrees.
float ComMathGetAngleFromDirection(float dx, float dy);  // in [0, 2*pi)
float ComMathGetAngleBetweenTwoPoints(float x1, float y1, float x2, float y2);
void ComMathKeepAngleBetween0AndTwoPi(float* a);
void ComMathKeepAngleBetweenMinusPiAndPi(float* a);
void ComMathKeepAngleBetween0And360(float* a);
void ComMathKeepAngleBetweenMinus180And180(float* a);
float ComMathGetDifferenceBetweenAnglesCenterPiRad(float a, float b);
// Halfway between a and b (both in [0, 2*pi)) along the shorter arc.
float ComMathAverage2AngsRad(float a, float b);

// Intersections.
// Two-sided line and triangle test; t may be negative (a line, not a ray).
char ComMathDoesLineIntersectTriangle(const _Vector3d* origin, const _Vector3d* direction, const _Vector3d* a,
                                      const _Vector3d* b, const _Vector3d* c, float* t, float* u, float* v);
char check_same_clock_dir(const _Vector3d* p0, const _Vector3d* p1, const _Vector3d* p2, const _Vector3d* normal);
// One-sided ray and triangle test: only a triangle facing the ray is hit; hit gets the point.
char ComMathLineIntersectLine(const _Vector3d* a, const _Vector3d* b, const _Vector3d* c, const _Vector3d* origin,
                              const _Vector3d* direction, _Vector3d* hit);
