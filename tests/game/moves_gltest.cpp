// Moves from the mouse in the game's window: synthetic pointer motions and
// button releases go through SDL's queue, the shell's events and the game's
// input callbacks; the pointer's movement is projected onto the board through
// the camera, and the release places the piece on the square under it, on
// 8 x 8, 6 x 6 and 7 x 7, just inside a square's lower edges too; the direction
// keys move the cursor the way they point on the screen from every bearing.
// Pointer warps go to a recorder, never to the X server.
#include "tests/game/game_gl_fixture.h"

#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/game_input.h"
#include "game/reversi_game_state.h"
#include "game/reversi_moves.h"
#include "graphics/com_gl_dim.h"
#include "graphics/com_gl_display.h"
#include "platform/plat_events.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, int>> warps;

char RecordWarp(int x, int y) {
  warps.push_back({x, y});
  return 1;
}

class MovesGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    saved_warp_ = cmm_warp_pointer;
    cmm_warp_pointer = RecordWarp;
    warps.clear();
    ComMacEventsReset();
    ASSERT_TRUE(ComMacEventsSetupHandler());
    ASSERT_TRUE(ComMacEventsRunLoop());  // what the server sent since the window opened
    ComMacWinSetInputCallbacks(GameMoveMouse, GameMouseButtonPressed, nullptr, nullptr, GameKeyDown, GameKeyUp,
                               nullptr);
    ReversiGameStateReset();
    ReversiMovesReset();
    options.controls[0].settings[CONTROLLER_MOUSE].sensitivity = 1.0f;  // the pointer moves as the mouse does
  }
  void TearDown() override {
    ComMacWinSetInputCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    cmm_warp_pointer = saved_warp_;
    GameGlTest::TearDown();
  }

  // A new single game of the board type, the user black, seen from preset 2,
  // with the first turn begun (its flight ends at once: pick-up is off).
  void NewGame(int board_type) {
    options.board_type = (int8_t)board_type;
    MiscCalcBoardType();
    board_last_loaded_pic_size = 512;
    ReversiNewGame(0, 0);
    game_type = GAME_TYPE_SINGLE;
    ReversiSetModelPositions();
    options.current_camera = 2;
    GameUpdateCamera();
    for (int i = 0; i < 3 && game_state != GAME_STATE_TO_PLAY; i++) ReversiTick();
    ASSERT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY);
    ReversiMoveMouse(0, 0, 1);  // the menus were left
  }

  // Where a point of the board plane shows in the window, x to the right and y
  // up from the bottom left, through the projection and view the picking uses.
  static void ScreenOf(float x, float y, double* sx, double* sy) {
    const _Vector3d up = {0, 0, 1};
    _ComGlDxMatrix proj, view;
    ComGlMiscGetProjectionAndViewMatrices(&camera_look_at, &camera_look_from, &up, &proj, &view);
    GLdouble p[16], v[16], wz;
    for (int i = 0; i < 16; i++) {
      p[i] = proj.m[i];
      v[i] = view.m[i];
    }
    const GLint viewport[4] = {0, 0, WIDTH, HEIGHT};
    ASSERT_EQ(gluProject(x, y, piece_depth, v, p, viewport, sx, sy, &wz), GL_TRUE);
  }

  // The window pixel (from the top left) where a point of the board plane shows.
  static void PixelOf(float x, float y, int* px, int* py) {
    double wx = 0, wy = 0;
    ScreenOf(x, y, &wx, &wy);
    *px = (int)std::lround(wx);
    *py = HEIGHT - (int)std::lround(wy);
  }

  static void Pump() { ASSERT_TRUE(ComMacEventsRunLoop()); }

  char (*saved_warp_)(int, int) = nullptr;
};

TEST_F(MovesGl, AReleaseAtAWindowPositionPlacesOnTheSquareUnderIt) {
  struct Case {
    int board_type, size;
    float dx, dy;  // from the square's centre, in cells
  } cases[] = {
      {0, 8, 0, 0},  {0, 8, -0.45f, -0.45f}, {0, 8, 0.4f, 0.4f},
      {4, 6, 0, 0},  {4, 6, -0.45f, -0.45f}, {4, 6, 0.4f, -0.45f},
      {3, 7, 0, 0},  {3, 7, -0.45f, -0.45f}, {3, 7, -0.45f, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << "x" << c.size << " at (" << c.dx << ", " << c.dy << ")");
    NewGame(c.board_type);
    ASSERT_EQ(BOARD_SIZE, c.size);
    // Black's first legal square, in scan order.
    int sx = -1, sy = -1;
    for (int x = 0; x < BOARD_SIZE && sx < 0; x++)
      for (int y = 0; y < BOARD_SIZE; y++)
        if (ReversiCheckIfValidMove(x, y)) {
          sx = x;
          sy = y;
          break;
        }
    ASSERT_GE(sx, 0);
    float m, cell;
    ReversiGridMarginAndCell(&m, &cell);
    int px = -1, py = -1;
    PixelOf(grid_pos[sx][sy].x + c.dx * cell, grid_pos[sx][sy].y + c.dy * cell, &px, &py);
    warps.clear();
    ASSERT_TRUE(PlatEventsPushMotion(px, py));
    Pump();
    EXPECT_EQ(current_x, sx);
    EXPECT_EQ(current_y, sy);
    ASSERT_FALSE(warps.empty());
    // The pointer is held at the window's centre (the warp takes screen positions).
    EXPECT_EQ(warps.back(), std::make_pair(WIDTH2 + cmw_corner_x, HEIGHT2 + cmw_corner_y));
    // The warp's echo at the centre moves nothing.
    ASSERT_TRUE(PlatEventsPushMotion(WIDTH2, HEIGHT2));
    Pump();
    EXPECT_EQ(moves_state.pointer_x, px);
    EXPECT_EQ(moves_state.pointer_y, py);

    ASSERT_TRUE(PlatEventsPushButton(1, 1, 1));
    Pump();
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_TO_PLAY) << "a press places nothing";
    ASSERT_TRUE(PlatEventsPushButton(1, 0, 1));
    Pump();
    EXPECT_EQ(game_state, (uint32_t)GAME_STATE_FLIPPING);
    EXPECT_EQ(board_slot[sx * 10 + sy], 0);
    EXPECT_EQ(last_move.x, sx);
    EXPECT_EQ(last_move.y, sy);
    FlipFinishAll();
  }
}

