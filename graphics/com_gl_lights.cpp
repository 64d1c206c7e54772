// Lights and materials: the light records of the three light systems, sent to
// GL whenever a value changes and on every set-up, and the material setters.
// State: cgll_light_system, cgll_num_point_lights, cgll_point_lights,
// cgll_directional_light, cgll_ambient_light, the local-viewer flag and
// cglm_use_advanced_materials.
#include "graphics/com_gl_lights.h"

#include <GL/gl.h>

#include <cstring>

#include "core/com_debug.h"

namespace {

// Keeps a record for each light and copies it to GL, so that ComGlLightsSetupLights can send the
// active lights again at any time. The system number doubles as the number of point lights, with 0
// meaning the directional light. The directional light and the first point light share GL_LIGHT0,
// which is why the setters that send to GL first check that their system is active. Materials have
// no record: their values go straight to GL, and a flag chooses between them and the current GL
// colour.
char cgll_light_system;
int cgll_num_point_lights;
// Index n goes to GL_LIGHT0 + n.
_ComLightsPointInfo cgll_point_lights[2];
_ComLightsDirectionalInfo cgll_directional_light;
// The same values as GL's own default. ComGlLightsPre3dInit does not touch them, so a colour set
// earlier survives it.
float cgll_ambient_light[4] = {0.2f, 0.2f, 0.2f, 1};
char cgll_use_local_specular_view_model;
// Setting this flag does not change GL by itself; ComGlMaterialsApplyAdvancedMaterialsSetting does
// that.
char cglm_use_advanced_materials;

const char* const CHECK_POINT = "ComGlLightsCheckPointLightSetup";
const char* const CHECK_DIRECTIONAL = "ComGlLightsCheckDirectionalLightSetup";

void Set4(float* v, float a, float b, float c, float d) {
  v[0] = a;
  v[1] = b;
  v[2] = c;
  v[3] = d;
}

// System 1 accepts light 0, system 2 lights 0 and 1. The callers return on 0 before touching a
// record, since the send that follows would otherwise overwrite the directional light in
// GL_LIGHT0.
char CheckPointLight(int n) {
  if (cgll_light_system != 1 && cgll_light_system != 2) {
    DebugError(CHECK_POINT, "Point light system not setup");
    return 0;
  }
  if (n < 0 || n > 1 || (n == 1 && cgll_light_system == 1)) {
    DebugError(CHECK_POINT, "Invalid point light number <%d>", n);
    return 0;
  }
  return 1;
}

// Guards GL_LIGHT0 the other way round: in a point system it belongs to the first point light.
char CheckDirectionalLight() {
  if (cgll_light_system != 0) {
    DebugError(CHECK_DIRECTIONAL, "Directional light system not setup");
    return 0;
  }
  return 1;
}

// A lock sends the diffuse colour in place of the specular one but leaves the stored specular
// alone, so unlocking brings it back.
void SendSpecular(GLenum light, uint8_t locked, const float* diffuse, const float* specular) {
  glLightfv(light, GL_SPECULAR, locked ? diffuse : specular);
}

void SendDirectionalLight() {
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  // GL reads a position with w = 0 as a direction towards a light infinitely far away. It is
  // forced here whatever the record holds.
  d->pos[3] = 0;
  ComGlLightsDoSetLightPosition(GL_LIGHT0, d->pos, 1, d->relative_to_camera);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, d->diffuse);
  glLightfv(GL_LIGHT0, GL_AMBIENT, d->ambient);
  SendSpecular(GL_LIGHT0, d->lock_specular, d->diffuse, d->specular);
}

// Reports and returns, so the caller still sends its material. While GL_COLOR_MATERIAL is enabled,
// the current GL colour drives the tracked material colours instead.
void MaterialNotOn(const char* function) {
  if (!cglm_use_advanced_materials) DebugError(function, "Advanced materials not on");
}

void SendMaterial(GLenum what, const float* v) {
  // A null array leaves that material value in GL as it was.
  if (v) glMaterialfv(GL_FRONT_AND_BACK, what, v);
}

