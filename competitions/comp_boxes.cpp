// Layout and display helpers of the competitions' screens.
//
// State: none.
#include "competitions/comp_boxes.h"

#include "core/com_text.h"
#include "game/options.h"
#include "game/pictures.h"
#include "graphics/com_gl_display.h"
#include "mui/mui_layout_rows.h"

namespace {

constexpr int kBoardTypeList = 20, kDifficultyList = 10;
// These counts are the only upper bound ListEntry applies, so they must not exceed the entries the
// lists really hold.
constexpr int kNumBoardTypes = 10, kNumDifficulties = 4;

// A list is one block of fixed slots of MUI_TEXT_SIZE, so entry 3 starts 3 * MUI_TEXT_SIZE in. The
// result points into that block and is not a copy.
const char* ListEntry(int list, int entry, int count) {
  const char* block = ListBlock(list);
  if (!block || entry < 0 || entry >= count) return "";
  return block + MUI_TEXT_SIZE * entry;
}

}  // namespace

int CompAddBox(int x1, int y1, int x2, int y2, const char* bitmap, int text_h, int text_w, _CompColour c0,
               _CompColour c1, const char* text, MuiBoxCallback callback, int draw_type, int type) {
  // The row carries the address of id, through which the layout call hands back the new box's id.
  int id = -1;
  const _MuiBoxRow row = {&id, x1, y1, x2, y2, type, callback, bitmap, draw_type, text_h, text_w, {c0.r, c0.g, c0.b},
                          {c1.r, c1.g, c1.b}, text, 0, callback ? uint8_t{0} : uint8_t{MUI_LAYOUT_LABEL}};
  MuiLayoutCreate(&row, 1);
  return id;
}

void CompSetColour(int box, _CompColour c) { MuiSetTextColourFloat(box, c.r, c.g, c.b, c.r, c.g, c.b); }

void CompBoxViewport(int box, _ComGlDxViewport* viewport) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  MuiGetDimensions(box, &x1, &y1, &x2, &y2);
  // Multiplying before dividing keeps the precision: 100 * 1024 / 640 is 160, while 100 / 640
  // would be 0.
  viewport->x = x1 * WIDTH / 640;
  viewport->y = y1 * HEIGHT / 480;
  // The width is scaled by itself, so rounding can leave the right edge a pixel short: at WIDTH
  // 1024, x1 = 1 and x2 = 2 give x 1 and w 1, though x2 alone scales to 3.
  viewport->w = (x2 - x1) * WIDTH / 640;
  viewport->h = (y2 - y1) * HEIGHT / 480;
}

const char* CompEntrantName(const _LeaguePlayer& p) {
  return options.first_names_only || !p.last_name[0] ? p.first_name : p.last_name;
}

void CompSetEntrantPicture(int box, int comp_num) {
  if (comp_num < 0)
    PicturesLoadUserPhotoToButton(0, box);
  else
    PicturesLoadCompOpponentToButton(comp_num, box);
}

const char* CompBoardTypeName(int board_type) { return ListEntry(kBoardTypeList, board_type, kNumBoardTypes); }

const char* CompDifficultyName(int d) { return ListEntry(kDifficultyList, d, kNumDifficulties); }