// The pointer moves by the mouse's movement times the sensitivity, and a
// movement that would take it more than a third of the board past an edge
// puts it back.
TEST_F(MovesGl, ThePointerFollowsTheSensitivityAndIsPutBackPastTheBand) {
  NewGame(0);
  options.controls[0].settings[CONTROLLER_MOUSE].sensitivity = 2.0f;
  ASSERT_TRUE(PlatEventsPushMotion(WIDTH2 + 10, HEIGHT2 - 5));
  Pump();
  EXPECT_EQ(moves_state.pointer_x, WIDTH2 + 20);
  EXPECT_EQ(moves_state.pointer_y, HEIGHT2 - 10);
  int y = current_y;
  // Far to the left: the cursor square stays clamped, the pointer stays.
  options.controls[0].settings[CONTROLLER_MOUSE].sensitivity = 40.0f;
  ASSERT_TRUE(PlatEventsPushMotion(WIDTH2 - 30, HEIGHT2));
  Pump();
  EXPECT_EQ(moves_state.pointer_x, WIDTH2 + 20);
  EXPECT_EQ(moves_state.pointer_y, HEIGHT2 - 10);
  EXPECT_EQ(current_x, 0);
  EXPECT_EQ(current_y, y);
  // With the keyboard as the controller and use-all off the mouse steers nothing.
  options.controls[0].controller = CONTROLLER_KEYBOARD;
  options.controls[0].use_all_controls = 0;
  options.controls[0].settings[CONTROLLER_MOUSE].sensitivity = 1.0f;
  ASSERT_TRUE(PlatEventsPushMotion(WIDTH2 + 50, HEIGHT2 + 50));
  Pump();
  EXPECT_EQ(moves_state.pointer_x, WIDTH2 + 20);
  // Keyboard and mouse together is player 1's alone: in a two-player game
  // player 2 on the keyboard does not steer with the mouse, even with it set.
  game_type = GAME_TYPE_TWO_PLAYERS;
  player_type[0] = player_type[1] = PLAYER_TYPE_LOCAL;
  options.two_players.colours_swapped = 0;
  options.controls[1].controller = CONTROLLER_KEYBOARD;
  options.controls[1].use_all_controls = 1;
  player = 1;
  ASSERT_TRUE(PlatEventsPushMotion(WIDTH2 + 50, HEIGHT2 + 50));
  Pump();
  EXPECT_EQ(moves_state.pointer_x, WIDTH2 + 20);
  // Player 1 on the keyboard with both set steers.
  options.controls[0].use_all_controls = 1;
  player = 0;
  ASSERT_TRUE(PlatEventsPushMotion(WIDTH2 + 5, HEIGHT2));
  Pump();
  EXPECT_EQ(moves_state.pointer_x, WIDTH2 + 25);
}

// Each direction key moves the cursor the way it points on the screen, seen
// from a bearing in each of the eight sectors of 45 degrees and from the four
// straight sides: the square centres before and after the step are projected
// through the camera's matrices.
TEST_F(MovesGl, EachDirectionKeyMovesTheCursorTheWayItPointsOnTheScreen) {
  const struct {
    int code;
    double x, y;  // on the screen, y up
  } keys[] = {
      {CME_KEY_UP, 0, 1},    {CME_KEY_DOWN, 0, -1},  {CME_KEY_LEFT, -1, 0}, {CME_KEY_RIGHT, 1, 0},
      {CME_KEY_HOME, -1, 1}, {CME_KEY_PRIOR, 1, 1},  {CME_KEY_END, -1, -1}, {CME_KEY_NEXT, 1, -1},
  };
  NewGame(0);
  const double pi = 3.14159265358979323846;
  for (double bearing : {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5, 0.0, 90.0, 180.0, 270.0}) {
    _CameraSetting& c = options.cameras[options.current_camera];
    c.rotation = (float)(bearing * pi / 180);
    c.look_at[0] = c.look_at[1] = c.look_at[2] = 0;  // the board's centre: the bearing is the rotation
    GameUpdateCamera();
    ASSERT_NEAR(ReversiCameraBearing(), bearing, 0.01);
    for (const auto& k : keys) {
      SCOPED_TRACE(testing::Message() << "bearing " << bearing << " key " << k.code);
      current_x = current_y = 3;
      double x0, y0, x1, y1;
      ScreenOf(grid_pos[3][3].x, grid_pos[3][3].y, &x0, &y0);
      ReversiKeyUp(k.code);
      ASSERT_TRUE(current_x != 3 || current_y != 3);
      ScreenOf(grid_pos[current_x][current_y].x, grid_pos[current_x][current_y].y, &x1, &y1);
      // Within 45 degrees of the key's direction.
      const double dx = x1 - x0, dy = y1 - y0;
      const double cos_angle = (dx * k.x + dy * k.y) / (std::hypot(dx, dy) * std::hypot(k.x, k.y));
      EXPECT_GT(cos_angle, std::cos(pi / 4)) << "moved by (" << dx << ", " << dy << ") pixels";
    }
  }
}

}  // namespace
