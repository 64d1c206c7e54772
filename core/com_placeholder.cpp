// The placeholder marker's warning; see the header. State: none (each marker
// keeps its own mark).
#include "core/com_placeholder.h"

#include "core/com_debug.h"

void ComPlaceholderReport(const char* name) { DebugWarning(name, "not there yet"); }
