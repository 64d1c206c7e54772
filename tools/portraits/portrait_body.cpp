// Behind and below the head: the backdrop, the neck and the clothes, and what
// is worn round the neck and at the ears.
#include "tools/portraits/portrait_parts.h"

#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints and blurs the backdrop on one canvas and dresses the figure on another. The body starts
// with neck and chest in skin, then lays the clothes over them with a neckline's hole cut out of
// the torso mask, so that skin shows through the gap. Braids, scarf, pearls and earrings wait for
// a separate call, which comes after the hair and hat. Lengths follow the frame: f.r for parts
// that scale with the head, f.u for line widths and small offsets. For several optional colours 0
// means that the item is left out, so pure black cannot be asked for there.
constexpr float kPi = 3.14159265f;

// ---------------------------------------------------------------- backdrop

void PaintSky(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  RasterFill(c, RasterLinear(0, 0, 0, f.size, {{0, PortraitTone(p.sky, 1.15f)}, {1, PortraitTone(p.sky, 0.7f)}}));
}

void PaintBackdropShape(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  const float S = f.size;
  // The sequence follows from the portrait's seed, so adding or dropping a draw changes the random
  // values of whatever is drawn after it in the same backdrop.
  RasterRandom rnd = RasterRandomMake(p.seed * 5 + 1);
  switch (p.backdrop) {
    case PortraitBackdrop::kGlow:
      RasterFill(c, RasterRadial(S * 0.42f, S * 0.38f, S * 0.8f, S * 0.8f,
                                 {{0, PortraitTone(p.sky, 1.25f)}, {0.5f, RasterRgb(p.sky)}, {1, RasterRgb(p.ground)}}));
      break;
    case PortraitBackdrop::kBokeh:
      RasterFill(c, RasterRadial(S * 0.5f, S * 0.4f, S * 0.8f, S * 0.8f,
                                 {{0, RasterRgb(p.sky)}, {1, RasterRgb(p.ground)}}));
      for (int i = 0; i < 22; i++) {
        float x = RasterRandomFloat(rnd) * S, y = RasterRandomFloat(rnd) * S * 0.9f;
        float r = S * RasterRandomRange(rnd, 0.03f, 0.09f);
        RasterColour a = PortraitTone(p.accent, RasterRandomRange(rnd, 0.8f, 1.3f), RasterRandomRange(rnd, 0.15f, 0.4f));
        RasterMask disc = RasterMaskBlur(PortraitMask(c, RasterPathCircle(x, y, r)), r * 0.15f);
        RasterFillMask(c, disc, RasterSolid(a), RasterBlend::kScreen);
      }
      break;
    case PortraitBackdrop::kStripes:
      RasterFill(c, RasterSolid(RasterRgb(p.sky)));
      // The bands lean right by half the canvas on their way down, so the count starts left of the
      // edge: i = -2 begins at -0.48 S and reaches the bottom at 0.02 S. For negative odd i, i % 2
      // is -1, still true, so the two colours keep alternating.
      for (int i = -3; i < 8; i++) {
        float x = i * S * 0.24f;
        RasterFillPath(c, RasterPathPolygon({{x, 0}, {x + S * 0.12f, 0}, {x + S * 0.12f + S * 0.5f, S},
                                             {x + S * 0.5f, S}}),
                       RasterSolid(RasterRgb(i % 2 ? p.ground : p.accent, 0.55f)));
      }
      break;
    case PortraitBackdrop::kRings:
      RasterFill(c, RasterSolid(RasterRgb(p.ground)));
      // Largest first, since each smaller disc is painted over the last one. The radius goes from
      // 0.765 S down to 0.085 S, and the tone from 1.0 up to 1.2 at the centre.
      for (int i = 9; i >= 1; i--) {
        RasterColour ring = RasterMix(RasterRgb(p.sky), RasterRgb(i % 2 ? p.accent : p.ground), 0.12f * (i % 3));
        RasterFillCircle(c, f.cx, f.eye_y, S * 0.085f * i, PortraitTone(ring, 1.0f + 0.025f * (9 - i)));
      }
      break;
    case PortraitBackdrop::kHills:
    case PortraitBackdrop::kMountains:
    case PortraitBackdrop::kSea: {
      PaintSky(c, p, f);
      float horizon = S * 0.66f;
      if (p.backdrop == PortraitBackdrop::kSea) {
        RasterFillCircle(c, S * 0.24f, S * 0.5f, S * 0.1f, RasterRgb(p.accent, 0.9f));
        RasterFillPath(c, RasterPathPolygon({{0, horizon}, {S, horizon}, {S, S}, {0, S}}),
                       RasterLinear(0, horizon, 0, S, {{0, PortraitTone(p.ground, 1.2f)}, {1, RasterRgb(p.ground)}}));
        for (int i = 0; i < 12; i++) {
          // The distance below the horizon grows with i squared, so the lines spread out towards
          // the viewer: 0.68 S for i = 0, about 0.96 S for i = 9, while the last two fall below
          // the canvas.
          float y = horizon + S * 0.02f + i * i * S * 0.0035f, x = RasterRandomFloat(rnd) * S;
          RasterDrawLine(c, x, y, x + S * RasterRandomRange(rnd, 0.05f, 0.2f), y, 1.2f * f.u,
                         PortraitTone(p.ground, 1.5f, 0.5f));
        }
        break;
      }
      bool peaks = p.backdrop == PortraitBackdrop::kMountains;
      // Layer 0 is the far ridge, paler and 0.1 S higher; layer 1 is painted over its foot.
      for (int layer = 0; layer < 2; layer++) {
        // The outline starts and ends 10 pixels outside the lower corners, so that its closing
        // edge stays out of the picture.
        std::vector<RasterPoint> ridge = {{-10, S + 10}};
        float base = horizon + layer * S * 0.1f - (peaks ? S * 0.12f : 0);
        int n = peaks ? 7 : 5;
        for (int i = 0; i <= n; i++) {
          float x = S * i / n, up = RasterRandomRange(rnd, 0.0f, peaks ? S * 0.2f : S * 0.07f);
          ridge.push_back({x, base - up});
          if (peaks && i < n) ridge.push_back({x + S * 0.5f / n, base + S * 0.05f});
        }
        ridge.push_back({S + 10, S + 10});
        RasterColour g = PortraitTone(p.ground, layer ? 0.8f : 1.15f);
        RasterPath shape = peaks ? RasterPathPolygon(ridge) : RasterPathSpline(ridge, true);
        RasterMask m = PortraitMask(c, shape);
        RasterFillMask(c, m, RasterLinear(0, base - S * 0.2f, 0, S, {{0, g}, {1, PortraitTone(g, 0.6f)}}));
        if (peaks && layer == 0) {
          // Snow is whatever part of the far ridge rises above a level line. There base is 0.54 S,
          // so the line lies at 0.45 S and a peak whose random rise is under 0.09 S stays bare.
          RasterMask snow = RasterMaskIntersect(m, PortraitMask(c, RasterPathPolygon(
                                                                      {{0, 0}, {S, 0}, {S, base - S * 0.09f},
                                                                       {0, base - S * 0.09f}})));
          RasterFillMask(c, snow, RasterSolid(RasterRgb(0xf4f6fa, 0.9f)));
        }
      }
      break;
    }
    case PortraitBackdrop::kDiscs: {
      RasterFill(c, RasterSolid(RasterRgb(p.ground)));
      float cell = S / 5.0f;
      // Five cells span the canvas; of the sixth row and column just the first grid line, at S,
      // touches the edge.
      for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++) {
          float px = x * cell + cell * 0.5f, py = y * cell + cell * 0.5f;
          RasterDrawLine(c, x * cell, 0, x * cell, S, 1.2f * f.u, PortraitTone(p.ground, 0.6f));
          RasterDrawLine(c, 0, y * cell, S, y * cell, 1.2f * f.u, PortraitTone(p.ground, 0.6f));
          bool white = ((x * 3 + y * 5 + static_cast<int>(p.seed)) % 3) == 0;
          // Skipped after the grid lines are drawn, so an empty cell still has its borders. The
          // test leaves a third of the cells empty, such as x = 1, y = 0.
          if ((x + y * 2) % 3 == 1) continue;
          RasterColour disc = white ? RasterRgb(0xeae6dc) : RasterRgb(0x1c1c1e);
          RasterFillCircle(c, px + 2 * f.u, py + 3 * f.u, cell * 0.38f, {0, 0, 0, 0.35f});
          RasterFillPath(c, RasterPathCircle(px, py, cell * 0.38f),
                         RasterRadial(px - cell * 0.12f, py - cell * 0.14f, cell * 0.5f, cell * 0.5f,
                                      {{0, PortraitTone(disc, 1.25f)}, {1, PortraitTone(disc, 0.8f)}}));
        }
      break;
    }
  }
}

