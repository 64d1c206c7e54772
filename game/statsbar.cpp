// The status bar (placeholder until it is built): nothing is drawn yet.
//
// State: none.
#include "game/statsbar.h"

#include "game/placeholder.h"

void StatsbarUpdate() { QM_NOT_THERE_YET("StatsbarUpdate"); }
