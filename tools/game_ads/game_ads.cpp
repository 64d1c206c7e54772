// The other-games screen's pictures: for each game of the catalogue a title
// scene (picture 1) and a scene of play (picture 2), 256 x 256 JPEGs painted
// from shapes, gradients and noise, seeded so that every run paints the same.
#include "tools/common/generator_main.h"
#include "tools/common/image_write.h"
#include "tools/common/raster.h"
#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"
#include "tools/common/raster_shape.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Many positions below are plain pixel numbers chosen for this size, so changing it alone would
// leave the scenes in one corner or cut off.
constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

using Painter = void (*)(RasterCanvas& c, RasterRandom& r, bool play);

// A vertical gradient over the whole canvas. It covers what was there, so a scene calls it first.
void Sky(RasterCanvas& c, uint32_t top, uint32_t bottom) {
  RasterFill(c, RasterLinear(0, 0, 0, kSize, {{0, RasterRgb(top)}, {1, RasterRgb(bottom)}}));
}

// The outer stop keeps the colour and drops only the alpha to 0, so the light fades without
// shifting its hue. Adding it brightens what lies below instead of covering it.
void Glow(RasterCanvas& c, float x, float y, float r, RasterColour colour) {
  RasterFill(c, RasterRadial(x, y, r, r, {{0, colour}, {1, {colour.r, colour.g, colour.b, 0}}}), RasterBlend::kAdd);
}

// The noise has its own seed and takes no numbers from the scene's generator, so adding or
// removing a Texture call leaves the random positions in the scene as they were.
void Texture(RasterCanvas& c, uint32_t seed, float amount) {
  RasterNoise n = RasterNoiseMake(seed);
  RasterMask m = RasterMaskMake(0, 0, kSize, kSize);
  // The mask is stored row by row. Dividing by 48 stretches one unit of noise over 48 pixels, and
  // a noise value of 0 becomes the middle level 0.5.
  for (int y = 0; y < kSize; y++)
    for (int x = 0; x < kSize; x++) m.v[y * kSize + x] = 0.5f + 0.5f * RasterFbm(n, x / 48.0f, y / 48.0f);
  RasterFillMask(c, m, RasterSolid({1, 1, 1, 1}), RasterBlend::kSoftLight, amount);
}

// Paints a shaded sphere in layers: shadow, body, then a small highlight. One disc mask serves
// both shadow and body, so their outlines agree.
void Ball(RasterCanvas& c, float x, float y, float r, RasterColour colour) {
  RasterMask disc = RasterPathFillMask(RasterPathCircle(x, y, r), kSize, kSize);
  RasterDropShadow(c, disc, r * 0.15f, r * 0.25f, r * 0.2f, {0, 0, 0, 0.45f});
  RasterColour dark = RasterMix(colour, {0, 0, 0, 1}, 0.55f);
  RasterColour light = RasterMix(colour, {1, 1, 1, 1}, 0.55f);
  // The gradient is centred up and to the left of the ball, about 0.53 r from its middle. The far
  // rim is thus about 1.53 r from that centre, just past the 1.5 r radius, and reaches the full
  // dark colour.
  RasterFillMask(c, disc, RasterRadial(x - r * 0.35f, y - r * 0.4f, r * 1.5f, r * 1.5f,
                                       {{0, light}, {0.45f, colour}, {1, dark}}));
  RasterFillCircle(c, x - r * 0.35f, y - r * 0.4f, r * 0.18f, {1, 1, 1, 0.8f});
}

// Lays stone slabs on a grid and drops marbles over them. The slabs use up one random number per
// cell, so another step would also move the marbles.
void MarbleDrift(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x2f5a2a, 0x17331a);
  Texture(c, 11, 0.5f);
  const float step = play ? 32 : 48;
  // Starts at the middle of a cell: a step of 32 gives 8 cells a side, from 16 to 240, and a step
  // of 48 gives 5, from 24 to 216.
  for (float y = step / 2; y < kSize; y += step)
    for (float x = step / 2; x < kSize; x += step)
      if (RasterRandomFloat(r) < 0.45f)
        RasterFillRoundRect(c, x - step / 2 + 3, y - step / 2 + 3, step - 6, step * 0.3f, 5, RasterRgb(0x8c8a80));
  const uint32_t colours[] = {0x3fa9f5, 0xf55f3f, 0xf5d33f, 0x9b5ff5, 0x5ff59b};
  const int n = play ? 9 : 5;
  // The range 30 to 226 keeps even the large marbles of radius 20 at least 10 pixels from the
  // edge. Colours repeat after five.
  for (int i = 0; i < n; i++)
    Ball(c, RasterRandomRange(r, 30, 226), RasterRandomRange(r, 30, 226), play ? 11 : 20,
         RasterRgb(colours[i % 5]));
}

