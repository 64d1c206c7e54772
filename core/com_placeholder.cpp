// The placeholder marker's warning and its round; see the header. State: the round.
#include "core/com_placeholder.h"

#include "core/com_debug.h"

std::atomic<unsigned> com_placeholder_round{1};

void ComPlaceholderReport(const char* name) { DebugWarning(name, "not there yet"); }

void ComPlaceholderReset() { com_placeholder_round.fetch_add(1); }
