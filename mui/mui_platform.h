// What the toolkit needs of the platform, behind one table of seams so that
// input and focus run without a window: the tick clock, the pointer and the
// window refresh. The table starts as the shell's functions; tests install
// fakes.
#pragma once

#include <cstdint>

struct _MuiPlatformSeams {
  // Milliseconds of the system tick count (press repeat, Escape lock-out).
  uint32_t (*tick_count)() = nullptr;
  void (*cursor_on)() = nullptr;
  void (*cursor_off)() = nullptr;
  // Warps the pointer to window pixels (top-left origin).
  void (*set_cursor_pos)(int x, int y) = nullptr;
  // The pointer's last position in window pixels.
  void (*get_cursor_pos)(int* x, int* y) = nullptr;
  // Redraws the window once (the first start of Mui).
  void (*refresh_window)() = nullptr;
  // Window pixels the GL menu bar covers at the top; 0 without one.
  int (*menu_bar_screen_height)() = nullptr;
};

// Installs a whole table; null puts the shell's functions back. A null entry
// is skipped (a query answers 0).
void MuiSetPlatformSeams(const _MuiPlatformSeams* seams);
const _MuiPlatformSeams* MuiGetPlatformSeams();

uint32_t MuiPlatformTickCount();
void MuiPlatformCursorOn();
void MuiPlatformCursorOff();
void MuiPlatformSetCursorPos(int x, int y);
void MuiPlatformGetCursorPos(int* x, int* y);
void MuiPlatformRefreshWindow();
int MuiPlatformMenuBarScreenHeight();
