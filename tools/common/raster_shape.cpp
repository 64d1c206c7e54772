// Paths, figures, transforms and the antialiased scan converter. No state.
#include "tools/common/raster_shape.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds shapes as polylines and turns them into antialiased coverage masks. Curves, arcs and
// figures are cut into straight segments as soon as they are added, so bounds, transforms and
// filling work on plain points. Filling collects the edges of the contours, sorts them by their
// top and sweeps down the rows, summing spans from several sample lines per row. Stroking has no
// scan code of its own: it covers the outline with rectangles and discs turned the same way and
// fills them as one path. The painting functions make such a mask at canvas size and pass it on
// with the paint.
constexpr float kPi = 3.14159265358979f;
constexpr float kTolerance = 0.05f;  // largest distance of a flattened curve from the true one, pixels
constexpr int kSubLines = 16;        // sample lines per pixel row

// Gives the contour that new points go to. After a close, the next segment starts a fresh contour
// at (0, 0), not at the point where the closed one ended. The reference points into path.contours,
// so adding another contour invalidates it.
RasterContour& OpenContour(RasterPath& path) {
  if (path.contours.empty() || path.contours.back().closed) {
    path.contours.push_back({});
    path.contours.back().points.push_back({0, 0});
  }
  return path.contours.back();
}

// Returns a copy, so the curve builders can go on reading their start point while the points
// vector grows.
RasterPoint LastPoint(RasterPath& path) { return OpenContour(path).points.back(); }

// The error of a chord falls with the square of the segment count, hence the root. A measure of 1
// gives sqrt(1 / 0.05) = 4.47, so 5 segments.
int SegmentsFor(float deviation_measure) {
  int n = static_cast<int>(std::ceil(std::sqrt(std::max(deviation_measure, 0.0f) / kTolerance)));
  return std::clamp(n, 1, 1000);
}

// The radius of the polygon vertices that gives a flattened circle the
// circle's own area (the chords would otherwise cut a little off).
float AreaKeepingRadius(int segments_per_turn) {
  // A polygon of n vertices at radius R has area n/2 * R^2 * sin(step); setting that equal to pi *
  // r^2 gives R/r = sqrt(step / sin(step)). With 4 segments the factor is about 1.253. At least 3
  // segments are needed, as the sine reaches 0 at a half turn.
  float step = 2 * kPi / segments_per_turn;
  return std::sqrt(step / std::sin(step));
}

int ArcSegments(float radius, float sweep) {
  if (radius <= kTolerance) return 4;
  // The angle whose chord sags from the arc by exactly the tolerance. Radius 10 gives acos(0.995)
  // * 2, about 0.2, so a full turn takes 32 segments and a quarter turn 8.
  float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - kTolerance / radius));
  // For a huge radius the cosine rounds to 1 and the step to 0; the floor of 1e-3 keeps the
  // division finite.
  int n = static_cast<int>(std::ceil(std::fabs(sweep) / std::max(step, 1e-3f)));
  return std::clamp(n, 4, 4000);
}

