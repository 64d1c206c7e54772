// The option screens in the real screen table: the Options bar over each of
// them leads from one to another, the Rotate Board view ends when the options
// open, and a level change in a ladder game stores the ladder's game and
// starts a new one.
#include <algorithm>

#include "game/cameras.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "screens/graphics_options.h"
#include "screens/main_menu.h"
#include "screens/misc_options.h"
#include "screens/options_bar.h"
#include "tests/game/game_helpers.h"
#include "tests/screens/menus_fixture.h"

namespace {

class OptionScreensFlow : public MenusTest {};

TEST_F(OptionScreensFlow, TheBarLeadsFromScreenToScreenAndBack) {
  ScreensStartScreen(screen_main);
  ClickBox(muiMenuOptions);
  ASSERT_EQ(ScreensGetCurrent(), screen_options);
  EXPECT_EQ(muiOptionsBoards, 0);  // the bar is the screen's own layout
  ClickBox(muiOptionsGraphics);
  ASSERT_EQ(ScreensGetCurrent(), screen_graphics);
  // The screen's layout first, then the bar with Graphics greyed, then the Menu bar.
  EXPECT_EQ(muiGraphicsFrame2, 0);
  EXPECT_EQ(muiOptionsBoards, muiGraphicsInfo + 1);
  EXPECT_GT(muiMenuOptions, muiOptionsMisc);
  EXPECT_FALSE(MuiGetActiveState(muiOptionsGraphics));
  EXPECT_TRUE(MuiGetActiveState(muiOptionsMisc));
  ClickBox(muiOptionsMisc);
  ASSERT_EQ(ScreensGetCurrent(), screen_misc);
  EXPECT_FALSE(MuiGetActiveState(muiOptionsMisc));
  EXPECT_TRUE(MuiGetActiveState(muiOptionsGraphics));
  for (int* button : {&muiOptionsSound, &muiOptionsAnims, &muiOptionsVisuals, &muiOptionsStatsbar}) {
    ClickBox(*button);
    EXPECT_FALSE(MuiGetActiveState(*button));
  }
  // Escape presses the Menu bar's Options button, which reads Back here.
  Key(27);
  MuiKeyUp(27);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
}

TEST_F(OptionScreensFlow, OpeningTheOptionsEndsTheRotateBoardView) {
  ScreensStartScreen(screen_main);
  options.current_camera = MAIN_ROTATE_CAMERA;
  pre_rotate_camera_num = 3;
  viewing_board = 1;
  ScreensGoto(screen_options);
  EXPECT_EQ(viewing_board, 0);
  EXPECT_EQ(options.current_camera, 3);
}

TEST_F(OptionScreensFlow, ALevelChangeInALadderGameStoresItsGameAndStartsANewOne) {
  ScreensStartScreen(screen_main);
  TestNewSingleGame();
  game_type = GAME_TYPE_LADDER;
  ASSERT_EQ(TestPlayFirstLegal(), 1);
  options.computer_level = 2;
  ScreensGoto(screen_misc);
  MuiListSetPos(muiMiscCompLevel, 1);
  MiscCompLevelCB(1);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "LadderSave"), 1);
  EXPECT_EQ(options.computer_level, 1);
  EXPECT_TRUE(MuiPopupIsOn());  // the move to the other ladder is announced
  // The new level's ladder starts with a new game.
  EXPECT_EQ(moves_played, 0u);
  EXPECT_EQ(game_state, GAME_STATE_NEW);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LADDER);
}

}  // namespace
