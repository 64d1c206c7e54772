// Event handling. The platform pump delivers Mac-style key positions and
// characters; the conversion below turns them into the program's key codes. State:
// key_down, the quit flag, the handler mark, the last pointer position, the key
// code reported at each key's key down (reported again at its key up), the
// button reported at each press (reported again at its release), the last
// activation state, the two switches.
//
// Events the handler does not take are logged at the information level under
// "ComMacEventsHandler": window events of other kinds with SDL's window event id
// as the kind; other unknown event types with SDL's type split into a class (the
// high byte, 0x100 application, 0x300 keyboard, 0x1000 drag and drop, 0x1100
// audio devices, 0x8000 user...) and a kind (the low byte). Frequent kinds are
// left out by the pump (see plat_events.h).
#include "shell/com_events.h"

#include "core/com_calls.h"
#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "platform/plat_events.h"
#include "platform/plat_signals.h"
#include "platform/plat_video.h"
#include "shell/com_entry.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_loop.h"
#include "shell/com_win_menus.h"

#include <array>
#include <cstdio>
#include <cstring>

unsigned char key_down[256] = {};
unsigned char cme_quit_main_loop = 0;
int cmw_cursor_x = 0, cmw_cursor_y = 0;
unsigned char cmw_process_double_clicks = 0;
void (*cmw_com_input_keyboard_cb)(int code, char down) = nullptr;
unsigned int (*cme_clock)() = ComWinGetTickCount;

