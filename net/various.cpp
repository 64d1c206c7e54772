// Web links. State: various_online_str.
#include "net/various.h"

#include "core/com_calls.h"
#include "net/mp_ui.h"
#include "net/web_server.h"

#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "shell/com_popup.h"

#include <cstdio>
#include <cstring>

namespace {

// Longest address accepted. Longer ones are refused and not cut, since a shortened address would
// open a different page.
constexpr size_t kMaxAddress = 506;
char various_online_str[kMaxAddress + 1];

}  // namespace

void VariousGoOnline(const char* message, const char* address, char ask_full_screen, char exit_full_screen,
                     char ask_window, char exit_window) {
  if (!address) address = "";
  if (std::strlen(address) > kMaxAddress) return DebugError("VariousGoOnline", "Path too long");
  // VariousGetOnlineAddress hands out this very buffer, so a caller may pass it back. Printing a
  // buffer onto itself is undefined, hence the test.
  if (address != various_online_str) std::snprintf(various_online_str, sizeof various_online_str, "%s", address);
  const char ask = run_windowed ? ask_window : ask_full_screen;
  const char exit = run_windowed ? exit_window : exit_full_screen;
  if (ask) {
    const char* text = message ? message : exit ? "Exit Program and Go Online ?" : "Go Online ?";
    // The address waits in various_online_str until the answer arrives, because the callbacks
    // receive only the result.
    ComCall(MpUi().popup_ok_cancel, nullptr, text, exit ? VariousGoOnline2 : VariousGoOnline3);
  } else if (exit) {
    // With no question to ask, 1 is passed as if the user had agreed.
    VariousGoOnline2(1);
  } else {
    VariousGoOnline3(1);
  }
}

void VariousGoOnlineToTollbrook(const char* message, const char* path, char ask_full_screen, char exit_full_screen,
                                char ask_window, char exit_window) {
  // The 64 spare bytes let an overlong address stay longer than 506 characters even when cut here,
  // so VariousGoOnline still refuses it.
  char address[kMaxAddress + 64];
  if (path)
    std::snprintf(address, sizeof address, "http://%s/%s", WebServerHost(), path);
  else
    std::snprintf(address, sizeof address, "http://%s", WebServerHost());
  VariousGoOnline(message, address, ask_full_screen, exit_full_screen, ask_window, exit_window);
}

void VariousGoOnline2(char result) {
  if (result != 1) return;
  // The opener is registered before the program is told to close, so that it is in place when the
  // exit runs.
  ComCall(MpUi().set_after_exit, VariousGoOnline4);
  ComCall(MpUi().close_program);
}

void VariousGoOnline3(char result) {
  if (result == 1) VariousGoOnline4();
}

void VariousGoOnline4() {
  // Both routes end here, so this one test covers opening at once and opening after exit.
  if (!WebServerIsWebLink(various_online_str)) return DebugError("VariousGoOnline4", "Not a web link <%s>", various_online_str);
  ComWinOpenDocument(various_online_str);
}

const char* VariousGetOnlineAddress() { return various_online_str; }
