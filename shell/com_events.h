// Events: the program's key codes (one byte per key; printable characters as
// themselves with letters upper-cased, special keys 8 and 232..255), the table
// of keys held down, mouse buttons, pointer moves, the wheel, activation and the
// quit command, each handed to the game's input slot and to Mui in a fixed order.
#pragma once

#include <cstdint>

// Special key codes.
enum {
  CME_KEY_DELETE = 8,
  CME_KEY_TAB = 9,
  CME_KEY_RETURN = 13,
  CME_KEY_ESCAPE = 27,
  CME_KEY_SPACE = 32,
  CME_KEY_BACKSPACE = 127,
  CME_KEY_SHIFT = 228,
  CME_KEY_CONTROL = 229,
  CME_KEY_OPTION = 230,
  CME_KEY_COMMAND = 231,
  CME_KEY_F1 = 232,   // F1..F12 are 232..243
  CME_KEY_LEFT = 244,
  CME_KEY_RIGHT = 245,
  CME_KEY_UP = 246,
  CME_KEY_DOWN = 247,
  CME_KEY_PRIOR = 248,
  CME_KEY_NEXT = 249,
  CME_KEY_HOME = 250,
  CME_KEY_END = 251,
  CME_KEY_INSERT = 252,
  CME_KEY_LEFT_BUTTON = 253,
  CME_KEY_RIGHT_BUTTON = 254,
  CME_KEY_MIDDLE_BUTTON = 255,
};

// Modifier bits of ComMacWinConvertKey and ComMacWinKeyModifiersChanged.
enum {
  CME_MOD_COMMAND = 0x100,
  CME_MOD_SHIFT = 0x200,
  CME_MOD_OPTION = 0x800,
  CME_MOD_CONTROL = 0x1000,
};

// 2 while the key (or button) of that code is down, 0 when up.
extern unsigned char key_down[256];
// The quit flag: set once, never cleared.
extern unsigned char cme_quit_main_loop;
// Last pointer position in window coordinates.
extern int cmw_cursor_x, cmw_cursor_y;
extern unsigned char cmw_process_double_clicks;
extern void (*cmw_com_input_keyboard_cb)(int code, char down);

// SIGTERM and SIGINT end the program as the Quit command does: the entry
// installs the handlers for its run (platform/plat_signals.h), and a signal
// taken is logged once and handed on as the quit command here, which the event
// pumps below and the end of a dialog's run call. 1 once a signal has been taken.
char ComMacEventsTakeSignal();
// Installs the event handler; 1 on success. Called by window creation.
char ComMacEventsSetupHandler();
// Sets the quit flag and removes the handler (each once).
void ComMacEventsExit();
void ComMacEventsStopLoop();
// The run-loop test: 0 when the quit flag is set; otherwise handles the pending
// events (all of them, stopping early once the quit flag is set) and returns 1.
char ComMacEventsRunLoop();
// The same, first waiting up to ticks sixtieths of a second for an event to arrive.
char ComMacEventsRunLoopWithWait(int ticks);
// The timer loop's event wait: waits for the next event (at most 100 ms) and
// handles every pending one, timer firings included (those also without the handler).
void ComMacEventsWaitAndHandle();

int ComMacWinConvertKey(int platform_key, int character, unsigned int modifiers);
void ComMacWinKeyDown(int code);
void ComMacWinKeyUp(int code);
void ComMacWinKeyModifiersChanged(unsigned int modifiers);
// A typed character of 128 or above: straight to Mui's character input.
void ComMacWinTypedChar(int character);
void ComMacWinMousePress(int button, char down, int clicks);
// x, y in screen coordinates (the window corner is subtracted in a window).
void ComMacWinMouseMove(int x, int y);
void ComMacWinMouseWheelInput(int delta);
void ComMacWinActiveStateChanged(char active);
// A command (four-character code); 'quit' sets the quit flag unless the
// menu-command slot takes it.
void ComMacEventsHandleCommand(unsigned long command);
void ComWinGetCursorPos2(int* x, int* y);
// The display name of a key code; nothing written for a null buffer or size below 14.
void ComMacMiscGetKeyName(int code, char* buffer, int size);
void ComWinProcessDoubleClicks(char flag);
void ComWinSetComInputKeyboardCallback(void (*f)(int code, char down));

// Clock of the event layer (resize delay); the frame clock by default.
extern unsigned int (*cme_clock)();
// Puts the event layer back to its start state (for tests).
void ComMacEventsReset();
