// Triangle lists: creation, the per-triangle setters and immediate-mode
// drawing with a cache of the texture last bound.
// State: ctl_current_drawing_texture.
#include "graphics/com_gl_trilist.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "core/com_debug.h"

namespace {

// Keeps triangles in a CPU array and sends them to GL in immediate mode. Creation fills every
// triangle with default colours and texture coordinates; the setters then overwrite single
// triangles after a shared check of list and index. A draw binds the list's texture only when this
// pointer differs from it, so the pointer must be cleared whenever other code may have bound
// something else. The setup and cleanup calls do that around a run of draws, and the combined
// calls do setup, draw and cleanup in one go.
const _ComGlDxTexture* ctl_current_drawing_texture;

char Usable(const _ComGlDxTriangleList* list) { return list && list->created && list->triangles; }

// The triangle n of a usable list, or null (logged under function when n is out of range).
_ComGlDxTriangle* Triangle(_ComGlDxTriangleList* list, unsigned n, const char* function) {
  // An unusable list is refused silently; only a bad index is logged.
  if (!Usable(list)) return nullptr;
  if (n >= list->num_triangles) {
    DebugError(function, "Invalid Triangle %u (num=%u)", n, list->num_triangles);
    return nullptr;
  }
  // Points into the list's own array, so it is valid only until the list is released or created
  // again.
  return &list->triangles[n];
}

// Checks nothing: t must be non-null and v from 0 to 2, which the callers ensure.
void SetVertexRgba(_ComGlDxTriangle* t, int v, float r, float g, float b, float a) {
  t->r[v] = r;
  t->g[v] = g;
  t->b[v] = b;
  t->a[v] = a;
}

// The vertex v of triangle n, checked as the other setters check n.
_ComGlDxTriangle* VertexTriangle(_ComGlDxTriangleList* list, unsigned n, int v, const char* function) {
  _ComGlDxTriangle* t = Triangle(list, n, function);
  if (t && (v < 0 || v > 2)) {
    DebugError(function, "Invalid vertex %d", v);
    return nullptr;
  }
  return t;
}

}  // namespace

char ComGlTriangleListCreate(_ComGlDxTriangleList* list, _ComGlDxTriangleListType type, _ComGlDxTexture* texture,
                             unsigned count) {
  const char* fn = "ComGlTriangleListCreate";
  if (!list) return 0;
  if (list->created) DebugWarning(fn, "Warning - Already created");
  // Tested before the release below, so a zero count leaves an existing list as it was.
  if (count == 0) {
    DebugError(fn, "Invalid num triangles");
    return 0;
  }
  // Frees whatever triangles points to, even when created is 0, so a new list must be zeroed
  // before its first creation.
  ComGlTriangleListRelease(list);
  list->type = type;
  list->triangles = static_cast<_ComGlDxTriangle*>(calloc(count, sizeof(_ComGlDxTriangle)));
  if (!list->triangles) {
    DebugError(fn, "No memory (num triangles=%u)", count);
    memset(list, 0, sizeof(*list));
    return 0;
  }
  list->num_triangles = count;
  list->created = 1;
  for (unsigned i = 0; i < count; i++) {
    _ComGlDxTriangle* t = &list->triangles[i];
    const float uv[3][2] = {{0, 0}, {0.5f, 1}, {1, 0}};
    memcpy(t->uv, uv, sizeof(uv));
    // The memory starts as zeros, which would mean transparent black; these types start opaque
    // white instead.
    if (type >= 3 && type <= 6)
      for (int v = 0; v < 3; v++) SetVertexRgba(t, v, 1, 1, 1, 1);
    // Replaces the coordinates copied above: a type 4 triangle starts with (0, 1) at all three
    // vertices, while type 6 keeps (0, 0), (0.5, 1), (1, 0).
    if (type == 1 || type == 2 || type == 4 || type == 5)
      for (int v = 0; v < 3; v++) t->uv[v][0] = 0, t->uv[v][1] = 1;
  }
  list->texture = texture;
  return 1;
}

