// The screen table: the fixed ids and callbacks, the families, and going
// between screens.
#include "game/saved_game.h"
#include "mui/get_file.h"
#include "mui/mui_panel.h"
#include "screens/ask_comp_level.h"
#include "screens/load.h"
#include "screens/replay.h"
#include "screens/screens_callbacks.h"
#include "tests/game/game_helpers.h"
#include "tests/screens/menus_fixture.h"

#include <cstring>

namespace {

using ScreensTableTest = MenusTest;

// The numbers matter beyond the names: the family tests further down work by id range, so a screen
// registered out of place would shift the ids after it and move screens into or out of a family.
// Each row is compared with the table entry at its expected id.
TEST_F(ScreensTableTest, RegistersFortyScreensInTheirFixedOrder) {
  struct Row {
    // A pointer, because the ids are variables filled in when the screens are registered and not
    // constants; the row is dereferenced only when it is checked.
    int* id;
    int expected;
    void (*create)();
    void (*starting)();
    void (*tick)();
  };
  // The ladder, matchup, network and league screens take their callbacks from this set of calls,
  // so their rows compare with its members, while the other rows name real functions.
  const _ScreensUpperCalls& u = Fakes();
  const Row rows[] = {
      {&screen_main, 0, CreateMainMuiBoxes, MainStartingCB, nullptr},
      {&screen_players, 1, CreatePlayersMuiBoxes, PlayersStartingCB, PlayersTickCB},
      {&screen_ladder, 2, u.ladder.create, u.ladder.starting, nullptr},
      {&screen_load, 3, CreateLoadMuiBoxes, LoadStartingCB, nullptr},
      {&screen_credits, 4, CreateCreditsMuiBoxes, CreditsStartingCB, CreditsTickCB},
      {&screen_options, 5, CreateOptionsMuiBoxes, OptionsStartingCB, nullptr},
      {&screen_graphics, 6, CreateGraphicsMuiBoxes, GraphicsStartingCB, GraphicsTickCB},
      {&screen_sound, 7, CreateSoundMuiBoxes, SoundStartingCB, nullptr},
      {&screen_controls, 8, CreateControlsMuiBoxes, ControlsStartingCB, nullptr},
      {&screen_cameras, 9, CreateCamerasMuiBoxes, CamerasStartingCB, nullptr},
      {&screen_visuals, 10, CreateVisualsMuiBoxes, VisualsStartingCB, nullptr},
      {&screen_anims, 11, CreateAnimsMuiBoxes, AnimsStartingCB, nullptr},
      {&screen_boards, 12, CreateBoardMuiBoxes, BoardStartingCB, nullptr},
      {&screen_statsbar, 13, CreateStatsbarMuiBoxes, StatsbarStartingCB, nullptr},
      {&screen_misc, 14, CreateMiscMuiBoxes, MiscStartingCB, nullptr},
      {&screen_user_details, 15, CreateUserDetailsMuiBoxes, UserDetailsStartingCB, nullptr},
      {&screen_tb_select, 16, u.tb_select.create, u.tb_select.starting, nullptr},
      {&screen_tb_get_ip, 17, u.tb_get_ip.create, u.tb_get_ip.starting, nullptr},
      {&screen_tb_server, 18, u.tb_server.create, u.tb_server.starting, nullptr},
      {&screen_mp, 19, u.mp.create, u.mp.starting, nullptr},
      {&screen_mp_server, 20, u.mp_server.create, u.mp_server.starting, nullptr},
      {&screen_mp_client, 21, u.mp_client.create, u.mp_client.starting, nullptr},
      {&screen_mp_pregame, 22, u.mp_pregame.create, u.mp_pregame.starting, nullptr},
      {&screen_mp_blank, 23, CreateBlankMuiBoxes, nullptr, nullptr},
      {&screen_mp_paused, 24, u.mp_paused.create, u.mp_paused.starting, nullptr},
      {&screen_league_select, 25, u.league_select.create, u.league_select.starting, nullptr},
      {&screen_league_players, 26, u.league_players.create, u.league_players.starting, nullptr},
      {&screen_league_new, 27, u.league_new.create, u.league_new.starting, nullptr},
      {&screen_league_table, 28, u.league_table.create, u.league_table.starting, nullptr},
      {&screen_league_schedule, 29, u.league_schedule.create, u.league_schedule.starting, nullptr},
      {&screen_league_usergame, 30, u.league_usergame.create, u.league_usergame.starting, nullptr},
      {&screen_design, 31, CreateDesignMuiBoxes, DesignStartingCB, nullptr},
      {&screen_in_game, 32, CreateInGameMuiBoxes, InGameStartingCB, nullptr},
      {&screen_ask_comp_level, 33, CreateAskCompLevelMuiBoxes, AskCompLevelStartingCB, nullptr},
      {&screen_replay, 34, CreateReplayMuiBoxes, ReplayStartingCB, ReplayTickCB},
      {&screen_replay_settings, 35, CreateReplaySettingsMuiBoxes, ReplaySettingsStartingCB, nullptr},
      {&screen_graphics_tests, 36, CreateGraphicsTestsMuiBoxes, GraphicsTestsStartingCB, nullptr},
      {&screen_demo_play, 37, CreateBlankMuiBoxes, nullptr, nullptr},
      {&screen_get_file, 38, CreateGetFileMuiBoxes, GetFileStartingCB, nullptr},
  };
  // The rows cover ids 0 to 38; the fortieth screen, id 39, has no row and is checked by its id
  // alone.
  EXPECT_EQ(com_num_screens, 40);
  EXPECT_EQ(screen_game_ads, 39);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expected);
    // An assertion that ends the test, since one displaced id would make the callback comparisons
    // after it fail too and bury the first cause.
    ASSERT_EQ(*r.id, r.expected);
    EXPECT_EQ(com_screens[r.expected].create, r.create);
    EXPECT_EQ(com_screens[r.expected].starting, r.starting);
    EXPECT_EQ(com_screens[r.expected].tick, r.tick);
    // None of the screens in the rows sets these three callbacks; creating, starting and ticking
    // are all they use.
    EXPECT_EQ(com_screens[r.expected].init, nullptr);
    EXPECT_EQ(com_screens[r.expected].cleanup, nullptr);
    EXPECT_EQ(com_screens[r.expected].update, nullptr);
    EXPECT_EQ(com_screens[r.expected].w, 0);
  }
  // The network screens' Tick callbacks pass through the table.
  EXPECT_EQ(com_screens[screen_mp_pregame].tick, u.mp_pregame.tick);
  // screen_main is current, the menus still off.
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  EXPECT_FALSE(ComScreenIsOn());
}