// Only the clouds are random here; the kites have fixed places and are painted afterwards, in
// front of them.
void Skyloom(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x3b82d6, 0xbfe4ff);
  for (int i = 0; i < 6; i++) {
    float x = RasterRandomRange(r, 0, kSize), y = RasterRandomRange(r, 150, 240);
    RasterMask cloud = RasterMaskBlur(RasterPathFillMask(RasterPathEllipse(x, y, 50, 16), kSize, kSize), 6);
    RasterFillMask(c, cloud, RasterSolid({1, 1, 1, 0.85f}));
  }
  const int kites = play ? 3 : 1;
  const uint32_t colours[] = {0xe8413c, 0xf2b233, 0x6a3cc9};
  for (int k = 0; k < kites; k++) {
    // In play the kites stand at x 60, 130 and 200, with the middle one 40 pixels lower. The title
    // shows one kite of about twice the size.
    float cx = play ? 60 + k * 70 : 128, cy = play ? 70 + (k % 2) * 40 : 95, s = play ? 26 : 55;
    RasterPath kite = RasterPathPolygon({{cx, cy - s}, {cx + s * 0.7f, cy}, {cx, cy + s * 1.3f}, {cx - s * 0.7f, cy}});
    RasterMask m = RasterPathFillMask(kite, kSize, kSize);
    RasterDropShadow(c, m, 4, 6, 4, {0, 0, 0, 0.25f});
    RasterFillMask(c, m, RasterLinear(cx - s, cy - s, cx + s, cy + s,
                                      {{0, RasterRgb(colours[k])}, {1, RasterMix(RasterRgb(colours[k]), {1, 1, 1, 1}, 0.4f)}}));
    // The two spars join opposite corners of the polygon, so their end points must change together
    // with its factors 0.7 and 1.3.
    RasterDrawLine(c, cx, cy - s, cx, cy + s * 1.3f, 1.5f, {1, 1, 1, 0.7f});
    RasterDrawLine(c, cx - s * 0.7f, cy, cx + s * 0.7f, cy, 1.5f, {1, 1, 1, 0.7f});
    RasterPath tail;
    RasterPathMoveTo(tail, cx, cy + s * 1.3f);
    // The tail starts at the kite's lowest corner, swings right, then left, and runs out at the
    // bottom edge of the picture.
    RasterPathCubicTo(tail, cx + 30, cy + s * 1.3f + 40, cx - 30, cy + s * 1.3f + 70, cx + 10, 256);
    RasterStrokePath(c, tail, 1.5f, RasterSolid({0.2f, 0.2f, 0.3f, 0.8f}));
  }
}

