// Helpers of the game tests: looking for a report in the log.
#pragma once

#include <cstring>

#include "core/com_debug.h"
#include "game/pending_deps.h"

namespace {

int test_log_mark = 0;

// Reports before this call are not looked at by TestLogHas.
inline void TestLogMark() { test_log_mark = DebugGetNumMessages(); }

// True when a report since the mark contains text (and function, when given).
inline bool TestLogHas(const char* text, const char* function = nullptr) {
  int n = DebugGetNumMessages();
  for (int i = n >= test_log_mark ? test_log_mark : 0; i < n; i++) {
    _DebugMsg* m = DebugGetMessage(i);
    if (!m || !strstr(m->text, text)) continue;
    if (function && !strstr(m->text, function)) continue;
    return true;
  }
  return false;
}

}  // namespace