namespace {

constexpr unsigned long quit_command = 0x71756974;  // 'quit'

template <size_t N>
constexpr std::array<int, N> AllNone() {
  std::array<int, N> a{};
  for (int& v : a) v = -1;
  return a;
}

// The event layer's private state; a reset is one assignment.
struct EventsState {
  bool handler_installed = false;
  int last_active = -1;  // unknown
  int activation_changes = 0;
  std::array<int, 1024> code_at_key_down = AllNone<1024>();  // by key slot; -1 none
  std::array<int, 32> button_at_down = AllNone<32>();        // by platform button; -1 none
  bool signal_taken = false;  // a quit signal has become the quit command
};
EventsState events;

void set_modifier_entries(unsigned int m) {
  key_down[CME_KEY_COMMAND] = (m & CME_MOD_COMMAND) ? 2 : 0;
  key_down[CME_KEY_CONTROL] = (m & CME_MOD_CONTROL) ? 2 : 0;
  key_down[CME_KEY_SHIFT] = (m & CME_MOD_SHIFT) ? 2 : 0;
  key_down[CME_KEY_OPTION] = (m & CME_MOD_OPTION) ? 2 : 0;
}

int stored_code(int code) { return (code >= 'a' && code <= 'z') ? code - 32 : code; }

// Sink of the platform pump. Key, character, button, wheel and move events are
// followed by the timer loop's input-event frame (which only runs in that loop).
void sink_key(int slot, int mac_key, int character, unsigned int modifiers, char down) {
  bool keep = slot >= 0 && slot < static_cast<int>(events.code_at_key_down.size());
  if (down) {
    int code = ComMacWinConvertKey(mac_key, character, modifiers);
    if (keep) events.code_at_key_down[slot] = code;
    ComMacWinKeyDown(code);
    return;
  }
  set_modifier_entries(modifiers);
  int code = -1;
  if (keep) {
    code = events.code_at_key_down[slot];
    events.code_at_key_down[slot] = -1;
  } else {
    code = ComMacWinConvertKey(mac_key, character, modifiers);
  }
  if (code >= 0) ComMacWinKeyUp(code);
}

void sink_key_event(int slot, int mac_key, int character, unsigned int modifiers, char down) {
  sink_key(slot, mac_key, character, modifiers, down);
  ComWinTimerMainLoopInputEvent(0);
}

void sink_text_char(int unicode) {
  int code = ComCp1252FromUnicode(static_cast<uint32_t>(unicode));
  if (code >= 128) ComMacWinTypedChar(code);  // characters outside Windows-1252 are dropped
  ComWinTimerMainLoopInputEvent(0);
}

void sink_button(int platform_button, char down, int clicks) {
  int button = platform_button - 1;
  if (button == 0 && key_down[CME_KEY_CONTROL]) button = 1;  // control-click is a right click
  // A release reports the button its press reported, whatever control does between.
  if (platform_button >= 0 && platform_button < static_cast<int>(events.button_at_down.size())) {
    int& at_down = events.button_at_down[static_cast<size_t>(platform_button)];
    if (down) {
      at_down = button;
    } else if (at_down >= 0) {
      button = at_down;
      at_down = -1;
    }
  }
  ComMacWinMousePress(button, down, clicks);
  ComWinTimerMainLoopInputEvent(0);
}

void sink_move(int x, int y) {
  ComMacWinMouseMove(x + cmw_corner_x, y + cmw_corner_y);
  ComWinTimerMainLoopInputEvent(1);
}

void sink_wheel(int delta) {
  ComMacWinMouseWheelInput(delta);
  ComWinTimerMainLoopInputEvent(0);
}

void sink_resize(int w, int h) {
  if (w == WIDTH && h == HEIGHT && cmw_gl_setup) return;  // nothing changed
  ComMacWinResizeCB(w, h);
}

void sink_moved() { ComMacWinUpdateWindowCorner(); }

void sink_active(char active) {
  if (PlatWindowExists()) ComMacWinActiveStateChanged(active);
}

void sink_quit() { ComMacEventsHandleCommand(quit_command); }

char sink_stop() { return cme_quit_main_loop; }

void sink_window_other(int event) {
  DebugPrintf2(D_INFO, "ComMacEventsHandler", "   CLASS: Window - Event 0x%x", static_cast<unsigned int>(event));
}

void sink_unknown(long event_class, long kind) {
  DebugPrintf2(D_INFO, "ComMacEventsHandler", "   CLASS: ??? [%ld]  KIND: ??? [%ld]", event_class, kind);
}

const PlatEventSink event_sink = {
    sink_key_event, ComMacWinKeyModifiersChanged, sink_text_char, sink_button, sink_move,
    sink_wheel, sink_resize, sink_moved, sink_active, sink_quit, sink_stop,
    ComWinTimerMainLoopFire, sink_window_other, sink_unknown,
};

// Without the handler only the timer's firings are taken (the rest is dropped).
const PlatEventSink timer_only_sink = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    ComWinTimerMainLoopFire, nullptr, nullptr,
};

struct KeyName {
  int code;
  const char* name;
};

const KeyName key_names[] = {
    {8, "Delete"},      {9, "Tab"},        {13, "Return"},       {27, "Escape"},
    {32, "Space"},      {127, "Backspace"}, {244, "Left"},       {245, "Right"},
    {246, "Up"},        {247, "Down"},     {248, "Prior"},       {249, "Next"},
    {250, "Home"},      {251, "End"},      {252, "Insert"},      {253, "Left Button"},
    {254, "Right Button"}, {255, "Middle Button"},
};

}  // namespace

char ComMacEventsSetupHandler() {
  if (!PlatEventsInit()) {
    DebugError("ComMacEventsSetupHandler", "InstallApplicationEventHandler failed [%d]", -1);
    return 0;
  }
  events.handler_installed = true;
  return 1;
}

void ComMacEventsExit() {
  cme_quit_main_loop = 1;
  events.handler_installed = false;
}

void ComMacEventsStopLoop() { cme_quit_main_loop = 1; }

char ComMacEventsTakeSignal() {
  const int sig = PlatSignalsTaken();
  if (!sig) return 0;
  if (!events.signal_taken) {
    events.signal_taken = true;
    DebugPrintf2(D_INFO, "ComMacEventsTakeSignal", "Quitting on signal %d", sig);
    ComMacEventsHandleCommand(quit_command);
  }
  return 1;
}

