// The ".x" loader read through a recording list sink: layouts it accepts,
// the import conversion, the texture step, and broken files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/graphics/xfile_test_util.h"

namespace {

// One red triangle with one normal, the layout the game's files use.
const char* const kTriangle = R"(xof 0302txt 0064

Mesh tri {
 3;
 0.000000;0.000000;0.000000;,
 1.000000;0.000000;0.000000;,
 0.000000;1.000000;0.000000;;
 1;
 3;0,1,2;;
 MeshNormals {
  1;
  0.000000;0.000000;2.000000;;
  1;
  3;0,0,0;;
 }
 MeshMaterialList {
  1;
  1;
  0;;
  Material {
   1.000000;0.000000;0.000000;1.000000;;
   12.000000;
   0.500000;0.500000;0.500000;;
   0.000000;0.100000;0.000000;;
  }
 }
}
)";

// Changes the first match only, so a pattern must be long enough to hit the intended place first.
// A missing pattern fails the test but returns the text unchanged, and the caller carries on with
// it.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Load writes a text to model.x in a temporary directory and runs the loader on it, while
// xfile_rec records the display lists, textures and deletions that the loader asks for. Tests then
// compare the recorder, the model table com_gl_xfile and the log. A test that loads several
// independent texts calls XfileTestBeginCase between them. Where it does not, counts and log lines
// carry on from the load before.
class XfileLoad : public testing::Test {
 protected:
  void SetUp() override {
    XfileTestBeginCase();
    dir_ = TestMakeTempDir("xfile_load");
    // Load passes this conversion by address, so a test sets the fields it needs before calling
    // Load.
    convert_ = XfileTestNoConvert();
  }
  // The sink is a global setting of the loader. It is taken away here so that later tests in the
  // same process do not reach this recorder.
  void TearDown() override { ComGlXfileSetListSink(nullptr); }

  char Load(const std::string& text, int model = 0, float sx = 1, float sy = 1, float sz = 1,
            ComGlXfileTextureNameCB cb = nullptr) {
    // Each call overwrites the same file, so a second load in one test reads the new text from the
    // same path.
    XfileTestWrite(dir_, "model.x", text);
    return ComGlXfileLoadFromFile(dir_.c_str(), "model.x", model, sx, sy, sz, &convert_, 0, 0, cb);
  }
  const std::vector<XfileTestCorner>& List(int part, int model = 0) {
    // The lists of a model have consecutive names: part 0 is list_base, part 1 is list_base + 1.
    // The base is read from the table at the call, so ask after the load and not before.
    return xfile_rec.lists[com_gl_xfile[model].list_base + part];
  }
  // What every load must leave behind, whatever the file held.
  void ExpectConsistent(int model = 0) {
    // Both counters come back to 0 only when everything opened was closed again, which must also
    // hold on the paths where the loader gives up in the middle of a part.
    EXPECT_EQ(xfile_rec.open_lists, 0);
    EXPECT_EQ(xfile_rec.batches, 0);
    // OpenGL never gives out 0 as a display list name, so entry 0 is free to collect corners that
    // arrive while no list is open.
    EXPECT_TRUE(xfile_rec.lists[0].empty()) << "triangles sent outside a display list";
    int n = ComGlXfileGetNumParts(model);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, COM_GL_XFILE_MAX_PARTS);
    for (int p = 0; p < n; p++) {
      // -1 marks a part without a texture. Any other value is used as an index and must lie inside
      // the material table, even when the file was broken.
      int tm = com_gl_xfile[model].parts[p].tex_material;
      EXPECT_GE(tm, -1);
      EXPECT_LT(tm, COM_GL_XFILE_MAX_MATERIALS);
    }
  }

  std::string dir_;
  _XfileConvert2 convert_;
};

TEST_F(XfileLoad, TriangleWithInlineMaterial) {
  ASSERT_EQ(Load(kTriangle), 1);
  ExpectConsistent();
  EXPECT_EQ(ComGlXfileGetNumParts(0), 1);
  EXPECT_TRUE(ComGlXfileExists(0));
  const auto& corners = List(0);
  ASSERT_EQ(corners.size(), 3u);
  const float want[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (int k = 0; k < 3; k++) {
    for (int c = 0; c < 3; c++) EXPECT_FLOAT_EQ(corners[k].pos[c], want[k][c]);
    // The file's normal is (0, 0, 2), so length 1 shows that it was divided by its length.
    EXPECT_FLOAT_EQ(corners[k].normal[2], 1.0f) << "normals are normalised";
    EXPECT_FALSE(corners[k].has_uv);
  }
  const _ComGlXfilePart& part = com_gl_xfile[0].parts[0];
  EXPECT_EQ(part.tex_material, -1);
  EXPECT_FLOAT_EQ(part.material.diffuse[0], 1);
  // The file has no ambient colour: the loader fills it from the diffuse one. Specular and
  // emissive have three numbers in the file, and their fourth component is set to 1.
  EXPECT_FLOAT_EQ(part.material.ambient[0], 1);
  EXPECT_FLOAT_EQ(part.material.diffuse[3], 1);
  EXPECT_FLOAT_EQ(part.material.power, 12);
  EXPECT_FLOAT_EQ(part.material.specular[0], 0.5f);
  EXPECT_FLOAT_EQ(part.material.specular[3], 1);
  EXPECT_FLOAT_EQ(part.material.emissive[1], 0.1f);
  EXPECT_FLOAT_EQ(part.material.emissive[3], 1);
  EXPECT_EQ(part.material.blend_on, 0);
  EXPECT_EQ(part.hidden, 0);
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
}

TEST_F(XfileLoad, ReleaseDeletesTheListsAndEmptiesTheSlot) {
  ASSERT_EQ(Load(kTriangle, 7), 1);
  ComGlXfileRelease(7);
  EXPECT_EQ(xfile_rec.deleted, 1);
  EXPECT_FALSE(ComGlXfileExists(7));
  EXPECT_EQ(com_gl_xfile[7].list_base, 0u);
  // A second load into the slot releases the first one.
  ASSERT_EQ(Load(kTriangle, 7), 1);
  ASSERT_EQ(Load(kTriangle, 7), 1);
  // Loading into an emptied slot deletes nothing, so the count stays at 1 for the first of these
  // two loads. The second replaces a one-part model and makes it 2, and the exit call deletes the
  // last list and makes it 3.
  EXPECT_EQ(xfile_rec.deleted, 2);
  ComGlXfileExit();
  EXPECT_EQ(xfile_rec.deleted, 3);
}

// Every leading blank of each line replaced by the given indentation.
std::string Indented(const std::string& text, const std::string& indent) {
  std::string out;
  bool leading = true;
  for (char c : text) {
    // The indentation is put in once for each leading blank, not once for each line: two blanks
    // with "\t" become two tabs. Blanks after the first other character stay as they are.
    if (leading && c == ' ') {
      out += indent;
      continue;
    }
    // A line end switches back to the leading state, and any other character ends it. An empty
    // line therefore leaves the state on for the next line.
    leading = c == '\n';
    out += c;
  }
  return out;
}

// Tabs indent like blanks: the mesh line is counted and the face lines read.
TEST_F(XfileLoad, IndentationByTabsOrBlanksReadsTheSame) {
  for (const char* indent : {"\t", "  ", " \t"}) {
    SCOPED_TRACE(testing::PrintToString(indent));
    XfileTestBeginCase();
    // The mesh line of kTriangle starts in the first column, so it gets a blank of its own.
    // Without it the mesh keyword would never be read behind an indentation.
    std::string text = Indented(Replace(kTriangle, "Mesh tri {", " Mesh tri {"), indent);
    ASSERT_EQ(Load(text), 1);
    ExpectConsistent();
    EXPECT_EQ(List(0).size(), 3u);
    EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[0].material.diffuse[0], 1);
    EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  }
}

