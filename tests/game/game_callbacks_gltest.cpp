// The game's callbacks, the status bar and the player pictures in a real
// context: the bar's strip at the top and the bottom read back at pixels; the
// opponents' pictures and the photos each side is shown with; the music and
// viewport on leaving the menus; the help page through the opener's seams,
// shown or not; the parts of the menus' frame that each kind of screen draws.
#include "tests/core/log_capture.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/support/game_frame.h"

#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/game_help.h"
#include "game/music.h"
#include "game/pictures.h"
#include "game/statsbar.h"
#include "game/user.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_load_image.h"
#include "mui/mui.h"
#include "mui/mui_picture.h"
#include "mui/mui_popup.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_popup.h"
#include "tools/common/image_write.h"

#include <array>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CallbacksGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    MuiCalcRatios();
    GameCallbacksReset();
    PicturesReset();
    StatsbarReset();
  }
  void TearDown() override {
    PicturesFreeAll();
    GameCallbacksReset();
    GameGlTest::TearDown();
  }
  using Rgb = std::array<int, 3>;
  static Rgb At(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[3 * (static_cast<size_t>(y) * WIDTH + x)];
    return {p[0], p[1], p[2]};
  }
  // Waits (about 5 s at most) for the read of the opponent's photo to end.
  static void WaitForPhotoRead() {
    for (int i = 0; i < 5000 && PicturesPhotoLoading(); i++) usleep(1000);
    ASSERT_FALSE(PicturesPhotoLoading());
  }
  static bool IsClear(const Rgb& c) { return c[0] < 8 && c[1] < 8 && c[2] > 247; }
  // Pixels of rows y0..y1 (excluded) that are not the clear colour.
  static int Drawn(const std::vector<uint8_t>& px, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) n += !IsClear(At(px, x, y));
    return n;
  }
  static void ClearBlue() {
    ComGlMiscSetViewportFullScreen();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

TEST_F(CallbacksGl, TheStatusBarDrawsItsStripAtTheTopOrTheBottom) {
  ASSERT_TRUE(GameFrameCreateGraphics());
  GameFrameSetPosition();
  options.statsbar_mode = 2;
  options.statsbar_height = 30;
  options.statsbar_last_move = 1;
  ReversiUpdateLastMove();
  const int h = 30;
  for (uint8_t position : {1, 0}) {
    SCOPED_TRACE(position ? "bottom" : "top");
    options.statsbar_position = position;
    StatsbarUpdateViewports();
    const int bar_top = position ? kH - h : 0, bar_bottom = bar_top + h;

    // Without its background: the texts and icons in the strip, nothing outside it.
    options.statsbar_background = 0;
    ClearBlue();
    StatsbarRender(0);
    std::vector<uint8_t> px = TestGlReadWindow();
    EXPECT_GT(Drawn(px, 0, kW / 3, bar_top, bar_bottom), 150) << "the black side's icon, count, clock and name";
    EXPECT_GT(Drawn(px, 2 * kW / 3, kW, bar_top, bar_bottom), 150) << "the white side's";
    EXPECT_GT(Drawn(px, kW / 2 - 30, kW / 2 + 30, bar_top, bar_bottom), 30) << "the last move";
    EXPECT_EQ(Drawn(px, 0, kW, position ? 0 : h + 1, position ? kH - h : kH), 0);
    // The game's viewport beside the bar is put back for play.
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[3], kH - h);
    EXPECT_EQ(vp[1], position ? h : 0);  // GL counts from the bottom

    // The background's gradient: colour 1 at the window's edge, colour 2 towards the game.
    options.statsbar_background = 1;
    const float edge[3] = {0, 1, 0}, inner[3] = {1, 0, 0};
    std::memcpy(options.statsbar_background_colour1, edge, sizeof edge);
    std::memcpy(options.statsbar_background_colour2, inner, sizeof inner);
    ClearBlue();
    StatsbarRender(0);
    px = TestGlReadWindow();
    TestGlSaveScreenshot(position ? "statsbar_bottom" : "statsbar_top");
    const Rgb at_edge = At(px, 250, position ? kH - 1 : 0), at_game = At(px, 250, position ? kH - h : h - 1);
    EXPECT_GT(at_edge[1], at_edge[0] + 100);
    EXPECT_GT(at_game[0], at_game[1] + 100);
    EXPECT_LT(at_edge[2] + at_game[2], 40);
  }

  // Mode 0 draws nothing; the league screens' strip draws only once it is known.
  options.statsbar_mode = 0;
  ClearBlue();
  StatsbarRender(0);
  StatsbarRender(1);
  EXPECT_EQ(Drawn(TestGlReadWindow(), 0, kW, 0, kH), 0);
  GameFrameDestroyGraphics();
}

