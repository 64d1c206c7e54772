// Drawing the boxes; see the header. State: mui_drawing_open_list.
#include "mui/mui_render.h"

#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_charts.h"
#include "mui/mui_choice.h"
#include "mui/mui_colour.h"
#include "mui/mui_empty_kinds.h"
#include "mui/mui_graph.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_panel.h"
#include "mui/mui_picture.h"
#include "mui/mui_popup.h"
#include "mui/mui_range.h"
#include "mui/mui_statsbar.h"
#include "mui/mui_text.h"
#include "mui/mui_textures.h"

// Paints in layers, each over the one before: background, shown boxes, then the open list. DrawBox
// picks the routines for a box by its type, with MuiRenderDrawButton as the plain look that
// several kinds share. MuiRender and MuiRenderAlwaysOnTop each bracket their work with the 2D mode
// calls. The flag here is 1 just around the open list's drawing, so that code called from there
// can tell that pass from the normal one.
uint8_t mui_drawing_open_list = 0;

namespace {

void DrawBox(int id) {
  switch (mouse_box[id].type) {
    case MUI_TYPE_RANGE:
      // The plain look comes first, so the bar and its handles lie over the box's bitmap and
      // texts.
      MuiRenderDrawButton(id);
      MuiRangeDrawButton(id);
      break;
    case MUI_TYPE_LIST:
      // An open list is left out here because MuiRender draws it after the loop; drawn in its
      // turn, it could be covered by boxes with higher ids.
      if (id != mui_list_open_id) MuiRenderDrawButton(id);
      break;
    case MUI_TYPE_PANEL:
      MuiPanelDraw(id, 1, 0);
      MuiPanelDraw(id, 0, 1);
      MuiBitmapDrawStandardTextures(id);
      break;
    case MUI_TYPE_SCRIPT:
      MuiScriptDraw(id, 1, 0);
      MuiScriptDraw(id, 0, 1);
      MuiBitmapDrawStandardTextures(id);
      break;
    case MUI_TYPE_MULTISEL:
      MuiMultiselDraw(id, 1, 0);
      MuiMultiselDraw(id, 0, 1);
      MuiBitmapDrawStandardTextures(id);
      break;
    case MUI_TYPE_CHOICE:
      MuiChoiceDraw(id);
      MuiChoiceDrawTexts(id);
      MuiBitmapDrawStandardTextures(id);
      break;
    case MUI_TYPE_STATSBAR:
      MuiStatsbarDraw(id);
      break;
    case MUI_TYPE_PROGRESS:
      MuiProgressDraw(id);
      MuiPrepareAndDrawText(id);
      break;
    case MUI_TYPE_COLOUR:
      MuiColourDraw(id);
      break;
    case MUI_TYPE_BARGRAPH:
      MuiBitmapDrawButton(id);
      MuiBargraphDraw(id);
      break;
    case MUI_TYPE_PIE:
      MuiBitmapDrawButton(id);
      MuiPictureDraw(id);
      MuiPieDraw(id);
      MuiPrepareAndDrawText(id);
      break;
    case MUI_TYPE_GRAPH:
      MuiBitmapDrawButton(id);
      MuiPictureDraw(id);
      MuiGraphDraw(id);
      break;
    case MUI_TYPE_AREA:
      MuiAreaDraw(id);
      break;
    default:  // buttons, text entries, sliders, check boxes
      MuiRenderDrawButton(id);
      break;
  }
}

}  // namespace

void MuiRenderDrawButton(int id) {
  if (!MuiIsValidId(id) || !mouse_box[id].shown) return;
  MuiBitmapDrawButton(id);
  MuiPictureDraw(id);
  MuiPrepareAndDrawText(id);
}

void MuiRender() {
  char entered = 0;
  // entered stays 0 unless this call sets it, and the restore at the end depends on it, so a
  // caller already in 2D mode is not thrown out of it.
  ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  if (mui_render_bg_tex) {
    ComGlTexturePositionFloatRatioed(mui_render_bg_tex, 0, 0, 640, 480);
    ComGlTextureDraw(mui_render_bg_tex);
  }
  MuiBitmapUpdateStandardButtons();
  // Id order is also stacking order: where boxes overlap, the higher id ends up on top.
  for (int id = 0; id < num_mouse_boxes; id++)
    if (mouse_box[id].shown) DrawBox(id);
  if (MuiIsValidId(mui_list_open_id)) {
    mui_drawing_open_list = 1;
    MuiListDrawExtra(1, 1);
    mui_drawing_open_list = 0;
  }
  if (entered) ComGlMiscRestoreAfter2D();
}

void MuiRenderAlwaysOnTop() {
  // Leaves before the 2D mode is touched, so no restore is owed.
  if (!MuiPopupIsOn()) return;
  char entered = 0;
  ComGlMiscPrepareFor2DIfNeeded(1, &entered);
  MuiPopupDrawButtons();
  if (entered) ComGlMiscRestoreAfter2D();
}

void MuiRenderSetBackgroundTexture(_ComGlDxTexture* tex) { mui_render_bg_tex = tex; }
