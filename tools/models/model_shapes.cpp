// Surfaces of revolution, swept frames and tubes.
#include "tools/models/model_shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds solids from a drawn profile or a path. A profile is a list of smooth runs, begun with
// ProfileStart and extended from its last point, the pen; a sharp turn starts a new run that
// repeats the pen point. ShapeLathe and ShapeFrame take normals within one run at a time, so
// shading is smooth along a run and breaks between runs. ShapeTube instead follows a path in space
// with its own cross-section frame.
constexpr double kPi = 3.14159265358979323846;

// The unit tangent of a smooth run at point k: from its neighbours inside the
// run, and at an end from the parabola through the three end points.
Vec2 RunTangent(const ProfileRun& run, size_t k) {
  const size_t n = run.size();
  if (n >= 3 && (k == 0 || k == n - 1)) {
    bool first = k == 0;
    // At the far end the points are taken backwards, so one formula serves both ends; the sign is
    // turned back on return.
    Vec2 p0 = run[first ? 0 : n - 1], p1 = run[first ? 1 : n - 2], p2 = run[first ? 2 : n - 3];
    double s1 = Length2(p1 - p0), s2 = Length2(p2 - p1);
    if (s1 > 0 && s2 > 0) {
      // The slope at p0 of the parabola through the points, spaced by their distances. For equal
      // steps of 1 the weights are -1.5, 2 and -0.5.
      Vec2 t = p0 * (-(1 / s1 + 1 / (s1 + s2))) + p1 * ((s1 + s2) / (s1 * s2)) + p2 * (-s1 / (s2 * (s1 + s2)));
      return Normalised2(first ? t : t * -1);
    }
  }
  // Inside the run this spans both neighbours; a run of two points uses its one chord, and a
  // single point gives a zero tangent.
  size_t a = k > 0 ? k - 1 : k, b = k + 1 < n ? k + 1 : k;
  return Normalised2(run[b] - run[a]);
}

}  // namespace

void ProfileStart(Profile* p, Vec2 at) { p->push_back({at}); }

// The profile must have been started, since this reads the last point of the last run.
Vec2 ProfilePen(const Profile& p) { return p.back().back(); }

namespace {

// Continues the last run, or starts a new one at the pen when the stroke turns sharply.
ProfileRun* StrokeRun(Profile* p, Vec2 first_direction) {
  ProfileRun& run = p->back();
  // A run of one point has no direction yet, so the stroke simply joins it.
  if (run.size() >= 2) {
    Vec2 arrived = Normalised2(run.back() - run[run.size() - 2]);
    Vec2 leaves = Normalised2(first_direction);
    // A turn of more than 20 degrees opens a run holding the pen point again, which gives the edge
    // two normals.
    if (arrived.x * leaves.x + arrived.y * leaves.y < std::cos(20 * kPi / 180)) p->push_back({run.back()});
  }
  // Looked up afresh, because push_back may have moved the runs in memory.
  return &p->back();
}

}  // namespace

void ProfileLineTo(Profile* p, Vec2 to, int steps) {
  Vec2 from = ProfilePen(*p);
  ProfileRun* run = StrokeRun(p, to - from);
  for (int i = 1; i <= steps; i++) run->push_back(from + (to - from) * (double(i) / steps));
}

void ProfileArc(Profile* p, Vec2 centre, double sweep, int steps) {
  Vec2 from = ProfilePen(*p);
  // The radius comes from the pen, so the arc starts exactly there; a positive sweep runs
  // counter-clockwise.
  double r = Length2(from - centre);
  double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
  double s = sweep * kPi / 180;
  // Without a step count, larger arcs get more: 90 degrees at radius 5 gives 1.5 + 2.5 = 4 steps,
  // and never fewer than 2.
  if (steps <= 0) steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 90 * (1.5 + r / 2))));
  Vec2 radial = Normalised2(from - centre);
  Vec2 tangent = sweep > 0 ? Vec2{-radial.y, radial.x} : Vec2{radial.y, -radial.x};
  ProfileRun* run = StrokeRun(p, tangent);
  for (int i = 1; i <= steps; i++) {
    double a = a0 + s * i / steps;
    run->push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
}

void ProfileDomeTo(Profile* p, double top, int steps) {
  Vec2 from = ProfilePen(*p);
  // The centre on the axis at equal distance from the pen and (0, top). From (3, 0) to top 1, c is
  // (1 - 9) / 2 = -4 and the radius 5. The top must lie above the pen, or the division fails or
  // the arc ends elsewhere.
  double c = (top * top - from.y * from.y - from.x * from.x) / (2 * (top - from.y));
  ProfileArc(p, {0, c}, 90 - std::atan2(from.y - c, from.x) * 180 / kPi, steps);
}

