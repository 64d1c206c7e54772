// The SDL event pump. Each pass handles every pending event and hands it to a
// sink table in the Mac-style terms that the shell's conversion expects: key
// codes by key position, characters, modifier bits. It merges consecutive pointer
// moves, merges a printable key's key down with its text input, and holds window
// resizes until the size has stayed the same for 200 ms.
#pragma once

// Modifier bits as the shell's key conversion reads them.
enum {
  PLAT_MOD_COMMAND = 0x100,
  PLAT_MOD_SHIFT = 0x200,
  PLAT_MOD_OPTION = 0x800,
  PLAT_MOD_CONTROL = 0x1000,
};

struct PlatEventSink {
  // A key pressed (down 1, repeat 1 for auto-repeat) or released (down 0).
  // mac_key is the key's position code (-1 when the key has none), character the
  // typed character below 128, or a control character (0 for none). slot identifies the key for pairing its
  // key up with its key down (-1: no key up will follow).
  void (*key)(int slot, int mac_key, int character, unsigned int modifiers, char down);
  // Only the modifier keys changed.
  void (*modifiers)(unsigned int modifiers);
  // A typed character of 128 or above (Unicode).
  void (*text_char)(int character);
  // Mouse button by platform number (1 primary, 2 secondary, 3 middle, 4.. others).
  void (*button)(int button, char down, int clicks);
  // Pointer position in window coordinates (only the last of consecutive moves).
  void (*move)(int x, int y);
  // Vertical wheel steps, positive away from the user.
  void (*wheel)(int delta);
  // The window's content size after 200 ms without change (sizes below 2x2 dropped).
  void (*resize)(int w, int h);
  void (*moved)();
  void (*active)(char active);
  // The window was closed or the system asked the program to quit.
  void (*quit)();
  // Checked after each event: non-zero ends the pass.
  char (*stop)();
};

// Starts SDL's event queue (once). 1 on success.
char PlatEventsInit();
// One pass over every pending event; now_ms is the frame clock for the resize delay.
void PlatEventsPump(const PlatEventSink* sink, unsigned int now_ms);
// Forgets a held resize.
void PlatEventsReset();

// Test seam: synthetic events through SDL_PushEvent. key names are SDL's key
// names ("A", "Return", "F1", "Left", "Left Shift"); modifiers as above.
char PlatEventsPushKey(const char* key_name, unsigned int modifiers, char down, char repeat);
char PlatEventsPushText(const char* utf8);
char PlatEventsPushButton(int button, char down, int clicks);
char PlatEventsPushMotion(int x, int y);
char PlatEventsPushWheel(int x, int y, char flipped);
char PlatEventsPushResize(int w, int h);
char PlatEventsPushFocus(char gained);
char PlatEventsPushQuit();
