// Test helpers for games: a new single game, and a move played as the
// game-state machine plays it.
#pragma once

#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flips.h"
#include "game/stored_game.h"

#include <cstring>

// A new 8x8 single game on the default profile, the user (black) against
// computer opponent 13 (white), with an undo list as a fresh program has it
// (other tests fill it with patterns).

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

// The mover plays its first legal square; the flips end and the turn passes,
// with the snapshot of the move. 0 when the mover has no legal square.
inline char TestPlayFirstLegal() {
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++)
      if (ReversiCheckIfValidMove(x, y)) {
        ReversiCalcPiecesTaken(x, y, 0);
        board_slot[x * 10 + y] = player;
        last_move = {(int8_t)x, (int8_t)y, 0};
        FlipFinishAll();
        moves_played++;
        game_in_progress = 1;
        player = (int8_t)(1 - player);
        ReversiAddMoveToUndoList();
        return 1;
      }
  return 0;
}
