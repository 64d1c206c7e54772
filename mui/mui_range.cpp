// The range slider; see the header. State: mui_range and the drag record.
#include "mui/mui_range.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_input.h"
#include "mui/mui_textures.h"
#include "shell/com_events.h"

// Keeps an interval per box and turns pointer, key and caller input into changes of it. Presses,
// drags and arrow keys end in MuiRangeSetRange, which fits the interval to the limits, stores it,
// then refreshes the text, the bound floats and the callback in that order. A press records the
// part held and its offset in the shared drag record, which later drag calls read. Hit test and
// drawing both take the bar from MuiRangeBarEdges, so what is seen is what can be grabbed.
_MuiRange mui_range[MUI_MAX_BOXES];

namespace {

struct RangeState {
  int mr_was_dragging = -1;  // the range last changed by a drag: any box id, -1 none
  int8_t mr_drag_where = MUI_RANGE_MIDDLE;  // the part held
  // Stays set after a drag ends, so it means something only while the input code's dragging flag
  // is on; ValueAt tests both.
  int32_t mr_dragging_id = -1;
  float mr_drag_start = 0.0f;  // lo minus the value under the pointer at the press
};
RangeState range;

constexpr _MuiRange kRangeStart = {0.0f, 1.0f, 0.25f, 0.75f, 0.1f, 0, 0};

bool IsRange(int id) { return MuiIsValidId(id) && mouse_box[id].type == MUI_TYPE_RANGE; }

float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }

// The factor absorbs float rounding: widening to a minimum of 0.1 can leave a difference a hair
// above 0.1, which must still count as collapsed.
bool Collapsed(const _MuiRange& r) { return r.hi - r.lo <= 1.00001f * r.min_width; }

// The ends as reported: a collapsed interval reports one value for both.
void Reported(const _MuiRange& r, float* lo, float* hi) {
  if (!Collapsed(r)) {
    *lo = r.lo;
    *hi = r.hi;
    return;
  }
  // The middle stands for a collapsed interval, except against a limit. With limits 0 and 1 and a
  // minimum width of 0.1, the interval 0 to 0.1 reports 0, not 0.05; otherwise the limits
  // themselves could never be reported.
  float v = (r.hi - r.lo) * 0.5f + r.lo;
  if (r.lo == r.limit_min)
    v = r.limit_min;
  else if (r.hi == r.limit_max)
    v = r.limit_max;
  *lo = *hi = v;
}

// The value under x, the handle being dragged taken by its inner edge.
float ValueAt(int id, int x) {
  const _MouseBox& b = mouse_box[id];
  const _MuiRange& r = mui_range[id];
  const int m = b.margin[2], e = mui_std_dim.range_knob_w;
  // The track runs between the inner edges of the outermost handle positions, so a held handle is
  // shifted by its width first. For a box from 0 to 120, no margin, handles 10 wide and limits 0
  // to 1, the track is 100 long: x 60 gives 0.5, and so does a held left handle at x 50 or a right
  // one at 70.
  if (dragging && range.mr_dragging_id == id) {
    if (range.mr_drag_where == MUI_RANGE_LEFT_HANDLE) x += e;
    if (range.mr_drag_where == MUI_RANGE_RIGHT_HANDLE) x -= e;
  }
  // A box too narrow for its handles has no track to divide by.
  const int track = b.x2 - b.x1 - 2 * m - 2 * e;
  float v = 0.0f;
  if (track > 0) v = static_cast<float>(x - (b.x1 + m + e)) * (r.limit_max - r.limit_min) / track + r.limit_min;
  return Clamp(v, r.limit_min, r.limit_max);
}

