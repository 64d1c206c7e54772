// The bitmap records of the boxes: state choice and the placement of the
// standard parts; see the header. State: mui_bitmap, mb_allow_blending.
#include "mui/mui_bitmap.h"

#include <cstring>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_list.h"
#include "mui/mui_scrollbar.h"

// Keeps, for each box, one texture per state plus the position and on flag of each standard part
// such as arrows and check marks. MuiSetBitmap fills in the textures, while
// MuiBitmapUpdateStandardButtons walks the shown boxes and has each control kind place its parts.
// The state and blend choices are worked out from the box when asked for, not stored.
_MuiBitmap mui_bitmap[MUI_MAX_BOXES];
uint8_t mb_allow_blending = 1;

namespace {

// Checks the array bounds only; code that also reads mouse_box tests the id with MuiIsValidId as
// well.
_MuiBitmap* Record(int id) { return (id >= 0 && id < MUI_MAX_BOXES) ? &mui_bitmap[id] : nullptr; }

}  // namespace

void MuiSetBitmap(int id, const char* name) {
  if (!MuiCheckId(id, "MuiSetBitmap")) return;
  _MuiBitmap& r = mui_bitmap[id];
  for (int s = 0; s < 4; s++) {
    // Reset for each state, so a lookup that writes nothing cannot pass on the previous state's
    // texture.
    _ComGlDxTexture* tex = nullptr;
    char segmented = 0;
    MuiTexturesGetButtonTexturePointer(name, s, &tex, &segmented);
    r.state_tex[s] = tex;
    // The flag of state 0 stands for all four textures.
    if (s == 0) r.segmented = static_cast<uint8_t>(segmented);
  }
}

int MuiBitmapChooseState(int id) {
  if (!MuiIsValidId(id)) return MUI_STATE_NORMAL;
  const _MouseBox& b = mouse_box[id];
  // The order sets the priority: inactive beats everything, a script box never looks pressed or
  // highlighted, and pressed beats highlighted.
  if (!b.active) return MUI_STATE_DISABLED;
  if (b.type == MUI_TYPE_SCRIPT) return MUI_STATE_NORMAL;
  if (b.pressed) return MUI_STATE_PRESSED;
  if (id == box_highlighted) return MUI_STATE_HIGHLIGHTED;
  return MUI_STATE_NORMAL;
}

int MuiBitmapBlendChoice(const _MouseBox* box) {
  if (!box || !mb_allow_blending) return MUI_BLEND_NONE;
  // Through the unsigned cast a negative setting such as -1 becomes 255 and takes the default
  // branch.
  switch (static_cast<uint8_t>(box->button_blend)) {
    case 0:
      if (mui_using_alpha_texs != MUI_ALPHA_TEXTURES_NONE) return 7;
      return mui_button_blend_type >= 0 ? mui_button_blend_type : MUI_BLEND_NONE;
    case 1:
      return MUI_BLEND_SRC_ALPHA_SRC_COLOUR;
    case 2:
      return 4;
    default:
      return 8;
  }
}

// Only switches parts on; MuiBitmapSetArrows and MuiBitmapSetCheckbox can switch theirs off.
void MuiIncludeStandardBitmap(int id, int k, int x, int y) {
  _MuiBitmap* r = Record(id);
  if (!r || k < 0 || k >= MUI_NUM_STD_TEXTURES) return;
  r->std_pos[k][0] = x;
  r->std_pos[k][1] = y;
  r->std_on[k] = 1;
  r->has_std = 1;
}

// Rebuilds has_std from the flags, needed after a part goes off because MuiIncludeStandardBitmap
// only raises it.
void MuiBitmapCalcNumStandards(int id) {
  _MuiBitmap* r = Record(id);
  if (!r) return;
  r->has_std = 0;
  for (uint8_t on : r->std_on)
    if (on) r->has_std = 1;
}

