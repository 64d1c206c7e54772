// The ladder: storing the running ladder game in the record of the current
// computer level and board type. Match results come with the ladder screen.
//
// State: none of its own; the records live in options.
#include "competitions/ladder.h"

#include "game/options.h"
#include "game/placeholder.h"
#include "game/reversi_board.h"

#include <cstring>

// The record of the profile's computer level and board type; null when either
// lies outside its table.
_LadderRecord* LadderGetCurrentRecord() {
  int level = options.computer_level, type = options.board_type;
  if (level < 0 || level >= LADDER_NUM_LEVELS || type < 0 || type >= LADDER_NUM_BOARD_TYPES) return nullptr;
  return &options.ladder[level][type];
}

void LadderSave() {
  if (game_type != GAME_TYPE_LADDER) return;
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  MiscFillStoredGame(&r->game);
  r->saved_opponent = r->opponent;
  memcpy(r->saved_state, reinterpret_cast<uint8_t*>(r) + 4, sizeof r->saved_state);
  r->game_saved = 1;
}

void LadderGameOver() { QM_NOT_THERE_YET("LadderGameOver"); }