TEST_F(XfileLoad, FormatLine) {
  char out[64];
  // Leading blanks and tabs go, the tab between b and c becomes one blank, and the line end is cut
  // off.
  ComGlXfileFormatLine("   \tab\tc\r\n", out);
  EXPECT_STREQ(out, "ab c");
  ComGlXfileFormatLine("\t \t\"Wood.bmp\";", out);
  EXPECT_STREQ(out, "\"Wood.bmp\";");
  // Six line-end characters go in and four are removed, so one \r\n pair is left.
  ComGlXfileFormatLine("x\r\n\r\n\r\n", out);
  EXPECT_STREQ(out, "x\r\n") << "at most four line-end characters go";
  ComGlXfileFormatLine("", out);
  EXPECT_STREQ(out, "");
}

TEST_F(XfileLoad, QuadsAreLeftOutOfTheList) {
  // The vertex count, the face and the normal face are changed together, so that the file stays
  // consistent and the four-point face is its one unusual feature. The extra vertex goes in front,
  // which makes the count 4.
  std::string quads = Replace(kTriangle, " 3;\n 0.000000;0.000000;0.000000;,",
                              " 4;\n 1.000000;1.000000;0.000000;,\n 0.000000;0.000000;0.000000;,");
  quads = Replace(quads, " 1;\n 3;0,1,2;;", " 1;\n 4;0,1,2,3;;");
  quads = Replace(quads, "  3;0,0,0;;", "  4;0,0,0,0;;");
  EXPECT_EQ(Load(quads), 1);
  ExpectConsistent();
  EXPECT_EQ(ComGlXfileGetNumParts(0), 1);
  // The part still counts and has its list, but the list holds no corners. One log line covers all
  // the faces left out of the part.
  EXPECT_TRUE(List(0).empty());
  EXPECT_TRUE(XfileTestLogHas("( ComGlXfileParseFillList )    1 four-point faces left out of part 0 of model 0"));
  EXPECT_EQ(XfileTestLogCount(), 1);
}

TEST_F(XfileLoad, FaceIndex3999InASmallMeshFailsAtEmitting) {
  // The index passes while the face line is read and is caught when it is compared with the three
  // vertices there are. By then the lists exist, so the result is 1 with an empty list.
  EXPECT_EQ(Load(Replace(kTriangle, "3;0,1,2;;", "3;0,1,3999;;")), 1);
  ExpectConsistent();
  EXPECT_TRUE(XfileTestLogHas("Bad Vertices (0 1 3999)"));
  EXPECT_TRUE(List(0).empty());
}

TEST_F(XfileLoad, ScaleTouchesVerticesOnly) {
  // Vertex 2 becomes (0, 1, 4). With a z scale of 0.5 its z is 4 * 0.5 = 2, while y keeps its 1
  // under a scale of 1.
  std::string tilted = Replace(kTriangle, "0.000000;1.000000;0.000000;;", "0.000000;1.000000;4.000000;;");
  ASSERT_EQ(Load(tilted, 0, 1, 1, 0.5f), 1);
  EXPECT_FLOAT_EQ(List(0)[2].pos[2], 2.0f);
  EXPECT_FLOAT_EQ(List(0)[2].pos[1], 1.0f);
  EXPECT_FLOAT_EQ(List(0)[2].normal[2], 1.0f);
}

TEST_F(XfileLoad, ConversionRotatesNegatesSwapsAndReversesWinding) {
  struct Case {
    const char* name;
    _XfileConvert2 convert;
    float corner2[3];  // where vertex 2, (0, 1, 0), ends up
    float normal[3];   // where the normal (0, 0, 1) ends up
    int order[3];      // which file vertex each emitted corner is
  };
  // Starts from a zeroed conversion and sets just the fields of one case, so each case shows the
  // effect of one kind of step alone.
  auto conv = [](auto set) {
    _XfileConvert2 c = {};
    set(c);
    return c;
  };
  const float half_pi = 1.5707964f;
  // The rotations are a quarter turn. About x, (0, 1, 0) goes to (0, 0, 1) and the normal (0, 0,
  // 1) to (0, -1, 0); about z, (0, 1, 0) goes to (-1, 0, 0) and the normal stays. Vertices and
  // normals have separate negate and swap flags, so those cases set both.
  const Case cases[] = {
      {"rot_x", conv([&](_XfileConvert2& c) { c.rot_x = half_pi; }), {0, 0, 1}, {0, -1, 0}, {0, 1, 2}},
      {"rot_z", conv([&](_XfileConvert2& c) { c.rot_z = half_pi; }), {-1, 0, 0}, {0, 0, 1}, {0, 1, 2}},
      {"neg", conv([](_XfileConvert2& c) { c.neg_vertex_y = 1, c.neg_normal_z = 1; }), {0, -1, 0}, {0, 0, -1}, {0, 1, 2}},
      {"swap", conv([](_XfileConvert2& c) { c.swap_vertex_yz = 1, c.swap_normal_yz = 1; }), {0, 0, 1}, {0, 1, 0}, {0, 1, 2}},
      {"winding", conv([](_XfileConvert2& c) { c.reverse_winding = 1; }), {0, 1, 0}, {0, 0, 1}, {0, 2, 1}},
  };
  const float file_pos[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XfileTestBeginCase();
    convert_ = c.convert;
    ASSERT_EQ(Load(kTriangle), 1);
    const auto& corners = List(0);
    ASSERT_EQ(corners.size(), 3u);
    for (int k = 0; k < 3; k++) {
      // The winding case emits the corners as 0, 2, 1, so each corner is first traced back to its
      // file vertex and compared with that vertex's expected position.
      int v = c.order[k];
      // Vertex 0 is the origin and vertex 1 lies on the x axis, so turns about x, a negated y and
      // a y-z swap leave both alone. The turn about z is the one case that moves vertex 1.
      const float* want = v == 2 ? c.corner2 : file_pos[v];
      if (v == 1 && std::string(c.name) == "rot_z") want = nullptr;  // (1,0,0) turns to (0,1,0)
      if (want) {
        for (int i = 0; i < 3; i++) EXPECT_NEAR(corners[k].pos[i], want[i], 1e-6) << k << "," << i;
      }
      for (int i = 0; i < 3; i++) EXPECT_NEAR(corners[k].normal[i], c.normal[i], 1e-6);
    }
  }
}

// In each order the first turn puts the point on the axis of the second, which then leaves it
// there. X first gives (0, 0, 1), on the z axis; Z first gives (-1, 0, 0), on the x axis.
TEST_F(XfileLoad, ZyxOrderMatters) {
  // X then Z takes (0, 1, 0) to (0, 0, 1); Z then X takes it to (-1, 0, 0).
  convert_.rot_x = convert_.rot_z = 1.5707964f;
  ASSERT_EQ(Load(kTriangle), 1);
  EXPECT_NEAR(List(0)[2].pos[2], 1, 1e-6);
  XfileTestBeginCase();
  convert_.rot_x = convert_.rot_z = 1.5707964f;
  convert_.rotate_zyx = 1;
  ASSERT_EQ(Load(kTriangle), 1);
  EXPECT_NEAR(List(0)[2].pos[0], -1, 1e-6);
}