// ---------------------------------------------------------------- clothes

RasterMask Mask(const RasterCanvas& c, const std::vector<RasterPoint>& pts, bool smooth = true) {
  return PortraitMask(c, smooth ? RasterPathSpline(pts, true) : RasterPathPolygon(pts));
}

// The torso from the shoulders down, and the neck's base line.
RasterMask Torso(const RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  // With shoulders 2 and r 48.64 at size 256, sw is 97.28, a half width reached half a radius
  // below the shoulder line. The two lowest points lie 20 units under the canvas, which keeps the
  // spline's rounded corners out of sight.
  const float sw = p.shoulders * f.r, y = f.shoulder_y, S = f.size, n = f.neck;
  return Mask(c, {{f.cx - n * 1.3f, y - 2 * f.u},
                  {f.cx - sw * 0.7f, y + f.r * 0.12f},
                  {f.cx - sw, y + f.r * 0.5f},
                  {f.cx - sw * 1.06f, y + f.r * 1.2f},
                  {f.cx - sw * 1.1f, S + 20 * f.u},
                  {f.cx + sw * 1.1f, S + 20 * f.u},
                  {f.cx + sw * 1.06f, y + f.r * 1.2f},
                  {f.cx + sw, y + f.r * 0.5f},
                  {f.cx + sw * 0.7f, y + f.r * 0.12f},
                  {f.cx + n * 1.3f, y - 2 * f.u},
                  {f.cx, y - 4 * f.u}});
}

