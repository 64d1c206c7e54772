// Board frames, playing surfaces and the piece holder.
//
// File units are a hundredth of half the board (the game scales them by 0.04):
// the playing surface spans -100..100 in x and z at height 0.7, just under
// the pieces' lower faces. Each frame is a moulded profile swept round the
// surface; its near and far sides carry a flat channel at height 0.5 where the
// holders stand, wide enough for the holder rows of every board size.
#include "tools/models/models.h"

#include <cmath>

#include "tools/models/model_outline.h"
#include "tools/models/model_shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSurfaceHeight = 0.7;
// Frames and holders take the design's frame picture (or its colour on a blank one).
const MeshLook kWoodLook = {0.55f, 0.36f, 0.2f, 1, 0.6f, 20, "Frame1.bmp"};

// A copy of a piece of trim at each of the frame's four outer corners, o out
// from the edge; texture coordinates flat from above.
Mesh AtCorners(const FrameSweep& f, const Mesh& trim, double o) {
  Mesh out;
  const double x = f.inner + FrameXOffset(f, o), z = f.inner + o;
  for (double sx : {-1.0, 1.0})
    for (double sz : {-1.0, 1.0}) {
      Mesh m = trim;
      MeshMove(&m, {sx * x, 0, sz * z});
      MeshAppend(&out, m);
    }
  MeshMapUv(&out, [](Vec3 p, Vec3) -> Vec2 { return {0.5 + p.x / 150, 0.5 + p.z / 150}; });
  return out;
}

// Turned trim standing upright (the profile's height along y).
Mesh Upright(const Profile& p, int segments) {
  Mesh m = ShapeLathe(p, segments);
  MeshTransform(&m, MatRotX(-kPi / 2));
  return m;
}

// Rosettes on the crown's corners.
Mesh CarvedTrim(const FrameSweep& f) {
  Profile rosette;
  ProfileStart(&rosette, {0, 7});
  ProfileLineTo(&rosette, {6.5, 7});
  ProfileLineTo(&rosette, {6.5, 8.6});
  ProfileArc(&rosette, {5.3, 8.6}, 90, 3);
  ProfileDomeTo(&rosette, 10.8, 3);
  return AtCorners(f, Upright(rosette, 14), 54.5);
}

// Chamfered blocks capping the slab's corners.
Mesh SlabTrim(const FrameSweep& f) {
  Contour square = {{-8, -8}, {8, -8}, {8, 8}, {-8, 8}};
  Mesh block = OutlineExtrude({square, {}}, -10.5, -6, 1.5);
  MeshTransform(&block, MatRotX(kPi / 2));
  return AtCorners(f, block, 46);
}

// Marble balls on small bases at the top tier's corners.
Mesh PlinthTrim(const FrameSweep& f) {
  Profile ball;
  ProfileStart(&ball, {0, 4});
  ProfileLineTo(&ball, {2.4, 4});
  ProfileLineTo(&ball, {2.4, 5});
  ProfileLineTo(&ball, {1.2, 5.6});
  ProfileArc(&ball, {0, 8.3}, 90 - std::atan2(-2.7, 1.2) * 180 / kPi, 8);
  return AtCorners(f, Upright(ball, 16), 36.1);
}

// Moulding strokes, drawn outward with the solid below and to the right. Lines
// go to (a, b) in steps pieces; the arcs have radius a.
enum Stroke {
  kTo,
  kRoundOver,  // rising, then out
  kRoundDown,  // out, then falling
  kCoveOut,    // falling, then out
  kCoveUp,     // out, then rising
  kBead,       // a half-round on a flat
  kUnderIn,    // falling, then in (under a rail)
  kInUp,       // in, then rising
};
struct Moulding {
  Stroke stroke;
  double a, b = 0;
  int steps = 1;
};

struct FrameDesign {
  std::vector<Moulding> strokes;  // from the first point (0, start)
  double start;
  double channel_start, channel_end, x_channel;
  int along;
  bool closed_floor;
  Mesh (*trim)(const FrameSweep&);  // extra mouldings, or null
};