// Changes flags, not positions, so the arrows appear where they were last placed. Any value but
// MUI_ARROW_ON clears the flag.
void MuiBitmapSetArrows(int id, int left, int right) {
  _MuiBitmap* r = Record(id);
  if (!r) return;
  bool active = MuiIsValidId(id) && mouse_box[id].active;
  r->std_on[MUI_STD_LEFT_ARROW] = active && left == MUI_ARROW_ON;
  r->std_on[MUI_STD_RIGHT_ARROW] = active && right == MUI_ARROW_ON;
  MuiBitmapCalcNumStandards(id);
}

void MuiBitmapSetCheckbox(int id, int value) {
  _MuiBitmap* r = Record(id);
  if (!r) return;
  bool active = MuiIsValidId(id) && mouse_box[id].active;
  // Reduced to 0 or 1 so that exactly one of the four marks is on. A value of 5 on an inactive box
  // gives only MUI_STD_CHECK_DISABLED.
  uint8_t set = value ? 1 : 0;
  r->std_on[MUI_STD_CHECK] = active ? set : 0;
  r->std_on[MUI_STD_UNCHECK] = active ? 1 - set : 0;
  r->std_on[MUI_STD_CHECK_DISABLED] = active ? 0 : set;
  r->std_on[MUI_STD_UNCHECK_DISABLED] = active ? 0 : 1 - set;
  MuiBitmapCalcNumStandards(id);
}

void MuiBitmapUpdateStandardArrows(int id) {
  if (!MuiIsValidId(id) || !mouse_box[id].active) return;
  const _MouseBox& b = mouse_box[id];
  const int aw = mui_std_dim.arrow_w;
  int gap = b.type == MUI_TYPE_SCROLLBAR ? b.margin[2] : b.margin[1];
  int y = b.cy - mui_std_dim.arrow_h / 2;
  // Positions are left edges, hence the half arrow width. For x 100 to 200 and a 12-wide arrow
  // this is 144; a right arrow with gap 2 starts at 186.
  int centre_x = b.x1 + (b.x2 - b.x1) / 2 - aw / 2;
  if (b.left_arrow == MUI_ARROW_ON) MuiIncludeStandardBitmap(id, MUI_STD_LEFT_ARROW, b.x1 + gap, y);
  if (b.left_arrow == MUI_ARROW_CENTRED) MuiIncludeStandardBitmap(id, MUI_STD_LEFT_ARROW, centre_x, y);
  if (b.right_arrow == MUI_ARROW_ON) MuiIncludeStandardBitmap(id, MUI_STD_RIGHT_ARROW, b.x2 - aw - gap, y);
  if (b.right_arrow == MUI_ARROW_CENTRED) MuiIncludeStandardBitmap(id, MUI_STD_RIGHT_ARROW, centre_x, y);
}

void MuiBitmapUpdateStandardButtons() {
  for (int id = 0; id < num_mouse_boxes; id++) {
    if (!mouse_box[id].shown) continue;
    MuiBitmapUpdateStandardArrows(id);
    switch (mouse_box[id].type) {
      case MUI_TYPE_SCROLLBAR:
        MuiScrollbarIncludeStandardButton(id);
        break;
      case MUI_TYPE_VSCROLLBAR:
        MuiVScrollbarIncludeStandardButton(id);
        break;
      case MUI_TYPE_LIST:
        MuiListIncludeStandardButton(id);
        break;
      case MUI_TYPE_CHECKBOX:
        MuiCheckboxIncludeStandardButton(id);
        break;
    }
  }
}

void MuiBitmapReset(int id) {
  if (id < 0 || id >= MUI_MAX_BOXES) {
    DebugError("MuiBitmapReset", "Invalid ID: %d", id);
    return;
  }
  mui_bitmap[id] = {};
}

// Forgets the texture pointers without releasing the textures.
void MuiBitmapRemoveAllBitmaps() { std::memset(mui_bitmap, 0, sizeof mui_bitmap); }
void MuiBitmapExit() { MuiBitmapRemoveAllBitmaps(); }
void MuiBitmapPre3dInit() { MuiBitmapRemoveAllBitmaps(); }
void MuiBitmapAllowBlending(char flag) { mb_allow_blending = flag ? 1 : 0; }
