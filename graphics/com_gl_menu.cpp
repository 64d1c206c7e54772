// The GL menu: set-up, building, row state, lookups, layout and queries. Input
// and auto-hide are in com_gl_menu_input.cpp, drawing in com_gl_menu_draw.cpp.
// State: cms (com_gl_menu_internal.h).
#include "graphics/com_gl_menu.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "core/com_math.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_font.h"
#include "graphics/com_gl_menu_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

// Builds a two-level linked menu, columns holding rows and rows holding sub-rows, and turns it
// into screen positions that drawing can use directly. The building calls check their input,
// append to the end of a chain and lay the whole menu out again, so indices follow the order of
// adding and positions are current after each call. Changes of size, font or width scale also lay
// it out again, because each of them alters text widths. Everything works on this one record,
// whose pointers and open-column indices have to be reset together when the chains are freed.
ComMenuState cms;

namespace {

// One row per text kind, in the parameter order of ComMenuSetTextColours: normal, highlighted,
// open caption, disabled.
constexpr float kDefaultColours[4][4] = {
    {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.4f, 0.4f, 0.4f, 1}};

// Frees a chain and, by recursion, the sub-rows under each row. The next pointer is read before
// the delete, since the row's memory is gone afterwards.
void FreeRows(_ComMenuRow* row) {
  while (row) {
    _ComMenuRow* next = row->next;
    FreeRows(row->first_sub);
    delete row;
    row = next;
  }
}

// 1 to size - 1 characters.
bool TextFits(const char* text, size_t size) {
  if (!text) return false;
  // strnlen stops at size, so a text with no end byte in range gives n == size and is refused
  // without reading further. With size 32, 31 characters pass and 32 fail.
  size_t n = strnlen(text, size);
  return n >= 1 && n < size;
}

char RefuseText(const char* function, const char* text) {
  DebugError(function, "Invalid text <%s>", text ? text : "(null)");
  return 0;
}

// A text of 1..31 characters and a right-hand text (optional) of 1..10.
char TextsOk(const char* function, const char* text, const char* right_text) {
  if (!TextFits(text, COM_MENU_TEXT_SIZE)) return RefuseText(function, text);
  // An empty right-hand text counts as none and passes; only a non-empty one is measured.
  if (right_text && *right_text && !TextFits(right_text, COM_MENU_RIGHT_TEXT_SIZE))
    return RefuseText(function, right_text);
  return 1;
}

// Appends a new row to a chain; returns its index, -1 when out of memory.
int AppendRow(_ComMenuRow** first, const char* text, const char* right_text, void (*callback)(char),
              uint8_t user_data, const char* function) {
  // The parentheses zero every field, so the new row ends the chain (next null) and starts without
  // sub-rows, check mark or disabled flag.
  _ComMenuRow* row = new (std::nothrow) _ComMenuRow();
  if (!row) {
    DebugError(function, "No memory (2)");
    return -1;
  }
  row->active = 1;
  // A null text is what makes a separator; text then stays empty.
  row->separator = text ? 0 : 1;
  if (text) std::snprintf(row->text, sizeof row->text, "%s", text);
  if (right_text) std::snprintf(row->right_text, sizeof row->right_text, "%s", right_text);
  row->callback = callback;
  row->user_data = user_data;
  int index = 0;
  _ComMenuRow** at = first;
  // Walks the links rather than the rows, so an empty chain needs no special case: at is then
  // first itself and the index is 0. Separators are counted too, so a row added after two rows and
  // a separator gets index 3.
  while (*at) {
    at = &(*at)->next;
    index++;
  }
  *at = row;
  ComMenuLayout();
  return index;
}

// A row chain's panel: the widest row (with its right-hand text after the gap)
// and the rows' heights, laid from y.
void LayRows(_ComMenuRow* first, int y, int* width, int* height) {
  *width = 0;
  *height = 0;
  for (_ComMenuRow* row = first; row; row = row->next) {
    // The y is absolute on the virtual screen and leaves out the auto-hide slide, which drawing
    // subtracts. Sliding therefore needs no new layout.
    row->y = y + *height;
    *height += ComMenuRowHeight(row);
    // A separator adds height but has no text to widen the panel.
    if (row->separator) continue;
    // With the default margins and gap, a text 60 wide and a right-hand text 30 wide need 60 + 12
    // + 8 + 20 + 30 = 130.
    int w = ComMenuTextWidth(row->text) + cms.cmenu.left_margin + cms.cmenu.right_margin;
    if (row->right_text[0]) w += cms.cmenu.gap + ComMenuTextWidth(row->right_text);
    *width = std::max(*width, w);
  }
}

int Count(const _ComMenuRow* row) {
  int n = 0;
  for (; row; row = row->next) n++;
  return n;
}

// Sets the state of every row that matches, duplicates included. Others are cleared only when
// checking: with user data 1, 2 and 3, checking 2 with uncheck_others leaves just 2 checked, while
// unchecking 2 leaves 1 and 3 as they were.
void SetChecked(_ComMenuRow* first, uint8_t user_data, char checked, char uncheck_others) {
  for (_ComMenuRow* row = first; row; row = row->next) {
    if (row->user_data == user_data)
      row->checked = checked ? 1 : 0;
    else if (checked && uncheck_others)
      row->checked = 0;
  }
}

}  // namespace

