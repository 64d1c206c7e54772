// SDL event pump for the shell. State: the resize being held (size and time of
// the last change), the main-loop timer (its SDL id, the event type it posts and
// whether a firing is still queued). Everything else is decided per pass.
#include "platform/plat_events.h"

#include "platform/plat_video.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Drains SDL's queue into a list and translates the entries in order into calls on the sink, whose
// callbacks may each be null. Some events are merged on the way: a key press with the text that
// follows it, a run of pointer moves, and a burst of size changes. The timer callback runs on
// another thread and only posts an event, so the sink is called from the pumping thread alone; the
// two atomics are what the threads share. The push functions put made-up events into the same
// queue, so they are translated just like real input.
bool resize_pending = false;
int resize_w = 0, resize_h = 0;
// In the clock of the pump's now argument; being unsigned, the difference stays right when that
// clock wraps.
unsigned int resize_time = 0;
// Set on the first attempt whatever its outcome, so a failed start is remembered and not tried
// again.
bool events_started = false;
bool events_ok = false;

constexpr unsigned int resize_quiet_ms = 200;

SDL_TimerID timer_id = 0;
std::atomic<Uint32> timer_event_type{0};  // 0: not registered yet
std::atomic<bool> timer_fire_queued{false};

// Window event and type numbers cross the interface as plain integers without translation, so the
// header's constants must equal SDL's.
static_assert(static_cast<int>(PLAT_SDL_WINDOWEVENT_SHOWN) == static_cast<int>(SDL_WINDOWEVENT_SHOWN));
static_assert(static_cast<int>(PLAT_SDL_WINDOWEVENT_EXPOSED) == static_cast<int>(SDL_WINDOWEVENT_EXPOSED));
static_assert(static_cast<int>(PLAT_SDL_WINDOWEVENT_MINIMIZED) == static_cast<int>(SDL_WINDOWEVENT_MINIMIZED));
static_assert(static_cast<int>(PLAT_SDL_WINDOWEVENT_ENTER) == static_cast<int>(SDL_WINDOWEVENT_ENTER));
static_assert(static_cast<int>(PLAT_SDL_KEYMAPCHANGED) == static_cast<int>(SDL_KEYMAPCHANGED));
static_assert(static_cast<int>(PLAT_SDL_TEXTEDITING) == static_cast<int>(SDL_TEXTEDITING));
static_assert(static_cast<int>(PLAT_SDL_CLIPBOARDUPDATE) == static_cast<int>(SDL_CLIPBOARDUPDATE));
static_assert(static_cast<int>(PLAT_SDL_DROPBEGIN) == static_cast<int>(SDL_DROPBEGIN));
static_assert(static_cast<int>(PLAT_SDL_FINGERMOTION) == static_cast<int>(SDL_FINGERMOTION));

// Runs on SDL's timer thread: posts one timer event unless one is still queued.
Uint32 timer_fired(Uint32 interval, void*) {
  // The exchange returns the old value, so only the firing that finds false posts. With a 10 ms
  // timer and a loop stalled for 100 ms, one event waits instead of ten.
  if (!timer_fire_queued.exchange(true)) {
    SDL_Event e = {};
    e.type = timer_event_type.load();
    // If SDL did not take the event, the flag must fall again, or no later firing would ever post.
    if (SDL_PushEvent(&e) != 1) timer_fire_queued = false;
  }
  // Returning the interval keeps the timer repeating; 0 would end it.
  return interval;
}

// Window events worth a log line: not the ones that come in streams.
bool window_event_is_rare(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
      return false;
    default:
      return true;
  }
}

bool event_type_is_frequent(Uint32 type) {
  // The upper bound is exclusive. Keyboard and window types lie below this range and registered
  // user types above it, so those go on to the switch.
  if (type >= SDL_JOYAXISMOTION && type < SDL_DROPFILE) return true;  // pads, touch, gestures, clipboard
  switch (type) {
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
    case SDL_SENSORUPDATE:
    case SDL_SYSWMEVENT:
    case SDL_POLLSENTINEL:
      return true;
    default:
      return false;
  }
}