Mesh ShapeLathe(const Profile& profile, int segments) {
  Mesh m;
  for (const ProfileRun& run : profile) {
    // Corner indices of point k at angle j: rows of (segments + 1).
    std::vector<uint32_t> idx;
    for (size_t k = 0; k < run.size(); k++) {
      Vec2 t = RunTangent(run, k);
      // The right-hand side of the drawing direction: a profile drawn upward faces away from the
      // axis.
      Vec2 n = {t.y, -t.x};
      // The last column repeats the first at the full turn, so the quads below need no
      // wrap-around.
      for (int j = 0; j <= segments; j++) {
        double a = 2 * kPi * j / segments;
        double c = std::cos(a), s = std::sin(a);
        idx.push_back(MeshAddCorner(&m, {run[k].x * c, run[k].x * s, run[k].y}, {n.x * c, n.x * s, n.y}));
      }
    }
    uint32_t row = segments + 1;
    // Runs are not joined to each other; they meet by sharing positions. Where a run touches the
    // axis, MeshAddTri drops the empty half of the quad.
    for (size_t k = 0; k + 1 < run.size(); k++)
      for (int j = 0; j < segments; j++)
        MeshAddQuad(&m, idx[k * row + j], idx[k * row + j + 1], idx[(k + 1) * row + j + 1], idx[(k + 1) * row + j]);
  }
  return m;
}

double FrameXOffset(const FrameSweep& spec, double o) {
  // The channel squeezed, what lies beyond moved in.
  const double a = spec.channel_start, b = spec.channel_end;
  if (o <= a || b <= a) return o;
  // With a channel from 2 to 6 squeezed to 1, offset 8 becomes 8 - 3 = 5, while offset 4, halfway
  // in, becomes 2.5. Both formulas give 3 at the channel's end.
  if (o >= b) return o - (b - a - spec.x_channel);
  return a + (o - a) * spec.x_channel / (b - a);
}

Mesh ShapeFrame(const FrameSweep& spec) {
  Mesh m;
  const double in = spec.inner;
  const int K = spec.along;
  auto x_offset = [&](double o) { return FrameXOffset(spec, o); };
  // The profile's length on each kind of side.
  double length[2] = {0, 0};
  // Kind 0 measures the profile as drawn, for the sides facing z; kind 1 measures it with the
  // channel squeezed, for those facing x.
  for (int kind = 0; kind < 2; kind++) {
    Vec2 last = spec.profile.front().front();
    for (const ProfileRun& run : spec.profile)
      for (Vec2 p : run) {
        Vec2 q = {kind ? x_offset(p.x) : p.x, p.y}, l = {kind ? x_offset(last.x) : last.x, last.y};
        length[kind] += Length2(q - l);
        last = p;
      }
  }
  for (int side = 0; side < 4; side++) {
    const bool z_side = side % 2 == 0;
    // Across the profile the picture does not wrap (pictures need not tile
    // that way); the sides facing x take its other end, so that the grain
    // changes at the mitres.
    const double v_start = z_side ? 0 : std::max(0.0, 1 - length[1] / spec.uv_repeat - 0.005);
    double arc = 0;
    Vec2 last = {};
    bool have_last = false;
    for (const ProfileRun& source : spec.profile) {
      // The run in this side's (outward, height) coordinates.
      ProfileRun run;
      for (Vec2 p : source) run.push_back({in + (z_side ? p.x : x_offset(p.x)), p.y});
      std::vector<uint32_t> idx;
      for (size_t k = 0; k < run.size(); k++) {
        // The length carries on from run to run, so the picture does not restart at a crease; the
        // repeated point adds nothing.
        if (have_last) arc += Length2(run[k] - last);
        last = run[k];
        have_last = true;
        Vec2 t = RunTangent(run, k);
        // The left-hand side of the drawing direction, unlike the lathe: a profile drawn outward
        // faces up.
        double nb = -t.y, nh = t.x;
        // Half the side's length at this profile point, using the other kind of side's offset.
        // Both neighbours therefore end at the same x and z, which forms the mitre.
        double along = in + (z_side ? x_offset(source[k].x) : source[k].x);
        for (int j = 0; j <= K; j++) {
          double a = -along + 2 * along * j / K;
          double b = run[k].x, h = run[k].y;
          Vec3 p, n;
          // The four cases are quarter turns of one side, facing +z, +x, -z and -x.
          switch (side) {
            case 0: p = {a, h, b}, n = {0, nh, nb}; break;
            case 1: p = {b, h, -a}, n = {nb, nh, 0}; break;
            case 2: p = {-a, h, -b}, n = {0, nh, -nb}; break;
            default: p = {-b, h, a}, n = {-nb, nh, 0}; break;
          }
          idx.push_back(MeshAddCorner(&m, p, n, {0.5 + a / spec.uv_repeat, v_start + arc / spec.uv_repeat}));
        }
      }
      uint32_t row = K + 1;
      for (size_t k = 0; k + 1 < run.size(); k++)
        for (int j = 0; j < K; j++)
          MeshAddQuad(&m, idx[k * row + j], idx[k * row + j + 1], idx[(k + 1) * row + j + 1], idx[(k + 1) * row + j]);
    }
  }
  if (!spec.closed_floor) return m;
  // Floor and bottom: grids whose edges meet the sides' cuts exactly.
  auto grid = [&](double hx, double hz, double y, double ny) {
    std::vector<uint32_t> idx;
    for (int i = 0; i <= K; i++)
      for (int j = 0; j <= K; j++) {
        // The same K steps and half-lengths as the sides, so the edge points coincide and leave no
        // gaps.
        double x = -hx + 2 * hx * j / K, z = -hz + 2 * hz * i / K;
        idx.push_back(MeshAddCorner(&m, {x, y, z}, {0, ny, 0}, {0.5 + x / spec.uv_repeat, 0.5 + z / spec.uv_repeat}));
      }
    for (int i = 0; i < K; i++)
      for (int j = 0; j < K; j++)
        MeshAddQuad(&m, idx[i * (K + 1) + j], idx[i * (K + 1) + j + 1], idx[(i + 1) * (K + 1) + j + 1],
                    idx[(i + 1) * (K + 1) + j]);
  };
  // The floor sits at the profile's first point and faces up; the bottom sits at its last and
  // faces down.
  Vec2 first = spec.profile.front().front(), end = spec.profile.back().back();
  grid(in + x_offset(first.x), in + first.x, first.y, 1);
  grid(in + x_offset(end.x), in + end.x, end.y, -1);
  return m;
}