// Every material value; a null array is not sent, the power always is.
void SendFullMaterial(const float* amb, const float* dif, const float* specular, float power, const float* emi) {
  SendMaterial(GL_AMBIENT, amb);
  SendMaterial(GL_DIFFUSE, dif);
  SendMaterial(GL_SPECULAR, specular);
  // GL accepts a shininess from 0 to 128 and rejects other values, keeping the old one.
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, power);
  SendMaterial(GL_EMISSION, emi);
}

}  // namespace

// Fills the records without any GL call, so it can run before a context exists. The lights reach
// GL with the next ComGlLightsSetupLights.
void ComGlLightsPre3dInit() {
  cgll_light_system = 0;
  cgll_num_point_lights = 0;
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  memset(d, 0, sizeof(*d));
  Set4(d->pos, 0, 1, 5, 0);
  Set4(d->diffuse, 0.8f, 0.8f, 0.8f, 1);
  Set4(d->ambient, 0, 0, 0, 1);
  Set4(d->specular, 0, 0, 0, 1);
  for (int i = 0; i < 2; i++) {
    _ComLightsPointInfo* p = &cgll_point_lights[i];
    memset(p, 0, sizeof(*p));
    // Puts light 0 at x = 0 and light 1 at x = -10, both at y = z = 10.
    Set4(p->pos, -10.0f * i, 10, 10, 1);
    Set4(p->diffuse, 0.8f, 0.8f, 0.8f, 1);
    Set4(p->ambient, 0, 0, 0, 1);
    Set4(p->specular, 0, 0, 0, 1);
    // Constant 1 with linear and quadratic 0 means no falloff with distance. GL divides by the sum
    // of these terms, so they must not all be zero.
    p->atten_constant = 1;
  }
}

void ComGlLightsSetLightSystem(char n) {
  // The unsigned cast lets one comparison reject negative numbers as well: -1 becomes 255.
  if ((unsigned char)n > 2) {
    DebugError("ComGlLightsSetLightSystem", "Unknown light sytem (%d)", n);
    return;
  }
  cgll_light_system = n;
  cgll_num_point_lights = n;
  // The new system is sent at once, so this needs a current GL context.
  ComGlLightsSetupLights();
}

void ComGlLightsSetDirectionalLightSystem() { ComGlLightsSetLightSystem(0); }
void ComGlLightsSetOnePointLightSystem() { ComGlLightsSetLightSystem(1); }
void ComGlLightsSetTwoPointsLightSystem() { ComGlLightsSetLightSystem(2); }
char ComGlLightsGetLightSystem() { return cgll_light_system; }

// Sends the active system's full state and switches the GL lights to match. The records are not
// reset, so it can be repeated, for instance when a new context has lost its light state.
void ComGlLightsSetupLights() {
  if (cgll_light_system == 0) {
    SendDirectionalLight();
    glEnable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
  } else if (cgll_light_system == 1 || cgll_light_system == 2) {
    // Switches off the lights beyond the count: for 1 that is GL_LIGHT1, for 2 the loop does
    // nothing.
    for (int i = cgll_num_point_lights; i <= 1; i++) glDisable(GL_LIGHT0 + i);
    for (int i = 0; i < cgll_num_point_lights; i++) {
      ComGlLightsUpdatePointLight(i);
      glEnable(GL_LIGHT0 + i);
    }
  } else {
    DebugError("ComGlLightsSetupLights", "Unknown ligh type <%d>", cgll_light_system);
    return;
  }
  // The overall ambient light belongs to no single light, so it is sent in either kind of system.
  ComGlLightsUpdateOverallAmbientLight();
}

void ComGlLightsSetOverallAmbientLightColour(float r, float g, float b) {
  Set4(cgll_ambient_light, r, g, b, 1);
  ComGlLightsUpdateOverallAmbientLight();
}

void ComGlLightsSetOverallAmbientLightLevel(float l) { ComGlLightsSetOverallAmbientLightColour(l, l, l); }

void ComGlLightsUpdateOverallAmbientLight() { glLightModelfv(GL_LIGHT_MODEL_AMBIENT, cgll_ambient_light); }

void ComGlLightsSetSpecularColourLocalViewpoint(char v) {
  // A negative v keeps the stored choice and just sends it to GL again.
  if (v >= 0) cgll_use_local_specular_view_model = v;
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, cgll_use_local_specular_view_model ? 1 : 0);
}

