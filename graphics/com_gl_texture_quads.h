// Textured quads: one GL_QUADS quad at z = 1 with an uploaded image bound, on
// the virtual 640x480 screen, in GL coordinates ("Pure"), on an axis plane in
// 3D, and as full-window backgrounds. Texture 0 is bound again afterwards; an
// image that is null or not uploaded draws nothing. No state.
#pragma once

#include "core/com_math.h"
#include "graphics/com_gl_texture.h"

// Virtual screen: (left, top) (0, 1); (left, bottom) (0, 0); (right, bottom) (1, 0); (right, top) (1, 1).
void ComGlMiscDrawTextureFloat(float x, float y, float w, float h, const _ComGlTextureImage* img);
void ComGlMiscDrawTexture(int x, int y, int w, int h, const _ComGlTextureImage* img);
void ComGlMiscDrawTextureFloatWithColour(float x, float y, float w, float h, float r, float g, float b, float a,
                                         const _ComGlTextureImage* img);
// Virtual screen, v counted from the top of the image.
void ComGlMiscDrawTexturePartFloat(float x, float y, float w, float h, float u_left, float v_top, float u_right,
                                   float v_bottom, const _ComGlTextureImage* img);
void ComGlMiscDrawTexturePartWithColourFloat(float x, float y, float w, float h, float u_left, float v_top,
                                             float u_right, float v_bottom, float r, float g, float b, float a,
                                             const _ComGlTextureImage* img);
// GL coordinates.
void ComGlMiscDrawTextureFloatPure(float x, float y, float w, float h, const _ComGlTextureImage* img);
// v taken as GL's t: v_top at the lower edge, v_bottom at the upper edge.
void ComGlMiscDrawTexturePartFloatPure(float x, float y, float w, float h, float u_left, float v_top,
                                       float u_right, float v_bottom, const _ComGlTextureImage* img);
// v counted from the top of the image.
void ComGlMiscDrawTexturePartPureWithColourFloat(float x, float y, float w, float h, float u_left, float v_top,
                                                 float u_right, float v_bottom, float r, float g, float b, float a,
                                                 const _ComGlTextureImage* img);
// plane 0: z = z0; 1: y = y0; 2: x = x0; other values draw nothing.
void ComGlMiscDrawTexturePartIn3D(char load_identity, const _Vector3d* pos, char plane, float x0, float y0,
                                  float z0, float x1, float y1, float z1, float u_left, float v_top, float u_right,
                                  float v_bottom, const _ComGlTextureImage* img);
void ComGlMiscDrawTextureAsBackground(const _ComGlTextureImage* img);
// Only when all four textures exist and are created; each on its quarter of the window.
void ComGlMiscDrawFourTexturesAsBackground(const _ComGlDxTexture* tl, const _ComGlDxTexture* tr,
                                           const _ComGlDxTexture* bl, const _ComGlDxTexture* br);
