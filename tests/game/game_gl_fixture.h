// A GL test of the game's scene: the game's window with a GL 2.1 context, the
// working directory in the generated resource folder (data files are opened
// by their bare names), a fresh profile on 8 x 8, the model drawing settings
// the game uses, and everything released afterwards; with helpers that draw the
// board, holders and pieces as the game lays them out and read the window.
#pragma once

#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/game_callbacks.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flips.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <unistd.h>

class GameGlTest : public testing::Test {
 protected:
  static constexpr int kW = 640, kH = 480;

  void SetUp() override {
    ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);  // data files are opened by their bare names
    options = {};
    OptionsSetDefaults(2);
    options.board_type = 0;
    MiscCalcBoardType();
    player_type[0] = PLAYER_TYPE_LOCAL;
    player_type[1] = PLAYER_TYPE_COMPUTER;
    ASSERT_TRUE(TestGlWindowOpenForModels(kW, kH));
    ComGlXfileUseColourWhenRenderingPartsThatHaveTextures(1);
    ComGlMiscSetPerspectiveNearAndFarPlanes(0.1f, 200, 0);
  }
  void TearDown() override {
    game_3d_is_setup = 0;
    ReversiDestoryGraphics();
    ComGlXfileExit();
    TestGlWindowCloseForModels();
    options.board_type = 0;
    MiscCalcBoardType();
    ASSERT_EQ(chdir(here_), 0);
  }

  static constexpr float kPi = 3.14159265358979f;

  static void DrawModel(int model, const _Vector3d& at, float rx, float ry, float rz, int part = -1) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    ComGlMiscSetTransformMatrixPosRotRad(at.x, at.y, at.z, rx, ry, rz);
    if (part < 0) {
      ComGlXfileRender(model);
    } else {
      char tex = 0, colour = 0;
      ComGlXfileRenderPart(model, part, 0, 0, 1, 1, &tex, &colour);
    }
    glPopMatrix();
  }

  // The board, the holders with their pieces and the pieces on the board (not
  // those turning in a flip), as the game's scene lays them out.
  static void DrawScene() {
    glClearColor(0.12f, 0.13f, 0.16f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    const _BoardDesign& d = *BoardGetCurrentDesign();
    const _Vector3d origin = {0, 0, 0};
    DrawModel(BOARD_MODEL, origin, 0, 0, 0, BOARD_PART_FRAME);
    if (d.board_transparent) ComGlMiscEnableBlendingType(d.board_blend + 1);
    DrawModel(BOARD_MODEL, origin, 0, 0, 0, BOARD_PART_SURFACE);
    if (d.board_transparent) ComGlMiscDisableBlending();
    for (int h = 0; h < 2; h++) {
      DrawModel(BOARD_HOLDER_MODEL, holder_main_pos[h], 0, 0, kPi / 2);
      for (int i = 0; i < space_in_holder; i++) {
        int8_t slot = holder_slot[h * HOLDER_SLOTS + i];
        if (slot >= 0) DrawModel(BOARD_PIECE_MODEL, holder_pos[h][i], kPi / 2, slot ? 3 * kPi / 2 : kPi / 2, 0);
      }
    }
    for (int x = 0; x < BOARD_SIZE; x++)
      for (int y = 0; y < BOARD_SIZE; y++) {
        int8_t s = board_slot[x * 10 + y];
        if (s >= 0 && !FlipPieceBeingFlipped(x, y)) DrawModel(BOARD_PIECE_MODEL, grid_pos[x][y], 0, s ? kPi : 0, 0);
      }
  }

  // Where a scene point lands in the window (pixels from the bottom left).
  static void Project(const _Vector3d& p, double* wx, double* wy) {
    GLdouble mv[16], pr[16], wz;
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(p.x, p.y, p.z, mv, pr, vp, wx, wy, &wz);
  }

  // The brightness (r + g + b) where a scene point lands in the window.
  static int BrightnessAt(const _Vector3d& p) {
    double wx, wy;
    Project(p, &wx, &wy);
    unsigned char px[4] = {};
    glReadPixels(static_cast<int>(wx), static_cast<int>(wy), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return px[0] + px[1] + px[2];
  }

  char here_[1024];
};
