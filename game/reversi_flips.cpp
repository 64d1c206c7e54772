// Flips (placeholder until the animated flips land): keeps the captured
// squares of the last move and turns them all on the first tick.
// State: the flip record and the list of squares waiting to turn.
#include "game/reversi_flips.h"

#include "core/com_placeholder.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <cstring>

_FlipState flip;

static int8_t flip_pending_x[100], flip_pending_y[100];
static int flip_pending_count;

// The cells and the turning entries keep what they held.
void FlipInit() {
  flip.flip_type = options.flip_type;
  flip.turning = 0;
  flip.angle = 0;
  memset(flip.line_count, 0, sizeof flip.line_count);
  flip.lines = flip.total = flip.line_index = flip.position = flip.now_count = flip.done = 0;
  flip_pending_count = 0;
}

void FlipSetPieces(int x, int y, const int8_t* dx, const int8_t* dy, const int* counts,
                   const int8_t* ended, const int8_t* open) {
  QM_PLACEHOLDER("FlipSetPieces");
  flip_pending_count = 0;
  for (int d = 0; d < 8; d++) {
    if (!open[d] || !ended[d]) continue;
    for (int i = 0; i < counts[d]; i++) {
      int cx = x + (i + 1) * dx[d];
      int cy = y + (i + 1) * dy[d];
      if (cx < 0 || cx >= BOARD_SIZE || cy < 0 || cy >= BOARD_SIZE || flip_pending_count >= 100) continue;
      flip_pending_x[flip_pending_count] = (int8_t)cx;
      flip_pending_y[flip_pending_count] = (int8_t)cy;
      flip_pending_count++;
    }
  }
}

char FlipTick() {
  QM_PLACEHOLDER("FlipTick");
  for (int i = 0; i < flip_pending_count; i++) board_slot[flip_pending_x[i] * 10 + flip_pending_y[i]] = player;
  if (flip_pending_count > 0) ReversiUpdatePiecesCount();
  flip_pending_count = 0;
  return 1;
}

void FlipRender() { QM_PLACEHOLDER("FlipRender"); }

char FlipPieceBeingFlipped(int, int) {
  QM_PLACEHOLDER("FlipPieceBeingFlipped");
  return 0;
}
