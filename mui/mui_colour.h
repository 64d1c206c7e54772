// The colour picker (type 13): an RGB colour edited with three stacked bars, red,
// green and blue, each a 0..1 horizontal slider record drawn on a coloured
// texture. A click on a bar moves that component a tenth towards the click;
// dragging a knob sets it continuously, and with Shift held moves all three
// together (brightness, keeping the hue). The colour can be bound to a
// _MuiFloat3 in its own units: variable = component x mult + offset. The box
// must have both arrow states 0, or the core treats it as a push button.
//
// Box callbacks get 0 after a click step and after a set with notify, 1 after
// each drag step, and 0 once more when a drag ends.
//
// State: mui_colour (one record per box id), the bar last pressed, the drag's
// offset and the picker last changed by a drag. Main thread only. Geometry is
// in virtual units.
#pragma once

#include "mui/mui_boxes.h"
#include "mui/mui_scrollbar.h"

struct _MuiColour {
  float rgb[3];            // red, green, blue, 0..1
  _MuiScrollbar bar[3];    // 0..1, page 0.1, arrow 0.01; pos shows the component
  float mult, offset;      // of the bound colour
};

extern _MuiColour mui_colour[MUI_MAX_BOXES];

// Without a binding each value must lie in 0..1 (else logged, nothing changes);
// with one they are in the variable's units, unchecked but for a component that
// is not finite, which becomes 0.
void MuiColourSetFloat(int id, float r, float g, float b, char notify);
// 0..255 each.
void MuiColourSet(int id, int r, int g, int b, char notify);
// In the variable's units (component x mult + offset); a null pointer is skipped.
void MuiColourGetFloat(int id, float* r, float* g, float* b);
void MuiColourGet(int id, int* r, int* g, int* b);
// A null var logs "Var not set"; mult 0 becomes 0.00001. The colour is set from it.
void MuiColourRegisterFloat3VariableMult(int id, _MuiFloat3* var, float mult, float offset);
void MuiColourRegisterFloat3Variable(int id, _MuiFloat3* var);
void MuiColourUpdateFromFloatVar(int id, char notify);
void MuiColourUpdateFloatVar(int id);

// The bars of a box: rh = (h - 4) / 3 high, stacked from y1 + 2, x1 + 3 .. x2 - 3.
struct _MuiColourBar {
  int x, y, w, h;
  int knob_x;  // the knob's left edge on the narrowed track
};
void MuiColourBarGeometry(int id, int bar, _MuiColourBar* out);

// Called by the toolkit's core.
void MuiColourReset(int id);
void MuiColourDraw(int id);
void MuiColourHandleMousePress(int id, int x, int y);
void MuiColourHandleDragging(int id, int x);
void MuiColourDraggingOver();

// The kind back to its start (tests; MuiResetAll).
void MuiColourModuleReset();
