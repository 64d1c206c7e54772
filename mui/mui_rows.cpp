// What the list kinds share; see the header. State: none.
#include "mui/mui_rows.h"

#include <algorithm>
#include <cstring>

#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_text.h"
#include "mui/mui_textures.h"

// Supplies lists with entry texts, selection bindings, row geometry and row drawing, holding
// nothing between calls. Entry texts come from a callback, which takes precedence, or from a
// string table. The geometry functions share MuiRowsHeight, so side bar and hit test agree on
// whole rows, while the drawing takes its row height from the caller.
const char* MuiRowsEntryText(MuiValueCallback value_cb, MuiStringTable strings, int n) {
  if (value_cb) return value_cb(n);
  if (strings) return strings[n];
  return nullptr;
}

int MuiRowsFindText(MuiValueCallback value_cb, MuiStringTable strings, int count, const char* text) {
  if (!text) return -1;
  for (int n = 0; n < count; n++) {
    const char* t = MuiRowsEntryText(value_cb, strings, n);
    if (!t) return -1;
    if (strncmp(t, text, MUI_TEXT_SIZE) == 0) return n;
  }
  return -1;
}

void MuiRowsShowEntry(int id, const char* text) {
  MuiDoSetText(id, 1, nullptr);
  if (!text) return;
  // A local copy supplies the terminator that a full table string may lack; strnlen stops at 511
  // bytes, leaving room for it.
  char bounded[MUI_TEXT_SIZE];
  size_t len = strnlen(text, MUI_TEXT_SIZE - 1);
  memcpy(bounded, text, len);
  bounded[len] = 0;
  MuiDoSetText(id, 0, bounded);
}

void MuiRowsWriteBinding(int id, int pos) {
  if (!MuiIsValidId(id)) return;
  _MouseBox& b = mouse_box[id];
  if (b.bound_kind == MUI_BOUND_INT && b.bound_int)
    *b.bound_int = pos;
  else if (b.bound_kind == MUI_BOUND_CHAR && b.bound_char)
    *b.bound_char = static_cast<char>(pos);
}

bool MuiRowsReadBinding(int id, char int_only, int* value) {
  if (!MuiIsValidId(id)) return false;
  const _MouseBox& b = mouse_box[id];
  if (b.bound_kind == MUI_BOUND_INT && b.bound_int) {
    *value = *b.bound_int;
    return true;
  }
  if (!int_only && b.bound_kind == MUI_BOUND_CHAR && b.bound_char) {
    *value = static_cast<signed char>(*b.bound_char);
    return true;
  }
  return false;
}

int MuiRowsScrollIntoView(int first, int item, int rows) {
  if (item < first) return item;
  // Scrolls just far enough: with 5 rows from entry 3, item 9 gives 5, so entries 5 to 9 show and
  // the item is in the last row.
  if (item >= first + rows) return item - rows + 1;
  return first;
}

// The order matters for short lists: 3 entries in 5 rows give -2, which the outer max lifts to 0.
int MuiRowsClampFirst(int first, int count, int rows) { return std::max(std::min(first, count - rows), 0); }

int MuiRowsHeight(const _MouseBox& b, int rows) { return rows > 0 ? b.h / rows : 0; }

char MuiRowsSidebarFrame(int id, int rows, int count, _SideBarInfo* out) {
  if (!out) return 0;
  *out = {};
  if (!MuiIsValidId(id)) return 0;
  const _MouseBox& b = mouse_box[id];
  out->list_w = b.w;
  if (rows <= 0 || rows >= count) return 0;
  const int sw = mui_std_dim.sidebar_w;
  out->list_w = b.w - sw;
  out->x = b.x2 - sw;
  out->w = sw;
  out->top = b.y1;
  // Whole rows only: a height of 100 with 3 rows gives 33 each, so the bar ends at 99. The knob
  // and track fields stay zero for the caller to fill.
  out->rows_h = rows * MuiRowsHeight(b, rows);
  out->right = b.x2;
  out->bottom = b.y1 + out->rows_h;
  return 1;
}

bool MuiRowsPageAt(const _SideBarInfo& s, int y, int count, int rows, int* first) {
  if (y < s.knob_y1)
    *first = std::max(*first - rows, 0);
  else if (y > s.knob_y2)
    *first = MuiRowsClampFirst(*first + rows, count, rows);
  else
    return false;
  return true;
}

int MuiRowsRowAt(const _MouseBox& b, int rows, int y) {
  int rh = MuiRowsHeight(b, rows);
  // The height test prevents a division by zero. The y test is needed because division truncates
  // toward zero, which would put a press just above the box in row 0.
  if (rh <= 0 || y < b.y1) return -1;
  int row = (y - b.y1) / rh;
  // A press under the last whole row (the box's height need not be a multiple of
  // the rows) would reach an entry that is not shown.
  return row < rows ? row : -1;
}

void MuiRowsDraw(int id, int rows, int rh, int list_w, int xl, int xr, MuiRowLookFn look, MuiRowTextFn text,
                 char back, char texts) {
  if (!MuiIsValidId(id) || rh < 1) return;
  const _MouseBox& b = mouse_box[id];
  if (back) {
    for (int i = 0; i < rows; i++) {
      // Not initialised, so look must fill the fields on each call; it is asked again for the same
      // row in the text pass.
      _MuiRowLook l;
      look(id, i, &l);
      if (l.y >= 0) MuiBitmapPlaceOnBitmapsSurfaceWH(id, b.x1, l.y, list_w, rh, l.which);
    }
  }
  if (!texts) return;
  MuiTextPrepareToDrawTexts(&b);
  for (int i = 0; i < rows; i++) {
    _MuiRowLook l;
    look(id, i, &l);
    if (l.y < 0 || l.entry < 0) continue;
    const char* t = text(id, l.entry);
    if (!t) continue;
    float mid = static_cast<float>(l.y + rh / 2);
    MuiDrawTextStringFloat(static_cast<float>(xl), mid, static_cast<float>(xr), mid, l.colour[0], l.colour[1],
                           l.colour[2], b.draw_type, 0, t);
  }
  MuiTextRestoreAfterDrawingTexts(&b);
}

void MuiRowsDrawSidebar(const _SideBarInfo& s) {
  // The back goes first, or it would cover the knob.
  MuiBitmapDrawStandardButton(MUI_STD_PANEL_BACK, s.x, s.top, s.w, s.rows_h, 0);
  MuiBitmapDrawStandardButton(MUI_STD_PANEL_BAR, s.knob_x, s.knob_y1, s.knob_w, s.knob_h, 1);
}
