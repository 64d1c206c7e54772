// The chart kinds drawn by Mui's render in a real context: a progress bar in
// blocks over its background, the bar graph's three bars and its one full bar, a
// pie's slice over its rest and back discs, and a line graph's axes, ticks, line
// and labels; one frame with every kind (and a progress bar's text) is saved as a
// screenshot.
#include <GL/gl.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "graphics/com_gl_misc.h"
#include "mui/mui_charts.h"
#include "mui/mui_graph.h"
#include "mui/mui_render.h"
#include "tests/mui/mui_fixture.h"
#include "tests/support/game_font.h"
#include "tests/support/test_gl.h"
#include "tools/common/image_write.h"

namespace {

using Rgb = std::array<int, 3>;

const std::map<std::string, Rgb> kColours = {{"red", {255, 0, 0}},    {"green", {0, 255, 0}}, {"blue", {0, 0, 255}},
                                             {"grey", {128, 128, 128}}, {"white", {255, 255, 255}}};

// Solid 8 x 8 textures for the standard bar-graph parts, one colour per name.
char SolidLoader(const char* file, char, char, int, _ComGlDxTexture* tex) {
  auto c = kColours.find(file);
  if (c == kColours.end()) return 0;
  int w = 8, h = 8;
  if (!ComGlTextureCreateEmptyTexture(&w, &h, 0, tex)) return 0;
  return ComGlTextureSetPartColour(tex, 0, 0, -1, -1, c->second[0] / 255.0f, c->second[1] / 255.0f,
                                   c->second[2] / 255.0f, 1);
}

void LoadBarTextures(char) {
  MuiTexturesAddButton(MUI_STD_BARGRAPH1, "Std Bargraph 1", "red", -1, 1, 64, 64);
  MuiTexturesAddButton(MUI_STD_BARGRAPH2, "Std Bargraph 2", "green", -1, 1, 64, 64);
  MuiTexturesAddButton(MUI_STD_BARGRAPH3, "Std Bargraph 3", "blue", -1, 1, 64, 64);
}

class ChartsGl : public MuiTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(TestGlWindowOpen(640, 480));
    ComFreeTypeResetState();
    ASSERT_TRUE(GameFontCreate(TestResourceDir(), &font_));
  }
  static void TearDownTestSuite() {
    ComFreeTypeRelease(&font_);
    ComFreeTypeResetState();
    TestGlWindowClose();
  }
  void SetUp() override {
    MuiTest::SetUp();
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
    MuiProgressResetState();
    // The progress bar's six BMP files: red ends and a grey middle behind a bar
    // with green ends and white blocks.
    const std::string dir = TestMakeTempDir("progress");
    const char* colours[MUI_PROGRESS_NUM_TEXTURES] = {"red", "grey", "red", "green", "white", "green"};
    std::string paths[MUI_PROGRESS_NUM_TEXTURES];
    for (int k = 0; k < MUI_PROGRESS_NUM_TEXTURES; k++) {
      const Rgb c = kColours.at(colours[k]);
      std::vector<uint8_t> rgb;
      for (int i = 0; i < 64; i++) rgb.insert(rgb.end(), {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2])});
      paths[k] = dir + "/part" + std::to_string(k) + ".bmp";
      ASSERT_TRUE(ImageWriteFile(paths[k], ImageEncodeBmp24(8, 8, rgb.data())));
    }
    MuiProgressInitTextures(paths[0].c_str(), paths[1].c_str(), paths[2].c_str(), paths[3].c_str(),
                            paths[4].c_str(), paths[5].c_str());
    mui_textures_file_loader = SolidLoader;
    MuiTexturesSetLoadCB(LoadBarTextures);
    MuiSetStandardButtonBlendType(0);
    MuiSetFreeTypeFont(&font_);
    Start();
  }
  void TearDown() override {
    MuiShutdown();
    MuiProgressResetState();
    MuiTest::TearDown();
  }
  static Rgb At(int x, int y_top) {
    unsigned char px[3] = {0, 0, 0};
    glReadPixels(x, HEIGHT - 1 - y_top, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  static bool Near(Rgb got, Rgb want) {
    for (int c = 0; c < 3; c++)
      if (std::abs(got[c] - want[c]) > 3) return false;
    return true;
  }
  static void Frame() {
    ComGlMiscSetClearColour(0.1f, 0.1f, 0.4f);
    ComGlMiscClearScreenAndDepthBuffers();
    MuiRender();
  }
  // The boxes of every kind, at fixed places.
  int AddProgress() {
    int id = Box(20, 100, 220, 130);
    MuiProgressSetPos(id, 50);
    MuiProgressSetSizes(id, 10, 2, -1, -1, -1, -1);
    return id;
  }
  int AddBars() {
    int id = Box(300, 100, 402, 142);
    MuiBarGraphSetValues(id, 100, 50, 25);
    return id;
  }
  int AddPie() {
    int id = Box(450, 100, 550, 200);
    MuiPieReset(id);
    MuiPieSetValuesFloat(id, 1, 4);
    return id;
  }
  int AddGraph() {
    int id = Box(100, 250, 400, 400);
    MuiGraphReset(id);
    MuiGraphSetMarks(id, 0, 10, 6, 0, 100, 5);
    const float points[6] = {10, 60, 40, 90, 30, 70};
    for (int i = 0; i < 6; i++) MuiGraphSetMarkValue(id, i, points[i]);
    MuiGraphSetTexts(id, "100", "0", "0", "10");
    return id;
  }

  static _ComFreeTypeFont font_;
};

_ComFreeTypeFont ChartsGl::font_ = {};

const Rgb kBackground = {26, 26, 102};

// Position 50 of 0..100 on a box 200 wide: the bar is 108 long, its inner part
// 88 from bx + 10 in seven blocks of 10 with gaps of 2 and a last block of 4.
TEST_F(ChartsGl, ProgressBarInBlocks) {
  AddProgress();
  Frame();
  EXPECT_TRUE(Near(At(25, 101), kColours.at("red")));      // background's ends
  EXPECT_TRUE(Near(At(215, 101), kColours.at("red")));
  EXPECT_TRUE(Near(At(100, 101), kColours.at("grey")));
  EXPECT_TRUE(Near(At(27, 115), kColours.at("green")));    // bar's ends at 22 and 120
  EXPECT_TRUE(Near(At(125, 115), kColours.at("green")));
  for (int block = 0; block < 7; block++) {
    EXPECT_TRUE(Near(At(37 + 12 * block, 115), kColours.at("white"))) << block;
    EXPECT_TRUE(Near(At(43 + 12 * block, 115), kColours.at("grey"))) << block;  // the gaps
  }
  EXPECT_TRUE(Near(At(118, 115), kColours.at("white")));  // the last block, 116..120
  EXPECT_TRUE(Near(At(135, 115), kColours.at("grey")));   // past the bar

  // Without a block size the inner part is one texture.
  MuiProgressSetSizes(0, 0, -1, -1, -1, -1, -1);
  Frame();
  EXPECT_TRUE(Near(At(43, 115), kColours.at("white")));
  // An empty range draws nothing.
  MuiProgressSetRange(0, 5, 5);
  Frame();
  EXPECT_TRUE(Near(At(100, 101), kBackground));
}

TEST_F(ChartsGl, BarGraphBands) {
  int id = AddBars();
  Frame();
  // Inner box 301..401 by 101..141: bar 0 in the lower half, full length;
  // bar 1 in 111..121, half; bar 2 in the top quarter, a quarter.
  EXPECT_TRUE(Near(At(350, 130), kColours.at("red")));
  EXPECT_TRUE(Near(At(399, 130), kColours.at("red")));
  EXPECT_TRUE(Near(At(340, 115), kColours.at("blue")));
  EXPECT_TRUE(Near(At(360, 115), kBackground));
  EXPECT_TRUE(Near(At(310, 105), kColours.at("green")));
  EXPECT_TRUE(Near(At(330, 105), kBackground));
  MuiBarGraphSetValues(id, 80, -1, -1);
  Frame();
  EXPECT_TRUE(Near(At(370, 105), kColours.at("red")));  // one bar over the whole height, 80 long
  EXPECT_TRUE(Near(At(370, 138), kColours.at("red")));
  EXPECT_TRUE(Near(At(385, 120), kBackground));
}

TEST_F(ChartsGl, PieSliceOverItsDiscs) {
  AddPie();
  Frame();
  EXPECT_TRUE(Near(At(480, 130), {204, 76, 76}));   // the value's quarter: left to top
  EXPECT_TRUE(Near(At(520, 130), {76, 204, 76}));   // the rest
  EXPECT_TRUE(Near(At(480, 170), {76, 204, 76}));
  EXPECT_TRUE(Near(At(500, 197), {0, 0, 0}));       // the back disc's ring, 45 to 50
  EXPECT_TRUE(Near(At(500, 203), kBackground));
}

TEST_F(ChartsGl, GraphAxesTicksAndLine) {
  int id = AddGraph();
  Frame();
  const Rgb axis = {153, 153, 153};
  EXPECT_TRUE(Near(At(101, 300), axis));   // the vertical axis, 100..102
  EXPECT_TRUE(Near(At(250, 399), axis));   // the horizontal one, 398..400
  EXPECT_TRUE(Near(At(101, 404), axis));   // the first mark's tick
  EXPECT_TRUE(Near(At(399, 404), axis));   // the last
  EXPECT_TRUE(Near(At(220, 404), kBackground));  // tick mode 1: no middle ticks
  // Vertical marks at 399 - 37 j: the end ticks, 92..100, at 399 and 251.
  EXPECT_TRUE(Near(At(96, 251), axis));
  EXPECT_TRUE(Near(At(96, 325), kBackground));
  EXPECT_TRUE(Near(At(103, 380), {255, 255, 255}));  // the line leaving mark 0 at 10
  MuiGraphSetStyle(id, -1, -1, 2, -1, -1, -1, -1, -1);
  Frame();
  EXPECT_TRUE(Near(At(220, 404), axis));   // mode 2: every mark
  EXPECT_TRUE(Near(At(96, 325), axis));
  EXPECT_EQ(ComGlMiscCheckGlError("ChartsGl", "after the frame"), 1);
  EXPECT_EQ(ComGlMiscIs2DPrepared(), 0);
}

TEST_F(ChartsGl, EveryKindInOneFrame) {
  int progress = AddProgress();
  MuiSetText(progress, "Half");
  MuiSetTextColourFloat(progress, 1, 1, 0, 1, 1, 0);
  AddBars();
  AddPie();
  int graph = AddGraph();
  MuiSetTextColourFloat(graph, 1, 0.9f, 0.6f, 1, 1, 1);
  int area = Box(450, 250, 600, 400);
  MuiGraphReset(area);
  MuiGraphSetMarks(area, 0, 1, 8, 0, 1, 3);
  MuiGraphSetStyle(area, 1, -1, 2, -1, -1, -1, -1, -1);
  MuiGraphSetColours(area, -1, 0, 0, -1, 0, 0, 0.3f, 0.7f, 1);
  for (int i = 0; i < 8; i++) MuiGraphSetMarkValue(area, i, 0.5f + 0.4f * std::sin(i * 0.9f));
  Frame();
  EXPECT_FALSE(TestGlSaveScreenshot("mui_charts").empty());
  EXPECT_TRUE(Near(At(101, 300), {153, 153, 153}));
  EXPECT_TRUE(Near(At(480, 130), {204, 76, 76}));
  EXPECT_TRUE(Near(At(350, 130), kColours.at("red")));
  EXPECT_TRUE(Near(At(37, 115), kColours.at("white")));
  // The pixels in x0..x1 by y0..y1 that is_ink takes.
  const std::vector<uint8_t> px = TestGlReadWindow();
  auto count = [&px](int x0, int x1, int y0, int y1, auto is_ink) {
    int ink = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) ink += is_ink(&px[3 * (y * 640 + x)]) ? 1 : 0;
    return ink;
  };
  // The labels are drawn in the box's first colour, left of the vertical axis.
  EXPECT_GT(count(60, 89, 240, 262, [](const uint8_t* c) { return c[0] > 200 && c[2] < 200; }), 10);
  // The progress bar's text over the bar, in yellow.
  EXPECT_GT(count(20, 220, 100, 130, [](const uint8_t* c) { return c[0] > 200 && c[1] > 200 && c[2] < 100; }), 10);
}

}  // namespace
