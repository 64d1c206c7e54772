// Moves from the mouse and the keys: the key tables, the cursor steps by
// the camera's bearing, the virtual pointer projected onto the board, the
// square under the cursor's point, and the local player's move.
//
// State: moves_state.
#include "game/reversi_moves.h"

#include <cmath>

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/game_input.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "graphics/com_gl_dim.h"
#include "graphics/com_gl_display.h"
#include "shell/com_misc.h"

_MovesState moves_state;

namespace {

constexpr float DEGREES_PER_RADIAN = 57.2957763671875f;

// The step pair (A, B) of the eight movement actions, in table order.
constexpr int kStep[8][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The player whose controls apply: in a two-player game the one whose colour
// is to move (player 1 holds the set-up's colour byte), else player 1.
int ControlsPlayer() {
  if (game_type != GAME_TYPE_TWO_PLAYERS) return 0;
  return options.two_players.colours_swapped == player ? 0 : 1;
}

int ControllerOf(const _PlayerControls& pc) { return pc.controller < CONTROLS_NUM_SETTINGS ? pc.controller : 0; }

// The square of a coordinate on an axis: floor((c + 4 - m / 2) / cell). The
// coordinate is bounded first, so a ray that met the plane far away still
// gives a square far off the board.
int SquareOf(float c) {
  float m, cell;
  ReversiGridMarginAndCell(&m, &cell);
  float v = (c + 4.0f - m / 2.0f) / cell;
  if (!(v > -1000.0f)) v = -1000.0f;
  if (v > 1000.0f) v = 1000.0f;
  return (int)std::floor(v);
}

// Steps the cursor square by (A, B) turned to the camera's view. A is +1 for a
// step to the screen's left, B +1 for one down the screen; seen from the near
// side (bearing 180) column + 1 runs to the right and row + 1 up the screen.
void CursorStep(int a, int b) {
  float bearing = ReversiCameraBearing();
  int sx, sy;
  if (bearing >= 315.0f || bearing < 45.0f) {
    sx = a;
    sy = b;
  } else if (bearing < 135.0f) {
    sx = b;
    sy = -a;
  } else if (bearing < 225.0f) {
    sx = -a;
    sy = -b;
  } else {
    sx = -b;
    sy = a;
  }
  current_x = ClampInt(current_x + sx, 0, BOARD_SIZE - 1);
  current_y = ClampInt(current_y + sy, 0, BOARD_SIZE - 1);
  cursor_pos = grid_pos[current_x][current_y];
  ReversiSendCursorPos();
  ReversiUpdateLastMove();
}

// Action k of a key table.
void ApplyAction(int k, int* a, int* b) {
  if (k < 8) {
    *a = kStep[k][0];
    *b = kStep[k][1];
    return;
  }
  if (k == CONTROL_PLACE) {
    if (game_state == GAME_STATE_GAME_OVER)
      game_over_time = n3d_current_time;
    else if (game_state == GAME_STATE_TO_PLAY && ReversiIsLocalPlayer(player))
      ReversiHumanMoved(current_x, current_y);
  } else if (k == CONTROL_IN_GAME_MENU) {
    GameStartScreen(GAME_SCREEN_IN_GAME);
  } else if (k == CONTROL_MAIN_MENU) {
    GameEscapePressed();
  }
}

}  // namespace

float ReversiCameraBearing() {
  float dx = camera_look_from.x - camera_look_at.x;
  float dy = camera_look_from.y - camera_look_at.y;
  // Straight along x the sign of dx decides (the tangent's limit), so that an
  // eye at -x has its bearing of 270 degrees.
  double angle = dy == 0 ? std::atan(dx < 0 ? -9999999.0 : 9999999.0) : std::atan((double)dx / dy);
  const double pi = 3.14159265358979323846;
  if (dy < 0)
    angle += pi;
  else if (dx < 0)
    angle += 2 * pi;
  float degrees = (float)angle * DEGREES_PER_RADIAN;
  if (degrees >= 360.0f) degrees -= 360.0f;
  if (degrees < 0) degrees += 360.0f;
  return degrees;
}

int ReversiKeySettings(int* controls_player, int settings[2]) {
  int p = ControlsPlayer();
  *controls_player = p;
  const _PlayerControls& pc = options.controls[p];
  if (game_type != GAME_TYPE_TWO_PLAYERS && pc.use_all_controls) {
    settings[0] = CONTROLLER_KEYBOARD;
    settings[1] = CONTROLLER_MOUSE;
    return 2;
  }
  settings[0] = ControllerOf(pc);
  return 1;
}

void ReversiKeyUp(int key) {
  int p, settings[2];
  int n = ReversiKeySettings(&p, settings);
  int a = 0, b = 0;
  for (int i = 0; i < n; i++) {
    const _ControlSetting& s = options.controls[p].settings[settings[i]];
    bool matched = false;
    for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++) {
      if (s.codes[k] != key) continue;
      matched = true;
      ApplyAction(k, &a, &b);
    }
    if (matched) break;
  }
  if (a != 0 || b != 0) CursorStep(a, b);
}

