// Undo snapshots and the stored game.
//
// State: undo_states, indexed by the move count.
#include "game/stored_game.h"

#include "core/com_debug.h"
#include "core/com_placeholder.h"
#include "game/options.h"
#include "game/record_checks.h"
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
  QM_PLACEHOLDER("MiscFillStoredGame");  // the flip record, the animation states, the computer's answer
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

void ClampSquares(int& changes, int8_t* squares, size_t count) {
  for (size_t i = 0; i < count; i++) RecordClamp(changes, squares[i], -1, 1, -1);
}

// A square of the board, or -1 for none (a pass).
void ClampMove(int& changes, _PlayMove& m) {
  RecordClamp(changes, m.x, -1, 9, -1);
  RecordClamp(changes, m.y, -1, 9, -1);
  RecordClamp(changes, m.pass, 0, 1, 1);
}

// A state of the game-state machine (0 in a record never filled); except
// names a state that would wait for ever once restored.
void ClampState(int& changes, uint32_t& state, uint32_t except) {
  RecordClamp(changes, state, 0, 14, 2);
  if (except && state == except) {
    state = 2;
    changes++;
  }
}

// The deepest search and the largest stored randomness the opponent table gives.
constexpr long kMaxAiLevel = 12;
constexpr long kMaxAiRandomness = 8;

}  // namespace

int StoredGameSanitise(_StoredGame* g) {
  int changes = 0;
  RecordClamp(changes, g->board_type, 0, 9, 0);
  RecordClamp(changes, g->game_type, 0, 7, 0);
  // A restore never waits for a flight or a message: the states to return to
  // are not themselves those waits.
  ClampState(changes, g->game_state, 0);
  ClampState(changes, g->pre_anim_game_state, 9);
  ClampState(changes, g->pre_msg_game_state, 11);
  RecordClamp(changes, g->player, 0, 1, 0);
  RecordClamp(changes, g->moves_played, 0, UNDO_MAX_STATES - 1, UNDO_MAX_STATES - 1);
  ClampSquares(changes, g->board, sizeof g->board);
  ClampSquares(changes, g->holders, sizeof g->holders);
  for (int c = 0; c < 2; c++) {
    RecordEndText(changes, g->first_name[c], sizeof g->first_name[c]);
    RecordEndText(changes, g->last_name[c], sizeof g->last_name[c]);
    RecordClamp(changes, g->player_type[c], 0, 3, c);
    RecordClamp(changes, g->computer_num[c], 0, 23, 0);
    // The engine searches for a computer side only; another side may hold 0.
    RecordClamp(changes, g->ai_level[c], g->player_type[c] == PLAYER_TYPE_COMPUTER ? 1 : 0, kMaxAiLevel, 1);
    RecordClamp(changes, g->ai_randomness[c], 0, kMaxAiRandomness, 0);
  }
  ClampMove(changes, g->last_move);
  RecordClamp(changes, g->calc_move_x, -1, 9, -1);
  RecordClamp(changes, g->calc_move_y, -1, 9, -1);
  RecordClamp(changes, g->calc_move_pass, 0, 1, 1);
  RecordClamp(changes, g->show_thinking, 0, 1, 1);
  RecordClamp(changes, g->flip_type, 0, 1, 0);
  _FlipState& f = g->flip;
  RecordClampFloat(changes, f.angle, 0.0f, 180.0f, 0.0f);
  RecordClamp(changes, f.total, 0, FLIP_MAX_LINES * FLIP_MAX_CELLS, 0);
  RecordClamp(changes, f.lines, 0, 8, 0);
  RecordClamp(changes, f.line_index, 0, FLIP_MAX_LINES - 1, 0);
  RecordClamp(changes, f.position, 0, FLIP_MAX_CELLS - 1, 0);
  RecordClamp(changes, f.now_count, 0, FLIP_MAX_LINES, 0);
  for (int l = 0; l < FLIP_MAX_LINES; l++) {
    RecordClamp(changes, f.line_count[l], 0, FLIP_MAX_CELLS - 1, 0);
    for (int c = 0; c < FLIP_MAX_CELLS; c++) {
      RecordClamp(changes, f.cells[l][c][0], 0, 9, 0);
      RecordClamp(changes, f.cells[l][c][1], 0, 9, 0);
    }
    if (f.now[l][0] < -1 || f.now[l][0] > 9 || f.now[l][1] < -1 || f.now[l][1] > 9 ||
        (f.now[l][0] >= 0) != (f.now[l][1] >= 0)) {
      f.now[l][0] = f.now[l][1] = -1;
      changes++;
    }
  }
  for (_UndoState& u : g->undo) {
    ClampSquares(changes, u.board, sizeof u.board);
    ClampSquares(changes, u.holders, sizeof u.holders);
    RecordClamp(changes, u.player, 0, 1, 0);
    RecordClamp(changes, u.moves_played, 0, UNDO_MAX_STATES - 1, 0);
    ClampMove(changes, u.last_move);
  }
  return changes;
}
