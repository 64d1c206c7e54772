// The in-game menu and undo.
//
// State: none (the box ids: the layout).
#include "screens/in_game.h"

#include "core/com_calls.h"
#include "game/game_callbacks.h"
#include "game/game_input.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "mui/mui_boxes.h"

#include <cstring>

namespace {

// The colour that chooses the move in snapshot u: its mover, or the other
// colour when the mover must pass; -1 when neither can move.
int UndoChooser(const _UndoState& u) {
  int8_t board[BOARD_SQUARES];
  memcpy(board, board_slot, sizeof board);
  const int8_t mover = player;
  memcpy(board_slot, u.board, sizeof board_slot);
  int chooser = -1;
  for (int8_t colour : {u.player, (int8_t)(1 - u.player)}) {
    player = colour;
    if (ReversiCanMove()) {
      chooser = colour;
      break;
    }
  }
  memcpy(board_slot, board, sizeof board_slot);
  player = mover;
  return chooser;
}

// The snapshot to go back to: the latest before the current move count in
// which side (-1: either colour) chooses the move; -1 when there is none.
int UndoSnapshotFor(int side) {
  int k = (int)(moves_played < UNDO_MAX_STATES ? moves_played : UNDO_MAX_STATES) - 1;
  for (; k >= 0; k--) {
    const int chooser = UndoChooser(undo_states[k]);
    if (chooser >= 0 && (side < 0 || chooser == side)) return k;
  }
  return -1;
}

}  // namespace

char InGameUndoPossible() {
  if (game_type == GAME_TYPE_SINGLE)
    return moves_played >= 2 || (moves_played == 1 && player_type[0] == PLAYER_TYPE_LOCAL) ? 1 : 0;
  if (game_type == GAME_TYPE_TWO_PLAYERS) return moves_played >= 1 ? 1 : 0;
  return 0;
}

void InGameStartingCB() { MuiSetActiveState(muiInGameUndo, InGameUndoPossible()); }

void InGameUndoCB(signed char) {
  // The move under way ends now, whatever the frame time: its flips complete
  // and the turn passes, with its snapshot.
  if (game_state == GAME_STATE_FLIPPING) {
    FlipFinishAll();
    ReversiAfterFlip();
  }
  // Nothing of the turn being taken back may go on: no flight, no search, no
  // clock.
  AnimTurnOffAll();
  TimersStop(-1);
  ComCall(ReversiGetGameSeams()->calc_close_thread);
  calc_finished = 0;

  // Two Players: the last move, whoever made it; Singles: back to the user's
  // last choice.
  int side = -1;
  if (game_type != GAME_TYPE_TWO_PLAYERS) side = player_type[0] == PLAYER_TYPE_LOCAL ? 0 : 1;
  int k = UndoSnapshotFor(side);
  if (k < 0) {
    ReversiNewGame(0, 0);
    GameBeginGame();
    return;
  }
  const _UndoState& u = undo_states[k];
  memcpy(board_slot, u.board, sizeof board_slot);
  memcpy(holder_slot, u.holders, sizeof holder_slot);
  player = u.player;
  moves_played = u.moves_played < UNDO_MAX_STATES ? u.moves_played : (uint32_t)k;
  last_move = u.last_move;
  // The position is one with a move to make: the game is no longer over.
  game_over = 0;
  ReversiUpdatePiecesCount();
  ReversiUpdateLastMove();
  ReversiCalcMarkers();
  // The turn begins as every turn does: a mover who cannot play passes (then
  // the other colour chooses).
  ReversiBeginTurn();
  GameBeginGame();
}

void InGameMainMenuCB(signed char) {
  GameLeaveMenus();
  GameEscapePressed();
}

void InGameResumeCB(signed char) { GameBeginGame(); }
