// Board geometry from the board size: square centres (with the picture-size
// margins and the alignment jitter), piece sizes, holder rows and slots; the
// random choice of design.
#include "game/board_geometry.h"

#include "core/com_misc_utils.h"
#include "game/boards.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each test changes the global options, calls Use to have the geometry computed again, and reads
// the resulting global positions and sizes. SetUp pins what these depend on (frame model 0, no
// jitter, a local player against the computer, a 512-pixel board picture), so that a test varies
// just the input it is about.
class BoardGeometry : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    options.current_board_design = 0;  // frame model 0
    options.piece_alignment = 0;
    player_type[0] = PLAYER_TYPE_LOCAL;
    player_type[1] = PLAYER_TYPE_COMPUTER;
    board_last_loaded_pic_size = 512;
  }
  // The generator, the board type and the size derived from it are globals that outlive the test,
  // so the next test would inherit them.
  void TearDown() override {
    ComMiscSetRandomGenerator(nullptr);
    options.board_type = 0;
    MiscCalcBoardType();
  }
  // Call this after changing an option, a player type or the picture size; until then the
  // positions are those of the old values.
  static void Use(int board_type) {
    options.board_type = static_cast<int8_t>(board_type);
    ReversiSetModelPositions();
  }
};

TEST_F(BoardGeometry, SquaresAndPiecesFollowTheBoardSize) {
  // Square (0, 0) lies half a cell in from the edge. For 9 x 9 at 512, 7.87 is shared by 9 cells
  // of 0.8744, so the centre is -3.935 + 0.4372 = -3.4978. The 7 x 7 board uses the full 8 units
  // at 512 but 7.87 at 256. Types 5 and 9 give the sizes of types 0 and 4.
  const struct {
    int type, size, picture;
    float cell, first;  // the cell and the centre of square (0, 0)
  } cases[] = {
      {0, 8, 512, 1.0f, -3.5f},          {5, 8, 128, 1.0f, -3.5f},
      {1, 9, 512, 7.87f / 9, -3.935f + 7.87f / 18},
      {2, 10, 512, 0.79f, -3.555f},      {2, 10, 256, 0.783f, -3.915f + 0.3915f},
      {3, 7, 512, 8.0f / 7, -4 + 4.0f / 7},  {3, 7, 256, 7.87f / 7, -3.935f + 7.87f / 14},
      {4, 6, 1024, 8.0f / 6, -4 + 4.0f / 6}, {9, 6, 64, 7.87f / 6, -3.935f + 7.87f / 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.picture));
    board_last_loaded_pic_size = c.picture;
    Use(c.type);
    ASSERT_EQ(BOARD_SIZE, c.size);
    EXPECT_NEAR(piece_width, 2.96f / c.size, 1e-6f);
    EXPECT_NEAR(piece_depth, 0.2f * 2.96f / c.size, 1e-6f);
    EXPECT_NEAR(cursor_zpos, piece_depth + 0.05f, 1e-6f);
    EXPECT_NEAR(cursor_zpos3, 3 * cursor_zpos, 1e-6f);
    int last = c.size - 1;
    EXPECT_NEAR(grid_pos[0][0].x, c.first, 1e-4f);
    EXPECT_NEAR(grid_pos[0][0].y, c.first, 1e-4f);
    EXPECT_NEAR(grid_pos[last][last].x, -c.first, 1e-4f);  // centred on the board
    EXPECT_NEAR(grid_pos[3][2].x - grid_pos[2][2].x, c.cell, 1e-4f);
    EXPECT_NEAR(grid_pos[2][3].y - grid_pos[2][2].y, c.cell, 1e-4f);
    EXPECT_FLOAT_EQ(grid_pos[1][last].z, piece_depth);
  }
  // The picture size is still 64 from the last case; the piece width is 2.96 / 8 = 0.37 all the
  // same.
  Use(0);
  EXPECT_NEAR(piece_width, 0.37f, 1e-6f);
  EXPECT_NEAR(piece_depth, 0.074f, 1e-6f);
}