// Built from back to front: stars, sea, beam, tower, lamp and, in play, boats. Each layer relies
// on covering or lighting the ones before it.
void HarbourLights(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x060b24, 0x1c2f5e);
  for (int i = 0; i < 70; i++)
    RasterFillCircle(c, RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 0, 150), RasterRandomRange(r, 0.4f, 1.3f),
                     {1, 1, 0.9f, RasterRandomRange(r, 0.4f, 1)});
  // The sea begins at 170, below the range of the stars, and its height of 90 carries it past the
  // bottom edge.
  RasterFillRoundRect(c, 0, 170, kSize, 90, 0, RasterRgb(0x0b1a3a));
  for (int i = 0; i < 12; i++) {
    // Twelve ripples, 7 pixels apart, run from 178 to 255 and so just fit above the bottom edge.
    float y = 178 + i * 7.0f;
    RasterDrawLine(c, RasterRandomRange(r, 0, 120), y, RasterRandomRange(r, 130, 256), y, 1, {0.5f, 0.6f, 0.9f, 0.25f});
  }
  const float lx = play ? 200 : 150;
  // A triangle from the lamp to the left edge, narrower in play (30 to 90) than on the title (10
  // to 120). It is painted before the tower, which then hides its tip.
  RasterPath beam = RasterPathPolygon({{lx, 78}, {0, play ? 30.0f : 10.0f}, {0, play ? 90.0f : 120.0f}});
  RasterFillPath(c, beam, RasterLinear(lx, 78, 0, 60, {{0, {1, 0.95f, 0.6f, 0.55f}}, {1, {1, 0.95f, 0.6f, 0}}}),
                 RasterBlend::kAdd);
  RasterFillPath(c, RasterPathPolygon({{lx - 12, 175}, {lx + 12, 175}, {lx + 6, 84}, {lx - 6, 84}}),
                 RasterLinear(lx - 12, 0, lx + 12, 0, {{0, RasterRgb(0xe9e4d8)}, {1, RasterRgb(0x8a8478)}}));
  for (int s = 0; s < 3; s++) RasterFillRoundRect(c, lx - 11, 100 + s * 25.0f, 22, 7, 0, RasterRgb(0xc0392b));
  RasterFillRoundRect(c, lx - 9, 70, 18, 14, 3, RasterRgb(0xfff2a8));
  Glow(c, lx, 77, 40, {1, 0.9f, 0.5f, 0.8f});
  if (play)
    for (int b = 0; b < 3; b++) {
      // The boats step right and down together: (40, 200), (90, 212) and (140, 224).
      float bx = 40 + b * 50.0f, by = 200 + b * 12.0f;
      RasterFillPath(c, RasterPathPolygon({{bx - 18, by}, {bx + 18, by}, {bx + 12, by + 8}, {bx - 12, by + 8}}),
                     RasterSolid(RasterRgb(0x3a2a1a)));
      RasterFillCircle(c, bx, by - 3, 2, {1, 0.8f, 0.3f, 1});
      Glow(c, bx, by - 3, 12, {1, 0.8f, 0.3f, 0.6f});
    }
}

// Paints n by n squares with the top left one light, since an even sum of column and row picks
// light. The cell size is a float, so any n fills the given size.
void Board(RasterCanvas& c, int n, float x0, float y0, float size, uint32_t light, uint32_t dark) {
  const float cell = size / n;
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++)
      RasterFillRoundRect(c, x0 + i * cell, y0 + j * cell, cell, cell, 0, RasterRgb((i + j) % 2 ? dark : light));
}

void GambitGarden(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x9fd3f0, 0x5f9e4a);
  Texture(c, 21, 0.4f);
  // The title board has cells of 32 pixels and starts at 150, so only its first four rows reach
  // into the picture, the fourth cut by the edge.
  if (play) Board(c, 8, 24, 24, 208, 0xdfe8c8, 0x4c7a3a);
  else Board(c, 8, 0, 150, 256, 0xcfe0b0, 0x3f6e30);
  const int n = play ? 10 : 4;
  for (int i = 0; i < n; i++) {
    // The first cell centre is 24 + 13 = 37 and cells are 26 apart, so the last is 37 + 7 * 26 =
    // 219. Two trees may draw the same square; the later one then covers the earlier. On the title
    // the trees stand in a row at 40, 98, 156 and 214.
    float x = play ? 37 + 26.0f * (RasterRandomNext(r) % 8) : 40 + i * 58.0f;
    float y = play ? 37 + 26.0f * (RasterRandomNext(r) % 8) : 150;
    float s = play ? 9 : 22;
    RasterFillRoundRect(c, x - s * 0.25f, y - s * 0.6f, s * 0.5f, s * 1.2f, 2, RasterRgb(0x6b4a2a));
    Ball(c, x, y - s * 1.3f, s, RasterRgb(i % 2 ? 0x2e7d32 : 0x1b5e20));
  }
}

