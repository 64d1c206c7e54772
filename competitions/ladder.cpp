// The ladder: storing the running ladder game in the record of the current
// computer level and board type. Match results come with the ladder screen.
//
// State: none of its own; the records live in options.
#include "competitions/ladder.h"

#include "core/com_placeholder.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"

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
  r->saved_state[0] = (uint8_t)r->direction;
  r->saved_state[1] = (uint8_t)r->user_wins;
  r->saved_state[2] = (uint8_t)r->computer_wins;
  r->saved_state[3] = r->colours_swapped;
  r->game_saved = 1;
}

void LadderGameOver() { QM_PLACEHOLDER("LadderGameOver"); }