int ComMenuRowHeight(const _ComMenuRow* row) { return row->separator ? cms.cmenu.sep_h : cms.cmenu.row_h; }

// Silent counterpart of the ComMenuGet...Ptr lookups: a negative index or one past the end gives
// null without a log entry. Callers can thus pass an index of -1, meaning none, straight in.
_ComMenuRow* ComMenuNthRow(_ComMenuRow* first, int n) {
  if (n < 0) return nullptr;
  _ComMenuRow* row = first;
  while (row && n-- > 0) row = row->next;
  return row;
}

int ComMenuTextWidth(const char* text) {
  const _ComMenu& m = cms.cmenu;
  if (cms.font && cms.font->ok) {
    // The font belongs to the caller and may be in use elsewhere with another scale, so its scale
    // is kept, replaced for the measurement and put back.
    float sx = 1, sy = 1;
    ComFreeTypeGetScale(cms.font, &sx, &sy);
    ComFreeTypeSetScale(cms.font, m.text_scale_x, m.text_scale_y);
    float w = ComFreeTypeGetStringWidth(cms.font, text);
    ComFreeTypeSetScale(cms.font, sx, sy);
    return ComMathRound(w * cms.scale_x_adjust);
  }
  float w = 0, h = 0;
  ComGlFontSetScale(m.text_scale_x, m.text_scale_y);
  ComGlFontGetTextSize(text, 0, &w, &h);
  return static_cast<int>(w);
}

// Recomputes every position from the chains, the sizes and the current font. Columns run left to
// right, each starting where the previous caption ends. Must run after any change to those inputs;
// drawing reads the stored results without measuring again.
void ComMenuLayout() {
  _ComMenu& m = cms.cmenu;
  int x = m.col_start_x;
  for (_ComMenuCol* col = m.columns; col; col = col->next) {
    col->x = x;
    // With the defaults this is the text width + 12 + 8 - 2, so a caption 40 wide takes 58 and the
    // next column starts 58 further right.
    col->caption_w = ComMenuTextWidth(col->caption) + m.left_margin + m.right_margin - m.caption_reduction;
    x += col->caption_w;
    int rows_h = 0;
    // The rows begin below the bar and the top strip: with bar_y 0 and the default sizes the first
    // row is at 20 + 5 = 25 and a second at 45.
    LayRows(col->first_row, m.bar_y + m.h + m.top_h, &col->drop_w, &rows_h);
    col->drop_h = m.top_h + rows_h + m.bottom_h;
    for (_ComMenuRow* row = col->first_row; row; row = row->next) {
      if (!row->sub_menu) continue;
      int sub_rows_h = 0;
      // Needs row->y, which the LayRows call for the column has just set. The sub-menu's panel
      // starts level with its parent row, its first sub-row one top strip lower.
      LayRows(row->first_sub, row->y + m.top_h, &row->sub_w, &sub_rows_h);
      row->sub_h = m.top_h + sub_rows_h + m.bottom_h;
      row->sub_x = col->x + col->drop_w;
      // A sub-menu that would cross the right edge goes to the left of the column instead. Column
      // x 500, drop-down 100 and sub-menu 80 wide: 680 is over 640, so sub_x becomes 500 - 80 =
      // 420.
      if (row->sub_x + row->sub_w > 640) row->sub_x = col->x - row->sub_w;
    }
  }
}

