// The game's own models: the board cursor, the thinking indicators, the
// network opponent's cursor, the legal-move marker, the maker's logo, the
// league cup and the title. The game gives these models their colours; what
// it keeps of the file is the cursor's highlight (none) and the colour of the
// cup's stand.
#include "tools/models/models.h"

#include <cmath>

#include "tools/models/model_letters.h"
#include "tools/models/model_outline.h"
#include "tools/models/model_shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

const MeshLook kWhite = {1, 1, 1, 1, 0.5f, 8, ""};
const MeshLook kGold = {0.75f, 0.61f, 0.23f, 1, 0.63f, 51, ""};

// A rounded rectangle, counter-clockwise, corners of radius r.
Contour RoundedRect(double hx, double hy, double r, int steps) {
  Contour c;
  ContourArc(&c, {hx - r, -hy + r}, r, r, -90, 0, steps);
  ContourArc(&c, {hx - r, hy - r}, r, r, 0, 90, steps);
  ContourArc(&c, {-hx + r, hy - r}, r, r, 90, 180, steps);
  ContourArc(&c, {-hx + r, -hy + r}, r, r, 180, 270, steps);
  return c;
}

// A ball of radius r at c, turned from a half-circle profile.
Mesh Ball(Vec3 c, double r, int segments, int rings) {
  Profile p;
  ProfileStart(&p, {0, -r});
  ProfileArc(&p, {0, 0}, 180, rings);
  Mesh m = ShapeLathe(p, segments);
  MeshMove(&m, c);
  return m;
}

// A disc like a playing piece: radius r, thickness 2h, rounded edge of radius e.
Profile DiscProfile(double r, double h, double e) {
  Profile p;
  ProfileStart(&p, {0, -h});
  ProfileLineTo(&p, {r - e, -h}, 2);
  ProfileArc(&p, {r - e, -h + e}, 90, 5);
  ProfileLineTo(&p, {r, h - e});
  ProfileArc(&p, {r - e, h - e}, 90, 5);
  ProfileLineTo(&p, {0, h}, 2);
  return p;
}

}  // namespace

// A bevelled square ring round one square (the game scales about 208 units to
// a square). It is drawn turned half about y, so its top faces -z.
ModelMeshes ModelsCursor() {
  Outline ring = {RoundedRect(103, 103, 10, 4), {RoundedRect(84, 84, 4, 3)}};
  Mesh m = OutlineExtrude(ring, -11, -5, 3);
  // No highlight of its own: it is added over the board in the colour the game gives it.
  return {MeshToXfile(m, "Cursor", {1, 1, 1, 1, 0, 0, ""})};
}

// Eight beads on a ring, shrinking one to the next: it spins over the square
// while the computer thinks. 100 units are one piece width.
ModelMeshes ModelsThinking() {
  Mesh m;
  for (int i = 0; i < 8; i++) {
    double a = 2 * kPi * i / 8;
    double r = 11 - i * 0.9;
    MeshAppend(&m, Ball({38 * std::cos(a), 38 * std::sin(a), 0}, r, 12, 6));
  }
  return {MeshToXfile(m, "Beads", kWhite)};
}

// An hourglass standing over the square: turned glass between two plates held
// by three pillars.
ModelMeshes ModelsThinking2() {
  Mesh m;
  Profile glass;
  ProfileStart(&glass, {0, -46});
  const int n = 14;
  for (int i = 0; i <= n; i++) {
    double z = -46 + 92.0 * i / n;
    double u = std::fabs(z) / 46;  // 0 at the waist, 1 at a plate
    double r = 4 + 24 * std::pow(std::sin(kPi * u * 0.8), 0.7);
    ProfileLineTo(&glass, {r, z});
  }
  ProfileLineTo(&glass, {0, 46});
  MeshAppend(&m, ShapeLathe(glass, 24));
  for (double side : {-1.0, 1.0}) {
    Mesh plate = ShapeLathe(DiscProfile(40, 3.5, 2), 24);
    MeshMove(&plate, {0, 0, side * 49.5});
    MeshAppend(&m, plate);
  }
  for (int i = 0; i < 3; i++) {
    double a = 2 * kPi * i / 3 + kPi / 6;
    Profile pillar;
    ProfileStart(&pillar, {0, -46});
    ProfileLineTo(&pillar, {3.5, -46});
    ProfileLineTo(&pillar, {3.5, 46}, 4);
    ProfileLineTo(&pillar, {0, 46});
    Mesh p = ShapeLathe(pillar, 8);
    MeshMove(&p, {34 * std::cos(a), 34 * std::sin(a), 0});
    MeshAppend(&m, p);
  }
  return {MeshToXfile(m, "Hourglass", kWhite)};
}

