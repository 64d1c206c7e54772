// GL state layer: blend, depth, lighting and culling caches, camera, 2D mode,
// error budget and the defaults after context creation. Viewports and the
// modelview helpers are in com_gl_misc_view.cpp.
// State: the cglm_* globals, the saved blending slot and the error budget.
#include "graphics/com_gl_misc.h"

#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"
#include "graphics/xfile/com_gl_xfile.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>

// Settings are kept in the cglm_* globals beside the GL state they describe, so that repeated
// blending calls can be skipped and a new context can be given the old settings by
// ComGlMiscSetDefaultGraphicParamaters. The camera is built from the stored perspective values,
// with the look-at view multiplied into the projection matrix, which leaves the modelview matrix
// to object transforms. 2D mode saves both matrices, loads identities and must be left by the
// restore function that matches its prepare function. GL calls here act on the current context, so
// one must exist first, while ComGlMiscResetState touches variables alone.
float cglm_perspective_fov = 45.0f;
float cglm_perspective_aspect = 1.0f;
float cglm_perspective_near_plane = 0.1f;
float cglm_perspective_far_plane = 200.0f;
unsigned char cglm_blending_on = 0;
// No GL blend factor is -1, so this value makes the next enable issue glBlendFunc whatever pair it
// asks for.
int cglm_src_blend_type = -1;
int cglm_dest_blend_type = -1;
// Whether the program uses depth testing at all, not whether GL_DEPTH_TEST is enabled at this
// moment.
unsigned char cglm_use_depth_buffer = 1;
// 0 outside 2D mode, 1 after ComGlMiscPrepareFor2D, 2 after the matrices-only form. Each restore
// function accepts just its own value.
unsigned char cglm_2d_prepared = 0;
unsigned char cglm_2d_depth_buffer_was_on = 0;
unsigned char cglm_2d_lights_turned_off = 0;
// Signed, so that one pop too many shows as -1 and can be reported.
signed char cglm_matrix_stack_level = 0;
unsigned char cglm_two_sided_polys_on = 0;
float cglm_clear_col[3] = {0.0f, 0.0f, 0.0f};
unsigned char cglm_viewport_is_fullscreen = 1;
_ComGlDxViewport cglm_full_viewport = {0, 0, 640, 480, 0.0f, 0.0f};

namespace {

// Source and destination factors, indexed by blend type, so the order must follow the type numbers
// callers pass. Type 8, for instance, is GL_SRC_ALPHA with GL_ONE, which adds the source, scaled
// by its alpha, to the picture.
constexpr int kBlendTypes[CM_NUM_BLEND_TYPES][2] = {
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {GL_SRC_ALPHA, GL_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_DST_COLOR},           {GL_ONE, GL_SRC_ALPHA},
    {GL_SRC_COLOR, GL_SRC_ALPHA},           {GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR},
    {GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},       {GL_SRC_ALPHA, GL_ONE},
    {GL_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA}, {GL_ONE, GL_ONE},
    {GL_ONE_MINUS_SRC_ALPHA, GL_ONE},       {GL_ONE_MINUS_SRC_COLOR, GL_ONE},
    {GL_DST_COLOR, GL_ZERO},                {GL_ZERO, GL_ONE_MINUS_SRC_COLOR},
    {GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA}, {GL_SRC_COLOR, GL_ONE},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},
};

// Callers' CM_BLEND_* values go to glBlendFunc unconverted, so the build must stop if one differs
// from its GL constant.
static_assert(CM_BLEND_SRC_ALPHA == GL_SRC_ALPHA && CM_BLEND_INV_SRC_ALPHA == GL_ONE_MINUS_SRC_ALPHA &&
              CM_BLEND_SRC_COLOUR == GL_SRC_COLOR && CM_BLEND_DEST_COLOUR == GL_DST_COLOR &&
              CM_BLEND_SRC_ALPHA_SATURATE == GL_SRC_ALPHA_SATURATE && CM_BLEND_ONE == GL_ONE);

// There is one slot, not a stack: a second save before a restore is refused.
struct SavedBlending {
  bool saved;
  unsigned char on;
  int src, dst;
};
SavedBlending saved_blending = {};

