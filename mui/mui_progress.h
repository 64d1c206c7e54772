// The progress bar (type 12), display only: a position in a range shown as a
// textured bar over a textured background, continuous or in blocks. Six
// textures, shared by every progress bar, are named by the game and loaded with
// Mui's textures: the background's left end, middle and right end, the bar's
// left end, block and right end.
//
// State: mui_progress, one record per box id (reset when a box is added), the
// module defaults for new boxes, the six texture names and textures, and the
// count of "Bad Values" reports. Main thread; drawing needs the GL context.
#pragma once

#include "graphics/com_gl_texture.h"
#include "mui/mui_boxes.h"

#define MUI_PROGRESS_NUM_TEXTURES 6
#define MUI_PROGRESS_NAME_SIZE 256

enum {
  MUI_PROGRESS_BACK_LEFT = 0,
  MUI_PROGRESS_BACK_MIDDLE = 1,
  MUI_PROGRESS_BACK_RIGHT = 2,
  MUI_PROGRESS_BAR_LEFT = 3,
  MUI_PROGRESS_BAR_BLOCK = 4,
  MUI_PROGRESS_BAR_RIGHT = 5,
};

// Sizes in virtual units.
struct _MuiProgress {
  float pos, min, max;
  float block_size;  // 0: one continuous bar
  float block_gap;
  float back_side;   // width of the background's end pieces
  float bar_side;    // width of the bar's end pieces
  float bar_xmargin, bar_ymargin;
};

extern _MuiProgress mui_progress[MUI_MAX_BOXES];
extern char mui_progress_texnames[MUI_PROGRESS_NUM_TEXTURES][MUI_PROGRESS_NAME_SIZE];
extern _ComGlDxTexture mui_progress_textures[MUI_PROGRESS_NUM_TEXTURES];

// Clears the six names and keeps each given one of 1..255 characters.
void MuiProgressInitTextures(const char* back_left, const char* back_middle, const char* back_right,
                             const char* bar_left, const char* bar_block, const char* bar_right);
// BMP files, with the alpha that mui_using_alpha_texs asks for.
void MuiProgressLoadTextures();
void MuiProgressReleaseTextures();
// The defaults of boxes added later.
void MuiProgressSetDefaults(float block_size, float block_gap, float back_side, float bar_side, float bar_xmargin,
                            float bar_ymargin);
// A negative value keeps the old one.
void MuiProgressSetSizes(int id, float block_size, float block_gap, float back_side, float bar_side,
                         float bar_xmargin, float bar_ymargin);
void MuiProgressSetRange(int id, float min, float max);
// Also makes the box a progress bar.
void MuiProgressSetPos(int id, float pos);
// 1 when name has 1..255 characters, or is null and not required.
char MuiIsTexFilenameOk(const char* name, char required);
// Position 50 of 0..100, the module defaults.
void MuiProgressReset(int id);
// Then the box's texts (GL, inside the 2D mode).
void MuiProgressDraw(int id);

// The module defaults, names, textures and report count back to the start (tests).
void MuiProgressResetState();
