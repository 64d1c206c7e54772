// Calls from the shell into modules that are not there yet (Mui, the screen
// manager, the bitmap fonts, the display modes). Each stand-in logs once that it
// is missing and does the harmless thing: Mui and the screen manager stay off.
// When a module lands, its call sites here switch to the real function.
#pragma once

char ComPendingMuiIsOn();
void ComPendingMuiTick();
void ComPendingMuiRender();
void ComPendingMuiRenderAlwaysOnTop();
char ComPendingMuiKeyDown(int code);
char ComPendingMuiKeyDownChar(int code);
void ComPendingMuiKeyUp(int code);
char ComPendingMuiDoubleClick(int button);
char ComPendingMuiPress(int button, char down);
void ComPendingMuiMove(int x, int y, int mode);
void ComPendingMuiProcessMouseWheel(int delta);
void ComPendingMuiCalcRatios();
void ComPendingMuiTexturesPre3dInit();
void ComPendingMuiPre3dInit();
void ComPendingMuiExit();
// 1 when a popup was open (its state is saved and it is closed).
char ComPendingMuiPopupSaveStateAndTurnOffIfOn();
void ComPendingMuiPopupRestoreFromSavedState();

char ComPendingScreenIsOn();
char ComPendingScreenTick();
void ComPendingScreenUpdate();
void ComPendingScreenTurnOn(char start_mui);
void ComPendingScreenTurnOff(int mode);
void ComPendingScreenInit();
void ComPendingScreenExit();
char ComPendingScreenNeedToChangeViewportSize(char apply);

void ComPendingGlFontPre3dInit();
void ComPendingGlFontExit();
void ComPendingGlMiscSetViewportFullScreen();
// The number of display modes read.
int ComPendingGlMiscGetResolutionModes(char flag);

// Test seam: a stand-in Mui and screen manager. While set, the Mui and screen
// stand-ins above call these instead (null members do nothing and return 0).
struct ComPendingFakeMenus {
  char (*mui_is_on)();
  void (*mui_tick)();
  void (*mui_render)();
  void (*mui_render_always_on_top)();
  char (*mui_key_down)(int code);
  char (*mui_key_down_char)(int code);
  void (*mui_key_up)(int code);
  char (*mui_double_click)(int button);
  char (*mui_press)(int button, char down);
  void (*mui_move)(int x, int y, int mode);
  void (*mui_wheel)(int delta);
  char (*screen_is_on)();
  char (*screen_tick)();
  void (*screen_update)();
  char (*screen_need_viewport)(char apply);
  void (*viewport_full)();
};
extern const ComPendingFakeMenus* cmp_fake_menus;

// Forgets which stand-ins have logged (for tests).
void ComPendingReset();
