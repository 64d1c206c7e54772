// Mui's lifecycle and settings: the ratios, the standard dimensions, the sound
// gating, the pointer placement after a layout, the bounds check, starting and
// stopping, and the layout helpers.
#include "mui/mui.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

// No SetUp of its own, unlike the slider fixture: each test calls Start() or MuiStartup() where it
// needs Mui on, so that window size, callbacks and sound switches can be set first and the effects
// of a start can be counted.
class SettingsTest : public MuiTest {};

// The ratios are against a 640 x 480 layout: 1024 / 640 = 1.6, inverse 0.625. A window side of 0
// gives ratio 0, and its inverse falls back to 1 instead of dividing by zero.
TEST_F(SettingsTest, RatiosFromTheWindowSize) {
  struct Case {
    int width, height;
    float xr, yr, xri, yri;
  } cases[] = {
      {1024, 768, 1.6f, 1.6f, 0.625f, 0.625f},
      {640, 480, 1.0f, 1.0f, 1.0f, 1.0f},
      {0, 480, 0.0f, 1.0f, 1.0f, 1.0f},
      {1280, 0, 2.0f, 0.0f, 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    WIDTH = c.width;
    HEIGHT = c.height;
    MuiCalcRatios();
    EXPECT_FLOAT_EQ(x_ratio, c.xr) << c.width;
    EXPECT_FLOAT_EQ(y_ratio, c.yr) << c.height;
    EXPECT_FLOAT_EQ(x_ratio_inv, c.xri) << c.width;
    EXPECT_FLOAT_EQ(y_ratio_inv, c.yri) << c.height;
  }
}

TEST_F(SettingsTest, StandardDimensions) {
  // A reference to the live global, so the checks after the setter below see the new values
  // without another fetch.
  const _MuiStandardDimensions& d = mui_std_dim;
  EXPECT_EQ(d.arrow_w, 12);
  EXPECT_EQ(d.arrow_h, 12);
  EXPECT_EQ(d.knob_w, 24);
  EXPECT_EQ(d.check_gap, 3);
  EXPECT_EQ(d.sidebar_w, 15);
  EXPECT_EQ(d.sidebar_knob_w, 12);
  EXPECT_EQ(d.range_end_w, 8);
  EXPECT_EQ(d.range_min_w, 24);
  EXPECT_EQ(d.pie_blend, -1);
  EXPECT_FLOAT_EQ(d.pie_colours[1], 0.298f);
  EXPECT_FLOAT_EQ(d.graph_params[4], 8.0f);

  Start();
  int id = MuiAddNewScreenBox(0, 0, 100, 100, nullptr);
  // A size of 0 and a negative margin keep the old value: height stays 12, the x margin 1 and
  // 0.02. The new width 16 also carries over to the derived sizes, knob 2 x 16 = 32 and check gap
  // 16 / 4 = 4, and the box that already exists gets its margins worked out again.
  MuiSetStandardButtonsWidthAndHeightAndMargins(16, 0, -1, -1.0f, 2, 0.05f);
  EXPECT_EQ(mui_std_w, 16);
  EXPECT_EQ(mui_std_h, 12);
  EXPECT_EQ(mui_std_min_xmargin, 1);
  EXPECT_FLOAT_EQ(mui_std_xmargin_perc, 0.02f);
  EXPECT_EQ(mui_std_min_ymargin, 2);
  EXPECT_EQ(d.knob_w, 32);
  EXPECT_EQ(d.check_gap, 4);
  EXPECT_EQ(d.arrow_h, 12);
  EXPECT_EQ(mouse_box[id].margin[3], 7);  // round(100 x 0.05) + 2
  EXPECT_EQ(mouse_box[id].margin[0], 3);

  _MuiStandardDimensions copy = {};
  MuiGetStandardButtonsDimensions(&copy);
  copy.range_end_w = 10;
  copy.range_knob_w = 5;
  copy.text_margin_frac = 0.1f;
  EXPECT_EQ(MuiSetStandardButtonsDimensions(&copy), 20);
  // round(100 x 0.1) + 1: setting the dimensions also refreshes existing boxes.
  EXPECT_EQ(mouse_box[id].margin[0], 11);
  EXPECT_EQ(MuiSetStandardButtonsDimensions(nullptr), 20);
}

TEST_F(SettingsTest, TheOneShotSwallowsTheNextSoundEvenWhenHighlightsAreSilent) {
  Start();
  MuiAddNewScreenBox(0, 0, 100, 50, CbA);
  MuiAddNewScreenBox(0, 100, 100, 150, CbB);
  MuiDontPlayNextSound();
  Move(50, 25);
  Move(50, 125);
  // The first highlight's sound was swallowed, so only the second is heard.
  EXPECT_EQ(TakeEvents(), (Seq{"sound 2"}));

  MuiDisableButtonOverSound();
  Move(50, 25);
  EXPECT_EQ(TakeEvents(), Seq{});
  MuiDontPlayNextSound();
  Move(50, 125);  // uses the one-shot up
  Press();
  Release();
  // The press is heard because the silent highlight had already used the one-shot up; had it
  // survived, only "B 0" would be left.
  EXPECT_EQ(TakeEvents(), (Seq{"sound 0", "B 0"}));

  // Silences the press but not its callback, and the sound count below stays 4.
  MuiTurnOffSound();
  Press();
  Release();
  EXPECT_EQ(TakeEvents(), (Seq{"B 0"}));
  EXPECT_EQ(MuiGetNumMuiSounds(), 4);
}

TEST_F(SettingsTest, AfterTheLayoutThePointerGoesToTheFirstUsableDefaultBox) {
  Start();
  int hidden = MuiAddNewScreenBox(0, 0, 90, 30, CbA);
  int disabled = MuiAddNewScreenBox(0, 40, 90, 70, CbA);
  int target = MuiAddNewScreenBox(30, 100, 120, 160, CbB);
  MuiAddNewScreenBox(0, 200, 641, 480, nullptr);  // reaches past the screen, not checked here
  // All three are defaults, and the two unusable ones come first in the table, so the search has
  // to pass over them.
  for (int id : {hidden, disabled, target}) MuiSetDefaultButton(id, 1);
  MuiShowButton(hidden, 0);
  MuiSetActiveState(disabled, 0);
  MuiBoxesCreated();
  // Two thirds across and half way down the target: x = 30 + 60 = 90, y = 100 + 30 = 130.
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), std::make_pair(30 + 90 * 2 / 3, 130));
  EXPECT_EQ(MuiGetHighlighted(), target);
  EXPECT_FALSE(log_.HasText("Box: "));
}

