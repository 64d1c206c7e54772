// Textures: the two shared texture records, loading from BMP, TGA and JPEG
// files by extension, drawing as one quad (virtual 640x480 screen, current GL
// coordinates or 3D), and edits of the kept pixel copy, each followed by a
// whole upload. State: none beyond the caller's records. Main thread only.
#pragma once

#include "core/com_math.h"

#include <cstdint>

// One uploaded image. pixels: R, G, B (24 bpp) or R, G, B, A (32 bpp), rows
// from the bottom row of the picture upward, no row padding; owned by the record.
struct _ComGlTextureImage {
  uint8_t* pixels;
  int bpp;
  int width, height;
  uint32_t gl_name;  // 2D texture, linear filters, no mipmaps
  uint8_t uploaded;
};

// One drawable texture. A zeroed record is an empty texture.
struct _ComGlDxTexture {
  _ComGlTextureImage image;
  uint8_t created;
  // Rectangle: virtual 640x480 units from the top left for the 2D draws, current
  // GL coordinates (y upward) for the "Pure" draws.
  float x, y, w, h;
  int image_w, image_h;  // copies taken when the default coordinates are set
  uint8_t full_coords;   // 1 while the coordinates are the defaults
  // v counts from the top of the picture for the 2D and coloured Pure draws, and
  // is GL's t (from the bottom) for the plain Pure draws.
  float u_left, v_top, u_right, v_bottom;
  uint8_t placed_3d;
  uint8_t orient_3d;    // 0 x-y plane, 1 x-z plane, 2 y-z plane
  float corner_a[3];    // drawn with (u_right, v_bottom)
  float corner_b[3];    // drawn with (u_left, v_top); gives the plane's position
  uint8_t has_normal;
  float normal[3];
};

// Alpha modes of the loaders (want-alpha set): 0 opaque, 1 transparent, 2 the
// file's own alpha (32-bit TGA only), 3 max of r, g, b, 4 ramp over max 32..63,
// 5 ramp over max 0..31, 6 min of r, g, b, 7 automatic (2 for a 32-bit TGA, else 0).
enum {
  CM_ALPHA_OPAQUE = 0,
  CM_ALPHA_TRANSPARENT = 1,
  CM_ALPHA_FROM_FILE = 2,
  CM_ALPHA_MAX = 3,
  CM_ALPHA_RAMP_32_63 = 4,
  CM_ALPHA_RAMP_0_31 = 5,
  CM_ALPHA_MIN = 6,
  CM_ALPHA_AUTO = 7,
};

// File types of ComGlTextureGetFileExt.
enum {
  CM_TEXTURE_FILE_UNKNOWN = 0,
  CM_TEXTURE_FILE_BMP = 1,
  CM_TEXTURE_FILE_TGA = 2,
  CM_TEXTURE_FILE_JPEG = 3,
};

// Loading and release. The colour key is want-alpha with mode 3 and cannot be
// combined with want-alpha or a nonzero mode. A created record is refused.
char ComGlTextureLoadFromFileUsingExt(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                      int dat_type, _ComGlDxTexture* tex);
// 0 unknown, 1 BMP, 2 TGA, 3 JPEG; ".dat" names take dat_type.
int ComGlTextureGetFileExt(const char* file, int dat_type);
char ComGlTextureLoadFromBmpFile(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                 _ComGlDxTexture* tex);
char ComGlTextureLoadFromTgaFile(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                 _ComGlDxTexture* tex);
char ComGlTextureLoadFromJpegFile(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                  _ComGlDxTexture* tex);
// A photo from outside the machine (the network opponent's, a saved game's),
// read at most COM_GL_MAX_PHOTO_SIDE a side (ComGlLoadImageReadPhoto) and uploaded.
char ComGlTextureLoadPhotoFromFile(const char* file, int dat_type, _ComGlDxTexture* tex);
// Uploads an image read without GL (pixels set, not uploaded) as tex, which
// takes it over; the image is emptied either way. file names it in the log.
char ComGlTextureCreateFromImage(_ComGlTextureImage* image, const char* file, _ComGlDxTexture* tex);
// Also returns the (power-of-two) image size; w and h may be null.
char ComGlTextureLoadFromTgaFileWH(const char* file, char want_alpha, int alpha_mode, int* w, int* h,
                                   _ComGlDxTexture* tex);
