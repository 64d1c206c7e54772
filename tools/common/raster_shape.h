// Shapes for the raster canvas (raster.h): paths of lines and quadratic and
// cubic Bezier curves, the usual figures as paths, affine transforms, and the
// antialiased scan converter that turns a path into a coverage mask, filled
// (non-zero or even-odd) or stroked (round joins, round or flat ends).
//
// Curves are flattened to line segments within a twentieth of a pixel; the
// coverage of each pixel is exact across a row and sampled on 16 lines within
// it, so edges show 64 or more grey levels. Masks are clipped to the canvas
// and hold only the shape's bounding rectangle.
#pragma once

#include "tools/common/raster.h"

#include <vector>

struct RasterPoint {
  float x = 0, y = 0;
};

// A path: contours of points, each contour a polyline (curves already
// flattened). A closed contour joins its last point to its first.
struct RasterContour {
  std::vector<RasterPoint> points;
  bool closed = false;
};
struct RasterPath {
  std::vector<RasterContour> contours;
};

// Building a path. MoveTo starts a contour; LineTo, QuadTo and CubicTo extend
// it (starting one at (0, 0) when none is open); Close closes it.
void RasterPathMoveTo(RasterPath& path, float x, float y);
void RasterPathLineTo(RasterPath& path, float x, float y);
void RasterPathQuadTo(RasterPath& path, float cx, float cy, float x, float y);
void RasterPathCubicTo(RasterPath& path, float c1x, float c1y, float c2x, float c2y, float x, float y);
// An arc of the ellipse centred at (cx, cy) from angle a0 to a1 (radians,
// measured from +x toward +y, so clockwise on the screen), joined by a line
// from the current point when a contour is open.
void RasterPathArc(RasterPath& path, float cx, float cy, float rx, float ry, float a0, float a1);
void RasterPathClose(RasterPath& path);
// Appends every contour of other.
void RasterPathAppend(RasterPath& path, const RasterPath& other);

// The smallest rectangle holding every point of the path (all 0 for an empty path).
struct RasterBounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
RasterBounds RasterPathBounds(const RasterPath& path);

// Figures, each one closed contour.
RasterPath RasterPathCircle(float cx, float cy, float r);
// An ellipse with radii rx, ry turned by angle (radians).
RasterPath RasterPathEllipse(float cx, float cy, float rx, float ry, float angle = 0);
// A rectangle with corners rounded by radius r (clamped to half the shorter side).
RasterPath RasterPathRoundRect(float x, float y, float w, float h, float r);
RasterPath RasterPathPolygon(const std::vector<RasterPoint>& points);
// A segment from a to b with round ends, w0 wide at a and w1 at b (a limb,
// a tapered brush stroke); fill it with the non-zero rule, alone or with
// other pieces of the same path.
RasterPath RasterPathCapsule(RasterPoint a, RasterPoint b, float w0, float w1);
// A star or regular polygon: points tips at radius outer, between them inner.
RasterPath RasterPathStar(float cx, float cy, float outer, float inner, int points, float angle = 0);
// A smooth curve through every point (a Catmull-Rom spline as cubic Bezier
// segments), closed into a loop or open from the first point to the last.
// tension 0 gives the plain spline, toward 1 the segments straighten.
RasterPath RasterPathSpline(const std::vector<RasterPoint>& points, bool closed, float tension = 0.0f);

// An affine transform: (x, y) becomes (a x + c y + e, b x + d y + f).
struct RasterAffine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};
RasterAffine RasterTranslate(float x, float y);
RasterAffine RasterScale(float sx, float sy);
// A turn by angle radians (clockwise on the screen for positive angles).
RasterAffine RasterRotate(float angle);
// The transform that applies first, then second.
RasterAffine RasterThen(const RasterAffine& first, const RasterAffine& second);
RasterPoint RasterApply(const RasterAffine& t, RasterPoint p);
RasterPath RasterPathTransform(const RasterPath& path, const RasterAffine& t);

enum class RasterFillRule { kNonZero, kEvenOdd };

// The coverage mask of the filled path on a canvas of canvas_w x canvas_h.
RasterMask RasterPathFillMask(const RasterPath& path, int canvas_w, int canvas_h,
                              RasterFillRule rule = RasterFillRule::kNonZero);
// The coverage mask of the path's outline, width pixels wide, with round joins
// and, with round_ends, round ends on open contours (else they end flat).
RasterMask RasterPathStrokeMask(const RasterPath& path, float width, int canvas_w, int canvas_h,
                                bool round_ends = true);

// Painting in one call: fill or stroke a path with a paint.
void RasterFillPath(RasterCanvas& canvas, const RasterPath& path, const RasterPaint& paint,
                    RasterBlend mode = RasterBlend::kOver, float opacity = 1.0f);
void RasterStrokePath(RasterCanvas& canvas, const RasterPath& path, float width, const RasterPaint& paint,
                      RasterBlend mode = RasterBlend::kOver, float opacity = 1.0f);
// Solid figures and a line in one colour.
void RasterFillCircle(RasterCanvas& canvas, float cx, float cy, float r, RasterColour colour);
void RasterFillEllipse(RasterCanvas& canvas, float cx, float cy, float rx, float ry, float angle, RasterColour colour);
void RasterFillRoundRect(RasterCanvas& canvas, float x, float y, float w, float h, float r, RasterColour colour);
void RasterDrawLine(RasterCanvas& canvas, float x0, float y0, float x1, float y1, float width, RasterColour colour);
