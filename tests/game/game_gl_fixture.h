// A GL test of the game's scene: the game's window with a GL 2.1 context, the
// working directory in the generated resource folder (data files are opened
// by their bare names), a fresh profile on 8 x 8, the model drawing settings
// the game uses, and everything released afterwards.
#pragma once

#include "game/game_callbacks.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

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

  char here_[1024];
};
