// The screen of the maker's other games: its pictures, loaded with the game's
// graphics while it is shown.
#pragma once

void GameAdsCreateGraphics();
void GameAdsDestroyGraphics();