// A pin pointing down at the square the opponent points at, its tip just
// above the game's height for it.
ModelMeshes ModelsOpponentCursor() {
  Profile p;
  ProfileStart(&p, {0, 4});
  ProfileLineTo(&p, {26, 50}, 4);
  ProfileLineTo(&p, {12, 50});
  ProfileLineTo(&p, {12, 100}, 3);
  ProfileArc(&p, {0, 100}, 90, 6);
  return {MeshToXfile(ShapeLathe(p, 20), "Pin", kWhite)};
}

// A small domed button. The game draws it at the board's own height, so it is
// lifted above the playing surface for every board size.
ModelMeshes ModelsMarker() {
  Profile p;
  ProfileStart(&p, {0, 11});
  ProfileLineTo(&p, {19, 11}, 2);
  const int n = 8;
  for (int i = 1; i <= n; i++) {
    double t = (kPi / 2) * i / n;
    ProfileLineTo(&p, {i == n ? 0 : 19 * std::cbrt(std::cos(t)), 11 + 5 * std::sin(t)});
  }
  return {MeshToXfile(ShapeLathe(p, 20), "Marker", kWhite)};
}

// The maker's medallion: a metal ring (mesh 0, with the raised emblem) round a
// polished disc (mesh 1), standing in the xz plane and seen from +y with z up.
// Both faces carry the emblem and the whole is the same after a half turn
// about z, as the game turns it.
ModelMeshes ModelsLogo() {
  // Built facing +z (x right, y up), then stood up: build (x, y, z) -> (-x, z, y).
  const Mat3 stand = {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}};
  // The front half (z >= 0) of the ring and the disc; the back is its half turn.
  Mesh metal, disc;
  Profile ring;
  ProfileStart(&ring, {100, 0});
  ProfileArc(&ring, {91.5, 0}, 180, 8);
  MeshAppend(&metal, ShapeLathe(ring, 40));
  Profile face;
  ProfileStart(&face, {86, 0});
  ProfileLineTo(&face, {86, 1});
  ProfileArc(&face, {83, 1}, 90, 4);
  ProfileLineTo(&face, {0, 4}, 2);
  MeshAppend(&disc, ShapeLathe(face, 48));
  double width;
  Outline t = LetterOutline('T', &width);
  for (Vec2& q : t.outer) q = {(q.x - width / 2) * 0.9, q.y * 0.8 + 18};
  Mesh emblem = OutlineExtrude(t, 4, 11, 2.5);
  // A brook under the T: a wave band.
  Outline wave;
  const int n = 24;
  for (int i = 0; i <= n; i++) {
    double x = -48 + 96.0 * i / n;
    wave.outer.push_back({x, -49 + 6 * std::sin(x / 48 * 2 * kPi)});
  }
  for (int i = n; i >= 0; i--) {
    double x = -48 + 96.0 * i / n;
    wave.outer.push_back({x, -38 + 6 * std::sin(x / 48 * 2 * kPi)});
  }
  MeshAppend(&emblem, OutlineExtrude(wave, 4, 10, 2));
  MeshAppend(&metal, emblem);
  for (Mesh* m : {&metal, &disc}) {
    Mesh back = *m;
    MeshTransform(&back, MatRotY(kPi));
    MeshAppend(m, back);
  }
  MeshTransform(&metal, stand);
  MeshTransform(&disc, stand);
  return {MeshToXfile(metal, "Metal", kGold), MeshToXfile(disc, "Disc", {0.9f, 0.9f, 0.9f, 1, 0.97f, 51, ""})};
}

