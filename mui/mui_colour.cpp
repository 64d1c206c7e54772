// The colour picker; see the header. State: mui_colour, the selected bar, the
// drag's offset and the picker last changed by a drag.
#include "mui/mui_colour.h"

#include <cmath>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "shell/com_events.h"

// Each picker holds its colour twice, as components in rgb and as slider positions in bar, and
// sets, click steps and drags change both together before the bound variable is written. A press
// chooses the bar and either steps it or starts a drag; the drag handler then relies on the bar
// and pointer offset which that press left behind. Those two values are shared by all pickers, so
// one drag can run at a time. MuiColourDraggingOver closes a drag with a final callback, but only
// if the drag changed something.
_MuiColour mui_colour[MUI_MAX_BOXES];

namespace {

struct ColourState {
  int col_selected = 0;        // the bar last pressed: 0 red, 1 green, 2 blue
  int mc_dragging_extra = 0;   // the pointer's offset from the knob's centre while dragging
  int was_dragging = -1;       // the picker last changed by a drag: any box id, -1 none
};
ColourState colour;

constexpr _MuiScrollbar kBarStart = {0, 0, 1, 0.1, 0.01, 0, 0, 1.0f};
constexpr _MuiColour kColourStart = {{127, 127, 127}, {kBarStart, kBarStart, kBarStart}, 1.0f, 0.0f};

double Clamp(double v, double min, double max) { return v < min ? min : (v > max ? max : v); }

bool Bound(const _MouseBox& b) { return b.bound_kind == MUI_BOUND_FLOAT3 && b.bound_float3; }

void Notify(int id, signed char value) {
  if (MuiIsValidId(id) && mouse_box[id].callback) mouse_box[id].callback(value);
}

// Presses and drags use the slider geometry of the whole box (the knobs are
// drawn on the box narrowed by 3 at each side).
_MuiSliderTrack PressTrack(const _MouseBox& b) {
  return MuiScrollbarTrack(b.x1, b.w, b.margin[2], b.left_arrow != MUI_ARROW_NONE);
}

void StartDrag(int x, int knob_x) {
  // A knob 10 wide at 40, pressed at 43, gives 43 - 40 - 5 = -2. The drag handler subtracts this,
  // turning the pointer back into the knob's centre at 45, so a knob grabbed off centre does not
  // jump.
  colour.mc_dragging_extra = x - knob_x - mui_std_dim.knob_w / 2;
  dragging = 1;
}

}  // namespace

void MuiColourSetFloat(int id, float r, float g, float b, char notify) {
  if (!MuiCheckId(id, "MuiColourSetFloat")) return;
  _MuiColour& c = mui_colour[id];
  float v[3] = {r, g, b};
  if (Bound(mouse_box[id])) {
    // Avoids a division by zero. The replacement is stored in the record so that converting back
    // uses the same factor.
    if (c.mult == 0.0f) c.mult = 0.0001f;
    // A component that is no number or infinite (a bound float's NaN) is 0.
    for (float& x : v) {
      // The inverse of component x mult + offset: with mult 255 and offset 0 a variable of 127.5
      // becomes 0.5.
      x = (x - c.offset) / c.mult;
      if (!std::isfinite(x)) x = 0.0f;
    }
  } else {
    // All three are checked before anything is stored, so a refused colour leaves the record
    // whole. The negated test also catches NaN, for which both comparisons are false.
    for (float x : v)
      if (!(x >= 0.0f && x <= 1.0f)) {
        DebugError("MuiColourSetFloat", "invalid col R:%f G:%f B:%f (ID: %d)", r, g, b, id);
        return;
      }
  }
  for (int i = 0; i < 3; i++) {
    c.rgb[i] = v[i];
    // Range and steps go back to their start values along with the position.
    c.bar[i] = kBarStart;
    c.bar[i].pos = v[i];
  }
  // Also writes to the variable the values may have come from: a component forced to 0 leaves the
  // variable holding the offset.
  MuiColourUpdateFloatVar(id);
  if (notify) Notify(id, 0);
  MuiUpdate(id);
}

void MuiColourSet(int id, int r, int g, int b, char notify) {
  MuiColourSetFloat(id, static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                    static_cast<float>(b) / 255.0f, notify);
}

