// Calls from the game's records and rules into modules of other folders that
// have not landed yet. Each stand-in logs once that it is missing and does the
// harmless thing; when a module lands, its call sites switch to the real
// function and its stand-in goes.
#pragma once

#include <cstdint>

// Display modes.
void GamePendingEnsureCurrentResModeOk();

// Mui's interface sounds: the player of sound ids, and the on/off switch.
void GamePendingMuiSetSoundPlayIdFunction(void (*f)(int id));
void GamePendingMuiTurnOnSound();
void GamePendingMuiTurnOffSound();