constexpr int kGlErrorBudget = 100;
// Counts down with each logged error, so an error repeated every frame cannot flood the log.
int gl_error_budget = kGlErrorBudget;

// Lighting state remembered by ComGlMiscPushPopMatricesAndLighting.
bool push_pop_lighting_was_on = false;

}  // namespace

// Returns the variables to their starting values without a GL call. GL itself may differ until
// ComGlMiscSetDefaultGraphicParamaters is run.
void ComGlMiscResetState() {
  cglm_perspective_fov = 45.0f;
  cglm_perspective_aspect = 1.0f;
  cglm_perspective_near_plane = 0.1f;
  cglm_perspective_far_plane = 200.0f;
  cglm_blending_on = 0;
  cglm_src_blend_type = -1;
  cglm_dest_blend_type = -1;
  cglm_use_depth_buffer = 1;
  cglm_2d_prepared = 0;
  cglm_2d_depth_buffer_was_on = 0;
  cglm_2d_lights_turned_off = 0;
  cglm_matrix_stack_level = 0;
  cglm_two_sided_polys_on = 0;
  cglm_clear_col[0] = cglm_clear_col[1] = cglm_clear_col[2] = 0.0f;
  cglm_viewport_is_fullscreen = 1;
  cglm_full_viewport = {0, 0, 640, 480, 0.0f, 0.0f};
  saved_blending = {};
  gl_error_budget = kGlErrorBudget;
  push_pop_lighting_was_on = false;
}

// Changes the setting alone; GL follows at the next call that turns depth testing on or sets the
// defaults.
void ComGlMiscUseDepthBuffer(char on) { cglm_use_depth_buffer = on ? 1 : 0; }

void ComGlMiscTurnOnDepthBuffer() {
  if (cglm_use_depth_buffer) glEnable(GL_DEPTH_TEST);
}

void ComGlMiscTurnOffDepthBuffer() {
  if (!cglm_use_depth_buffer) return;
  glDisable(GL_DEPTH_TEST);
  // Depth testing turned off explicitly during 2D mode must stay off, so the note that would
  // re-enable it on leaving is dropped.
  cglm_2d_depth_buffer_was_on = 0;
}

void ComGlMiscTurnOffDepthBufferIfNeeded(char* was_on) {
  char result = 0;
  // GL is asked directly because no variable here tracks whether the depth test is enabled. The
  // caller gets 1 only if this call turned it off, and can use that to decide on turning it back
  // on.
  if (cglm_use_depth_buffer && glIsEnabled(GL_DEPTH_TEST)) {
    glDisable(GL_DEPTH_TEST);
    result = 1;
  }
  if (was_on) *was_on = result;
}

void ComGlMiscTurnOnLighting() { glEnable(GL_LIGHTING); }
void ComGlMiscTurnOffLighting() { glDisable(GL_LIGHTING); }

void ComGlMiscTurnOffLightingIfNeeded(char* was_on) {
  char result = 0;
  if (glIsEnabled(GL_LIGHTING)) {
    glDisable(GL_LIGHTING);
    result = 1;
  }
  if (was_on) *was_on = result;
}

// Two-sided means that face culling is off, so the flag is the opposite of GL_CULL_FACE.
void ComGlMiscShowTwoSidedPolygons(char on) {
  if (on)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  cglm_two_sided_polys_on = on ? 1 : 0;
}

char ComGlMiscAreTwoSidedPolygonsOn() { return cglm_two_sided_polys_on; }

// Decides which winding is the front, and so which side disappears while culling is on.
void ComGlMiscSetPolygonDrawOrder(char ccw) { glFrontFace(ccw ? GL_CCW : GL_CW); }

void ComGlMiscSetClearColour(float r, float g, float b) {
  cglm_clear_col[0] = r;
  cglm_clear_col[1] = g;
  // The colour is remembered because a new context starts without it; alpha is fixed at 1.
  cglm_clear_col[2] = b;
  glClearColor(r, g, b, 1.0f);
}

void ComGlMiscGetClearColour(float* r, float* g, float* b) {
  if (r) *r = cglm_clear_col[0];
  if (g) *g = cglm_clear_col[1];
  if (b) *b = cglm_clear_col[2];
}

