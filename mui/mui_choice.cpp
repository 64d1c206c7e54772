// The choice; see the header. State: mui_choice.
#include "mui/mui_choice.h"

#include <cmath>
#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_input.h"
#include "mui/mui_text.h"

// Each box id has a record here with a count, a selection and one source of entry texts. Presses,
// keys and bound variables change the selection through MuiChoiceSetSel, which checks the range,
// refreshes the arrow mode's text and arrows, writes the bound variable and then calls back. In
// segment mode the drawing, the texts and the hit test take their edges from
// MuiChoiceSegmentEdges, so a press lands on the segment that is seen. A count above 0 has to be
// in place first, since with 0 entries no selection is accepted.
_MuiChoice mui_choice[MUI_MAX_BOXES];

namespace {

// Which state texture MuiBitmapPlaceOnBitmapsSurfaceWH draws.
enum { SURFACE_NORMAL = 0, SURFACE_HIGHLIGHTED = 1, SURFACE_DISABLED = 3 };

// The segments drawn: every entry, up to MUI_CHOICE_MAX_SEGMENTS.
int Segments(const _MuiChoice& c) { return c.count < MUI_CHOICE_MAX_SEGMENTS ? c.count : MUI_CHOICE_MAX_SEGMENTS; }

// A value callback takes precedence over the table, and a null text becomes "" so that callers can
// measure and copy it without a test. The index is not checked here: callers keep it within
// 0..count-1.
const char* EntryText(int id, int i) {
  const _MuiChoice& c = mui_choice[id];
  const char* text = nullptr;
  if (c.value_cb)
    text = c.value_cb(i);
  else if (c.strings)
    text = c.strings[i];
  return text ? text : "";
}

// The segments' edges, or false (logged under function) when a segment would
// be narrower than 1.
bool SegmentsOrLog(int id, const char* function, int* edges) {
  // The width is an integer quotient, so a box 20 wide with 32 entries gives 0 and is refused
  // here.
  if (MuiChoiceSegmentWidth(id) < 1) {
    DebugError(function, "No Width (ID =  %d)", id);
    return false;
  }
  MuiChoiceSegmentEdges(id, edges);
  return true;
}

// SetStrings and SetValues: the entries, entry 0 selected, once the count and
// the source are checked (each refusal logged with its own message).
void SetEntries(const char* function, int id, int count, const char (*strings)[MUI_TEXT_SIZE],
                MuiChoiceValueCallback value_cb, const char* bad_count, const char* no_source) {
  if (!MuiCheckId(id, function)) return;
  if (count <= 0) {
    DebugError(function, bad_count, count, id);
    return;
  }
  if (!strings && !value_cb) {
    DebugError(function, no_source, id);
    return;
  }
  _MuiChoice& c = mui_choice[id];
  // Written directly rather than through MuiChoiceSetSel, so a new list neither writes the bound
  // variable nor calls back.
  c.sel = 0;
  c.count = count;
  c.strings = strings;
  c.value_cb = value_cb;
  MuiChoiceUpdateArrows(id);
}

}  // namespace

void MuiChoiceSetStrings(int id, int count, const char (*strings)[MUI_TEXT_SIZE]) {
  SetEntries("MuiChoiceSetStrings", id, count, strings, nullptr, "invalid num %d (ID: %d)", "Null strings (ID: %d)");
}

void MuiChoiceSetValues(int id, int count, MuiChoiceValueCallback value_cb) {
  SetEntries("MuiChoiceSetValues", id, count, nullptr, value_cb, "invalid num entries %d (ID: %d)",
             "Null callback entry (ID: %d)");
}

void MuiChoiceSetSel(int id, int sel, char notify) {
  if (!MuiCheckId(id, "MuiChoiceSetSel")) return;
  _MuiChoice& c = mui_choice[id];
  if (sel < 0 || sel >= c.count) {
    DebugError("MuiChoiceSetSel", "invalid sel : %d (id: %d, entries = %d)", sel, id, c.count);
    return;
  }
  c.sel = sel;
  // Only arrow mode keeps the entry as a box text; segment mode reads the entries afresh at each
  // draw.
  if (c.use_arrows) {
    MuiDoSetText(id, c.text_index, EntryText(id, sel));
    MuiChoiceUpdateArrows(id);
  }
  _MouseBox& b = mouse_box[id];
  if (b.bound_kind == MUI_BOUND_CHAR && b.bound_char) *b.bound_char = static_cast<char>(sel);
  if (b.bound_kind == MUI_BOUND_INT && b.bound_int) *b.bound_int = sel;
  // Last, so that the callback finds the record, the text and the bound variable already agreeing.
  // Its argument is a signed char: entries up to 127 arrive unchanged.
  if (notify && b.callback) b.callback(static_cast<signed char>(sel));
}

int MuiChoiceGetSel(int id) { return MuiIsValidId(id) ? mui_choice[id].sel : -1; }

