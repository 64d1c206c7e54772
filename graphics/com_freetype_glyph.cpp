// Glyph images of the text sheets: coverage from a FreeType bitmap, the
// resampling into the image, outline, shadow and blur. No state, no GL.
#include "graphics/com_freetype_glyph.h"

#include "core/com_misc_utils.h"

#include FT_BITMAP_H

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// Turns one glyph's grey coverage into luminance and alpha bytes. Coverage is first read row by
// row into a tightly packed array, then ComFreeTypeMakeGlyphImage picks the image size, resamples
// the coverage into it and runs the effect steps on the result in place. Those steps talk to each
// other through the image bytes alone: the outline classifies pixels by luminance, the shadow by
// alpha, and the blur smooths what both have left. Their order therefore decides the result.
constexpr int kMaxCoverageSide = 5000;
constexpr int kOutlineThreshold = 64;  // luminance from which a pixel is glyph
constexpr uint8_t kInterior = 255;     // outline level of pixels past the gradient
constexpr int kShadowAlphaLimit = 7;   // alpha up to which a pixel counts as transparent

// Clamps before the cast, because converting a float outside the byte range is undefined in C++.
// The fraction is dropped, not rounded: 99.9 gives 99.
uint8_t ToByte(float v) {
  if (v <= 0.0f) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(v);
}

// Lum, Alpha and direct indexing check no bounds, so neighbour loops ask here first.
bool Inside(const _CftGlyphImage& image, int x, int y) { return x >= 0 && y >= 0 && x < image.w && y < image.h; }

// The coverage resampled into the image rectangle at (x0, y0), iw x ih pixels.
void Resample(const _CftCoverage& c, int x0, int y0, int iw, int ih, _CftGlyphImage* image) {
  auto at = [&c](int x, int y) { return static_cast<float>(c.grey[static_cast<size_t>(y) * c.width + x]); };
  for (int j = 0; j < ih; j++) {
    // Maps the target row back to a source row plus a fraction. With 10 rows drawn 20 high, j = 5
    // gives fy = 2.5, so iy = 2 and dy = 0.5.
    float fy = static_cast<float>(j) * c.rows / ih;
    int iy = static_cast<int>(fy);
    float dy = fy - iy;
    for (int i = 0; i < iw; i++) {
      float fx = static_cast<float>(i) * c.width / iw;
      int ix = static_cast<int>(fx);
      float dx = fx - ix;
      float s00 = 0, s10 = 0, s01 = 0, s11 = 0;
      if (ix < c.width && iy < c.rows) {
        // On the last column or row the missing neighbour is replaced by a sample already read,
        // which keeps the index inside grey.
        bool last_col = ix + 1 >= c.width, last_row = iy + 1 >= c.rows;
        s00 = at(ix, iy);
        s10 = last_col ? s00 : at(ix + 1, iy);
        s01 = last_row ? s00 : at(ix, iy + 1);
        s11 = (last_col || last_row) ? s10 : at(ix + 1, iy + 1);
      }
      // The four weights add up to 1, but this is softer than bilinear filtering. Even with dx =
      // dy = 0 the sample itself weighs 0.5 and its right and lower neighbours 0.25 each, so a
      // lone 200 among zeros comes out as 100.
      float v = 0.5f * (s00 * ((1 - dx) + (1 - dy)) / 2 + s10 * ((1 - dy) + dx) / 2 + s01 * ((1 - dx) + dy) / 2 +
                        s11 * (dx + dy) / 2);
      uint8_t b = ToByte(v);
      // Two bytes per pixel; luminance and alpha both start as the coverage.
      size_t p = 2 * (static_cast<size_t>(y0 + j) * image->w + (x0 + i));
      image->la[p] = b;
      image->la[p + 1] = b;
    }
  }
}

// The outline factor of a pixel at level (1..n) of an n-wide gradient.
float OutlineFactor(int level, int n, const float* f) {
  float t = static_cast<float>(level) / n;
  if (t == 0.5f) return f[2];
  if (t < 0.5f) return (1 - 2 * t) * f[1] + 2 * t * f[2];
  float g = 2 * (t - 0.5f);
  return (1 - g) * f[2] + g * f[3];
}

}  // namespace

char ComFreeTypeIsCoverageUsable(int width, int rows) {
  return width >= 1 && width <= kMaxCoverageSide && rows >= 1 && rows <= kMaxCoverageSide;
}