void ComGlTriangleListRelease(_ComGlDxTriangleList* list) {
  if (!list) return;
  free(list->triangles);
  // Zeroing makes a second release harmless, since free accepts null, and makes later setters and
  // draws return early. The texture is only forgotten, not deleted.
  memset(list, 0, sizeof(*list));
}

void ComGlTriangleListSetTexture(_ComGlDxTriangleList* list, _ComGlDxTexture* texture) {
  if (list) list->texture = texture;
}

void ComGlTriangleListSetPositions(_ComGlDxTriangleList* list, unsigned n, float x0, float y0, float z0, float x1,
                                   float y1, float z1, float x2, float y2, float z2) {
  _ComGlDxTriangle* t = Triangle(list, n, "ComGlTriangleListSetPositionsP");
  if (!t) return;
  const float pos[3][3] = {{x0, y0, z0}, {x1, y1, z1}, {x2, y2, z2}};
  memcpy(t->pos, pos, sizeof(pos));
}

void ComGlTriangleListSetPositionsP(_ComGlDxTriangleList* list, unsigned n, const _Vector3d* p0, const _Vector3d* p1,
                                    const _Vector3d* p2) {
  // One missing point leaves the whole triangle unchanged, without a log entry.
  if (!p0 || !p1 || !p2) return;
  ComGlTriangleListSetPositions(list, n, p0->x, p0->y, p0->z, p1->x, p1->y, p1->z, p2->x, p2->y, p2->z);
}

void ComGlTriangleListSetPositionsRatioed(_ComGlDxTriangleList* list, unsigned n, float x0, float y0, float z0,
                                          float x1, float y1, float z1, float x2, float y2, float z2) {
  // The y axis is flipped, as the virtual screen counts downwards and GL upwards: (480, 60)
  // becomes (0.5, 0.75), and (320, 240) becomes (0, 0).
  ComGlTriangleListSetPositions(list, n, x0 / 320 - 1, 1 - y0 / 240, z0, x1 / 320 - 1, 1 - y1 / 240, z1,
                                x2 / 320 - 1, 1 - y2 / 240, z2);
}

void ComGlTriangleListSetColour(_ComGlDxTriangleList* list, unsigned n, float r, float g, float b, float a) {
  const char* fn = "ComGlTriangleListSetColour";
  _ComGlDxTriangle* t = Triangle(list, n, fn);
  if (!t) return;
  // One negative component rejects the whole call and the triangle keeps its colours. Values above
  // 1 are stored as given.
  if (r < 0 || g < 0 || b < 0 || a < 0) {
    DebugError(fn, "Invalid values");
    return;
  }
  for (int v = 0; v < 3; v++) SetVertexRgba(t, v, r, g, b, a);
}

void ComGlTriangleListSetVertexColour(_ComGlDxTriangleList* list, unsigned n, int v, float r, float g, float b,
                                      float a) {
  _ComGlDxTriangle* t = VertexTriangle(list, n, v, "ComGlTriangleListSetVertexColour");
  // Unlike the whole-triangle setter, this one stores negative components too.
  if (t) SetVertexRgba(t, v, r, g, b, a);
}

void ComGlTriangleListSetVertexColourArray4(_ComGlDxTriangleList* list, unsigned n, int v, const float* rgba) {
  if (!rgba) return;
  _ComGlDxTriangle* t = VertexTriangle(list, n, v, "ComGlTriangleListSetVertexColourArray4");
  if (t) SetVertexRgba(t, v, rgba[0], rgba[1], rgba[2], rgba[3]);
}

void ComGlTriangleListSetTextureCoordinates(_ComGlDxTriangleList* list, unsigned n, float tu0, float tv0, float tu1,
                                            float tv1, float tu2, float tv2) {
  _ComGlDxTriangle* t = Triangle(list, n, "ComGlTriangleListSetTextureCoordinates");
  if (!t) return;
  const float uv[3][2] = {{tu0, tv0}, {tu1, tv1}, {tu2, tv2}};
  memcpy(t->uv, uv, sizeof(uv));
}