char ComMacEventsRunLoop() {
  ComMacEventsTakeSignal();
  if (cme_quit_main_loop) return 0;
  if (events.handler_installed) PlatEventsPump(&event_sink, cme_clock());
  return 1;
}

char ComMacEventsRunLoopWithWait(int ticks) {
  ComMacEventsTakeSignal();
  if (cme_quit_main_loop) return 0;
  if (ticks > 0 && events.handler_installed)
    PlatEventsWait(static_cast<int>(static_cast<long long>(ticks) * 1000 / 60));
  return ComMacEventsRunLoop();
}

void ComMacEventsWaitAndHandle() {
  PlatEventsWait(100);
  ComMacEventsTakeSignal();
  PlatEventsPump(events.handler_installed ? &event_sink : &timer_only_sink, cme_clock());
}

int ComMacWinConvertKey(int platform_key, int character, unsigned int modifiers) {
  set_modifier_entries(modifiers);
  switch (platform_key) {
    case 51: return 127;
    case 117: return 8;
    case 122: return 232;
    case 120: return 233;
    case 99: return 234;
    case 118: return 235;
    case 96: return 236;
    case 97: return 237;
    case 98: return 238;
    case 100: return 239;
    case 101: return 240;
    case 109: return 241;
    case 103: return 242;
    case 111: return 243;
    case 114: return 252;
    case 116: return 248;
    case 121: return 249;
    case 123: return 244;
    case 124: return 245;
    case 125: return 247;
    case 126: return 246;
    default: break;
  }
  if ((modifiers & CME_MOD_CONTROL) && character >= 1 && character <= 26) return character + 64;
  switch (character) {
    case 1: return 250;
    case 4: return 251;
    case 127: return 8;
    case 3: case 10: case 13: return 13;
    case 8: return 127;
    case 9: return 9;
    case 11: return 248;
    case 12: return 249;
    case 27: return 27;
    case 28: return 244;
    case 29: return 245;
    case 30: return 246;
    case 31: return 247;
    default: break;
  }
  if (character >= 'A' && character <= 'Z') key_down[CME_KEY_SHIFT] = 2;
  if (character >= 'a' && character <= 'z') key_down[CME_KEY_SHIFT] = 0;
  return character;
}

void ComMacWinKeyDown(int code) {
  int stored = stored_code(code);
  if (cmw_com_input_keyboard_cb) {
    cmw_com_input_keyboard_cb(stored, 1);
    return;
  }
  if (stored >= 0 && stored < 256) key_down[stored] = 2;
  if (ComCall(cmw_key_down_cb, stored)) return;
  if (ComWinMenusMuiIsOn()) {
    char handled = (code < 32 || code == 127 || code > 229) ? ComWinMenusMuiKeyDown(code)
                                                             : ComWinMenusMuiKeyDownChar(code);
    if (handled) ComWinMenusScreenUpdate();
  }
}

void ComMacWinKeyUp(int code) {
  int stored = stored_code(code);
  if (cmw_com_input_keyboard_cb) {
    cmw_com_input_keyboard_cb(stored, 0);
    return;
  }
  if (stored >= 0 && stored < 256) key_down[stored] = 0;
  if (ComCall(cmw_key_up_cb, stored)) return;
  if (ComWinMenusMuiIsOn()) ComWinMenusMuiKeyUp(code);
}

void ComMacWinKeyModifiersChanged(unsigned int modifiers) { set_modifier_entries(modifiers); }

void ComMacWinTypedChar(int character) {
  if (ComWinMenusMuiIsOn() && ComWinMenusMuiKeyDownChar(character)) ComWinMenusScreenUpdate();
}

