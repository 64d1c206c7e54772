// The status bar (placeholder until it is built): nothing is drawn yet.
//
// State: none.
#include "game/statsbar.h"

#include "core/com_placeholder.h"

void StatsbarUpdate() { QM_PLACEHOLDER("StatsbarUpdate"); }

void StatsbarRender(char) { QM_PLACEHOLDER("StatsbarRender"); }
