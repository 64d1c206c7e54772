// Raster canvas: colours, compositing, paints, masks, canvas operations, colour
// adjustments and the conversion to bytes. Inside, colours are premultiplied
// (Premul); the interface speaks straight colours. No state.
#include "tools/common/raster.h"

#include "tools/common/image_write.h"

#include <algorithm>
#include <cmath>

namespace {

struct Premul {
  float r, g, b, a;
};

Premul ToPremul(RasterColour c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Undoes ToPremul. At alpha 0 there is no colour left to recover, so the result is transparent
// black rather than a division by zero.
RasterColour ToStraight(Premul p) {
  if (p.a <= 0.0f) return {0, 0, 0, 0};
  float inv = 1.0f / p.a;
  return {p.r * inv, p.g * inv, p.b * inv, p.a};
}

Premul Load(const float* px) { return {px[0], px[1], px[2], px[3]}; }

void Store(float* px, Premul p) {
  px[0] = p.r;
  px[1] = p.g;
  px[2] = p.b;
  px[3] = p.a;
}

// Moves all four components together. On premultiplied values this weights each colour by its
// alpha, so a transparent end adds no tint of its own.
Premul Lerp(Premul a, Premul b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Separable blend functions of straight components (source cs, backdrop cd).
float BlendChannel(RasterBlend mode, float cs, float cd) {
  switch (mode) {
    case RasterBlend::kMultiply:
      return cs * cd;
    case RasterBlend::kScreen:
      return cs + cd - cs * cd;
    case RasterBlend::kOverlay:
      // Both halves give cs at cd = 0.5, so there is no jump where the formula changes.
      return cd <= 0.5f ? 2.0f * cs * cd : 1.0f - 2.0f * (1.0f - cs) * (1.0f - cd);
    case RasterBlend::kSoftLight: {
      // A source of 0.5 leaves the backdrop as it is in this branch and in the one below. The two
      // forms of d also meet: at cd = 0.25 the polynomial and the square root both give 0.5.
      if (cs <= 0.5f) return cd - (1.0f - 2.0f * cs) * cd * (1.0f - cd);
      float d = cd <= 0.25f ? ((16.0f * cd - 12.0f) * cd + 4.0f) * cd : std::sqrt(std::max(cd, 0.0f));
      return cd + (2.0f * cs - 1.0f) * (d - cd);
    }
    default:
      return cs;
  }
}

// The composite of premultiplied src (full strength) over premultiplied dst
// with the coverage applied to src.
Premul CompositePremul(Premul d, Premul s, RasterBlend mode, float coverage) {
  coverage = Clamp01(coverage);
  // Has to come before the source is scaled: coverage here is the distance moved from the old
  // pixel to the new one, alpha included. Replacing with a transparent colour at coverage 0.25
  // therefore keeps 75% of the pixel.
  if (mode == RasterBlend::kReplace) return Lerp(d, s, coverage);
  s = {s.r * coverage, s.g * coverage, s.b * coverage, s.a * coverage};
  switch (mode) {
    case RasterBlend::kOver: {
      float k = 1.0f - s.a;
      return {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }
    case RasterBlend::kAdd:
      // Alpha is capped because other modes use 1 - alpha as a weight, which must not turn
      // negative. The colour sum is left free to pass 1.
      return {s.r + d.r, s.g + d.g, s.b + d.b, std::min(1.0f, s.a + d.a)};
    case RasterBlend::kErase: {
      float k = 1.0f - s.a;
      return {d.r * k, d.g * k, d.b * k, d.a * k};
    }
    default: {
      // The blend function needs straight colours, while the three terms are premultiplied: source
      // where the canvas is clear, canvas where the source is clear, and the blend where both are
      // present. Multiplying an opaque 0.5 by an opaque 0.4 at coverage 0.5 gives 0.5 * 0.5 + 0.5
      // * 0.2 = 0.35, halfway from 0.5 to 0.2.
      RasterColour cs = ToStraight(s), cd = ToStraight(d);
      float both = s.a * d.a;
      float ks = 1.0f - d.a, kd = 1.0f - s.a;
      return {s.r * ks + d.r * kd + both * BlendChannel(mode, cs.r, cd.r),
              s.g * ks + d.g * kd + both * BlendChannel(mode, cs.g, cd.g),
              s.b * ks + d.b * kd + both * BlendChannel(mode, cs.b, cd.b), s.a + d.a - both};
    }
  }
}

bool Inside(const RasterCanvas& c, int x, int y) { return x >= 0 && y >= 0 && x < c.w && y < c.h; }

// No bounds check: the caller must have tested or clipped x and y. The cast makes the index
// arithmetic size_t, so large canvases do not overflow int.
float* At(RasterCanvas& c, int x, int y) { return &c.px[(static_cast<size_t>(y) * c.w + x) * 4]; }
const float* At(const RasterCanvas& c, int x, int y) { return &c.px[(static_cast<size_t>(y) * c.w + x) * 4]; }

Premul SamplePremul(const RasterCanvas& c, float x, float y, bool wrap) {
  if (c.w <= 0 || c.h <= 0) return {0, 0, 0, 0};
  // Pixel centres lie at +0.5, so after this shift a whole number means exactly one pixel. x = 2.0
  // becomes 1.5, which is half of pixel 1 and half of pixel 2.
  float fx = x - 0.5f, fy = y - 0.5f;
  // Floor rather than a plain cast, which would round negative positions towards 0 and make the
  // fractions below negative.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto fix = [wrap](int v, int n) {
    if (wrap) {
      // The remainder keeps the sign of v, hence the correction: with n = 4, -1 stays -1 and
      // becomes 3.
      v %= n;
      return v < 0 ? v + n : v;
    }
    return std::clamp(v, 0, n - 1);
  };
  int xa = fix(x0, c.w), xb = fix(x0 + 1, c.w), ya = fix(y0, c.h), yb = fix(y0 + 1, c.h);
  Premul top = Lerp(Load(At(c, xa, ya)), Load(At(c, xb, ya)), tx);
  Premul bottom = Lerp(Load(At(c, xa, yb)), Load(At(c, xb, yb)), tx);
  return Lerp(top, bottom, ty);
}

// Mixes position and channel into a repeatable value, relying on unsigned wrap-around. The result
// is at least 0 and below 1: it uses the top 24 bits, which a float holds exactly, so no value
// rounds up to 1.
float Hash01(uint32_t x, uint32_t y, uint32_t k) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ k * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

uint8_t ToByte(float v, float dither) {
  // The 0.5 turns floor into rounding to the nearest step, and dither, counted in steps, shifts
  // that decision: 0.5 gives 128 without dither and 127 with -0.25. The clamp below covers a sum
  // that rounds up to 256.
  float s = std::floor(Clamp01(v) * 255.0f + 0.5f + dither);
  return static_cast<uint8_t>(std::clamp(s, 0.0f, 255.0f));
}

// Rectangle covering both masks.
RasterMask UnionFrame(const RasterMask& a, const RasterMask& b) {
  // An empty mask must not take part in the minimum and maximum, or its position would stretch the
  // frame for nothing.
  if (a.w <= 0 || a.h <= 0) return RasterMaskMake(b.x, b.y, b.w, b.h);
  if (b.w <= 0 || b.h <= 0) return RasterMaskMake(a.x, a.y, a.w, a.h);
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return RasterMaskMake(x0, y0, x1 - x0, y1 - y0);
}

// Applies f to the two values at every pixel of the common frame. The masks may have different
// origins and sizes, or not touch at all, because RasterMaskAt gives 0 where one of them does not
// reach.
template <typename F>
RasterMask CombineMasks(const RasterMask& a, const RasterMask& b, F f) {
  RasterMask out = UnionFrame(a, b);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++) {
      int cx = out.x + x, cy = out.y + y;
      out.v[static_cast<size_t>(y) * out.w + x] = f(RasterMaskAt(a, cx, cy), RasterMaskAt(b, cx, cy));
    }
  return out;
}

// One axis of a resize: n_out samples from n_in, each output sample a weighted
// sum of input samples (area average when shrinking, linear when growing).
struct Tap {
  int index;
  float weight;
};

// Builds the list of input samples and weights for each output sample. Both lengths must be above
// 0, which RasterResize checks first. The weights of one output sample sum to 1 up to rounding, so
// flat areas keep their value.
std::vector<std::vector<Tap>> ResizeTaps(int n_in, int n_out) {
  std::vector<std::vector<Tap>> taps(n_out);
  double ratio = static_cast<double>(n_in) / n_out;
  for (int i = 0; i < n_out; i++) {
    if (ratio > 1.0) {
      double lo = i * ratio, hi = (i + 1) * ratio;
      for (int k = static_cast<int>(std::floor(lo)); k < static_cast<int>(std::ceil(hi)) && k < n_in; k++) {
        // Length of input pixel k that lies under the output pixel. From 5 to 2 the ratio is 2.5:
        // output 0 covers 0 to 2.5, so pixels 0, 1 and 2 weigh 0.4, 0.4 and 0.2.
        double w = std::min(hi, k + 1.0) - std::max(lo, static_cast<double>(k));
        if (w > 0) taps[i].push_back({k, static_cast<float>(w / ratio)});
      }
    } else {
      // Position of the output centre counted in input centres. From 2 to 4, output 1 lies at 0.25
      // and takes 0.75 of pixel 0 and 0.25 of pixel 1. Output 0 lies at -0.25, where clamping
      // sends both taps to pixel 0. At equal sizes the second weight is 0, which gives a plain
      // copy.
      double centre = (i + 0.5) * ratio - 0.5;
      int k = static_cast<int>(std::floor(centre));
      float t = static_cast<float>(centre - k);
      taps[i].push_back({std::clamp(k, 0, n_in - 1), 1.0f - t});
      taps[i].push_back({std::clamp(k + 1, 0, n_in - 1), t});
    }
  }
  return taps;
}

}  // namespace

RasterColour RasterRgb(uint32_t rgb, float a) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

RasterColour RasterHsv(float hue, float saturation, float value, float a) {
  float h = std::fmod(hue, 360.0f);
  // fmod keeps the sign of the hue, so -30 is brought to 330 here.
  if (h < 0) h += 360.0f;
  h /= 60.0f;
  int sector = static_cast<int>(h);
  // Position within the 60 degree sector. Hue 30 at full saturation and value gives sector 0 and f
  // = 0.5, so p = 0 and t = 0.5: the orange (1, 0.5, 0).
  float f = h - sector;
  float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, a};
    case 1:
      return {q, value, p, a};
    case 2:
      return {p, value, t, a};
    case 3:
      return {p, q, value, a};
    case 4:
      return {t, p, value, a};
    default:
      return {value, p, q, a};
  }
}

