// The line graph; see the header. The layout writes every triangle in virtual
// units (through the lists' ratioed setters); the ticks are one base tick per
// axis drawn again at each mark, moved by the mark's offset in the lists'
// normalised space (x / 320, -y / 240). State: mui_graph.
#include "mui/mui_graph.h"

#include "core/com_debug.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui.h"
#include "mui/mui_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Each record holds the axis ranges, one value per horizontal mark, the style and three triangle
// lists, for axes, ticks and line. MuiGraphUpdatePositions turns the record and the box's
// rectangle into triangles, and MuiGraphDraw only submits what was laid out, then adds the labels.
// Both skip a box whose type is not a graph, a type MuiGraphSetMarks gives it. Setting marks,
// values or colours lays out again at once, while MuiGraphSetStyle and MuiGraphReset only store,
// so new widths show after the next layout.
_MuiGraph mui_graph[MUI_MAX_BOXES];

namespace {

constexpr int kHorz = 0, kVert = 1;
// One limit for three places: MuiGraphSetMarks crops to it, and the tick layout and DrawTicks both
// skip an axis above it.
constexpr int kMaxDrawnMarks = MUI_GRAPH_MAX_MARKS - 1;

// A valid id whose box is a graph.
_MuiGraph* GraphBox(int id) {
  return MuiIsValidId(id) && mouse_box[id].type == MUI_TYPE_GRAPH ? &mui_graph[id] : nullptr;
}

// A rectangle x0..x1 by y0..y1 as triangles n and n + 1, clockwise on the screen.
void Rect(_ComGlDxTriangleList* list, unsigned n, float x0, float y0, float x1, float y1, const float* rgb) {
  // The two triangles share the diagonal from x0, y0 to x1, y1, and each rectangle takes two
  // consecutive slots, so callers number them 0, 2 and so on.
  ComGlTriangleListSetPositionsRatioed(list, n, x0, y0, 0, x1, y0, 0, x1, y1, 0);
  ComGlTriangleListSetPositionsRatioed(list, n + 1, x0, y0, 0, x1, y1, 0, x0, y1, 0);
  ComGlTriangleListSetColour(list, n, rgb[0], rgb[1], rgb[2], 1);
  ComGlTriangleListSetColour(list, n + 1, rgb[0], rgb[1], rgb[2], 1);
}

char EnsureList(_ComGlDxTriangleList* list, unsigned count) {
  // For lists of fixed size, which are created once and then overwritten; the line's list depends
  // on the number of marks and is made anew at each layout.
  return list->created ? 1 : ComGlTriangleListCreate(list, COM_GL_TRIANGLE_LIST_COLOUR, nullptr, count);
}

void SetColour(float* out, float r, float g, float b) {
  // Red alone decides: a negative red keeps the whole old colour, whatever green and blue are.
  if (r < 0) return;
  out[0] = r;
  out[1] = g;
  out[2] = b;
}

// The line's segments from mark i to i + 1, as a band line_width thick or as the
// area down to the axis.
void LayLine(_MuiGraph* g, float left, float right, float top, float bottom) {
  const int n = g->axis[kHorz].num_marks;
  const float aw = g->axis_width;
  const float vmin = g->axis[kVert].min, yr = g->axis[kVert].max - vmin;
  const float base = bottom - aw, H = base - top, hl = g->line_width / 2;
  const float* c = g->line_colour;
  // Spreads n marks over n - 1 gaps from the inner side of the vertical axis to the right edge:
  // left 10, right 112, axis 2 and 5 marks give 12, 37, 62, 87, 112. It needs n of at least 2,
  // which the caller checks.
  auto x_of = [&](int i) { return static_cast<float>(i) * (right - left - aw) / static_cast<float>(n - 1) + left + aw; };
  for (int i = 0; i + 1 < n; i++) {
    const float xa = x_of(i), xb = x_of(i + 1);
    const unsigned t = static_cast<unsigned>(2 * i);
    if (!g->fill) {
      // The height is reduced by half a line at each end so that a thick line stays inside the
      // plot. With base 100, top 0, half width 2 and a range of 0..100, value 0 lies at 98, 50 at
      // 50 and 100 at 2. An empty range puts the line at the bottom instead of dividing by zero.
      const float ya = yr > 0 ? base - hl - (g->point[i] - vmin) / yr * (H - 2 * hl) : base - hl;
      const float yb = yr > 0 ? base - hl - (g->point[i + 1] - vmin) / yr * (H - 2 * hl) : base - hl;
      // The thickness is measured vertically, so neighbouring segments share their end points
      // exactly and a steep segment looks thinner.
      ComGlTriangleListSetPositionsRatioed(&g->line, t, xa, ya + hl, 0, xa, ya - hl, 0, xb, yb - hl, 0);
      ComGlTriangleListSetPositionsRatioed(&g->line, t + 1, xa, ya + hl, 0, xb, yb - hl, 0, xb, yb + hl, 0);
    } else {
      // The area has no outline to make room for, so values use the full height, from the axis to
      // the top.
      const float ya = yr > 0 ? base - (g->point[i] - vmin) / yr * H : base;
      const float yb = yr > 0 ? base - (g->point[i + 1] - vmin) / yr * H : base;
      ComGlTriangleListSetPositionsRatioed(&g->line, t, xa, ya, 0, xb, base, 0, xa, base, 0);
      ComGlTriangleListSetPositionsRatioed(&g->line, t + 1, xa, ya, 0, xb, yb, 0, xb, base, 0);
    }
    ComGlTriangleListSetColour(&g->line, t, c[0], c[1], c[2], 1);
    ComGlTriangleListSetColour(&g->line, t + 1, c[0], c[1], c[2], 1);
  }
}

// Draws the base tick (triangles first, first + 1) of one axis at its marks:
// every mark, or the first and the last.
void DrawTicks(_MuiGraph* g, int axis, unsigned first, bool every) {
  const _MuiGraphAxis& a = g->axis[axis];
  // An axis outside these limits gets no offsets from the layout, so its ticks are not drawn.
  if (a.num_marks < 2 || a.num_marks > kMaxDrawnMarks) return;
  for (int j = 0; j < a.num_marks; j++) {
    if (!every && j != 0 && j != a.num_marks - 1) continue;
    const float off = a.mark_offset[j];
    // A horizontal mark moves the tick in x only and a vertical one in y only; the base tick
    // already has its final place in the other direction.
    ComGlMiscSetTransformMatrixPos(axis == kHorz ? off : 0, axis == kVert ? off : 0, 0);
    ComGlTriangleListSetupAndDrawPart(&g->ticks, first, 2);
  }
}

}  // namespace