// Shoelace sum over the closed ring. With y pointing down, a positive result means clockwise on
// the screen.
float SignedArea(const std::vector<RasterPoint>& pts) {
  float area = 0;
  for (size_t i = 0, n = pts.size(); i < n; i++) {
    const RasterPoint& p = pts[i];
    const RasterPoint& q = pts[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

// Adds a closed polygon turned so that its signed area is positive: strokes
// are unions of such pieces under the non-zero rule.
void AddPositive(RasterPath& out, std::vector<RasterPoint> pts) {
  if (pts.size() < 3) return;
  // Two overlapping pieces turned opposite ways would add up to winding 0 and leave a hole where
  // they meet. Turned alike, the overlap counts 2 and stays filled.
  if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  out.contours.push_back({std::move(pts), true});
}

// A non-horizontal side of a contour, stored top to bottom so that x at any height follows from x0
// and slope. The direction it was drawn in survives in dir, which the winding count needs.
struct Edge {
  float x0, y0, x1, y1;  // y0 < y1
  float slope;           // dx / dy
  int dir;               // +1 downward in the original order, -1 upward
};

struct Crossing {
  float x;
  int dir;
};

// Adds weight over [xa, xb) of the row, with partial pixels at the ends.
void AddSpan(std::vector<float>& row, float xa, float xb, float weight) {
  float w = static_cast<float>(row.size());
  xa = std::max(xa, 0.0f);
  xb = std::min(xb, w);
  if (xb <= xa) return;
  int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
  if (ia == ib) {
    row[ia] += (xb - xa) * weight;
    return;
  }
  row[ia] += (ia + 1 - xa) * weight;
  for (int i = ia + 1; i < ib; i++) row[i] += weight;
  // A span clipped at the right border has ib equal to the row size, one past the last pixel, and
  // has nothing left to add there.
  if (ib < static_cast<int>(row.size())) row[ib] += (xb - ib) * weight;
}

}  // namespace

// The previous contour stays as it is, open if nobody closed it.
void RasterPathMoveTo(RasterPath& path, float x, float y) { path.contours.push_back({{{x, y}}, false}); }

void RasterPathLineTo(RasterPath& path, float x, float y) { OpenContour(path).points.push_back({x, y}); }

void RasterPathQuadTo(RasterPath& path, float cx, float cy, float x, float y) {
  RasterPoint p0 = LastPoint(path);
  // The second difference of the control points, a measure of how far the curve bends. It is 0
  // when the control point lies midway between the ends, and one segment is then enough.
  float ddx = p0.x - 2 * cx + x, ddy = p0.y - 2 * cy + y;
  int n = SegmentsFor(std::sqrt(ddx * ddx + ddy * ddy) / 8.0f);
  RasterContour& c = OpenContour(path);
  // Starts at 1 because p0 is already in the contour. At i = n, u is 0 and the last point is
  // exactly (x, y), so the next segment joins without a gap.
  for (int i = 1; i <= n; i++) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    c.points.push_back({u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
  }
}

void RasterPathCubicTo(RasterPath& path, float c1x, float c1y, float c2x, float c2y, float x, float y) {
  RasterPoint p0 = LastPoint(path);
  float d1 = std::hypot(p0.x - 2 * c1x + c2x, p0.y - 2 * c1y + c2y);
  float d2 = std::hypot(c1x - 2 * c2x + x, c1y - 2 * c2y + y);
  // A cubic's second derivative is at most 6 * max(d1, d2), and a chord over 1/n of the parameter
  // strays by at most an eighth of that over n^2, hence 0.75.
  int n = SegmentsFor(0.75f * std::max(d1, d2));
  RasterContour& c = OpenContour(path);
  for (int i = 1; i <= n; i++) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    float a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
    c.points.push_back({a * p0.x + b * c1x + cc * c2x + d * x, a * p0.y + b * c1y + cc * c2y + d * y});
  }
}

void RasterPathArc(RasterPath& path, float cx, float cy, float rx, float ry, float a0, float a1) {
  int n = ArcSegments(std::max(std::fabs(rx), std::fabs(ry)), a1 - a0);
  // Read before the loop, since the first point itself opens a contour. It decides whether that
  // point is a move or a joining line.
  bool open = !path.contours.empty() && !path.contours.back().closed;
  float sweep = std::fabs(a1 - a0);
  // Converts the segments of this sweep to segments per full turn: 8 over a quarter turn count as
  // 32. A zero sweep would divide by zero and takes factor 1.
  float k = sweep > 0 ? AreaKeepingRadius(std::max(3, static_cast<int>(std::lround(2 * kPi * n / sweep)))) : 1.0f;
  for (int i = 0; i <= n; i++) {
    float a = a0 + (a1 - a0) * i / n;
    float ki = (i == 0 || i == n) ? 1.0f : k;  // the ends stay on the arc
    float x = cx + ki * rx * std::cos(a), y = cy + ki * ry * std::sin(a);
    if (i == 0 && !open)
      RasterPathMoveTo(path, x, y);
    else
      RasterPathLineTo(path, x, y);
  }
}

void RasterPathClose(RasterPath& path) {
  if (!path.contours.empty()) path.contours.back().closed = true;
}

void RasterPathAppend(RasterPath& path, const RasterPath& other) {
  path.contours.insert(path.contours.end(), other.contours.begin(), other.contours.end());
}

RasterBounds RasterPathBounds(const RasterPath& path) {
  RasterBounds b;
  bool first = true;
  for (const RasterContour& c : path.contours)
    for (const RasterPoint& p : c.points) {
      // Seeds the rectangle from a real point; starting from the all-zero default would stretch
      // every result to the origin.
      if (first) {
        b = {p.x, p.y, p.x, p.y};
        first = false;
      }
      b.x0 = std::min(b.x0, p.x);
      b.y0 = std::min(b.y0, p.y);
      b.x1 = std::max(b.x1, p.x);
      b.y1 = std::max(b.y1, p.y);
    }
  return b;
}

RasterPath RasterPathCircle(float cx, float cy, float r) { return RasterPathEllipse(cx, cy, r, r, 0); }

RasterPath RasterPathEllipse(float cx, float cy, float rx, float ry, float angle) {
  RasterPath path;
  int n = ArcSegments(std::max(std::fabs(rx), std::fabs(ry)), 2 * kPi);
  float ca = std::cos(angle), sa = std::sin(angle);
  // The same factor on both axes keeps the ellipse's area too, since an ellipse is a stretched
  // circle. Vertices therefore lie slightly outside the true curve.
  rx *= AreaKeepingRadius(n);
  ry *= AreaKeepingRadius(n);
  RasterContour c;
  c.closed = true;
  // Stops before a full turn; the closed flag joins the last vertex to the first.
  for (int i = 0; i < n; i++) {
    float t = 2 * kPi * i / n;
    float u = rx * std::cos(t), v = ry * std::sin(t);
    c.points.push_back({cx + u * ca - v * sa, cy + u * sa + v * ca});
  }
  path.contours.push_back(std::move(c));
  return path;
}

RasterPath RasterPathRoundRect(float x, float y, float w, float h, float r) {
  RasterPath path;
  // Width and height must not be negative, or the upper bound of the clamp falls below its lower
  // one. A radius of 50 on a 40 by 20 rectangle becomes 10.
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  if (r <= 0) {
    path.contours.push_back({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true});
    return path;
  }
  // The corners run clockwise from the left side's top. The straight sides need no code: each
  // later arc draws a line from where the previous one ended, and closing adds the left side.
  RasterPathArc(path, x + r, y + r, r, r, kPi, 1.5f * kPi);
  RasterPathArc(path, x + w - r, y + r, r, r, 1.5f * kPi, 2 * kPi);
  RasterPathArc(path, x + w - r, y + h - r, r, r, 0, 0.5f * kPi);
  RasterPathArc(path, x + r, y + h - r, r, r, 0.5f * kPi, kPi);
  RasterPathClose(path);
  return path;
}

RasterPath RasterPathPolygon(const std::vector<RasterPoint>& points) {
  RasterPath path;
  path.contours.push_back({points, true});
  return path;
}

RasterPath RasterPathCapsule(RasterPoint a, RasterPoint b, float w0, float w1) {
  RasterPath p;
  float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // Coinciding ends have no direction to offset along, so the shape is then just the two discs.
  if (len > 0) {
    float nx = -dy / len, ny = dx / len;
    // From (0, 0) to (10, 0) with widths 4 and 2 the corners are (0, 2), (10, 1), (10, -1) and (0,
    // -2). Their signed area is -30, so AddPositive reverses them to match the discs.
    AddPositive(p, {{a.x + nx * w0 / 2, a.y + ny * w0 / 2},
                    {b.x + nx * w1 / 2, b.y + ny * w1 / 2},
                    {b.x - nx * w1 / 2, b.y - ny * w1 / 2},
                    {a.x - nx * w0 / 2, a.y - ny * w0 / 2}});
  }
  AddPositive(p, RasterPathCircle(a.x, a.y, w0 / 2).contours[0].points);
  AddPositive(p, RasterPathCircle(b.x, b.y, w1 / 2).contours[0].points);
  return p;
}

RasterPath RasterPathStar(float cx, float cy, float outer, float inner, int points, float angle) {
  std::vector<RasterPoint> pts;
  points = std::max(points, 2);
  for (int i = 0; i < 2 * points; i++) {
    // The quarter turn back puts the first tip straight up on the screen. Five points give ten
    // vertices 36 degrees apart, tips on the even ones.
    float a = angle - 0.5f * kPi + kPi * i / points;
    float r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return RasterPathPolygon(pts);
}

RasterAffine RasterTranslate(float x, float y) { return {1, 0, 0, 1, x, y}; }

RasterAffine RasterScale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

RasterAffine RasterRotate(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {c, s, -s, c, 0, 0};
}

// Matrix product with q on the left, so the order matters. Moving by 10 and then scaling by 2
// takes x = 1 to 22; scaling first takes it to 12.
RasterAffine RasterThen(const RasterAffine& p, const RasterAffine& q) {
  return {q.a * p.a + q.c * p.b,       q.b * p.a + q.d * p.b,       q.a * p.c + q.c * p.d,
          q.b * p.c + q.d * p.d,       q.a * p.e + q.c * p.f + q.e, q.b * p.e + q.d * p.f + q.f};
}

RasterPoint RasterApply(const RasterAffine& t, RasterPoint p) {
  return {t.a * p.x + t.c * p.y + t.e, t.b * p.x + t.d * p.y + t.f};
}

RasterPath RasterPathTransform(const RasterPath& path, const RasterAffine& t) {
  // Moves points that are already flattened. Enlarging by 10 enlarges the flattening error by 10
  // as well, so build curves near their final size.
  RasterPath out = path;
  for (RasterContour& c : out.contours)
    for (RasterPoint& p : c.points) p = RasterApply(t, p);
  return out;
}

RasterMask RasterPathFillMask(const RasterPath& path, int canvas_w, int canvas_h, RasterFillRule rule) {
  std::vector<Edge> edges;
  float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
  for (const RasterContour& c : path.contours) {
    size_t n = c.points.size();
    for (size_t i = 0; i < n; i++) {
      // The wrap joins last to first even in an open contour: filling treats each contour as
      // closed.
      RasterPoint p = c.points[i], q = c.points[(i + 1) % n];
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) continue;
      min_x = std::min(min_x, p.x);
      max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y);
      max_y = std::max(max_y, p.y);
      // A horizontal edge would make the slope divide by zero, and the edges beside it already
      // carry the winding. Its points have been counted in the bounds by now.
      if (p.y == q.y) continue;
      int dir = q.y > p.y ? 1 : -1;
      if (dir < 0) std::swap(p, q);
      edges.push_back({p.x, p.y, q.x, q.y, (q.x - p.x) / (q.y - p.y), dir});
    }
  }
  int x0 = std::max(0, static_cast<int>(std::floor(min_x)));
  int y0 = std::max(0, static_cast<int>(std::floor(min_y)));
  int x1 = std::min(canvas_w, static_cast<int>(std::ceil(max_x)) + 1);
  int y1 = std::min(canvas_h, static_cast<int>(std::ceil(max_y)) + 1);
  if (edges.empty() || x1 <= x0 || y1 <= y0) return {};
  RasterMask mask = RasterMaskMake(x0, y0, x1 - x0, y1 - y0);
  // Sorted by top, so one index can feed the active list as the rows advance. The active list
  // points into this vector, which must not change from here on.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  std::vector<float> row(mask.w);
  size_t next = 0;
  const float weight = 1.0f / kSubLines;
  // Edges above the mask still cross its rows.
  for (int y = y0; y < y1; y++) {
    while (next < edges.size() && edges[next].y0 < y + 1) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return e->y1 <= y; });
    if (active.empty()) continue;
    std::fill(row.begin(), row.end(), 0.0f);
    for (int s = 0; s < kSubLines; s++) {
      // Sample lines sit mid-strip, at 1/32, 3/32 and so on down the row.
      float sy = y + (s + 0.5f) / kSubLines;
      crossings.clear();
      // An edge covers its top but not its bottom, so a sample line through a vertex shared by two
      // descending edges meets one of them, not both.
      for (const Edge* e : active)
        if (e->y0 <= sy && sy < e->y1) crossings.push_back({e->x0 + (sy - e->y0) * e->slope, e->dir});
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); i++) {
        // For two nested squares drawn the same way the winding runs 1, 2, 1, 0: non-zero fills
        // all of it, even-odd leaves the inner square empty.
        winding += crossings[i].dir;
        bool inside = rule == RasterFillRule::kNonZero ? winding != 0 : (winding & 1) != 0;
        if (inside) AddSpan(row, crossings[i].x - x0, crossings[i + 1].x - x0, weight);
      }
    }
    float* out = &mask.v[static_cast<size_t>(y - y0) * mask.w];
    // Spans on one sample line do not overlap, so full coverage sums to 1 and the limit removes
    // rounding excess.
    for (int x = 0; x < mask.w; x++) out[x] = std::min(row[x], 1.0f);
  }
  return mask;
}