// Draws a framed 8 by 8 board and its discs. The board is square and centred, so x0 serves as the
// offset on both axes.
void Reversi(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x1d2b3a, 0x0c141d);
  const float x0 = 24, size = 208, cell = size / 8;
  RasterFillRoundRect(c, x0 - 8, x0 - 8, size + 16, size + 16, 10, RasterRgb(0x5b3a1e));
  RasterFillRoundRect(c, x0, x0, size, size, 2, RasterRgb(0x1f7a3f));
  for (int i = 0; i <= 8; i++) {
    RasterDrawLine(c, x0 + i * cell, x0, x0 + i * cell, x0 + size, 1.2f, {0, 0, 0, 0.6f});
    RasterDrawLine(c, x0, x0 + i * cell, x0 + size, x0 + i * cell, 1.2f, {0, 0, 0, 0.6f});
  }
  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 8; j++) {
      // The title shows just the four middle discs, with (3, 3) and (4, 4) white and the other two
      // dark.
      bool centre = (i == 3 || i == 4) && (j == 3 || j == 4);
      bool placed = play ? RasterRandomFloat(r) < 0.55f : centre;
      if (!placed) continue;
      // In play the colour is drawn only for a filled square, so changing the 0.55 chance also
      // changes what later squares receive.
      bool white = play ? RasterRandomFloat(r) < 0.5f : (i + j) % 2 == 0;
      Ball(c, x0 + (i + 0.5f) * cell, x0 + (j + 0.5f) * cell, cell * 0.4f, white ? RasterRgb(0xf2f2f2) : RasterRgb(0x1a1a1a));
    }
}

void MosaicMile(RasterCanvas& c, RasterRandom& r, bool play) {
  RasterFill(c, RasterSolid(RasterRgb(0xd8cfc0)));
  // Tiles of 32 fill the width exactly with 8 a side. Tiles of 21 need 13, the last starting at
  // 252 and cut by the edge.
  const float step = play ? 21 : 32;
  for (float y = 0; y < kSize; y += step)
    for (float x = 0; x < kSize; x += step) {
      // The hue runs from 20 to 220 along a slant and then starts again. At x = y = 224 the sum is
      // 448 / 400 = 1.12 before the random part, which wraps to 0.12 and gives a hue of 44.
      float hue = 20 + 200 * std::fmod((x * 0.7f + y * 1.3f) / 400 + RasterRandomRange(r, 0, 0.08f), 1.0f);
      RasterColour col = RasterHsv(hue, 0.55f, RasterRandomRange(r, 0.6f, 0.9f));
      // Insetting each tile by 2 pixels on every side leaves joints of 4 pixels where the
      // background shows as grout.
      RasterMask m = RasterPathFillMask(RasterPathRoundRect(x + 2, y + 2, step - 4, step - 4, 3), kSize, kSize);
      RasterFillMask(c, m, RasterSolid(col));
      RasterShade(c, RasterBevelHeight(m, 3), RasterLight{}, &m);
    }
  // The title adds a road from the left edge to the right one, translucent so that the tiles stay
  // visible through it.
  if (!play) {
    RasterPath road;
    RasterPathMoveTo(road, 0, 220);
    RasterPathCubicTo(road, 90, 170, 150, 240, 256, 60);
    RasterStrokePath(c, road, 22, RasterSolid({1, 0.95f, 0.85f, 0.55f}));
  }
}

// Scatters faint background dots, then joins a few larger stars into a figure. Only those larger
// ones are kept in the list, because the lines need them again.
void Starfold(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x14062e, 0x3a1157);
  Glow(c, 180, 70, 120, {0.5f, 0.2f, 0.7f, 0.5f});
  std::vector<RasterPoint> stars;
  for (int i = 0; i < 120; i++)
    RasterFillCircle(c, RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 0.3f, 1.1f),
                     {1, 1, 1, RasterRandomRange(r, 0.3f, 0.9f)});
  const int n = play ? 9 : 6;
  for (int i = 0; i < n; i++) stars.push_back({RasterRandomRange(r, 30, 226), RasterRandomRange(r, 30, 226)});
  // Starts at 1 to join each star to the one before, so n stars give n - 1 lines. The lines come
  // first, and the stars then cover their ends.
  for (size_t i = 1; i < stars.size(); i++)
    RasterDrawLine(c, stars[i - 1].x, stars[i - 1].y, stars[i].x, stars[i].y, 1.2f, {0.7f, 0.8f, 1, 0.6f});
  for (const RasterPoint& p : stars) {
    RasterFillPath(c, RasterPathStar(p.x, p.y, 7, 2.5f, 4), RasterSolid({1, 1, 0.85f, 1}));
    Glow(c, p.x, p.y, 14, {0.8f, 0.8f, 1, 0.5f});
  }
  if (play) RasterStrokePath(c, RasterPathPolygon({{20, 128}, {236, 100}}), 1, RasterSolid({1, 1, 1, 0.25f}));
}