Mesh ShapeTube(const std::vector<Vec3>& path, double radius, int sides) {
  Mesh m;
  const size_t n = path.size();
  // Frames carried along the path without twisting.
  Vec3 t0 = Normalised(path[1] - path[0]);
  // The path needs at least two points. The helper axis switches to x when the tube starts nearly
  // along z, where the cross product would almost vanish.
  Vec3 u = std::fabs(t0.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
  u = Normalised(Cross(Cross(t0, u), t0));
  std::vector<uint32_t> idx;
  std::vector<Vec3> tangents;
  for (size_t k = 0; k < n; k++) {
    Vec3 t = Normalised(path[k < n - 1 ? k + 1 : k] - path[k > 0 ? k - 1 : k]);
    // Takes the previous u and removes its part along the new tangent, so the ring does not spin.
    // A single step must not turn the path onto u itself, or nothing is left to normalise.
    u = Normalised(u - t * Dot(u, t));
    Vec3 w = Cross(t, u);
    tangents.push_back(t);
    for (int j = 0; j <= sides; j++) {
      double a = 2 * kPi * j / sides;
      Vec3 dir = u * std::cos(a) + w * std::sin(a);
      idx.push_back(MeshAddCorner(&m, path[k] + dir * radius, dir));
    }
  }
  uint32_t row = sides + 1;
  for (size_t k = 0; k + 1 < n; k++)
    for (int j = 0; j < sides; j++)
      MeshAddQuad(&m, idx[k * row + j], idx[k * row + j + 1], idx[(k + 1) * row + j + 1], idx[(k + 1) * row + j]);
  for (size_t end : {size_t(0), n - 1}) {
    Vec3 normal = tangents[end] * (end == 0 ? -1.0 : 1.0);
    uint32_t centre = MeshAddCorner(&m, path[end], normal);
    std::vector<uint32_t> ring;
    // The caps repeat the ring's positions with the flat end normal; sharing the wall's corners
    // would round the rim's shading.
    for (int j = 0; j <= sides; j++) ring.push_back(MeshAddCorner(&m, m.corners[idx[end * row + j]].p, normal));
    for (int j = 0; j < sides; j++) MeshAddTri(&m, centre, ring[j], ring[j + 1]);
  }
  return m;
}