TEST_F(CallbacksGl, PicturesOfTheOpponentsAndThePhotosOfEachSide) {
  const std::string dir = TestMakeTempDir("photos");
  const std::string not_a_picture = dir + "/notes.jpg", received = dir + "/opponent.dat";
  TestWriteFile(not_a_picture, "not a picture at all");
  fs::copy_file("Rose_lowres.jpg", received);
  std::strcpy(options.user.photo_file, "User_NoPic.bmp");
  std::strcpy(options.opponent.photo_file, "a.bmp");
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", received.c_str());

  PicturesInit();
  PicturesLoadAll();
  for (int i = 0; i < PICTURES_NUM_COMP; i++) {
    _ComGlDxTexture* t = PicturesGetCompPic(i);
    ASSERT_NE(t, nullptr) << i;
    ASSERT_EQ(t->image.bpp, 32);
    EXPECT_EQ(t->image.pixels[3], 102) << "drawn at 0.4 opacity";
  }
  EXPECT_EQ(PicturesGetCompPic(-1), nullptr);
  EXPECT_EQ(PicturesGetCompPic(24), nullptr);
  ASSERT_TRUE(PicturesUserPicOk(0));
  EXPECT_STREQ(pictures_state.user_last_paths[0], "User_NoPic.bmp");
  EXPECT_EQ(PicturesGetUserPic(1), nullptr);

  // Kept: the same texture; reloaded: the same file, a fresh texture.
  const uint32_t shown = PicturesGetUserPic(0)->image.gl_name;
  PicturesReloadUserPhoto(0, 1);
  EXPECT_EQ(PicturesGetUserPic(0)->image.gl_name, shown);
  // Photo 1: the second player's in a Two Players game, else the network opponent's.
  game_type = GAME_TYPE_TWO_PLAYERS;
  PicturesReloadUserPhoto(1, 1);
  EXPECT_STREQ(pictures_state.user_last_paths[1], "a.bmp");
  game_type = GAME_TYPE_NETWORK;
  PicturesReloadUserPhoto(1, 1);
  WaitForPhotoRead();
  EXPECT_TRUE(PicturesUserPicOk(1));
  EXPECT_STREQ(pictures_state.user_last_paths[1], received.c_str()) << "a received picture is read as JPEG";
  {
    LogCapture log;
    std::strcpy(options.user.photo_file, not_a_picture.c_str());
    PicturesReloadUserPhoto(0, 1);
    EXPECT_FALSE(PicturesUserPicOk(0));
    EXPECT_EQ(PicturesGetUserPic(0), nullptr);
    EXPECT_STREQ(pictures_state.user_last_paths[0], "");
    options.user.photo_file[0] = 0;
    PicturesReloadUserPhoto(0, 0);
    EXPECT_FALSE(PicturesUserPicOk(0));
    PicturesReloadUserPhoto(2, 0);
    EXPECT_TRUE(log.Has("PicturesReloadUserPhoto", "Invalid num 2"));
  }

  // On buttons: the picture, or none.
  MuiResetAll();
  MuiStartup();
  int box = MuiAddNewScreenBox(10, 10, 74, 74, nullptr);
  PicturesLoadCompOpponentToButton(3, box);
  EXPECT_EQ(mui_pic_ptrs[box], PicturesGetCompPic(3));
  {
    LogCapture log;
    PicturesLoadCompOpponentToButton(30, box);
    EXPECT_TRUE(log.Has("PicturesLoadCompOpponentToButton", "Invalid comp_opp 30"));
    EXPECT_EQ(mouse_box[box].picture_mode, 0);
  }
  PicturesLoadUserPhotoToButton(1, box);
  EXPECT_EQ(mui_pic_ptrs[box], PicturesGetUserPic(1));
  PicturesLoadUserPhotoToButton(0, box);
  EXPECT_EQ(mouse_box[box].picture_mode, 0) << "photo 0 is not loaded";
  MuiShutdown();
  MuiResetAll();

  // The logo over the demo: at x 20 a quarter of the time, 280 half, 540 a quarter.
  ASSERT_TRUE(pictures_state.logo.created);
  srand(7);
  std::array<int, 3> seen = {};
  for (int i = 0; i < 800; i++) {
    PicturesDrawTollbrook(1);
    PicturesDrawTollbrook(0);
    EXPECT_EQ(pictures_state.logo_y, 20);
    seen[pictures_state.logo_x == 20 ? 0 : pictures_state.logo_x == 280 ? 1 : 2]++;
  }
  EXPECT_NEAR(seen[0], 200, 60);
  EXPECT_NEAR(seen[1], 400, 70);
  EXPECT_NEAR(seen[2], 200, 60);
  EXPECT_EQ(seen[0] + seen[1] + seen[2], 800);

  PicturesExit();
  EXPECT_EQ(PicturesGetCompPic(0), nullptr);
  EXPECT_FALSE(PicturesUserPicOk(1));
  game_type = GAME_TYPE_NONE;
}

