// One row of a screen's layout table: a box's rectangle, kind, bitmap, texts,
// colours and flags, made by LayoutAddBoxes in the table's order.
#pragma once

#include "mui/mui_boxes.h"

#include <array>
#include <cstddef>

struct _LayoutRow {
  int* id;  // receives the box id
  int x1, y1, x2, y2;
  MuiBoxCallback callback;
  const char* bitmap;
  unsigned int text_id;  // language text of the first line; 0 none
  int text_h, text_w;
  std::array<float, 3> colour0, colour1;
  int draw_type = MUI_DRAW_CENTRED;
  int blend = 0;  // bitmap blending; 0 the default
  bool arrows_off = false;
  bool tabstop = true;
  bool escape = false;
};

constexpr std::array<float, 3> kLayoutWhite = {1, 1, 1};
constexpr std::array<float, 3> kLayoutBlack = {0, 0, 0};
constexpr std::array<float, 3> kLayoutPink = {191 / 255.0f, 95 / 255.0f, 191 / 255.0f};

// Appends the rows' boxes (push buttons) to the box table in order.
void LayoutAddBoxes(const _LayoutRow* rows, size_t count);
template <size_t N>
void LayoutAddBoxes(const _LayoutRow (&rows)[N]) {
  LayoutAddBoxes(rows, N);
}