TEST_F(SettingsTest, WithoutDefaultBoxTheBoxUnderThePointerIsHighlightedAndBoundsChecked) {
  Start();
  MuiAddNewScreenBox(0, 0, 640, 480, nullptr);
  int wide = MuiAddNewScreenBox(0, 0, 641, 480, nullptr);
  MuiDoSetText(wide, 0, "Too wide");
  MuiAddNewScreenBox(-1, 10, 20, 20, nullptr);
  int under = MuiAddNewScreenBox(100, 100, 200, 200, CbA);
  // Set in the platform without a Move(), so the highlight can only come from MuiBoxesCreated()
  // reading the pointer.
  MuiFakePlatform::Get().cursor_x = 150;
  MuiFakePlatform::Get().cursor_y = 150;
  MuiBoxesCreated();
  EXPECT_EQ(MuiGetHighlighted(), under);
  // Edges equal to the screen size are still inside; 641 and -1 are each one pixel out.
  EXPECT_FALSE(log_.HasText("Box: 0"));
  EXPECT_TRUE(log_.Has("MuiBoundsCheck", "Box: 1 (Too wide)"));
  EXPECT_TRUE(log_.Has("MuiBoundsCheck", "Box: 2"));
}

TEST_F(SettingsTest, StartingTwiceReloadsTheTexturesAndEmptiesTheTable) {
  static int loads = 0;
  // The captureless callback needs a static, which outlives the test, so a repeated run must start
  // from 0 again.
  loads = 0;
  MuiTexturesSetLoadCB([](char) { loads++; });
  static int after = -1;
  MuiSetAfterCreateTexturesCB([](char v) { after = v; });
  EXPECT_EQ(MuiStartup(), 1);
  EXPECT_EQ(MuiIsOn(), 1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(MuiFakePlatform::Get().cursor_on, 1);
  EXPECT_EQ(MuiFakePlatform::Get().refreshes, 1);
  MuiAddNewScreenBox(0, 0, 10, 10, nullptr);

  // A second start still succeeds: it logs, loads the textures again and drops the box added
  // above.
  EXPECT_EQ(MuiStartup(), 1);
  EXPECT_TRUE(log_.Has("MuiStartup", "Mui already on"));
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(MuiIsOn(), 1);
  EXPECT_EQ(MuiGetNumButtons(), 0);
  EXPECT_EQ(MuiFakePlatform::Get().refreshes, 1);  // the first start only
}

TEST_F(SettingsTest, ShutdownWarpsAndHidesOnlyWhereAllowed) {
  // Odd sizes show that the centre is rounded down: 801 / 2 = 400, 601 / 2 = 300.
  WIDTH = 801;
  HEIGHT = 601;
  Start();
  MuiShutdown();
  EXPECT_EQ(MuiIsOn(), 0);
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), std::make_pair(400, 300));
  EXPECT_EQ(MuiFakePlatform::Get().cursor_off, 1);
  EXPECT_EQ(mt_init_ok, 0);  // the textures go with Mui

  // The game's settings.
  MuiAllowCursorToBeTurnedOff(0);
  MuiAllowCursorToBeCentered(0);
  Start();
  // Drops the warp of the first shutdown, so that an empty list proves the second made none.
  MuiFakePlatform::Get().warps.clear();
  MuiShutdown();
  EXPECT_TRUE(MuiFakePlatform::Get().warps.empty());
  // A running count: still 1 from the first shutdown.
  EXPECT_EQ(MuiFakePlatform::Get().cursor_off, 1);
  MuiShutdown();  // already off
  MuiExit();
}

