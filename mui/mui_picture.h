// Pictures laid over boxes: a loaded texture (a photo, an opponent's picture)
// drawn over any box, whole or one part of it, with or without blending. The
// texture stays the caller's; a box only points at it.
//
// State: mui_pic_ptrs and mui_pic_tcs, one record per box id; the box's
// picture_mode says whether and how it is drawn. Main thread only.
#pragma once

#include "mui/mui_boxes.h"

struct _ComGlDxTexture;

struct _MuiPictureCoords {
  float custom_tc;  // 1.0 when the part below is drawn, else 0
  float u_min, v_min, u_max, v_max;  // v from the top of the picture
};

extern _ComGlDxTexture* mui_pic_ptrs[MUI_MAX_BOXES];
extern _MuiPictureCoords mui_pic_tcs[MUI_MAX_BOXES];

// blend: a blend type (com_gl_misc.h), or -1 for none. A null or unusable texture
// is logged and removes the picture.
void MuiPictureAttachTextureToButton(int id, _ComGlDxTexture* texture, int blend);
// From now on only that part of the attached texture is drawn.
void MuiPictureSetTextureCoordinates(int id, float u_min, float v_min, float u_max, float v_max);
void MuiPictureRemoveTextureFromButton(int id);
// GL, inside the 2D mode: over (x1, y1, w, h - 1).
void MuiPictureDraw(int id);
void MuiPictureReset(int id);
// Detaches every picture (exit).
void MuiPictureRemoveAll();
// Clears the 500 records (start-up).
void MuiPicturePre3dInit();
