// Viewports in window pixels from the top left, the virtual-screen ratios and the
// modelview helpers of the GL state layer. State: cglm_viewport_is_fullscreen
// and cglm_full_viewport (defined in com_gl_misc.cpp).
#include "core/com_math.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"

#include <GL/gl.h>

// Turns window rectangles measured from the top left into GL viewports, and builds the current GL
// matrix from translate, rotate and scale steps. The ratioed setters first convert virtual units
// to pixels in a viewport record, then pass through ComGlMiscSetViewportToSize, where y is flipped
// for GL. The matrix functions multiply on the right, so the step issued last acts on a vertex
// first. None of them selects a matrix mode, so the caller must have the modelview current before
// using them.
float ComGlMiscGetXRatio() { return x_ratio; }
float ComGlMiscGetYRatio() { return y_ratio; }

// The flag records which function set the viewport, not its extent: ComGlMiscSetViewportToSize
// clears it even for a rectangle as large as the window.
void ComGlMiscSetViewportFullScreen() {
  glViewport(0, 0, WIDTH, HEIGHT);
  cglm_viewport_is_fullscreen = 1;
}

void ComGlMiscSetViewportToSize(int x, int y, int w, int h) {
  // GL places the viewport by its bottom-left corner. With HEIGHT 600, y 10 and h 100 the bottom
  // edge lies at 600 - 10 - 100 = 490.
  glViewport(x, HEIGHT - y - h, w, h);
  cglm_viewport_is_fullscreen = 0;
}

void ComGlMiscSetViewportToViewportStruct(const _ComGlDxViewport* v) {
  if (!v) return;
  ComGlMiscSetViewportToSize(v->x, v->y, v->w, v->h);
}

void ComGlMiscSetViewportToSizeRatioed(int x, int y, int w, int h) {
  _ComGlDxViewport v = {};
  ComGlMiscSetViewportStructToSizeRatioed(&v, x, y, w, h);
  ComGlMiscSetViewportToSize(v.x, v.y, v.w, v.h);
}

void ComGlMiscSetViewportStructToSize(_ComGlDxViewport* v, int x, int y, int w, int h) {
  if (!v) return;
  v->x = x;
  v->y = y;
  v->w = w;
  v->h = h;
}

// Position and size are each scaled and rounded on their own: with an x ratio of 1.6, x 100 and w
// 200 become 160 and 320. A null record is caught by the setter called here.
void ComGlMiscSetViewportStructToSizeRatioed(_ComGlDxViewport* v, int x, int y, int w, int h) {
  float xr = ComGlMiscGetXRatio(), yr = ComGlMiscGetYRatio();
  ComGlMiscSetViewportStructToSize(v, ComMathRound(x * xr), ComMathRound(y * yr), ComMathRound(w * xr),
                                   ComMathRound(h * yr));
}

// Hands out the module's own record, not a copy, so a write through the pointer is seen by every
// other user of it.
_ComGlDxViewport* ComGlMiscGetFullScreenViewport() { return &cglm_full_viewport; }

void ComGlMiscGetCurrentViewport(int* x, int* y, int* w, int* h) {
  // The zeros are what the caller receives if GL writes nothing.
  GLint v[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, v);
  if (x) *x = v[0];
  if (y) *y = v[1];
  if (w) *w = v[2];
  if (h) *h = v[3];
}

void ComGlMiscGetCurrentViewportStruct(_ComGlDxViewport* v) {
  if (!v) return;
  int x, y, w, h;
  ComGlMiscGetCurrentViewport(&x, &y, &w, &h);
  v->x = x;
  // The flip is its own inverse: with HEIGHT 600, a GL y of 490 and h 100 give back 10. HEIGHT
  // must still be the value the viewport was set with. min_z and max_z keep what the caller had in
  // them.
  v->y = HEIGHT - y - h;
  v->w = w;
  v->h = h;
}

namespace {

void Translate(const _Vector3d* p) {
  if (p) glTranslatef(p->x, p->y, p->z);
}

void Scale(const _Vector3d* s) {
  if (s) glScalef(s->x, s->y, s->z);
}

// A vertex is turned about Z first, then Y, then X, because the last matrix multiplied in is the
// first to reach it. Changing the order of the calls changes every combined rotation.
void RotateXYZDeg(float rx, float ry, float rz) {
  glRotatef(rx, 1, 0, 0);
  glRotatef(ry, 0, 1, 0);
  glRotatef(rz, 0, 0, 1);
}

void RotateXYZRad(float rx, float ry, float rz) {
  RotateXYZDeg(rx * COM_GL_RAD_TO_DEG, ry * COM_GL_RAD_TO_DEG, rz * COM_GL_RAD_TO_DEG);
}

void RotateVecDeg(const _Vector3d* r) {
  if (r) RotateXYZDeg(r->x, r->y, r->z);
}

void RotateVecRad(const _Vector3d* r) {
  if (r) RotateXYZRad(r->x, r->y, r->z);
}

}  // namespace

void ComGlMiscSetTransformMatrixIdentity() { glLoadIdentity(); }

void ComGlMiscSetTransformMatrix(float x, float y, float z, float rx, float ry, float rz) {
  glLoadIdentity();
  glTranslatef(x, y, z);
  RotateXYZDeg(rx, ry, rz);
}

