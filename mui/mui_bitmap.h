// The bitmap of each box: the four state textures of its named button texture
// (MuiSetBitmap), stretched over the box, and the standard parts placed on it
// (arrows, check marks, knobs), refreshed every frame. Choosing the state and
// placing the parts need no GL; the drawing functions (mui_bitmap_draw.cpp)
// run in the frame's render step.
//
// State: mui_bitmap, one record per box id, and mb_allow_blending.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"
#include "mui/mui_textures.h"

struct _MuiBitmap {
  _ComGlDxTexture* state_tex[4];  // normal, pressed, highlighted, disabled; null none
  int32_t std_pos[MUI_NUM_STD_TEXTURES][2];
  uint8_t std_on[MUI_NUM_STD_TEXTURES];
  uint8_t has_std;
  uint8_t segmented;
};

extern _MuiBitmap mui_bitmap[MUI_MAX_BOXES];
extern uint8_t mb_allow_blending;  // bitmaps drawn with blending at all (the transparent-menus option)

// Blending of a box's bitmap: a blend type (com_gl_misc.h), or one of these.
enum {
  MUI_BLEND_NONE = -1,
  MUI_BLEND_SRC_ALPHA_SRC_COLOUR = -2,  // the specific pair source alpha, source colour
};

// Looks the name up for the four states; a bad id logs "Invalid ID: %d".
void MuiSetBitmap(int id, const char* name);
// The state texture a box shows now: disabled, pressed, highlighted or normal.
int MuiBitmapChooseState(int id);
// The blending MuiBitmapSetupBlending selects for a box.
int MuiBitmapBlendChoice(const _MouseBox* box);

// Standard parts on a box.
void MuiIncludeStandardBitmap(int id, int k, int x, int y);
void MuiBitmapSetArrows(int id, int left, int right);
void MuiBitmapSetCheckbox(int id, int value);
void MuiBitmapCalcNumStandards(int id);
// Every frame: the arrows of every shown box and the parts of the kinds.
void MuiBitmapUpdateStandardButtons();
// Adds the marks of an active box's arrows (never removes one).
void MuiBitmapUpdateStandardArrows(int id);

void MuiBitmapReset(int id);
void MuiBitmapRemoveAllBitmaps();
void MuiBitmapExit();
void MuiBitmapPre3dInit();
void MuiBitmapAllowBlending(char flag);

// Drawing (GL, inside the 2D mode).
void MuiBitmapDrawButton(int id);
// 1 when the box has standard parts (they are drawn).
char MuiBitmapDrawStandardTextures(int id);
// which: 0 normal, 1 highlighted, 2 pressed, 3 disabled.
void MuiBitmapPlaceOnBitmapsSurface(int id, int x, int y, int which);
void MuiBitmapPlaceOnBitmapsSurfaceWH(int id, int x, int y, int w, int h, int which);
void MuiBitmapDrawStandardButton(int k, int x, int y, int w, int h, char blend);
void MuiBitmapSetupBlending(const _MouseBox* box);
void MuiBitmapTurnOffBlending(const _MouseBox* box);
void MuiBitmapSetupBlendingForStandardButtons();
void MuiBitmapTurnOffBlendingForStandardButtons();
