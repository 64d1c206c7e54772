// The Menu bar: its buttons by screen family, Back and Options, the camera of
// the menus, the logo's question and the way out through the other-games
// screen.
#include "core/com_text.h"
#include "game/reversi_flights.h"
#include "graphics/com_gl_display.h"
#include "mui/mui_popup.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_popup.h"
#include "qm_config.h"
#include "screens/main_menu.h"
#include "screens/screens_callbacks.h"
#include "tests/screens/menus_fixture.h"

#include <cstring>

namespace {

// Puts a recorder in place of the function that opens documents, so that no browser starts and the
// tests can read which addresses were asked for.
class MenuBarTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    ComMacEventsReset();
    ComEntryReset();
    AnimReset();
    options.show_logo = 1;
    opened.clear();
    // Kept to be put back in TearDown, because the pointer is global and would otherwise stay on
    // the recorder after the test.
    saved_opener = cmw_open_document;
    // The lambda captures nothing, which lets it turn into a plain function pointer. It returns 1
    // for a document that was shown; a later test returns 0 to get the alert.
    cmw_open_document = [](const char* url) {
      opened.push_back(url);
      return char(1);
    };
  }
  void TearDown() override {
    cmw_open_document = saved_opener;
    // Some tests switch to full screen; windowed is the state handed on to the next test.
    run_windowed = 1;
    ComMacEventsReset();
    ComEntryReset();
    // The base is taken down last, in the reverse order of SetUp.
    MenusTest::TearDown();
  }
  // Static because the recording lambda has no access to the fixture object. It outlives each
  // test, so SetUp clears it.
  static inline std::vector<std::string> opened;
  char (*saved_opener)(const char*) = nullptr;
};

TEST_F(MenuBarTest, ButtonsByScreen) {
  // One row per screen and situation. The texts stay empty where the button is hidden and are then
  // not compared. Screens are given by pointer, to be read when the row is run.
  struct Case {
    const char* name;
    int* screen;
    int* pre_screen;  // options_pre_screen, when set
    uint32_t game_type;
    bool exit, help, options;
    const char* options_text;
    bool back;
    const char* back_text;
  } cases[] = {
      {"main", &screen_main, nullptr, GAME_TYPE_NONE, true, true, true, "Options", false, ""},
      {"players", &screen_players, nullptr, GAME_TYPE_SINGLE, true, true, true, "Options", true, "Back"},
      {"ladder", &screen_ladder, nullptr, GAME_TYPE_LADDER, true, true, true, "Options", true, "Back"},
      {"load", &screen_load, nullptr, GAME_TYPE_NONE, true, true, true, "Options", true, "Back"},
      {"load, network game", &screen_load, nullptr, GAME_TYPE_NETWORK, false, false, false, "", true, "Back"},
      {"options from main", &screen_options, &screen_main, GAME_TYPE_NONE, true, true, true, "Back", false, ""},
      {"graphics from ladder", &screen_graphics, &screen_ladder, GAME_TYPE_NONE, true, true, true, "Back", false, ""},
      {"user details from league table", &screen_user_details, &screen_league_table, GAME_TYPE_NONE, false, false, true,
       "Back", false, ""},
      {"options from league select", &screen_options, &screen_league_select, GAME_TYPE_NONE, false, false, true, "Back",
       false, ""},
      {"league select", &screen_league_select, nullptr, GAME_TYPE_NONE, false, false, true, "Options", true, "Back"},
      {"league table", &screen_league_table, nullptr, GAME_TYPE_NONE, false, false, true, "Options", true, "Exit"},
      {"league user game", &screen_league_usergame, nullptr, GAME_TYPE_NONE, false, false, true, "Options", true,
       "Exit"},
      {"mp", &screen_mp, nullptr, GAME_TYPE_NONE, false, false, false, "", true, "Back"},
      {"mp server", &screen_mp_server, nullptr, GAME_TYPE_NONE, false, false, false, "", true, "Quit"},
      {"mp blank", &screen_mp_blank, nullptr, GAME_TYPE_NONE, false, false, false, "", true, "Quit"},
      {"mp paused", &screen_mp_paused, nullptr, GAME_TYPE_NONE, false, false, false, "", true, "Quit"},
      {"tb select", &screen_tb_select, nullptr, GAME_TYPE_NONE, false, false, false, "", false, ""},
      {"tb server", &screen_tb_server, nullptr, GAME_TYPE_NONE, false, false, false, "", false, ""},
  };
  bool started = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_type = c.game_type;
    // The game type and the screen behind the options are set before the screen starts, since the
    // bar is adapted to them as it is laid. The Load screen, for example, loses Exit, Help and
    // Options for GAME_TYPE_NETWORK. -1 stands for no screen.
    options_pre_screen = c.pre_screen ? *c.pre_screen : -1;
    // Only the first row starts the screen manager; the others change screens the way the program
    // does.
    if (!started)
      ScreensStartScreen(*c.screen);
    else
      ScreensGoto(*c.screen);
    started = true;
    ASSERT_EQ(ScreensGetCurrent(), *c.screen);
    EXPECT_EQ(Shown(muiMenuExitGame), c.exit);
    EXPECT_EQ(Shown(muiMenuHelp), c.help);
    EXPECT_EQ(Shown(muiMenuOptions), c.options);
    EXPECT_EQ(Shown(muiMenuBack), c.back);
    if (c.options) {
      EXPECT_EQ(Text(muiMenuOptions), c.options_text);
    }
    if (c.back) {
      EXPECT_EQ(Text(muiMenuBack), c.back_text);
    }
    // The Escape button: Back, or Options where it reads "Back".
    const bool options_escapes = std::strcmp(c.options_text, "Back") == 0;
    // On the main menu Options reads "Options" and isn't the Escape button; on the option screens
    // it reads "Back" and is.
    EXPECT_EQ(mouse_box[muiMenuOptions].is_escape, options_escapes ? 1 : 0);
    // Holds for a hidden Back too, as on the main menu.
    EXPECT_EQ(mouse_box[muiMenuBack].is_escape, 1);
    // The bar lies over the screen's own boxes.
    EXPECT_EQ(muiMenuBack, num_mouse_boxes - 1);
  }
}