// Writes to out only once the bitmap has been accepted and converted, so a 0 answer leaves it as
// it was.
char ComFreeTypeReadCoverage(FT_Library library, const FT_Bitmap* bitmap, _CftCoverage* out) {
  if (!bitmap || !out || !bitmap->buffer) return 0;
  if (!ComFreeTypeIsCoverageUsable(static_cast<int>(bitmap->width), static_cast<int>(bitmap->rows))) return 0;
  FT_Bitmap converted;
  FT_Bitmap_Init(&converted);
  const FT_Bitmap* src = bitmap;
  if (bitmap->pixel_mode != FT_PIXEL_MODE_GRAY) {
    if (!library || FT_Bitmap_Convert(library, bitmap, &converted, 1) != 0) {
      // A failed conversion may still have left something in converted, so it is released here
      // too.
      if (library) FT_Bitmap_Done(library, &converted);
      return 0;
    }
    src = &converted;
  }
  // Converted bitmaps can hold few grey levels. With num_grays 4 the maximum is 3, and a value of
  // 2 becomes 2 * 255 / 3 = 170. The lower bound of 1 prevents a division by zero.
  int max_value = std::max(1, static_cast<int>(src->num_grays) - 1);
  out->width = static_cast<int>(src->width);
  out->rows = static_cast<int>(src->rows);
  out->grey.assign(static_cast<size_t>(out->width) * out->rows, 0);
  // A negative pitch stores the bottom row first: the top row is the last one.
  const uint8_t* top = src->buffer;
  // With pitch -8 and 3 rows, top becomes buffer + 16, and the loop then reads offsets 16, 8 and
  // 0.
  if (src->pitch < 0) top -= static_cast<ptrdiff_t>(src->pitch) * (out->rows - 1);
  for (int y = 0; y < out->rows; y++) {
    const uint8_t* row = top + static_cast<ptrdiff_t>(src->pitch) * y;
    for (int x = 0; x < out->width; x++)
      out->grey[static_cast<size_t>(y) * out->width + x] =
          static_cast<uint8_t>(std::min(255, row[x] * 255 / max_value));
  }
  if (src == &converted) FT_Bitmap_Done(library, &converted);
  return 1;
}

void ComFreeTypeMakeGlyphImage(const _CftCoverage* coverage, int cell, const _ComFreeTypeCreationEffects& effects,
                               _CftGlyphImage* out) {
  if (!coverage || !ComFreeTypeIsCoverageUsable(coverage->width, coverage->rows)) {
    out->w = out->h = 2;
    // 2 x 2 pixels of two bytes each, fully transparent.
    out->la.assign(8, 0);
    return;
  }
  // These effects need room around the ink, so the image takes the full cell. A shadow alone does
  // not force this.
  bool whole_cell =
      effects.margin || effects.blur_lum_passes || effects.blur_alpha_passes || effects.outline_width;
  auto side = [&](int n) {
    return whole_cell ? cell : std::min(static_cast<int>(ComMiscGetClosestPowerOf2(static_cast<unsigned>(n))), cell);
  };
  out->w = side(coverage->width);
  out->h = side(coverage->rows);
  out->la.assign(static_cast<size_t>(out->w) * out->h * 2, 0);
  int m = effects.margin;
  // The margin is taken from both sides, the shadow offset from the right and bottom alone, where
  // the shadow falls. A 64 wide image with margin 2 and offset 3 leaves 57.
  int iw = out->w - 2 * m - effects.shadow_dx, ih = out->h - 2 * m - effects.shadow_dy;
  out->area_x = out->ink_x = m;
  out->area_y = out->ink_y = m;
  out->area_w = out->ink_w = iw;
  out->area_h = out->ink_h = ih;
  if (whole_cell && iw > 0 && ih > 0) {
    // Stretched to the whole cell, a stem under a pixel wide when drawn small
    // would fall between pixel centres.
    float k = std::min(static_cast<float>(iw) / coverage->width, static_cast<float>(ih) / coverage->rows);
    // At least one pixel remains, however thin the glyph becomes when scaled down.
    out->ink_w = std::max(1, static_cast<int>(coverage->width * k + 0.5f));
    out->ink_h = std::max(1, static_cast<int>(coverage->rows * k + 0.5f));
    out->ink_x = m + (iw - out->ink_w) / 2;
    out->ink_y = m + (ih - out->ink_h) / 2;
  }
  // When margin and shadow use up the image, it stays blank and the effects run on zeros.
  if (iw > 0 && ih > 0) Resample(*coverage, out->ink_x, out->ink_y, out->ink_w, out->ink_h, out);
  // The outline must precede the shadow, since a bright enough shadow pixel would otherwise be
  // classified as glyph.
  ComFreeTypeApplyOutline(out, effects);
  ComFreeTypeApplyShadow(out, effects);
  ComFreeTypeApplyBlur(out, effects.blur_lum_passes, effects.blur_alpha_passes);
}

