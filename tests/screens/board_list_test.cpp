// The board list headless: Edit and Delete only for the user's designs, a
// design chosen by committing the list (a preview changes nothing), deleting
// in the middle and at the end, the hundred-design limit, the random choices,
// and a damaged design header.
#include "screens/board_list.h"

#include "mui/mui_checkbox.h"
#include "mui/mui_input.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "tests/screens/board_screens_fixture.h"

namespace {

class BoardListTest : public BoardScreensTest {
 protected:
  void Open() { ScreensStartScreen(screen_boards); }
  // The user browses the open list to entry pos, then commits or cancels.
  void Browse(int pos, bool commit) {
    // Positions run from 0 to 8 with the fixture's nine designs, so 20 key presses reach any of
    // them, and the bound ends the loops if a key stops moving the list. At most one of the two
    // loops has steps to make.
    MuiListOpen(muiBoardCurrent);
    for (int i = 0; i < 20 && MuiListGetOpenPos(muiBoardCurrent) < pos; i++)
      MuiListHandleKeyPress(muiBoardCurrent, MUI_DIR_DOWN);
    for (int i = 0; i < 20 && MuiListGetOpenPos(muiBoardCurrent) > pos; i++)
      MuiListHandleKeyPress(muiBoardCurrent, MUI_DIR_UP);
    // A failed ASSERT here leaves only Browse; the calling test carries on.
    ASSERT_EQ(MuiListGetOpenPos(muiBoardCurrent), pos);
    // The first call compares with 0, so opening the screen must not have rebuilt the board
    // either.
    EXPECT_EQ(Scene().setup_current, rebuilds_);  // browsing previews nothing
    MuiListClose(commit ? 1 : 0, 1);
    // Closing with a commit may rebuild the board, so the count is taken afresh for the next
    // Browse.
    rebuilds_ = Scene().setup_current;
  }
  int rebuilds_ = 0;
};

TEST_F(BoardListTest, EditAndDeleteFollowTheDesignChosen) {
  options.current_board_design = 2;  // built-in
  Open();
  EXPECT_STREQ(MuiListGetString(muiBoardCurrent), "Mystic");
  EXPECT_FALSE(Active(muiBoardEdit));
  EXPECT_FALSE(Active(muiBoardDelete));
  Browse(8, false);
  EXPECT_EQ(options.current_board_design, 2);
  const int before = Scene().setup_current;
  Browse(8, true);
  EXPECT_EQ(options.current_board_design, 8);
  EXPECT_EQ(Scene().setup_current, before + 1);
  EXPECT_TRUE(Active(muiBoardEdit));
  EXPECT_TRUE(Active(muiBoardDelete));
  ClickBox(muiBoardEdit);
  EXPECT_EQ(ScreensGetCurrent(), screen_design);
  // With nine designs the valid entries are 0 to 8; an index on either side gives the placeholder.
  EXPECT_STREQ(BoardListFiller(8), "Mine 8");
  EXPECT_STREQ(BoardListFiller(9), "---");
  EXPECT_STREQ(BoardListFiller(-1), "---");
}

TEST_F(BoardListTest, DeletingADesign) {
  struct Case {
    const char* name;
    int current;
    char answer;
    int count, now_current;
    const char* now_name;
  } cases[] = {
      {"the last one", 8, 1, 8, 7, "Mine 7"},
      {"one in the middle", 7, 1, 8, 7, "Mine 8"},
      {"NO", 7, 2, 9, 7, "Mine 7"},
      {"a built-in design", 3, 1, 9, 3, "Angel"},
  };
  for (const Case& c : cases) {
    // Each row changes the design table, so each gets a fresh profile and a matching TearDown.
    SetUp();
    options.current_board_design = c.current;
    Open();
    BoardDeleteCB(0);
    ASSERT_TRUE(MuiPopupIsOn()) << c.name;
    MuiPopupClose(0);
    // The answer is handed over directly instead of clicking a button: 1 confirms and 2 is NO.
    // Confirming for design 7 of nine moves "Mine 8" down into slot 7 and leaves eight; confirming
    // for built-in design 3 still removes nothing.
    BoardAfterDeleteMsg(c.answer);
    EXPECT_EQ(options.num_board_designs, c.count) << c.name;
    EXPECT_EQ(options.current_board_design, c.now_current) << c.name;
    EXPECT_STREQ(options.boards[options.current_board_design].name, c.now_name) << c.name;
    EXPECT_EQ(MuiListGetPos(muiBoardCurrent), c.now_current) << c.name;
    TearDown();
  }
  // The last row has already torn the fixture down, and gtest runs TearDown once more after the
  // body, so it is set up again.
  SetUp();
}

TEST_F(BoardListTest, ANewDesignUpToAHundred) {
  // One slot is left: the new design takes index 99 and brings the count to 100, and the second
  // click gets a popup instead of a design.
  options.num_board_designs = 99;
  Open();
  ClickBox(muiBoardNew);
  EXPECT_EQ(options.num_board_designs, 100);
  EXPECT_EQ(options.current_board_design, 99);
  EXPECT_STREQ(options.boards[99].name, "New Board");
  EXPECT_EQ(options.boards[99].user_made, 1);
  EXPECT_EQ(Scene().setup_current, 1);
  EXPECT_EQ(ScreensGetCurrent(), screen_design);
  ScreensGoBack();
  ClickBox(muiBoardNew);
  EXPECT_TRUE(MuiPopupIsOn());
  EXPECT_EQ(options.num_board_designs, 100);
  EXPECT_EQ(ScreensGetCurrent(), screen_boards);
}

TEST_F(BoardListTest, TheRandomChoices) {
  options.random_board_each_game = 1;
  options.random_board_at_start = 0;
  Open();
  EXPECT_EQ(MuiCheckboxGet(muiBoardRandomGame), 1);
  // A random board for each game makes the choice at start pointless, so that box stays greyed
  // until the first is switched off.
  EXPECT_FALSE(Active(muiBoardRandomStart));
  EXPECT_FALSE(Active(muiBoardRandomStartText));
  ClickBox(muiBoardRandomGame);
  EXPECT_EQ(options.random_board_each_game, 0);
  EXPECT_TRUE(Active(muiBoardRandomStart));
  ClickBox(muiBoardRandomStart);
  EXPECT_EQ(options.random_board_at_start, 1);
}

TEST_F(BoardListTest, ADamagedHeaderIsReset) {
  // One count lies below the seven built-in designs, the other above the limit of a hundred.
  for (int count : {1, 101}) {
    options.num_board_designs = count;
    Open();
    EXPECT_EQ(options.num_board_designs, 7) << count;
    EXPECT_STREQ(options.boards[0].name, "Green");
    EXPECT_STREQ(options.boards[6].name, "Glass");
    EXPECT_EQ(options.random_board_each_game, 1);
    EXPECT_EQ(options.random_board_at_start, 0);
    // The screens are ended so that the next Open meets the second damaged count from a fresh
    // start.
    ScreensEnd();
  }
  // Here the count is valid and only the current index is out of range, so the selection falls
  // back to the first design.
  options.num_board_designs = 9;
  options.current_board_design = 55;
  Open();
  EXPECT_EQ(options.current_board_design, 0);
}

}  // namespace
