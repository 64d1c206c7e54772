// ".x" model writer for the asset generators: writes meshes in exactly the
// layout the game's loader reads (blank indents, triangles only, the blocks
// Mesh, MeshNormals, MeshMaterialList with one inline material, then
// MeshTextureCoords for a textured mesh) and refuses what it cannot read.
// Geometry is written as given: no frames or transforms, so give it in final
// coordinates. Texture coordinates belong to vertices; v = 0 is the picture's
// bottom row. No state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Limits of the loader: entries per mesh (exclusive), meshes per file,
// textured meshes per file, and the longest texture file name.
constexpr size_t XFILE_WRITE_MAX_ENTRIES = 4000;
constexpr size_t XFILE_WRITE_MAX_MESHES = 149;
constexpr size_t XFILE_WRITE_MAX_TEXTURED = 19;
constexpr size_t XFILE_WRITE_MAX_NAME = 255;

struct XfileWriteMaterial {
  float diffuse[4] = {1, 1, 1, 1};  // r, g, b, a (also the ambient colour)
  float power = 0;                  // specular exponent
  float specular[3] = {0, 0, 0};
  float emissive[3] = {0, 0, 0};
};

struct XfileWriteMesh {
  std::string name;  // letters, digits and '_' only; may be empty
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::array<uint32_t, 3>> faces;  // counter-clockwise seen from outside
  std::vector<std::array<float, 3>> normals;
  // Normal indices per face; empty: the face indices (one normal per vertex).
  std::vector<std::array<uint32_t, 3>> normal_faces;
  XfileWriteMaterial material;
  std::string texture;  // file name beside the model ("Name.bmp"); empty: none
  std::vector<std::array<float, 2>> tex_coords;  // one (u, v) per vertex when textured
};

// The text of a model file, or "" with the reason in *error (may be null).
std::string XfileEncode(const std::vector<XfileWriteMesh>& meshes, std::string* error);
// Encodes and stores under a temporary name, then renames into place.
bool XfileWriteFile(const std::string& path, const std::vector<XfileWriteMesh>& meshes, std::string* error);

// Builds the faces of a flat, counter-clockwise quad a, b, c, d as two triangles.
void XfileWriteAddQuad(XfileWriteMesh* mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
