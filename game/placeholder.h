// Placeholders for operations whose modules are not built yet: each logs once
// that it is missing and then does the harmless thing.
#pragma once

#include "core/com_debug.h"

#define QM_NOT_THERE_YET(name)                 \
  do {                                         \
    static char not_there_warned_ = 0;         \
    if (!not_there_warned_) {                  \
      not_there_warned_ = 1;                   \
      DebugWarning(name, "not there yet");     \
    }                                          \
  } while (0)