// The five frames ("board1.x" to "board5.x"). The game stands the holder rows
// 4.95, 5.1, 4.82, 4.56 and 4.59 scene units from the centre line (114 to 127.5
// file units), further out on small boards; each channel spans them for every
// board size.
const FrameDesign kFrames[5] = {
    // A classic wooden tray frame: a rounded bead round the surface, the
    // channel, an ovolo moulding and a plinth step.
    {{{kTo, 0, 2.2}, {kRoundOver, 1.6}, {kTo, 8.4, 3.8, 3}, {kRoundDown, 1.6}, {kCoveOut, 1.7}, {kTo, 41, 0.5, 6},
      {kCoveUp, 1.7}, {kTo, 42.7, 3.5}, {kRoundOver, 3}, {kTo, 49, 6.5, 2}, {kRoundDown, 3}, {kTo, 52, -5, 3},
      {kTo, 53.5, -5}, {kRoundDown, 1.5}, {kTo, 55, -12, 2}},
     0.1, 11.7, 41, 8.3, 6, true, nullptr},
    // A carved frame: a bead and an ogee round the surface, a wide channel, a
    // stepped crown moulding (with rosettes at its corners) and a deep base.
    {{{kTo, 0, 1.4},  {kBead, 1.1},      {kTo, 3.2, 1.4},  {kCoveUp, 1.5},   {kRoundOver, 1.6}, {kTo, 7.5, 4.5},
      {kBead, 0.9},   {kTo, 12, 4.5},    {kRoundDown, 1.2}, {kTo, 13.2, 2.3}, {kCoveOut, 1.8},  {kTo, 45, 0.5, 3},
      {kCoveUp, 1.8}, {kTo, 46.8, 3},    {kRoundOver, 1},  {kTo, 49, 4},     {kCoveUp, 1.5},    {kRoundOver, 2.5},
      {kTo, 56, 8},   {kRoundDown, 2.5}, {kTo, 58.5, 4},   {kCoveOut, 1.5},  {kRoundDown, 1.5}, {kTo, 61.5, -9},
      {kTo, 63.5, -9}, {kRoundDown, 2},  {kTo, 65.5, -16}},
     0.1, 15, 45, 8, 5, true, CarvedTrim},
    // A stone slab: square edges with chamfers, a sunken channel (and blocks
    // on its corners).
    {{{kTo, 0, 3}, {kTo, 1.5, 4.5}, {kTo, 7.5, 4.5, 2}, {kTo, 9, 3}, {kTo, 11.5, 0.5}, {kTo, 37, 0.5, 6},
      {kTo, 39.5, 3}, {kTo, 39.5, 5}, {kTo, 41.5, 7}, {kTo, 50, 7, 2}, {kTo, 52, 5}, {kTo, 52, -16.5, 4},
      {kTo, 51, -17.5}, {kTo, 51, -18}},
     0.1, 11.5, 37, 8.5, 6, true, SlabTrim},
    // A slim rail round an open middle, for see-through surfaces: rounded
    // rails either side of a thin tray; the profile closes under itself.
    {{{kTo, 0, 1}, {kRoundOver, 1.4}, {kRoundDown, 1.4}, {kCoveOut, 0.5}, {kTo, 31, 0.5, 6}, {kCoveUp, 0.5},
      {kRoundOver, 2}, {kRoundDown, 2}, {kTo, 35.5, -1.5}, {kUnderIn, 2}, {kTo, 2, -3.5, 6}, {kInUp, 2},
      {kTo, 0, -1.5}},
     -1.5, 3.3, 31, 7.7, 6, false, nullptr},
    // A marble plinth: a fine bead round the surface and three stepped tiers
    // (with balls on the top tier's corners).
    {{{kTo, 0, 1.6}, {kRoundOver, 0.8}, {kRoundDown, 0.8}, {kCoveOut, 1.1}, {kTo, 32, 0.5, 6}, {kCoveUp, 1},
      {kTo, 33, 3}, {kRoundOver, 1.2}, {kTo, 38, 4.2, 2}, {kRoundDown, 1.2}, {kTo, 39.2, -1, 2}, {kTo, 43, -1},
      {kRoundDown, 1}, {kTo, 44, -6, 2}, {kTo, 47.5, -6}, {kRoundDown, 1}, {kTo, 48.5, -11, 2}, {kTo, 52, -11},
      {kRoundDown, 1}, {kTo, 53, -17, 2}},
     0.1, 2.7, 32, 11.3, 6, true, PlinthTrim},
};

