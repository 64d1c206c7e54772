// What the toolkit needs of the platform, behind one table so that input and
// focus run without a window: the tick clock, the pointer and the window
// refresh. The default entries are the shell's; tests install fakes.
#pragma once

#include <cstdint>

struct _MuiPlatformCalls {
  // Milliseconds of the system tick count (press repeat, Escape lock-out).
  uint32_t (*tick_count)();
  void (*cursor_on)();
  void (*cursor_off)();
  // Warps the pointer to window pixels (top-left origin).
  void (*set_cursor_pos)(int x, int y);
  // The pointer's last position in window pixels.
  void (*get_cursor_pos)(int* x, int* y);
  // Redraws the window once (the first start of Mui).
  void (*refresh_window)();
  // Window pixels the GL menu bar covers at the top; 0 without one.
  int (*menu_bar_screen_height)();
};

// Copies the table; null puts the shell's entries back. A null entry is skipped
// (a query answers 0).
void MuiSetPlatformCalls(const _MuiPlatformCalls* calls);
const _MuiPlatformCalls* MuiGetPlatformCalls();

uint32_t MuiPlatformTickCount();
void MuiPlatformCursorOn();
void MuiPlatformCursorOff();
void MuiPlatformSetCursorPos(int x, int y);
void MuiPlatformGetCursorPos(int* x, int* y);
void MuiPlatformRefreshWindow();
int MuiPlatformMenuBarScreenHeight();
