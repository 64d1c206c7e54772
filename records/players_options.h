// The game set-up block: one per kind of game (Singles, Two Players, Demo) in
// the profile record, each with its panels' sides, computer opponents, second
// human's name, victory counters, demo switches and one stored game per board
// type. Owned by the game set-up screens; the layout is part of the profile file
// format.
#pragma once

#include "records/stored_game.h"

#include <cstddef>
#include <cstdint>

#define PLAYERS_NUM_STORED 10

struct _PlayersOptions {
  uint8_t colours_swapped;  // 0: panel 1 plays black; 1: panel 1 plays white
  uint8_t pad0[3];
  int32_t computer1;        // computer opponent of panel 1 (demo)
  int32_t computer2;        // computer opponent of panel 2
  char opponent_first_name[18];
  char opponent_last_name[18];
  int32_t wins1;            // victories of panel 1
  int32_t wins2;            // victories of panel 2
  uint8_t demo_show_anims;
  uint8_t demo_rotate_view;
  uint8_t pad1[2];
  int32_t demo_camera;
  _StoredGame stored_games[PLAYERS_NUM_STORED];  // by board type
  int32_t saved_wins[2];
  uint8_t stored_valid[PLAYERS_NUM_STORED];
  uint8_t reserved[50];
};

static_assert(sizeof(_PlayersOptions) == 226492);
static_assert(offsetof(_PlayersOptions, computer1) == 4);
static_assert(offsetof(_PlayersOptions, computer2) == 8);
static_assert(offsetof(_PlayersOptions, opponent_first_name) == 12);
static_assert(offsetof(_PlayersOptions, opponent_last_name) == 30);
static_assert(offsetof(_PlayersOptions, wins1) == 48);
static_assert(offsetof(_PlayersOptions, wins2) == 52);
static_assert(offsetof(_PlayersOptions, demo_show_anims) == 56);
static_assert(offsetof(_PlayersOptions, demo_rotate_view) == 57);
static_assert(offsetof(_PlayersOptions, demo_camera) == 60);
static_assert(offsetof(_PlayersOptions, stored_games) == 64);
static_assert(offsetof(_PlayersOptions, saved_wins) == 226424);
static_assert(offsetof(_PlayersOptions, stored_valid) == 226432);
static_assert(offsetof(_PlayersOptions, reserved) == 226442);
