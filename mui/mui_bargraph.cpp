// The bar graph; see the header. State: mui_bargraph.
#include "mui/mui_bargraph.h"

#include "mui/mui_bitmap.h"
#include "mui/mui_textures.h"

// Draws up to three percentages per box as horizontal bars growing from the left.
// MuiBarGraphSetValues stores them, and MuiBargraphDraw works from the box's current rectangle, so
// moving a box needs no update here.
_MuiBargraph mui_bargraph[MUI_MAX_BOXES];

namespace {

// Bar i's band of the inner height (fractions from the top) and its texture.
struct Band {
  float from, to;
  int texture;
};
constexpr Band kBands[3] = {{0.5f, 1.0f, MUI_STD_BARGRAPH1}, {0.25f, 0.5f, MUI_STD_BARGRAPH3},
                            {0.0f, 0.25f, MUI_STD_BARGRAPH2}};

}  // namespace

void MuiBarGraphSetValues(int id, int a, int b, int c) {
  if (!MuiCheckId(id, "MuiBarGraphSetValues")) return;
  mouse_box[id].type = MUI_TYPE_BARGRAPH;
  // Values are not clamped: 200 wraps to -56, which draws no bar.
  mui_bargraph[id].percent[0] = static_cast<int8_t>(a);
  mui_bargraph[id].percent[1] = static_cast<int8_t>(b);
  mui_bargraph[id].percent[2] = static_cast<int8_t>(c);
}

void MuiBargraphReset(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  mui_bargraph[id] = {{100, 50, 25}};
}

void MuiBargraphDraw(int id) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& box = mouse_box[id];
  const int8_t* percent = mui_bargraph[id].percent;
  // The bars stay one unit inside the box on each side.
  const int x = box.x1 + 1, y = box.y1 + 1;
  const int W = (box.x2 - 1) - x, H = (box.y2 - 1) - y;
  const bool single = percent[1] < 0 && percent[2] < 0;
  for (int i = 0; i < (single ? 1 : 3); i++) {
    const float from = single ? 0.0f : kBands[i].from, to = single ? 1.0f : kBands[i].to;
    // With H 40 and y 20, bar 0 covers 40 to 60, bar 1 covers 30 to 40 and bar 2 covers 20 to 30.
    const int top = static_cast<int>(static_cast<float>(H) * from + static_cast<float>(y));
    const int bottom = static_cast<int>(static_cast<float>(H) * to + static_cast<float>(y));
    const int length = percent[i] * W / 100;
    if (length > 0 && bottom > top) MuiBitmapDrawStandardButton(kBands[i].texture, x, top, length, bottom - top, 1);
  }
}
