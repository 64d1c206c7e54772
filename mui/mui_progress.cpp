// The progress bar; see the header. State: mui_progress, the module defaults,
// the texture names and textures, the report count.
#include "mui/mui_progress.h"

#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"

#include <cstdio>
#include <cstring>

_MuiProgress mui_progress[MUI_MAX_BOXES];
char mui_progress_texnames[MUI_PROGRESS_NUM_TEXTURES][MUI_PROGRESS_NAME_SIZE];
_ComGlDxTexture mui_progress_textures[MUI_PROGRESS_NUM_TEXTURES];

namespace {

// "Bad Values" is reported this many times in a run, over all boxes.
constexpr int kMaxBadValueReports = 5;

struct ProgressState {
  float def_block_size = 0, def_block_gap = 0;
  float def_bg_side_size = 10, def_bar_side_size = 10;
  float def_bar_xmargin = 2, def_bar_ymargin = 2;
  int bad_value_reports = 0;
};
ProgressState mps;

bool Loaded(int k) { return mui_progress_textures[k].created && mui_progress_textures[k].image.uploaded; }

// Draws texture k over a virtual rectangle.
void Draw(int k, float x, float y, float w, float h) {
  ComGlTexturePositionFloatRatioedAndDraw(&mui_progress_textures[k], x, y, w, h);
}

void Keep(float* field, float value) {
  if (value >= 0) *field = value;
}

}  // namespace

char MuiIsTexFilenameOk(const char* name, char required) {
  if (!name) return required ? 0 : 1;
  const size_t n = strnlen(name, MUI_PROGRESS_NAME_SIZE);
  return n >= 1 && n < MUI_PROGRESS_NAME_SIZE;
}

void MuiProgressInitTextures(const char* back_left, const char* back_middle, const char* back_right,
                             const char* bar_left, const char* bar_block, const char* bar_right) {
  const char* names[MUI_PROGRESS_NUM_TEXTURES] = {back_left, back_middle, back_right, bar_left, bar_block, bar_right};
  for (int k = 0; k < MUI_PROGRESS_NUM_TEXTURES; k++) {
    mui_progress_texnames[k][0] = '\0';
    if (names[k] && MuiIsTexFilenameOk(names[k], 1))
      std::snprintf(mui_progress_texnames[k], MUI_PROGRESS_NAME_SIZE, "%s", names[k]);
  }
}

void MuiProgressLoadTextures() {
  char want_alpha = 0;
  int alpha_mode = CM_ALPHA_OPAQUE;
  if (mui_using_alpha_texs == MUI_ALPHA_TEXTURES_MAX) {
    want_alpha = 1;
    alpha_mode = CM_ALPHA_MAX;
  } else if (mui_using_alpha_texs == MUI_ALPHA_TEXTURES_FILE) {
    want_alpha = 1;
    alpha_mode = CM_ALPHA_FROM_FILE;
  }
  for (int k = 0; k < MUI_PROGRESS_NUM_TEXTURES; k++) {
    if (!mui_progress_texnames[k][0] || mui_progress_textures[k].created) continue;
    ComGlTextureLoadFromBmpFile(mui_progress_texnames[k], 0, want_alpha, alpha_mode, &mui_progress_textures[k]);
  }
}

void MuiProgressReleaseTextures() {
  for (_ComGlDxTexture& tex : mui_progress_textures) ComGlTextureRelease(&tex);
}

void MuiProgressSetDefaults(float block_size, float block_gap, float back_side, float bar_side, float bar_xmargin,
                            float bar_ymargin) {
  mps.def_block_size = block_size;
  mps.def_block_gap = block_gap;
  mps.def_bg_side_size = back_side;
  mps.def_bar_side_size = bar_side;
  mps.def_bar_xmargin = bar_xmargin;
  mps.def_bar_ymargin = bar_ymargin;
}

void MuiProgressSetSizes(int id, float block_size, float block_gap, float back_side, float bar_side,
                         float bar_xmargin, float bar_ymargin) {
  if (!MuiCheckId(id, "MuiProgressSetSizes")) return;
  _MuiProgress& p = mui_progress[id];
  Keep(&p.block_size, block_size);
  Keep(&p.block_gap, block_gap);
  Keep(&p.back_side, back_side);
  Keep(&p.bar_side, bar_side);
  Keep(&p.bar_xmargin, bar_xmargin);
  Keep(&p.bar_ymargin, bar_ymargin);
}

