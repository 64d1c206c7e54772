// A screen's layout as a table: one row per box (rectangle, kind, callback,
// bitmap, draw type, text size, colours, texts and flags), made in the table's
// order by MuiLayoutCreate. Coordinates are on the 640x480 virtual screen, both
// corners inside. No state.
#pragma once

#include "mui/mui_boxes.h"

#include <array>
#include <cstddef>

struct _MuiBoxRow {
  int* id;  // receives the box id
  int x1, y1, x2, y2;
  int type;
  MuiBoxCallback callback;
  const char* bitmap;
  int draw_type;
  int text_h, text_w;
  std::array<float, 3> colour0, colour1;
  const char* text;  // text 0, or when null language text text_id (0: none)
  unsigned int text_id;
  const char* text1;  // text 1, or when null language text text1_id (0: none)
  unsigned int text1_id;
  bool arrows_off;  // both arrow states 0
  bool tabstop;
  bool escape;
};

// Appends the rows' boxes and stores each id in its global.
void MuiLayoutCreate(const _MuiBoxRow* rows, size_t count);

template <size_t N>
void MuiLayoutCreate(const _MuiBoxRow (&rows)[N]) {
  MuiLayoutCreate(rows, N);
}
