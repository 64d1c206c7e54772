// The sliders, horizontal and vertical; see the header. State: the two record
// arrays, the slider last moved by a drag and the repeat switch.
#include "mui/mui_scrollbar.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_input.h"

_MuiScrollbar mui_scrollbar[MUI_MAX_BOXES];
_MuiVScrollbar mui_vscrollbar[MUI_MAX_BOXES];

namespace {

struct ScrollbarState {
  uint8_t want_repeating = 1;  // jumps and arrow steps arm the press repeat (not from keys)
  int was_dragging = -1;       // the slider last moved by a drag: any box id, -1 none
};
ScrollbarState sb;

constexpr _MuiScrollbar kScrollbarStart = {0, 0, 100, 10, 1, 0, 0, 1.0f};
constexpr _MuiVScrollbar kVScrollbarStart = {0, 0, 100, 10, 1};

// A value that is no number or infinite (a float binding's NaN) goes to min.
double Clamp(double v, double min, double max) {
  if (!std::isfinite(v)) return min;
  return v < min ? min : (v > max ? max : v);
}

// A range the sliders can divide: finite ends, min <= max.
bool GoodRange(double min, double max) { return std::isfinite(min) && std::isfinite(max) && min <= max; }

// Truncated toward zero and held inside int32, so that the cast is defined.
int32_t ToInt32(double v) {
  v = std::trunc(v);
  if (!(v > -2147483648.0)) return INT32_MIN;  // NaN too
  if (v > 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(v);
}

// The write-back rounding: a fraction above .5 rounds up, anything else (a
// negative value too) is truncated.
int32_t RoundForVariable(double v) { return ToInt32(v - std::trunc(v) > 0.5 ? v + 1.0 : v); }

bool IsType(int id, int type) { return MuiIsValidId(id) && mouse_box[id].type == type; }

// The bound variable times its multiplier, as the slider's value; false unbound.
bool ReadBound(const _MouseBox& b, double* value) {
  switch (b.bound_kind) {
    case MUI_BOUND_INT:
      if (!b.bound_int) return false;
      *value = static_cast<double>(*b.bound_int) * b.int_mult;
      return true;
    case MUI_BOUND_LONG:
      if (!b.bound_long) return false;
      *value = static_cast<double>(*b.bound_long) * b.long_mult;
      return true;
    case MUI_BOUND_FLOAT:
      if (!b.bound_float) return false;
      *value = static_cast<double>(*b.bound_float * b.float_mult);
      return true;
    case MUI_BOUND_CHAR:
      if (!b.bound_char) return false;
      *value = static_cast<signed char>(*b.bound_char);
      return true;
  }
  return false;
}

// pos into the bound variable (divided by the multiplier).
void WriteBound(const _MouseBox& b, double pos) {
  switch (b.bound_kind) {
    case MUI_BOUND_INT:
      if (b.bound_int && b.int_mult) *b.bound_int = RoundForVariable(static_cast<float>(pos) / b.int_mult);
      break;
    case MUI_BOUND_LONG:
      if (b.bound_long && b.long_mult) *b.bound_long = RoundForVariable(pos / b.long_mult);
      break;
    case MUI_BOUND_FLOAT:
      if (b.bound_float && b.float_mult != 0.0f) *b.bound_float = static_cast<float>(pos / b.float_mult);
      break;
    case MUI_BOUND_CHAR:
      if (b.bound_char) {
        int32_t v = RoundForVariable(pos);
        if (v > 127 || v < -127) {
          DebugError("MuiScrollbarSetPosDouble", "Position [%6.1f] extends char scrollbar - cropping", pos);
          v = v > 127 ? 127 : -127;
        }
        *b.bound_char = static_cast<char>(v);
      }
      break;
  }
}

void Notify(int id, signed char value) {
  if (MuiIsValidId(id) && mouse_box[id].callback) mouse_box[id].callback(value);
}

// Where a jump from pos goes: a page towards min (dir < 1) or max.
double JumpTarget(double pos, double min, double max, double page, int dir) {
  return Clamp(dir < 1 ? pos - page : pos + page, min, max);
}

// An arrow step: false when the whole step does not fit (the slider stays).
bool StepTarget(double pos, double min, double max, double step, int up, double* target) {
  if (up ? pos > max - step : pos < min + step) return false;
  *target = up ? pos + step : pos - step;
  return true;
}

void ArmRepeat(void (*again)(int, int), int id, int arg) {
  if (sb.want_repeating) MuiSetPressRepeatDetails(nullptr, again, id, arg);
}

// What tells the two kinds apart: the record, the track, the knob's size along
// it, the drag's offset and the setter; the steps below serve both.
struct Horizontal {
  static constexpr int kType = MUI_TYPE_SCROLLBAR;
  static _MuiScrollbar& Record(int id) { return mui_scrollbar[id]; }
  static _MuiSliderTrack Track(const _MouseBox& b) {
    return MuiScrollbarTrack(b.x1, b.w, b.margin[2], b.left_arrow != MUI_ARROW_NONE);
  }
  static int KnobSize() { return mui_std_dim.knob_w; }
  static int& DragExtra() { return dragging_extra_x; }
  static void SetPos(int id, double value, char drag) { MuiScrollbarSetPosDouble(id, value, drag, 0, 1); }
  static void Jump(int id, int dir) { MuiScrollbarJump(id, dir); }
  static void Step(int id, int up) { MuiScrollbarHandleArrowPress(id, up); }
};

struct Vertical {
  static constexpr int kType = MUI_TYPE_VSCROLLBAR;
  static _MuiVScrollbar& Record(int id) { return mui_vscrollbar[id]; }
  // With arrows, inside the vertical margin and the arrows; without, the whole height.
  static _MuiSliderTrack Track(const _MouseBox& b) {
    const int kh = mui_std_dim.knob_h;
    if (b.left_arrow == MUI_ARROW_NONE) return {b.y1, b.h - kh};
    const int m = b.margin[3], ah = mui_std_dim.arrow_h;
    return {b.y1 + m + ah, b.h - kh - 2 * m - 2 * ah};
  }
  static int KnobSize() { return mui_std_dim.knob_h; }
  static int& DragExtra() { return dragging_extra_y; }
  static void SetPos(int id, double value, char) { MuiVScrollbarSetPosDouble(id, value); }
  static void Jump(int id, int dir) { MuiVScrollbarJump(id, dir); }
  static void Step(int id, int up) { MuiVScrollbarHandleArrowPress(id, up); }
};

// The knob's leading edge along the track.
template <class K>
int KnobAt(int id) {
  const auto& r = K::Record(id);
  return MuiScrollbarKnobAt(r.pos, r.min, r.max, K::Track(mouse_box[id]));
}

// The value under a coordinate along the track, clamped.
template <class K>
double ValueAt(int id, int coord) {
  const auto& r = K::Record(id);
  double v = MuiScrollbarValueAtUnclamped(coord, K::KnobSize(), r.min, r.max, K::Track(mouse_box[id]));
  return Clamp(v, r.min, r.max);
}

template <class K>
void Jump(int id, int dir) {
  if (!IsType(id, K::kType)) return;
  const auto& r = K::Record(id);
  K::SetPos(id, JumpTarget(r.pos, r.min, r.max, r.page_step, dir), 0);
  ArmRepeat(K::Jump, id, dir);
}

template <class K>
void Step(int id, int up) {
  if (!IsType(id, K::kType)) return;
  const auto& r = K::Record(id);
  double target;
  if (!StepTarget(r.pos, r.min, r.max, r.arrow_step, up, &target)) return;
  K::SetPos(id, target, 0);
  ArmRepeat(K::Step, id, up);
}

// On the knob a drag starts; elsewhere a jump towards the press.
template <class K>
void Press(int id, int coord) {
  if (!IsType(id, K::kType)) return;
  const int size = K::KnobSize();
  int knob = KnobAt<K>(id);
  if (coord >= knob && coord < knob + size) {
    K::DragExtra() = coord - knob - size / 2;
    dragging = 1;
    return;
  }
  double v = ValueAt<K>(id, coord);
  const auto& r = K::Record(id);
  if (v >= r.min && v <= r.max) Jump<K>(id, v > r.pos ? 1 : -1);
}

template <class K>
void Drag(int id, int coord) {
  if (!IsType(id, K::kType)) {
    dragging = 0;
    return;
  }
  K::SetPos(id, ValueAt<K>(id, coord - K::DragExtra()), 1);
}

// Up and page up a page towards min, down and page down towards max, left and
// right an arrow step. Keys arm no repeat.
template <class K>
void Key(int id, int direction) {
  uint8_t saved = sb.want_repeating;
  sb.want_repeating = 0;
  switch (direction) {
    case MUI_DIR_UP:
    case MUI_DIR_PAGE_UP:
      Jump<K>(id, -1);
      break;
    case MUI_DIR_DOWN:
    case MUI_DIR_PAGE_DOWN:
      Jump<K>(id, 1);
      break;
    case MUI_DIR_LEFT:
      Step<K>(id, 0);
      break;
    case MUI_DIR_RIGHT:
      Step<K>(id, 1);
      break;
  }
  sb.want_repeating = saved;
}

// Text 0 with the value, when the slider shows it.
void WriteValueText(int id) {
  if (!MuiIsValidId(id) || !mui_scrollbar[id].auto_text) return;
  const _MuiScrollbar& r = mui_scrollbar[id];
  float v = MuiScrollbarGetPosFloat(id) * r.text_mult;
  int decimals = (r.auto_text >= 1 && r.auto_text <= 4) ? r.auto_text - 1 : 0;
  MuiDoSetText(id, 1, nullptr);
  char text[MUI_TEXT_SIZE];
  const char* old = mouse_box[id].text[0];
  // A label shortened since it was kept keeps the value text in sight.
  int keep = r.label_len;
  int old_len = static_cast<int>(std::strlen(old));
  if (keep > old_len) keep = old_len;
  if (keep <= 0)
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
  else
    std::snprintf(text, sizeof text, "%.*s%s[%.*f]", keep, old, " ", decimals, v);
  MuiDoSetText(id, 0, text);
  MuiUpdate(id);
}

// Both kinds' set-up fields.
template <class Record>
void StoreValues(Record* r, double min, double max, double page, double arrow) {
  r->min = min;
  r->max = max;
  r->page_step = page;
  r->arrow_step = arrow;
  r->pos = min;
}

// Type and both arrows, set directly: a slider needs no callback for its arrows.
void MakeSlider(int id, int type) {
  _MouseBox& b = mouse_box[id];
  b.type = type;
  b.left_arrow = b.right_arrow = MUI_ARROW_ON;
  MuiBitmapSetArrows(id, MUI_ARROW_ON, MUI_ARROW_ON);
  MuiUpdate(id);
}

}  // namespace

_MuiSliderTrack MuiScrollbarTrack(int x1, int w, int margin, bool with_arrows) {
  const int kw = mui_std_dim.knob_w, aw = mui_std_dim.arrow_w;
  if (with_arrows) return {x1 + margin + aw, w - kw - 2 * margin - 2 * aw};
  return {x1 + margin, w - kw - 2 * margin};
}

int MuiScrollbarKnobAt(double pos, double min, double max, _MuiSliderTrack track) {
  if (max == min || track.length <= 0) return track.start;
  const double at = (pos - min) * track.length / (max - min) + track.start;
  // A position that is no number never becomes an int.
  return std::isnan(at) ? track.start : ToInt32(at);
}

double MuiScrollbarValueAtUnclamped(int coord, int knob_size, double min, double max, _MuiSliderTrack track) {
  // A box narrower than its knob has no track to divide by.
  if (track.length <= 0) return min;
  return min + static_cast<double>(coord - knob_size / 2 - track.start) * (max - min) / track.length;
}

void MuiScrollbarSetValuesFloat(int id, float min, float max, float page, float arrow) {
  if (!MuiCheckId(id, "MuiScrollbarSetValuesFloat") || !GoodRange(min, max)) return;
  MakeSlider(id, MUI_TYPE_SCROLLBAR);
  if (!(page > 0.0f) || !std::isfinite(page)) page = (max - min) / 10.0f;
  if (!(arrow > 0.0f) || !std::isfinite(arrow)) arrow = (max - min) / 100.0f;
  StoreValues(&mui_scrollbar[id], min, max, page, arrow);
}

void MuiScrollbarSetValuesLong(int id, int32_t min, int32_t max, int page, int arrow) {
  if (!MuiCheckId(id, "MuiScrollbarSetValuesLong") || max < min) return;
  MakeSlider(id, MUI_TYPE_SCROLLBAR);
  const int64_t range = static_cast<int64_t>(max) - min;
  StoreValues(&mui_scrollbar[id], min, max, page == 0 ? static_cast<double>(range / 10) : page,
              arrow == 0 ? static_cast<double>(range / 100) : arrow);
}

void MuiScrollbarSetValuesDouble(int id, double min, double max, double page, double arrow) {
  if (!MuiCheckId(id, "MuiScrollbarSetValuesDouble")) return;
  MakeSlider(id, MUI_TYPE_SCROLLBAR);
  if (!GoodRange(min, max)) return;
  StoreValues(&mui_scrollbar[id], min, max, page == 0 || !std::isfinite(page) ? (max - min) / 10 : page,
              arrow == 0 || !std::isfinite(arrow) ? (max - min) / 100 : arrow);
}

void MuiScrollbarSetValues(int id, int min, int max, int page, int arrow) {
  MuiScrollbarSetValuesDouble(id, min, max, page, arrow);
}

void MuiScrollbarSetPosDouble(int id, double value, char drag, char force, char notify) {
  if (!MuiCheckId(id, "MuiScrollbarSetPosDouble")) return;
  if (mouse_box[id].type != MUI_TYPE_SCROLLBAR) {
    DebugError("MuiScrollbarSetPosDouble", "Not a scrollbar [%d]", id);
    return;
  }
  _MuiScrollbar& r = mui_scrollbar[id];
  value = Clamp(value, r.min, r.max);
  if (!force && value == r.pos) {
    if (notify) Notify(id, static_cast<signed char>(drag));
    return;
  }
  r.pos = value;
  WriteValueText(id);
  MuiUpdate(id);
  WriteBound(mouse_box[id], value);
  // Before the callback, which may empty the table.
  if (drag) sb.was_dragging = id;
  if (notify) Notify(id, static_cast<signed char>(drag));
}

void MuiScrollbarSetPos(int id, int value, char notify) { MuiScrollbarSetPosDouble(id, value, 0, 0, notify); }
void MuiScrollbarSetPosLong(int id, int32_t value, char notify) { MuiScrollbarSetPosDouble(id, value, 0, 0, notify); }
void MuiScrollbarSetPosFloat(int id, float value, char notify) { MuiScrollbarSetPosDouble(id, value, 0, 0, notify); }

double MuiScrollbarGetPosDouble(int id) {
  return IsType(id, MUI_TYPE_SCROLLBAR) ? mui_scrollbar[id].pos : -1.0;
}
int MuiScrollbarGetPos(int id) { return ToInt32(MuiScrollbarGetPosDouble(id)); }
int32_t MuiScrollbarGetPosLong(int id) { return ToInt32(MuiScrollbarGetPosDouble(id)); }
float MuiScrollbarGetPosFloat(int id) { return static_cast<float>(MuiScrollbarGetPosDouble(id)); }

void MuiScrollbarRegisterIntVariable(int id, int* var, int mult, char notify) {
  if (MuiRegisterIntVariable(id, var, mult) && var) MuiScrollbarUpdateFromRegisteredVariable(id, notify);
}
void MuiScrollbarRegisterLongVariable(int id, int32_t* var, int32_t mult, char notify) {
  if (MuiRegisterLongVariable(id, var, mult) && var) MuiScrollbarUpdateFromRegisteredVariable(id, notify);
}
void MuiScrollbarRegisterFloatVariable(int id, float* var, float mult, char notify) {
  if (MuiRegisterFloatVariable(id, var, mult) && var) MuiScrollbarUpdateFromRegisteredVariable(id, notify);
}
void MuiScrollbarRegisterCharVariable(int id, char* var, char notify) {
  if (MuiRegisterCharVariable(id, var) && var) MuiScrollbarUpdateFromRegisteredVariable(id, notify);
}

void MuiScrollbarUpdateFromRegisteredVariable(int id, char notify) {
  double value;
  if (MuiIsValidId(id) && ReadBound(mouse_box[id], &value)) MuiScrollbarSetPosDouble(id, value, 0, 0, notify);
}

void MuiScrollbarSetAutoTextFloat(int id, char on, char decimals, char keep_label, float mult) {
  if (!MuiCheckId(id, "MuiScrollbarSetAutoTextFloat")) return;
  _MuiScrollbar& r = mui_scrollbar[id];
  r.label_len = keep_label ? static_cast<int32_t>(std::strlen(mouse_box[id].text[0])) : 0;
  if (decimals > 3) DebugError("MuiScrollbarSetAutoTextFloat", "Decimal places=%d not supported", decimals);
  r.auto_text = on ? static_cast<uint8_t>(decimals + 1) : 0;
  r.text_mult = mult == 0.0f ? 1.0f : mult;
  WriteValueText(id);
}

void MuiScrollbarJump(int id, int dir) { Jump<Horizontal>(id, dir); }

void MuiScrollbarReset(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  mui_scrollbar[id] = kScrollbarStart;
  // A new box in the slot never gets the old slider's end-of-drag call.
  if (sb.was_dragging == id) sb.was_dragging = -1;
}

void MuiScrollbarIncludeStandardButton(int id) {
  if (!IsType(id, MUI_TYPE_SCROLLBAR)) return;
  MuiIncludeStandardBitmap(id, MUI_STD_SCROLLBAR_BUTTON, KnobAt<Horizontal>(id),
                           mouse_box[id].cy - mui_std_dim.knob_h / 2);
}

void MuiScrollbarHandleArrowPress(int id, int right) { Step<Horizontal>(id, right); }

void MuiScrollbarHandlePress(int id, int x) { Press<Horizontal>(id, x); }

void MuiScrollbarHandleDragging(int id, int x) { Drag<Horizontal>(id, x); }

void MuiScrollbarHandleKeyPress(int id, int direction) { Key<Horizontal>(id, direction); }

void MuiScrollbarDraggingOver() {
  int id = sb.was_dragging;
  sb.was_dragging = -1;
  if (IsType(id, MUI_TYPE_SCROLLBAR)) MuiScrollbarSetPosDouble(id, mui_scrollbar[id].pos, 0, 1, 1);
}

namespace {

void VSetUp(int id, double min, double max, double page, double arrow) {
  // No default steps here: a step that is not finite refuses the set-up.
  if (!MuiCheckId(id, "MuiVScrollbarSetValues") || !GoodRange(min, max) || !std::isfinite(page) ||
      !std::isfinite(arrow))
    return;
  MakeSlider(id, MUI_TYPE_VSCROLLBAR);
  StoreValues(&mui_vscrollbar[id], min, max, page, arrow);
}

}  // namespace

void MuiVScrollbarSetValues(int id, int min, int max, int page, int arrow) { VSetUp(id, min, max, page, arrow); }
void MuiVScrollbarSetValuesLong(int id, int32_t min, int32_t max, int page, int arrow) {
  VSetUp(id, min, max, page, arrow);
}
void MuiVScrollbarSetValuesFloat(int id, float min, float max, float page, float arrow) {
  VSetUp(id, min, max, page, arrow);
}
void MuiVScrollbarSetValuesDouble(int id, double min, double max, double page, double arrow) {
  VSetUp(id, min, max, page, arrow);
}

void MuiVScrollbarSetPosDouble(int id, double value) {
  if (!IsType(id, MUI_TYPE_VSCROLLBAR)) return;
  _MuiVScrollbar& r = mui_vscrollbar[id];
  value = Clamp(value, r.min, r.max);
  if (value == r.pos) return;
  r.pos = value;
  MuiUpdate(id);
  WriteBound(mouse_box[id], value);
  Notify(id, -1);
}

void MuiVScrollbarSetPos(int id, int value) { MuiVScrollbarSetPosDouble(id, value); }
void MuiVScrollbarSetPosLong(int id, int32_t value) { MuiVScrollbarSetPosDouble(id, value); }
void MuiVScrollbarSetPosFloat(int id, float value) { MuiVScrollbarSetPosDouble(id, value); }

double MuiVScrollbarGetPosDouble(int id) {
  return IsType(id, MUI_TYPE_VSCROLLBAR) ? mui_vscrollbar[id].pos : -1.0;
}
int MuiVScrollbarGetPos(int id) { return ToInt32(MuiVScrollbarGetPosDouble(id)); }
int32_t MuiVScrollbarGetPosLong(int id) { return ToInt32(MuiVScrollbarGetPosDouble(id)); }

void MuiVScrollbarRegisterIntVariable(int id, int* var, int mult) {
  if (IsType(id, MUI_TYPE_VSCROLLBAR) && MuiRegisterIntVariable(id, var, mult) && var)
    MuiVScrollbarUpdateFromRegisteredVariable(id);
}
void MuiVScrollbarRegisterLongVariable(int id, int32_t* var, int32_t mult) {
  if (IsType(id, MUI_TYPE_VSCROLLBAR) && MuiRegisterLongVariable(id, var, mult) && var)
    MuiVScrollbarUpdateFromRegisteredVariable(id);
}
void MuiVScrollbarRegisterFloatVariable(int id, float* var, float mult) {
  if (IsType(id, MUI_TYPE_VSCROLLBAR) && MuiRegisterFloatVariable(id, var, mult) && var)
    MuiVScrollbarUpdateFromRegisteredVariable(id);
}

void MuiVScrollbarUpdateFromRegisteredVariable(int id) {
  double value;
  if (IsType(id, MUI_TYPE_VSCROLLBAR) && ReadBound(mouse_box[id], &value)) MuiVScrollbarSetPosDouble(id, value);
}

void MuiVScrollbarJump(int id, int dir) { Jump<Vertical>(id, dir); }

void MuiVScrollbarReset(int id) {
  if (id >= 0 && id < MUI_MAX_BOXES) mui_vscrollbar[id] = kVScrollbarStart;
}

void MuiVScrollbarIncludeStandardButton(int id) {
  if (!IsType(id, MUI_TYPE_VSCROLLBAR)) return;
  MuiIncludeStandardBitmap(id, MUI_STD_SCROLLBAR_BUTTON, mouse_box[id].cx - mui_std_dim.knob_w / 2, KnobAt<Vertical>(id));
}

void MuiVScrollbarHandleArrowPress(int id, int down) { Step<Vertical>(id, down); }

void MuiVScrollbarHandlePress(int id, int y) { Press<Vertical>(id, y); }

void MuiVScrollbarHandleDragging(int id, int y) { Drag<Vertical>(id, y); }

void MuiVScrollbarHandleKeyPress(int id, int direction) { Key<Vertical>(id, direction); }

void MuiScrollbarModuleReset() {
  for (_MuiScrollbar& r : mui_scrollbar) r = kScrollbarStart;
  for (_MuiVScrollbar& r : mui_vscrollbar) r = kVScrollbarStart;
  sb = {};
}
