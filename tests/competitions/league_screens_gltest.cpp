// The league table, the schedule and the ladder drawn with the game's own
// button textures, font and scene: each screen's frame rows on their
// textures, the live game in the league's view, the cup over the table once the
// user has won, and screenshots for a person to look at.
#include "competitions/ladder_screen.h"
#include "competitions/league_schedule_screen.h"
#include "competitions/league_select_screen.h"
#include "competitions/league_table_screen.h"
#include "competitions/league_usergame_screen.h"
#include "core/com_frame_clock.h"
#include "game/cameras.h"
#include "game/pictures.h"
#include "game/reversi_mui_textures.h"
#include "game/reversi_scene.h"
#include "graphics/com_freetype.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_platform.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "tests/competitions/league_screens_fixture.h"
#include "tests/support/game_frame.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kFrameTex = 30, kBackTex = 31, kBack2Tex = 32;

class LeagueScreensGl : public LeagueScreensTest {
 protected:
  void SetUp() override {
    LeagueScreensTest::SetUp();
    ASSERT_NE(getcwd(cwd_, sizeof cwd_), nullptr);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
    ASSERT_TRUE(TestGlWindowOpenForModels(640, 480));
    static const _MuiPlatformSeams quiet = {};
    MuiSetPlatformSeams(&quiet);
    MuiTexturesPre3dInit();
    MuiPre3dInit();
    ReversiMuiTexturesPre3dInit();
    ComFreeTypeResetState();
    options.current_board_design = 0;
    options.current_camera = 2;
    RenderReset();
    RenderSetCalls(nullptr);
    ASSERT_EQ(GameFrameCreateGraphics(), 1);
    PicturesInit();
    PicturesLoadAll();
    MuiSetFreeTypeFont(&mui_ft_font);
    GameFrameSetPosition();
    MuiStartup();
    n3d_per_second = 0.02f;
    cup_rot = 0;
    LeagueTableRender(1);
  }
  void TearDown() override {
    user_won_league = 0;
    MuiShutdown();
    LeagueTableRender(1);
    ComGlXfileRelease(LEAGUE_CUP_MODEL);
    MuiSetFreeTypeFont(nullptr);
    PicturesFreeAll();
    GameFrameDestroyGraphics();
    ComFreeTypeResetState();
    RenderSetCalls(nullptr);
    RenderReset();
    TestGlWindowCloseForModels();
    ASSERT_EQ(chdir(cwd_), 0);
    LeagueScreensTest::TearDown();
  }

  // A frame as the game draws it on a league screen: the background, the live
  // game in the league's view, the menus over the whole window, then the cup.
  // near: what was drawn before the cup left the nearest depth everywhere.
  static std::vector<uint8_t> Frame(bool live_game, bool near = false) {
    ComGlMiscSetViewportFullScreen();
    ComGlMiscSetClearColour(0.05f, 0.08f, 0.1f);
    ComGlMiscClearScreenAndDepthBuffers();
    if (live_game) {
      ComGlMiscSetViewportToViewportStruct(&league_viewport);
      ComGlMiscSetPerspectiveAspect((float)league_viewport.w / (float)league_viewport.h, 0);
      GameUpdateCamera();
      glEnable(GL_DEPTH_TEST);
      RenderMain();
      ComGlMiscSetViewportFullScreen();
    }
    MuiRender();
    MuiRenderAlwaysOnTop();
    ComGlMiscSetPerspectiveAspect(640.0f / 480.0f, 0);
    GameUpdateCamera();
    glEnable(GL_DEPTH_TEST);
    if (near) {
      glClearDepth(0);
      glClear(GL_DEPTH_BUFFER_BIT);
      glClearDepth(1);
    }
    LeagueTableRender(0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return TestGlReadWindow();
  }
  static _ComGlDxTexture* Tex(int num) { return MuiTexturesGetTextureFromNum(num, 0); }
  static _ComGlDxTexture* Face(int box) { return mui_bitmap[box].state_tex[0]; }
  // Pixels of a rectangle (window pixels) that differ between two frames.
  static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        const size_t i = 3 * (static_cast<size_t>(y) * 640 + x);
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24) n++;
      }
    return n;
  }

 private:
  char cwd_[1024];
};

