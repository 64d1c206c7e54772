// Undo snapshots and the stored game.
//
// State: undo_states, indexed by the move count.
#include "game/stored_game.h"

#include "core/com_debug.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <cstring>

_UndoState undo_states[UNDO_MAX_STATES];

void ReversiAddMoveToUndoList() {
  if (moves_played >= UNDO_MAX_STATES) {
    DebugError("ReversiAddMoveToUndoList", "Moved played = %d", (int)moves_played);
    return;
  }
  _UndoState& u = undo_states[moves_played];
  memcpy(u.board, board_slot, sizeof u.board);
  memcpy(u.holders, holder_slot, sizeof u.holders);
  u.player = player;
  u.moves_played = moves_played;
  u.last_move = last_move;
}

void MiscFillStoredGame(_StoredGame* out) {
  static char warned;
  if (!warned) {
    warned = 1;
    DebugWarning("MiscFillStoredGame", "not there yet: flip record, animation states and the computer's answer");
  }
  out->board_type = options.board_type;
  out->game_type = game_type;
  out->game_state = game_state;
  out->game_over = game_over;
  out->game_in_progress = game_in_progress;
  memcpy(out->board, board_slot, sizeof out->board);
  memcpy(out->holders, holder_slot, sizeof out->holders);
  out->player = player;
  for (int c = 0; c < 2; c++) {
    out->player_type[c] = player_type[c];
    memcpy(out->first_name[c], player_first_name[c], sizeof out->first_name[c]);
    memcpy(out->last_name[c], player_last_name[c], sizeof out->last_name[c]);
    out->ai_level[c] = (uint32_t)computer_ai_level[c];
    out->ai_randomness[c] = (uint32_t)computer_ai_randomness[c];
    out->computer_num[c] = (uint32_t)computer_num[c];
  }
  out->moves_played = moves_played;
  out->last_move = last_move;
  out->show_thinking = options.thinking_indicator;
  out->flip_type = options.flip_type;
  memcpy(out->undo, undo_states, sizeof out->undo);
}

namespace {

int changes;

template <typename T>
void Clamp(T& v, long lo, long hi, long fallback) {
  if ((long)v < lo || (long)v > hi) {
    v = (T)fallback;
    changes++;
  }
}

void EndText(char* text, size_t size) {
  if (!memchr(text, 0, size)) {
    text[size - 1] = 0;
    changes++;
  }
}

void ClampSquares(int8_t* squares, size_t count) {
  for (size_t i = 0; i < count; i++) Clamp(squares[i], -1, 1, -1);
}

}  // namespace

int StoredGameSanitise(_StoredGame* g) {
  changes = 0;
  Clamp(g->board_type, 0, 9, 0);
  Clamp(g->game_type, 0, 7, 0);
  Clamp(g->player, 0, 1, 0);
  Clamp(g->moves_played, 0, UNDO_MAX_STATES - 1, UNDO_MAX_STATES - 1);
  ClampSquares(g->board, sizeof g->board);
  ClampSquares(g->holders, sizeof g->holders);
  for (int c = 0; c < 2; c++) {
    EndText(g->first_name[c], sizeof g->first_name[c]);
    EndText(g->last_name[c], sizeof g->last_name[c]);
    Clamp(g->player_type[c], 0, 3, c);
    Clamp(g->computer_num[c], 0, 23, 0);
  }
  _FlipState& f = g->flip;
  Clamp(f.lines, 0, 8, 0);
  Clamp(f.line_index, 0, FLIP_MAX_LINES - 1, 0);
  Clamp(f.now_count, 0, FLIP_MAX_LINES, 0);
  for (int l = 0; l < FLIP_MAX_LINES; l++) {
    Clamp(f.line_count[l], 0, FLIP_MAX_CELLS - 1, 0);
    for (int c = 0; c < FLIP_MAX_CELLS; c++) {
      Clamp(f.cells[l][c][0], 0, 9, 0);
      Clamp(f.cells[l][c][1], 0, 9, 0);
    }
    if (f.now[l][0] < -1 || f.now[l][0] > 9 || f.now[l][1] < -1 || f.now[l][1] > 9 ||
        (f.now[l][0] >= 0) != (f.now[l][1] >= 0)) {
      f.now[l][0] = f.now[l][1] = -1;
      changes++;
    }
  }
  for (_UndoState& u : g->undo) {
    ClampSquares(u.board, sizeof u.board);
    ClampSquares(u.holders, sizeof u.holders);
    Clamp(u.player, 0, 1, 0);
    Clamp(u.moves_played, 0, UNDO_MAX_STATES - 1, 0);
  }
  return changes;
}