// The title: a bar (mesh 0) behind the nine letters of the name and three
// discs either side (meshes 1 to 15, left to right). The letters face -z and
// are centred on y 0, the line they spin about; 1250 units are half the
// screen's width.
ModelMeshes ModelsTitle() {
  const char* name = "QUILLMERE";
  const double gap = 16, disc_r = 27, disc_gap = 22, depth = 14, bevel = 4.5;
  std::vector<Outline> letters;
  std::vector<double> widths;
  double total = 0;
  for (const char* c = name; *c; c++) {
    double w;
    letters.push_back(LetterOutline(*c, &w));
    widths.push_back(w);
    total += w + (c == name ? 0 : gap);
  }
  ModelMeshes out;
  Outline bar = {RoundedRect(1236, 62, 30, 6), {}};
  out.push_back(MeshToXfile(OutlineExtrude(bar, 20, 28, 3), "Bar", kWhite));
  auto disc_at = [&](double x) {
    Mesh d = ShapeLathe(DiscProfile(disc_r, 8, 4), 24);
    MeshMove(&d, {x, 0, 0});
    return MeshToXfile(d, "Disc", kWhite);
  };
  const double first_disc = -total / 2 - 40 - disc_r - 2 * (2 * disc_r + disc_gap);
  for (int i = 0; i < 3; i++) out.push_back(disc_at(first_disc + i * (2 * disc_r + disc_gap)));
  double x = -total / 2;
  for (size_t i = 0; i < letters.size(); i++) {
    Outline o = letters[i];
    for (Vec2& q : o.outer) q.x += x;
    for (Contour& h : o.holes)
      for (Vec2& q : h) q.x += x;
    out.push_back(MeshToXfile(OutlineExtrude(o, -depth, depth, bevel), std::string("Letter_") + name[i], kWhite));
    x += widths[i] + gap;
  }
  for (int i = 0; i < 3; i++) out.push_back(disc_at(total / 2 + 40 + disc_r + i * (2 * disc_r + disc_gap)));
  return out;
}

// The league cup, y up, spun by the game about y: the bowl, the handles, the
// stem and the foot (meshes 0 to 3, which the game gilds) on a black stone
// stand (mesh 4).
ModelMeshes ModelsCup() {
  const Mat3 y_up = MatRotX(-kPi / 2);  // the lathe's z becomes y
  auto turned = [&](const Profile& p, int segments) {
    Mesh m = ShapeLathe(p, segments);
    MeshTransform(&m, y_up);
    return m;
  };
  Profile bowl;
  ProfileStart(&bowl, {0, -6});
  ProfileLineTo(&bowl, {14, -6});
  ProfileArc(&bowl, {14, 30}, 62, 8);  // the bowl's curve out and up
  ProfileLineTo(&bowl, {60, 80}, 3);
  ProfileArc(&bowl, {58.5, 80}, 180, 6);  // the rolled rim
  ProfileLineTo(&bowl, {42.9, 13.7}, 3);  // the inside, 3 units in
  ProfileArc(&bowl, {14, 30}, -60.6, 7);
  ProfileLineTo(&bowl, {0, ProfilePen(bowl).y});
  Profile stem;
  ProfileStart(&stem, {0, -60});
  ProfileLineTo(&stem, {9, -60});
  ProfileLineTo(&stem, {8, -44}, 2);
  ProfileArc(&stem, {8, -36}, 180, 8);  // the knop
  ProfileLineTo(&stem, {7, -20});
  ProfileArc(&stem, {30, -20}, -60, 5);
  ProfileLineTo(&stem, {0, -2});
  Profile foot;
  ProfileStart(&foot, {0, -80});
  ProfileLineTo(&foot, {40, -80}, 2);
  ProfileArc(&foot, {40, -77}, 180, 6);
  ProfileArc(&foot, {40, -58}, -60, 6);
  ProfileLineTo(&foot, {10, -58});
  ProfileLineTo(&foot, {0, -58});
  Mesh handles;
  for (double side : {-1.0, 1.0}) {
    std::vector<Vec3> path;
    // A cubic curve from high on the bowl out and down to its waist.
    Vec3 p0 = {51, 0, 62}, p1 = {98, 0, 70}, p2 = {96, 0, 8}, p3 = {30, 0, 14};
    for (int i = 0; i <= 20; i++) {
      double t = i / 20.0, s = 1 - t;
      Vec3 q = p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
      path.push_back({q.x * side, q.y, q.z});
    }
    MeshAppend(&handles, ShapeTube(path, 5, 10));
  }
  MeshTransform(&handles, y_up);
  Mesh stand;
  for (int tier = 0; tier < 2; tier++) {
    double half = tier == 0 ? 44 : 36, z0 = tier == 0 ? -100 : -90, z1 = tier == 0 ? -90 : -80;
    Mesh block = OutlineExtrude({RoundedRect(half, half, 4, 2), {}}, z0, z1, 2);
    MeshTransform(&block, y_up);
    MeshAppend(&stand, block);
  }
  return {MeshToXfile(turned(bowl, 32), "Bowl", kGold), MeshToXfile(handles, "Handles", kGold),
          MeshToXfile(turned(stem, 24), "Stem", kGold), MeshToXfile(turned(foot, 32), "Foot", kGold),
          MeshToXfile(stand, "Stand", {0.05f, 0.05f, 0.06f, 1, 0.9f, 64, ""})};
}
