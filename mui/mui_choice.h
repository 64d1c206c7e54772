// The choice (type 9): picks one of n entries, either in arrow mode (the
// selected entry shown as a box text, arrows on the sides that have a
// neighbour) or in segment mode (every entry side by side in segments of
// w / n units, or shared by the entries' widths where a text would not fit,
// the selected one in the box's highlighted texture). Entry texts come from a value callback or a caller's table; the box callback gets the
// newly selected entry, and a bound char or int holds it.
//
// State: mui_choice, one record per box id. Main thread only.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

// Entries shown side by side at most.
#define MUI_CHOICE_MAX_SEGMENTS 32

// The text of entry i (Windows-1252); null for none.
typedef const char* (*MuiChoiceValueCallback)(int i);

struct _MuiChoice {
  uint8_t use_arrows;  // 1 arrow mode, 0 segment mode
  int8_t text_index;   // the box text (0 or 1) that shows the entry in arrow mode
  int32_t sel;
  int32_t count;
  MuiChoiceValueCallback value_cb;           // or null
  const char (*strings)[MUI_TEXT_SIZE];      // the caller's table of count texts, or null
};

extern _MuiChoice mui_choice[MUI_MAX_BOXES];

// count above 0 and a table (kept by pointer): entry 0 selected, no value callback.
void MuiChoiceSetStrings(int id, int count, const char (*strings)[MUI_TEXT_SIZE]);
// The same with a value callback; the table becomes null.
void MuiChoiceSetValues(int id, int count, MuiChoiceValueCallback value_cb);
// Selects entry sel (0..count-1, else logged and nothing changes); with notify
// the box callback gets it.
void MuiChoiceSetSel(int id, int sel, char notify);
// The selected entry; -1 for a bad id.
int MuiChoiceGetSel(int id);
// A new count; the selection is checked again without notifying.
void MuiChoiceSetNumItems(int id, int count);
void MuiChoiceUseArrows(int id, char use, char ignored);
// 1 in arrow mode (a type-9 box below MUI_MAX_BOXES).
char MuiChoiceIsUsingArrows(int id);
// Recomputes the arrow states from the selection, the shown and active states.
void MuiChoiceUpdateArrows(int id);
// For a choice only: binds the variable and selects the entry it holds.
void MuiChoiceRegisterIntVariable(int id, int* var, char notify);
void MuiChoiceRegisterCharVariable(int id, char* var, char notify);

// Drawing (GL, inside the 2D mode); the texts of segment mode go through the
// scratch record MUI_SCRATCH_BOX.
void MuiChoiceDraw(int id);
void MuiChoiceDrawTexts(int id);
// 1 when the selection changed (otherwise the press plays no sound).
char MuiChoiceHandleMousePress(int id, int x, int y);
void MuiChoiceHandleKeyPress(int id, int direction);
// Clears the record of a new box.
void MuiChoiceReset(int id);

// Segment mode's segment width (w / count), 0 without entries.
int MuiChoiceSegmentWidth(int id);
// Segment mode's segments: entry i from edges[i] to edges[i + 1] (count + 1
// values, at most MUI_CHOICE_MAX_SEGMENTS + 1). Equal, w / count wide, while
// every entry's text fits one at the box's text size; otherwise each entry
// takes a share of the box by the width of its text, so that all scale alike.
void MuiChoiceSegmentEdges(int id, int* edges);
