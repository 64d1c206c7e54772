// The saved-game browser, the replay player and the credits under a real GL
// context with the game's textures, font and scene: the photos a saved game
// carries become the replay's pictures (and broken or missing ones do not),
// frames of the three screens read back and saved as screenshots for a person
// to look at, and the credits' detail level following the frame rate.
#include "core/com_file.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_font.h"
#include "game/reversi_game_state.h"
#include "game/reversi_holders.h"
#include "game/reversi_mui_textures.h"
#include "game/reversi_scene.h"
#include "game/saved_game.h"
#include "game/title.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_load_image.h"
#include "game/statsbar.h"
#include "game/stored_game.h"
#include "game/title.h"
#include "graphics/com_freetype.h"
#include "graphics/com_gl_display.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_platform.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "screens/credits.h"
#include "screens/load.h"
#include "screens/replay.h"
#include "screens/replay_settings.h"
#include "shell/com_misc.h"
#include "tests/core/log_capture.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/game/game_helpers.h"
#include "tests/support/game_frame.h"
#include "tools/common/image_write.h"

#include <array>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

class ReplayScreensGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    if (HasFatalFailure()) return;
    options.current_board_design = 0;
    options.current_camera = 2;
    RenderReset();
    static const _RenderCalls calls = {.replay_get_player_pic = ReplayGetPlayerPic};
    RenderSetCalls(&calls);
    MuiResetAll();
    static const _MuiPlatformSeams quiet = {};
    MuiSetPlatformSeams(&quiet);
    MuiTexturesPre3dInit();
    MuiPre3dInit();
    ReversiMuiTexturesPre3dInit();
    ComFreeTypeResetState();
    ASSERT_EQ(GameFrameCreateGraphics(), 1);
    ASSERT_EQ(MuiStartup(), 1);
    MuiSetFreeTypeFont(&mui_ft_font);
    StatsbarUpdateViewports();  // the replay's viewports, as the game's graphics creation makes them
    replay_on = 0;
    ReplayInit();
    n3d_current_time = 50000;
    n3d_per_second = 0.02f;
  }
  void TearDown() override {
    ReplayExit();
    LoadExit();
    MuiShutdown();
    MuiSetFreeTypeFont(nullptr);
    MuiResetAll();
    RenderSetCalls(nullptr);
    GameFrameDestroyGraphics();
    ComGlMiscSetClearColour(0, 0, 0);
    ComFrameClockReset();
    GameGlTest::TearDown();
  }

  // A saved two-player game of moves moves with the two photos (bytes, type).
  static std::string SavedGame(int moves, const std::string (&photo)[2], const char* (&ext)[2]) {
    memset(undo_states, 0, sizeof undo_states);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    game_type = GAME_TYPE_TWO_PLAYERS;
    player_type[0] = player_type[1] = PLAYER_TYPE_LOCAL;
    strcpy(player_first_name[0], "Ada");
    strcpy(player_first_name[1], "Bruno");
    ReversiAddMoveToUndoList();
    for (int i = 0; i < moves; i++) {
      int8_t used;
      int slot;
      HolderTakePiece(player, &used, &slot, 1, 1);
      TestPlayFirstLegal();
    }
    _SavedGame head{};
    head.version = SAVED_GAME_VERSION;
    MiscFillStoredGame(&head.game);
    for (int c = 0; c < 2; c++) {
      head.photo_present[c] = !photo[c].empty();
      head.photo_size[c] = (uint32_t)photo[c].size();
      snprintf(head.photo_ext[c], sizeof head.photo_ext[c], "%s", ext[c]);
    }
    head.file_size = (uint32_t)(sizeof head + photo[0].size() + photo[1].size());
    std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
    return bytes + photo[0] + photo[1];
  }
  static const _SavedGame* Image(const std::string& bytes) { return reinterpret_cast<const _SavedGame*>(bytes.data()); }

  // The replay screen's frame as the game draws it: the replay, then the bar.
  static std::vector<uint8_t> ReplayFrame() {
    ComGlMiscSetClearColour(0, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    ReplayRender();
    MuiRender();
    MuiRenderAlwaysOnTop();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return TestGlReadWindow();
  }
  static std::array<int, 3> At(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[3 * (static_cast<size_t>(y) * WIDTH + x)];
    return {p[0], p[1], p[2]};
  }
  static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        std::array<int, 3> p = At(a, x, y), q = At(b, x, y);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) n++;
      }
    return n;
  }
};

