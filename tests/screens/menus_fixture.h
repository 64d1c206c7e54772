// The menus driven headless: the toolkit's fixture (tests/mui/mui_fixture.h),
// the profile's defaults, the screens above the menus and the Menu bar's calls
// into them replaced by recorders (tests/screens/menus_fakes.h), the graphics
// tests' runs by one fixed rate, and the screen table registered.
#pragma once

#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "mui/com_screen.h"
#include "mui/mui_boxes.h"
#include "screens/graphics_tests.h"
#include "screens/menu_bar.h"
#include "screens/screens.h"
#include "shell/com_misc.h"
#include "tests/mui/mui_fixture.h"
#include "tests/screens/menus_fakes.h"

#include <string>
#include <vector>

class MenusTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    OptionsSetDefaults(2);
    game_type = GAME_TYPE_NONE;
    viewing_board = 0;
    options_pre_screen = -1;
    MenusFakes::Get() = MenusFakes();
    ScreensSetUpperCalls(&Fakes());
    // Leaving the menus hides and centres the pointer: no platform pointer here.
    kept_warp_ = cmm_warp_pointer;
    kept_show_ = cmm_show_pointer;
    cmm_warp_pointer = [](int, int) -> char { return 1; };
    cmm_show_pointer = [](char) {};
    // The graphics tests measure every combination alike, without the frame clock.
    const _GraphicsTestsSeams fixed = {.measure = [] { return 60; }, .load_pieces = []() -> char { return 1; }};
    GraphicsTestsSetSeams(&fixed);
    // Leaving the menus through the game ends them, as the executable's table says.
    _GameCalls game_calls;
    game_calls.screens_end = ScreensEnd;
    GameSetCalls(&game_calls);
    ScreensInit();
  }
  void TearDown() override {
    GraphicsTestsSetSeams(nullptr);
    ScreensExit();
    cmm_warp_pointer = kept_warp_;
    cmm_show_pointer = kept_show_;
    GameSetCalls(nullptr);
    ScreensSetUpperCalls(nullptr);
    MuiTest::TearDown();
  }
  static const _ScreensUpperCalls& Fakes() { return MenusFakeUpperCalls(); }

  std::vector<std::string>& Calls() { return MenusFakes::Get().calls; }
  // Whether box id is shown, and its first text line.
  static bool Shown(int id) { return MuiIsValidId(id) && mouse_box[id].shown; }
  static std::string Text(int id) { return MuiIsValidId(id) ? mouse_box[id].text[0] : "<no box>"; }
  // Presses box id with the pointer (virtual units equal window pixels here).
  void ClickBox(int id) {
    ASSERT_TRUE(MuiIsValidId(id));
    Click(mouse_box[id].cx, mouse_box[id].cy);
  }

 private:
  char (*kept_warp_)(int, int) = nullptr;
  void (*kept_show_)(char) = nullptr;
};
