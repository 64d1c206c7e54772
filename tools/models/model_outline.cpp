// Outlines: orientation, insets, ear-clipping triangulation with holes joined
// to the outer contour by bridges, and bevelled extrusion.
#include "tools/models/model_outline.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills and extrudes flat outlines. OutlineExtrude orients the outline, insets it for the bevel,
// has OutlineTriangulate fill the faces, and then builds walls along the contours.
// OutlineTriangulate joins the holes into one polygon with Bridge and clips ears from it. The
// steps rest on one orientation, outer counter-clockwise and holes clockwise, which puts the
// material on the left of an edge and makes EdgeOut point away from it.
constexpr double kPi = 3.14159265358979323846;

// Positive when b lies counter-clockwise of a, which makes it the left-turn test used below.
double Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The outward (right-hand) unit normal of the edge a to b of an oriented contour.
Vec2 EdgeOut(Vec2 a, Vec2 b) { return Normalised2({b.y - a.y, a.x - b.x}); }

// Expects a, b, c counter-clockwise. Points on an edge count as inside, within a small tolerance.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  double d1 = Cross2(b - a, p - a), d2 = Cross2(c - b, p - b), d3 = Cross2(a - c, p - c);
  return d1 >= -1e-12 && d2 >= -1e-12 && d3 >= -1e-12;
}

bool Same(Vec2 a, Vec2 b) { return Length2(a - b) < 1e-9; }

// Joins a clockwise hole into the polygon *poly (indices into pts) by a bridge
// from the hole's rightmost point to a point of the polygon it can see.
void Bridge(const std::vector<Vec2>& pts, std::vector<uint32_t>* poly, const std::vector<uint32_t>& hole) {
  size_t hm = 0;
  for (size_t i = 1; i < hole.size(); i++)
    if (pts[hole[i]].x > pts[hole[hm]].x) hm = i;
  Vec2 m = pts[hole[hm]];
  // The nearest edge that the ray to +x from m meets.
  double best_x = 1e300;
  size_t best_edge = 0;
  const size_t n = poly->size();
  for (size_t i = 0; i < n; i++) {
    Vec2 a = pts[(*poly)[i]], b = pts[(*poly)[(i + 1) % n]];
    // Exactly one end must lie above m.y. This skips horizontal edges, which would divide by zero
    // below, and counts a vertex at the ray's height once where the contour passes through it.
    if ((a.y > m.y) == (b.y > m.y)) continue;
    // For m.y = 0 and the edge (10, -5) to (12, 5), x is 10 + 5 * 2 / 10 = 11.
    double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x >= m.x - 1e-12 && x < best_x) best_x = x, best_edge = i;
  }
  // The edge's end further to the right is the first candidate for the bridge.
  size_t pi = pts[(*poly)[best_edge]].x > pts[(*poly)[(best_edge + 1) % n]].x ? best_edge : (best_edge + 1) % n;
  Vec2 hit = {best_x, m.y};
  Vec2 p = pts[(*poly)[pi]];
  // A reflex point inside (m, hit, p) hides p: take the one nearest the ray's direction.
  double best_angle = 1e300;
  for (size_t i = 0; i < n; i++) {
    if (i == pi) continue;
    Vec2 q = pts[(*poly)[i]];
    Vec2 prev = pts[(*poly)[(i + n - 1) % n]], next = pts[(*poly)[(i + 1) % n]];
    // The polygon runs counter-clockwise, so a turn of zero or less marks a reflex or straight
    // corner.
    bool reflex = Cross2(q - prev, next - q) <= 0;
    if (!reflex || Same(q, m)) continue;
    // The order depends on whether p lies above or below the ray, because InTriangle needs its
    // corners counter-clockwise.
    bool inside = (p.y >= m.y) ? InTriangle(q, m, hit, p) : InTriangle(q, m, p, hit);
    if (!inside) continue;
    double angle = std::atan2(std::fabs(q.y - m.y), q.x - m.x);
    if (angle < best_angle) best_angle = angle, pi = i;
  }
  // The new order is the polygon up to the bridge point, the hole once round and back to its
  // start, the bridge point again, then the rest. The bridge is thus walked both ways: 4 points
  // and a hole of 3 give 9 entries, with indices repeated but no points added.
  std::vector<uint32_t> out(poly->begin(), poly->begin() + pi + 1);
  for (size_t k = 0; k <= hole.size(); k++) out.push_back(hole[(hm + k) % hole.size()]);
  out.push_back((*poly)[pi]);
  out.insert(out.end(), poly->begin() + pi + 1, poly->end());
  *poly = out;
}

}  // namespace

double ContourArea(const Contour& c) {
  double a = 0;
  for (size_t i = 0; i < c.size(); i++) a += Cross2(c[i], c[(i + 1) % c.size()]);
  return a / 2;
}