// GL transforms a light position by the modelview in force when it is set, so the identity makes
// it take pos unchanged. The matrix mode is put back afterwards but the modelview stays at the
// identity, so a caller that needs its own matrix must load it again.
void ComGlLightsDoSetLightPosition(int light, const float* pos, char directional, char relative) {
  if (directional && relative) DebugError("ComGlLightsDoSetLightPosition", "Needs to be updated");
  // The identity must go into the modelview even when the caller left another
  // matrix selected (the camera lives in the projection matrix).
  GLint mode = GL_MODELVIEW;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  if (mode != GL_MODELVIEW) glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glLightfv(light, GL_POSITION, pos);
  if (mode != GL_MODELVIEW) glMatrixMode(mode);
}

// Point lights.

void ComGlLightsSetPointLightAttributes(int n, float dr, float dg, float db, float ar, float ag, float ab, float sr,
                                        float sg, float sb, float x, float y, float z, float c, float l, float q,
                                        float) {
  // Starting from zeros clears the specular lock and the camera flag, since the whole stored
  // record is replaced below.
  _ComLightsPointInfo rec = {};
  Set4(rec.diffuse, dr, dg, db, 1);
  Set4(rec.ambient, ar, ag, ab, 1);
  Set4(rec.specular, sr, sg, sb, 1);
  Set4(rec.pos, x, y, z, 1);
  rec.atten_constant = c;
  rec.atten_linear = l;
  rec.atten_quadratic = q;
  ComGlLightsSetPointLightAttributesEx(n, &rec);
}

void ComGlLightsSetPointLightAttributesEx(int n, const _ComLightsPointInfo* rec) {
  if (!CheckPointLight(n)) return;
  if (!rec) {
    DebugError("ComGlLightsSetPointLightAttributes", "Invalid parameter");
    return;
  }
  // The record is copied, so the caller may reuse or discard its own. Changing that one later has
  // no effect until it is passed in again.
  cgll_point_lights[n] = *rec;
  ComGlLightsUpdatePointLight(n);
}

void ComGlLightsGetPointLightAttributes(int n, _ComLightsPointInfo* out) {
  if (!CheckPointLight(n) || !out) return;
  *out = cgll_point_lights[n];
}

// Checks the range of n but not the active system, so calling it under the directional system
// would overwrite GL_LIGHT0 with a point light.
void ComGlLightsUpdatePointLight(int n) {
  if (n < 0 || n > 1) return;
  _ComLightsPointInfo* p = &cgll_point_lights[n];
  GLenum light = GL_LIGHT0 + n;
  // With w = 1 GL treats the position as a point in space, so direction and attenuation vary over
  // the scene. It is set here because a caller's record may hold another value.
  p->pos[3] = 1;
  ComGlLightsDoSetLightPosition(light, p->pos, 0, p->relative_to_camera);
  glLightfv(light, GL_DIFFUSE, p->diffuse);
  glLightfv(light, GL_AMBIENT, p->ambient);
  SendSpecular(light, p->lock_specular, p->diffuse, p->specular);
  glLightf(light, GL_CONSTANT_ATTENUATION, p->atten_constant);
  glLightf(light, GL_LINEAR_ATTENUATION, p->atten_linear);
  glLightf(light, GL_QUADRATIC_ATTENUATION, p->atten_quadratic);
}

void ComGlLightsSetPointLightPos(int n, float x, float y, float z) {
  if (!CheckPointLight(n)) return;
  _ComLightsPointInfo* p = &cgll_point_lights[n];
  p->pos[0] = x;
  p->pos[1] = y;
  p->pos[2] = z;
  // Sends the position alone; colours and attenuation in GL stay as they are.
  ComGlLightsDoSetLightPosition(GL_LIGHT0 + n, p->pos, 0, p->relative_to_camera);
}

void ComGlLightsSetPointLightPosVec3(int n, const _Vector3d* v) {
  if (!CheckPointLight(n) || !v) return;
  ComGlLightsSetPointLightPos(n, v->x, v->y, v->z);
}

// Takes effect at once, in both directions, without sending the rest of the light.
void ComGlLightsLockPointLightSpecularColourWithMainColour(int n, char lock) {
  if (!CheckPointLight(n)) return;
  _ComLightsPointInfo* p = &cgll_point_lights[n];
  p->lock_specular = lock;
  SendSpecular(GL_LIGHT0 + n, p->lock_specular, p->diffuse, p->specular);
}

