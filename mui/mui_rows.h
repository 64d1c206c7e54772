// What the list kinds share: an entry's text from a value callback or a caller's
// string table, the box text and the bound variable that follow the selected
// entry, and the rows and side bar of the list panel and the multi-selection
// list (geometry as plain numbers, and their drawing). State: none.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

// Returns the text of entry n; the list keeps the function, not the texts.
typedef const char* (*MuiValueCallback)(int n);
// A caller's table of 512-byte strings, kept by pointer: it must outlive the box.
typedef const char (*MuiStringTable)[MUI_TEXT_SIZE];

// The text of entry n: the callback's when set, else the table's; null with
// neither (or a null answer).
const char* MuiRowsEntryText(MuiValueCallback value_cb, MuiStringTable strings, int n);
// The first entry whose text equals text byte for byte, -1 when none does or an
// entry without text comes first.
int MuiRowsFindText(MuiValueCallback value_cb, MuiStringTable strings, int count, const char* text);
// Text 1 emptied and text 0 set to at most 511 bytes of text (a table's string
// need not end inside its 512 bytes); a null text keeps text 0.
void MuiRowsShowEntry(int id, const char* text);
// pos into the box's bound int, or its bound char as a byte; other bindings untouched.
void MuiRowsWriteBinding(int id, int pos);
// The bound int, or the bound char as a signed byte (not with int_only); false
// when the box has no such binding.
bool MuiRowsReadBinding(int id, char int_only, int* value);
// The first shown entry that brings item into view among rows rows.
int MuiRowsScrollIntoView(int first, int item, int rows);
// first clamped to at most count - rows, then to at least 0.
int MuiRowsClampFirst(int first, int count, int rows);

// The geometry of a side bar (virtual units), computed where it is needed.
struct _SideBarInfo {
  int32_t list_w;  // the box width less the side bar (the whole width without one)
  int32_t x;       // the side bar's left edge
  int32_t w;
  int32_t top;     // the box's y1
  int32_t rows_h;  // rows x row height
  int32_t right;   // x2
  int32_t bottom;  // top + rows_h
  int32_t knob_x, knob_w;
  int32_t knob_y1, knob_y2, knob_h;
  int32_t track_top, track_bottom, track_len;
};

// The row height of a box of rows rows (0 when rows <= 0).
int MuiRowsHeight(const _MouseBox& b, int rows);
// out cleared, its list width the box's; then, when the list of count entries is
// longer than its rows, the fields of a side bar whatever its knob (x, width,
// top, rows height, right, bottom, list width) and 1; else 0.
char MuiRowsSidebarFrame(int id, int rows, int count, _SideBarInfo* out);
// A press at y on a side bar: first (of count entries in rows rows) paged up
// above the knob or down below it, and true; false on the knob.
bool MuiRowsPageAt(const _SideBarInfo& s, int y, int count, int rows, int* first);
// The row a press at y falls in, -1 below the last whole row.
int MuiRowsRowAt(const _MouseBox& b, int rows, int y);

// One shown row: its top, the box bitmap it is drawn with (which of
// MuiBitmapPlaceOnBitmapsSurfaceWH: 0 normal, 1 highlighted, 3 disabled), its
// entry (-1 none: an empty row) and the colour of that entry's text.
struct _MuiRowLook {
  int y;
  int which;
  int entry;
  const float* colour;
};
// The rows of a box, row i at y1 + i x rh, over x1 .. x1 + list_w; the texts
// between xl and xr, each centred on its row, in the box's draw type. Rows above
// the screen are skipped. back draws the bitmaps, texts the texts.
typedef void (*MuiRowLookFn)(int id, int row, _MuiRowLook* out);
typedef const char* (*MuiRowTextFn)(int id, int entry);
void MuiRowsDraw(int id, int rows, int rh, int list_w, int xl, int xr, MuiRowLookFn look, MuiRowTextFn text,
                 char back, char texts);
// The side bar's back (standard part 17) and, blended, its knob (18).
void MuiRowsDrawSidebar(const _SideBarInfo& s);