void MuiChoiceSetNumItems(int id, int count) {
  if (!MuiCheckId(id, "MuiChoiceSetNumItems")) return;
  mui_choice[id].count = count;
  MuiChoiceSetSel(id, mui_choice[id].sel, 0);
  // MuiChoiceSetSel returns early when the old selection lies outside the new count, so the arrows
  // are recomputed here too.
  MuiChoiceUpdateArrows(id);
}

void MuiChoiceUseArrows(int id, char use, char) {
  if (!MuiCheckId(id, "MuiChoiceUseArrows")) return;
  _MuiChoice& c = mui_choice[id];
  uint8_t mode = use ? 1 : 0;
  if (c.use_arrows == mode) return;
  c.use_arrows = mode;
  if (mode) c.text_index = 0;
  MuiChoiceUpdateArrows(id);
}

char MuiChoiceIsUsingArrows(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES || mouse_box[id].type != MUI_TYPE_CHOICE) return 0;
  return static_cast<char>(mui_choice[id].use_arrows);
}

void MuiChoiceUpdateArrows(int id) {
  if (!MuiIsValidId(id)) return;
  const _MuiChoice& c = mui_choice[id];
  const _MouseBox& b = mouse_box[id];
  int left = 0, right = 0;
  // With 3 entries, entry 0 gets the right arrow only, entry 1 both and entry 2 the left only.
  // Outside arrow mode, or while the box is hidden or inactive, both stay 0.
  if (c.use_arrows && b.active && b.shown) {
    left = c.sel > 0;
    right = c.sel < c.count - 1;
  }
  MuiSetArrowsState(id, left, right);
}

void MuiChoiceRegisterIntVariable(int id, int* var, char notify) {
  if (!MuiIsValidId(id) || mouse_box[id].type != MUI_TYPE_CHOICE) return;
  // The variable's value passes the usual range check, so one that names no entry is logged and
  // the selection stays.
  if (MuiRegisterIntVariable(id, var, 1) && var) MuiChoiceSetSel(id, *var, notify);
}

void MuiChoiceRegisterCharVariable(int id, char* var, char notify) {
  if (!MuiIsValidId(id) || mouse_box[id].type != MUI_TYPE_CHOICE) return;
  if (MuiRegisterCharVariable(id, var) && var) MuiChoiceSetSel(id, *var, notify);
}

int MuiChoiceSegmentWidth(int id) {
  if (!MuiIsValidId(id) || mui_choice[id].count <= 0) return 0;
  return mouse_box[id].w / mui_choice[id].count;
}

void MuiChoiceSegmentEdges(int id, int* edges) {
  if (!MuiIsValidId(id) || !edges) return;
  const _MuiChoice& c = mui_choice[id];
  const _MouseBox& b = mouse_box[id];
  const int n = Segments(c);
  const int sw = MuiChoiceSegmentWidth(id);
  // Equal edges come first because the early returns below leave them as the result: x1 = 10, w =
  // 100 and 3 entries give 10, 43, 76, 109, with the last unit of the box unused.
  for (int i = 0; i <= n; i++) edges[i] = b.x1 + i * sw;
  if (n <= 0 || sw < 1) return;
  // What each entry needs: its text at the box's size inside a segment's margins.
  _MouseBox segment = b;
  // The copy is narrowed so that the margins are worked out for one segment while the box's own
  // record stays as it is.
  segment.w = sw;
  MuiCalcBoxMargins(&segment);
  float need[MUI_CHOICE_MAX_SEGMENTS], total = 0.0f;
  bool all_fit = true;
  for (int i = 0; i < n; i++) {
    need[i] = MuiTextGetStringWidth(id, EntryText(id, i)) + 2.0f * static_cast<float>(segment.margin[0]);
    all_fit = all_fit && need[i] <= static_cast<float>(sw);
    total += need[i];
  }
  if (all_fit || total <= 0.0f) return;
  // Too narrow for some entry: each takes a share of the box by what it needs.
  float sum = 0.0f;
  // Each edge comes from the running sum, not from adding rounded widths, so rounding errors do
  // not pile up. With x1 = 0, w = 100 and needs 20, 60, 40 (total 120) the edges are 0, 17, 67,
  // 100.
  for (int i = 1; i < n; i++) {
    sum += need[i - 1];
    edges[i] = b.x1 + static_cast<int>(std::lround(static_cast<float>(b.w) * sum / total));
  }
  edges[n] = b.x1 + b.w;
}

void MuiChoiceDraw(int id) {
  if (!MuiIsValidId(id)) return;
  const _MuiChoice& c = mui_choice[id];
  if (c.use_arrows) {
    MuiBitmapDrawButton(id);
    return;
  }
  if (c.count <= 0) return;
  int edges[MUI_CHOICE_MAX_SEGMENTS + 1];
  if (!SegmentsOrLog(id, "MuiChoiceDraw", edges)) return;
  const _MouseBox& b = mouse_box[id];
  for (int i = 0; i < Segments(c); i++) {
    // The active test comes first, so an inactive box shows its selected segment disabled like the
    // rest.
    int which = !b.active ? SURFACE_DISABLED : (i == c.sel ? SURFACE_HIGHLIGHTED : SURFACE_NORMAL);
    MuiBitmapPlaceOnBitmapsSurfaceWH(id, edges[i], b.y1, edges[i + 1] - edges[i], b.h, which);
  }
}