// The KMOD masks cover both sides, so a left or a right key gives the same bit.
unsigned int mac_modifiers(Uint16 mod) {
  unsigned int m = 0;
  if (mod & KMOD_SHIFT) m |= PLAT_MOD_SHIFT;
  if (mod & KMOD_CTRL) m |= PLAT_MOD_CONTROL;
  if (mod & KMOD_ALT) m |= PLAT_MOD_OPTION;
  if (mod & KMOD_GUI) m |= PLAT_MOD_COMMAND;
  return m;
}

// The reverse of mac_modifiers. The left-hand bits suffice, since either side maps back to the
// same modifier.
Uint16 sdl_modifiers(unsigned int m) {
  Uint16 mod = 0;
  if (m & PLAT_MOD_SHIFT) mod |= KMOD_LSHIFT;
  if (m & PLAT_MOD_CONTROL) mod |= KMOD_LCTRL;
  if (m & PLAT_MOD_OPTION) mod |= KMOD_LALT;
  if (m & PLAT_MOD_COMMAND) mod |= KMOD_LGUI;
  return mod;
}

// The Mac key position code of the keys that the conversion knows by position.
int mac_key_code(SDL_Scancode sc) {
  // A key may have a code here, a character in mac_control_character, or both: F1 has only a code,
  // Return only a character, and the arrows have both. -1 means no code.
  switch (sc) {
    case SDL_SCANCODE_BACKSPACE: return 51;
    case SDL_SCANCODE_DELETE: return 117;
    case SDL_SCANCODE_F1: return 122;
    case SDL_SCANCODE_F2: return 120;
    case SDL_SCANCODE_F3: return 99;
    case SDL_SCANCODE_F4: return 118;
    case SDL_SCANCODE_F5: return 96;
    case SDL_SCANCODE_F6: return 97;
    case SDL_SCANCODE_F7: return 98;
    case SDL_SCANCODE_F8: return 100;
    case SDL_SCANCODE_F9: return 101;
    case SDL_SCANCODE_F10: return 109;
    case SDL_SCANCODE_F11: return 103;
    case SDL_SCANCODE_F12: return 111;
    case SDL_SCANCODE_INSERT: return 114;
    case SDL_SCANCODE_PAGEUP: return 116;
    case SDL_SCANCODE_PAGEDOWN: return 121;
    case SDL_SCANCODE_LEFT: return 123;
    case SDL_SCANCODE_RIGHT: return 124;
    case SDL_SCANCODE_DOWN: return 125;
    case SDL_SCANCODE_UP: return 126;
    default: return -1;
  }
}

// The Mac character of keys that type no text; 0 for keys that do.
int mac_control_character(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_RETURN: return 13;
    case SDL_SCANCODE_KP_ENTER: return 3;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_HOME: return 1;
    case SDL_SCANCODE_END: return 4;
    case SDL_SCANCODE_PAGEUP: return 11;
    case SDL_SCANCODE_PAGEDOWN: return 12;
    case SDL_SCANCODE_LEFT: return 28;
    case SDL_SCANCODE_RIGHT: return 29;
    case SDL_SCANCODE_UP: return 30;
    case SDL_SCANCODE_DOWN: return 31;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_DELETE: return 127;
    default: return 0;
  }
}

bool is_modifier_key(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI:
    case SDLK_MODE: case SDLK_CAPSLOCK:
      return true;
    default:
      return false;
  }
}

// The Unicode characters of a text-input event (malformed input gives none).
std::vector<int> text_characters(const char* utf8) {
  std::vector<int> out;
  size_t len = std::strlen(utf8);
  if (len == 0) return out;
  // The length includes the terminating zero, so the output ends with a zero character, which is
  // what stops the loop below. Naming the byte order avoids a leading byte-order mark.
  char* wide = SDL_iconv_string("UTF-32LE", "UTF-8", utf8, len + 1);
  if (!wide) return out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(wide);; p += 4) {
    // Built byte by byte to match the little-endian output on any machine: C3 A9 becomes E9 00 00
    // 00, which is 233.
    int ch = p[0] | (p[1] << 8) | (p[2] << 16) | (p[3] << 24);
    if (ch == 0) break;
    out.push_back(ch);
  }
  SDL_free(wide);
  return out;
}

