// The game's models and the boards of the designs under a real GL context,
// from the generated resource folder: every model loads with the parts the
// code relies on, the grid is painted into the surface the board model names,
// the scene light follows the design, and each built-in design is drawn with
// pieces on the board and in the holders through the game's own geometry,
// camera and lights. The pictures are saved for a person to look at
// (TestGlSaveScreenshot).
#include "game/board_geometry.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/game_models.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/com_gl_lights.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "tests/game/game_gl_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using BoardsGl = GameGlTest;

TEST_F(BoardsGl, TheGameModelsLoadWithThePartsTheCodeUses) {
  ASSERT_EQ(ReversiCreateGraphics(), 1);
  for (int m : {+MODEL_CURSOR, +MODEL_THINKING, +MODEL_THINKING2, +MODEL_MP_OPP_CURSOR, +MODEL_MARKER, +BOARD_HOLDER_MODEL})
    EXPECT_GE(ComGlXfileGetNumParts(m), 1) << m;
  EXPECT_GE(ComGlXfileGetNumParts(MODEL_LOGO), 2);
  EXPECT_EQ(ComGlXfileGetNumParts(MODEL_TITLE), 16);        // the bar, then 15 letters and discs
  EXPECT_EQ(ComGlXfileGetNumParts(MODEL_TITLE_PLAIN), 16);
  EXPECT_EQ(ci_tl.num_triangles, 4u);
  EXPECT_EQ(sb_tl.num_triangles, 2u);

  // Every frame and every piece of every resolution, through the designs.
  for (int design = 0; design < BOARD_NUM_BUILT_IN; design++) {
    SCOPED_TRACE(design);
    options.current_board_design = design;
    ASSERT_EQ(BoardSetupCurrent(), 1);
    EXPECT_EQ(ComGlXfileGetNumParts(BOARD_MODEL), 2);  // the frame and the playing surface
    _ComGlDxTexture* surface = nullptr;
    ASSERT_EQ(ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_SURFACE, &surface), 1);
    EXPECT_EQ(board_last_loaded_pic_size, std::max(surface->image.width, surface->image.height));
    EXPECT_GT(board_last_loaded_pic_size, 256);  // full resolution: the larger boards' margins
    for (int m : {+BOARD_PIECE_MODEL, +BOARD_PIECE_MODEL_OPAQUE}) EXPECT_EQ(ComGlXfileGetNumParts(m), 2);
  }
  for (int resolution = 0; resolution < 3; resolution++)
    for (int piece = 0; piece < 5; piece++) {
      options.piece_resolution = static_cast<uint8_t>(resolution);
      options.boards[0].piece_model = static_cast<uint8_t>(piece);
      options.current_board_design = 0;
      EXPECT_EQ(BoardLoadPieces(), 1) << resolution << "/" << piece;
      EXPECT_EQ(ComGlXfileGetNumParts(BOARD_PIECE_MODEL), 2);
    }
  // The small surface pictures.
  options.full_res_board_pictures = 0;
  options.current_board_design = 1;
  ASSERT_EQ(BoardSetupCurrent(), 1);
  EXPECT_GT(board_last_loaded_pic_size, 0);
  EXPECT_LT(board_last_loaded_pic_size, 512);
}

TEST_F(BoardsGl, ThePlainSurfaceGetsTheDesignsColourAndGrid) {
  options.current_board_design = 0;  // Green: plain surface, black grid at half opacity, spots, borders
  ASSERT_EQ(BoardSetupCurrent(), 1);
  _ComGlDxTexture* surface = nullptr;
  ASSERT_EQ(ComXfileGetPartTextureP(BOARD_MODEL, BOARD_PART_SURFACE, &surface), 1);
  const _ComGlTextureImage& image = surface->image;
  ASSERT_EQ(image.bpp, 32);
  int cell = image.width / 8;
  auto at = [&](int x, int y) { return image.pixels + (static_cast<size_t>(y) * image.width + x) * 4; };
  const uint8_t* inside = at(cell / 2, cell / 2 + cell);
  EXPECT_EQ(inside[0], 64);  // trunc(0.253 x 255)
  EXPECT_EQ(inside[1], 120);
  EXPECT_EQ(inside[2], 62);
  const uint8_t* line = at(3 * cell, cell / 2 + cell);
  EXPECT_EQ(line[1], 60);  // half of the colour
  const uint8_t* border = at(0, image.height / 2);
  EXPECT_EQ(border[0], 0);
  // The surface is drawn at the design's transparency.
  _ComMaterial m{};
  ASSERT_EQ(ComGlXfileGetPartMaterial(BOARD_MODEL, BOARD_PART_SURFACE, &m), 1);
  EXPECT_FLOAT_EQ(m.diffuse[3], 0.577f);
  ASSERT_EQ(ComGlXfileGetPartMaterial(BOARD_PIECE_MODEL, PIECE_PART_WHITE, &m), 1);
  EXPECT_FLOAT_EQ(m.diffuse[0], 1);  // white inverts black
  EXPECT_FLOAT_EQ(m.power, 73.886f);
}

