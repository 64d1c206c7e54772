// BOOTSTRAP ONLY: a stand-in that prints reports to stderr so that every folder can
// link before the real log module lands. Replaced by the log module.
#include "core/com_debug.h"

#include <cstdarg>
#include <cstdio>

static void bootstrap_print(const char* label, const char* function, const char* format, va_list ap) {
  char text[4096];
  vsnprintf(text, sizeof text, format, ap);
  if (function)
    fprintf(stderr, "%s ( %s )    %s\n", label, function, text);
  else
    fprintf(stderr, "%s %s\n", label, text);
}

#define BOOTSTRAP_REPORT(label, function)  \
  va_list ap;                              \
  va_start(ap, format);                    \
  bootstrap_print(label, function, format, ap); \
  va_end(ap)

void DebugError(const char* function, const char* format, ...) { BOOTSTRAP_REPORT(" <ERROR> ", function); }
void DebugWarning(const char* function, const char* format, ...) { BOOTSTRAP_REPORT("<WARNING>", function); }
char DebugCheckOk(int ok, const char* function, const char* format, ...) {
  if (ok) return 1;
  BOOTSTRAP_REPORT(" <ERROR> ", function);
  return 0;
}
void DebugExitPopup(const char* function, const char* format, ...) { BOOTSTRAP_REPORT(" <EXIT>  ", function); }
void DebugPopup(const char* function, const char* format, ...) { BOOTSTRAP_REPORT(" <POPUP> ", function); }
void DebugExitNoMsg(const char* function, const char* format, ...) { BOOTSTRAP_REPORT("<EXIT NM>", function); }
void DebugInfo(const char* format, ...) { BOOTSTRAP_REPORT(" | ", nullptr); }
void DebugPlainText(const char* format, ...) { BOOTSTRAP_REPORT("", nullptr); }
void DebugPrintf(int, const char* format, ...) { BOOTSTRAP_REPORT("", nullptr); }
void DebugPrintf2(int, const char* function, const char* format, ...) { BOOTSTRAP_REPORT("", function); }
void DebugStopMessage(const char* title, const char* text) { fprintf(stderr, "STOP %s - %s\n", title, text); }
void DebugAssert(int, const char*, const char*, ...) {}
char DebugSetLogFilename(const char*, char) { return 1; }
const char* DebugGetLogFilename() { return "ErrorLog.txt"; }
void DebugExit() {}
int DebugGetNumMessages() { return 0; }
_DebugMsg* DebugGetMessage(int) { return nullptr; }
void DebugSetMessageText(int, const char*, ...) {}
