// The face: its outline and skin, ears, eyes and brows, nose, mouth, the lines
// of age, freckles; and glasses.
#include "tools/portraits/portrait_parts.h"

#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints a portrait's face in layers on a canvas, placing each stroke and fill as a fraction of
// the PortraitFrame's measurements so the drawing scales with it. PortraitPaintFace is the entry
// point: ears go down first, then the skin fill over them, then age lines, freckles, eyes, brows,
// nose and mouth, and last the outline. It returns the face mask to its caller.
// PortraitPaintGlasses is a separate step that has to follow it, or the skin would cover the
// lenses. Paired features share one routine, with side as -1 or 1 to mirror the x offsets.
RasterColour Skin(const Portrait& p, float f, float a = 1.0f) { return PortraitTone(p.skin, f, a); }

// A colour for lines drawn on the skin: the skin, darker and warmer.
RasterColour SkinLine(const Portrait& p, float alpha) {
  // Red keeps 0.55 of its value while green and blue keep only 0.38 and 0.32, which is what warms
  // the line. Alpha passes through unscaled, so callers set the strength of a line with it alone.
  RasterColour s = RasterRgb(p.skin);
  return RasterClampColour({s.r * 0.55f, s.g * 0.38f, s.b * 0.32f, alpha});
}

// The ear's centre lies about 0.99 of f.r from the middle and its half-width is 0.17, so its inner
// part reaches well into the face. It must be painted before the skin, which then hides that
// overlap.
void PaintEar(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, float side) {
  float x = f.cx + side * f.r * 0.95f, y = f.eye_y + f.hh * 0.07f;
  float rx = f.r * 0.17f, ry = f.hh * 0.12f;
  RasterPath ear = RasterPathEllipse(x + side * rx * 0.25f, y, rx, ry, side * 0.15f);
  RasterMask m = PortraitMask(c, ear);
  PortraitFillLit(c, m, Skin(p, 0.93f), 0.12f);
  RasterPath inner;
  RasterPathMoveTo(inner, x + side * rx * 0.5f, y - ry * 0.55f);
  RasterPathQuadTo(inner, x + side * rx * 1.0f, y, x + side * rx * 0.35f, y + ry * 0.6f);
  RasterStrokePath(c, inner, 1.6f * f.u, RasterSolid(SkinLine(p, 0.55f)));
  PortraitOutline(c, m, SkinLine(p, 0.5f), 1.3f * f.u);
}

// The eye and the brow both take their size from these two helpers, so a change here moves the
// brow along with the eye.
float EyeHalfWidth(const Portrait& p, const PortraitFrame& f) { return f.r * 0.215f * p.eyes; }
float EyeHalfHeight(const Portrait& p, const PortraitFrame& f) {
  // Age narrows the eye only past 0.5, and a smile narrows it further. With age 1, smile 1 and
  // eyes 1 the factor is 0.142 * 0.875 * 0.85, about 0.106 of f.r instead of 0.142.
  float open = 0.142f * (1.0f - 0.25f * std::clamp(p.age - 0.5f, 0.0f, 1.0f)) * (1.0f - 0.15f * p.smile);
  return f.r * open * p.eyes;
}

// The almond of one eye, its corners at ex -+ w.
RasterPath EyeShape(float ex, float ey, float w, float h, float side) {
  // Multiplying by side puts outer away from the nose for either eye. The outer corner sits
  // higher, at 0.15h above ey against 0.1h below it for the inner one, which tilts the almond. The
  // control points at 1.35h are not reached: the upper lid peaks near 1.02h and the lower one
  // bottoms out near 0.78h.
  RasterPath e;
  float outer = ex + side * w, inner = ex - side * w;
  RasterPathMoveTo(e, inner, ey + h * 0.1f);
  RasterPathCubicTo(e, inner + side * w * 0.45f, ey - h * 1.35f, outer - side * w * 0.35f, ey - h * 1.35f, outer,
                    ey - h * 0.15f);
  RasterPathCubicTo(e, outer - side * w * 0.35f, ey + h * 1.05f, inner + side * w * 0.4f, ey + h * 1.05f, inner,
                    ey + h * 0.1f);
  RasterPathClose(e);
  return e;
}

