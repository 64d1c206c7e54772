// Rotate Board, driven headless like the other menu tests; it lives among the
// programs with the X server because leaving the menus hides the pointer
// through the platform's video layer.
#include "game/game_input.h"
#include "screens/main_menu.h"
#include "tests/screens/menus_fixture.h"

namespace {

class RotateBoardTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The game's input opens the main menu as the executable has it do.
    static const _GameInputCalls input_calls = {
        .screen_is = [](int) { return char(0); },
        .start_screen =
            [](int screen) {
              if (screen == GAME_SCREEN_MAIN) ScreensStartScreen(screen_main);
            },
    };
    GameSetInputCalls(&input_calls);
  }
  void TearDown() override {
    GameSetInputCalls(nullptr);
    MenusTest::TearDown();
  }
};

// The board turns under the rotating camera until a click, or Escape, brings
// the main menu back with the menu camera; the player's camera is kept for
// the next screen.
TEST_F(RotateBoardTest, EndsWithAClickOrEscapeAndKeepsThePlayersCamera) {
  options.current_camera = 4;
  game_type = GAME_TYPE_SINGLE;
  ScreensStartScreen(screen_players);
  ScreensGoto(screen_main);
  for (int way = 0; way < 2; way++) {
    SCOPED_TRACE(way == 0 ? "click" : "Escape");
    ClickBox(muiMainViewBoard);
    ASSERT_FALSE(MuiIsOn());
    EXPECT_EQ(viewing_board, 1);
    EXPECT_EQ(options.current_camera, MAIN_ROTATE_CAMERA);
    if (way == 0) {
      EXPECT_EQ(GameMouseButtonPressed(0, 1), 0);  // the press does nothing yet
      EXPECT_FALSE(MuiIsOn());
      GameMouseButtonPressed(0, 0);
    } else {
      GameKeyUp(27);
    }
    EXPECT_TRUE(MuiIsOn());
    EXPECT_EQ(ScreensGetCurrent(), screen_main);
    EXPECT_EQ(viewing_board, 0);
    EXPECT_EQ(options.current_camera, MENU_CAMERA);
    EXPECT_EQ(options.camera_before_menus, 4);
  }
  ScreensGoto(screen_players);
  EXPECT_EQ(options.current_camera, 4);
}

}  // namespace
