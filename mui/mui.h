// Mui, the UI toolkit: its on/off switch and lifecycle (prepared before any
// graphics, started and stopped with the screen manager, released at exit),
// the global settings the game makes once, the virtual-screen ratios, the
// standard dimensions of arrows, knobs, check marks and margins, the four
// interface sounds, and helpers that move whole layouts.
//
// State: the globals below (read by the control kinds), and the first-start
// flag. Main thread only. Input routing is mui_input.h, drawing mui_render.h,
// texts mui_text.h, the box table mui_boxes.h.
#pragma once

#include <cstdint>

struct _ComFreeTypeFont;

// The standard sizes of Mui's parts, in virtual units (computed from the base
// size mui_std_w x mui_std_h and the margin fractions).
struct _MuiStandardDimensions {
  float text_margin_frac;  // margin[0]
  int32_t arrow_w, arrow_h;
  float arrow_margin_frac;  // margin[1]
  int32_t knob_w, knob_h;
  float scrollbar_margin_frac;  // margin[2]
  float y_margin_frac;          // margin[3]
  int32_t list_button_w, list_button_h;
  float list_margin_frac;  // margin[4]
  int32_t check_w, check_h;
  int32_t check_gap;        // between a check box's text and its mark
  float check_margin_frac;  // margin[5]
  int32_t sidebar_w;
  int32_t sidebar_knob_w;
  uint8_t pie_layers[3];
  int8_t pie_blend;  // -1 none
  float pie_inset;
  float pie_ring;
  float pie_colours[9];
  float graph_colours[9];
  uint8_t graph_flags[3];
  float graph_params[5];
  int32_t range_end_w;
  int32_t range_knob_w;
  int32_t range_min_w;
};

// Alpha handling of the button textures.
enum _MuiAlphaTexturesType {
  MUI_ALPHA_TEXTURES_NONE = 0,
  MUI_ALPHA_TEXTURES_MAX = 1,   // loaded with the alpha of max(r, g, b)
  MUI_ALPHA_TEXTURES_FILE = 2,  // loaded with the file's own alpha
};

// The interface sounds handed to the game's player.
enum {
  MUI_SOUND_FIRED = 0,      // a push button fires on release
  MUI_SOUND_PRESSED = 1,    // a control or an arrow zone is pressed
  MUI_SOUND_HIGHLIGHT = 2,  // the highlight moves to a new box
  MUI_SOUND_KEY = 3,        // a text-entry key, an open list scrolls
  MUI_NUM_SOUNDS = 4,
};

extern uint8_t mouseui_on;            // 1 while Mui is on
extern uint8_t mui_enabled;           // 0: input ignored, the tick only runs the popup timer
extern uint8_t mui_allow_keys;        // 0: the key entry points ignore keys
extern int mouse_pos_x, mouse_pos_y;  // the pointer in virtual units (320, 240)
extern int save_pos_x, save_pos_y;
extern int box_highlighted;  // the highlighted box, -1 none
extern uint8_t dragging;     // 1 while the highlighted control follows the pointer
extern int dragging_extra_x, dragging_extra_y;
extern uint8_t mui_can_turn_on_cursor, mui_can_turn_off_cursor, mui_can_center_cursor;
extern uint8_t mui_sounds_on;
extern uint8_t mui_dont_play_next_sound;         // one-shot: the next sound is swallowed
extern uint8_t mui_dont_play_button_over_sound;  // the highlight sound is never played
extern void (*mui_play_sound_id_func)(int id);
extern void (*mui_after_create_textures_cb)(char);
extern uint8_t mui_use_disabld_text_colour;
extern float mui_disabled_text_col[3];
extern int32_t mui_using_alpha_texs;       // _MuiAlphaTexturesType
extern int32_t mui_std_button_blend_type;  // blend type of the standard textures (1)
extern int32_t mui_button_blend_type;      // of bitmaps whose box takes the default; -1 none
extern _ComFreeTypeFont* mui_free_type_font;
extern uint8_t mui_text_type;  // 1 while a font is attached: texts are drawn
extern uint8_t mui_highlight_texts;
extern int32_t mui_font_tex_num;
extern int32_t mui_std_w, mui_std_h;  // base size of the standard parts (12, 12)
extern float mui_std_xmargin_perc, mui_std_ymargin_perc;
extern int32_t mui_std_min_xmargin, mui_std_min_ymargin;
extern _MuiStandardDimensions mui_std_dim;

// Lifecycle, in the order the program uses it.
void MuiPre3dInit();
// Turns Mui on with its button textures loaded and an empty table; returns 1.
char MuiStartup();
// After a screen's layout and Starting callback: places the pointer.
void MuiBoxesCreated();
void MuiShutdown();
void MuiExit();
char MuiIsOn();
// Logs every box that reaches past the 640x480 screen.
void MuiBoundsCheck();
// x_ratio and the others (graphics/com_gl_display.h) from WIDTH and HEIGHT.
void MuiCalcRatios();

// Settings.
void MuiEnable();
void MuiDisable();
void MuiAllowKeyPresses(char flag);
void MuiAllowCursorToBeTurnedOn(char flag);
void MuiAllowCursorToBeTurnedOff(char flag);
void MuiAllowCursorToBeCentered(char flag);
void MuiUseDisabledTextColour(char flag);
void MuiSetDisabledTextColour(float r, float g, float b);
void MuiSetDefaultButtonBlendType(int type);
void MuiSetStandardButtonBlendType(int type);
void MuiSetUsingAlphaTextures(int type);
// Null detaches the font: no box text is drawn until one is attached.
void MuiSetFreeTypeFont(_ComFreeTypeFont* font);
void MuiHighlightTexts(char flag);
void MuiSetFontTexNumber(int n);
void MuiSetAfterCreateTexturesCB(void (*cb)(char));

// Interface sounds: the game's player of ids 0..3.
void MuiSetSoundPlayIdFunction(void (*f)(int id));
void MuiTurnOnSound();
void MuiTurnOffSound();
void MuiDontPlayNextSound();
void MuiDisableButtonOverSound();
int MuiGetNumMuiSounds();
void MuiPlaySoundId(int id);

// Standard dimensions. Sizes below 1, negative minima and negative fractions keep
// the current values; every box's margins are recomputed.
void MuiSetupStandardButtonsDimensions();
void MuiSetStandardButtonsWidthAndHeightAndMargins(int w, int h, int min_x, float x_frac, int min_y, float y_frac);
void MuiGetStandardButtonsDimensions(_MuiStandardDimensions* out);
// Copies the record in (null keeps the current one); returns range_min_w.
int MuiSetStandardButtonsDimensions(const _MuiStandardDimensions* in);
// The box count while Mui is on, else 0.
int MuiGetNumButtons();
void MuiSetPressedOffset(int n);
void MuiMouseLeavingWindow(char flag);

// Layout helpers.
void MuiCenterAllBoxes();
void MuiCenterAllBoxesHorizontally();
// Only the corner (1, 1): moves the shown boxes from first on to the bottom right.
void MuiMoveBoxesToCorner(int first, int cx, int cy);

// Every module of the toolkit back to its start state (tests).
void MuiResetAll();