void ComGlMiscClearScreenAndDepthBuffers() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
void ComGlMiscClearScreenBuffer() { glClear(GL_COLOR_BUFFER_BIT); }
void ComGlMiscClearDepthBuffer() { glClear(GL_DEPTH_BUFFER_BIT); }
void ComGlMiscSetModelView() { glMatrixMode(GL_MODELVIEW); }
void ComGlMiscClearTexture() { glBindTexture(GL_TEXTURE_2D, 0); }
void ComGlMiscSetColour(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

// Writes sixteen floats in GL's column-major order, so the translation is in elements 12 to 14.
void ComGlMiscGetCurrentModelMatrix(_ComGlDxMatrix* m) {
  if (m) glGetFloatv(GL_MODELVIEW_MATRIX, m->m);
}

void ComGlMiscNormaliseVector(float* x, float* y, float* z) {
  if (!x || !y || !z) return;
  // The sum is formed in double, so large float components do not overflow when squared. (3, 4, 0)
  // has length 5 and becomes (0.6, 0.8, 0).
  double len = std::sqrt(static_cast<double>(*x) * *x + static_cast<double>(*y) * *y +
                         static_cast<double>(*z) * *z);
  // A zero vector has no direction and is left as it is, which avoids dividing by zero.
  if (len == 0.0) return;
  *x = static_cast<float>(*x / len);
  *y = static_cast<float>(*y / len);
  *z = static_cast<float>(*z / len);
}

char ComGlMiscQueryExtension(const char* name) {
  // An empty name is refused here because it would match the empty word after a trailing space in
  // the list.
  if (!name || !*name) return 0;
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // GL returns null when no context is current.
  if (!all) return 0;
  size_t n = std::strlen(name);
  const char* p = all;
  while (*p) {
    while (*p == ' ') p++;
    const char* end = p;
    while (*end && *end != ' ') end++;
    // Comparing lengths first demands a whole word: GL_EXT_texture must not be found inside
    // GL_EXT_texture3D.
    if (static_cast<size_t>(end - p) == n && std::strncmp(p, name, n) == 0) return 1;
    p = end;
  }
  return 0;
}

// Returns 1 when there was no error and 0 otherwise. One call fetches one error, and fetching it
// clears it in GL, even when the budget is spent and nothing is logged.
char ComGlMiscCheckGlError(const char* function, const char* where) {
  GLenum error = glGetError();
  if (error == GL_NO_ERROR) return 1;
  if (gl_error_budget < 1) return 0;
  const char* text = reinterpret_cast<const char*>(gluErrorString(error));
  if (!text) text = "unknown error";
  // The last message allowed says that it is the last, so the silence afterwards is not taken for
  // success.
  if (gl_error_budget == 1)
    DebugError(function, "%s : OpenGL error: %s (no more errors)", where ? where : "", text);
  else
    DebugError(function, "%s : OpenGL error: %s", where ? where : "", text);
  gl_error_budget--;
  return 0;
}

void ComGlMiscResetGlErrorBudget() { gl_error_budget = kGlErrorBudget; }

void ComGlMiscEnableSpecificBlending(int src, int dst) {
  // The pair and the on switch are cached apart, so enabling the same pair after a disable costs
  // one glEnable. Code that calls glBlendFunc or glEnable(GL_BLEND) directly would make these
  // caches wrong.
  if (src != cglm_src_blend_type || dst != cglm_dest_blend_type) {
    cglm_src_blend_type = src;
    cglm_dest_blend_type = dst;
    glBlendFunc(static_cast<GLenum>(src), static_cast<GLenum>(dst));
  }
  if (!cglm_blending_on) {
    glEnable(GL_BLEND);
    cglm_blending_on = 1;
  }
}

void ComGlMiscEnableBlendingType(int type) {
  // The type indexes the table, so a bad one is logged and leaves blending unchanged.
  if (type < 0 || type >= CM_NUM_BLEND_TYPES) {
    DebugError("ComGlMiscEnableBlendingType", "Invalid Type");
    return;
  }
  ComGlMiscEnableSpecificBlending(kBlendTypes[type][0], kBlendTypes[type][1]);
}

void ComGlMiscDisableBlending() {
  if (!cglm_blending_on) return;
  glDisable(GL_BLEND);
  cglm_blending_on = 0;
}

char ComGlMiscIsBlendingEnabled() { return cglm_blending_on; }

char ComGlMiscGetBlendingState(char* on, int* src, int* dst) {
  if (on) *on = cglm_blending_on;
  if (src) *src = cglm_src_blend_type;
  if (dst) *dst = cglm_dest_blend_type;
  return cglm_blending_on;
}

// Returns 0 and logs when called out of turn: a save needs an empty slot and a restore a filled
// one.
char ComGlMiscSaveOrRestoreBlendingState(char save) {
  if (save) {
    if (saved_blending.saved) {
      DebugError("ComGlMiscSaveOrRestoreBlendingState", "Already saved");
      return 0;
    }
    saved_blending = {true, cglm_blending_on, cglm_src_blend_type, cglm_dest_blend_type};
    return 1;
  }
  if (!saved_blending.saved) {
    DebugError("ComGlMiscSaveOrRestoreBlendingState", "Not saved");
    return 0;
  }
  const _ComGlBlendingState kept = {saved_blending.on ? (char)1 : (char)0, saved_blending.src, saved_blending.dst};
  ComGlMiscPutBackBlendingState(&kept);
  saved_blending.saved = false;
  return 1;
}

// The caller holds this copy, so several can exist at once, unlike the single slot above.
_ComGlBlendingState ComGlMiscKeepBlendingState() {
  _ComGlBlendingState s = {};
  ComGlMiscGetBlendingState(&s.on, &s.src, &s.dst);
  return s;
}

void ComGlMiscPutBackBlendingState(const _ComGlBlendingState* kept) {
  if (!kept) return;
  if (kept->on && !cglm_blending_on)
    ComGlMiscEnableSpecificBlending(kept->src, kept->dst);
  else if (!kept->on && cglm_blending_on)
    ComGlMiscDisableBlending();
}

float ComGlMiscGetPerspectiveFOV() { return cglm_perspective_fov; }
float ComGlMiscGetPerspectiveAspect() { return cglm_perspective_aspect; }
float ComGlMiscGetPerspectiveNearPlane() { return cglm_perspective_near_plane; }
float ComGlMiscGetPerspectiveFarPlane() { return cglm_perspective_far_plane; }

// With rebuild 0 the value is just stored, so several can be set before one rebuild.
void ComGlMiscSetPerspectiveFOV(float fov, char rebuild) {
  cglm_perspective_fov = fov;
  if (rebuild) ComGlMiscUpdatePerspectiveMatrix(1);
}

void ComGlMiscSetPerspectiveAspect(float aspect, char rebuild) {
  cglm_perspective_aspect = aspect;
  if (rebuild) ComGlMiscUpdatePerspectiveMatrix(1);
}

void ComGlMiscSetPerspectiveNearAndFarPlanes(float near_plane, float far_plane, char rebuild) {
  cglm_perspective_near_plane = near_plane;
  cglm_perspective_far_plane = far_plane;
  if (rebuild) ComGlMiscUpdatePerspectiveMatrix(1);
}

// Loads the projection afresh, which also discards a look-at view; set the camera again
// afterwards.
void ComGlMiscUpdatePerspectiveMatrix(char back_to_modelview) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(cglm_perspective_fov, cglm_perspective_aspect, cglm_perspective_near_plane,
                 cglm_perspective_far_plane);
  if (back_to_modelview) glMatrixMode(GL_MODELVIEW);
}