RasterMask RasterPathStrokeMask(const RasterPath& path, float width, int canvas_w, int canvas_h, bool round_ends) {
  RasterPath pieces;
  float half = width * 0.5f;
  if (half <= 0) return {};
  for (const RasterContour& c : path.contours) {
    size_t n = c.points.size();
    if (n == 0) continue;
    // A closed contour has one more segment, from last point to first. The empty case must be gone
    // by here, as n - 1 would wrap around.
    size_t segments = c.closed ? n : n - 1;
    for (size_t i = 0; i < segments; i++) {
      RasterPoint a = c.points[i], b = c.points[(i + 1) % n];
      float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      if (len <= 0) continue;
      float nx = -dy / len * half, ny = dx / len * half;
      AddPositive(pieces, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }
    for (size_t i = 0; i < n; i++) {
      bool end = !c.closed && (i == 0 || i == n - 1);
      // Without round ends, an open contour gets no disc at its first and last point. A contour of
      // a single point keeps its disc and shows as a dot.
      if (end && !round_ends && n > 1) continue;
      // The disc fills the wedge that opens between two rectangles on the outer side of a bend.
      AddPositive(pieces, RasterPathCircle(c.points[i].x, c.points[i].y, half).contours[0].points);
    }
  }
  return RasterPathFillMask(pieces, canvas_w, canvas_h, RasterFillRule::kNonZero);
}

void RasterFillPath(RasterCanvas& canvas, const RasterPath& path, const RasterPaint& paint, RasterBlend mode,
                    float opacity) {
  // Uses the default non-zero rule; for even-odd, make the mask with RasterPathFillMask and paint
  // that.
  RasterFillMask(canvas, RasterPathFillMask(path, canvas.w, canvas.h), paint, mode, opacity);
}

void RasterStrokePath(RasterCanvas& canvas, const RasterPath& path, float width, const RasterPaint& paint,
                      RasterBlend mode, float opacity) {
  RasterFillMask(canvas, RasterPathStrokeMask(path, width, canvas.w, canvas.h), paint, mode, opacity);
}

void RasterFillCircle(RasterCanvas& canvas, float cx, float cy, float r, RasterColour colour) {
  RasterFillPath(canvas, RasterPathCircle(cx, cy, r), RasterSolid(colour));
}

void RasterFillEllipse(RasterCanvas& canvas, float cx, float cy, float rx, float ry, float angle,
                       RasterColour colour) {
  RasterFillPath(canvas, RasterPathEllipse(cx, cy, rx, ry, angle), RasterSolid(colour));
}

void RasterFillRoundRect(RasterCanvas& canvas, float x, float y, float w, float h, float r, RasterColour colour) {
  RasterFillPath(canvas, RasterPathRoundRect(x, y, w, h, r), RasterSolid(colour));
}

// Ends are round, so a line of zero length paints a dot of diameter width.
void RasterDrawLine(RasterCanvas& canvas, float x0, float y0, float x1, float y1, float width, RasterColour colour) {
  RasterPath path;
  RasterPathMoveTo(path, x0, y0);
  RasterPathLineTo(path, x1, y1);
  RasterStrokePath(canvas, path, width, RasterSolid(colour));
}

RasterPath RasterPathSpline(const std::vector<RasterPoint>& points, bool closed, float tension) {
  RasterPath path;
  const int n = static_cast<int>(points.size());
  if (n == 0) return path;
  // Neighbours beyond the ends: index -1 of five points is point 4 in a loop, but point 0 again in
  // an open curve.
  auto at = [&](int i) {
    if (closed) return points[static_cast<size_t>(((i % n) + n) % n)];
    return points[static_cast<size_t>(std::clamp(i, 0, n - 1))];
  };
  // The tangent at a point is half the distance between its neighbours, and a Bezier control point
  // lies a third of the tangent away, hence 1/6. At tension 1 the controls fall on the end points
  // and the segments are straight.
  const float k = (1.0f - tension) / 6.0f;
  RasterPathMoveTo(path, points[0].x, points[0].y);
  for (int i = 0, segments = closed ? n : n - 1; i < segments; i++) {
    RasterPoint p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    RasterPathCubicTo(path, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                      p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
  }
  if (closed) RasterPathClose(path);
  return path;
}
