// The table of menu screens: their registration in the fixed order of the id
// globals, the screen families, the ways into, between and out of the menus,
// and the hook after every change that lays the Options bar and the Menu bar
// over the new screen.
//
// State: the screen id globals, options_pre_screen, pc_options, the table of
// the screens above the menus.
#include "screens/screens.h"

#include "core/com_calls.h"
#include "game/game_callbacks.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "mui/com_screen.h"
#include "mui/get_file.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "screens/menu_bar.h"
#include "screens/screens_callbacks.h"

#include <initializer_list>

// Registers every menu screen from one table, then decides by id which bars and buttons a screen
// gets. The ids double as an ordering: a family is the range between two of them, so the table
// order is part of the logic. ScreensSetUpperCalls has to come before ScreensInit, since the table
// copies those callbacks when it is built. Navigation goes through the ComScreen calls, and
// ScreensPostChangeCB then completes the new screen. An id of -1 means not registered, and the
// tests here allow for it.
int screen_main = -1, screen_players = -1, screen_ladder = -1, screen_load = -1, screen_credits = -1,
    screen_options = -1, screen_graphics = -1, screen_sound = -1, screen_controls = -1, screen_cameras = -1,
    screen_visuals = -1, screen_anims = -1, screen_boards = -1, screen_statsbar = -1, screen_misc = -1,
    screen_user_details = -1, screen_tb_select = -1, screen_tb_get_ip = -1, screen_tb_server = -1,
    screen_mp = -1, screen_mp_server = -1, screen_mp_client = -1, screen_mp_pregame = -1, screen_mp_blank = -1,
    screen_mp_paused = -1, screen_league_select = -1, screen_league_players = -1, screen_league_new = -1,
    screen_league_table = -1, screen_league_schedule = -1, screen_league_usergame = -1, screen_design = -1,
    screen_in_game = -1, screen_ask_comp_level = -1, screen_replay = -1, screen_replay_settings = -1,
    screen_graphics_tests = -1, screen_demo_play = -1, screen_get_file = -1, screen_game_ads = -1;

// Negative means that no screen was noted; ScreensPostChangeCB then uses the current screen in its
// place.
int options_pre_screen = -1;
_Options pc_options{};

namespace {

_ScreensUpperCalls upper{};

// Holds the address of the id global, so that AddScreen can store the new id through the row.
struct ScreenRow {
  int* id;
  _ScreenCallbacks callbacks;
};

void AddScreen(const ScreenRow& row) {
  // The global takes the result even when adding fails. The negative id then keeps that screen out
  // of the family and menu bar tests.
  const int id = *row.id = ComScreenAdd();
  if (id < 0) return;
  // Every screen needs a layout; one above the menus that is not there yet is empty.
  ComScreenAddCreateCallback(id, row.callbacks.create ? row.callbacks.create : CreateBlankMuiBoxes);
  if (row.callbacks.starting) ComScreenAddStartingCallback(id, row.callbacks.starting);
  if (row.callbacks.tick) ComScreenAddTickCallback(id, row.callbacks.tick);
}

// id lies in the family first..last; the head (first) only with include_first.
char InFamily(int id, int first, int last, char include_first) {
  // A negative id stands for the current screen. If ids count up from 0 in table order, the
  // options family is 5..15: 9 (cameras) belongs, 5 only with include_first, and 16
  // (screen_tb_select) does not.
  if (id < 0) id = ScreensGetCurrent();
  // Without a current screen, or with an unregistered head, nothing belongs to the family. A
  // negative first would otherwise let every id up to last pass.
  if (id < 0 || first < 0) return 0;
  if (id == first) return include_first ? 1 : 0;
  return id > first && id <= last ? 1 : 0;
}

void HideBox(int id) {
  if (id >= 0) MuiShowButton(id, 0);
}

}  // namespace

// The calls are copied, so the caller's structure need not live on; null clears them. Screens
// already registered keep their old callbacks until the table is set up again.
void ScreensSetUpperCalls(const _ScreensUpperCalls* calls) { upper = calls ? *calls : _ScreensUpperCalls{}; }
const _ScreensUpperCalls& ScreensUpper() { return upper; }

void ScreensInit() {
  ComScreenRegisterPreChangeCallback(ScreensPreChangeCB);
  ComScreenRegisterPostChangeCallback(ScreensPostChangeCB);
  ScreensSetupAllScreens();
  // The table has no row for this screen, so its id is cleared by hand before the call that may
  // add it. It is added after the table and so does not shift the family ranges.
  screen_game_ads = -1;
  ComCall(upper.game_ads_add_screen);
  ComScreenSetCurrent(screen_main);
}

