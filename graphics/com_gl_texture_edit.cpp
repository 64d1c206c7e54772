// Pixel operations on a texture's kept pixel copy (set, invert, multiply, power,
// alpha copy, scaled part copy, screen capture); each successful edit uploads
// the whole image again. Rectangles are in image pixels with y from the top row;
// the copy is stored bottom row first. No state.
#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_texture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

GLenum FormatOf(const _ComGlTextureImage* image) { return image->bpp == 32 ? GL_RGBA : GL_RGB; }

// The whole image into its GL texture (nothing for an image that was never uploaded).
void Reupload(_ComGlTextureImage* image) {
  // An image not yet uploaded keeps its edited pixels only in memory. The editing functions still
  // return 1 in that case, because this skip is not reported to them.
  if (!image->uploaded) return;
  glBindTexture(GL_TEXTURE_2D, image->gl_name);
  GLenum format = FormatOf(image);
  // Level 0 is replaced at the full image.width by image.height, not at image_w by image_h, so the
  // pixel copy must hold that many pixels at bpp / 8 bytes each. The internal format follows the
  // same bpp, so a 24 bpp image is uploaded without alpha.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image->width, image->height, 0, format,
               GL_UNSIGNED_BYTE, image->pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The null test comes first so that callers may pass a null texture straight in. It does not look
// at uploaded, so a texture can be edited before it has a GL copy.
bool HasPixels(const _ComGlDxTexture* t) { return t && t->created && t->image.pixels; }

// The texture's image_w x image_h must lie inside its pixel copy.
bool ImageSizeFits(const _ComGlDxTexture* t) {
  return t->image_w >= 0 && t->image_h >= 0 && t->image_w <= t->image.width && t->image_h <= t->image.height;
}

// Checks a rectangle (negative sizes: the whole side) against image_w x image_h.
bool FixRect(const _ComGlDxTexture* t, int x, int y, int* w, int* h) {
  // Sizes are replaced in the caller's variables, which the later loops then use. A whole-side
  // width passes the final test only with x at 0, because x must not exceed image_w - w.
  if (*w < 0) *w = t->image_w;
  if (*h < 0) *h = t->image_h;
  // This has to come before the subtraction below: it guarantees that image_w and image_h are not
  // negative and that an accepted rectangle also lies inside the pixel copy. For image_w 64, x 10
  // and w 60, the test 10 <= 4 fails and the rectangle is refused.
  if (!ImageSizeFits(t)) return false;
  // Compared by subtraction, so that no sum passes the integer limit.
  return x >= 0 && *w > 0 && x <= t->image_w - *w && y >= 0 && *h > 0 && y <= t->image_h - *h;
}

// The row counts from the bottom of the picture and the stride is image.width, even when image_w
// is smaller. With width 64 at 32 bpp, column 3 of row 2 is at byte (2 * 64 + 3) * 4 = 524.
// Nothing is range checked here, so callers must pass their rectangle through FixRect first.
uint8_t* PixelAt(_ComGlTextureImage* image, int column, int stored_row) {
  return image->pixels + (static_cast<size_t>(stored_row) * image->width + column) * (image->bpp / 8);
}

// A value of 0 or more as a byte: above 255 it saturates, clamped before the
// conversion so that no huge value wraps.
uint8_t SaturatedByte(double p) { return p > 255.0 ? 255 : static_cast<uint8_t>(p); }

// A negative factor (or NaN) leaves the byte as it is.
uint8_t TransformByte(int mode, uint8_t byte, float v) {
  // Written as a negated comparison because NaN fails every comparison; a plain v < 0 would let it
  // through to the conversions.
  if (!(v >= 0)) return byte;
  switch (mode) {
    case 0:
      // The fraction is cut, not rounded: 0.5 gives 127.5 and is stored as 127.
      return SaturatedByte(static_cast<double>(v) * 255.0);
    case 1:
      return v == 1.0f ? static_cast<uint8_t>(255 - byte) : byte;
    case 2:
      // With a factor of 1.5, byte 100 becomes 150, while 200 would become 300 and is held at 255.
      return SaturatedByte(byte * static_cast<double>(v));
    case 3:
      // The byte is scaled to 0..1 first, so 0 and 255 stay fixed for any positive finite exponent
      // and only the values between them move. Exponent 2 turns 128 into 64. Exponent 0 turns
      // every byte into 255, including 0.
      return SaturatedByte(std::pow(byte / 255.0, static_cast<double>(v)) * 255.0);
    default:
      return byte;
  }
}

}  // namespace