TEST_F(ReplayScreensGl, ThePhotosOfTheFileBecomeTheReplaysPictures) {
  const std::string photo[2] = {TestReadFile("a.bmp"), TestReadFile("b.tga")};
  ASSERT_FALSE(photo[0].empty());
  ASSERT_FALSE(photo[1].empty());
  const char* ext[2] = {"bmp", "TGA"};
  const std::string with = SavedGame(4, photo, ext);
  ReplaySetGame(Image(with));
  const std::string folder = PrefFolderGetMainFolder();
  for (int c = 0; c < 2; c++) {
    ASSERT_NE(ReplayGetPlayerPic((char)c), nullptr) << c;
    EXPECT_EQ(ReplayGetPlayerPic((char)c)->created, 1);
    EXPECT_EQ(TestReadFile(replay_pic_filename[c]), photo[c]);
  }
  EXPECT_EQ(std::string(replay_pic_filename[0]), folder + "/Replay0.bmp");
  EXPECT_EQ(std::string(replay_pic_filename[1]), folder + "/Replay1.TGA");
  EXPECT_EQ(ReplayGetPlayerPic(2), nullptr);

  // A large photo is read at a reduced scale: no side above the photo side.
  {
    std::vector<uint8_t> rgb(static_cast<size_t>(3000) * 2000 * 3, 150);
    const std::vector<uint8_t> jpeg = ImageEncodeJpeg(3000, 2000, 3, rgb.data(), 80, false);
    const std::string large[2] = {std::string(jpeg.begin(), jpeg.end()), photo[1]};
    const char* large_ext[2] = {"jpg", "TGA"};
    ReplaySetGame(Image(SavedGame(4, large, large_ext)));
    ASSERT_NE(ReplayGetPlayerPic(0), nullptr);
    EXPECT_LE(ReplayGetPlayerPic(0)->image.width, COM_GL_MAX_PHOTO_SIDE);
    EXPECT_LE(ReplayGetPlayerPic(0)->image.height, COM_GL_MAX_PHOTO_SIDE);
    EXPECT_NE(ReplayGetPlayerPic(1), nullptr);
  }

  // A file without photos shows none, even after one with them.
  const std::string none[2] = {"", ""};
  const char* no_ext[2] = {"", ""};
  ReplaySetGame(Image(SavedGame(4, none, no_ext)));
  EXPECT_EQ(ReplayGetPlayerPic(0), nullptr);
  EXPECT_EQ(ReplayGetPlayerPic(1), nullptr);

  // Photos of an unknown type, that are not pictures, or that overrun the file
  // give no picture; the other colour keeps its own.
  LogCapture log;
  const std::string odd[2] = {photo[0], "not a picture"};
  const char* odd_ext[2] = {"exe", "jpg"};
  ReplaySetGame(Image(SavedGame(4, odd, odd_ext)));
  EXPECT_EQ(ReplayGetPlayerPic(0), nullptr);
  EXPECT_EQ(ReplayGetPlayerPic(1), nullptr);
  EXPECT_TRUE(log.Has("ReplaySetGame", "Photo 0: unknown picture type <exe>")) << log.Text();
  EXPECT_EQ(replay_pic_filename[1][0], 0);  // the file of a picture that did not load is gone
  std::string overrun = with;
  reinterpret_cast<_SavedGame*>(overrun.data())->photo_size[1] = 0xFFFFFFF0u;
  ReplaySetGame(Image(overrun));
  EXPECT_EQ(ReplayGetPlayerPic(0), nullptr);
  EXPECT_EQ(ReplayGetPlayerPic(1), nullptr);

  // At exit the temporary files go.
  ReplaySetGame(Image(with));
  const std::string files[2] = {replay_pic_filename[0], replay_pic_filename[1]};
  ReplayExit();
  for (const std::string& f : files) EXPECT_FALSE(ComFileExists(f.c_str())) << f;
  EXPECT_EQ(ReplayGetPlayerPic(0), nullptr);
}

