// The state layer over fixed-function OpenGL and GLU (prefix ComGlMisc): cached
// blending (18 blend types, one save slot), depth, lighting and culling
// switches, the camera (perspective times a Z-up look-at, both in the
// projection matrix), the 2D mode of the virtual 640x480 screen, viewports in
// window pixels from the top left, modelview helpers, GL error checks with a
// budget of 100 messages, and the defaults applied after each context creation.
// State: the caches and flags below, kept for the whole run. Main thread only.
//
// No other code issues glBlendFunc or switches GL_BLEND: every change goes
// through these functions, so the cache matches GL.
#pragma once

#include "core/com_math.h"
#include "graphics/com_gl_matrices.h"

// A viewport in window pixels: x, y the top-left corner counted from the
// window's top-left; min_z and max_z are carried but never passed to GL.
struct _ComGlDxViewport {
  int x, y, w, h;
  float min_z, max_z;
};

// Blend factors (equal to the GL enumerants).
enum {
  CM_BLEND_ZERO = 0,
  CM_BLEND_ONE = 1,
  CM_BLEND_SRC_COLOUR = 768,
  CM_BLEND_INV_SRC_COLOUR = 769,
  CM_BLEND_SRC_ALPHA = 770,
  CM_BLEND_INV_SRC_ALPHA = 771,
  CM_BLEND_DEST_ALPHA = 772,
  CM_BLEND_INV_DEST_ALPHA = 773,
  CM_BLEND_DEST_COLOUR = 774,
  CM_BLEND_INV_DEST_COLOUR = 775,
  CM_BLEND_SRC_ALPHA_SATURATE = 776,
};

// The blend types of ComGlMiscEnableBlendingType (source, destination):
//  0 SA, 1-SA   1 SA, SA     2 SA, DC     3 one, SA    4 SC, SA     5 SC, 1-SC
//  6 1-SC, 1-SC 7 one, 1-SA  8 SA, one    9 SC, 1-SA  10 one, one  11 1-SA, one
// 12 1-SC, one 13 DC, zero  14 zero, 1-SC 15 1-SA, SA 16 SC, one   17 one, 1-SC
#define CM_NUM_BLEND_TYPES 18

// Module state.
extern float cglm_perspective_fov;          // degrees, 45
extern float cglm_perspective_aspect;       // 1
extern float cglm_perspective_near_plane;   // 0.1
extern float cglm_perspective_far_plane;    // 200
extern unsigned char cglm_blending_on;      // GL_BLEND believed enabled
extern int cglm_src_blend_type;             // last factor pair issued (-1: unknown)
extern int cglm_dest_blend_type;
extern unsigned char cglm_use_depth_buffer;  // 0: every depth switch does nothing
extern unsigned char cglm_2d_prepared;       // 0 off, 1 full 2D mode, 2 matrices only
extern unsigned char cglm_2d_depth_buffer_was_on;
extern unsigned char cglm_2d_lights_turned_off;
extern signed char cglm_matrix_stack_level;  // pushes minus pops made here
extern unsigned char cglm_two_sided_polys_on;
extern float cglm_clear_col[3];
extern unsigned char cglm_viewport_is_fullscreen;
extern _ComGlDxViewport cglm_full_viewport;

// Puts every global of this module back to its start value (tests).
void ComGlMiscResetState();

// State switches.
void ComGlMiscUseDepthBuffer(char on);
void ComGlMiscTurnOnDepthBuffer();
// Also keeps a later leave of the 2D mode from switching the depth test back on.
void ComGlMiscTurnOffDepthBuffer();
void ComGlMiscTurnOffDepthBufferIfNeeded(char* was_on);  // was_on may be null
void ComGlMiscTurnOnLighting();
void ComGlMiscTurnOffLighting();
void ComGlMiscTurnOffLightingIfNeeded(char* was_on);
void ComGlMiscShowTwoSidedPolygons(char on);  // on: no face culling
char ComGlMiscAreTwoSidedPolygonsOn();
void ComGlMiscSetPolygonDrawOrder(char ccw);
void ComGlMiscSetClearColour(float r, float g, float b);
void ComGlMiscGetClearColour(float* r, float* g, float* b);
void ComGlMiscClearScreenAndDepthBuffers();
void ComGlMiscClearScreenBuffer();
void ComGlMiscClearDepthBuffer();
void ComGlMiscSetModelView();
void ComGlMiscClearTexture();
void ComGlMiscSetColour(float r, float g, float b, float a);
void ComGlMiscGetCurrentModelMatrix(_ComGlDxMatrix* m);
// Length computed in double precision; a zero length leaves the values.
void ComGlMiscNormaliseVector(float* x, float* y, float* z);
// 1 when name is a whole blank-separated entry of GL_EXTENSIONS.
char ComGlMiscQueryExtension(const char* name);
// 1 when GL reports no error; else logs under function (at most 100 in a run).
char ComGlMiscCheckGlError(const char* function, const char* where);
// Resets the error budget to 100 (tests).
void ComGlMiscResetGlErrorBudget();
// The defaults, run after each creation of the GL context.
void ComGlMiscSetDefaultGraphicParamaters();

