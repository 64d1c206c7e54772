// Web links: opens a page in the browser, after an optional confirmation and
// either at once or once the program has ended (so that a page chosen in full
// screen opens after full screen has been left), each chosen separately for
// full screen and for a window. State: the address to open.
#pragma once

// The address (at most 506 characters) to open; message (may be null) asks
// first. The flags: ask and open after exit, in full screen, then in a window.
void VariousGoOnline(const char* message, const char* address, char ask_full_screen, char exit_full_screen,
                     char ask_window, char exit_window);
// The same for a page of the maker's web server: "http://", its host, "/" and
// the path (when given).
void VariousGoOnlineToTollbrook(const char* message, const char* path, char ask_full_screen, char exit_full_screen,
                                char ask_window, char exit_window);
// The confirmation's answers (MUI_POPUP_RESULT_OK goes on): open after the
// program has ended, or at once.
void VariousGoOnline2(char result);
void VariousGoOnline3(char result);
// Hands the stored address, an http or https one only, to the system's opener.
void VariousGoOnline4();
// The stored address.
const char* VariousGetOnlineAddress();
