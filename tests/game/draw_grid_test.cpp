// The painted grid on pixel buffers (no GL: the texture is never uploaded):
// where the lines fall for each board size and picture size, the blends of
// the line widths, the spots, the borders, the board colour, the refusals, and
// small pictures that must not be painted outside.
#include "game/draw_grid.h"

#include "game/boards.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "tests/core/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

// A created, never uploaded 32-bit texture of one colour.
struct Picture {
  _ComGlDxTexture tex{};
  Picture(int w, int h, uint8_t r = 200, uint8_t g = 100, uint8_t b = 50, uint8_t a = 77, int bpp = 32) {
    tex.created = 1;
    tex.image.bpp = bpp;
    tex.image.width = w;
    tex.image.height = h;
    tex.image.pixels = static_cast<uint8_t*>(malloc(static_cast<size_t>(w) * h * 4));
    for (int i = 0; i < w * h; i++) {
      uint8_t* p = tex.image.pixels + i * 4;
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = a;
    }
  }
  ~Picture() { free(tex.image.pixels); }
  const uint8_t* At(int x, int y) const { return tex.image.pixels + (static_cast<size_t>(y) * tex.image.width + x) * 4; }
  bool Is(int x, int y, uint8_t r, uint8_t g, uint8_t b) const {
    const uint8_t* p = At(x, y);
    return p[0] == r && p[1] == g && p[2] == b && p[3] == 77;
  }
  bool Untouched(int x, int y) const { return Is(x, y, 200, 100, 50); }
};

class DrawGrid : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    options.current_board_design = 10;  // a new-design slot, set up below
    d = &options.boards[10];
    options.num_board_designs = 11;
    // Lines only, one pixel wide, in pure white.
    d->board_texture_type = BOARD_TEX_FILE;
    d->grid_on = 1;
    d->grid_width = 0;
    d->grid_opacity = 1;
    d->grid_colour[0] = d->grid_colour[1] = d->grid_colour[2] = 1;
    d->grid_spots = 0;
    d->borders_on = 0;
    SetSize(8);
  }
  void SetSize(int n) {
    options.board_type = static_cast<int8_t>(n == 8 ? 0 : n == 9 ? 1 : n == 10 ? 2 : n == 7 ? 3 : 4);
    MiscCalcBoardType();
  }
  _BoardDesign* d;
};

// Columns (or rows, read along y) that the painting changed on a line across
// the picture at the given row.
std::vector<int> ChangedColumns(const Picture& p, int row) {
  std::vector<int> out;
  for (int x = 0; x < p.tex.image.width; x++)
    if (!p.Untouched(x, row)) out.push_back(x);
  return out;
}
std::vector<int> ChangedRows(const Picture& p, int column) {
  std::vector<int> out;
  for (int y = 0; y < p.tex.image.height; y++)
    if (!p.Untouched(column, y)) out.push_back(y);
  return out;
}
std::vector<int> Lines(int first, int step, int count) {
  std::vector<int> out;
  for (int k = 0; k < count; k++) out.push_back(first + k * step);
  return out;
}

TEST_F(DrawGrid, LinesFallOnTheCellEdgesWithTheMarginsCentred) {
  const struct {
    int size, w, h, first_x, step_x, first_y, step_y;
  } cases[] = {
      {8, 512, 512, 64, 64, 64, 64},    // cells of 64, no margin
      {9, 512, 512, 60, 56, 60, 56},    // cells of 56, margins of 4
      {7, 256, 256, 38, 36, 38, 36},    // cells of 36, margins of 2
      {10, 256, 128, 28, 25, 16, 12},   // cells of 25 x 12, margins 3 and 4
      {6, 100, 64, 18, 16, 12, 10},     // cells of 16 x 10, margins 2 and 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    SetSize(c.size);
    Picture p(c.w, c.h);
    ASSERT_EQ(DrawGridOverlayGridOnTexture(BOARD_PART_SURFACE, &p.tex), 1);
    EXPECT_EQ(pic_last_loaded_size, c.w > c.h ? c.w : c.h);
    // A row between the horizontal lines crosses only the vertical ones.
    int quiet_row = c.first_y - c.step_y / 2;
    EXPECT_EQ(ChangedColumns(p, quiet_row), Lines(c.first_x, c.step_x, c.size - 1));
    EXPECT_EQ(ChangedRows(p, c.first_x - c.step_x / 2), Lines(c.first_y, c.step_y, c.size - 1));
    EXPECT_TRUE(p.Is(c.first_x, quiet_row, 255, 255, 255));  // opacity 1: the exact colour
  }
}