void MuiChoiceDrawTexts(int id) {
  if (!MuiIsValidId(id)) return;
  const _MuiChoice& c = mui_choice[id];
  if (c.use_arrows) {
    MuiPrepareAndDrawText(id);
    return;
  }
  if (c.count <= 0) return;
  int edges[MUI_CHOICE_MAX_SEGMENTS + 1];
  if (!SegmentsOrLog(id, "MuiChoiceBoxesDrawTexts", edges)) return;
  // Each segment is drawn as a box of its own in the scratch record.
  _MouseBox& s = mouse_box[MUI_SCRATCH_BOX];
  // The loop below changes only this copy; the real box keeps its position, draw type and text.
  s = mouse_box[id];
  MuiTextPrepareToDrawTexts(&mouse_box[id]);
  for (int i = 0; i < Segments(c); i++) {
    s.draw_type = i == c.sel ? MUI_DRAW_SELECTED : MUI_DRAW_CENTRED;
    s.x1 = edges[i];
    s.x2 = edges[i + 1];
    s.w = s.x2 - s.x1;
    s.cx = s.x1 + s.w / 2;
    // Has to follow the new width, as each segment can be of a different size.
    MuiCalcBoxMargins(&s);
    const char* text = EntryText(id, i);
    // Bounded so that the terminator still fits in the scratch text and reading stops at the limit
    // even if no terminator is found.
    size_t n = strnlen(text, MUI_TEXT_SIZE - 1);
    std::memcpy(s.text[0], text, n);
    s.text[0][n] = '\0';
    MuiDrawText(MUI_SCRATCH_BOX);
  }
  MuiTextRestoreAfterDrawingTexts(&mouse_box[id]);
}

char MuiChoiceHandleMousePress(int id, int x, int y) {
  if (!MuiIsValidId(id)) return 0;
  const _MuiChoice& c = mui_choice[id];
  const _MouseBox& b = mouse_box[id];
  // c refers to the live record, so the old selection is copied before MuiChoiceSetSel overwrites
  // it.
  int old = c.sel;
  if (c.use_arrows) {
    if (c.count <= 0) return 0;
    int zone = MuiArrowZone(&b, x, y);
    // A zone other than 1 or 2 gives -1, which the range test below refuses, as it does a step
    // past either end.
    int next = zone == 1 ? old - 1 : (zone == 2 ? old + 1 : -1);
    if (zone == 0 || next < 0 || next >= c.count) return 0;
    MuiChoiceSetSel(id, next, 1);
    return 1;
  }
  if (c.count <= 0) {
    DebugError("MuiChoiceHandleMousePress", "Empty Choice List (ID =  %d)", id);
    return 0;
  }
  int edges[MUI_CHOICE_MAX_SEGMENTS + 1];
  if (!SegmentsOrLog(id, "MuiChoiceHandleMousePress", edges)) return 0;
  // With edges 10, 43, 76, 109 a press at x = 50 passes 43 and stops at entry 1. A press left of
  // the first edge counts as entry 0, one right of the last as the last segment.
  int entry = 0;
  while (entry < Segments(c) - 1 && x >= edges[entry + 1]) entry++;
  if (entry > c.count - 1) entry = c.count - 1;
  // Runs even for the entry already selected, so the callback fires again; only the return value
  // tells whether anything changed.
  MuiChoiceSetSel(id, entry, 1);
  return entry != old ? 1 : 0;
}

void MuiChoiceHandleKeyPress(int id, int direction) {
  if (!MuiIsValidId(id)) return;
  const _MuiChoice& c = mui_choice[id];
  switch (direction) {
    case MUI_DIR_UP:
    case MUI_DIR_LEFT:
      if (c.sel >= 1) MuiChoiceSetSel(id, c.sel - 1, 1);
      break;
    case MUI_DIR_DOWN:
    case MUI_DIR_RIGHT:
      if (c.sel < c.count - 1) MuiChoiceSetSel(id, c.sel + 1, 1);
      break;
    case MUI_DIR_ENTER:
      // Enter wraps where the direction keys stop: with 3 entries it goes 0, 1, 2, 0.
      if (c.count > 0) MuiChoiceSetSel(id, c.sel >= c.count - 1 ? 0 : c.sel + 1, 1);
      break;
  }
}

void MuiChoiceReset(int id) {
  // An empty record means segment mode, no entries and no text source, so both draw routines
  // return at once until entries are set.
  if (id >= 0 && id < MUI_MAX_BOXES) mui_choice[id] = {};
}