TEST_F(BoardGeometry, HolderSlotsStandSideBySideOnTheirRows) {
  Use(0);
  ASSERT_EQ(space_in_holder, 32);
  for (int h = 0; h < 2; h++)
    for (int i = 0; i < 32; i++) {
      // Slots are 2.1 piece depths apart: 2.1 * 0.074 = 0.1554. The first is at 0.074 * (1 - 1.05
      // * 32) = -2.4124, the last at -2.4124 + 31 * 0.1554 = 2.4050.
      EXPECT_NEAR(holder_pos[h][i].x, -2.4124f + 0.1554f * i, 1e-4f);
      EXPECT_FLOAT_EQ(holder_pos[h][i].z, 0.22f);
    }
  EXPECT_NEAR(holder_pos[0][31].x, 2.4050f, 1e-4f);
  EXPECT_FLOAT_EQ(holder_main_pos[0].z, 0.02f);
  EXPECT_FLOAT_EQ(holder_main_pos[1].x, 0.0f);

  // Row distances by frame model, further out on the two small boards.
  const float rows[5] = {4.95f, 5.1f, 4.82f, 4.56f, 4.59f};
  const struct {
    int type;
    float extra;
  } sizes[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0.07f}, {4, 0.2f}};
  for (int frame = 0; frame < 5; frame++)
    for (const auto& s : sizes) {
      SCOPED_TRACE(std::to_string(frame) + "/" + std::to_string(s.type));
      options.boards[0].frame_model = static_cast<uint8_t>(frame);
      Use(s.type);
      // For frame model 0 on the 6 x 6 board this is 4.95 + 0.2 = 5.15; holder 0 takes the
      // negative side because colour 0 is a local player here.
      float d = rows[frame] + s.extra;
      EXPECT_NEAR(holder_main_pos[0].y, -d, 1e-5f);
      EXPECT_NEAR(holder_main_pos[1].y, d, 1e-5f);
      EXPECT_NEAR(holder_pos[1][space_in_holder - 1].y, d, 1e-5f);
      EXPECT_NEAR(holder_pos[0][0].x, piece_depth * (1 - 1.05f * space_in_holder), 1e-5f);
      EXPECT_NEAR(holder_pos[0][space_in_holder - 1].x, piece_depth * (1.05f * space_in_holder - 1.1f), 1e-5f);
    }

  // Colour 0 played by the computer: holder 0 goes to the far side.
  options.boards[0].frame_model = 0;
  for (uint32_t type : {PLAYER_TYPE_COMPUTER, PLAYER_TYPE_NET_OPPONENT, PLAYER_TYPE_NET_LOCAL}) {
    player_type[0] = type;
    Use(0);
    float near_side = type == PLAYER_TYPE_NET_LOCAL ? -4.95f : 4.95f;
    EXPECT_NEAR(holder_main_pos[0].y, near_side, 1e-5f) << type;
    EXPECT_NEAR(holder_main_pos[1].y, -near_side, 1e-5f) << type;
  }
}

TEST_F(BoardGeometry, AlignmentJitterStaysWithinItsShareOfACell) {
  const struct {
    int alignment;
    float share;
  } cases[] = {{0, 0}, {1, 0.04f}, {2, 0.07f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    options.piece_alignment = static_cast<uint8_t>(c.alignment);
    Use(2);  // 10 x 10 at 512: cells of 0.79
    float biggest = 0;
    bool moved = false;
    for (int x = 0; x < 10; x++)
      for (int y = 0; y < 10; y++) {
        float dx = grid_pos[x][y].x - (-3.555f + 0.79f * x), dy = grid_pos[x][y].y - (-3.555f + 0.79f * y);
        biggest = std::fmax(biggest, std::fmax(std::fabs(dx), std::fabs(dy)));
        moved = moved || std::fabs(dx) > 1e-4f;
      }
    // For alignment 2 the limit is 0.07 * 0.79 = 0.0553 plus rounding. The check further down
    // wants the largest of the 200 offsets to pass half the limit, so a jitter that is far too
    // weak fails as well.
    EXPECT_LT(biggest, c.share * 0.79f + 1e-4f);
    EXPECT_EQ(moved, c.share > 0);
    if (c.share > 0) {
      EXPECT_GT(biggest, c.share * 0.79f * 0.5f);
    }
  }
  // The places are drawn with the geometry, not for every game.
  _Vector3d kept = grid_pos[4][5];
  // The alignment is still 2, so drawing the places again would almost surely move this square.
  ReversiNewGame(0, 0);
  EXPECT_FLOAT_EQ(grid_pos[4][5].x, kept.x);
  EXPECT_FLOAT_EQ(grid_pos[4][5].y, kept.y);
}

TEST_F(BoardGeometry, TheRandomDesignIsAnotherOneAndGivesUpWithoutOne) {
  options.random_board_each_game = 1;
  options.num_board_designs = 7;
  for (int i = 0; i < 50; i++) {
    int before = options.current_board_design;
    MiscSelectRandomBoardStyle();
    EXPECT_NE(options.current_board_design, before);
    EXPECT_GE(options.current_board_design, 0);
    EXPECT_LT(options.current_board_design, 7);
  }
  // One design, or a count outside the range: the draw ends at once.
  static int draws;
  // Static because a lambda that captures nothing can still reach it; set to 0 by hand since a
  // repeated run in one process keeps the old count.
  draws = 0;
  ComMiscSetRandomGenerator([] { return draws++; });
  for (int count : {1, 0, -4}) {
    options.num_board_designs = count;
    options.current_board_design = 0;
    MiscSelectRandomBoardStyle();
    EXPECT_EQ(options.current_board_design, 0) << count;
  }
  EXPECT_EQ(draws, 0);
  // A count past the table draws inside the table, and draws again while it
  // meets the current design.
  options.num_board_designs = 5000;
  options.current_board_design = 99;
  // The draws are 199 three times, then 142. Modulo 100 these are 99, the current design and so
  // refused, and 42, accepted on the fourth draw.
  ComMiscSetRandomGenerator([] { return draws++ < 3 ? 199 : 142; });
  MiscSelectRandomBoardStyle();
  EXPECT_EQ(options.current_board_design, 42);
  EXPECT_EQ(draws, 4);
  // The option off: nothing changes.
  options.random_board_each_game = 0;
  MiscSelectRandomBoardStyle();
  EXPECT_EQ(options.current_board_design, 42);
}

}  // namespace