void ComGlTextureUploadAgain(_ComGlDxTexture* tex) {
  if (HasPixels(tex)) Reupload(&tex->image);
}

char ComGlTextureTransformPixels(_ComGlDxTexture* tex, int mode, int x, int y, int w, int h, float r, float g,
                                 float b, float a) {
  const char* name = "ComGlTextureTransformPixels";
  if (!HasPixels(tex)) {
    DebugError(name, "Texture not ok");
    return 0;
  }
  _ComGlTextureImage* image = &tex->image;
  if (image->bpp != 24 && image->bpp != 32) {
    DebugError(name, "Unsupported bpp [%d]", image->bpp);
    return 0;
  }
  if (!FixRect(tex, x, y, &w, &h)) {
    DebugError(name, "Invalid sizes");
    return 0;
  }
  // The order matches the R, G, B, A bytes of a pixel. At 24 bpp only three channels are visited,
  // so the value for a is ignored.
  const float values[4] = {r, g, b, a};
  const int channels = image->bpp / 8;
  // Turns y from the top into stored rows from the bottom. With image_h 64, y 10 and h 4, the loop
  // covers stored rows 50 to 53, and row 53 is the rectangle's top row.
  for (int row = tex->image_h - y - h; row <= tex->image_h - y - 1; row++) {
    for (int col = x; col < x + w; col++) {
      uint8_t* p = PixelAt(image, col, row);
      for (int c = 0; c < channels; c++) p[c] = TransformByte(mode, p[c], values[c]);
    }
  }
  Reupload(image);
  return 1;
}

char ComGlTextureSetPartColour(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g, float b,
                               float a) {
  return ComGlTextureTransformPixels(tex, 0, x, y, w, h, r, g, b, a);
}

char ComGlTextureClearTexturePart(_ComGlDxTexture* tex, int x, int y, int w, int h) {
  // Zero counts as a value to write, not as a channel to skip, so at 32 bpp the alpha is cleared
  // along with the colour.
  return ComGlTextureTransformPixels(tex, 0, x, y, w, h, 0, 0, 0, 0);
}

char ComGlTextureInvertTexturePart(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g, float b,
                                   float a) {
  return ComGlTextureTransformPixels(tex, 1, x, y, w, h, r, g, b, a);
}

char ComGlTextureMultiplyTextPartColour(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g,
                                        float b, float a) {
  return ComGlTextureTransformPixels(tex, 2, x, y, w, h, r, g, b, a);
}

char ComGlTexturePowerTextPartColour(_ComGlDxTexture* tex, int x, int y, int w, int h, float r, float g, float b,
                                     float a) {
  return ComGlTextureTransformPixels(tex, 3, x, y, w, h, r, g, b, a);
}

char ComGlTextureCopyAlphaChannelFromTexture(_ComGlDxTexture* src, _ComGlDxTexture* dst) {
  const char* name = "ComGlTextureCopyAlphaChannelFromTexture";
  if (!HasPixels(src) || !HasPixels(dst)) {
    DebugError(name, "No texture");
    return 0;
  }
  if (src->image.bpp != dst->image.bpp) {
    DebugError(name, "Texture bpps not the same");
    return 0;
  }
  if (src->image_w != dst->image_w || src->image_h != dst->image_h) {
    DebugError(name, "Texture sizes not the same");
    return 0;
  }
  // The copy below runs through the pixels with one flat index and no row stride. That is only
  // right when both images fill their pixel copies completely; otherwise rows would drift apart.
  if (src->image_w != src->image.width || src->image_h != src->image.height || dst->image_w != dst->image.width ||
      dst->image_h != dst->image.height) {
    DebugError(name, "Texture error");
    return 0;
  }
  if (src->image.bpp != 32) {
    DebugError(name, "Source Texture bpp %d not 32", src->image.bpp);
    return 0;
  }
  const size_t count = static_cast<size_t>(src->image_w) * src->image_h;
  for (size_t i = 0; i < count; i++) dst->image.pixels[4 * i + 3] = src->image.pixels[4 * i + 3];
  Reupload(&dst->image);
  return 1;
}

