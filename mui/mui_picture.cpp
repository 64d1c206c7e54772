// Pictures laid over boxes; see the header. State: mui_pic_ptrs, mui_pic_tcs.
#include "mui/mui_picture.h"

#include "core/com_debug.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"

// Keeps one texture pointer and one optional sub-rectangle per box id, and draws the texture into
// its box. The box's picture_mode ties the two halves together: attaching sets it, drawing reads
// it, and detaching clears mode, pointer and coordinates in one go. Attach first and set
// coordinates afterwards, because attaching goes back to the whole picture.
_ComGlDxTexture* mui_pic_ptrs[MUI_MAX_BOXES];
_MuiPictureCoords mui_pic_tcs[MUI_MAX_BOXES];

namespace {

bool Usable(const _ComGlDxTexture* tex) { return tex && tex->created; }

void Detach(int id) {
  // The two arrays are indexed before the id is checked, so callers keep id within
  // 0..MUI_MAX_BOXES - 1; only the box itself needs a valid id.
  mui_pic_ptrs[id] = nullptr;
  mui_pic_tcs[id] = {};
  if (MuiIsValidId(id)) mouse_box[id].picture_mode = 0;
}

}  // namespace

void MuiPictureAttachTextureToButton(int id, _ComGlDxTexture* texture, int blend) {
  if (!texture || !MuiIsValidId(id)) {
    DebugError("MuiPictureAttachTextureToButton", "Invalid Parameters");
    if (MuiIsValidId(id)) Detach(id);
    return;
  }
  if (!Usable(texture)) {
    DebugError("MuiPictureAttachTextureToButton", "Texture Not Ok");
    Detach(id);
    return;
  }
  // Blend -1 gives mode 1, drawn plainly; blend type 0 gives mode 2. Mode 0 stays free to mean no
  // picture, and MuiPictureDraw takes the 2 off again.
  mouse_box[id].picture_mode = static_cast<uint8_t>(blend + 2);
  mui_pic_ptrs[id] = texture;
  mui_pic_tcs[id].custom_tc = 0.0f;
}

void MuiPictureSetTextureCoordinates(int id, float u_min, float v_min, float u_max, float v_max) {
  if (!MuiIsValidId(id)) {
    DebugError("MuiPictureSetTextureCoordinates", "Invalid Parameters");
    return;
  }
  if (!Usable(mui_pic_ptrs[id])) {
    DebugError("MuiPictureSetTextureCoordinates", "Texture Not Ok");
    return;
  }
  mui_pic_tcs[id] = {1.0f, u_min, v_min, u_max, v_max};
}

void MuiPictureRemoveTextureFromButton(int id) {
  if (MuiCheckId(id, "MuiPictureRemoveTextureFromButton")) Detach(id);
}

void MuiPictureDraw(int id) {
  if (!MuiIsValidId(id)) return;
  const _MouseBox& b = mouse_box[id];
  _ComGlDxTexture* tex = mui_pic_ptrs[id];
  if (!b.picture_mode || !tex) return;
  // The shared blending slot stays with whoever called the render.
  bool blend = b.picture_mode > 1;
  _ComGlBlendingState kept = {};
  if (blend) {
    kept = ComGlMiscKeepBlendingState();
    ComGlMiscEnableBlendingType(b.picture_mode - 2);
  }
  ComGlTexturePositionRatioed(tex, b.x1, b.y1, b.w, b.h - 1);
  const _MuiPictureCoords& tc = mui_pic_tcs[id];
  if (tc.custom_tc != 0.0f)
    ComGlTextureDrawPart(tex, tc.u_min, tc.v_min, tc.u_max, tc.v_max);
  else
    ComGlTextureDraw(tex);
  if (blend) ComGlMiscPutBackBlendingState(&kept);
}

void MuiPictureReset(int id) {
  if (id >= 0 && id < MUI_MAX_BOXES) Detach(id);
}

void MuiPictureRemoveAll() {
  for (int id = 0; id < MUI_MAX_BOXES; id++) Detach(id);
}

void MuiPicturePre3dInit() { MuiPictureRemoveAll(); }