void MuiColourGetFloat(int id, float* r, float* g, float* b) {
  if (!MuiCheckId(id, "MuiColourGetFloat")) return;
  const _MuiColour& c = mui_colour[id];
  float* out[3] = {r, g, b};
  for (int i = 0; i < 3; i++)
    if (out[i]) *out[i] = c.rgb[i] * c.mult + c.offset;
}

void MuiColourGet(int id, int* r, int* g, int* b) {
  float v[3] = {0, 0, 0};
  MuiColourGetFloat(id, &v[0], &v[1], &v[2]);
  // MuiColourGetFloat has already logged a bad id; the caller's integers are left untouched.
  if (!MuiIsValidId(id)) return;
  int* out[3] = {r, g, b};
  for (int i = 0; i < 3; i++)
    if (out[i]) *out[i] = static_cast<int>(v[i]);
}

void MuiColourRegisterFloat3VariableMult(int id, _MuiFloat3* var, float mult, float offset) {
  if (!var) {
    DebugError("MuiColourRegisterFloat3VariableMult", "Var not set");
    return;
  }
  MuiRegisterFloat3Variable(id, var);  // a box of another type is logged there; the rest still runs
  if (!MuiIsValidId(id)) return;
  // Factor and offset must be stored before MuiColourSetFloat, which converts the variable's
  // values with them.
  mui_colour[id].mult = mult == 0.0f ? 0.00001f : mult;
  mui_colour[id].offset = offset;
  MuiColourSetFloat(id, var->r, var->g, var->b, 0);
}

void MuiColourRegisterFloat3Variable(int id, _MuiFloat3* var) { MuiColourRegisterFloat3VariableMult(id, var, 1, 0); }

void MuiColourUpdateFromFloatVar(int id, char notify) {
  if (!MuiIsValidId(id) || !Bound(mouse_box[id])) return;
  const _MuiFloat3& v = *mouse_box[id].bound_float3;
  // The components go by value, so the write to the same variable during the set cannot disturb
  // them.
  MuiColourSetFloat(id, v.r, v.g, v.b, notify);
}

void MuiColourUpdateFloatVar(int id) {
  if (!MuiIsValidId(id) || !Bound(mouse_box[id])) return;
  const _MuiColour& c = mui_colour[id];
  _MuiFloat3& v = *mouse_box[id].bound_float3;
  v.r = c.rgb[0] * c.mult + c.offset;
  v.g = c.rgb[1] * c.mult + c.offset;
  v.b = c.rgb[2] * c.mult + c.offset;
}

void MuiColourBarGeometry(int id, int bar, _MuiColourBar* out) {
  if (!MuiIsValidId(id) || bar < 0 || bar > 2 || !out) return;
  const _MouseBox& b = mouse_box[id];
  // Integer division: a height of 64 gives rows of 20 at y1 + 2, + 22 and + 42, and at 66 the rows
  // are still 20 with the spare units left at the bottom.
  const int rh = (b.h - 4) / 3;
  out->x = b.x1 + 3;
  out->y = b.y1 + 2 + bar * rh;
  out->w = b.w - 6;
  out->h = rh;
  const _MuiScrollbar& r = mui_colour[id].bar[bar];
  _MuiSliderTrack track = MuiScrollbarTrack(out->x, out->w, b.margin[2], b.left_arrow != MUI_ARROW_NONE);
  out->knob_x = MuiScrollbarKnobAt(r.pos, r.min, r.max, track);
}

void MuiColourReset(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  mui_colour[id] = kColourStart;
  // A new box in the slot never gets the old picker's end-of-drag call.
  if (colour.was_dragging == id) colour.was_dragging = -1;
}

void MuiColourDraw(int id) {
  if (!MuiIsValidId(id) || !mouse_box[id].shown) return;
  const _MouseBox& b = mouse_box[id];
  MuiRenderDrawButton(id);
  // The bars are drawn with first + i, which relies on the red, green and blue textures having
  // consecutive numbers in that order, in the disabled set as well.
  const int first = b.active ? MUI_STD_COLOUR_RED : MUI_STD_COLOUR_RED_DIS;
  const int state = b.highlighted ? 1 : 0;
  char segmented = 0;
  // Asked once, for the red texture, and applied to all three bars.
  MuiTextureGetStandardTexturePointer(first, state, nullptr, &segmented);
  for (int i = 0; i < 3; i++) {
    _MuiColourBar bar;
    MuiColourBarGeometry(id, i, &bar);
    _ComGlDxTexture* tex = nullptr;
    MuiTextureGetStandardTexturePointer(first + i, state, &tex, nullptr);
    MuiTexturesDrawTexture(tex, bar.x, bar.y, bar.w, bar.h, segmented);
    if (mui_std_dim.knob_w > 0)
      MuiBitmapDrawStandardButton(MUI_STD_SCROLLBAR_BUTTON, bar.knob_x, bar.y + 1, mui_std_dim.knob_w, bar.h - 2, 1);
  }
}

