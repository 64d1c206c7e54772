// The GL menu's state, shared by its three files (building and queries, input
// and auto-hide, drawing); not for other modules.
#pragma once

#include "graphics/com_gl_menu.h"

#include <cstdint>

// Texture parts, in the order of ComMenuSetupTextures.
enum {
  CMENU_TEX_BAR = 0,
  CMENU_TEX_COLUMN_HIGHLIGHT,
  CMENU_TEX_ROW_TOP,
  CMENU_TEX_ROW_MAIN,
  CMENU_TEX_ROW_BOTTOM,
  CMENU_TEX_ROW_HIGHLIGHT,
  CMENU_TEX_SEPARATOR,
  CMENU_TEX_CHECK,
  CMENU_NUM_TEXTURES
};

// Text colours.
enum { CMENU_COLOUR_NORMAL = 0, CMENU_COLOUR_HIGHLIGHT, CMENU_COLOUR_CAPTION, CMENU_COLOUR_DISABLED };

// Hide states.
enum { CMENU_STILL = 0, CMENU_HIDING = 1, CMENU_SHOWING = 2 };

// Timing, milliseconds and virtual pixels per second.
constexpr uint32_t CMENU_HIDE_DELAY = 2000;
constexpr uint32_t CMENU_SHOW_DELAY = 750;
constexpr float CMENU_HIDE_SPEED = 75.0f;
constexpr float CMENU_SHOW_SPEED = 150.0f;
constexpr uint32_t CMENU_SUB_OPEN_DELAY = 200;
constexpr uint32_t CMENU_SUB_CLOSE_DELAY = 250;

// The menu record; sizes in virtual pixels.
struct _ComMenu {
  _ComMenuCol* columns;
  uint8_t on;       // the bar exists and is handled
  uint8_t enabled;  // it reacts to the mouse
  int bar_x, bar_y, bar_w, col_start_x;
  int h;               // bar height
  float screen_h;      // window pixels, less while the bar slides away
  int row_h, sep_h, top_h, bottom_h;
  float text_scale_x, text_scale_y;
  int left_margin, right_margin, caption_reduction, gap, check_w, check_h;
  float colours[4][4];
  uint8_t extra_text_on;
  char extra_text[COM_MENU_EXTRA_TEXT_SIZE];
};

struct ComMenuState {
  _ComMenu cmenu = {};
  int open_col = -1;
  _ComMenuCol* open_col_ptr = nullptr;
  int highlighted_row = -1, highlighted_sub = -1;
  int open_sub = -1;        // the row whose sub-menu is open
  int pending_sub = -1;     // the row waiting to open its sub-menu
  uint32_t pending_time = 0;
  uint8_t sub_closing = 0;  // another row became highlighted at sub_close_time
  uint32_t sub_close_time = 0;
  int mouse_x = 0, mouse_y = 0;  // virtual pixels
  uint8_t press_in_menu = 0;
  uint8_t auto_hide = 0;
  int hide_state = CMENU_STILL;
  uint8_t hidden = 0;
  float offset = 0;  // 0 shown, h hidden
  uint8_t waiting_to_hide = 0, waiting_to_show = 0;
  uint32_t hide_wait_start = 0, show_wait_start = 0;
  uint8_t full_viewport_when_hidden = 1;
  _ComFreeTypeFont* font = nullptr;  // null: the bitmap font
  float baseline_adjust = 0, scale_x_adjust = 1.0f;
  int texture_choice = 0;  // 0 separate textures, 1 the sheet
  _ComGlDxTexture* textures[CMENU_NUM_TEXTURES] = {};
  char sheet_file[512] = "";
  _ComGlDxTexture sheet = {};
  _ComGlDxViewport main_viewport = {};
  _ComMenuShellCalls shell = {};
};
extern ComMenuState cms;

// Lays every column, row and sub-menu out again.
void ComMenuLayout();
// Width of a text in the menu's font at its text scale, virtual pixels.
int ComMenuTextWidth(const char* text);
// The row's height: a separator's or a row's.
int ComMenuRowHeight(const _ComMenuRow* row);
// The n-th element of a row chain, without logging (null when there is none).
_ComMenuRow* ComMenuNthRow(_ComMenuRow* first, int n);
void ComMenuCloseColumn();
