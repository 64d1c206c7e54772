// The portrait painter's frame, helpers and the order of its layers.
#include "tools/portraits/portrait_parts.h"

#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"

#include <algorithm>
#include <cmath>

// Turns a description into a finished portrait: the measurements come first, as one frame of pixel
// positions from which the layers take their geometry, then the backdrop and the figure are
// painted on separate canvases and joined. The helpers in between tone, fill, round, outline,
// shade and clip masks for the painters of the parts. With size 256, head 0.19 and length 1.3, r
// is 48.64 and hh 126.46, which puts the eyes at 120.32, the top at 57.09 and the chin at 183.55.
// The eye line stays fixed, so a longer face grows both up and down.
PortraitFrame PortraitMeasure(const Portrait& p, int size) {
  PortraitFrame f;
  f.size = static_cast<float>(size);
  f.u = f.size / 256.0f;
  f.cx = f.size * 0.5f;
  f.r = p.head * f.size;
  f.hh = 2.0f * f.r * p.length;
  f.eye_y = f.size * 0.47f;
  f.top = f.eye_y - f.hh * 0.5f;
  f.chin = f.eye_y + f.hh * 0.5f;
  f.neck = f.r * (p.feminine ? 0.43f : 0.5f) * (p.age < 0.15f ? 0.9f : 1.0f);
  f.shoulder_y = f.chin + f.size * 0.055f;
  f.nose_y = f.eye_y + f.hh * 0.23f * std::sqrt(p.nose);
  f.mouth_y = f.eye_y + f.hh * 0.345f;
  return f;
}

// x counts head radii from the middle line, negative to the left; y runs from 0 at the top to 1 at
// the chin, with the eyes at 0.5.
RasterPoint PortraitAt(const PortraitFrame& f, float x, float y) { return {f.cx + x * f.r, f.top + y * f.hh}; }

// Up to 1, f darkens by scaling; above 1 it mixes towards white by the excess, so 1.25 goes a
// quarter of the way. The alpha argument replaces the colour's own.
RasterColour PortraitTone(RasterColour c, float f, float alpha) {
  RasterColour out = f <= 1.0f ? RasterColour{c.r * f, c.g * f, c.b * f, alpha}
                               : RasterMix({c.r, c.g, c.b, alpha}, {1, 1, 1, alpha}, f - 1.0f);
  out.a = alpha;
  return RasterClampColour(out);
}

RasterColour PortraitTone(uint32_t rgb, float f, float alpha) { return PortraitTone(RasterRgb(rgb), f, alpha); }

RasterMask PortraitMask(const RasterCanvas& c, const RasterPath& path) { return RasterPathFillMask(path, c.w, c.h); }

void PortraitFillLit(RasterCanvas& c, const RasterMask& mask, RasterColour base, float contrast) {
  float x0 = static_cast<float>(mask.x), y0 = static_cast<float>(mask.y);
  float x1 = x0 + mask.w, y1 = y0 + mask.h;
  RasterFillMask(c, mask, RasterLinear(x0 + (x1 - x0) * 0.2f, y0, x0 + (x1 - x0) * 0.8f, y1,
                                       {{0, PortraitTone(base, 1.0f + contrast)},
                                        {0.5f, base},
                                        {1, PortraitTone(base, 1.0f - contrast * 1.4f)}}));
}

RasterLight PortraitLight(float depth, float specular, float ambient, float diffuse) {
  RasterLight l;
  l.depth = depth;
  l.specular = specular;
  l.ambient = ambient;
  l.diffuse = diffuse;
  return l;
}

// A region lets the bevel follow a large shape while the light touches just part of it.
void PortraitRound(RasterCanvas& c, const RasterMask& shape, float width, const RasterLight& light,
                   const RasterMask* region) {
  RasterShade(c, RasterBevelHeight(shape, width, RasterBevelProfile::kRound), light, region ? region : &shape);
}

void PortraitOutline(RasterCanvas& c, const RasterMask& mask, RasterColour colour, float width) {
  RasterMask edge = RasterMaskSubtract(RasterMaskGrow(mask, width * 0.5f), RasterMaskGrow(mask, -width * 0.5f));
  RasterFillMask(c, RasterMaskBlur(edge, width * 0.35f), RasterSolid(colour));
}

void PortraitShadowOn(RasterCanvas& c, const RasterMask& shape, const RasterMask& region, float dx, float dy,
                      float blur, float strength) {
  RasterMask moved = shape;
  moved.x += static_cast<int>(std::lround(dx));
  moved.y += static_cast<int>(std::lround(dy));
  // The shift is rounded to whole pixels, and the blurred shadow is cut to region, so it does not
  // spill past the surface it falls on.
  RasterMask shadow = RasterMaskIntersect(RasterMaskBlur(moved, blur), region);
  RasterFillMask(c, shadow, RasterSolid({0.12f, 0.05f, 0.05f, 1}), RasterBlend::kMultiply, strength);
}

