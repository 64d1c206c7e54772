// Mesh building for the model generators: vectors, a mesh of corners that each
// carry a position, a normal and a texture coordinate, and the step that turns
// a mesh into the ".x" writer's form. Triangles are turned to face the way
// their corners' normals point, so that builders only need the normals right.
// No state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/xfile_write.h"

struct Vec2 {
  double x = 0, y = 0;
};
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
double Length(Vec3 a);
Vec3 Normalised(Vec3 a);  // a zero vector stays zero
double Length2(Vec2 a);
Vec2 Normalised2(Vec2 a);

struct MeshCorner {
  Vec3 p, n;
  Vec2 uv;
};

struct Mesh {
  std::vector<MeshCorner> corners;
  std::vector<std::array<uint32_t, 3>> tris;
};

uint32_t MeshAddCorner(Mesh* m, Vec3 p, Vec3 n, Vec2 uv = {});
// Adds the triangle facing the side its corners' normals point to; a triangle
// of (nearly) no area is left out.
void MeshAddTri(Mesh* m, uint32_t a, uint32_t b, uint32_t c);
void MeshAddQuad(Mesh* m, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
// A flat quad with one normal and the texture coordinates given per corner.
void MeshAddFlatQuad(Mesh* m, const Vec3 p[4], Vec3 n, const Vec2 uv[4]);
void MeshAppend(Mesh* dst, const Mesh& src);

// Rows of a 3x3 matrix applied to positions and normals, then the offset; a
// mirroring matrix keeps the triangles facing outward.
struct Mat3 {
  Vec3 r[3];
};
Mat3 MatRotX(double radians);
Mat3 MatRotY(double radians);
Mat3 MatRotZ(double radians);
Mat3 MatScale(double sx, double sy, double sz);
Mat3 MatMul(const Mat3& a, const Mat3& b);  // a after b
Vec3 MatApply(const Mat3& m, Vec3 v);
void MeshTransform(Mesh* m, const Mat3& mat, Vec3 offset = {});
void MeshMove(Mesh* m, Vec3 offset);
// Texture coordinates from each corner's position and normal.
void MeshMapUv(Mesh* m, Vec2 (*map)(Vec3 p, Vec3 n));

struct MeshLook {
  float r = 1, g = 1, b = 1, a = 1;
  float specular = 0;  // grey level of the highlight
  float power = 0;
  std::string texture;  // empty: untextured
};
// The writer's form: equal corners merged, one normal per vertex.
XfileWriteMesh MeshToXfile(const Mesh& m, const std::string& name, const MeshLook& look);