TEST_F(MenuBarTest, ScreensWithoutTheBarNeverHaveItsBoxes) {
  ScreensStartScreen(screen_main);
  // The bar must be there first, so that the -1 below is known to be a change.
  ASSERT_GE(muiMenuBack, 0);
  for (int* screen : {&screen_credits, &screen_replay, &screen_replay_settings, &screen_in_game, &screen_design,
                      &screen_ask_comp_level, &screen_graphics_tests, &screen_demo_play, &screen_get_file,
                      &screen_game_ads}) {
    SCOPED_TRACE(*screen);
    ScreensGoto(*screen);
    EXPECT_EQ(muiMenuBack, -1);
    EXPECT_EQ(muiMenuOptions, -1);
    EXPECT_EQ(muiMenuLogo, -1);
    // The main menu lays the bar again between the screens, so each screen in the list has to get
    // rid of it by itself.
    ScreensGoto(screen_main);
  }
  ScreensGoto(screen_demo_play);
  // The demo has no boxes of its own either.
  EXPECT_EQ(num_mouse_boxes, 0);
}

// The manager starts the current screen again when the graphics are made anew:
// the hook lays the bar over it again, adapted to its family.
TEST_F(MenuBarTest, ARebuiltScreenGetsItsBarAgain) {
  ScreensStartScreen(screen_league_table);
  ComScreenTurnOff(1);
  ComScreenTurnOn(1);
  EXPECT_EQ(ScreensGetCurrent(), screen_league_table);
  ASSERT_GE(muiMenuBack, 0);
  EXPECT_EQ(muiMenuBack, num_mouse_boxes - 1);
  // "Exit" and the hidden Help belong to the league table's form of the bar, so the bar was
  // adapted again and not just laid.
  EXPECT_EQ(Text(muiMenuBack), "Exit");
  EXPECT_FALSE(Shown(muiMenuHelp));
}