// Mixing in premultiplied form keeps the hue when one end is transparent: halfway from opaque red
// to transparent black is red at alpha 0.5, not a darker red.
RasterColour RasterMix(RasterColour a, RasterColour b, float t) {
  return ToStraight(Lerp(ToPremul(a), ToPremul(b), t));
}

float RasterLuma(RasterColour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

RasterColour RasterClampColour(RasterColour c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}; }

RasterColour RasterComposite(RasterColour dst, RasterColour src, RasterBlend mode, float coverage) {
  return ToStraight(CompositePremul(ToPremul(dst), ToPremul(src), mode, coverage));
}

RasterCanvas RasterCanvasMake(int w, int h, RasterColour fill) {
  RasterCanvas c;
  // Negative sides are cut before the size is computed, as the conversion to size_t would turn
  // them into huge values.
  c.w = std::max(w, 0);
  c.h = std::max(h, 0);
  c.px.resize(static_cast<size_t>(c.w) * c.h * 4);
  Premul p = ToPremul(fill);
  for (size_t i = 0; i < c.px.size(); i += 4) Store(&c.px[i], p);
  return c;
}

RasterColour RasterGetPixel(const RasterCanvas& canvas, int x, int y) {
  if (!Inside(canvas, x, y)) return {};
  return ToStraight(Load(At(canvas, x, y)));
}

