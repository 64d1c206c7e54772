// Checks of stored games read from outside (profiles, saved-game files, the
// network): the ranges that keep every index of a record inside its table
// (stored_game_ranges.h), which the profile's sanitising pass restores in
// place, and the stricter checks that a game must pass before it is restored.
//
// State: none.
#include "core/com_debug.h"
#include "game/record_checks.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "game/stored_game_ranges.h"

namespace {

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
  RecordRanges r;
  r.fix = true;
  StoredGameVisitRanges(r, 0, *g);
  return r.out;
}

char StoredGameIsValid(const _StoredGame* g) {
  if (!g) return 0;
  RecordRanges r;
  r.mended = false;
  StoredGameVisitRanges(r, 0, *g);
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
