// The game scene in 3D: the background, the board and holders, the pieces and
// their throb, the cursor and the thinking indicator, the markers, and which
// of the scene's parts a frame draws by the game's state. The 2D overlays are
// in reversi_scene_2d.cpp.
//
// State: render_state, full_viewport, bg_tex, msg_tex and the calls upward.
#include "game/reversi_scene.h"

#include "core/com_calls.h"
#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "game/reversi_scene_internal.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_texture_quads.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui.h"

#include <cmath>

// Starts at 640 x 480 with depth 0 to 1, and holds that size until RenderUpdateViewports is
// called.
_ComGlDxViewport full_viewport = {0, 0, 640, 480, 0, 1};
_ComGlDxTexture bg_tex = {}, msg_tex = {};
_RenderState render_state;

namespace {

constexpr float kPi = 3.14159265358979f;

_RenderCalls render_calls;

// The model drawn with its own colours and textures under the transform.
void DrawModel(int model, float x, float y, float z, float rx, float ry, float rz, float sx, float sy) {
  // The rotations are in radians. The z scale is fixed at 1, so a throbbing piece or a growing
  // cursor changes its width but not its thickness.
  ComGlMiscSetTransformMatrixPosRotRadScale(x, y, z, rx, ry, rz, sx, sy, 1);
  ComGlXfileRender(model);
}

// The scene behind the menus is the board alone: viewed from the main menu,
// or behind the main menu and the options opened from it.
bool BoardOnly() {
  if (viewing_board) return true;
  return MuiIsOn() && ComCall(render_calls.main_menu_shown);
}

bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < BOARD_SIZE && y < BOARD_SIZE; }

// The last-placed piece's throb during the flips, between 1 - d and 1 + d at
// rate x scdir per second.
void Throb(float rate, float d) {
  _RenderState& s = render_state;
  s.sc += rate * s.scdir * n3d_per_second;
  // The direction turns only while the size is still moving outward. With d = 0.1, a long frame
  // may carry sc to 1.15; scdir turns negative, and if the next frame gives 1.12 it is not turned
  // again, although that is still past the limit.
  if ((s.scdir < 0 && s.sc < 1 - d) || (s.scdir > 0 && s.sc > 1 + d)) s.scdir = -s.scdir;
}

// After the flips the piece eases back to its size at scdir per second.
void ThrobEaseBack() {
  _RenderState& s = render_state;
  // Points scdir towards 1 first, since the flips may have ended while the piece was moving away
  // from its normal size.
  if ((s.sc > 1 && s.scdir > 0) || (s.sc < 1 && s.scdir < 0)) s.scdir = -s.scdir;
  const float before = s.sc;
  s.sc += s.scdir * n3d_per_second;
  // The product is zero or negative once the step has reached or crossed 1: from 1.02 to 0.97
  // gives 0.02 x -0.03. Setting sc to exactly 1 stops the swing and lets RenderPieces compare it
  // with 1 directly.
  if ((before - 1) * (s.sc - 1) <= 0) s.sc = 1;
}

void RenderMarkers() {
  // The markers are worked out on demand: a count of zero makes the next drawing calculate them,
  // so code that changes the position can drop the old ones by zeroing num_markers.
  if (num_markers == 0) ReversiCalcMarkers();
  for (int i = 0; i < num_markers; i++) {
    const int x = marker_pos[i][0], y = marker_pos[i][1];
    if (OnBoard(x, y)) DrawModel(MODEL_MARKER, grid_pos[x][y].x, grid_pos[x][y].y, 0, 0, 0, 0, 1, 1);
  }
}

}  // namespace

// The table is copied, so the caller's need not outlive the call; null leaves every entry empty.
void RenderSetCalls(const _RenderCalls* calls) { render_calls = calls ? *calls : _RenderCalls{}; }

void RenderReset() { render_state = {}; }

char Render() {
  // Must come first, because it clears the depth buffer, and with no picture the screen as well.
  RenderSetBackground();
  RenderMain();
  return 1;
}

char RenderSetBackground() {
  if (options.show_background && bg_tex.created) {
    // The picture is drawn without depth and covers the old image, so only the depth buffer needs
    // clearing afterwards. Without that, depths left from the last frame could hide parts of the
    // new scene.
    ComGlMiscTurnOffDepthBuffer();
    ComGlMiscPrepareFor2D(1);
    ComGlTexturePositionFloatRatioedAndDraw(&bg_tex, 0, 0, 640, 480);
    ComGlMiscRestoreAfter2D();
    ComGlMiscTurnOnDepthBuffer();
    ComGlMiscClearDepthBuffer();
  } else {
    ComGlMiscClearScreenAndDepthBuffers();
  }
  return 1;
}

