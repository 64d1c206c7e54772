// The main menu and the first-run question.
#include "core/com_text.h"
#include "game/reversi_flights.h"
#include "mui/mui_popup.h"
#include "screens/ask_comp_level.h"
#include "screens/main_menu.h"
#include "tests/screens/menus_fixture.h"

namespace {

// Adds a known start for the logo animation to the menus fixture: its state is reset and the
// option that shows it is on, as the first-run test checks when it stops and starts.
class MainMenuTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    AnimReset();
    options.show_logo = 1;
  }
  static void ExpectRect(int id, int x1, int y1, int x2, int y2) {
    // A failed ASSERT leaves only this helper, not the test that called it. It stands first
    // because the id is used as an index into mouse_box below.
    ASSERT_TRUE(MuiIsValidId(id));
    const _MouseBox& b = mouse_box[id];
    EXPECT_EQ(b.x1, x1);
    EXPECT_EQ(b.y1, y1);
    EXPECT_EQ(b.x2, x2);
    EXPECT_EQ(b.y2, y2);
  }
};

TEST_F(MainMenuTest, NineButtonsInOneColumn) {
  ScreensStartScreen(screen_main);
  struct Row {
    int* id;
    const char* text;
    int text_h, text_w;
  } rows[] = {
      {&muiMainLadder, "Ladder", 10, 6},          {&muiMainSingles, "Singles", 10, 6},
      {&muiMainTwoPlayers, "Two Players", 10, 6}, {&muiMainLeague, "League", 10, 6},
      {&muiMainMultiplayer, "Multiplayer", 10, 6}, {&muiMainDemo, "Demo", 10, 6},
      {&muiMainLoad, "Load/View Game", 12, 5},    {&muiMainCredits, "Credits", 12, 5},
      {&muiMainViewBoard, "Rotate Board", 12, 5},
  };
  int k = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(*r.id, k);  // the screen's own boxes come first
    // Each button lies 31 below the one before and spans 29, which leaves a gap of 2. The third,
    // with k = 2, runs from 114 + 62 = 176 to 143 + 62 = 205.
    ExpectRect(*r.id, 552, 114 + 31 * k, 637, 143 + 31 * k);
    EXPECT_EQ(Text(*r.id), r.text);
    EXPECT_EQ(mouse_box[*r.id].text_h, r.text_h);
    EXPECT_EQ(mouse_box[*r.id].text_w, r.text_w);
    EXPECT_TRUE(Shown(*r.id));
    k++;
  }
}

TEST_F(MainMenuTest, ButtonsChooseTheGameTypeAndTheScreen) {
  // The buttons and screens are held as pointers because box ids are given out when a screen
  // starts, after this table is built. Where a button sets the game type, the type before differs
  // from the one after; Ladder, League, Multiplayer and Credits must leave it alone.
  struct Case {
    int* button;
    uint32_t game_type_before, game_type_after;
    int* lands;
  } cases[] = {
      {&muiMainSingles, GAME_TYPE_TWO_PLAYERS, GAME_TYPE_SINGLE, &screen_players},
      {&muiMainTwoPlayers, GAME_TYPE_SINGLE, GAME_TYPE_TWO_PLAYERS, &screen_players},
      {&muiMainDemo, GAME_TYPE_SINGLE, GAME_TYPE_DEMO, &screen_players},
      {&muiMainLoad, GAME_TYPE_NETWORK, GAME_TYPE_NONE, &screen_load},
      {&muiMainLoad, GAME_TYPE_SINGLE, GAME_TYPE_NONE, &screen_load},
      {&muiMainLadder, GAME_TYPE_LADDER, GAME_TYPE_LADDER, &screen_ladder},
      {&muiMainLeague, GAME_TYPE_NONE, GAME_TYPE_NONE, &screen_league_select},
      {&muiMainMultiplayer, GAME_TYPE_NONE, GAME_TYPE_NONE, &screen_tb_select},
      {&muiMainCredits, GAME_TYPE_SINGLE, GAME_TYPE_SINGLE, &screen_credits},
  };
  ScreensStartScreen(screen_main);
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.lands);
    game_type = c.game_type_before;
    // The click of the case before left the main menu, so it is entered again to have its boxes
    // back.
    ScreensGoto(screen_main);
    ClickBox(*c.button);
    EXPECT_EQ(game_type, c.game_type_after);
    EXPECT_EQ(ScreensGetCurrent(), *c.lands);
  }
  // Load after a network game: the full Menu bar, and Back to the main menu.
  game_type = GAME_TYPE_NETWORK;
  ScreensGoto(screen_main);
  ClickBox(muiMainLoad);
  // The Load screen hides Options for a network game. It is shown here because the button sets the
  // type to GAME_TYPE_NONE before that screen starts.
  EXPECT_TRUE(Shown(muiMenuOptions));
  ClickBox(muiMenuBack);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
}