void ComGlMiscSetLookAtValues(float ex, float ey, float ez, float tx, float ty, float tz, float ux, float uy,
                              float uz) {
  // Passing 0 leaves the projection matrix current, so gluLookAt multiplies the view onto the
  // perspective. The order matters: vertices must meet the view first and the perspective second.
  ComGlMiscUpdatePerspectiveMatrix(0);
  gluLookAt(ex, ey, ez, tx, ty, tz, ux, uy, uz);
  glMatrixMode(GL_MODELVIEW);
}

void ComGlMiscSetLookAtMatrixAxis(const _Vector3d* eye, const _Vector3d* target, const _Vector3d* up) {
  if (!eye || !target || !up) return;
  ComGlMiscSetLookAtValues(eye->x, eye->y, eye->z, target->x, target->y, target->z, up->x, up->y, up->z);
}

void ComGlMiscSetLookAtMatrix(const _Vector3d* eye, const _Vector3d* target) {
  // Z is up here. The line from eye to target must not run along z, since gluLookAt needs an up
  // vector that is not parallel to it.
  _Vector3d up = {0, 0, 1};
  ComGlMiscSetLookAtMatrixAxis(eye, target, &up);
}

void ComGlMiscSetLookAtMatrixInvZ(const _Vector3d* eye, const _Vector3d* target) {
  if (!eye || !target) return;
  // Mirrors both points in z while up stays +z: an eye at (1, 2, 5) is used as (1, 2, -5). The
  // caller's vectors are not changed.
  _Vector3d e = {eye->x, eye->y, -eye->z}, t = {target->x, target->y, -target->z};
  ComGlMiscSetLookAtMatrix(&e, &t);
}

