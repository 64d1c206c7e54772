// Triangle lists: coloured (and optionally textured) triangles built on the CPU
// and drawn in immediate mode, each triangle's vertices in the order 0, 2, 1 so
// that triangles listed clockwise face the viewer.
// State: the texture last bound by a list draw (null: none known).
#pragma once

#include <cstdint>

#include "core/com_math.h"
#include "graphics/com_gl_texture.h"

// What the vertices carry; only 4 and 6 can be drawn.
typedef int _ComGlDxTriangleListType;
enum {
  COM_GL_TRIANGLE_LIST_COLOUR_AND_UV = 4,
  COM_GL_TRIANGLE_LIST_COLOUR = 6,
};

struct _ComGlDxTriangle {
  float pos[3][3];  // x, y, z of vertices 0, 1, 2
  float r[3], g[3], b[3], a[3];
  float uv[3][2];
};
static_assert(sizeof(_ComGlDxTriangle) == 27 * sizeof(float));

struct _ComGlDxTriangleList {
  uint8_t created;
  _ComGlDxTriangleListType type;
  _ComGlDxTriangle* triangles;  // owned, num_triangles entries
  _ComGlDxTexture* texture;     // not owned, may be null
  uint32_t num_triangles;
};

char ComGlTriangleListCreate(_ComGlDxTriangleList* list, _ComGlDxTriangleListType type, _ComGlDxTexture* texture,
                             unsigned count);
void ComGlTriangleListRelease(_ComGlDxTriangleList* list);
void ComGlTriangleListSetTexture(_ComGlDxTriangleList* list, _ComGlDxTexture* texture);
void ComGlTriangleListSetPositions(_ComGlDxTriangleList* list, unsigned n, float x0, float y0, float z0, float x1,
                                   float y1, float z1, float x2, float y2, float z2);
void ComGlTriangleListSetPositionsP(_ComGlDxTriangleList* list, unsigned n, const _Vector3d* p0, const _Vector3d* p1,
                                    const _Vector3d* p2);
// From the virtual 640x480 screen: x/320 - 1, 1 - y/240, z kept.
void ComGlTriangleListSetPositionsRatioed(_ComGlDxTriangleList* list, unsigned n, float x0, float y0, float z0,
                                          float x1, float y1, float z1, float x2, float y2, float z2);
void ComGlTriangleListSetColour(_ComGlDxTriangleList* list, unsigned n, float r, float g, float b, float a);
void ComGlTriangleListSetVertexColour(_ComGlDxTriangleList* list, unsigned n, int v, float r, float g, float b,
                                      float a);
void ComGlTriangleListSetVertexColourArray4(_ComGlDxTriangleList* list, unsigned n, int v, const float* rgba);
void ComGlTriangleListSetTextureCoordinates(_ComGlDxTriangleList* list, unsigned n, float tu0, float tv0, float tu1,
                                            float tv1, float tu2, float tv2);
void ComGlTriangleListSetNormalsP(_ComGlDxTriangleList* list, unsigned n, const _Vector3d* p0, const _Vector3d* p1,
                                  const _Vector3d* p2);
void ComGlTriangleListSetupForDrawing(_ComGlDxTriangleList* list);
void ComGlTriangleListDrawTrianglesSet(_ComGlDxTriangleList* list, unsigned first, unsigned count);
void ComGlTriangleListDrawTriangles(_ComGlDxTriangleList* list);
void ComGlTriangleListCleanupAfterDrawing(_ComGlDxTriangleList* list);
void ComGlTriangleListSetupAndDraw(_ComGlDxTriangleList* list);
void ComGlTriangleListSetupAndDrawPart(_ComGlDxTriangleList* list, unsigned first, unsigned count);
