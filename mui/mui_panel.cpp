// The list panel (type 6); see the header. State: mui_panel.
#include "mui/mui_panel.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_input.h"
#include "mui/mui_text.h"

_MuiPanel mui_panel[MUI_MAX_BOXES];

namespace {

// The values are positional, so their order has to follow the fields of _MuiPanel.
constexpr _MuiPanel kFresh = {0, 0, 10, 1, nullptr, nullptr, 0};

// Null for anything outside 0..count-1, so neither source is asked for an entry it does not have.
const char* EntryText(int id, int n) {
  const _MuiPanel& p = mui_panel[id];
  if (n < 0 || n >= p.count) return nullptr;
  return MuiRowsEntryText(p.value_cb, p.strings, n);
}

// The checks of both set-ups; true when the list may be stored, with rows the
// number of rows to use.
bool CheckSetup(const char* fn, int id, int count, int min_count, int num_per_page, bool source, const char* null_msg,
                int* rows) {
  if (!MuiCheckId(id, fn)) return false;
  // The table set-up passes a minimum of 1 and the callback set-up 0, so an empty panel can be
  // made only through MuiPanelSetValues.
  if (count < min_count) {
    DebugError(fn, "invalid num entries %d (ID: %d)", count, id);
    return false;
  }
  *rows = num_per_page;
  // A bad page size is logged but repaired to one row, whereas the other bad arguments refuse the
  // whole set-up.
  if (num_per_page <= 0) {
    DebugError(fn, "invalid num_per_page %d (ID: %d)", num_per_page, id);
    *rows = 1;
  }
  if (!source) {
    DebugError(fn, null_msg, id);
    return false;
  }
  return true;
}

// A new list: first entry selected and shown, the box no longer a push button.
void Store(int id, int count, int rows, MuiValueCallback value_cb, MuiStringTable strings) {
  _MuiPanel& p = mui_panel[id];
  p.pos = 0;
  p.count = count;
  p.num_per_page = rows;
  p.value_cb = value_cb;
  p.strings = strings;
  p.display_pos = 0;
  MuiSetArrowsState(id, 0, 0);
  // Comes after the stores, since EntryText reads the record. An empty list leaves the box's shown
  // text alone.
  if (count > 0) MuiRowsShowEntry(id, EntryText(id, 0));
}

// The screen y of a first row on the knob's track (the mapping of presses and
// drags, which leaves the knob's height out).
int KnobTrackY(const _MuiPanel& p, const _SideBarInfo& s) {
  // Example: 50 entries at 10 a page give n 41. With a track from 100, 200 long, and a knob of 40,
  // first row 20 lies at 20 * 160 / 41 + 100, cut to 178. The early return keeps the division away
  // from an n of 0 or less.
  int n = p.count - p.num_per_page + 1;
  if (n <= 0) return 0;
  return static_cast<int>(std::trunc(static_cast<double>(p.display_pos) * (s.track_len - s.knob_h) / n + s.track_top));
}

const char* RowText(int id, int entry) { return EntryText(id, entry); }

bool IsPanel(int id) { return MuiIsValidId(id) && mouse_box[id].type == MUI_TYPE_PANEL; }

}  // namespace

void MuiPanelReset(int id) {
  if (id >= 0 && id < MUI_MAX_BOXES) mui_panel[id] = kFresh;
}

void MuiPanelResetAll() { std::fill(std::begin(mui_panel), std::end(mui_panel), kFresh); }

void MuiPanelSetStrings(int id, int count, int num_per_page, MuiStringTable strings) {
  int rows;
  if (CheckSetup("MuiPanelSetStrings", id, count, 1, num_per_page, strings != nullptr, "Null strings (ID: %d)", &rows))
    Store(id, count, rows, nullptr, strings);
}

void MuiPanelSetValues(int id, int count, int num_per_page, MuiValueCallback value_cb) {
  int rows;
  if (CheckSetup("MuiPanelSetValues", id, count, 0, num_per_page, value_cb != nullptr, "Null callback entry (ID: %d)",
                 &rows))
    Store(id, count, rows, value_cb, nullptr);
}

