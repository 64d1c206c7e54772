// The button textures: a table of 100 entries that the game fills each time Mui
// starts (its loader calls MuiTexturesAddButton). Ids 0..25 are the standard
// parts every control kind draws (arrows, knobs, check marks...), ids 26..99
// named bitmaps that layouts attach to boxes by name. Each entry holds up to
// four state textures: 0 normal, 1 pressed, 2 highlighted, 3 disabled. The
// game's lookup hook is asked first by every name lookup.
//
// State: the table, the standard drawing sizes and the settings below; the
// textures exist from MuiTexturesInit (Mui's start) to MuiTexturesExit (its
// stop). Main thread; loading and drawing need the GL context.
#pragma once

#include <cstdint>

#include "graphics/com_gl_texture.h"

#define MUI_NUM_TEXTURES 100
#define MUI_NUM_STD_TEXTURES 26
#define MUI_TEXTURE_NAME_SIZE 64

enum {
  MUI_STATE_NORMAL = 0,
  MUI_STATE_PRESSED = 1,
  MUI_STATE_HIGHLIGHTED = 2,
  MUI_STATE_DISABLED = 3,
};

// The standard parts.
enum {
  MUI_STD_LEFT_ARROW = 0,
  MUI_STD_RIGHT_ARROW = 1,
  MUI_STD_SCROLLBAR_BUTTON = 2,
  MUI_STD_LIST_BUTTON = 3,
  MUI_STD_LIST_BACK_TOP = 4,
  MUI_STD_LIST_BACK_MAIN = 5,
  MUI_STD_LIST_BACK_BOTTOM = 6,
  MUI_STD_LIST_SEL = 7,
  MUI_STD_LIST_SCROLL_UP = 8,
  MUI_STD_LIST_SCROLL_DOWN = 9,
  MUI_STD_CHECK = 10,
  MUI_STD_UNCHECK = 11,
  MUI_STD_CHECK_DISABLED = 12,
  MUI_STD_UNCHECK_DISABLED = 13,
  MUI_STD_BARGRAPH1 = 14,
  MUI_STD_BARGRAPH2 = 15,
  MUI_STD_BARGRAPH3 = 16,
  MUI_STD_PANEL_BACK = 17,
  MUI_STD_PANEL_BAR = 18,
  MUI_STD_SCRIPT_BUTTON = 19,
  MUI_STD_COLOUR_RED = 20,
  MUI_STD_COLOUR_GREEN = 21,
  MUI_STD_COLOUR_BLUE = 22,
  MUI_STD_COLOUR_RED_DIS = 23,
  MUI_STD_COLOUR_GREEN_DIS = 24,
  MUI_STD_COLOUR_BLUE_DIS = 25,
};

// state_flag values.
enum {
  MUI_TEX_NOT_LOADED = 0,
  MUI_TEX_LOADED = 1,
  MUI_TEX_NONE = 255,  // explicitly without texture
};

struct _MuiTextureEntry {
  _ComGlDxTexture tex[4];
  uint8_t state_flag[4];
  uint8_t all_states;  // slot 0 serves every state
  char name[MUI_TEXTURE_NAME_SIZE];
  uint8_t segmented;  // drawn in nine parts
  uint8_t loaded;     // any state loaded
};

// The game's lookup hook: 2 when it does not handle the name (the table
// decides); otherwise its result (1 found, 0 missing) with tex and segmented set.
typedef char (*MuiTextureLookupHook)(const char* name, char state, _ComGlDxTexture** tex, char* segmented);

extern _MuiTextureEntry mui_texture[MUI_NUM_TEXTURES];
extern int32_t mui_tex_std_widths[MUI_NUM_STD_TEXTURES], mui_tex_std_heights[MUI_NUM_STD_TEXTURES];
extern int8_t mt_init_ok;                     // -1 before MuiTexturesPre3dInit, 0 prepared, 1 loaded
extern uint8_t mui_textures_load_bmp_format;  // 1 BMP files, 0 TGA files
extern void (*mui_textures_load_func)(char);
extern MuiTextureLookupHook mui_textures_get_button_id_func;
extern void (*mui_textures_post_load_buttons_cb)();
extern uint8_t mt_segmented_drawing_on;
extern int32_t mt_segmented_drawing_corner_size;  // virtual units (5)
extern float mt_tc1, mt_tc2;                      // texture coordinates of the inner edges (0.25, 0.75)
extern _ComGlDxTexture* mui_render_bg_tex;

// Reads a texture file (BMP when bmp is set, else TGA) into tex; 1 on success.
// The GL readers by default; tests load without GL.
extern char (*mui_textures_file_loader)(const char* file, char bmp, char want_alpha, int alpha_mode,
                                        _ComGlDxTexture* tex);

void MuiTexturesPre3dInit();
void MuiTexturesInit();
void MuiTexturesExit();
// Registers one state of one entry: state 0..3, or negative for one texture
// serving all states; a null file marks the state explicitly without texture.
// w, h: the drawing size of a standard entry (w <= 0: 64 x 64).
void MuiTexturesAddButton(int id, const char* name, const char* file, int state, char standard, int w, int h);
// By name: 1 found (tex may be null: explicitly none), 0 not found.
char MuiTexturesGetButtonTexturePointer(const char* name, int state, _ComGlDxTexture** tex, char* segmented);
// The same without asking the hook (the hook's own table lookups).
char MuiTexturesGetTableTexturePointer(const char* name, int state, _ComGlDxTexture** tex, char* segmented);
// Standard part k for a state; 1 when the state's flag is set. Either pointer may be null.
char MuiTextureGetStandardTexturePointer(int k, int state, _ComGlDxTexture** tex, char* segmented);
const char* MuiTexturesGetTextureName(int id, char* is_standard);
int MuiTexturesGetTextureNumFromName(const char* name);
_ComGlDxTexture* MuiTexturesGetTextureFromNum(int id, int state);
char MuiTexturesDrawButtonTexture(int id, int state, int x, int y, int w, int h);
// Draws tex over a virtual rectangle, whole or (segmented) in up to nine parts.
void MuiTexturesDrawTexture(_ComGlDxTexture* tex, int x, int y, int w, int h, char segmented);

// One part of a segmented drawing: a virtual rectangle and its texture
// coordinates (v from the top of the picture).
struct _MuiTexturePart {
  float x, y, w, h;
  float u0, v0, u1, v1;
};
// The parts of a drawing at (x, y, w, h): 9, 3 side by side, 3 stacked, or 1
// (the whole texture), rows top to bottom, each left to right. Returns the count.
int MuiTexturesSegmentParts(int x, int y, int w, int h, char segmented, _MuiTexturePart parts[9]);

// Settings.
void MuiTexturesLoadUsingBmpFormat(char flag);
void MuiTexturesSetLoadCB(void (*cb)(char));
void MuiTexturesSetOverwriteTextureCB(MuiTextureLookupHook hook);
void MuiTexturesSetPostLoadButtonsCB(void (*cb)());
void MuiTexturesSetupSegmentedDrawing(char on, int corner, float tc);
void MuiTexturesSetButtonUsesSegmentedDrawingMethod(int id, char flag);

// Releases what is loaded and puts the module back to its start (tests).
void MuiTexturesReset();