void MuiGraphCalcMarks(int id) {
  if (!MuiIsValidId(id)) return;
  _MuiGraphAxis& a = mui_graph[id].axis[kHorz];
  // A range of 0..100 with 5 marks gives 0, 25, 50, 75, 100. Fewer than 3 marks or an empty range
  // leave just the two ends, and num_marks itself becomes 2.
  if (a.max > a.min && a.num_marks >= 3) {
    for (int j = 0; j < a.num_marks; j++)
      a.mark_value[j] = a.min + static_cast<float>(j) * (a.max - a.min) / static_cast<float>(a.num_marks - 1);
    // Set exactly, so that rounding cannot leave the last mark beside the maximum.
    a.mark_value[a.num_marks - 1] = a.max;
  } else {
    a.num_marks = 2;
    a.mark_value[0] = a.min;
    a.mark_value[1] = a.max;
  }
}

void MuiGraphSetMarks(int id, float xmin, float xmax, int xcount, float ymin, float ymax, int ycount) {
  const char* name = "MuiGraphSetMarks";
  if (!MuiCheckId(id, name)) return;
  // The negated comparisons also refuse NaN bounds. Equal bounds pass, and the layout then draws a
  // flat line.
  if (xcount < 2 || !(xmin <= xmax) || ycount < 2 || !(ymin <= ymax)) {
    DebugError(name, "Invalid Parameters");
    return;
  }
  // The arrays hold the marks the graph draws, 99 at most.
  if (xcount > kMaxDrawnMarks || ycount > kMaxDrawnMarks) {
    DebugWarning(name, "Too many marks [%d,%d] - cropping to %d", xcount, ycount, kMaxDrawnMarks);
    xcount = std::min(xcount, kMaxDrawnMarks);
    ycount = std::min(ycount, kMaxDrawnMarks);
  }
  // Has to come before the layout, which returns at once for a box of another type.
  mouse_box[id].type = MUI_TYPE_GRAPH;
  _MuiGraph& g = mui_graph[id];
  g.axis[kHorz].min = xmin;
  g.axis[kHorz].max = xmax;
  g.axis[kHorz].num_marks = xcount;
  g.axis[kVert].min = ymin;
  g.axis[kVert].max = ymax;
  g.axis[kVert].num_marks = ycount;
  // Before the layout, because it may cut the number of marks to 2, and that number sizes the
  // line's list.
  MuiGraphCalcMarks(id);
  MuiGraphUpdatePositions(id);
}