void ComGlTriangleListSetNormalsP(_ComGlDxTriangleList* list, unsigned n, const _Vector3d*, const _Vector3d*,
                                  const _Vector3d*) {
  Triangle(list, n, "ComGlTriangleListSetNormalsP");
}

// Forgets the cached texture, so the next textured draw binds its own even if other code has
// changed the binding since.
void ComGlTriangleListSetupForDrawing(_ComGlDxTriangleList*) { ctl_current_drawing_texture = nullptr; }

void ComGlTriangleListDrawTrianglesSet(_ComGlDxTriangleList* list, unsigned first, unsigned count) {
  const char* fn = "ComGlTriangleListDrawTrianglesSet";
  if (!Usable(list)) return;
  // The range is kept inside the list.
  if (first > list->num_triangles || count > list->num_triangles - first) {
    DebugError(fn, "Invalid range %u + %u (num=%u)", first, count, list->num_triangles);
    // With 10 triangles, first 8 and count 5 are cut to count 2; first 12 becomes 10 with count 0,
    // so nothing is drawn.
    if (first > list->num_triangles) first = list->num_triangles;
    count = list->num_triangles - first;
  }
  if (list->texture) {
    if (list->texture != ctl_current_drawing_texture) {
      // Must happen before glBegin, because GL does not allow binding a texture between glBegin
      // and glEnd.
      glBindTexture(GL_TEXTURE_2D, list->texture->image.gl_name);
      ctl_current_drawing_texture = list->texture;
    }
  } else {
    // No bind is made here, so GL keeps its current texture; clearing the cache makes the next
    // textured list bind again.
    ctl_current_drawing_texture = nullptr;
  }
  glBegin(GL_TRIANGLES);
  if (list->type != COM_GL_TRIANGLE_LIST_COLOUR_AND_UV && list->type != COM_GL_TRIANGLE_LIST_COLOUR) {
    DebugError(fn, "Type %d not implemented yet", list->type);
  } else {
    // Swapping the last two vertices reverses the winding: a triangle listed clockwise is sent
    // counter-clockwise, which is GL's default front face.
    static const int order[3] = {0, 2, 1};
    for (unsigned i = first; i < first + count; i++) {
      const _ComGlDxTriangle* t = &list->triangles[i];
      for (int k : order) {
        // Coordinates and colour go before the position, because glVertex3f takes the current
        // values of both.
        if (list->type == COM_GL_TRIANGLE_LIST_COLOUR_AND_UV) glTexCoord2d(t->uv[k][0], t->uv[k][1]);
        glColor4f(t->r[k], t->g[k], t->b[k], t->a[k]);
        glVertex3f(t->pos[k][0], t->pos[k][1], t->pos[k][2]);
      }
    }
  }
  glEnd();
}

void ComGlTriangleListDrawTriangles(_ComGlDxTriangleList* list) {
  // Leaves the cache and the GL colour as the draw left them, so several lists sharing a texture
  // can be drawn with one bind between setup and cleanup.
  if (list) ComGlTriangleListDrawTrianglesSet(list, 0, list->num_triangles);
}

void ComGlTriangleListCleanupAfterDrawing(_ComGlDxTriangleList*) {
  // The current colour persists in GL, so the last vertex's colour would otherwise carry over into
  // later drawing that sets none.
  glColor4f(1, 1, 1, 1);
  ctl_current_drawing_texture = nullptr;
}

void ComGlTriangleListSetupAndDrawPart(_ComGlDxTriangleList* list, unsigned first, unsigned count) {
  // Checked before setup, so an unusable list leaves both the cache and the GL colour untouched.
  if (!Usable(list)) return;
  ComGlTriangleListSetupForDrawing(list);
  ComGlTriangleListDrawTrianglesSet(list, first, count);
  ComGlTriangleListCleanupAfterDrawing(list);
}

void ComGlTriangleListSetupAndDraw(_ComGlDxTriangleList* list) {
  if (Usable(list)) ComGlTriangleListSetupAndDrawPart(list, 0, list->num_triangles);
}
