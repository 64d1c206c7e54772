// The Options bar: its ten buttons, and which one is greyed on each screen.
#include "screens/options_bar.h"

#include "core/com_text.h"
#include "tests/screens/option_screen_fixture.h"

namespace {

// Each test builds the bar with Show and then reads the boxes' state, walking one table that ties
// a button to its screen and label. The row order is also the expected box order, so the layout
// test derives ids and positions from the row index. The greying tests check the whole table after
// each build.
class OptionsBarTest : public OptionScreenTest {};

struct BarButton {
  // A pointer, so that the id is read after Show has built the bar and not when the table is
  // initialised.
  int* box;
  int* screen;
  unsigned text_id;
};
const BarButton kButtons[] = {
    {&muiOptionsBoards, &screen_boards, 34},      {&muiOptionsUser, &screen_user_details, 469},
    {&muiOptionsGraphics, &screen_graphics, 175}, {&muiOptionsSound, &screen_sound, 420},
    {&muiOptionsControls, &screen_controls, 78},  {&muiOptionsCameras, &screen_cameras, 45},
    {&muiOptionsAnims, &screen_anims, 8},         {&muiOptionsVisuals, &screen_visuals, 190},
    {&muiOptionsStatsbar, &screen_statsbar, 196}, {&muiOptionsMisc, &screen_misc, 263},
};

TEST_F(OptionsBarTest, TenButtonsInOneColumn) {
  Show(screen_options, CreateOptionsMuiBoxes, OptionsStartingCB);
  ASSERT_EQ(num_mouse_boxes, 10);
  int k = 0;
  for (const BarButton& b : kButtons) {
    const _MouseBox& box = mouse_box[*b.box];
    EXPECT_EQ(*b.box, k) << k;
    EXPECT_EQ(box.x1, 552);
    EXPECT_EQ(box.x2, 637);
    // Rows are 24 apart and 22 from y1 to y2: the fourth button (k = 3) runs from 97 to 119.
    EXPECT_EQ(box.y1, 25 + 24 * k);
    EXPECT_EQ(box.y2, 47 + 24 * k);
    EXPECT_STREQ(box.text[0], LT(b.text_id)) << k;
    EXPECT_NE(box.callback, nullptr);
    // On the Options screen itself nothing is greyed.
    EXPECT_TRUE(Active(*b.box)) << k;
    k++;
  }
}

TEST_F(OptionsBarTest, OnEachOptionScreenOnlyItsButtonIsGreyed) {
  for (const BarButton& current : kButtons) {
    Show(*current.screen, CreateOptionsMuiBoxesNoRemove, OptionsStartingCB);
    // Compares the pointers, so only the current row expects an inactive button.
    for (const BarButton& b : kButtons) EXPECT_EQ(Active(*b.box), b.box != current.box) << *current.screen;
  }
  EXPECT_FALSE(log_.Has("OptionsStartingCB", "Unknown screen"));
  // From Graphics to Misc.: a new bar greys Misc. and leaves Graphics active.
  Show(screen_misc, CreateOptionsMuiBoxes, OptionsStartingCB);
  EXPECT_FALSE(Active(muiOptionsMisc));
  EXPECT_TRUE(Active(muiOptionsGraphics));
}

TEST_F(OptionsBarTest, AnotherScreenIsReportedAndGreysNothing) {
  // A screen without a row in the table.
  Show(screen_players, CreateOptionsMuiBoxes, OptionsStartingCB);
  EXPECT_TRUE(log_.Has("OptionsStartingCB", "Unknown screen"));
  for (const BarButton& b : kButtons) EXPECT_TRUE(Active(*b.box));
}

}  // namespace
