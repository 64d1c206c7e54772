// Fixed-function lighting and materials: one directional light, one point
// light or two point lights plus a global ambient light, kept in module
// records and sent to GL on every change and on every set-up; materials as
// glColor through GL_COLOR_MATERIAL (advanced materials off, the start) or as
// full glMaterial values on GL_FRONT_AND_BACK (advanced materials on).
// State: the light system, the point and directional light records, the global
// ambient colour, the local-viewer flag and the advanced-materials flag.
#pragma once

#include <cstdint>

#include "core/com_math.h"

struct _ComLightsPointInfo {
  float pos[4];      // x, y, z, w (1 for a point light); world coordinates
  float diffuse[4];
  float ambient[4];
  uint8_t lock_specular;  // 1: GL_SPECULAR is the diffuse colour
  float specular[4];
  float atten_constant, atten_linear, atten_quadratic;
  uint8_t relative_to_camera;  // stored only
};

struct _ComLightsDirectionalInfo {
  float pos[4];  // the direction, w 0
  float diffuse[4];
  float ambient[4];
  uint8_t lock_specular;
  float specular[4];
  uint8_t relative_to_camera;
};

// Light systems.
void ComGlLightsPre3dInit();
void ComGlLightsSetLightSystem(char n);  // 0 directional, 1 one point light, 2 two
void ComGlLightsSetDirectionalLightSystem();
void ComGlLightsSetOnePointLightSystem();
void ComGlLightsSetTwoPointsLightSystem();
char ComGlLightsGetLightSystem();
void ComGlLightsSetupLights();
void ComGlLightsSetOverallAmbientLightColour(float r, float g, float b);
void ComGlLightsSetOverallAmbientLightLevel(float l);
void ComGlLightsUpdateOverallAmbientLight();
void ComGlLightsSetSpecularColourLocalViewpoint(char v);  // v < 0 re-sends the stored flag
// Places a light with an identity modelview (world coordinates); the modelview
// is left at the identity and the caller's matrix mode is kept.
void ComGlLightsDoSetLightPosition(int light, const float* pos, char directional, char relative);

// Point lights (light system 1 or 2; number 0, or 1 in the two-point system).
void ComGlLightsSetPointLightAttributes(int n, float dr, float dg, float db, float ar, float ag, float ab, float sr,
                                        float sg, float sb, float x, float y, float z, float c, float l, float q,
                                        float unused);
void ComGlLightsSetPointLightAttributesEx(int n, const _ComLightsPointInfo* rec);
void ComGlLightsGetPointLightAttributes(int n, _ComLightsPointInfo* out);
void ComGlLightsUpdatePointLight(int n);
void ComGlLightsSetPointLightPos(int n, float x, float y, float z);
void ComGlLightsSetPointLightPosVec3(int n, const _Vector3d* p);
void ComGlLightsLockPointLightSpecularColourWithMainColour(int n, char lock);
void ComGlLightsSetPointLightSpecularColour(int n, float r, float g, float b);
void ComGlLightsSetPointLightRelativeToCamera(int n, char rel);

// Point-light record helpers (no GL; a null record does nothing).
void ComGlLightsSetPointInfoAttrColours(_ComLightsPointInfo* rec, float dr, float dg, float db, float ar, float ag,
                                        float ab);
void ComGlLightsSetPointInfoAttrSpecularColours(_ComLightsPointInfo* rec, float r, float g, float b);
void ComGlLightsSetPointInfoAttrPos(_ComLightsPointInfo* rec, float x, float y, float z);
void ComGlLightsSetPointInfoAttrAttenuation(_ComLightsPointInfo* rec, float c, float l, float q);
void ComGlLightsSetPointInfoAttrSpecularColoursSameAsMainColours(_ComLightsPointInfo* rec, float f);
void ComGlLightsSetPointInfoAttrDefaults(_ComLightsPointInfo* rec);

// The directional light (light system 0 only).
void ComGlLightsSetDirectionalLightDirection(float x, float y, float z);
void ComGlLightsSetDirectionalLightDirectionVec3(const _Vector3d* d);
void ComGlLightsSetDirectionalLightLevels(float dr, float dg, float db, float ar, float ag, float ab);
void ComGlLightsSetDirectionalLightColour(float r, float g, float b);
void ComGlLightsLockDirectionalSpecularColourWithMainColour(char lock);
void ComGlLightsSetDirectionalSpecularColour(float r, float g, float b);
void ComGlLightsSetDirectionalLightAttributes(float dr, float dg, float db, float ar, float ag, float ab, float sr,
                                              float sg, float sb, float x, float y, float z);
void ComGlLightsSetDirectionalLightRelativeToCamera(char rel);
void ComGlLightsGetDirectionalLightAttributes(_ComLightsDirectionalInfo* out);

// Materials. The setters log when advanced materials are off and set all the same.
void ComGlMaterialsSetAdvancedMaterialFull(float ar, float ag, float ab, float aa, float dr, float dg, float db,
                                           float da, float sr, float sg, float sb, float sa, float power, float er,
                                           float eg, float eb, float ea);
void ComGlMaterialsSetAdvancedMaterial(float ar, float ag, float ab, float dr, float dg, float db, float sr,
                                       float sg, float sb, float power, float er, float eg, float eb);
// Null arrays are not sent; the power always is.
void ComGlMaterialsSetAdvancedMaterialArray(const float* amb, const float* dif, const float* specular, float power,
                                            const float* emi);
void ComGlMaterialsSetAdvancedMaterialWithFade(float ar, float ag, float ab, float dr, float dg, float db, float sr,
                                               float sg, float sb, float power, float er, float eg, float eb,
                                               float f);
void ComGlMaterialsSetAdvancedMaterialWithFadeArray(const float* amb, const float* dif, const float* specular,
                                                    float power, const float* emi, float f);
void ComGlMaterialsSetDefaultAdvancedMaterial();
void ComGlMaterialsSetAdvancedMaterialColourAndSpecular(float r, float g, float b, float sr, float sg, float sb,
                                                        float power);
void ComGlMaterialsSetDefaultAdvancedMaterialColourAndSpecular();
void ComGlMaterialsUseAdvancedMaterials(char on);  // applied by the next call below
void ComGlMaterialsApplyAdvancedMaterialsSetting();
char ComGlMaterialsAreAdvancedMaterialsOn();
void ComGlMaterialsSetDefaultMaterialColour();