void ComGlMiscSetTransformMatrixPos(float x, float y, float z) {
  glLoadIdentity();
  glTranslatef(x, y, z);
}

void ComGlMiscSetTransformMatrixPosScale(float x, float y, float z, float sx, float sy, float sz) {
  glLoadIdentity();
  glTranslatef(x, y, z);
  glScalef(sx, sy, sz);
}

void ComGlMiscSetTransformMatrixPosRotRad(float x, float y, float z, float rx, float ry, float rz) {
  glLoadIdentity();
  glTranslatef(x, y, z);
  RotateXYZRad(rx, ry, rz);
}

void ComGlMiscSetTransformMatrixPosRotRadScale(float x, float y, float z, float rx, float ry, float rz, float sx,
                                               float sy, float sz) {
  // Scaling comes last, so it stretches the model along its own axes and leaves the translation
  // unscaled.
  ComGlMiscSetTransformMatrixPosRotRad(x, y, z, rx, ry, rz);
  glScalef(sx, sy, sz);
}

void ComGlMiscSetTransformMatrixPosVec3(const _Vector3d* pos) {
  glLoadIdentity();
  Translate(pos);
}

void ComGlMiscSetTransformMatrixPosRotVec3(const _Vector3d* pos, const _Vector3d* rot) {
  glLoadIdentity();
  Translate(pos);
  RotateVecDeg(rot);
}

void ComGlMiscSetTransformMatrixPosRotVec3Deg(const _Vector3d* pos, const _Vector3d* rot) {
  ComGlMiscSetTransformMatrixPosRotVec3(pos, rot);
}

void ComGlMiscSetTransformMatrixPosRotVec3Rad(const _Vector3d* pos, const _Vector3d* rot) {
  glLoadIdentity();
  Translate(pos);
  RotateVecRad(rot);
}

void ComGlMiscSetTransformMatrixPosRotScaleVec3(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale) {
  ComGlMiscSetTransformMatrixPosRotVec3(pos, rot);
  Scale(scale);
}

void ComGlMiscSetTransformMatrixPosRotScaleVec3Deg(const _Vector3d* pos, const _Vector3d* rot,
                                                   const _Vector3d* scale) {
  ComGlMiscSetTransformMatrixPosRotScaleVec3(pos, rot, scale);
}

void ComGlMiscSetTransformMatrixPosRotScaleVec3Rad(const _Vector3d* pos, const _Vector3d* rot,
                                                   const _Vector3d* scale) {
  ComGlMiscSetTransformMatrixPosRotVec3Rad(pos, rot);
  Scale(scale);
}

// A vertex is turned about Z, then X, then Y. This differs from RotateXYZDeg as soon as two of the
// angles are nonzero.
void ComGlMiscSetTransformMatrixVec3YawPitchRoll(const _Vector3d* pos, const _Vector3d* rot) {
  glLoadIdentity();
  Translate(pos);
  if (rot) {
    glRotatef(rot->y, 0, 1, 0);
    glRotatef(rot->x, 1, 0, 0);
    glRotatef(rot->z, 0, 0, 1);
  }
}

// The exact reverse of the order in RotateXYZDeg, so a vertex is turned about X first.
void ComGlMiscSetTransformMatrixVec3Zyx(const _Vector3d* pos, const _Vector3d* rot) {
  glLoadIdentity();
  Translate(pos);
  if (rot) {
    glRotatef(rot->z, 0, 0, 1);
    glRotatef(rot->y, 0, 1, 0);
    glRotatef(rot->x, 1, 0, 0);
  }
}

// Without a glLoadIdentity the result is relative to the matrix already current, as a child part
// needs under its parent. Repeated calls accumulate.
void ComGlMiscSetTransformMatrixVec3NoIdentity(const _Vector3d* pos, const _Vector3d* rot) {
  Translate(pos);
  RotateVecDeg(rot);
}

void ComGlMiscSetTransformMatrixToMatrix(const _ComGlDxMatrix* m) {
  // Replaces the current matrix outright. Null leaves it as it was, whereas a null position or
  // rotation elsewhere still resets to identity.
  if (m) glLoadMatrixf(m->m);
}

void ComGlMiscApplyScaleMatrixP(const _Vector3d* scale) { Scale(scale); }

void ComGlMiscMultTransformMatrixResetToIdentity(char) { glLoadIdentity(); }
void ComGlMiscMultTransformMatrixPos(float x, float y, float z, char) { glTranslatef(x, y, z); }
// The angles of this function and of the three single-axis ones below are radians, although the
// names do not say so.
void ComGlMiscMultTransformMatrixRot(float rx, float ry, float rz, char) { RotateXYZRad(rx, ry, rz); }
void ComGlMiscMultTransformMatrixRotX(float a, char) { glRotatef(a * COM_GL_RAD_TO_DEG, 1, 0, 0); }
void ComGlMiscMultTransformMatrixRotY(float a, char) { glRotatef(a * COM_GL_RAD_TO_DEG, 0, 1, 0); }
void ComGlMiscMultTransformMatrixRotZ(float a, char) { glRotatef(a * COM_GL_RAD_TO_DEG, 0, 0, 1); }
void ComGlMiscMultTransformMatrixScale(float sx, float sy, float sz, char) { glScalef(sx, sy, sz); }
