// A change of board type under a real GL context: the models are loaded again
// for the new board size while the graphics exist.
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/players_options.h"
#include "tests/game/game_gl_fixture.h"

namespace {

using NewBoardTypeGl = GameGlTest;

TEST_F(NewBoardTypeGl, ANewBoardSizeReloadsTheModelsForIt) {
  ASSERT_EQ(ReversiCreateGraphics(), 1);
  game_3d_is_setup = 1;
  ComGlXfileRelease(MODEL_MARKER);  // gone until the reload
  options.board_type = 2;  // 10 x 10
  PlayersNewBoardType();
  EXPECT_EQ(BOARD_SIZE, 10);
  for (int m = 0; m <= BOARD_PIECE_MODEL_OPAQUE; m++) EXPECT_TRUE(ComGlXfileExists(m)) << m;
  EXPECT_NEAR(piece_width, 0.296f, 1e-6f);
  EXPECT_FLOAT_EQ(holder_length, 3.1f);
  EXPECT_EQ(space_in_holder, 50);
  EXPECT_NEAR(grid_pos[0][0].x, -3.555f, 1e-4f);  // a large surface picture
  EXPECT_EQ(game_state, static_cast<uint32_t>(GAME_STATE_NEW));
  // The same size again reloads nothing.
  ComGlXfileRelease(MODEL_MARKER);
  options.board_type = 7;
  PlayersNewBoardType();
  EXPECT_FALSE(ComGlXfileExists(MODEL_MARKER));
}

}  // namespace
