// Textures: loading by extension, placement, drawing through the textured quads.
// The pixel operations are in com_gl_texture_edit.cpp. No state of its own.
#include "graphics/com_gl_texture.h"

#include "core/com_debug.h"
#include "graphics/com_gl_load_image.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture_quads.h"
#include "graphics/com_jpeg.h"

#include <GL/gl.h>

#include <cctype>
#include <cstring>

namespace {

using Reader = char (*)(const char* file, char want_alpha, int alpha_mode, _ComGlTextureImage* image);

// Steps 3 to 5 of every loader: refuse a created record, zero it, read, set the
// default coordinates.
char LoadWithReader(const char* function, Reader reader, const char* file, char want_alpha, int alpha_mode,
                    _ComGlDxTexture* tex) {
  if (!tex) return 0;
  // Refused before the record is zeroed below, because wiping it would lose the only reference to
  // the image it owns.
  if (tex->created) {
    DebugError(function, "Texture already created [filename:%s]", file ? file : "");
    return 0;
  }
  *tex = {};
  // The record has just been zeroed, so a position, normal or 3D placement set before loading is
  // gone; place the texture after loading it. A failed read leaves created at 0, and the same
  // record can be used for another attempt.
  if (!reader(file, want_alpha, alpha_mode, &tex->image)) {
    DebugError(function, "Could not load file <%s>", file ? file : "");
    return 0;
  }
  // Set only after a successful read, since ComGlTextureRelease ignores a record whose created
  // flag is 0.
  tex->created = 1;
  ComGlTextureUpdateFullTextureCoordinates(tex);
  return 1;
}

// The colour key stands for want-alpha with mode 3; 0 when combined with either.
char ApplyColourKey(const char* function, const char* file, char colour_key, char* want_alpha, int* alpha_mode) {
  if (!colour_key) return 1;
  // The key supplies both values itself, so a caller that also sets one of them is contradicting
  // it. With a key, want_alpha 0 and alpha_mode 0 become 1 and CM_ALPHA_MAX; without a key both
  // pass through unchanged.
  if (*want_alpha || *alpha_mode) {
    DebugError(function, "Colour key and alpha set <%s>", file ? file : "");
    return 0;
  }
  *want_alpha = 1;
  *alpha_mode = CM_ALPHA_MAX;
  return 1;
}

// Tests uploaded rather than created, since drawing needs the image to be in GL.
bool Drawable(const _ComGlDxTexture* tex) { return tex && tex->image.uploaded; }

void NormalBefore(const _ComGlDxTexture* tex) {
  if (tex->has_normal) glNormal3f(tex->normal[0], tex->normal[1], tex->normal[2]);
}

void NormalAfter(const _ComGlDxTexture* tex) {
  // The normal is lasting GL state, so it goes back to GL's initial value, or later geometry
  // without a normal of its own would be lit with this one.
  if (tex->has_normal) glNormal3f(0, 0, 1);
}

// Passes corner b ahead of corner a. Both are meaningful only after ComGlTexturePosition3dVec3 has
// filled them, which placed_3d records.
void Draw3D(const _ComGlDxTexture* t, float ul, float vt, float ur, float vb) {
  const float* a = t->corner_a;
  const float* b = t->corner_b;
  ComGlMiscDrawTexturePartIn3D(0, nullptr, static_cast<char>(t->orient_3d), b[0], b[1], b[2], a[0], a[1], a[2], ul,
                               vt, ur, vb, &t->image);
}

// Selects the quad functions for a texture placed by x, y, w and h; a texture placed in 3D ignores
// it.
enum DrawKind { DRAW_2D, DRAW_PURE };

// The common end of all the draw calls. The texture coordinates come in as arguments, so drawing a
// part leaves the stored ones alone, and a null colour means untinted.
void DrawRect(_ComGlDxTexture* tex, DrawKind kind, float ul, float vt, float ur, float vb, const float* colour) {
  if (!Drawable(tex)) return;
  NormalBefore(tex);
  if (tex->placed_3d) {
    // The 3D quad call takes no colour, so the tint is set as GL's current colour and put back to
    // opaque white afterwards, or it would carry over to whatever is drawn next. The 2D calls
    // receive the colour as arguments instead.
    if (colour) glColor4f(colour[0], colour[1], colour[2], colour[3]);
    Draw3D(tex, ul, vt, ur, vb);
    if (colour) glColor4f(1, 1, 1, 1);
  } else if (kind == DRAW_2D) {
    if (colour)
      ComGlMiscDrawTexturePartWithColourFloat(tex->x, tex->y, tex->w, tex->h, ul, vt, ur, vb, colour[0], colour[1],
                                              colour[2], colour[3], &tex->image);
    else
      ComGlMiscDrawTexturePartFloat(tex->x, tex->y, tex->w, tex->h, ul, vt, ur, vb, &tex->image);
  } else {
    if (colour)
      ComGlMiscDrawTexturePartPureWithColourFloat(tex->x, tex->y, tex->w, tex->h, ul, vt, ur, vb, colour[0],
                                                  colour[1], colour[2], colour[3], &tex->image);
    else
      ComGlMiscDrawTexturePartFloatPure(tex->x, tex->y, tex->w, tex->h, ul, vt, ur, vb, &tex->image);
  }
  NormalAfter(tex);
}

void DrawOwn(_ComGlDxTexture* tex, DrawKind kind, const float* colour) {
  // Checked here as well as in DrawRect, because the next line already reads the coordinates
  // through tex.
  if (!Drawable(tex)) return;
  DrawRect(tex, kind, tex->u_left, tex->v_top, tex->u_right, tex->v_bottom, colour);
}

char EndsWithNoCase(const char* name, size_t n, const char* ext) {
  size_t e = std::strlen(ext);
  // Keeps n - e below from wrapping round, both being unsigned. Only the name is lowered, so ext
  // must be given in lower case: for "A.TGA" and "tga" the comparison starts at index 2 with T
  // read as t.
  if (n < e) return 0;
  for (size_t i = 0; i < e; i++)
    if (std::tolower(static_cast<unsigned char>(name[n - e + i])) != ext[i]) return 0;
  return 1;
}

}  // namespace