// The old screens go first, so that a second call does not register each of them twice.
void ScreensSetupAllScreens() {
  ComScreenRemoveAll();
  ScreensSetupMainScreens();
}

void ScreensSetupMainScreens() {
  const _ScreensUpperCalls& u = upper;
  // Keep each family contiguous. A new options page, for example, belongs between screen_options
  // and screen_user_details; placed elsewhere it would lose the Options bar, and a foreign screen
  // inside the range would gain it.
  const ScreenRow rows[] = {
      {&screen_main, {CreateMainMuiBoxes, MainStartingCB, nullptr}},
      {&screen_players, {CreatePlayersMuiBoxes, PlayersStartingCB, PlayersTickCB}},
      {&screen_ladder, u.ladder},
      {&screen_load, {CreateLoadMuiBoxes, LoadStartingCB, nullptr}},
      {&screen_credits, {CreateCreditsMuiBoxes, CreditsStartingCB, CreditsTickCB}},
      {&screen_options, {CreateOptionsMuiBoxes, OptionsStartingCB, nullptr}},
      {&screen_graphics, {CreateGraphicsMuiBoxes, GraphicsStartingCB, GraphicsTickCB}},
      {&screen_sound, {CreateSoundMuiBoxes, SoundStartingCB, nullptr}},
      {&screen_controls, {CreateControlsMuiBoxes, ControlsStartingCB, nullptr}},
      {&screen_cameras, {CreateCamerasMuiBoxes, CamerasStartingCB, nullptr}},
      {&screen_visuals, {CreateVisualsMuiBoxes, VisualsStartingCB, nullptr}},
      {&screen_anims, {CreateAnimsMuiBoxes, AnimsStartingCB, nullptr}},
      {&screen_boards, {CreateBoardMuiBoxes, BoardStartingCB, nullptr}},
      {&screen_statsbar, {CreateStatsbarMuiBoxes, StatsbarStartingCB, nullptr}},
      {&screen_misc, {CreateMiscMuiBoxes, MiscStartingCB, nullptr}},
      {&screen_user_details, {CreateUserDetailsMuiBoxes, UserDetailsStartingCB, nullptr}},
      {&screen_tb_select, u.tb_select},
      {&screen_tb_get_ip, u.tb_get_ip},
      {&screen_tb_server, u.tb_server},
      {&screen_mp, u.mp},
      {&screen_mp_server, u.mp_server},
      {&screen_mp_client, u.mp_client},
      {&screen_mp_pregame, u.mp_pregame},
      {&screen_mp_blank, {CreateBlankMuiBoxes, nullptr, nullptr}},
      {&screen_mp_paused, u.mp_paused},
      {&screen_league_select, u.league_select},
      {&screen_league_players, u.league_players},
      {&screen_league_new, u.league_new},
      {&screen_league_table, u.league_table},
      {&screen_league_schedule, u.league_schedule},
      {&screen_league_usergame, u.league_usergame},
      {&screen_design, {CreateDesignMuiBoxes, DesignStartingCB, nullptr}},
      {&screen_in_game, {CreateInGameMuiBoxes, InGameStartingCB, nullptr}},
      {&screen_ask_comp_level, {CreateAskCompLevelMuiBoxes, AskCompLevelStartingCB, nullptr}},
      {&screen_replay, {CreateReplayMuiBoxes, ReplayStartingCB, ReplayTickCB}},
      {&screen_replay_settings, {CreateReplaySettingsMuiBoxes, ReplaySettingsStartingCB, nullptr}},
      {&screen_graphics_tests, {CreateGraphicsTestsMuiBoxes, GraphicsTestsStartingCB, nullptr}},
      {&screen_demo_play, {CreateBlankMuiBoxes, nullptr, nullptr}},
      {&screen_get_file, {CreateGetFileMuiBoxes, GetFileStartingCB, nullptr}},
  };
  for (const ScreenRow& row : rows) AddScreen(row);
}

void ScreensExit() { ComScreenRemoveAll(); }

void ScreensPreChangeCB() {}

