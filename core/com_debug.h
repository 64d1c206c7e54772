// Log and error reporting: every report becomes one line of the log file,
// written at once; the popup and exit levels also show an alert.
#pragma once

enum {
  D_WARN = 0,
  D_WARNERR = 1,
  D_EXIT = 2,
  D_EXITNOMSG = 3,
  D_POPUP = 4,
  D_INFO = 5,
  D_PLAIN_TEXT = 6,
};

#define DEBUG_MAX_MESSAGES 200
#define DEBUG_MSG_LEN 544

struct _DebugMsg {
  char text[DEBUG_MSG_LEN];  // finished log line, label included, no line end
  int level;
};

#define QM_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))

void DebugError(const char* function, const char* format, ...) QM_PRINTF(2, 3);
void DebugWarning(const char* function, const char* format, ...) QM_PRINTF(2, 3);
// Returns 1 when ok is non-zero (nothing logged), else logs an error and returns 0.
char DebugCheckOk(int ok, const char* function, const char* format, ...) QM_PRINTF(3, 4);
void DebugExitPopup(const char* function, const char* format, ...) QM_PRINTF(2, 3);
void DebugPopup(const char* function, const char* format, ...) QM_PRINTF(2, 3);
void DebugExitNoMsg(const char* function, const char* format, ...) QM_PRINTF(2, 3);
void DebugInfo(const char* format, ...) QM_PRINTF(1, 2);
void DebugPlainText(const char* format, ...) QM_PRINTF(1, 2);
void DebugPrintf(int level, const char* format, ...) QM_PRINTF(2, 3);
void DebugPrintf2(int level, const char* function, const char* format, ...) QM_PRINTF(3, 4);
void DebugStopMessage(const char* title, const char* text);
void DebugAssert(int condition, const char* function, const char* format, ...) QM_PRINTF(3, 4);

char DebugSetLogFilename(const char* name, char delete_existing);
const char* DebugGetLogFilename();
// Writes any pending messages; afterwards the log takes no further reports.
void DebugExit();
int DebugGetNumMessages();
_DebugMsg* DebugGetMessage(int n);
void DebugSetMessageText(int n, const char* format, ...) QM_PRINTF(2, 3);

// Reports of the popup and exit levels made off the main thread are logged at once;
// their alert (and quit) waits for the main thread, which runs them here once per frame.
void DebugRunDeferred();
// 1 on the program's main thread (the thread that started the process).
char DebugIsMainThread();
// Puts the module back into its start state: path "ErrorLog.txt", empty list,
// first open pending, not closed, not exiting. The shell's table stays. For tests.
void DebugReset();

// What the log needs from the shell (an upward table), installed by the shell at
// start-up (ComEntryInstallDebugHooks). Without an entry the log only logs: a
// program without a window (the engine's, the graphics') links no shell.
struct _DebugShellCalls {
  // Shows the alert of a D_POPUP, D_EXIT or D_EXITNOMSG line on the main thread;
  // for the two exit levels it also asks the program to end (the loop stops
  // before its next frame). No further alert follows an exit level's.
  void (*alert)(int level, const char* line) = nullptr;
  // DebugStopMessage: arms the popup shown once the program has ended.
  void (*after_exit_popup)(const char* title, const char* text, char type) = nullptr;
  // DebugAssert, just before the process exits: leaves full screen and shows the alert.
  void (*force_exit)(const char* title, const char* text) = nullptr;
};
// Copies the table; null empties it.
void DebugSetShellCalls(const _DebugShellCalls* calls);
