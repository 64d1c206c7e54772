// Standard alerts. Texts are Windows-1252 and are converted for the system's
// boxes; paths within them are file-system bytes and pass unconverted.
#pragma once

// Optional replacements for the standard alert and for the after-exit popup.
// When set, they get the alert's arguments instead and nothing else is shown.
// The game leaves them null; the test programs install recorders.
extern void (*cmw_popup_message_cb)(char* title, char* text, char type);
extern void (*cmw_after_exit_popup_cb)(char* title, char* text, char type);
// Test seam for the two-button alerts (OK/Cancel), the log offer included:
// returns 1 for OK. Null in the game.
extern char (*cmw_popup_ok_cancel_cb)(const char* title, const char* text);
// The desktop's opener (PlatOpenDocument): starts showing a path or URL, 1 when
// started; and the poll for openers that have since reported a failure
// (PlatOpenDocumentFailed). Tests put fakes in their place.
extern char (*cmw_open_document)(const char* path_or_url);
extern char (*cmw_open_document_failed)(char* target, int size);

// A modal alert with one OK button. Type 1 or 2: caution, 3: note, other: plain.
// A null text or one of 255 characters or more is logged and shows nothing.
// Asked for off the main thread, the alert waits for the main thread's next frame.
void ComWinPopupMessage(const char* title, const char* text, char type);
// A modal alert with OK (default) and Cancel; 1 when OK was chosen, else 0.
// Off the main thread, or when no box can be shown, it is logged and counts as Cancel.
char ComWinPopupOkCancel(const char* title, const char* text);
// The offer to view the log file (a stop alert, Cancel the default); OK opens the
// log in the desktop's viewer.
void ComMacWinPopupLogfileWindow();
// Shows the alerts that other threads asked for and reports the openers that
// failed since; the main loop calls it each frame.
void ComWinPopupRunDeferred();

// Hands a path or URL to the desktop's opener; 1 when it was started. When it
// cannot be started, or fails later (noticed on a following frame), the failure
// is logged and an alert names it for the player to open by hand (a file: URI
// by its path).
char ComWinOpenDocument(const char* path_or_url);

// The texts of the log offer and of an opener's failure (its target follows).
#define CMW_OPEN_FAILED_TITLE "Could Not Open"
#define CMW_OPEN_FAILED_TEXT "No program could show it. Open it yourself:\n\n"
#define CMW_LOGFILE_OFFER_TEXT "The program has quit unexpectedly.\n\nDo you wish to view the log file ?"