// Works from back to front: socket shade, white, clipped iris, then the lid lines. The lashes come
// after the clipped layer so that they cover the edge where the iris is cut off.
void PaintEye(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, float side) {
  const float w = EyeHalfWidth(p, f), h = EyeHalfHeight(p, f);
  const float ex = f.cx + side * f.r * 0.4f, ey = f.eye_y;
  // The socket's shade and the lid above.
  RasterFillMask(c, RasterMaskBlur(PortraitMask(c, RasterPathEllipse(ex, ey - h * 0.6f, w * 1.35f, h * 2.0f)),
                                   3 * f.u),
                 RasterSolid(Skin(p, 0.72f)), RasterBlend::kMultiply, 0.35f);
  RasterPath shape = EyeShape(ex, ey, w, h, side);
  RasterMask white = PortraitMask(c, shape);
  RasterFillMask(c, white, RasterSolid(RasterRgb(0xf3eee6)));
  // Iris, pupil and the light caught in them, inside the eye.
  PortraitClipped(c, white, [&](RasterCanvas& layer) {
    // The radius follows the eye's height, not its width, and is slightly larger than the opening,
    // so the lids cut the iris and no white ring shows all round it. A narrowed eye gets a smaller
    // iris as well.
    float ir = h * 1.08f, ix = ex + side * w * 0.04f, iy = ey + h * 0.05f;
    RasterColour iris = RasterRgb(p.iris);
    // This darker disc is drawn at full radius and the gradient above it at 0.86, which leaves a
    // dark rim around the iris.
    RasterFillCircle(layer, ix, iy, ir, PortraitTone(iris, 0.55f));
    RasterFillPath(layer, RasterPathCircle(ix, iy, ir * 0.86f),
                   RasterRadial(ix, iy + ir * 0.2f, ir, ir, {{0, PortraitTone(iris, 1.35f)}, {0.6f, iris},
                                                            {1, PortraitTone(iris, 0.7f)}}));
    RasterFillCircle(layer, ix, iy, ir * 0.42f, RasterRgb(0x120c0a));
    // The offsets do not use side, so both eyes carry the highlight at the upper left, in keeping
    // with the light on the skin. Mirroring them would make the eyes disagree about where the
    // light is.
    RasterFillCircle(layer, ix - ir * 0.35f, iy - ir * 0.38f, ir * 0.24f, {1, 1, 1, 0.95f});
    RasterFillCircle(layer, ix + ir * 0.3f, iy + ir * 0.35f, ir * 0.1f, {1, 1, 1, 0.6f});
    // The upper lid's shadow on the eyeball.
    RasterFillPath(layer, RasterPathEllipse(ex, ey - h * 1.25f, w * 1.3f, h * 0.9f),
                   RasterSolid({0.25f, 0.12f, 0.1f, 0.35f}));
  });
  // The lash line, heavier at the outer corner; a crease above; a faint lower lid.
  float outer = ex + side * w, inner = ex - side * w;
  float lash = (p.feminine ? 2.6f : 1.9f) * f.u;
  // The points run from the inner to the outer corner, and the width grows from half of lash to
  // the whole of it along the way.
  PortraitTaperedStroke(c, {{inner, ey + h * 0.05f}, {ex - side * w * 0.2f, ey - h * 1.0f},
                            {ex + side * w * 0.45f, ey - h * 0.95f}, {outer + side * w * 0.06f, ey - h * 0.2f}},
                        lash * 0.5f, lash, RasterRgb(0x24140e));
  if (p.feminine) {
    PortraitTaperedStroke(c, {{outer - side * w * 0.05f, ey - h * 0.35f}, {outer + side * w * 0.28f, ey - h * 0.9f}},
                          lash * 0.8f, 0.3f * f.u, RasterRgb(0x24140e));
  }
  RasterPath crease;
  RasterPathMoveTo(crease, inner + side * w * 0.2f, ey - h * 1.3f);
  RasterPathQuadTo(crease, ex + side * w * 0.2f, ey - h * 2.15f, outer + side * w * 0.05f, ey - h * 1.1f);
  RasterStrokePath(c, crease, 1.2f * f.u, RasterSolid(SkinLine(p, 0.35f)));
  RasterPath lower;
  RasterPathMoveTo(lower, inner + side * w * 0.3f, ey + h * 0.75f);
  RasterPathQuadTo(lower, ex + side * w * 0.2f, ey + h * 1.25f, outer - side * w * 0.05f, ey + h * 0.25f);
  RasterStrokePath(c, lower, 1.0f * f.u, RasterSolid(SkinLine(p, 0.28f)));
  // Age: a bag under the eye and lines at its outer corner.
  float old = std::clamp((p.age - 0.45f) / 0.55f, 0.0f, 1.0f);
  if (old > 0) {
    RasterPath bag;
    RasterPathMoveTo(bag, inner + side * w * 0.2f, ey + h * 1.5f);
    RasterPathQuadTo(bag, ex + side * w * 0.1f, ey + h * 2.4f, outer, ey + h * 1.2f);
    RasterStrokePath(c, bag, 1.1f * f.u, RasterSolid(SkinLine(p, 0.35f * old)));
    for (int i = -1; i <= 1; i++) {
      // The index sets both the start height and the slope, so the three lines fan out: -1 starts
      // higher and rises, 0 stays level, and 1 starts lower and falls.
      float y0 = ey + i * h * 0.7f;
      RasterDrawLine(c, outer + side * w * 0.2f, y0, outer + side * w * 0.55f, y0 + i * h * 0.5f, 1.0f * f.u,
                     SkinLine(p, 0.3f * old));
    }
  }
}