// Without the upper calls a screen such as the ladder keeps its place in the table with a blank
// layout and no starting callback, so the ids after it do not move.
TEST_F(ScreensTableTest, AScreenAboveTheMenusNotThereYetHasTheEmptyLayout) {
  // The calls have to be cleared before the table is built again, because the callbacks are taken
  // from them during registration.
  ScreensSetUpperCalls(nullptr);
  ScreensInit();
  EXPECT_EQ(com_screens[screen_ladder].create, CreateBlankMuiBoxes);
  EXPECT_EQ(com_screens[screen_ladder].starting, nullptr);
  // This screen is left out altogether instead of getting a blank layout. It would have been the
  // last, id 39, so its absence shortens the table to 39 without renumbering anything.
  EXPECT_EQ(screen_game_ads, -1);
  EXPECT_EQ(com_num_screens, 39);
}

// A family is a run of ids whose first screen, the head, counts only when include_head is set. The
// options run from 5 to 15: id 5 gives 0 without the head and 1 with it, 6 and 15 give 1 either
// way, and 16 is already a matchup screen. The cases sit mostly at such edges, where an off-by-one
// would show.
TEST_F(ScreensTableTest, FamiliesByIdRange) {
  struct Case {
    char (*test)(int, char);
    int id;
    char include_head, expected;
  } cases[] = {
      {ScreensIsOptionScreen, screen_options, 0, 0},
      {ScreensIsOptionScreen, screen_options, 1, 1},
      {ScreensIsOptionScreen, screen_graphics, 0, 1},
      {ScreensIsOptionScreen, screen_user_details, 0, 1},
      {ScreensIsOptionScreen, screen_main, 1, 0},
      {ScreensIsOptionScreen, screen_tb_select, 1, 0},
      {ScreensIsOptionScreen, screen_load, 1, 0},
      {ScreensIsMultiplayerScreen, screen_mp, 0, 0},
      {ScreensIsMultiplayerScreen, screen_mp, 1, 1},
      {ScreensIsMultiplayerScreen, screen_mp_blank, 0, 1},
      {ScreensIsMultiplayerScreen, screen_mp_paused, 0, 1},
      {ScreensIsMultiplayerScreen, screen_tb_server, 1, 0},
      {ScreensIsMultiplayerScreen, screen_league_select, 1, 0},
      {ScreensIsLeagueScreen, screen_league_select, 0, 0},
      {ScreensIsLeagueScreen, screen_league_select, 1, 1},
      {ScreensIsLeagueScreen, screen_league_usergame, 0, 1},
      {ScreensIsLeagueScreen, screen_design, 1, 0},
      {ScreensIsLeagueScreen, screen_mp_paused, 1, 0},
  };
  // The trace names the id and the head flag but not the function, so a failing case is found by
  // the id's family and its neighbours.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " head " << int(c.include_head));
    EXPECT_EQ(c.test(c.id, c.include_head), c.expected);
  }
  // The matchup test takes no head flag: its first screen, 16, belongs to it like 17 and 18, and
  // the ids on both sides, 15 and 19, do not.
  for (int id : {screen_tb_select, screen_tb_get_ip, screen_tb_server}) EXPECT_TRUE(ScreensIsMatchupScreen(id));
  for (int id : {screen_user_details, screen_mp}) EXPECT_FALSE(ScreensIsMatchupScreen(id));

  // A negative id stands for the current screen.
  ScreensStartScreen(screen_league_table);
  // The current screen is now 28, inside the league run of 25 to 30 and outside the options run of
  // 5 to 15.
  EXPECT_EQ(ScreensIsLeagueScreen(-1, 1), 1);
  EXPECT_EQ(ScreensIsOptionScreen(-1, 1), 0);
}