void ShadeCloth(RasterCanvas& c, const RasterMask& m, RasterColour colour, const PortraitFrame& f) {
  PortraitFillLit(c, m, colour, 0.22f);
  PortraitRound(c, m, 12 * f.u, PortraitLight(9 * f.u, 0.08f));
}

void Cloth(RasterCanvas& c, const RasterMask& m, uint32_t rgb, const PortraitFrame& f, float outline = 1.4f) {
  ShadeCloth(c, m, RasterRgb(rgb), f);
  PortraitOutline(c, m, PortraitTone(rgb, 0.3f, 0.7f), outline * f.u);
}

// Stripes or checks laid over a shape.
void Stripes(RasterCanvas& c, const RasterMask& m, uint32_t rgb, float alpha, float period, float width,
             bool vertical, float offset = 0) {
  PortraitClipped(c, m, [&](RasterCanvas& layer) {
    // The bound h + w suits both directions; surplus lines fall outside the layer. period has to
    // be above 0, or the loop would not end.
    for (float v = offset; v < layer.h + layer.w; v += period) {
      if (vertical)
        RasterDrawLine(layer, v, 0, v, static_cast<float>(layer.h), width, RasterRgb(rgb, alpha));
      else
        RasterDrawLine(layer, 0, v, static_cast<float>(layer.w), v, width, RasterRgb(rgb, alpha));
    }
  });
}

// The ribbed edge of a neckline, on the cloth round the hole.
void Neckline(RasterCanvas& c, const RasterMask& hole, const RasterMask& cloth, uint32_t rgb, const PortraitFrame& f,
              float width) {
  // The grown hole minus the hole is a ring of the given width just outside it; cutting it to the
  // cloth removes the part that would float above the shoulders.
  RasterMask edge = RasterMaskIntersect(RasterMaskSubtract(RasterMaskGrow(hole, width), hole), cloth);
  RasterFillMask(c, edge, RasterSolid(PortraitTone(rgb, 0.8f)));
  PortraitClipped(c, RasterMaskGrow(cloth, 1.0f * f.u),
                  [&](RasterCanvas& layer) { PortraitOutline(layer, hole, PortraitTone(rgb, 0.3f, 0.6f), 1.2f * f.u); });
}

// A V from the neck's sides down to depth below the shoulders' line.
RasterMask VNeck(const RasterCanvas& c, const PortraitFrame& f, float half, float depth) {
  // The top edge sits 8 units above the shoulder line, so the opening cuts right through the
  // torso's upper edge.
  return Mask(c, {{f.cx - half, f.shoulder_y - 8 * f.u}, {f.cx + half, f.shoulder_y - 8 * f.u},
                  {f.cx, f.shoulder_y + depth}},
              false);
}

RasterMask RoundNeck(const RasterCanvas& c, const PortraitFrame& f, float half, float depth) {
  return PortraitMask(c, RasterPathEllipse(f.cx, f.shoulder_y - 3 * f.u, half, depth));
}

// A shirt collar's two points either side of the neck.
void Collar(RasterCanvas& c, const PortraitFrame& f, uint32_t rgb, float spread) {
  // side mirrors the flap. The inner tips stop 0.08 r from the middle line, which leaves a gap of
  // 0.16 r for a tie.
  for (float side : {-1.0f, 1.0f}) {
    float x = f.cx + side * f.neck * 1.05f, y = f.shoulder_y - 10 * f.u;
    RasterMask flap = Mask(c, {{x, y}, {x + side * f.r * 0.3f * spread, y + f.r * 0.22f},
                               {f.cx + side * f.r * 0.08f, f.shoulder_y + f.r * 0.3f},
                               {x - side * f.r * 0.05f, y + f.r * 0.1f}},
                           false);
    RasterDropShadow(c, flap, 0, 2 * f.u, 2 * f.u, {0, 0, 0, 0.35f});
    Cloth(c, flap, rgb, f, 1.1f);
  }
}