Outline OutlineOriented(const Outline& o) {
  Outline out = o;
  if (ContourArea(out.outer) < 0) std::reverse(out.outer.begin(), out.outer.end());
  for (Contour& h : out.holes)
    if (ContourArea(h) > 0) std::reverse(h.begin(), h.end());
  return out;
}

// Yields one point per input point in the same order, which OutlineExtrude relies on to pair the
// two contours. With the contours oriented, an outer one shrinks and a hole grows.
Contour ContourInset(const Contour& c, double d) {
  Contour out;
  const size_t n = c.size();
  for (size_t i = 0; i < n; i++) {
    Vec2 prev = c[(i + n - 1) % n], p = c[i], next = c[(i + 1) % n];
    Vec2 r1 = EdgeOut(prev, p), r2 = EdgeOut(p, next);
    Vec2 m = Normalised2(r1 + r2);
    double cosine = m.x * r1.x + m.y * r1.y;
    // Dividing by the cosine of half the turn moves both edges by d: a right angle has 0.707, so
    // its point moves 1.414 d. The floor of 0.4 limits the move to 2.5 d.
    out.push_back(p - m * (d / std::max(cosine, 0.4)));
  }
  return out;
}

// Includes both ends, so steps gives steps + 1 points before repeats are skipped; steps must be at
// least 1. With a1 below a0 the arc runs clockwise.
void ContourArc(Contour* c, Vec2 centre, double rx, double ry, double a0, double a1, int steps) {
  for (int i = 0; i <= steps; i++) {
    double a = (a0 + (a1 - a0) * i / steps) * kPi / 180;
    Vec2 p = {centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)};
    if (!c->empty() && Same(c->back(), p)) continue;
    c->push_back(p);
  }
  // Drops the last point when it closes the contour, since a Contour does not repeat its first
  // point.
  if (c->size() > 1 && Same(c->front(), c->back())) c->pop_back();
}

void OutlineTriangulate(const Outline& in, std::vector<Vec2>* pts, std::vector<std::array<uint32_t, 3>>* tris) {
  Outline o = OutlineOriented(in);
  pts->assign(o.outer.begin(), o.outer.end());
  std::vector<uint32_t> poly;
  for (uint32_t i = 0; i < o.outer.size(); i++) poly.push_back(i);
  std::vector<std::vector<uint32_t>> holes;
  for (const Contour& h : o.holes) {
    std::vector<uint32_t> idx;
    for (Vec2 p : h) {
      idx.push_back(static_cast<uint32_t>(pts->size()));
      pts->push_back(p);
    }
    holes.push_back(idx);
  }
  auto max_x = [&](const std::vector<uint32_t>& h) {
    double x = -1e300;
    for (uint32_t i : h) x = std::max(x, (*pts)[i].x);
    return x;
  };
  // The hole reaching furthest right goes first: a hole further left looks toward +x and may have
  // to bridge to one already joined.
  std::sort(holes.begin(), holes.end(), [&](const auto& a, const auto& b) { return max_x(a) > max_x(b); });
  for (const auto& h : holes) Bridge(*pts, &poly, h);

  const std::vector<Vec2>& p = *pts;
  // Each pass removes one point, with or without a triangle, so the loop ends.
  while (poly.size() > 3) {
    const size_t n = poly.size();
    size_t ear = n;
    double best = -1;
    for (size_t i = 0; i < n; i++) {
      Vec2 a = p[poly[(i + n - 1) % n]], b = p[poly[i]], c = p[poly[(i + 1) % n]];
      double turn = Cross2(b - a, c - b);
      if (turn <= 1e-12) continue;
      bool blocked = false;
      for (size_t k = 0; k < n && !blocked; k++) {
        Vec2 q = p[poly[k]];
        // Bridges leave points in the polygon twice; copies of the ear's own corners must not
        // block it.
        if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
        blocked = InTriangle(q, a, b, c);
      }
      if (blocked) continue;
      // Of the ears, the one whose smallest angle is largest: fewer slivers.
      auto angle = [](Vec2 u, Vec2 v) { return std::acos(std::clamp(Dot({u.x, u.y, 0}, {v.x, v.y, 0}), -1.0, 1.0)); };
      Vec2 ab = Normalised2(b - a), bc = Normalised2(c - b), ca = Normalised2(a - c);
      // Reversing one edge makes both directions leave the same corner: ab with -ca is the angle
      // at a, then b, then c.
      double smallest = std::min({angle(ab, ca * -1), angle(bc, ab * -1), angle(ca, bc * -1)});
      if (smallest > best) best = smallest, ear = i;
    }
    if (ear == n) {
      // Only collinear or touching points are left: drop the flattest.
      double flattest = 1e300;
      for (size_t i = 0; i < n; i++) {
        Vec2 a = p[poly[(i + n - 1) % n]], b = p[poly[i]], c = p[poly[(i + 1) % n]];
        double t = std::fabs(Cross2(b - a, c - b));
        if (t < flattest) flattest = t, ear = i;
      }
      poly.erase(poly.begin() + ear);
      continue;
    }
    tris->push_back({poly[(ear + n - 1) % n], poly[ear], poly[(ear + 1) % n]});
    poly.erase(poly.begin() + ear);
  }
  // Outlines of fewer than three points and flat remainders add nothing here.
  if (poly.size() == 3 && Cross2(p[poly[1]] - p[poly[0]], p[poly[2]] - p[poly[1]]) > 1e-12)
    tris->push_back({poly[0], poly[1], poly[2]});
}

