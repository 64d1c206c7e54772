// The value bar; see the header. State: mui_statsbar and the report counts.
#include "mui/mui_statsbar.h"

#include <cmath>

#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_texture.h"
#include "mui/mui_bitmap.h"

// Turns a value between low and high into a row of textured blocks laid left to right across a
// box. The set-up functions mark the box as a value bar and fill its record, which the block walk
// reads together with the box's rectangle. The walk computes the geometry and hands each block to
// a callback, so it needs no GL itself; drawing passes it a callback that puts the texture on
// screen, between blending set-up and its undoing.
_MuiStatsbar mui_statsbar[MUI_MAX_BOXES];

namespace {

// Counted over all boxes together, so one bad bar drawn repeatedly can use up the reports of the
// others.
struct StatsbarState {
  int bad_values_reports = 0;
  int bad_pos_reports = 0;
};
StatsbarState statsbar_state;

constexpr int kMaxReports = 5;
// Parts of a block below this fraction are rounding, not a block.
constexpr double kSliver = 1e-4;

void DrawBlock(void*, int texture, float x, float y, float w, float h) {
  _ComGlDxTexture* tex = nullptr;
  MuiTextureGetStandardTexturePointer(texture, MUI_STATE_NORMAL, &tex, nullptr);
  if (!tex || !tex->created) return;
  ComGlTexturePositionFloatRatioed(tex, x, y, w, h);
  ComGlTextureDraw(tex);
}

}  // namespace

void MuiStatsbarSetValues(int id, float low, float high, float mid, float step, float pos) {
  if (!MuiCheckId(id, "MuiStatsbarSetValues")) return;
  mouse_box[id].type = MUI_TYPE_STATSBAR;
  // The position is stored unclamped here; one outside low..high makes the block walk return 0.
  mui_statsbar[id] = {low, high, mid * 0.5f, mid, step, pos, 0.0f};
}

void MuiStatsbarSetValues3(int id, float low, float high, float limit1, float limit2, float step, float pos) {
  if (!MuiCheckId(id, "MuiStatsbarSetValues3")) return;
  mouse_box[id].type = MUI_TYPE_STATSBAR;
  // The new low and high must be in the record before the position is set, as the clamp reads
  // them.
  mui_statsbar[id] = {low, high, limit1, limit2, step, mui_statsbar[id].pos, 1.0f};
  MuiStatsbarSetPos(id, pos);
}

void MuiStatsbarSetPos(int id, float pos) {
  if (!MuiCheckId(id, "MuiStatsbarSetPos")) return;
  _MuiStatsbar& s = mui_statsbar[id];
  if (pos < s.low) {
    DebugError("MuiStatsbarSetPos", "Pos to low <%f> (min:%f)", pos, s.low);
    pos = s.low;
  } else if (pos > s.high) {
    DebugError("MuiStatsbarSetPos", "Pos to high <%f> (max:%f)", pos, s.high);
    pos = s.high;
  }
  s.pos = pos;
}

void MuiStatsbarSetGap(int id, float gap) {
  if (MuiCheckId(id, "MuiStatsbarSetGap")) mui_statsbar[id].gap = gap;
}

char MuiStatsbarForEachBlock(int id, void (*visit)(void* ctx, int texture, float x, float y, float w, float h),
                             void* ctx) {
  if (!MuiIsValidId(id)) return 0;
  const _MuiStatsbar& s = mui_statsbar[id];
  const _MouseBox& b = mouse_box[id];
  float range = s.high - s.low;
  // Written as negated comparisons so that a NaN fails too, here and in the position test.
  if (!(range > 0.0f) || !(s.step > 0.0f)) {
    if (statsbar_state.bad_values_reports++ < kMaxReports)
      DebugError("MuiStatsbarDraw", "Bad Values for id %d", id);
    return 0;
  }
  if (!(s.pos >= s.low && s.pos <= s.high)) {
    if (statsbar_state.bad_pos_reports++ < kMaxReports)
      DebugError("MuiStatsbarDraw", "Bad Pos for id %d [Pos: %d Low: %d High: %d]", id, static_cast<int>(s.pos),
                 static_cast<int>(s.low), static_cast<int>(s.high));
    return 0;
  }
  // With low 0, high 100, step 10 and a box 200 wide, unit is 20; a gap of 1 leaves blocks of 19.
  float unit = s.step / range * static_cast<float>(b.w);
  float block = unit - s.gap;
  float x = static_cast<float>(b.x1);
  const float x2 = static_cast<float>(b.x2);
  struct Zone {
    float start, end;
    int texture;
    bool on;
  } zones[3] = {
      {s.low, std::fmin(std::fmin(s.limit1, s.pos), s.high), MUI_STD_BARGRAPH1, true},
      {s.limit1, std::fmin(std::fmin(s.limit2, s.pos), s.high), MUI_STD_BARGRAPH2, s.pos >= s.limit1},
      {s.limit2, s.pos, MUI_STD_BARGRAPH3, s.pos >= s.limit2},
  };
  for (const Zone& z : zones) {
    if (!z.on || !(z.end > z.start)) continue;
    // Blocks counted from the zone's start, so that no rounding adds a sliver.
    double steps = (static_cast<double>(z.end) - z.start) / s.step;
    // 2.99999 steps count as 3 full blocks and no partial one; 2.5 steps give 2 full blocks and
    // one of half width.
    int full = static_cast<int>(std::floor(steps + kSliver));
    double part = steps - full;
    int count = full + (part > kSliver ? 1 : 0);
    for (int k = 0; k < count; k++) {
      float width = k < full ? block : static_cast<float>(part) * block;
      // Past the right edge the width turns negative, and the test below drops the block.
      if (x + width > x2) width = x2 - x;
      if (width * x_ratio >= 1.0f && visit) visit(ctx, z.texture, x, static_cast<float>(b.y1), width,
                                                  static_cast<float>(b.h));
      x += width + s.gap;
    }
  }
  return 1;
}

void MuiStatsbarDraw(int id) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  MuiBitmapSetupBlending(&b);
  MuiStatsbarForEachBlock(id, DrawBlock, nullptr);
  MuiBitmapTurnOffBlending(&b);
}

void MuiStatsbarResetAll() {
  statsbar_state = {};
  // A zeroed record has no range, so the walk rejects it until values are set again.
  for (_MuiStatsbar& s : mui_statsbar) s = {};
}
