// Blur, mask growth, distance fields, bevels, lighting of height maps and
// shadows. No state.
#include "tools/common/raster_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One box pass along one axis of interleaved float planes: count lines of n
// samples, each sample channels floats, samples step apart within a line
// and lines line_step apart.
void BoxPass(float* data, int lines, int n, int channels, size_t step, size_t line_step, int radius, bool wrap,
             std::vector<float>& scratch) {
  // A radius of 0 or less leaves the data untouched, which GaussianPlanes relies on when one of
  // its three radii comes out as 0.
  if (radius <= 0 || n <= 0) return;
  // The results of a line are held here until every channel is done, because the running sum still
  // has to subtract samples that an in-place write would already have replaced.
  scratch.resize(static_cast<size_t>(n) * channels);
  float inv = 1.0f / (2 * radius + 1);
  // Maps positions beyond the line back onto it. With n = 5, position -1 reads sample 4 when
  // wrapping and sample 0 otherwise; the remainder of a negative number is negative in C++, hence
  // the added n.
  auto index = [n, wrap](int i) {
    if (wrap) {
      i %= n;
      return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
  };
  for (int line = 0; line < lines; line++) {
    float* base = data + line * line_step;
    for (int c = 0; c < channels; c++) {
      float sum = 0;
      // The full window is summed only for sample 0. Without wrap and with radius 1 this gives
      // twice the first sample plus the second.
      for (int i = -radius; i <= radius; i++) sum += base[index(i) * step + c];
      for (int i = 0; i < n; i++) {
        scratch[static_cast<size_t>(i) * channels + c] = sum * inv;
        // Slides the window on by one sample, so the cost per sample doesn't depend on the radius.
        // With radius 1, after sample 4 (window 3..5) sample 6 enters and sample 3 leaves.
        sum += base[index(i + radius + 1) * step + c] - base[index(i - radius) * step + c];
      }
    }
    for (int i = 0; i < n; i++)
      for (int c = 0; c < channels; c++) base[i * step + c] = scratch[static_cast<size_t>(i) * channels + c];
  }
}

// A square box separates into a row pass and a column pass. The second call swaps step and
// line_step, so that the same routine walks down the columns of the rows just blurred.
void BoxBlurPlanes(float* data, int w, int h, int channels, int radius, bool wrap) {
  std::vector<float> scratch;
  BoxPass(data, h, w, channels, channels, static_cast<size_t>(w) * channels, radius, wrap, scratch);
  BoxPass(data, w, h, channels, static_cast<size_t>(w) * channels, channels, radius, wrap, scratch);
}

// Radii of three box passes that together approximate a Gaussian of sigma.
void GaussianBoxes(float sigma, int radii[3]) {
  // The ideal width of three equal boxes is seldom an odd whole number, so the passes mix the odd
  // widths just below and above it, and m says how many take the lower one. For sigma 2, ideal is
  // 4.12, the widths are 3 and 5, m = 1.5 rounds to 2, and the radii are 1, 1 and 2.
  float ideal = std::sqrt(12.0f * sigma * sigma / 3.0f + 1.0f);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) lower--;
  int upper = lower + 2;
  float m = (12.0f * sigma * sigma - 3.0f * lower * lower - 12.0f * lower - 9.0f) / (-4.0f * lower - 4.0f);
  int mi = static_cast<int>(std::lround(m));
  for (int i = 0; i < 3; i++) radii[i] = ((i < mi ? lower : upper) - 1) / 2;
}

void GaussianPlanes(float* data, int w, int h, int channels, float sigma, bool wrap) {
  if (sigma <= 0.0f) return;
  int radii[3];
  GaussianBoxes(sigma, radii);
  for (int r : radii) BoxBlurPlanes(data, w, h, channels, r, wrap);
}

