// Mui popups: modal message boxes over the current screen that report how they
// ended to a result callback (1 OK or YES, 2 NO, 3 CANCEL, 4 the timer ran out,
// 5 closed by the program).
#pragma once

// An OK message; seconds above 0 close it by its timer; cb may be null.
void MuiPopupMessage(const char* title, const char* message, float seconds, void (*cb)(char result));
// A text entry over buffer, which holds length + 1 bytes and receives the edited
// text when the popup ends by its button or Enter.
void MuiPopupGetText(const char* title, const char* message, char* buffer, int length, void (*cb)(char result));
