// Screen dimming and picking. State: com_gl_dim_on, com_gl_dim_level.
#include "graphics/com_gl_dim.h"

#include "graphics/com_gl_display.h"

#include <GL/gl.h>
#include <GL/glu.h>

// Darkens the frame by blending a black quad over it, and converts window pixels to points on a
// horizontal plane. For dimming, the stored level becomes an opacity that is drawn inside the 2D
// mode. For picking, the public variants feed one routine that moves the pixel into its viewport,
// has GL build the camera matrices and hands them to ComGlMiscPickOnPlane, which is plain
// arithmetic. Apart from that arithmetic and the access to the dim state, the functions need a
// current GL context.
unsigned char com_gl_dim_on = 0;
float com_gl_dim_level = 1.0f;

namespace {

// Sets the GL colour back to white at the end, because the colour persists and would tint whatever
// is drawn next.
void FullScreenBlackQuad(float alpha) {
  glColor4f(0.0f, 0.0f, 0.0f, alpha);
  glBegin(GL_QUADS);
  glVertex3f(-1.0f, 1.0f, 1.0f);
  glVertex3f(-1.0f, -1.0f, 1.0f);
  glVertex3f(1.0f, -1.0f, 1.0f);
  glVertex3f(1.0f, 1.0f, 1.0f);
  glEnd();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

// Level 1 also turns dimming on; the quad is then drawn with alpha 0 and changes nothing visible.
void ComGlDimSetLevel(float level) {
  com_gl_dim_level = level;
  com_gl_dim_on = 1;
}

float ComGlDimGetLevel() { return com_gl_dim_level; }
void ComGlDimTurnOff() { com_gl_dim_on = 0; }
char ComGlDimIsOn() { return com_gl_dim_on; }

void ComGlDimReset() {
  com_gl_dim_on = 0;
  com_gl_dim_level = 1.0f;
}

void ComGlDimDo() {
  // The level is the brightness that remains, so 0.3 draws the quad with alpha 0.7.
  if (com_gl_dim_on) ComGlDimDarkenScreen(1.0f - com_gl_dim_level);
}

// Keeps its own blending state, so that a caller's save in the shared slot
// survives the darkening.
void ComGlDimDarkenScreen(float alpha) {
  char entered = 0;
  // entered records whether this call switched to the 2D mode; a caller already in it must not be
  // taken out at the end.
  ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  _ComGlBlendingState kept = ComGlMiscKeepBlendingState();
  ComGlMiscEnableBlendingType(0);
  FullScreenBlackQuad(alpha);
  ComGlMiscPutBackBlendingState(&kept);
  if (entered) ComGlMiscRestoreAfter2D();
}

void ComGlMiscDarkenScreen(float alpha) {
  ComGlMiscPrepareFor2D(1);
  // Blending black with alpha a leaves the frame at 1 - a of its brightness: 0.25 keeps three
  // quarters.
  ComGlMiscEnableSpecificBlending(CM_BLEND_SRC_ALPHA, CM_BLEND_INV_SRC_ALPHA);
  FullScreenBlackQuad(alpha);
  ComGlMiscDisableBlending();
  ComGlMiscRestoreAfter2D();
}

char ComGlMiscPickOnPlane(const _ComGlDxMatrix* proj, const _ComGlDxMatrix* view, float px, float py, float w,
                          float h, float plane_z, float* out_x, float* out_y) {
  if (!proj || !view || w < 1.0f || h < 1.0f) return 0;
  const float* p = proj->m;
  // Both values are divisors below; a usable perspective matrix has neither at zero.
  if (p[0] == 0.0f || p[5] == 0.0f) return 0;
  // Eye-space direction of the ray through the pixel, its sign reversed.
  float a = -(2.0f * px / w - 1.0f) / p[0];
  // Pixel rows grow downwards and eye-space y upwards, so with the direction reversed b needs no
  // minus sign while a does. The z component is 1 and stays implicit.
  float b = (2.0f * py / h - 1.0f) / p[5];
  _ComGlDxMatrix inv;
  ComGlDxMatricesCalcInverseMatrix(&inv, view, nullptr);
  const float* i = inv.m;
  // The inverse view holds the camera's axes in its first three columns and its position in the
  // fourth. The direction is turned by the axes alone.
  float dx = a * i[0] + b * i[4] + i[8];
  float dy = a * i[1] + b * i[5] + i[9];
  float dz = a * i[2] + b * i[6] + i[10];
  float ox = i[12], oy = i[13], oz = i[14];
  // The ray runs parallel to the plane and has no single meeting point.
  if (dz == 0.0f) return 0;
  // As the direction is reversed, a point in front of the camera has a negative t. Looking
  // straight down from height 10 at plane 0, the centre pixel has dz = 1 and t = -10, which lands
  // right below the camera.
  float t = (plane_z - oz) / dz;
  if (out_x) *out_x = ox + t * dx;
  if (out_y) *out_y = oy + t * dy;
  return 1;
}

void ComGlMiscGetProjectionAndViewMatrices(const _Vector3d* look_at, const _Vector3d* look_from,
                                           const _Vector3d* up, _ComGlDxMatrix* proj, _ComGlDxMatrix* view) {
  glMatrixMode(GL_PROJECTION);
  if (proj) {
    glPushMatrix();
    // gluPerspective and gluLookAt multiply onto the current matrix, so each starts from the
    // identity. The push and pop around them keep the caller's projection.
    glLoadIdentity();
    gluPerspective(ComGlMiscGetPerspectiveFOV(), ComGlMiscGetPerspectiveAspect(), ComGlMiscGetPerspectiveNearPlane(),
                   ComGlMiscGetPerspectiveFarPlane());
    glGetFloatv(GL_PROJECTION_MATRIX, proj->m);
    glPopMatrix();
  }
  if (view && look_at && look_from && up) {
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(look_from->x, look_from->y, look_from->z, look_at->x, look_at->y, look_at->z, up->x, up->y, up->z);
    // The view matrix is read from the projection stack too, since that is where gluLookAt has
    // just built it.
    glGetFloatv(GL_PROJECTION_MATRIX, view->m);
    glPopMatrix();
  }
  glMatrixMode(GL_MODELVIEW);
}

// Uses whatever projection is loaded at the time of the call, so the wanted one must be in place
// first.
void ComGlMiscApplyInverseProjectionMatrix(_Vector3d* v) {
  if (!v) return;
  _ComGlDxMatrix proj, inv;
  glGetFloatv(GL_PROJECTION_MATRIX, proj.m);
  ComGlDxMatricesCalcInverseMatrix(&inv, &proj, nullptr);
  ComGlDxMatricesTransformVectorByMatrix(v, &inv);
}

char ComGlMiscDoGetScreenPointInViewportStruct(const _ComGlDxViewport* v, int px, int py, float plane_z,
                                               char inv_up, const _Vector3d* look_at, const _Vector3d* look_from,
                                               float* out_x, float* out_y) {
  if (!look_at || !look_from) return 0;
  int w = WIDTH, h = HEIGHT;
  if (v) {
    if (px < v->x || px > v->x + v->w || py < v->y || py > v->y + v->h) return 0;
    // The ray maths expects coordinates relative to the viewport: pixel 150 in a viewport starting
    // at 100 becomes 50.
    px -= v->x;
    py -= v->y;
    w = v->w;
    h = v->h;
  }
  if (w < 1 || h < 1) return 0;
  // Turning up around reverses the camera's right and up axes together, so a pixel then picks what
  // the opposite pixel would have picked.
  _Vector3d up = {0.0f, 0.0f, inv_up ? -1.0f : 1.0f};
  _ComGlDxMatrix proj, view;
  ComGlMiscGetProjectionAndViewMatrices(look_at, look_from, &up, &proj, &view);
  return ComGlMiscPickOnPlane(&proj, &view, static_cast<float>(px), static_cast<float>(py), static_cast<float>(w),
                              static_cast<float>(h), plane_z, out_x, out_y);
}

char ComGlMiscGetScreenPointInFullScreen(int px, int py, float plane_z, const _Vector3d* look_at,
                                         const _Vector3d* look_from, float* out_x, float* out_y) {
  return ComGlMiscDoGetScreenPointInViewportStruct(nullptr, px, py, plane_z, 0, look_at, look_from, out_x, out_y);
}

char ComGlMiscGetScreenPointInViewportStruct(const _ComGlDxViewport* v, int px, int py, float plane_z,
                                             const _Vector3d* look_at, const _Vector3d* look_from, float* out_x,
                                             float* out_y) {
  return ComGlMiscDoGetScreenPointInViewportStruct(v, px, py, plane_z, 0, look_at, look_from, out_x, out_y);
}

char ComGlMiscGetScreenPointInViewportStructInvUp(const _ComGlDxViewport* v, int px, int py, float plane_z,
                                                  const _Vector3d* look_at, const _Vector3d* look_from,
                                                  float* out_x, float* out_y) {
  return ComGlMiscDoGetScreenPointInViewportStruct(v, px, py, plane_z, 1, look_at, look_from, out_x, out_y);
}

char ComGlMiscGetScreenPointInCurrentViewport(int px, int py, float plane_z, const _Vector3d* look_at,
                                              const _Vector3d* look_from, float* out_x, float* out_y) {
  if (cglm_viewport_is_fullscreen)
    return ComGlMiscDoGetScreenPointInViewportStruct(nullptr, px, py, plane_z, 0, look_at, look_from, out_x, out_y);
  // Zeroed first, so a viewport left unfilled has no size and the pick answers 0.
  _ComGlDxViewport v = {};
  ComGlMiscGetCurrentViewportStruct(&v);
  return ComGlMiscDoGetScreenPointInViewportStruct(&v, px, py, plane_z, 0, look_at, look_from, out_x, out_y);
}