// Squared distance transform of one line (Felzenszwalb and Huttenlocher): d[q]
// is the least (q - p)^2 + f[p]. Large f values stand for "no feature".
void DistanceLine(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
  // v lists the positions whose parabolas form the lower envelope, and parabola v[k] is the lowest
  // from z[k] to z[k + 1]. n must be at least 1, since the first entries are written
  // unconditionally.
  v.resize(n);
  z.resize(n + 1);
  const float inf = std::numeric_limits<float>::infinity();
  // Where the parabolas rooted at q and p meet. Callers pass q > p, which keeps the divisor
  // positive. With equal f at 0 and 4 the result is 16 / 8 = 2, the midpoint.
  auto cross = [f](int q, int p) {
    return ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.0f * (q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -inf;
  z[1] = inf;
  for (int q = 1; q < n; q++) {
    // If the new parabola overtakes the last one at or before the point where that one begins, the
    // last is nowhere lowest and is dropped, then the one before it is tested.
    float s = cross(q, v[k]);
    while (s <= z[k]) {  // z[0] is minus infinity, so k stays at 0 or above
      k--;
      s = cross(q, v[k]);
    }
    k++;
    v[k] = q;
    z[k] = s;
    z[k + 1] = inf;
  }
  k = 0;
  // Both q and the envelope boundaries increase, so k never has to move back and the whole line
  // takes linear time.
  for (int q = 0; q < n; q++) {
    while (z[k + 1] < q) k++;
    float dq = static_cast<float>(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distance from every pixel centre of a w x h grid to the nearest
// feature pixel (infinite when there is none).
std::vector<float> SquaredDistance(const std::vector<bool>& feature, int w, int h) {
  // Finite on purpose: DistanceLine subtracts f values from each other, and infinity minus
  // infinity would be NaN. Without any feature the result stays near this size, which callers
  // clamp.
  const float big = 1e20f;
  std::vector<float> grid(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < grid.size(); i++) grid[i] = feature[i] ? 0.0f : big;
  std::vector<float> f(std::max(w, h)), d(std::max(w, h));
  std::vector<int> v;
  std::vector<float> z;
  // A squared distance is the sum of its x and y parts, so the columns can be solved first and
  // their results then serve as the f values of the row pass.
  for (int x = 0; x < w; x++) {
    for (int y = 0; y < h; y++) f[y] = grid[static_cast<size_t>(y) * w + x];
    DistanceLine(f.data(), d.data(), h, v, z);
    for (int y = 0; y < h; y++) grid[static_cast<size_t>(y) * w + x] = d[y];
  }
  for (int y = 0; y < h; y++) {
    float* row = &grid[static_cast<size_t>(y) * w];
    std::copy(row, row + w, f.begin());
    DistanceLine(f.data(), d.data(), w, v, z);
    std::copy(d.begin(), d.begin() + w, row);
  }
  return grid;
}

// The mask copied into a larger rectangle, pad pixels on every side.
RasterMask Padded(const RasterMask& mask, int pad) {
  // The origin moves back by pad, so each pixel keeps its canvas position: a mask at x = 10 padded
  // by 2 starts at 8. Only the old block is written below, so the border keeps the value
  // RasterMaskMake gives it.
  RasterMask out = RasterMaskMake(mask.x - pad, mask.y - pad, mask.w + 2 * pad, mask.h + 2 * pad);
  for (int y = 0; y < mask.h; y++)
    std::copy_n(&mask.v[static_cast<size_t>(y) * mask.w], mask.w,
                &out.v[static_cast<size_t>(y + pad) * out.w + pad]);
  return out;
}

float Height(const RasterMask& m, int x, int y) { return RasterMaskAt(m, x, y); }

struct Lit {
  float factor;    // multiplies the colour
  float specular;  // added highlight
};

// Lighting of the height map at a pixel relative to a flat surface.
Lit LightAt(const RasterMask& height, int x, int y, const RasterLight& l) {
  // Slope from the two neighbours, in canvas coordinates. Heights 0.2 and 0.4 at depth 6 give 0.6.
  // At the map's border this reads one pixel outside it.
  float hx = (Height(height, x + 1, y) - Height(height, x - 1, y)) * 0.5f * l.depth;
  float hy = (Height(height, x, y + 1) - Height(height, x, y - 1)) * 0.5f * l.depth;
  float nx = -hx, ny = -hy, nz = 1.0f;
  float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= nl;
  ny /= nl;
  nz /= nl;
  // The direction may have any length except zero.
  float ll = std::sqrt(l.dir_x * l.dir_x + l.dir_y * l.dir_y + l.dir_z * l.dir_z);
  float lx = l.dir_x / ll, ly = l.dir_y / ll, lz = l.dir_z / ll;
  float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
  // The light a level surface receives. Dividing by it makes level areas come out at exactly 1.
  // With the default light, a slope of 0.6 rising to the right gives about 1.15. A light so far
  // behind the surface that this isn't positive leaves the colour as it is.
  float flat = l.ambient + l.diffuse * lz;
  float factor = flat > 0 ? (l.ambient + l.diffuse * diffuse) / flat : 1.0f;
  // The half vector between the light and a viewer straight above, at (0, 0, 1).
  float hxv = lx, hyv = ly, hzv = lz + 1.0f;
  float hl = std::sqrt(hxv * hxv + hyv * hyv + hzv * hzv);
  float nh = std::max(0.0f, (nx * hxv + ny * hyv + nz * hzv) / hl);
  // s0 is the highlight a level surface would show. It is subtracted and the rest rescaled, so
  // level areas get none and a surface facing the half vector gets the full strength. With the
  // light straight overhead s0 is 1, and the test avoids dividing by zero.
  float s = std::pow(nh, l.shininess), s0 = std::pow(hzv / hl, l.shininess);
  float spec = s0 < 1.0f ? l.specular * std::max(0.0f, s - s0) / (1.0f - s0) : 0.0f;
  return {factor, spec};
}

}  // namespace

void RasterBoxBlur(RasterCanvas& canvas, int radius, bool wrap) {
  BoxBlurPlanes(canvas.px.data(), canvas.w, canvas.h, 4, radius, wrap);
}

void RasterGaussianBlur(RasterCanvas& canvas, float sigma, bool wrap) {
  GaussianPlanes(canvas.px.data(), canvas.w, canvas.h, 4, sigma, wrap);
}

RasterMask RasterMaskBlur(const RasterMask& mask, float sigma) {
  if (sigma <= 0.0f || mask.w <= 0 || mask.h <= 0) return mask;
  // Sigma 2 pads by 7 pixels, while its three boxes reach only 1 + 1 + 2 = 4. The blur therefore
  // dies out inside the border, and the edge extension of the unwrapped blur has nothing to smear.
  RasterMask out = Padded(mask, static_cast<int>(std::ceil(3.0f * sigma)) + 1);
  GaussianPlanes(out.v.data(), out.w, out.h, 1, sigma, false);
  return out;
}

RasterMask RasterMaskGrow(const RasterMask& mask, float radius) {
  if (radius == 0.0f || mask.w <= 0 || mask.h <= 0) return mask;
  bool grow = radius > 0;
  float r = std::fabs(radius);
  // Distances to the nearest pixel on the other side of the edge.
  RasterMask out = Padded(mask, grow ? static_cast<int>(std::ceil(r)) + 2 : 1);
  std::vector<bool> feature(out.v.size());
  for (size_t i = 0; i < out.v.size(); i++) feature[i] = grow ? out.v[i] >= 0.5f : out.v[i] < 0.5f;
  std::vector<float> d2 = SquaredDistance(feature, out.w, out.h);
  for (size_t i = 0; i < out.v.size(); i++) {
    // The half pixel turns centre distance into distance from the edge, and the ramp below is one
    // pixel wide. Growing by 2 fills a pixel 2 away (edge 1.5) and leaves one 3 away (edge 2.5)
    // alone. The max and min with the old value keep soft edge pixels from moving the wrong way.
    float edge = std::sqrt(d2[i]) - 0.5f;  // from the pixel centre to the edge
    if (grow)
      out.v[i] = feature[i] ? std::max(out.v[i], 1.0f) : std::max(out.v[i], std::clamp(r - edge + 0.5f, 0.0f, 1.0f));
    else
      out.v[i] = feature[i] ? 0.0f : std::min(out.v[i], std::clamp(edge - r + 0.5f, 0.0f, 1.0f));
  }
  return out;
}

RasterMask RasterMaskDistance(const RasterMask& mask, float limit) {
  RasterMask out = RasterMaskMake(mask.x, mask.y, mask.w, mask.h);
  if (mask.w <= 0 || mask.h <= 0) return out;
  RasterMask padded = Padded(mask, 1);
  std::vector<bool> outside(padded.v.size());
  for (size_t i = 0; i < padded.v.size(); i++) outside[i] = padded.v[i] < 0.5f;
  std::vector<float> d2 = SquaredDistance(outside, padded.w, padded.h);
  for (int y = 0; y < mask.h; y++)
    for (int x = 0; x < mask.w; x++) {
      // The padded grid is offset by its one-pixel ring. The first pixel inside a straight edge
      // gets 0.5, the next 1.5.
      size_t pi = static_cast<size_t>(y + 1) * padded.w + x + 1;
      out.v[static_cast<size_t>(y) * out.w + x] = outside[pi] ? 0.0f : std::min(std::sqrt(d2[pi]) - 0.5f, limit);
    }
  return out;
}

RasterMask RasterBevelHeight(const RasterMask& shape, float width, RasterBevelProfile profile) {
  // Using width as the limit makes everything deeper than the bevel a level plateau.
  RasterMask h = RasterMaskDistance(shape, width);
  // Distances between pixel centres come in steps that the lighting would
  // show as contour lines: soften them a little.
  GaussianPlanes(h.v.data(), h.w, h.h, 1, std::min(1.2f, width * 0.25f), false);
  for (size_t i = 0; i < h.v.size(); i++) {
    // A width of 0 gives a plateau without a slope and avoids the division.
    float t = width > 0 ? std::clamp(h.v[i] / width, 0.0f, 1.0f) : 1.0f;
    float p = t;
    // Both curves are quarter circles: halfway in, t = 0.5, round gives 0.87 and cove 0.13.
    if (profile == RasterBevelProfile::kRound) p = std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
    if (profile == RasterBevelProfile::kCove) p = 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    // The smoothing also spreads height past the outline; multiplying by the coverage removes it
    // there.
    h.v[i] = p * std::clamp(shape.v[i], 0.0f, 1.0f);
  }
  return h;
}

void RasterShade(RasterCanvas& canvas, const RasterMask& height, const RasterLight& light, const RasterMask* region) {
  int x0 = 0, y0 = 0, x1 = canvas.w, y1 = canvas.h;
  if (region) {
    x0 = std::max(x0, region->x);
    y0 = std::max(y0, region->y);
    x1 = std::min(x1, region->x + region->w);
    y1 = std::min(y1, region->y + region->h);
  }
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      float k = region ? std::clamp(RasterMaskAt(*region, x, y), 0.0f, 1.0f) : 1.0f;
      if (k <= 0) continue;
      Lit lit = LightAt(height, x, y, light);
      float* px = &canvas.px[(static_cast<size_t>(y) * canvas.w + x) * 4];
      float a = px[3];
      // Partial coverage pulls the factor toward 1: a factor of 1.2 at k = 0.5 becomes 1.1. The
      // highlight is scaled by alpha so that transparent pixels don't gain light, and alpha itself
      // is left unchanged.
      float f = 1.0f + (lit.factor - 1.0f) * k, s = lit.specular * k * a;
      px[0] = px[0] * f + light.highlight.r * s;
      px[1] = px[1] * f + light.highlight.g * s;
      px[2] = px[2] * f + light.highlight.b * s;
    }
}

RasterCanvas RasterEmboss(const RasterMask& height, int canvas_w, int canvas_h, const RasterLight& light) {
  RasterCanvas out = RasterCanvasMake(canvas_w, canvas_h);
  int x0 = std::max(0, height.x), y0 = std::max(0, height.y);
  int x1 = std::min(canvas_w, height.x + height.w), y1 = std::min(canvas_h, height.y + height.h);
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      Lit lit = LightAt(height, x, y, light);
      // Level ground has factor 1 and no highlight, hence 0.5. A factor of 2 or more saturates at
      // white.
      float g = std::clamp(0.5f * lit.factor + 0.5f * lit.specular, 0.0f, 1.0f);
      RasterSetPixel(out, x, y, {g, g, g, 1});
    }
  return out;
}

void RasterDropShadow(RasterCanvas& canvas, const RasterMask& shape, float dx, float dy, float sigma,
                      RasterColour colour, RasterBlend mode) {
  // Works on a copy, since only the origin changes. The offset is rounded to whole pixels, so a dx
  // of 0.4 doesn't move the shadow.
  RasterMask moved = shape;
  moved.x += static_cast<int>(std::lround(dx));
  moved.y += static_cast<int>(std::lround(dy));
  RasterFillMask(canvas, RasterMaskBlur(moved, sigma), RasterSolid(colour), mode);
}