// A colour with alpha 0 is stored as four zeros, so its R, G and B cannot be read back.
void RasterSetPixel(RasterCanvas& canvas, int x, int y, RasterColour c) {
  if (Inside(canvas, x, y)) Store(At(canvas, x, y), ToPremul(c));
}

void RasterBlendPixel(RasterCanvas& canvas, int x, int y, RasterColour c, RasterBlend mode, float coverage) {
  if (!Inside(canvas, x, y)) return;
  float* px = At(canvas, x, y);
  Store(px, CompositePremul(Load(px), ToPremul(c), mode, coverage));
}

RasterColour RasterSample(const RasterCanvas& canvas, float x, float y, bool wrap) {
  return ToStraight(SamplePremul(canvas, x, y, wrap));
}

RasterColour RasterGradientAt(const RasterGradient& gradient, float t) {
  if (gradient.empty()) return {};
  if (t <= gradient.front().at) return gradient.front().colour;
  // Finds the first stop at or past t and mixes it with the one before. Two stops at the same
  // position make a hard edge: t at that position gives the earlier colour, anything just past it
  // starts from the later one.
  for (size_t i = 1; i < gradient.size(); i++) {
    const RasterGradientStop& a = gradient[i - 1];
    const RasterGradientStop& b = gradient[i];
    if (t <= b.at) {
      float span = b.at - a.at;
      float k = span > 0 ? (t - a.at) / span : 1.0f;
      return RasterMix(a.colour, b.colour, k);
    }
  }
  return gradient.back().colour;
}