int ComGlTextureGetFileExt(const char* file, int dat_type) {
  if (!file) return CM_TEXTURE_FILE_UNKNOWN;
  size_t n = std::strlen(file);
  // Tested ahead of the dot check, which expects three letters after the dot: in "photo.jpeg" the
  // fourth character from the end is j, and the name would count as unknown.
  if (EndsWithNoCase(file, n, ".jpeg")) return CM_TEXTURE_FILE_JPEG;
  // The length test comes first so that n - 4 cannot wrap on a short name. In "a.tga" the dot is
  // found at index 1.
  if (n < 4 || file[n - 4] != '.') return CM_TEXTURE_FILE_UNKNOWN;
  if (EndsWithNoCase(file, n, "bmp")) return CM_TEXTURE_FILE_BMP;
  if (EndsWithNoCase(file, n, "tga")) return CM_TEXTURE_FILE_TGA;
  if (EndsWithNoCase(file, n, "jpg")) return CM_TEXTURE_FILE_JPEG;
  // The extension says nothing about the format inside, so the caller's dat_type is returned as
  // given.
  if (EndsWithNoCase(file, n, "dat")) return dat_type;
  return CM_TEXTURE_FILE_UNKNOWN;
}

char ComGlTextureLoadFromFileUsingExt(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                      int dat_type, _ComGlDxTexture* tex) {
  switch (ComGlTextureGetFileExt(file, dat_type)) {
    case CM_TEXTURE_FILE_BMP:
      return ComGlTextureLoadFromBmpFile(file, colour_key, want_alpha, alpha_mode, tex);
    case CM_TEXTURE_FILE_TGA:
      return ComGlTextureLoadFromTgaFile(file, colour_key, want_alpha, alpha_mode, tex);
    case CM_TEXTURE_FILE_JPEG:
      return ComGlTextureLoadFromJpegFile(file, colour_key, want_alpha, alpha_mode, tex);
    default:
      // Also reached by a dat file whose dat_type is none of the three handled formats, and by a
      // null name.
      DebugError("ComGlTextureLoadFromFileUsingExt", "Unknown extension in file <%s>", file ? file : "");
      return 0;
  }
}

