// The box table; see the header. State: mouse_box, num_mouse_boxes, the change
// marks and the printf buffer.
#include "mui/mui_boxes.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/com_debug.h"
#include "core/com_math.h"
#include "core/com_text.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_charts.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_colour.h"
#include "mui/mui_empty_kinds.h"
#include "mui/mui_graph.h"
#include "mui/mui_input.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_panel.h"
#include "mui/mui_picture.h"
#include "mui/mui_popup.h"
#include "mui/mui_range.h"
#include "mui/mui_scrollbar.h"
#include "mui/mui_text_entry.h"

// Keeps the table of boxes and is the one place where records are appended, changed and bound to
// variables. MuiAddNewScreenBox fills the next record, raises the count and resets what the
// control kinds keep under the same id. The setters reach a record through Box, which turns a bad
// id into null, so a bad id changes no record. Changes of text, arrows or size leave a mark
// through MuiUpdate, which stays until MuiClearUpdateMarks. The register functions share
// BindingTarget, which checks the box's type, so the type must be set before a variable is bound.
_MouseBox mouse_box[MUI_MAX_BOXES];
int num_mouse_boxes = 0;

namespace {

// The marks are kept apart from mouse_box, so clearing them touches no box. The printf buffer is
// shared by both printf setters and holds a text only until it is copied into a box.
struct BoxesState {
  uint8_t box_marked[MUI_MAX_BOXES] = {};
  uint8_t screen_marked = 0;
  char mui_text_printf_format_str[MUI_TEXT_SIZE] = {};
};
BoxesState boxes;

_MouseBox* Box(int id) { return MuiIsValidId(id) ? &mouse_box[id] : nullptr; }

// Copies at most 511 characters; 1 when the text changed.
bool StoreText(const char* function, char* dst, const char* text) {
  // The old text is saved first because the copy below overwrites it. text must not overlap dst,
  // as memcpy does not allow that.
  char old[MUI_TEXT_SIZE];
  std::memcpy(old, dst, MUI_TEXT_SIZE);
  size_t n = std::strlen(text);
  // A text that is too long is logged but still stored, cut short: 600 characters give n = 511,
  // with the terminator in the last byte, dst[511].
  if (n >= MUI_TEXT_SIZE) {
    n = MUI_TEXT_SIZE - 1;
    DebugError(function, "String to long [%s]", text);
  }
  std::memcpy(dst, text, n);
  dst[n] = '\0';
  // The stored text is compared, not the one passed in, so a long text that differs only after
  // character 511 counts as unchanged.
  return std::strcmp(old, dst) != 0;
}

// Every pointer is cleared, not just the one in use, so no address from an earlier binding of
// another kind stays behind.
void ClearBinding(_MouseBox* b) {
  b->bound_kind = MUI_BOUND_NONE;
  b->bound_int = nullptr;
  b->int_mult = 0;
  b->bound_long = nullptr;
  b->long_mult = 0;
  b->bound_float = nullptr;
  b->float_mult = 0.0f;
  b->bound_float_a = b->bound_float_b = nullptr;
  b->bound_float3 = nullptr;
  b->bound_char = nullptr;
  b->bound_area = nullptr;
}

// The box types a binding kind is accepted on.
bool BindingAccepted(int kind, int type) {
  // The numbers are _MuiButtonType values. The lists differ slightly: a panel (6) takes an int or
  // a char but not a long, and a vertical slider (3) takes an int, long or float but not a char. A
  // type in no list, such as a text entry (1), can't be bound.
  switch (kind) {
    case MUI_BOUND_INT:
      return type == 2 || type == 3 || type == 5 || type == 6 || type == 9 || type == 10;
    case MUI_BOUND_LONG:
      return type == 2 || type == 3 || type == 5 || type == 9 || type == 10;
    case MUI_BOUND_CHAR:
      return type == 2 || type == 5 || type == 6 || type == 9 || type == 10;
    case MUI_BOUND_FLOAT:
      return type == 2 || type == 3 || type == 15;
    case MUI_BOUND_TWO_FLOATS:
      return type == 4;
    case MUI_BOUND_FLOAT3:
      return type == 13;
    case MUI_BOUND_AREA:
      return type == 17;
  }
  return false;
}

// The shared steps of the register operations: the box to bind, or null when
// the call ends here (bad id: *result 0; null variable: binding cleared, 1;
// zero multiplier or wrong type: logged, 0).
_MouseBox* BindingTarget(const char* function, int id, bool var_given, bool mult_zero, int kind, char* result) {
  _MouseBox* b = Box(id);
  *result = 0;
  if (!b) return nullptr;
  // Tested before the multiplier and the type, so a null variable clears the binding on a box of
  // any type, even with a multiplier of 0.
  if (!var_given) {
    ClearBinding(b);
    *result = 1;
    return nullptr;
  }
  // This refusal and the next return before ClearBinding, so a rejected call leaves the earlier
  // binding working.
  if (mult_zero) {
    DebugError(function, "ID: %d - 0 val passed as mult", id);
    return nullptr;
  }
  if (!BindingAccepted(kind, b->type)) {
    DebugError(function, "ID: %d - Invalid type", id);
    return nullptr;
  }
  // The old binding goes first; the caller then fills in the pointer and multiplier that belong to
  // the new kind.
  ClearBinding(b);
  b->bound_kind = kind;
  *result = 1;
  return b;
}

}  // namespace

