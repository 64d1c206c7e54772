// Board geometry: square centres with the piece-alignment jitter, piece sizes,
// holder rows and slots by board size and frame model; the random design.
//
// State: the geometry globals.
#include "game/board_geometry.h"

#include "core/com_misc_utils.h"
#include "game/boards.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_board.h"

float piece_width = 0.37f, piece_width_orig = 0.37f;
float piece_depth = 0.2f * 0.37f;
float cursor_zpos = 0.2f * 0.37f + 0.05f, cursor_zpos3 = 3 * (0.2f * 0.37f + 0.05f);
float grid_box_w = 0.5f;
_Vector3d grid_pos[10][10];
_Vector3d holder_main_pos[2];
_Vector3d holder_pos[2][50];

namespace {

// The holder row's distance from the board's centre line by frame model.
float HolderRowDistance(int frame_model) {
  switch (frame_model) {
    case 1: return 5.1f;
    case 2: return 4.82f;
    case 3: return 4.56f;
    case 4: return 4.59f;
    default: return 4.95f;
  }
}

// The margin left around the squares: the board pictures of the smaller and
// larger boards leave a little room at their edges.
float GridMargin(int n) {
  bool large_picture = board_last_loaded_pic_size > 256;
  switch (n) {
    case 9: return 0.13f;
    case 10: return large_picture ? 0.1f : 0.17f;
    case 6:
    case 7: return large_picture ? 0.0f : 0.13f;
    default: return 0.0f;
  }
}

}  // namespace

void ReversiGridMarginAndCell(float* margin, float* cell) {
  int n = BOARD_SIZE > 0 ? BOARD_SIZE : 8;
  *margin = GridMargin(n);
  *cell = (8.0f - *margin) / n;
}

void ReversiInitGridPositions() {
  int n = BOARD_SIZE;
  float m, cell;
  ReversiGridMarginAndCell(&m, &cell);
  float limit = options.piece_alignment == 1 ? 0.04f * cell : options.piece_alignment == 2 ? 0.07f * cell : 0.0f;
  for (int x = 0; x < 10; x++)
    for (int y = 0; y < 10; y++) {
      _Vector3d& p = grid_pos[x][y];
      p = {(x + 0.5f) * cell - 4 + m / 2, (y + 0.5f) * cell - 4 + m / 2, piece_depth};
      if (limit > 0 && x < n && y < n) {
        p.x += ComMiscRandFloat(limit, 1);
        p.y += ComMiscRandFloat(limit, 1);
      }
    }
}

void ReversiSetModelPositions() {
  MiscCalcBoardType();
  int n = BOARD_SIZE;
  piece_width = 2.96f / n;
  piece_depth = 0.2f * piece_width;
  cursor_zpos = piece_depth + 0.05f;
  cursor_zpos3 = 3 * cursor_zpos;
  grid_box_w = 0.5f;

  ReversiInitGridPositions();

  float d = HolderRowDistance(BoardGetCurrentDesign()->frame_model);
  if (n == 7) d += 0.07f;
  if (n == 6) d += 0.2f;
  // Holder 0 lies on the near side when colour 0 is played here.
  float near_side = player_type[0] == PLAYER_TYPE_LOCAL || player_type[0] == PLAYER_TYPE_NET_LOCAL ? -d : d;
  for (int h = 0; h < 2; h++) {
    float y = h == 0 ? near_side : -near_side;
    holder_main_pos[h] = {0, y, 0.02f};
    for (int i = 0; i < 50; i++)
      holder_pos[h][i] = i < space_in_holder
                             ? _Vector3d{piece_depth * (2.1f * i - 1.05f * space_in_holder + 1), y, 0.22f}
                             : _Vector3d{0, 0, 0};
  }
}

void MiscSelectRandomBoardStyle() {
  if (!options.random_board_each_game) return;
  int count = options.num_board_designs;
  if (count > BOARD_MAX_DESIGNS) count = BOARD_MAX_DESIGNS;
  if (count < 2) return;  // no other design to draw
  int current = options.current_board_design;
  int next;
  do {
    next = ComMiscRand() % count;
  } while (next == current);
  options.current_board_design = next;
  if (GameIs3dSetup()) BoardSetupCurrent();
}
