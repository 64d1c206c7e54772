// Pictures of the game scene and the intro: the cursor's and the logo's
// textures, the background behind the board, the message panel, the splash
// picture and the particles' glow.
#include "tools/pictures/pictures_painters.h"

#include <algorithm>
#include <cmath>

RasterCanvas PaintCursor() {
  // Added onto the board: black shows nothing, so the frame glows. A soft
  // band round the edge with brighter corner brackets.
  const int size = 128;
  RasterCanvas c = RasterCanvasMake(size, size, {0, 0, 0, 1});
  RasterMask frame = RasterMaskSubtract(RasterPathFillMask(RasterPathRoundRect(6, 6, 116, 116, 10), size, size),
                                        RasterPathFillMask(RasterPathRoundRect(16, 16, 96, 96, 6), size, size));
  RasterFillMask(c, RasterMaskBlur(frame, 5), RasterSolid({0.55f, 0.55f, 0.55f, 1}), RasterBlend::kAdd);
  RasterFillMask(c, frame, RasterSolid({0.5f, 0.5f, 0.5f, 1}), RasterBlend::kAdd);
  for (int corner = 0; corner < 4; corner++) {
    float x = corner % 2 ? size - 8.0f : 8.0f, y = corner / 2 ? size - 8.0f : 8.0f;
    float sx = corner % 2 ? -1.0f : 1.0f, sy = corner / 2 ? -1.0f : 1.0f;
    RasterPath bracket;
    RasterPathMoveTo(bracket, x + sx * 34, y);
    RasterPathLineTo(bracket, x, y);
    RasterPathLineTo(bracket, x, y + sy * 34);
    RasterMask m = RasterPathStrokeMask(bracket, 5, size, size);
    RasterFillMask(c, RasterMaskBlur(m, 2.5f), RasterSolid({1, 1, 1, 0.6f}), RasterBlend::kAdd);
    RasterFillMask(c, m, RasterSolid({1, 1, 1, 1}));
  }
  return c;
}

RasterCanvas PaintLogo(const PicturesFonts& fonts) {
  // The emblem on the spinning logo: a raised ring round a Q monogram, in
  // light greys that the logo's metal tints; transparent outside the disc.
  const int size = 256;
  const float cx = 128, cy = 128;
  RasterCanvas c = RasterCanvasMake(size, size);
  RasterMask disc = RasterPathFillMask(RasterPathCircle(cx, cy, 124), size, size);
  RasterFillMask(c, disc, RasterRadial(cx - 30, cy - 40, 190, 190, {{0, RasterRgb(0xf4f4f4)}, {1, RasterRgb(0x9a9a9a)}}));
  RasterMask ring = RasterMaskSubtract(disc, RasterPathFillMask(RasterPathCircle(cx, cy, 104), size, size));
  RasterFillMask(c, ring, RasterSolid(RasterRgb(0xdedede)));
  RasterMask q = RasterPathFillMask(RasterTextPath(fonts.serif_bold, "Q", 150, cx, cy + 52, 0.5f), size, size);
  RasterDropShadow(c, q, 3, 4, 4, {0, 0, 0, 0.6f});
  RasterFillMask(c, q, RasterSolid(RasterRgb(0xf0f0f0)));
  RasterMask relief = RasterMaskUnion(RasterBevelHeight(ring, 8), RasterBevelHeight(q, 5));
  RasterLight light;
  light.depth = 8;
  light.specular = 0.5f;
  RasterShade(c, relief, light, &disc);
  RasterApplyMask(c, disc);
  return c;
}

