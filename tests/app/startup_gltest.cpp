// The program's start-up and shutdown in a real context: the graphics made
// (twice over too) and deleted, without the window corner's picture and during
// the intro, the files of unfinished saves removed by the set-up, and the exit
// work with and without a completed start-up.
#include "app/startup.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_gl_fixture.h"

#include "core/com_debug.h"
#include "core/com_pref.h"
#include "engine/calc.h"
#include "game/game_callbacks.h"
#include "game/music.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/reversi_font.h"
#include "game/reversi_scene.h"
#include "game/user.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_texture.h"
#include "graphics/com_splash.h"
#include "mui/mui.h"
#include "shell/com_entry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StartupGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    MuiCalcRatios();
    GameCallbacksReset();
  }
  void TearDown() override {
    GameCallbacksReset();
    GameGlTest::TearDown();
  }
};

// The window corner only decorates the window: without its picture the
// graphics are made all the same and the failure is logged. Made twice, the
// graphics replace their own pictures; deleted, they free every picture.
TEST_F(StartupGl, GraphicsWithoutTheWindowCornersPicture) {
  const std::string bare = TestMakeTempDir("resources-without-corner");
  for (const fs::directory_entry& e : fs::directory_iterator(TestResourceDir()))
    if (e.path().filename() != "WinCorner.tga") fs::create_symlink(e.path(), bare + "/" + e.path().filename().string());
  ASSERT_EQ(chdir(bare.c_str()), 0);
  run_windowed = 1;
  {
    LogCapture log;
    ASSERT_EQ(GameCreateGraphics(), 1);
    EXPECT_TRUE(log.Has("GameCreateGraphics", "Could not load <WinCorner.tga>")) << log.Text();
    EXPECT_EQ(game_3d_is_setup, 1);
    EXPECT_FALSE(mac_win_corner_tex.created);
    EXPECT_TRUE(msg_tex.created && bg_tex.created);
    GameDeleteGraphics();
  }
  ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
  LogCapture log;
  ASSERT_EQ(GameCreateGraphics(), 1);
  EXPECT_FALSE(log.HasText("<ERROR>")) << log.Text();
  // 14 window pixels in the bottom-right corner of the virtual screen.
  EXPECT_TRUE(mac_win_corner_tex.created);
  EXPECT_FLOAT_EQ(mac_win_corner_tex.x, 626);
  EXPECT_FLOAT_EQ(mac_win_corner_tex.y, 466);
  EXPECT_FLOAT_EQ(mac_win_corner_tex.w, 14);
  EXPECT_NE(PicturesGetCompPic(0), nullptr);
  EXPECT_TRUE(pictures_state.logo.created);
  // Made again over the graphics still there: the pictures are replaced.
  ASSERT_EQ(GameCreateGraphics(), 1) << log.Text();
  EXPECT_FALSE(log.HasText("<ERROR>")) << log.Text();
  EXPECT_TRUE(msg_tex.created && bg_tex.created);
  GameDeleteGraphics();
  EXPECT_EQ(game_3d_is_setup, 0);
  EXPECT_FALSE(mac_win_corner_tex.created || msg_tex.created || bg_tex.created);
  // The pictures go with the context.
  EXPECT_EQ(PicturesGetCompPic(0), nullptr);
  EXPECT_FALSE(pictures_state.logo.created);
  ComGlXfileExit();
}

// A change of resolution during the intro: the graphics deleted free the
// splash's pictures, and made again they load them back.
TEST_F(StartupGl, TheIntroGetsItsPicturesBackWhenTheGraphicsAreMadeAgain) {
  ASSERT_EQ(GameCreateGraphics(), 1);
  ASSERT_EQ(SplashSetup("Splash1.jpg", "Splash2.jpg", "Splash3.jpg", "Splash4.jpg", "NormalEffect.bmp", nullptr,
                        &mui_ft_font, 0.8f, 1.0f, nullptr, nullptr, nullptr),
            1);
  ASSERT_EQ(SplashStart(), 1);
  GameDeleteGraphics();
  for (const _ComGlDxTexture& t : splash_state.splash_textures) EXPECT_FALSE(t.created);
  EXPECT_FALSE(splash_state.splash_effect_tex.created);
  ASSERT_EQ(GameCreateGraphics(), 1);
  for (const _ComGlDxTexture& t : splash_state.splash_textures) EXPECT_TRUE(t.created);
  EXPECT_TRUE(splash_state.splash_effect_tex.created);
  GameDeleteGraphics();
  SplashReset();
  ComGlXfileExit();
}