// A textured triangle: the texture file on one line of the inline material.
std::string Textured(const std::string& texture_line) {
  // The texture line goes behind the emissive colour, as the last entry of the inline material.
  std::string t = Replace(kTriangle, "   0.000000;0.100000;0.000000;;\n",
                          "   0.000000;0.100000;0.000000;;\n" + texture_line + "\n");
  // The coordinates follow the material list because the loader looks for them after it. In front
  // of it they would not be found, as ExporterFilesOutsideTheLayoutAreRefusedCleanly shows.
  return Replace(t, " }\n}\n",
                 " }\n MeshTextureCoords {\n  3;\n  0.0;0.0;,\n  1.0;0.0;,\n  0.0;1.0;;\n }\n}\n");
}

TEST_F(XfileLoad, InlineTextureMakesAWhiteTexturedPart) {
  convert_.flip_v = 1;
  ASSERT_EQ(Load(Textured("   TextureFilename { \"Wood.bmp\"; }")), 1);
  ExpectConsistent();
  const _ComGlXfilePart& part = com_gl_xfile[0].parts[0];
  EXPECT_EQ(part.tex_material, 0);
  // The file's material is red with power 12. A textured part takes a white one with power 127
  // instead, so that the picture is not tinted.
  EXPECT_FLOAT_EQ(part.material.diffuse[0], 1);
  EXPECT_FLOAT_EQ(part.material.diffuse[1], 1);
  EXPECT_FLOAT_EQ(part.material.power, 127);
  EXPECT_FLOAT_EQ(part.material.emissive[3], 0);
  ASSERT_EQ(xfile_rec.textures.size(), 1u);
  EXPECT_EQ(xfile_rec.textures[0], dir_ + "/Wood.bmp");
  EXPECT_EQ(xfile_rec.texture_dat_types[0], CM_TEXTURE_FILE_BMP);
  ASSERT_EQ(List(0).size(), 3u);
  EXPECT_TRUE(List(0)[2].has_uv);
  // Flipping turns v into 1 - v: vertex 2 has v = 1 in the file and ends at 0, vertex 1 goes from
  // 0 to 1.
  EXPECT_FLOAT_EQ(List(0)[2].uv[1], 0.0f) << "flip_v";
  EXPECT_FLOAT_EQ(List(0)[1].uv[1], 1.0f) << "flip_v";
}

TEST_F(XfileLoad, TextureNamingRules) {
  struct Case {
    const char* file;
    char dat_as_tga, bmp_as_tga;
    const char* asked;
    int dat_type;
  };
  // The two switches act on different things. The first leaves the name alone and changes the type
  // passed along for .dat files. The second puts .tga in place of .bmp and .dat in the name,
  // leaves .jpg alone and does not change that type.
  const Case cases[] = {
      {"Wood.dat", 0, 0, "Wood.dat", CM_TEXTURE_FILE_BMP},
      {"Wood.dat", 1, 0, "Wood.dat", CM_TEXTURE_FILE_TGA},
      {"Wood.bmp", 0, 1, "Wood.tga", CM_TEXTURE_FILE_BMP},
      {"Wood.dat", 0, 1, "Wood.tga", CM_TEXTURE_FILE_BMP},
      {"Wood.jpg", 0, 1, "Wood.jpg", CM_TEXTURE_FILE_BMP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    XfileTestBeginCase();
    ComGlXfileTreatDatFilesAsTGAs(c.dat_as_tga);
    ComGlXfileTreatBmpFilesAsTGAs(c.bmp_as_tga);
    ASSERT_EQ(Load(Textured(std::string("   TextureFilename { \"") + c.file + "\"; }")), 1);
    ASSERT_EQ(xfile_rec.textures.size(), 1u);
    EXPECT_EQ(xfile_rec.textures[0], dir_ + "/" + c.asked);
    EXPECT_EQ(xfile_rec.texture_dat_types[0], c.dat_type);
  }
}

char* EmptyName(int, int, const char*, const char*) { return const_cast<char*>(""); }
char* LongName(int, int, const char*, const char*) {
  // The loader reads the name after the callback has returned, so the string is static; a local
  // one would be gone by then.
  static std::string name(600, 'a');
  return name.data();
}
char* OtherName(int model, int part, const char* dir, const char* file) {
  static std::string name;
  // The name is put together from all four arguments, so the expected path also proves that the
  // right model, part, directory and file were passed: model 3 and part 0 give the ending _3_0.
  name = std::string(dir) + "/other_" + file + "_" + std::to_string(model) + "_" + std::to_string(part);
  return name.data();
}

TEST_F(XfileLoad, TextureNameCallback) {
  const std::string textured = Textured("   TextureFilename { \"Wood.bmp\"; }");
  ASSERT_EQ(Load(textured, 3, 1, 1, 1, OtherName), 1);
  ASSERT_EQ(xfile_rec.textures.size(), 1u);
  EXPECT_EQ(xfile_rec.textures[0], dir_ + "/other_Wood.bmp_3_0");

  XfileTestBeginCase();
  ASSERT_EQ(Load(textured, 0, 1, 1, 1, EmptyName), 1);
  EXPECT_TRUE(xfile_rec.textures.empty());
  EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, -1);
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[0].material.diffuse[2], 1) << "white";

  // A name that does not fit the name buffer leaves the part untextured; the model loads.
  XfileTestBeginCase();
  EXPECT_EQ(Load(textured, 0, 1, 1, 1, LongName), 1);
  EXPECT_TRUE(XfileTestLogHas("Material name to long <aaaa"));
  EXPECT_TRUE(XfileTestLogHas("...> (600 characters): part 0 of model 0 left untextured"));
  EXPECT_EQ(XfileTestLogCount(), 1);
  EXPECT_TRUE(xfile_rec.textures.empty());
  EXPECT_EQ(ComGlXfileGetNumParts(0), 1);
  EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, -1);
  EXPECT_EQ(List(0).size(), 3u);
  // Reported once: the same name again is not logged again.
  EXPECT_EQ(Load(textured, 0, 1, 1, 1, LongName), 1);
  EXPECT_EQ(XfileTestLogCount(), 1);
  EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, -1);
}

TEST_F(XfileLoad, ATextureThatDoesNotLoadLeavesItsPartUntextured) {
  // The recorder now refuses every texture. The load as a whole must still succeed, because a
  // missing picture costs a part its texture and not its triangles.
  xfile_rec.texture_result = false;
  EXPECT_EQ(Load(Textured("   TextureFilename { \"Wood.bmp\"; }")), 1);
  ExpectConsistent();
  EXPECT_TRUE(XfileTestLogHas("Could not load texture <" + dir_ +
                              "/Wood.bmp> for part 0 of model 0: the part is left untextured"));
  EXPECT_EQ(XfileTestLogCount(), 1);
  ASSERT_EQ(ComGlXfileGetNumParts(0), 1);
  const _ComGlXfilePart& part = com_gl_xfile[0].parts[0];
  EXPECT_EQ(part.tex_material, -1);
  EXPECT_FALSE(part.texture.created);
  EXPECT_FLOAT_EQ(part.material.diffuse[1], 1) << "the white material of a textured part shows";
  EXPECT_EQ(List(0).size(), 3u);
}