RasterCanvas PaintLogoBack() {
  // Spun metal: fine concentric grooves with a few engraved rings.
  const int size = 256;
  RasterNoise n = RasterNoiseMake(2101);
  return PicturesRender(size, size, [&](float x, float y) {
    float dx = x - 128, dy = y - 128, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
    float groove = 0.5f + 0.5f * RasterValueNoise(n, r * 1.7f, 0.5f + a * 0.2f);
    float sheen = 0.5f + 0.5f * std::cos(2 * a + 0.6f);
    float ring = 0.0f;
    for (float rr : {40.0f, 82.0f, 118.0f}) ring += std::exp(-std::pow((r - rr) / 1.4f, 2.0f));
    float v = 0.62f + 0.12f * groove + 0.18f * sheen - 0.35f * ring;
    return RasterColour{v, v, v * 1.02f, 1};
  });
}

RasterCanvas PaintBackground() {
  // A calm deep blue-green room light: brighter high behind the board,
  // darker toward the edges, with a faint damask of discs and soft clouds.
  const int w = 1024, h = 512;
  RasterCanvas c = RasterCanvasMake(w, h, RasterRgb(0x050b10));
  RasterFill(c, RasterRadial(w * 0.5f, h * 0.38f, w * 0.62f, h * 0.85f,
                             {{0, RasterRgb(0x23434f)}, {0.45f, RasterRgb(0x12262f)}, {1, RasterRgb(0x04080c)}}));
  RasterNoise n = RasterNoiseMake(2201);
  RasterCanvas clouds = PicturesRender(w, h, [&](float x, float y) {
    float u = x / 260.0f, v = y / 260.0f;
    RasterDomainWarp(n, u, v, 0.8f, {3, 2.0f, 0.5f, 0});
    float t = 0.5f + 0.5f * RasterFbm(n, u, v, {5, 2.0f, 0.5f, 0});
    return RasterColour{t, t, t, 1};
  });
  RasterDrawCanvas(c, clouds, 0, 0, 0.4f, RasterBlend::kSoftLight);
  // The damask: rings of a disc lattice, barely there. The picture is drawn
  // over the 4:3 screen, so each ring is half as wide again as it is high.
  RasterPath lattice;
  for (int row = 0; row < 9; row++)
    for (int col = 0; col < 12; col++) {
      float x = col * 96.0f + (row % 2) * 48.0f, y = row * 64.0f;
      RasterPathAppend(lattice, RasterPathEllipse(x, y, 33, 22));
    }
  RasterMask rings = RasterPathStrokeMask(lattice, 1.5f, w, h);
  RasterFillMask(c, rings, RasterSolid({0.6f, 0.85f, 0.8f, 0.03f}), RasterBlend::kAdd);
  PicturesVignette(c, 0.6f);
  return c;
}

RasterCanvas PaintMessage() {
  // A dark lacquered panel with a thin gold line inside its edge. Stretched
  // sideways to the text's width, so the sides stay narrow.
  const int w = 256, h = 64;
  RasterCanvas c = RasterCanvasMake(w, h, {0, 0, 0, 1});
  RasterMask panel = RasterPathFillMask(RasterPathRoundRect(1, 1, w - 2, h - 2, 10), w, h);
  RasterFillMask(c, panel, RasterLinear(0, 0, 0, h, {{0, RasterRgb(0x2b3a4a)}, {0.5f, RasterRgb(0x14202c)}, {1, RasterRgb(0x0a1118)}}));
  RasterShade(c, RasterBevelHeight(panel, 5), RasterLight{}, &panel);
  RasterPath line = RasterPathRoundRect(6, 6, w - 12, h - 12, 7);
  RasterStrokePath(c, line, 1.6f, RasterSolid({0.85f, 0.68f, 0.32f, 0.9f}));
  RasterFill(c, RasterLinear(0, 0, 0, h * 0.5f, {{0, {1, 1, 1, 0.12f}}, {1, {1, 1, 1, 0}}}), RasterBlend::kScreen);
  return c;
}

