// The shell's table of Mui and screen-manager calls; see the header.
// State: the table.
#include "shell/com_win_menus.h"

#include "graphics/com_gl_misc.h"

namespace {

_ComWinMenuCalls menus = {};

}  // namespace

void ComWinSetMenuCalls(const _ComWinMenuCalls* calls) { menus = calls ? *calls : _ComWinMenuCalls{}; }

// A call through entry m: its result, or R() when the entry is empty.
#define MENU_CALL(m, ...) (menus.m ? menus.m(__VA_ARGS__) : decltype(menus.m(__VA_ARGS__))())

char ComWinMenusMuiIsOn() { return MENU_CALL(mui_is_on); }
void ComWinMenusMuiTick() { MENU_CALL(mui_tick); }
void ComWinMenusMuiRender() { MENU_CALL(mui_render); }
void ComWinMenusMuiRenderAlwaysOnTop() { MENU_CALL(mui_render_always_on_top); }
char ComWinMenusMuiKeyDown(int code) { return MENU_CALL(mui_key_down, code); }
char ComWinMenusMuiKeyDownChar(int code) { return MENU_CALL(mui_key_down_char, code); }
void ComWinMenusMuiKeyUp(int code) { MENU_CALL(mui_key_up, code); }
char ComWinMenusMuiDoubleClick(int button) { return MENU_CALL(mui_double_click, button); }
char ComWinMenusMuiPress(int button, char down) { return MENU_CALL(mui_press, button, down); }
void ComWinMenusMuiMove(int x, int y, int mode) { MENU_CALL(mui_move, x, y, mode); }
char ComWinMenusMuiWheel(int delta) { return MENU_CALL(mui_wheel, delta); }
char ComWinMenusScreenIsOn() { return MENU_CALL(screen_is_on); }
char ComWinMenusScreenTick() { return MENU_CALL(screen_tick); }
void ComWinMenusScreenUpdate() { MENU_CALL(screen_update); }
char ComWinMenusScreenNeedViewport(char apply) { return MENU_CALL(screen_need_viewport, apply); }
void ComWinMenusMuiCalcRatios() { MENU_CALL(mui_calc_ratios); }
void ComWinMenusMuiTexturesPre3dInit() { MENU_CALL(mui_textures_pre_3d_init); }
void ComWinMenusMuiPre3dInit() { MENU_CALL(mui_pre_3d_init); }
void ComWinMenusMuiExit() { MENU_CALL(mui_exit); }
char ComWinMenusMuiPopupSaveAndClose() { return MENU_CALL(mui_popup_save_and_close); }
void ComWinMenusMuiPopupRestore() { MENU_CALL(mui_popup_restore); }
void ComWinMenusScreenTurnOn(char start_mui) { MENU_CALL(screen_turn_on, start_mui); }
void ComWinMenusScreenTurnOff(int mode) { MENU_CALL(screen_turn_off, mode); }
void ComWinMenusScreenInit() { MENU_CALL(screen_init); }
void ComWinMenusScreenExit() { MENU_CALL(screen_exit); }

void ComWinMenusViewportFull() {
  if (menus.viewport_full)
    menus.viewport_full();
  else
    ComGlMiscSetViewportFullScreen();
}
