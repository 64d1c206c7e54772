// The multi-selection list (type 8); see the header. State: mui_multisel and
// multisel_display_pos.
#include "mui/mui_multisel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"

_MuiMultisel mui_multisel[MUI_MAX_BOXES];
int multisel_display_pos = 0;

namespace {

// A row look keeps a pointer to this colour, so it has to outlive the call that fills the look in.
const float kInactiveText[3] = {0.375f, 0.375f, 0.375f};

// There is no bounds test on entry, unlike the panel's EntryText, so the caller must pass an entry
// that exists. Null until a callback is set.
const char* RowText(int id, int entry) {
  const _MuiMultisel& m = mui_multisel[id];
  return m.value_cb ? m.value_cb(entry) : nullptr;
}

}  // namespace

void MuiMultiselResetBox(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  _MuiMultisel& m = mui_multisel[id];
  m.count = 0;
  m.num_per_page = 10;
  m.value_cb = nullptr;
  std::memset(m.selected, 0, sizeof m.selected);
}

void MuiMultiselReset(int id) {
  if (!MuiCheckId(id, "MuiMultiselReset")) return;
  MuiMultiselResetBox(id);
  multisel_display_pos = 0;
}

void MuiMultiselResetAll() {
  // This leaves num_per_page at 0, not at the 10 of MuiMultiselResetBox, which is why the press
  // handler tests for it before working out a row height.
  std::memset(mui_multisel, 0, sizeof mui_multisel);
  multisel_display_pos = 0;
}

void MuiMultiselSetValues(int id, int count, int num_per_page, MuiValueCallback value_cb) {
  const char* fn = "MuiMultiselSetValues";
  if (!MuiCheckId(id, fn)) return;
  _MuiMultisel& m = mui_multisel[id];
  // Emptying the list ignores the other arguments, so a null callback is no error here. The old
  // callback and the shared first row are kept.
  if (count == 0) {
    m.count = 0;
    m.num_per_page = 1;
    return;
  }
  if (count < 0) {
    DebugError(fn, "invalid num entries %d (ID: %d)", count, id);
    return;
  }
  if (num_per_page <= 0) {
    DebugError(fn, "invalid num_per_page %d (ID: %d)", num_per_page, id);
    return;
  }
  if (!value_cb) {
    DebugError(fn, "Null callback entry (ID: %d)", id);
    return;
  }
  // Cut rather than refused, because selected has a fixed size and is indexed by entry.
  if (count > MUI_MULTISEL_MAX_ENTRIES) {
    DebugError(fn, "Too many entries : id: %d entries: %d (max = %d)", id, count, MUI_MULTISEL_MAX_ENTRIES);
    count = MUI_MULTISEL_MAX_ENTRIES;
  }
  m.count = count;
  m.num_per_page = num_per_page;
  m.value_cb = value_cb;
  // The flags belong to entry numbers, so old ones would switch on unrelated new entries. Setting
  // the shared first row to 0 also moves the other multi-selection lists to their top.
  std::memset(m.selected, 0, sizeof m.selected);
  multisel_display_pos = 0;
  MuiSetArrowsState(id, 0, 0);
}

void MuiMultiselSelectItem(int id, int item, char toggle, char value, char notify) {
  const char* fn = "MuiMultiselSelectItem";
  if (!MuiCheckId(id, fn)) return;
  _MuiMultisel& m = mui_multisel[id];
  if (m.count <= 0) return;
  if (item < 0 || item >= m.count) {
    DebugError(fn, "Invalid item %d (num: %d)", item, m.count);
    return;
  }
  // With toggle set, value is ignored. Without notify just the flag changes: no scrolling, no
  // update and no callback.
  m.selected[item] = toggle ? !m.selected[item] : value != 0;
  if (!notify) return;
  multisel_display_pos = MuiRowsScrollIntoView(multisel_display_pos, item, m.num_per_page);
  MuiUpdate(id);
  if (mouse_box[id].callback) mouse_box[id].callback(0);
}

void MuiMultiselResetSelection(int id) {
  // Clears the flags past count too, and neither asks for a redraw nor calls the callback.
  if (MuiCheckId(id, "MuiMultiselResetSelection"))
    std::memset(mui_multisel[id].selected, 0, sizeof mui_multisel[id].selected);
}

int MuiMultiselIsItemSelected(int id, int item) {
  if (!MuiIsValidId(id) || item < 0 || item >= mui_multisel[id].count) return -1;
  return mui_multisel[id].selected[item];
}

int MuiMultiselGetNumEntries(int id) { return MuiIsValidId(id) ? mui_multisel[id].count : -1; }