TEST_F(MenuBarTest, OptionsReturnToTheScreenTheyWereOpenedFrom) {
  ScreensStartScreen(screen_ladder);
  ClickBox(muiMenuOptions);
  EXPECT_EQ(ScreensGetCurrent(), screen_options);
  // The screen to return to is noted when Options is pressed, and the ladder is saved on the way
  // out.
  EXPECT_EQ(options_pre_screen, screen_ladder);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"start ladder", "LadderSave"}));
  ScreensGoto(screen_graphics);  // as the Options bar does
  // The move from one option screen to another leaves options_pre_screen alone, so this "Back"
  // goes straight to the ladder and not to the first option screen.
  ClickBox(muiMenuOptions);      // reads "Back" here
  EXPECT_EQ(ScreensGetCurrent(), screen_ladder);

  // Escape on an option screen presses that "Back".
  ScreensGoto(screen_main);
  ClickBox(muiMenuOptions);
  ScreensGoto(screen_sound);
  Key(27);
  MuiKeyUp(27);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
}

TEST_F(MenuBarTest, OptionsOnALeagueScreenHandOverToTheLeague) {
  ScreensStartScreen(screen_league_table);
  // Starting the screen records calls as well; they are dropped so that only the call made by the
  // button is compared.
  Calls().clear();
  MenuOptionsCB(0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"LeagueSelectOptionsCB"}));
  // The league's callback is only recorded here, and the bar itself changes no screen.
  EXPECT_EQ(ScreensGetCurrent(), screen_league_table);
}

TEST_F(MenuBarTest, AnOptionScreenOpenedFromPlayGoesBackToTheMainMenu) {
  // With no screen noted there is nowhere to return to, and the main menu is the fallback.
  options_pre_screen = -1;
  ScreensStartScreen(screen_controls);
  MenuOptionsCB(0);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
}

TEST_F(MenuBarTest, BackByFamily) {
  ScreensStartScreen(screen_main);
  // Where the landing screen equals the starting one, the bar only hands the press to the
  // callback, which is recorded and moves nothing. The blank multiplayer screen gets no call at
  // all. Load goes back to the lobby or to the main menu, depending on the game type.
  struct Case {
    int* screen;
    uint32_t game_type;
    std::vector<std::string> calls;
    int* lands;
  } cases[] = {
      {&screen_mp, GAME_TYPE_NONE, {"MpQuitCB"}, &screen_mp},
      {&screen_mp_server, GAME_TYPE_NONE, {"MpServerQuitCB"}, &screen_mp_server},
      {&screen_mp_client, GAME_TYPE_NONE, {"MpClientQuitCB"}, &screen_mp_client},
      {&screen_mp_pregame, GAME_TYPE_NONE, {"MpPregameQuitCB"}, &screen_mp_pregame},
      {&screen_mp_paused, GAME_TYPE_NONE, {"MpPausedQuitCB"}, &screen_mp_paused},
      {&screen_mp_blank, GAME_TYPE_NONE, {}, &screen_mp_blank},
      {&screen_league_select, GAME_TYPE_NONE, {"LeagueSelectQuitCB"}, &screen_league_select},
      {&screen_league_schedule, GAME_TYPE_NONE, {"LeagueSelectQuitCB"}, &screen_league_schedule},
      {&screen_load, GAME_TYPE_NONE, {}, &screen_main},
      {&screen_load, GAME_TYPE_NETWORK, {}, &screen_mp_pregame},
      {&screen_ladder, GAME_TYPE_LADDER, {"LadderSave"}, &screen_main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.screen);
    game_type = c.game_type;
    ScreensGoto(*c.screen);
    // Emptied after the move, as entering a screen can record calls too.
    Calls().clear();
    ClickBox(muiMenuBack);
    // Only this one entry is taken out; any other unexpected call still fails the comparison.
    std::erase(Calls(), "start mp_pregame");  // the lobby's Starting callback
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(ScreensGetCurrent(), *c.lands);
  }
}

