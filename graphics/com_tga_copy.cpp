// TGA data: scaled and blended copies between data buffers, from a texture's
// pixel copy (R, G, B, A bytes, rows from the bottom, image.width pixels a row)
// into data, and back into a texture. No state.
#include "core/com_debug.h"
#include "core/com_math.h"
#include "graphics/com_tga.h"
#include "graphics/com_tga_internal.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace {

// Copies pixels by walking the destination rectangle, picking a source pixel by scaling the index
// down, and letting MixData or MixTexture join it with the pixel already there. Data words hold
// alpha in the top byte, then red, green and blue down to bit 0, so the texture's bytes are
// reordered on the way in and out. Callers count y from the top, while rows are stored from the
// bottom. The way back overwrites a texture's pixel copy and sends it to GL again if it was
// uploaded. The checks precede the first write, so a refused call returns 0 with its target
// unchanged.
uint32_t Channel(uint32_t word, int shift) { return word >> shift & 0xFF; }

// The three colour channels of s and d mixed by f (0..255), the destination's
// alpha kept. separate: each term divided by 255 on its own, else the sum once.
uint32_t BlendColour(uint32_t s, uint32_t d, uint32_t f, bool separate) {
  // f must not pass 255, or 255 - f wraps around as unsigned.
  uint32_t out = d & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t sc = Channel(s, shift), dc = Channel(d, shift);
    // The two roundings differ: s = d = 100 with f = 128 gives 50 + 49 = 99 when separate, but
    // 25500 / 255 = 100 as one sum.
    uint32_t c = separate ? sc * f / 255 + dc * (255 - f) / 255 : (sc * f + dc * (255 - f)) / 255;
    out |= std::min(c, 255u) << shift;
  }
  return out;
}

uint32_t SmallestColour(uint32_t w) { return std::min({Channel(w, 0), Channel(w, 8), Channel(w, 16)}); }

// One data-to-data pixel by mode.
uint32_t MixData(uint32_t s, uint32_t d, int mode, char alpha_only) {
  // alpha_only wins over mode: the colour stays and only the alpha is taken from the source.
  if (alpha_only) return (d & 0x00FFFFFFu) | (s & 0xFF000000u);
  const uint32_t sa = Channel(s, 24);
  switch (mode) {
    case 1: return (s & 0x00FFFFFFu) | (d & 0xFF000000u);
    case 3: return BlendColour(s, d, sa, true);
    // The weight comes from the colour, not the alpha: white (smallest channel 255) replaces the
    // destination's colour, while pure red (smallest 0) leaves it. Mode 5 turns this round, so
    // that white leaves it and black replaces it.
    case 4: return BlendColour(s, d, SmallestColour(s), false);
    case 5: return BlendColour(s, d, 255 - SmallestColour(s), false);
    // Unlike mode 3, an opaque source is copied whole, its alpha included; a partly transparent
    // one keeps the destination's alpha.
    case 6: return sa == 0 ? d : sa < 255 ? BlendColour(s, d, sa, true) : s;
    default: return s;
  }
}

// The blend alpha of a texture pixel with alpha sa (above 0) and colour r, g, b.
uint32_t TextureBlendAlpha(int mode, float factor, uint32_t sa, uint32_t r, uint32_t g, uint32_t b) {
  // The brightest channel scales the alpha, so black becomes transparent: sa 200, factor 0.5 and a
  // brightest channel of 255 give 100. Mode 8 scales by the distance from white instead. Both come
  // before the factor tests below, so -1 has no special meaning for them.
  if (mode == 7) return ComTgaLowByte(static_cast<double>(sa) * factor * std::max({r, g, b}) / 255.0);
  if (mode == 8) return ComTgaLowByte(static_cast<double>(sa) * factor * (255 - std::min({r, g, b})) / 255.0);
  // Only a factor strictly between 0 and 1 scales: 200 x 0.25 gives 50. A factor of 0 or 1 falls
  // through to the plain alpha, and -1 inverts it.
  if (factor > 0 && factor < 1) return static_cast<uint32_t>(ComMathRound(static_cast<float>(sa) * factor)) & 0xFF;
  if (factor == -1) return 255 - sa;
  return sa;
}

// One texture-to-data pixel by mode; rgba the texture pixel's bytes.
uint32_t MixTexture(const uint8_t* rgba, uint32_t d, int mode, float factor) {
  const uint32_t r = rgba[0], g = rgba[1], b = rgba[2], sa = rgba[3];
  // Mode 0 keeps the destination's alpha here, whereas in MixData it copies the whole word; mode 2
  // is the full copy for textures.
  if (mode == 0 || mode == 1) return ComTgaWord(r, g, b, Channel(d, 24));
  if (mode == 2) return ComTgaWord(r, g, b, sa);
  if (sa == 0) return d;
  const uint32_t a = TextureBlendAlpha(mode, factor, sa, r, g, b);
  // Each term is divided on its own, as in BlendColour with separate set.
  auto mix = [a](uint32_t s, uint32_t dc) { return std::min(s * a / 255 + dc * (255 - a) / 255, 255u); };
  const uint32_t da = Channel(d, 24);
  // The destination's alpha grows by the share a of itself, capped at full: da 100 with a 128
  // gives 150, and da 0 stays 0.
  const float v = (static_cast<float>(a) / 255.0f) * (static_cast<float>(da) / 255.0f) + static_cast<float>(da) / 255.0f;
  const uint32_t alpha = v > 1.0f ? 255 : static_cast<uint32_t>(v * 255.0f);
  return ComTgaWord(mix(r, Channel(d, 16)), mix(g, Channel(d, 8)), mix(b, Channel(d, 0)), alpha);
}