// The board and pieces are drawn before the blended cursor, which needs them already in the
// picture to show through it; messages and texts come last, on top.
void RenderMain() {
  RenderBoardAndHolders();
  RenderPieces();
  if (BoardOnly()) {
    // A flight still shows behind a menu, while the cursor, markers, indicator and messages are
    // left out.
    if (game_state == GAME_STATE_FLYING) AnimRender();
    return;
  }
  RenderCursor();
  if (game_state == GAME_STATE_TO_PLAY && ReversiIsLocalPlayer(player) && options.show_legal_moves) RenderMarkers();
  switch (game_state) {
    case GAME_STATE_FLYING:
      AnimRender();
      break;
    case GAME_STATE_THINKING:
      RenderComputerProgressIndicator(0);
      break;
    case GAME_STATE_MESSAGE:
      RenderMessageBox();
      break;
    case GAME_STATE_GAME_OVER:
      RenderGameOverText();
      break;
    default:
      break;
  }
}

void RenderBoardAndHolders() {
  // The part calls below take no position, so they would be drawn under whatever transform the
  // last model left behind.
  ComGlMiscSetTransformMatrixIdentity();
  char tex_bound = 0, colour_set = 0;
  ComGlXfileRenderPart(BOARD_MODEL, BOARD_PART_FRAME, 0, 0, 0, 0, &tex_bound, &colour_set);
  // The surface goes on from the frame's texture and colour state.
  const _BoardDesign* d = BoardGetCurrentDesign();
  if (d->board_transparent) {
    // The blend lasts to the end of this block, so the holders drawn later are not affected. A
    // design's board_blend is one less than the mode number: 0 selects mode 1.
    RenderScopedBlend blend(d->board_blend + 1);
    ComGlXfileRenderPart(BOARD_MODEL, BOARD_PART_SURFACE, tex_bound, colour_set, 1, 1, nullptr, nullptr);
  } else {
    ComGlXfileRenderPart(BOARD_MODEL, BOARD_PART_SURFACE, tex_bound, colour_set, 1, 1, nullptr, nullptr);
  }
  if (!options.show_holders) return;
  for (const _Vector3d& p : holder_main_pos) DrawModel(BOARD_HOLDER_MODEL, p.x, p.y, p.z, 0, 0, kPi / 2, 1, 1);
}

// One model serves both colours: white is the black piece turned half a turn about y. Mode 1
// stands the piece on edge for the holders, where white's 3 pi / 2 is again half a turn from
// black's pi / 2. Mode 2 takes the opaque model, whose alpha the cursor changes. A negative colour
// is an empty slot and draws nothing.
void RenderOne(int8_t colour, float x, float y, float z, char mode, float scale) {
  if (colour < 0) return;
  const bool white = colour != 0;
  float rx = 0, ry = white ? kPi : 0;
  int model = BOARD_PIECE_MODEL;
  if (mode == 1) {
    rx = kPi / 2;
    ry = white ? 3 * kPi / 2 : kPi / 2;
  } else if (mode == 2) {
    model = BOARD_PIECE_MODEL_OPAQUE;
  }
  DrawModel(model, x, y, z, rx, ry, 0, scale, scale);
}

// The throb advances while the pieces are drawn, so this must run once per frame; a second call
// would move it twice as fast.
void RenderPieces() {
  _RenderState& s = render_state;
  const bool flipping = game_state == GAME_STATE_FLIPPING;
  const bool throbs = !viewing_board && !MuiIsOn() && options.throb_type != 0;
  const bool has_last = !last_move.pass && OnBoard(last_move.x, last_move.y);
  for (int x = 0; x < BOARD_SIZE; x++)
    for (int y = 0; y < BOARD_SIZE; y++) {
      // The stride is 10 whatever BOARD_SIZE is: column 3, row 4 is slot 34.
      const int8_t c = board_slot[x * 10 + y];
      if (c < 0) continue;
      const bool last = has_last && x == last_move.x && y == last_move.y;
      // A turning piece is left to FlipRender below, or it would be drawn twice.
      if (flipping && FlipPieceBeingFlipped(x, y)) continue;
      if (last && flipping && throbs) {
        if (options.throb_type == 2)
          Throb(2, 0.1f);
        else
          Throb(1, 0.05f);
      } else if (last && !flipping && s.sc != 1) {
        ThrobEaseBack();
      }
      const _Vector3d& p = grid_pos[x][y];
      RenderOne(c, p.x, p.y, p.z, 0, last ? s.sc : 1);
    }
  if (flipping) FlipRender();
  if (!options.show_holders) return;
  for (int h = 0; h < 2; h++)
    for (int i = 0; i < space_in_holder && i < HOLDER_SLOTS; i++) {
      const _Vector3d& p = holder_pos[h][i];
      // Both holders share one array, with holder 1 starting at HOLDER_SLOTS. Emptied slots need
      // no test here, as RenderOne skips them.
      RenderOne(holder_slot[h * HOLDER_SLOTS + i], p.x, p.y, p.z, 1, 1);
    }
}

