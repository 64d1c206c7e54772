// Mui, the UI toolkit: the entry points that the shell calls through its menu
// table (core/com_win_menus.h), which the executable fills with these.
#pragma once

// 1 while Mui is on.
char MuiIsOn();
void MuiTick();
void MuiRender();
void MuiRenderAlwaysOnTop();
// Input; each returns 1 when Mui used the event.
char MuiKeyDown(int code);
char MuiKeyDownChar(int code);
void MuiKeyUp(int code);
char MuiDoubleClick(int button);
char MuiPress(int button, char down);
// Mode 0: x, y are window pixels; 1: the stored position; 2: read the pointer.
void MuiMove(int x, int y, int mode);
char MuiProcessMouseWheel(int delta);
// The scale ratios from the display size.
void MuiCalcRatios();
void MuiTexturesPre3dInit();
void MuiPre3dInit();
void MuiExit();
// 1 when a popup was open (its state is saved and it is closed).
char MuiPopupSaveStateAndTurnOffIfOn();
void MuiPopupRestoreFromSavedState();

// Interface sounds: the player of sound ids 0..3 (the game's), and the switch.
void MuiSetSoundPlayIdFunction(void (*f)(int id));
void MuiTurnOnSound();
void MuiTurnOffSound();
