// The ladder record: the state of one ladder competition (one per computer level
// and board type) with its saved game. Owned by the ladder; the layout is part of
// the profile file format.
#pragma once

#include "records/stored_game.h"

#include <cstddef>
#include <cstdint>

#define LADDER_NUM_LEVELS 4
#define LADDER_NUM_BOARD_TYPES 10

struct _LadderRecord {
  int32_t opponent;         // computer opponent of the current match, 0..23
  int8_t direction;         // -1, 0 or +1
  int8_t user_wins;         // 0..2
  int8_t computer_wins;     // 0..2
  uint8_t colours_swapped;  // 0: the user plays black
  float rung_level;
  uint8_t game_saved;
  uint8_t pad0[3];
  _StoredGame game;
  int32_t saved_opponent;
  uint8_t saved_state[4];   // copy of bytes 4..7
};

static_assert(sizeof(_LadderRecord) == 22660);
static_assert(offsetof(_LadderRecord, direction) == 4);
static_assert(offsetof(_LadderRecord, user_wins) == 5);
static_assert(offsetof(_LadderRecord, computer_wins) == 6);
static_assert(offsetof(_LadderRecord, colours_swapped) == 7);
static_assert(offsetof(_LadderRecord, rung_level) == 8);
static_assert(offsetof(_LadderRecord, game_saved) == 12);
static_assert(offsetof(_LadderRecord, game) == 16);
static_assert(offsetof(_LadderRecord, saved_opponent) == 22652);
static_assert(offsetof(_LadderRecord, saved_state) == 22656);