// With the callbacks' upward table empty the slots run on the game alone: the
// level question and the menus' end are skipped, the menus count as showing an
// ordinary screen, and the frame behind them is the game's.
TEST_F(CallbacksGl, AnEmptyTableRunsTheSlotsOnTheGameAlone) {
  ASSERT_TRUE(GameFrameCreateGraphics());
  GameFrameSetPosition();
  GameSetCalls(nullptr);
  options.level_asked = 0;
  options.statsbar_mode = 0;
  GameAfterIntro();
  GamePostResolutionChangeCB();
  EXPECT_EQ(GameTickMuiOff(), 1);
  EXPECT_EQ(GameTickMuiOn(), 1);
  ClearBlue();
  GameRenderMuiOn();
  GameRenderMuiOnPostMui();
  EXPECT_GT(Drawn(TestGlReadWindow(), 0, kW, 0, kH), kW * kH / 4) << "the board behind the menus";
  GameLeaveMenus();
  GameFrameDestroyGraphics();
}

// The menus' frame by the kind of screen shown: the credits draw before Mui and
// again as the overlay after it, the replay player before Mui, the league table
// after it; any other screen draws none of them.
TEST_F(CallbacksGl, TheMenusFrameDrawsTheScreensOwnPartsByItsKind) {
  ASSERT_TRUE(GameFrameCreateGraphics());
  GameFrameSetPosition();
  static int kind, credits, replays, tables;
  _GameCalls calls;
  calls.screen_kind = [] { return kind; };
  calls.credits_render = [] { credits++; };
  calls.replay_render = [] { replays++; };
  calls.league_table_render = [](char reset) { tables += reset ? 100 : 1; };
  GameSetCalls(&calls);
  struct Case {
    int kind;
    int credits, replays, tables;
  } cases[] = {{GAME_MENU_SCREEN_CREDITS, 2, 0, 0},
               {GAME_MENU_SCREEN_REPLAY, 0, 1, 0},
               {GAME_MENU_SCREEN_LEAGUE_TABLE, 0, 0, 1},
               {GAME_MENU_SCREEN_OTHER, 0, 0, 0},
               {GAME_MENU_SCREEN_STATSBAR, 0, 0, 0}};
  for (const Case& c : cases) {
    kind = c.kind;
    credits = replays = tables = 0;
    GameRenderMuiOn();
    GameRenderMuiOnPostMui();
    EXPECT_EQ(credits, c.credits) << c.kind;
    EXPECT_EQ(replays, c.replays) << c.kind;
    EXPECT_EQ(tables, c.tables) << c.kind << ": the table drawn without a reset";
  }
  GameSetCalls(nullptr);
  GameFrameDestroyGraphics();
}

// Photo 1 of a network game comes from the opponent: a large picture is read
// at a reduced scale, no side above the photo side, and shown once read.
TEST_F(CallbacksGl, TheNetworkOpponentsPhotoIsReadReduced) {
  const std::string dir = TestMakeTempDir("received");
  std::vector<uint8_t> rgb(static_cast<size_t>(4096) * 2048 * 3, 0);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 220;
  const std::string file = dir + "/MpOpponentPic_client.jpg";
  ASSERT_TRUE(ImageWriteFile(file, ImageEncodeJpeg(4096, 2048, 3, rgb.data(), 80, true)));
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", file.c_str());
  game_type = GAME_TYPE_NETWORK;
  PicturesReloadUserPhoto(1, 0);
  WaitForPhotoRead();
  ASSERT_TRUE(PicturesUserPicOk(1));
  const _ComGlDxTexture* t = PicturesGetUserPic(1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->image.width, COM_GL_MAX_PHOTO_SIDE);
  EXPECT_EQ(t->image.height, COM_GL_MAX_PHOTO_SIDE / 2);
  EXPECT_TRUE(t->image.uploaded);
  EXPECT_GT(t->image.pixels[0], 180);
  EXPECT_STREQ(pictures_state.user_last_paths[1], file.c_str());
  game_type = GAME_TYPE_NONE;
}

