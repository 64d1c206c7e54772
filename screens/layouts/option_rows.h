// What the option screens share beside their layout tables: the helpers that
// give a control its entries or range and bind it to its profile field. Binding
// never calls the box's callback.
#pragma once

#include <array>
#include <cstdint>

#include "mui/mui_boxes.h"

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