TEST_F(ReplayScreensGl, AFrameOfTheReplayWithItsBarAndPhotos) {
  const std::string photo[2] = {TestReadFile("a.bmp"), TestReadFile("b.tga")};
  const char* ext[2] = {"bmp", "tga"};
  const std::string bytes = SavedGame(12, photo, ext);
  options.replay_pick_up_anim = 0;
  options.replay_flip_anim = 0;
  options.photos = 1;
  ReplaySetGame(Image(bytes));
  CreateReplayMuiBoxes();
  ReplayStartingCB();
  ASSERT_EQ(replay_on, 1);
  for (int i = 0; i < 6; i++) ReplayForwardCB(0);
  EXPECT_EQ(replay_cur_move, 6);
  std::vector<uint8_t> shown = ReplayFrame();
  EXPECT_FALSE(TestGlSaveScreenshot("replay_player").empty());
  // The board (the green design's surface) fills the middle of the game area,
  // the bar the bottom.
  const std::array<int, 3> middle = At(shown, 320, 240);
  EXPECT_GE(middle[1], middle[0]) << middle[0] << " " << middle[1] << " " << middle[2];
  EXPECT_GT(middle[1], middle[2] + 40);
  EXPECT_GT(Differing(shown, std::vector<uint8_t>(shown.size(), 0), 0, 458, 640, 480), 640 * 22 / 3);
  // The photos come and go with their setting; another move changes the board.
  options.replay_pictures = 0;
  std::vector<uint8_t> bare = ReplayFrame();
  EXPECT_GT(Differing(shown, bare, 0, 0, 640, 456), 500);
  options.replay_pictures = 1;
  ReplayForwardCB(0);
  std::vector<uint8_t> next = ReplayFrame();
  EXPECT_GT(Differing(shown, next, 100, 60, 540, 420), 50);
  // Mid-flight, with the flying piece.
  options.replay_pick_up_anim = 1;
  ReplayBackCB(0);
  for (int i = 0; i < 12; i++) {
    n3d_current_time += 20;
    ReplayTickCB();
  }
  EXPECT_EQ(replay_state, REPLAY_FLYING);
  ReplayFrame();
  EXPECT_FALSE(TestGlSaveScreenshot("replay_player_flight").empty());
}

// The settings screen over the frozen replay: its frame, switches, sliders and
// the cover over the replay bar.
TEST_F(ReplayScreensGl, AFrameOfTheReplaySettingsOverTheReplay) {
  const std::string none[2] = {"", ""};
  const char* no_ext[2] = {"", ""};
  const std::string bytes = SavedGame(10, none, no_ext);
  ReplaySetGame(Image(bytes));
  CreateReplayMuiBoxes();
  ReplayStartingCB();
  for (int i = 0; i < 5; i++) ReplayForwardCB(0);
  options.replay_flip_anim = 0;
  CreateReplaySettingsMuiBoxes();
  ReplaySettingsStartingCB();
  std::vector<uint8_t> shown = ReplayFrame();
  EXPECT_FALSE(TestGlSaveScreenshot("replay_settings").empty());
  // The frame covers the middle; the board still shows around it.
  for (int id = 0; id < num_mouse_boxes; id++) MuiShowButton(id, 0);
  std::vector<uint8_t> bare = ReplayFrame();
  EXPECT_GT(Differing(shown, bare, 70, 121, 570, 319), 500 * 198 / 2);
  EXPECT_EQ(Differing(shown, bare, 0, 20, 60, 100), 0);
}