// The opponent's photo is read off the main thread, one at a time: a load asked
// for during a read is ignored, the picture shows once read, and a read left
// running is waited for when the pictures go.
TEST_F(CallbacksGl, ANewOpponentPhotoDuringAReadIsIgnored) {
  static std::atomic<bool> hold;
  static std::atomic<int> reads;
  hold = true;
  reads = 0;
  PicturesSetPhotoReader([](const char* file, _ComGlTextureImage* image) -> char {
    reads++;
    while (hold) usleep(1000);
    return ComGlLoadImageReadPhoto(file, CM_TEXTURE_FILE_JPEG, COM_GL_MAX_PHOTO_SIDE, image);
  });
  const std::string dir = TestMakeTempDir("reads");
  const std::string first = dir + "/first.bmp", second = dir + "/second.bmp";
  const std::vector<uint8_t> red(8 * 8 * 3, 200);
  ASSERT_TRUE(ImageWriteFile(first, ImageEncodeBmp24(8, 8, red.data())));
  ASSERT_TRUE(ImageWriteFile(second, ImageEncodeBmp24(16, 16, std::vector<uint8_t>(16 * 16 * 3, 9).data())));
  game_type = GAME_TYPE_NETWORK;
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", first.c_str());
  PicturesReloadUserPhoto(1, 0);
  EXPECT_TRUE(PicturesPhotoLoading());
  EXPECT_FALSE(PicturesUserPicOk(1));
  EXPECT_EQ(PicturesGetUserPic(1), nullptr);
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", second.c_str());
  PicturesReloadUserPhoto(1, 0);
  hold = false;
  WaitForPhotoRead();
  ASSERT_TRUE(PicturesUserPicOk(1));
  EXPECT_EQ(reads, 1);
  EXPECT_STREQ(pictures_state.user_last_paths[1], first.c_str());
  EXPECT_EQ(PicturesGetUserPic(1)->image.width, 8);

  // Once the read is over the next photo is read.
  PicturesReloadUserPhoto(1, 0);
  WaitForPhotoRead();
  EXPECT_EQ(reads, 2);
  EXPECT_STREQ(pictures_state.user_last_paths[1], second.c_str());

  // A read still running when the graphics go is waited for and dropped.
  hold = true;
  std::snprintf(mp_opp_pic_file, sizeof mp_opp_pic_file, "%s", first.c_str());
  PicturesReloadUserPhoto(1, 0);
  EXPECT_TRUE(PicturesPhotoLoading());
  std::thread release([] {
    usleep(20000);
    hold = false;
  });
  PicturesFreeAll();
  release.join();
  EXPECT_FALSE(PicturesPhotoLoading());
  EXPECT_FALSE(PicturesUserPicOk(1));
  PicturesSetPhotoReader(nullptr);
  game_type = GAME_TYPE_NONE;
}

// What leaving the menus does: the menus end, the bar is redrawn, the game's
// viewport, and the music's volume by game type.
TEST_F(CallbacksGl, LeavingTheMenus) {
  static int ends;
  ends = 0;
  _GameCalls calls;
  calls.screens_end = [] { ends++; };
  GameSetCalls(&calls);
  StatsbarUpdateViewports();
  // A song plays (the player itself is the music's tests' business).
  options.music_on = 1;
  music_state.music_init = music_state.music_turned_on = music_state.song_playing = 1;
  options.music_menu_volume = 40;
  options.music_game_volume = 70;
  struct Case {
    uint32_t type;
    uint8_t in_game;
    float fade;
  } cases[] = {{GAME_TYPE_SINGLE, 1, 70}, {GAME_TYPE_SINGLE, 0, 0}, {GAME_TYPE_DEMO, 0, 40}, {GAME_TYPE_DEMO, 1, 40}};
  for (const Case& c : cases) {
    game_type = c.type;
    options.music_in_game = c.in_game;
    GameLeaveMenus();
    EXPECT_FLOAT_EQ(music_state.desired_fade, c.fade) << c.type << " " << int(c.in_game);
  }
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(sb_state.sb_needs_updating, 4);
  GLint vp[4];
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[3], main_viewport.h) << "status-bar mode 2: the game beside the bar";
  viewing_board = 1;
  GameLeaveMenus();
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[3], kH);
  viewing_board = 0;
  game_type = GAME_TYPE_NONE;
  music_state = {};
  MusicReset();
}

std::vector<std::string> opened;
char RecordOpen(const char* uri) {
  opened.push_back(uri);
  return 1;
}

