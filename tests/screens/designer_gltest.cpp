// The board list and the board designer in a real context over the game's
// scene, with the game's textures and font: the screens drawn over the board
// of the design and saved as screenshots for a person to look at, a change in
// the designer seen on the board at once, and the board picture's size check
// with pictures of three sizes loaded by the game's readers.
#include "game/cameras.h"
#include "game/pictures.h"
#include "game/reversi_font.h"
#include "game/reversi_mui_textures.h"
#include "graphics/com_freetype.h"
#include "mui/mui.h"
#include "mui/mui_choice.h"
#include "mui/mui_platform.h"
#include "mui/mui_popup.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "screens/board_list.h"
#include "screens/board_scene.h"
#include "screens/designer.h"
#include "screens/picture_chooser.h"
#include "screens/screens.h"
#include "screens/user_details.h"
#include "shell/com_entry.h"
#include "tests/core/log_capture.h"
#include "tests/game/bad_pictures.h"
#include "tests/game/game_gl_fixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

class BoardScreensGl : public GameGlTest {
 protected:
  void SetUp() override {
    GameGlTest::SetUp();
    MuiResetAll();
    static const _MuiPlatformSeams quiet = {};
    MuiSetPlatformSeams(&quiet);
    MuiTexturesPre3dInit();
    MuiPre3dInit();
    ReversiMuiTexturesPre3dInit();
    ComFreeTypeResetState();
    mui_ft_font = {};
    ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
    BoardSceneSetSeams(nullptr);
    DesignerReset();
    ScreensSetUpperCalls(nullptr);
    ScreensInit();
    ASSERT_EQ(ReversiCreateGraphics(), 1);
    game_3d_is_setup = 1;
    // A design of the user's after the built-in ones.
    options.current_board_design = 7;
    options.num_board_designs = 8;
    BoardSetDefaultForNew();
    _BoardDesign& d = options.boards[7];
    snprintf(d.name, sizeof d.name, "Harbour");
    const float frame[3] = {0.45f, 0.22f, 0.08f}, board[3] = {0.1f, 0.35f, 0.45f}, grid[3] = {0.9f, 0.85f, 0.6f};
    memcpy(d.frame_colour, frame, sizeof frame);
    memcpy(d.board_colour, board, sizeof board);
    memcpy(d.grid_colour, grid, sizeof grid);
    d.board_transparent = 0;
    d.grid_width = 1;
    ASSERT_EQ(BoardSetupCurrent(), 1);
    ReversiNewGame(0, 0);
    options.current_camera = 2;
  }
  void TearDown() override {
    PicturesFreeAll();
    ScreensEnd();
    ScreensExit();
    MuiShutdown();
    ReversiFontDestroy(&mui_ft_font, 1, 0);
    MuiResetAll();
    ComFreeTypeResetState();
    GameGlTest::TearDown();
  }
  // The scene of the design, then the menus over it; read back.
  static std::vector<uint8_t> Frame(bool menus = true) {
    glViewport(0, 0, kW, kH);
    GameUpdateCamera();
    GameUpdateLights(2);
    DrawScene();
    if (menus) {
      MuiRender();
      MuiRenderAlwaysOnTop();
    }
    return TestGlReadWindow();
  }
  // Pixels of a rectangle (virtual units = window pixels, rows from the top) that differ.
  static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0, int x1,
                       int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        size_t i = 3 * (static_cast<size_t>(y) * kW + x);
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24) n++;
      }
    return n;
  }
  // A 24-bit BMP of w x h pixels in a soft gradient.
  static std::string WriteBmp(const std::string& dir, int w, int h) {
    const std::string path = dir + "/" + std::to_string(w) + "x" + std::to_string(h) + ".bmp";
    const int row = (w * 3 + 3) & ~3;
    const uint32_t data = static_cast<uint32_t>(row) * h, size = 54 + data;
    unsigned char head[54] = {'B', 'M'};
    auto put32 = [&](int at, uint32_t v) {
      for (int i = 0; i < 4; i++) head[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    head[26] = 1;
    head[28] = 24;
    put32(34, data);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    std::vector<unsigned char> line(row);
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) {
        line[3 * x] = static_cast<unsigned char>(120 + 100 * x / w);
        line[3 * x + 1] = static_cast<unsigned char>(90 + 60 * y / h);
        line[3 * x + 2] = 60;
      }
      out.write(reinterpret_cast<const char*>(line.data()), row);
    }
    return path;
  }
};

