// The bar graph (type 14), display only: up to three percentages as bars of
// the standard bar-graph textures across the box.
//
// State: mui_bargraph, one record per box id (reset when a box is added).
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

struct _MuiBargraph {
  int8_t percent[3];  // bars 0, 1 and 2
};

extern _MuiBargraph mui_bargraph[MUI_MAX_BOXES];

// Makes the box a bar graph with the three percentages (kept as signed bytes);
// with the last two negative the first bar fills the box's height.
void MuiBarGraphSetValues(int id, int a, int b, int c);
// 100, 50 and 25.
void MuiBargraphReset(int id);
// After the box's bitmap (GL, inside the 2D mode).
void MuiBargraphDraw(int id);
