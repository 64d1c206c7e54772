// Demo mode: the game plays by itself while the menus are left alone.
#pragma once

#include <cstdint>

extern uint8_t demo_on;  // 1 while the demo runs

// Records user activity and stops a running demo; with sooner the next demo
// comes after 20 s instead of 60 s.
void DemoStop(char sooner);
char DemoIsOn();
// Starts the demo at once (the menus' Ctrl+D).
void DemoTurnOn();
