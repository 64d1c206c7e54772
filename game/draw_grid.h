// The painted grid: the current design's board colour, grid lines, spots and
// borders painted into the kept pixels of the playing surface's texture, which
// is then uploaded again.
//
// State: the colour in use while painting (grid_r, grid_g, grid_b).
#pragma once

#include "graphics/com_gl_texture.h"

#include <cstdint>

extern uint8_t grid_r, grid_g, grid_b;

// Paints the design's grid into the texture of part 1 of the board model (any
// other part is left as it is) and uploads it again. The texture must hold
// 32-bit R, G, B, A pixels. 1 when painted or not needed, 0 when refused. The
// lines and spots are left out where a cell is under 3 pixels; every pixel
// painted lies inside the picture.
char DrawGridOverlayGridOnTexture(int part, _ComGlDxTexture* texture);
// Blends grid_r, grid_g, grid_b into one R, G, B, A pixel, keeping keep (0..1)
// of the old colour; the alpha is kept.
void DrawGridSetPixel(uint32_t* pixel, float keep);
