// The modal popup: eight boxes appended behind the screen's; while it is up only its
// boxes take part in highlighting, Tab and Escape. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

// 1 while a popup is up.
char MuiPopupIsOn();
// The popup filter: 1 when no popup is up or id is one of its boxes.
char MuiPopupProcessButton(int id);
// The timer, first in Mui's tick; 1 while a popup with a timer is up (the
// rest of the tick is skipped).
char MuiPopupTick();
// While up: darkens the screen and draws the popup's boxes again.
void MuiPopupDrawButtons();
// Before a GL context goes: saves and closes an open popup; 1 when one was open.
char MuiPopupSaveStateAndTurnOffIfOn();
// After the new context: reopens the saved popup.
void MuiPopupRestoreFromSavedState();
// Ends a shown popup without its callback, the box count back to the
// screen's (the table is being emptied).
void MuiPopupEndSilently();

// Starting a popup; its result callback (may be null) gets 1 for OK or YES, 2 NO,
// 3 CANCEL, 4 when the timer ran out, 5 when the program closed it.
// An OK message; seconds above 0 close it by its timer.
void MuiPopupMessage(const char* title, const char* message, float seconds, void (*cb)(char result));
// A text entry over buffer, which holds length + 1 bytes and receives the edited
// text when the popup ends by its button or Enter.
void MuiPopupGetText(const char* title, const char* message, char* buffer, int length, void (*cb)(char result));
