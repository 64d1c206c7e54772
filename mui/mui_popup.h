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