// Text 0 with the reported ends, when the range shows them.
void WriteValueText(int id) {
  const _MuiRange& r = mui_range[id];
  if (!r.auto_text) return;
  MuiDoSetText(id, 1, nullptr);
  // MuiRangeSetAutoText stores the decimals plus one, which leaves 0 free to mean no text.
  int decimals = r.auto_text == 4 ? 3 : (r.auto_text == 3 ? 2 : 1);
  float lo, hi;
  Reported(r, &lo, &hi);
  const char* old = mouse_box[id].text[0];
  int keep = r.label_len;
  int old_len = static_cast<int>(std::strlen(old));
  if (keep > old_len) keep = old_len;  // a label shortened since keeps the ends in sight
  const char* prefix = r.label_len ? " " : "";
  // Built in a separate buffer because old is the very text being replaced. Keeping only the
  // label's length stops earlier values from piling up: "Size" with two decimals gives "Size
  // [0.25,0.75]", and "Size [0.50]" once 0.45 to 0.55 is collapsed.
  char text[MUI_TEXT_SIZE];
  if (Collapsed(r))
    std::snprintf(text, sizeof text, "%.*s%s[%.*f]", keep, old, prefix, decimals, lo);
  else
    std::snprintf(text, sizeof text, "%.*s%s[%.*f,%.*f]", keep, old, prefix, decimals, lo, decimals, hi);
  MuiDoSetText(id, 0, text);
  MuiUpdate(id);
}

void Notify(int id, char drag) {
  if (MuiIsValidId(id) && mouse_box[id].callback) mouse_box[id].callback(static_cast<signed char>(drag));
}

// A new interval of the same width from lo, shifted inside the limits.
void KeepInside(const _MuiRange& r, float* lo, float* hi) {
  // Only one end is tested against its limit, so the width must not exceed the span. With limits 0
  // and 1, the interval 0.95 to 1.15 becomes 0.8 to 1.
  float width = *hi - *lo;
  if (*lo < r.limit_min) {
    *lo = r.limit_min;
    *hi = r.limit_min + width;
  } else if (*hi > r.limit_max) {
    *hi = r.limit_max;
    *lo = r.limit_max - width;
  }
}

}  // namespace

void MuiRangeSetLimits(int id, float min, float max, float width) {
  if (!MuiCheckId(id, "MuiRangeSetLimits")) return;
  if (width == 0.0f) width = (max - min) / 10.0f;
  // Written as a negated whole so that a NaN width, for which the comparison is false, is refused
  // too. Equal limits with width 0 also fail, as 0 is not below 0. Nothing of the box has been
  // changed at this point.
  if (!(std::isfinite(min) && std::isfinite(max) && min <= max && width < max - min)) {
    DebugError("MuiRangeSetLimits", "Bad parameters");
    return;
  }
  _MouseBox& b = mouse_box[id];
  b.type = MUI_TYPE_RANGE;
  b.left_arrow = b.right_arrow = MUI_ARROW_NONE;
  MuiBitmapSetArrows(id, MUI_ARROW_NONE, MUI_ARROW_NONE);
  _MuiRange& r = mui_range[id];
  r.limit_min = min;
  r.limit_max = max;
  r.min_width = width;
  MuiUpdate(id);
}

void MuiRangeSetRange(int id, float a, float b, char drag, char notify) {
  if (!MuiCheckId(id, "MuiRangeSetRange")) return;
  if (!IsRange(id)) {
    DebugError("MuiRangeSetRange", "Not a range [%d]", id);
    return;
  }
  _MuiRange& r = mui_range[id];
  // A value that is no number or infinite (a bound float's NaN) is the lower limit.
  if (!std::isfinite(a)) a = r.limit_min;
  if (!std::isfinite(b)) b = r.limit_min;
  float lo = a < b ? a : b;
  if (lo < r.limit_min) lo = r.limit_min;
  float hi = b < r.limit_max ? b : r.limit_max;
  // The difference can be negative, since lo is not capped at the upper limit. With limits 0 to 1
  // and a minimum of 0.1, a call with 2 and 3 arrives as lo 2 and hi 1; d is 0.55, giving 1.45 to
  // 1.55, and KeepInside shifts that to 0.9 to 1.
  if (hi - lo < r.min_width) {
    float d = (r.min_width - (hi - lo)) * 0.5f;
    lo -= d;
    hi += d;
    KeepInside(r, &lo, &hi);
  }
  // An unchanged interval skips the text and the bound floats but still reaches the callback.
  // MuiRangeDraggingOver depends on this: it passes the stored ends again just to deliver the
  // final drag flag of 0.
  if (lo == r.lo && hi == r.hi) {
    if (notify) Notify(id, drag);
    return;
  }
  // Stored before WriteValueText, which reads the ends back from the record.
  r.lo = lo;
  r.hi = hi;
  WriteValueText(id);
  MuiUpdate(id);
  const _MouseBox& box = mouse_box[id];
  // A multiplier of 0 would divide by zero, so such a binding is not written.
  if (box.bound_kind == MUI_BOUND_TWO_FLOATS && box.bound_float_a && box.bound_float_b && box.float_mult != 0.0f) {
    float rlo, rhi;
    Reported(r, &rlo, &rhi);
    *box.bound_float_a = rlo / box.float_mult;
    *box.bound_float_b = rhi / box.float_mult;
  }
  // Before the callback, which may empty the table.
  if (drag) range.mr_was_dragging = id;
  if (notify) Notify(id, drag);
}

