// Board and piece textures: felt, marble and wood surfaces, the frames'
// wood and stone, the piece faces, the blank picture, and the streaked stone
// and brick wall of the built-in designs. All tile seamlessly.
#include "tools/pictures/pictures_painters.h"

#include <algorithm>
#include <cmath>

RasterCanvas PaintBoardFelt() {
  // Green baize: fine fibres over a gently mottled cloth.
  RasterNoise n = RasterNoiseMake(101);
  const int size = 512;
  RasterFractal mottle{4, 2.0f, 0.5f, 4};
  return PicturesRender(size, size, [&](float x, float y) {
    float u = x / size, v = y / size;
    float cloth = RasterFbm(n, u * 4, v * 4, mottle);
    float fibre = RasterValueNoise(n, u * 256, v * 256, 256) * 0.5f + RasterValueNoise(n, u * 128 + 3, v * 128, 128) * 0.5f;
    float k = 1.0f + 0.18f * cloth + 0.06f * fibre;
    RasterColour base = RasterRgb(0x1d6b3a);
    return RasterColour{base.r * k, base.g * k, base.b * k, 1};
  });
}

RasterCanvas PaintBoardMarble() {
  return PicturesMarble(512, 512, 202,
                        {{0, RasterRgb(0xf4f1ea)}, {0.45f, RasterRgb(0xe2dcd0)}, {0.8f, RasterRgb(0x9d968c)},
                         {1, RasterRgb(0x5a554f)}},
                        2, 1.0f, 1.2f);
}

RasterCanvas PaintFrameMahogany() {
  return PicturesWood(512, 512, 303,
                      {{0, RasterRgb(0x8a3b1e)}, {0.45f, RasterRgb(0x64240f)}, {0.75f, RasterRgb(0x461506)},
                       {1, RasterRgb(0x2a0a02)}},
                      2, 4.0f);
}

RasterCanvas PaintFrameGreenMarble() {
  return PicturesMarble(512, 512, 404,
                        {{0, RasterRgb(0x0f2a22)}, {0.4f, RasterRgb(0x1c4536)}, {0.75f, RasterRgb(0x5c8c73)},
                         {1, RasterRgb(0xd8e8dc)}},
                        2, 1.0f, 1.6f);
}

RasterCanvas PaintPieceIvory() {
  return PicturesMarble(256, 256, 505,
                        {{0, RasterRgb(0xfbf8f0)}, {0.6f, RasterRgb(0xf1ebdc)}, {1, RasterRgb(0xd6ccb6)}}, 1, 1.0f,
                        1.0f);
}

RasterCanvas PaintPieceEbony() {
  return PicturesMarble(256, 256, 606,
                        {{0, RasterRgb(0x0a0a0c)}, {0.6f, RasterRgb(0x16171b)}, {1, RasterRgb(0x3a3d46)}}, 1, 1.0f,
                        1.4f);
}

RasterCanvas PaintBlank() { return RasterCanvasMake(512, 512, {1, 1, 1, 1}); }

RasterCanvas PaintFrameGoldenWood() {
  RasterCanvas wood = PicturesWood(512, 512, 707,
                                   {{0, RasterRgb(0xe0a862)}, {0.45f, RasterRgb(0xb87434)}, {0.8f, RasterRgb(0x7c4418)},
                                    {1, RasterRgb(0x4e2508)}},
                                   2, 5.0f);
  RasterAdjustment warm;
  warm.saturation = 1.05f;
  RasterAdjust(wood, warm);
  return wood;
}

