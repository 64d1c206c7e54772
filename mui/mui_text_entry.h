// The text entry (type 1): a line of Windows-1252 text edited in place. A press
// or Enter starts the editing, typed characters go in at a blinking cursor, Left
// and Right move it, Backspace and Delete remove characters, Enter commits and
// Escape or a press elsewhere ends the editing; the edited text stays either
// way. While an entry is edited it keeps the focus and the game ignores its own
// key bindings (MuiIsEditingText). An entry can be bound to a caller's string,
// which receives the text whenever editing ends; the box callback then gets 1
// (Enter) or 0.
//
// State: mui_text_entry, one record per box id; box_editing (at most one entry is
// edited at a time), the blink phase and the time of the last blink (the
// platform's tick count, one for all entries). Main thread only.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

#define MUI_TEXT_ENTRY_MAX 255
// The cursor blinks every this many milliseconds.
#define MUI_TEXT_ENTRY_BLINK_MS 300u

struct _MuiTextEntry {
  uint8_t editing;                        // 1 while this entry is edited
  char edit_buf[MUI_TEXT_ENTRY_MAX + 1];  // the text being edited
  int32_t cursor;                         // 0 .. the length of edit_buf
  int32_t max_len;                        // 1..255; 0: no limit of its own (typing stops at 255)
  uint8_t numbers_only;                   // only the digits 0 to 9 can be typed
  void (*start_editing_cb)();             // called when editing starts; may be null
  char (*bound_string)[MUI_TEXT_SIZE];    // receives the text when editing ends; may be null
  int32_t bound_size;                     // bytes of bound_string the copy may use (its registered size)
};

extern _MuiTextEntry mui_text_entry[MUI_MAX_BOXES];
// The entry being edited, -1 none.
extern int box_editing;

// Sets the shown text, cut to the entry's length in a copy of its own (text is
// never written). A null text does nothing.
void MuiTextEntrySetText(int id, const char* text);
// The edit buffer while this entry is edited, else box text 0; null for a bad id.
const char* MuiTextEntryGetText(int id);
// Copies the text into dst (dst_size bytes, always ended) and returns 1; 0 with dst
// empty for a bad id, a max_len above dst_size or a text that does not fit.
char MuiTextEntryGetText2(int id, char* dst, int dst_size);
// 0..255 (above 255: logged, 255; below 0: 0).
void MuiTextEntrySetLength(int id, int n);
void MuiTextEntrySetNumberOnly(int id, char flag);
void MuiTextEntrySetStartEditingCB(int id, void (*cb)());
// Binds var (null: nothing); size is var's usable size in bytes (1..512): the
// entry takes at most size - 1 characters, and a longer text in var is cut there,
// in var itself.
void MuiTextEntryRegisterStringVariable(int id, char (*var)[MUI_TEXT_SIZE], int size);
void MuiTextEntryTurnOnEditing(int id);
// Ends the editing of an edited entry: its text stays, the bound string gets it,
// the box callback gets commit (1 Enter, 0 otherwise).
void MuiTextEntryTurnOffEditing(int id, char commit);
int MuiTextEntryGetEditingBox();
char MuiIsEditingText();

// Input routing's calls.
// Starts the editing, or ends it (commit 0) when this entry is edited.
void MuiTextEntryHandleMousePress(int id, int x, int y);
// 1 while the edited entry is the highlighted box (the highlight stays there).
char MuiTextEntryHandleMouseMove(int x, int y);
// Control keys (key codes of com_events.h); 1 when used.
char MuiTextEntryHandleKeyDown(int code);
// Typed characters (Windows-1252 codes 32..255); 1 when used, 0 declined.
char MuiTextEntryHandleKeyDownChar(int ch);
// The cursor blink of the highlighted entry (each frame); 1 while it is edited.
char MuiTextEntryTick(int id);
// Box text 0 of the edited entry: the text with the cursor character in it.
void MuiTextEntryUpdateCursor();
// Clears the record of a new box.
void MuiTextEntryReset(int id);
// Ends any editing without its callback (the table is being emptied); the
// bound string still gets the text.
void MuiTextEntryEndEditingSilently();

// The module back to its start (tests; MuiResetAll).
void MuiTextEntryResetAll();