// A created 32-bit texture whose image_w x image_h lie inside its pixel copy.
bool TexturePixelsOk(const _ComGlDxTexture* t) {
  // The bit depth is not tested here; callers check bpp themselves before they step through pixels
  // of 4 bytes.
  return t->created && t->image.pixels && t->image_w >= 1 && t->image_h >= 1 && t->image_w <= t->image.width &&
         t->image_h <= t->image.height;
}

const uint8_t* TexturePixel(const _ComGlDxTexture* t, int x, int stored_row) {
  // Rows are image.width apart, not image_w, as the pixel copy may be wider than the picture.
  return t->image.pixels + (static_cast<size_t>(stored_row) * t->image.width + x) * 4;
}

// A rectangle at (x, y) of w x h inside a side_w x side_h picture, compared by
// subtraction so that no sum passes the integer limit.
bool RectInside(int x, int y, int w, int h, int side_w, int side_h) {
  // A negative w or h would pass, so callers refuse sizes below 1 first.
  return x >= 0 && y >= 0 && w <= side_w - x && h <= side_h - y;
}

}  // namespace

char ComTgaFillDataFromData(int fx, int fy, int fw, int fh, const _ComTgaData* src, int tx, int ty, int tw, int th,
                            _ComTgaData* dst, char flip_x, char flip_y, int mode, char alpha_only) {
  const char* name = "ComTgaFillDataFromData";
  if (!src || !dst) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  // A negative size means the whole side, while 0 is refused below. The start is not deducted: fx
  // 5 with fw -1 fails the rectangle test.
  if (fw < 0) fw = src->width;
  if (fh < 0) fh = src->height;
  if (tw < 0) tw = dst->width;
  if (th < 0) th = dst->height;
  if (tw < 1 || th < 1 || fw < 1 || fh < 1) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  if (!ComTgaDataOk(src)) {
    DebugError(name, "Invalid source");
    return 0;
  }
  if (!ComTgaDataOk(dst)) {
    DebugError(name, "Invalid dest");
    return 0;
  }
  if (!RectInside(fx, fy, fw, fh, src->width, src->height) || !RectInside(tx, ty, tw, th, dst->width, dst->height)) {
    DebugError(name, "Invalid sizes");
    return 0;
  }
  for (int j = 0; j < th; j++) {
    // Takes the lower source row without smoothing: fh 2 spread over th 4 reads rows 0, 0, 1, 1.
    const int oj = static_cast<int>(static_cast<float>(j) * static_cast<float>(fh) / static_cast<float>(th));
    // Unflipped, this starts at the rectangle's bottom row and goes up; flipped, it starts at its
    // top row and goes down, staying inside the same rectangle.
    const int row = flip_y ? src->height - 1 - fy - oj : src->height - fh - fy + oj;
    // The stored row of the rectangle's bottom edge plus j: height 10, ty 2 and th 3 fill stored
    // rows 5 to 7, where row 9 is the top.
    uint32_t* out = dst->pixels + static_cast<size_t>(dst->height - th - ty + j) * dst->width + tx;
    for (int i = 0; i < tw; i++) {
      const int oi = static_cast<int>(static_cast<float>(i) * static_cast<float>(fw) / static_cast<float>(tw));
      const int col = flip_x ? fx + fw - 1 - oi : fx + oi;
      out[i] = MixData(src->pixels[static_cast<size_t>(row) * src->width + col], out[i], mode, alpha_only);
    }
  }
  return 1;
}

