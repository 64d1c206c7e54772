// The ranges of a stored game's fields that index a table or drive a loop,
// whatever the board size: the one list that the stored-game checks, the
// profile's sanitising pass (options_ranges.h) and the fuzz harnesses read.
// A visitor V (RecordRanges of record_checks.h, or a harness's own) has:
//   In(what, index, field, lo, hi, fallback)      lo <= field <= hi
//   Mended(what, index, field, lo, hi, fallback)  the same, for a field that a
//                                                 game may hold outside it and
//                                                 that only the profile's pass mends
//   Not(what, index, field, value, fallback)      field is not value
//   Float(what, index, field, lo, hi, fallback)   lo <= field <= hi (NaN is not)
//   Text(what, index, text, size)                 a NUL within the first size bytes
//   Squares(what, index, squares, count)          each -1 (empty), 0 or 1
//   Cell(what, index, pair)                       a square (both 0..9) or (-1, -1)
// index tells the copies of a record apart. G is _StoredGame, or const
// _StoredGame for a visitor that only looks.
#pragma once

#include "engine/comp_players.h"
#include "game/reversi_board.h"
#include "records/stored_game.h"

// The deepest search and the largest stored randomness the opponent table gives.
constexpr long STORED_GAME_MAX_AI_LEVEL = 12;
constexpr long STORED_GAME_MAX_AI_RANDOMNESS = 8;
// The last state of the game-state machine (0 in a record never filled).
constexpr long STORED_GAME_LAST_STATE = GAME_STATE_DEMO_WAIT;

template <class V, class M>
void StoredGameVisitMove(V& r, const char* what, int index, M& m) {
  r.In(what, index, m.x, -1, 9, -1);
  r.In(what, index, m.y, -1, 9, -1);
  r.In(what, index, m.pass, 0, 1, 1);
}

template <class V, class G>
void StoredGameVisitRanges(V& r, int index, G& g) {
  r.In("game.board_type", index, g.board_type, 0, 9, 0);
  r.In("game.game_type", index, g.game_type, GAME_TYPE_NONE, GAME_TYPE_LEAGUE, GAME_TYPE_NONE);
  // A restore never waits for a flight or a message: the states to return to
  // are not themselves those waits.
  r.In("game.game_state", index, g.game_state, 0, STORED_GAME_LAST_STATE, GAME_STATE_TO_PLAY);
  r.In("game.pre_anim_game_state", index, g.pre_anim_game_state, 0, STORED_GAME_LAST_STATE, GAME_STATE_TO_PLAY);
  r.Not("game.pre_anim_game_state", index, g.pre_anim_game_state, GAME_STATE_FLYING, GAME_STATE_TO_PLAY);
  r.In("game.pre_msg_game_state", index, g.pre_msg_game_state, 0, STORED_GAME_LAST_STATE, GAME_STATE_TO_PLAY);
  r.Not("game.pre_msg_game_state", index, g.pre_msg_game_state, GAME_STATE_MESSAGE, GAME_STATE_TO_PLAY);
  r.In("game.player", index, g.player, 0, 1, 0);
  r.In("game.moves_played", index, g.moves_played, 0, UNDO_MAX_STATES - 1, UNDO_MAX_STATES - 1);
  r.Squares("game.board", index, g.board, sizeof g.board);
  r.Squares("game.holders", index, g.holders, sizeof g.holders);
  for (int c = 0; c < 2; c++) {
    r.Text("game.first_name", index, g.first_name[c], sizeof g.first_name[c]);
    r.Text("game.last_name", index, g.last_name[c], sizeof g.last_name[c]);
    r.In("game.player_type", index, g.player_type[c], PLAYER_TYPE_LOCAL, PLAYER_TYPE_NET_OPPONENT, c);
    r.In("game.computer_num", index, g.computer_num[c], 0, COMP_PLAYERS_NUM - 1, 0);
    // The engine searches for a computer side only; another side may hold 0.
    r.In("game.ai_level", index, g.ai_level[c], g.player_type[c] == PLAYER_TYPE_COMPUTER ? 1 : 0,
         STORED_GAME_MAX_AI_LEVEL, 1);
    r.In("game.ai_randomness", index, g.ai_randomness[c], 0, STORED_GAME_MAX_AI_RANDOMNESS, 0);
  }
  StoredGameVisitMove(r, "game.last_move", index, g.last_move);
  r.In("game.calc_move_x", index, g.calc_move_x, -1, 9, -1);
  r.In("game.calc_move_y", index, g.calc_move_y, -1, 9, -1);
  // The pass flag indexes nothing, and before the engine's first answer it
  // holds 255, which a game that can be restored keeps.
  r.Mended("game.calc_move_pass", index, g.calc_move_pass, 0, 1, 1);
  r.In("game.show_thinking", index, g.show_thinking, 0, 1, 1);
  r.In("game.flip_type", index, g.flip_type, 0, 1, 0);
  auto& f = g.flip;
  r.Float("flip.angle", index, f.angle, 0.0f, 180.0f, 0.0f);
  r.In("flip.total", index, f.total, 0, FLIP_MAX_LINES * FLIP_MAX_CELLS, 0);
  r.In("flip.lines", index, f.lines, 0, 8, 0);
  r.In("flip.line_index", index, f.line_index, 0, FLIP_MAX_LINES - 1, 0);
  r.In("flip.position", index, f.position, 0, FLIP_MAX_CELLS - 1, 0);
  r.In("flip.now_count", index, f.now_count, 0, FLIP_MAX_LINES, 0);
  for (int l = 0; l < FLIP_MAX_LINES; l++) {
    r.In("flip.line_count", index, f.line_count[l], 0, FLIP_MAX_CELLS - 1, 0);
    for (int c = 0; c < FLIP_MAX_CELLS; c++) {
      r.In("flip.cells.x", index, f.cells[l][c][0], 0, 9, 0);
      r.In("flip.cells.y", index, f.cells[l][c][1], 0, 9, 0);
    }
    r.Cell("flip.now", index, f.now[l]);
  }
  for (auto& u : g.undo) {
    r.Squares("undo.board", index, u.board, sizeof u.board);
    r.Squares("undo.holders", index, u.holders, sizeof u.holders);
    r.In("undo.player", index, u.player, 0, 1, 0);
    r.In("undo.moves_played", index, u.moves_played, 0, UNDO_MAX_STATES - 1, 0);
    StoredGameVisitMove(r, "undo.last_move", index, u.last_move);
  }
}
