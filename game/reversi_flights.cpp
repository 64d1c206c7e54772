// Piece flights (placeholder until the animated flights land): a flight ends
// on its first frame. State: anim_state and the two targets.
#include "game/reversi_flights.h"

#include "core/com_placeholder.h"
#include "game/reversi_board.h"

uint8_t anim_state;
_AnimPieceFlight anim_ph;
static _Vector3d anim_comp_move_pos, anim_mp_opp_move_pos;

void AnimSetCompMovePos(const _Vector3d* p) { anim_comp_move_pos = *p; }
void AnimSetMpOpponentMovePos(const _Vector3d* p) { anim_mp_opp_move_pos = *p; }

void AnimTakePieceFromHolder(int8_t side, int8_t colour, char kind, int slot) {
  QM_PLACEHOLDER("AnimTakePieceFromHolder");
  anim_ph = {side, colour, (uint8_t)kind, (uint32_t)slot};
  if ((side == 0 || side == 1) && slot >= 0 && slot < 50) holder_slot[side * 50 + slot] = -1;
  anim_state = 1;
}

char AnimTick() {
  QM_PLACEHOLDER("AnimTick");
  return anim_state == 1 ? 1 : 0;
}

void AnimRender() { QM_PLACEHOLDER("AnimRender"); }

void AnimTurnOffAll() { anim_state = 0; }

void AnimUpdateLogoBlend() { QM_PLACEHOLDER("AnimUpdateLogoBlend"); }

void AnimStopLogo(char) { QM_PLACEHOLDER("AnimStopLogo"); }