// The user pointer must be the RasterNoise that Stoneward passes in. Dividing y by 300 but x by 90
// stretches the pattern along y, like grain.
RasterColour WoodColour(float x, float y, void* user) {
  const RasterNoise& n = *static_cast<RasterNoise*>(user);
  float w = RasterWood(n, x / 90.0f, y / 300.0f);
  return RasterMix(RasterRgb(0xb07a3c), RasterRgb(0xe0b070), w);
}

void Stoneward(RasterCanvas& c, RasterRandom& r, bool play) {
  RasterNoise n = RasterNoiseMake(71);
  // The fill gets the address of the local n, which must stay alive while WoodColour is being
  // called.
  RasterFill(c, RasterFunction(WoodColour, &n));
  const int lines = play ? 9 : 6;
  // Nine lines enclose eight gaps, hence lines - 1: cells are 216 / 8 = 27 pixels in play and 216
  // / 5 = 43.2 on the title.
  const float x0 = 20, size = 216, cell = size / (lines - 1);
  for (int i = 0; i < lines; i++) {
    RasterDrawLine(c, x0 + i * cell, x0, x0 + i * cell, x0 + size, 1.2f, {0.1f, 0.06f, 0.02f, 0.8f});
    RasterDrawLine(c, x0, x0 + i * cell, x0 + size, x0 + i * cell, 1.2f, {0.1f, 0.06f, 0.02f, 0.8f});
  }
  const int stones = play ? 26 : 8;
  for (int s = 0; s < stones; s++) {
    // Truncating to whole numbers puts the stones on the crossings of the lines, not inside the
    // squares. A crossing can come up twice, and the later stone then covers the earlier.
    int i = static_cast<int>(RasterRandomRange(r, 0, lines)), j = static_cast<int>(RasterRandomRange(r, 0, lines));
    Ball(c, x0 + i * cell, x0 + j * cell, cell * (play ? 0.45f : 0.42f), s % 2 ? RasterRgb(0xf0efe8) : RasterRgb(0x202020));
  }
}

// Paints the land, the river, the bushes and the boat in that order, so bushes may overhang the
// water but the boat stays in front.
void Rivercraft(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x7fbf5a, 0x3f7f2a);
  Texture(c, 81, 0.5f);
  RasterPath river;
  RasterPathMoveTo(river, 60, 0);
  RasterPathCubicTo(river, 200, 80, 20, 170, 170, 256);
  // The same path is stroked twice, wide and dark, then narrow and light. In play this leaves a
  // dark band of (70 - 40) / 2 = 15 pixels along each bank.
  RasterStrokePath(c, river, play ? 70 : 90, RasterSolid(RasterRgb(0x3f7fbf)));
  RasterStrokePath(c, river, play ? 40 : 55, RasterSolid(RasterRgb(0x5a9fdf)));
  for (int i = 0; i < 10; i++)
    RasterFillCircle(c, RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 6, 14),
                     RasterRgb(0x2f5f1f, 0.9f));
  // The boat has to sit on the river curve, whose halfway point is near (111, 126). Moving the
  // control points above means moving the boat too.
  const float bx = play ? 95 : 110, by = play ? 120 : 130;
  RasterFillPath(c, RasterPathPolygon({{bx - 28, by}, {bx + 28, by}, {bx + 18, by + 14}, {bx - 18, by + 14}}),
                 RasterLinear(0, by, 0, by + 14, {{0, RasterRgb(0x8a5a2a)}, {1, RasterRgb(0x4a2a10)}}));
  RasterDrawLine(c, bx, by, bx, by - 40, 2, RasterRgb(0x3a2a1a));
  RasterFillPath(c, RasterPathPolygon({{bx + 2, by - 38}, {bx + 24, by - 6}, {bx + 2, by - 6}}), RasterSolid(RasterRgb(0xf4efe0)));
}