// Going to a screen records the one left as its previous link, and going back follows that link.
// Were going back to record a link as well, main and credits would point at each other.
TEST_F(ScreensTableTest, GoingBackReturnsToTheScreenBefore) {
  ScreensStartScreen(screen_main);
  ASSERT_TRUE(ComScreenIsOn());
  ASSERT_TRUE(MuiIsOn());
  ScreensGoto(screen_credits);
  EXPECT_EQ(ScreensGetCurrent(), screen_credits);
  ScreensGoBack();
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  // Going back rewrites no previous link.
  EXPECT_EQ(com_screens[screen_credits].previous, screen_main);
}

// Valid ids run from 0 to 39, so 40 is the first one past the end. The refusal has to come before
// the shown screen is torn down, which is why the box count is compared as well as the current id.
TEST_F(ScreensTableTest, AnInvalidIdIsRefusedAndNothingChanges) {
  ScreensStartScreen(screen_main);
  const int boxes = num_mouse_boxes;
  ScreensGoto(40);
  EXPECT_TRUE(log_.Has("ComScreenGoto", "Invalid screen num: 40 (num screens = 40)"));
  EXPECT_EQ(ScreensGetCurrent(), screen_main);
  EXPECT_EQ(num_mouse_boxes, boxes);
  // The menus are closed first so that the second half can show that a refused start does not
  // switch them on. Here a negative id is an error, unlike in the family functions, where it means
  // the current screen.
  ScreensEnd();
  EXPECT_FALSE(MuiIsOn());
  ScreensStartScreen(-3);
  EXPECT_TRUE(log_.Has("ComScreenGoto", "Invalid screen num: -3 (num screens = 40)"));
  EXPECT_FALSE(MuiIsOn());
  EXPECT_FALSE(ComScreenIsOn());
}