// Exactly *w x *h pixels (no rounding), 32 bpp with alpha, else 24; contents undefined.
char ComGlTextureCreateEmptyTexture(int* w, int* h, char alpha, _ComGlDxTexture* tex);
// Frees the pixels, deletes the GL texture and zeroes the record; harmless twice.
void ComGlTextureRelease(_ComGlDxTexture* tex);

// Placement and coordinates.
void ComGlTextureUpdateFullTextureCoordinates(_ComGlDxTexture* tex);  // half a texel in from each edge
void ComGlTextureSetTextureCoordinates(_ComGlDxTexture* tex, float u_left, float v_top, float u_right,
                                       float v_bottom);
void ComGlTexturePositionRatioed(_ComGlDxTexture* tex, int x, int y, int w, int h);
void ComGlTexturePositionFloatRatioed(_ComGlDxTexture* tex, float x, float y, float w, float h);
void ComGlTexturePositionFloatPure(_ComGlDxTexture* tex, float x, float y, float w, float h);
void ComGlTexturePosition3dVec3(_ComGlDxTexture* tex, int orient, const _Vector3d* a, const _Vector3d* b);
void ComGlTextureSetNormal(_ComGlDxTexture* tex, float nx, float ny, float nz);

// Drawing: nothing for a null or not uploaded texture; texture 0 is bound after.
// The 2D forms need identity matrices (the 2D mode).
void ComGlTextureDraw(_ComGlDxTexture* tex);
void ComGlTextureDrawPure(_ComGlDxTexture* tex);
void ComGlTextureDrawPart(_ComGlDxTexture* tex, float u_left, float v_top, float u_right, float v_bottom);
void ComGlTextureDrawPartPure(_ComGlDxTexture* tex, float u_left, float v_top, float u_right, float v_bottom);
// The colour forms end with the colour at opaque white.
void ComGlTextureDrawWithColour(_ComGlDxTexture* tex, float r, float g, float b, float a);
void ComGlTextureDrawWithColourPure(_ComGlDxTexture* tex, float r, float g, float b, float a);
void ComGlTextureDrawPartWithColour(_ComGlDxTexture* tex, float u_left, float v_top, float u_right,
                                    float v_bottom, float r, float g, float b, float a);
void ComGlTextureDrawPartPureWithColour(_ComGlDxTexture* tex, float u_left, float v_top, float u_right,
                                        float v_bottom, float r, float g, float b, float a);
void ComGlTextureDrawAsBackground(_ComGlDxTexture* tex);
void ComGlTexturePositionFloatRatioedAndDraw(_ComGlDxTexture* tex, float x, float y, float w, float h);
void ComGlTextureDraw4As1(_ComGlDxTexture* tl, _ComGlDxTexture* tr, _ComGlDxTexture* bl, _ComGlDxTexture* br,
                          float x, float y, float w, float h);

// Pixel operations: rectangles in image pixels, y from the top row; a negative
// w or h means the whole width or height. Channel values below 0 are skipped.
// Modes: 0 set, 1 invert (value exactly 1), 2 multiply, 3 power.
char ComGlTextureTransformPixels(_ComGlDxTexture* tex, int mode, int x, int y, int w, int h, float r, float g,
                                 float b, float a);
char ComGlTextureSetPartColour(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g, float b,
                               float a);
char ComGlTextureClearTexturePart(_ComGlDxTexture* tex, int x, int y, int w, int h);
char ComGlTextureInvertTexturePart(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g, float b,
                                   float a);
char ComGlTextureMultiplyTextPartColour(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g,
                                        float b, float a);
char ComGlTexturePowerTextPartColour(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g,
                                     float b, float a);
char ComGlTextureCopyAlphaChannelFromTexture(_ComGlDxTexture* src, _ComGlDxTexture* dst);
char ComGlTextureCopyPartToAnotherTexture(_ComGlDxTexture* from, _ComGlDxTexture* to, int fx, int fy, int fw,
                                          int fh, int tx, int ty, int tw, int th, char blend);
// Uploads the whole kept pixel copy again after the caller edited it in place
// (nothing for a texture that was never uploaded).
void ComGlTextureUploadAgain(_ComGlDxTexture* tex);
// x, y in window pixels from the top left; a rectangle larger than the image is refused.
char ComGlTextureUpdateFromScreen(int x, int y, int w, int h, _ComGlDxTexture* tex);
