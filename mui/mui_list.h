// The drop-down list (type 5): a box that shows one entry of a list of strings.
// Opened (a press, Enter, or MuiListOpen) it drops the whole list open around
// itself: the stored entry over the box, earlier entries upwards and later ones
// downwards as far as the 640x480 screen allows, with scroll rows at the screen
// edges when the list is longer. Moving over the open list previews entries
// (callback 0); a press inside the rows or Enter commits (callback 1); leaving
// the box's columns, a press elsewhere or Escape cancels (callback 2, only when
// the preview had moved). One list is open at a time; while it is, the core does
// no highlighting.
//
// State: mui_list, one record per box id (reset when a box is added), and the
// open list (mui_list_open_id and its layout). Main thread.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"
#include "mui/mui_rows.h"

struct _MuiList {
  int32_t pos;    // the stored entry
  int32_t count;  // entries
  MuiValueCallback value_cb;  // takes precedence over strings
  MuiStringTable strings;
};

extern _MuiList mui_list[MUI_MAX_BOXES];
// The open list, -1 none.
extern int mui_list_open_id;

// The open list: its entries and where its parts lie (virtual units; a y of -1:
// that part is not there). Entry start - 1 stands for the scroll-up row and
// entry end for the scroll-down row.
struct _MuiListOpen {
  int32_t orig_sel_pos;   // the stored entry when the list opened, drawn over the box
  int32_t sel_pos;        // the previewed entry
  int32_t scroll_amount;  // rows scrolled, negative upwards
  int32_t start_pos, end_pos;  // the first shown entry, one past the last
  uint8_t can_scroll_up, can_scroll_down;
  int32_t main_y, main_h;  // the rows of entries
  int32_t top_y, top_h, bottom_y, bottom_h;  // end caps
  int32_t scroll_up_y, scroll_up_h, scroll_down_y, scroll_down_h;
  int32_t sel_y;             // top of the previewed entry's row
  int32_t scroll_speed;      // ms between automatic scrolls, 200 at opening
  uint32_t last_scroll_time;  // tick count of the last automatic scroll
  uint8_t key_reentry;       // the key handler is running
  uint8_t close_pending;     // a layout made while drawing found no room: cancelled at the next tick
};
extern _MuiListOpen list_open;

// Clears the record; any open list is forgotten without a callback.
void MuiListReset(int id);
// count > 0 entries of a caller's table (kept by pointer): entry 0 stored and
// shown, the box no longer a push button, an open list forgotten.
void MuiListSetStrings(int id, int count, MuiStringTable strings);
// The same with a value callback.
void MuiListSetValues(int id, int count, MuiValueCallback value_cb);
// Stores pos (0..count-1, else logged and ignored), shows its text and writes
// the bound variable; no callback.
void MuiListSetPos(int id, int pos);
// The stored entry, -1 for a bad id.
int MuiListGetPos(int id);
// The stored entry's text; null without texts or for a bad id.
const char* MuiListGetString(int id);
// Stores the first entry whose text equals text; 1 when one did.
char MuiListSetPosToString(int id, const char* text);
// Bind var (with multiplier 1) and store its value; a null var unbinds.
void MuiListRegisterIntVariable(int id, int* var);
void MuiListRegisterCharVariable(int id, char* var);
void MuiListUpdateFromRegisteredVariable(int id);
// Re-reads the bound int (not a char).
void MuiListRefresh(int id);
int MuiListGetOpenId();
// The previewed entry when id is the open list, else -1.
int MuiListGetOpenPos(int id);
// Drops the list open, the pointer on the box.
void MuiListOpen(int id);
// Closes the open list: commit stores the previewed entry; notify tells the
// callback (1 commit; 2 cancel after the preview moved).
void MuiListClose(char commit, char notify);

// The layout of an open list of count entries on box b from its stored entry,
// scroll amount and preview (l's other fields are computed). Returns 1 when
// there is something to draw, 0 when the box has no height, and -1 when the
// list must close (no entries, or no room for one).
int MuiListCalcLayout(const _MouseBox& b, int count, _MuiListOpen* l);

// Called by the core.
// 1 while a list is open (the core then does no highlighting).
char MuiListHandleMouseMove(int x, int y);
void MuiListHandleMousePress(int id, int x, int y);
// 1 when Escape closed the open list.
char MuiListHandleEscape(int id);
void MuiListHandleKeyPress(int id, int direction);
// The automatic scrolling of the open list, and a cancel a drawing asked for.
void MuiListTick();
// The open list over everything else (back: its parts; texts: its entries).
void MuiListDrawExtra(char back, char texts);
// Places the drop-down button on every shown closed list (each frame).
void MuiListIncludeStandardButton(int id);

// Every record and the open list back to the start (tests; MuiResetAll).
void MuiListResetAll();