void Tie(RasterCanvas& c, const PortraitFrame& f, uint32_t rgb, uint32_t stripe) {
  float top = f.shoulder_y + f.r * 0.02f;
  RasterMask knot = Mask(c, {{f.cx - f.r * 0.1f, top}, {f.cx + f.r * 0.1f, top}, {f.cx + f.r * 0.07f, top + f.r * 0.18f},
                             {f.cx - f.r * 0.07f, top + f.r * 0.18f}},
                         false);
  RasterMask blade = Mask(c, {{f.cx - f.r * 0.07f, top + f.r * 0.16f}, {f.cx + f.r * 0.07f, top + f.r * 0.16f},
                              {f.cx + f.r * 0.17f, f.size}, {f.cx - f.r * 0.17f, f.size}},
                          false);
  RasterMask tie = RasterMaskUnion(knot, blade);
  RasterDropShadow(c, tie, 1 * f.u, 2 * f.u, 2 * f.u, {0, 0, 0, 0.4f});
  Cloth(c, tie, rgb, f, 1.1f);
  // A stripe of 0 gives a plain tie. The stripes are clipped to the blade, not to the knot.
  if (stripe) {
    PortraitClipped(c, blade, [&](RasterCanvas& layer) {
      for (float y = top; y < f.size; y += 6 * f.u)
        RasterDrawLine(layer, f.cx - f.r * 0.3f, y, f.cx + f.r * 0.3f, y + f.r * 0.2f, 2 * f.u, RasterRgb(stripe));
    });
  }
}

// Two lapels folding back from the V of a jacket.
void Lapels(RasterCanvas& c, const PortraitFrame& f, uint32_t rgb, float depth, uint32_t piping) {
  for (float side : {-1.0f, 1.0f}) {
    RasterMask lapel = Mask(c, {{f.cx + side * f.neck * 1.15f, f.shoulder_y - 6 * f.u},
                                {f.cx + side * f.r * 0.95f, f.shoulder_y + f.r * 0.2f},
                                {f.cx + side * f.r * 0.7f, f.shoulder_y + f.r * 0.45f},
                                {f.cx + side * f.r * 0.12f, f.shoulder_y + depth}},
                            false);
    RasterDropShadow(c, lapel, side * 1.5f * f.u, 2 * f.u, 2 * f.u, {0, 0, 0, 0.45f});
    Cloth(c, lapel, rgb, f, 1.2f);
    // Laid after the cloth, so the piping covers the dark edge. 0 means no piping.
    if (piping) PortraitOutline(c, lapel, RasterRgb(piping), 1.8f * f.u);
  }
}

void Buttons(RasterCanvas& c, const PortraitFrame& f, float from, uint32_t rgb, int n) {
  for (int i = 0; i < n; i++) {
    float y = from + i * f.r * 0.42f;
    // The lighter disc drawn next is smaller and shifted up and left, so this one remains as a
    // rim, thickest at the lower right.
    RasterFillCircle(c, f.cx, y, 2.6f * f.u, PortraitTone(rgb, 0.6f));
    RasterFillCircle(c, f.cx - 0.5f * f.u, y - 0.5f * f.u, 1.9f * f.u, RasterRgb(rgb));
  }
}

// A band of knitted motifs across the chest.
void NordicBand(RasterCanvas& c, const RasterMask& torso, const Portrait& p, const PortraitFrame& f) {
  float y0 = f.shoulder_y + f.r * 0.38f, y1 = y0 + f.r * 0.55f;
  RasterMask band = RasterMaskIntersect(torso, PortraitMask(c, RasterPathPolygon({{0, y0}, {f.size, y0},
                                                                                   {f.size, y1}, {0, y1}})));
  PortraitClipped(c, band, [&](RasterCanvas& layer) {
    RasterFill(layer, RasterSolid(RasterRgb(p.cloth2)));
    float step = f.r * 0.36f, cy = (y0 + y1) * 0.5f;
    // Starting a whole number of steps left of the middle keeps one diamond on the middle line.
    // With r 48.64 at size 256 the first stands 140 units left of it, beyond the canvas edge at
    // 128.
    for (float x = f.cx - step * 8; x < f.size + step; x += step) {
      float h = (y1 - y0) * 0.38f;
      RasterFillPath(layer, RasterPathPolygon({{x, cy - h}, {x + step * 0.4f, cy}, {x, cy + h}, {x - step * 0.4f, cy}}),
                     RasterSolid(RasterRgb(p.cloth3)));
      RasterFillCircle(layer, x + step * 0.5f, cy, 1.5f * f.u, RasterRgb(p.cloth));
    }
    for (float x = 0; x < f.size; x += 3 * f.u) {
      RasterFillCircle(layer, x, y0 + 2.5f * f.u, 1.1f * f.u, RasterRgb(p.cloth3));
      RasterFillCircle(layer, x + 1.5f * f.u, y1 - 2.5f * f.u, 1.1f * f.u, RasterRgb(p.cloth3));
    }
  });
  // The flat band hides the sweater's shading, so the rounding is applied again, from the whole
  // garment's shape but lit within the band alone. Using the band's own shape would raise its
  // edges.
  PortraitRound(c, torso, 12 * f.u, PortraitLight(9 * f.u, 0.05f), &band);
}

