// Fuzz harness of the ".x" model reader.
// Input: the text of a model file, loaded into one slot of the model table
// through a recording list sink (no GL).
// Properties:
// - every display list the reader opens is closed again, lists open one at a
//   time, and each lies in the range that the reader asked for;
// - triangle batches open and close inside a list, and nothing (no normal,
//   texture coordinate or vertex) is sent outside a batch;
// - a loaded model is consistent: 1..149 parts, each part's textured-material
//   entry -1 or below the file's material count, texture names below 512 bytes
//   and inside the model's folder;
// - a load that fails before it makes its lists sends no texture name;
// - releasing the slot deletes exactly the lists that were made;
// - while a part is complete, the part getters answer inside its counts: every
//   triangle names vertices and normals that exist.
#include "graphics/xfile/com_gl_xfile.h"
#include "graphics/xfile/com_gl_xfile_internal.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>
#include <string>

namespace {

struct Recorder {
  uint32_t base, count;  // the last gen_lists answer
  int gens, deleted;
  bool in_list, in_batch;
  uint32_t current;
  int textures;
};
Recorder rec;

uint32_t Gen(int count) {
  FUZZ_CHECK(count > 0 && count < COM_GL_XFILE_MAX_PARTS, "gen_lists(%d)", count);
  FUZZ_CHECK(rec.gens == rec.deleted, "lists asked for twice without a release");
  rec.gens += count;
  rec.base = 1000;
  rec.count = (uint32_t)count;
  return rec.base;
}
void Delete(uint32_t base, int count) {
  FUZZ_CHECK(base == rec.base && (uint32_t)count == rec.count, "deleted %u+%d, made %u+%u", base, count, rec.base,
             rec.count);
  rec.deleted += count;
}
void NewList(uint32_t list) {
  FUZZ_CHECK(!rec.in_list, "list %u opened inside list %u", list, rec.current);
  FUZZ_CHECK(list >= rec.base && list < rec.base + rec.count, "list %u outside %u+%u", list, rec.base, rec.count);
  rec.in_list = true;
  rec.current = list;
}
void EndList() {
  FUZZ_CHECK(rec.in_list, "a list closed that was not open");
  FUZZ_CHECK(!rec.in_batch, "a list closed inside a batch");
  rec.in_list = false;
}
void Begin() {
  FUZZ_CHECK(rec.in_list, "a batch begun outside a list");
  FUZZ_CHECK(!rec.in_batch, "a batch begun inside a batch");
  rec.in_batch = true;
}
void End() {
  FUZZ_CHECK(rec.in_batch, "a batch ended that was not begun");
  rec.in_batch = false;
}
void Drawn() { FUZZ_CHECK(rec.in_list && rec.in_batch, "drawn outside a batch of a list"); }
void Normal(float, float, float) { Drawn(); }
void TexCoord(float, float) { Drawn(); }
void Vertex(float, float, float) { Drawn(); }
char LoadTexture(const char* file, char, char, int, _ComGlDxTexture*) {
  FUZZ_CHECK(!rec.in_list, "a texture loaded inside a list");
  size_t n = std::strlen(file);
  FUZZ_CHECK(n < COM_GL_XFILE_NAME_LEN, "texture name of %zu bytes", n);
  FUZZ_CHECK(std::strncmp(file, FuzzDir().c_str(), FuzzDir().size()) == 0 && file[FuzzDir().size()] == '/',
             "texture <%s> outside the model's folder", file);
  rec.textures++;
  return 1;
}
char CheckError(const char*, const char*) { return 1; }

// The part-parsed hook: reads the part the way a caller does.
char PartParsed(int) {
  const unsigned vertices = ComGlXfileParseGetPartNumVertices(), normals = ComGlXfileParseGetPartNumNormals();
  const unsigned faces = ComGlXfileParseGetPartNumFaces();
  FUZZ_CHECK(vertices < COM_GL_XFILE_MAX_ENTRIES && normals < COM_GL_XFILE_MAX_ENTRIES &&
                 faces < COM_GL_XFILE_MAX_ENTRIES,
             "counts %u, %u, %u", vertices, normals, faces);
  _Vector3d v;
  float u, w;
  for (unsigned i = 0; i < vertices; i++) {
    FUZZ_CHECK(ComGlXfileParseGetPartVertex(i, &v), "vertex %u of %u", i, vertices);
    ComGlXfileParseGetPartVertexTexCoord(i, &u, &w);
  }
  for (unsigned i = 0; i < normals; i++) FUZZ_CHECK(ComGlXfileParseGetPartNormal(i, &v), "normal %u", i);
  FUZZ_CHECK(!ComGlXfileParseGetPartVertex(vertices, &v), "a vertex past the count");
  for (unsigned i = 0; i < faces; i++) {
    // The triangles: faces of other point counts are not drawn.
    unsigned a, b, c;
    if (!ComGlXfileParseGetPartFace(i, &a, &b, &c)) continue;
    FUZZ_CHECK(a < vertices && b < vertices && c < vertices, "face %u: %u %u %u of %u", i, a, b, c, vertices);
    if (ComGlXfileParseGetPartFaceNormals(i, &a, &b, &c))
      FUZZ_CHECK(a < normals && b < normals && c < normals, "face %u normals: %u %u %u of %u", i, a, b, c, normals);
  }
  FuzzTouch(ComGlXfileParseGetPartMaterialFilename(), 1);
  return 1;
}

const _ComGlXfileListSink sink = {Gen, Delete, NewList, EndList, Begin, End, Normal, TexCoord, Vertex, LoadTexture,
                                  CheckError};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    FuzzInit();
    ComGlXfileSetListSink(&sink);
    ComGlXfileParseSetPartParsedCB(PartParsed);
    ComGlXfileInit();
    return true;
  }();
  (void)ready;
  FuzzWriteFile("model.x", data, size);
  rec = {};
  const _XfileConvert2 convert = {};
  char ok = ComGlXfileLoadFromFile(FuzzDir().c_str(), "model.x", 0, 1, 1, 1, &convert, 0, 0, nullptr);
  FUZZ_CHECK(!rec.in_list && !rec.in_batch, "the load left a list or a batch open");
  if (ok) {
    int parts = ComGlXfileGetNumParts(0);
    FUZZ_CHECK(parts >= 1 && parts < COM_GL_XFILE_MAX_PARTS, "%d parts", parts);
    FUZZ_CHECK((uint32_t)parts == rec.count, "%d parts in %u lists", parts, rec.count);
    for (int p = 0; p < parts; p++) {
      int m = com_gl_xfile[0].parts[p].tex_material;
      FUZZ_CHECK(m >= -1 && m < xfp_material_list.count, "part %d names material %d of %d", p, m,
                 xfp_material_list.count);
    }
  } else {
    FUZZ_CHECK(rec.gens > 0 || rec.textures == 0, "textures loaded for a model without lists");
  }
  ComGlXfileRelease(0);
  FUZZ_CHECK(rec.deleted == rec.gens, "made %d lists, deleted %d", rec.gens, rec.deleted);
  return 0;
}
