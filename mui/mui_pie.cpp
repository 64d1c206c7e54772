// The pie chart; see the header. State: mui_pie.
#include "mui/mui_pie.h"

#include "graphics/com_gl_misc.h"
#include "mui/mui.h"

#include <algorithm>
#include <cmath>

// Lays a value out as a slice built from three coloured triangle lists per box. Setters and the
// bound variable only change the record; MuiPieUpdatePositions turns it into vertices, and
// MuiPieDraw draws the lists as they stand. A change of value, colour, box size or standard
// dimensions therefore shows only after a new layout. Lists are created by the first layout and
// given back by MuiPieReleaseTextures.
_MuiPie mui_pie[MUI_MAX_BOXES];

namespace {

// The layers in drawing order, with their switch in pie_layers (value, rest, back).
enum { kBack = 0, kValue = 1, kRest = 2 };
// Maps a layer to its place in pie_layers: kBack reads entry 2, kValue entry 0, kRest entry 1.
constexpr int kSwitchOf[3] = {2, 0, 1};

_ComGlDxTriangleList* ListOf(_MuiPie* p, int layer) {
  return layer == kBack ? &p->back_list : layer == kValue ? &p->value_list : &p->rest_list;
}

const float* ColourOf(const _MuiPie* p, int layer) {
  return layer == kBack ? p->back_colour : layer == kValue ? p->value_colour : p->rest_colour;
}

bool LayerOn(int layer) { return mui_std_dim.pie_layers[kSwitchOf[layer]] != 0; }

void SetColour(float* out, float r, float g, float b) {
  if (r < 0) return;
  out[0] = r;
  out[1] = g;
  out[2] = b;
}

// The bound float variable times its multiplier, held in 0..total.
void ReadBoundValue(int id) {
  const _MouseBox& b = mouse_box[id];
  if (b.bound_kind != MUI_BOUND_FLOAT || !b.bound_float) return;
  _MuiPie& p = mui_pie[id];
  const float v = *b.bound_float * b.float_mult;
  // With a total of 50 and a multiplier of 100, a variable of 0.3 gives 30, 0.8 gives 80 and is
  // held at 50, and -1 gives 0.
  p.value = v > p.total ? p.total : v > 0 ? v : 0;  // NaN gives 0
}

}  // namespace

void MuiPieSetValuesFloat(int id, float value, float total) {
  if (!MuiCheckId(id, "MuiPieSetValuesFloat")) return;
  // Written as a condition that must hold, so that a NaN in either number fails it too.
  if (!(value >= 0 && value <= total && total > 0)) return;
  mouse_box[id].type = MUI_TYPE_PIE;
  mui_pie[id].value = value;
  mui_pie[id].total = total;
  MuiPieUpdatePositions(id);
}

void MuiPieSetColours(int id, float vr, float vg, float vb, float rr, float rg, float rb, float br, float bg,
                      float bb) {
  if (!MuiCheckId(id, "MuiPieSetColours")) return;
  _MuiPie& p = mui_pie[id];
  SetColour(p.value_colour, vr, vg, vb);
  SetColour(p.rest_colour, rr, rg, rb);
  SetColour(p.back_colour, br, bg, bb);
  MuiPieUpdatePositions(id);
}

void MuiPieRegisterFloatVariable(int id, float* var, float mult) {
  if (!MuiRegisterFloatVariable(id, var, mult) || !var) return;
  // A box that is not a pie yet keeps the binding, but its value is not read here.
  if (mouse_box[id].type != MUI_TYPE_PIE) return;
  ReadBoundValue(id);
  MuiPieUpdatePositions(id);
}

void MuiPieUpdateFromRegisteredVariable(int id, char) {
  if (!MuiCheckId(id, "MuiPieUpdateFromRegisteredVariable")) return;
  ReadBoundValue(id);
  MuiPieUpdatePositions(id);
}

// Changes the record only; the lists keep their old vertices and colours until the next layout.
void MuiPieReset(int id) {
  if (!MuiCheckId(id, "MuiPieReset")) return;
  _MuiPie& p = mui_pie[id];
  p.value = 0.5f;
  p.total = 1;
  const float* c = mui_std_dim.pie_colours;
  std::copy(c, c + 3, p.value_colour);
  std::copy(c + 3, c + 6, p.rest_colour);
  std::copy(c + 6, c + 9, p.back_colour);
}