void MuiColourHandleMousePress(int id, int x, int y) {
  if (!MuiIsValidId(id) || !mouse_box[id].active || !mouse_box[id].shown) return;
  const _MouseBox& b = mouse_box[id];
  // Compares tripled offsets with the height to avoid rounding: at height 64, offset 21 gives 63
  // and bar 0, 22 gives 66 and bar 1, 43 gives 129 and bar 2. The whole height counts, including
  // the edges above and below the drawn rows.
  const int third = 3 * (y - b.y1);
  const int bar = third < b.h ? 0 : (third >= 2 * b.h ? 2 : 1);
  colour.col_selected = bar;
  _MuiColour& c = mui_colour[id];
  _MuiScrollbar& r = c.bar[bar];
  const _MuiSliderTrack track = PressTrack(b);
  const int knob = MuiScrollbarKnobAt(r.pos, r.min, r.max, track);
  if (x >= knob && x < knob + mui_std_dim.knob_w) {
    StartDrag(x, knob);
    return;
  }
  double v = MuiScrollbarValueAtUnclamped(x, mui_std_dim.knob_w, r.min, r.max, track);
  // A click beyond the ends of the track changes nothing.
  if (v < r.min || v > r.max) return;
  if (v == r.pos) {
    StartDrag(x, knob);
    return;
  }
  // One page towards the click, even if that passes it: from 0.5 a click at 0.8 or at 0.52 gives
  // 0.6. From 0.95 upwards the clamp stops at 1.
  r.pos = Clamp(v > r.pos ? r.pos + r.page_step : r.pos - r.page_step, r.min, r.max);
  c.rgb[bar] = static_cast<float>(r.pos);
  MuiColourUpdateFloatVar(id);
  MuiUpdate(id);
  Notify(id, 0);
}

void MuiColourHandleDragging(int id, int x) {
  if (!MuiIsValidId(id)) {
    dragging = 0;
    return;
  }
  const _MouseBox& b = mouse_box[id];
  if (!b.active || !b.shown || b.type != MUI_TYPE_COLOUR) return;
  const int bar = colour.col_selected;
  _MuiColour& c = mui_colour[id];
  _MuiScrollbar& r = c.bar[bar];
  // Narrowed to float before the tests so that a pointer that has not moved compares equal to the
  // stored component and causes no update or callback.
  float v = static_cast<float>(
      MuiScrollbarValueAtUnclamped(x - colour.mc_dragging_extra, mui_std_dim.knob_w, r.min, r.max, PressTrack(b)));
  // Past either end the component stays at the last value reached inside.
  if (v < r.min || v > r.max || v == c.rgb[bar]) return;
  // Taken before r.pos is overwritten, since Shift applies the same change to the other bars.
  const double delta = v - r.pos;
  c.rgb[bar] = v;
  r.pos = v;
  if (key_down[CME_KEY_SHIFT] >= 2) {
    for (int i = 0; i < 3; i++) {
      if (i == bar) continue;
      // If red goes from 0.4 to 0.5, blue goes from 0.2 to 0.3 but green at 0.95 stops at 1, so
      // the distances between the bars can shrink at the ends.
      c.bar[i].pos = Clamp(c.bar[i].pos + delta, c.bar[i].min, c.bar[i].max);
      c.rgb[i] = static_cast<float>(c.bar[i].pos);
    }
  }
  MuiColourUpdateFloatVar(id);
  MuiUpdate(id);
  // Before the callback, which may empty the table.
  colour.was_dragging = id;
  Notify(id, 1);
}

void MuiColourDraggingOver() {
  int id = colour.was_dragging;
  // Cleared before the callback so that a drag is reported as ended once. The type test below
  // skips a slot that now holds another kind of box.
  colour.was_dragging = -1;
  if (MuiIsValidId(id) && mouse_box[id].type == MUI_TYPE_COLOUR) Notify(id, 0);
}

void MuiColourModuleReset() {
  for (_MuiColour& c : mui_colour) c = kColourStart;
  colour = {};
}