RasterPaint RasterSolid(RasterColour c) {
  RasterPaint p;
  p.colour = c;
  return p;
}

// A gradient paint of either kind: the two points' meaning is the kind's.
static RasterPaint GradientPaint(RasterPaintKind kind, float x0, float y0, float x1, float y1, RasterGradient gradient) {
  RasterPaint p;
  p.kind = kind;
  p.x0 = x0;
  p.y0 = y0;
  p.x1 = x1;
  p.y1 = y1;
  p.gradient = std::move(gradient);
  return p;
}

RasterPaint RasterLinear(float x0, float y0, float x1, float y1, RasterGradient gradient) {
  return GradientPaint(RasterPaintKind::kLinear, x0, y0, x1, y1, std::move(gradient));
}

RasterPaint RasterRadial(float cx, float cy, float rx, float ry, RasterGradient gradient, float angle) {
  RasterPaint p = GradientPaint(RasterPaintKind::kRadial, cx, cy, rx, ry, std::move(gradient));
  p.angle = angle;
  return p;
}

RasterPaint RasterPattern(const RasterCanvas* pattern, float x, float y, float scale) {
  RasterPaint p;
  p.kind = RasterPaintKind::kPattern;
  p.pattern = pattern;
  p.x0 = x;
  p.y0 = y;
  p.scale = scale;
  return p;
}

RasterPaint RasterFunction(RasterColour (*function)(float x, float y, void* user), void* user) {
  RasterPaint p;
  p.kind = RasterPaintKind::kFunction;
  p.function = function;
  // Stored as it is and handed to the function on each call, so what it points to must stay valid
  // while the paint is in use.
  p.user = user;
  return p;
}

RasterColour RasterPaintAt(const RasterPaint& paint, float x, float y) {
  auto along = [&paint](float t) {
    // Keeps the fractional part: 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 becomes 0, so
    // the last colour gives way to the first there.
    if (paint.repeat) t -= std::floor(t);
    return RasterGradientAt(paint.gradient, t);
  };
  switch (paint.kind) {
    case RasterPaintKind::kSolid:
      return paint.colour;
    case RasterPaintKind::kLinear: {
      float dx = paint.x1 - paint.x0, dy = paint.y1 - paint.y0;
      float len2 = dx * dx + dy * dy;
      // Projects the point onto the line and divides by the squared length, so the end point gives
      // 1: from (0, 0) to (10, 0), x = 2.5 gives 25 / 100 = 0.25. Coinciding points have no
      // direction, and t stays 0.
      float t = len2 > 0 ? ((x - paint.x0) * dx + (y - paint.y0) * dy) / len2 : 0.0f;
      return along(t);
    }
    case RasterPaintKind::kRadial: {
      float c = std::cos(paint.angle), s = std::sin(paint.angle);
      float dx = x - paint.x0, dy = y - paint.y0;
      // Turns the offset back by the angle, so that the radii can be applied along the ellipse's
      // own axes.
      float u = dx * c + dy * s, v = -dx * s + dy * c;
      float rx = paint.x1 != 0 ? paint.x1 : 1e-6f, ry = paint.y1 != 0 ? paint.y1 : 1e-6f;
      return along(std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry)));
    }
    case RasterPaintKind::kPattern:
      if (!paint.pattern) return {};
      // The offset from the origin is scaled into pattern pixels: with scale 2, a point 10.5
      // pixels from the origin reads the pattern at 21, so the pattern appears at half its size.
      return RasterSample(*paint.pattern, (x - paint.x0) * paint.scale, (y - paint.y0) * paint.scale, true);
    case RasterPaintKind::kFunction:
      return paint.function ? paint.function(x, y, paint.user) : RasterColour{};
  }
  return {};
}