// Three textured parts: the first and the last name a picture that does not
// load, the middle one a good one.
std::string ThreeTexturedParts() {
  // Starts at the mesh and leaves the header line behind, so that the mesh can be repeated under
  // the single header added at the end.
  std::string one = strstr(kTriangle, "Mesh tri");
  auto part = [&](const char* file) {
    std::string t = Replace(one, "   0.000000;0.100000;0.000000;;\n",
                            std::string("   0.000000;0.100000;0.000000;;\n   TextureFilename { \"") + file +
                                "\"; }\n");
    return Replace(t, " }\n}\n", " }\n MeshTextureCoords {\n  3;\n  0.0;0.0;,\n  1.0;0.0;,\n  0.0;1.0;;\n }\n}\n");
  };
  return "xof 0302txt 0064\n" + part("Bad.jpg") + part("Good.bmp") + part("Bad.jpg");
}

TEST_F(XfileLoad, APictureThatFailedIsReportedOnceUntilItsFileChanges) {
  const std::string bad = dir_ + "/Bad.jpg", good = dir_ + "/Good.bmp";
  // Real files are needed because the loader notices when a picture has changed on disk. Their
  // contents do not decide the outcome: failing_textures does. The texts written to the bad one
  // have 9, 15 and then 26 characters, so its size differs each time.
  XfileTestWrite(dir_, "Bad.jpg", "cut short");
  XfileTestWrite(dir_, "Good.bmp", "fine");
  xfile_rec.failing_textures = {bad};
  ASSERT_EQ(Load(ThreeTexturedParts()), 1);
  ExpectConsistent();
  ASSERT_EQ(ComGlXfileGetNumParts(0), 3);
  EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, -1);
  EXPECT_GE(com_gl_xfile[0].parts[1].tex_material, 0) << "the good picture's part keeps its texture";
  EXPECT_EQ(com_gl_xfile[0].parts[2].tex_material, -1);
  // The bad picture was tried once, for the first part, and reported once.
  EXPECT_EQ(xfile_rec.textures, (std::vector<std::string>{bad, good}));
  EXPECT_EQ(XfileTestLogCount(), 1);
  EXPECT_TRUE(XfileTestLogHas("Could not load texture <" + bad + "> for part 0 of model 0"));

  // Another load, into another model too: the unchanged bad picture is neither
  // tried nor reported again; the good one loads again.
  xfile_rec.textures.clear();
  ASSERT_EQ(Load(ThreeTexturedParts(), 1), 1);
  EXPECT_EQ(xfile_rec.textures, (std::vector<std::string>{good}));
  EXPECT_EQ(XfileTestLogCount(), 1);
  EXPECT_EQ(com_gl_xfile[1].parts[0].tex_material, -1);
  EXPECT_EQ(com_gl_xfile[1].parts[2].tex_material, -1);

  // The file written again (another size): tried and reported again.
  XfileTestWrite(dir_, "Bad.jpg", "cut short again");
  xfile_rec.textures.clear();
  ASSERT_EQ(Load(ThreeTexturedParts()), 1);
  EXPECT_EQ(xfile_rec.textures, (std::vector<std::string>{bad, good}));
  EXPECT_EQ(XfileTestLogCount(), 2);

  // Fixed: it loads.
  xfile_rec.failing_textures.clear();
  XfileTestWrite(dir_, "Bad.jpg", "mended, a good picture now");
  xfile_rec.textures.clear();
  ASSERT_EQ(Load(ThreeTexturedParts()), 1);
  // Only failures are remembered. A picture that loads is asked for again by each part that uses
  // it, so the mended one appears twice, for the first and the third part.
  EXPECT_EQ(xfile_rec.textures, (std::vector<std::string>{bad, good, bad}));
  for (int p = 0; p < 3; p++) EXPECT_GE(com_gl_xfile[0].parts[p].tex_material, 0) << p;

  // A new model table (a new GL context) tries every picture again.
  xfile_rec.failing_textures = {bad};
  // This file loaded a moment ago and has not changed since, so there is no remembered failure
  // that would keep it from being tried. It fails now and is remembered again.
  ASSERT_EQ(Load(ThreeTexturedParts()), 1);
  const int logged = XfileTestLogCount();
  ComGlXfileInit();
  xfile_rec.textures.clear();
  ASSERT_EQ(Load(ThreeTexturedParts()), 1);
  EXPECT_EQ(xfile_rec.textures, (std::vector<std::string>{bad, good}));
  // ComGlXfileInit forgets the failure, so the same unchanged file is tried and reported once
  // more. The count is compared with the one taken before, as the log is not emptied in this test.
  EXPECT_EQ(XfileTestLogCount(), logged + 1);
}

// Top-level materials, one with a texture and one without, referenced by name
// from the meshes.
const char* const kNamed = R"(xof 0302txt 0064
Material Untextured {
 0.2;0.4;0.6;0.8;;
 7.0;
 0.1;0.2;0.3;;
 0.0;0.5;0.0;;
}
Material Wood {
 1.0;1.0;1.0;1.0;;
 0.0;
 0.0;0.0;0.0;;
 0.0;0.0;0.0;;
 TextureFilename {
  "Wood.bmp";
 }
}
Mesh a {
 3;
 0.0;0.0;0.0;,
 1.0;0.0;0.0;,
 0.0;1.0;0.0;;
 1;
 3;0,1,2;;
 MeshNormals {
  1;
  0.0;0.0;1.0;;
  1;
  3;0,0,0;;
 }
 MeshMaterialList {
  1;
  1;
  0;;
  { REF }
 }
 MeshTextureCoords {
  3;
  0.0;0.0;,
  1.0;0.0;,
  0.0;1.0;;
 }
}
)";

TEST_F(XfileLoad, ReferenceToANamedMaterial) {
  // The mesh holds just a name in braces, which the loader looks up among the materials read
  // earlier at the top of the file. Here the texture comes from there and not from the mesh.
  ASSERT_EQ(Load(Replace(kNamed, "REF", "Wood")), 1);
  ExpectConsistent();
  EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, 0);
  ASSERT_EQ(xfile_rec.textures.size(), 1u);
  EXPECT_EQ(xfile_rec.textures[0], dir_ + "/Wood.bmp");
  EXPECT_TRUE(List(0)[0].has_uv);

  // A material without a texture gives the part its colours.
  XfileTestBeginCase();
  ASSERT_EQ(Load(Replace(kNamed, "REF", "Untextured")), 1);
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  const _ComGlXfilePart& part = com_gl_xfile[0].parts[0];
  EXPECT_EQ(part.tex_material, -1);
  const float diffuse[4] = {0.2f, 0.4f, 0.6f, 0.8f};
  // The ambient colour is a copy of the diffuse one with its alpha, so all four components are
  // compared, 0.8 included.
  for (int k = 0; k < 4; k++) {
    EXPECT_FLOAT_EQ(part.material.diffuse[k], diffuse[k]);
    EXPECT_FLOAT_EQ(part.material.ambient[k], diffuse[k]);
  }
  EXPECT_FLOAT_EQ(part.material.power, 7);
  EXPECT_FLOAT_EQ(part.material.specular[2], 0.3f);
  EXPECT_FLOAT_EQ(part.material.emissive[1], 0.5f);
  EXPECT_TRUE(xfile_rec.textures.empty());

  // A name the file does not define is logged and the part is black with alpha 0.
  XfileTestBeginCase();
  ASSERT_EQ(Load(Replace(kNamed, "REF", "Nowhere")), 1);
  EXPECT_TRUE(XfileTestLogHas("Could not find xfp_material <Nowhere> in file"));
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[0].material.diffuse[0], 0);
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[0].material.diffuse[3], 0);
}