void MuiProgressSetRange(int id, float min, float max) {
  if (!MuiCheckId(id, "MuiProgressSetRange")) return;
  mui_progress[id].min = min;
  mui_progress[id].max = max;
  MuiUpdate(id);
}

void MuiProgressSetPos(int id, float pos) {
  if (!MuiCheckId(id, "MuiProgressSetPos")) return;
  mouse_box[id].type = MUI_TYPE_PROGRESS;
  mui_progress[id].pos = pos;
  MuiUpdate(id);
}

void MuiProgressReset(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) return;
  mui_progress[id] = {50, 0, 100, mps.def_block_size, mps.def_block_gap, mps.def_bg_side_size,
                      mps.def_bar_side_size, mps.def_bar_xmargin, mps.def_bar_ymargin};
}

void MuiProgressDraw(int id) {
  if (!MuiIsValidId(id)) return;
  const _MuiProgress& p = mui_progress[id];
  if (!(p.min < p.max)) {
    if (mps.bad_value_reports < kMaxBadValueReports) {
      mps.bad_value_reports++;
      DebugError("MuiProgressDraw", "Bad Values for id %d", id);
    }
    return;
  }
  const _MouseBox& b = mouse_box[id];
  const float x = static_cast<float>(b.x1), y = static_cast<float>(b.y1);
  const float w = static_cast<float>(b.w), h = static_cast<float>(b.h);
  const float f = (p.pos - p.min) / (p.max - p.min);
  MuiBitmapSetupBlendingForStandardButtons();

  if (Loaded(MUI_PROGRESS_BACK_MIDDLE)) {
    if (p.back_side > 0 && Loaded(MUI_PROGRESS_BACK_LEFT) && Loaded(MUI_PROGRESS_BACK_RIGHT)) {
      Draw(MUI_PROGRESS_BACK_LEFT, x, y, p.back_side, h);
      Draw(MUI_PROGRESS_BACK_RIGHT, x + w - p.back_side, y, p.back_side, h);
    }
    Draw(MUI_PROGRESS_BACK_MIDDLE, x + p.back_side, y, w - 2 * p.back_side, h);
  }

  const float bx = x + p.bar_xmargin, by = y + p.bar_ymargin, bh = h - 2 * p.bar_ymargin;
  const float length = (w - 2 * p.bar_xmargin - 2 * p.bar_side) * f + 2 * p.bar_side;
  float start = bx, inner = length;
  if (length >= 2 * p.bar_side && p.bar_side > 0 && Loaded(MUI_PROGRESS_BAR_LEFT) && Loaded(MUI_PROGRESS_BAR_RIGHT)) {
    Draw(MUI_PROGRESS_BAR_LEFT, bx, by, p.bar_side, bh);
    Draw(MUI_PROGRESS_BAR_RIGHT, bx + length - p.bar_side, by, p.bar_side, bh);
    start = bx + p.bar_side;
    inner = length - 2 * p.bar_side;
  }

  if (Loaded(MUI_PROGRESS_BAR_BLOCK)) {
    if (p.block_size != 0) {
      // Blocks from the left, the last one cut to fit. The position is not held in
      // its range, so the bar may run past its box: blocks past the screen's
      // right edge are not walked, and a step that no longer moves ends the walk.
      const float step = p.block_size + p.block_gap;
      for (float at = 0; at < inner && start + at < 640.0f;) {
        const float block = at + p.block_size > inner ? inner - at : p.block_size;
        if (block * x_ratio >= 1) Draw(MUI_PROGRESS_BAR_BLOCK, start + at, by, block, bh);
        const float next = at + step;
        if (!(next > at)) break;
        at = next;
      }
    } else if (inner * x_ratio >= 1) {
      Draw(MUI_PROGRESS_BAR_BLOCK, start, by, inner + 1, bh);
    }
  }
  MuiBitmapTurnOffBlendingForStandardButtons();
}

void MuiProgressResetState() {
  MuiProgressReleaseTextures();
  mps = ProgressState();
  std::memset(mui_progress_texnames, 0, sizeof mui_progress_texnames);
}
