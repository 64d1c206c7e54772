// The box table: every control of the current menu screen is a box on the
// virtual 640x480 screen, and a box's id is its index in mouse_box. A screen's
// layout empties the table (MuiRemoveAllBoxes) and appends its boxes in order,
// keeping each id in a global of its own; ids are valid for one screen only.
// Every control kind keeps a parallel array of MUI_MAX_BOXES records indexed by
// the same id. Coordinates are virtual units, y downward.
//
// State: mouse_box and num_mouse_boxes (read by every control kind), the change
// marks of MuiUpdate, the printf buffer. Main thread only.
#pragma once

#include <cstdint>

#define MUI_MAX_BOXES 500
// Screens and popups add boxes up to this count (ids 0..491).
#define MUI_MAX_SCREEN_BOXES 492
// The choice control's scratch record while it draws; never a screen's box.
#define MUI_SCRATCH_BOX 499
#define MUI_TEXT_SIZE 512

// Box kinds (`type`); MuiGetType answers MUI_TYPE_BAD_ID for a bad id.
enum _MuiButtonType {
  MUI_TYPE_BUTTON = 0,  // push button or label
  MUI_TYPE_TEXT_ENTRY = 1,
  MUI_TYPE_SCROLLBAR = 2,  // horizontal slider
  MUI_TYPE_VSCROLLBAR = 3,
  MUI_TYPE_RANGE = 4,
  MUI_TYPE_LIST = 5,  // drop-down list
  MUI_TYPE_PANEL = 6,
  MUI_TYPE_SCRIPT = 7,  // empty kind
  MUI_TYPE_MULTISEL = 8,
  MUI_TYPE_CHOICE = 9,
  MUI_TYPE_CHECKBOX = 10,
  MUI_TYPE_STATSBAR = 11,  // value bar
  MUI_TYPE_PROGRESS = 12,
  MUI_TYPE_COLOUR = 13,
  MUI_TYPE_BARGRAPH = 14,
  MUI_TYPE_PIE = 15,
  MUI_TYPE_GRAPH = 16,
  MUI_TYPE_AREA = 17,  // empty kind
  MUI_TYPE_BAD_ID = 18,
};

// How a box lays out its texts (`draw_type`).
enum _MuiTextDrawType {
  MUI_DRAW_CENTRED = 0,           // one line, centred, shrunk to fit
  MUI_DRAW_BOX_CENTRED_LEFT = 1,  // text box: body centred, heading left
  MUI_DRAW_BOX_CENTRED = 2,       // body centred, heading centred
  MUI_DRAW_BOX_LEFT = 3,          // body left, heading left
  MUI_DRAW_BOX_LEFT_CENTRED = 4,  // body left, heading centred
  MUI_DRAW_SELECTED = 5,          // as 0 (a choice's selected segment)
  MUI_DRAW_LEFT = 6,              // one line, left-aligned, shrunk to fit
  MUI_DRAW_RIGHT = 7,             // one line, right-aligned, shrunk to fit
};

// Kinds of bound variable (`bound_kind`).
enum {
  MUI_BOUND_NONE = 0,
  MUI_BOUND_INT = 1,
  MUI_BOUND_LONG = 2,
  MUI_BOUND_CHAR = 3,
  MUI_BOUND_FLOAT = 4,
  MUI_BOUND_TWO_FLOATS = 5,
  MUI_BOUND_FLOAT3 = 6,
  MUI_BOUND_AREA = 7,
};

// Arrow states (`left_arrow`, `right_arrow`).
enum {
  MUI_ARROW_NONE = 0,
  MUI_ARROW_ON = 1,       // an arrow at that end; on a button, press zones that repeat
  MUI_ARROW_PUSH = 2,     // left only: the whole box is a push button firing on release
  MUI_ARROW_CENTRED = 3,  // an arrow drawn at the centre
};

// The colour a colour picker edits.
struct _MuiFloat3 {
  float r, g, b;
};
// The area kind's record (the kind does nothing).
struct _MuiArea;

// A box callback's argument is fixed per kind (0 for a push button's release, -1
// from a vertical slider); signed on every target, as plain char is not.
typedef void (*MuiBoxCallback)(signed char);