// Ending the menus only switches them off: the table and the current id stay, so the game can tell
// which screen was last shown. ScreensExit is what empties the table.
TEST_F(ScreensTableTest, LeavingTheMenusKeepsTheCurrentScreen) {
  ScreensStartScreen(screen_load);
  ScreensEnd();
  EXPECT_FALSE(ComScreenIsOn());
  EXPECT_FALSE(MuiIsOn());
  EXPECT_EQ(ScreensGetCurrent(), screen_load);
  ScreensExit();
  EXPECT_EQ(com_num_screens, 0);
}

// View in the browser opens the replay of the chosen game; Done comes back to
// the browser with the replay over.
TEST_F(ScreensTableTest, TheBrowsersViewOpensTheReplayAndDoneComesBack) {
  TestNewSingleGame();
  ASSERT_EQ(TestPlayFirstLegal(), 1);
  // Saved before the browser opens, so that the file can be in the list searched below.
  ASSERT_EQ(MiscWriteSavedGame("viewed"), SAVED_GAME_WRITTEN);
  ScreensStartScreen(screen_load);
  // The file is looked up by name, as the list may hold others. -1 means not found, and the
  // assertion after the loop stops the test before it could be used as a list position.
  int pos = -1;
  for (int i = 0; i < load_num_files; i++)
    if (strcmp(load_files[i], "viewed") == 0) pos = i;
  ASSERT_GE(pos, 0);
  MuiPanelSetPos(muiLoadFileList, pos, 0);
  // The position was set from code, so the test calls the list's callback itself to make the
  // choice, as a player's click would.
  LoadFileListCB(0);
  ClickBox(muiLoadViewGame);
  EXPECT_EQ(ScreensGetCurrent(), screen_replay);
  EXPECT_EQ(replay_on, 1);
  // One move was played before saving, so a count of 1 shows that the replay got this game's
  // record.
  EXPECT_EQ(replay_num_moves, 1);
  ClickBox(muiReplayDone);
  EXPECT_EQ(ScreensGetCurrent(), screen_load);
  EXPECT_EQ(replay_on, 0);
  ReplayExit();
}

// The family functions read only the id variables, so the ranges can be checked with ids set by
// hand, without the fixture or a registered table. Both edges are tried: 15 is the last option
// screen and 16 is outside, 31 is just past the last league screen.
TEST(ScreenFamilies, OptionAndLeagueRanges) {
  screen_options = 5;
  screen_user_details = 15;
  screen_league_select = 25;
  screen_league_usergame = 30;
  screen_mp = 19;
  EXPECT_FALSE(ScreensIsOptionScreen(5, 0));
  EXPECT_TRUE(ScreensIsOptionScreen(5, 1));
  EXPECT_TRUE(ScreensIsOptionScreen(15, 0));
  EXPECT_FALSE(ScreensIsOptionScreen(16, 1));
  EXPECT_FALSE(ScreensIsOptionScreen(19, 0));
  EXPECT_FALSE(ScreensIsLeagueScreen(25, 0));
  EXPECT_TRUE(ScreensIsLeagueScreen(25, 1));
  EXPECT_TRUE(ScreensIsLeagueScreen(28, 0));
  EXPECT_FALSE(ScreensIsLeagueScreen(31, 0));
  // The ids are globals shared with the other tests in the program, so they go back to -1, the
  // value an unregistered screen has.
  screen_options = screen_user_details = screen_league_select = screen_league_usergame = screen_mp = -1;
}

}  // namespace