void MuiPanelSetPos(int id, int pos, char notify) {
  if (!MuiCheckId(id, "MuiPanelSetPos")) return;
  _MuiPanel& p = mui_panel[id];
  // An empty panel stops here, so the bound variable and the callback are left alone; the clamp
  // below also needs an upper bound of at least 0.
  if (p.count <= 0) return;
  // Out-of-range positions move to the nearest entry instead of being refused as in the drop-down
  // list. The key handler relies on this when it passes pos - 1 or a whole page past the end.
  pos = std::clamp(pos, 0, p.count - 1);
  p.pos = pos;
  MuiRowsShowEntry(id, EntryText(id, pos));
  p.display_pos = MuiRowsScrollIntoView(p.display_pos, pos, p.num_per_page);
  MuiUpdate(id);
  MuiRowsWriteBinding(id, pos);
  // The callback's argument is one less than notify: 1 sends 0 for a selection, 2 sends 1 for
  // Enter or a double click. It comes last, with the record and bound variable up to date, and
  // also when the position has not changed.
  if (notify && mouse_box[id].callback) mouse_box[id].callback(static_cast<signed char>(notify - 1));
}

int MuiPanelGetPos(int id) { return MuiIsValidId(id) ? mui_panel[id].pos : -1; }

const char* MuiPanelGetSelString(int id) {
  if (!MuiIsValidId(id)) return "";
  const char* t = EntryText(id, mui_panel[id].pos);
  // Never null, unlike MuiListGetString, so a caller cannot tell a missing text from an empty one.
  return t ? t : "";
}

void MuiPanelSetDisplayPos(int id, int n) {
  if (!MuiCheckId(id, "MuiPanelSetDisplayPos")) return;
  _MuiPanel& p = mui_panel[id];
  // Any existing entry may become the first row, even one that leaves blank rows below: entry 9 of
  // 10 with 5 rows shows one entry and four blanks.
  if (p.count < 1 || n < 0 || n >= p.count) return;
  p.display_pos = n;
  MuiUpdate(id);
}

int MuiPanelGetDisplayPos(int id) { return MuiIsValidId(id) ? mui_panel[id].display_pos : 0; }

char MuiPanelSetPosToString(int id, const char* text) {
  if (!MuiCheckId(id, "MuiPanelSetPosToString")) return 0;
  const _MuiPanel& p = mui_panel[id];
  int n = MuiRowsFindText(p.value_cb, p.strings, p.count, text);
  if (n < 0) return 0;
  // Notifies even when the found entry was already selected.
  MuiPanelSetPos(id, n, 1);
  return 1;
}

void MuiPanelShowSel(int id, char on) {
  if (MuiCheckId(id, "MuiPanelShowSel")) mui_panel[id].show_sel = on ? 1 : 0;
}

void MuiPanelCenterToPosIfPossible(int id) {
  if (!MuiCheckId(id, "MuiPanelCenterToPosIfPossible")) return;
  _MuiPanel& p = mui_panel[id];
  // Entry 30 with 10 rows asks for first row 25. The selection does not move, and no update is
  // requested here.
  p.display_pos = MuiRowsClampFirst(p.pos - p.num_per_page / 2, p.count, p.num_per_page);
}

void MuiPanelRegisterIntVariable(int id, int* var, char notify) {
  // The value is clamped and then written back: with 50 entries a variable holding 99 becomes 49.
  // The entries must be set first, because an empty panel ignores the value.
  if (IsPanel(id) && MuiRegisterIntVariable(id, var, 1) && var) MuiPanelSetPos(id, *var, notify);
}

void MuiPanelRegisterCharVariable(int id, char* var, char notify) {
  // Read as signed, so a byte of 0xFF is -1 and selects entry 0 after the clamp.
  if (IsPanel(id) && MuiRegisterCharVariable(id, var) && var)
    MuiPanelSetPos(id, static_cast<signed char>(*var), notify);
}

