// The list panel (type 6): a fixed number of rows of a longer list of strings,
// one entry selected, with a side bar at the right edge when the list is longer
// than the rows. A click selects a row (callback 0), Enter or a double click
// activates it (callback 1), the arrow and page keys move the selection, the
// wheel scrolls, and the side bar pages on a click and scrolls while its knob is
// dragged.
//
// State: mui_panel, one record per box id (reset when a box is added). Main thread.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"
#include "mui/mui_rows.h"

struct _MuiPanel {
  int32_t pos;           // the selected entry
  int32_t count;         // entries
  int32_t num_per_page;  // rows shown
  uint8_t show_sel;      // the selected row is marked
  MuiValueCallback value_cb;  // takes precedence over strings
  MuiStringTable strings;
  int32_t display_pos;  // the entry in the first row
};

extern _MuiPanel mui_panel[MUI_MAX_BOXES];

// pos 0, count 0, 10 rows, selection shown, no texts, first row 0.
void MuiPanelReset(int id);
// count > 0 entries of a caller's table (kept by pointer); num_per_page <= 0 is
// logged and taken as 1. The box is no longer a push button; its text 0 is the
// first entry.
void MuiPanelSetStrings(int id, int count, int num_per_page, MuiStringTable strings);
// The same with a value callback; count 0 gives an empty panel.
void MuiPanelSetValues(int id, int count, int num_per_page, MuiValueCallback value_cb);
// Selects pos (clamped), scrolls it into view, writes the bound variable; then
// notify 1 calls the callback with 0 (selected), 2 with 1 (activated), 0 nothing.
void MuiPanelSetPos(int id, int pos, char notify);
// The selected entry, -1 for a bad id.
int MuiPanelGetPos(int id);
// The selected entry's text; "" for a bad id, no entry or no text.
const char* MuiPanelGetSelString(int id);
void MuiPanelSetDisplayPos(int id, int n);
int MuiPanelGetDisplayPos(int id);
// Selects (notify 1) the first entry whose text equals text; 1 when one did.
char MuiPanelSetPosToString(int id, const char* text);
void MuiPanelShowSel(int id, char on);
// The first row such that the selection is in the middle where the list allows.
void MuiPanelCenterToPosIfPossible(int id);
// Bind var (a null one removes the binding) and select its value with notify.
void MuiPanelRegisterIntVariable(int id, int* var, char notify);
void MuiPanelRegisterCharVariable(int id, char* var, char notify);
void MuiPanelUpdateFromRegisteredVariable(int id, char notify);
// Re-reads the bound int (not a char) with notify 1.
void MuiPanelRefresh(int id);
// 1 when the panel has a side bar (more entries than rows), with out filled;
// else 0 with only the list width filled.
char MuiPanelGetSidebarDimensions(int id, _SideBarInfo* out);
// The first row that a knob dragged to y (the grab offset taken off) shows.
int MuiPanelDisplayPosAt(int id, int y);

// What row i of a panel draws (its drawing follows this).
void MuiPanelRowLook(int id, int row, _MuiRowLook* out);

// Called by the core.
void MuiPanelDraw(int id, char back, char texts);
void MuiPanelHandleMousePress(int id, int x, int y);
void MuiPanelHandleDoubleClick(int id);
// delta > 0 scrolls towards the first entry.
void MuiPanelHandleMouseWheel(int id, int delta);
void MuiPanelHandleDragging(int id, int y);
void MuiPanelHandleKeyPress(int id, int direction);

// Every record back to the start (tests; MuiResetAll).
void MuiPanelResetAll();