RasterMask RasterMaskMake(int x, int y, int w, int h, float value) {
  RasterMask m;
  m.x = x;
  m.y = y;
  m.w = std::max(w, 0);
  m.h = std::max(h, 0);
  m.v.assign(static_cast<size_t>(m.w) * m.h, value);
  return m;
}

float RasterMaskAt(const RasterMask& mask, int x, int y) {
  int mx = x - mask.x, my = y - mask.y;
  if (mx < 0 || my < 0 || mx >= mask.w || my >= mask.h) return 0.0f;
  return mask.v[static_cast<size_t>(my) * mask.w + mx];
}

RasterMask RasterMaskFromFunction(int w, int h, float (*function)(float x, float y, void* user), void* user) {
  RasterMask m = RasterMaskMake(0, 0, w, h);
  for (int y = 0; y < m.h; y++)
    for (int x = 0; x < m.w; x++) m.v[static_cast<size_t>(y) * m.w + x] = function(x + 0.5f, y + 0.5f, user);
  return m;
}

RasterMask RasterMaskFromCanvas(const RasterCanvas& canvas, bool luma) {
  RasterMask m = RasterMaskMake(0, 0, canvas.w, canvas.h);
  for (int y = 0; y < canvas.h; y++)
    for (int x = 0; x < canvas.w; x++) {
      // Reads the stored values directly, so a canvas brightened by additive painting can give
      // luma values above 1.
      const float* px = At(canvas, x, y);
      // Premultiplied: luma of the premultiplied colour is luma times alpha.
      m.v[static_cast<size_t>(y) * m.w + x] = luma ? 0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2] : px[3];
    }
  return m;
}

RasterMask RasterMaskUnion(const RasterMask& a, const RasterMask& b) {
  return CombineMasks(a, b, [](float p, float q) { return std::max(p, q); });
}

RasterMask RasterMaskIntersect(const RasterMask& a, const RasterMask& b) {
  // The frame is still the union of both rectangles, with zeros wherever one of the masks does not
  // reach.
  return CombineMasks(a, b, [](float p, float q) { return p * q; });
}

RasterMask RasterMaskSubtract(const RasterMask& a, const RasterMask& b) {
  // Only b is clamped: a value above 1 in it, such as a height, would otherwise make the result
  // negative.
  return CombineMasks(a, b, [](float p, float q) { return p * (1.0f - Clamp01(q)); });
}

RasterMask RasterMaskInvert(const RasterMask& mask, int canvas_w, int canvas_h) {
  RasterMask out = RasterMaskMake(0, 0, canvas_w, canvas_h);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++) out.v[static_cast<size_t>(y) * out.w + x] = 1.0f - RasterMaskAt(mask, x, y);
  return out;
}

void RasterMaskScale(RasterMask& mask, float f) {
  for (float& v : mask.v) v = Clamp01(v * f);
}

void RasterFillMask(RasterCanvas& canvas, const RasterMask& mask, const RasterPaint& paint, RasterBlend mode,
                    float opacity) {
  // Clips the mask's rectangle to the canvas. When they do not overlap, the ranges are empty and
  // nothing is painted.
  int x0 = std::max(mask.x, 0), y0 = std::max(mask.y, 0);
  int x1 = std::min(mask.x + mask.w, canvas.w), y1 = std::min(mask.y + mask.h, canvas.h);
  bool solid = paint.kind == RasterPaintKind::kSolid;
  // A solid colour is converted once here instead of at each pixel; for other kinds this value is
  // not used.
  Premul colour = ToPremul(paint.colour);
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      // Indexed directly, since the loop bounds already lie inside the mask. An opacity above 1
      // strengthens partial coverage until the compositing clamps it: 0.4 at opacity 2 paints at
      // 0.8.
      float cov = mask.v[static_cast<size_t>(y - mask.y) * mask.w + (x - mask.x)] * opacity;
      // Also spares the paint's evaluation where nothing would show, which matters for costly
      // colour functions.
      if (cov <= 0.0f) continue;
      Premul src = solid ? colour : ToPremul(RasterPaintAt(paint, x + 0.5f, y + 0.5f));
      float* px = At(canvas, x, y);
      Store(px, CompositePremul(Load(px), src, mode, cov));
    }
}