RasterColour BrowColour(const Portrait& p) {
  // A beard colour of zero counts as unset and falls back to the hair colour.
  RasterColour h = RasterRgb(p.beard_colour ? p.beard_colour : p.hair_colour);
  // Fair and grey hair give brows a little darker than the hair.
  float l = RasterLuma(h);
  // Hair with a luma of 0.6 takes the stronger factor 0.62, while hair at 0.3 keeps 0.85, since
  // dark hair already stands out against the skin.
  return PortraitTone(h, l > 0.45f ? 0.62f : 0.85f);
}

void PaintBrow(RasterCanvas& c, const Portrait& p, const PortraitFrame& f, float side) {
  const float w = EyeHalfWidth(p, f), h = EyeHalfHeight(p, f);
  // The height is measured from the eye's own half-height, so the brow stays clear of the lid
  // crease when the eyes are enlarged, and comes down a little when age or a smile narrows them.
  const float ex = f.cx + side * f.r * 0.4f, ey = f.eye_y - h * 2.1f - f.r * 0.06f;
  float weight = (p.feminine ? 2.6f : 3.8f) * p.brows * f.u;
  // A full smile halves the arch, from 0.05 to 0.025 of f.r.
  float lift = f.r * 0.05f * (1.0f - p.smile * 0.5f);
  PortraitTaperedStroke(c, {{ex - side * w * 1.05f, ey + f.r * 0.03f}, {ex - side * w * 0.2f, ey - lift},
                            {ex + side * w * 0.7f, ey - lift * 0.6f}, {ex + side * w * 1.25f, ey + f.r * 0.05f}},
                        weight * 1.15f, weight * 0.45f, BrowColour(p));
}

void PaintNose(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  // p.nose scales w, and so the width and the curve of the nostrils. The offsets taken from f.hh,
  // such as the height of the bridge, do not change with it.
  const float n = p.nose, cx = f.cx, y = f.nose_y, w = f.r * 0.15f * n;
  RasterColour line = SkinLine(p, 0.55f);
  // The shaded side of the bridge and the light on the tip.
  PortraitTaperedStroke(c, {{cx + f.r * 0.09f, f.eye_y + f.hh * 0.02f}, {cx + f.r * 0.11f, y - f.hh * 0.1f},
                            {cx + w * 0.9f, y - f.hh * 0.02f}},
                        0.4f * f.u, 2.4f * f.u, SkinLine(p, 0.18f));
  RasterFillMask(c, RasterMaskBlur(PortraitMask(c, RasterPathEllipse(cx - w * 0.15f, y - f.hh * 0.03f, w * 0.5f,
                                                                     w * 0.35f)),
                                   2 * f.u),
                 RasterSolid({1, 1, 1, 1}), RasterBlend::kScreen, 0.22f);
  RasterFillMask(c, RasterMaskBlur(PortraitMask(c, RasterPathEllipse(cx, y + w * 0.45f, w * 1.2f, w * 0.35f)),
                                   2.5f * f.u),
                 RasterSolid(Skin(p, 0.7f)), RasterBlend::kMultiply, 0.45f);
  // The nostrils' curve.
  RasterPath wing;
  RasterPathMoveTo(wing, cx - w * 1.05f, y - w * 0.35f);
  RasterPathCubicTo(wing, cx - w * 1.35f, y + w * 0.45f, cx - w * 0.5f, y + w * 0.55f, cx, y + w * 0.35f);
  RasterPathCubicTo(wing, cx + w * 0.5f, y + w * 0.55f, cx + w * 1.35f, y + w * 0.45f, cx + w * 1.05f,
                    y - w * 0.35f);
  RasterStrokePath(c, wing, 1.5f * f.u, RasterSolid(line));
}