TEST_F(LeagueScreensGl, TheTableWithTheLiveGameAndTheCup) {
  NewLeague({0, 3, 7, 12, 18}, 1, 3);
  lplayer[2].won = 2;
  lplayer[0].won = 1;
  lplayer[0].lost = 1;
  lplayer[0].played = lplayer[2].played = 2;
  lvars.current_match = 1;
  rec.current = kTable;
  CreateLeagueTableMuiBoxes();
  LeagueTableStartingCB();
  const _LeagueMatch& m = lmatch[1];
  for (int e = 0; e < 5; e++) {
    const bool playing = e == m.side_entrant[0] || e == m.side_entrant[1];
    EXPECT_EQ(Face(muiLeagueTableRow1 + lplayer[e].position), Tex(playing ? kFrameTex : kBackTex)) << e;
  }
  EXPECT_EQ(Face(muiLeagueTableFlagFrame1), Tex(kBack2Tex));
  for (int k = 5; k < 8; k++) EXPECT_FALSE(Shown(muiLeagueTableRow1 + k));
  const std::vector<uint8_t> with_game = Frame(true);
  TestGlSaveScreenshot("league_table");
  const std::vector<uint8_t> without = Frame(false);
  // The live game fills its view and stays inside it.
  const _ComGlDxViewport& v = league_viewport;
  EXPECT_GT(Differing(with_game, without, v.x, v.y, v.x + v.w, v.y + v.h), v.w * v.h / 10);
  EXPECT_EQ(Differing(with_game, without, 0, 30, 320, 400), 0);

  // The user has won: the cup turns over the table.
  lplayer[0].won = 3;
  lvars.current_match = lvars.num_matches;
  LeagueCalcLeagueWinner();
  ASSERT_EQ(user_won_league, 1);
  LeagueTableUpdateCB();
  EXPECT_EQ(Face(muiLeagueTableRow1), Tex(kBackTex));
  const std::vector<uint8_t> cup = Frame(true);
  EXPECT_EQ(league_cup_loaded, 1);
  EXPECT_FLOAT_EQ(cup_rot, 15.0f * n3d_per_second);
  // Bowl, handles, stem and foot gilded; the stand keeps its colour under a grey highlight.
  ASSERT_EQ(ComGlXfileGetNumParts(LEAGUE_CUP_MODEL), 5);
  for (int part = 0; part < 5; part++) {
    _ComMaterial m{};
    ASSERT_TRUE(ComGlXfileGetPartMaterial(LEAGUE_CUP_MODEL, part, &m));
    const bool gold = part < 4;
    EXPECT_FLOAT_EQ(m.diffuse[2], gold ? 0.22648f : 0.06f) << part;
    EXPECT_FLOAT_EQ(m.specular[2], gold ? 0.366065f : 0.9f) << part;
    EXPECT_FLOAT_EQ(m.power, gold ? 51.2f : 64.0f) << part;
  }
  TestGlSaveScreenshot("league_table_cup");
  // The cup lies in front of everything drawn before it (held still to compare).
  n3d_per_second = 0;
  EXPECT_EQ(Differing(Frame(false, true), Frame(false), 0, 0, 640, 480), 0);
  user_won_league = 0;
  const std::vector<uint8_t> no_cup = Frame(true);
  EXPECT_GT(Differing(cup, no_cup, 0, 0, 640, 480), 200);
}

TEST_F(LeagueScreensGl, WithoutTheCupModelNothingTurnsAndNothingIsTriedAgain) {
  NewLeague({0, 3, 7}, 1, 1);
  rec.current = kSchedule;
  CreateLeagueScheduleMuiBoxes();
  LeagueScheduleStartingCB();
  user_won_league = 1;
  char here[1024];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(TestMakeTempDir("no_cup").c_str()), 0);
  const std::vector<uint8_t> first = Frame(false);
  EXPECT_EQ(league_cup_loaded, 2);
  ASSERT_EQ(chdir(here), 0);
  // Not tried again until the graphics are made anew, even with the file back.
  const std::vector<uint8_t> second = Frame(false);
  EXPECT_EQ(league_cup_loaded, 2);
  EXPECT_EQ(cup_rot, 0.0f);
  EXPECT_EQ(Differing(first, second, 0, 0, 640, 480), 0);
  LeagueTableRender(1);
  Frame(false);
  EXPECT_EQ(league_cup_loaded, 1);
}