void ScreensPostChangeCB() {
  const int c = ScreensGetCurrent();
  // The bars' ids name boxes of this change only.
  MenuForgetBoxes();
  if (c < 0) return;

  // The head is left out because screen_options already lays these boxes through its own create
  // and starting callbacks; a second call would double them.
  if (ScreensIsOptionScreen(c, 0)) {
    CreateOptionsMuiBoxesNoRemove();
    OptionsStartingCB();
  }
  const bool bar = !ScreensHasNoMenuBar(c);
  if (bar) {
    // The bar's boxes must exist before its starting callback and the adjustments below, which
    // address them by id.
    CreateMenuMuiBoxesNoRemove();
    MenuStartingCB();

    if (c == screen_main) HideBox(muiMenuBack);
    // Throughout the options family the Options button turns into the way back and takes the
    // Escape key, so the ordinary Back button is hidden.
    if (ScreensIsOptionScreen(c, 1)) {
      MuiSetBitmap(muiMenuOptions, "bmp_stop");
      MuiSetTextFromLanguageId(muiMenuOptions, 0, 24);  // "Back"
      MuiSetEscape(muiMenuOptions, 1);
      HideBox(muiMenuBack);
      // Options opened from a league screen keep Help and Exit Game hidden, as the league screens
      // do. With nothing noted, p is the options screen itself, which is outside the league range,
      // so both buttons stay.
      const int p = options_pre_screen < 0 ? c : options_pre_screen;
      if (ScreensIsLeagueScreen(p, 1)) {
        HideBox(muiMenuHelp);
        HideBox(muiMenuExitGame);
      }
    }
    if (ScreensIsLeagueScreen(c, 1)) {
      // The family's first screen keeps the bar's usual Back text; the screens after it show
      // "Exit" instead.
      if (c != screen_league_select) MuiSetTextFromLanguageId(muiMenuBack, 0, 149);  // "Exit"
      HideBox(muiMenuHelp);
      HideBox(muiMenuExitGame);
    }
    if (ScreensIsMultiplayerScreen(c, 1)) {
      if (c != screen_mp) MuiSetTextFromLanguageId(muiMenuBack, 0, 346);  // "Quit"
      HideBox(muiMenuOptions);
      HideBox(muiMenuHelp);
      HideBox(muiMenuExitGame);
    }
    if (ScreensIsMatchupScreen(c)) {
      HideBox(muiMenuOptions);
      HideBox(muiMenuHelp);
      HideBox(muiMenuExitGame);
      HideBox(muiMenuBack);
    }
    // During a network game the load screen keeps only its Back button out of these four.
    if (c == screen_load && game_type == GAME_TYPE_NETWORK) {
      HideBox(muiMenuOptions);
      HideBox(muiMenuHelp);
      HideBox(muiMenuExitGame);
    }
  }
  // Comes after both bars, so that it covers the full set of boxes, and also runs for screens
  // without a menu bar.
  MuiBoxesCreated();

  // The options screen is a third case that leaves the logo as it is. Going from main to options
  // keeps it running; going on to graphics stops it.
  if (c == screen_main)
    AnimStartLogo(0);
  else if (c != screen_options)
    AnimStopLogo(0);
}

void ScreensStartScreen(int id) {
  // The id is checked before anything else changes, so a bad one leaves the game out of the menus.
  if (!ComScreenCheckNumOK("ComScreenGoto", id)) return;
  GameEnteringMenus();
  MuiStartup();
  ComScreenGoto(id);
  MuiMove(0, 0, 2);
}

// For moves between screens once the menus are up: unlike ScreensStartScreen, it neither tells the
// game nor starts Mui.
void ScreensGoto(int id) {
  ComScreenGoto(id);
  MuiMove(0, 0, 2);
}

void ScreensGoBack() { ComScreenGoBack(); }

void ScreensEnd() { ComScreenTurnOff(1); }

int ScreensGetCurrent() { return ComScreenGetCurrent(); }

// Turns the screens on without choosing one, so the current screen must already be set, as
// ScreensInit does with screen_main.
void ScreensStart() {
  ComScreenTurnOn(1);
  MuiMove(0, 0, 2);
}

void ScreensSetCurrent(int id) { ComScreenSetCurrent(id); }

void ScreensUpdate() { ComScreenUpdate(); }

char ScreensIsOptionScreen(int id, char include_first) {
  return InFamily(id, screen_options, screen_user_details, include_first);
}

char ScreensIsLeagueScreen(int id, char include_first) {
  return InFamily(id, screen_league_select, screen_league_usergame, include_first);
}

char ScreensIsMultiplayerScreen(int id, char include_first) {
  return InFamily(id, screen_mp, screen_mp_paused, include_first);
}

char ScreensIsMatchupScreen(int id) { return InFamily(id, screen_tb_select, screen_tb_server, 1); }

char ScreensHasNoMenuBar(int id) {
  if (id < 0) id = ScreensGetCurrent();
  // These screens are scattered over the table, so they are listed one by one instead of tested as
  // a range.
  for (int none : {screen_ask_comp_level, screen_graphics_tests, screen_in_game, screen_replay,
                   screen_replay_settings, screen_design, screen_credits, screen_demo_play, screen_get_file,
                   screen_game_ads})
    if (none >= 0 && id == none) return 1;
  return 0;
}