TEST_F(CallbacksGl, TheHelpPageOfTheLanguage) {
  char (*kept_opener)(const char*) = cmw_open_document;
  cmw_open_document = RecordOpen;
  opened.clear();
  char kept_path[sizeof mac_resource_path];
  std::memcpy(kept_path, mac_resource_path, sizeof kept_path);
  std::snprintf(mac_resource_path, sizeof mac_resource_path, "/opt/Quill mere/resources");

  // In a window the page opens at once.
  run_windowed = 1;
  for (int language : {0, 1, 2}) {
    LangSetCurrentLanguage(static_cast<signed char>(language));
    MiscOpenHelp();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"file:///opt/Quill%20mere/resources/Help_E.html",
                                              "file:///opt/Quill%20mere/resources/Help_G.html",
                                              "file:///opt/Quill%20mere/resources/Help_F.html"}));
  for (const char* f : {"Help_E.html", "Help_F.html", "Help_G.html"}) EXPECT_TRUE(fs::exists(f)) << f;

  // In full screen it asks first, and opens only after the program has ended.
  opened.clear();
  ComEntryReset();
  ComMacEventsReset();
  run_windowed = 0;
  MuiResetAll();
  MiscOpenHelp();
  EXPECT_TRUE(MuiPopupIsOn());
  EXPECT_TRUE(opened.empty());
  MuiPopupEndSilently();
  MiscAfterOpenHelpPopup(0);
  EXPECT_EQ(cmw_after_exit_func, nullptr);
  EXPECT_EQ(cme_quit_main_loop, 0);
  MiscAfterOpenHelpPopup(MUI_POPUP_RESULT_OK);
  EXPECT_EQ(cme_quit_main_loop, 1);
  EXPECT_TRUE(opened.empty());
  ASSERT_NE(cmw_after_exit_func, nullptr);
  cmw_after_exit_func();
  EXPECT_EQ(opened.size(), 1u);

  ComEntryReset();
  ComMacEventsReset();
  MuiResetAll();
  LangSetCurrentLanguage(0);
  run_windowed = 1;
  std::memcpy(mac_resource_path, kept_path, sizeof kept_path);
  cmw_open_document = kept_opener;
}


char FailToOpen(const char* uri) {
  opened.push_back(uri);
  return 0;
}
// The opener's failures reported on a later frame: the pages in `failing`, once.
std::vector<std::string> failing;
char ReportFailure(char* target, int size) {
  if (failing.empty()) return 0;
  std::snprintf(target, static_cast<size_t>(size), "%s", failing.back().c_str());
  failing.pop_back();
  return 1;
}

// The page cannot be shown, because no opener could be started or because the
// one started reported an error later: the failure is logged and an alert
// names the page's file, so that the player can open it by hand.
TEST_F(CallbacksGl, AHelpPageThatCannotBeShownIsLoggedAndNamedInAnAlert) {
  char (*kept_opener)(const char*) = cmw_open_document;
  char (*kept_failed)(char*, int) = cmw_open_document_failed;
  cmw_open_document_failed = ReportFailure;
  char kept_path[sizeof mac_resource_path];
  std::memcpy(kept_path, mac_resource_path, sizeof kept_path);
  std::snprintf(mac_resource_path, sizeof mac_resource_path, "/opt/Quill mere/resources");
  run_windowed = 1;
  LangSetCurrentLanguage(1);
  const std::string uri = "file:///opt/Quill%20mere/resources/Help_G.html";

  for (bool started : {false, true}) {
    SCOPED_TRACE(started ? "failed later" : "not started");
    LogCapture log;
    cmw_open_document = started ? RecordOpen : FailToOpen;
    opened.clear();
    TestTakeAlerts();
    MiscOpenHelp();
    EXPECT_EQ(opened, std::vector<std::string>{uri});
    if (started) {
      ComWinPopupRunDeferred();
      EXPECT_TRUE(TestTakeAlerts().empty()) << "nothing to report while the opener runs";
      failing = {uri};
      ComWinPopupRunDeferred();
      EXPECT_TRUE(failing.empty());
    }
    EXPECT_TRUE(log.Has("ComWinOpenDocument", "Could not open <" + uri + ">")) << log.Text();
    const std::vector<TestAlert> alerts = TestTakeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find("/opt/Quill mere/resources/Help_G.html"), std::string::npos) << alerts[0].text;
    EXPECT_EQ(alerts[0].text.find("%20"), std::string::npos) << "the path, not the URI: " << alerts[0].text;
  }

  LangSetCurrentLanguage(0);
  std::memcpy(mac_resource_path, kept_path, sizeof kept_path);
  cmw_open_document_failed = kept_failed;
  cmw_open_document = kept_opener;
}

}  // namespace
