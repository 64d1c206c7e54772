// The modal popup: a panel with an optional title, a wrapped message, up to three
// buttons and, in two kinds, a text entry or a "show again" check box, made of
// eight ordinary boxes appended behind the screen's. While it is up only its
// boxes can be highlighted, tabbed to or fired by Escape, the screen is darkened
// under it, and it sizes itself to its message. It reports how it ended through
// a result callback, may close itself after a number of seconds (the frame
// clock), and survives a rebuild of the graphics by being started again from a
// saved copy. Emptying the box table (a new screen, Mui's stop) ends it without
// its callback.
//
// State: the settings and the popup's own state (module state), the eight box
// ids below. Main thread only.
#pragma once

#include <cstdint>

// The kinds: buttons (box, label) and what Escape fires.
enum _MuiPopupKind {
  MUI_POPUP_OK = 0,             // button 2 "OK"; Escape: OK
  MUI_POPUP_OK_CANCEL = 1,      // buttons 1 "OK", 3 "CANCEL"; Escape: CANCEL
  MUI_POPUP_YES_NO = 2,         // buttons 1 "YES", 3 "NO"; Escape: NO
  MUI_POPUP_YES_NO_CANCEL = 3,  // buttons 1 "YES", 2 "NO", 3 "CANCEL"; no Escape
  MUI_POPUP_GET_TEXT = 4,       // button 2 "OK" and a text entry; Escape: OK
  MUI_POPUP_NOTICE = 5,         // no buttons; ended by its timer or the program
  MUI_POPUP_CANCEL = 6,         // button 2 "CANCEL"; Escape: CANCEL
  MUI_POPUP_SHOW_AGAIN = 7,     // button 2 "OK" and a "Show this message again" check box
};

// What the result callback gets.
enum _MuiPopupResult {
  MUI_POPUP_RESULT_OK = 1,  // OK or YES
  MUI_POPUP_RESULT_NO = 2,
  MUI_POPUP_RESULT_CANCEL = 3,
  MUI_POPUP_RESULT_TIMER = 4,   // the timer ran out
  MUI_POPUP_RESULT_CLOSED = 5,  // MuiPopupClose(1)
};

// The ends MuiPopupFinished knows besides the buttons 1..3.
enum {
  MUI_POPUP_END_TIMER = 0,
  MUI_POPUP_END_CLOSED = 255,    // closed by the program, result 5
  MUI_POPUP_END_SILENTLY = 254,  // closed without a callback
};

typedef void (*MuiPopupCallback)(char result);

// The popup's boxes while it is up (ids of the last start).
extern int muiMuiPopupMain, muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3, muiMuiPopupTitle,
    muiMuiPopupText, muiMuiPopupGetText, muiMuiPopupShowAgain;

// Settings. Those marked one-shot apply to the next start only.
void MuiPopupSetMaxWidth(int w);                 // virtual units; 0 or less: 600
void MuiPopupSetMargins(float x, float y);       // inner margins (10, 10)
void MuiPopupSetTextSizes(float sx, float sy);   // factors of every box's text size; 0 keeps one
// Each a colour of three floats (null keeps it): message and panel, title, button labels.
void MuiPopupSetTextColours(const float* text, const float* title, const float* button);
void MuiPopupSetButtonBlend(char blend);        // non-zero: the button blend of the popup's boxes
void MuiPopupSetButtonWidths(float w);          // one-shot; 0 (or less): 70
// One-shot label replacements (at most 29 characters); null keeps a label.
void MuiPopupOverwriteButtonTexts(const char* ok, const char* cancel, const char* yes, const char* no);
// One-shot custom position and size of the panel; x -1: centred on the screen.
void MuiPopupSetPos(int x, int y, int w, int h);
// Logs that the labels are not translated; nothing else.
void MuiPopupTranslateButtons(char flag);

// Starting; a refusal is logged and changes nothing. message: 1..511 characters,
// title null or below 512; seconds above 0 start the timer; cb may be null.
void MuiPopupStart(const char* title, const char* message, char kind, float seconds, MuiPopupCallback cb);
void MuiPopupMessage(const char* title, const char* message, float seconds, MuiPopupCallback cb);
void MuiPopupOkCancel(const char* title, const char* message, float seconds, MuiPopupCallback cb);
void MuiPopupYesNo(const char* title, const char* message, float seconds, MuiPopupCallback cb);
void MuiPopupYesNoCancel(const char* title, const char* message, float seconds, MuiPopupCallback cb);
void MuiPopupNotice(const char* title, const char* message, float seconds, MuiPopupCallback cb);
void MuiPopupCancel(const char* title, const char* message, float seconds, MuiPopupCallback cb);
void MuiPopupSimpleMessage(const char* title, const char* message);
// Asks for a text: the entry starts with buffer's text and takes at most length
// characters; buffer (length + 1 bytes) gets the final text when OK or the
// entry's Enter ends the popup. The buffer is kept across a graphics rebuild, so
// it must outlive the popup.
void MuiPopupGetText(const char* title, const char* message, char* buffer, int length, MuiPopupCallback cb);
// The check box shows and sets *flag (kept across a rebuild like the buffer).
void MuiPopupMessageWithShowAgain(const char* title, const char* message, char* flag, float seconds,
                                  MuiPopupCallback cb);

// Running.
char MuiPopupIsOn();
// The popup filter: 1 when no popup is up or id is one of its boxes.
char MuiPopupProcessButton(int id);
// The timer, first in Mui's tick; 1 while a popup with a timer is up (the rest
// of the tick is skipped).
char MuiPopupTick();
// While up: darkens the screen and draws the popup's boxes again (GL, 2D mode).
void MuiPopupDrawButtons();
// Ends the popup from the program: flag set, the callback gets 5; clear, no callback.
void MuiPopupClose(char flag);
// Replaces the title and/or the message while up (null leaves one).
void MuiPopupUpdateTexts(const char* title, const char* message);
// The common end: 1..3 the buttons, or one of MUI_POPUP_END_*.
void MuiPopupFinished(int button);
void MuiPopupButton1CB(signed char);
void MuiPopupButton2CB(signed char);
void MuiPopupButton3CB(signed char);
// The entry's callback: a committing end (Enter) ends the popup with button 1.
void MuiPopupGetTextCB(signed char commit);
// Ends a shown popup without its callback, the box count back to the screen's
// (the table is being emptied).
void MuiPopupEndSilently();

// Around a rebuild of the graphics: the shown popup is taken down without its
// callback (its boxes removed) and 1 returned; afterwards it is started again from
// its saved copy (1), its timer in full, with the buffer and flag last given.
char MuiPopupSaveStateAndTurnOffIfOn();
char MuiPopupRestoreFromSavedState();

// The layout: the eight boxes, appended (NoRemove) or into an emptied table.
void DoCreateMuiPopupMuiBoxes();
void CreateMuiPopupMuiBoxes();
void CreateMuiPopupMuiBoxesNoRemove();

// The module back to its start (tests; MuiResetAll).
void MuiPopupResetAll();
