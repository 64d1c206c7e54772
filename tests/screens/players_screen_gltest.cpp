// The Players screen in Singles, Two Players and Demo and the in-game menu,
// drawn over the game's scene with the game's button pictures and font, read
// back and saved as screenshots for a person to look at.
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "game/pictures.h"
#include "game/players_options.h"
#include "game/reversi_mui_textures.h"
#include "game/reversi_scene.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_picture.h"
#include "mui/mui_platform.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "screens/in_game.h"
#include "screens/players_screen.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/support/game_frame.h"
#include "tests/support/test_gl.h"
#include "tools/common/image_write.h"

#include <GL/gl.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class PlayersLook : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    if (HasFatalFailure()) return;
    options.current_board_design = 0;
    options.current_camera = 2;
    RenderReset();
    RenderSetCalls(nullptr);
    ASSERT_EQ(GameFrameCreateGraphics(), 1);
    GameFrameSetPosition();
    n3d_per_second = 0.02f;
    snprintf(options.user.first_name, sizeof options.user.first_name, "Ada");
    snprintf(options.user.last_name, sizeof options.user.last_name, "Lovell");
    snprintf(options.user.country, sizeof options.user.country, "Wales");
    options.user.levels[0] = 0.4f;
    CompPlayersInit();
    MuiResetAll();
    static const _MuiPlatformSeams quiet = {};
    MuiSetPlatformSeams(&quiet);
    MuiTexturesPre3dInit();
    MuiPre3dInit();
    ReversiMuiTexturesPre3dInit();
    MuiSetFreeTypeFont(&mui_ft_font);
    ASSERT_EQ(MuiStartup(), 1);
    PlayersScreenReset();
    PicturesInit();
    PicturesLoadAll();  // the opponents' portraits and the user's photo
  }
  void TearDown() override {
    MuiShutdown();
    PicturesFreeAll();
    MuiSetFreeTypeFont(nullptr);
    MuiResetAll();
    MuiSetPlatformSeams(nullptr);
    mouseui_on = 0;
    RenderSetCalls(nullptr);
    RenderReset();
    GameFrameDestroyGraphics();
    GameGlTest::TearDown();
  }
  // The scene, then the boxes over it, read back.
  static std::vector<uint8_t> Frame(bool boxes = true) {
    Render();
    if (boxes) {
      MuiRender();
      MuiRenderAlwaysOnTop();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return TestGlReadWindow();
  }
  // Pixels of a box's rectangle (640 x 480 window: virtual units are pixels)
  // that the boxes changed.
  static int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int id) {
    const _MouseBox& m = mouse_box[id];
    int n = 0;
    for (int y = m.y1; y <= m.y2; y++)
      for (int x = m.x1; x <= m.x2; x++) {
        const uint8_t* p = &a[3 * (static_cast<size_t>(y) * kW + x)];
        const uint8_t* q = &b[3 * (static_cast<size_t>(y) * kW + x)];
        n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24;
      }
    return n;
  }
  static int Area(int id) { return (mouse_box[id].w + 1) * (mouse_box[id].h + 1); }
};

TEST_F(PlayersLook, TheScreenOfEachGameType) {
  std::vector<uint8_t> scene = Frame(false);
  struct Case {
    uint32_t type;
    const char* shot;
  } cases[] = {{GAME_TYPE_SINGLE, "players_singles"}, {GAME_TYPE_TWO_PLAYERS, "players_two_players"},
               {GAME_TYPE_DEMO, "players_demo"}};
  snprintf(options.two_players.opponent_first_name, 18, "Player 2");
  // The second player's photo, read before the screen opens.
  const std::string photo = TestMakeTempDir("photo") + "/opponent.bmp";
  ASSERT_TRUE(ImageWriteFile(photo, ImageEncodeBmp24(8, 8, std::vector<uint8_t>(8 * 8 * 3, 200).data())));
  snprintf(options.opponent.photo_file, sizeof options.opponent.photo_file, "%s", photo.c_str());
  game_type = GAME_TYPE_TWO_PLAYERS;
  PicturesReloadUserPhoto(1, 0);
  for (int i = 0; i < 5000 && PicturesPhotoLoading(); i++) usleep(1000);
  ASSERT_TRUE(PicturesUserPicOk(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    GameFrameSetPosition();
    game_type = c.type;
    game_over = c.type == GAME_TYPE_DEMO;
    snprintf(win_string, sizeof win_string, "%s", "Computer 1 wins 36 to 28");
    options.singles.wins1 = 3;
    options.singles.wins2 = 2;
    CreatePlayersMuiBoxes();
    PlayersStartingCB();
    MuiBoxesCreated();
    for (int i = 0; i < 10; i++) PlayersTickCB();
    std::vector<uint8_t> shown = Frame();
    EXPECT_FALSE(TestGlSaveScreenshot(c.shot).empty());
    // The frames, the buttons and the strength bars are drawn over the scene.
    for (int id : {muiPlayersPl1Frame, muiPlayersPl2Frame, muiPlayersStart, muiPlayersSwapColours,
                   muiPlayersBoardType})
      EXPECT_GT(Changed(shown, scene, id), Area(id) / 3) << id;
    EXPECT_GT(Changed(shown, scene, muiPlayersLevel2), 0);
    // Panel 2 shows a computer's portrait, or the second player's photo.
    EXPECT_NE(mouse_box[muiPlayersPhoto2].picture_mode, 0);
    EXPECT_EQ(mui_pic_ptrs[muiPlayersPhoto2] == PicturesGetUserPic(1), c.type == GAME_TYPE_TWO_PLAYERS);
    if (c.type == GAME_TYPE_DEMO) {
      EXPECT_GT(Changed(shown, scene, muiPlayersLastGameText), Area(muiPlayersLastGameText) / 3);
    }
  }
}

TEST_F(PlayersLook, TheInGameMenuOverAGame) {
  std::vector<uint8_t> scene = Frame(false);
  CreateInGameMuiBoxes();
  InGameStartingCB();
  MuiBoxesCreated();
  ASSERT_EQ(MuiGetActiveState(muiInGameUndo), 1);
  std::vector<uint8_t> shown = Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("in_game_menu").empty());
  for (int id : {muiInGameUndo, muiInGameMainMenu, muiInGameResume})
    EXPECT_GT(Changed(shown, scene, id), Area(id) / 2) << id;
  // Away from the three buttons the game shows through.
  const size_t corner = 3 * (20 * kW + 20);
  EXPECT_EQ(shown[corner], scene[corner]);
  EXPECT_EQ(shown[corner + 1], scene[corner + 1]);
}

}  // namespace