void MuiGraphSetMarkValue(int id, int i, float v) {
  const char* name = "MuiGraphSetMarkValue";
  if (!MuiCheckId(id, name)) return;
  _MuiGraph& g = mui_graph[id];
  if (i < 0 || i >= g.axis[kHorz].num_marks || i >= MUI_GRAPH_MAX_MARKS) {
    DebugError(name, "Invalid horz mark num %d", i);
    return;
  }
  const float lo = g.axis[kVert].min, hi = g.axis[kVert].max;
  if (!(v >= lo && v <= hi)) {
    DebugWarning(name, "Warning - Invalid vert val %f - cropping", static_cast<double>(v));
    v = v > hi ? hi : lo;  // NaN goes to the bottom
  }
  g.point[i] = v;
  // Each value lays out the whole graph and makes the line's list again, so filling n marks costs
  // n layouts.
  MuiGraphUpdatePositions(id);
}

void MuiGraphSetStyle(int id, signed char fill, signed char axes, signed char ticks, float plot_margin,
                      float line_width, float axis_width, float tick_width, float tick_length) {
  if (!MuiCheckId(id, "MuiGraphSetStyle")) return;
  _MuiGraph& g = mui_graph[id];
  // A negative argument keeps the present setting, so a caller can change one item alone.
  if (fill >= 0) g.fill = static_cast<uint8_t>(fill);
  if (axes >= 0) g.show_axes = static_cast<uint8_t>(axes);
  if (ticks >= 0) g.tick_mode = static_cast<uint8_t>(ticks);
  if (plot_margin >= 0) g.plot_margin = plot_margin;
  if (line_width >= 0) g.line_width = line_width;
  if (axis_width >= 0) g.axis_width = axis_width;
  if (tick_width >= 0) g.tick_width = tick_width;
  if (tick_length >= 0) g.tick_length = tick_length;
}

void MuiGraphSetColours(int id, float ar, float ag, float ab, float tr, float tg, float tb, float lr, float lg,
                        float lb) {
  if (!MuiCheckId(id, "MuiGraphSetColours")) return;
  _MuiGraph& g = mui_graph[id];
  SetColour(g.axis_colour, ar, ag, ab);
  SetColour(g.tick_colour, tr, tg, tb);
  SetColour(g.line_colour, lr, lg, lb);
  MuiGraphUpdatePositions(id);
}

void MuiGraphSetTexts(int id, const char* t1, const char* t2, const char* t3, const char* t4) {
  if (!MuiCheckId(id, "MuiGraphSetTexts")) return;
  const char* texts[4] = {t1, t2, t3, t4};
  // A long text is cut to fit with its terminator, and the fixed format keeps percent signs in a
  // label literal. A null text becomes empty, which the drawing skips.
  for (int i = 0; i < 4; i++)
    std::snprintf(mui_graph[id].label[i], MUI_GRAPH_LABEL_SIZE, "%s", texts[i] ? texts[i] : "");
}

void MuiGraphReset(int id) {
  if (!MuiCheckId(id, "MuiGraphReset")) return;
  _MuiGraph& g = mui_graph[id];
  for (_MuiGraphAxis& a : g.axis) {
    a.min = 0;
    a.max = 100;
    a.num_marks = 4;
  }
  // Four points, to match the four marks given to each axis above.
  std::fill(g.point, g.point + 4, 0.0f);
  for (char* label : g.label) label[0] = '\0';
  const _MuiStandardDimensions& d = mui_std_dim;
  g.fill = d.graph_flags[0];
  g.show_axes = d.graph_flags[1];
  g.tick_mode = d.graph_flags[2];
  g.plot_margin = d.graph_params[0];
  g.line_width = d.graph_params[1];
  g.axis_width = d.graph_params[2];
  g.tick_width = d.graph_params[3];
  g.tick_length = d.graph_params[4];
  // The defaults hold three colours in a row: axis, ticks, line.
  std::copy(d.graph_colours, d.graph_colours + 3, g.axis_colour);
  std::copy(d.graph_colours + 3, d.graph_colours + 6, g.tick_colour);
  std::copy(d.graph_colours + 6, d.graph_colours + 9, g.line_colour);
  MuiGraphCalcMarks(id);
}

