// The other-games screen's pictures (placeholders until the screen is built).
//
// State: none.
#include "net/game_ads.h"

#include "core/com_placeholder.h"

void GameAdsCreateGraphics() { QM_PLACEHOLDER("GameAdsCreateGraphics"); }
void GameAdsDestroyGraphics() { QM_PLACEHOLDER("GameAdsDestroyGraphics"); }
