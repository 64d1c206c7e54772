// The update check: a small modal dialog (interface file "Config", window
// "Updater") that asks the maker's web server whether a newer version exists,
// one second after it shows, and shows the answer with up to two buttons that
// open the web links the answer names. Opened by the start-up dialog before the
// game's window exists. Main thread only; the download blocks the dialog.
//
// State: the request, the answer, its two links, the failure reason, the
// dialog, its three controls and its timer (module state; kept after the
// dialog has gone, rebuilt by the next Updater).
#pragma once

#include <cstdint>

// The program names the check may send: 5 is this game, "Reversi".
enum { UPDATER_PROGRAM_FIRST = 1, UPDATER_PROGRAM_REVERSI = 5, UPDATER_PROGRAM_LAST = 6 };

// Builds and runs the dialog from interface_file / window_name with its text
// control and link buttons found by (signature, id); ok_command is not read
// (the handler knows "UPOK", "UPL1", "UPL2"). 1 once the dialog was shown and
// has gone; 0 when it could not be built (logged), for a program outside 1..6 too.
char Updater(int program, float version, int program_type, const char* interface_file, const char* window_name,
             unsigned long ok_command, unsigned long text_signature, int text_id, unsigned long link1_signature,
             int link1_id, unsigned long link2_signature, int link2_id);
// The dialog's command handler: 0 for the three commands, else not handled.
int UpdaterEventHandler(void* window, uint32_t command);
// The timer's one firing: the check, then the answer or the failure shown.
void UpdaterMacTimerAction(void* user);
// Downloads url (the answer shorter than 2048 bytes) and, unless check_only,
// takes its links out; 1 on success, else 0 with the reason (UpdaterReason).
char UpdaterReadURL(const char* url, char check_only);
// The answer's parse, in place: link1 and link2 (256 bytes each) get the links
// of "#L1:<...>" and "#L2:<...>" (empty when absent), and the text is cut
// before "#L1:<". A marker with more than 255 characters after it is dropped
// (logged) and the answer cut 256 characters after it.
void UpdaterParseReply(char* html, char* link1, char* link2);
// Appends text to the dialog's text (at most 6023 characters in all); the
// context is not read.
void UpdaterAppendText(void* context, const char* text);
// Opens an http or https link of 1..255 characters in the browser, at once.
void UpdaterGoOnline(const char* link);
// The connection test: "Internet Test Ok" (size 33 or more) or the reason (cut
// to size - 1) into buffer; 1, or the download's result on failure.
int UpdaterDoInternetCheck(char* buffer, int size);

// What the last check left: the request, the text shown, the links, the reason.
const char* UpdaterUrl();
const char* UpdaterHtml();
const char* UpdaterLink(int n);
const char* UpdaterReason();
