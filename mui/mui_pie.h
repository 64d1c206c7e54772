// The pie chart (type 15), display only: a value shown as a slice of a disc,
// over a rest disc and a back disc, each drawn as a coloured triangle list on
// the virtual 640x480 screen. The slice starts at the left of the disc and runs
// clockwise over the top.
//
// State: mui_pie, one record per box id (cleared at start-up, not reset when a
// box is added). Main thread; drawing needs the GL context.
#pragma once

#include "graphics/com_gl_trilist.h"
#include "mui/mui_boxes.h"

#define MUI_PIE_TRIANGLES 64  // per layer

struct _MuiPie {
  float value, total;  // the slice is value / total of the disc
  float value_colour[3], rest_colour[3], back_colour[3];
  _ComGlDxTriangleList value_list, rest_list, back_list;
};

extern _MuiPie mui_pie[MUI_MAX_BOXES];

// Only for 0 <= value <= total and total > 0: makes the box a pie with these
// values and lays it out; otherwise nothing.
void MuiPieSetValuesFloat(int id, float value, float total);
// Value, rest and back colours; a triple whose first component is negative stays.
void MuiPieSetColours(int id, float vr, float vg, float vb, float rr, float rg, float rb, float br, float bg,
                      float bb);
// Binds a float variable (its value times mult is the pie's value, held in
// 0..total); a null variable removes the binding and leaves the pie.
void MuiPieRegisterFloatVariable(int id, float* var, float mult);
// Reads a bound float variable again; flag is not used.
void MuiPieUpdateFromRegisteredVariable(int id, char flag);
// Value 0.5 of 1, the colours of the standard dimensions.
void MuiPieReset(int id);

// The toolkit's core.
void MuiPiePre3dInit();  // clears the 500 records (before any lists exist)
void MuiPieUpdatePositions(int id);
void MuiPieDraw(int id);
void MuiPieLoadTextures();  // nothing to load
void MuiPieReleaseTextures();
