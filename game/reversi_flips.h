// Flips: the captured pieces of a move turn over before the turn passes.
#pragma once

#include "records/flip_state.h"

#include <cstdint>

// The flip record of the move being played; stored games carry it.
extern _FlipState flip;

// Empties the flip record and sets its type from the profile.
void FlipInit();
// Takes the capturing runs of a move at (x, y): for each of the eight
// directions its step (dx, dy), its run count and its ended and open flags;
// only directions with both flags set capture.
void FlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts,
                   const int8_t* ended, const int8_t* open);
// One frame of flipping; 1 when every captured piece has turned.
char FlipTick();
// Draws the turning pieces.
void FlipRender();
// 1 when (x, y) is turning in the current step.
char FlipPieceBeingFlipped(int x, int y);