Mesh OutlineExtrude(const Outline& in, double z_front, double z_back, double bevel, double crease) {
  Mesh m;
  Outline o = OutlineOriented(in);
  Outline face = o;
  if (bevel > 0) {
    face.outer = ContourInset(o.outer, bevel);
    for (Contour& h : face.holes) h = ContourInset(h, bevel);
  }
  std::vector<Vec2> pts;
  std::vector<std::array<uint32_t, 3>> tris;
  OutlineTriangulate(face, &pts, &tris);
  for (double z : {z_front, z_back}) {
    // MeshAddTri turns the same triangles to suit this normal, so one list serves both faces.
    Vec3 n = {0, 0, z == z_front ? -1.0 : 1.0};
    std::vector<uint32_t> idx;
    for (Vec2 p : pts) idx.push_back(MeshAddCorner(&m, {p.x, p.y, z}, n));
    for (const auto& t : tris) MeshAddTri(&m, idx[t[0]], idx[t[1]], idx[t[2]]);
  }
  const double cos_crease = std::cos(crease * kPi / 180);
  // The two lists run in parallel, the outer contour first, and point into o and face, which must
  // stay unchanged while the walls are built. Without a bevel the pairs are equal.
  std::vector<const Contour*> full = {&o.outer}, inset = {&face.outer};
  for (size_t h = 0; h < o.holes.size(); h++) full.push_back(&o.holes[h]), inset.push_back(&face.holes[h]);
  for (size_t c = 0; c < full.size(); c++) {
    const Contour& f = *full[c];
    const Contour& s = *inset[c];
    const size_t n = f.size();
    for (size_t i = 0; i < n; i++) {
      size_t j = (i + 1) % n;
      Vec2 r = EdgeOut(f[i], f[j]);
      // The side normal at each end: shared with the next edge where the contour bends gently.
      auto end_normal = [&](Vec2 other) {
        double cosine = r.x * other.x + r.y * other.y;
        // The next edge computes the same sum at this point, so both walls get one normal and
        // shade smoothly. At a square corner the cosine is 0, below cos 35 = 0.819, and each wall
        // keeps its own.
        return cosine > cos_crease ? Normalised2(r + other) : r;
      };
      Vec2 ni = end_normal(EdgeOut(f[(i + n - 1) % n], f[i]));
      Vec2 nj = end_normal(EdgeOut(f[j], f[(j + 1) % n]));
      // The bevels take their depth from both ends: from 0 to 10 with bevel 2 the wall spans 2 to
      // 8. The solid must be at least twice the bevel thick.
      double zf = z_front + bevel, zb = z_back - bevel;
      auto quad = [&](Vec3 a, Vec3 b, Vec3 cc, Vec3 d, Vec3 na, Vec3 nb, Vec3 nc, Vec3 nd) {
        MeshAddQuad(&m, MeshAddCorner(&m, a, na), MeshAddCorner(&m, b, nb), MeshAddCorner(&m, cc, nc),
                    MeshAddCorner(&m, d, nd));
      };
      Vec3 si = {ni.x, ni.y, 0}, sj = {nj.x, nj.y, 0};
      quad({f[i].x, f[i].y, zf}, {f[j].x, f[j].y, zf}, {f[j].x, f[j].y, zb}, {f[i].x, f[i].y, zb}, si, sj, sj, si);
      if (bevel > 0) {
        // A unit side normal with z of 1 or -1 leans 45 degrees, matching the bevel; MeshAddCorner
        // normalises it.
        Vec3 fi = {ni.x, ni.y, -1}, fj = {nj.x, nj.y, -1}, bi = {ni.x, ni.y, 1}, bj = {nj.x, nj.y, 1};
        quad({s[i].x, s[i].y, z_front}, {s[j].x, s[j].y, z_front}, {f[j].x, f[j].y, zf}, {f[i].x, f[i].y, zf}, fi, fj,
             fj, fi);
        quad({f[i].x, f[i].y, zb}, {f[j].x, f[j].y, zb}, {s[j].x, s[j].y, z_back}, {s[i].x, s[i].y, z_back}, bi, bj,
             bj, bi);
      }
    }
  }
  return m;
}
