// The range slider (type 4): an interval inside fixed limits, drawn as a bar
// along the box whose two ends are drag handles. Dragging a handle moves that
// end, dragging the middle moves the whole interval; the keys move, widen or
// centre it. The interval is never narrower than its minimum width, and one at
// that width (collapsed) stands for a single value: both ends report it. The
// ends can be shown as text and bound to two float variables.
//
// Box callbacks get the drag flag: 1 for changes while dragging, 0 for the
// others and once more when a drag ends.
//
// State: mui_range (one record per box id), the box being dragged with the part
// held and where the drag began, and the range last changed by a drag. Main
// thread only. Geometry is in virtual units.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

struct _MuiRange {
  float limit_min, limit_max;  // 0, 1
  float lo, hi;                // 0.25, 0.75
  float min_width;             // 0.1
  uint8_t auto_text;           // 0 no value text; 4 three decimals, 3 two, other values one
  int32_t label_len;           // characters of text 0 kept before the value text
};

extern _MuiRange mui_range[MUI_MAX_BOXES];

// The parts of the bar under a pointer x.
enum {
  MUI_RANGE_LEFT_OF_BOX = -3,
  MUI_RANGE_TRACK_LEFT = -2,
  MUI_RANGE_LEFT_HANDLE = -1,
  MUI_RANGE_MIDDLE = 0,
  MUI_RANGE_RIGHT_HANDLE = 1,
  MUI_RANGE_TRACK_RIGHT = 2,
  MUI_RANGE_RIGHT_OF_BOX = 3,
};

// width 0 means a tenth of the span; for finite min <= max and width < max - min
// the box becomes a range slider (no arrows) with these limits, else "Bad
// parameters".
// The interval is left as it was.
void MuiRangeSetLimits(int id, float min, float max, float width);
// The interval from a to b (a value that is not finite is the lower limit): held
// inside the limits and widened (about its middle, then shifted inside) to the
// minimum width; a box of another type logs
// "Not a range [%d]".
void MuiRangeSetRange(int id, float a, float b, char drag, char notify);
// The reported ends (both the one value when collapsed); nothing for a box of
// another type or a null pointer.
void MuiRangeGetRange(int id, float* lo, float* hi);
// The ends as text 0 (keep_label: after text 0 as it is now) with 1..3 decimals.
void MuiRangeSetAutoText(int id, char on, char decimals, char keep_label);
// Binds both variables (through the box table; null clears the binding and leaves
// the range) and sets the interval from them times mult. Written back: the
// reported ends divided by mult.
void MuiRangeRegisterTwoFloatVariables(int id, float* lo, float* hi, float mult, char notify);

// The bar's left and right edges for the interval as stored.
void MuiRangeBarEdges(int id, int* x_lo, int* x_hi);
// Which part of the bar is under x (MUI_RANGE_...).
int MuiRangePlaceAt(int id, int x);

// One piece of the drawn bar: standard texture tex over a virtual rectangle,
// u0..u1 of its width.
struct _MuiRangeDrawPart {
  int tex;
  int x, y, w, h;
  float u0, u1;
};
// The pieces drawn for a box (middle, handle ends, handle arrows); the count.
int MuiRangeDrawParts(int id, _MuiRangeDrawPart parts[5]);

// Called by the toolkit's core.
void MuiRangeReset(int id);
// After the box's own look.
void MuiRangeDrawButton(int id);
// A press on the bar starts a drag of that part; elsewhere nothing.
void MuiRangeHandleMousePress(int id, int x);
void MuiRangeHandleDragging(int id, int x);
void MuiRangeHandleKeyPress(int id, int direction);
void MuiRangeDraggingOver();

// The kind back to its start (tests; MuiResetAll).
void MuiRangeModuleReset();
