// Shared pieces of the picture generator: the fonts, a per-pixel renderer,
// tileable wood, marble and stone, glossy Reversi discs, gold lettering and a
// vignette. Built on the raster library (tools/common/raster*.h).
#pragma once

#include "tools/common/raster.h"
#include "tools/common/raster_effect.h"
#include "tools/common/raster_noise.h"
#include "tools/common/raster_shape.h"
#include "tools/common/raster_text.h"

#include <cstdint>
#include <string>

// The DejaVu faces the pictures are lettered with.
struct PicturesFonts {
  RasterFont sans, sans_bold, serif_bold;
};

// A w x h canvas of f(x, y), called at every pixel centre.
template <typename F>
RasterCanvas PicturesRender(int w, int h, F f) {
  RasterCanvas c = RasterCanvasMake(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) RasterSetPixel(c, x, y, f(x + 0.5f, y + 0.5f));
  return c;
}

// Materials of w x h pixels that tile seamlessly; cells is how many noise
// units span the width (and, scaled, the height), tones map the field 0..1.
RasterCanvas PicturesWood(int w, int h, uint32_t seed, const RasterGradient& tones, int cells, float rings);
RasterCanvas PicturesMarble(int w, int h, uint32_t seed, const RasterGradient& tones, int cells, float veins,
                            float warp);
RasterCanvas PicturesStone(int w, int h, uint32_t seed, const RasterGradient& tones, int cells);

// A Reversi disc seen from above, at (cx, cy) with radius r: white or black
// face, a rim, a soft shadow below right and a highlight from the top left.
// squash < 1 flattens it vertically (a disc seen at an angle).
void PicturesDisc(RasterCanvas& c, float cx, float cy, float r, bool white, float squash = 1.0f);

// Bevelled gold letters with a dark shadow; align as RasterTextPath.
void PicturesGoldText(RasterCanvas& c, const RasterFont& font, const std::string& text, float size, float x,
                      float y, float align = 0.5f, float spacing = 0.0f);

// Darkens toward the corners: strength 0..1 at the corners of the canvas.
void PicturesVignette(RasterCanvas& c, float strength);