void PaintMouth(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  const float cx = f.cx, y = f.mouth_y;
  // The mouth widens from 0.3 of f.r at no smile to 0.4 at a full one, before the feminine factor.
  // Since y grows downwards, the corners are raised by subtracting lift from y.
  const float w = f.r * (0.3f + 0.1f * p.smile) * (p.feminine ? 0.95f : 1.0f);
  const float lift = f.r * 0.09f * p.smile;
  // A lip colour of zero means none was chosen, and a reddened skin tone is used so that the lips
  // suit any complexion.
  RasterColour lip = p.lips ? RasterRgb(p.lips) : RasterMix(Skin(p, 0.78f), RasterRgb(0xb0504a), 0.35f);
  RasterColour dark = RasterRgb(0x4a1a18);
  if (p.teeth) {
    // An open smile: the mouth's inside, a row of teeth, the lower lip.
    float open = f.r * (0.1f + 0.08f * p.smile);
    RasterPath m;
    RasterPathMoveTo(m, cx - w, y - lift);
    RasterPathCubicTo(m, cx - w * 0.5f, y - lift * 0.2f - open * 0.1f, cx + w * 0.5f, y - lift * 0.2f - open * 0.1f,
                      cx + w, y - lift);
    RasterPathCubicTo(m, cx + w * 0.6f, y + open * 1.1f, cx - w * 0.6f, y + open * 1.1f, cx - w, y - lift);
    RasterPathClose(m);
    RasterMask inside = PortraitMask(c, m);
    RasterFillMask(c, inside, RasterSolid(dark));
    PortraitClipped(c, inside, [&](RasterCanvas& layer) {
      // Both ellipses may spill past the mouth's edge, because the layer is clipped to the inside
      // mask. The lower one reaches 1.3 times open below y, beyond the mouth's lower edge, so only
      // its top shows.
      RasterFillPath(layer, RasterPathEllipse(cx, y - open * 0.2f, w * 0.85f, open * 0.55f),
                     RasterLinear(0, y - open, 0, y + open * 0.4f, {{0, RasterRgb(0xffffff)}, {1, RasterRgb(0xd8d0c8)}}));
      RasterFillPath(layer, RasterPathEllipse(cx, y + open * 0.95f, w * 0.5f, open * 0.35f),
                     RasterSolid(RasterRgb(0xb4504e)));
    });
    // Stroked on the canvas itself after the clipped layer, so the lip line covers the cut edges
    // of the teeth.
    RasterStrokePath(c, m, 1.4f * f.u, RasterSolid(PortraitTone(lip, 0.75f)));
    RasterPath lower;
    RasterPathMoveTo(lower, cx - w * 0.55f, y + open * 0.95f);
    RasterPathQuadTo(lower, cx, y + open * 1.45f, cx + w * 0.55f, y + open * 0.95f);
    RasterStrokePath(c, lower, 2.2f * f.u, RasterSolid(PortraitTone(lip, 0.95f, 0.6f)));
  } else {
    // Closed: the upper lip's shape, a fuller lower lip, the line between them.
    float th = f.r * (p.feminine ? 0.075f : 0.05f);
    RasterPath upper;
    RasterPathMoveTo(upper, cx - w, y - lift);
    // The two halves meet at the middle at 1.05th, lower than their control points at 1.6th, which
    // makes the dip in the centre of the upper lip.
    RasterPathCubicTo(upper, cx - w * 0.6f, y - th * 1.2f - lift * 0.5f, cx - w * 0.2f, y - th * 1.6f, cx,
                      y - th * 1.05f);
    RasterPathCubicTo(upper, cx + w * 0.2f, y - th * 1.6f, cx + w * 0.6f, y - th * 1.2f - lift * 0.5f, cx + w,
                      y - lift);
    RasterPathCubicTo(upper, cx + w * 0.5f, y + lift * 0.05f, cx - w * 0.5f, y + lift * 0.05f, cx - w, y - lift);
    RasterPathClose(upper);
    // Outside the feminine case the fill is partly transparent, so the skin shows through and the
    // lips look less painted.
    RasterFillPath(c, upper, RasterSolid(PortraitTone(lip, 0.85f, p.feminine ? 1.0f : 0.55f)));
    RasterPath lower;
    RasterPathMoveTo(lower, cx - w * 0.92f, y - lift * 0.9f);
    RasterPathCubicTo(lower, cx - w * 0.5f, y + th * 2.1f, cx + w * 0.5f, y + th * 2.1f, cx + w * 0.92f,
                      y - lift * 0.9f);
    RasterPathCubicTo(lower, cx + w * 0.5f, y + lift * 0.1f, cx - w * 0.5f, y + lift * 0.1f, cx - w * 0.92f,
                      y - lift * 0.9f);
    RasterPathClose(lower);
    RasterFillPath(c, lower, RasterSolid(PortraitTone(lip, 1.0f, p.feminine ? 1.0f : 0.5f)));
    RasterFillMask(c, RasterMaskBlur(PortraitMask(c, RasterPathEllipse(cx - w * 0.1f, y + th * 1.0f, w * 0.3f,
                                                                       th * 0.4f)),
                                     1.2f * f.u),
                   RasterSolid({1, 1, 1, 1}), RasterBlend::kScreen, 0.3f);
    // Comes after both lip fills, as it covers the seam between them, and runs slightly past the
    // corners on either side.
    PortraitTaperedStroke(c, {{cx - w * 1.02f, y - lift * 1.05f}, {cx - w * 0.45f, y + lift * 0.05f},
                              {cx + w * 0.45f, y + lift * 0.05f}, {cx + w * 1.02f, y - lift * 1.05f}},
                          1.2f * f.u, 1.2f * f.u, RasterRgb(0x5a2420, 0.9f));
  }
  // Dimples at the corners of a smile; the shade under the lower lip.
  if (p.smile > 0.4f) {
    for (float side : {-1.0f, 1.0f}) {
      RasterPath d;
      RasterPathMoveTo(d, cx + side * w * 1.05f, y - lift * 1.4f);
      RasterPathQuadTo(d, cx + side * w * 1.22f, y - lift * 0.6f, cx + side * w * 1.1f, y + lift * 0.2f);
      RasterStrokePath(c, d, 1.2f * f.u, RasterSolid(SkinLine(p, 0.3f)));
    }
  }
  RasterFillMask(c, RasterMaskBlur(PortraitMask(c, RasterPathEllipse(cx, y + f.r * 0.2f, w * 0.55f, f.r * 0.05f)),
                                   2.5f * f.u),
                 RasterSolid(Skin(p, 0.75f)), RasterBlend::kMultiply, 0.35f);
}

