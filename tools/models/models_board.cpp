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

// Moulding strokes, drawn outward with the solid below and to the right.
Vec2 Pen(const Profile& p) { return ProfilePen(p); }
void To(Profile* p, double o, double h, int steps = 1) { ProfileLineTo(p, {o, h}, steps); }
void RoundOver(Profile* p, double r) { ProfileArc(p, Pen(*p) + Vec2{r, 0}, -90); }   // rising, then out
void RoundDown(Profile* p, double r) { ProfileArc(p, Pen(*p) + Vec2{0, -r}, -90); }  // out, then falling
void CoveOut(Profile* p, double r) { ProfileArc(p, Pen(*p) + Vec2{r, 0}, 90); }      // falling, then out
void CoveUp(Profile* p, double r) { ProfileArc(p, Pen(*p) + Vec2{0, r}, 90); }       // out, then rising
void Bead(Profile* p, double r) { ProfileArc(p, Pen(*p) + Vec2{r, 0}, -180); }       // a half-round on a flat

// A classic wooden tray frame: a rounded bead round the surface, the holder
// channel, an ovolo moulding and a plinth step.
FrameSweep Classic() {
  FrameSweep f;
  Profile& p = f.profile;
  ProfileStart(&p, {0, 0.1});
  To(&p, 0, 2.2);
  RoundOver(&p, 1.6);
  To(&p, 8.4, 3.8, 3);
  RoundDown(&p, 1.6);
  CoveOut(&p, 1.7);
  To(&p, 41, 0.5, 6);
  CoveUp(&p, 1.7);
  To(&p, 42.7, 3.5);
  RoundOver(&p, 3);
  To(&p, 49, 6.5, 2);
  RoundDown(&p, 3);
  To(&p, 52, -5, 3);
  To(&p, 53.5, -5);
  RoundDown(&p, 1.5);
  To(&p, 55, -12, 2);
  f.channel_start = 11.7;
  f.channel_end = 41;
  f.x_channel = 8.3;
  return f;
}

// A carved frame: a bead and an ogee round the surface, a wide channel, a
// stepped crown moulding and a deep base.
FrameSweep Carved() {
  FrameSweep f;
  Profile& p = f.profile;
  ProfileStart(&p, {0, 0.1});
  To(&p, 0, 1.4);
  Bead(&p, 1.1);
  To(&p, 3.2, 1.4);
  CoveUp(&p, 1.5);
  RoundOver(&p, 1.6);
  To(&p, 7.5, 4.5);
  Bead(&p, 0.9);
  To(&p, 12, 4.5);
  RoundDown(&p, 1.2);
  To(&p, 13.2, 2.3);
  CoveOut(&p, 1.8);
  To(&p, 45, 0.5, 3);
  CoveUp(&p, 1.8);
  To(&p, 46.8, 3);
  RoundOver(&p, 1);
  To(&p, 49, 4);
  CoveUp(&p, 1.5);
  RoundOver(&p, 2.5);
  To(&p, 56, 8);
  RoundDown(&p, 2.5);
  To(&p, 58.5, 4);
  CoveOut(&p, 1.5);
  RoundDown(&p, 1.5);
  To(&p, 61.5, -9);
  To(&p, 63.5, -9);
  RoundDown(&p, 2);
  To(&p, 65.5, -16);
  f.channel_start = 15;
  f.channel_end = 45;
  f.x_channel = 8;
  f.along = 5;
  return f;
}

// A stone slab: square edges with chamfers, a sunken channel.
FrameSweep Slab() {
  FrameSweep f;
  Profile& p = f.profile;
  ProfileStart(&p, {0, 0.1});
  To(&p, 0, 3);
  To(&p, 1.5, 4.5);
  To(&p, 7.5, 4.5, 2);
  To(&p, 9, 3);
  To(&p, 11.5, 0.5);
  To(&p, 37, 0.5, 6);
  To(&p, 39.5, 3);
  To(&p, 39.5, 5);
  To(&p, 41.5, 7);
  To(&p, 50, 7, 2);
  To(&p, 52, 5);
  To(&p, 52, -16.5, 4);
  To(&p, 51, -17.5);
  To(&p, 51, -18);
  f.channel_start = 11.5;
  f.channel_end = 37;
  f.x_channel = 8.5;
  return f;
}

