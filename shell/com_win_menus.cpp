// The shell's table of Mui and screen-manager calls; see the header.
// State: the table.
#include "shell/com_win_menus.h"

#include "core/com_calls.h"
#include "graphics/com_gl_misc.h"

namespace {

// Forwards the shell's calls to the menus through one file-wide table of function pointers, so the
// shell needs no direct link to the code above it. The table starts with every entry null, so a
// call made before ComWinSetMenuCalls finds the menus off. Each wrapper reads its entry anew at
// the call, so a newly set table takes effect from the next call.
_ComWinMenuCalls menus = {};

}  // namespace

// Replaces the whole table without merging: an entry left null in the new one drops the function
// set before. Because the struct is copied, the caller's may be a local, and later edits to it
// have no effect until it is set again.
void ComWinSetMenuCalls(const _ComWinMenuCalls* calls) { menus = calls ? *calls : _ComWinMenuCalls{}; }

char ComWinMenusMuiIsOn() { return ComCall(menus.mui_is_on); }
void ComWinMenusMuiTick() { ComCall(menus.mui_tick); }
void ComWinMenusMuiRender() { ComCall(menus.mui_render); }
void ComWinMenusMuiRenderAlwaysOnTop() { ComCall(menus.mui_render_always_on_top); }
// With no entry the 0 reads as "key not used", the same answer Mui gives for a key it ignores.
char ComWinMenusMuiKeyDown(int code) { return ComCall(menus.mui_key_down, code); }
char ComWinMenusMuiKeyDownChar(int code) { return ComCall(menus.mui_key_down_char, code); }
void ComWinMenusMuiKeyUp(int code) { ComCall(menus.mui_key_up, code); }
char ComWinMenusMuiDoubleClick(int button) { return ComCall(menus.mui_double_click, button); }
char ComWinMenusMuiPress(int button, char down) { return ComCall(menus.mui_press, button, down); }
void ComWinMenusMuiMove(int x, int y, int mode) { ComCall(menus.mui_move, x, y, mode); }
char ComWinMenusMuiWheel(int delta) { return ComCall(menus.mui_wheel, delta); }
char ComWinMenusScreenIsOn() { return ComCall(menus.screen_is_on); }
char ComWinMenusScreenTick() { return ComCall(menus.screen_tick); }
void ComWinMenusScreenUpdate() { ComCall(menus.screen_update); }
char ComWinMenusScreenNeedViewport(char apply) { return ComCall(menus.screen_need_viewport, apply); }
void ComWinMenusMuiCalcRatios() { ComCall(menus.mui_calc_ratios); }
void ComWinMenusMuiTexturesPre3dInit() { ComCall(menus.mui_textures_pre_3d_init); }
void ComWinMenusMuiPre3dInit() { ComCall(menus.mui_pre_3d_init); }
void ComWinMenusMuiExit() { ComCall(menus.mui_exit); }
char ComWinMenusMuiPopupSaveAndClose() { return ComCall(menus.mui_popup_save_and_close); }
void ComWinMenusMuiPopupRestore() { ComCall(menus.mui_popup_restore); }
void ComWinMenusScreenTurnOn(char start_mui) { ComCall(menus.screen_turn_on, start_mui); }
void ComWinMenusScreenTurnOff(int mode) { ComCall(menus.screen_turn_off, mode); }
void ComWinMenusScreenInit() { ComCall(menus.screen_init); }
void ComWinMenusScreenExit() { ComCall(menus.screen_exit); }

// The one wrapper with a fallback: an empty table still restores the full viewport.
void ComWinMenusViewportFull() { ComCallOr(menus.viewport_full, ComGlMiscSetViewportFullScreen); }