TEST_F(LeagueScreensGl, TheScheduleMarksTheCurrentMatch) {
  NewLeague({0, 2, 5, 9, 13, 17, 21}, 1, 3);
  for (int i = 0; i < 10; i++) {
    lmatch[i].wins[i % 2] = 2;
    lmatch[i].wins[1 - i % 2] = i % 3 == 0 ? 1 : 0;
  }
  lmatch[10].wins[0] = 1;
  lvars.current_match = 10;
  LeagueScheduleEnsureViewingCurrentGame();
  ASSERT_EQ(lvars.schedule_top, 8);
  rec.current = kSchedule;
  CreateLeagueScheduleMuiBoxes();
  LeagueScheduleStartingCB();
  for (int k = 0; k < 8; k++) EXPECT_EQ(Face(muiLeagueScheduleRow1 + k), Tex(k == 2 ? kFrameTex : kBackTex)) << k;
  EXPECT_TRUE(Active(muiLeagueSchedulePrevScreen));
  EXPECT_TRUE(Active(muiLeagueScheduleNextScreen));
  const std::vector<uint8_t> shown = Frame(true);
  TestGlSaveScreenshot("league_schedule");
  // The live view runs down under the status strip.
  const _ComGlDxViewport& v = league_viewport;
  EXPECT_EQ(v.y + v.h, 403);
  const std::vector<uint8_t> without = Frame(false);
  EXPECT_GT(Differing(shown, without, v.x, v.y, v.x + v.w, v.y + v.h), v.w * v.h / 10);

  // The match is decided: its row loses the frame, the next match's row takes it.
  lmatch[10].wins[0] = 2;
  lvars.current_match = 11;
  LeagueScheduleUpdateCB();
  for (int k = 0; k < 8; k++) EXPECT_EQ(Face(muiLeagueScheduleRow1 + k), Tex(k == 3 ? kFrameTex : kBackTex)) << k;
}

TEST_F(LeagueScreensGl, TheLadderAroundAUserHalfWayUp) {
  options.computer_level = 2;
  _LadderRecord& r = *LadderGetCurrentRecord();
  r.rung_level = CompPlayersGetLevel(11, 2);
  r.opponent = 12;
  r.user_wins = 1;
  options.user.levels[0] = r.rung_level;
  std::snprintf(options.user.country, sizeof options.user.country, "England");
  rec.current = kLadder;
  game_type = GAME_TYPE_LADDER;
  CreateLadderMuiBoxes();
  LadderStartingCB();
  ASSERT_EQ(ld_user_comp_pos, 11);
  EXPECT_EQ(ld_user_id, 2);
  EXPECT_EQ(Face(ld_frame_id[2]), Tex(kBackTex));
  EXPECT_EQ(Face(ld_frame_id[1]), Tex(kBack2Tex));
  // A challenge: the bracket joins the user's row to the row above.
  EXPECT_EQ(Rect(muiLadderLinkA), (std::array<int, 4>{379, 160, 405, 170}));
  EXPECT_EQ(Rect(muiLadderLinkC), (std::array<int, 4>{379, 232, 405, 242}));
  // The rows carry the opponents' pictures.
  EXPECT_NE(mouse_box[ld_photo_id[0]].picture_mode, 0);
  Frame(false);
  TestGlSaveScreenshot("ladder");
}

TEST_F(LeagueScreensGl, TheSelectAndUserGameScreens) {
  NewLeague({0, 3, 7}, 1, 3);
  std::snprintf(ldata[4].name, sizeof ldata[4].name, "Winter Cup");
  ldata[4].board_type = 5;
  ldata[4].difficulty = 1;
  league_in_progress = 1;
  league_save_slot = 4;
  rec.current = kTable;
  LeagueSave();
  league_in_progress = 0;
  CreateLeagueSelectMuiBoxes();
  LeagueSelectStartingCB();
  EXPECT_EQ(Text(muiLeagueSelectSlot1Name + 4), "Winter Cup");
  Frame(false);
  TestGlSaveScreenshot("league_select");

  LeagueReset();
  NewLeague({0, 3, 7}, 1, 3);
  for (int i = 0; i < lvars.num_matches; i++)
    if (lmatch[i].side_entrant[0] == 0 || lmatch[i].side_entrant[1] == 0) {
      lvars.current_match = i;
      break;
    }
  lmatch[lvars.current_match].wins[0] = 1;
  game_over = 1;
  std::snprintf(win_string, sizeof win_string, "Ada Wins 36 - 28");
  std::snprintf(options.user.country, sizeof options.user.country, "England");
  options.user.levels[0] = CompPlayersGetLevel(9, options.computer_level);
  rec.current = kUsergame;
  CreateLeagueUsergameMuiBoxes();
  LeagueUsergameStartingCB();
  for (int i = 0; i < 20; i++) LeagueUsergameTickCB();
  Frame(false);
  TestGlSaveScreenshot("league_usergame");
  EXPECT_EQ(Text(muiLeagueUsergamePlay), "start Second game");
}

}  // namespace