TEST_F(BoardScreensGl, TheBoardListOverTheBoard) {
  LogCapture log;
  ScreensStartScreen(screen_boards);
  ASSERT_EQ(ScreensGetCurrent(), screen_boards);
  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_FALSE(log.HasText("Could not load")) << log.Text();
  EXPECT_FALSE(TestGlSaveScreenshot("board_list").empty());
  std::vector<uint8_t> scene = Frame(false);
  for (int id : {muiBoardFrame1, muiBoardCurrent, muiBoardNew, muiBoardRandomGame}) {
    const _MouseBox& b = mouse_box[id];
    EXPECT_GT(Differing(shown, scene, b.x1, b.y1, b.x2, b.y2), b.w * b.h / 3) << id;
  }
}

TEST_F(BoardScreensGl, TheDesignerOverTheBoardAndAChangeSeenAtOnce) {
  LogCapture log;
  ScreensStartScreen(screen_boards);
  ScreensGoto(screen_design);
  ASSERT_EQ(ScreensGetCurrent(), screen_design);
  std::vector<uint8_t> board = Frame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_FALSE(TestGlSaveScreenshot("designer_board").empty());
  MuiChoiceSetSel(muiDesignEdit, DESIGN_EDIT_GRID, 1);
  std::vector<uint8_t> grid = Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("designer_grid").empty());
  // The column changed; the top bar stayed.
  EXPECT_GT(Differing(board, grid, 394, 80, 638, 197), 1000);
  EXPECT_EQ(Differing(board, grid, 0, 0, 190, 25), 0);
  MuiChoiceSetSel(muiDesignEdit, DESIGN_EDIT_PIECES, 1);
  Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("designer_pieces").empty());
  MuiChoiceSetSel(muiDesignEdit, DESIGN_EDIT_LIGHTS, 1);
  Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("designer_lights").empty());

  // The frame model chosen: the board behind the menus is another at once.
  MuiChoiceSetSel(muiDesignEdit, DESIGN_EDIT_BOARD, 1);
  std::vector<uint8_t> before = Frame(false);
  MuiChoiceSetSel(muiDesignFrameModel, 3, 1);
  std::vector<uint8_t> after = Frame(false);
  EXPECT_EQ(options.boards[7].frame_model, 3);
  EXPECT_GT(Differing(before, after, 0, 30, 390, 480), 500);
  EXPECT_FALSE(log.HasText("Could not load")) << log.Text();
}

TEST_F(BoardScreensGl, TheBoardPicturesSizeCheck) {
  const std::string dir = TestMakeTempDir("board_pictures");
  ScreensStartScreen(screen_boards);
  ScreensGoto(screen_design);
  options.boards[7].board_texture_type = BOARD_TEX_FILE;
  struct Case {
    int w, h;
    int loaded;
    bool warned;
  } cases[] = {{200, 200, 256, false}, {150, 150, 128, true}, {1600, 1200, 2048, true}};
  for (const Case& c : cases) {
    const std::string path = WriteBmp(dir, c.w, c.h);
    snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", path.c_str());
    DesignBoardAfterBrowseCB(1);
    EXPECT_EQ(std::string(options.boards[7].board_texture_file), path);
    EXPECT_EQ(board_last_loaded_pic_size, c.loaded) << c.w;
    EXPECT_EQ(MuiPopupIsOn() != 0, c.warned) << c.w;
    if (c.w == 150) {
      Frame();
      EXPECT_FALSE(TestGlSaveScreenshot("designer_size_warning").empty());
    }
    if (MuiPopupIsOn()) MuiPopupClose(0);
  }
  // A file that is no picture: no texture, and no warning from an older size.
  const std::string bad = dir + "/broken.bmp";
  std::ofstream(bad) << "not a picture";
  snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", bad.c_str());
  LogCapture log;
  DesignBoardAfterBrowseCB(1);
  EXPECT_FALSE(MuiPopupIsOn());
  EXPECT_STREQ(mouse_box[muiDesignBoardFile].text[0], "broken.bmp");
}

