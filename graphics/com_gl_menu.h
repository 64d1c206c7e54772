// The GL menu bar (prefix ComMenu): a drop-down menu bar drawn with OpenGL over
// the top of the 3D view, on the virtual 640x480 screen of the 2D mode. A bar of
// column captions, a drop-down list of rows under the open column, one level of
// sub-menus, check marks, disabled rows, separators, a right-hand text on rows,
// and an auto-hide mode in which the bar slides up out of view when the mouse
// leaves it and slides back when the mouse touches the top edge. Mouse
// positions come in window pixels. The program creates no bar, so every query
// answers that the bar is off.
// State: the one menu record, the open column, row and sub-menu, the auto-hide
// states, the font and texture choices. Main thread only; drawing needs the GL
// context.
#pragma once

#include "graphics/com_freetype.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"

#include <cstdint>

// Text fields, with their end byte.
constexpr int COM_MENU_TEXT_SIZE = 32;        // captions and row texts: 31 characters
constexpr int COM_MENU_RIGHT_TEXT_SIZE = 11;  // the right-hand text: 10 characters
constexpr int COM_MENU_EXTRA_TEXT_SIZE = 128;  // the bar's extra text: cut to 127

// One row or sub-row, allocated by the component.
struct _ComMenuRow {
  _ComMenuRow* next;
  _ComMenuRow* first_sub;
  uint8_t separator;  // a row added without text
  char text[COM_MENU_TEXT_SIZE];
  char right_text[COM_MENU_RIGHT_TEXT_SIZE];  // drawn after the gap, e.g. a key name
  void (*callback)(char user_data);
  uint8_t active;  // 1
  uint8_t sub_menu;
  int sub_x, sub_w, sub_h;  // virtual pixels; the sub-menu's whole panel
  uint8_t checked;
  uint8_t disabled;
  int y;                // virtual pixels, the row's top
  uint8_t user_data;    // passed to the callback
};

// One column, allocated by the component.
struct _ComMenuCol {
  _ComMenuCol* next;
  _ComMenuRow* first_row;
  char caption[COM_MENU_TEXT_SIZE];
  uint8_t shown;  // 1
  int x, caption_w;        // virtual pixels
  int drop_w, drop_h;      // the drop-down's whole panel, strips included
};

// Set-up and life cycle.
void ComMenuNew();
// A negative value takes its default (h 20, scales 1, caption reduction 2,
// margins 12 and 8, gap 20, check mark 8 x 10). virtual_units 0: the sizes are
// window pixels, converted with the window ratios.
void ComMenuSetSizes(int h, float scale_x, float scale_y, int caption_reduction, int left_margin, int right_margin,
                     int gap, int check_w, int check_h, char virtual_units);
// Normal, highlighted row, open caption and disabled texts, r, g, b, a each; a
// negative component takes its default (white; the disabled colour 0.4 grey).
void ComMenuSetTextColours(float nr, float ng, float nb, float na, float hr, float hg, float hb, float ha, float cr,
                           float cg, float cb, float ca, float dr, float dg, float db, float da);
// Eight separate textures (not owned); column_highlight and check may be null.
void ComMenuSetupTextures(_ComGlDxTexture* bar, _ComGlDxTexture* column_highlight, _ComGlDxTexture* row_top,
                          _ComGlDxTexture* row_main, _ComGlDxTexture* row_bottom, _ComGlDxTexture* row_highlight,
                          _ComGlDxTexture* separator, _ComGlDxTexture* check);
// One texture sheet, a JPEG file loaded by ComMenuCreateGraphics.
char ComMenuSetupTextures2(const char* file);
// Loads the sheet, lays the menu out and shows the bar; 0 without a sheet or
// when it does not load.
char ComMenuCreateGraphics();
void ComMenuDestroyGraphics();
// The FreeType font of the texts (not owned); null goes back to the bitmap font.
void ComMenuSetFreeTypeFont(_ComFreeTypeFont* font);
// Moves the texts' baselines down by baseline_adjust virtual pixels and scales
// the FreeType widths by scale_x_adjust.
void ComMenuSetExtraTextVariables(float baseline_adjust, float scale_x_adjust);
void ComMenuSetExtraMenuText(char on, const char* text);
// Registers the tick hook; the bar on, enabled, shown and still.
void ComMenuTurnOn();
void ComMenuTurnOff();
// Only while on (1); disabling closes the open column.
char ComMenuEnable();
char ComMenuDisable();
char ComMenuEnableIfOn();
char ComMenuDisableIfOn();
// Off shows the bar at once.
void ComMenuAutoHide(char on);
void ComMenuFree();
// Frees, turns the bar off and restores the full viewport when that is asked.
void ComMenuExit();