void MuiRemoveAllBoxes() {
  // A popup or an edit left open over an emptied table would hold the input.
  MuiPopupEndSilently();
  // Editing is ended while the count still makes the old ids valid.
  MuiTextEntryEndEditingSilently();
  MuiBitmapRemoveAllBitmaps();
  // Only the count drops. The records keep their contents until MuiAddNewScreenBox clears each one
  // for reuse, but the old ids now fail MuiIsValidId.
  num_mouse_boxes = 0;
  // Ids start again from 0, so a highlight left here would pass to an unrelated new box.
  box_highlighted = -1;
  dragging = 0;
  MuiInputDropHeldButtons();
}

int MuiAddNewScreenBox(int x1, int y1, int x2, int y2, MuiBoxCallback callback) {
  // Stopping at 492 keeps the top records, MUI_SCRATCH_BOX among them, out of a screen's reach.
  // The caller gets -1, which the setters treat as a bad id.
  if (num_mouse_boxes >= MUI_MAX_SCREEN_BOXES) {
    DebugError("MuiAddNewScreenBox", "Maximum boxes reached");
    return -1;
  }
  int id = num_mouse_boxes;
  _MouseBox* b = &mouse_box[id];
  // Zeroing makes the box a plain button with empty texts and no binding, whatever the id was used
  // for before.
  std::memset(b, 0, sizeof *b);
  b->active = 1;
  b->shown = 1;
  b->tabstop = 1;
  b->x1 = x1;
  b->y1 = y1;
  b->x2 = x2;
  b->y2 = y2;
  b->w = x2 - x1;
  b->h = y2 - y1;
  // The halved width rounds down: x1 = 100 and x2 = 205 give 100 + 52 = 152.
  b->cx = x1 + (x2 - x1) / 2;
  b->cy = y1 + (y2 - y1) / 2;
  // Needs w and h, so it comes after them.
  MuiCalcBoxMargins(b);
  b->callback = callback;
  b->left_arrow = callback ? MUI_ARROW_PUSH : MUI_ARROW_NONE;
  // The id passes MuiIsValidId only from here on, so the resets and MuiMove below already see a
  // valid box.
  num_mouse_boxes++;

  MuiBargraphReset(id);
  MuiChoiceReset(id);
  MuiListReset(id);
  MuiPanelReset(id);
  // A multi-selection box drawn before its set-up shows no stale entries.
  MuiMultiselResetBox(id);
  MuiScriptReset(id);
  MuiTextEntryReset(id);
  MuiScrollbarReset(id);
  MuiVScrollbarReset(id);
  MuiRangeReset(id);
  MuiProgressReset(id);
  MuiBitmapReset(id);
  MuiColourReset(id);
  MuiAreaReset(id);
  // Not drawn while picture_mode is 0, but a stale texture pointer must not stay.
  MuiPictureReset(id);

  // A box added under a resting pointer can take the highlight at once.
  MuiMove(0, 0, 1);
  return id;
}

// Sets the count directly and initialises no record. n may go up to 500, past the limit of
// MuiAddNewScreenBox.
void MuiSetNumButtons(int n) {
  if (!mouseui_on || n < 0 || n > MUI_MAX_BOXES) return;
  num_mouse_boxes = n;
  MuiBoxesCreated();
}

char MuiCheckId(int id, const char* function) {
  if (MuiIsValidId(id)) return 1;
  DebugError(function, "Invalid ID: %d", id);
  return 0;
}

void MuiUpdate(int id) {
  // Any negative id means the screen, so passing on the -1 of a failed MuiAddNewScreenBox marks
  // the whole screen.
  if (id < 0)
    boxes.screen_marked = 1;
  else if (id < MUI_MAX_BOXES)
    boxes.box_marked[id] = 1;
}