void MuiPanelUpdateFromRegisteredVariable(int id, char notify) {
  int value;
  if (IsPanel(id) && MuiRowsReadBinding(id, 0, &value)) MuiPanelSetPos(id, value, notify);
}

void MuiPanelRefresh(int id) {
  int value;
  if (MuiRowsReadBinding(id, 1, &value)) MuiPanelSetPos(id, value, 1);
}

char MuiPanelGetSidebarDimensions(int id, _SideBarInfo* out) {
  const _MuiPanel* rec = MuiIsValidId(id) ? &mui_panel[id] : nullptr;
  // Zeros stand in for the record of a bad id, so rec is not followed when null.
  if (!MuiRowsSidebarFrame(id, rec ? rec->num_per_page : 0, rec ? rec->count : 0, out)) return 0;
  const _MuiPanel& p = *rec;
  const _MouseBox& b = mouse_box[id];
  const int sw = mui_std_dim.sidebar_w, kw = mui_std_dim.sidebar_knob_w, m = b.margin[3];
  // Centres the knob across the bar; the two halves are rounded down separately.
  out->knob_x = out->x + sw / 2 - kw / 2;
  out->knob_w = kw;
  // The track is shorter than the bar by the margin at both ends, and the knob is sized and placed
  // on the track, not on the whole rows height.
  out->track_top = b.y1 + m;
  out->track_bottom = out->bottom - m;
  out->track_len = out->track_bottom - out->track_top;
  // A track of 200 with 10 of 50 entries shown gives a knob of 40; the minimum of 3 keeps it
  // visible in very long lists.
  out->knob_h = std::max(out->track_len * p.num_per_page / p.count, 3);
  out->knob_y1 = out->track_len * p.display_pos / p.count + out->track_top;
  out->knob_y2 = out->knob_y1 + out->knob_h;
  return 1;
}

// Takes y as the middle of the knob. With a track from 100, 200 long, a knob of 40 and 50 entries
// at 10 a page, y 200 gives 80 * 41 / 160 = 20.5, so first row 20. At y 280 the result is 41,
// which becomes the last first row, 40.
int MuiPanelDisplayPosAt(int id, int y) {
  _SideBarInfo s;
  if (!MuiPanelGetSidebarDimensions(id, &s)) return 0;
  const _MuiPanel& p = mui_panel[id];
  int n = p.count - p.num_per_page + 1;
  int denominator = s.track_len - s.knob_h;
  // A knob as long as the track cannot move, and there would be a division by 0.
  if (denominator == 0) return 0;
  double at = std::trunc(static_cast<double>(y - s.knob_h / 2 - s.track_top) * n / denominator);
  if (at >= n) return p.count - p.num_per_page;
  if (at < 0) return 0;
  return static_cast<int>(at);
}

void MuiPanelRowLook(int id, int row, _MuiRowLook* out) {
  const _MouseBox& b = mouse_box[id];
  const _MuiPanel& p = mui_panel[id];
  int entry = p.display_pos + row;
  bool exists = entry >= 0 && entry < p.count;
  out->y = b.y1 + row * MuiRowsHeight(b, p.num_per_page);
  out->entry = exists ? entry : -1;
  // With the selection hidden, all rows share one look, even on an inactive box.
  if (!p.show_sel)
    out->which = 1;
  else if (!b.active)
    out->which = 3;
  else
    out->which = (exists && entry == p.pos) ? 1 : 0;
  // Rows other than the selected one are dimmed, but only while the selection is shown and
  // mui_highlight_texts is on.
  bool dim = p.show_sel && entry != p.pos && mui_highlight_texts;
  out->colour = dim ? b.dim_colour0 : b.colour0;
}