TEST_F(MenuBarTest, BackOnThePlayersScreenStoresTheGameAndOnTheLoadScreenNothing) {
  options.board_type = 2;
  game_type = GAME_TYPE_SINGLE;
  ScreensStartScreen(screen_players);
  ClickBox(muiMenuBack);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  // The stored games are indexed by board type, hence the 2 set at the start.
  EXPECT_EQ(options.singles.stored_valid[2], 1);
  EXPECT_EQ(options.singles.stored_games[2].game_type, 2u);

  // The Load screen stores the set-up game when it starts; its Back stores nothing more.
  game_type = GAME_TYPE_SINGLE;
  ScreensGoto(screen_load);
  // Cleared after the Load screen has started, so that a 1 seen later could only have been stored
  // by Back.
  options.singles.stored_valid[2] = 0;
  ClickBox(muiMenuBack);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  EXPECT_EQ(options.singles.stored_valid[2], 0);
}

TEST_F(MenuBarTest, TheMenuCameraOnTheMainMenuAndThePlayersCameraElsewhere) {
  // 4 is the player's own camera. The remembered one starts at a different value, which makes its
  // change to 4 visible.
  options.current_camera = 4;
  options.camera_before_menus = 0;
  game_type = GAME_TYPE_SINGLE;
  ScreensStartScreen(screen_players);
  EXPECT_EQ(options.current_camera, 4);
  ScreensGoto(screen_main);
  EXPECT_EQ(options.current_camera, MENU_CAMERA);
  // Entering the main menu puts the current camera aside before it sets the menu camera.
  EXPECT_EQ(options.camera_before_menus, 4);
  ScreensGoto(screen_options);  // option screens keep the menu camera
  EXPECT_EQ(options.current_camera, MENU_CAMERA);
  // The menu camera is already on at this second entry. If it were put aside now, the 4 would be
  // lost and the players screen couldn't bring it back.
  ScreensGoto(screen_main);
  EXPECT_EQ(options.camera_before_menus, 4);  // 12 is never remembered
  ScreensGoto(screen_players);
  EXPECT_EQ(options.current_camera, 4);
}

TEST_F(MenuBarTest, TheLogoAnimationByScreen) {
  ScreensStartScreen(screen_main);
  EXPECT_TRUE(AnimIsLogoOn());
  // Entered with the animation already on: the click area is shown.
  EXPECT_FALSE(Shown(muiMenuLogo));
  ScreensGoto(screen_options);
  // The options screen keeps the animation running. The bar laid here finds it on and so shows the
  // click area, unlike the first entry to the main menu.
  EXPECT_TRUE(AnimIsLogoOn());
  EXPECT_TRUE(Shown(muiMenuLogo));
  ScreensGoto(screen_main);
  EXPECT_TRUE(Shown(muiMenuLogo));
  // The graphics screen stops the animation, so the next visit to the main menu has to start it
  // again and begins with the click area hidden.
  ScreensGoto(screen_graphics);
  EXPECT_FALSE(AnimIsLogoOn());
  ScreensGoto(screen_players);
  ScreensGoto(screen_main);
  EXPECT_TRUE(AnimIsLogoOn());
  EXPECT_FALSE(Shown(muiMenuLogo));  // the animation starts after the bar was laid
}

TEST_F(MenuBarTest, TheLogoQuestionInAWindowOpensTheSiteAtOnce) {
  run_windowed = 1;
  ScreensStartScreen(screen_main);
  // The way through the options is needed because the click area is hidden when the main menu is
  // first entered.
  ScreensGoto(screen_options);
  ScreensGoto(screen_main);
  ASSERT_TRUE(Shown(muiMenuLogo));
  ClickBox(muiMenuLogo);
  ASSERT_TRUE(MuiPopupIsOn());
  // The animation rests while the question is open and goes on after the answer.
  EXPECT_FALSE(AnimIsLogoOn());
  EXPECT_EQ(Text(muiMuiPopupText), LT(174));
  ClickBox(muiMuiPopupButton1);  // OK
  EXPECT_FALSE(MuiPopupIsOn());
  EXPECT_TRUE(AnimIsLogoOn());
  EXPECT_EQ(opened, (std::vector<std::string>{"http://" QM_SERVER_HOST "/"}));
  // In a window the program keeps running: it isn't told to quit and leaves nothing to be done
  // after its end.
  EXPECT_FALSE(cme_quit_main_loop);
  EXPECT_EQ(cmw_after_exit_func, nullptr);
}

