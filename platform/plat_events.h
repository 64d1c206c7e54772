// The SDL event pump. Each pass handles every pending event and hands it to a
// sink table in the Mac-style terms that the shell's conversion expects: key
// codes by key position, characters, modifier bits. It merges consecutive pointer
// moves, merges a printable key's key down with its text input, and holds window
// resizes until the size has stayed the same for 200 ms. Also the main-loop
// timer: an SDL timer that posts a timer event to the same queue.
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
  // A firing of the main-loop timer.
  void (*timer)();
  // A window event the pump does not handle (SDL's window event id). Not
  // reported: exposures, the raw resize steps that come with every size change,
  // and the pointer entering or leaving the window (all frequent).
  void (*window_other)(int event);
  // An event type the pump does not know, as class = the type's high byte
  // (type & 0xFF00) and kind = its low byte. Not reported, being frequent:
  // text composition, game pads and joysticks, touch and gestures, clipboard
  // changes, sensors and window-system messages.
  void (*unknown)(long event_class, long kind);
};

// Starts SDL's event queue (once). 1 on success.
char PlatEventsInit();
// One pass over every pending event; now_ms is the frame clock for the resize delay.
void PlatEventsPump(const PlatEventSink* sink, unsigned int now_ms);
// Forgets a held resize and stops the main-loop timer.
void PlatEventsReset();
// Waits until an event is queued, at most timeout_ms (negative: no limit); 1 when one is.
char PlatEventsWait(int timeout_ms);

// The main-loop timer: posts a timer event every interval_ms (at least 1). A
// firing is skipped while the previous one is still queued, so firings never
// pile up behind a slow frame. One timer at a time; 1 on success.
char PlatTimerStart(unsigned int interval_ms);
void PlatTimerStop();

// Test seam: synthetic events through SDL_PushEvent. key names are SDL's key
// names ("A", "Return", "F1", "Left", "Left Shift"); modifiers as above.
char PlatEventsPushKey(const char* key_name, unsigned int modifiers, char down, char repeat);
char PlatEventsPushText(const char* utf8);
char PlatEventsPushButton(int button, char down, int clicks);
char PlatEventsPushMotion(int x, int y);
// A motion with its relative movement (what relative mode reads).
char PlatEventsPushMotionRel(int x, int y, int xrel, int yrel);
char PlatEventsPushWheel(int x, int y, char flipped);
char PlatEventsPushResize(int w, int h);
char PlatEventsPushFocus(char gained);
char PlatEventsPushQuit();
// A window event by SDL window event id; any event by its SDL type (no data).
char PlatEventsPushWindowEvent(int event);
char PlatEventsPushType(unsigned int type);
// SDL's numbers for a few event kinds, for tests that push them.
enum {
  PLAT_SDL_WINDOWEVENT_SHOWN = 1,
  PLAT_SDL_WINDOWEVENT_EXPOSED = 3,
  PLAT_SDL_WINDOWEVENT_MINIMIZED = 7,
  PLAT_SDL_WINDOWEVENT_ENTER = 10,
  PLAT_SDL_KEYMAPCHANGED = 0x304,
  PLAT_SDL_TEXTEDITING = 0x302,
  PLAT_SDL_CLIPBOARDUPDATE = 0x900,
  PLAT_SDL_DROPBEGIN = 0x1002,
  PLAT_SDL_FINGERMOTION = 0x702,
};
