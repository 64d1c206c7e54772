// The status bar (placeholder until it is built): nothing is drawn yet.
//
// State: the replay player's viewports.
#include "game/statsbar.h"

#include "core/com_placeholder.h"

_ComGlDxViewport replay_main_viewport = {0, 0, 640, 456, 0, 1};
_ComGlDxViewport replay_statsbar_viewport = {0, 0, 640, 456, 0, 1};

void StatsbarUpdate() { QM_PLACEHOLDER("StatsbarUpdate"); }

void StatsbarRender(char) { QM_PLACEHOLDER("StatsbarRender"); }

void StatsbarUpdateViewports() { QM_PLACEHOLDER("StatsbarUpdateViewports"); }