// Puts a fire glow at the bottom behind a hand of cards, then lets sparks drift in front of them.
void CinderCards(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x5a1010, 0x240606);
  Texture(c, 91, 0.4f);
  Glow(c, 128, 250, 140, {1, 0.45f, 0.1f, 0.6f});
  const int cards = play ? 7 : 4;
  for (int i = 0; i < cards; i++) {
    // In play the cards are 34 apart but 46 wide, so neighbours share 12 pixels of width while
    // their tops cycle through 40, 70 and 100. On the title the tops are 75, 65, 65 and 75, a
    // shallow arch.
    float x = play ? 12 + i * 34.0f : 50 + i * 40.0f, y = play ? 40 + (i % 3) * 30.0f : 60 + std::fabs(i - 1.5f) * 10;
    RasterMask m = RasterPathFillMask(RasterPathRoundRect(x, y, 46, 66, 5), kSize, kSize);
    // Shadow and face are painted card by card, so each shadow also falls on the cards already
    // laid.
    RasterDropShadow(c, m, 3, 4, 3, {0, 0, 0, 0.5f});
    RasterFillMask(c, m, RasterSolid(RasterRgb(0xfbf7ee)));
    RasterColour suit = i % 2 ? RasterRgb(0xc0392b) : RasterRgb(0x222222);
    RasterFillPath(c, RasterPathStar(x + 23, y + 33, 12, 5, 4, 0.785f), RasterSolid(suit));
    RasterFillCircle(c, x + 8, y + 9, 3, suit);
  }
  for (int i = 0; i < 40; i++) {
    float x = RasterRandomRange(r, 0, kSize), y = RasterRandomRange(r, 160, 256);
    // Only green varies, from 0.4 to 0.8, which takes the sparks from orange towards yellow.
    RasterFillCircle(c, x, y, RasterRandomRange(r, 0.6f, 1.8f), {1, RasterRandomRange(r, 0.4f, 0.8f), 0.1f, 1});
  }
}

// Draws six-armed ice flowers, at random places in play and in a row at x 60, 130 and 200 on the
// title, with loose flakes over them.
void Frostbloom(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0xcfe9ff, 0x6fa8d8);
  Texture(c, 101, 0.3f);
  const int flowers = play ? 7 : 3;
  for (int f = 0; f < flowers; f++) {
    float x = play ? RasterRandomRange(r, 30, 226) : 60 + f * 70.0f, y = play ? RasterRandomRange(r, 30, 226) : 128;
    float s = play ? 18 : 34;
    for (int k = 0; k < 6; k++) {
      // Six arms a third of pi apart make a full turn.
      float a = k * kPi / 3;
      RasterDrawLine(c, x, y, x + std::cos(a) * s, y + std::sin(a) * s, 2.5f, {1, 1, 1, 0.9f});
      // A side twig leaves the arm at 60% of its length and ends at 85%, turned by half a radian.
      // Each arm has it on the same side, which gives the flower a slight swirl.
      RasterDrawLine(c, x + std::cos(a) * s * 0.6f, y + std::sin(a) * s * 0.6f, x + std::cos(a + 0.5f) * s * 0.85f,
                     y + std::sin(a + 0.5f) * s * 0.85f, 1.5f, {1, 1, 1, 0.8f});
    }
    RasterFillPath(c, RasterPathStar(x, y, s * 0.35f, s * 0.15f, 6), RasterSolid({0.85f, 0.95f, 1, 1}));
    Glow(c, x, y, s * 1.3f, {0.8f, 0.9f, 1, 0.35f});
  }
  for (int i = 0; i < 60; i++)
    RasterFillCircle(c, RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 0, kSize), RasterRandomRange(r, 0.5f, 1.6f),
                     {1, 1, 1, 0.8f});
}

void Tollbrook(RasterCanvas& c, RasterRandom& r, bool play) {
  Sky(c, 0x26324a, 0x121826);
  const uint32_t colours[] = {0xe8413c, 0xf2b233, 0x3fa9f5, 0x5fbf5a};
  const int n = play ? 16 : 4;
  for (int i = 0; i < n; i++) {
    // The remainder gives the column and the quotient the row: 4 by 4 with centres from 32 to 224
    // in play, 2 by 2 at 64 and 192 on the title.
    float x = play ? 32 + (i % 4) * 64.0f : 64 + (i % 2) * 128.0f, y = play ? 32 + (i / 4) * 64.0f : 64 + (i / 2) * 128.0f;
    // The random number shifts the colour along the table to break up the regular order, and the
    // modulo wraps the sum back into the four entries.
    Ball(c, x, y, play ? 20 : 42, RasterRgb(colours[(i + static_cast<int>(RasterRandomRange(r, 0, 2))) % 4]));
  }
}