// Pictures that do not load: the board is rebuilt
// with that part plain, the designer shows the chosen name, no size warning
// comes from an older picture, and nothing stops the game. A legal 8000 x 8000
// picture loads as 8192 and raises the size warning.
TEST_F(BoardScreensGl, APictureThatDoesNotLoadLeavesThePartPlainAndShowsItsName) {
  const std::string dir = TestMakeTempDir("bad_board_pictures");
  ScreensStartScreen(screen_boards);
  ScreensGoto(screen_design);
  options.boards[7].board_texture_type = BOARD_TEX_FILE;
  const struct {
    std::string path;
    const char* shown;
  } cases[] = {{bad_pictures::Damaged(dir), "damaged.jpg"},
               {bad_pictures::TooWide(dir), "wide.jpg"},
               {bad_pictures::AtLongPath(dir), "good.jpeg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const uint32_t lists = com_gl_xfile[BOARD_MODEL].list_base;
    snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", c.path.c_str());
    LogCapture log;
    DesignBoardAfterBrowseCB(1);
    EXPECT_EQ(std::string(options.boards[7].board_texture_file), c.path);
    EXPECT_STREQ(mouse_box[muiDesignBoardFile].text[0], c.shown);
    EXPECT_FALSE(MuiPopupIsOn()) << "no size warning";
    EXPECT_NE(com_gl_xfile[BOARD_MODEL].list_base, lists) << "the board was rebuilt";
    _ComGlDxTexture* tex = nullptr;
    EXPECT_EQ(ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_SURFACE, &tex), 0);
    EXPECT_EQ(ComGlXfileGetNumParts(BOARD_PIECE_MODEL), 2);
    EXPECT_TRUE(log.HasText("untextured")) << log.Text();
    EXPECT_FALSE(log.HasText("STOP")) << log.Text();
    EXPECT_FALSE(cmw_after_exit_popup_on);
    Frame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  EXPECT_FALSE(TestGlSaveScreenshot("designer_board_picture_not_loaded").empty());

  // A damaged black-pieces picture: the pieces are loaded again, that face plain.
  MuiChoiceSetSel(muiDesignEdit, DESIGN_EDIT_PIECES, 1);
  options.boards[7].black_texture_type = BOARD_TEX_FILE;
  const std::string black = bad_pictures::Damaged(dir, "black.jpg");
  snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", black.c_str());
  {
    LogCapture log;
    DesignBlackAfterBrowseCB(1);
    EXPECT_EQ(std::string(options.boards[7].black_texture_file), black);
    EXPECT_STREQ(mouse_box[muiDesignBlackFile].text[0], "black.jpg");
    for (int model : {+BOARD_PIECE_MODEL, +BOARD_PIECE_MODEL_OPAQUE}) {
      EXPECT_EQ(ComGlXfileGetNumParts(model), 2);
      _ComGlDxTexture* tex = nullptr;
      EXPECT_EQ(ComXfileGetPartTextureP(model, PIECE_PART_BLACK, &tex), 0) << model;
    }
    EXPECT_EQ(log.Count("untextured"), 1) << log.Text();
    EXPECT_FALSE(cmw_after_exit_popup_on);
    Frame();
    EXPECT_FALSE(TestGlSaveScreenshot("designer_piece_picture_not_loaded").empty());
  }

  // 8000 x 8000 is legal: it loads, as 8192, and the size check warns.
  MuiChoiceSetSel(muiDesignEdit, DESIGN_EDIT_BOARD, 1);
  const std::string large = bad_pictures::Large(dir);
  snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", large.c_str());
  DesignBoardAfterBrowseCB(1);
  EXPECT_EQ(board_last_loaded_pic_size, 8192);
  EXPECT_TRUE(MuiPopupIsOn());
  if (MuiPopupIsOn()) MuiPopupClose(0);
  EXPECT_FALSE(cmw_after_exit_popup_on);
}

TEST_F(BoardScreensGl, TheUsersPhotoChosenShowsOnTheScreen) {
  const std::string dir = TestMakeTempDir("photos");
  ScreensStartScreen(screen_user_details);
  const std::string photo = WriteBmp(dir, 96, 128);
  snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", photo.c_str());
  UserDetailsPhotoAfterSetCB(1);
  EXPECT_EQ(std::string(options.user.photo_file), photo);
  EXPECT_NE(mouse_box[muiUserDetailsPhoto].picture_mode, 0);
  EXPECT_EQ(PicturesUserPicOk(0), 1);
  Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("user_details").empty());
  // A file that is no picture leaves the user without a photo.
  const std::string bad = dir + "/broken.jpg";
  std::ofstream(bad) << "not a picture";
  snprintf(d_picked_file_name, sizeof d_picked_file_name, "%s", bad.c_str());
  LogCapture log;
  UserDetailsPhotoAfterSetCB(1);
  EXPECT_EQ(mouse_box[muiUserDetailsPhoto].picture_mode, 0);
  EXPECT_EQ(PicturesUserPicOk(0), 0);
}

}  // namespace
