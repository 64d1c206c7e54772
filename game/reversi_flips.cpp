// Flips: each frame of GAME_STATE_FLIPPING turns the pieces of the current step a little
// further; a piece takes the mover's colour on the board when its half-turn
// completes, and the piece counts follow step by step.
//
// State: the flip record `flip`. Its cells and turning entries come from play
// or from a stored game that the restore checked; every index is still kept
// inside the record and the board here, so a record that does not add up ends
// its flips instead of reading outside them.
#include "game/reversi_flips.h"

#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/sound.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"

_FlipState flip;

namespace {

constexpr float FLIP_HALF_TURN = 180.0f;

float FlipSpeed() { return replay_on ? options.replay_flip_speed * options.replay_move_time : options.flip_speed; }

// League computer games and demo games may have their animations off: every
// half-turn then completes on the frame after its step starts.
bool FlipAnimationsOff() {
  if (game_type == GAME_TYPE_LEAGUE_COMPUTER && !options.league_anims) return true;
  if (game_type == GAME_TYPE_DEMO && !options.demo.demo_show_anims) return true;
  return false;
}

bool FlipOnBoard(int x, int y) { return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE; }

// The record emptied; the cells and turning entries are cleared too, so that a
// stored game holds no stale squares.
void FlipEmpty() {
  flip = {};
  flip.flip_type = replay_on ? options.replay_flip_type : options.flip_type;
}

// The entries of `now` in use in this step: from line_index, now_count of them,
// inside the record.
uint32_t FlipNowEnd() {
  uint32_t first = flip.line_index;
  if (first >= FLIP_MAX_LINES) return first;
  uint32_t end = first + flip.now_count;
  return end > FLIP_MAX_LINES ? FLIP_MAX_LINES : end;
}

// Cell `position` of line `line` into now[slot]; false (and (-1, -1)) when the
// line has no such cell.
bool FlipTakeCell(uint32_t line, uint32_t slot) {
  flip.now[slot][0] = flip.now[slot][1] = -1;
  if (line >= flip.lines || line >= FLIP_MAX_LINES) return false;
  if (flip.position >= flip.line_count[line] || flip.position >= FLIP_MAX_CELLS) return false;
  int x = (int)flip.cells[line][flip.position][0], y = (int)flip.cells[line][flip.position][1];
  if (!FlipOnBoard(x, y)) return false;
  flip.now[slot][0] = (int8_t)x;
  flip.now[slot][1] = (int8_t)y;
  if (game_type != GAME_TYPE_LEAGUE_COMPUTER || options.league_sound == 1) SoundPlayBoard(&grid_pos[x][y]);
  return true;
}

// Starts the next step. False when no piece is left to turn.
bool FlipStartStep() {
  bool any = false;
  if (flip.flip_type == 1) {
    flip.now_count = 1;
    if (flip.line_index < FLIP_MAX_LINES && flip.position >= flip.line_count[flip.line_index]) {
      flip.line_index++;
      flip.position = 0;
    }
    if (flip.line_index < FLIP_MAX_LINES) any = FlipTakeCell(flip.line_index, flip.line_index);
  } else {
    flip.line_index = 0;
    flip.now_count = flip.lines < FLIP_MAX_LINES ? flip.lines : FLIP_MAX_LINES;
    for (uint32_t i = 0; i < flip.now_count; i++) any = FlipTakeCell(i, i) || any;
  }
  if (!any) return false;
  flip.turning = 1;
  flip.angle = 0;
  return true;
}

// The step's pieces have turned: they take the mover's colour.
void FlipCompleteStep() {
  for (uint32_t i = flip.line_index; i < FlipNowEnd(); i++) {
    int x = flip.now[i][0], y = flip.now[i][1];
    if (x < 0 || !FlipOnBoard(x, y)) continue;
    board_slot[x * 10 + y] = player;
    flip.done++;
  }
  flip.position++;
  flip.turning = 0;
  ReversiUpdatePiecesCount();
}

// One call of FlipTick; with instant the half-turn completes on this call.
char FlipStep(bool instant) {
  if (flip.done >= flip.total) {
    FlipEmpty();
    return 1;
  }
  if (flip.turning) {
    float speed = FlipSpeed();
    flip.angle += (speed * 1100.0f + 200.0f) * n3d_per_second;
    if (instant || speed >= 1.0f || FlipAnimationsOff()) flip.angle = FLIP_HALF_TURN;
    if (flip.angle >= FLIP_HALF_TURN) FlipCompleteStep();
    return 0;
  }
  if (!FlipStartStep()) {
    FlipEmpty();
    return 1;
  }
  return 0;
}

}  // namespace

void FlipInit() { FlipEmpty(); }

void FlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts, const int8_t* ended,
                   const int8_t* open) {
  FlipEmpty();
  for (int d = 0; d < 8; d++) {
    if (!open[d] || !ended[d] || counts[d] <= 0) continue;
    uint32_t line = flip.lines;
    if (line >= FLIP_MAX_LINES) break;
    int n = counts[d] < FLIP_MAX_CELLS ? counts[d] : FLIP_MAX_CELLS;
    for (int i = 0; i < n; i++) {
      flip.cells[line][i][0] = (uint32_t)(x + (i + 1) * dx[d]);
      flip.cells[line][i][1] = (uint32_t)(y + (i + 1) * dy[d]);
    }
    flip.line_count[line] = (uint32_t)n;
    flip.total += (uint32_t)n;
    flip.lines = line + 1;
  }
}

char FlipTick() { return FlipStep(false); }

void FlipFinishAll() {
  // Each step takes two calls (start, half-turn); the bound only guards a
  // record that does not add up.
  for (int i = 0; i < 2 * BOARD_SQUARES + 2; i++)
    if (FlipStep(true)) return;
  FlipEmpty();
}

void FlipRender() {
  if (!flip.turning) return;
  float h = flip.angle < 90.0f ? flip.angle : FLIP_HALF_TURN - flip.angle;
  float z = (piece_width - piece_depth) * h / 90.0f + 2.0f * piece_depth;
  float turn = player == 1 ? flip.angle : FLIP_HALF_TURN - flip.angle;
  for (uint32_t i = flip.line_index; i < FlipNowEnd(); i++) {
    int x = flip.now[i][0], y = flip.now[i][1];
    if (x < 0 || !FlipOnBoard(x, y)) continue;
    ComGlMiscSetTransformMatrix(grid_pos[x][y].x, grid_pos[x][y].y, z, turn, 0, 0);
    ComGlXfileRender(BOARD_PIECE_MODEL);
  }
}

char FlipPieceBeingFlipped(int x, int y) {
  if (!flip.turning) return 0;
  for (uint32_t i = flip.line_index; i < FlipNowEnd(); i++)
    if (flip.now[i][0] == x && flip.now[i][1] == y) return 1;
  return 0;
}