struct _MouseBox {
  uint8_t active;          // 0: never highlighted or pressed, drawn disabled
  uint8_t shown;           // 0 hidden (not drawn, not hit), 1 shown, 2 a popup's box
  uint8_t highlighted;     // the highlight search's mark; input decides by box_highlighted
  uint8_t pressed;         // held down by the button, or its text being edited
  int32_t type;            // _MuiButtonType
  int32_t draw_type;       // _MuiTextDrawType
  int8_t button_blend;     // bitmap blending; 0 the global default
  int8_t text_blend;       // stored only
  int32_t x1, y1, x2, y2;  // corners; both ends inside
  int32_t cx, cy;          // x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2
  int32_t w, h;            // x2 - x1, y2 - y1
  uint8_t tabstop;         // can be highlighted, pressed and reached by Tab
  uint8_t is_default;      // the pointer goes here when the screen is built
  uint8_t is_escape;       // Escape fires this box
  int8_t left_arrow, right_arrow;
  char text[2][MUI_TEXT_SIZE];  // at most 511 characters each, Windows-1252
  float dim_colour0[3];         // 0.75 x colour0
  float colour0[3];             // text 0, 0..1
  float dim_colour1[3];
  float colour1[3];
  int32_t text_w;  // horizontal text size; scale text_w / 8
  int32_t text_h;  // vertical text size; scale text_h / 10
  int32_t margin[6];
  MuiBoxCallback callback;
  int32_t bound_kind;
  int* bound_int;
  int32_t int_mult;
  int32_t* bound_long;  // 32-bit, as in the fixed-layout profile record
  int32_t long_mult;
  float* bound_float;
  float float_mult;  // of the float and of the two floats
  float* bound_float_a;
  float* bound_float_b;
  _MuiFloat3* bound_float3;
  char* bound_char;
  _MuiArea* bound_area;
  uint8_t picture_mode;  // 0 no picture; else the picture's blend type + 2
};

extern _MouseBox mouse_box[MUI_MAX_BOXES];
extern int num_mouse_boxes;

// 1 for 0 <= id < num_mouse_boxes (no message).
inline bool MuiIsValidId(int id) { return id >= 0 && id < num_mouse_boxes && id < MUI_MAX_BOXES; }

// Table.
void MuiRemoveAllBoxes();
// Appends a box and returns its id; -1 once the table holds MUI_MAX_SCREEN_BOXES.
// With a callback the box is a push button (left arrow state 2).
int MuiAddNewScreenBox(int x1, int y1, int x2, int y2, MuiBoxCallback callback);
void MuiSetNumButtons(int n);
// 1 for a valid id; else logs "Invalid ID: %d" under function.
char MuiCheckId(int id, const char* function);
// Marks the box (id >= 0) or the whole screen (id < 0) as changed; the tick clears it.
void MuiUpdate(int id);
// The marks: 1 when the box (or, for id < 0, the screen) is marked.
char MuiIsUpdateMarked(int id);
void MuiClearUpdateMarks();

// Flags and kind.
void MuiSetType(int id, int type);
void MuiSetButtonDrawType(int id, int draw_type);
void MuiSetButtonBlendType(int id, int blend);
void MuiSetTextBlendType(int id, int blend);
void MuiSetTabstop(int id, char flag);
void MuiSetDefaultButton(int id, char flag);
void MuiSetEscape(int id, char flag);
void MuiSetCallback(int id, MuiBoxCallback callback);
// Hiding the highlighted box also drops the highlight and a held push button.
void MuiShowButton(int id, char show);
char MuiIsButtonShown(int id);
void MuiSetActiveState(int id, char active);
char MuiGetActiveState(int id);
int MuiGetType(int id);
void MuiSetArrowsState(int id, int left, int right);

// Geometry. A negative coordinate keeps that one.
void MuiSetDimensions(int id, int x1, int y1, int x2, int y2);
void MuiGetDimensions(int id, int* x1, int* y1, int* x2, int* y2);
void MuiGetBoxCenter(int id, int* cx, int* cy);
void MuiCalcBoxMargins(_MouseBox* box);

// Texts (Windows-1252). which is 0 or 1.
void MuiDoSetText(int id, int which, const char* text);
void MuiSetText(int id, const char* text);  // text 1 emptied
void MuiSetBothTexts(int id, const char* t0, const char* t1);
void MuiSetTextFromLanguageId(int id, int which, unsigned int text_id);
void MuiSetTextPrintf(int id, const char* format, ...) __attribute__((format(printf, 2, 3)));
void MuiSetATextPrintf(int id, int which, const char* format, ...) __attribute__((format(printf, 3, 4)));
const char* MuiGetText(int id);
void MuiSetTextSize(int id, int text_h, int text_w);
void MuiGetTextSize(int id, int* text_h, int* text_w);
void MuiSetTextColourFloat(int id, float r0, float g0, float b0, float r1, float g1, float b1);
void MuiSetScriptTextPointerFromLanguageId(int id, unsigned int text_id);

// Bindings: 1 on success; a null variable clears the binding (1); a bad id 0.
char MuiRegisterIntVariable(int id, int* var, int mult);
char MuiRegisterLongVariable(int id, int32_t* var, int32_t mult);
char MuiRegisterCharVariable(int id, char* var);
char MuiRegisterFloatVariable(int id, float* var, float mult);
char MuiRegisterTwoFloatVariables(int id, float* a, float* b, float mult);
char MuiRegisterFloat3Variable(int id, _MuiFloat3* var);
char MuiRegisterAreaVariable(int id, _MuiArea* var);

// The table, its marks and counters back to the start (tests; MuiResetAll).
void MuiBoxesReset();
