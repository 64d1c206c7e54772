// The board of a design without a window: the texture each design part
// chooses for the names the models carry, the game models' own texture
// names, the piece file by resolution, the random design at start-up, and a
// missing board model.
#include "game/boards.h"

#include "core/com_misc_utils.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "shell/com_entry.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The tests run inside an empty temporary folder, so a relative name finds only what the test has
// made and no real model can load. What the code chose is then read from its answers, from the log
// and from the global sizes.
class BoardModels : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
    dir_ = TestMakeTempDir("board_models");
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  // The working folder belongs to the whole process; left as it is, later tests would look for
  // their files in the wrong place.
  void TearDown() override {
    ComMiscSetRandomGenerator(nullptr);
    ASSERT_EQ(chdir(here_), 0);
  }
  // One byte will do, because these tests compare the chosen names and do not decode the pictures.
  void Make(const std::string& name) { std::ofstream(name) << "x"; }
  // Keeps a null answer apart from an empty one: null stands for a material name or design index
  // that is not accepted, empty for a part whose picture is missing.
  std::string Answer(const char* texture) {
    char* name = BoardXfileMaterialOverwrite(8, 1, nullptr, texture);
    return name ? std::string(name) : std::string("(null)");
  }
  char here_[1024];
  std::string dir_;
};

TEST_F(BoardModels, EachTextureTheModelsNameTakesTheDesignsChoice) {
  for (const char* f : {"Rose.jpg", "Rose_lowres.jpg", "Mystic.jpg", "Frame1.tga", "wood.bmp", "black.tga"}) Make(f);
  std::string own = dir_ + "/mine.jpg";
  Make(own);
  options.num_board_designs = 12;
  options.current_board_design = 11;
  _BoardDesign& d = options.boards[11];
  // The field arrives as a pointer, so sizeof would not give its 1024 bytes.
  auto set = [](char* field, const std::string& v) { snprintf(field, 1024, "%s", v.c_str()); };

  // Plain colours answer the blank picture.
  for (const char* t : {"Frame1.bmp", "Frame2.bmp", "Board1.bmp", "Board2.bmp", "PieceBlack.bmp", "PieceWhite.bmp"})
    EXPECT_EQ(Answer(t), "Blank.bmp") << t;

  d.frame_texture_type = BOARD_TEX_BUILT_IN;
  set(d.frame_texture_file, "Frame1.tga");
  d.board_texture_type = BOARD_TEX_FILE;
  set(d.board_texture_file, own);
  d.black_texture_type = BOARD_TEX_FILE;
  set(d.black_texture_file, "black.tga");
  d.white_texture_type = BOARD_TEX_FILE;
  set(d.white_texture_file, "wood.bmp");
  // Must be off for the white face's own file to count; the same file is still set when the flag
  // goes on below and is then passed over.
  d.white_inverts_black = 0;
  EXPECT_EQ(Answer("Frame2.bmp"), "Frame1.tga");
  EXPECT_EQ(Answer("Board1.bmp"), own);
  EXPECT_EQ(Answer("PieceBlack.bmp"), "black.tga");
  EXPECT_EQ(Answer("PieceWhite.bmp"), "wood.bmp");
  d.white_inverts_black = 1;  // the white face shows the black face's choice
  EXPECT_EQ(Answer("PieceWhite.bmp"), "black.tga");

  // A missing file: no texture, not a failure.
  set(d.black_texture_file, "gone.tga");
  EXPECT_EQ(Answer("PieceBlack.bmp"), "");

  // Built-in surface pictures: the small copy unless full resolution is on.
  d.board_texture_type = BOARD_TEX_BUILT_IN;
  set(d.board_texture_file, "Rose.jpg");
  options.full_res_board_pictures = 1;
  EXPECT_EQ(Answer("Board2.bmp"), "Rose.jpg");
  options.full_res_board_pictures = 0;
  EXPECT_EQ(Answer("Board2.bmp"), "Rose_lowres.jpg");
  set(d.board_texture_file, "Mystic.jpg");  // no small copy here: none
  // Mystic.jpg itself exists, yet it does not stand in for the missing small copy while full
  // resolution is off.
  EXPECT_EQ(Answer("Board2.bmp"), "");
  d.board_texture_type = BOARD_TEX_FILE;  // a user's file keeps its name
  set(d.board_texture_file, "Rose.jpg");
  EXPECT_EQ(Answer("Board2.bmp"), "Rose.jpg");

  LogCapture log;
  EXPECT_EQ(Answer("board1.bmp"), "(null)");  // names compare exactly
  EXPECT_TRUE(log.Has("BoardXfileMaterialOverwrite", "Unexpected material <board1.bmp>"));
  // Index 100 is outside the count of 12. The answer here is null, whereas BoardGetCurrentDesign
  // falls back to design 0 for such an index.
  options.current_board_design = 100;
  EXPECT_EQ(Answer("Board1.bmp"), "(null)");
}