// The folders that saves write to lose the temporary files of saves that never
// finished; every other file, and other folders, stay as they were.
TEST(Startup, TheSetUpRemovesTheFilesOfUnfinishedSaves) {
  const std::string kept_log = DebugGetLogFilename();
  PrefFolderSetup("Quillmere", 0, nullptr);
  const std::string main = PrefFolderGetMainFolder();
  const std::string folders[] = {main, main + "/Users", main + "/Saved Games"};
  const std::vector<std::string> kept = {"Kept.rep", "Options.dat-Ab12Cd.tmp", ".Options.dat-Ab12C.tmp"};
  for (const std::string& f : folders) {
    fs::create_directories(f);
    TestWriteFile(f + "/.Options.dat-Ab12Cd.tmp", "half");
    for (const std::string& n : kept) TestWriteFile(f + "/" + n, "whole");
  }
  fs::create_directories(main + "/Other");
  TestWriteFile(main + "/Other/.Options.dat-Ab12Cd.tmp", "not ours to clean");

  EXPECT_EQ(GameSetupAll_MAC(0, nullptr), 1);
  ComEntryReset();
  DebugSetLogFilename(kept_log.c_str(), 0);

  for (const std::string& f : folders) {
    SCOPED_TRACE(f);
    EXPECT_FALSE(fs::exists(f + "/.Options.dat-Ab12Cd.tmp"));
    for (const std::string& n : kept) EXPECT_EQ(TestReadFile(f + "/" + n), "whole") << n;
    fs::remove(f + "/Kept.rep");
    fs::remove(f + "/Options.dat-Ab12Cd.tmp");
    fs::remove(f + "/.Options.dat-Ab12C.tmp");
  }
  EXPECT_EQ(TestReadFile(main + "/Other/.Options.dat-Ab12Cd.tmp"), "not ours to clean");
  fs::remove_all(main + "/Other");
}

// The exit work always ends the computer's search. Before the start-up
// completed it saves nothing; afterwards each exit stops the music, keeps the
// Singles game in progress in its set-up block, counts the exits round by three
// and writes the profile.
TEST_F(StartupGl, TheExitWorkSavesOnlyAfterACompletedStartUp) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  OptionsSetupFilename();
  UserReset();
  UserNew("Exit", "Tester");
  game_type = GAME_TYPE_SINGLE;
  ReversiNewGame(0, 0);
  options.singles.stored_valid[options.board_type] = 0;

  fs::remove(options_file_name);
  game_loaded_ok = 0;
  CalcStartThinking(board_slot, BOARD_SIZE, player, 2, last_move, 0);  // past the opening: a search
  ASSERT_NE(calc_task_data, nullptr);
  GamePre3dExit();
  EXPECT_EQ(calc_task_data, nullptr) << "the computer's search goes on";
  EXPECT_FALSE(fs::exists(options_file_name));
  EXPECT_EQ(options.singles.stored_valid[options.board_type], 0);

  options.music_on = 1;
  ASSERT_EQ(MusicInit(0), 1);
  ASSERT_EQ(MusicIsPlaying(), 1);
  game_loaded_ok = 1;
  options.user.exit_counter = 0;
  for (uint32_t want : {1u, 2u, 0u}) {
    GamePre3dExit();
    EXPECT_EQ(options.user.exit_counter, want);
  }
  EXPECT_EQ(MusicIsPlaying(), 0);
  EXPECT_EQ(options.singles.stored_valid[options.board_type], 1);
  EXPECT_TRUE(fs::exists(options_file_name));
  game_type = GAME_TYPE_NONE;
  UserReset();
}

}  // namespace