void RasterFill(RasterCanvas& canvas, const RasterPaint& paint, RasterBlend mode, float opacity) {
  // Allocates a full mask of ones so that the whole canvas takes the same path as a shape.
  RasterMask all = RasterMaskMake(0, 0, canvas.w, canvas.h, 1.0f);
  RasterFillMask(canvas, all, paint, mode, opacity);
}

void RasterDrawCanvas(RasterCanvas& dst, const RasterCanvas& src, int x, int y, float opacity, RasterBlend mode) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // Clips the placed picture to dst; x and y may be negative, which cuts off its left and top.
  // Source pixels are read while dst is being written, so drawing a canvas onto itself with an
  // offset would pick up pixels already painted.
  int x1 = std::min(x + src.w, dst.w), y1 = std::min(y + src.h, dst.h);
  for (int py = y0; py < y1; py++)
    for (int px = x0; px < x1; px++) {
      float* d = At(dst, px, py);
      Store(d, CompositePremul(Load(d), Load(At(src, px - x, py - y)), mode, opacity));
    }
}

RasterCanvas RasterCrop(const RasterCanvas& canvas, int x, int y, int w, int h) {
  RasterCanvas out = RasterCanvasMake(w, h);
  for (int py = 0; py < out.h; py++)
    for (int px = 0; px < out.w; px++)
      if (Inside(canvas, x + px, y + py)) Store(At(out, px, py), Load(At(canvas, x + px, y + py)));
  return out;
}

RasterCanvas RasterResize(const RasterCanvas& canvas, int w, int h) {
  RasterCanvas out = RasterCanvasMake(w, h);
  // Leaves before ResizeTaps would divide by a zero size; the result is then transparent or has no
  // pixels.
  if (canvas.w <= 0 || canvas.h <= 0 || out.w <= 0 || out.h <= 0) return out;
  // Each axis's weights are worked out once and shared by all rows or columns.
  std::vector<std::vector<Tap>> tx = ResizeTaps(canvas.w, out.w), ty = ResizeTaps(canvas.h, out.h);
  // Rows first into a canvas of the new width, then columns.
  RasterCanvas mid = RasterCanvasMake(out.w, canvas.h);
  for (int y = 0; y < canvas.h; y++)
    for (int x = 0; x < out.w; x++) {
      float* d = At(mid, x, y);
      for (const Tap& t : tx[x]) {
        const float* s = At(canvas, t.index, y);
        // Adds up on top of the zeros that RasterCanvasMake left in mid; the second pass relies on
        // the same in out. Summing premultiplied values keeps the colour of transparent pixels
        // from bleeding into edges.
        for (int k = 0; k < 4; k++) d[k] += s[k] * t.weight;
      }
    }
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++) {
      float* d = At(out, x, y);
      for (const Tap& t : ty[y]) {
        const float* s = At(mid, x, t.index);
        for (int k = 0; k < 4; k++) d[k] += s[k] * t.weight;
      }
    }
  return out;
}

void RasterApplyMask(RasterCanvas& canvas, const RasterMask& mask) {
  for (int y = 0; y < canvas.h; y++)
    for (int x = 0; x < canvas.w; x++) {
      float m = RasterMaskAt(mask, x, y);
      float* px = At(canvas, x, y);
      // Colour and alpha shrink together, so the straight colour stays the same and only the
      // opacity falls.
      for (int k = 0; k < 4; k++) px[k] *= m;
    }
}