char ComGlTextureCopyPartToAnotherTexture(_ComGlDxTexture* from, _ComGlDxTexture* to, int fx, int fy, int fw,
                                          int fh, int tx, int ty, int tw, int th, char blend) {
  const char* name = "ComGlTextureCopyPartToAnotherTexture";
  if (!HasPixels(from)) {
    DebugError(name, "From texture not ok");
    return 0;
  }
  if (!HasPixels(to)) {
    DebugError(name, "To texture not ok");
    return 0;
  }
  const int fbpp = from->image.bpp, tbpp = to->image.bpp;
  if (fbpp != 24 && fbpp != 32) {
    DebugError(name, "BPP %d (from) not supported", fbpp);
    return 0;
  }
  if (tbpp != 24 && tbpp != 32) {
    DebugError(name, "BPP %d (to) not supported", tbpp);
    return 0;
  }
  if (!FixRect(from, fx, fy, &fw, &fh)) {
    DebugError(name, "Invalid from sizes");
    return 0;
  }
  if (!FixRect(to, tx, ty, &tw, &th)) {
    DebugError(name, "Invalid to sizes");
    return 0;
  }
  // A 24 bpp source has no alpha to give a 32 bpp target. The pairs left are 32 to 32, 32 to 24
  // and 24 to 24.
  if (fbpp == 24 && tbpp != 24) {
    DebugError(name, "From BPP 24, To BPP %d not supported", tbpp);
    return 0;
  }
  const int from_bottom = from->image_h - fy - fh, to_bottom = to->image_h - ty - th;
  for (int j = 0; j < th; j++) {
    // Picks the nearest lower source row, without filtering. Scaling 4 rows to 8 reads rows 0, 0,
    // 1, 1, 2, 2, 3, 3. As j stays below th, the offset never reaches fh, and the wide product
    // cannot overflow an int.
    const int src_row = from_bottom + static_cast<int>(static_cast<long long>(fh) * j / th);
    for (int i = 0; i < tw; i++) {
      const int src_col = fx + static_cast<int>(static_cast<long long>(fw) * i / tw);
      const uint8_t* s = PixelAt(&from->image, src_col, src_row);
      uint8_t* d = PixelAt(&to->image, tx + i, to_bottom + j);
      if (fbpp == 24 || !blend) {
        // Four bytes are copied only when both sides have alpha; a 32 bpp source loses its alpha
        // in a 24 bpp target.
        std::memcpy(d, s, (fbpp == 32 && tbpp == 32) ? 4 : 3);
        continue;
      }
      const int alpha = s[3];
      if (alpha == 0) continue;
      if (alpha == 255) {
        std::memcpy(d, s, tbpp == 32 ? 4 : 3);
        continue;
      }
      // Both products are cut separately, so a result can be slightly low: source 200 over 100 at
      // alpha 128 gives 100 + 49 = 149.
      for (int c = 0; c < 3; c++) d[c] = static_cast<uint8_t>(std::min(s[c] * alpha / 255 + d[c] * (255 - alpha) / 255, 255));
      // Keeps the larger alpha, so blending never makes a target pixel more transparent.
      if (tbpp == 32) d[3] = static_cast<uint8_t>(std::max<int>(d[3], alpha));
    }
  }
  Reupload(&to->image);
  return 1;
}

char ComGlTextureUpdateFromScreen(int x, int y, int w, int h, _ComGlDxTexture* tex) {
  const char* name = "ComGlTextureUpdateFromScreen";
  if (!HasPixels(tex)) {
    DebugError(name, "No texture");
    return 0;
  }
  _ComGlTextureImage* image = &tex->image;
  // A mismatch is only logged. The limit that refuses a capture is the size of the pixel copy,
  // checked further down.
  if (w != tex->image_w || h != tex->image_h)
    DebugWarning(name, "Not tested for portions of textures. Check result. Continuing ...");
  if (image->bpp != 24 && image->bpp != 32) {
    DebugError(name, "BPP %d not supported", image->bpp);
    return 0;
  }
  // The capture must fit the pixel copy.
  if (w < 1 || h < 1 || w > image->width || h > image->height) {
    DebugError(name, "Invalid sizes");
    return 0;
  }
  const GLenum format = FormatOf(image);
  glBindTexture(GL_TEXTURE_2D, image->gl_name);
  glFlush();
  // A full-size capture redefines the texture level, while a smaller one overwrites only the block
  // at texel 0, 0, the bottom left of the picture. GL counts window rows from the bottom, hence
  // HEIGHT - y - h for the lowest captured row.
  if (w == image->width && h == image->height)
    glCopyTexImage2D(GL_TEXTURE_2D, 0, format, x, HEIGHT - y - h, w, h, 0);
  else
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, HEIGHT - y - h, w, h);
  // Here data flows from GL back into the pixel copy, so no upload follows. The whole level is
  // read, which also overwrites any edits in the copy that were not uploaded.
  glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, image->pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  return 1;
}
