// The line graph (type 16), display only: up to 99 values plotted over a
// horizontal axis of evenly spaced marks, as a thick line or a filled area, with
// two axes, tick marks and four short labels, all drawn with coloured triangle
// lists on the virtual 640x480 screen. The toolkit's core clears the records at
// start-up, draws a graph box each frame, lays it out again when the box changes
// size, and releases its lists with Mui's textures.
//
// State: mui_graph, one record per box id (not reset when a box is added).
// Main thread; drawing needs the GL context.
#pragma once

#include <cstdint>

#include "graphics/com_gl_trilist.h"
#include "mui/mui_boxes.h"

#define MUI_GRAPH_MAX_MARKS 100  // the arrays; 2..99 marks are drawn
#define MUI_GRAPH_LABEL_SIZE 32  // 31 characters

struct _MuiGraphAxis {
  float min, max;
  int32_t num_marks;
  float mark_value[MUI_GRAPH_MAX_MARKS];   // horizontal axis: evenly spaced from min to max
  float mark_offset[MUI_GRAPH_MAX_MARKS];  // the base tick's translation onto each mark (normalised space)
};

struct _MuiGraph {
  _MuiGraphAxis axis[2];  // horizontal, then vertical
  float point[MUI_GRAPH_MAX_MARKS];  // the value at each horizontal mark
  float label_pos[4][2];
  char label[4][MUI_GRAPH_LABEL_SIZE];
  uint8_t fill;       // 0 a line, 1 the area under it
  uint8_t show_axes;
  uint8_t tick_mode;  // 0 none, 2 every mark, other: the first and last of each axis
  float plot_margin, line_width, axis_width, tick_width, tick_length;
  float axis_colour[3], tick_colour[3], line_colour[3];
  _ComGlDxTriangleList axes;   // 4 triangles
  _ComGlDxTriangleList ticks;  // 4: the vertical axis's base tick, then the horizontal axis's
  _ComGlDxTriangleList line;   // 2 per segment
};

extern _MuiGraph mui_graph[MUI_MAX_BOXES];

// Both axes, counts 2 or more (more than 99 are cut to 99) and min <= max, else
// "Invalid Parameters"; makes the box a graph and lays it out.
void MuiGraphSetMarks(int id, float xmin, float xmax, int xcount, float ymin, float ymax, int ycount);
// The value at horizontal mark i, held inside the vertical axis's range.
void MuiGraphSetMarkValue(int id, int i, float v);
// Every negative argument keeps its value; no new layout.
void MuiGraphSetStyle(int id, signed char fill, signed char axes, signed char ticks, float plot_margin,
                      float line_width, float axis_width, float tick_width, float tick_length);
// Axis, tick and line colours; a triple whose first component is negative stays.
void MuiGraphSetColours(int id, float ar, float ag, float ab, float tr, float tg, float tb, float lr, float lg,
                        float lb);
// The four labels (left of the top and of the foot of the vertical axis, under
// both ends of the horizontal one); null empties one, longer texts are cut.
void MuiGraphSetTexts(int id, const char* t1, const char* t2, const char* t3, const char* t4);
// The defaults: both axes 0..100 with 4 marks, the look from the standard dimensions.
void MuiGraphReset(int id);
// The horizontal marks from the axis's range.
void MuiGraphCalcMarks(int id);

// The toolkit's core.
void MuiGraphPre3dInit();  // clears the 500 records (before any lists exist)
void MuiGraphUpdatePositions(int id);
void MuiGraphDraw(int id);
void MuiGraphLoadTextures();  // nothing to load
void MuiGraphReleaseTextures();
