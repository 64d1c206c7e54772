// The layouts of the network screens: one row per box, laid out in order by
// NetLayoutCreate. Coordinates are on the 640x480 virtual screen, both corners
// inside. No state.
#pragma once

#include "mui/mui_boxes.h"

#include <array>
#include <cstddef>

struct _NetBoxRow {
  int* id;
  int x1, y1, x2, y2;
  int type;
  MuiBoxCallback callback;
  const char* bitmap;
  int draw_type;
  int text_h, text_w;
  std::array<float, 3> colour0, colour1;
  const char* text;      // text 0, or when null language text text_id (0: none)
  unsigned int text_id;
  const char* text1;     // text 1, or when null language text text1_id (0: none)
  unsigned int text1_id;
  bool arrows_off;       // both arrow states 0
  bool tabstop;
  bool escape;
};

constexpr std::array<float, 3> kNetWhite = {1, 1, 1}, kNetBlack = {0, 0, 0};

// Appends the rows' boxes and stores each id in its global.
void NetLayoutCreate(const _NetBoxRow* rows, size_t count);

template <size_t N>
void NetLayoutCreate(const _NetBoxRow (&rows)[N]) {
  NetLayoutCreate(rows, N);
}
