// Calls from the game's records and rules into modules of other folders that
// have not landed yet. Each stand-in logs once that it is missing and does the
// harmless thing; when a module lands, its call sites switch to the real
// function and its stand-in goes.
#pragma once

#include <cstdint>

// Preferences folder and the user's Desktop folder.
const char* GamePendingPrefFolderGetMainFolder();
void GamePendingGetDesktopDirectory(char* out, int size);

// Window globals: WIDTH, HEIGHT, BITDEPTH, FREQUENCY, run_windowed, ANTI_ALIASING.
void GamePendingGetWindowSettings(int* width, int* height, int* depth, int* refresh, uint8_t* windowed,
                                  uint8_t* anti_aliasing);
void GamePendingSetWindowSettings(int width, int height, int depth, int refresh, uint8_t windowed,
                                  uint8_t anti_aliasing);
void GamePendingEnsureCurrentResModeOk();
void GamePendingSetTickSleepAmount(int ms);
int GamePendingGetTickSleepAmount();

// Engine.
void GamePendingCalcCloseThread();
void GamePendingSetComputerOpponent(int colour, int opponent);
void GamePendingComputerName(int opponent, char* first, char* last, int size);

// Flips, holders and clocks.
void GamePendingFlipInit();
void GamePendingFlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts,
                              const int8_t* ended, const int8_t* open);
void GamePendingHoldersNewGame();
void GamePendingHoldersSetLayouts(char only_local);
void GamePendingHolderTakePiece(int8_t holder);
void GamePendingTimersReset(int8_t colour);