// A slim rail round an open middle, for see-through surfaces: rounded rails
// on either side of a thin tray; the profile closes under itself.
FrameSweep Rail() {
  FrameSweep f;
  Profile& p = f.profile;
  ProfileStart(&p, {0, -1.5});
  To(&p, 0, 1);
  RoundOver(&p, 1.4);
  RoundDown(&p, 1.4);
  CoveOut(&p, 0.5);
  To(&p, 31, 0.5, 6);
  CoveUp(&p, 0.5);
  RoundOver(&p, 2);
  RoundDown(&p, 2);
  To(&p, 35.5, -1.5);
  ProfileArc(&p, Pen(p) + Vec2{-2, 0}, -90);
  To(&p, 2, -3.5, 6);
  ProfileArc(&p, Pen(p) + Vec2{0, 2}, -90);
  To(&p, 0, -1.5);
  f.channel_start = 3.3;
  f.channel_end = 31;
  f.x_channel = 7.7;
  f.closed_floor = false;
  return f;
}

// A marble plinth: a fine bead round the surface and three stepped tiers.
FrameSweep Plinth() {
  FrameSweep f;
  Profile& p = f.profile;
  ProfileStart(&p, {0, 0.1});
  To(&p, 0, 1.6);
  RoundOver(&p, 0.8);
  RoundDown(&p, 0.8);
  CoveOut(&p, 1.1);
  To(&p, 32, 0.5, 6);
  CoveUp(&p, 1);
  To(&p, 33, 3);
  RoundOver(&p, 1.2);
  To(&p, 38, 4.2, 2);
  RoundDown(&p, 1.2);
  To(&p, 39.2, -1, 2);
  To(&p, 43, -1);
  RoundDown(&p, 1);
  To(&p, 44, -6, 2);
  To(&p, 47.5, -6);
  RoundDown(&p, 1);
  To(&p, 48.5, -11, 2);
  To(&p, 52, -11);
  RoundDown(&p, 1);
  To(&p, 53, -17, 2);
  f.channel_start = 2.7;
  f.channel_end = 32;
  f.x_channel = 11.3;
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

// A copy of a piece of trim at each of the frame's four outer corners, o out
// from the edge; texture coordinates flat from above.
Mesh AtCorners(const FrameSweep& f, const Mesh& trim, double o) {
  Mesh out;
  const double x = f.inner + FrameXOffset(f, o), z = f.inner + o;
  for (double sx : {-1.0, 1.0})
    for (double sz : {-1.0, 1.0}) {
      Mesh m = trim;
      MeshTransform(&m, MatScale(1, 1, 1), {sx * x, 0, sz * z});
      MeshAppend(&out, m);
    }
  MeshMapUv(&out, [](Vec3 p, Vec3) -> Vec2 { return {0.5 + p.x / 400, 0.5 + p.z / 400}; });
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

}  // namespace

ModelMeshes ModelsBoard(int frame_model) {
  FrameSweep (*const frames[5])() = {Classic, Carved, Slab, Rail, Plinth};
  FrameSweep spec = frames[frame_model]();
  Mesh frame = ShapeFrame(spec);
  if (frame_model == 1) MeshAppend(&frame, CarvedTrim(spec));
  if (frame_model == 2) MeshAppend(&frame, SlabTrim(spec));
  if (frame_model == 4) MeshAppend(&frame, PlinthTrim(spec));
  MeshLook frame_look = {0.55f, 0.36f, 0.2f, 1, 0.6f, 20, "Frame1.bmp"};
  MeshLook surface_look = {0.3f, 0.5f, 0.3f, 1, 0, 0, "Board1.bmp"};
  return {MeshToXfile(frame, "Frame", frame_look), MeshToXfile(Surface(), "Board", surface_look)};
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
  const double lip_deg = 180 / 3.14159265358979 * std::asin((bed_y - lip_y) / bed_r);
  ContourArc(&c, {0, bed_y}, bed_r, bed_r, -lip_deg, -180 + lip_deg, 24);
  ContourArc(&c, {-60, 20}, 8, 8, 90, 180, 6);
  Mesh m = OutlineExtrude({c, {}}, -100, 100, 0, 35);
  // Grain along the holder, at the frame's density once the game has scaled it.
  MeshMapUv(&m, [](Vec3 p, Vec3 n) -> Vec2 {
    const double along = 0.025 / 16, across = 0.0037 / 16;
    if (n.z > 0.5 || n.z < -0.5) return {0.5 + p.x * across, 0.5 + p.y * across};
    return {0.5 + p.z * along, 0.5 + (p.x + p.y) * across};
  });
  MeshLook look = {0.55f, 0.36f, 0.2f, 1, 0.6f, 20, "Frame1.bmp"};
  return {MeshToXfile(m, "Holder", look)};
}
