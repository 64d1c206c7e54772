// The screen manager: the registered screens, the current one, going to a screen
// and back, and the calls the shell makes through its menu table
// (core/com_win_menus.h), which the executable fills with these.
#pragma once

char ComScreenIsOn();
// The current screen's Tick callback, then Mui's tick.
char ComScreenTick();
// After Mui used an input event.
void ComScreenUpdate();
void ComScreenTurnOn(char start_mui);
void ComScreenTurnOff(int mode);
void ComScreenInit();
void ComScreenExit();
// 1 when the current screen has its own viewport; with apply it is set.
char ComScreenNeedToChangeViewportSize(char apply);