RasterCanvas PaintStreaks() {
  // Travertine: warm layers of stone drawn out along x, bent a little, with
  // darker streaks and small pits. u and v run 0..2 over the picture.
  RasterNoise n = RasterNoiseMake(808);
  const int size = 512;
  RasterGradient tones = {{0, RasterRgb(0xf3e6cc)}, {0.3f, RasterRgb(0xe0c9a2)}, {0.55f, RasterRgb(0xc9a878)},
                          {0.8f, RasterRgb(0x9c7a52)}, {1, RasterRgb(0x6a5034)}};
  return PicturesRender(size, size, [&](float x, float y) {
    float u = x / size * 2, v = y / size * 2;
    float wv = v + 0.12f * RasterFbm(n, u, v * 2, {4, 2.0f, 0.5f, 2, 4});
    float layer = 0.5f + 0.7f * RasterFbm(n, u * 0.5f + 11, wv * 6, {5, 2.0f, 0.55f, 1, 12});
    float streak = RasterRidged(n, u + 5, wv * 20, {3, 2.0f, 0.5f, 2, 40});
    float pits = RasterCellular(n, u * 24, v * 48, 48).f1;
    float t = 0.8f * layer + 0.45f * std::pow(streak, 8.0f) + 0.08f * RasterFbm(n, u * 8, v * 8, {4, 2.0f, 0.5f, 16});
    if (pits < 0.1f) t += 0.3f * (0.1f - pits) / 0.1f;
    return RasterGradientAt(tones, std::clamp(t, 0.0f, 1.0f));
  });
}

RasterCanvas PaintBricks() {
  // Four bricks a row, eight rows, every other row half a brick along; each
  // brick its own shade, raised from the mortar and lit from the top left.
  const int size = 512, bw = 128, bh = 64, joint = 6;
  RasterNoise n = RasterNoiseMake(909);
  RasterCanvas c = PicturesStone(size, size, 910,
                                 {{0, RasterRgb(0x8f877b)}, {0.5f, RasterRgb(0xb4ab9c)}, {1, RasterRgb(0xd2cabb)}}, 8);
  RasterPath all;
  RasterRandom r = RasterRandomMake(911);
  RasterCanvas brick_colour = RasterCanvasMake(size, size);
  for (int row = 0; row < size / bh; row++) {
    int shift = (row % 2) * (bw / 2);
    for (int col = -1; col < size / bw + 1; col++) {
      float x = static_cast<float>(col * bw + shift) + joint * 0.5f, y = static_cast<float>(row * bh) + joint * 0.5f;
      RasterColour tone = RasterHsv(RasterRandomRange(r, 8, 22), RasterRandomRange(r, 0.55f, 0.75f),
                                    RasterRandomRange(r, 0.42f, 0.66f));
      RasterPath path = RasterPathRoundRect(x, y, bw - joint, bh - joint, 4);
      // Bricks cut by the right edge come back on the left.
      for (int wrap : {0, -size, size}) {
        RasterPath moved = RasterPathTransform(path, RasterTranslate(static_cast<float>(wrap), 0));
        RasterFillPath(brick_colour, moved, RasterSolid(tone));
        RasterPathAppend(all, moved);
      }
    }
  }
  RasterMask bricks = RasterPathFillMask(all, size, size);
  // Clay texture over every brick.
  RasterFractal clay{5, 2.0f, 0.55f, 8};
  RasterCanvas grain = PicturesRender(size, size, [&](float x, float y) {
    float u = x / size * 8, v = y / size * 8;
    float k = 0.82f + 0.3f * RasterFbm(n, u, v, clay) + 0.12f * RasterPerlin(n, u * 6, v * 6, 48);
    float spot = RasterCellular(n, u * 3, v * 3, 24).f1 < 0.08f ? 0.7f : 1.0f;
    return RasterColour{k * spot, k * spot, k * spot, 1};
  });
  RasterDrawCanvas(brick_colour, grain, 0, 0, 1.0f, RasterBlend::kMultiply);
  // Mortar shadows under the bricks, then the bricks themselves, bevelled.
  RasterDropShadow(c, bricks, 2, 3, 2.5f, {0, 0, 0, 0.55f});
  RasterFillMask(c, bricks, RasterPattern(&brick_colour));
  RasterLight light;
  light.depth = 5;
  light.specular = 0.12f;
  RasterShade(c, RasterBevelHeight(bricks, 5), light, &bricks);
  return c;
}