TEST_F(DrawGrid, LineWidthsBlendTheirNeighbours) {
  d->grid_opacity = 0.5f;  // keep 0.5, soft 0.75
  d->grid_colour[0] = d->grid_colour[1] = d->grid_colour[2] = 0;
  const struct {
    int width;
    std::vector<int> red;  // red bytes at columns 61..67 of a quiet row
  } cases[] = {
      {0, {200, 200, 200, 100, 200, 200, 200}},
      {1, {200, 200, 150, 100, 150, 200, 200}},
      {2, {200, 150, 100, 100, 100, 150, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    d->grid_width = c.width;
    Picture p(512, 512);
    ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);
    std::vector<int> red;
    for (int x = 61; x <= 67; x++) red.push_back(p.At(x, 32)[0]);
    EXPECT_EQ(red, c.red);
    // A crossing is blended twice.
    EXPECT_EQ(p.At(64, 64)[0], 50);
  }
}

TEST_F(DrawGrid, OpacityZeroLeavesThePictureAsItWas) {
  d->grid_opacity = 0;
  d->grid_spots = 2;
  d->grid_width = 2;
  Picture p(128, 128);
  ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);
  for (int y = 0; y < 128; y++)
    for (int x = 0; x < 128; x++) ASSERT_TRUE(p.Untouched(x, y)) << x << "," << y;
}

TEST_F(DrawGrid, SpotsAreBlendedOnceOverTheUnlinedPicture) {
  const struct {
    int spots, width, radius;
  } cases[] = {{1, 0, 3}, {2, 0, 4}, {1, 1, 5}, {2, 2, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    d->grid_spots = c.spots;
    d->grid_width = c.width;
    d->grid_opacity = 0.5f;
    d->grid_colour[0] = d->grid_colour[1] = d->grid_colour[2] = 0;
    Picture p(512, 512);
    ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);
    // The spot two cells in from the bottom-left corner: every pixel within
    // the diamond of the radius holds one blend, also on the lines.
    int inside = 0;
    for (int dy = -12; dy <= 12; dy++)
      for (int dx = -12; dx <= 12; dx++) {
        bool in = std::abs(dx) + std::abs(dy) <= c.radius;
        const uint8_t* px = p.At(128 + dx, 128 + dy);
        if (in) {
          inside++;
          EXPECT_EQ(px[0], 100) << dx << "," << dy;
        } else if (dx != 0 && dy != 0 && std::abs(dx) > 2 * c.width && std::abs(dy) > 2 * c.width) {
          EXPECT_EQ(px[0], 200) << dx << "," << dy;
        }
      }
    int r = c.radius;
    EXPECT_EQ(inside, 2 * r * r + 2 * r + 1);  // four quarters of (r + 1)(r + 2) / 2 sharing their axes
    // The same spot at the three other crossings.
    EXPECT_EQ(p.At(384 + r, 128)[0], 100);
    EXPECT_EQ(p.At(128, 384 - r)[0], 100);
    EXPECT_EQ(p.At(384 - r, 384)[0], 100);
  }
}

TEST_F(DrawGrid, BordersRunAlongEveryEdgeInTheirOwnOrTheGridsColour) {
  d->grid_on = 0;
  d->borders_on = 1;
  d->border_opacity = 0.5f;  // keep 0.5, soft 0.75
  d->border_lock_to_grid = 0;
  d->border_colour[0] = d->border_colour[1] = d->border_colour[2] = 0;
  const struct {
    int width;
    std::vector<int> red;  // red bytes of the first five pixels in from an edge
  } cases[] = {
      {0, {100, 200, 200, 200, 200}}, {1, {100, 150, 200, 200, 200}}, {2, {100, 100, 150, 200, 200}},
      {4, {100, 100, 100, 100, 150}}, {9, {100, 200, 200, 200, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    d->border_width = c.width;
    Picture p(64, 32);
    ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);
    std::vector<int> left, right, bottom, top;
    for (int k = 0; k < 5; k++) {
      left.push_back(p.At(k, 16)[0]);
      right.push_back(p.At(63 - k, 16)[0]);
      bottom.push_back(p.At(30, k)[0]);
      top.push_back(p.At(30, 31 - k)[0]);
    }
    EXPECT_EQ(left, c.red);
    EXPECT_EQ(right, c.red);
    EXPECT_EQ(bottom, c.red);
    EXPECT_EQ(top, c.red);
  }
  // Locked to the grid: the grid's colour, also with the grid off.
  d->border_lock_to_grid = 1;
  d->border_width = 0;
  d->border_opacity = 1;
  Picture p(64, 32);
  ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);
  EXPECT_TRUE(p.Is(0, 10, 255, 255, 255));
  EXPECT_TRUE(p.Untouched(32, 16));
}

