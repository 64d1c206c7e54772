// The graphics tests' runs, rules and buttons.
//
// State: save_graphics_options, gr_test_results, save_current_camera, the saved
// board and holders, the seams.
#include "screens/graphics_tests.h"

#include <cstddef>
#include <cstring>

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "mui/mui_popup.h"
#include "screens/graphics_options.h"
#include "screens/layouts/option_rows.h"
#include "screens/screens.h"
#include "shell/com_win_loop.h"

// Measures the game scene under twelve settings and offers the best compromise. GraphicsTestsRun
// saves the display block, board, holders and camera, measures each combination through the seams,
// lets GraphicsTestsRecommend choose, and puts everything back. The choice stays in
// gr_test_results, which the starting callback compares with the restored settings and Ok copies
// into the profile, so a run must come before either.
static_assert(offsetof(_Options, screen_width) == 1586040, "the display block");
// The block is handled as raw bytes, so the indexes 17, 18 and 19 must match the places of these
// fields. A field moved within the block stops the build instead of sending a result to the wrong
// setting.
static_assert(offsetof(_Options, show_background) == 1586040 + GRAPHICS_BLOCK_BACKGROUND);
static_assert(offsetof(_Options, show_holders) == 1586040 + GRAPHICS_BLOCK_HOLDERS);
static_assert(offsetof(_Options, piece_resolution) == 1586040 + GRAPHICS_BLOCK_PIECE_RES);
static_assert(offsetof(_Options, thinking_indicator) == 1586040 + GRAPHICS_BLOCK_SIZE);

uint8_t save_graphics_options[GRAPHICS_BLOCK_SIZE];
uint8_t gr_test_results[GRAPHICS_BLOCK_SIZE];
int32_t save_current_camera = 0;

static int MeasureRun() {
  GraphicsTestsCalcCurFrameRate();
  return n3d_frame_rate;
}

static const _GraphicsTestsSeams kReal = {.measure = MeasureRun, .load_pieces = BoardLoadPieces};
static _GraphicsTestsSeams seams = kReal;

// The table is copied, so the caller's struct may go away after the call.
void GraphicsTestsSetSeams(const _GraphicsTestsSeams* s) { seams = s ? *s : kReal; }

static uint8_t* DisplayBlock() { return reinterpret_cast<uint8_t*>(&options.screen_width); }

// Settles the holders first, then looks for resolution and background only among the rates
// measured with that holders value.
char GraphicsTestsRecommend(const int fps[2][3][2], uint8_t* holders, uint8_t* resolution, uint8_t* background) {
  int best_on = fps[1][0][0];
  for (int r = 0; r < 3; r++)
    for (int b = 0; b < 2; b++)
      if (fps[1][r][b] > best_on) best_on = fps[1][r][b];
  // Holders go off only when their best rate is 29 or less and some run without them is more than
  // 6 faster. With a best of 25, a rate of 31 keeps them and 32 drops them.
  int h = 1;
  if (best_on <= 29)
    for (int r = 0; r < 3; r++)
      for (int b = 0; b < 2; b++)
        if (fps[0][r][b] > best_on + 6) h = 0;
  // The richest combination stays unless a plainer one is more than 3 frames a
  // second faster; from 50 frames a second on nothing plainer is considered.
  int best = -4, res = -1, bg = -1;
  // Background is given up before resolution. With high at 40 with background and 43 without, the
  // first stays, as 43 is not above 43; medium with background at 45 then replaces it, and the
  // next must exceed 48.
  for (int r = 2; r >= 0; r--)
    for (int b = 1; b >= 0; b--)
      if (best <= 49 && fps[h][r][b] > best + 3) {
        best = fps[h][r][b];
        res = r;
        bg = b;
      }
  // As best starts at -4, a rate of 0 already qualifies, so this is reached only when all rates
  // looked at are negative.
  if (res < 0) return 0;
  *holders = static_cast<uint8_t>(h);
  *resolution = static_cast<uint8_t>(res);
  *background = static_cast<uint8_t>(bg);
  return 1;
}