char ComGlTextureLoadFromBmpFile(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                 _ComGlDxTexture* tex) {
  const char* name = "ComGlTextureLoadFromBmpFile";
  // Remembered so that the adjustment below leaves a keyed load with the mode ApplyColourKey gives
  // it.
  bool keyed = colour_key != 0;
  if (!ApplyColourKey(name, file, colour_key, &want_alpha, &alpha_mode)) return 0;
  // A BMP file has no alpha of its own.
  if (!keyed && (alpha_mode == CM_ALPHA_FROM_FILE || alpha_mode == CM_ALPHA_AUTO)) alpha_mode = CM_ALPHA_OPAQUE;
  return LoadWithReader(name, ComGlLoadImageLoadBmp, file, want_alpha, alpha_mode, tex);
}

char ComGlTextureLoadFromTgaFileWH(const char* file, char want_alpha, int alpha_mode, int* w, int* h,
                                   _ComGlDxTexture* tex) {
  // The sizes are written only after success; on failure the caller's w and h keep their old
  // values.
  if (!LoadWithReader("ComGlTextureLoadFromTgaFileWH", ComGlLoadImageLoadTga, file, want_alpha, alpha_mode, tex))
    return 0;
  if (w) *w = tex->image.width;
  if (h) *h = tex->image.height;
  return 1;
}

char ComGlTextureLoadFromTgaFile(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                 _ComGlDxTexture* tex) {
  // The key is settled here because the function called next has no parameter for it. Load errors
  // are therefore logged under the WH name.
  if (!ApplyColourKey("ComGlTextureLoadFromTgaFile", file, colour_key, &want_alpha, &alpha_mode)) return 0;
  return ComGlTextureLoadFromTgaFileWH(file, want_alpha, alpha_mode, nullptr, nullptr, tex);
}

char ComGlTextureLoadFromJpegFile(const char* file, char colour_key, char want_alpha, int alpha_mode,
                                  _ComGlDxTexture* tex) {
  const char* name = "ComGlTextureLoadFromJpegFile";
  if (!ApplyColourKey(name, file, colour_key, &want_alpha, &alpha_mode)) return 0;
  return LoadWithReader(name, ComGlJpegCreateTextureFromFile, file, want_alpha, alpha_mode, tex);
}

char ComGlTextureLoadPhotoFromFile(const char* file, int dat_type, _ComGlDxTexture* tex) {
  const char* name = "ComGlTextureLoadPhotoFromFile";
  if (!tex) return 0;
  // Checked before reading, so no photo is decoded for a record that would be refused anyway.
  if (tex->created) {
    DebugError(name, "Texture already created [filename:%s]", file ? file : "");
    return 0;
  }
  _ComGlTextureImage image = {};
  // Read into a local image, so a file that cannot be read leaves tex exactly as it was.
  if (!ComGlLoadImageReadPhoto(file, dat_type, COM_GL_MAX_PHOTO_SIDE, &image)) {
    DebugError(name, "Could not load file <%s>", file ? file : "");
    return 0;
  }
  // Ownership of the image passes on here. With both pointers valid the called function either
  // moves the image into tex or releases it, so nothing is left to free.
  return ComGlTextureCreateFromImage(&image, file, tex);
}

char ComGlTextureCreateFromImage(_ComGlTextureImage* image, const char* file, _ComGlDxTexture* tex) {
  const char* name = "ComGlTextureCreateFromImage";
  // The one exit that leaves the image with the caller; from here on a failure releases it.
  if (!image || !tex) return 0;
  if (tex->created) {
    DebugError(name, "Texture already created [filename:%s]", file ? file : "");
    ComGlLoadImageReleaseTextureImage(image);
    return 0;
  }
  *tex = {};
  // By now the record is zeroed, so a failed upload leaves tex empty, with created at 0.
  if (!ComGlLoadImageUpload(image, name, file)) {
    ComGlLoadImageReleaseTextureImage(image);
    return 0;
  }
  // A plain copy of the members, after which the source is zeroed so that only tex owns the image
  // and it cannot be released twice.
  tex->image = *image;
  *image = {};
  tex->created = 1;
  ComGlTextureUpdateFullTextureCoordinates(tex);
  return 1;
}