FrameSweep Sweep(const FrameDesign& d) {
  FrameSweep f;
  Profile& p = f.profile;
  ProfileStart(&p, {0, d.start});
  for (const Moulding& m : d.strokes) {
    Vec2 pen = ProfilePen(p);
    switch (m.stroke) {
      case kTo: ProfileLineTo(&p, {m.a, m.b}, m.steps); break;
      case kRoundOver: ProfileArc(&p, pen + Vec2{m.a, 0}, -90); break;
      case kRoundDown: ProfileArc(&p, pen + Vec2{0, -m.a}, -90); break;
      case kCoveOut: ProfileArc(&p, pen + Vec2{m.a, 0}, 90); break;
      case kCoveUp: ProfileArc(&p, pen + Vec2{0, m.a}, 90); break;
      case kBead: ProfileArc(&p, pen + Vec2{m.a, 0}, -180); break;
      case kUnderIn: ProfileArc(&p, pen + Vec2{-m.a, 0}, -90); break;
      case kInUp: ProfileArc(&p, pen + Vec2{0, m.a}, -90); break;
    }
  }
  f.channel_start = d.channel_start;
  f.channel_end = d.channel_end;
  f.x_channel = d.x_channel;
  f.along = d.along;
  f.closed_floor = d.closed_floor;
  return f;
}

// The playing surface: a grid of quads (finer lighting) with the picture
// exactly once across it, its top row toward -z (the far side of the board).
Mesh Surface() {
  Mesh m;
  const int n = 16;
  std::vector<uint32_t> idx;
  for (int i = 0; i <= n; i++)
    for (int j = 0; j <= n; j++) {
      double x = -100 + 200.0 * j / n, z = -100 + 200.0 * i / n;
      idx.push_back(MeshAddCorner(&m, {x, kSurfaceHeight, z}, {0, 1, 0}, {(x + 100) / 200, (100 - z) / 200}));
    }
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++)
      MeshAddQuad(&m, idx[i * (n + 1) + j], idx[i * (n + 1) + j + 1], idx[(i + 1) * (n + 1) + j + 1],
                  idx[(i + 1) * (n + 1) + j]);
  return m;
}

}  // namespace

ModelMeshes ModelsBoard(int frame_model) {
  const FrameDesign& design = kFrames[frame_model];
  FrameSweep spec = Sweep(design);
  Mesh frame = ShapeFrame(spec);
  if (design.trim) MeshAppend(&frame, design.trim(spec));
  const MeshLook surface_look = {0.3f, 0.5f, 0.3f, 1, 0, 0, "Board1.bmp"};
  return {MeshToXfile(frame, "Frame", kWoodLook), MeshToXfile(Surface(), "Board", surface_look)};
}

// The holder: a trough whose round bed cradles pieces standing on edge. Across
// (x) 100 units are one piece width and 54 units up is a standing piece's
// centre; along (z) it runs -100..100, which the game stretches to the row.
ModelMeshes ModelsHolder() {
  Contour c;
  c.push_back({-68, 0});
  c.push_back({68, 0});
  c.push_back({68, 20});
  ContourArc(&c, {60, 20}, 8, 8, 0, 90, 6);
  const double bed_r = 52, bed_y = 54;
  const double lip_y = 28;
  const double lip_deg = 180 / kPi * std::asin((bed_y - lip_y) / bed_r);
  ContourArc(&c, {0, bed_y}, bed_r, bed_r, -lip_deg, -180 + lip_deg, 24);
  ContourArc(&c, {-60, 20}, 8, 8, 90, 180, 6);
  Mesh m = OutlineExtrude({c, {}}, -100, 100, 0, 35);
  // Grain along the holder, at the frame's density once the game has scaled it.
  MeshMapUv(&m, [](Vec3 p, Vec3 n) -> Vec2 {
    const double along = 0.025 / 6, across = 0.0037 / 6;
    if (n.z > 0.5 || n.z < -0.5) return {0.5 + p.x * across, 0.5 + p.y * across};
    return {0.5 + p.z * along, 0.5 + (p.x + p.y) * across};
  });
  return {MeshToXfile(m, "Holder", kWoodLook)};
}