void RenderCursor() {
  if (viewing_board || game_type == GAME_TYPE_DEMO || game_type == GAME_TYPE_LEAGUE_COMPUTER) return;
  _RenderState& s = render_state;
  if (game_state == GAME_STATE_THINKING || game_state == GAME_STATE_AWAIT_NET_MOVE) {
    // Grows from 0 to full size in half a second and then stays at 1; RenderZeroWaitingCursorScale
    // starts the growth again for a new wait.
    s.waiting_cursor_scale = std::fmin(1.0f, s.waiting_cursor_scale + 2 * n3d_per_second);
    const float k = s.waiting_cursor_scale;
    if (options.computer_cursor == 1) {
      // The angle is kept in degrees and wrapped at 360, one turn in 1.44 seconds, and becomes
      // radians only for the drawing.
      s.waiting_cursor_angle = std::fmod(s.waiting_cursor_angle + 250 * n3d_per_second, 360.0f);
      DrawModel(MODEL_THINKING, cursor_pos.x, cursor_pos.y, cursor_zpos3, 0, 0, s.waiting_cursor_angle * kPi / 180,
                k, k);
    } else if (options.computer_cursor == 2) {
      RenderScopedBlend blend(0);
      DrawModel(MODEL_THINKING2, cursor_pos.x, cursor_pos.y, cursor_zpos3, 0, 0, 0, k, k);
    }
    if (game_state == GAME_STATE_AWAIT_NET_MOVE) {
      RenderScopedBlend blend(CM_BLEND_SRC_ALPHA, CM_BLEND_INV_DEST_COLOUR);
      // No test for a hidden cursor is needed: its coordinates of 10000 put the model far off the
      // board.
      DrawModel(MODEL_MP_OPP_CURSOR, mp_opp_cursor_pos_x, mp_opp_cursor_pos_y, cursor_zpos, 0, 0, 0, k, k);
    }
    return;
  }
  if (game_state != GAME_STATE_TO_PLAY || !ReversiIsLocalPlayer(player)) return;
  {
    RenderScopedBlend blend(0);
    // The alpha level stays with the model until it is changed, so it is put back to 1 after the
    // drawing. The block also ends this blend before the grid cursor sets its own.
    ComGlXfileSetAlphaLevel(BOARD_PIECE_MODEL_OPAQUE, 0.6f);
    RenderOne(player, cursor_pos.x, cursor_pos.y, cursor_zpos, 2, 1);
    ComGlXfileSetAlphaLevel(BOARD_PIECE_MODEL_OPAQUE, 1.0f);
  }
  if (options.grid_cursor == 0 || !OnBoard(current_x, current_y)) return;
  const _Vector3d& p = grid_pos[current_x][current_y];
  RenderScopedBlend blend(3);
  // The piece above follows the free cursor point, while this marks the square a move would take.
  // The height of 0.01 keeps it just clear of the board's surface.
  DrawModel(MODEL_CURSOR, p.x, p.y, 0.01f, 0, kPi, 0, 1, 1);
}

void RenderZeroWaitingCursorScale() { render_state.waiting_cursor_scale = 0; }

void RenderStartCompThinkingBlendingIn() { render_state.comp_thinking_blend_in = 0; }

// full_viewport holds a copy of the size, so this has to be called again whenever WIDTH or HEIGHT
// changes.
void RenderUpdateViewports() { ComGlMiscSetViewportStructToSize(&full_viewport, 0, 0, WIDTH, HEIGHT); }

_ComGlDxTexture* RenderReplayPic(char colour) {
  return ComCall(render_calls.replay_get_player_pic, colour);
}