void PaintAgeLines(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  // These lines begin at age 0.35, earlier than the marks around the eyes at 0.45. At age 0.675
  // old is 0.5 and the folds get alpha 0.275. The added 0.1 keeps them visible as soon as they
  // appear.
  float old = std::clamp((p.age - 0.35f) / 0.65f, 0.0f, 1.0f);
  if (old <= 0) return;
  RasterColour line = SkinLine(p, 0.35f * old + 0.1f);
  // Folds from the nose to the corners of the mouth.
  for (float side : {-1.0f, 1.0f}) {
    RasterPath fold;
    RasterPathMoveTo(fold, f.cx + side * f.r * 0.24f, f.nose_y - f.hh * 0.01f);
    RasterPathQuadTo(fold, f.cx + side * f.r * 0.44f, f.mouth_y - f.hh * 0.03f, f.cx + side * f.r * 0.4f,
                     f.mouth_y + f.hh * 0.06f);
    RasterStrokePath(c, fold, 1.4f * f.u, RasterSolid(line));
  }
  // The forehead's lines, where no fringe covers them.
  for (int i = 0; i < 3; i++) {
    // The rows lie 0.2, 0.255 and 0.31 of f.hh above the eyes and grow fainter upwards. The hair
    // is not consulted here, so a fringe hides them only if it is painted after the face.
    float y = f.eye_y - f.hh * (0.2f + 0.055f * i);
    RasterPath l;
    RasterPathMoveTo(l, f.cx - f.r * 0.4f, y + f.hh * 0.01f);
    RasterPathQuadTo(l, f.cx, y - f.hh * 0.02f, f.cx + f.r * 0.38f, y + f.hh * 0.012f);
    RasterStrokePath(c, l, 1.1f * f.u, RasterSolid(SkinLine(p, (0.25f - 0.05f * i) * old)));
  }
}

