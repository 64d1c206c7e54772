// Shared pieces of the picture generator. No state.
#include "tools/pictures/pictures_common.h"

#include <algorithm>
#include <cmath>

// Paints the surfaces and effects that several pictures share. The wood, marble and stone painters
// each seed a noise, evaluate a pattern per pixel and colour the result through the caller's tone
// gradient. The disc and gold text painters instead build masks and layer shadow, fill and bevel
// lighting onto an existing canvas, so their drawing order matters; the vignette darkens a
// finished canvas in place.
RasterCanvas PicturesWood(int w, int h, uint32_t seed, const RasterGradient& tones, int cells, float rings) {
  RasterNoise n = RasterNoiseMake(seed);
  float unit = static_cast<float>(w) / cells;
  int period = cells;
  return PicturesRender(w, h, [&](float x, float y) {
    return RasterGradientAt(tones, RasterWood(n, x / unit, y / unit, rings, 0.12f, 0.35f, period));
  });
}

RasterCanvas PicturesMarble(int w, int h, uint32_t seed, const RasterGradient& tones, int cells, float veins,
                            float warp) {
  RasterNoise n = RasterNoiseMake(seed);
  // One noise cell is w / cells pixels, such as 512 / 2 = 256, so x runs 0..cells over the width
  // and matches the period passed as cells. Dividing y by the same unit keeps the cells square.
  float unit = static_cast<float>(w) / cells;
  return PicturesRender(w, h, [&](float x, float y) {
    return RasterGradientAt(tones, RasterMarble(n, x / unit, y / unit, veins, warp, cells));
  });
}

RasterCanvas PicturesStone(int w, int h, uint32_t seed, const RasterGradient& tones, int cells) {
  RasterNoise n = RasterNoiseMake(seed);
  float unit = static_cast<float>(w) / cells;
  return PicturesRender(w, h, [&](float x, float y) {
    return RasterGradientAt(tones, RasterStone(n, x / unit, y / unit, cells));
  });
}

void PicturesDisc(RasterCanvas& c, float cx, float cy, float r, bool white, float squash) {
  RasterMask body = RasterPathFillMask(RasterPathEllipse(cx, cy, r, r * squash), c.w, c.h);
  RasterDropShadow(c, body, r * 0.08f, r * 0.14f, r * 0.1f, {0, 0, 0, 0.65f});
  // Edge of the disc: a thin darker side band below the face.
  RasterMask side = RasterPathFillMask(RasterPathEllipse(cx, cy + r * 0.06f, r, r * squash), c.w, c.h);
  RasterFillMask(c, side, RasterSolid(white ? RasterRgb(0x9c978c) : RasterRgb(0x050505)));
  RasterGradient face = white ? RasterGradient{{0, RasterRgb(0xffffff)}, {0.7f, RasterRgb(0xeeeae0)}, {1, RasterRgb(0xc9c3b6)}}
                              : RasterGradient{{0, RasterRgb(0x4a4d52)}, {0.6f, RasterRgb(0x1b1c1f)}, {1, RasterRgb(0x060607)}};
  // The gradient centre sits up and left, so the darkest tone falls at the lower right rim, about
  // 1.5 r away.
  RasterFillMask(c, body, RasterRadial(cx - r * 0.35f, cy - r * 0.4f * squash, r * 1.5f, r * 1.5f * squash, face));
  RasterLight light;
  light.depth = r * 0.25f;
  light.specular = white ? 0.5f : 0.8f;
  light.shininess = 30;
  // Passing the body as mask keeps the light off the side band and shadow.
  RasterShade(c, RasterBevelHeight(body, r * 0.18f), light, &body);
  // A soft window highlight on the upper left of the face.
  RasterMask gloss = RasterPathFillMask(
      RasterPathEllipse(cx - r * 0.3f, cy - r * 0.38f * squash, r * 0.42f, r * 0.2f * squash, -0.5f), c.w, c.h);
  RasterFillMask(c, RasterMaskBlur(gloss, r * 0.08f), RasterSolid({1, 1, 1, white ? 0.35f : 0.22f}),
                 RasterBlend::kScreen);
}

void PicturesGoldText(RasterCanvas& c, const RasterFont& font, const std::string& text, float size, float x,
                      float y, float align, float spacing) {
  RasterPath path = RasterTextPath(font, text, size, x, y, align, spacing);
  RasterMask ink = RasterPathFillMask(path, c.w, c.h);
  RasterDropShadow(c, ink, size * 0.03f, size * 0.05f, size * 0.05f, {0, 0, 0, 0.85f});
  // The grown mask is filled first and the letters cover its middle, leaving an outline. It is
  // 2.5% of the size but at least 1: size 100 gives 2.5, size 30 gives 1.
  RasterMask rim = RasterMaskGrow(ink, std::max(1.0f, size * 0.025f));
  RasterFillMask(c, rim, RasterSolid(RasterRgb(0x2a1a05)));
  RasterTextMetrics m = RasterTextMeasure(font, text, size, spacing);
  // The gradient spans cap height to baseline; the quick drop between 0.45 and 0.55 reads as a
  // metallic reflection.
  RasterFillMask(c, ink,
                 RasterLinear(0, y - m.cap, 0, y,
                              {{0, RasterRgb(0xfff4c0)}, {0.45f, RasterRgb(0xe9b84a)}, {0.55f, RasterRgb(0xb07a1c)},
                               {1, RasterRgb(0xf0c864)}}));
  RasterLight light;
  light.depth = size * 0.06f;
  light.specular = 0.7f;
  light.shininess = 18;
  light.highlight = RasterRgb(0xfff8e0);
  RasterShade(c, RasterBevelHeight(ink, std::max(1.5f, size * 0.045f)), light, &ink);
}

void PicturesVignette(RasterCanvas& c, float strength) {
  struct V {
    float w, h, s;
  } v{static_cast<float>(c.w), static_cast<float>(c.h), strength};
  // The lambda captures nothing, so size and strength reach it through the user pointer.
  RasterMultiplyBy(c,
                   [](float x, float y, void* user) {
                     V* p = static_cast<V*>(user);
                     float dx = (x / p->w - 0.5f) * 2, dy = (y / p->h - 0.5f) * 2;
                     // d is 0 at the centre, 0.5 at the middle of an edge and 1 in a corner.
                     // Smoothed, a strength of 0.4 gives factors of 1, 0.8 and 0.6.
                     float d = std::min(1.0f, (dx * dx + dy * dy) * 0.5f);
                     return 1.0f - p->s * d * d * (3 - 2 * d);
                   },
                   &v);
}