char MuiIsUpdateMarked(int id) {
  if (id < 0) return boxes.screen_marked;
  // The limit is the table size, so a mark can be set and read for an id beyond the current count.
  return id < MUI_MAX_BOXES ? boxes.box_marked[id] : 0;
}

void MuiClearUpdateMarks() {
  std::memset(boxes.box_marked, 0, sizeof boxes.box_marked);
  boxes.screen_marked = 0;
}

void MuiSetType(int id, int type) {
  if (_MouseBox* b = Box(id)) b->type = type;
}
void MuiSetButtonDrawType(int id, int draw_type) {
  if (_MouseBox* b = Box(id)) b->draw_type = draw_type;
}
void MuiSetButtonBlendType(int id, int blend) {
  if (_MouseBox* b = Box(id)) b->button_blend = static_cast<int8_t>(blend);
}
void MuiSetTextBlendType(int id, int blend) {
  if (_MouseBox* b = Box(id)) b->text_blend = static_cast<int8_t>(blend);
}
void MuiSetTabstop(int id, char flag) {
  if (_MouseBox* b = Box(id)) b->tabstop = static_cast<uint8_t>(flag);
}
void MuiSetDefaultButton(int id, char flag) {
  if (_MouseBox* b = Box(id)) b->is_default = static_cast<uint8_t>(flag);
}
void MuiSetEscape(int id, char flag) {
  if (_MouseBox* b = Box(id)) b->is_escape = static_cast<uint8_t>(flag);
}
void MuiSetCallback(int id, MuiBoxCallback callback) {
  if (_MouseBox* b = Box(id)) b->callback = callback;
}

void MuiShowButton(int id, char show) {
  _MouseBox* b = Box(id);
  // A repeated call ends here and drops no highlight. The values are compared as stored, so going
  // from 1 to 2 (a popup's box) counts as a change.
  if (!b || b->shown == static_cast<uint8_t>(show)) return;
  b->shown = static_cast<uint8_t>(show);
  // Through the highlight change, so that a held push button is dropped too.
  if (!show && id == box_highlighted) MuiCalcBoxHighlighted(-1, -1);
  // A choice's arrows follow its shown state.
  if (b->type == MUI_TYPE_CHOICE) MuiChoiceUpdateArrows(id);
}

char MuiIsButtonShown(int id) {
  _MouseBox* b = Box(id);
  // Returns the stored value, so a popup's box answers 2, not 1; test for nonzero.
  return (mouseui_on && b) ? static_cast<char>(b->shown) : 0;
}

void MuiSetActiveState(int id, char active) {
  _MouseBox* b = Box(id);
  if (!b) return;
  b->active = static_cast<uint8_t>(active);
  // The mark depends on the active flag as well as the value, so it is set again once the flag is
  // stored. The value itself stays and no callback runs.
  if (b->type == MUI_TYPE_CHECKBOX) MuiBitmapSetCheckbox(id, MuiCheckboxGet(id));
  if (b->type == MUI_TYPE_CHOICE) MuiChoiceUpdateArrows(id);
}

char MuiGetActiveState(int id) {
  _MouseBox* b = Box(id);
  return b ? static_cast<char>(b->active) : 0;
}

int MuiGetType(int id) {
  if (!MuiCheckId(id, "MuiGetType")) return MUI_TYPE_BAD_ID;
  return mouse_box[id].type;
}

void MuiSetArrowsState(int id, int left, int right) {
  _MouseBox* b = Box(id);
  if (!b) return;
  b->left_arrow = static_cast<int8_t>(left);
  b->right_arrow = static_cast<int8_t>(right);
  // Only logged: the arrows are already stored and are still placed below. A choice is exempt.
  if (b->type != MUI_TYPE_CHOICE && (left || right) && !b->callback) {
    const char* f = "MuiSetArrowsState";
    DebugError(f, "Mousebox %d: Trying to set arrows [%d %d] with no callback", id, left, right);
    if (b->text[0][0]) DebugError(f, "        -> Text1: %s", b->text[0]);
    if (b->text[1][0]) DebugError(f, "        -> Text2: %s", b->text[1]);
    DebugError(f, "        -> Arrow: %d %d", b->left_arrow, b->right_arrow);
  }
  MuiUpdate(id);
  MuiBitmapSetArrows(id, left, right);
}