void PaintFreckles(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  // Seeding from the portrait gives the same face the same freckles on every run. Each dot draws
  // x, then y, then radius, so adding or reordering a draw rearranges the whole pattern.
  RasterRandom rnd = RasterRandomMake(p.seed * 31 + 5);
  RasterColour dot = RasterClampColour({0.62f, 0.34f, 0.18f, 0.45f});
  for (int i = 0; i < 46; i++) {
    float side = i % 2 ? 1.0f : -1.0f;
    float x = f.cx + side * f.r * RasterRandomRange(rnd, 0.08f, 0.62f);
    // The last term lowers dots further from the nose, so the band follows the cheeks downwards.
    // The index alternates sides, giving 23 dots to each.
    float y = f.eye_y + f.hh * RasterRandomRange(rnd, 0.07f, 0.2f) + std::fabs(x - f.cx) * 0.05f;
    RasterFillCircle(c, x, y, RasterRandomRange(rnd, 0.6f, 1.2f) * f.u, dot);
  }
}

}  // namespace

// Lists the points around the face from the top, down one side to the chin and up the other. The
// second half mirrors the first with x negated, so a change to one side has to be repeated on the
// other to keep the face symmetrical.
RasterPath PortraitFaceOutline(const Portrait& p, const PortraitFrame& f) {
  float jaw = p.jaw, chin = p.chin;
  // Lowers only the two jaw points, and only past age 0.6. At age 1 the value is 0.012, moving
  // them from 0.8 to 0.812.
  float sag = 0.03f * std::clamp(p.age - 0.6f, 0.0f, 1.0f);
  std::vector<RasterPoint> pts = {
      PortraitAt(f, 0.0f, 0.0f),        PortraitAt(f, 0.62f, 0.04f),        PortraitAt(f, 0.93f, 0.2f),
      PortraitAt(f, 1.0f, 0.43f),       PortraitAt(f, 0.95f, 0.6f),         PortraitAt(f, jaw, 0.8f + sag),
      PortraitAt(f, chin, 0.955f),      PortraitAt(f, 0.0f, 1.0f),          PortraitAt(f, -chin, 0.955f),
      PortraitAt(f, -jaw, 0.8f + sag),  PortraitAt(f, -0.95f, 0.6f),        PortraitAt(f, -1.0f, 0.43f),
      PortraitAt(f, -0.93f, 0.2f),      PortraitAt(f, -0.62f, 0.04f),
  };
  return RasterPathSpline(pts, true);
}

// The returned mask covers the face outline alone, without the ears.
RasterMask PortraitPaintFace(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  PaintEar(c, p, f, -1);
  PaintEar(c, p, f, 1);
  RasterMask face = PortraitMask(c, PortraitFaceOutline(p, f));
  // Skin, lit from the upper left and rounded toward its edges.
  RasterFillMask(c, face, RasterRadial(f.cx - f.r * 0.25f, f.eye_y - f.hh * 0.1f, f.r * 1.5f, f.hh * 0.75f,
                                       {{0, Skin(p, 1.08f)}, {0.55f, Skin(p, 1.0f)}, {1, Skin(p, 0.82f)}}));
  PortraitRound(c, face, f.r * 0.35f, PortraitLight(7 * f.u, 0.06f, 0.7f, 0.36f));
  if (p.blush) {
    for (float side : {-1.0f, 1.0f}) {
      // The blurred cheeks are not clipped to the face mask. Each spans 0.31 to 0.79 of f.r from
      // the middle before blurring, and widening that much further would let the colour run over
      // the outline.
      RasterMask cheek = PortraitMask(c, RasterPathEllipse(f.cx + side * f.r * 0.55f, f.eye_y + f.hh * 0.17f,
                                                           f.r * 0.24f, f.r * 0.15f));
      RasterFillMask(c, RasterMaskBlur(cheek, 4 * f.u), RasterSolid(RasterRgb(0xe8605a)), RasterBlend::kOver,
                     0.22f);
    }
  }
  // The jaw's shade on the neck was painted with the body; here the chin's light.
  RasterFillMask(c, RasterMaskBlur(PortraitMask(c, RasterPathEllipse(f.cx - f.r * 0.08f, f.chin - f.hh * 0.06f,
                                                                     f.r * 0.22f, f.hh * 0.035f)),
                                   2 * f.u),
                 RasterSolid({1, 1, 1, 1}), RasterBlend::kScreen, 0.12f);
  // Age lines and freckles lie directly on the skin, so they precede the eyes, nose and mouth,
  // which are then drawn over them.
  PaintAgeLines(c, p, f);
  if (p.freckles) PaintFreckles(c, p, f);
  for (float side : {-1.0f, 1.0f}) {
    PaintEye(c, p, f, side);
    PaintBrow(c, p, f, side);
  }
  PaintNose(c, p, f);
  PaintMouth(c, p, f);
  // Uses the same mask as the skin fill but waits until the end, so that no shading or blur dulls
  // the contour.
  PortraitOutline(c, face, SkinLine(p, 0.55f), 1.6f * f.u);
  return face;
}