// Turns one key event into at most one sink call. For a press that types text it looks at the
// following event, and sets used_next when it takes the character from there, so that the pump
// does not deliver it a second time.
void handle_key(const PlatEventSink* s, const SDL_Event& e, const SDL_Event* next, bool* used_next) {
  const SDL_Keysym& k = e.key.keysym;
  unsigned int mods = mac_modifiers(k.mod);
  char down = e.type == SDL_KEYDOWN ? 1 : 0;
  // The physical key, sent with press and release alike, so the two can be paired even when the
  // release carries no character.
  int slot = static_cast<int>(k.scancode);
  if (is_modifier_key(k.sym)) {
    // A modifier key is reported as the whole resulting state, not as a press of its own.
    if (s->modifiers) s->modifiers(mods);
    return;
  }
  if (!down) {
    if (s->key) s->key(slot, mac_key_code(k.scancode), 0, mods, 0);
    return;
  }
  int mac = mac_key_code(k.scancode);
  int ch = mac_control_character(k.scancode);
  // Only keys found in neither table need a character from elsewhere. F1 has code 122 and skips
  // this block, going out with character 0.
  if (mac < 0 && ch == 0) {
    if ((mods & PLAT_MOD_CONTROL) && k.sym >= SDLK_a && k.sym <= SDLK_z) {
      // Control with C gives 99 - 97 + 1 = 3.
      ch = static_cast<int>(k.sym - SDLK_a) + 1;  // control letters type no text
    } else if (next && next->type == SDL_TEXTINPUT) {
      *used_next = true;
      std::vector<int> chars = text_characters(next->text.text);
      ch = chars.empty() ? 0 : chars[0];
      // Characters beyond ASCII leave through text_char without slot or modifiers; the key's
      // release still arrives through key.
      if (ch >= 128) {
        if (s->text_char) s->text_char(ch);
        return;
      }
      // Empty or malformed text swallows both the press and its text event.
      if (ch == 0) return;
    } else if (k.sym >= 32 && k.sym < 127) {
      // With no text event behind the press, the key's own symbol stands in. It ignores Shift, so
      // the A key gives 97.
      ch = static_cast<int>(k.sym);
    } else {
      return;  // a key the program has no code for
    }
  }
  if (s->key) s->key(slot, mac, ch, mods, 1);
}

// Handles text that no key press claimed, such as that of an input method. ASCII characters are
// sent as a press and release with slot -1, so nothing stays held; control characters are skipped.
void handle_text_alone(const PlatEventSink* s, const char* utf8) {
  for (int c : text_characters(utf8)) {
    if (c >= 128) {
      if (s->text_char) s->text_char(c);
    } else if (c >= 32 && s->key) {
      s->key(-1, -1, c, 0, 1);
      s->key(-1, -1, c, 0, 0);
    }
  }
}

void handle_window(const PlatEventSink* s, const SDL_WindowEvent& w, unsigned int now) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Each change overwrites the last and restarts the quiet period, so dragging the window's
      // edge ends in a single resize call from the pump.
      resize_pending = true;
      resize_w = w.data1;
      resize_h = w.data2;
      resize_time = now;
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (s->moved) s->moved();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (s->active) s->active(1);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (s->active) s->active(0);
      break;
    default:
      // Minimizing or hiding, for example, is passed on; exposure and pointer crossings are
      // dropped.
      if (window_event_is_rare(w.event) && s->window_other) s->window_other(w.event);
      break;
  }
}

void handle_other(const PlatEventSink* s, Uint32 type) {
  Uint32 timer_type = timer_event_type.load();
  // Checked first, because the registered type would otherwise count as unknown.
  if (timer_type != 0 && type == timer_type) {
    if (s->timer) s->timer();
    return;
  }
  if (event_type_is_frequent(type) || !s->unknown) return;
  // Splits the type into its group and its number within it: SDL_KEYMAPCHANGED, 0x304, gives 0x300
  // and 4.
  s->unknown(static_cast<long>(type & 0xFF00u), static_cast<long>(type & 0xFFu));
}

// SDL returns 1 only for an event it queued; 0 means it was filtered out, and a negative value is
// an error.
bool push(SDL_Event& e) {
  if (!PlatEventsInit()) return false;
  return SDL_PushEvent(&e) == 1;
}

}  // namespace

