// What the shell needs from Mui and the screen manager, which lie above it: one
// table of entry points that the executable fills at start-up (app/app_tables.cpp)
// and that tests fill with fakes. A null entry, or no table, counts as "the menus
// are off": the entry does nothing and returns 0.
#pragma once

struct _ComWinMenuCalls {
  // 1 while Mui is on; the frame, the input and the graphics rebuild route by it.
  char (*mui_is_on)() = nullptr;
  // Mui's frame tick when the screen manager is off.
  void (*mui_tick)() = nullptr;
  // Draws every shown box.
  void (*mui_render)() = nullptr;
  // Draws the boxes that stay above everything, last in the frame.
  void (*mui_render_always_on_top)() = nullptr;
  // Control keys (below 32, 127, above 229); 1 when Mui used the key.
  char (*mui_key_down)(int code) = nullptr;
  // Character keys; 1 when used.
  char (*mui_key_down_char)(int code) = nullptr;
  void (*mui_key_up)(int code) = nullptr;
  // Second press of a double click; 1 when used.
  char (*mui_double_click)(int button) = nullptr;
  // Button pressed (down 1) or released (down 0); 1 when used.
  char (*mui_press)(int button, char down) = nullptr;
  // Pointer moved to window pixels x, y (mode 0).
  void (*mui_move)(int x, int y, int mode) = nullptr;
  // Wheel turned; 1 when used (the result is not used).
  char (*mui_wheel)(int delta) = nullptr;
  // 1 while the screen manager is on.
  char (*screen_is_on)() = nullptr;
  // The current screen's tick, then Mui's; the result is not used.
  char (*screen_tick)() = nullptr;
  // After Mui used an input event: the current screen updates its boxes.
  void (*screen_update)() = nullptr;
  // 1 when the current screen has its own viewport; with apply it is set.
  char (*screen_need_viewport)(char apply) = nullptr;
  // Back to the full-window viewport after a screen's own; null: the graphics'
  // ComGlMiscSetViewportFullScreen.
  void (*viewport_full)() = nullptr;
  // Mui's scale ratios from the display size, after every size change.
  void (*mui_calc_ratios)() = nullptr;
  // Start-up, before the first GL context: Mui's button textures, then Mui.
  void (*mui_textures_pre_3d_init)() = nullptr;
  void (*mui_pre_3d_init)() = nullptr;
  // Shutdown.
  void (*mui_exit)() = nullptr;
  // Before a GL context goes: saves and closes an open popup; 1 when one was open.
  char (*mui_popup_save_and_close)() = nullptr;
  // After the new context: reopens the saved popup.
  void (*mui_popup_restore)() = nullptr;
  // Turns the screen manager on (with Mui when start_mui); off (mode 1 also stops Mui).
  void (*screen_turn_on)(char start_mui) = nullptr;
  void (*screen_turn_off)(int mode) = nullptr;
  // Start-up, before the first context; shutdown.
  void (*screen_init)() = nullptr;
  void (*screen_exit)() = nullptr;
};

// Copies the table; null empties it (the menus count as off).
void ComWinSetMenuCalls(const _ComWinMenuCalls* calls);

// The shell's calls through the table, each doing nothing (0) for a null entry.
char ComWinMenusMuiIsOn();
void ComWinMenusMuiTick();
void ComWinMenusMuiRender();
void ComWinMenusMuiRenderAlwaysOnTop();
char ComWinMenusMuiKeyDown(int code);
char ComWinMenusMuiKeyDownChar(int code);
void ComWinMenusMuiKeyUp(int code);
char ComWinMenusMuiDoubleClick(int button);
char ComWinMenusMuiPress(int button, char down);
void ComWinMenusMuiMove(int x, int y, int mode);
char ComWinMenusMuiWheel(int delta);
char ComWinMenusScreenIsOn();
char ComWinMenusScreenTick();
void ComWinMenusScreenUpdate();
char ComWinMenusScreenNeedViewport(char apply);
void ComWinMenusViewportFull();
void ComWinMenusMuiCalcRatios();
void ComWinMenusMuiTexturesPre3dInit();
void ComWinMenusMuiPre3dInit();
void ComWinMenusMuiExit();
char ComWinMenusMuiPopupSaveAndClose();
void ComWinMenusMuiPopupRestore();
void ComWinMenusScreenTurnOn(char start_mui);
void ComWinMenusScreenTurnOff(int mode);
void ComWinMenusScreenInit();
void ComWinMenusScreenExit();