TEST_F(MenuBarTest, TheLogoQuestionInFullScreenEndsTheProgramFirst) {
  run_windowed = 0;
  ScreensStartScreen(screen_main);
  AnimStartLogo(1);
  // Calling the callback directly needs no visible click area, only a running animation.
  MenuLogoCB(0);
  ASSERT_TRUE(MuiPopupIsOn());
  ClickBox(muiMuiPopupButton1);
  // Nothing is opened yet. The address waits in cmw_after_exit_func until the program has left the
  // full screen.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(cme_quit_main_loop);
  ASSERT_EQ(cmw_after_exit_func, MenuLogoGoOnline);
  // The test makes the call that is due after the main loop ends.
  cmw_after_exit_func();
  EXPECT_EQ(opened, (std::vector<std::string>{"http://" QM_SERVER_HOST "/"}));
}

// The site that no opener could be started for is named in an alert.
TEST_F(MenuBarTest, TheSiteThatCannotBeShownIsNamedInAnAlert) {
  // Returns 0 for a document that could not be opened, but still records the address, which shows
  // that it was tried. TearDown puts the real opener back.
  cmw_open_document = [](const char* url) {
    opened.push_back(url);
    return char(0);
  };
  // Taking the alerts empties the list, so the one counted below comes from this call.
  TestTakeAlerts();
  MenuLogoGoOnline();
  EXPECT_EQ(opened, (std::vector<std::string>{"http://" QM_SERVER_HOST "/"}));
  const std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].text.find("http://" QM_SERVER_HOST "/"), std::string::npos) << alerts[0].text;
}

TEST_F(MenuBarTest, TheLogoQuestionCancelledOrTheLogoOff) {
  ScreensStartScreen(screen_main);
  // With the animation stopped the callback asks nothing; after it is started again the same call
  // opens the question.
  AnimStopLogo(1);
  MenuLogoCB(0);
  EXPECT_FALSE(MuiPopupIsOn());
  AnimStartLogo(1);
  MenuLogoCB(0);
  ASSERT_TRUE(MuiPopupIsOn());
  ClickBox(muiMuiPopupButton3);  // CANCEL
  // Cancel starts the animation again just as OK does, but opens no address and doesn't end the
  // program.
  EXPECT_TRUE(AnimIsLogoOn());
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(cme_quit_main_loop);
}

TEST_F(MenuBarTest, HelpStoresTheSetUpGameAndOpensThePage) {
  run_windowed = 1;
  // The board type picks the slot of the stored game, so slot 1 of the two-player games is checked
  // after the click.
  options.board_type = 1;
  game_type = GAME_TYPE_TWO_PLAYERS;
  ScreensStartScreen(screen_players);
  ClickBox(muiMenuHelp);
  EXPECT_EQ(options.two_players.stored_valid[1], 1);
  ASSERT_EQ(opened.size(), 1u);
  // rfind from position 0 finds the text only at the very start, so this checks how the address
  // begins. The folder between it and the page name depends on the machine and is left open.
  EXPECT_EQ(opened[0].rfind("file://", 0), 0u);
  EXPECT_NE(opened[0].find("/Help_E.html"), std::string::npos);

  // In full screen a popup asks first; OK ends the program, then the page opens.
  opened.clear();
  // The players screen is still up after the first click, so the same button serves for full
  // screen as well.
  run_windowed = 0;
  ClickBox(muiMenuHelp);
  ASSERT_TRUE(MuiPopupIsOn());
  EXPECT_EQ(Text(muiMuiPopupTitle), "Help");
  EXPECT_TRUE(opened.empty());
  ClickBox(muiMuiPopupButton1);
  EXPECT_TRUE(cme_quit_main_loop);
  ASSERT_NE(cmw_after_exit_func, nullptr);
  // The page is opened by the function left for after the exit; running it by hand shows that it
  // leads to the same help page.
  cmw_after_exit_func();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("/Help_E.html"), std::string::npos);
}

