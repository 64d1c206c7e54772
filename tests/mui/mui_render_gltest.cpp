// Drawing the boxes in a real context, with solid-colour state textures: each
// box shows the texture of its state, a standard arrow is added over its face,
// a box without bitmap and a hidden box leave the screen as it was, and a
// screen's own viewport lands on its window pixels.
#include <GL/gl.h>

#include <array>
#include <map>

#include "graphics/com_gl_misc.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_render.h"
#include "tests/mui/mui_gl_fixture.h"

namespace {

// Solid 8 x 8 textures, one colour per file name.
char SolidLoader(const char* file, char, char, int, _ComGlDxTexture* tex) {
  static const std::map<std::string, std::array<float, 3>> colours = {{"red", {1, 0, 0}},
                                                                      {"green", {0, 1, 0}},
                                                                      {"blue", {0, 0, 1}},
                                                                      {"grey", {0.5f, 0.5f, 0.5f}},
                                                                      {"white", {1, 1, 1}}};
  auto c = colours.find(file);
  if (c == colours.end()) return 0;
  int w = 8, h = 8;
  if (!ComGlTextureCreateEmptyTexture(&w, &h, 0, tex)) return 0;
  return ComGlTextureSetPartColour(tex, 0, 0, -1, -1, c->second[0], c->second[1], c->second[2], 1);
}

void LoadSolids(char) {
  MuiTexturesAddButton(MUI_STD_LEFT_ARROW, "Std Left Arrow", "white", -1, 1, 12, 12);
  MuiTexturesAddButton(30, "bmp_test", "red", 0, 0, 0, 0);
  MuiTexturesAddButton(30, "bmp_test", "green", 1, 0, 0, 0);
  MuiTexturesAddButton(30, "bmp_test", "blue", 2, 0, 0, 0);
  MuiTexturesAddButton(30, "bmp_test", "grey", 3, 0, 0, 0);
  MuiTexturesAddButton(31, "bmp_none", nullptr, -1, 0, 0, 0);
}

class RenderGl : public MuiGlTest {
 protected:
  void SetUp() override {
    MuiGlTest::SetUp();
    mui_textures_file_loader = SolidLoader;
    MuiTexturesSetLoadCB(LoadSolids);
    Start();
  }
  int Button(int x1, int y1, int x2, int y2, const char* bitmap) {
    int id = Box(x1, y1, x2, y2, CbA);
    MuiSetBitmap(id, bitmap);
    return id;
  }
  static void Frame() {
    ComGlMiscSetClearColour(0, 0, 0);
    ComGlMiscClearScreenAndDepthBuffers();
    MuiRender();
  }
};

using Rgb = std::array<int, 3>;

TEST_F(RenderGl, EachBoxShowsTheTextureOfItsState) {
  int normal = Button(20, 20, 120, 60, "bmp_test");
  int lit = Button(20, 80, 120, 120, "bmp_test");
  int held = Button(20, 140, 120, 180, "bmp_test");
  int off = Button(20, 200, 120, 240, "bmp_test");
  MuiSetActiveState(off, 0);
  int none = Button(200, 20, 300, 60, "bmp_none");
  int hidden = Button(200, 80, 300, 120, "bmp_test");
  MuiShowButton(hidden, 0);
  (void)normal;
  (void)none;

  Move(70, 160);
  Press();
  Frame();
  EXPECT_EQ(At(70, 40), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(70, 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(70, 160), (Rgb{0, 255, 0}));  // pressed (and highlighted)
  EXPECT_EQ(At(70, 220), (Rgb{127, 127, 127}));
  EXPECT_EQ(At(250, 40), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(250, 100), (Rgb{0, 0, 0}));
  Release();
  Move(70, 100);
  Frame();
  EXPECT_EQ(At(70, 100), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(70, 160), (Rgb{255, 0, 0}));
  EXPECT_EQ(MuiGetHighlighted(), lit);
  (void)held;
  EXPECT_EQ(ComGlMiscCheckGlError("RenderGl", "after the frame"), 1);
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
  TestGlSaveScreenshot("mui_states");
}

TEST_F(RenderGl, StandardArrowsAreAddedOverTheFace) {
  int id = Button(100, 300, 300, 330, "bmp_test");
  MuiSetArrowsState(id, 1, 0);
  Move(600, 400);
  Frame();
  // margin[1] = round(200 x 0.02) + 1 = 5; the arrow covers x 105..117, y 309..321.
  EXPECT_EQ(At(110, 315), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(102, 315), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(200, 315), (Rgb{255, 0, 0}));
  MuiSetActiveState(id, 0);
  MuiSetArrowsState(id, 1, 0);  // an inactive box drops its arrow marks
  Frame();
  EXPECT_EQ(At(110, 315), (Rgb{127, 127, 127}));
}

TEST_F(RenderGl, AScreensOwnViewportInWindowPixels) {
  WIDTH = 1280;
  HEIGHT = 960;
  ComScreenChangeViewportSize(100, 50, 200, 100);
  GLint v[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, v);
  EXPECT_EQ(v[0], 200);
  EXPECT_EQ(v[1], 960 - 100 - 200);  // GL counts from the bottom
  EXPECT_EQ(v[2], 400);
  EXPECT_EQ(v[3], 200);
  WIDTH = 640;
  HEIGHT = 480;
  ComGlMiscSetViewportFullScreen();
}

}  // namespace
