// Stand-ins for calls of the option screens into work not in the tree yet.
#include "screens/options_pending.h"

#include "core/com_placeholder.h"

void StatsbarUpdateViewports() { QM_PLACEHOLDER("StatsbarUpdateViewports"); }

char PicturesUserPicOk(char) {
  QM_PLACEHOLDER("PicturesUserPicOk");
  return 0;
}

void GameRenderMuiOnStatsbar(int) { QM_PLACEHOLDER("GameRenderMuiOnStatsbar"); }