char ComGlTgaFillDataFromTexture(int fx, int fy, int fw, int fh, const _ComGlDxTexture* tex, int tx, int ty, int tw,
                                 int th, _ComTgaData* dst, char flip_x, char flip_y, int mode, float factor) {
  const char* name = "ComGlTgaFillDataFromTexture";
  // Negative sizes have no whole-side meaning here and are refused.
  if (!tex || !dst || tw < 1 || th < 1 || fw < 1 || fh < 1) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  // The upload is required although the pixels are read from the copy in memory; no GL call is
  // made.
  if (!TexturePixelsOk(tex) || !tex->image.uploaded) {
    DebugError(name, "Invalid texture");
    return 0;
  }
  if (!ComTgaDataOk(dst)) {
    DebugError(name, "Invalid data");
    return 0;
  }
  if (!RectInside(fx, fy, fw, fh, tex->image_w, tex->image_h) || !RectInside(tx, ty, tw, th, dst->width, dst->height)) {
    DebugError(name, "Invalid sizes");
    return 0;
  }
  if (tex->image.bpp != 32) {
    DebugError(name, "Unsupported bpp: %d", tex->image.bpp);
    return 0;
  }
  const int iw = tex->image_w, ih = tex->image_h;
  for (int j = 0; j < th; j++) {
    // The cap keeps the row inside the picture even if the float division rounds up.
    int sy = std::min(ih - fh - fy + static_cast<int>(static_cast<float>(fh) * static_cast<float>(j) /
                                                      static_cast<float>(th)),
                      ih - 1);
    // Mirrors over the whole picture, not the rectangle as the data-to-data copy does: with ih 10,
    // row 2 becomes row 7. Only the value 1 flips.
    if (flip_y == 1) sy = ih - 1 - sy;
    uint32_t* out = dst->pixels + static_cast<size_t>(dst->height - th - ty + j) * dst->width + tx;
    for (int i = 0; i < tw; i++) {
      int sx = std::min(fx + static_cast<int>(static_cast<float>(i) * static_cast<float>(fw) / static_cast<float>(tw)),
                        iw - 1);
      if (flip_x == 1) sx = iw - 1 - sx;
      out[i] = MixTexture(TexturePixel(tex, sx, sy), out[i], mode, factor);
    }
  }
  return 1;
}

char ComTgaFillDataFromTexture(int fx, int fy, int fw, int fh, const _ComGlDxTexture* tex, int tx, int ty, int tw,
                               int th, _ComTgaData* dst, char flip_x, char flip_y, int mode, float factor) {
  return ComGlTgaFillDataFromTexture(fx, fy, fw, fh, tex, tx, ty, tw, th, dst, flip_x, flip_y, mode, factor);
}

char ComGlTgaFillTextureWithTgaData(const _ComTgaData* data, _ComGlDxTexture* tex) {
  const char* name = "ComGlTgaFillTextureWithTgaData";
  if (!tex || !tex->created || !ComTgaDataOk(data)) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  if (!TexturePixelsOk(tex)) {
    DebugError(name, "Invalid texure");
    return 0;
  }
  // There is no scaling in this direction, so the sides must match the picture's exactly.
  if (data->width != tex->image_w || data->height != tex->image_h || data->bpp != tex->image.bpp) {
    DebugError(name, "Incompatible texure and data");
    return 0;
  }
  if (tex->image.bpp != 32) {
    DebugError(name, "Unsupported bpp: %d", tex->image.bpp);
    return 0;
  }
  _ComGlTextureImage* image = &tex->image;
  for (int y = 0; y < data->height; y++) {
    // Both sides store rows in the same order, so y needs no turning, but each has its own row
    // length; pixels of the copy beyond image_w keep their old content.
    uint8_t* out = image->pixels + static_cast<size_t>(y) * image->width * 4;
    const uint32_t* in = data->pixels + static_cast<size_t>(y) * data->width;
    for (int x = 0; x < data->width; x++, out += 4) {
      out[0] = static_cast<uint8_t>(Channel(in[x], 16));
      out[1] = static_cast<uint8_t>(Channel(in[x], 8));
      out[2] = static_cast<uint8_t>(Channel(in[x], 0));
      out[3] = static_cast<uint8_t>(Channel(in[x], 24));
    }
  }
  // A texture not yet uploaded gets only its pixel copy changed, and the call still succeeds.
  if (image->uploaded) {
    glBindTexture(GL_TEXTURE_2D, image->gl_name);
    // Sends the whole copy, padding included, and so needs a current GL context. The unbinding
    // after it means that a caller's own 2D texture binding is lost.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  return 1;
}

char ComTgaFillTextureWithTgaData(const _ComTgaData* data, _ComGlDxTexture* tex) {
  return ComGlTgaFillTextureWithTgaData(data, tex);
}

char ComGlTgaUpdateTexCharBufferFromGlTexture(const _ComGlDxTexture* tex, void* buffer, unsigned long size) {
  const char* name = "ComGlTgaUpdateTexCharBufferFromGlTexture";
  if (!tex || !buffer || size == 0) {
    DebugError(name, "Invalid parameters");
    return 0;
  }
  if (!TexturePixelsOk(tex)) {
    DebugError(name, "Invalid texure");
    return 0;
  }
  if (tex->image.bpp != 32) {
    DebugError(name, "Unsupported bpp: %d", tex->image.bpp);
    return 0;
  }
  const int w = tex->image_w, h = tex->image_h;
  // The buffer is packed without row padding: 64 x 32 needs 8192 bytes. Any bytes beyond that are
  // left alone.
  if (size < static_cast<unsigned long>(w) * h * 4) {
    DebugError(name, "Buffer too small [%lu] for [%d,%d]", size, w, h);
    return 0;
  }
  uint8_t* out = static_cast<uint8_t*>(buffer);
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++, out += 4) {
      const uint8_t* p = TexturePixel(tex, x, y);
      const uint32_t word = ComTgaWord(p[0], p[1], p[2], p[3]);
      // memcpy because the caller's buffer need not be aligned for 32-bit words; the byte order is
      // the machine's own.
      std::memcpy(out, &word, 4);
    }
  }
  return 1;
}
