// The multi-selection list (type 8): rows of up to 10000 entries, each switched
// on and off by a click (callback 0), with the list panel's rows and side bar
// (mui_panel.h); no single selection, no keys, no wheel. The first shown row is
// one value shared by every multi-selection list.
//
// State: mui_multisel, one record per box id (reset when a box is added), and
// multisel_display_pos. Main thread.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"
#include "mui/mui_rows.h"

#define MUI_MULTISEL_MAX_ENTRIES 10000

struct _MuiMultisel {
  int32_t count;  // at most MUI_MULTISEL_MAX_ENTRIES
  int32_t num_per_page;
  MuiValueCallback value_cb;
  uint8_t selected[MUI_MULTISEL_MAX_ENTRIES];  // 1 for each entry switched on
};

extern _MuiMultisel mui_multisel[MUI_MAX_BOXES];
// The entry in the first row of every multi-selection list.
extern int multisel_display_pos;

// count 0 empties the list (one row); otherwise count > 0 entries (cut to
// 10000), num_per_page > 0 rows and a callback: every entry off, the first row
// 0, and the box no longer a push button.
void MuiMultiselSetValues(int id, int count, int num_per_page, MuiValueCallback value_cb);
// toggle inverts the entry, else it becomes value != 0; with notify the entry
// is scrolled into view and the callback gets 0.
void MuiMultiselSelectItem(int id, int item, char toggle, char value, char notify);
void MuiMultiselResetSelection(int id);
// 0 or 1; -1 for a bad id or item.
int MuiMultiselIsItemSelected(int id, int item);
// -1 for a bad id.
int MuiMultiselGetNumEntries(int id);
// No entries, 10 rows, everything off, and the shared first row 0.
void MuiMultiselReset(int id);
// The record of a newly added box to its start (the shared first row is left alone).
void MuiMultiselResetBox(int id);
// 1 when the list has a side bar, with out filled (its knob is on the whole rows
// height); else 0 with only the list width filled.
char MuiMultiselGetSidebarDimensions(int id, _SideBarInfo* out);

// What row i of the list draws (its drawing follows this).
void MuiMultiselRowLook(int id, int row, _MuiRowLook* out);

// Called by the core.
void MuiMultiselDraw(int id, char back, char texts);
void MuiMultiselHandleMousePress(int id, int x, int y);
void MuiMultiselHandleDragging(int id, int y);
// Keys do nothing on this kind.
void MuiMultiselHandleKeyPress(int id, int direction);

// Every record back to the start (tests; MuiResetAll).
void MuiMultiselResetAll();
