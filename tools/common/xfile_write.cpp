// ".x" model writer: checks the meshes against the loader's limits, then
// writes them in the loader's block order. No state.
#include "tools/common/xfile_write.h"

#include <cstdarg>
#include <cmath>
#include <cstdio>

#include "tools/common/image_write.h"

namespace {

// Returns false so that a check can report and leave in one statement. A null error drops the
// reason but still fails.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// An empty name passes, and WriteMesh then writes "mesh" in its place.
bool NameOk(const std::string& name) {
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The loader reads the name as one blank-delimited word between quotes.
bool TextureNameOk(const std::string& name) {
  if (name.size() > XFILE_WRITE_MAX_NAME) return false;
  // The cast keeps bytes above 0x7F from counting as negative, and so as blanks, where char is
  // signed.
  for (char c : name)
    if ((unsigned char)c <= ' ' || c == '"' || c == ';' || c == '{' || c == '}' || c == '\\') return false;
  return true;
}

// The order of the checks matters: the list sizes are compared before the index loop, which reads
// faces and normal faces in step.
bool CheckMesh(const XfileWriteMesh& m, size_t index, std::string* error) {
  const std::string at = "mesh " + std::to_string(index) + ": ";
  if (!NameOk(m.name)) return Fail(error, at + "name must be letters, digits and '_'");
  if (m.vertices.empty() || m.faces.empty()) return Fail(error, at + "no vertices or no faces");
  if (m.normals.empty()) return Fail(error, at + "no normals");
  if (m.vertices.size() >= XFILE_WRITE_MAX_ENTRIES || m.normals.size() >= XFILE_WRITE_MAX_ENTRIES ||
      m.faces.size() >= XFILE_WRITE_MAX_ENTRIES)
    return Fail(error, at + "4000 or more vertices, normals or faces");
  if (!m.normal_faces.empty() && m.normal_faces.size() != m.faces.size())
    return Fail(error, at + "normal faces and faces differ in number");
  // Without normal faces the face indices also pick the normals, so each vertex index in use must
  // have a normal of the same number.
  const std::vector<std::array<uint32_t, 3>>& nf = m.normal_faces.empty() ? m.faces : m.normal_faces;
  for (size_t i = 0; i < m.faces.size(); i++) {
    for (int k = 0; k < 3; k++) {
      if (m.faces[i][k] >= m.vertices.size()) return Fail(error, at + "face index outside the vertices");
      if (nf[i][k] >= m.normals.size()) return Fail(error, at + "normal index outside the normals");
    }
  }
  // A NaN or infinity would be printed by "%f" as a word instead of a number.
  for (const auto* list : {&m.vertices, &m.normals})
    for (const auto& v : *list)
      if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
        return Fail(error, at + "a vertex or normal is not a finite number");
  if (!TextureNameOk(m.texture)) return Fail(error, at + "texture name with blanks, quotes or braces, or too long");
  if (!m.texture.empty() && m.tex_coords.size() != m.vertices.size())
    return Fail(error, at + "a textured mesh needs one texture coordinate per vertex");
  return true;
}

// The attribute lets the compiler check the arguments against the format string, as it does for
// printf.
void Line(std::string* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Line(std::string* out, const char* format, ...) {
  char buf[512];
  va_list args;
  va_start(args, format);
  vsnprintf(buf, sizeof(buf), format, args);
  va_end(args);
  *out += buf;
  *out += '\n';
}

// A list element ends in ";," and the last one in ";;".
const char* End(size_t i, size_t n) { return i + 1 < n ? "," : ";"; }

// Writes the count, then each triangle with its corner count 3. Two faces come out as "2;",
// "3;0,1,2;," and "3;0,2,3;;".
void WriteFaces(std::string* out, const char* indent, const std::vector<std::array<uint32_t, 3>>& faces) {
  Line(out, "%s%zu;", indent, faces.size());
  for (size_t i = 0; i < faces.size(); i++)
    Line(out, "%s3;%u,%u,%u;%s", indent, faces[i][0], faces[i][1], faces[i][2], End(i, faces.size()));
}

// Each component carries its own ";", and End adds the separator after it, so a last row reads
// "0.000000;1.000000;0.000000;;".
void WriteVectors(std::string* out, const char* indent, const std::vector<std::array<float, 3>>& v) {
  Line(out, "%s%zu;", indent, v.size());
  for (size_t i = 0; i < v.size(); i++)
    Line(out, "%s%f;%f;%f;%s", indent, v[i][0], v[i][1], v[i][2], End(i, v.size()));
}

void WriteMesh(std::string* out, const XfileWriteMesh& m) {
  Line(out, "Mesh %s {", m.name.empty() ? "mesh" : m.name.c_str());
  WriteVectors(out, " ", m.vertices);
  WriteFaces(out, " ", m.faces);
  Line(out, " MeshNormals {");
  WriteVectors(out, "  ", m.normals);
  WriteFaces(out, "  ", m.normal_faces.empty() ? m.faces : m.normal_faces);
  Line(out, " }");
  Line(out, " MeshMaterialList {");
  // One material for the mesh, then the number of faces, then a material index for each face,
  // which is 0 throughout.
  Line(out, "  1;");
  Line(out, "  %zu;", m.faces.size());
  // End does not fit here because a bare index has no ";" of its own, so the last entry must add
  // both.
  for (size_t i = 0; i < m.faces.size(); i++) Line(out, "  0%s", i + 1 < m.faces.size() ? "," : ";;");
  const XfileWriteMaterial& mat = m.material;
  Line(out, "  Material {");
  Line(out, "   %f;%f;%f;%f;;", mat.diffuse[0], mat.diffuse[1], mat.diffuse[2], mat.diffuse[3]);
  Line(out, "   %f;", mat.power);
  Line(out, "   %f;%f;%f;;", mat.specular[0], mat.specular[1], mat.specular[2]);
  Line(out, "   %f;%f;%f;;", mat.emissive[0], mat.emissive[1], mat.emissive[2]);
  if (!m.texture.empty()) Line(out, "   TextureFilename { \"%s\"; }", m.texture.c_str());
  Line(out, "  }");
  Line(out, " }");
  // This follows the same test as the TextureFilename line, so the name and the coordinates are
  // written together or not at all.
  if (!m.texture.empty()) {
    Line(out, " MeshTextureCoords {");
    Line(out, "  %zu;", m.tex_coords.size());
    for (size_t i = 0; i < m.tex_coords.size(); i++)
      Line(out, "  %f;%f;%s", m.tex_coords[i][0], m.tex_coords[i][1], End(i, m.tex_coords.size()));
    Line(out, " }");
  }
  Line(out, "}");
  Line(out, "%s", "");
}

}  // namespace

// Checks the whole list before writing, so a failure gives no partial text. In the returns, the
// comma operator runs Fail for its message and then yields "".
std::string XfileEncode(const std::vector<XfileWriteMesh>& meshes, std::string* error) {
  if (meshes.empty()) return Fail(error, "no meshes"), "";
  if (meshes.size() > XFILE_WRITE_MAX_MESHES) return Fail(error, "more than 149 meshes"), "";
  size_t textured = 0;
  for (size_t i = 0; i < meshes.size(); i++) {
    if (!CheckMesh(meshes[i], i, error)) return "";
    if (!meshes[i].texture.empty()) textured++;
  }
  // This limit holds for the file as a whole, so it is tested after the loop has counted the
  // textured meshes.
  if (textured > XFILE_WRITE_MAX_TEXTURED) return Fail(error, "more than 19 textured meshes"), "";
  std::string out;
  Line(&out, "xof 0302txt 0064");
  Line(&out, "%s", "");
  for (const XfileWriteMesh& m : meshes) WriteMesh(&out, m);
  return out;
}

bool XfileWriteFile(const std::string& path, const std::vector<XfileWriteMesh>& meshes, std::string* error) {
  // Empty text can stand for failure because a successful result has at least the header line. The
  // reason is already in *error by then.
  std::string text = XfileEncode(meshes, error);
  if (text.empty()) return false;
  if (!ImageWriteFile(path, std::vector<uint8_t>(text.begin(), text.end())))
    return Fail(error, "could not write " + path);
  return true;
}

// Splits along the diagonal a-c and keeps the winding in both halves: 0, 1, 2, 3 gives {0, 1, 2}
// and {0, 2, 3}. Only faces grows, so a mesh with its own normal_faces needs two entries added
// there as well.
void XfileWriteAddQuad(XfileWriteMesh* mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  mesh->faces.push_back({a, b, c});
  mesh->faces.push_back({a, c, d});
}