TEST_F(MenuBarTest, ExitShowsTheNextOtherGame) {
  // 3 is the picture of the last exit. The search for the next one starts from it, and the 7 found
  // is kept for the next time.
  options.exit_picture = 3;
  std::strcpy(options.user.first_name, "Ana");
  ScreensStartScreen(screen_main);
  Calls().clear();
  ClickBox(muiMenuExitGame);
  // The order counts as well as the calls: pictures 4 and 11 are disabled before the next one is
  // looked for, and the screen starts last.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"disable 4", "disable 11", "scales 1.000000 0.750000",
                                                "links http://" QM_SERVER_HOST "/reversi/iga/ QuillmereLinux Ana",
                                                "next from 3", "pic cb", "start game_ads"}));
  EXPECT_EQ(options.exit_picture, 7);
  EXPECT_EQ(ScreensGetCurrent(), screen_game_ads);
}

TEST_F(MenuBarTest, OtherGamesPictureNames) {
  // The name is "ad", the number of the game and the picture number plus one, with nothing between
  // them: game 10 with picture 1 gives "ad102.jpg".
  EXPECT_STREQ(MenuGetGameAdsPicFilenameCB(0, 0), "ad01.jpg");
  EXPECT_STREQ(MenuGetGameAdsPicFilenameCB(10, 1), "ad102.jpg");
  EXPECT_STREQ(MenuGetGameAdsPicFilenameCB(5, 1), "ad52.jpg");
  // Games 4 and 11 are the two disabled on Exit. The other pairs lie just outside the ranges:
  // picture 2, game -1 and game 12.
  for (auto [ad, pic] : {std::pair{4, 0}, {11, 1}, {0, 2}, {-1, 0}, {12, 0}}) {
    EXPECT_EQ(MenuGetGameAdsPicFilenameCB(ad, pic), nullptr);
    // The message carries both numbers, such as "[4:0]", so each pair is matched to its own log
    // line.
    EXPECT_TRUE(log_.Has("MainGetGameAdsPicFilenameCB",
                         "Unsuppored ad/pic [" + std::to_string(ad) + ":" + std::to_string(pic) + "]"));
  }
}

// With the upward table empty the screens above the menus have the empty
// layout, and the bar's calls into them do nothing: Back on their screens stays,
// the ladder's Back goes to the main menu without a save, Exit shows no other
// game and the other games have no pictures.
TEST_F(MenuBarTest, AnEmptyUpperTableLeavesTheBarsCallsAboveUndone) {
  // The screens are closed before the table is taken away and set up again after it, so that they
  // are built with no upper calls.
  ScreensExit();
  ScreensSetUpperCalls(nullptr);
  ScreensInit();
  ScreensStartScreen(screen_main);
  for (int* screen : {&screen_mp, &screen_mp_pregame, &screen_league_select}) {
    ScreensGoto(*screen);
    ClickBox(muiMenuBack);
    EXPECT_EQ(ScreensGetCurrent(), *screen);
  }
  ClickBox(muiMenuOptions);
  // The loop ended on the league screen. Options would hand over to the league there, and with no
  // call to make it leaves the screen as it is.
  EXPECT_EQ(ScreensGetCurrent(), screen_league_select);
  game_type = GAME_TYPE_LADDER;
  ScreensGoto(screen_ladder);
  ClickBox(muiMenuBack);
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  options.exit_picture = 3;
  MenuExitGameCB(0);
  // No next picture could be asked for, so the remembered one stays.
  EXPECT_EQ(options.exit_picture, 3);
  EXPECT_EQ(MenuGetGameAdsPicFilenameCB(0, 0), nullptr);
  // The list was not cleared in this test, so it shows that none of the steps above reached a
  // recorded call.
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
