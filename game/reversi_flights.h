// Piece flights: the mover's piece flies from its holder to its square.
#pragma once

#include <cstdint>

#include "core/com_math.h"

extern uint8_t anim_state;  // 1 once a flight has been set up, until turned off

// The flight set up last: the holder and slot the piece leaves, the mover's
// colour and the kind (0 computer, 1 local player, 2 network opponent).
struct _AnimPieceFlight {
  int8_t side;
  int8_t colour;
  uint8_t kind;
  uint32_t slot;
};
extern _AnimPieceFlight anim_ph;

// Targets of the next computer and network-opponent flights (copied).
void AnimSetCompMovePos(const _Vector3d* p);
void AnimSetMpOpponentMovePos(const _Vector3d* p);
// Sets up a flight from holder side, slot slot, for colour; kind 0 computer,
// 1 local player, 2 network opponent. The holder slot empties.
void AnimTakePieceFromHolder(int8_t side, int8_t colour, char kind, int slot);
// 0 when no flight exists, else one frame of it: 1 when it is done.
char AnimTick();
// Draws the flying piece.
void AnimRender();
// Ends any flight.
void AnimTurnOffAll();
// Writes the logo's opacity to every part of the logo model.
void AnimUpdateLogoBlend();
// Stops the logo over the menus; with instant its opacity is 0 at once.
void AnimStopLogo(char instant);