void MuiSetDimensions(int id, int x1, int y1, int x2, int y2) {
  _MouseBox* b = Box(id);
  if (!b) return;
  // Each edge is replaced on its own, so the box is resized, not moved: passing only x1 = 50 for a
  // box from 10 to 110 leaves x2 at 110 and makes w 60.
  if (x1 >= 0) b->x1 = x1;
  if (y1 >= 0) b->y1 = y1;
  if (x2 >= 0) b->x2 = x2;
  if (y2 >= 0) b->y2 = y2;
  b->w = b->x2 - b->x1;
  b->h = b->y2 - b->y1;
  b->cx = b->x1 + (b->x2 - b->x1) / 2;
  b->cy = b->y1 + (b->y2 - b->y1) / 2;
  MuiCalcBoxMargins(b);
  // The positions are updated last, once the new corners, size and margins are in place.
  if (b->type == MUI_TYPE_PIE) MuiPieUpdatePositions(id);
  if (b->type == MUI_TYPE_GRAPH) MuiGraphUpdatePositions(id);
  MuiUpdate(-1);
}

void MuiGetDimensions(int id, int* x1, int* y1, int* x2, int* y2) {
  _MouseBox* b = Box(id);
  // On a bad id the outputs are not written, so the caller must give them starting values.
  if (!b) {
    DebugError("MuiGetDimensions", "Invlaid id: %d", id);
    return;
  }
  if (x1) *x1 = b->x1;
  if (y1) *y1 = b->y1;
  if (x2) *x2 = b->x2;
  if (y2) *y2 = b->y2;
}

void MuiGetBoxCenter(int id, int* cx, int* cy) {
  if (!MuiCheckId(id, "MuiGetBoxCenter")) return;
  if (cx) *cx = mouse_box[id].cx;
  if (cy) *cy = mouse_box[id].cy;
}

// The margins are derived from w and h and must be worked out again whenever either changes.
void MuiCalcBoxMargins(_MouseBox* box) {
  if (!box) return;
  const _MuiStandardDimensions& d = mui_std_dim;
  // The minimum is added to the share, not used as a lower bound: a width of 200 with a fraction
  // of 0.05 and a minimum of 4 gives 10 + 4 = 14.
  auto across = [&](float frac) { return ComMathRound(static_cast<float>(box->w) * frac) + mui_std_min_xmargin; };
  box->margin[0] = across(d.text_margin_frac);
  box->margin[1] = across(d.arrow_margin_frac);
  box->margin[2] = across(d.scrollbar_margin_frac);
  // The only margin taken from the height; the other five scale with the width.
  box->margin[3] = ComMathRound(static_cast<float>(box->h) * d.y_margin_frac) + mui_std_min_ymargin;
  box->margin[4] = across(d.list_margin_frac);
  box->margin[5] = across(d.check_margin_frac);
}

void MuiDoSetText(int id, int which, const char* text) {
  _MouseBox* b = Box(id);
  if (!b || which < 0 || which > 1) {
    DebugError("MuiDoSetText", "Invalid id %d", id);
    return;
  }
  // Null empties the text and marks the box even if it was empty already, while a real text marks
  // it only when it differs.
  if (!text) {
    b->text[which][0] = '\0';
    MuiUpdate(id);
    return;
  }
  if (StoreText("MuiDoSetText", b->text[which], text)) MuiUpdate(id);
}

void MuiSetText(int id, const char* text) {
  MuiDoSetText(id, 0, text);
  // The null marks the box on every call, even when text 0 is unchanged.
  MuiDoSetText(id, 1, nullptr);
}

void MuiSetBothTexts(int id, const char* t0, const char* t1) {
  MuiDoSetText(id, 0, t0);
  MuiDoSetText(id, 1, t1);
}

void MuiSetTextFromLanguageId(int id, int which, unsigned int text_id) { MuiDoSetText(id, which, LT(text_id)); }

void MuiSetTextPrintf(int id, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // vsnprintf cuts the result at 511 characters, so StoreText never logs it as too long. As the
  // text is built apart from the box, the arguments may include the box's own current text.
  std::vsnprintf(boxes.mui_text_printf_format_str, sizeof boxes.mui_text_printf_format_str, format, args);
  va_end(args);
  MuiSetText(id, boxes.mui_text_printf_format_str);
}

void MuiSetATextPrintf(int id, int which, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(boxes.mui_text_printf_format_str, sizeof boxes.mui_text_printf_format_str, format, args);
  va_end(args);
  MuiDoSetText(id, which, boxes.mui_text_printf_format_str);
}

const char* MuiGetText(int id) {
  _MouseBox* b = Box(id);
  // Points into the record itself, so the contents change with the next set text; a bad id gives
  // an empty string, not null.
  return b ? b->text[0] : "";
}