TEST_F(XfileLoad, TwentiethTexturedMaterialIsTooMany) {
  std::string head = "xof 0302txt 0064\n";
  // These are M0 to M19. They also leave out the power, specular and emissive lines, and the
  // reader still finds the texture name.
  for (int i = 0; i < 20; i++)
    head += "Material M" + std::to_string(i) + " {\n 1.0;1.0;1.0;1.0;;\n TextureFilename {\n  \"T" +
            std::to_string(i) + ".bmp\";\n }\n}\n";
  std::string text = head + std::string(strstr(kTriangle, "Mesh tri"));
  // The result is 1 although the mesh is not reached: meshes are counted and their lists made
  // before the contents are read, so the part exists with an empty list.
  EXPECT_EQ(Load(text), 1);
  ExpectConsistent();
  EXPECT_TRUE(XfileTestLogHas("Too many materials"));
  EXPECT_TRUE(List(0).empty()) << "the reading ended before the mesh";

  XfileTestBeginCase();
  // Cutting in front of M19 leaves M0 to M18, which is 19 materials, the most that fit.
  EXPECT_EQ(Load(head.substr(0, head.find("Material M19")) + std::string(strstr(kTriangle, "Mesh tri"))), 1);
  EXPECT_FALSE(XfileTestLogHas("Too many materials")) << "19 fit";
  EXPECT_EQ(List(0).size(), 3u);
}

// The hook is a plain function that receives a part number and nothing else, so it passes its
// findings to the test through this global.
std::vector<std::string> hook_log;
// Runs inside the load, once a part is read. This is the time when the ComGlXfileParseGetPart
// calls have a part to answer for. A result of 1 lets the load go on, 0 stops it.
char RecordingHook(int part) {
  _Vector3d v = {};
  EXPECT_TRUE(ComGlXfileParseGetPartVertex(1, &v));
  // The triangle has no index 9, so a value that was not written would show up in the recorded
  // text.
  unsigned a = 9, b = 9, c = 9;
  EXPECT_TRUE(ComGlXfileParseGetPartFace(0, &a, &b, &c));
  hook_log.push_back(std::to_string(part) + ":" + std::to_string(ComGlXfileParseGetPartNumVertices()) + "," +
                     std::to_string(ComGlXfileParseGetPartNumNormals()) + "," +
                     std::to_string(ComGlXfileParseGetPartNumFaces()) + " v1=" + std::to_string((int)v.x) +
                     " f=" + std::to_string(a) + std::to_string(b) + std::to_string(c) + " tex=" +
                     ComGlXfileParseGetPartMaterialFilename());
  // The part has vertices 0 to 2, so 3 is refused and logged before anything is written through
  // the null pointer.
  EXPECT_FALSE(ComGlXfileParseGetPartVertex(3, nullptr));
  float u = 0, w = 0;
  EXPECT_FALSE(ComGlXfileParseGetPartVertexTexCoord(0, &u, &w));
  // A part without texture coordinates gives false but still fills in the output.
  EXPECT_FLOAT_EQ(u, 0.9999f);
  return 1;
}
char StoppingHook(int) { return 0; }

TEST_F(XfileLoad, PartParsedHook) {
  hook_log.clear();
  ComGlXfileParseSetPartParsedCB(RecordingHook);
  // The whole file followed by its mesh again, without a second header, makes a model of two equal
  // parts.
  std::string two = std::string(kTriangle) + strstr(kTriangle, "Mesh tri");
  ASSERT_EQ(Load(two), 1);
  EXPECT_EQ(hook_log, (std::vector<std::string>{"0:3,1,1 v1=1 f=012 tex=", "1:3,1,1 v1=1 f=012 tex="}));
  EXPECT_TRUE(XfileTestLogHas("Invalid num 3 (3)"));
  // After the load there is no current part. The call then returns an empty name and logs that,
  // instead of showing data of the last part.
  EXPECT_EQ(ComGlXfileParseGetPartMaterialFilename(), std::string());
  EXPECT_TRUE(XfileTestLogHas("No part"));

  XfileTestBeginCase();
  ComGlXfileParseSetPartParsedCB(StoppingHook);
  // Stopping turns the result to 0 but does not undo the work: part 0 keeps its three corners, and
  // part 1 has a list that was never filled.
  EXPECT_EQ(Load(two), 0);
  ExpectConsistent();
  EXPECT_EQ(List(0).size(), 3u);
  EXPECT_TRUE(List(1).empty());
}

