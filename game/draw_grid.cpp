// The painted grid: board colour, lines, spots and borders in the playing
// surface's texture. Pixels are addressed as (x, y) with y the stored row, and
// every blend is checked against the picture, so nothing is written outside
// it and no line wraps into the next row.
//
// State: grid_r, grid_g, grid_b.
#include "game/draw_grid.h"

#include "core/com_debug.h"
#include "game/boards.h"
#include "game/reversi_board.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

uint8_t grid_r, grid_g, grid_b;

namespace {

// Cells narrower than this get no lines or spots.
constexpr int kMinCellPixels = 3;

struct Canvas {
  uint32_t* pixels;
  int w, h;
};

// A fraction 0..1 (NaN 0).
float Unit(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

uint8_t ColourByte(float c) { return static_cast<uint8_t>(Unit(c) * 255.0f); }

void SetGridColour(const float* rgb) {
  grid_r = ColourByte(rgb[0]);
  grid_g = ColourByte(rgb[1]);
  grid_b = ColourByte(rgb[2]);
}

bool Inside(const Canvas& c, long x, long y) { return x >= 0 && y >= 0 && x < c.w && y < c.h; }

uint32_t* At(const Canvas& c, long x, long y) { return c.pixels + static_cast<size_t>(y) * c.w + x; }

void Blend(const Canvas& c, long x, long y, float keep) {
  if (Inside(c, x, y)) DrawGridSetPixel(At(c, x, y), keep);
}

void FillColour(const Canvas& c, const float* rgb) {
  SetGridColour(rgb);
  for (long i = 0; i < static_cast<long>(c.w) * c.h; i++) DrawGridSetPixel(c.pixels + i, 0.0f);
}

// One line pixel at (x, y) and its neighbours across the line, (dx, dy) apart.
void LinePixel(const Canvas& c, long x, long y, int dx, int dy, int width, float keep, float soft) {
  Blend(c, x, y, keep);
  if (width == 1) {
    Blend(c, x - dx, y - dy, soft);
    Blend(c, x + dx, y + dy, soft);
  } else if (width == 2) {
    Blend(c, x - dx, y - dy, keep);
    Blend(c, x - 2 * dx, y - 2 * dy, soft);
    Blend(c, x + dx, y + dy, keep);
    Blend(c, x + 2 * dx, y + 2 * dy, soft);
  }
}

// Vertical lines first, then horizontal ones (crossings are blended twice).
void PaintLines(const Canvas& c, int n, int cw, int ch, int offx, int offy, int width, float keep, float soft) {
  for (int k = 1; k < n; k++) {
    long x = offx + static_cast<long>(k) * cw;
    for (long y = 0; y < c.h; y++) LinePixel(c, x, y, 1, 0, width, keep, soft);
  }
  for (int k = 1; k < n; k++) {
    long y = offy + static_cast<long>(k) * ch;
    for (long x = 0; x < c.w; x++) LinePixel(c, x, y, 0, 1, width, keep, soft);
  }
}

// The four spots on the crossings two cells in from the corners. Each pixel is
// first put back from the unlined copy (when there is one), so every spot pixel
// is blended once over the unlined picture.
void PaintSpots(const Canvas& c, const uint32_t* unlined, int n, int cw, int ch, int offx, int offy, int radius,
                float keep) {
  const long cx[2] = {offx + 2L * cw, offx + static_cast<long>(n - 2) * cw};
  const long cy[2] = {offy + 2L * ch, offy + static_cast<long>(n - 2) * ch};
  const int signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int centre = 0; centre < 4; centre++) {
    long x0 = cx[centre & 1], y0 = cy[centre >> 1];
    for (const auto& s : signs)
      for (int dy = 0; dy <= radius; dy++)
        for (int dx = 0; dx + dy <= radius; dx++) {
          long x = x0 + s[0] * dx, y = y0 + s[1] * dy;
          if (!Inside(c, x, y)) continue;
          if (unlined) *At(c, x, y) = unlined[static_cast<size_t>(y) * c.w + x];
          DrawGridSetPixel(At(c, x, y), keep);
        }
  }
}

// The outermost line of each edge with keep, then width - 1 lines with keep
// and one with soft inward (widths 1..4; other widths only the outermost line).
// Left and right edges first, row by row, then the bottom and top rows.
void PaintBorders(const Canvas& c, int width, float keep, float soft) {
  int inner = width >= 1 && width <= 4 ? width : 0;
  auto weight = [&](int k) { return k == 0 || k < inner ? keep : soft; };
  for (long y = 0; y < c.h; y++)
    for (int k = 0; k <= inner; k++) {
      Blend(c, k, y, weight(k));
      Blend(c, c.w - 1 - k, y, weight(k));
    }
  for (int k = 0; k <= inner; k++)
    for (long x = 0; x < c.w; x++) {
      Blend(c, x, k, weight(k));
      Blend(c, x, c.h - 1 - k, weight(k));
    }
}

}  // namespace

