// Turning pieces, a flying piece and the logo drawn with the game's scene:
// a move's captured pieces half way through their turn stand raised above
// their squares, a computer's piece flies over the board, the logo shows in
// the top-left corner and leaves the game's view as it found it. The frame
// is saved for a person to look at (TestGlSaveScreenshot).
#include "tests/game/game_gl_fixture.h"

#include "core/com_frame_clock.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/game_models.h"
#include "game/reversi_flights.h"
#include "game/reversi_flips.h"
#include "game/reversi_game_state.h"
#include "game/reversi_scene.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_lights.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class FlightsGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    ASSERT_EQ(ReversiCreateGraphics(), 1);
    options.current_board_design = 0;
    ASSERT_EQ(BoardSetupCurrent(), 1);
    ReversiNewGame(0, 0);
    game_type = GAME_TYPE_SINGLE;
    ReversiSetModelPositions();
    options.current_camera = 2;
    GameUpdateCamera();
    GameUpdateLights(2);
    AnimReset();
  }
  void TearDown() override {
    FlipInit();
    AnimReset();
    GameGlTest::TearDown();
  }

  // The colour where a scene point shows in the window (the drawing leaves its
  // last transform in the modelview; the camera is in the projection).
  static std::vector<int> ColourAt(const _Vector3d& p) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    double wx, wy;
    Project(p, &wx, &wy);
    unsigned char px[4] = {};
    glReadPixels((int)wx, (int)wy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  static int Difference(const std::vector<int>& a, const std::vector<int>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  }
};

TEST_F(FlightsGl, APieceTurningAndAPieceInFlight) {
  // Black plays (2, 4): the white piece on (3, 4) turns. 0.7 s at speed 0 is
  // 140 degrees: the piece, raised, tilts its black face toward the viewer.
  options.flip_speed = 0;
  ASSERT_EQ(ReversiCheckIfValidMove(2, 4), 1);
  ReversiPlaceMoverPiece(2, 4);
  n3d_per_second = 0.7f;
  ASSERT_EQ(FlipTick(), 0);
  ASSERT_EQ(FlipTick(), 0);
  ASSERT_EQ(flip.turning, 1);
  ASSERT_FLOAT_EQ(flip.angle, 140);
  ASSERT_EQ(FlipPieceBeingFlipped(3, 4), 1);

  // White's piece flies to (5, 4), part way over the board.
  _Vector3d target = grid_pos[5][4];
  AnimSetCompMovePos(&target);
  int slot = 0;
  while (holder_slot[HOLDER_SLOTS + slot] < 0) slot++;
  AnimTakePieceFromHolder(1, 1, ANIM_KIND_COMPUTER, slot);
  n3d_per_second = 0.02f;
  for (int i = 0; i < 200 && !(anim_ph.phase == 2 && anim_pos.y < holder_main_pos[1].y * 0.3f); i++) AnimTick();
  ASSERT_EQ(anim_ph.phase, 2);
  _Vector3d flying = anim_pos;

  // Without the turning and flying pieces, then the game's scene with them.
  DrawScene();
  _Vector3d square = grid_pos[3][4];
  square.z = piece_depth;
  std::vector<int> empty_square = ColourAt(square), empty_air = ColourAt(flying);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  game_state = GAME_STATE_FLIPPING;
  RenderBoardAndHolders();
  RenderPieces();  // the turning piece among them
  AnimRender();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_FALSE(TestGlSaveScreenshot("flip_and_flight").empty());
  _Vector3d raised = square;
  raised.z = (piece_width - piece_depth) * 40 / 90 + 2 * piece_depth;
  EXPECT_GT(Difference(ColourAt(raised), empty_square), 30) << "the turning piece shows over its square";
  EXPECT_GT(Difference(ColourAt(flying), empty_air), 30) << "the flying piece shows in the air";
  // The flying piece leaves the blending as it found it.
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), 0);
}

TEST_F(FlightsGl, TheLogoShowsInTheCornerAndPutsTheViewBack) {
  options.show_logo = 1;
  MiscLoadLogoModel();
  ASSERT_TRUE(ComGlXfileExists(MODEL_LOGO));
  AnimStartLogo(1);
  anim_logo_rot = 120;
  float fov = ComGlMiscGetPerspectiveFOV(), aspect = ComGlMiscGetPerspectiveAspect();
  GLfloat projection[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);

  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  AnimRenderLogo();
  std::vector<uint8_t> picture = TestGlReadWindow();
  EXPECT_FALSE(TestGlSaveScreenshot("logo_corner").empty());
  auto lit = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        const uint8_t* p = &picture[(static_cast<size_t>(y) * kW + x) * 3];
        n += p[0] + p[1] + p[2] > 30;
      }
    return n;
  };
  // Rows from the top: the bottom-left corner, under the menu bar's logo area.
  EXPECT_GT(lit(0, kH - 200, 200, kH), 200) << "the logo in its corner";
  EXPECT_EQ(lit(200, 0, kW, kH), 0) << "nothing outside it";
  EXPECT_EQ(lit(0, 0, 200, kH - 200), 0);
  // The field of view, aspect, camera, lights and viewport are the game's again.
  EXPECT_FLOAT_EQ(ComGlMiscGetPerspectiveFOV(), fov);
  EXPECT_FLOAT_EQ(ComGlMiscGetPerspectiveAspect(), aspect);
  GLfloat after[16];
  glGetFloatv(GL_PROJECTION_MATRIX, after);
  for (int i = 0; i < 16; i++) EXPECT_FLOAT_EQ(after[i], projection[i]) << i;
  EXPECT_EQ(ComGlLightsGetLightSystem(), 1);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], kW);
  EXPECT_EQ(viewport[3], kH);

  // A window of 400 x 300 pixels shows no logo; nor does an opacity of 0.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  int w = WIDTH, h = HEIGHT;
  WIDTH = 400;
  HEIGHT = 300;
  AnimRenderLogo();
  WIDTH = w;
  HEIGHT = h;
  anim_logo_blend = 0;
  AnimRenderLogo();
  picture = TestGlReadWindow();
  EXPECT_EQ(lit(0, 0, kW, kH), 0);
  MiscFreeLogoModel();
}

}  // namespace
