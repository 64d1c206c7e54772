// The game's callbacks (placeholder until they are built): the scene is never
// set up yet.
//
// State: none.
#include "game/game_callbacks.h"

char GameIs3dSetup() { return 0; }
