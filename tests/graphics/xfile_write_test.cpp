// The asset generators' ".x" writer, read back with the game's loader.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/graphics/xfile_test_util.h"
#include "tools/common/xfile_write.h"

namespace {

// A unit cube with one normal per face and one texture coordinate per vertex.
XfileWriteMesh Cube(const std::string& texture) {
  // The vertex order is part of the contract here: the quads below index into it, and the round
  // trip compares vertices by position.
  XfileWriteMesh m;
  m.name = "cube";
  // Bits 0, 1 and 2 of the index become x, y and z, so vertex 5 (binary 101) is (1, 0, 1) and
  // vertex 2 is (0, 1, 0).
  for (int i = 0; i < 8; i++) m.vertices.push_back({(float)(i & 1), (float)((i >> 1) & 1), (float)((i >> 2) & 1)});
  // Counter-clockwise seen from outside.
  const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  const std::array<float, 3> normals[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
  for (int q = 0; q < 6; q++) {
    XfileWriteAddQuad(&m, quads[q][0], quads[q][1], quads[q][2], quads[q][3]);
    m.normals.push_back(normals[q]);
    // Each quad adds two triangles to the faces, so its normal index goes in twice. The writer
    // refuses a mesh whose normal faces do not match its faces in number, and 6 quads give 12 of
    // both.
    m.normal_faces.push_back({(uint32_t)q, (uint32_t)q, (uint32_t)q});
    m.normal_faces.push_back({(uint32_t)q, (uint32_t)q, (uint32_t)q});
  }
  m.texture = texture;
  // Coordinates are added only with a texture, since a texture without them is refused. Halving v
  // keeps it apart from u: vertex 3 at (1, 1, 0) gets (1, 0.5), so swapped coordinates would show.
  if (!texture.empty())
    for (const auto& v : m.vertices) m.tex_coords.push_back({v[0], v[1] * 0.5f});
  // The values differ from one another and sit in different channels, so a material field read
  // into the wrong place fails a comparison.
  m.material.diffuse[0] = 0.25f;
  m.material.power = 20;
  m.material.specular[1] = 0.75f;
  m.material.emissive[2] = 0.125f;
  return m;
}

// The smallest mesh the writer accepts: no name, no texture and no normal faces, with one normal
// for each vertex. The refusal cases each spoil one thing in it.
XfileWriteMesh Triangle() {
  XfileWriteMesh m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.faces = {{0, 1, 2}};
  m.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  m.material.diffuse[1] = 0.5f;
  m.material.diffuse[3] = 0.5f;
  return m;
}

// A copy of one part as the loader parsed it, held so that the tests can compare it after the load
// has returned.
struct PartSeen {
  unsigned vertices, normals, faces;
  std::vector<_Vector3d> v;
  std::vector<std::array<unsigned, 3>> f, nf;
  std::vector<std::array<float, 2>> uv;
  bool has_uv;
  std::string texture;
};
// Filled in the order the parts are parsed, so seen[0] is the first mesh written. It lives outside
// the fixture because the callback is a plain function with no pointer to the test.
std::vector<PartSeen> seen;

// The loader's part-parsed callback. It copies the current part out through the getters, which
// take no part number and so answer only for the part being parsed.
char Record(int) {
  PartSeen s{};
  s.vertices = ComGlXfileParseGetPartNumVertices();
  s.normals = ComGlXfileParseGetPartNumNormals();
  s.faces = ComGlXfileParseGetPartNumFaces();
  for (unsigned i = 0; i < s.vertices; i++) {
    _Vector3d v;
    ComGlXfileParseGetPartVertex(i, &v);
    s.v.push_back(v);
    std::array<float, 2> uv;
    // Overwritten for each vertex, so has_uv ends as the answer for the last one, and stays false
    // for a part with no vertices.
    s.has_uv = ComGlXfileParseGetPartVertexTexCoord(i, &uv[0], &uv[1]);
    s.uv.push_back(uv);
  }
  for (unsigned i = 0; i < s.faces; i++) {
    std::array<unsigned, 3> f, nf;
    ComGlXfileParseGetPartFace(i, &f[0], &f[1], &f[2]);
    // Normals have their own indices: a cube face can use vertices 4, 5 and 7 while all three of
    // its corners use normal 1.
    ComGlXfileParseGetPartFaceNormals(i, &nf[0], &nf[1], &nf[2]);
    s.f.push_back(f);
    s.nf.push_back(nf);
  }
  s.texture = ComGlXfileParseGetPartMaterialFilename();
  seen.push_back(s);
  return 1;
}

class XfileWrite : public testing::Test {
 protected:
  void SetUp() override {
    XfileTestBeginCase();
    // The list outlives each test, so without this seen[0] could be a part from an earlier one.
    seen.clear();
    ComGlXfileParseSetPartParsedCB(Record);
    dir_ = TestMakeTempDir("xfile_write");
  }
  void TearDown() override {
    // The callback and the list sink are held by the loader, not by the fixture, so they are
    // detached here before another test can run with them.
    ComGlXfileParseSetPartParsedCB(nullptr);
    ComGlXfileSetListSink(nullptr);
  }
  // Writes the meshes to w.x in the test's folder and loads that file into slot 2, the slot the
  // tests then inspect. A failed write is reported but does not stop the load; callers assert on
  // the loader's result before reading any part.
  char WriteAndLoad(const std::vector<XfileWriteMesh>& meshes) {
    std::string error;
    EXPECT_TRUE(XfileWriteFile(dir_ + "/w.x", meshes, &error)) << error;
    _XfileConvert2 none = {};
    return ComGlXfileLoadFromFile(dir_.c_str(), "w.x", 2, 1, 1, 1, &none, 0, 0, nullptr);
  }
  std::string dir_;
};

TEST_F(XfileWrite, CubeRoundTrip) {
  const XfileWriteMesh cube = Cube("Cube.bmp");
  ASSERT_EQ(WriteAndLoad({cube}), 1);
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  ASSERT_EQ(ComGlXfileGetNumParts(2), 1);
  ASSERT_EQ(seen.size(), 1u);
  const PartSeen& s = seen[0];
  EXPECT_EQ(s.vertices, 8u);
  // Six, not one for each corner: the shared normals come through without being expanded.
  EXPECT_EQ(s.normals, 6u);
  EXPECT_EQ(s.faces, 12u);
  for (unsigned i = 0; i < 8; i++) {
    EXPECT_FLOAT_EQ(s.v[i].x, cube.vertices[i][0]);
    EXPECT_FLOAT_EQ(s.v[i].y, cube.vertices[i][1]);
    EXPECT_FLOAT_EQ(s.v[i].z, cube.vertices[i][2]);
    EXPECT_FLOAT_EQ(s.uv[i][0], cube.tex_coords[i][0]);
    EXPECT_FLOAT_EQ(s.uv[i][1], cube.tex_coords[i][1]);
  }
  EXPECT_TRUE(s.has_uv);
  for (unsigned i = 0; i < 12; i++) {
    for (int k = 0; k < 3; k++) {
      // Exact index order matters, not just the same set of corners, because the order carries the
      // winding.
      EXPECT_EQ(s.f[i][k], cube.faces[i][k]);
      EXPECT_EQ(s.nf[i][k], cube.normal_faces[i][k]);
    }
  }
  EXPECT_EQ(s.texture, "Cube.bmp");
  ASSERT_EQ(xfile_rec.textures.size(), 1u);
  // The file holds only the bare name; the folder in front of it comes from the directory given to
  // the loader.
  EXPECT_EQ(xfile_rec.textures[0], dir_ + "/Cube.bmp");
  // A textured part is white whatever the file's material says.
  const _ComMaterial& m = com_gl_xfile[2].parts[0].material;
  EXPECT_FLOAT_EQ(m.diffuse[0], 1);
  EXPECT_FLOAT_EQ(m.power, 127);
  // 12 triangles with 3 corners each make 36 recorded entries.
  EXPECT_EQ(xfile_rec.lists[com_gl_xfile[2].list_base].size(), 36u);
}

TEST_F(XfileWrite, TwoMeshesKeepTheirMaterials) {
  // The cube goes in without a texture so that its own material can be seen; with one, the part
  // would come back white.
  ASSERT_EQ(WriteAndLoad({Cube(""), Triangle()}), 1);
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  ASSERT_EQ(ComGlXfileGetNumParts(2), 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].faces, 12u);
  EXPECT_FALSE(seen[0].has_uv);
  EXPECT_EQ(seen[1].vertices, 3u);
  EXPECT_EQ(seen[1].normals, 3u);
  EXPECT_EQ(seen[1].faces, 1u);
  const _ComMaterial& cube = com_gl_xfile[2].parts[0].material;
  EXPECT_FLOAT_EQ(cube.diffuse[0], 0.25f);
  // The cube sets no ambient colour. It comes back equal to the diffuse one, 0.25 in red.
  EXPECT_FLOAT_EQ(cube.ambient[0], 0.25f);
  EXPECT_FLOAT_EQ(cube.power, 20);
  EXPECT_FLOAT_EQ(cube.specular[1], 0.75f);
  EXPECT_FLOAT_EQ(cube.emissive[2], 0.125f);
  const _ComMaterial& tri = com_gl_xfile[2].parts[1].material;
  EXPECT_FLOAT_EQ(tri.diffuse[1], 0.5f);
  EXPECT_FLOAT_EQ(tri.diffuse[3], 0.5f);
  EXPECT_TRUE(xfile_rec.textures.empty());
  // Each part has its own display list, numbered on from list_base in mesh order.
  uint32_t base = com_gl_xfile[2].list_base;
  EXPECT_EQ(xfile_rec.lists[base].size(), 36u);
  EXPECT_EQ(xfile_rec.lists[base + 1].size(), 3u);
}

TEST_F(XfileWrite, TheLimitsOfTheLoaderStillLoad) {
  // 3999 vertices and 19 textured meshes are what the loader's tables hold.
  XfileWriteMesh big = Triangle();
  while (big.vertices.size() < 3999) big.vertices.push_back({0, 0, 0});
  // The big mesh has no texture, so it adds to the number of parts but not to the 19 textures. Its
  // extra vertices are used by no face.
  std::vector<XfileWriteMesh> meshes = {big};
  for (int i = 0; i < 19; i++) {
    XfileWriteMesh t = Triangle();
    // Builds T0.bmp to T18.bmp. The names are all different, so each one counts as a texture of
    // its own.
    t.texture = std::to_string(i);
    t.texture.insert(0, 1, 'T');
    t.texture += ".bmp";
    t.tex_coords = {{0, 0}, {1, 0}, {0, 1}};
    meshes.push_back(t);
  }
  ASSERT_EQ(WriteAndLoad(meshes), 1);
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  EXPECT_EQ(ComGlXfileGetNumParts(2), 20);
  EXPECT_EQ(xfile_rec.textures.size(), 19u);
  EXPECT_EQ(seen[0].vertices, 3999u);
}

TEST_F(XfileWrite, TextUsesBlanksAndOneLineTextureNames) {
  std::string error;
  std::string text = XfileEncode({Cube("Cube.bmp")}, &error);
  ASSERT_FALSE(text.empty()) << error;
  EXPECT_EQ(text.find('\t'), std::string::npos);
  EXPECT_NE(text.find("   TextureFilename { \"Cube.bmp\"; }\n"), std::string::npos);
  // A missing section gives npos, the largest size_t. The chain of comparisons therefore fails if
  // any section but the last is absent, and only the last needs its own check against npos.
  size_t mesh = text.find("Mesh cube {"), normals = text.find("MeshNormals {"),
         list = text.find("MeshMaterialList {"), material = text.find("Material {"),
         coords = text.find("MeshTextureCoords {");
  EXPECT_LT(mesh, normals);
  EXPECT_LT(normals, list);
  EXPECT_LT(list, material);
  EXPECT_LT(material, coords);
  EXPECT_NE(coords, std::string::npos);
}

TEST_F(XfileWrite, RefusesWhatTheLoaderCannotRead) {
  struct Case {
    const char* name;
    std::vector<XfileWriteMesh> meshes;
  };
  // Starts from a valid triangle and applies one change, so that a refusal can only come from that
  // change.
  auto with = [](auto change) {
    XfileWriteMesh m = Triangle();
    change(m);
    return std::vector<XfileWriteMesh>{m};
  };
  // Valid alone; only having 20 of them is refused.
  XfileWriteMesh textured = Triangle();
  textured.texture = "T.bmp";
  textured.tex_coords = {{0, 0}, {1, 0}, {0, 1}};
  // Rows avoid breaking a second rule by accident: the 4000 faces all use valid indices, and the
  // bad texture names come with three coordinates so that missing ones cannot be the cause.
  const Case cases[] = {
      {"no meshes", {}},
      {"150 meshes", std::vector<XfileWriteMesh>(150, Triangle())},
      {"20 textured meshes", std::vector<XfileWriteMesh>(20, textured)},
      {"4000 vertices", with([](XfileWriteMesh& m) { m.vertices.resize(4000); })},
      {"4000 normals", with([](XfileWriteMesh& m) { m.normals.resize(4000); })},
      {"4000 faces", with([](XfileWriteMesh& m) { m.faces.resize(4000, {0, 1, 2}); })},
      {"no faces", with([](XfileWriteMesh& m) { m.faces.clear(); })},
      {"no normals", with([](XfileWriteMesh& m) { m.normals.clear(); })},
      {"face index outside", with([](XfileWriteMesh& m) { m.faces[0][2] = 3; })},
      {"normal index outside", with([](XfileWriteMesh& m) { m.normal_faces = {{0, 0, 3}}; })},
      {"normal faces not the faces", with([](XfileWriteMesh& m) { m.normal_faces = {{0, 0, 0}, {0, 0, 0}}; })},
      {"blank in texture name", with([](XfileWriteMesh& m) { m.texture = "a b.bmp", m.tex_coords.resize(3); })},
      {"quote in texture name", with([](XfileWriteMesh& m) { m.texture = "a\".bmp", m.tex_coords.resize(3); })},
      {"long texture name", with([](XfileWriteMesh& m) { m.texture = std::string(300, 'a'), m.tex_coords.resize(3); })},
      {"texture without coordinates", with([](XfileWriteMesh& m) { m.texture = "T.bmp"; })},
      {"mesh name with a blank", with([](XfileWriteMesh& m) { m.name = "a b"; })},
      {"not a number", with([](XfileWriteMesh& m) { m.vertices[0][1] = std::nanf(""); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that a message left by the previous case cannot satisfy the
    // check.
    std::string error;
    EXPECT_EQ(XfileEncode(c.meshes, &error), "");
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(XfileWriteFile(dir_ + "/refused.x", c.meshes, &error));
  }
  // Checked once after all the cases: no refused write may leave a file behind, not even an empty
  // one.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/refused.x"));
}

}  // namespace