char PlatEventsInit() {
  if (events_started) return events_ok ? 1 : 0;
  events_started = true;
  events_ok = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  return events_ok ? 1 : 0;
}

// The queue is emptied before anything is handled. That lets a key press see its successor, and it
// leaves events posted by the callbacks for the next pass.
void PlatEventsPump(const PlatEventSink* s, unsigned int now) {
  if (!s || !PlatEventsInit()) return;
  std::vector<SDL_Event> events;
  SDL_Event e;
  Uint32 timer_type = timer_event_type.load();
  while (SDL_PollEvent(&e)) {
    if (timer_type != 0 && e.type == timer_type) timer_fire_queued = false;  // the next firing may post again
    events.push_back(e);
  }
  int rel_x = 0, rel_y = 0;  // the relative motion of a run of pointer moves
  for (size_t i = 0; i < events.size(); i++) {
    const SDL_Event& ev = events[i];
    const SDL_Event* next = i + 1 < events.size() ? &events[i + 1] : nullptr;
    bool used_next = false;
    switch (ev.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        handle_key(s, ev, next, &used_next);
        break;
      case SDL_TEXTINPUT:
        handle_text_alone(s, ev.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int b;
        // SDL numbers the middle button 2 and the right one 3; the sink expects them the other way
        // round.
        switch (ev.button.button) {
          case SDL_BUTTON_LEFT: b = 1; break;
          case SDL_BUTTON_RIGHT: b = 2; break;
          case SDL_BUTTON_MIDDLE: b = 3; break;
          default: b = ev.button.button; break;
        }
        if (s->button) s->button(b, ev.type == SDL_MOUSEBUTTONDOWN ? 1 : 0, ev.button.clicks);
        break;
      }
      case SDL_MOUSEMOTION:
        // Only the last of a run counts; in relative mode the run's movements add up.
        rel_x += ev.motion.xrel;
        rel_y += ev.motion.yrel;
        // This leaves only the switch, so the sums carry over to the next move. Moves of 3, 4 and
        // -2 in a row give one call with 5.
        if (next && next->type == SDL_MOUSEMOTION) break;
        if (s->move) {
          int x = ev.motion.x, y = ev.motion.y;
          // In relative mode the position handed to the sink comes from the summed motion, not
          // from the event's own coordinates.
          if (PlatCursorIsRelative()) PlatCursorRelativeMove(rel_x, rel_y, &x, &y);
          s->move(x, y);
        }
        // Cleared even without a move callback, so the next run starts from zero.
        rel_x = rel_y = 0;
        break;
      case SDL_MOUSEWHEEL: {
        int y = ev.wheel.y;
        // Undoes the reversed sign that SDL reports for natural scrolling.
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        if (y != 0 && s->wheel) s->wheel(y);
        break;
      }
      case SDL_WINDOWEVENT:
        handle_window(s, ev.window, now);
        break;
      case SDL_QUIT:
        if (s->quit) s->quit();
        break;
      default:
        handle_other(s, ev.type);
        break;
    }
    // Steps over the text event that the key press has already used up.
    if (used_next) i++;
    // Asked after each event. The rest of the batch has already left SDL's queue, so stopping here
    // discards it.
    if (s->stop && s->stop()) break;
  }
  // This runs on passes without events too, so the pump must keep being called for a resize to
  // arrive. With changes at 1000 and 1150, a pass at 1300 still waits and one at 1350 delivers.
  if (resize_pending && now - resize_time >= resize_quiet_ms) {
    resize_pending = false;
    // Sizes below 2 are dropped, and the pending mark is gone either way.
    if (resize_w >= 2 && resize_h >= 2 && s->resize) s->resize(resize_w, resize_h);
  }
}

void PlatEventsReset() {
  resize_pending = false;
  // The timer stops before the queue is drained, so that it does not go on posting into the
  // emptied queue.
  PlatTimerStop();
  SDL_Event e;
  // Tests the flag rather than calling PlatEventsInit, so a reset never starts SDL's events.
  if (events_ok)
    while (SDL_PollEvent(&e)) {
    }
  timer_fire_queued = false;
}

