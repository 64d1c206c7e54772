// Platform miscellany. State: whether the pointer is shown, the mouse-scaling
// mark, the pointer-warp and pointer-display seams.
#include "shell/com_misc.h"

#include "core/com_debug.h"
#include "platform/plat_video.h"
#include "shell/com_entry.h"
#include "shell/com_mac_win.h"

#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

// Answers small questions to the system and controls the pointer, mostly through functions that do
// not depend on each other. The pointer functions share cmw_cursor_on and reach the platform
// through two replaceable function pointers. A position travels from window to screen coordinates
// in ComWinSetCursorPos and back again in platform_warp, so both must use the same corner. The
// path checks only test that something exists; they open nothing.
unsigned char cmw_cursor_on = 1;
unsigned char cmm_mouse_scaling_disabled = 0;

namespace {

char platform_warp(int screen_x, int screen_y) {
  // The platform warps in window coordinates.
  int x = screen_x, y = screen_y;
  // Undoes the shift made by ComWinSetCursorPos: with the corner at 100, 50, the point 10, 20
  // becomes 110, 70 there and 10, 20 again here.
  if (run_windowed) {
    x -= cmw_corner_x;
    y -= cmw_corner_y;
  }
  return PlatCursorWarp(x, y);
}

}  // namespace

char (*cmm_warp_pointer)(int screen_x, int screen_y) = platform_warp;
void (*cmm_show_pointer)(char show) = PlatCursorShow;

void ComWinTurnOnCursor() {
  if (cmw_cursor_on) return;
  cmw_cursor_on = 1;
  if (cmm_show_pointer) cmm_show_pointer(1);
}

void ComWinTurnOffCursor() {
  if (!cmw_cursor_on) return;
  cmw_cursor_on = 0;
  if (cmm_show_pointer) cmm_show_pointer(0);
}

void ComWinSetCursorPos(int x, int y) {
  if (run_windowed) {
    x += cmw_corner_x;
    y += cmw_corner_y;
  }
  ComMacMiscIOSetCursorPosition(x, y);
}

char ComMacMiscIOSetCursorPosition(int x, int y) {
  // A null function pointer is treated as a failed warp.
  if (!cmm_warp_pointer || !cmm_warp_pointer(x, y)) {
    DebugError("ComMacMiscIOSetCursorPosition", "IOHIDSetMouseLocation() failed");
    return 0;
  }
  return 1;
}

char ComMacMiscIODisableMouseScaling() {
  if (cmm_mouse_scaling_disabled) {
    DebugError("ComMacMiscIODisableMouseScaling", "Already disabled");
    return 0;
  }
  cmm_mouse_scaling_disabled = 1;
  return 1;
}

void ComMacMiscIORestoreMouseScaling() { cmm_mouse_scaling_disabled = 0; }

char ComMacMiscGetDesktopSize(int* width, int* height) {
  int w = 0, h = 0;
  PlatDesktopSize(&w, &h);
  // Depends on the window style, so that must be set first. If the height stays 0 it turns
  // negative here and the result is 0, though both outputs are still written.
  h -= cmw_style_top_bar ? 50 : 25;
  if (width) *width = w;
  if (height) *height = h;
  return (w >= 1 && h >= 1) ? 1 : 0;
}

char ComMacMiscGetUserName(char* buffer, int size) {
  if (!buffer || size < 1) return 0;
  struct passwd pw;
  struct passwd* found = nullptr;
  // Holds the strings that pw points to, so the name must be copied out before returning.
  char scratch[1024];
  // A return of 0 with found still null means the user has no entry, which also counts as failure.
  if (getpwuid_r(getuid(), &pw, scratch, sizeof scratch, &found) != 0 || !found) {
    DebugError("ComMacMiscGetUserName", "Unable to get session dictionary.");
    return 0;
  }
  snprintf(buffer, static_cast<size_t>(size), "%s", found->pw_name);
  return 1;
}

long ComMacMiscGetOsxVersion() {
  struct utsname u;
  if (uname(&u) != 0) {
    DebugError("ComMacMiscGetOsxVersion", "Call to get version failed [%ld]", -1L);
    return 0;
  }
  int major = 0, minor = 0, patch = 0;
  // Parts absent from the release text keep their 0.
  std::sscanf(u.release, "%d.%d.%d", &major, &minor, &patch);
  auto clamp9 = [](int v) { return v < 0 ? 0 : (v > 9 ? 9 : v); };
  long m = major < 0 ? 0 : major % 100;
  // Each digit takes four bits, the major number two digits and the others one, capped at 9:
  // 10.4.11 gives 0x1049.
  return ((m / 10) << 12) | ((m % 10) << 8) | (clamp9(minor) << 4) | clamp9(patch);
}

char ComMacMiscPathToFSSpec(const char* path, _ComFileSpec* out, char allow_missing) {
  // sizeof does not evaluate out, so a null out is allowed. The length must stay below 1024 to
  // leave room for the terminator.
  if (!path || !*path || std::strlen(path) >= sizeof out->path) {
    DebugError("ComMacMiscPathToFSSpec", "FSPathMakeRef() failed");
    return 0;
  }
  struct stat st;
  if (stat(path, &st) != 0) {
    // allow_missing silences only the log; the result is 0 either way.
    if (!allow_missing) DebugError("ComMacMiscPathToFSSpec", "File not found: <%s>", path);
    return 0;
  }
  if (out) snprintf(out->path, sizeof out->path, "%s", path);
  return 1;
}

char ComMacMiscPathToFSRef(const char* path, _ComFileSpec* ref) {
  struct stat st;
  // The tests run left to right, so stat never receives a null or empty path.
  if (!path || !*path || std::strlen(path) >= sizeof ref->path || stat(path, &st) != 0) {
    DebugError("ComMacMiscPathToFSRef", "FSPathMakeRef() failed");
    return 0;
  }
  if (ref) snprintf(ref->path, sizeof ref->path, "%s", path);
  return 1;
}

void ComMiscCloseProgram(char) { ComWinCloseProgram(); }

void ComMacMiscReset() {
  // Sets the mark without calling cmm_show_pointer, so a pointer hidden at the system stays
  // hidden.
  cmw_cursor_on = 1;
  cmm_mouse_scaling_disabled = 0;
  cmm_warp_pointer = platform_warp;
  cmm_show_pointer = PlatCursorShow;
}