// Painted before the clothes and the face: the top lies a quarter of the face's height below the
// eyes, where the face covers it later, and the chest widens to 2.6 n either side to fill the
// neckline.
void PaintNeck(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  const float n = f.neck;
  // The neck widens into the chest, which shows in any neckline.
  RasterMask neck = Mask(c, {{f.cx - n, f.eye_y + f.hh * 0.25f}, {f.cx + n, f.eye_y + f.hh * 0.25f},
                             {f.cx + n * 1.06f, f.shoulder_y - f.r * 0.15f},
                             {f.cx + n * 2.6f, f.shoulder_y + f.r * 0.4f},
                             {f.cx + n * 2.6f, f.shoulder_y + f.r * 1.6f},
                             {f.cx - n * 2.6f, f.shoulder_y + f.r * 1.6f},
                             {f.cx - n * 2.6f, f.shoulder_y + f.r * 0.4f},
                             {f.cx - n * 1.06f, f.shoulder_y - f.r * 0.15f}},
                         false);
  PortraitFillLit(c, neck, PortraitTone(p.skin, 0.9f), 0.12f);
  // The jaw's shadow.
  RasterMask jaw = PortraitMask(c, PortraitFaceOutline(p, f));
  // The face's outline, moved right and down, darkens just the neck, as light from the upper left
  // would.
  PortraitShadowOn(c, jaw, neck, f.r * 0.1f, f.r * 0.16f, 3 * f.u, 0.55f);
}

}  // namespace

void PortraitPaintBackdrop(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  PaintBackdropShape(c, p, f);
  // A little out of focus, behind the figure.
  RasterGaussianBlur(c, 1.3f * f.u);
}