TEST_F(SettingsTest, LayoutHelpersMoveTheShownBoxes) {
  Start();
  int a = MuiAddNewScreenBox(0, 0, 100, 50, nullptr);
  int b = MuiAddNewScreenBox(100, 50, 200, 100, nullptr);
  int hidden = MuiAddNewScreenBox(0, 0, 10, 10, nullptr);
  MuiShowButton(hidden, 0);
  // The shown boxes move as one group, 200 x 100, by (640 - 200) / 2 = 220 and (480 - 100) / 2 =
  // 190. The hidden box neither counts nor moves.
  MuiCenterAllBoxes();
  EXPECT_EQ(mouse_box[a].x1, 220);
  EXPECT_EQ(mouse_box[a].y1, 190);
  EXPECT_EQ(mouse_box[b].x2, 420);
  EXPECT_EQ(mouse_box[b].y2, 290);
  EXPECT_EQ(mouse_box[hidden].x1, 0);

  MuiMoveBoxesToCorner(1, 1, 1);
  EXPECT_EQ(mouse_box[b].x2, 640);
  EXPECT_EQ(mouse_box[b].y2, 480);
  // Box b moved right by 220 but a did not follow, or it would be at 440.
  EXPECT_EQ(mouse_box[a].x1, 220);
  MuiMoveBoxesToCorner(0, 0, 1);
  EXPECT_TRUE(log_.Has("MuiMoveAllBoxesToCorner", "0:1 not supported yet"));

  MuiSetPressedOffset(2);
  EXPECT_TRUE(log_.Has("MuiSetPressedOffset", "Not supported for GL yet"));
  MuiMouseLeavingWindow(1);
  EXPECT_TRUE(log_.HasText("Warning: MuiMouseLeavingWindow() not implemented yet (1)"));
}

}  // namespace
