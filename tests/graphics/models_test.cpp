// The generated models read back with the game's loader (through the recording
// list sink, no GL), with the conversions and scales the game loads them with:
// part counts, textures, winding, closed solids, and the places the game's
// geometry relies on (the playing surface, the holder rows, heights above the
// board for every board size, the title's order, the logo's symmetry).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/graphics/xfile_test_util.h"

namespace {

constexpr float kPi = 3.14159265f;

// One parsed mesh part. f[i] and nf[i] describe the same triangle, but f indexes v while nf
// indexes n, so positions and normals may differ in number. uv runs parallel to v.
struct Part {
  std::vector<_Vector3d> v, n;
  std::vector<std::array<unsigned, 3>> f, nf;
  std::vector<std::array<float, 2>> uv;
  bool has_uv = false;
  std::string texture;
};
// The parse callback receives no context pointer of the test's own, so parts travel through this
// global. Load clears it first and returns a copy, which a later load leaves untouched.
std::vector<Part> collected;

char Collect(int) {
  Part p;
  for (unsigned i = 0; i < ComGlXfileParseGetPartNumVertices(); i++) {
    _Vector3d v;
    ComGlXfileParseGetPartVertex(i, &v);
    p.v.push_back(v);
    // A pair is pushed for each vertex even when the parser has no coordinates for it, which keeps
    // uv aligned with v. The values mean something only when has_uv is true, so tests check that
    // flag before reading them.
    std::array<float, 2> uv;
    p.has_uv = ComGlXfileParseGetPartVertexTexCoord(i, &uv[0], &uv[1]);
    p.uv.push_back(uv);
  }
  for (unsigned i = 0; i < ComGlXfileParseGetPartNumNormals(); i++) {
    _Vector3d n;
    ComGlXfileParseGetPartNormal(i, &n);
    p.n.push_back(n);
  }
  for (unsigned i = 0; i < ComGlXfileParseGetPartNumFaces(); i++) {
    std::array<unsigned, 3> f, nf;
    ComGlXfileParseGetPartFace(i, &f[0], &f[1], &f[2]);
    ComGlXfileParseGetPartFaceNormals(i, &nf[0], &nf[1], &nf[2]);
    p.f.push_back(f);
    p.nf.push_back(nf);
  }
  p.texture = ComGlXfileParseGetPartMaterialFilename();
  collected.push_back(p);
  return 1;
}

// The conversions the game loads its models with.
enum Turn { kNone, kQuarterX, kQuarterZ, kTitle };
_XfileConvert2 Convert(Turn t) {
  // Zeroing the struct first leaves every conversion off, which is the whole of the kNone case.
  _XfileConvert2 c = {};
  if (t == kQuarterX) c.rot_x = kPi / 2;
  if (t == kQuarterZ) c.rot_z = kPi / 2;
  if (t == kTitle) {
    // Negating x, y and z and then turning by pi about z brings x and y back, so the net effect is
    // a flip of z. That is a mirroring, which turns the triangles inside out, hence
    // reverse_winding below.
    c.neg_normal_x = c.neg_normal_y = c.neg_normal_z = 1;
    c.neg_vertex_x = c.neg_vertex_y = c.neg_vertex_z = 1;
    c.rot_z = kPi;
    c.reverse_winding = 1;
  }
  return c;
}

// The parts of a generated model as the game's load leaves them.
std::vector<Part> Load(const std::string& file, Turn turn, float sx = 1, float sy = 1, float sz = 1) {
  XfileTestBeginCase();
  collected.clear();
  // The callback has to be in place before the load, because parts are delivered while the file is
  // being parsed.
  ComGlXfileParseSetPartParsedCB(Collect);
  _XfileConvert2 c = Convert(turn);
  // gtest's ASSERT macros need a void function, so a failed load is recorded here and the parts
  // gathered so far are still returned. Callers that index parts therefore assert the count first.
  EXPECT_EQ(ComGlXfileLoadFromFile(TestResourceDir().c_str(), file.c_str(), 0, sx, sy, sz, &c, 0, 0, nullptr), 1)
      << file;
  // Any message the loader logs counts as a failure, even if the load reports success; the first
  // one is quoted.
  EXPECT_EQ(XfileTestLogCount(), 0) << file << ": " << (XfileTestLogCount() ? XfileTestLog().front() : "");
  // Unhooking the callback and the list sink keeps later loads from adding to collected or
  // reaching this case's sink.
  ComGlXfileParseSetPartParsedCB(nullptr);
  ComGlXfileSetListSink(nullptr);
  return collected;
}

struct Box {
  // The box starts inverted, so the first point added sets both ends. A box with no points keeps
  // lo above hi, and adding it to another box changes nothing.
  float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
  void Add(const _Vector3d& v) {
    const float c[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; k++) lo[k] = std::min(lo[k], c[k]), hi[k] = std::max(hi[k], c[k]);
  }
  void Add(const Box& b) {
    for (int k = 0; k < 3; k++) lo[k] = std::min(lo[k], b.lo[k]), hi[k] = std::max(hi[k], b.hi[k]);
  }
  float Size(int k) const { return hi[k] - lo[k]; }
  float Mid(int k) const { return (hi[k] + lo[k]) / 2; }
};
Box Bounds(const Part& p) {
  Box b;
  for (const _Vector3d& v : p.v) b.Add(v);
  return b;
}

// The bounds of all of a model's parts as the game loads it.
Box LoadBounds(const std::string& file, Turn turn, float sx, float sy, float sz) {
  Box b;
  for (const Part& p : Load(file, turn, sx, sy, sz)) b.Add(Bounds(p));
  return b;
}

_Vector3d Sub(_Vector3d a, _Vector3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
_Vector3d CrossV(_Vector3d a, _Vector3d b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float DotV(_Vector3d a, _Vector3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Triangles whose corners turn against their normals (drawn inside out).
int InsideOut(const Part& p) {
  int bad = 0;
  for (size_t i = 0; i < p.f.size(); i++) {
    const auto& f = p.f[i];
    // For corners that run counter-clockwise as seen by the viewer, this cross product points
    // towards the viewer.
    _Vector3d g = CrossV(Sub(p.v[f[1]], p.v[f[0]]), Sub(p.v[f[2]], p.v[f[0]]));
    _Vector3d n = {0, 0, 0};
    // The three corner normals are summed without dividing, since only the sign of the dot product
    // is used.
    for (unsigned k : p.nf[i]) n = {n.x + p.n[k].x, n.y + p.n[k].y, n.z + p.n[k].z};
    // Zero counts as bad too, so a triangle with no area is reported along with the reversed ones.
    if (DotV(g, n) <= 0) bad++;
  }
  return bad;
}

using Key = std::tuple<long, long, long>;
// Rounds a point to a grid so that corners can be compared exactly despite float noise. With unit
// 1e-3, 0.5004 and 0.4998 both become 500.
Key Quantised(const _Vector3d& v, float unit) {
  return {std::lround(v.x / unit), std::lround(v.y / unit), std::lround(v.z / unit)};
}

// Edges of the parts' triangles that no triangle runs back along: 0 for a
// closed surface.
int OpenEdges(const std::vector<const Part*>& parts, float unit) {
  // Directed edges still waiting for a triangle that runs the other way, with a count for each.
  // Triangles 0-1-2 and 2-1-3 cancel 1-2 against 2-1 and leave four open edges.
  std::map<std::pair<Key, Key>, int> edges;
  for (const Part* p : parts)
    for (const auto& f : p->f)
      for (int k = 0; k < 3; k++) {
        Key a = Quantised(p->v[f[k]], unit), b = Quantised(p->v[f[(k + 1) % 3]], unit);
        // Corners that round to the same key make an edge of no length, which has no direction to
        // match.
        if (a == b) continue;
        auto back = edges.find({b, a});
        if (back != edges.end() && back->second > 0) {
          if (--back->second == 0) edges.erase(back);
        } else {
          // Counting instead of flagging means an edge run twice in one direction needs two runs
          // back before it closes.
          edges[{a, b}]++;
        }
      }
  int open = 0;
  for (const auto& e : edges) open += e.second;
  return open;
}

int Triangles(const std::vector<Part>& parts) {
  int n = 0;
  for (const Part& p : parts) n += static_cast<int>(p.f.size());
  return n;
}

// Name("piece", 3, "_m") gives "piece3_m.x".
std::string Name(const char* stem, int n, const char* suffix = "") {
  return stem + std::to_string(n) + suffix + ".x";
}

// Board sizes with the game's piece width and its 10 x 10 margin for a 512-pixel picture.
struct Size {
  int n;
  // cursor_scale is applied to cursor.x on all three axes; holder_length times 0.01 is the
  // holder's scale along its length; margin is taken off the 8-unit board before it is divided
  // into squares.
  float cursor_scale, holder_length, margin;
  // An 8 x 8 board gives a width of 0.37 and a depth of 0.074.
  float PieceWidth() const { return 2.96f / n; }
  float PieceDepth() const { return 0.2f * PieceWidth(); }
  // The 10 x 10 board gives (8 - 0.1) / 10 = 0.79, and the 8 x 8 board gives 1.
  float Cell() const { return (8 - margin) / n; }
  // Extra distance from the centre for the holder rows of the 7 and 6 boards, added to the style's
  // own row.
  float HolderRowOut() const { return n == 7 ? 0.07f : n == 6 ? 0.2f : 0; }
};
constexpr Size kSizes[5] = {{8, 0.0048f, 2.5f, 0}, {9, 0.0043f, 2.85f, 0.13f}, {10, 0.0038f, 3.1f, 0.1f},
                            {7, 0.0055f, 2.235f, 0}, {6, 0.0065f, 1.9f, 0}};
// Indexed by board style (the number in the file name, less one), not by board size.
constexpr float kHolderRow[5] = {4.95f, 5.1f, 4.82f, 4.56f, 4.59f};
constexpr float kSurfaceHeight = 0.028f;  // 0.7 file units at the board's scale

TEST(Models, EveryFileHasThePartsTheGameDrawsFacingOutward) {
  struct Case {
    std::string file;
    Turn turn;
    size_t parts_min, parts_max;
    std::set<std::string> textures;  // names a part may give ("" untextured)
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 5; n++) {
    cases.push_back({Name("board", n), kQuarterX, 2, 2, {"Frame1.bmp", "Frame2.bmp", "", "Board1.bmp", "Board2.bmp"}});
    for (const char* s : {"", "_m", "_l"})
      cases.push_back({Name("piece", n, s), kQuarterZ, 2, 2, {"PieceWhite.bmp", "PieceBlack.bmp"}});
  }
  cases.push_back({"holder.x", kQuarterX, 1, 149, {"", "Frame1.bmp", "Frame2.bmp"}});
  cases.push_back({"cursor.x", kNone, 1, 149, {"", "Cursor.tga"}});
  for (const char* f : {"thinking.x", "thinking2.x", "cur_mp_opp.x", "marker.x"}) cases.push_back({f, kNone, 1, 149, {""}});
  cases.push_back({"logo.x", kNone, 2, 149, {"", "Logo.tga", "LogoBack.bmp"}});
  cases.push_back({"title.x", kTitle, 16, 16, {""}});
  cases.push_back({"cup.x", kNone, 4, 149, {""}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<Part> parts = Load(c.file, c.turn);
    EXPECT_GE(parts.size(), c.parts_min);
    EXPECT_LE(parts.size(), c.parts_max);
    for (size_t i = 0; i < parts.size(); i++) {
      // The set holds the names allowed anywhere in the model; it does not tie a texture to a
      // particular part.
      EXPECT_TRUE(c.textures.count(parts[i].texture)) << "part " << i << " names \"" << parts[i].texture << "\"";
      EXPECT_EQ(InsideOut(parts[i]), 0) << "part " << i;
      EXPECT_GT(parts[i].f.size(), 0u) << "part " << i;
    }
  }
}

TEST(Models, SolidsAreClosed) {
  for (int n = 1; n <= 5; n++) {
    SCOPED_TRACE(n);
    std::vector<Part> board = Load(Name("board", n), kNone);
    ASSERT_EQ(board.size(), 2u);
    // Part 0 is the frame. Part 1 is left out because it is the flat playing surface, whose outer
    // edges have no neighbour.
    EXPECT_EQ(OpenEdges({&board[0]}, 1e-3f), 0) << "frame";
    for (const char* s : {"", "_m", "_l"}) {
      std::vector<Part> piece = Load(Name("piece", n, s), kNone);
      ASSERT_EQ(piece.size(), 2u);
      // The two halves are checked as one surface, so an edge where the white half stops can be
      // matched by the black half.
      EXPECT_EQ(OpenEdges({&piece[0], &piece[1]}, 1e-3f), 0) << "piece " << s;
    }
  }
  for (const char* file : {"holder.x", "cursor.x", "thinking.x", "thinking2.x", "cur_mp_opp.x", "marker.x", "logo.x",
                           "title.x", "cup.x"}) {
    std::vector<Part> parts = Load(file, kNone);
    for (size_t i = 0; i < parts.size(); i++) EXPECT_EQ(OpenEdges({&parts[i]}, 1e-3f), 0) << file << " part " << i;
  }
}

TEST(Models, PlayingSurfaceSpansTheSquaresWithThePictureOnceAcross) {
  for (int n = 1; n <= 5; n++) {
    SCOPED_TRACE(n);
    // At this scale 100 file units become 4, so the surface runs from -4 to 4 in x and y.
    std::vector<Part> board = Load(Name("board", n), kQuarterX, 0.04f, 0.04f, 0.04f);
    ASSERT_EQ(board.size(), 2u);
    const Part& s = board[1];
    ASSERT_TRUE(s.has_uv);
    Box b = Bounds(s);
    EXPECT_NEAR(b.lo[0], -4, 1e-4);
    EXPECT_NEAR(b.hi[0], 4, 1e-4);
    EXPECT_NEAR(b.lo[1], -4, 1e-4);
    EXPECT_NEAR(b.hi[1], 4, 1e-4);
    EXPECT_NEAR(b.lo[2], kSurfaceHeight, 1e-5);
    EXPECT_NEAR(b.hi[2], kSurfaceHeight, 1e-5);
    for (size_t i = 0; i < s.v.size(); i++) {
      // u across from the left, v from the near side to the far side (the picture's top).
      EXPECT_NEAR(s.uv[i][0], (s.v[i].x + 4) / 8, 1e-4);
      // Both coordinates follow position linearly: -4 gives 0, the centre gives 0.5 and 4 gives 1.
      EXPECT_NEAR(s.uv[i][1], (s.v[i].y + 4) / 8, 1e-4);
    }
    for (const _Vector3d& nv : s.n) EXPECT_NEAR(nv.z, 1, 1e-5);
  }
}

// The triangles of a part that reach into the band of y from y0 to y1.
Part InBand(const Part& p, float y0, float y1) {
  // Copying the whole part keeps the vertex indices in f valid. nf is not filtered and no longer
  // lines up with f, so the result suits HeightAt but not InsideOut.
  Part out = p;
  out.f.clear();
  for (const auto& f : p.f) {
    float lo = std::min({p.v[f[0]].y, p.v[f[1]].y, p.v[f[2]].y}), hi = std::max({p.v[f[0]].y, p.v[f[1]].y, p.v[f[2]].y});
    // This tests for overlap, not for corners inside the band, so a large triangle that spans the
    // band is kept.
    if (hi >= y0 && lo <= y1) out.f.push_back(f);
  }
  return out;
}

// The highest point above (x, y) among the part's triangles, or -1e30 where none covers it.
float HeightAt(const Part& part, float x, float y) {
  float best = -1e30f;
  for (const auto& f : part.f) {
    const _Vector3d &a = part.v[f[0]], &b = part.v[f[1]], &c = part.v[f[2]];
    // Twice the triangle's signed area seen from above. Near zero the triangle is upright and
    // covers no area, and dividing by d below would blow up.
    float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (std::fabs(d) < 1e-12f) continue;
    // The weights of corners a, b and c at (x, y), summing to 1. For a (0,0,0), b (1,0,1) and c
    // (0,1,2), the point (0.25, 0.25) gets 0.5, 0.25 and 0.25, so its height is 0.75.
    float l1 = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
    float l2 = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
    float l3 = 1 - l1 - l2;
    // The small tolerance keeps a point on a shared edge from being missed by both neighbours
    // through rounding.
    if (l1 < -1e-5f || l2 < -1e-5f || l3 < -1e-5f) continue;
    best = std::max(best, l1 * a.z + l2 * b.z + l3 * c.z);
  }
  return best;
}

TEST(Models, HoldersStandOnTheFrameAtEveryBoardSize) {
  for (int n = 1; n <= 5; n++) {
    std::vector<Part> board = Load(Name("board", n), kQuarterX, 0.04f, 0.04f, 0.04f);
    ASSERT_EQ(board.size(), 2u);
    for (const Size& size : kSizes) {
      SCOPED_TRACE(testing::Message() << "board" << n << ", " << size.n << " x " << size.n);
      float w = size.PieceWidth();
      // The cross-section scales with the piece width and the length has its own scale, so the
      // holder is loaded again for each board size.
      std::vector<Part> holder = Load("holder.x", kQuarterX, 0.01f * w, 0.01f * size.holder_length, 0.01f * w);
      ASSERT_EQ(holder.size(), 1u);
      Box h = Bounds(holder[0]);
      EXPECT_NEAR(h.lo[2], 0, 1e-4) << "the holder's base";
      // Drawn turned a quarter about z at (0, +-row, 0.02): its length runs along x.
      float half_x = std::max(-h.lo[1], h.hi[1]), half_y = std::max(-h.lo[0], h.hi[0]);
      // Style 4 with a 6 x 6 board gives 4.56 + 0.2 = 4.76.
      float row = kHolderRow[n - 1] + size.HolderRowOut();
      for (float side : {-1.0f, 1.0f}) {
        Part near = InBand(board[0], side * row - half_y, side * row + half_y);
        // A grid of 41 by 9 points, with the holder's outer edges included.
        for (int i = 0; i <= 40; i++)
          for (int j = 0; j <= 8; j++) {
            float x = -half_x + 2 * half_x * i / 40, y = side * row - half_y + 2 * half_y * j / 8;
            // Where the frame has no triangle this is -1e30, so a holder reaching past the frame
            // fails the check as well as one over an uneven spot.
            float z = HeightAt(near, x, y);
            ASSERT_NEAR(z, 0.02f, 2e-4) << "frame height under the holder at (" << x << ", " << y << ")";
          }
      }
    }
  }
}

TEST(Models, PiecesAreDiscsWithTheBlackHalfUp) {
  for (int style = 1; style <= 5; style++) {
    // Triangle counts by level of detail: full, "_m" and "_l". They must fall strictly in that
    // order.
    int triangles[3];
    const char* suffix[3] = {"", "_m", "_l"};
    for (int d = 0; d < 3; d++) {
      SCOPED_TRACE(Name("piece", style, suffix[d]));
      std::vector<Part> piece = Load(Name("piece", style, suffix[d]), kQuarterZ);
      ASSERT_EQ(piece.size(), 2u);
      EXPECT_EQ(piece[0].texture, "PieceWhite.bmp");
      EXPECT_EQ(piece[1].texture, "PieceBlack.bmp");
      Box white = Bounds(piece[0]), black = Bounds(piece[1]), all = white;
      all.Add(black);
      for (int k = 0; k < 2; k++) {
        // The tolerance is wide because a many-sided rim need not have a corner exactly on each
        // axis; the radius check below is the tight one.
        EXPECT_NEAR(all.lo[k], -50, 0.5);
        EXPECT_NEAR(all.hi[k], 50, 0.5);
      }
      EXPECT_GE(all.Size(2), 19);
      EXPECT_LE(all.Size(2), 20);
      EXPECT_NEAR(all.Mid(2), 0, 0.01) << "centred on its axis";
      EXPECT_LE(white.hi[2], 1e-4) << "white below";
      EXPECT_GE(black.lo[2], -1e-4) << "black above";
      float r2 = 0;
      for (const Part& p : piece)
        for (const _Vector3d& v : p.v) r2 = std::max(r2, v.x * v.x + v.y * v.y);
      EXPECT_NEAR(std::sqrt(r2), 50, 0.01) << "100 across";
      // A picture lies flat across each face, upright as the face is seen on
      // the board: black as loaded, white turned half about y.
      for (int half = 0; half < 2; half++) {
        const Part& p = piece[half];
        ASSERT_TRUE(p.has_uv);
        // Mirrors u for the white half: x = -50 gives u = 1 on white and 0 on black.
        float flip = half == 0 ? -1.0f : 1.0f;
        for (size_t i = 0; i < p.v.size(); i++) {
          EXPECT_NEAR(p.uv[i][0], 0.5f + flip * p.v[i].x / 100, 1e-4);
          EXPECT_NEAR(p.uv[i][1], 0.5f + p.v[i].y / 100, 1e-4);
        }
      }
      triangles[d] = Triangles(piece);
    }
    SCOPED_TRACE(style);
    EXPECT_LE(triangles[0], 1500);
    EXPECT_GT(triangles[0], triangles[1]);
    EXPECT_GT(triangles[1], triangles[2]);
    EXPECT_GE(triangles[2], 100);
  }
}

// Pieces lie on the playing surface, and the cursor, the markers and the
// indicators float above the surface and the pieces, at every board size.
TEST(Models, GameModelsClearTheBoardAtEverySize) {
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.n);
    float w = size.PieceWidth(), depth = size.PieceDepth();
    Box p = LoadBounds("piece1.x", kQuarterZ, 0.01f * w, 0.01f * w, 0.0104f * w);
    // On the 8 x 8 board a piece 20 units thick reaches 0.0385 either side of 0.074, so its bottom
    // is near 0.0355 and its top near 0.1125.
    float bottom = depth + p.lo[2], top = depth + p.hi[2];
    EXPECT_GE(bottom, kSurfaceHeight - 5e-4f) << "a piece does not sink into the board";
    EXPECT_LE(bottom, kSurfaceHeight + 0.025f) << "nor floats above it";
    // The cursor, drawn turned half about y at height 0.01, rings one square.
    Box c = LoadBounds("cursor.x", kNone, size.cursor_scale, size.cursor_scale, size.cursor_scale);
    // The half turn about y negates z, so the model's highest point becomes its lowest when drawn.
    // hi[2] must therefore be below -0.018.
    EXPECT_GT(0.01f - c.hi[2], kSurfaceHeight);
    // hi[0] is half the cursor's width, so about 0.5 of a cell means it rings one square.
    EXPECT_GT(c.hi[0] / size.Cell(), 0.45f);
    EXPECT_LT(c.hi[0] / size.Cell(), 0.52f);
    float s = 0.01f * w;
    Box marker = LoadBounds("marker.x", kNone, s, s, s);
    EXPECT_GT(marker.lo[2], kSurfaceHeight) << "markers are drawn at height 0";
    // The base height for the indicators: cur_mp_opp.x is placed at it and the thinking models at
    // three times it. On the 8 x 8 board these are 0.124 and 0.372.
    float cursor_z = depth + 0.05f;
    for (const char* f : {"thinking.x", "thinking2.x"})
      EXPECT_GT(3 * cursor_z + LoadBounds(f, kNone, s, s, s).lo[2], top) << f;
    EXPECT_GT(cursor_z + LoadBounds("cur_mp_opp.x", kNone, s, s, s).lo[2], top);
  }
}

TEST(Models, TitleHasItsBarBehindTheLettersAndDiscsInOrder) {
  std::vector<Part> title = Load("title.x", kTitle, 0.0008f, 0.0008f, 0.0008f);
  ASSERT_EQ(title.size(), 16u);
  Box bar = Bounds(title[0]);
  EXPECT_GT(bar.Size(0), 1.8f) << "the bar runs across the window";
  float last_x = -1e30f;
  for (int i = 1; i <= 15; i++) {
    SCOPED_TRACE(i);
    Box b = Bounds(title[i]);
    EXPECT_GT(b.Mid(0), last_x) << "left to right";
    last_x = b.Mid(0);
    // Drawn at y 0.95, spun about y 0: inside the window and centred on that line.
    EXPECT_LE(b.hi[1], 0.05f);
    EXPECT_NEAR(b.Mid(1), 0, 0.006f);
    EXPECT_LT(bar.hi[2], b.lo[2]) << "the bar lies behind, away from the viewer";
    EXPECT_GT(b.lo[0], bar.lo[0]);
    EXPECT_LT(b.hi[0], bar.hi[0]);
    // Part 0 is the bar, parts 1 to 3 and 13 to 15 are discs, and the nine between them are
    // letters.
    if (i <= 3 || i >= 13) {
      EXPECT_NEAR(b.Size(0), b.Size(1), 1e-3f) << "a round disc";
    }
  }
  // The letters are wider than the discs.
  EXPECT_GT(Bounds(title[4]).Size(0), Bounds(title[1]).Size(0) * 1.5f);
}

TEST(Models, LogoIsTheSameAfterAHalfTurnAboutZ) {
  std::vector<Part> logo = Load("logo.x", kNone, 0.001f, 0.001f, 0.001f);
  ASSERT_GE(logo.size(), 2u);
  for (size_t i = 0; i < logo.size(); i++) {
    SCOPED_TRACE(i);
    const Part& p = logo[i];
    // Turns a triangle into a comparable key, optionally after the half turn (x, y) to (-x, -y).
    // Rotating the corners keeps their cyclic order, so a triangle wound the other way does not
    // match.
    auto key = [&](const std::array<unsigned, 3>& f, bool turned) {
      std::array<Key, 3> k;
      for (int c = 0; c < 3; c++) {
        _Vector3d v = p.v[f[c]];
        if (turned) v = {-v.x, -v.y, v.z};
        k[c] = Quantised(v, 1e-5f);
      }
      // The same triangle whichever corner comes first.
      std::rotate(k.begin(), std::min_element(k.begin(), k.end()), k.end());
      return k;
    };
    std::set<std::array<Key, 3>> tris;
    for (const auto& f : p.f) tris.insert(key(f, false));
    int missing = 0;
    // One direction is enough: a second half turn undoes the first, so if each turned triangle is
    // in the set, the set maps onto itself.
    for (const auto& f : p.f) missing += !tris.count(key(f, true));
    EXPECT_EQ(missing, 0);
    Box b = Bounds(p);
    EXPECT_LE(std::max(b.hi[0], b.hi[2]), 0.115f) << "fits the corner view";
  }
}

TEST(Models, CupTurnsAboutItsOwnUpright) {
  std::vector<Part> cup = Load("cup.x", kNone, 0.01f, 0.01f, 0.01f);
  ASSERT_GE(cup.size(), 4u);
  Box all;
  for (const Part& p : cup) {
    Box b = Bounds(p);
    // Parts are checked one by one, so two that sit off the upright in opposite directions cannot
    // balance out.
    EXPECT_NEAR(b.Mid(0), 0, 0.01f);
    EXPECT_NEAR(b.Mid(2), 0, 0.01f);
    all.Add(b);
  }
  EXPECT_GT(all.Size(1), all.Size(0)) << "taller than wide";
  EXPECT_NEAR(all.Mid(1), 0, 0.2f) << "turning about its middle";
}

}  // namespace