char MuiMultiselGetSidebarDimensions(int id, _SideBarInfo* out) {
  const _MuiMultisel* rec = MuiIsValidId(id) ? &mui_multisel[id] : nullptr;
  // A bad id is passed on with zero rows and entries instead of being refused here, so the record
  // is not read for it.
  if (!MuiRowsSidebarFrame(id, rec ? rec->num_per_page : 0, rec ? rec->count : 0, out)) return 0;
  const _MuiMultisel& m = *rec;
  const _MouseBox& b = mouse_box[id];
  out->knob_x = out->x + 3;
  out->knob_w = out->w - 6;
  // With rows_h 200 and 10 rows per page, 50 entries give a knob of 40; 1000 entries give 2,
  // raised to 3 so that it can still be seen and grabbed.
  out->knob_h = std::max(out->rows_h * m.num_per_page / m.count, 3);
  // Multiplied before dividing, as integer division would otherwise lose the fraction: 200 * 25 /
  // 50 is 100, while 25 / 50 alone is 0.
  out->knob_y1 = out->rows_h * multisel_display_pos / m.count + b.y1;
  out->knob_y2 = out->knob_y1 + out->knob_h;
  return 1;
}

void MuiMultiselRowLook(int id, int row, _MuiRowLook* out) {
  const _MouseBox& b = mouse_box[id];
  const _MuiMultisel& m = mui_multisel[id];
  // Rows past the last entry are still given a look, with entry -1: first row 8, row 4 and 10
  // entries make entry 12, which does not exist.
  int entry = multisel_display_pos + row;
  bool exists = entry >= 0 && entry < m.count;
  bool on = exists && m.selected[entry];
  out->y = b.y1 + row * MuiRowsHeight(b, m.num_per_page);
  out->entry = exists ? entry : -1;
  out->which = !b.active ? 3 : on ? 1 : 0;
  out->colour = !b.active ? kInactiveText : on ? b.colour0 : b.dim_colour0;
}

void MuiMultiselDraw(int id, char back, char texts) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  const _MuiMultisel& m = mui_multisel[id];
  if (b.type != MUI_TYPE_MULTISEL) {
    DebugError("MuiMultiselDraw", "Multisel ID %d is not a multisel", id);
    return;
  }
  int rh = MuiRowsHeight(b, m.num_per_page);
  if (rh < 1) return;
  _SideBarInfo s;
  // Called even for a list without a side bar, because it fills list_w in both cases. The bar's
  // own width counts only when the result is 1.
  char sidebar = MuiMultiselGetSidebarDimensions(id, &s);
  int xr = sidebar ? b.x2 - s.w : b.x2;
  MuiRowsDraw(id, m.num_per_page, rh, s.list_w, b.x1, xr, MuiMultiselRowLook, RowText, back, texts && m.count >= 1);
  if (back && sidebar) MuiRowsDrawSidebar(s);
}

void MuiMultiselHandleMousePress(int id, int x, int y) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  const _MuiMultisel& m = mui_multisel[id];
  if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2 || m.num_per_page <= 0) return;
  if (MuiRowsHeight(b, m.num_per_page) <= 0) return;
  _SideBarInfo s;
  // The result is tested before s.x, which is not filled when there is no side bar.
  if (MuiMultiselGetSidebarDimensions(id, &s) && x >= s.x) {
    if (MuiRowsPageAt(s, y, m.count, m.num_per_page, &multisel_display_pos)) {
      MuiUpdate(id);
    } else {
      // The number of possible first rows: 50 entries at 10 a page give 41, from 0 to 40.
      int n = m.count - m.num_per_page + 1;
      int knob_at = n <= 0 ? 0
                           : static_cast<int>(std::trunc(static_cast<double>(multisel_display_pos) *
                                                             (s.rows_h - s.knob_h) / n +
                                                         b.y1));
      // How far the press is from the knob's middle. With the knob at 100, 40 high, a press at 130
      // gives 10; MuiMultiselHandleDragging subtracts it, so the knob does not jump to centre
      // itself on the pointer.
      dragging_extra_y = y - knob_at - s.knob_h / 2;
      dragging = 1;
    }
    return;
  }
  int row = MuiRowsRowAt(b, m.num_per_page, y);
  if (row < 0) return;
  int entry = row + multisel_display_pos;
  // A press on an empty row below the last entry does nothing.
  if (entry < m.count) MuiMultiselSelectItem(id, entry, 1, 0, 1);
}

void MuiMultiselHandleDragging(int id, int y) {
  if (!MuiIsValidId(id)) {
    dragging = 0;
    return;
  }
  if (mouse_box[id].type != MUI_TYPE_MULTISEL) return;
  _SideBarInfo s;
  if (!MuiMultiselGetSidebarDimensions(id, &s)) {
    dragging = 0;
    return;
  }
  const _MuiMultisel& m = mui_multisel[id];
  // Here n is the last possible first row, one less than the n of the press handler, hence the n +
  // 1 below.
  int n = m.count - m.num_per_page;
  int denominator = s.rows_h - s.knob_h;
  // Maps the knob's free travel onto the first rows. With rows_h 200, knob 40 and n 40, an offset
  // of 80 gives 80 * 41 / 160 = 20.5, so row 20; the full 160 gives 41, cut to 40. A knob that
  // fills the bar has no travel, and the -1 then becomes row 0.
  double p = denominator == 0
                 ? -1
                 : std::trunc(static_cast<double>(y - dragging_extra_y - s.knob_h / 2 - s.top) * (n + 1) / denominator);
  multisel_display_pos = p > n ? n : p < 0 ? 0 : static_cast<int>(p);
  MuiUpdate(id);
}

void MuiMultiselHandleKeyPress(int, int) {}
