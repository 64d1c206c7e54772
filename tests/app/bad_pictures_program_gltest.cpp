// The whole program started, twice, on a profile whose current design names a
// picture that does not load (a damaged board picture, one too wide, one at a
// path longer than the model loader's name buffer, a damaged black-pieces
// picture, a missing file) or a legal 8000 x 8000 one: each start reaches the
// main menu with the board built, that part alone untextured, the failure
// logged once, no stop message, no error box after the exit, and the design
// keeps the file name in the saved profile.
#include "tests/app/program_fixture.h"
#include "tests/game/bad_pictures.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "game/boards.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/user.h"
#include "graphics/com_splash.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui.h"
#include "screens/screens.h"
#include "shell/com_entry.h"
#include "shell/com_win_loop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace program_fixture;

enum Field { BOARD_PICTURE, BLACK_PICTURE };

struct Case {
  const char* name;
  Field field;
  std::string (*make)(const std::string& dir);
  bool loads;     // the picture is good: the part keeps its texture
  bool reported;  // the loader reports it (a missing file is the design's choice of no texture)
};

const Case kCases[] = {
    {"DamagedBoardPicture", BOARD_PICTURE, [](const std::string& d) { return bad_pictures::Damaged(d); }, false, true},
    {"TooWideBoardPicture", BOARD_PICTURE, [](const std::string& d) { return bad_pictures::TooWide(d); }, false, true},
    {"OverLongBoardPicturePath", BOARD_PICTURE, [](const std::string& d) { return bad_pictures::AtLongPath(d); },
     false, true},
    {"DamagedBlackPiecesPicture", BLACK_PICTURE, [](const std::string& d) { return bad_pictures::Damaged(d); },
     false, true},
    {"MissingBoardPicture", BOARD_PICTURE, [](const std::string& d) { return d + "/missing.jpg"; }, false, false},
    {"Large8000PixelBoardPicture", BOARD_PICTURE, [](const std::string& d) { return bad_pictures::Large(d); }, true,
     false},
};

char (*game_tick_mui_on)() = nullptr;

struct StartRun {
  int frames = 0;
  int first_screen = -1;  // the screen after the intro
  int shown = 0;          // frames of it
  int board_parts = 0, holder_parts = 0, piece_parts = 0;
  bool surface_textured = false, black_textured = false, frame_textured = false;
};
StartRun run;

// Once the first screen after the intro has been up for a few frames: what the
// board holds, then the end of the program.
char TickMuiOn() {
  const char r = game_tick_mui_on();
  if (++run.frames > 5000) ComWinCloseProgram();  // a run that never ends fails below
  if (SplashIsOn()) return r;
  if (run.first_screen < 0) run.first_screen = ScreensGetCurrent();
  if (++run.shown != 10) return r;
  run.board_parts = ComGlXfileGetNumParts(BOARD_MODEL);
  run.holder_parts = ComGlXfileGetNumParts(BOARD_HOLDER_MODEL);
  run.piece_parts = ComGlXfileGetNumParts(BOARD_PIECE_MODEL);
  _ComGlDxTexture* tex = nullptr;
  run.frame_textured = ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_FRAME, &tex);
  run.surface_textured = ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_SURFACE, &tex);
  run.black_textured = ComXfileGetPartTextureP(BOARD_PIECE_MODEL, PIECE_PART_BLACK, &tex);
  ComWinCloseProgram();
  return r;
}

char ProgramSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  game_tick_mui_on = cmw_tick_mui_on_cb;
  cmw_tick_mui_on_cb = TickMuiOn;
  return r;
}

// A profile whose current design, the user's own after the built-in ones,
// names the picture in the field; no random design.
void WriteProfile(Field field, const std::string& file) {
  BeginProfile();
  options.level_asked = 1;
  options.random_board_at_start = 0;
  options.random_board_each_game = 0;
  options.num_board_designs = BOARD_NUM_BUILT_IN + 1;
  options.current_board_design = BOARD_NUM_BUILT_IN;
  BoardSetDefaultForNew();
  _BoardDesign& d = options.boards[BOARD_NUM_BUILT_IN];
  if (field == BOARD_PICTURE) {
    d.board_texture_type = BOARD_TEX_FILE;
    snprintf(d.board_texture_file, sizeof d.board_texture_file, "%s", file.c_str());
  } else {
    d.black_texture_type = BOARD_TEX_FILE;
    snprintf(d.black_texture_file, sizeof d.black_texture_file, "%s", file.c_str());
  }
  SaveProfile();
}

int Count(const std::vector<std::string>& log, const std::string& text) {
  int n = 0;
  for (const std::string& line : log) n += line.find(text) != std::string::npos;
  return n;
}

class BadPicturesProgram : public testing::TestWithParam<Case> {};

TEST_P(BadPicturesProgram, EachStartReachesTheMainMenuWithThePartUntextured) {
  const Case& c = GetParam();
  const std::string dir = TestMakeTempDir("bad_pictures_program");
  const std::string file = c.make(dir);
  WriteProfile(c.field, file);

  for (int start = 1; start <= 2; start++) {
    SCOPED_TRACE("start " + std::to_string(start));
    run = StartRun();
    EXPECT_EQ(RunProgram(ProgramSetup), 0);
    EXPECT_EQ(run.first_screen, screen_main) << "the main menu after the intro";
    EXPECT_EQ(run.board_parts, 2);
    EXPECT_GE(run.holder_parts, 1);
    EXPECT_EQ(run.piece_parts, 2);
    EXPECT_TRUE(run.frame_textured) << "the frame keeps its own texture";
    EXPECT_EQ(run.surface_textured, c.field != BOARD_PICTURE || c.loads);
    EXPECT_EQ(run.black_textured, c.field != BLACK_PICTURE || c.loads);

    const std::vector<std::string> log = LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(Count(log, "STOP"), 0);
    EXPECT_EQ(Count(log, "<EXIT"), 0);
    EXPECT_EQ(Count(log, "Could not load board model"), 0);
    EXPECT_EQ(Count(log, "Creation of graphics models failed"), 0);
    // The failure once, however many models and faces ask for the picture.
    EXPECT_EQ(Count(log, "untextured"), c.reported ? 1 : 0);
    for (const std::string& line : log) {
      if (line.find("<ERROR>") != std::string::npos) {
        EXPECT_NE(line.find(file.substr(0, 300)), std::string::npos) << "an error not about the picture: " << line;
      }
    }
    EXPECT_TRUE(TestTakeAlerts().empty()) << "no box at or after the exit";
    EXPECT_FALSE(cmw_after_exit_popup_on);

    // The saved profile keeps the design and its file name.
    UserReset();
    char reason[512] = "";
    ASSERT_EQ(UserLoad("Tess", "Tester", reason), 1) << reason;
    EXPECT_EQ(options.current_board_design, BOARD_NUM_BUILT_IN);
    const _BoardDesign& d = options.boards[BOARD_NUM_BUILT_IN];
    EXPECT_EQ(std::string(c.field == BOARD_PICTURE ? d.board_texture_file : d.black_texture_file), file);
    EXPECT_EQ(options.user.exit_counter, static_cast<unsigned>(start));
    UserReset();
    ComMacWinReset();
  }
  GameCallbacksReset();
  UserReset();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPicturesProgram, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