// Blending.
void ComGlMiscEnableBlendingType(int type);
void ComGlMiscEnableSpecificBlending(int src, int dst);
void ComGlMiscDisableBlending();
char ComGlMiscIsBlendingEnabled();
// Writes through the non-null pointers; returns the on flag.
char ComGlMiscGetBlendingState(char* on, int* src, int* dst);
// One slot: save (1) then restore (0); 0 on a second save or a restore without one.
char ComGlMiscSaveOrRestoreBlendingState(char save);
// A blending state kept by the caller itself, for drawing code that must leave
// the one shared slot to whoever called it (the model drawer, the darkening).
struct _ComGlBlendingState {
  char on;
  int src, dst;
};
_ComGlBlendingState ComGlMiscKeepBlendingState();
// Puts back what the shared slot's restore puts back: the on/off state, and
// the kept factors when blending has to be switched on again.
void ComGlMiscPutBackBlendingState(const _ComGlBlendingState* kept);

// Camera.
float ComGlMiscGetPerspectiveFOV();
float ComGlMiscGetPerspectiveAspect();
float ComGlMiscGetPerspectiveNearPlane();
float ComGlMiscGetPerspectiveFarPlane();
void ComGlMiscSetPerspectiveFOV(float fov, char rebuild);
void ComGlMiscSetPerspectiveAspect(float aspect, char rebuild);
void ComGlMiscSetPerspectiveNearAndFarPlanes(float near_plane, float far_plane, char rebuild);
// Projection = perspective alone; leaves the projection selected unless asked.
void ComGlMiscUpdatePerspectiveMatrix(char back_to_modelview);
// Projection = perspective x look-at (up +Z), then the modelview is selected.
void ComGlMiscSetLookAtMatrix(const _Vector3d* eye, const _Vector3d* target);
void ComGlMiscSetLookAtMatrixInvZ(const _Vector3d* eye, const _Vector3d* target);
void ComGlMiscSetLookAtMatrixInvUp(const _Vector3d* eye, const _Vector3d* target);
void ComGlMiscSetLookAtMatrixInvZInvUp(const _Vector3d* eye, const _Vector3d* target);
void ComGlMiscSetLookAtMatrixYUp(const _Vector3d* eye, const _Vector3d* target);
void ComGlMiscSetLookAtMatrixAxis(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up);
void ComGlMiscSetLookAtValues(float ex, float ey, float ez, float tx, float ty, float tz, float ux, float uy,
                              float uz);
// The given values are not stored.
void ComGlMiscSetupCustomProjectionMatrix(double fov, double aspect, double near_plane, double far_plane);

// 2D mode: both matrices identity; a virtual point (x, y) is drawn at
// (x/320 - 1, (480 - y)/240 - 1, 1). No nesting.
void ComGlMiscPrepareFor2D(char lights_off);
// Enters only when no 2D mode is active; leave with ComGlMiscRestoreAfter2D only
// when entered is 1 (entered may be null).
void ComGlMiscPrepareFor2DIfNeeded(char lights_off, char* entered);
void ComGlMiscRestoreAfter2D();
void ComGlMiscPrepareFor2DMatricesOnly();
void ComGlMiscRestoreAfter2DMatricesOnly();
char ComGlMiscIs2DPrepared();

