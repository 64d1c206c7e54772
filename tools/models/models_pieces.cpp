// The five piece styles at three levels of detail. A piece is a disc 100 units
// across and 20 thick, centred on the origin with its axis along z: mesh 1,
// the black half, is the upper half (z >= 0) and mesh 0, the white half, the
// lower; they meet at the rim. The pictures map flat across each face the way
// up that face is seen on the board (the game turns a piece a quarter about z
// on loading and half about y to show white).
#include "tools/models/models.h"

#include <algorithm>
#include <cmath>

#include "tools/models/model_shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Detail {
  int segments;  // round the piece
  double arcs;   // share of the arc steps
};
constexpr Detail kDetail[3] = {{12, 0.25}, {20, 0.45}, {32, 0.6}};

int Steps(double base, const Detail& d) { return std::max(1, static_cast<int>(std::lround(base * d.arcs))); }

// The upper half's profile, walked from the rim (50, 0) up and in to the axis.
// Every style leaves the rim straight up, so that the halves meet smoothly.
Profile Classic(const Detail& d) {
  Profile p;
  ProfileStart(&p, {50, 0});
  ProfileArc(&p, {41, 0}, 90, Steps(10, d));  // a full round edge
  ProfileDomeTo(&p, 10, Steps(4, d));  // a shallow dome over the face
  return p;
}

Profile Checker(const Detail& d) {
  Profile p;
  ProfileStart(&p, {50, 0});
  ProfileLineTo(&p, {50, 4});
  ProfileArc(&p, {47, 4}, 90, Steps(6, d));
  ProfileLineTo(&p, {43, 7});
  ProfileArc(&p, {41, 7}, -180, Steps(5, d));  // a groove round the face
  ProfileDomeTo(&p, 10, Steps(5, d));
  return p;
}

Profile Coin(const Detail& d) {
  Profile p;
  ProfileStart(&p, {50, 0});
  ProfileLineTo(&p, {50, 6});
  ProfileArc(&p, {46, 6}, 90, Steps(5, d));  // a raised rim
  ProfileLineTo(&p, {41, 10});
  ProfileArc(&p, {41, 8.5}, 90, Steps(3, d));
  ProfileArc(&p, {38.5, 8.5}, -90, Steps(3, d));  // down to the sunken field
  ProfileLineTo(&p, {16, 7.5}, Steps(2, d));
  ProfileDomeTo(&p, 9, Steps(3, d));  // a low boss
  return p;
}

Profile Chip(const Detail& d) {
  Profile p;
  ProfileStart(&p, {50, 0});
  ProfileLineTo(&p, {50, 7.5}, 2);
  ProfileArc(&p, {47.5, 7.5}, 90, Steps(6, d));
  ProfileLineTo(&p, {36, 10});
  ProfileLineTo(&p, {35, 9});  // an inlaid ring
  ProfileLineTo(&p, {31, 9});
  ProfileLineTo(&p, {30, 10});
  ProfileLineTo(&p, {0, 10}, Steps(4, d));
  return p;
}

// A pebble: a superellipse, flat-faced and soft-edged.
Profile Pebble(const Detail& d) {
  Profile p;
  ProfileStart(&p, {50, 0});
  const int n = Steps(14, d) + 2;
  for (int i = 1; i <= n; i++) {
    double t = (kPi / 2) * i / n;
    double c = i == n ? 0 : std::max(0.0, std::cos(t)), s = std::sin(t);
    ProfileLineTo(&p, {50 * std::cbrt(c), 10 * s});
  }
  return p;
}

// The lower half: the upper mirrored in z, walked from the axis out to the rim.
Profile Mirrored(const Profile& top) {
  Profile out;
  for (auto run = top.rbegin(); run != top.rend(); ++run) {
    ProfileRun r;
    for (auto q = run->rbegin(); q != run->rend(); ++q) r.push_back({q->x, -q->y});
    out.push_back(r);
  }
  return out;
}

// Seen from above on the board, the upper face is the file's face turned a
// quarter; the lower face is seen after a further half turn about y.
Vec2 BlackUv(Vec3 p, Vec3) { return {0.5 - p.y / 100, 0.5 + p.x / 100}; }
Vec2 WhiteUv(Vec3 p, Vec3) { return {0.5 + p.y / 100, 0.5 + p.x / 100}; }

}  // namespace

ModelMeshes ModelsPiece(int style, int detail) {
  Profile (*const styles[5])(const Detail&) = {Classic, Checker, Coin, Chip, Pebble};
  const Detail& d = kDetail[detail];
  Profile top = styles[style](d);
  Mesh black = ShapeLathe(top, d.segments);
  Mesh white = ShapeLathe(Mirrored(top), d.segments);
  MeshMapUv(&black, BlackUv);
  MeshMapUv(&white, WhiteUv);
  MeshLook white_look = {0.92f, 0.92f, 0.9f, 1, 0.7f, 50, "PieceWhite.bmp"};
  MeshLook black_look = {0.06f, 0.06f, 0.07f, 1, 0.7f, 50, "PieceBlack.bmp"};
  return {MeshToXfile(white, "White", white_look), MeshToXfile(black, "Black", black_look)};
}