void ComGlLightsSetPointLightSpecularColour(int n, float r, float g, float b) {
  if (!CheckPointLight(n)) return;
  // The lock has to go first: left on, the next full update would send the diffuse colour over
  // this one. Unlocking briefly sends the old specular colour, which the call at the end replaces.
  ComGlLightsLockPointLightSpecularColourWithMainColour(n, 0);
  _ComLightsPointInfo* p = &cgll_point_lights[n];
  p->specular[0] = r;
  p->specular[1] = g;
  p->specular[2] = b;
  glLightfv(GL_LIGHT0 + n, GL_SPECULAR, p->specular);
}

void ComGlLightsSetPointLightRelativeToCamera(int n, char rel) {
  if (!CheckPointLight(n)) return;
  // Stored without being sent; the flag is next read when the position is sent.
  cgll_point_lights[n].relative_to_camera = rel;
}

// Record helpers.

void ComGlLightsSetPointInfoAttrColours(_ComLightsPointInfo* rec, float dr, float dg, float db, float ar, float ag,
                                        float ab) {
  // These helpers change the caller's record alone. GL sees the result once it is passed to
  // ComGlLightsSetPointLightAttributesEx.
  if (!rec) return;
  Set4(rec->diffuse, dr, dg, db, 1);
  Set4(rec->ambient, ar, ag, ab, 1);
}

void ComGlLightsSetPointInfoAttrSpecularColours(_ComLightsPointInfo* rec, float r, float g, float b) {
  if (rec) Set4(rec->specular, r, g, b, 1);
}

void ComGlLightsSetPointInfoAttrPos(_ComLightsPointInfo* rec, float x, float y, float z) {
  if (rec) Set4(rec->pos, x, y, z, 1);
}

void ComGlLightsSetPointInfoAttrAttenuation(_ComLightsPointInfo* rec, float c, float l, float q) {
  if (!rec) return;
  rec->atten_constant = c;
  rec->atten_linear = l;
  rec->atten_quadratic = q;
}

void ComGlLightsSetPointInfoAttrSpecularColoursSameAsMainColours(_ComLightsPointInfo* rec, float f) {
  if (!rec) return;
  // Copies the colour as it is now: diffuse 0.8 with f = 0.5 gives specular 0.4. Unlike the lock,
  // it does not follow later changes of the diffuse colour.
  for (int k = 0; k < 3; k++) rec->specular[k] = f == 1 ? rec->diffuse[k] : rec->diffuse[k] * f;
  rec->specular[3] = 1;
}

void ComGlLightsSetPointInfoAttrDefaults(_ComLightsPointInfo* rec) {
  if (!rec) return;
  // Clears the lock, the camera flag, the specular colour and the distance terms; what needs
  // another value is set below.
  memset(rec, 0, sizeof(*rec));
  Set4(rec->diffuse, 1, 1, 1, 1);
  Set4(rec->ambient, 0.2f, 0.2f, 0.2f, 1);
  Set4(rec->pos, 10, 10, 10, 1);
  rec->atten_constant = 1;
}

// The directional light.

void ComGlLightsSetDirectionalLightDirection(float x, float y, float z) {
  if (!CheckDirectionalLight()) return;
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  // The fourth value 0 marks a direction, and x, y, z point from the scene towards the light.
  Set4(d->pos, x, y, z, 0);
  ComGlLightsDoSetLightPosition(GL_LIGHT0, d->pos, 1, d->relative_to_camera);
}

void ComGlLightsSetDirectionalLightDirectionVec3(const _Vector3d* v) {
  if (v) ComGlLightsSetDirectionalLightDirection(v->x, v->y, v->z);
}

void ComGlLightsSetDirectionalLightLevels(float dr, float dg, float db, float ar, float ag, float ab) {
  if (!CheckDirectionalLight()) return;
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  // Alpha is not touched here and keeps the value from initialisation.
  d->diffuse[0] = dr, d->diffuse[1] = dg, d->diffuse[2] = db;
  glLightfv(GL_LIGHT0, GL_DIFFUSE, d->diffuse);
  d->ambient[0] = ar, d->ambient[1] = ag, d->ambient[2] = ab;
  glLightfv(GL_LIGHT0, GL_AMBIENT, d->ambient);
  // While locked, GL's specular colour is a copy of the diffuse one, so it must be sent again when
  // the diffuse colour changes.
  if (d->lock_specular) glLightfv(GL_LIGHT0, GL_SPECULAR, d->diffuse);
}

