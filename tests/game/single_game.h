// Test helper: a new 8x8 single game on the default profile, the user (black)
// against computer opponent 13 (white), with an undo list as a fresh program
// has it (other tests fill it with patterns).
#pragma once

#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"

#include <cstring>

inline void TestNewSingleGame() {
  memset(undo_states, 0, sizeof undo_states);
  OptionsSetDefaults(2);
  options.board_type = 0;
  MiscCalcBoardType();
  ReversiNewGame(1, 0);
  game_type = GAME_TYPE_SINGLE;
  player_type[0] = PLAYER_TYPE_LOCAL;
  player_type[1] = PLAYER_TYPE_COMPUTER;
  computer_num[0] = 0;
  computer_num[1] = 13;
}