void MuiPanelDraw(int id, char back, char texts) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  const _MuiPanel& p = mui_panel[id];
  if (p.num_per_page <= 0) {
    DebugError("MuiPanelDraw", "%d: NUM PER PAGE <= 0", id);
    return;
  }
  if (b.type != MUI_TYPE_PANEL) {
    DebugError("MuiPanelDraw", "Panel ID %d is not a panel", id);
    return;
  }
  int rh = MuiRowsHeight(b, p.num_per_page);
  if (rh < 1) return;
  _SideBarInfo s;
  // Called whether or not there is a side bar, as list_w is needed for the rows either way.
  char sidebar = MuiPanelGetSidebarDimensions(id, &s);
  int xl = 0, xr = 0;
  MuiGetButtonTextXLimits(id, &xl, &xr);
  // The text limits come from the whole box, so the bar's width is taken off to keep texts from
  // running under it.
  if (sidebar) xr -= s.w;
  MuiRowsDraw(id, p.num_per_page, rh, s.list_w, xl, xr, MuiPanelRowLook, RowText, back, texts && p.count >= 1);
  if (back && sidebar) MuiRowsDrawSidebar(s);
}

void MuiPanelHandleMousePress(int id, int x, int y) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  _MuiPanel& p = mui_panel[id];
  if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2 || p.num_per_page <= 0) return;
  if (MuiRowsHeight(b, p.num_per_page) <= 0) return;
  _SideBarInfo s;
  // The result has to be tested first, since s.x means nothing without a side bar.
  if (MuiPanelGetSidebarDimensions(id, &s) && x >= s.x) {
    // Paging moves the rows, not the selection.
    if (MuiRowsPageAt(s, y, p.count, p.num_per_page, &p.display_pos)) {
      MuiUpdate(id);
    } else {
      // The distance from the press to the knob's middle, kept through the drag so that grabbing
      // the knob off centre does not make the rows jump.
      dragging_extra_y = y - KnobTrackY(p, s) - s.knob_h / 2;
      dragging = 1;
    }
    return;
  }
  int row = MuiRowsRowAt(b, p.num_per_page, y);
  if (row < 0) return;
  // Rows count from the first shown entry, and a press on a blank row after the last entry is
  // ignored.
  int entry = row + p.display_pos;
  if (entry < p.count) MuiPanelSetPos(id, entry, 1);
}

void MuiPanelHandleDoubleClick(int id) {
  // Selects the same entry again with notify 2, so the callback gets 1. It also brings the
  // selection back into view if the rows were scrolled away from it.
  if (MuiIsValidId(id)) MuiPanelSetPos(id, mui_panel[id].pos, 2);
}

void MuiPanelHandleMouseWheel(int id, int delta) {
  if (!MuiIsValidId(id)) return;
  _MuiPanel& p = mui_panel[id];
  // A positive delta moves towards earlier entries: first row 20 and delta 3 ask for 17. The
  // selection stays where it is, so it may scroll out of view.
  p.display_pos = MuiRowsClampFirst(p.display_pos - delta, p.count, p.num_per_page);
  MuiUpdate(id);
}

void MuiPanelHandleDragging(int id, int y) {
  _SideBarInfo s;
  // The box may have changed kind or lost its side bar since the press, and the drag then ends.
  if (!IsPanel(id) || !MuiPanelGetSidebarDimensions(id, &s)) {
    dragging = 0;
    return;
  }
  mui_panel[id].display_pos = MuiPanelDisplayPosAt(id, y - dragging_extra_y);
  MuiUpdate(id);
}

void MuiPanelHandleKeyPress(int id, int direction) {
  if (!MuiIsValidId(id)) return;
  const _MuiPanel& p = mui_panel[id];
  switch (direction) {
    case MUI_DIR_UP:
      MuiPanelSetPos(id, p.pos - 1, 1);
      break;
    case MUI_DIR_DOWN:
      MuiPanelSetPos(id, p.pos + 1, 1);
      break;
    case MUI_DIR_PAGE_UP:
      MuiPanelSetPos(id, p.pos - p.num_per_page, 1);
      break;
    case MUI_DIR_PAGE_DOWN:
      // Moves the selection by a page and lets MuiPanelSetPos scroll after it: from entry 45 of 50
      // with 10 rows, 55 is clamped to 49.
      MuiPanelSetPos(id, p.pos + p.num_per_page, 1);
      break;
    case MUI_DIR_ENTER:
      MuiPanelSetPos(id, p.pos, 2);
      break;
  }
}