// Building. Texts: 1 to 31 characters, right-hand texts up to 10; others are
// refused. Each returns the new entry's index, -1 on failure, and lays the menu
// out again. A null text makes a separator row.
int ComMenuAddCol(const char* caption);
int ComMenuAddRowToCol(int col, const char* text, const char* right_text, void (*callback)(char), uint8_t user_data);
int ComMenuAddSubMenuToCol(int col, const char* text);
int ComMenuAddRowToSubMenu(int col, int row, const char* text, const char* right_text, void (*callback)(char),
                           uint8_t user_data);

// Row state.
void ComMenuCheckRow(int col, int row, char checked);
void ComMenuCheckSubRow(int col, int row, int sub, char checked);
// Every row whose user data matches takes checked; with checked and
// uncheck_others set, all other rows are unchecked.
void ComMenuCheckRowUsingUserData(int col, uint8_t user_data, char checked, char uncheck_others);
void ComMenuCheckSubRowUsingUserData(int col, int row, uint8_t user_data, char checked, char uncheck_others);
void ComMenuEnableRow(int col, int row, char enabled);
void ComMenuEnableSubRow(int col, int row, int sub, char enabled);
int ComMenuGetNumCols();
int ComMenuGetNumRowsInCol(int col);
int ComMenuGetNumSubsInRow(int col, int row);
// The entries by index; null (logged) when there is none.
_ComMenuCol* ComMenuGetColPtr(int col);
_ComMenuRow* ComMenuGetRowPtr(int col, int row);
_ComMenuRow* ComMenuGetSubRowPtr(int col, int row, int sub);

// Queries.
char ComMenuIsOn();
char ComMenuIsShown();   // on and not hidden
char ComMenuIsHidden();  // on and hidden
char ComMenuIsEnabled();
// Virtual pixels: the bar's height while shown, else 0.
int ComMenuGetMenuBarHeight();
// Window pixels the bar covers at the top while it is shown (less while it
// slides); 0 when it is off.
int ComMenuGetMenuBarScreenHeight();
// The area below the bar, or the full-screen viewport when the bar is off or
// has no height.
_ComGlDxViewport* ComMenuGetMainScreenViewport();
void ComMenuSetMainScreenViewport();
void ComMenuSetFullViewport();
// The open column's index, its highlighted row and sub-row, the open
// sub-menu's row (-1 for none).
int ComMenuGetOpenCol();
int ComMenuGetHighlightedRow();
int ComMenuGetHighlightedSubRow();
int ComMenuGetOpenSubMenuRow();
// Virtual pixels the bar has slid up (0 shown, the bar height hidden).
float ComMenuGetSlideOffset();

// Per frame: the shell's menu-bar tick hook, and the drawing (2D mode).
void ComMenuTickCB();
void ComMenuRender();
// Window pixels; 1 when the menu took the event. Only button 0 is used.
char ComMenuMouseMove(int x, int y);
char ComMenuMousePress(int button, char down);
// The auto-hide states from outside: Hide and Unhide wait their delays first,
// the Now forms jump, the Start forms begin to slide.
void ComMenuHide();
void ComMenuUnhide();
void ComMenuHideNow();
void ComMenuUnhideNow();
void ComMenuStartHiding();
void ComMenuStartUnhiding();
// The mouse is on the window's caption bar, above the drawable: as touching
// the top edge.
void ComMenuMouseInCaptionBarCB();

// What the menu needs of the shell above it: filled by the executable
// (app/app_tables.cpp) and by tests. A null entry is skipped.
struct _ComMenuShellCalls {
  // Installs f as the main loop's menu-bar tick hook.
  void (*set_tick_hook)(void (*f)()) = nullptr;
};
// Copies the table; null empties it.
void ComMenuSetShellCalls(const _ComMenuShellCalls* calls);

// Back to the start state, the menu freed (tests).
void ComMenuResetState();