char ComGlTextureCreateEmptyTexture(int* w, int* h, char alpha, _ComGlDxTexture* tex) {
  if (!w || !h || !tex || *w == 0 || *h == 0) return 0;
  // Unlike the loaders, this replaces a picture the record still holds: the case is logged, the
  // old image released and creation carries on.
  if (tex->created && tex->image.pixels) {
    DebugError("ComGlTextureCreateEmptyTexture", "Texture already exists");
    ComGlLoadImageReleaseTextureImage(&tex->image);
  }
  // Only the image goes: the rectangle and the coordinates stay.
  tex->image = {};
  // Stays 0 until the new image exists, so a failure below leaves a record that counts as empty.
  tex->created = 0;
  // 32 bits per pixel with alpha, 24 without. The sizes are read through the pointers and not
  // written back.
  if (!ComGlLoadImageCreateEmptyTextureImage(*w, *h, alpha ? 32 : 24, &tex->image)) {
    DebugError("ComGlTextureCreateEmptyTexture", "Could not create texture");
    ComGlLoadImageReleaseTextureImage(&tex->image);
    return 0;
  }
  tex->created = 1;
  ComGlTextureUpdateFullTextureCoordinates(tex);
  return 1;
}

void ComGlTextureRelease(_ComGlDxTexture* tex) {
  // The record is zeroed after a release, which makes a second call harmless. The placement,
  // normal and coordinates are lost with the image.
  if (!tex || !tex->created) return;
  ComGlLoadImageReleaseTextureImage(&tex->image);
  *tex = {};
}

void ComGlTextureUpdateFullTextureCoordinates(_ComGlDxTexture* tex) {
  if (!tex) return;
  tex->image_w = tex->image.width;
  tex->image_h = tex->image.height;
  // An image without a size would mean dividing by zero. The old coordinates then stay and only
  // the flag is cleared.
  if (tex->image_w > 0 && tex->image_h > 0) {
    // Half a texel in from each edge, so the corners fall on texel centres and linear filtering
    // does not blend in what lies beyond the border. For a width of 256, u runs from 0.001953125
    // to 0.998046875.
    tex->u_left = 0.5f / static_cast<float>(tex->image_w);
    tex->v_top = 0.5f / static_cast<float>(tex->image_h);
    tex->u_right = 1.0f - tex->u_left;
    tex->v_bottom = 1.0f - tex->v_top;
    tex->full_coords = 1;
  } else {
    tex->full_coords = 0;
  }
}

void ComGlTextureSetTextureCoordinates(_ComGlDxTexture* tex, float u_left, float v_top, float u_right,
                                       float v_bottom) {
  if (!tex) return;
  tex->u_left = u_left;
  tex->v_top = v_top;
  tex->u_right = u_right;
  tex->v_bottom = v_bottom;
  // Marks the coordinates as the caller's own. A later ComGlTextureUpdateFullTextureCoordinates on
  // an image with a size overwrites them and sets the flag again.
  tex->full_coords = 0;
}

void ComGlTexturePositionRatioed(_ComGlDxTexture* tex, int x, int y, int w, int h) {
  if (!tex) return;
  // Only zero is refused, negative sizes pass, and a refused call keeps the previous rectangle.
  // The float version makes no such check.
  if (w == 0 || h == 0) {
    DebugError("ComGlTexturePosition", "Invalid sizes");
    return;
  }
  ComGlTexturePositionFloatRatioed(tex, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                   static_cast<float>(h));
}

void ComGlTexturePositionFloatRatioed(_ComGlDxTexture* tex, float x, float y, float w, float h) {
  if (!tex) return;
  tex->x = x;
  tex->y = y;
  tex->w = w;
  tex->h = h;
}

// Stores the same four fields as the ratioed version. Which quad functions read them is decided
// later, by choosing ComGlTextureDraw or ComGlTextureDrawPure.
void ComGlTexturePositionFloatPure(_ComGlDxTexture* tex, float x, float y, float w, float h) {
  ComGlTexturePositionFloatRatioed(tex, x, y, w, h);
}

void ComGlTexturePosition3dVec3(_ComGlDxTexture* tex, int orient, const _Vector3d* a, const _Vector3d* b) {
  if (!tex || !a || !b) return;
  tex->corner_a[0] = a->x;
  tex->corner_a[1] = a->y;
  tex->corner_a[2] = a->z;
  tex->corner_b[0] = b->x;
  tex->corner_b[1] = b->y;
  tex->corner_b[2] = b->z;
  tex->orient_3d = static_cast<uint8_t>(orient);
  // From now on draws use the corners and ignore x, y, w and h. The setters in this group do not
  // clear the flag; it goes when the record is zeroed by a load or a release.
  tex->placed_3d = 1;
}