TEST_F(ReplayScreensGl, AFrameOfTheBrowser) {
  const std::string folder = PrefFolderGetSubFolder(SAVED_GAME_FOLDER);
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) remove((folder + "/" + e->d_name).c_str());
    closedir(d);
  }
  const std::string none[2] = {"", ""};
  const char* no_ext[2] = {"", ""};
  for (const char* name : {"[ December 19 2026 9.41am ] Two Players Game - Ada vs Bruno", "Sunday's long game",
                           "Opening study"})
    TestWriteFile(folder + "/" + name + ".rep", SavedGame(20, none, no_ext));
  CreateLoadMuiBoxes();
  LoadStartingCB();
  ASSERT_EQ(load_num_files, 3);
  ComGlMiscSetClearColour(0, 0, 0);
  ComGlMiscClearScreenAndDepthBuffers();
  Render();
  MuiRender();
  MuiRenderAlwaysOnTop();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  std::vector<uint8_t> shown = TestGlReadWindow();
  EXPECT_FALSE(TestGlSaveScreenshot("load_screen").empty());
  // The details' text is drawn in its box.
  MuiSetText(muiLoadDetails, "");
  Render();
  MuiRender();
  std::vector<uint8_t> blank = TestGlReadWindow();
  EXPECT_GT(Differing(shown, blank, 189, 325, 451, 389), 100);
}

TEST_F(ReplayScreensGl, TheCreditsGlowAndTheirDetailFollowsTheFrameRate) {
  CreditsReset();
  n3d_frame_rate = 30;  // neither raises nor lowers the detail
  options.credits_position = 520;
  options.credits_detail = 10;
  CreateCreditsMuiBoxes();
  ComWinTurnOnCursor();
  CreditsStartingCB();
  EXPECT_EQ(cmw_cursor_on, 0);  // the pointer hides while the credits run
  misc_title_col[0] = 1.0f;
  misc_title_col[1] = 0.8f;
  misc_title_col[2] = 0.4f;
  auto frame = [] {
    ComGlMiscSetClearColour(0, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    ComGlMiscSetViewportToViewportStruct(&full_viewport);
    CreditsRender();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return TestGlReadWindow();
  };
  std::vector<uint8_t> shown = frame();
  EXPECT_FALSE(TestGlSaveScreenshot("credits").empty());
  const std::vector<uint8_t> black(shown.size(), 0);
  // Lines rise from below the screen, shrinking toward the top: two lines
  // low on the screen cover more than the one near the top; each is centred.
  const int low = Differing(shown, black, 0, 240, 640, 480), high = Differing(shown, black, 0, 0, 640, 240);
  EXPECT_GT(high, 0);
  EXPECT_GT(low, high * 10);
  const int left = Differing(shown, black, 0, 240, 320, 480), right = Differing(shown, black, 320, 240, 640, 480);
  EXPECT_LT(std::abs(left - right), low / 4) << left << " " << right;
  options.credits_position = 700;
  EXPECT_GT(Differing(shown, frame(), 0, 0, 640, 480), 500);

  // Once a second: up by one at 41 frames a second or more, down at 19 or fewer.
  n3d_frame_rate = 60;
  for (int i = 0; i < 3; i++) {
    n3d_current_time += 1001;
    frame();
  }
  EXPECT_EQ(options.credits_detail, 13);
  n3d_current_time += 500;
  frame();
  EXPECT_EQ(options.credits_detail, 13);
  for (int i = 0; i < 60; i++) {
    n3d_current_time += 1001;
    CreditsRender();
  }
  EXPECT_EQ(options.credits_detail, 50);
  n3d_frame_rate = 15;
  for (int i = 0; i < 60; i++) {
    n3d_current_time += 1001;
    CreditsRender();
  }
  EXPECT_EQ(options.credits_detail, 5);
  n3d_frame_rate = 30;
  n3d_current_time += 1001;
  CreditsRender();
  EXPECT_EQ(options.credits_detail, 5);
  // Back shows it again.
  CreditsBackCB(0);
  EXPECT_EQ(cmw_cursor_on, 1);
}

}  // namespace