void PortraitPaintBody(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  RasterMask torso = Torso(c, p, f);
  PaintNeck(c, p, f);
  const float y = f.shoulder_y, n = f.neck;
  switch (p.clothes) {
    case PortraitClothes::kTShirt:
    case PortraitClothes::kStriped: {
      bool boat = p.clothes == PortraitClothes::kStriped;
      // A boat neck is wider and shallower: 1.9 n by 0.2 r against 1.35 n by 0.32 r.
      RasterMask hole = boat ? RoundNeck(c, f, n * 1.9f, f.r * 0.2f) : RoundNeck(c, f, n * 1.35f, f.r * 0.32f);
      RasterMask body = RasterMaskSubtract(torso, hole);
      Cloth(c, body, p.cloth, f);
      if (boat) Stripes(c, body, p.cloth2, 0.95f, 7 * f.u, 3.2f * f.u, false, y + 4 * f.u);
      Neckline(c, hole, torso, p.cloth, f, 2.5f * f.u);
      break;
    }
    case PortraitClothes::kSweater:
    case PortraitClothes::kNordic:
    case PortraitClothes::kHoodie: {
      RasterMask hole = RoundNeck(c, f, n * 1.3f, f.r * 0.28f);
      RasterMask body = RasterMaskSubtract(torso, hole);
      Cloth(c, body, p.cloth, f);
      Stripes(c, body, 0x000000, 0.07f, 3.5f * f.u, 1.3f * f.u, true);
      // The band's solid cloth2 covers the knit lines just drawn, so it has to follow them.
      if (p.clothes == PortraitClothes::kNordic) NordicBand(c, body, p, f);
      if (p.clothes == PortraitClothes::kHoodie) {
        RasterPath hood;
        RasterPathArc(hood, f.cx, y - 5 * f.u, n * 1.75f, f.r * 0.45f, 0.0f, kPi);
        RasterMask band = RasterPathStrokeMask(hood, f.r * 0.34f, c.w, c.h);
        RasterDropShadow(c, band, 0, 2 * f.u, 3 * f.u, {0, 0, 0, 0.4f});
        Cloth(c, band, p.cloth2 ? p.cloth2 : p.cloth, f);
        for (float side : {-1.0f, 1.0f}) {
          float x = f.cx + side * n * 0.8f;
          RasterDrawLine(c, x, y + f.r * 0.3f, x + side * 2 * f.u, y + f.r * 1.1f, 2 * f.u, RasterRgb(p.cloth3));
          RasterFillCircle(c, x + side * 2 * f.u, y + f.r * 1.12f, 2.2f * f.u, RasterRgb(0xd0d0d0));
        }
      } else {
        Neckline(c, hole, torso, p.cloth, f, 3.2f * f.u);
        // The same ring that Neckline has just filled, so the 3.2 units must match its width; the
        // close dark lines make it look ribbed.
        Stripes(c, RasterMaskIntersect(RasterMaskSubtract(RasterMaskGrow(hole, 3.2f * f.u), hole), torso), 0x000000,
                0.15f, 2.2f * f.u, 0.8f * f.u, true);
        // A shirt's collar over the jumper's neck.
        if (p.clothes == PortraitClothes::kSweater && p.cloth2) Collar(c, f, p.cloth2, 1.1f);
      }
      break;
    }
    case PortraitClothes::kTurtleneck: {
      Cloth(c, torso, p.cloth, f);
      // The roll starts 0.36 hh below the eyes, above the chin, and ends 0.25 r below the shoulder
      // line; the face, painted later, covers the overlap. At size 256 with head 0.19 and length
      // 1.3 it spans 165.8 to 209.8, while the chin is at 183.6.
      RasterMask roll = PortraitMask(c, RasterPathRoundRect(f.cx - n * 1.3f, f.eye_y + f.hh * 0.36f, n * 2.6f,
                                                            y - f.eye_y - f.hh * 0.36f + f.r * 0.25f, n * 0.5f));
      RasterDropShadow(c, roll, 0, 3 * f.u, 3 * f.u, {0, 0, 0, 0.45f});
      Cloth(c, roll, p.cloth, f);
      PortraitClipped(c, roll, [&](RasterCanvas& layer) {
        for (float yy = f.eye_y + f.hh * 0.36f; yy < y + f.r * 0.3f; yy += 3.2f * f.u)
          RasterDrawLine(layer, 0, yy, f.size, yy, 1.0f * f.u, PortraitTone(p.cloth, 0.6f, 0.6f));
      });
      break;
    }
    case PortraitClothes::kShirt:
    case PortraitClothes::kPlaid:
    case PortraitClothes::kVest: {
      RasterMask hole = VNeck(c, f, n * 1.1f, f.r * 0.55f);
      // A vest wears its shirt in cloth2 and keeps cloth for the waistcoat; the other two make the
      // shirt from cloth.
      uint32_t shirt = p.clothes == PortraitClothes::kVest ? p.cloth2 : p.cloth;
      RasterMask body = RasterMaskSubtract(torso, hole);
      Cloth(c, body, shirt, f);
      if (p.clothes == PortraitClothes::kPlaid) {
        // Half-transparent bands both ways build up where they cross. The thin lines start at 5 in
        // a period of 11, close to the middle of the gap between bands, which lie around 0 and 11.
        Stripes(c, body, p.cloth2, 0.5f, 11 * f.u, 4 * f.u, true);
        Stripes(c, body, p.cloth2, 0.5f, 11 * f.u, 4 * f.u, false);
        Stripes(c, body, p.cloth3, 0.6f, 11 * f.u, 1 * f.u, true, 5 * f.u);
        Stripes(c, body, p.cloth3, 0.6f, 11 * f.u, 1 * f.u, false, 5 * f.u);
      }
      if (p.clothes == PortraitClothes::kVest) {
        // The tie comes before the waistcoat, which then covers its lower part.
        if (p.cloth3) Tie(c, f, p.cloth3, 0);
        // The deeper V, 1.3 r against the shirt's 0.55 r, shows shirt and tie, and the narrower
        // outline, from 0.75 of the shoulders' half width, leaves the shirt's sleeves in view.
        RasterMask vest = RasterMaskSubtract(torso, VNeck(c, f, n * 1.4f, f.r * 1.3f));
        vest = RasterMaskIntersect(vest, Mask(c, {{f.cx - p.shoulders * f.r * 0.75f, y},
                                                  {f.cx + p.shoulders * f.r * 0.75f, y},
                                                  {f.cx + p.shoulders * f.r * 0.85f, f.size},
                                                  {f.cx - p.shoulders * f.r * 0.85f, f.size}},
                                              false));
        RasterDropShadow(c, vest, 0, 1 * f.u, 2 * f.u, {0, 0, 0, 0.4f});
        Cloth(c, vest, p.cloth, f);
        Buttons(c, f, y + f.r * 1.45f, 0xd8c890, 2);
      } else {
        Buttons(c, f, y + f.r * 0.75f, 0xeeeeee, 3);
      }
      Collar(c, f, shirt, 1.0f);
      break;
    }
    case PortraitClothes::kSuit:
    case PortraitClothes::kBlazer:
    case PortraitClothes::kTracht:
    case PortraitClothes::kCardigan: {
      bool cardigan = p.clothes == PortraitClothes::kCardigan;
      float depth = cardigan ? f.r * 0.9f : f.r * 1.1f;
      // The V serves twice: it is removed from the jacket and it holds the shirt, so the two meet
      // along the same edge.
      RasterMask shirt = VNeck(c, f, n * 1.25f, depth + f.r * 0.2f);
      RasterMask jacket = RasterMaskSubtract(torso, shirt);
      Cloth(c, RasterMaskIntersect(torso, shirt), p.cloth2, f);
      if (cardigan) {
        Neckline(c, RoundNeck(c, f, n * 1.2f, f.r * 0.22f), torso, p.cloth2, f, 1.5f * f.u);
      } else {
        Collar(c, f, p.cloth2, 0.8f);
        // cloth3 of 0 leaves the tie out; of these clothes the blazer alone gets a striped one.
        if (p.cloth3) Tie(c, f, p.cloth3, p.clothes == PortraitClothes::kBlazer ? 0xe8c84a : 0);
      }
      // The jacket follows the tie, and covers the blade where the V narrows.
      Cloth(c, jacket, p.cloth, f);
      if (cardigan) {
        Stripes(c, jacket, 0x000000, 0.08f, 3.5f * f.u, 1.3f * f.u, true);
        Buttons(c, f, y + depth + f.r * 0.1f, 0xe8e0d0, 2);
      } else {
        Lapels(c, f, p.cloth, depth, p.clothes == PortraitClothes::kTracht ? p.cloth3 : 0);
      }
      if (p.clothes == PortraitClothes::kBlazer) {
        // A crest on the breast pocket.
        float bx = f.cx + f.r * 1.15f, by = y + f.r * 0.85f;
        // Its left edge at 0.98 r clears the lapels, which reach out to 0.95 r.
        RasterMask crest = Mask(c, {{bx - f.r * 0.17f, by - f.r * 0.17f}, {bx + f.r * 0.17f, by - f.r * 0.17f},
                                    {bx + f.r * 0.15f, by + f.r * 0.05f}, {bx, by + f.r * 0.22f},
                                    {bx - f.r * 0.15f, by + f.r * 0.05f}},
                                false);
        RasterFillMask(c, crest, RasterSolid(RasterRgb(0xe8c84a)));
        RasterFillCircle(c, bx, by, f.r * 0.06f, RasterRgb(p.cloth));
      }
      if (p.clothes == PortraitClothes::kTracht) Buttons(c, f, y + depth + f.r * 0.2f, 0xc9c9c0, 2);
      break;
    }
    case PortraitClothes::kSailor: {
      RasterMask hole = VNeck(c, f, n * 1.1f, f.r * 0.7f);
      Cloth(c, RasterMaskSubtract(torso, hole), p.cloth, f);
      RasterMask collar = RasterMaskSubtract(
          RasterMaskIntersect(torso, Mask(c, {{f.cx - p.shoulders * f.r * 0.9f, y - f.r * 0.1f},
                                              {f.cx + p.shoulders * f.r * 0.9f, y - f.r * 0.1f},
                                              {f.cx + p.shoulders * f.r * 0.75f, y + f.r * 0.55f},
                                              {f.cx, y + f.r * 1.1f},
                                              {f.cx - p.shoulders * f.r * 0.75f, y + f.r * 0.55f}},
                                          false)),
          hole);
      RasterDropShadow(c, collar, 0, 2 * f.u, 2 * f.u, {0, 0, 0, 0.35f});
      Cloth(c, collar, p.cloth2, f);
      // Outlining the collar shrunk by 3 units sets the white line inside its edge.
      PortraitOutline(c, RasterMaskGrow(collar, -3 * f.u), RasterRgb(0xf2f2f2), 1.6f * f.u);
      RasterMask bow = RasterMaskUnion(
          Mask(c, {{f.cx, y + f.r * 0.8f}, {f.cx - f.r * 0.42f, y + f.r * 0.62f}, {f.cx - f.r * 0.38f, y + f.r * 1.02f}},
               false),
          Mask(c, {{f.cx, y + f.r * 0.8f}, {f.cx + f.r * 0.42f, y + f.r * 0.62f}, {f.cx + f.r * 0.38f, y + f.r * 1.02f}},
               false));
      Cloth(c, bow, p.cloth3, f);
      // The knot hides the point where the two triangles meet.
      RasterFillCircle(c, f.cx, y + f.r * 0.8f, f.r * 0.09f, PortraitTone(p.cloth3, 0.8f));
      break;
    }
  }
}