void ComGlTextureSetNormal(_ComGlDxTexture* tex, float nx, float ny, float nz) {
  if (!tex) return;
  tex->normal[0] = nx;
  tex->normal[1] = ny;
  tex->normal[2] = nz;
  tex->has_normal = 1;
}

void ComGlTextureDraw(_ComGlDxTexture* tex) { DrawOwn(tex, DRAW_2D, nullptr); }
void ComGlTextureDrawPure(_ComGlDxTexture* tex) { DrawOwn(tex, DRAW_PURE, nullptr); }

// For this one draw the given coordinates replace the stored ones, which stay as they are.
void ComGlTextureDrawPart(_ComGlDxTexture* tex, float u_left, float v_top, float u_right, float v_bottom) {
  DrawRect(tex, DRAW_2D, u_left, v_top, u_right, v_bottom, nullptr);
}

void ComGlTextureDrawPartPure(_ComGlDxTexture* tex, float u_left, float v_top, float u_right, float v_bottom) {
  DrawRect(tex, DRAW_PURE, u_left, v_top, u_right, v_bottom, nullptr);
}

void ComGlTextureDrawWithColour(_ComGlDxTexture* tex, float r, float g, float b, float a) {
  // Packed into an array so that tinted and plain draws share one path, where a non-null pointer
  // means tinted.
  const float colour[4] = {r, g, b, a};
  DrawOwn(tex, DRAW_2D, colour);
}

void ComGlTextureDrawWithColourPure(_ComGlDxTexture* tex, float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  DrawOwn(tex, DRAW_PURE, colour);
}

void ComGlTextureDrawPartWithColour(_ComGlDxTexture* tex, float u_left, float v_top, float u_right,
                                    float v_bottom, float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  DrawRect(tex, DRAW_2D, u_left, v_top, u_right, v_bottom, colour);
}

void ComGlTextureDrawPartPureWithColour(_ComGlDxTexture* tex, float u_left, float v_top, float u_right,
                                        float v_bottom, float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  DrawRect(tex, DRAW_PURE, u_left, v_top, u_right, v_bottom, colour);
}

void ComGlTextureDrawAsBackground(_ComGlDxTexture* tex) {
  // Tested before entering the 2D mode, so the early return has no mode to leave.
  if (!Drawable(tex)) return;
  // The 2D mode does not nest, so the caller must not be in it already. Lighting is off while the
  // picture is drawn.
  ComGlMiscPrepareFor2D(1);
  // Covers the whole virtual screen. The rectangle stays in the record, so a texture also drawn
  // elsewhere must be positioned again.
  ComGlTexturePositionFloatRatioed(tex, 0, 0, 640, 480);
  ComGlTextureDraw(tex);
  ComGlMiscRestoreAfter2D();
}

void ComGlTexturePositionFloatRatioedAndDraw(_ComGlDxTexture* tex, float x, float y, float w, float h) {
  ComGlTexturePositionFloatRatioed(tex, x, y, w, h);
  ComGlTextureDraw(tex);
}

void ComGlTextureDraw4As1(_ComGlDxTexture* tl, _ComGlDxTexture* tr, _ComGlDxTexture* bl, _ComGlDxTexture* br,
                          float x, float y, float w, float h) {
  // All four are checked before the first is drawn, so a missing quarter never leaves a partial
  // picture.
  if (!tl || !tr || !bl || !br) {
    DebugError("ComGlTextureDraw4As1", "Invalid Parameters");
    return;
  }
  // Halved as floats so the quarters meet without a gap: a width of 641 gives 320.5 on both sides.
  float hw = w / 2.0f, hh = h / 2.0f;
  ComGlTexturePositionFloatRatioedAndDraw(tl, x, y, hw, hh);
  // For a 640 by 480 area at 0, 0 the right column starts at x 320 and the lower row at y 240.
  // Each texture keeps its quarter as its new position.
  ComGlTexturePositionFloatRatioedAndDraw(tr, x + hw, y, hw, hh);
  ComGlTexturePositionFloatRatioedAndDraw(bl, x, y + hh, hw, hh);
  ComGlTexturePositionFloatRatioedAndDraw(br, x + hw, y + hh, hw, hh);
}
