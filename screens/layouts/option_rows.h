// The shared pattern of the option screens: a layout table of rows (one box
// each: rectangle, kind, bitmap, text, callback, text size, draw type, flags),
// and the helpers that give a control its entries or range and bind it to its
// profile field. Binding never calls the box's callback.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mui/mui_boxes.h"

enum : uint8_t {
  OPTION_ROW_NO_TAB = 1,      // no tab stop
  OPTION_ROW_ARROWS_OFF = 2,  // arrow states (0, 0); always so for a control that is no push button
  OPTION_ROW_BLEND = 4,       // bitmap blend type 1
  // A frame: blended, no arrows, no tab stop.
  OPTION_ROW_FRAME = OPTION_ROW_NO_TAB | OPTION_ROW_ARROWS_OFF | OPTION_ROW_BLEND,
  // A label: no arrows, no tab stop.
  OPTION_ROW_LABEL = OPTION_ROW_NO_TAB | OPTION_ROW_ARROWS_OFF,
};

constexpr std::array<float, 3> kOptionWhite = {1, 1, 1};
constexpr std::array<float, 3> kOptionYellow = {1, 216 / 255.0f, 0};

struct _OptionRow {
  int* id;  // receives the box id
  int x1, y1, x2, y2;
  int type;  // _MuiButtonType
  const char* bitmap;
  int text_id;       // language text of text 0; -1: `text` instead
  const char* text;  // null: no text
  MuiBoxCallback callback;
  int text_h, text_w;
  int draw_type = MUI_DRAW_CENTRED;
  uint8_t flags = 0;
  std::array<float, 3> colour0 = kOptionWhite, colour1 = kOptionWhite;
};

// Appends the rows' boxes to the box table, in order.
void OptionRowsAdd(const _OptionRow* rows, size_t count);
template <size_t N>
void OptionRowsAdd(const _OptionRow (&rows)[N]) {
  OptionRowsAdd(rows, N);
}

// A choice of the first count entries of choice list `list`, showing and
// keeping the profile byte.
void OptionChoiceBind(int box, int list, int count, uint8_t* field);
// The same for a drop-down list, which only shows the byte (no binding).
void OptionListShow(int box, int list, int count, int pos);
// A float slider min..max (steps of 0 or less: a tenth and a hundredth of the
// range), no arrows, bound to the field with multiplier 1.
void OptionFloatSlider(int box, float min, float max, float page, float step, float* field);
// A whole-number slider min..max with the default steps, no arrows, bound to
// the field with multiplier 1.
void OptionIntSlider(int box, int min, int max, int32_t* field);
// The box's text colours, both lines.
void OptionSetColour(int box, const std::array<float, 3>& colour);