void GraphicsTestsRun(char) {
  uint8_t* block = DisplayBlock();
  memcpy(save_graphics_options, block, GRAPHICS_BLOCK_SIZE);
  // Starting from the current settings means that a failed recommendation compares as "nothing to
  // change".
  memcpy(gr_test_results, block, GRAPHICS_BLOCK_SIZE);
  save_current_camera = options.current_camera;

  int8_t saved_board[BOARD_SQUARES], saved_holders[2 * HOLDER_SLOTS];
  memcpy(saved_board, board_slot, sizeof saved_board);
  memcpy(saved_holders, holder_slot, sizeof saved_holders);
  memset(board_slot, -1, sizeof saved_board);
  memset(holder_slot, -1, sizeof saved_holders);

  // One fixed view keeps the rates independent of the camera the player had chosen.
  options.current_camera = 4;
  CamerasSetView(-1);

  // The test position: the middle N/2 columns full in stripes, a quarter of the
  // pieces in each holder.
  const int n = BOARD_SIZE;
  // With a board size of 8 this fills columns 2 to 5, 32 pieces, and the loop below adds 16 to
  // each holder, 64 in all. Columns lie 10 slots apart.
  for (int x = n / 4; x < n / 4 + n / 2; x++)
    for (int y = 0; y < n; y++) board_slot[x * 10 + y] = static_cast<int8_t>(y % 2);
  // The HOLDER_SLOTS limit keeps the first holder's pieces out of the second half of the array.
  for (int i = 0; i < n * n / 4 && i < HOLDER_SLOTS; i++) {
    holder_slot[i] = 0;
    holder_slot[HOLDER_SLOTS + i] = 1;
  }

  int fps[2][3][2] = {};
  for (int h = 0; h < 2; h++) {
    options.show_holders = static_cast<uint8_t>(h);
    for (int r = 0; r < 3; r++) {
      options.piece_resolution = static_cast<uint8_t>(r);
      // Loading must follow the new resolution and precede the measuring. The background needs no
      // reload, so six loads serve twelve runs.
      ComCall(seams.load_pieces);
      for (int b = 0; b < 2; b++) {
        options.show_background = static_cast<uint8_t>(b);
        fps[h][r][b] = ComCall(seams.measure);
      }
    }
  }

  uint8_t holders, resolution, background;
  if (GraphicsTestsRecommend(fps, &holders, &resolution, &background)) {
    gr_test_results[GRAPHICS_BLOCK_BACKGROUND] = background;
    gr_test_results[GRAPHICS_BLOCK_HOLDERS] = holders;
    gr_test_results[GRAPHICS_BLOCK_PIECE_RES] = resolution;
  } else {
    // The recommendation stays the current settings.
    DebugError("GraphicsTestsRun", "Internal error");
  }

  // The block goes back before the reload, so the pieces return at the player's own resolution.
  memcpy(block, save_graphics_options, GRAPHICS_BLOCK_SIZE);
  memcpy(board_slot, saved_board, sizeof saved_board);
  memcpy(holder_slot, saved_holders, sizeof saved_holders);
  ComCall(seams.load_pieces);
  options.current_camera = save_current_camera;
  CamerasSetView(-1);
}

// Entries lie MUI_TEXT_SIZE bytes apart, so value 2 starts at twice that size. Without the list
// the text stays as it was, but the colour is still set: red for 0, green for the rest.
static void ShowValue(int box, int list, uint8_t value) {
  const char* entries = ListBlock(list);
  if (entries) MuiDoSetText(box, 0, entries + MUI_TEXT_SIZE * value);
  if (value)
    MuiSetTextColourFloat(box, 0.298f, 0.8f, 0.298f, 0.298f, 0.8f, 0.298f);
  else
    MuiSetTextColourFloat(box, 1, 0, 0, 1, 0, 0);
}

void GraphicsTestsStartingCB() {
  GraphicsTestsRun(0);
  const uint8_t* block = DisplayBlock();
  bool same = true;
  for (int i : {GRAPHICS_BLOCK_BACKGROUND, GRAPHICS_BLOCK_HOLDERS, GRAPHICS_BLOCK_PIECE_RES})
    if (gr_test_results[i] != block[i]) same = false;
  if (same) {
    MuiPopupMessage(LT(179) /* "Graphics Tests Finished" */,
                    LT(492) /* "Your current configuration does not need to be changed" */, 0,
                    [](char) { GraphicsTestsCancelCB(0); });
    return;
  }
  ShowValue(muiGraphicsTestsBackground, 1 /* off_on */, gr_test_results[GRAPHICS_BLOCK_BACKGROUND]);
  ShowValue(muiGraphicsTestsHolders, 1, gr_test_results[GRAPHICS_BLOCK_HOLDERS]);
  ShowValue(muiGraphicsTestsPieceRes, 3 /* gr_piece_res */, gr_test_results[GRAPHICS_BLOCK_PIECE_RES]);
}

void GraphicsTestsOkCB(signed char) {
  options.show_holders = gr_test_results[GRAPHICS_BLOCK_HOLDERS];
  options.piece_resolution = gr_test_results[GRAPHICS_BLOCK_PIECE_RES];
  options.show_background = gr_test_results[GRAPHICS_BLOCK_BACKGROUND];
  // The reload comes after the new resolution is in the profile, or the old models would stay.
  ComCall(seams.load_pieces);
  ScreensGoBack();
}

// Nothing needs undoing, as the run has already restored the settings.
void GraphicsTestsCancelCB(signed char) { ScreensGoBack(); }