void ReversiMoveMouse(int x, int y, char recentre) {
  int p = ControlsPlayer();
  const _PlayerControls& pc = options.controls[p];
  // The mouse steers for a player on the mouse, and for player 1 also with
  // the keyboard and mouse together.
  if (pc.controller != CONTROLLER_MOUSE && !(p == 0 && pc.use_all_controls)) return;
  if (recentre) {
    moves_state.pointer_x = x = WIDTH2;
    moves_state.pointer_y = y = HEIGHT2;
  } else if (x == WIDTH2 && y == HEIGHT2) {
    return;  // the echo of the last re-centring
  }
  float speed = pc.settings[CONTROLLER_MOUSE].sensitivity;
  int px = (int)(moves_state.pointer_x + (x - WIDTH2) * speed);
  int py = (int)(moves_state.pointer_y + (y - HEIGHT2) * speed);
  float hx = cursor_pos.x, hy = cursor_pos.y;
  if (ComGlMiscGetScreenPointInFullScreen(px, py, piece_depth, &camera_look_at, &camera_look_from, &hx, &hy)) {
    cursor_pos.x = hx;
    cursor_pos.y = hy;
  }
  cursor_pos.z = piece_depth;
  char r = ReversiUpdateCursor(0);
  if (!recentre && r <= 9) {
    moves_state.pointer_x = px;
    moves_state.pointer_y = py;
  }
  ComWinSetCursorPos(WIDTH2, HEIGHT2);
}

char ReversiUpdateCursor(char only_compute) {
  int n = BOARD_SIZE;
  int sx = SquareOf(cursor_pos.x), sy = SquareOf(cursor_pos.y);
  int lo = -(n / 3), hi = 4 * n / 3;
  char r = sx >= lo && sx <= hi && sy >= lo && sy <= hi ? 0 : 10;
  if (sx < 0 || sx >= n) r += 1;
  if (sy < 0 || sy >= n) r += 2;
  current_x = ClampInt(sx, 0, n - 1);
  current_y = ClampInt(sy, 0, n - 1);
  if (only_compute) return r;
  ReversiSendCursorPos();
  ReversiUpdateLastMove();
  return r;
}

char ReversiHumanMoved(int x, int y) {
  if (x < 0 || x >= BOARD_SIZE || y < 0 || y >= BOARD_SIZE || !ReversiCheckIfValidMove(x, y)) return 0;
  ReversiPlaceMoverPiece(x, y);
  if (player_type[player] == PLAYER_TYPE_NET_LOCAL) {
    const _ReversiGameCalls* calls = ReversiGetGameCalls();
    if (!ComCall(calls->mp_send_move, x, y, 0)) {
      DebugError("ReversiHumanMoved", "Could not send message");
      ComCall(calls->mp_connection_lost);
    }
  }
  ReversiMoveTaken();
  return 1;
}

void ReversiMovesReset() {
  cursor_pos = {};
  moves_state = {};
}
