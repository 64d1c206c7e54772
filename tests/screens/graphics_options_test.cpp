// The Graphics screen: the rating of a frame rate, the two readouts, the
// measurement's end after 200 frames or past 2 seconds, and the graphics
// tests' recommendation, runs and buttons.
#include "screens/graphics_options.h"

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/com_text.h"
#include "game/cameras.h"
#include "game/reversi_board.h"
#include "screens/graphics_tests.h"
#include "shell/com_win_loop.h"
#include "tests/screens/option_screen_fixture.h"

namespace {

uint32_t fake_now = 0, fake_step = 0;
uint32_t FakeClock() { return fake_now += fake_step; }

class GraphicsOptionsTest : public OptionScreenTest {
 protected:
  void SetUp() override {
    OptionScreenTest::SetUp();
    fake_now = 0;
    fake_step = 0;
    cmw_clock = FakeClock;
  }
  void TearDown() override {
    ComWinLoopReset();
    ComFrameClockReset();
    graphics_state = {};
    GraphicsTestsSetSeams(nullptr);
    OptionScreenTest::TearDown();
  }
  static std::array<float, 3> Colour0(int box) {
    const _MouseBox& b = mouse_box[box];
    return {b.colour0[0], b.colour0[1], b.colour0[2]};
  }
};

TEST_F(GraphicsOptionsTest, ARateReadsWithItsBandsWordAndColour) {
  Show(screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB);
  const struct {
    int fps;
    unsigned word;
    std::array<float, 3> colour;
  } cases[] = {
      {0, 427, {1, 0, 0}},
      {14, 427, {1, 0, 0}},
      {15, 426, {1, 0.498f, 0.498f}},
      {29, 426, {1, 0.498f, 0.498f}},
      {30, 425, {1, 0.498f, 0}},
      {44, 425, {1, 0.498f, 0}},
      {45, 424, {1, 1, 0}},
      {59, 424, {1, 1, 0}},
      {60, 423, {0.298f, 0.8f, 0.298f}},
      {1000, 423, {0.298f, 0.8f, 0.298f}},
  };
  for (const auto& c : cases) {
    GraphicsSetFrameRateText(muiGraphicsFrameRateMenus, c.fps);
    EXPECT_EQ(std::string(MuiGetText(muiGraphicsFrameRateMenus)), std::to_string(c.fps) + " (" + LT(c.word) + ")");
    EXPECT_EQ(Colour0(muiGraphicsFrameRateMenus), c.colour) << c.fps;
    const float* black = mouse_box[muiGraphicsFrameRateMenus].colour1;
    EXPECT_EQ(black[0] + black[1] + black[2], 0.0f);
  }
  EXPECT_STREQ(LT(427), "very slow");
}

TEST_F(GraphicsOptionsTest, TheGameRateIsNotCalculatedOnEachEntry) {
  n3d_frame_rate = 45;
  Show(screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB);
  EXPECT_STREQ(MuiGetText(muiGraphicsFrameRateGame), LT(290));
  EXPECT_EQ(Colour0(muiGraphicsFrameRateGame), (std::array<float, 3>{0.8f, 0.8f, 0.8f}));
  fake_step = 20;
  GraphicsCalcFrameRateCB(0);
  EXPECT_EQ(gr_frame_rate_calculated, 1);
  EXPECT_EQ(std::string(MuiGetText(muiGraphicsFrameRateGame)), std::string("45 (") + LT(424) + ")");
  // The size-change refresh keeps the measurement; a new visit does not.
  GraphicsDoStartingCB();
  EXPECT_EQ(std::string(MuiGetText(muiGraphicsFrameRateGame)), std::string("45 (") + LT(424) + ")");
  Show(screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB);
  EXPECT_STREQ(MuiGetText(muiGraphicsFrameRateGame), LT(290));
}

TEST_F(GraphicsOptionsTest, TheMenuRateChangesAtMostTwiceASecond) {
  Show(screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB);
  fake_now = 10000;
  int changes = 0;
  std::string last = MuiGetText(muiGraphicsFrameRateMenus);
  for (int frame = 0; frame < 30; frame++) {  // 3 seconds of frames 100 ms apart
    fake_now += 100;
    n3d_frame_rate = 10 + frame;
    GraphicsTickCB();
    if (last != MuiGetText(muiGraphicsFrameRateMenus)) changes++;
    last = MuiGetText(muiGraphicsFrameRateMenus);
  }
  EXPECT_EQ(changes, 5);  // the first frame, then every 600 ms
}

TEST_F(GraphicsOptionsTest, AMeasurementEndsPastTwoSecondsOrAt200Frames) {
  fake_step = 20;  // 50 frames a second: the frame that passes 2,000 ms is the last
  GraphicsTestsCalcCurFrameRate();
  EXPECT_EQ(graphics_state.frames_measured, 101);
  fake_step = 5;
  GraphicsTestsCalcCurFrameRate();
  EXPECT_EQ(graphics_state.frames_measured, 200);
}

TEST_F(GraphicsOptionsTest, TheChoicesAreBoundToTheDisplayBlock) {
  const struct {
    int* box;
    uint8_t _Options::*field;
    int count;
  } choices[] = {{&muiGraphicsBackground, &_Options::show_background, 2},
                 {&muiGraphicsHolders, &_Options::show_holders, 2},
                 {&muiGraphicsPieceRes, &_Options::piece_resolution, 3},
                 {&muiGraphicsTransparentMenus, &_Options::transparent_menus, 2},
                 {&muiGraphicsShowTitle, &_Options::show_title, 3}};
  for (const auto& c : choices) {
    options.*c.field = static_cast<uint8_t>(c.count - 1);
    Show(screen_graphics, CreateGraphicsMuiBoxes, GraphicsStartingCB);
    EXPECT_EQ(MuiChoiceGetSel(*c.box), c.count - 1);
    MuiChoiceSetSel(*c.box, 0, 0);
    EXPECT_EQ(options.*c.field, 0);
  }
}

// The recommendation from twelve rates.
using Rates = std::array<std::array<std::array<int, 2>, 3>, 2>;
std::tuple<int, int, int> Recommend(const Rates& r) {
  int fps[2][3][2];
  for (int h = 0; h < 2; h++)
    for (int res = 0; res < 3; res++)
      for (int b = 0; b < 2; b++) fps[h][res][b] = r[h][res][b];
  uint8_t holders = 9, resolution = 9, background = 9;
  EXPECT_EQ(GraphicsTestsRecommend(fps, &holders, &resolution, &background), 1);
  return {holders, resolution, background};
}

// Every rate of one holders setting the same.
Rates Flat(int off, int on) {
  Rates r;
  for (int res = 0; res < 3; res++) r[0][res] = {off, off}, r[1][res] = {on, on};
  return r;
}

TEST(GraphicsTestsRules, TheRecommendation) {
  // Holders stay on at 30 or more with holders, whatever the rest.
  EXPECT_EQ(std::get<0>(Recommend(Flat(200, 30))), 1);
  // Best with holders 25: off only for a rate above 31.
  EXPECT_EQ(std::get<0>(Recommend(Flat(32, 25))), 0);
  EXPECT_EQ(std::get<0>(Recommend(Flat(31, 25))), 1);
  // All equal: the richest.
  EXPECT_EQ(Recommend(Flat(40, 40)), std::make_tuple(1, 2, 1));
  // Plainer only when more than 3 faster, nothing plainer past 49.
  Rates r = Flat(0, 0);
  r[1][2] = {42, 40};  // high: without, with background
  r[1][1] = {46, 45};
  r[1][0] = {60, 52};
  EXPECT_EQ(Recommend(r), std::make_tuple(1, 0, 1));
  // A choice at 49 still gives way to a faster plainer run; one at 50 does not.
  for (int first : {49, 50}) {
    r = Flat(0, 0);
    r[1][2][1] = first;  // high with background
    r[1][1][1] = 60;     // medium with background
    EXPECT_EQ(Recommend(r), std::make_tuple(1, first == 49 ? 1 : 2, 1)) << first;
  }
  // No run qualifies only with negative rates: nothing is written.
  int negative[2][3][2];
  for (auto& h : negative)
    for (auto& res : h) res[0] = res[1] = -10;
  uint8_t a = 7, b = 7, c = 7;
  EXPECT_EQ(GraphicsTestsRecommend(negative, &a, &b, &c), 0);
  EXPECT_EQ(a + b + c, 21);
}

// The runs, seen by the fake measurement: the settings and the board in each.
std::vector<std::array<int, 3>> runs;
int pieces_loaded = 0;
Rates run_rates;
int FakeMeasure() {
  runs.push_back({options.show_holders, options.piece_resolution, options.show_background});
  EXPECT_EQ(options.current_camera, 4);
  // The 8x8 test position: columns 2..5 in stripes, 16 pieces in each holder.
  for (int x = 0; x < 8; x++)
    for (int y = 0; y < 8; y++) EXPECT_EQ(board_slot[x * 10 + y], x >= 2 && x <= 5 ? y % 2 : -1) << x << y;
  for (int i = 0; i < HOLDER_SLOTS; i++) {
    EXPECT_EQ(holder_slot[i], i < 16 ? 0 : -1);
    EXPECT_EQ(holder_slot[HOLDER_SLOTS + i], i < 16 ? 1 : -1);
  }
  return run_rates[options.show_holders][options.piece_resolution][options.show_background];
}
char FakeLoadPieces() {
  pieces_loaded++;
  return 1;
}

class GraphicsTestsRun : public GraphicsOptionsTest {
 protected:
  void SetUp() override {
    GraphicsOptionsTest::SetUp();
    runs.clear();
    pieces_loaded = 0;
    const _GraphicsTestsSeams fakes = {.measure = FakeMeasure, .load_pieces = FakeLoadPieces};
    GraphicsTestsSetSeams(&fakes);
    options.board_type = 0;
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    options.current_camera = 7;
    options.show_holders = 1;
    options.piece_resolution = 2;
    options.show_background = 1;
  }
};

TEST_F(GraphicsTestsRun, TwelveRunsInOrderLeaveEverythingAsItWas) {
  run_rates = Flat(20, 10);  // holders off, and the plainer pieces faster
  run_rates[0][1] = {30, 30};
  run_rates[0][0] = {40, 45};
  _Options before = options;
  int8_t board[BOARD_SQUARES], holders[2 * HOLDER_SLOTS];
  memcpy(board, board_slot, sizeof board);
  memcpy(holders, holder_slot, sizeof holders);

  Show(screen_graphics_tests, CreateGraphicsTestsMuiBoxes, GraphicsTestsStartingCB);
  ASSERT_EQ(runs.size(), 12u);
  size_t k = 0;
  for (int h = 0; h < 2; h++)
    for (int r = 0; r < 3; r++)
      for (int b = 0; b < 2; b++) EXPECT_EQ(runs[k++], (std::array<int, 3>{h, r, b}));
  EXPECT_EQ(pieces_loaded, 7);  // each resolution, then the profile's again
  EXPECT_EQ(memcmp(&before, &options, sizeof options), 0);
  EXPECT_EQ(memcmp(board, board_slot, sizeof board), 0);
  EXPECT_EQ(memcmp(holders, holder_slot, sizeof holders), 0);

  // Holders off, low resolution, the background on: "Off" in red, "On" in green.
  EXPECT_EQ(gr_test_results[GRAPHICS_BLOCK_HOLDERS], 0);
  EXPECT_EQ(gr_test_results[GRAPHICS_BLOCK_PIECE_RES], 0);
  EXPECT_EQ(gr_test_results[GRAPHICS_BLOCK_BACKGROUND], 1);
  EXPECT_FALSE(MuiPopupIsOn());
  EXPECT_STREQ(MuiGetText(muiGraphicsTestsHolders), ListBlock(1));
  EXPECT_EQ(Colour0(muiGraphicsTestsHolders), (std::array<float, 3>{1, 0, 0}));
  EXPECT_STREQ(MuiGetText(muiGraphicsTestsPieceRes), ListBlock(3));
  EXPECT_STREQ(MuiGetText(muiGraphicsTestsBackground), ListBlock(1) + MUI_TEXT_SIZE);
  EXPECT_EQ(Colour0(muiGraphicsTestsBackground), (std::array<float, 3>{0.298f, 0.8f, 0.298f}));

  GraphicsTestsOkCB(0);
  EXPECT_EQ(options.show_holders, 0);
  EXPECT_EQ(options.piece_resolution, 0);
  EXPECT_EQ(options.show_background, 1);
  EXPECT_EQ(pieces_loaded, 8);
}

TEST_F(GraphicsTestsRun, NothingToChangeOnlySaysSo) {
  run_rates = Flat(10, 40);  // the current settings are the best
  Show(screen_graphics_tests, CreateGraphicsTestsMuiBoxes, GraphicsTestsStartingCB);
  ASSERT_TRUE(MuiPopupIsOn());
  EXPECT_STREQ(MuiGetText(muiGraphicsTestsHolders), "unset");
  MuiPopupFinished(1);
  EXPECT_FALSE(MuiPopupIsOn());
  EXPECT_EQ(options.show_holders, 1);
  EXPECT_EQ(options.piece_resolution, 2);
}

}  // namespace