RasterCanvas PaintSplash(const PicturesFonts& fonts) {
  // The product's name in gold over the four starting pieces on a felt
  // medallion, in a dark field that the intro fades in from black.
  const int size = 512;
  const float cx = 256, cy = 256;
  RasterCanvas c = RasterCanvasMake(size, size, RasterRgb(0x020403));
  RasterFill(c, RasterRadial(cx, cy, 300, 300, {{0, RasterRgb(0x173526)}, {0.55f, RasterRgb(0x08140e)}, {1, RasterRgb(0x010201)}}));
  // A soft warm halo round the rim, where the intro's ring of particles
  // lies: they brighten what is under them, so here they glow.
  const RasterColour halo = {1, 0.78f, 0.4f, 0};
  RasterFill(c, RasterRadial(cx, cy, 256, 256, {{0.6f, halo}, {0.76f, {1, 0.78f, 0.4f, 0.3f}}, {0.95f, halo}}),
             RasterBlend::kAdd);
  // Medallion: a felt disc in a gold rim.
  RasterMask rim = RasterPathFillMask(RasterPathCircle(cx, cy, 168), size, size);
  RasterDropShadow(c, rim, 0, 10, 16, {0, 0, 0, 0.8f});
  RasterFillMask(c, rim, RasterLinear(0, 88, 0, 424, {{0, RasterRgb(0xf7dc8c)}, {0.5f, RasterRgb(0x9a6a1c)}, {1, RasterRgb(0xe4b75a)}}));
  RasterLight rim_light;
  rim_light.depth = 8;
  rim_light.specular = 0.6f;
  RasterShade(c, RasterBevelHeight(rim, 10), rim_light, &rim);
  RasterMask felt = RasterPathFillMask(RasterPathCircle(cx, cy, 152), size, size);
  RasterCanvas cloth = PaintBoardFelt();
  RasterFillMask(c, felt, RasterPattern(&cloth));
  RasterFillMask(c, felt, RasterRadial(cx - 40, cy - 60, 240, 240, {{0, {1, 1, 1, 0}}, {1, {0, 0, 0, 0.55f}}}));
  // The middle of a board, its lines through the centre of the four
  // starting pieces' cells.
  const float gy = cy - 36, cell = 72;
  RasterColour line = {0.02f, 0.1f, 0.05f, 0.7f};
  RasterPath grid;
  for (int k = -3; k <= 3; k++) {
    RasterPathAppend(grid, RasterPathPolygon({{cx + k * cell, 60}, {cx + k * cell, 452}}));
    RasterPathAppend(grid, RasterPathPolygon({{60, gy + k * cell}, {452, gy + k * cell}}));
  }
  RasterFillMask(c, RasterMaskIntersect(RasterPathStrokeMask(grid, 2, size, size), felt), RasterSolid(line));
  const float offsets[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
  for (int i = 0; i < 4; i++) PicturesDisc(c, cx + offsets[i][0] * cell, gy + offsets[i][1] * cell, 29, i == 0 || i == 3);
  // The name across the medallion's lower half.
  PicturesGoldText(c, fonts.serif_bold, "Quillmere", 74, cx, 372, 0.5f, 1.0f);
  // A warm glow from above.
  RasterFill(c, RasterRadial(cx, 120, 260, 180, {{0, {1, 0.85f, 0.5f, 0.16f}}, {1, {1, 0.85f, 0.5f, 0}}}), RasterBlend::kAdd);
  PicturesVignette(c, 0.7f);
  // Black at the edges, so that the mosaic meets the black screen unseen.
  RasterFill(c, RasterRadial(cx, cy, 256, 256, {{0.86f, {0, 0, 0, 0}}, {1, {0, 0, 0, 1}}}));
  return c;
}

RasterCanvas PaintGlow() {
  // The particles' sprite: a soft white glow on black, added to the picture.
  const int size = 64;
  return PicturesRender(size, size, [](float x, float y) {
    float d = std::hypot(x - 32, y - 32) / 32.0f;
    float v = d >= 1 ? 0.0f : std::exp(-d * d * 4.5f) * (1 - d * d);
    return RasterColour{v, v, v, 1};
  });
}