void MuiPieUpdatePositions(int id) {
  if (!MuiIsValidId(id) || mouse_box[id].type != MUI_TYPE_PIE) return;
  _MuiPie& p = mui_pie[id];
  // If a list cannot be created the layout ends before any vertex is written; lists already
  // created are kept for the next try.
  for (int layer = 0; layer < 3; layer++)
    if (!ListOf(&p, layer)->created &&
        !ComGlTriangleListCreate(ListOf(&p, layer), COM_GL_TRIANGLE_LIST_COLOUR, nullptr, MUI_PIE_TRIANGLES))
      return;
  const _MouseBox& b = mouse_box[id];
  const _MuiStandardDimensions& d = mui_std_dim;
  const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
  const float cx = static_cast<float>(b.cx), cy = static_cast<float>(b.cy);
  constexpr float kPi = 3.14159265358979f;
  for (int layer = 0; layer < 3; layer++) {
    if (!LayerOn(layer)) continue;
    float rx = w / 2, ry = h / 2;
    if (d.pie_inset != 0) {
      // Inset and ring are fractions of the full box size, not of the radius. A width of 100 with
      // inset 0.1 gives a back radius of 40; a ring of 0.05 then takes value and rest to 35,
      // leaving 5 of the back disc visible round them.
      rx = w / 2 - w * d.pie_inset;
      ry = h / 2 - h * d.pie_inset;
    }
    if (d.pie_ring != 0 && layer != kBack) {
      rx -= w * d.pie_ring;
      ry -= h * d.pie_ring;
    }
    // Large fractions would make a radius negative and mirror the disc, so it stops at 1.
    rx = std::max(rx, 1.0f);
    ry = std::max(ry, 1.0f);
    // Rest and back are full discs. A value of 0.25 of 1 sweeps a quarter turn; a total of 0
    // sweeps nothing instead of dividing by it.
    const float sweep = layer != kValue ? 2 * kPi : p.total > 0 ? 2 * kPi * p.value / p.total : 0;
    _ComGlDxTriangleList* list = ListOf(&p, layer);
    const float* c = ColourOf(&p, layer);
    for (int t = 0; t < MUI_PIE_TRIANGLES; t++) {
      // The added quarter turn puts the start at the left: sine 1 and cosine 0 give (cx - rx, cy).
      // A quarter slice ends at half a turn, which is (cx, cy - ry), the top.
      const float a0 = static_cast<float>(t) * sweep / MUI_PIE_TRIANGLES + kPi / 2;
      const float a1 = static_cast<float>(t + 1) * sweep / MUI_PIE_TRIANGLES + kPi / 2;
      ComGlTriangleListSetPositionsRatioed(list, static_cast<unsigned>(t), cx - rx * std::sin(a0),
                                           cy + ry * std::cos(a0), 0, cx - rx * std::sin(a1), cy + ry * std::cos(a1),
                                           0, cx, cy, 0);
      ComGlTriangleListSetColour(list, static_cast<unsigned>(t), c[0], c[1], c[2], 1);
    }
  }
}

void MuiPieDraw(int id) {
  if (!MuiIsValidId(id) || mouse_box[id].type != MUI_TYPE_PIE) return;
  _MuiPie& p = mui_pie[id];
  const bool blend = mui_std_dim.pie_blend >= 0;
  if (blend) ComGlMiscEnableBlendingType(mui_std_dim.pie_blend);
  for (int layer : {kBack, kRest, kValue})
    if (LayerOn(layer)) ComGlTriangleListSetupAndDraw(ListOf(&p, layer));
  if (blend) ComGlMiscDisableBlending();
}

void MuiPiePre3dInit() {
  for (_MuiPie& p : mui_pie) p = {};
}

void MuiPieLoadTextures() {}

void MuiPieReleaseTextures() {
  for (_MuiPie& p : mui_pie) {
    ComGlTriangleListRelease(&p.value_list);
    ComGlTriangleListRelease(&p.rest_list);
    ComGlTriangleListRelease(&p.back_list);
  }
}