// Later items lie over earlier ones: the scarf covers the braids where they cross, and pearls lie
// on the scarf.
void PortraitPaintExtras(RasterCanvas& c, const Portrait& p, const PortraitFrame& f) {
  if (p.hair == PortraitHair::kBraids) {
    for (float side : {-1.0f, 1.0f}) {
      RasterColour hair = RasterRgb(p.hair_colour);
      int n = 9;
      for (int i = 0; i < n; i++) {
        float t = static_cast<float>(i) / (n - 1);
        // The links are 0.206 r apart and 0.26 r high before tilting, so they overlap; the plait
        // moves outward from 0.98 r to 1.1 r and its links narrow from 0.2 r to 0.15 r.
        float x = f.cx + side * f.r * (0.98f + 0.12f * t), y = f.eye_y + f.hh * 0.12f + t * f.r * 1.65f;
        float w = f.r * (0.2f - 0.05f * t);
        // Neighbouring links lean and shift opposite ways, which gives the plaited look; side
        // mirrors the second plait.
        RasterMask link = PortraitMask(c, RasterPathEllipse(x + side * (i % 2 ? 1.0f : -1.0f) * w * 0.15f, y, w,
                                                            f.r * 0.13f, side * (i % 2 ? 0.5f : -0.5f)));
        // The shadow falls on the link painted before it, so the links go from top to bottom.
        RasterDropShadow(c, link, 0, 1.5f * f.u, 1.5f * f.u, {0, 0, 0, 0.4f});
        PortraitPaintHairMass(c, link, f, hair, {{x, y - f.r * 0.3f}, f.size * 2, false}, p.seed + 40 + i);
      }
      float ex = f.cx + side * f.r * 1.1f, ey = f.eye_y + f.hh * 0.12f + f.r * 1.75f;
      RasterFillCircle(c, ex, ey, f.r * 0.09f, RasterRgb(p.hat_colour2 ? p.hat_colour2 : 0x3b7bd0));
    }
  }
  if (p.scarf) {
    RasterColour scarf = RasterRgb(p.scarf);
    RasterPath wrap;
    RasterPathArc(wrap, f.cx, f.shoulder_y - 6 * f.u, f.neck * 1.55f, f.r * 0.3f, -0.15f, kPi + 0.15f);
    RasterMask band = RasterPathStrokeMask(wrap, f.r * 0.36f, c.w, c.h);
    RasterMask end = PortraitMask(c, RasterPathRoundRect(f.cx - f.r * 0.72f, f.shoulder_y + f.r * 0.1f, f.r * 0.42f,
                                                          f.r * 1.2f, f.r * 0.1f));
    // The hanging end goes first, so the wrap covers its top.
    for (const RasterMask* m : {&end, &band}) {
      RasterDropShadow(c, *m, 1 * f.u, 3 * f.u, 3 * f.u, {0, 0, 0, 0.45f});
      ShadeCloth(c, *m, scarf, f);
      PortraitOutline(c, *m, PortraitTone(scarf, 0.3f, 0.7f), 1.3f * f.u);
    }
    PortraitClipped(c, end, [&](RasterCanvas& layer) {
      for (float y = f.shoulder_y + f.r * 0.3f; y < f.shoulder_y + f.r * 1.3f; y += f.r * 0.3f)
        RasterDrawLine(layer, 0, y, f.size, y, f.r * 0.07f, PortraitTone(scarf, 1.5f, 0.8f));
    });
  }
  if (p.pearls) {
    int n = 15;
    for (int i = 0; i < n; i++) {
      // The string stops 0.08 of a half turn short at both sides. Fifteen is odd, so i = 7 falls
      // at a quarter turn and hangs lowest, on the middle line.
      float a = kPi * (0.08f + 0.84f * i / (n - 1));
      float x = f.cx - std::cos(a) * f.neck * 1.25f, y = f.shoulder_y - 4 * f.u + std::sin(a) * f.r * 0.32f;
      RasterFillCircle(c, x + 0.6f * f.u, y + 0.8f * f.u, 2.4f * f.u, {0, 0, 0, 0.3f});
      RasterFillPath(c, RasterPathCircle(x, y, 2.3f * f.u),
                     RasterRadial(x - 0.8f * f.u, y - 0.8f * f.u, 2.6f * f.u, 2.6f * f.u,
                                  {{0, RasterRgb(0xffffff)}, {1, RasterRgb(0xc8c0b8)}}));
    }
  }
  if (p.earrings) {
    for (float side : {-1.0f, 1.0f}) {
      float x = f.cx + side * f.r * 1.0f, y = f.eye_y + f.hh * 0.17f;
      RasterColour metal = RasterRgb(p.earrings);
      RasterFillCircle(c, x, y, 1.8f * f.u, metal);
      // The hoop's centre lies 0.13 r below the stud's and its radius is 0.11 r, so its top starts
      // just under the stud's centre.
      RasterPath hoop = RasterPathCircle(x, y + f.r * 0.13f, f.r * 0.11f);
      RasterStrokePath(c, hoop, 1.6f * f.u, RasterSolid(metal));
    }
  }
}