void MuiSetTextSize(int id, int text_h, int text_w) {
  _MouseBox* b = Box(id);
  if (!b) {
    DebugError("MuiSetTextSize", "Invalid id %d", id);
    return;
  }
  b->text_h = text_h;
  b->text_w = text_w;
  // A script box is reloaded after the new size is stored.
  if (b->type == MUI_TYPE_SCRIPT) MuiScriptReload(id);
}

void MuiGetTextSize(int id, int* text_h, int* text_w) {
  _MouseBox* b = Box(id);
  if (!b) {
    DebugError("MuiGetTextSize", "Invalid id %d", id);
    return;
  }
  if (text_h) *text_h = b->text_h;
  if (text_w) *text_w = b->text_w;
}

void MuiSetTextColourFloat(int id, float r0, float g0, float b0, float r1, float g1, float b1) {
  _MouseBox* b = Box(id);
  if (!b) {
    DebugError("MuiSetTextColourFloat", "Invalid id %d", id);
    return;
  }
  const float c0[3] = {r0, g0, b0}, c1[3] = {r1, g1, b1};
  for (int i = 0; i < 3; i++) {
    b->colour0[i] = c0[i];
    // The dim colours are derived here and must follow the full ones: 0.8 gives 0.6.
    b->dim_colour0[i] = c0[i] * 0.75f;
    b->colour1[i] = c1[i];
    b->dim_colour1[i] = c1[i] * 0.75f;
  }
}

void MuiSetScriptTextPointerFromLanguageId(int id, unsigned int text_id) {
  if (!MuiIsValidId(id)) {
    DebugError("MuiSetTextFromLanguageId", "Invalid id %d", id);
    return;
  }
  MuiScriptSetTextPointer(id, LangGetScriptTextPointer(text_id));
  MuiUpdate(id);
}

char MuiRegisterIntVariable(int id, int* var, int mult) {
  char ok;
  // ok is set by BindingTarget on every path. A null box with ok 1 means that the binding was
  // cleared.
  if (_MouseBox* b = BindingTarget("MuiRegisterIntVariable", id, var, mult == 0, MUI_BOUND_INT, &ok)) {
    b->bound_int = var;
    b->int_mult = mult;
  }
  return ok;
}

char MuiRegisterLongVariable(int id, int32_t* var, int32_t mult) {
  char ok;
  if (_MouseBox* b = BindingTarget("MuiRegisterLongVariable", id, var, mult == 0, MUI_BOUND_LONG, &ok)) {
    b->bound_long = var;
    b->long_mult = mult;
  }
  return ok;
}

char MuiRegisterCharVariable(int id, char* var) {
  char ok;
  // A char has no multiplier, so the zero test is switched off with false; the colour and area
  // bindings below do the same.
  if (_MouseBox* b = BindingTarget("MuiRegisterCharVariable", id, var, false, MUI_BOUND_CHAR, &ok)) b->bound_char = var;
  return ok;
}

char MuiRegisterFloatVariable(int id, float* var, float mult) {
  char ok;
  if (_MouseBox* b = BindingTarget("MuiRegisterFloatVariable", id, var, mult == 0.0f, MUI_BOUND_FLOAT, &ok)) {
    b->bound_float = var;
    b->float_mult = mult;
  }
  return ok;
}

char MuiRegisterTwoFloatVariables(int id, float* a, float* b_var, float mult) {
  char ok;
  // One null pointer of the two is enough to clear the binding, so a range is never bound to half
  // a pair.
  if (_MouseBox* b =
          BindingTarget("MuiRegisterTwoFloatVariables", id, a && b_var, mult == 0.0f, MUI_BOUND_TWO_FLOATS, &ok)) {
    b->bound_float_a = a;
    b->bound_float_b = b_var;
    b->float_mult = mult;
  }
  return ok;
}

char MuiRegisterFloat3Variable(int id, _MuiFloat3* var) {
  char ok;
  if (_MouseBox* b = BindingTarget("MuiRegisterFloat3Variable", id, var, false, MUI_BOUND_FLOAT3, &ok))
    b->bound_float3 = var;
  return ok;
}

char MuiRegisterAreaVariable(int id, _MuiArea* var) {
  char ok;
  if (_MouseBox* b = BindingTarget("MuiRegisterAreaVariable", id, var, false, MUI_BOUND_AREA, &ok)) b->bound_area = var;
  return ok;
}

// Unlike MuiRemoveAllBoxes, this wipes the records and the marks too, but it ends no popup or edit
// and leaves the highlight alone.
void MuiBoxesReset() {
  std::memset(mouse_box, 0, sizeof mouse_box);
  num_mouse_boxes = 0;
  boxes = {};
}