// Darkens the edges and then paints the frame, so the frame keeps its own even colour. It belongs
// after everything else in the picture.
void Finish(RasterCanvas& c) {
  auto vignette = [](float x, float y, void*) {
    float dx = (x - kSize / 2.0f) / kSize, dy = (y - kSize / 2.0f) / kSize;
    // The factor is 1 in the middle, 0.775 halfway along an edge and 1 - 0.9 * 0.5 = 0.55 in a
    // corner.
    return 1.0f - 0.9f * (dx * dx + dy * dy);
  };
  RasterMultiplyBy(c, vignette, nullptr);
  RasterMask outer = RasterPathFillMask(RasterPathRoundRect(0, 0, kSize, kSize, 0), kSize, kSize);
  RasterMask inner = RasterPathFillMask(RasterPathRoundRect(4, 4, kSize - 8, kSize - 8, 6), kSize, kSize);
  // Taking the rounded inner area from the full square leaves a border 4 pixels wide with filled,
  // rounded inner corners.
  RasterFillMask(c, RasterMaskSubtract(outer, inner), RasterSolid({0.08f, 0.08f, 0.1f, 1}));
}

// A bar of play along the bottom edge: score markers and a progress strip.
void PlayBar(RasterCanvas& c) {
  // The panel ends at 246, clear of the frame that Finish paints from 252 on.
  RasterFillRoundRect(c, 10, 226, 236, 20, 6, {0, 0, 0, 0.45f});
  for (int i = 0; i < 3; i++) RasterFillCircle(c, 22 + i * 14.0f, 236, 4, {1, 0.85f, 0.3f, 1});
  RasterFillRoundRect(c, 120, 232, 116, 8, 4, {1, 1, 1, 0.25f});
  RasterFillRoundRect(c, 120, 232, 70, 8, 4, {0.45f, 0.85f, 1, 0.9f});
}

struct Entry {
  const char* name;
  Painter paint;
};

// The names become file names, and the order sets the seeds: an entry put in the middle changes
// the random layout of those after it, so new ones belong at the end.
const Entry kEntries[] = {
    {"AdMarbleDrift", MarbleDrift}, {"AdSkyloom", Skyloom},       {"AdHarbourLights", HarbourLights},
    {"AdGambitGarden", GambitGarden}, {"AdQuillmere", Reversi},   {"AdMosaicMile", MosaicMile},
    {"AdStarfold", Starfold},       {"AdStoneward", Stoneward},   {"AdRivercraft", Rivercraft},
    {"AdCinderCards", CinderCards}, {"AdFrostbloom", Frostbloom}, {"AdTollbrook", Tollbrook},
};

std::vector<GeneratedFile> MakePictures() {
  std::vector<GeneratedFile> files;
  uint64_t seed = 1;
  for (const Entry& e : kEntries)
    for (int pic = 0; pic < 2; pic++) {
      RasterCanvas c = RasterCanvasMake(kSize, kSize, {0, 0, 0, 1});
      // Every picture gets its own seed, counted on across the whole table, so title and play
      // scenes of one game do not share random numbers.
      RasterRandom r = RasterRandomMake(seed++ * 7919);
      e.paint(c, r, pic == 1);
      // The bar goes on before Finish so that the darkening covers it like the rest of the scene.
      if (pic == 1) PlayBar(c);
      Finish(c);
      // The 3 channels here must match the 3 passed to the JPEG encoder below.
      std::vector<uint8_t> rgb = RasterToBytes(c, 3);
      files.push_back({std::string(e.name) + std::to_string(pic + 1) + ".jpg",
                       ImageEncodeJpeg(kSize, kSize, 3, rgb.data(), 90, false)});
    }
  return files;
}

}  // namespace

int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_game_ads", MakePictures); }
