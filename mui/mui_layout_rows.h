// A screen's layout as a table: one row per box (rectangle, kind, callback,
// bitmap, draw type, text size, colours, texts and flags), made in the table's
// order by MuiLayoutCreate. Coordinates are on the 640x480 virtual screen, both
// corners inside. No state.
#pragma once

#include "mui/mui_boxes.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A row's flags; 0 keeps a new box's defaults (a tab stop; with a callback, a
// push button).
enum : uint8_t {
  MUI_LAYOUT_NO_TAB = 1,      // no tab stop
  MUI_LAYOUT_ARROWS_OFF = 2,  // both arrow states 0
  MUI_LAYOUT_BLEND = 4,       // bitmap blend type 1
  MUI_LAYOUT_ESCAPE = 8,      // Escape fires the box
  // A label: no arrows, no tab stop.
  MUI_LAYOUT_LABEL = MUI_LAYOUT_NO_TAB | MUI_LAYOUT_ARROWS_OFF,
  // A frame: a blended label.
  MUI_LAYOUT_FRAME = MUI_LAYOUT_LABEL | MUI_LAYOUT_BLEND,
};

struct _MuiBoxRow {
  int* id;  // receives the box id; may be null
  int x1, y1, x2, y2;
  int type;  // _MuiButtonType
  MuiBoxCallback callback;
  const char* bitmap;
  int draw_type;  // _MuiTextDrawType
  int text_h, text_w;
  std::array<float, 3> colour0, colour1;
  // Text 0: text, or when text is null language text text_id; 0 with null: none.
  const char* text;
  unsigned int text_id;
  uint8_t flags = 0;  // MUI_LAYOUT_*
  // Text 1, the same way.
  const char* text1 = nullptr;
  unsigned int text1_id = 0;
};

// Appends the rows' boxes and stores each id in its global.
void MuiLayoutCreate(const _MuiBoxRow* rows, size_t count);

template <size_t N>
void MuiLayoutCreate(const _MuiBoxRow (&rows)[N]) {
  MuiLayoutCreate(rows, N);
}