void ComGlMiscSetLookAtMatrixInvUp(const _Vector3d* eye, const _Vector3d* target) {
  _Vector3d up = {0, 0, -1};
  ComGlMiscSetLookAtMatrixAxis(eye, target, &up);
}

// Combines both variants: z is negated in the two points and up is -z.
void ComGlMiscSetLookAtMatrixInvZInvUp(const _Vector3d* eye, const _Vector3d* target) {
  if (!eye || !target) return;
  _Vector3d e = {eye->x, eye->y, -eye->z}, t = {target->x, target->y, -target->z};
  ComGlMiscSetLookAtMatrixInvUp(&e, &t);
}

void ComGlMiscSetLookAtMatrixYUp(const _Vector3d* eye, const _Vector3d* target) {
  _Vector3d up = {0, 1, 0};
  ComGlMiscSetLookAtMatrixAxis(eye, target, &up);
}

// These values are not stored, so the getters keep reporting the old ones and the next
// ComGlMiscUpdatePerspectiveMatrix replaces this projection.
void ComGlMiscSetupCustomProjectionMatrix(double fov, double aspect, double near_plane, double far_plane) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(fov, aspect, near_plane, far_plane);
  glMatrixMode(GL_MODELVIEW);
}

namespace {

// With both matrices at identity, vertices are given directly in the -1 to 1 range. GL guarantees
// a projection stack of just two entries, which is one reason why 2D mode must not nest.
void PushIdentityMatrices() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void PopMatrices() {
  // Relies on the modelview matrix being current, as PushIdentityMatrices left it. Code that
  // changes the matrix mode in between must set it back.
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

}  // namespace

void ComGlMiscPrepareFor2D(char lights_off) {
  if (cglm_2d_prepared) {
    DebugError("ComGlMiscPrepareFor2D", "Already prepared");
    return;
  }
  if (lights_off) {
    glDisable(GL_LIGHTING);
    // Tells ComGlMiscRestoreAfter2D to enable lighting again.
    cglm_2d_lights_turned_off = 1;
  }
  char was_on = 0;
  ComGlMiscTurnOffDepthBufferIfNeeded(&was_on);
  cglm_2d_depth_buffer_was_on = was_on;
  PushIdentityMatrices();
  cglm_2d_prepared = 1;
}

// Entered receives 1 if this call began 2D mode and 0 if it was already on, so a nested helper
// knows whether the restore is its job.
void ComGlMiscPrepareFor2DIfNeeded(char lights_off, char* entered) {
  char did = 0;
  if (!cglm_2d_prepared) {
    ComGlMiscPrepareFor2D(lights_off);
    did = 1;
  }
  if (entered) *entered = did;
}

void ComGlMiscRestoreAfter2D() {
  if (cglm_2d_prepared != 1) {
    DebugError("ComGlMiscRestoreAfter2D", "Not prepared");
    return;
  }
  PopMatrices();
  if (cglm_2d_lights_turned_off) {
    glEnable(GL_LIGHTING);
    cglm_2d_lights_turned_off = 0;
  }
  if (cglm_2d_depth_buffer_was_on) {
    // The setting is read again because it may have been switched off during 2D mode.
    if (cglm_use_depth_buffer) glEnable(GL_DEPTH_TEST);
    cglm_2d_depth_buffer_was_on = 0;
  }
  cglm_2d_prepared = 0;
}

// Leaves lighting and depth testing as they are, so the caller is responsible for both.
void ComGlMiscPrepareFor2DMatricesOnly() {
  if (cglm_2d_prepared) {
    DebugError("ComGlMiscPrepareFor2DMatricesOnly", "Already prepared");
    return;
  }
  PushIdentityMatrices();
  cglm_2d_prepared = 2;
}

void ComGlMiscRestoreAfter2DMatricesOnly() {
  if (cglm_2d_prepared != 2) {
    DebugError("ComGlMiscRestoreAfter2D", "Not prepared");
    return;
  }
  PopMatrices();
  cglm_2d_prepared = 0;
}

char ComGlMiscIs2DPrepared() { return cglm_2d_prepared; }

void ComGlMiscPushTransformMatrix() {
  glPushMatrix();
  cglm_matrix_stack_level++;
}

// Works on whichever matrix is current, so the mode must be the same as at the push. After too
// many pops the counter returns to 0, so later pairs are counted correctly.
void ComGlMiscPopTransformMatrix() {
  glPopMatrix();
  cglm_matrix_stack_level--;
  if (cglm_matrix_stack_level < 0) {
    DebugError("ComGlMiscPopMatrix", "Too many pops");
    cglm_matrix_stack_level = 0;
  }
}

void ComGlMiscPushPopMatricesAndLighting(char push, char restore_lighting) {
  if (push) {
    ComGlMiscPushTransformMatrix();
    // One flag serves all levels: an inner push overwrites the lighting state noted by an outer
    // one.
    push_pop_lighting_was_on = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    return;
  }
  ComGlMiscPopTransformMatrix();
  if (restore_lighting) {
    if (push_pop_lighting_was_on)
      glEnable(GL_LIGHTING);
    else
      glDisable(GL_LIGHTING);
  }
}

void ComGlMiscSetDefaultGraphicParamaters() {
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glEnable(GL_LIGHTING);
  ComGlLightsSetupLights();

  // The new context knows nothing of the cached pair: issue it again.
  int src = cglm_src_blend_type, dst = cglm_dest_blend_type;
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  cglm_src_blend_type = -1;
  cglm_dest_blend_type = -1;
  if (cglm_blending_on) {
    // Marked off first, or ComGlMiscEnableSpecificBlending would take blending as enabled already
    // and skip glEnable in the new context.
    cglm_blending_on = 0;
    ComGlMiscEnableSpecificBlending(src, dst);
  } else {
    glDisable(GL_BLEND);
  }

  glEnable(GL_TEXTURE_2D);
  // Goes through the setter so that the flag and the new context agree: culling on, two-sided off.
  ComGlMiscShowTwoSidedPolygons(0);
  ComGlMiscSetPolygonDrawOrder(1);
  ComGlMaterialsApplyAdvancedMaterialsSetting();
  ComGlLightsSetSpecularColourLocalViewpoint(-1);
  ComGlXfileDrawSpecularHighlightsOnTopOfTexture(-1);

  // Replaces the black set above with the colour the program last chose.
  glClearColor(cglm_clear_col[0], cglm_clear_col[1], cglm_clear_col[2], 1.0f);
  glClearDepth(1.0);
  // Less-or-equal lets a second pass over the same geometry draw at equal depth, which GL's
  // default of less would reject.
  glDepthFunc(GL_LEQUAL);
  if (cglm_use_depth_buffer) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
  }
  // The stored full viewport takes the present window size in place of its 640 by 480 starting
  // value.
  cglm_full_viewport.x = 0;
  cglm_full_viewport.y = 0;
  cglm_full_viewport.w = WIDTH;
  cglm_full_viewport.h = HEIGHT;
  glViewport(0, 0, WIDTH, HEIGHT);
  cglm_viewport_is_fullscreen = 1;
  // Pixel copies have no row padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The default alignment of 4 would expect a row of five 3-byte pixels to take 16 bytes instead
  // of 15, and each further row would be read shifted.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}