void RasterAdjust(RasterCanvas& canvas, const RasterAdjustment& a) {
  // Hue turn about the grey axis, keeping luma roughly constant.
  float rad = a.hue * 3.14159265f / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  // Each row sums to 1 at any angle, so greys pass through unchanged, and at angle 0 the matrix is
  // the identity.
  const float m[9] = {0.213f + c * 0.787f - s * 0.213f, 0.715f - c * 0.715f - s * 0.715f, 0.072f - c * 0.072f + s * 0.928f,
                      0.213f - c * 0.213f + s * 0.143f, 0.715f + c * 0.285f + s * 0.140f, 0.072f - c * 0.072f - s * 0.283f,
                      0.213f - c * 0.213f - s * 0.787f, 0.715f - c * 0.715f + s * 0.715f, 0.072f + c * 0.928f + s * 0.072f};
  // A gamma of 0 or less counts as 1. Gamma 2 gives the exponent 0.5 and lifts 0.25 to 0.5.
  float inv_gamma = a.gamma > 0 ? 1.0f / a.gamma : 1.0f;
  for (size_t i = 0; i < canvas.px.size(); i += 4) {
    RasterColour col = ToStraight(Load(&canvas.px[i]));
    if (col.a <= 0) continue;
    float v[3] = {col.r, col.g, col.b};
    float l = 0;
    // Brightness is added before the contrast stretches the distance from 0.5: 0.6 with brightness
    // 0.1 and contrast 2 becomes 0.9.
    for (float& x : v) x = (x + a.brightness - 0.5f) * a.contrast + 0.5f;
    // Taken after brightness and contrast, so that saturation 0 gives the grey of the adjusted
    // colour.
    l = 0.2126f * v[0] + 0.7152f * v[1] + 0.0722f * v[2];
    for (float& x : v) x = l + (x - l) * a.saturation;
    if (inv_gamma != 1.0f)
      for (float& x : v) x = std::pow(std::max(x, 0.0f), inv_gamma);
    if (a.hue != 0) {
      float r = m[0] * v[0] + m[1] * v[1] + m[2] * v[2];
      float g = m[3] * v[0] + m[4] * v[1] + m[5] * v[2];
      float b = m[6] * v[0] + m[7] * v[1] + m[8] * v[2];
      v[0] = r;
      v[1] = g;
      v[2] = b;
    }
    // Negative components are cut, while values above 1 are kept for later steps.
    Store(&canvas.px[i], ToPremul({std::max(v[0], 0.0f), std::max(v[1], 0.0f), std::max(v[2], 0.0f), col.a}));
  }
}

void RasterColourise(RasterCanvas& canvas, const RasterGradient& map, float amount) {
  for (size_t i = 0; i < canvas.px.size(); i += 4) {
    RasterColour col = ToStraight(Load(&canvas.px[i]));
    if (col.a <= 0) continue;
    // The gradient position is the luma of the straight colour, so a faint pixel gets the same map
    // colour as an opaque one.
    RasterColour g = RasterGradientAt(map, RasterLuma(col));
    // Colour moves towards the map by amount. The alpha factor runs from 1 at amount 0 to the
    // map's alpha at amount 1: a map alpha of 0.5 at amount 0.5 multiplies alpha by 0.75.
    RasterColour out = {col.r + (g.r - col.r) * amount, col.g + (g.g - col.g) * amount,
                        col.b + (g.b - col.b) * amount, col.a * (1.0f + (g.a - 1.0f) * amount)};
    Store(&canvas.px[i], ToPremul(out));
  }
}

void RasterMultiplyBy(RasterCanvas& canvas, float (*function)(float x, float y, void* user), void* user) {
  for (int y = 0; y < canvas.h; y++)
    for (int x = 0; x < canvas.w; x++) {
      float f = function(x + 0.5f, y + 0.5f, user);
      float* px = At(canvas, x, y);
      // Three components, not four: alpha stays, so scaling the premultiplied colour scales the
      // straight colour by the same factor.
      for (int k = 0; k < 3; k++) px[k] *= f;
    }
}

