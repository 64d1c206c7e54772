// Drawing the boxes' bitmaps and standard parts, with their blending (GL,
// inside the 2D mode). State: none beyond the bitmap records.
#include "graphics/com_gl_misc.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"

namespace {

// which of the surface calls to the state numbers.
int StateOfWhich(int which) {
  // The results index state_tex, whose order puts pressed before highlighted, so the two middle
  // entries are not in the order of which. A value outside 0 to 3 falls back to normal, which
  // keeps the index in range.
  static const int states[4] = {MUI_STATE_NORMAL, MUI_STATE_HIGHLIGHTED, MUI_STATE_PRESSED, MUI_STATE_DISABLED};
  return (which >= 0 && which < 4) ? states[which] : MUI_STATE_NORMAL;
}

}  // namespace

void MuiBitmapSetupBlending(const _MouseBox* box) {
  // MUI_BLEND_NONE (-1) matches neither branch, so the blending in force is left as it was.
  int blend = MuiBitmapBlendChoice(box);
  if (blend == MUI_BLEND_SRC_ALPHA_SRC_COLOUR)
    ComGlMiscEnableSpecificBlending(CM_BLEND_SRC_ALPHA, CM_BLEND_SRC_COLOUR);
  else if (blend >= 0)
    ComGlMiscEnableBlendingType(blend);
}

void MuiBitmapTurnOffBlending(const _MouseBox* box) {
  // The choice is worked out again, not remembered, so the box's blend settings must stay the same
  // between the set-up and this call, or the two no longer pair up.
  if (MuiBitmapBlendChoice(box) != MUI_BLEND_NONE) ComGlMiscDisableBlending();
}

void MuiBitmapSetupBlendingForStandardButtons() { ComGlMiscEnableBlendingType(mui_std_button_blend_type); }
void MuiBitmapTurnOffBlendingForStandardButtons() { ComGlMiscDisableBlending(); }

void MuiBitmapDrawButton(int id) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  const _MuiBitmap& r = mui_bitmap[id];
  // A state with no texture skips only the stretched bitmap; the standard parts below are still
  // drawn.
  if (_ComGlDxTexture* tex = r.state_tex[MuiBitmapChooseState(id)]) {
    MuiBitmapSetupBlending(&b);
    MuiTexturesDrawTexture(tex, b.x1, b.y1, b.w, b.h, static_cast<char>(r.segmented));
    MuiBitmapTurnOffBlending(&b);
  }
  MuiBitmapDrawStandardTextures(id);
}

char MuiBitmapDrawStandardTextures(int id) {
  // The limit is the table size, not num_mouse_boxes, so a record past the count, such as
  // MUI_SCRATCH_BOX (499), can still draw its parts. MuiIsValidId fails for it below, so it gets
  // the normal state.
  if (id < 0 || id >= MUI_MAX_BOXES || !mui_bitmap[id].has_std) return 0;
  const _MuiBitmap& r = mui_bitmap[id];
  int state = (MuiIsValidId(id) && !mouse_box[id].active) ? MUI_STATE_DISABLED : MUI_STATE_NORMAL;
  MuiBitmapSetupBlendingForStandardButtons();
  for (int k = 0; k < MUI_NUM_STD_TEXTURES; k++) {
    if (!r.std_on[k]) continue;
    _ComGlDxTexture* tex = nullptr;
    char segmented = 0;
    MuiTextureGetStandardTexturePointer(k, state, &tex, &segmented);
    MuiTexturesDrawTexture(tex, r.std_pos[k][0], r.std_pos[k][1], mui_tex_std_widths[k], mui_tex_std_heights[k],
                           segmented);
  }
  MuiBitmapTurnOffBlendingForStandardButtons();
  return 1;
}

void MuiBitmapPlaceOnBitmapsSurface(int id, int x, int y, int which) {
  if (!MuiIsValidId(id)) return;
  MuiBitmapPlaceOnBitmapsSurfaceWH(id, x, y, mouse_box[id].w, mouse_box[id].h, which);
}

void MuiBitmapPlaceOnBitmapsSurfaceWH(int id, int x, int y, int w, int h, int which) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  // The caller's which picks the texture; the box's own pressed or highlighted state plays no
  // part.
  _ComGlDxTexture* tex = mui_bitmap[id].state_tex[StateOfWhich(which)];
  if (!tex) return;
  MuiBitmapSetupBlending(&b);
  MuiTexturesDrawTexture(tex, x, y, w, h, static_cast<char>(mui_bitmap[id].segmented));
  MuiBitmapTurnOffBlending(&b);
}

void MuiBitmapDrawStandardButton(int k, int x, int y, int w, int h, char blend) {
  _ComGlDxTexture* tex = nullptr;
  char segmented = 0;
  MuiTextureGetStandardTexturePointer(k, MUI_STATE_NORMAL, &tex, &segmented);
  if (!tex) return;
  // With blend 0 the caller's own blending stays in force, and the same test below keeps it from
  // being switched off.
  if (blend) MuiBitmapSetupBlendingForStandardButtons();
  MuiTexturesDrawTexture(tex, x, y, w, h, segmented);
  if (blend) MuiBitmapTurnOffBlendingForStandardButtons();
}
