// Mesh building: corners, self-orienting triangles, transforms and the
// conversion to the ".x" writer's mesh.
#include "tools/models/model_mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

// Supplies the vector arithmetic and the mesh operations the shape builders share. Corners are
// appended and named by index, and triangles hold three such indices. MeshAddTri reads the
// corners' normals to settle the winding, so a corner needs its final normal before a triangle
// uses it. Transforms then change corners in place, and MeshToXfile merges equal corners and
// renumbers the triangles.
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
Vec3 Normalised(Vec3 a) {
  double l = Length(a);
  return l > 0 ? a * (1 / l) : a;
}
double Length2(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec2 Normalised2(Vec2 a) {
  double l = Length2(a);
  return l > 0 ? a * (1 / l) : a;
}

// Normalises n, so callers may pass a plain sum or slanted direction such as (x, y, -1). The
// returned index stays good while corners are only appended.
uint32_t MeshAddCorner(Mesh* m, Vec3 p, Vec3 n, Vec2 uv) {
  m->corners.push_back({p, Normalised(n), uv});
  return static_cast<uint32_t>(m->corners.size() - 1);
}

void MeshAddTri(Mesh* m, uint32_t a, uint32_t b, uint32_t c) {
  const MeshCorner &ca = m->corners[a], &cb = m->corners[b], &cc = m->corners[c];
  // The length of g is twice the triangle's area, and its direction is the side from which a, b, c
  // run counter-clockwise.
  Vec3 g = Cross(cb.p - ca.p, cc.p - ca.p);
  double area2 = Length(g);
  double span = std::max({Length(cb.p - ca.p), Length(cc.p - ca.p), Length(cc.p - cb.p)});
  // The first limit scales with the longest edge: at span 10, a doubled area up to 1e-7 is
  // dropped. This lets quads that shrink to a point at a lathe's axis be passed in whole.
  if (area2 <= 1e-9 * span * span || area2 < 1e-12) return;
  // Swapping two indices reverses the winding; a sum of exactly zero keeps the order given.
  if (Dot(g, ca.n + cb.n + cc.n) < 0) std::swap(b, c);
  m->tris.push_back({a, b, c});
}

// The corners must go round the quad's edge in order, in either direction, so that a-c and b-d are
// its diagonals.
void MeshAddQuad(Mesh* m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Split along the shorter diagonal (flatter shading on bent quads); a-c on a tie.
  const auto& k = m->corners;
  // The small factor keeps rounding noise from deciding between equal diagonals, so rectangles are
  // split alike.
  if (Length(k[c].p - k[a].p) <= Length(k[d].p - k[b].p) * (1 + 1e-6)) {
    MeshAddTri(m, a, b, c);
    MeshAddTri(m, a, c, d);
  } else {
    MeshAddTri(m, a, b, d);
    MeshAddTri(m, b, c, d);
  }
}

void MeshAddFlatQuad(Mesh* m, const Vec3 p[4], Vec3 n, const Vec2 uv[4]) {
  uint32_t i[4];
  for (int k = 0; k < 4; k++) i[k] = MeshAddCorner(m, p[k], n, uv[k]);
  MeshAddQuad(m, i[0], i[1], i[2], i[3]);
}

void MeshAppend(Mesh* dst, const Mesh& src) {
  // Taken before the insert, since src's indices must shift by the old corner count. src must not
  // be *dst, whose lists grow while src is read.
  uint32_t base = static_cast<uint32_t>(dst->corners.size());
  dst->corners.insert(dst->corners.end(), src.corners.begin(), src.corners.end());
  for (const auto& t : src.tris) dst->tris.push_back({t[0] + base, t[1] + base, t[2] + base});
}

// The rotations follow the right-hand rule on column vectors: a quarter turn about x takes y to z,
// about y takes z to x, and about z takes x to y.
Mat3 MatRotX(double a) { return {{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}}; }
Mat3 MatRotY(double a) { return {{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}}; }
Mat3 MatRotZ(double a) { return {{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}}; }
Mat3 MatScale(double sx, double sy, double sz) { return {{{sx, 0, 0}, {0, sy, 0}, {0, 0, sz}}}; }

Mat3 MatMul(const Mat3& a, const Mat3& b) {
  Mat3 out;
  // Mat3 stores rows, so b's columns are gathered first for the dot products.
  Vec3 col[3] = {{b.r[0].x, b.r[1].x, b.r[2].x}, {b.r[0].y, b.r[1].y, b.r[2].y}, {b.r[0].z, b.r[1].z, b.r[2].z}};
  for (int i = 0; i < 3; i++) out.r[i] = {Dot(a.r[i], col[0]), Dot(a.r[i], col[1]), Dot(a.r[i], col[2])};
  return out;
}

Vec3 MatApply(const Mat3& m, Vec3 v) { return {Dot(m.r[0], v), Dot(m.r[1], v), Dot(m.r[2], v)}; }

void MeshTransform(Mesh* m, const Mat3& mat, Vec3 offset) {
  // Normals go through the inverse transpose, which is the cofactor matrix over
  // the determinant; only the determinant's sign matters once normalised.
  Mat3 cof;
  // Scaling x by 2 gives the cofactor diagonal (1, 2, 2), so a normal (1, 1, 0) leans to (1, 2, 0)
  // before it is normalised.
  for (int i = 0; i < 3; i++) cof.r[i] = Cross(mat.r[(i + 1) % 3], mat.r[(i + 2) % 3]);
  double det = Dot(mat.r[0], cof.r[0]);
  for (MeshCorner& c : m->corners) {
    c.p = MatApply(mat, c.p) + offset;
    c.n = Normalised(MatApply(cof, c.n) * (det < 0 ? -1.0 : 1.0));
  }
  // A mirror reverses the winding of the moved points while the normals still point outward;
  // swapping two indices makes them agree again.
  if (det < 0)
    for (auto& t : m->tris) std::swap(t[1], t[2]);
}

void MeshMove(Mesh* m, Vec3 offset) {
  for (MeshCorner& c : m->corners) c.p = c.p + offset;
}

// Reads positions and normals as they are now, so a map that depends on the final placing has to
// run after the transforms.
void MeshMapUv(Mesh* m, Vec2 (*map)(Vec3 p, Vec3 n)) {
  for (MeshCorner& c : m->corners) c.uv = map(c.p, c.n);
}

XfileWriteMesh MeshToXfile(const Mesh& m, const std::string& name, const MeshLook& look) {
  XfileWriteMesh out;
  out.name = name;
  const bool textured = !look.texture.empty();
  // Rounded to what the file keeps, so that corners that print alike merge.
  auto key = [&](const MeshCorner& c) {
    // Five decimals: 0.123456 and 0.123459 both become 12346 and count as equal.
    auto q = [](double v) { return static_cast<long long>(std::llround(v * 1e5)); };
    return std::make_tuple(q(c.p.x), q(c.p.y), q(c.p.z), q(c.n.x), q(c.n.y), q(c.n.z), textured ? q(c.uv.x) : 0,
                           textured ? q(c.uv.y) : 0);
  };
  // decltype does not evaluate its operand, so an empty mesh is not indexed here.
  std::map<decltype(key(m.corners[0])), uint32_t> seen;
  std::vector<uint32_t> remap(m.corners.size());
  for (size_t i = 0; i < m.corners.size(); i++) {
    auto k = key(m.corners[i]);
    auto it = seen.find(k);
    if (it != seen.end()) {
      remap[i] = it->second;
      continue;
    }
    // The first corner of an equal group supplies the values. Position, normal and any texture
    // coordinate are pushed together, so one index serves them all.
    const MeshCorner& c = m.corners[i];
    uint32_t index = static_cast<uint32_t>(out.vertices.size());
    seen.emplace(k, index);
    remap[i] = index;
    out.vertices.push_back({(float)c.p.x, (float)c.p.y, (float)c.p.z});
    out.normals.push_back({(float)c.n.x, (float)c.n.y, (float)c.n.z});
    if (textured) out.tex_coords.push_back({(float)c.uv.x, (float)c.uv.y});
  }
  for (const auto& t : m.tris) {
    std::array<uint32_t, 3> f = {remap[t[0]], remap[t[1]], remap[t[2]]};
    // Merging can make two corners of a tiny triangle the same vertex, leaving no face to write.
    if (f[0] == f[1] || f[1] == f[2] || f[0] == f[2]) continue;
    out.faces.push_back(f);
  }
  out.material.diffuse[0] = look.r;
  out.material.diffuse[1] = look.g;
  out.material.diffuse[2] = look.b;
  out.material.diffuse[3] = look.a;
  out.material.power = look.power;
  for (float& s : out.material.specular) s = look.specular;
  out.texture = look.texture;
  return out;
}