// Clears the index and the pointer of the open column together, as drawing uses both: the index
// for the caption's colour, the pointer for the panels. Row and sub-menu indices mean nothing
// without an open column, so they go too.
void ComMenuCloseColumn() {
  cms.open_col = -1;
  cms.open_col_ptr = nullptr;
  cms.highlighted_row = cms.highlighted_sub = -1;
  cms.open_sub = cms.pending_sub = -1;
  cms.sub_closing = 0;
}

// ---- Set-up and life cycle ----

void ComMenuNew() {
  // Has to come before the record is cleared, or the old columns could no longer be reached and
  // freed.
  ComMenuFree();
  // Only the menu record starts afresh; font, textures, auto-hide setting and shell calls lie
  // outside it and are kept.
  cms.cmenu = {};
  cms.cmenu.bar_w = 640;
  ComMenuSetSizes(-1, -1, -1, -1, -1, -1, -1, -1, -1, 1);
  ComMenuSetTextColours(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  ComMenuCloseColumn();
  cms.hide_state = CMENU_STILL;
  cms.hidden = 0;
  cms.offset = 0;
  cms.waiting_to_hide = cms.waiting_to_show = 0;
}

void ComMenuSetSizes(int h, float scale_x, float scale_y, int caption_reduction, int left_margin, int right_margin,
                     int gap, int check_w, int check_h, char virtual_units) {
  _ComMenu& m = cms.cmenu;
  const float xr = ComGlMiscGetXRatio(), yr = ComGlMiscGetYRatio();
  // Window pixels to virtual pixels; defaults are virtual already.
  auto x_of = [&](int v, int def) { return v < 0 ? def : virtual_units || xr <= 0 ? v : static_cast<int>(v / xr); };
  // A ratio of 0 or less cannot be divided by, so the value is then taken unconverted. Otherwise,
  // with a vertical ratio of 2.25, a height of 45 window pixels becomes 20; fractions are cut off.
  auto y_of = [&](int v, int def) { return v < 0 ? def : virtual_units || yr <= 0 ? v : static_cast<int>(v / yr); };
  m.h = y_of(h, 20);
  m.text_scale_x = scale_x < 0 ? 1.0f : scale_x;
  m.text_scale_y = scale_y < 0 ? 1.0f : scale_y;
  m.caption_reduction = x_of(caption_reduction, 2);
  m.left_margin = x_of(left_margin, 12);
  m.right_margin = x_of(right_margin, 8);
  m.gap = x_of(gap, 20);
  m.check_w = x_of(check_w, 8);
  m.check_h = y_of(check_h, 10);
  m.row_h = m.h;
  // Integer division: a height of 20 gives strips and separators of 5, a height of 22 also gives
  // 5.
  m.sep_h = m.top_h = m.bottom_h = m.h / 4;
  // A hidden bar has slid up by exactly its height, so a new height moves the offset with it;
  // otherwise a taller bar would show its lower edge. The clamp below does the same for a bar that
  // shrinks in mid-slide.
  if (cms.hidden) cms.offset = static_cast<float>(m.h);
  cms.offset = std::min(cms.offset, static_cast<float>(m.h));
  m.screen_h = (static_cast<float>(m.h) - cms.offset) * yr;
  ComMenuLayout();
}

void ComMenuSetTextColours(float nr, float ng, float nb, float na, float hr, float hg, float hb, float ha, float cr,
                           float cg, float cb, float ca, float dr, float dg, float db, float da) {
  const float given[4][4] = {{nr, ng, nb, na}, {hr, hg, hb, ha}, {cr, cg, cb, ca}, {dr, dg, db, da}};
  // Defaults apply per component, so a caller can give only the alpha, say, and leave the other
  // three at -1.
  for (int c = 0; c < 4; c++)
    for (int i = 0; i < 4; i++) cms.cmenu.colours[c][i] = given[c][i] < 0 ? kDefaultColours[c][i] : given[c][i];
}

void ComMenuSetupTextures(_ComGlDxTexture* bar, _ComGlDxTexture* column_highlight, _ComGlDxTexture* row_top,
                          _ComGlDxTexture* row_main, _ComGlDxTexture* row_bottom, _ComGlDxTexture* row_highlight,
                          _ComGlDxTexture* separator, _ComGlDxTexture* check) {
  cms.texture_choice = 0;
  // The order matters: DrawPart picks from the copied array by CMENU_TEX_ index.
  _ComGlDxTexture* given[CMENU_NUM_TEXTURES] = {bar,           column_highlight, row_top,   row_main,
                                                row_bottom,    row_highlight,    separator, check};
  // Stored even when a required texture is null; the error is only logged, and DrawRegion leaves
  // out a part without a texture.
  std::copy(given, given + CMENU_NUM_TEXTURES, cms.textures);
  if (!bar || !row_top || !row_main || !row_bottom || !row_highlight || !separator)
    DebugError("ComMenuSetupTextures", "Some textures not ok");
}

char ComMenuSetupTextures2(const char* file) {
  const char* name = "ComMenuSetupTextures2";
  if (!file || !*file) {
    DebugError(name, "No Filename");
    return 0;
  }
  if (strnlen(file, sizeof cms.sheet_file) >= sizeof cms.sheet_file) {
    DebugError(name, "Filename too long");
    return 0;
  }
  if (!ComFileExists(file)) {
    DebugError(name, "File does not exist");
    return 0;
  }
  // Switched only after all checks have passed, so a refused name leaves the earlier choice in
  // force. Nothing is loaded yet; that is left to ComMenuCreateGraphics.
  cms.texture_choice = 1;
  std::snprintf(cms.sheet_file, sizeof cms.sheet_file, "%s", file);
  return 1;
}

char ComMenuCreateGraphics() {
  if (cms.texture_choice != 1 || !cms.sheet_file[0]) return 0;
  // The previous sheet is given up first, so calling this again does not leave an old texture
  // behind.
  ComGlTextureRelease(&cms.sheet);
  if (!ComGlTextureLoadFromJpegFile(cms.sheet_file, 0, 0, 0, &cms.sheet)) return 0;
  ComMenuLayout();
  ComMenuUnhideNow();
  return 1;
}

void ComMenuDestroyGraphics() { ComGlTextureRelease(&cms.sheet); }

// The pointer is kept and used for each measurement and drawing, so the font must outlive its use
// here, or be replaced with null first.
void ComMenuSetFreeTypeFont(_ComFreeTypeFont* font) {
  cms.font = font;
  ComMenuLayout();
}

void ComMenuSetExtraTextVariables(float baseline_adjust, float scale_x_adjust) {
  cms.baseline_adjust = baseline_adjust;
  cms.scale_x_adjust = scale_x_adjust;
  ComMenuLayout();
}

// Needs no new layout: the text is aligned to the bar's right end when drawn and takes no part in
// the column positions.
void ComMenuSetExtraMenuText(char on, const char* text) {
  cms.cmenu.extra_text_on = on ? 1 : 0;
  std::snprintf(cms.cmenu.extra_text, sizeof cms.cmenu.extra_text, "%s", text ? text : "");
}

void ComMenuTurnOn() {
  ComCall(cms.shell.set_tick_hook, ComMenuTickCB);
  cms.cmenu.on = 1;
  cms.cmenu.enabled = 1;
  ComMenuUnhideNow();
}

// The columns stay allocated, so a later ComMenuTurnOn brings back the same menu.
void ComMenuTurnOff() {
  ComMenuCloseColumn();
  cms.cmenu.on = 0;
}

char ComMenuEnable() {
  if (!cms.cmenu.on) return 0;
  cms.cmenu.enabled = 1;
  return 1;
}

char ComMenuDisable() {
  if (!cms.cmenu.on) return 0;
  cms.cmenu.enabled = 0;
  // Drawing does not look at enabled, so an open drop-down would stay on screen if it were not
  // closed here.
  ComMenuCloseColumn();
  return 1;
}

char ComMenuEnableIfOn() { return ComMenuEnable(); }
char ComMenuDisableIfOn() { return ComMenuDisable(); }

void ComMenuAutoHide(char on) {
  cms.auto_hide = on ? 1 : 0;
  if (!on) ComMenuUnhideNow();
}

// Row and column pointers handed out earlier are invalid after this. A second call is harmless, as
// the chain is then empty.
void ComMenuFree() {
  for (_ComMenuCol* col = cms.cmenu.columns; col;) {
    _ComMenuCol* next = col->next;
    FreeRows(col->first_row);
    delete col;
    col = next;
  }
  cms.cmenu.columns = nullptr;
  // The open column has just been deleted; without this open_col_ptr would still point to it.
  ComMenuCloseColumn();
}

void ComMenuExit() {
  ComMenuFree();
  ComMenuTurnOff();
  if (cms.full_viewport_when_hidden) ComMenuSetFullViewport();
}

// Columns and sheet are released before the assignment overwrites the only references to them. The
// shell calls are cleared as well, so they must be set again before ComMenuTurnOn can install the
// tick hook.
void ComMenuResetState() {
  ComMenuFree();
  ComGlTextureRelease(&cms.sheet);
  cms = ComMenuState();
}

void ComMenuSetShellCalls(const _ComMenuShellCalls* calls) { cms.shell = calls ? *calls : _ComMenuShellCalls(); }

// ---- Building ----

int ComMenuAddCol(const char* caption) {
  const char* name = "ComMenuAddCol";
  if (!TextsOk(name, caption, nullptr)) return -1;
  _ComMenuCol* col = new (std::nothrow) _ComMenuCol();
  if (!col) {
    DebugError(name, "No memory");
    return -1;
  }
  std::snprintf(col->caption, sizeof col->caption, "%s", caption);
  col->shown = 1;
  int index = 0;
  _ComMenuCol** at = &cms.cmenu.columns;
  while (*at) {
    at = &(*at)->next;
    index++;
  }
  *at = col;
  ComMenuLayout();
  return index;
}

int ComMenuAddRowToCol(int col, const char* text, const char* right_text, void (*callback)(char),
                       uint8_t user_data) {
  const char* name = "ComMenuAddRowToCol";
  // Tested up front so that a bad index gives one message naming this function and the number of
  // columns, not one from the lookup.
  if (col < 0 || col >= ComMenuGetNumCols()) {
    DebugError(name, "Invalid col id %d (num = %d)", col, ComMenuGetNumCols());
    return -1;
  }
  if (text && !TextsOk(name, text, right_text)) return -1;
  _ComMenuCol* c = ComMenuGetColPtr(col);
  if (!c) {
    DebugError(name, "Internal Error");
    return -1;
  }
  // A separator drops its right-hand text and callback but keeps its user data.
  return AppendRow(&c->first_row, text, text ? right_text : nullptr, text ? callback : nullptr, user_data, name);
}

int ComMenuAddSubMenuToCol(int col, const char* text) {
  const char* name = "ComMenuAddSubMenuToCol";
  if (!TextsOk(name, text, nullptr)) return -1;
  int row = ComMenuAddRowToCol(col, text, nullptr, nullptr, 0);
  _ComMenuRow* r = row < 0 ? nullptr : ComMenuGetRowPtr(col, row);
  if (!r) {
    DebugError(name, "Problem adding row");
    return -1;
  }
  r->sub_menu = 1;
  // A second layout is needed: the one made while adding the row ran before sub_menu was set and
  // so passed over the sub-menu's panel.
  ComMenuLayout();
  return row;
}

int ComMenuAddRowToSubMenu(int col, int row, const char* text, const char* right_text, void (*callback)(char),
                           uint8_t user_data) {
  const char* name = "ComMenuAddRowToSubMenu";
  if (text && !TextsOk(name, text, right_text)) return -1;
  _ComMenuRow* r = ComMenuGetRowPtr(col, row);
  // Only rows made by ComMenuAddSubMenuToCol accept sub-rows; an ordinary row is refused.
  if (!r || !r->sub_menu) {
    DebugError(name, "Internal Error");
    return -1;
  }
  return AppendRow(&r->first_sub, text, text ? right_text : nullptr, text ? callback : nullptr, user_data, name);
}

// ---- Row state ----

void ComMenuCheckRow(int col, int row, char checked) {
  _ComMenuRow* r = ComMenuGetRowPtr(col, row);
  if (!r) {
    DebugError("ComMenuCheckRow", "Invalid row");
    return;
  }
  r->checked = checked ? 1 : 0;
}

void ComMenuCheckSubRow(int col, int row, int sub, char checked) {
  _ComMenuRow* r = ComMenuGetSubRowPtr(col, row, sub);
  if (!r) {
    DebugError("ComMenuCheckSubRow", "Invalid sub row");
    return;
  }
  r->checked = checked ? 1 : 0;
}

void ComMenuCheckRowUsingUserData(int col, uint8_t user_data, char checked, char uncheck_others) {
  _ComMenuCol* c = ComMenuGetColPtr(col);
  if (!c) {
    DebugError("ComMenuCheckRowUsingUserData", "Internal Error");
    return;
  }
  SetChecked(c->first_row, user_data, checked, uncheck_others);
}

void ComMenuCheckSubRowUsingUserData(int col, int row, uint8_t user_data, char checked, char uncheck_others) {
  _ComMenuRow* r = ComMenuGetRowPtr(col, row);
  if (!r) {
    DebugError("ComMenuCheckSubRowUsingUserData", "Internal Error");
    return;
  }
  SetChecked(r->first_sub, user_data, checked, uncheck_others);
}

void ComMenuEnableRow(int col, int row, char enabled) {
  _ComMenuRow* r = ComMenuGetRowPtr(col, row);
  if (!r) {
    DebugError("ComMenuEnableRow", "Internal Error");
    return;
  }
  r->disabled = enabled ? 0 : 1;
}

void ComMenuEnableSubRow(int col, int row, int sub, char enabled) {
  _ComMenuRow* r = ComMenuGetSubRowPtr(col, row, sub);
  if (!r) {
    DebugError("ComMenuEnableSubRow", "Internal Error");
    return;
  }
  r->disabled = enabled ? 0 : 1;
}

int ComMenuGetNumCols() {
  int n = 0;
  for (const _ComMenuCol* col = cms.cmenu.columns; col; col = col->next) n++;
  return n;
}

// An empty column gives 0, a bad index -1. The range test also guarantees that the lookup below
// finds a column, so its result is used without a null test.
int ComMenuGetNumRowsInCol(int col) {
  if (col < 0 || col >= ComMenuGetNumCols()) {
    DebugError("ComMenuGetNumRowsInCol", "Invalid col id %d", col);
    return -1;
  }
  return Count(ComMenuGetColPtr(col)->first_row);
}

int ComMenuGetNumSubsInRow(int col, int row) {
  _ComMenuCol* c = col >= 0 && col < ComMenuGetNumCols() ? ComMenuGetColPtr(col) : nullptr;
  // Uses the silent lookup, so a bad row is reported once, with both ids.
  _ComMenuRow* r = c ? ComMenuNthRow(c->first_row, row) : nullptr;
  if (!r) {
    DebugError("ComMenuGetNumSubsInRow", "Invalid ids %d %d", col, row);
    return -1;
  }
  return Count(r->first_sub);
}

// ---- Lookups ----

namespace {

// The n-th element of a chain, reporting "Error 1" (no chain), "Error 2" (it
// ends early) or "Error 3" (no element at the index) under function.
template <typename T>
T* Lookup(T* first, int n, const char* function) {
  // Tested before the index, so an empty chain gives "Error 1" even for a negative index. In a
  // chain of three, index 3 steps off the end and gives "Error 2".
  if (!first) {
    DebugError(function, "Error 1");
    return nullptr;
  }
  if (n < 0) {
    DebugError(function, "Error 3");
    return nullptr;
  }
  T* at = first;
  for (int i = 0; i < n; i++) {
    at = at->next;
    if (!at) {
      DebugError(function, "Error 2");
      return nullptr;
    }
  }
  return at;
}

}  // namespace

_ComMenuCol* ComMenuGetColPtr(int col) { return Lookup(cms.cmenu.columns, col, "ComMenuGetColPtr"); }

_ComMenuRow* ComMenuGetRowPtr(int col, int row) {
  _ComMenuCol* c = ComMenuGetColPtr(col);
  return c ? Lookup(c->first_row, row, "ComMenuGetRowPtr") : nullptr;
}

// Each level stops at the first failure: with a bad column only ComMenuGetColPtr logs, and the
// null is passed on.
_ComMenuRow* ComMenuGetSubRowPtr(int col, int row, int sub) {
  _ComMenuRow* r = ComMenuGetRowPtr(col, row);
  return r ? Lookup(r->first_sub, sub, "ComMenuGetSubRowPtr") : nullptr;
}

// ---- Queries ----

char ComMenuIsOn() { return cms.cmenu.on; }
char ComMenuIsShown() { return cms.cmenu.on && !cms.hidden; }
char ComMenuIsHidden() { return cms.cmenu.on && cms.hidden; }
char ComMenuIsEnabled() { return cms.cmenu.on && cms.cmenu.enabled; }
// Ignores the slide: a half-hidden bar still answers its full height here, unlike the window-pixel
// query.
int ComMenuGetMenuBarHeight() { return ComMenuIsShown() ? cms.cmenu.h : 0; }
int ComMenuGetMenuBarScreenHeight() {
  if (!ComMenuIsShown()) return 0;
  // Follows the window's size as well as the slide.
  cms.cmenu.screen_h = (static_cast<float>(cms.cmenu.h) - cms.offset) * ComGlMiscGetYRatio();
  // Height 20, slid up by 5, at a ratio of 2.25 gives 33.75, returned as 33.
  return static_cast<int>(cms.cmenu.screen_h);
}

_ComGlDxViewport* ComMenuGetMainScreenViewport() {
  const int bar = ComMenuGetMenuBarScreenHeight();
  if (bar <= 0) return ComGlMiscGetFullScreenViewport();
  // The result points into the shared state, so the next call overwrites it; copy it to keep it.
  ComGlMiscSetViewportStructToSize(&cms.main_viewport, 0, bar, WIDTH, HEIGHT - bar);
  return &cms.main_viewport;
}

void ComMenuSetMainScreenViewport() {
  const int bar = ComMenuGetMenuBarScreenHeight();
  if (bar <= 0)
    ComGlMiscSetViewportFullScreen();
  else
    ComGlMiscSetViewportToSize(0, bar, WIDTH, HEIGHT - bar);
}

void ComMenuSetFullViewport() { ComGlMiscSetViewportFullScreen(); }

int ComMenuGetOpenCol() { return cms.open_col; }
int ComMenuGetHighlightedRow() { return cms.highlighted_row; }
int ComMenuGetHighlightedSubRow() { return cms.highlighted_sub; }
int ComMenuGetOpenSubMenuRow() { return cms.open_sub; }
float ComMenuGetSlideOffset() { return cms.offset; }