std::vector<uint8_t> RasterToBytes(const RasterCanvas& canvas, int channels, RasterColour background, bool dither) {
  // Anything other than 4 is treated as 3, and the output size follows from that.
  channels = channels == 4 ? 4 : 3;
  std::vector<uint8_t> out(static_cast<size_t>(canvas.w) * canvas.h * channels);
  // The background's own alpha is ignored, since three-channel output has nowhere to keep
  // transparency.
  Premul bg = ToPremul({background.r, background.g, background.b, 1.0f});
  size_t o = 0;
  for (int y = 0; y < canvas.h; y++)
    for (int x = 0; x < canvas.w; x++) {
      Premul p = Load(At(canvas, x, y));
      float a = Clamp01(p.a);
      float v[3];
      if (channels == 3) {
        // Source over with an opaque background; p.r already carries its alpha and must not be
        // multiplied again.
        v[0] = p.r + bg.r * (1 - a);
        v[1] = p.g + bg.g * (1 - a);
        v[2] = p.b + bg.b * (1 - a);
      } else {
        // Divides by the clamped alpha, the same value that is written below. A premultiplied 0.3
        // at alpha 0.5 gives 0.6, or 153 before dither.
        RasterColour s = ToStraight({p.r, p.g, p.b, a});
        v[0] = s.r;
        v[1] = s.g;
        v[2] = s.b;
      }
      // The offset lies between -0.5 and 0.5 of a step and depends on position and channel, so
      // repeated runs match and the three channels do not shift together.
      for (int k = 0; k < 3; k++) out[o++] = ToByte(v[k], dither ? Hash01(x, y, k) - 0.5f : 0.0f);
      // Alpha gets no dither, so areas of even opacity stay even.
      if (channels == 4) out[o++] = ToByte(a, 0.0f);
    }
  return out;
}

RasterCanvas RasterFromBytes(int w, int h, int channels, const uint8_t* bytes) {
  RasterCanvas c = RasterCanvasMake(w, h);
  // Counts with the canvas's clamped sides, so a negative width or height reads no bytes.
  // Otherwise bytes must hold w * h * channels values.
  for (size_t i = 0, n = static_cast<size_t>(c.w) * c.h; i < n; i++) {
    const uint8_t* b = bytes + i * channels;
    float a = channels == 4 ? b[3] / 255.0f : 1.0f;
    Store(&c.px[i * 4], ToPremul({b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, a}));
  }
  return c;
}

bool RasterWriteBmp(const std::string& path, const RasterCanvas& canvas) {
  std::vector<uint8_t> rgb = RasterToBytes(canvas, 3);
  return ImageWriteFile(path, ImageEncodeBmp24(canvas.w, canvas.h, rgb.data()));
}

bool RasterWriteTga(const std::string& path, const RasterCanvas& canvas, bool alpha) {
  std::vector<uint8_t> px = RasterToBytes(canvas, alpha ? 4 : 3);
  return ImageWriteFile(path, ImageEncodeTga(canvas.w, canvas.h, alpha ? 32 : 24, px.data()));
}

bool RasterWriteJpeg(const std::string& path, const RasterCanvas& canvas, int quality) {
  std::vector<uint8_t> rgb = RasterToBytes(canvas, 3);
  std::vector<uint8_t> bytes = ImageEncodeJpeg(canvas.w, canvas.h, 3, rgb.data(), quality, false);
  // An empty result is the encoder's sign of failure; without this test an empty file would be
  // stored.
  return !bytes.empty() && ImageWriteFile(path, bytes);
}

std::vector<uint8_t> RasterToBytesPremultiplied(const RasterCanvas& canvas, bool dither) {
  // Over black the background term is 0, so these bytes are the premultiplied colour itself,
  // clamped and rounded.
  std::vector<uint8_t> rgb = RasterToBytes(canvas, 3, {0, 0, 0, 1}, dither);
  std::vector<uint8_t> out(static_cast<size_t>(canvas.w) * canvas.h * 4);
  for (size_t i = 0, n = out.size() / 4; i < n; i++) {
    uint8_t a = ToByte(canvas.px[i * 4 + 3], 0.0f);
    // Dither can lift a colour byte one step above the undithered alpha: 0.499 in both gives alpha
    // 127, but colour 128 with an offset of 0.4. The minimum brings it back to 127 and also cuts
    // colour that additive painting raised above alpha.
    for (size_t k = 0; k < 3; k++) out[i * 4 + k] = std::min(rgb[i * 3 + k], a);  // never brighter than opaque
    out[i * 4 + 3] = a;
  }
  return out;
}