TEST_F(DrawGrid, APlainColourDesignFillsTheSurfaceUnderTheGrid) {
  d->board_texture_type = BOARD_TEX_COLOUR;
  d->board_colour[0] = 0.6f;
  d->board_colour[1] = 0.25f;
  d->board_colour[2] = 1.0f;
  Picture p(64, 64);
  ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);
  EXPECT_TRUE(p.Is(3, 3, 153, 63, 255));       // trunc(c x 255), alpha kept
  EXPECT_TRUE(p.Is(8, 3, 255, 255, 255));      // a line over it
}

TEST_F(DrawGrid, PixelBlendsAreCappedAndKeepTheAlpha) {
  grid_r = 255;
  grid_g = 0;
  grid_b = 10;
  const uint8_t before[4] = {255, 255, 3, 9};
  uint32_t pixel;
  memcpy(&pixel, before, 4);
  DrawGridSetPixel(&pixel, 0.25f);
  uint8_t after[4];
  memcpy(after, &pixel, 4);
  EXPECT_EQ(after[0], 255);  // capped
  EXPECT_EQ(after[1], 63);   // trunc(255 x 0.25)
  EXPECT_EQ(after[2], 8);    // trunc(10 x 0.75 + 3 x 0.25) = trunc(8.25)
  EXPECT_EQ(after[3], 9);
}

TEST_F(DrawGrid, TexturesThatCannotBePaintedAreRefusedOrLeftAlone) {
  EXPECT_EQ(DrawGridOverlayGridOnTexture(1, nullptr), 0);
  _ComGlDxTexture empty{};
  EXPECT_EQ(DrawGridOverlayGridOnTexture(1, &empty), 0);

  Picture frame(32, 32);
  EXPECT_EQ(DrawGridOverlayGridOnTexture(BOARD_PART_FRAME, &frame.tex), 1);
  EXPECT_TRUE(frame.Untouched(8, 0));

  LogCapture log;
  _ComGlDxTexture no_pixels{};
  no_pixels.created = 1;
  no_pixels.image.bpp = 32;
  EXPECT_EQ(DrawGridOverlayGridOnTexture(1, &no_pixels), 0);
  EXPECT_TRUE(log.Has("DrawGridOverlayGridOnTexture", "Texture not ok"));
  Picture rgb(32, 32, 1, 2, 3, 77, 24);
  EXPECT_EQ(DrawGridOverlayGridOnTexture(1, &rgb.tex), 0);
  EXPECT_TRUE(log.Has("DrawGridOverlayGridOnTexture", "Unsupported bpp [24]"));
}

TEST_F(DrawGrid, SmallPicturesAreNeverPaintedOutside) {
  // Everything on: the widest lines, the largest spots, the widest borders.
  d->grid_width = 2;
  d->grid_spots = 2;
  d->borders_on = 1;
  d->border_width = 4;
  d->border_opacity = 1;
  d->border_lock_to_grid = 0;
  d->border_colour[0] = d->border_colour[1] = d->border_colour[2] = 0;
  const struct {
    int size, w, h;
    bool grid;
  } cases[] = {{10, 16, 16, false}, {10, 29, 40, false}, {10, 30, 30, true}, {6, 1, 1, false}, {8, 4, 64, false},
               {7, 21, 21, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    SetSize(c.size);
    LogCapture log;
    Picture p(c.w, c.h);
    ASSERT_EQ(DrawGridOverlayGridOnTexture(1, &p.tex), 1);  // the sanitizers watch every write
    EXPECT_EQ(log.HasText("too small for the grid"), !c.grid);
    EXPECT_TRUE(p.Is(0, 0, 0, 0, 0));  // the borders are still painted
    if (!c.grid && c.w > 10 && c.h > 10) {
      EXPECT_TRUE(p.Untouched(c.w / 2, c.h / 2));
    }
  }
}

}  // namespace
