// Platform miscellany: the pointer (shown, hidden, warped), mouse acceleration,
// the usable desktop size, the login name, the system version, path checks.
#pragma once

extern unsigned char cmw_cursor_on;            // 1: pointer shown
extern unsigned char cmm_mouse_scaling_disabled;

// Show or hide the pointer; only a change reaches the system, so calls do not nest.
void ComWinTurnOnCursor();
void ComWinTurnOffCursor();
// Moves the pointer to a position in window coordinates (the corner is added in a window).
void ComWinSetCursorPos(int x, int y);
// Moves the pointer to a screen position; 1 on success.
char ComMacMiscIOSetCursorPosition(int x, int y);
// Mouse acceleration is the desktop's business here: switching it off is refused
// once already off, and restoring only clears the mark.
char ComMacMiscIODisableMouseScaling();
void ComMacMiscIORestoreMouseScaling();
// The main display's size, less 50 (top bar) or 25 pixels of height; 1 when both >= 1.
char ComMacMiscGetDesktopSize(int* width, int* height);
char ComMacMiscGetUserName(char* buffer, int size);
// The system version as four binary-coded decimal digits (major, minor, patch).
long ComMacMiscGetOsxVersion();
// Asks for an orderly end of the program (ComWinCloseProgram); the flag is not used.
void ComMiscCloseProgram(char flag);

// A checked path: the stand-in for a file reference.
struct _ComFileSpec {
  char path[1024];
};
// 1 and the path in out when the file exists; a missing file is logged unless
// allow_missing is set.
char ComMacMiscPathToFSSpec(const char* path, _ComFileSpec* out, char allow_missing);
char ComMacMiscPathToFSRef(const char* path, _ComFileSpec* ref);

// Seams: the pointer warp in screen coordinates, and showing or hiding the
// pointer (the platform's by default).
extern char (*cmm_warp_pointer)(int screen_x, int screen_y);
extern void (*cmm_show_pointer)(char show);
void ComMacMiscReset();