TEST_F(XfileLoad, FileAndPathChecks) {
  EXPECT_EQ(ComGlXfileLoadFromFile(nullptr, nullptr, 0, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
  EXPECT_TRUE(XfileTestLogHas("No file name"));
  // Slots run from 0 to 999, so 1000 is the first one outside.
  EXPECT_EQ(ComGlXfileLoadFromFile(nullptr, "model.x", 1000, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
  EXPECT_TRUE(XfileTestLogHas("Object num too big (1000)"));
  EXPECT_EQ(ComGlXfileLoadFromFile(nullptr, "model.x", -1, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
  EXPECT_TRUE(XfileTestLogHas("Object num too big (-1)"));

  // dir + "/" + file must fit in 511 characters: 300 + 1 + 210 does, 300 + 1 + 211 does not.
  std::string dir(300, 'd');
  XfileTestFreshLog();
  // At 511 characters the name is accepted and the load gets as far as opening the file, which
  // does not exist. One more character gives the other message, and the missing open error shows
  // that the name was refused earlier.
  EXPECT_EQ(ComGlXfileLoadFromFile(dir.c_str(), std::string(210, 'f').c_str(), 0, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
  EXPECT_TRUE(XfileTestLogHas("Could not open file <" + dir + "/"));
  XfileTestFreshLog();
  EXPECT_EQ(ComGlXfileLoadFromFile(dir.c_str(), std::string(211, 'f').c_str(), 0, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
  EXPECT_TRUE(XfileTestLogHas("Invalid file name <" + dir + "><"));
  EXPECT_FALSE(XfileTestLogHas("Could not open file"));
}

// A FIFO or a link to a device under the model's name is refused at once, and
// a stream that reads on past its size (a device handed to the parser) stops.
TEST_F(XfileLoad, OnlyRegularFilesAreRead) {
  // Opening a FIFO for reading waits until someone opens it for writing, which nobody does here. A
  // loader that opened first and checked later would hang the test. The link needs a check that
  // follows it, because what counts is the device behind it.
  ASSERT_EQ(mkfifo((dir_ + "/pipe.x").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/zero.x").c_str()), 0);
  for (const char* name : {"pipe.x", "zero.x"}) {
    SCOPED_TRACE(name);
    XfileTestBeginCase();
    EXPECT_EQ(ComGlXfileLoadFromFile(dir_.c_str(), name, 0, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
    EXPECT_TRUE(XfileTestLogHas("Not a regular file <" + dir_ + "/" + name + ">"));
    EXPECT_EQ(ComGlXfileGetNumParts(0), 0);
  }
  XfileTestBeginCase();
  FILE* zero = fopen("/dev/zero", "r");
  ASSERT_NE(zero, nullptr);
  // Handing over a stream goes around the check for regular files. /dev/zero never ends, so the
  // reader has to stop by itself once it has passed the size. The stream stays the caller's and is
  // closed here.
  EXPECT_EQ(ComGlXfileParseFile(0, zero, nullptr, 1, 1, 1, &convert_, 0, 0, nullptr), 0);
  fclose(zero);
  EXPECT_TRUE(XfileTestLogHas("Model 0 reads on past its size"));
  ExpectConsistent();
}

TEST_F(XfileLoad, DefaultTexturePathMustFit) {
  // The model's own path fits; the texture's path beside it does not.
  std::string deep = dir_;
  // Builds a path of 470 characters out of directories with at most 60 each, since file systems
  // limit the length of a single name. With /m.x it has 474 characters and fits. With a slash, 40
  // letters and .bmp it has 470 + 1 + 44 = 515, which is too long.
  while (deep.size() < 470) {
    deep += '/';
    deep.append(std::min<size_t>(60, 470 - deep.size()), 'd');
  }
  std::filesystem::create_directories(deep);
  std::string name(40, 't');
  XfileTestWrite(deep, "m.x", Textured("   TextureFilename { \"" + name + ".bmp\"; }"));
  EXPECT_EQ(ComGlXfileLoadFromFile(deep.c_str(), "m.x", 0, 1, 1, 1, &convert_, 0, 0, nullptr), 1);
  // The line shows the name's first 300 characters and its length.
  const std::string full = deep + "/" + name + ".bmp";
  EXPECT_TRUE(XfileTestLogHas("Material name to long <" + full.substr(0, 300) + "...> (" +
                              std::to_string(full.size()) + " characters): part 0 of model 0 left untextured"));
  EXPECT_TRUE(xfile_rec.textures.empty());
  EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, -1);
}

TEST_F(XfileLoad, FailedListCreationLeavesTheSlotEmpty) {
  // The recorder now fails to hand out display lists. The loader must then give the slot up
  // completely: a counted part without a list would be drawn from a list name that does not exist.
  xfile_rec.gen_fails = true;
  EXPECT_EQ(Load(kTriangle), 0);
  EXPECT_EQ(ComGlXfileGetNumParts(0), 0);
  EXPECT_EQ(xfile_rec.open_lists, 0);
}

TEST_F(XfileLoad, AZeroCountDoesNotSwallowTheNextMesh) {
  // A mesh with no vertices, faces or normals, but with a material. After each zero no data line
  // follows, so the reader must go straight on to the next section. If it waited for one, it would
  // eat into the lines of the second mesh.
  std::string empty = R"(Mesh empty {
 0;
 0;
 MeshNormals {
  0;
  0;
 }
 MeshMaterialList {
  1;
  0;
  Material {
   0.0;1.0;0.0;1.0;;
   0.0;
   0.0;0.0;0.0;;
   0.0;0.0;0.0;;
  }
 }
}
)";
  ASSERT_EQ(Load(empty + strstr(kTriangle, "Mesh tri")), 1);
  ExpectConsistent();
  EXPECT_EQ(ComGlXfileGetNumParts(0), 2);
  EXPECT_TRUE(List(0).empty());
  // The empty mesh is green and the triangle red, so the colours also show that each material went
  // to its own part.
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[0].material.diffuse[1], 1);
  EXPECT_EQ(List(1).size(), 3u);
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[1].material.diffuse[0], 1);
  EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
}

TEST_F(XfileLoad, WithoutTheResetAPartKeepsTheLastInlineMaterial) {
  // The second mesh names an unknown material: black after a full reset, the
  // first mesh's red when resets keep the scratch.
  std::string second = Replace(strstr(kTriangle, "Mesh tri"),
                               "  Material {\n   1.000000;0.000000;0.000000;1.000000;;\n   12.000000;\n"
                               "   0.500000;0.500000;0.500000;;\n   0.000000;0.100000;0.000000;;\n  }\n",
                               "  { Nowhere }\n");
  // With the normal setting the leftover material is cleared between parts, so the unknown name
  // finds nothing and the second part is black.
  ASSERT_EQ(Load(kTriangle + second), 1);
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[1].material.diffuse[0], 0);
  XfileTestBeginCase();
  ComGlXfileParseAllowReset(0);
  ASSERT_EQ(Load(kTriangle + second), 1);
  EXPECT_FLOAT_EQ(com_gl_xfile[0].parts[1].material.diffuse[0], 1);
  EXPECT_EQ(List(1).size(), 3u);
  // The setting is global, so it is switched back on for the tests that run later in this process.
  ComGlXfileParseAllowReset(1);
}

TEST_F(XfileLoad, TableQueriesOutsideTheTable) {
  EXPECT_FALSE(ComGlXfileExists(-1));
  EXPECT_FALSE(ComGlXfileExists(1000));
  EXPECT_EQ(ComGlXfileGetNumParts(1000), 0);
  // Passes if it returns: a number outside the table must not be used to reach into it.
  ComGlXfileRelease(1000);
  float x = 0, y = 0, z = 0;
  // Dividing by the length would divide by zero here, so such a vector has to be passed over.
  ComGlXfileUnifyNormal(&x, &y, &z);
  EXPECT_EQ(x + y + z, 0) << "a zero vector stays";
  // The length of (0, 3, 4) is 5, which gives 3 / 5 = 0.6 and 4 / 5 = 0.8.
  _Vector3d n = {0, 3, 4};
  ComGlXfileUnifyNormalP(&n);
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  EXPECT_FLOAT_EQ(n.z, 0.8f);
}

// Broken files: each ends the reading with a logged error and the loader's
// result for it (0, or 1 when the error came after the lists were made).
TEST_F(XfileLoad, BrokenFiles) {
  // An empty message means that no particular log line is required and only the result, the part
  // count and the consistency are checked.
  struct Case {
    const char* name;
    std::string text;
    char result;
    const char* message;
    int parts;
  };
  const std::string t = kTriangle;
  const std::string mesh = strstr(kTriangle, "Mesh tri");
  std::string many;
  // Too many meshes are noticed while counting, before any list is made, so this case ends with
  // result 0 and no parts.
  for (int i = 0; i < 150; i++) many += mesh;
  std::string garbage;
  // Gives the values 1 to 251 in a fixed scrambled order, the same in every run. The + 1 keeps out
  // the zero byte, which would end a line early when it is read as a C string.
  for (int i = 0; i < 3000; i++) garbage += (char)((i * 7919) % 251 + 1);
  // The result tells how far a load came. Without a usable number of meshes it is 0 with no parts;
  // once the lists exist it is 1 and the counted part stays, even if it is empty. A vertex count
  // of 5 makes the reader take the face count and the face line as vertices, so it finds no face
  // where it looks for one. In the short face the missing third index is read as -1.
  const Case cases[] = {
      {"no mesh", "xof 0302txt 0064\n", 0, "Could not find any meshes in model 0", 0},
      {"empty file", "", 0, "Could not find any meshes", 0},
      {"garbage", garbage, 0, "Could not find any meshes", 0},
      {"150 meshes", many, 0, "Too many parts in model 0", 0},
      {"vertex count too large for the lines", Replace(t, " 3;\n 0.000000;0.000000;0.000000;,", " 5;\n 0.000000;0.000000;0.000000;,"),
       1, "<0> point xfp_faces not supported", 1},
      {"4000 vertices", Replace(t, " 3;\n 0.000000;0.000000;0.000000;,", " 4000;\n 0.000000;0.000000;0.000000;,"), 1,
       "Too many xfp_vertices", 1},
      {"negative vertex count", Replace(t, " 3;\n 0.000000;0.000000;0.000000;,", " -3;\n 0.000000;0.000000;0.000000;,"), 1,
       "Too many xfp_vertices", 1},
      {"face count 4000", Replace(t, " 1;\n 3;0,1,2;;", " 4000;\n 3;0,1,2;;"), 1, "Too many xfp_faces (4000)", 1},
      {"face index outside the vertices", Replace(t, "3;0,1,2;;", "3;0,1,7;;"), 1, "Bad Vertices (0 1 7)", 1},
      {"negative face index", Replace(t, "3;0,1,2;;", "3;0,-1,2;;"), 1, "Bad Vertices <0,-1,2>", 1},
      {"short face", Replace(t, "3;0,1,2;;", "3;0,1;;"), 1, "Bad Vertices <0,1,-1>", 1},
      {"five-point face", Replace(t, "3;0,1,2;;", "5;0,1,2,3,4;;"), 1, "<5> point xfp_faces not supported", 1},
      {"normal count -1", Replace(t, "  1;\n  0.000000;0.000000;2.000000;;", "  -1;\n  0.000000;0.000000;2.000000;;"), 1,
       "Too many xfp_normals", 1},
      {"normal index outside the normals", Replace(t, "3;0,0,0;;", "3;0,0,5;;"), 1, "Bad Normals (0 0 5)", 1},
      {"huge normal index", Replace(t, "3;0,0,0;;", "3;0,0,99999999999;;"), 1, "Bad Normals <0,0,", 1},
      {"normal faces not the faces", Replace(t, "  1;\n  3;0,0,0;;", "  2;\n  3;0,0,0;;"), 1,
       "Num normal xfp_faces (2) is not equal num xfp_faces(1)", 1},
      {"two mesh materials", Replace(t, "  1;\n  1;\n  0;;", "  2;\n  1;\n  0;;"), 1, "Invalid num. mesh materials (2)", 1},
      {"texture coordinates not the vertices",
       Replace(Textured("   TextureFilename { \"W.bmp\"; }"), "  3;\n  0.0;0.0;,", "  2;\n  0.0;0.0;,"), 1,
       "Invalid num. text coordinates (2 not 3)", 1},
      {"cut inside the normals", t.substr(0, t.find("  3;0,0,0;;")), 1, "Model 0 ends inside part 0 (1 parts counted)", 1},
      {"cut inside the material", t.substr(0, t.find("   12.000000;")), 1, "ends inside part 0", 1},
      {"cut before the texture coordinates",
       Textured("   TextureFilename { \"W.bmp\"; }").substr(0, Textured("   TextureFilename { \"W.bmp\"; }").find(" MeshTextureCoords")),
       1, "ends inside part 0", 1},
      {"over-long material name", "Material " + std::string(700, 'n') + " {\n}\n" + mesh, 1, "", 1},
      {"over-long texture name", Textured("   TextureFilename { \"" + std::string(600, 'w') + ".bmp\"; }"), 1,
       "Material name to long", 1},
      {"more index lines than the count", Replace(t, "  1;\n  0;;", "  0;\n  0;;\n  0;;"), 1, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XfileTestBeginCase();
    EXPECT_EQ(Load(c.text), c.result);
    ExpectConsistent();
    EXPECT_EQ(ComGlXfileGetNumParts(0), c.parts);
    if (c.message[0]) {
      EXPECT_TRUE(XfileTestLogHas(c.message)) << (XfileTestLog().empty() ? "(empty log)" : XfileTestLog().back());
    }
  }
}

// Files as common 3D tools write them: templates, frames with transforms,
// several meshes, named and inline materials with textures.
const char* const kExporter = R"(xof 0303txt 0032
template Vector {
 <3d82ab5e-62da-11cf-ab39-0020af71e433>
 FLOAT x;
 FLOAT y;
 FLOAT z;
}
template Mesh {
 <3d82ab44-62da-11cf-ab39-0020af71e433>
 DWORD nVertices;
 array Vector vertices[nVertices];
 [...]
}
Material Brick {
 0.800000;0.800000;0.800000;1.000000;;
 9.000000;
 0.100000;0.100000;0.100000;;
 0.000000;0.000000;0.000000;;
 TextureFilename {
  "brick.bmp";
 }
}
Frame Root {
  FrameTransformMatrix {
    1.000000,0.000000,0.000000,0.000000,
    0.000000,1.000000,0.000000,0.000000,
    0.000000,0.000000,1.000000,0.000000,
    0.000000,0.000000,0.000000,1.000000;;
  }
  Frame Wall {
    FrameTransformMatrix {
      1.000000,0.000000,0.000000,0.000000,
      0.000000,1.000000,0.000000,0.000000,
      0.000000,0.000000,1.000000,0.000000,
      2.000000,0.000000,0.000000,1.000000;;
    }
    Mesh Wall {
      4;
      0.000000;0.000000;0.000000;,
      1.000000;0.000000;0.000000;,
      1.000000;1.000000;0.000000;,
      0.000000;1.000000;0.000000;;
      2;
      3;0,1,2;,
      3;0,2,3;;
      MeshNormals {
        1;
        0.000000;0.000000;1.000000;;
        2;
        3;0,0,0;,
        3;0,0,0;;
      }
      MeshMaterialList {
        1;
        2;
        0,
        0;;
        { Brick }
      }
      MeshTextureCoords {
        4;
        0.000000;0.000000;,
        1.000000;0.000000;,
        1.000000;1.000000;,
        0.000000;1.000000;;
      }
    }
  }
  Mesh Roof {
    3;
    0.000000;0.000000;1.000000;,
    1.000000;0.000000;1.000000;,
    0.500000;0.500000;2.000000;;
    1;
    3;0,1,2;;
    MeshNormals {
      3;
      0.000000;-1.000000;1.000000;,
      0.000000;-1.000000;1.000000;,
      0.000000;-1.000000;1.000000;;
      1;
      3;0,1,2;;
    }
    MeshMaterialList {
      1;
      1;
      0;;
      Material Tiles {
        0.600000;0.100000;0.100000;1.000000;;
        30.000000;
        1.000000;1.000000;1.000000;;
        0.000000;0.000000;0.000000;;
        TextureFilename { "tiles.bmp"; }
      }
    }
    MeshTextureCoords {
      3;
      0.000000;0.000000;,
      1.000000;0.000000;,
      0.500000;1.000000;;
    }
  }
}
)";

TEST_F(XfileLoad, ExporterStyleFile) {
  // Exporters indent by blanks or tabs.
  for (const char* indent : {" ", "\t"}) {
    SCOPED_TRACE(testing::PrintToString(indent));
    XfileTestBeginCase();
    ASSERT_EQ(Load(Indented(kExporter, indent)), 1);
    ExpectConsistent();
    // The file also contains "template Mesh {", which must not count as a mesh. Only Wall and Roof
    // make parts, although both are nested in frames.
    ASSERT_EQ(ComGlXfileGetNumParts(0), 2);
    // Wall has four vertices but two triangles, and each triangle is sent with its own three
    // corners: 2 * 3 = 6.
    EXPECT_EQ(List(0).size(), 6u);
    EXPECT_EQ(List(1).size(), 3u);
    // The frame around Wall moves it by 2 along x, yet its first vertex stays at 0.
    EXPECT_FLOAT_EQ(List(0)[0].pos[0], 0) << "frame transforms are not applied";
    // The file's normal is (0, -1, 1) with the length 1.41421, so y becomes -1 / 1.41421 =
    // -0.70711.
    EXPECT_NEAR(List(1)[0].normal[1], -0.70710678f, 1e-6);
    // Materials are numbered in the order they are read, named and inline ones together: Brick at
    // the top of the file is 0, Tiles inside Roof is 1.
    EXPECT_EQ(com_gl_xfile[0].parts[0].tex_material, 0);
    EXPECT_EQ(com_gl_xfile[0].parts[1].tex_material, 1);
    ASSERT_EQ(xfile_rec.textures.size(), 2u);
    EXPECT_EQ(xfile_rec.textures[0], dir_ + "/brick.bmp");
    EXPECT_EQ(xfile_rec.textures[1], dir_ + "/tiles.bmp");
    EXPECT_EQ(XfileTestLogCount(), 0) << XfileTestLog().front();
  }
}

TEST_F(XfileLoad, ExporterFilesOutsideTheLayoutAreRefusedCleanly) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const std::string x = kExporter;
  // Texture coordinates before the material list, as some exporters write them.
  std::string coords_first = x;
  {
    // The count of 3 singles out Roof, since Wall has four coordinates. The block then runs up to
    // the brace that closes the mesh, and that brace stays in place.
    size_t a = coords_first.find("    MeshTextureCoords {\n      3;");
    size_t b = coords_first.find("  }\n}\n", a);
    std::string block = coords_first.substr(a, b - a);
    coords_first.erase(a, b - a);
    // The place is searched after the block is gone, so the earlier positions are no longer used.
    // The counts 1 and 1 again pick Roof, as Wall lists two faces there.
    coords_first.insert(coords_first.find("    MeshMaterialList {\n      1;\n      1;"), block);
  }
  const Case cases[] = {
      {"two materials in a mesh", Replace(x, "        1;\n        2;\n        0,", "        2;\n        2;\n        0,"),
       "Invalid num. mesh materials (2)"},
      {"texture coordinates first", coords_first, "Model 0 ends inside part 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XfileTestBeginCase();
    EXPECT_EQ(Load(c.text), 1);
    ExpectConsistent();
    EXPECT_TRUE(XfileTestLogHas(c.message)) << (XfileTestLog().empty() ? "(empty log)" : XfileTestLog().back());
  }
}

// Every shortened and every number-mutated copy of the exporter file loads or
// is refused without leaving an open list or writing outside the tables.
TEST_F(XfileLoad, MutatedFilesNeverBreakTheLoader) {
  const std::string x = kExporter;
  std::vector<std::string> texts;
  // The first cut is at 0, so the empty file is among the texts.
  for (size_t cut = 0; cut < x.size(); cut += 37) texts.push_back(x.substr(0, cut));
  // Values around the table limits, a number too big for 32 bits and a text that is no number at
  // all.
  const char* replacements[] = {"-1", "0", "3999", "4000", "99999999999", "x"};
  for (size_t i = 0; i < x.size(); i++) {
    // Starts at the first digit of a run. The digits behind a decimal point count as a run too, so
    // 1.000000 is changed twice: as a whole, giving for example -1, and behind the point, giving
    // 1.-1.
    if (!isdigit((unsigned char)x[i]) || (i > 0 && isdigit((unsigned char)x[i - 1]))) continue;
    size_t end = i;
    while (end < x.size() && (isdigit((unsigned char)x[end]) || x[end] == '.')) end++;
    for (const char* r : replacements) texts.push_back(x.substr(0, i) + r + x.substr(end));
  }
  for (size_t i = 0; i < texts.size(); i++) {
    SCOPED_TRACE(i);
    XfileTestBeginCase();
    char r = Load(texts[i], 5);
    EXPECT_TRUE(r == 0 || r == 1);
    ExpectConsistent(5);
    // Stops at the first text that fails, so that the log is not flooded by the many texts after
    // it. The trace gives its index in texts.
    if (HasFailure()) break;
  }
}

// Seeded random edits of the exporter file (lines dropped, repeated, swapped or
// inserted; bytes changed, tabs and quotes among them; over-long lines) load or
// are refused, and every texture asked for is a bounded name beside the model.
TEST_F(XfileLoad, RandomlyEditedFilesNeverBreakTheLoader) {
  std::vector<std::string> base;
  {
    std::string x = kExporter;
    for (size_t at = 0; at < x.size();) {
      size_t end = x.find('\n', at);
      // The last line may lack a line end. It then runs to the end of the text, and the step past
      // it ends the loop.
      if (end == std::string::npos) end = x.size();
      base.push_back(x.substr(at, end - at));
      at = end + 1;
    }
  }
  const char* inserts[] = {"Mesh m {", "Mesh {", "Material M {", "TextureFilename {", "\"x.bmp\";",
                           "TextureFilename { \"y.bmp\"; }", "{ Brick }", "{ M }", "MeshNormals {",
                           "MeshMaterialList {", "MeshTextureCoords {", "4000;", "-1;", "0;", "3;0,1,2;,",
                           "4;0,1,2,3;,", "Material {", "}", "\"", "\t\"z.bmp\";"};
  // The last two bytes are negative where char is signed, which matters to code that uses a
  // character as an index or passes it to the ctype functions.
  const char bytes[] = {'\t', '"', ';', ',', '{', '}', ' ', '-', '9', '0', '\r', 'M', '\x80', '\xff'};
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    // Unsigned arithmetic wraps around by definition, so each run and each platform gets the same
    // edits and a failing round can be repeated. The low 8 bits are dropped because they repeat
    // after short periods in such a generator. n must not be 0, so callers check for empty lines
    // or add 1 to the size.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 400; round++) {
    SCOPED_TRACE(round);
    std::vector<std::string> lines = base;
    int edits = 1 + next(4);
    // Erasing can empty the list, and next would then divide by zero, so the size is checked
    // before each edit.
    for (int e = 0; e < edits && !lines.empty(); e++) {
      size_t i = next((uint32_t)lines.size());
      switch (next(7)) {
        case 0:
          lines.erase(lines.begin() + i);
          break;
        case 1:
          lines.insert(lines.begin() + i, lines[i]);
          break;
        case 2:
          std::swap(lines[i], lines[next((uint32_t)lines.size())]);
          break;
        case 3:
          lines.insert(lines.begin() + i, inserts[next(sizeof(inserts) / sizeof(inserts[0]))]);
          break;
        case 4:
          if (!lines[i].empty()) lines[i][next((uint32_t)lines[i].size())] = bytes[next(sizeof(bytes))];
          break;
        case 5:
          // Adds 400 to 799 characters, so lines come out both shorter and longer than the name
          // buffer.
          lines[i] += std::string(400 + next(400), (char)('a' + next(26)));
          break;
        default:
          // Keeps between none and all of the characters; the + 1 makes the full length possible
          // and keeps the argument above 0 for an empty line.
          lines[i] = lines[i].substr(0, next((uint32_t)lines[i].size() + 1));
          break;
      }
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    XfileTestBeginCase();
    char r = Load(text, 9);
    EXPECT_TRUE(r == 0 || r == 1);
    ExpectConsistent(9);
    // A load that reports success must have found a mesh, whatever the edits did to the rest.
    if (r == 1) {
      EXPECT_GE(ComGlXfileGetNumParts(9), 1);
    }
    // A part asks for one texture at most, so more requests than parts would mean that one was
    // loaded twice or for a part that does not exist.
    EXPECT_LE(xfile_rec.textures.size(), (size_t)ComGlXfileGetNumParts(9));
    for (const std::string& name : xfile_rec.textures) {
      EXPECT_EQ(name.compare(0, dir_.size() + 1, dir_ + "/"), 0) << name;
      // The name must be shorter than the buffer and not equal to it, since the buffer also holds
      // the closing zero byte.
      EXPECT_LT(name.size(), (size_t)COM_GL_XFILE_NAME_LEN);
    }
    if (HasFailure()) break;
  }
}

}  // namespace
