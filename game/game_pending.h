// Calls from the game's records and rules into modules of other folders that
// have not landed yet. Each stand-in logs once that it is missing and does the
// harmless thing; when a module lands, its call sites switch to the real
// function and its stand-in goes.
#pragma once

#include <cstdint>

// Display modes.
void GamePendingEnsureCurrentResModeOk();

// Flips, holders and clocks.
void GamePendingFlipInit();
void GamePendingFlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts,
                              const int8_t* ended, const int8_t* open);
void GamePendingHoldersNewGame();
void GamePendingHoldersSetLayouts(char only_local);
void GamePendingHolderTakePiece(int8_t holder);
void GamePendingTimersReset(int8_t colour);