void MuiRangeGetRange(int id, float* lo, float* hi) {
  if (!IsRange(id) || !lo || !hi) return;
  Reported(mui_range[id], lo, hi);
}

void MuiRangeSetAutoText(int id, char on, char decimals, char keep_label) {
  if (!MuiCheckId(id, "MuiRangeSetAutoText")) return;
  _MuiRange& r = mui_range[id];
  // Measured before WriteValueText changes the text. The label must therefore already be in text
  // 0; a value text standing there would be counted as part of it.
  r.label_len = keep_label ? static_cast<int32_t>(std::strlen(mouse_box[id].text[0])) : 0;
  // Logged but not refused: 0 or 4 is stored as 1 or 5, and WriteValueText shows either with one
  // decimal.
  if (decimals < 1 || decimals > 3) DebugError("MuiRangeSetAutoText", "Decimal places=%d not supported", decimals);
  r.auto_text = on ? static_cast<uint8_t>(decimals + 1) : 0;
  WriteValueText(id);
}

void MuiRangeRegisterTwoFloatVariables(int id, float* lo, float* hi, float mult, char notify) {
  // The box table refuses another type.
  if (MuiRegisterTwoFloatVariables(id, lo, hi, mult) && lo && hi) MuiRangeSetRange(id, *lo * mult, *hi * mult, 0, notify);
}

void MuiRangeBarEdges(int id, int* x_lo, int* x_hi) {
  if (!MuiIsValidId(id) || !x_lo || !x_hi) return;
  const _MouseBox& b = mouse_box[id];
  const _MuiRange& r = mui_range[id];
  const int m = b.margin[2], bw = mui_std_dim.range_min_w;
  const float span = r.limit_max - r.limit_min;
  // Equal limits would divide by zero below; the bar then takes its least width at the left
  // margin.
  if (span == 0.0f) {
    *x_lo = b.x1 + m;
    *x_hi = b.x1 + m + bw;
    return;
  }
  // Both ends use one scale and hi adds the least bar width, so the bar never vanishes even when
  // lo equals hi. For a box from 0 to 120, no margin and a least width of 20, 0.25 to 0.75 gives
  // edges 25 and 95. ValueAt subtracts two handle widths instead, so both scales agree when
  // range_min_w is twice range_knob_w.
  const float length = static_cast<float>(b.x2 - b.x1 - 2 * m - bw);
  *x_lo = static_cast<int>(length * (r.lo - r.limit_min) / span + static_cast<float>(b.x1 + m));
  *x_hi = static_cast<int>(length * (r.hi - r.limit_min) / span + static_cast<float>(b.x1 + m + bw));
}