TEST_F(BoardModels, TheGameModelsNameOnlyTheirOwnTextures) {
  auto answer = [](const char* t) {
    char* name = MiscDataFilesMaterialOverwrite(0, 0, nullptr, t);
    return name ? std::string(name) : std::string("(null)");
  };
  EXPECT_EQ(answer("Logo.tga"), "Logo.tga");
  EXPECT_EQ(answer("LogoBack.bmp"), "LogoBack.bmp");
  // The one name that is exchanged for another. No file is made in this test, so the answers do
  // not depend on the pictures being there.
  EXPECT_EQ(answer("Cursor.tga"), "Cursor.bmp");
  LogCapture log;
  EXPECT_EQ(answer("Frame1.bmp"), "(null)");
  EXPECT_TRUE(log.Has("MiscDataFilesMaterialOverwrite", "Unknown material"));
  EXPECT_EQ(answer(nullptr), "(null)");
  EXPECT_TRUE(log.Has("MiscDataFilesMaterialOverwrite", "No file name"));
}

TEST_F(BoardModels, ThePieceFileFollowsTheResolutionAndTheDesign) {
  options.current_board_design = 3;  // piece model 3: "piece4"
  const struct {
    int resolution;
    const char* file;
  } cases[] = {{0, "piece4_l.x"}, {1, "piece4_m.x"}, {2, "piece4.x"}, {7, "piece4.x"}};
  for (const auto& c : cases) {
    options.piece_resolution = static_cast<uint8_t>(c.resolution);
    // A new capture for each case: resolutions 2 and 7 expect the same message, and the earlier
    // one must not satisfy the later check.
    LogCapture log;
    // The load is bound to fail, and the name in its message shows which file was chosen.
    EXPECT_EQ(BoardLoadPieces(), 0);  // no models in this folder
    EXPECT_TRUE(log.HasText(std::string("Could not open file <") + c.file + ">")) << c.resolution;
  }
}

TEST_F(BoardModels, AMissingBoardModelStopsTheRebuildWithItsMessage) {
  options.num_board_designs = 0;  // out of range: one design
  options.current_board_design = 5;
  options.boards[0].frame_model = 9;
  LogCapture log;
  // The bad values are put right before the model is opened: frame model 9 becomes 0, which is why
  // the log names board1.x.
  EXPECT_EQ(BoardSetupCurrent(), 0);
  EXPECT_EQ(options.num_board_designs, 1);
  EXPECT_EQ(options.current_board_design, 0);
  EXPECT_EQ(options.boards[0].frame_model, 0);
  EXPECT_TRUE(log.HasText("Could not open file <board1.x>"));
  // Shown once the program has ended.
  EXPECT_TRUE(log.Has("STOP", " - Could not load board model"));
  EXPECT_TRUE(cmw_after_exit_popup_on);
  EXPECT_STREQ(cmw_after_exit_popup_message, "Could not load board model");
  cmw_after_exit_popup_on = 0;
  // The sizes are in place even though the model did not load.
  EXPECT_FLOAT_EQ(board_width, 4.0f);
  EXPECT_FLOAT_EQ(holder_length, 2.5f);
}

TEST_F(BoardModels, TheSizesOfTheHoldersFollowTheBoard) {
  const struct {
    int type;
    float length;
  } cases[] = {{0, 2.5f}, {1, 2.85f}, {2, 3.1f}, {3, 2.235f}, {4, 1.9f}};
  for (const auto& c : cases) {
    options.board_type = static_cast<int8_t>(c.type);
    MiscCalcBoardType();
    // This fails for want of models but still sets the sizes, so the result is ignored and the
    // popup flag cleared. On the 10 x 10 board the width is 2.96 / 10 = 0.296.
    BoardSetupCurrent();
    cmw_after_exit_popup_on = 0;
    EXPECT_FLOAT_EQ(holder_length, c.length) << c.type;
    EXPECT_FLOAT_EQ(holder_width, 2.96f / BOARD_SIZE) << c.type;
  }
  // The fixture's TearDown leaves the board type alone, so this test puts it back itself.
  options.board_type = 0;
  MiscCalcBoardType();
}

TEST_F(BoardModels, TheStartingDesignIsDrawnWhenEitherRandomOptionIsOn) {
  static int value;
  ComMiscSetRandomGenerator([] { return value; });
  const struct {
    uint8_t each_game, at_start;
    // With both options off design 2 stays. Otherwise the draw is taken modulo the count: 12 % 7 =
    // 5. A count of 0 gives design 0, and 300 is held to 100, so that 250 gives 50.
    int count, value, design;
  } cases[] = {{0, 0, 7, 5, 2}, {1, 0, 7, 12, 5}, {0, 1, 7, 3, 3}, {1, 1, 0, 9, 0}, {1, 0, 300, 250, 50}};
  for (const auto& c : cases) {
    options.random_board_each_game = c.each_game;
    options.random_board_at_start = c.at_start;
    options.num_board_designs = c.count;
    options.current_board_design = 2;
    value = c.value;
    BoardInit();
    EXPECT_EQ(options.current_board_design, c.design) << c.value;
  }
  // The current design reads design 0 while its index lies outside the count.
  options.num_board_designs = 7;
  options.current_board_design = 9;
  EXPECT_EQ(BoardGetCurrentDesign(), &options.boards[0]);
  // The last index inside a count of 7.
  options.current_board_design = 6;
  EXPECT_EQ(BoardGetCurrentDesign(), &options.boards[6]);
}

}  // namespace