void DrawGridSetPixel(uint32_t* pixel, float keep) {
  uint8_t rgba[4];
  memcpy(rgba, pixel, sizeof rgba);
  const uint8_t grid[3] = {grid_r, grid_g, grid_b};
  float t = Unit(keep);
  for (int i = 0; i < 3; i++) {
    float v = grid[i] * (1.0f - t) + rgba[i] * t;
    rgba[i] = v >= 255.0f ? 255 : static_cast<uint8_t>(v);
  }
  memcpy(pixel, rgba, sizeof rgba);
}

char DrawGridOverlayGridOnTexture(int part, _ComGlDxTexture* texture) {
  if (!texture || !texture->created) return 0;
  if (part != BOARD_PART_SURFACE) return 1;
  _ComGlTextureImage& image = texture->image;
  if (!image.pixels || image.width <= 0 || image.height <= 0) {
    DebugError("DrawGridOverlayGridOnTexture", "Texture not ok");
    return 0;
  }
  if (image.bpp != 32) {
    DebugError("DrawGridOverlayGridOnTexture", "Unsupported bpp [%d]", image.bpp);
    return 0;
  }
  const _BoardDesign& d = *BoardGetCurrentDesign();
  Canvas c = {reinterpret_cast<uint32_t*>(image.pixels), image.width, image.height};
  int n = BOARD_SIZE > 0 ? BOARD_SIZE : 1;
  int cw = c.w / n, ch = c.h / n;
  int offx = (c.w - cw * n) / 2, offy = (c.h - ch * n) / 2;
  pic_last_loaded_size = c.w > c.h ? c.w : c.h;

  if (d.board_texture_type == BOARD_TEX_COLOUR) FillColour(c, d.board_colour);

  if (d.grid_on) {
    if (cw < kMinCellPixels || ch < kMinCellPixels) {
      DebugWarning("DrawGridOverlayGridOnTexture", "Cells of %dx%d pixels are too small for the grid", cw, ch);
    } else {
      int spots = d.grid_spots < 0 ? 0 : (d.grid_spots > 2 ? 2 : d.grid_spots);
      int width = d.grid_width < 0 ? 0 : (d.grid_width > 2 ? 2 : d.grid_width);
      std::unique_ptr<uint32_t[]> unlined;
      if (spots > 0) {
        unlined.reset(new (std::nothrow) uint32_t[static_cast<size_t>(c.w) * c.h]);
        if (unlined) memcpy(unlined.get(), c.pixels, sizeof(uint32_t) * c.w * c.h);
      }
      float keep = 1.0f - Unit(d.grid_opacity);
      float soft = keep + (1.0f - keep) * 0.5f;
      SetGridColour(d.grid_colour);
      PaintLines(c, n, cw, ch, offx, offy, width, keep, soft);
      if (spots > 0) {
        int radius = spots - 1 + 2 * width + 3;
        PaintSpots(c, unlined.get(), n, cw, ch, offx, offy, radius, keep);
      }
    }
  }

  if (d.borders_on) {
    SetGridColour(d.border_lock_to_grid ? d.grid_colour : d.border_colour);
    float keep2 = 1.0f - Unit(d.border_opacity);
    float soft2 = keep2 + (1.0f - keep2) * 0.5f;
    PaintBorders(c, d.border_width, keep2, soft2);
  }

  ComGlTextureUploadAgain(texture);
  return 1;
}