void ComGlLightsSetDirectionalLightColour(float r, float g, float b) {
  if (!CheckDirectionalLight()) return;
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  d->diffuse[0] = r, d->diffuse[1] = g, d->diffuse[2] = b;
  glLightfv(GL_LIGHT0, GL_DIFFUSE, d->diffuse);
  if (d->lock_specular) glLightfv(GL_LIGHT0, GL_SPECULAR, d->diffuse);
}

void ComGlLightsLockDirectionalSpecularColourWithMainColour(char lock) {
  if (!CheckDirectionalLight()) return;
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  d->lock_specular = lock;
  // Locking sends the diffuse colour, unlocking the stored specular colour, in either case
  // immediately.
  SendSpecular(GL_LIGHT0, d->lock_specular, d->diffuse, d->specular);
}

void ComGlLightsSetDirectionalSpecularColour(float r, float g, float b) {
  if (!CheckDirectionalLight()) return;
  // Unlocks first, for the same reason as the point light version: a locked light would lose this
  // colour at the next set-up.
  ComGlLightsLockDirectionalSpecularColourWithMainColour(0);
  _ComLightsDirectionalInfo* d = &cgll_directional_light;
  d->specular[0] = r, d->specular[1] = g, d->specular[2] = b;
  glLightfv(GL_LIGHT0, GL_SPECULAR, d->specular);
}

void ComGlLightsSetDirectionalLightAttributes(float dr, float dg, float db, float ar, float ag, float ab, float sr,
                                              float sg, float sb, float x, float y, float z) {
  // The calls below check the system again; stopping here gives one error report instead of one
  // from each.
  if (!CheckDirectionalLight()) return;
  // A light still locked gets its diffuse colour as specular here, and the next call then removes
  // the lock and sends the real one.
  ComGlLightsSetDirectionalLightLevels(dr, dg, db, ar, ag, ab);
  ComGlLightsSetDirectionalSpecularColour(sr, sg, sb);
  ComGlLightsSetDirectionalLightDirection(x, y, z);
}

void ComGlLightsSetDirectionalLightRelativeToCamera(char rel) {
  if (!CheckDirectionalLight()) return;
  cgll_directional_light.relative_to_camera = rel;
}

void ComGlLightsGetDirectionalLightAttributes(_ComLightsDirectionalInfo* out) {
  // Has no system check, so the record can be read even while point lights are active.
  if (out) *out = cgll_directional_light;
}

// Materials.

void ComGlMaterialsSetAdvancedMaterialFull(float ar, float ag, float ab, float aa, float dr, float dg, float db,
                                           float da, float sr, float sg, float sb, float sa, float power, float er,
                                           float eg, float eb, float ea) {
  MaterialNotOn("ComGlMaterialsSetAdvancedMaterialFull");
  const float amb[4] = {ar, ag, ab, aa}, dif[4] = {dr, dg, db, da}, specular[4] = {sr, sg, sb, sa},
              emi[4] = {er, eg, eb, ea};
  SendFullMaterial(amb, dif, specular, power, emi);
}

void ComGlMaterialsSetAdvancedMaterialWithFade(float ar, float ag, float ab, float dr, float dg, float db, float sr,
                                               float sg, float sb, float power, float er, float eg, float eb,
                                               float f) {
  MaterialNotOn("ComGlMaterialsSetAdvancedMaterial");
  // The fade scales ambient, diffuse and emission but not specular, so highlights keep their
  // strength: with f = 0.5, diffuse 0.8 becomes 0.4. Alpha stays 1, so this darkens without making
  // anything transparent.
  const float amb[4] = {ar * f, ag * f, ab * f, 1}, dif[4] = {dr * f, dg * f, db * f, 1}, specular[4] = {sr, sg, sb, 1},
              emi[4] = {er * f, eg * f, eb * f, 1};
  SendFullMaterial(amb, dif, specular, power, emi);
}