void ComMacWinMousePress(int button, char down, int clicks) {
  if (cmw_process_double_clicks && down && clicks >= 2) {
    if (ComWinMenusMuiIsOn()) {
      if (ComCall(cmw_mouse_double_click_cb, static_cast<char>(button))) return;
      if (ComWinMenusMuiDoubleClick(button)) ComWinMenusScreenUpdate();
    } else if (cmw_mouse_double_click_cb) {
      cmw_mouse_double_click_cb(static_cast<char>(button));
    }
    return;
  }
  if (button < 0 || button > 2) {
    DebugError("ComMacWinMousePress", "Unknown button %d", button);
    return;
  }
  key_down[CME_KEY_LEFT_BUTTON + button] = down ? 2 : 0;
  if (ComWinMenusMuiIsOn()) {
    if (ComCall(cmw_mouse_press_cb, static_cast<char>(button), down)) return;
    if (ComWinMenusMuiPress(button, down)) ComWinMenusScreenUpdate();
  } else if (cmw_mouse_press_cb) {
    cmw_mouse_press_cb(static_cast<char>(button), down);
  }
}

void ComMacWinMouseMove(int x, int y) {
  if (run_windowed) {
    x -= cmw_corner_x;
    y -= cmw_corner_y;
  }
  cmw_cursor_x = x;
  cmw_cursor_y = y;
  if (ComWinMenusMuiIsOn()) ComWinMenusMuiMove(x, y, 0);
  ComCall(cmw_move_mouse_cb, x, y);
}

void ComMacWinMouseWheelInput(int delta) {
  if (ComCall(cmw_mouse_wheel_cb, delta)) return;
  if (ComWinMenusMuiIsOn()) ComWinMenusMuiWheel(delta);
}

void ComMacWinActiveStateChanged(char active) {
  int a = active ? 1 : 0;
  if (a == events.last_active) return;
  events.last_active = a;
  // The first activation and the first deactivation after start are not reported.
  events.activation_changes++;
  if (events.activation_changes <= 2) return;
  ComCall(cmw_activate_cb, static_cast<char>(a));
}

void ComMacEventsHandleCommand(unsigned long command) {
  if (ComCall(cmw_menu_command_cb, command)) return;
  if (command == quit_command) {
    cme_quit_main_loop = 1;
  } else if (command == 0) {
    DebugPrintf2(D_INFO, "ComMacEventsHandler", "Command event: Unknown event kind [0x%x]", 1u);
  } else if (command != 0x7377696eUL) {  // 'swin' passes on
    DebugPrintf2(D_INFO, "ComMacEventsHandler", "Unknown command 0x%lx '%c%c%c%c'", command,
              static_cast<char>((command >> 24) & 0xFF), static_cast<char>((command >> 16) & 0xFF),
              static_cast<char>((command >> 8) & 0xFF), static_cast<char>(command & 0xFF));
  }
}

void ComWinGetCursorPos2(int* x, int* y) {
  if (x) *x = cmw_cursor_x;
  if (y) *y = cmw_cursor_y;
}

void ComMacMiscGetKeyName(int code, char* buffer, int size) {
  if (!buffer || size < 14) return;
  for (const KeyName& k : key_names)
    if (k.code == code) {
      snprintf(buffer, static_cast<size_t>(size), "%s", k.name);
      return;
    }
  if (code >= 232 && code <= 243) {
    snprintf(buffer, static_cast<size_t>(size), "F%d", code - 231);
    return;
  }
  if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    snprintf(buffer, static_cast<size_t>(size), "%c", code);
    return;
  }
  snprintf(buffer, static_cast<size_t>(size), "?");
}

void ComWinProcessDoubleClicks(char flag) { cmw_process_double_clicks = flag ? 1 : 0; }
void ComWinSetComInputKeyboardCallback(void (*f)(int code, char down)) { cmw_com_input_keyboard_cb = f; }

void ComMacEventsReset() {
  std::memset(key_down, 0, sizeof key_down);
  cme_quit_main_loop = 0;
  cmw_cursor_x = cmw_cursor_y = 0;
  cmw_process_double_clicks = 0;
  cmw_com_input_keyboard_cb = nullptr;
  cme_clock = ComWinGetTickCount;
  events = {};
  PlatEventsReset();
}