char PlatEventsWait(int timeout_ms) {
  if (!PlatEventsInit()) return 0;
  // With a null event SDL only waits and leaves the event queued for the pump. A negative timeout
  // waits without limit.
  int r = timeout_ms < 0 ? SDL_WaitEvent(nullptr) : SDL_WaitEventTimeout(nullptr, timeout_ms);
  return r == 1 ? 1 : 0;
}

char PlatTimerStart(unsigned int interval_ms) {
  // One timer at a time: a second start is refused until PlatTimerStop.
  if (timer_id != 0 || !PlatEventsInit()) return 0;
  if (SDL_WasInit(SDL_INIT_TIMER) == 0 && SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return 0;
  if (timer_event_type.load() == 0) {
    // Registered once and kept across restarts, since SDL has a limited supply of user types. It
    // returns the largest value when they run out.
    Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return 0;
    timer_event_type = type;
  }
  // Cleared before the timer exists, because its first firing may come before SDL_AddTimer
  // returns.
  timer_fire_queued = false;
  timer_id = SDL_AddTimer(interval_ms < 1 ? 1 : interval_ms, timer_fired, nullptr);
  return timer_id != 0 ? 1 : 0;
}

// A firing that is already queued is left there and still reaches the sink on the next pump.
void PlatTimerStop() {
  if (timer_id == 0) return;
  SDL_RemoveTimer(timer_id);
  timer_id = 0;
}

char PlatEventsPushKey(const char* key_name, unsigned int modifiers, char down, char repeat) {
  SDL_Keycode sym = SDL_GetKeyFromName(key_name);
  SDL_Scancode sc = SDL_GetScancodeFromName(key_name);
  // The name must be known both as a symbol and as a position, because handle_key uses both.
  if (sym == SDLK_UNKNOWN || sc == SDL_SCANCODE_UNKNOWN) return 0;
  SDL_Event e = {};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = sdl_modifiers(modifiers);
  return push(e) ? 1 : 0;
}

char PlatEventsPushText(const char* utf8) {
  SDL_Event e = {};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and the last byte is never written, so longer text is cut but still
  // terminated.
  std::strncpy(e.text.text, utf8 ? utf8 : "", sizeof e.text.text - 1);
  return push(e) ? 1 : 0;
}

char PlatEventsPushButton(int button, char down, int clicks) {
  SDL_Event e = {};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Mirrors the pump's renumbering, so the sink receives the number given here.
  switch (button) {
    case 1: e.button.button = SDL_BUTTON_LEFT; break;
    case 2: e.button.button = SDL_BUTTON_RIGHT; break;
    case 3: e.button.button = SDL_BUTTON_MIDDLE; break;
    default: e.button.button = static_cast<Uint8>(button); break;
  }
  e.button.clicks = static_cast<Uint8>(clicks);
  return push(e) ? 1 : 0;
}

char PlatEventsPushMotion(int x, int y) { return PlatEventsPushMotionRel(x, y, 0, 0); }

char PlatEventsPushMotionRel(int x, int y, int xrel, int yrel) {
  SDL_Event e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  return push(e) ? 1 : 0;
}

char PlatEventsPushWheel(int x, int y, char flipped) {
  SDL_Event e = {};
  e.type = SDL_MOUSEWHEEL;
  // The pump looks only at y, so x alone causes no call.
  e.wheel.x = x;
  e.wheel.y = y;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return push(e) ? 1 : 0;
}

// Goes through the same hold as a real change: the sink hears of it only on a pass after the quiet
// period.
char PlatEventsPushResize(int w, int h) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = w;
  e.window.data2 = h;
  return push(e) ? 1 : 0;
}

char PlatEventsPushFocus(char gained) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  return push(e) ? 1 : 0;
}

char PlatEventsPushQuit() {
  SDL_Event e = {};
  e.type = SDL_QUIT;
  return push(e) ? 1 : 0;
}

char PlatEventsPushWindowEvent(int event) {
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(event);
  return push(e) ? 1 : 0;
}

// Only the type is set and the other fields stay zero.
char PlatEventsPushType(unsigned int type) {
  SDL_Event e = {};
  e.type = type;
  return push(e) ? 1 : 0;
}
