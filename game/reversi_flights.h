// Piece flights: at the start of a turn the mover's piece rises from its
// holder, turns to the mover's colour, travels over the board and comes down
// on its target (the cursor for a local player, which it follows; the move's
// square for the computer and the network opponent). And the logo that fades
// in and turns in the window's bottom-left corner while the menus are shown.
// Both advance by the frame time (n3d_per_second).
//
// State: the flight (anim_*) and the logo (anim_*logo*) globals below.
#pragma once

#include <cstdint>

#include "core/com_math.h"

// Flight kinds.
enum { ANIM_KIND_COMPUTER = 0, ANIM_KIND_LOCAL = 1, ANIM_KIND_NETWORK = 2 };

// The flight set up last. Times are frame-clock milliseconds, speeds scene
// units or degrees per second.
struct _AnimPieceFlight {
  uint8_t phase;          // 0 delay, 1 rise, 2 turn and travel, 3 descend, 4 end pause
  int8_t side;            // the holder the piece comes from
  int8_t colour;          // the mover's colour
  uint8_t kind;           // ANIM_KIND_*
  uint8_t is_computer;    // kind is ANIM_KIND_COMPUTER
  uint32_t slot;          // the holder slot
  float lift_height;      // the slot's height + 3 x piece_width
  float travel_target[3]; // the target's x and y at height piece_width
  float final_target[3];  // the target
  float target_rot[3];    // (0, 180 for white or 0 for black, 0) degrees
  uint32_t start_time;
  uint32_t delay;         // 300 for local and network flights, 0 for the computer's
  uint32_t land_time;     // when phase 4 began
  uint32_t end_pause;     // 100
  float speed;            // 20 x the flight speed setting
  float turn_rate;        // 50 x speed
  float move_rate;        // 1.5 x speed for the computer, 2 x speed otherwise
};
extern _AnimPieceFlight anim_ph;

extern uint8_t anim_state;  // 1 once a flight has been set up, until turned off
extern uint8_t anim_blend;  // 1: the piece is drawn half transparent (local and network flights)
extern _Vector3d anim_pos;  // the flying piece's position
extern _Vector3d anim_rot;  // and its three angles in degrees
extern _Vector3d anim_comp_move_pos, anim_mp_opp_move_pos;  // targets of the next flights

// The logo.
extern uint8_t anim_show_logo;   // 1 while the logo is to be shown
extern float anim_logo_blend;    // its opacity, 0..1
extern float anim_logo_rot;      // its turn in degrees, within [90, 270)
extern float anim_logo_scale;    // 3.0 when the logo starts afresh

// Targets of the next computer and network-opponent flights (copied).
void AnimSetCompMovePos(const _Vector3d* p);
void AnimSetMpOpponentMovePos(const _Vector3d* p);
// Sets up a flight from holder side, slot slot, for colour, of kind kind
// (ANIM_KIND_*). The holder slot empties.
void AnimTakePieceFromHolder(int8_t side, int8_t colour, char kind, int slot);
// 0 when no flight exists, else one frame of it: 1 when it is done.
char AnimTick();
// One frame of the flight; 1 when it is done.
char AnimDoPieceFromHolder();
// Draws the flying piece (the piece model, camera and lights as set).
void AnimRender();
// Ends any flight.
void AnimTurnOffAll();
// Moves pos toward target along the straight line, the largest axis at speed
// units per second of frame time, each axis clamped at its target; 1 there.
char AnimIncrement3(_Vector3d* pos, const _Vector3d* target, float speed);
// Moves value toward target by speed per second of frame time, clamped; 1 there.
char AnimIncrement(float* value, float target, float speed);

// One frame of the logo with the menus on: fading in or out, turning.
void AnimLogoTick();
// Draws the logo in a 200 x 200 pixel corner viewport and puts the game's
// view, lights and viewport back.
void AnimRenderLogo();
// With reset the logo shows at full opacity; it turns afresh and is shown only
// when show_logo is on.
void AnimStartLogo(char reset);
// The logo fades out, or goes at once with instant.
void AnimStopLogo(char instant);
char AnimIsLogoOn();
// Writes the logo's opacity to every part of the logo model.
void AnimUpdateLogoBlend();
// Draw nothing.
void AnimRenderBlade();
void AnimRenderToll();
// Back to the start values (tests).
void AnimReset();