void PortraitPaintGlasses(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  if (p.glasses == PortraitGlasses::kNone) return;
  RasterColour frame = RasterRgb(p.glasses_colour);
  // Half glasses sit lower by 0.045 of f.hh and have shallower lenses, so the wearer's eyes show
  // partly above them.
  const float ey = f.eye_y + (p.glasses == PortraitGlasses::kHalf ? f.hh * 0.045f : 0.0f);
  const float w = f.r * 0.3f, h = p.glasses == PortraitGlasses::kHalf ? f.r * 0.15f : f.r * 0.24f;
  const float width = 2.4f * f.u;
  for (float side : {-1.0f, 1.0f}) {
    float ex = f.cx + side * f.r * 0.42f;
    // Round lenses take both radii from w, but h still places their glint, arm and bridge. The
    // other styles share the rounded rectangle.
    RasterPath lens = p.glasses == PortraitGlasses::kRound
                          ? RasterPathEllipse(ex, ey, w * 0.95f, w * 0.9f)
                          : RasterPathRoundRect(ex - w, ey - h, 2 * w, 2 * h, h * 0.45f);
    RasterMask glass = PortraitMask(c, lens);
    RasterFillMask(c, glass, RasterSolid({0.85f, 0.92f, 1.0f, 0.12f}));
    // A glint across the glass.
    PortraitClipped(c, glass, [&](RasterCanvas& layer) {
      // The line starts inside the lens and ends above its top edge, where the clip trims it to
      // the shape of the glass.
      RasterDrawLine(layer, ex - w * 0.9f, ey + h * 0.2f, ex - w * 0.1f, ey - h * 1.2f, w * 0.25f,
                     {1, 1, 1, 0.35f});
    });
    if (p.glasses == PortraitGlasses::kHalf) {
      RasterPath rim;
      // The sweep is just short of half a turn, so only the lower rim is stroked. Its centre at
      // -0.2h with a radius of 1.2h brings it down to ey + h, level with the bottom of the lens.
      RasterPathArc(rim, ex, ey - h * 0.2f, w, h * 1.2f, 0.05f, 3.09f);
      RasterStrokePath(c, rim, width, RasterSolid(frame));
    } else {
      RasterStrokePath(c, lens, width, RasterSolid(frame));
    }
    // The arm to the ear.
    RasterDrawLine(c, ex + side * w * 0.98f, ey - h * 0.5f, f.cx + side * f.r * 0.98f, ey - h * 0.2f, width,
                   frame);
  }
  RasterPath bridge;
  // The ends at 0.14 of f.r lie just beyond the lenses' inner edges, at 0.12 or, for round ones,
  // 0.135, so the bridge joins the rims without a gap.
  RasterPathMoveTo(bridge, f.cx - f.r * 0.14f, ey - h * 0.3f);
  RasterPathQuadTo(bridge, f.cx, ey - h * 0.75f, f.cx + f.r * 0.14f, ey - h * 0.3f);
  RasterStrokePath(c, bridge, width, RasterSolid(frame));
}
