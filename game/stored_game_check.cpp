// Checks of stored games read from outside (profiles, saved-game files, the
// network): the ranges that keep every index of a record inside its table,
// which the profile's sanitising pass restores in place, and the stricter
// checks that a game must pass before it is restored.
//
// State: none.
#include "core/com_debug.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// The deepest search and the largest stored randomness the opponent table gives.
constexpr long kMaxAiLevel = 12;
constexpr long kMaxAiRandomness = 8;

// Visits fields with their ranges. With fix, a field outside its range takes
// its fallback (only for a record that may be changed); either way the fields
// found outside are counted and the first is named.
struct Ranges {
  bool fix;
  int out = 0;
  const char* first = "";
  long first_value = 0;

  void Note(const char* what, long value) {
    if (out++ == 0) {
      first = what;
      first_value = value;
    }
  }
  template <typename T>
  void Set(T& v, long value) {
    if constexpr (!std::is_const_v<T>)
      if (fix) v = (T)value;
  }
  template <typename T>
  void In(const char* what, T& v, long lo, long hi, long fallback) {
    if ((long)v >= lo && (long)v <= hi) return;
    Note(what, (long)v);
    Set(v, fallback);
  }
  template <typename T>
  void Float(const char* what, T& v, float lo, float hi, float fallback) {
    if (v >= lo && v <= hi) return;  // NaN fails both
    Note(what, std::fabs(v) < 1e9f ? (long)v : -1);  // NaN too gives -1
    Set(v, fallback);
  }
  // A text without a NUL in its size bytes is cut at its last byte.
  template <typename C>
  void Text(const char* what, C* text, size_t size) {
    if (memchr(text, 0, size)) return;
    Note(what, (long)size);
    Set(text[size - 1], 0);
  }
  template <typename S>
  void Squares(const char* what, S* squares, size_t count) {
    for (size_t i = 0; i < count; i++) In(what, squares[i], -1, 1, -1);
  }
  // A square of the board, or -1 for none (a pass).
  template <typename M>
  void Move(const char* what, M& m) {
    In(what, m.x, -1, 9, -1);
    In(what, m.y, -1, 9, -1);
    In(what, m.pass, 0, 1, 1);
  }
  // A state of the game-state machine (0 in a record never filled); except
  // names a state that would wait for ever once restored.
  template <typename T>
  void State(const char* what, T& state, uint32_t except) {
    In(what, state, 0, 14, 2);
    if (except && state == except) {
      Note(what, (long)state);
      Set(state, 2);
    }
  }
};

// The ranges of every field that indexes a table or drives a loop, whatever
// the board size. G is _StoredGame, or const _StoredGame when only counting.
template <typename G>
void VisitRanges(Ranges& r, G& g) {
  r.In("board_type", g.board_type, 0, 9, 0);
  r.In("game_type", g.game_type, 0, 7, 0);
  // A restore never waits for a flight or a message: the states to return to
  // are not themselves those waits.
  r.State("game_state", g.game_state, 0);
  r.State("pre_anim_game_state", g.pre_anim_game_state, GAME_STATE_FLYING);
  r.State("pre_msg_game_state", g.pre_msg_game_state, GAME_STATE_MESSAGE);
  r.In("player", g.player, 0, 1, 0);
  r.In("moves_played", g.moves_played, 0, UNDO_MAX_STATES - 1, UNDO_MAX_STATES - 1);
  r.Squares("board", g.board, sizeof g.board);
  r.Squares("holders", g.holders, sizeof g.holders);
  for (int c = 0; c < 2; c++) {
    r.Text("first_name", g.first_name[c], sizeof g.first_name[c]);
    r.Text("last_name", g.last_name[c], sizeof g.last_name[c]);
    r.In("player_type", g.player_type[c], 0, 3, c);
    r.In("computer_num", g.computer_num[c], 0, COMP_PLAYERS_NUM - 1, 0);
    // The engine searches for a computer side only; another side may hold 0.
    r.In("ai_level", g.ai_level[c], g.player_type[c] == PLAYER_TYPE_COMPUTER ? 1 : 0, kMaxAiLevel, 1);
    r.In("ai_randomness", g.ai_randomness[c], 0, kMaxAiRandomness, 0);
  }
  r.Move("last_move", g.last_move);
  r.In("calc_move_x", g.calc_move_x, -1, 9, -1);
  r.In("calc_move_y", g.calc_move_y, -1, 9, -1);
  // The pass flag indexes nothing, and before the engine's first answer it
  // holds 255, which a game that can be restored keeps: only the profile's
  // pass brings it back to a flag.
  if (r.fix) r.In("calc_move_pass", g.calc_move_pass, 0, 1, 1);
  r.In("show_thinking", g.show_thinking, 0, 1, 1);
  r.In("flip_type", g.flip_type, 0, 1, 0);
  auto& f = g.flip;
  r.Float("flip.angle", f.angle, 0.0f, 180.0f, 0.0f);
  r.In("flip.total", f.total, 0, FLIP_MAX_LINES * FLIP_MAX_CELLS, 0);
  r.In("flip.lines", f.lines, 0, 8, 0);
  r.In("flip.line_index", f.line_index, 0, FLIP_MAX_LINES - 1, 0);
  r.In("flip.position", f.position, 0, FLIP_MAX_CELLS - 1, 0);
  r.In("flip.now_count", f.now_count, 0, FLIP_MAX_LINES, 0);
  for (int l = 0; l < FLIP_MAX_LINES; l++) {
    r.In("flip.line_count", f.line_count[l], 0, FLIP_MAX_CELLS - 1, 0);
    for (int c = 0; c < FLIP_MAX_CELLS; c++) {
      r.In("flip.cells", f.cells[l][c][0], 0, 9, 0);
      r.In("flip.cells", f.cells[l][c][1], 0, 9, 0);
    }
    auto& now = f.now[l];
    if (now[0] < -1 || now[0] > 9 || now[1] < -1 || now[1] > 9 || (now[0] >= 0) != (now[1] >= 0)) {
      r.Note("flip.now", now[0] * 100 + now[1]);
      r.Set(now[0], -1);
      r.Set(now[1], -1);
    }
  }
  for (auto& u : g.undo) {
    r.Squares("undo.board", u.board, sizeof u.board);
    r.Squares("undo.holders", u.holders, sizeof u.holders);
    r.In("undo.player", u.player, 0, 1, 0);
    r.In("undo.moves_played", u.moves_played, 0, UNDO_MAX_STATES - 1, 0);
    r.Move("undo.last_move", u.last_move);
  }
}

