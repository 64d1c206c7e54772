// The sliders: horizontal (type 2) and vertical (type 3). A knob moves along a
// track from min to max; a press in the track jumps a page towards the pointer and
// repeats while held, an arrow (or arrow key) steps, a drag follows the pointer.
// The value can be bound to an int, long, char (horizontal only) or float
// variable through a multiplier (slider value = variable x multiplier), and the
// horizontal slider can show it as its text. The colour picker reuses the
// horizontal record and its geometry for its three bars.
//
// Box callbacks get the drag flag: 1 for changes while dragging, 0 for the others
// and once more when a drag ends; a vertical slider's callback always gets -1.
//
// State: mui_scrollbar and mui_vscrollbar (one record per box id), the slider
// last moved by a drag, and whether jumps and steps arm the press repeat (not
// while a key is handled). Main thread only. Geometry is in virtual units.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

struct _MuiScrollbar {
  double pos;
  double min, max;  // min <= max
  double page_step;   // a press in the track, the up, down and page keys
  double arrow_step;  // an arrow, the left and right keys
  uint8_t auto_text;  // 0 no value text; 1..4 the value with 0..3 decimals (5 and above: 0)
  int32_t label_len;  // characters of text 0 kept before the value text; 0 replaces text 0
  float text_mult;    // the shown value is pos x text_mult
};

struct _MuiVScrollbar {
  double pos;
  double min, max;
  double page_step;
  double arrow_step;
};

extern _MuiScrollbar mui_scrollbar[MUI_MAX_BOXES];
extern _MuiVScrollbar mui_vscrollbar[MUI_MAX_BOXES];

// A track along one axis: where the knob's leading edge is at min, and how far it
// travels to max (0 or less: a box too small for its knob; the knob stays at start).
struct _MuiSliderTrack {
  int start;
  int length;
};
// The horizontal track of a box from x1, w wide, with margin (margin[2]) and
// the arrows' room when with_arrows.
_MuiSliderTrack MuiScrollbarTrack(int x1, int w, int margin, bool with_arrows);
// The knob's leading edge for pos: truncated; the start when max = min.
int MuiScrollbarKnobAt(double pos, double min, double max, _MuiSliderTrack track);
// The value under a pointer coordinate (the knob's centre there), not clamped;
// min when the track has no length.
double MuiScrollbarValueAtUnclamped(int coord, int knob_size, double min, double max, _MuiSliderTrack track);

// Set-up: the box becomes a horizontal slider with both arrows and pos = min.
// Float: ignored for min > max; steps not above 0 or not finite become a tenth /
// hundredth of the range. Long: ignored for max < min; steps of 0 become the
// range div 10 / div 100. Double (and the int form): type and arrows always, the
// values only for min <= max; steps of 0 or not finite become a tenth / hundredth.
// A range that is not finite is ignored.
void MuiScrollbarSetValuesFloat(int id, float min, float max, float page, float arrow);
void MuiScrollbarSetValuesLong(int id, int32_t min, int32_t max, int page, int arrow);
void MuiScrollbarSetValuesDouble(int id, double min, double max, double page, double arrow);
void MuiScrollbarSetValues(int id, int min, int max, int page, int arrow);

// The one setter: clamps to min..max; an unchanged value (without force) only
// notifies. Otherwise stores it, rewrites the value text, writes the bound
// variable and notifies (callback(drag)). A box of another type logs
// "Not a scrollbar [%d]".
void MuiScrollbarSetPosDouble(int id, double value, char drag, char force, char notify);
void MuiScrollbarSetPos(int id, int value, char notify);
void MuiScrollbarSetPosLong(int id, int32_t value, char notify);
void MuiScrollbarSetPosFloat(int id, float value, char notify);
// pos (truncated for the int forms); -1 for a bad id or a box of another type.
int MuiScrollbarGetPos(int id);
int32_t MuiScrollbarGetPosLong(int id);
float MuiScrollbarGetPosFloat(int id);
double MuiScrollbarGetPosDouble(int id);

// Bindings through the box table (a null variable clears the binding and leaves
// the slider), then the position from the variable x multiplier. Written back: an
// int gets pos / mult in single precision, a long in double precision, both
// rounded (a fraction above .5 rounds up, else truncated); a char gets pos rounded,
// cut to -127..127 (logged); a float pos / mult.
void MuiScrollbarRegisterIntVariable(int id, int* var, int mult, char notify);
void MuiScrollbarRegisterLongVariable(int id, int32_t* var, int32_t mult, char notify);
void MuiScrollbarRegisterFloatVariable(int id, float* var, float mult, char notify);
void MuiScrollbarRegisterCharVariable(int id, char* var, char notify);
void MuiScrollbarUpdateFromRegisteredVariable(int id, char notify);

// The value as text 0 (keep_label: after text 0 as it is now, as " [v]") with
// decimals 0..3, shown times mult (0: 1).
void MuiScrollbarSetAutoTextFloat(int id, char on, char decimals, char keep_label, float mult);

// A page towards min (dir < 1) or max; with the press repeat armed.
void MuiScrollbarJump(int id, int dir);

// Called by the toolkit's core.
void MuiScrollbarReset(int id);
// Places the knob (each frame).
void MuiScrollbarIncludeStandardButton(int id);
// A press in the left (0) or right (1) arrow zone: one arrow step, only when it fits.
void MuiScrollbarHandleArrowPress(int id, int right);
// Any other press: on the knob a drag starts, else a jump towards x.
void MuiScrollbarHandlePress(int id, int x);
void MuiScrollbarHandleDragging(int id, int x);
void MuiScrollbarHandleKeyPress(int id, int direction);
// The release after a drag: the last dragged slider notifies once more with 0.
void MuiScrollbarDraggingOver();

// The vertical twin, along y: no value text, no char binding, steps stored as
// given (a step of 0 does nothing), set-ups ignored for min > max or a range or
// step that is not finite; a box of another type is ignored silently; every
// change calls back with -1.
void MuiVScrollbarSetValues(int id, int min, int max, int page, int arrow);
void MuiVScrollbarSetValuesLong(int id, int32_t min, int32_t max, int page, int arrow);
void MuiVScrollbarSetValuesFloat(int id, float min, float max, float page, float arrow);
void MuiVScrollbarSetValuesDouble(int id, double min, double max, double page, double arrow);
void MuiVScrollbarSetPosDouble(int id, double value);
void MuiVScrollbarSetPos(int id, int value);
void MuiVScrollbarSetPosLong(int id, int32_t value);
void MuiVScrollbarSetPosFloat(int id, float value);
int MuiVScrollbarGetPos(int id);
int32_t MuiVScrollbarGetPosLong(int id);
double MuiVScrollbarGetPosDouble(int id);
void MuiVScrollbarRegisterIntVariable(int id, int* var, int mult);
void MuiVScrollbarRegisterLongVariable(int id, int32_t* var, int32_t mult);
void MuiVScrollbarRegisterFloatVariable(int id, float* var, float mult);
void MuiVScrollbarUpdateFromRegisteredVariable(int id);
void MuiVScrollbarJump(int id, int dir);

void MuiVScrollbarReset(int id);
void MuiVScrollbarIncludeStandardButton(int id);
// The left zone (0) steps towards min, the right zone (1) towards max.
void MuiVScrollbarHandleArrowPress(int id, int down);
void MuiVScrollbarHandlePress(int id, int y);
void MuiVScrollbarHandleDragging(int id, int y);
void MuiVScrollbarHandleKeyPress(int id, int direction);

// Both kinds back to their start (tests; MuiResetAll).
void MuiScrollbarModuleReset();