// Viewports (x, y from the window's top left).
void ComGlMiscSetViewportFullScreen();
void ComGlMiscSetViewportToSize(int x, int y, int w, int h);
void ComGlMiscSetViewportToViewportStruct(const _ComGlDxViewport* v);
// In virtual 640x480 units.
void ComGlMiscSetViewportToSizeRatioed(int x, int y, int w, int h);
void ComGlMiscSetViewportStructToSize(_ComGlDxViewport* v, int x, int y, int w, int h);
void ComGlMiscSetViewportStructToSizeRatioed(_ComGlDxViewport* v, int x, int y, int w, int h);
_ComGlDxViewport* ComGlMiscGetFullScreenViewport();
// As GL reports it (y from the bottom); each pointer may be null.
void ComGlMiscGetCurrentViewport(int* x, int* y, int* w, int* h);
// In the record's own convention (y from the top).
void ComGlMiscGetCurrentViewportStruct(_ComGlDxViewport* v);

// Modelview helpers on the current matrix; "Rad" angles in radians, others in
// degrees; translate, then rotate X, Y, Z, then scale. A null vector skips its step.
void ComGlMiscSetTransformMatrixIdentity();
void ComGlMiscSetTransformMatrix(float x, float y, float z, float rx, float ry, float rz);
void ComGlMiscSetTransformMatrixPos(float x, float y, float z);
void ComGlMiscSetTransformMatrixPosScale(float x, float y, float z, float sx, float sy, float sz);
void ComGlMiscSetTransformMatrixPosRotRad(float x, float y, float z, float rx, float ry, float rz);
void ComGlMiscSetTransformMatrixPosRotRadScale(float x, float y, float z, float rx, float ry, float rz, float sx,
                                               float sy, float sz);
void ComGlMiscSetTransformMatrixPosVec3(const _Vector3d* pos);
void ComGlMiscSetTransformMatrixPosRotVec3(const _Vector3d* pos, const _Vector3d* rot);
void ComGlMiscSetTransformMatrixPosRotVec3Deg(const _Vector3d* pos, const _Vector3d* rot);
void ComGlMiscSetTransformMatrixPosRotVec3Rad(const _Vector3d* pos, const _Vector3d* rot);
void ComGlMiscSetTransformMatrixPosRotScaleVec3(const _Vector3d* pos, const _Vector3d* rot, const _Vector3d* scale);
void ComGlMiscSetTransformMatrixPosRotScaleVec3Deg(const _Vector3d* pos, const _Vector3d* rot,
                                                   const _Vector3d* scale);
void ComGlMiscSetTransformMatrixPosRotScaleVec3Rad(const _Vector3d* pos, const _Vector3d* rot,
                                                   const _Vector3d* scale);
// Rotates Y by rot.y, X by rot.x, Z by rot.z.
void ComGlMiscSetTransformMatrixVec3YawPitchRoll(const _Vector3d* pos, const _Vector3d* rot);
void ComGlMiscSetTransformMatrixVec3Zyx(const _Vector3d* pos, const _Vector3d* rot);
void ComGlMiscSetTransformMatrixVec3NoIdentity(const _Vector3d* pos, const _Vector3d* rot);
void ComGlMiscSetTransformMatrixToMatrix(const _ComGlDxMatrix* m);
void ComGlMiscApplyScaleMatrixP(const _Vector3d* scale);
// The char argument of the Mult functions is not used.
void ComGlMiscMultTransformMatrixResetToIdentity(char);
void ComGlMiscMultTransformMatrixPos(float x, float y, float z, char);
void ComGlMiscMultTransformMatrixRot(float rx, float ry, float rz, char);
void ComGlMiscMultTransformMatrixRotX(float a, char);
void ComGlMiscMultTransformMatrixRotY(float a, char);
void ComGlMiscMultTransformMatrixRotZ(float a, char);
void ComGlMiscMultTransformMatrixScale(float sx, float sy, float sz, char);
void ComGlMiscPushTransformMatrix();
void ComGlMiscPopTransformMatrix();
// Push remembers whether lighting is on; pop with restore_lighting sets it back.
void ComGlMiscPushPopMatricesAndLighting(char push, char restore_lighting);

// The window pixels per virtual unit: x_ratio and y_ratio (com_gl_display.h).
float ComGlMiscGetXRatio();
float ComGlMiscGetYRatio();