void MuiGraphUpdatePositions(int id) {
  _MuiGraph* g = GraphBox(id);
  if (!g) return;
  const _MouseBox& b = mouse_box[id];
  if (!EnsureList(&g->axes, 4) || !EnsureList(&g->ticks, 4)) return;
  const int n = g->axis[kHorz].num_marks;
  // Two triangles per gap, so 5 marks need 8; the old list is released first because the number
  // may have changed.
  ComGlTriangleListRelease(&g->line);
  if (n >= 2 && !ComGlTriangleListCreate(&g->line, COM_GL_TRIANGLE_LIST_COLOUR, nullptr,
                                         static_cast<unsigned>(2 * (n - 1))))
    return;

  const float left = static_cast<float>(b.x1) + g->plot_margin, right = static_cast<float>(b.x2) - g->plot_margin;
  const float top = static_cast<float>(b.y1) + g->plot_margin, bottom = static_cast<float>(b.y2) - g->plot_margin;
  const float aw = g->axis_width, tw = g->tick_width, tl = g->tick_length, half = tw / 2;
  // In label order: the top and the bottom of the vertical axis, then the left and the right end
  // of the horizontal one, each 3 units beyond the ticks.
  const float label_pos[4][2] = {{left - tl - 3, top},
                                 {left - tl - 3, bottom - aw},
                                 {left + aw, bottom + tl + 3},
                                 {right, bottom + tl + 3}};
  std::memcpy(g->label_pos, label_pos, sizeof label_pos);

  Rect(&g->axes, 0, left, top, left + aw, bottom, g->axis_colour);
  Rect(&g->axes, 2, left, bottom - aw, right, bottom, g->axis_colour);
  // Each base tick is centred on 0 in the direction its axis runs, so that a mark's offset alone
  // puts it in place. Slots 0 and 2 are the first triangles that MuiGraphDraw passes to DrawTicks.
  Rect(&g->ticks, 0, left - tl, -half, left, half, g->tick_colour);
  Rect(&g->ticks, 2, -half, bottom, half, bottom + tl, g->tick_colour);

  // Offsets run between tick centres, half a tick in from each end, so the outer ticks end flush
  // with the plot: left 10, right 112, width 2 and 5 marks give centres from 11 to 111, then
  // divided by 320.
  _MuiGraphAxis& h = g->axis[kHorz];
  if (h.num_marks >= 2 && h.num_marks <= kMaxDrawnMarks)
    for (int j = 0; j < h.num_marks; j++)
      h.mark_offset[j] =
          (static_cast<float>(j) * (right - left - tw) / static_cast<float>(h.num_marks - 1) + left + half) / 320.0f;
  // Counted from the bottom up and negated: bottom 90, top 10 and width 2 give -89 / 240 for the
  // first mark and -11 / 240 for the last.
  _MuiGraphAxis& v = g->axis[kVert];
  if (v.num_marks >= 2 && v.num_marks <= kMaxDrawnMarks)
    for (int j = 0; j < v.num_marks; j++)
      v.mark_offset[j] =
          -(bottom - half - static_cast<float>(j) * (bottom - top - tw) / static_cast<float>(v.num_marks - 1)) / 240.0f;

  if (n >= 2) LayLine(g, left, right, top, bottom);
}

void MuiGraphDraw(int id) {
  _MuiGraph* g = GraphBox(id);
  if (!g) return;
  if (g->show_axes) ComGlTriangleListSetupAndDraw(&g->axes);
  // Mode 2 draws a tick at every mark, other modes above 0 only the first and the last. The push
  // and pop keep the ticks' offsets from moving the line drawn next.
  if (g->tick_mode > 0 && g->ticks.created) {
    ComGlMiscPushTransformMatrix();
    DrawTicks(g, kVert, 0, g->tick_mode == 2);
    DrawTicks(g, kHorz, 2, g->tick_mode == 2);
    ComGlMiscPopTransformMatrix();
  }
  ComGlTriangleListSetupAndDraw(&g->line);

  _ComFreeTypeFont* font = mui_free_type_font;
  // Without a usable font the graph still appears, only its labels are left out.
  if (!font || !font->ok) return;
  const _MouseBox& b = mouse_box[id];
  // Label 1 right of its point and centred on it, 2 right with its baseline on
  // it, 3 and 4 centred and hanging below theirs.
  static const char kAlign[4][2] = {{2, 1}, {2, 2}, {1, 0}, {1, 0}};
  MuiTextPrepareToDrawTexts(&b);
  for (int i = 0; i < 4; i++) {
    if (!g->label[i][0]) continue;
    ComFreeTypeSetColour(font, b.colour0[0], b.colour0[1], b.colour0[2], 1);
    ComFreeTypeDrawStringAlign(font, g->label_pos[i][0], g->label_pos[i][1], kAlign[i][0], kAlign[i][1], g->label[i],
                               0);
  }
  MuiTextRestoreAfterDrawingTexts(&b);
}

void MuiGraphPre3dInit() {
  // Clearing a record forgets its lists without releasing them, so none may be live at this point.
  for (_MuiGraph& g : mui_graph) g = {};
}

void MuiGraphLoadTextures() {}

void MuiGraphReleaseTextures() {
  // Covers every slot whatever its box type. Ranges, values and style stay in the record, ready
  // for another layout.
  for (_MuiGraph& g : mui_graph) {
    ComGlTriangleListRelease(&g.axes);
    ComGlTriangleListRelease(&g.ticks);
    ComGlTriangleListRelease(&g.line);
  }
}
