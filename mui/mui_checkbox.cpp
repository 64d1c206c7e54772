// The check box; see the header. State: mui_checkbox.
#include "mui/mui_checkbox.h"

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_input.h"

// Keeps the 0 or 1 of each check box and turns presses into changes of it. Mouse, Enter key and
// variable registration all go through MuiCheckboxSet, which stores the value, copies it to a
// bound char or int, runs the callback if asked and then updates the mark. MuiCheckboxSet also
// gives the box its type, which the register functions require beforehand.
uint8_t mui_checkbox[MUI_MAX_BOXES];

void MuiCheckboxSet(int id, int value, char notify) {
  if (!MuiCheckId(id, "MuiCheckboxSet")) return;
  if (value != 0 && value != 1) {
    DebugError("MuiCheckboxSet", "Invalid check parameter: %d", value);
    return;
  }
  _MouseBox& b = mouse_box[id];
  b.type = MUI_TYPE_CHECKBOX;
  if (b.left_arrow || b.right_arrow) DebugError("MuiCheckboxSet", "Arrows must be 0");
  mui_checkbox[id] = static_cast<uint8_t>(value);
  // The bound variable is written before the callback runs, so the callback can already read the
  // new value there.
  if (b.bound_kind == MUI_BOUND_CHAR && b.bound_char) *b.bound_char = static_cast<char>(value);
  if (b.bound_kind == MUI_BOUND_INT && b.bound_int) *b.bound_int = value;
  if (notify && b.callback) b.callback(static_cast<signed char>(value));
  MuiBitmapSetCheckbox(id, value);
}

char MuiCheckboxGet(int id) {
  if (!MuiCheckId(id, "MuiCheckboxGet")) return 0;
  return static_cast<char>(mui_checkbox[id]);
}

void MuiCheckboxRegisterIntVariable(int id, int* var, char notify) {
  if (!MuiIsValidId(id) || mouse_box[id].type != MUI_TYPE_CHECKBOX) return;
  // The box takes over the variable's current value. A null var also returns 1, having cleared the
  // binding, so it is tested before being read.
  if (MuiRegisterIntVariable(id, var, 1) && var) MuiCheckboxSet(id, static_cast<char>(*var), notify);
}

void MuiCheckboxRegisterCharVariable(int id, char* var, char notify) {
  if (!MuiIsValidId(id) || mouse_box[id].type != MUI_TYPE_CHECKBOX) return;
  if (MuiRegisterCharVariable(id, var) && var) MuiCheckboxSet(id, *var, notify);
}

void MuiCheckboxIncludeStandardButton(int id) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  bool set = mui_checkbox[id] != 0;
  int mark = b.active ? (set ? MUI_STD_CHECK : MUI_STD_UNCHECK) : (set ? MUI_STD_CHECK_DISABLED : MUI_STD_UNCHECK_DISABLED);
  const _MuiStandardDimensions& d = mui_std_dim;
  int y = b.cy - d.check_h / 2;
  // With a text the mark sits at the right edge, otherwise it is centred: x2 = 300, a width of 20
  // and a margin of 8 give 272, while cx = 200 without text gives 190.
  int x = b.text[0][0] ? b.x2 - d.check_w - b.margin[5] : b.cx - d.check_w / 2;
  MuiIncludeStandardBitmap(id, mark, x, y);
}

void MuiCheckboxHandleMousePress(int id, int, int) {
  // The position is ignored, so a press anywhere on the box toggles it, with the callback.
  if (MuiIsValidId(id)) MuiCheckboxSet(id, mui_checkbox[id] ? 0 : 1, 1);
}

void MuiCheckboxHandleKeyPress(int id, int direction) {
  if (direction == MUI_DIR_ENTER) MuiCheckboxHandleMousePress(id, 0, 0);
}

void MuiCheckboxResetAll() {
  // Only the stored values are cleared; bound variables and marks stay and no callback runs.
  for (uint8_t& v : mui_checkbox) v = 0;
}