void ComGlMaterialsSetAdvancedMaterial(float ar, float ag, float ab, float dr, float dg, float db, float sr,
                                       float sg, float sb, float power, float er, float eg, float eb) {
  // A fade of 1 leaves the colours unchanged.
  ComGlMaterialsSetAdvancedMaterialWithFade(ar, ag, ab, dr, dg, db, sr, sg, sb, power, er, eg, eb, 1);
}

void ComGlMaterialsSetAdvancedMaterialArray(const float* amb, const float* dif, const float* specular, float power,
                                            const float* emi) {
  MaterialNotOn("ComGlMaterialsSetAdvancedMaterialArray");
  SendFullMaterial(amb, dif, specular, power, emi);
}

void ComGlMaterialsSetAdvancedMaterialWithFadeArray(const float* amb, const float* dif, const float* specular,
                                                    float power, const float* emi, float f) {
  MaterialNotOn("ComGlMaterialsSetAdvancedMaterial");
  // Writes the scaled colour to a local array, so the caller's stays intact, and keeps its alpha.
  // Null is passed on as null, so that value is not sent.
  auto faded = [f](const float* in, float* out) -> const float* {
    if (!in) return nullptr;
    Set4(out, in[0] * f, in[1] * f, in[2] * f, in[3]);
    return out;
  };
  float a[4], d[4], e[4];
  SendFullMaterial(faded(amb, a), faded(dif, d), specular, power, faded(emi, e));
}

void ComGlMaterialsSetDefaultAdvancedMaterial() {
  MaterialNotOn("ComGlMaterialsSetDefaultAdvancedMaterial");
  const float white[4] = {1, 1, 1, 1}, black[4] = {0, 0, 0, 1};
  // One call sets both ambient and diffuse to white, so the surface shows the light's own colour.
  SendMaterial(GL_AMBIENT_AND_DIFFUSE, white);
  SendMaterial(GL_SPECULAR, black);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
  SendMaterial(GL_EMISSION, black);
}

// Leaves emission alone, so a glow set by an earlier material remains.
static void ColourAndSpecular(const char* function, float r, float g, float b, float sr, float sg, float sb,
                              float power) {
  MaterialNotOn(function);
  const float colour[4] = {r, g, b, 1}, specular[4] = {sr, sg, sb, 1};
  SendMaterial(GL_AMBIENT_AND_DIFFUSE, colour);
  SendMaterial(GL_SPECULAR, specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, power);
}

void ComGlMaterialsSetAdvancedMaterialColourAndSpecular(float r, float g, float b, float sr, float sg, float sb,
                                                        float power) {
  ColourAndSpecular("ComGlMaterialsSetAdvancedMaterialColourAndSpecular", r, g, b, sr, sg, sb, power);
}

void ComGlMaterialsSetDefaultAdvancedMaterialColourAndSpecular() {
  // Gives the same white without highlights as ComGlMaterialsSetDefaultAdvancedMaterial but does
  // not reset emission; use that one after a glowing material.
  ColourAndSpecular("ComGlMaterialsSetDefaultAdvancedMaterial", 1, 1, 1, 0, 0, 0, 0);
}

// Records the choice without a GL call. ComGlMaterialsApplyAdvancedMaterialsSetting must follow
// before drawing reflects it.
void ComGlMaterialsUseAdvancedMaterials(char on) { cglm_use_advanced_materials = on; }

// With GL_COLOR_MATERIAL enabled, glColor calls feed the tracked material colours, ambient and
// diffuse by default. It has to be off for values from glMaterial to last.
void ComGlMaterialsApplyAdvancedMaterialsSetting() {
  if (cglm_use_advanced_materials)
    glDisable(GL_COLOR_MATERIAL);
  else
    glEnable(GL_COLOR_MATERIAL);
}

char ComGlMaterialsAreAdvancedMaterialsOn() { return cglm_use_advanced_materials; }

// Resets whichever source the flag selects: the material values, or the current GL colour that
// stands in for them.
void ComGlMaterialsSetDefaultMaterialColour() {
  if (cglm_use_advanced_materials)
    ComGlMaterialsSetDefaultAdvancedMaterial();
  else
    glColor4f(1, 1, 1, 1);
}