TEST_F(BoardsGl, TheSceneLightFollowsTheDesign) {
  options.current_board_design = 6;  // Glass: a grey ambient light
  const _BoardDesign& d = options.boards[6];
  GameUpdateLights(2);
  EXPECT_EQ(ComGlLightsGetLightSystem(), 1);
  _ComLightsPointInfo light{};
  ComGlLightsGetPointLightAttributes(0, &light);
  for (int i = 0; i < 3; i++) {
    EXPECT_FLOAT_EQ(light.pos[i], d.light_position[i]);
    EXPECT_FLOAT_EQ(light.diffuse[i], d.light_colour[i]);
    EXPECT_FLOAT_EQ(light.specular[i], d.light_colour[i]);
    EXPECT_FLOAT_EQ(light.ambient[i], 0);
  }
  EXPECT_FLOAT_EQ(light.atten_constant, 1);
  EXPECT_FLOAT_EQ(light.atten_linear, 0);
  GLfloat ambient[4];
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
  EXPECT_NEAR(ambient[0], 0.142f, 1e-5f);

  // Mode 0 moves the light only.
  options.current_board_design = 0;
  GameUpdateLights(0);
  ComGlLightsGetPointLightAttributes(0, &light);
  EXPECT_FLOAT_EQ(light.pos[0], 7.073f);
  EXPECT_FLOAT_EQ(light.diffuse[1], d.light_colour[1]);  // still Glass's colour
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
  EXPECT_NEAR(ambient[0], 0.142f, 1e-5f);

  // The fade form scales the colours and leaves the position.
  options.current_board_design = 6;
  GameUpdateLightsWithFade(1, 0.5f, 0.1f);
  ComGlLightsGetPointLightAttributes(0, &light);
  EXPECT_FLOAT_EQ(light.diffuse[1], 0.992f * 0.5f);
  EXPECT_FLOAT_EQ(light.pos[0], 7.073f);
  glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
  EXPECT_NEAR(ambient[0], (0.1f + 0.142f) * 0.5f, 1e-5f);
}

TEST_F(BoardsGl, EachDesignWithPiecesOnTheBoardAndInTheHolders) {
  ReversiNewGame(0, 0);
  // A middle game: a few pieces of each colour, some taken from the holders.
  const int black[][2] = {{2, 3}, {3, 3}, {4, 4}, {5, 2}, {2, 5}};
  const int white[][2] = {{3, 4}, {4, 3}, {5, 5}, {3, 2}, {6, 4}};
  for (const auto& s : black) board_slot[s[0] * 10 + s[1]] = 0;
  for (const auto& s : white) board_slot[s[0] * 10 + s[1]] = 1;
  for (int i = 0; i < 6; i++) holder_slot[i] = holder_slot[HOLDER_SLOTS + i] = -1;
  options.current_camera = 2;
  for (int design = 0; design < BOARD_NUM_BUILT_IN; design++) {
    SCOPED_TRACE(design);
    options.current_board_design = design;
    ASSERT_EQ(BoardSetupCurrent(), 1);
    GameUpdateCamera();
    GameUpdateLights(2);
    DrawScene();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    std::vector<uint8_t> picture = TestGlReadWindow();
    std::string name = "design" + std::to_string(design) + "_" + options.boards[design].name;
    EXPECT_FALSE(TestGlSaveScreenshot(name.c_str()).empty());

    // Pieces show their faces: each white piece is brighter than each black one.
    int darkest_white = 765, brightest_black = 0;
    for (const auto& s : white) {
      _Vector3d p = grid_pos[s[0]][s[1]];
      p.z = piece_depth;
      darkest_white = std::min(darkest_white, BrightnessAt(p));
    }
    for (const auto& s : black) {
      _Vector3d p = grid_pos[s[0]][s[1]];
      p.z = piece_depth;
      brightest_black = std::max(brightest_black, BrightnessAt(p));
    }
    EXPECT_GT(darkest_white, brightest_black);
    // An opaque board covers the middle of the window (a glass one shows what
    // lies behind it); the corner shows the background.
    auto background = [&](int x, int y) {
      const uint8_t* p = &picture[(static_cast<size_t>(y) * kW + x) * 3];
      return p[0] == 31 && p[1] == 33 && p[2] == 41;
    };
    EXPECT_TRUE(background(0, 0));
    int covered = 0, samples = 0;
    for (int y = kH / 3; y < kH * 2 / 3; y += 7)
      for (int x = kW / 3; x < kW * 2 / 3; x += 7, samples++) covered += !background(x, y);
    if (!options.boards[design].board_transparent) {
      EXPECT_EQ(covered, samples);
    }
  }
}

}  // namespace