void PortraitClipped(RasterCanvas& c, const RasterMask& clip, const std::function<void(RasterCanvas&)>& paint) {
  RasterCanvas layer = RasterCanvasMake(c.w, c.h);
  paint(layer);
  RasterApplyMask(layer, clip);
  RasterDrawCanvas(c, layer, 0, 0);
}

void PortraitTaperedStroke(RasterCanvas& c, const std::vector<RasterPoint>& points, float w0, float w1,
                           RasterColour colour) {
  RasterPath curve = RasterPathSpline(points, false);
  if (curve.contours.empty()) return;
  const std::vector<RasterPoint>& pts = curve.contours[0].points;
  RasterPath stroke;
  // One point leaves the loop unentered, so the division by size - 1 never meets zero. The
  // capsules share one fill, which keeps a translucent colour even at the joints.
  for (size_t i = 1; i < pts.size(); i++) {
    float t0 = static_cast<float>(i - 1) / (pts.size() - 1), t1 = static_cast<float>(i) / (pts.size() - 1);
    RasterPathAppend(stroke, RasterPathCapsule(pts[i - 1], pts[i], w0 + (w1 - w0) * t0, w0 + (w1 - w0) * t1));
  }
  RasterFillPath(c, stroke, RasterSolid(colour));
}

namespace {

struct GrainField {
  RasterNoise noise;
  float scale;
};

RasterColour CanvasGrain(float x, float y, void* user) {
  const GrainField& g = *static_cast<const GrainField*>(user);
  float v = 0.5f + 0.35f * RasterValueNoise(g.noise, x / g.scale, y / g.scale) +
            0.15f * RasterValueNoise(g.noise, x / (g.scale * 0.4f) + 31.0f, y / (g.scale * 0.4f));
  return {v, v, v, 1};
}

float Vignette(float x, float y, void* user) {
  float s = *static_cast<const float*>(user);
  float dx = (x / s - 0.5f) * 2.0f, dy = (y / s - 0.45f) * 2.0f;
  float d = std::sqrt(dx * dx * 0.8f + dy * dy);
  // Full brightness holds to d = 0.5 and drops to half at 1.4, which the lower corners just pass
  // at 1.42.
  return 1.0f - 0.5f * std::clamp((d - 0.5f) / 0.9f, 0.0f, 1.0f);
}

}  // namespace

RasterCanvas PortraitPaint(const Portrait& p, int size) {
  const PortraitFrame f = PortraitMeasure(p, size);
  RasterCanvas back = RasterCanvasMake(size, size, {0, 0, 0, 1});
  PortraitPaintBackdrop(back, p, f);

  // The figure on its own layer, so that it can cast a shadow on the backdrop.
  RasterCanvas figure = RasterCanvasMake(size, size);
  PortraitPaintHairBehind(figure, p, f);
  PortraitPaintBody(figure, p, f);
  // The face's mask is handed to the beard and the hair, so the face has to come before them.
  RasterMask face = PortraitPaintFace(figure, p, f);
  PortraitPaintBeard(figure, p, f, face);
  PortraitPaintHair(figure, p, f, face);
  PortraitPaintHat(figure, p, f);
  PortraitPaintGlasses(figure, p, f);
  PortraitPaintExtras(figure, p, f);

  // Taken once the figure is complete, so hats and hair cast the shadow too.
  RasterMask silhouette = RasterMaskFromCanvas(figure);
  RasterDropShadow(back, silhouette, 7 * f.u, 5 * f.u, 8 * f.u, {0, 0, 0, 0.45f});
  // A rim of the backdrop's light round the figure's left side.
  RasterDrawCanvas(back, figure, 0, 0);
  // Subtracting a copy moved right and down leaves a thin strip on the upper left edges.
  RasterMask rim = RasterMaskSubtract(silhouette, [&] {
    RasterMask m = silhouette;
    m.x += static_cast<int>(std::lround(2.5f * f.u));
    m.y += static_cast<int>(std::lround(1.5f * f.u));
    return m;
  }());
  RasterFillMask(back, RasterMaskBlur(rim, 1.2f * f.u), RasterSolid(PortraitTone(p.sky, 1.5f)), RasterBlend::kScreen,
                 0.35f);

  GrainField grain{RasterNoiseMake(p.seed * 7 + 3), 1.3f * f.u};
  RasterFill(back, RasterFunction(CanvasGrain, &grain), RasterBlend::kOverlay, 0.09f);
  float s = f.size;
  RasterMultiplyBy(back, Vignette, &s);
  return back;
}
