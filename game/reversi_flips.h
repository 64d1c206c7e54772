// Flips: the captured pieces of a move turn over before the turn passes,
// either all pieces at one distance along every capturing line together
// (Spread) or one piece at a time, line after line (Sequential).
//
// State: the flip record, which stored games carry.
#pragma once

#include "records/flip_state.h"

#include <cstdint>

// The flip record of the move being played; stored games carry it.
extern _FlipState flip;

// Empties the flip record and sets its type from the profile (the replay
// player's type while the replay runs).
void FlipInit();
// Takes the capturing runs of a move at (x, y): for each of the eight
// directions its step (dx, dy), its run count and its ended and open flags;
// only directions with both flags set capture.
void FlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts,
                   const int8_t* ended, const int8_t* open);
// One frame of flipping: a step's pieces turn at (speed x 1100 + 200) degrees
// per second of frame time and take the mover's colour on the board at 180.
// 1 when every captured piece has turned (the record is then empty).
char FlipTick();
// Runs the flips to their end now: every step completes on its own, whatever
// the frame time (0 included). The squares and sounds are those of FlipTick.
void FlipFinishAll();
// Draws the turning pieces (the piece model, camera and lights as set).
void FlipRender();
// 1 when (x, y) is turning in the current step.
char FlipPieceBeingFlipped(int x, int y);