int MuiRangePlaceAt(int id, int x) {
  if (!MuiIsValidId(id)) return MUI_RANGE_LEFT_OF_BOX;
  const _MouseBox& b = mouse_box[id];
  const int e = mui_std_dim.range_knob_w;
  int x_lo = 0, x_hi = 0;
  MuiRangeBarEdges(id, &x_lo, &x_hi);
  if (x < b.x1) return MUI_RANGE_LEFT_OF_BOX;
  if (x >= b.x2) return MUI_RANGE_RIGHT_OF_BOX;
  if (x < x_lo) return MUI_RANGE_TRACK_LEFT;
  // Tested before the right handle, so the left one wins where a short bar makes them overlap.
  if (x < x_lo + e) return MUI_RANGE_LEFT_HANDLE;
  if (x >= x_hi) return MUI_RANGE_TRACK_RIGHT;
  if (x >= x_hi - e) return MUI_RANGE_RIGHT_HANDLE;
  return MUI_RANGE_MIDDLE;
}

int MuiRangeDrawParts(int id, _MuiRangeDrawPart parts[5]) {
  if (!MuiIsValidId(id) || !mouse_box[id].shown) return 0;
  const _MouseBox& b = mouse_box[id];
  const int e = mui_std_dim.range_knob_w, kh = mui_std_dim.knob_h;
  int x_lo = 0, x_hi = 0;
  MuiRangeBarEdges(id, &x_lo, &x_hi);
  if (x_hi <= x_lo || kh < 1) return 0;
  const int y = b.cy - kh / 2;
  int n = 0;
  // The texture is cut into quarters: the outer ones make the handles, the inner two stretch over
  // what lies between. With edges 25 and 95 and handles of 10, the middle starts at 35 and is 50
  // wide. It is dropped when the handles fill the bar.
  if (x_hi - x_lo > 2 * e) parts[n++] = {MUI_STD_SCROLLBAR_BUTTON, x_lo + e, y, x_hi - x_lo - 2 * e, kh, 0.25f, 0.75f};
  if (e > 0) {
    parts[n++] = {MUI_STD_SCROLLBAR_BUTTON, x_lo, y, e, kh, 0.0f, 0.25f};
    parts[n++] = {MUI_STD_SCROLLBAR_BUTTON, x_hi - e, y, e, kh, 0.75f, 1.0f};
  }
  // The arrows are inset by 2 on every side, so 5 is the smallest size that leaves them one unit.
  if (e >= 5 && kh >= 5) {
    parts[n++] = {MUI_STD_LEFT_ARROW, x_lo + 2, y + 2, e - 4, kh - 4, 0.0f, 1.0f};
    parts[n++] = {MUI_STD_RIGHT_ARROW, x_hi - e + 2, y + 2, e - 4, kh - 4, 0.0f, 1.0f};
  }
  return n;
}

void MuiRangeReset(int id) {
  // Tests the array bounds, not MuiIsValidId, so a slot can be reset whether or not it counts as a
  // valid box.
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  mui_range[id] = kRangeStart;
  // A new box in the slot never gets the old range's end-of-drag call.
  if (range.mr_was_dragging == id) range.mr_was_dragging = -1;
}

void MuiRangeDrawButton(int id) {
  _ComGlDxTexture* knob = nullptr;
  MuiTextureGetStandardTexturePointer(MUI_STD_SCROLLBAR_BUTTON, MUI_STATE_NORMAL, &knob, nullptr);
  if (!knob) return;
  _MuiRangeDrawPart parts[5];
  int n = MuiRangeDrawParts(id, parts);
  if (n == 0) return;
  MuiBitmapSetupBlendingForStandardButtons();
  for (int i = 0; i < n; i++) {
    const _MuiRangeDrawPart& p = parts[i];
    _ComGlDxTexture* tex = nullptr;
    MuiTextureGetStandardTexturePointer(p.tex, MUI_STATE_NORMAL, &tex, nullptr);
    if (!tex) continue;
    ComGlTexturePositionFloatRatioed(tex, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
                                     static_cast<float>(p.h));
    ComGlTextureDrawPart(tex, p.u0, 0.0f, p.u1, 1.0f);
  }
  MuiBitmapTurnOffBlendingForStandardButtons();
}