bool OnBoard(long x, long y, int n) { return x >= 0 && x < n && y >= 0 && y < n; }

// The state a restore resumes in: the thinking, flight and message states,
// which are not stored, become the states saved before them.
uint32_t RestoredState(const _StoredGame& g) {
  uint32_t s = g.game_state;
  if (s == GAME_STATE_THINKING) s = GAME_STATE_TO_PLAY;
  if (s == GAME_STATE_MESSAGE) s = g.pre_msg_game_state;
  if (s == GAME_STATE_FLYING) s = g.pre_anim_game_state;
  return s;
}

// What the board size of the game bounds, and what the restored game would
// wait on for ever; the first fault found, or null.
const char* CheckPlay(const _StoredGame& g) {
  const int n = ReversiBoardSizeOfType(g.board_type);
  uint32_t s = RestoredState(g);
  if (s < GAME_STATE_NEW || s > GAME_STATE_DEMO_WAIT || s == GAME_STATE_THINKING || s == GAME_STATE_FLYING ||
      s == GAME_STATE_MESSAGE)
    return "game_state";
  const _PlayMove& m = g.last_move;
  bool none = m.x == -1 && m.y == -1 && m.pass == 1;
  if (!none && !(m.pass == 0 && OnBoard(m.x, m.y, n))) return "last_move";
  const _FlipState& f = g.flip;
  if (f.flip_type > 1 || f.turning > 1) return "flip.flip_type";
  uint32_t cells = 0;
  for (uint32_t l = 0; l < f.lines; l++) {
    cells += f.line_count[l];
    for (uint32_t i = 0; i < f.line_count[l]; i++)
      if (!OnBoard(f.cells[l][i][0], f.cells[l][i][1], n)) return "flip.cells";
  }
  if (cells != f.total || f.done > f.total) return "flip.total";
  if (f.line_index + f.now_count > FLIP_MAX_LINES) return "flip.now_count";
  for (uint32_t i = f.line_index; i < f.line_index + f.now_count; i++) {
    const int8_t* now = f.now[i];
    if (!(now[0] == -1 && now[1] == -1) && !OnBoard(now[0], now[1], n)) return "flip.now";
  }
  return nullptr;
}

}  // namespace

int StoredGameSanitise(_StoredGame* g) {
  Ranges r{true};
  VisitRanges(r, *g);
  return r.out;
}

char StoredGameIsValid(const _StoredGame* g) {
  if (!g) return 0;
  Ranges r{false};
  VisitRanges(r, *g);
  if (r.out) {
    DebugError("StoredGameIsValid", "Stored game refused: %s %ld", r.first, r.first_value);
    return 0;
  }
  if (const char* fault = CheckPlay(*g)) {
    DebugError("StoredGameIsValid", "Stored game refused: %s", fault);
    return 0;
  }
  return 1;
}