void ComFreeTypeApplyOutline(_CftGlyphImage* image, const _ComFreeTypeCreationEffects& effects) {
  // Levels reach n + 1 below, so the cap of 253 keeps them at 254 or less, distinct from
  // kInterior.
  int n = std::min(effects.outline_width, static_cast<int>(kInterior) - 2);
  if (n <= 0) return;
  const int w = image->w, h = image->h;
  std::vector<uint8_t> level(static_cast<size_t>(w) * h, 0);
  auto lum_below = [&](int x, int y) { return image->Lum(x, y) < kOutlineThreshold; };
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (lum_below(x, y)) continue;
      // Glyph pixels on the image border count as edge, which also skips the neighbour test that
      // would read outside.
      bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (int dy = -1; dy <= 1 && !edge; dy++)
        for (int dx = -1; dx <= 1 && !edge; dx++) edge = lum_below(x + dx, y + dy);
      level[static_cast<size_t>(y) * w + x] = edge ? 1 : kInterior;
    }
  // Each pass grows the gradient one ring inwards over the eight neighbours. Writing in place
  // works because new pixels get l + 2, which this pass does not pick up.
  for (int l = 0; l < n; l++)
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        if (level[static_cast<size_t>(y) * w + x] != l + 1) continue;
        for (int dy = -1; dy <= 1; dy++)
          for (int dx = -1; dx <= 1; dx++) {
            if (!Inside(*image, x + dx, y + dy)) continue;
            uint8_t& nb = level[static_cast<size_t>(y + dy) * w + (x + dx)];
            if (nb == kInterior) nb = static_cast<uint8_t>(l + 2);
          }
      }
  const float* factors[2] = {effects.outline_lum, effects.outline_alpha};
  for (size_t p = 0; p < level.size(); p++) {
    int lv = level[p];
    // Pixels outside the glyph keep their bytes, and so does the ring numbered n + 1, just past
    // the gradient.
    if (lv == 0 || (lv != kInterior && lv >= n + 1)) continue;
    for (int c = 0; c < 2; c++) {
      float k = lv == kInterior ? factors[c][0] : OutlineFactor(lv, n, factors[c]);
      image->la[2 * p + c] = ToByte(image->la[2 * p + c] * k);
    }
  }
}

void ComFreeTypeApplyShadow(_CftGlyphImage* image, const _ComFreeTypeCreationEffects& effects) {
  const int sx = effects.shadow_dx, sy = effects.shadow_dy;
  if ((sx == 0 && sy == 0) || sx < 0 || sy < 0) return;
  // Sources are read from a copy. Reading the image being written would let a shadow pixel cast
  // its own shadow: with an offset of 2, ink at x = 10 would mark 12, then 14 and so on.
  const _CftGlyphImage copy = *image;
  for (int y = sy; y < image->h; y++)
    for (int x = sx; x < image->w; x++) {
      // A shadow needs ink at its source and a transparent target, so it does not cover the glyph.
      // Starting the loops at sx and sy keeps the source coordinates from going negative.
      if (copy.Alpha(x - sx, y - sy) <= kShadowAlphaLimit || copy.Alpha(x, y) > kShadowAlphaLimit) continue;
      size_t p = 2 * (static_cast<size_t>(y) * image->w + x);
      image->la[p] = ToByte(copy.Lum(x - sx, y - sy) * effects.shadow_lum);
      image->la[p + 1] = ToByte(copy.Alpha(x - sx, y - sy) * effects.shadow_alpha);
    }
}

// Luminance and alpha are blurred separately with their own pass counts, so one can spread further
// than the other.
void ComFreeTypeApplyBlur(_CftGlyphImage* image, int lum_passes, int alpha_passes) {
  static constexpr float kWeight[3][3] = {{0.25f, 0.5f, 0.25f}, {0.5f, 1.0f, 0.5f}, {0.25f, 0.5f, 0.25f}};
  const int w = image->w, h = image->h;
  for (int c = 0; c < 2; c++) {
    int passes = c == 0 ? lum_passes : alpha_passes;
    for (int pass = 0; pass < passes; pass++) {
      std::vector<uint8_t> before;
      try {
        before.resize(static_cast<size_t>(w) * h);
      } catch (const std::bad_alloc&) {
        continue;  // no work buffer: the pass is skipped
      }
      // The channel is copied because each pixel needs its neighbours' values from before this
      // pass.
      for (size_t p = 0; p < before.size(); p++) before[p] = image->la[2 * p + c];
      for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
          float sum = 0, weight = 0;
          for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
              if (!Inside(*image, x + dx, y + dy)) continue;
              float k = kWeight[dy + 1][dx + 1];
              sum += k * before[static_cast<size_t>(y + dy) * w + (x + dx)];
              weight += k;
            }
          // Dividing by the weight actually used keeps borders from darkening: it is 4 inside and
          // 2.25 in a corner. A lone 200 among zeros inside becomes 50.
          image->la[2 * (static_cast<size_t>(y) * w + x) + c] = ToByte(sum / weight);
        }
    }
  }
}

// 26.6 fixed point has 64 steps per unit: size 12 with 0.5 extra gives 800. Any smaller fraction
// is cut off.
long ComFreeTypeCharHeight26d6(int size, float extra_height) {
  return static_cast<long>((static_cast<float>(size) + extra_height) * 64.0f);
}
