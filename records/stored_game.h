// The undo snapshot and the stored game: a complete copy of a game in progress,
// undo list included, kept in the profile's set-up blocks and ladder records, in
// saved-game files and in the network's saved-game message. Both are copied whole
// into files and messages, so their layouts are file formats (little-endian).
#pragma once

#include "engine/play_move.h"
#include "records/flip_state.h"

#include <cstddef>
#include <cstdint>

#define UNDO_MAX_STATES 101

struct _UndoState {
  int8_t board[100];    // copy of board_slot
  int8_t holders[100];  // copy of holder_slot
  int8_t player;        // colour to move after this move
  uint8_t pad0[3];
  uint32_t moves_played;
  _PlayMove last_move;
  uint8_t pad1;
};

static_assert(sizeof(_UndoState) == 212);
static_assert(offsetof(_UndoState, holders) == 100);
static_assert(offsetof(_UndoState, player) == 200);
static_assert(offsetof(_UndoState, moves_played) == 204);
static_assert(offsetof(_UndoState, last_move) == 208);

struct _StoredGame {
  int8_t board_type;  // 0..9
  uint8_t pad0[3];
  uint32_t game_type;
  uint32_t game_state;
  uint8_t game_over;
  uint8_t game_in_progress;
  int8_t board[100];
  int8_t holders[100];
  int8_t player;
  uint8_t pad1;
  uint32_t player_type[2];
  char first_name[2][15];
  char last_name[2][15];
  uint32_t ai_level[2];
  uint32_t ai_randomness[2];
  uint32_t computer_num[2];
  uint32_t moves_played;
  _PlayMove last_move;
  uint8_t pad2;
  _FlipState flip;
  uint32_t pre_anim_game_state;
  uint32_t pre_msg_game_state;
  int8_t calc_move_x;
  int8_t calc_move_y;
  uint8_t calc_move_pass;
  uint8_t show_thinking;
  uint8_t flip_type;
  uint8_t pad3[3];
  _UndoState undo[UNDO_MAX_STATES];
};

static_assert(sizeof(_StoredGame) == 22636);
static_assert(offsetof(_StoredGame, board_type) == 0);
static_assert(offsetof(_StoredGame, game_type) == 4);
static_assert(offsetof(_StoredGame, game_state) == 8);
static_assert(offsetof(_StoredGame, game_over) == 12);
static_assert(offsetof(_StoredGame, game_in_progress) == 13);
static_assert(offsetof(_StoredGame, board) == 14);
static_assert(offsetof(_StoredGame, holders) == 114);
static_assert(offsetof(_StoredGame, player) == 214);
static_assert(offsetof(_StoredGame, player_type) == 216);
static_assert(offsetof(_StoredGame, first_name) == 224);
static_assert(offsetof(_StoredGame, last_name) == 254);
static_assert(offsetof(_StoredGame, ai_level) == 284);
static_assert(offsetof(_StoredGame, ai_randomness) == 292);
static_assert(offsetof(_StoredGame, computer_num) == 300);
static_assert(offsetof(_StoredGame, moves_played) == 308);
static_assert(offsetof(_StoredGame, last_move) == 312);
static_assert(offsetof(_StoredGame, flip) == 316);
static_assert(offsetof(_StoredGame, pre_anim_game_state) == 1208);
static_assert(offsetof(_StoredGame, pre_msg_game_state) == 1212);
static_assert(offsetof(_StoredGame, calc_move_x) == 1216);
static_assert(offsetof(_StoredGame, calc_move_y) == 1217);
static_assert(offsetof(_StoredGame, calc_move_pass) == 1218);
static_assert(offsetof(_StoredGame, show_thinking) == 1219);
static_assert(offsetof(_StoredGame, flip_type) == 1220);
static_assert(offsetof(_StoredGame, undo) == 1224);