TEST_F(MainMenuTest, CreditsThenBackReturnsToTheMainMenu) {
  ScreensStartScreen(screen_main);
  ScreensGoto(screen_credits);
  ScreensGoBack();
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  // Id 0 again means that the main menu's boxes were built anew, with the ladder button as the
  // first.
  EXPECT_EQ(muiMainLadder, 0);
}

TEST_F(MainMenuTest, TheFirstRunQuestion) {
  ScreensStartScreen(screen_main);
  ScreensGoto(screen_ask_comp_level);
  EXPECT_FALSE(AnimIsLogoOn());
  // The seven are the frame, the title, the message and the four answers.
  EXPECT_EQ(num_mouse_boxes, 7);  // no Menu bar
  ExpectRect(muiAskCompLevelMain, 122, 125, 519, 379);
  ExpectRect(muiAskCompLevelTitle, 127, 136, 514, 158);
  ExpectRect(muiAskCompLevelMessage, 192, 173, 448, 216);
  int k = 0;
  for (int id : {muiAskCompLevelVeryEasy, muiAskCompLevelEasy, muiAskCompLevelNormal, muiAskCompLevelHard}) {
    // The answers are 33 apart: the last, with k = 3, runs from 243 + 99 = 342 to 267 + 99 = 366.
    ExpectRect(id, 275, 243 + 33 * k, 365, 267 + 33 * k);
    // All four answers carry the Escape mark, yet a press of Escape below picks the first one,
    // level 0.
    EXPECT_EQ(mouse_box[id].is_escape, 1);
    k++;
  }
  EXPECT_EQ(Text(muiAskCompLevelTitle), "Choose Computer Players Difficulty");
  EXPECT_EQ(Text(muiAskCompLevelHard), "Hard");
  EXPECT_EQ(mouse_box[muiAskCompLevelMain].tabstop, 0);

  // Escape answers Very Easy.
  options.computer_level = 2;
  options.level_asked = 0;
  Key(27);
  MuiKeyUp(27);
  EXPECT_EQ(options.computer_level, 0);
  EXPECT_EQ(options.level_asked, 1);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  ASSERT_TRUE(MuiPopupIsOn());
  EXPECT_EQ(Text(muiMuiPopupTitle), "Graphics Tests");
  EXPECT_EQ(Text(muiMuiPopupText), "Press OK to start the Graphics Tests");
  // Escape now goes to the popup and not to the main menu under it.
  Key(27);  // the popup's OK
  MuiKeyUp(27);
  EXPECT_EQ(ScreensGetCurrent(), screen_graphics_tests);
  // The tests ran as the screen started; with equal rates everywhere the
  // profile's settings stay, which their own popup says.
  ASSERT_TRUE(MuiPopupIsOn());
  EXPECT_EQ(Text(muiMuiPopupTitle), LT(179));
  EXPECT_TRUE(AnimIsLogoOn());
}

TEST_F(MainMenuTest, EachAnswerStoresItsLevel) {
  ScreensStartScreen(screen_main);
  int level = 0;
  // The order of the buttons is the order of the levels, from 0 for Very Easy to 3 for Hard.
  for (int* button : {&muiAskCompLevelVeryEasy, &muiAskCompLevelEasy, &muiAskCompLevelNormal,
                      &muiAskCompLevelHard}) {
    // Cleared in each round, or the 1 stored by the round before would pass the check.
    options.level_asked = 0;
    ScreensGoto(screen_main);
    ScreensGoto(screen_ask_comp_level);
    ClickBox(*button);
    EXPECT_EQ(options.computer_level, level);
    EXPECT_EQ(options.level_asked, 1);
    EXPECT_EQ(ScreensGetCurrent(), screen_main);
    EXPECT_TRUE(MuiPopupIsOn());
    level++;
  }
}

}  // namespace