void MuiRangeHandleMousePress(int id, int x) {
  if (!IsRange(id)) return;
  int where = MuiRangePlaceAt(id, x);
  // Relies on the enum's order: the two handles and the middle are the values -1 to 1.
  if (where < MUI_RANGE_LEFT_HANDLE || where > MUI_RANGE_RIGHT_HANDLE) return;
  range.mr_drag_where = static_cast<int8_t>(where);
  // Keeps the grabbed point under the pointer. With lo 0.25 and a press at value 0.4 this is
  // -0.15, so moving to 0.5 puts lo at 0.35.
  range.mr_drag_start = mui_range[id].lo - ValueAt(id, x);
  dragging = 1;
  range.mr_dragging_id = id;
  // Runs the first drag step at once, so the drag record must be complete before this call.
  MuiRangeHandleDragging(id, x);
}

void MuiRangeHandleDragging(int id, int x) {
  if (!IsRange(id)) {
    dragging = 0;
    return;
  }
  const _MuiRange& r = mui_range[id];
  float v = ValueAt(id, x);
  switch (range.mr_drag_where) {
    case MUI_RANGE_LEFT_HANDLE:
      // A handle pushes the other end along rather than closing the interval below its minimum:
      // with hi 0.75 and a minimum of 0.1, dragging the left one to 0.7 moves hi to 0.8.
      MuiRangeSetRange(id, v, r.hi - v < r.min_width ? v + r.min_width : r.hi, 1, 1);
      break;
    case MUI_RANGE_RIGHT_HANDLE:
      MuiRangeSetRange(id, v - r.lo < r.min_width ? v - r.min_width : r.lo, v, 1, 1);
      break;
    case MUI_RANGE_MIDDLE: {
      float lo = v + range.mr_drag_start, hi = lo + (r.hi - r.lo);
      // Shifting first preserves the width. At limits 0 to 1, 0.8 to 1.3 becomes 0.5 to 1;
      // MuiRangeSetRange alone would cut it to 0.8 to 1.
      KeepInside(r, &lo, &hi);
      MuiRangeSetRange(id, lo, hi, 1, 1);
      break;
    }
  }
}

void MuiRangeHandleKeyPress(int id, int direction) {
  if (!IsRange(id)) return;
  const _MuiRange& r = mui_range[id];
  const float s = (r.limit_max - r.limit_min) / 100.0f;
  switch (direction) {
    case MUI_DIR_UP:
      // Two zeros ask for the narrowest interval as near 0 as the limits allow: with a minimum of
      // 1, limits 10 to 20 give 10 to 11.
      MuiRangeSetRange(id, 0.0f, 0.0f, 0, 1);
      break;
    case MUI_DIR_DOWN: {
      float width = r.hi - r.lo;
      float lo = r.limit_min + (r.limit_max - r.limit_min - width) * 0.5f;
      MuiRangeSetRange(id, lo, lo + width, 0, 1);
      break;
    }
    case MUI_DIR_LEFT:
    case MUI_DIR_RIGHT: {
      float d = direction == MUI_DIR_LEFT ? -s : s;
      // Control moves the low end alone, shift the high end; control wins when both are held.
      if (key_down[CME_KEY_CONTROL] >= 2)
        MuiRangeSetRange(id, r.lo + d, r.hi, 0, 1);
      else if (key_down[CME_KEY_SHIFT] >= 2)
        MuiRangeSetRange(id, r.lo, r.hi + d, 0, 1);
      else
        MuiRangeSetRange(id, r.lo + d, r.hi + d, 0, 1);
      break;
    }
  }
}

void MuiRangeDraggingOver() {
  int id = range.mr_was_dragging;
  // Cleared before the call, so a callback that changes the record is not overwritten afterwards.
  range.mr_was_dragging = -1;
  if (IsRange(id)) MuiRangeSetRange(id, mui_range[id].lo, mui_range[id].hi, 0, 1);
}

void MuiRangeModuleReset() {
  for (_MuiRange& r : mui_range) r = kRangeStart;
  // Restores the member initialisers, so the ids return to -1, not 0.
  range = {};
}
