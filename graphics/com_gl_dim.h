// Screen dimming (a black translucent quad over the frame) and picking (the
// point where the ray from the camera through a window pixel meets a
// horizontal plane). State: the dim flag and level. Main thread only.
#pragma once

#include "core/com_math.h"
#include "graphics/com_gl_matrices.h"
#include "graphics/com_gl_misc.h"

extern unsigned char com_gl_dim_on;  // 0 at start
extern float com_gl_dim_level;       // 1 no darkening .. 0 black

void ComGlDimSetLevel(float level);  // also turns dimming on
float ComGlDimGetLevel();
void ComGlDimTurnOff();
char ComGlDimIsOn();
// When on, darkens with alpha 1 - level; run after each frame's drawing.
void ComGlDimDo();
// Darkens the current viewport; works inside and outside the 2D mode and
// restores the blending state.
void ComGlDimDarkenScreen(float alpha);
// The same inside its own 2D mode; blending is left off afterwards.
void ComGlMiscDarkenScreen(float alpha);
// Back to the start values (tests).
void ComGlDimReset();

// Picking. px, py are window pixels from the top left; out_x and out_y may be
// null. 1 with the point, or 0 with the outputs unchanged.
char ComGlMiscGetScreenPointInFullScreen(int px, int py, float plane_z, const _Vector3d* look_at,
                                         const _Vector3d* look_from, float* out_x, float* out_y);
// Inside the viewport v (bounds included; null: the whole window), up +Z.
char ComGlMiscGetScreenPointInViewportStruct(const _ComGlDxViewport* v, int px, int py, float plane_z,
                                             const _Vector3d* look_at, const _Vector3d* look_from, float* out_x,
                                             float* out_y);
// The same with up -Z.
char ComGlMiscGetScreenPointInViewportStructInvUp(const _ComGlDxViewport* v, int px, int py, float plane_z,
                                                  const _Vector3d* look_at, const _Vector3d* look_from,
                                                  float* out_x, float* out_y);
char ComGlMiscGetScreenPointInCurrentViewport(int px, int py, float plane_z, const _Vector3d* look_at,
                                              const _Vector3d* look_from, float* out_x, float* out_y);
char ComGlMiscDoGetScreenPointInViewportStruct(const _ComGlDxViewport* v, int px, int py, float plane_z,
                                               char inv_up, const _Vector3d* look_at, const _Vector3d* look_from,
                                               float* out_x, float* out_y);
// The ray maths alone: pixel (px, py) of a w x h area, projection proj and
// look-at view (both as GL holds them). No GL.
char ComGlMiscPickOnPlane(const _ComGlDxMatrix* proj, const _ComGlDxMatrix* view, float px, float py, float w,
                          float h, float plane_z, float* out_x, float* out_y);
// proj = the stored perspective, view = the look-at from look_from to look_at,
// both computed by GL on the projection stack; the modelview is selected after.
void ComGlMiscGetProjectionAndViewMatrices(const _Vector3d* look_at, const _Vector3d* look_from,
                                           const _Vector3d* up, _ComGlDxMatrix* proj, _ComGlDxMatrix* view);
// v transformed by the inverse of GL's current projection matrix.
void ComGlMiscApplyInverseProjectionMatrix(_Vector3d* v);
