// Game set-up blocks (the record: records/players_options.h): choosing the block
// of the game type, storing and restoring its game, counting victories, applying
// a new board type, and the demo's rotating camera. The Players screen turns a
// block into the two players of a game (screens/players_screen.h).
#pragma once

#include "records/players_options.h"

#include <cstdint>

// The set-up block of the current game type (2 Singles, 3 Two Players,
// 5 Demo); null with an error for another game type.
_PlayersOptions* PlayersGetOptionsPtr();
// Stores the running game in its block under the current board type.
void PlayersSaveGame();
// Restores the block's game of the current board type with the victory
// counters of its store, or starts a new game (also when the stored game fails
// its checks).
void PlayersLoadGame();
// After a stored game of type 2, 3 or 5 was restored: clears the block's
// victory counters and takes the computer opponents back into it. Returns 0.
// A restore only to show a game (MiscSetFromStoredGameToShow) leaves the
// blocks as they were.
unsigned PlayersAfterLoadedGame();
// Counts the result of a finished single, two-player or demo game.
void PlayersAddGameStats();
// Applies a changed board type: board size, models, a new game.
void PlayersNewBoardType();
// A demo game started with the rotating view on: the camera in use is kept
// and the rotating camera shown.
void PlayersSetupDemoCamera();
// In a demo under the rotating camera, returns to the camera used before it
// (menus off only).
void PlayersRestoreCameraAfterDemo();
