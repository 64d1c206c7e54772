// The upward tables between the layers, filled at start-up. Each entry is the
// function of the higher layer that answers the lower layer's need; the
// contract of each entry stands beside its table, in the header of the lower
// layer's module that declares it (ARCHITECTURE.md lists the tables).
//
// State: none (the tables belong to their modules).
#include "app/app_tables.h"

#include "app/startup.h"
#include "competitions/ladder.h"
#include "competitions/ladder_screen.h"
#include "competitions/league.h"
#include "competitions/league_new_screen.h"
#include "competitions/league_schedule_screen.h"
#include "competitions/league_screens.h"
#include "competitions/league_select_screen.h"
#include "competitions/league_table_screen.h"
#include "competitions/league_usergame_screen.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/game_input.h"
#include "game/music.h"
#include "game/reversi_demo.h"
#include "game/reversi_game_state.h"
#include "game/reversi_scene.h"
#include "game/statsbar.h"
#include "game/user_select.h"
#include "graphics/com_gl_menu.h"
#include "graphics/com_splash.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_input.h"
#include "mui/mui_popup.h"
#include "mui/mui_render.h"
#include "mui/mui_textures.h"
#include "net/game_ads.h"
#include "net/mp_menu_screens.h"
#include "net/mp_messages.h"
#include "net/mp_paused.h"
#include "net/mp_pregame.h"
#include "net/mp_system.h"
#include "net/tb_server.h"
#include "net/updater.h"
#include "screens/cameras_options.h"
#include "screens/controls.h"
#include "screens/credits.h"
#include "screens/graphics_options.h"
#include "screens/load.h"
#include "screens/players_screen.h"
#include "screens/replay.h"
#include "screens/screens.h"
#include "screens/sound_options.h"
#include "shell/com_mac_win.h"
#include "shell/com_sound_al.h"
#include "shell/com_win_loop.h"
#include "shell/com_win_menus.h"

namespace {

// Connects the layers at start-up by handing each lower module a table of functions that live in
// higher modules. AppSetup runs AppFillTables first and GameSetupAll_MAC after it, so the tables
// are in place before the shell receives the game's callbacks. Between the tables stand small
// adapters, which translate screen numbers, bind fixed arguments or narrow types so that a
// function fits its slot. The adapters keep no state: they ask ScreensGetCurrent at the time of
// the call, so their answers follow the screen shown.
const _ComWinMenuCalls menu_calls = {
    .mui_is_on = MuiIsOn,
    .mui_tick = MuiTick,
    .mui_render = MuiRender,
    .mui_render_always_on_top = MuiRenderAlwaysOnTop,
    .mui_key_down = MuiKeyDown,
    .mui_key_down_char = MuiKeyDownChar,
    .mui_key_up = MuiKeyUp,
    .mui_double_click = MuiDoubleClick,
    .mui_press = MuiPress,
    .mui_move = MuiMove,
    .mui_wheel = MuiProcessMouseWheel,
    .screen_is_on = ComScreenIsOn,
    .screen_tick = ComScreenTick,
    .screen_update = ComScreenUpdate,
    .screen_need_viewport = ComScreenNeedToChangeViewportSize,
    .viewport_full = nullptr,  // the graphics' full-screen viewport
    .mui_calc_ratios = MuiCalcRatios,
    .mui_textures_pre_3d_init = MuiTexturesPre3dInit,
    .mui_pre_3d_init = MuiPre3dInit,
    .mui_exit = MuiExit,
    .mui_popup_save_and_close = MuiPopupSaveStateAndTurnOffIfOn,
    .mui_popup_restore = [] { MuiPopupRestoreFromSavedState(); },
    .screen_turn_on = ComScreenTurnOn,
    .screen_turn_off = ComScreenTurnOff,
    .screen_init = ComScreenInit,
    .screen_exit = ComScreenExit,
};

// The slots are bound by name. A slot left out of such an initialiser gets its default value, so a
// slot added to one of these structs has to be filled here as well before the lower layer can call
// through it.
const _ComMenuShellCalls gl_menu_calls = {
    .set_tick_hook = ComMacWinSetComMenuTickCallback,
};

const _SplashCalls splash_calls = {
    .tick_count = ComWinGetTickCount,
    .swap_buffers = ComMacAglSwapBuffers,
    .sound_load = ComSoundAlLoadSoundFromWavFile,
    .sound_play = ComSoundAlPlay,
    .sound_stop = ComSoundAlStop,
    .sound_set_volume = ComSoundAlSetVolume,
    .sound_set_pitch = ComSoundAlSetPitch,
    .sound_release = ComSoundAlReleaseSound,
};

// The slot in game_calls takes no argument, so the screen's number is bound here.
void ShowPlayersScreen() { ScreensStartScreen(screen_players); }

// The board alone behind the menus: the main menu, or the options opened from it.
char MainMenuShown() {
  // Read once, so both tests judge the same screen. options_pre_screen counts only while the
  // options screen is current; options opened from another screen than the main menu give 0.
  const int current = ScreensGetCurrent();
  return current == screen_main || (current == screen_options && options_pre_screen == screen_main);
}

// After a jump of the camera: the Cameras screen shows the preset in use.
void RefreshCamerasScreen() {
  // Both tests are needed: with the menus off, or with another screen current, a camera jump
  // leaves the Cameras screen's callback uncalled.
  if (MuiIsOn() && ScreensGetCurrent() == screen_cameras) CamerasDoStartingCB();
}

// The menu screen of the game input's names.
int ScreenOf(int screen) {
  // Translates between two separate numberings, the GAME_SCREEN_* values of the game input and the
  // ids of the menu screens. CurrentScreenIs and StartScreen both go through this switch, so a new
  // GAME_SCREEN_* value needs a case here to have an effect.
  switch (screen) {
    case GAME_SCREEN_MAIN: return screen_main;
    case GAME_SCREEN_IN_GAME: return screen_in_game;
    case GAME_SCREEN_CONTROLS: return screen_controls;
    case GAME_SCREEN_CAMERAS: return screen_cameras;
    case GAME_SCREEN_PLAYERS: return screen_players;
    case GAME_SCREEN_LADDER: return screen_ladder;
    case GAME_SCREEN_LEAGUE_PAUSED: return screen_league_usergame;
    case GAME_SCREEN_NETWORK_PAUSED: return screen_mp_paused;
    // An unknown value becomes -1, which makes CurrentScreenIs answer 0 and StartScreen do
    // nothing.
    default: return -1;
  }
}

char CurrentScreenIs(int screen) {
  int id = ScreenOf(screen);
  // The id is tested before the comparison because ScreensGetCurrent can be negative too, a case
  // AppScreenKind also provides for. Without the test an unknown screen, mapped to -1, would equal
  // a current screen of -1 and be reported as shown.
  return id >= 0 && ScreensGetCurrent() == id ? 1 : 0;
}

void StartScreen(int screen) {
  int id = ScreenOf(screen);
  // A negative id is dropped here and never reaches ScreensStartScreen.
  if (id >= 0) ScreensStartScreen(id);
}

// The slot passes the square as two ints, which are narrowed to char here, so both coordinates
// must fit that type. The result of MpMainSendMove goes back to the caller unchanged.
char SendMove(int x, int y, char pass) { return MpMainSendMove((char)x, (char)y, pass); }

// The demo starts over the screens from the main menu to the user-details
// screen, never over the credits.
char DemoMayStartOver(int screen) {
  // The range relies on the order of the screens' ids: a screen whose id falls between screen_main
  // and screen_user_details can be replaced by the demo unless it is excluded by name, as the
  // credits are. The first test refuses everything while screen_main is negative; without it a
  // screen of -1 would meet the lower bound when screen_main is -1 as well.
  return screen_main >= 0 && screen >= screen_main && screen <= screen_user_details && screen != screen_credits;
}

// Each demo type other than DEMO_TYPE_GAME leads to the credits, the one screen inside the range
// of DemoMayStartOver that a demo may not replace.
void DemoShowScreen(char demo_type) { ScreensGoto(demo_type == DEMO_TYPE_GAME ? screen_demo_play : screen_credits); }

const _DemoCalls demo_calls = {
    .may_start_over = DemoMayStartOver,
    .show_screen = DemoShowScreen,
    .go_back = ScreensGoBack,
    .players_setup_for_game = PlayersSetupForGame,
};

}  // namespace

// The first match wins, so the order of the tests matters. Screens with a kind of their own are
// compared by id before the open-ended test for ids from screen_mp upwards; a screen such as the
// game ads keeps its kind even if its id is above screen_mp.
int AppScreenKind() {
  const int s = ScreensGetCurrent();
  // A negative number means no screen to classify. It leaves before the comparisons, where it
  // could equal an id that is itself negative.
  if (s < 0) return GAME_MENU_SCREEN_OTHER;
  if (s == screen_game_ads) return GAME_MENU_SCREEN_GAME_ADS;
  // Both league views share one kind; LeagueUpdateViewports tells them apart again by the screen
  // id.
  if (s == screen_league_table || s == screen_league_schedule) return GAME_MENU_SCREEN_LEAGUE_TABLE;
  if (s == screen_credits) return GAME_MENU_SCREEN_CREDITS;
  if (s == screen_replay || s == screen_replay_settings) return GAME_MENU_SCREEN_REPLAY;
  if (s == screen_demo_play) return GAME_MENU_SCREEN_DEMO;
  if (s == screen_statsbar) return GAME_MENU_SCREEN_STATSBAR;
  if (s == screen_visuals) return GAME_MENU_SCREEN_VISUALS;
  if (s == screen_graphics) return GAME_MENU_SCREEN_GRAPHICS;
  // The matchup screens have a title bar of their own, as the network's screens.
  if (ScreensIsMatchupScreen(s) || (screen_mp >= 0 && s >= screen_mp)) return GAME_MENU_SCREEN_NETWORK;
  // Left for the screens not named above whose id is below screen_mp, or for all unnamed ones
  // outside the matchup screens while screen_mp is negative.
  return GAME_MENU_SCREEN_OTHER;
}

namespace {

// The live view's viewports of the league screen shown; the other screen's boxes
// do not exist.
void LeagueUpdateViewports() {
  // On a screen that is neither the table nor the schedule, no update is called.
  const int s = ScreensGetCurrent();
  if (s == screen_league_table)
    LeagueTableUpdateViewport();
  else if (s == screen_league_schedule)
    LeagueScheduleUpdateViewport();
}

// The entry option_screen_over_league needs both conditions: an option screen, and a league screen
// in options_pre_screen from which it was opened. Options opened from elsewhere give 0. The entry
// league_viewport holds the variable's address, so a reader going through the table sees its
// present value and not the one at start-up.
const _GameCalls game_callbacks_calls = {
    .screens_start_main_menu = [] { ScreensStartScreen(screen_main); },
    .screens_show_level_question = [] { ScreensGoto(screen_ask_comp_level); },
    .screens_end = ScreensEnd,
    .screen_kind = AppScreenKind,
    .option_screen_over_league =
        [] { return static_cast<char>(ScreensIsOptionScreen(-1, 1) && ScreensIsLeagueScreen(options_pre_screen, 1)); },
    .graphics_screen_refresh = GraphicsDoStartingCB,
    .replay_render = ReplayRender,
    .credits_render = CreditsRender,
    .league_update_viewports = LeagueUpdateViewports,
    .league_table_render = LeagueTableRender,
    .league_viewport = &league_viewport,
    .mp_receive_messages = MpSystemMainReceiveMessages,
};

// The screens above the menus and the Menu bar's calls into them.
const _ScreensUpperCalls screens_upper_calls = {
    .ladder = {CreateLadderMuiBoxes, LadderStartingCB, nullptr},
    .tb_select = {CreateTbSelectMuiBoxes, TbSelectControlStartingCB, TbSelectControlTickCB},
    .tb_get_ip = {CreateTbGetIpMuiBoxes, TbGetIpControlStartingCB, TbGetIpControlTickCB},
    .tb_server = {CreateTbServerMuiBoxes, TbServerControlStartingCB, TbServerControlTickCB},
    .mp = {CreateMpMuiBoxes, MpStartingCB, nullptr},
    .mp_server = {CreateMpServerMuiBoxes, MpServerControlStartingCB, MpServerControlTickCB},
    .mp_client = {CreateMpClientMuiBoxes, MpClientControlStartingCB, MpClientControlTickCB},
    .mp_pregame = {CreateMpPregameMuiBoxes, MpPregameStartingCB, MpPregameTickCB},
    .mp_paused = {CreateMpPausedMuiBoxes, MpPausedStartingCB, MpPausedTickCB},
    .league_select = {CreateLeagueSelectMuiBoxes, LeagueSelectStartingCB, nullptr},
    .league_players = {CreateLeaguePlayersMuiBoxes, LeaguePlayersStartingCB, nullptr},
    .league_new = {CreateLeagueNewMuiBoxes, LeagueNewStartingCB, nullptr},
    .league_table = {CreateLeagueTableMuiBoxes, LeagueTableStartingCB, LeagueTableTickCB},
    .league_schedule = {CreateLeagueScheduleMuiBoxes, LeagueScheduleStartingCB, LeagueScheduleTickCB},
    .league_usergame = {CreateLeagueUsergameMuiBoxes, LeagueUsergameStartingCB, LeagueUsergameTickCB},
    .game_ads_add_screen = GameAdsAddScreen,
    .ladder_save = LadderSave,
    .mp_quit = MpQuitCB,
    .mp_server_quit = MpServerQuitCB,
    .mp_client_quit = MpClientQuitCB,
    .mp_pregame_quit = MpPregameQuitCB,
    .mp_paused_quit = MpPausedQuitCB,
    .league_select_quit = LeagueSelectQuitCB,
    .league_select_options = LeagueSelectOptionsCB,
    .game_ads_customise_appearence = GameAdsCustomiseAppearence,
    .game_ads_set_internet_links_path = GameAdsSetInternetLinksPath,
    .game_ads_go_on_to_next_game_ad = GameAdsGoOnToNextGameAd,
    .game_ads_set_get_pic_filename_cb = GameAdsSetGetPicFilenameCB,
    .game_ads_disable = GameAdsDisable,
    .game_ads_get_pic_name = GameAdsGetPicName,
};

// Called from AppSetup alone. The tables at file level have static storage and stay valid for the
// whole run, while those declared inside this function end with it.
void AppFillTables() {
  ScreensSetUpperCalls(&screens_upper_calls);
  ComWinSetMenuCalls(&menu_calls);
  ComMenuSetShellCalls(&gl_menu_calls);

  // This table is a local and ends when AppFillTables returns, so its address is good only during
  // the setter's call. A setter that keeps the pointer needs a table of static storage, like those
  // above.
  const _ReversiGameCalls game_calls = {
      .league_game_over = LeagueGameOver,
      .ladder_game_over = LadderGameOver,
      .show_players_screen = ShowPlayersScreen,
      .mp_game_over = MpMainGameOver,
      .mp_connection_lost = MpMainIncomingConnectionLost,
      .mp_send_move = SendMove,
      .mp_send_cursor_pos = MpMainSendCursorPos,
  };
  ReversiSetGameCalls(&game_calls);

  // screen_is and start_screen receive GAME_SCREEN_* values, not menu ids; their two adapters
  // translate through ScreenOf.
  const _GameInputCalls input_calls = {
      .screen_is = CurrentScreenIs,
      .start_screen = StartScreen,
      .controls_mouse_button_pressed = ControlsMouseButtonPressed,
      .controls_key_pressed = ControlsKeyPressed,
      .league_usergame_paused = LeagueUsergamePaused,
      .ladder_save = LadderSave,
  };
  GameSetInputCalls(&input_calls);

  // These two functions are passed directly, without a table, so only their position tells which
  // is which.
  MusicSetScreenCalls(MusicControlUpdateSongName, CreditsUpdateCurrentSong);

  const _UserSelectCalls user_select_calls = {.updater = Updater};
  UserSelectSetCalls(&user_select_calls);
  CamerasSetScreenRefresh(RefreshCamerasScreen);
  SplashSetCalls(&splash_calls);
  DemoSetCalls(&demo_calls);

  // The ladder screen shares the Players screen's board-type list callback.
  const _PlayersScreenCalls players_screen_calls = {.ladder_board_type_list = LadderCurrentBoardTypeList,
                                                    .ladder_do_starting = LadderDoStartingCB};
  PlayersSetScreenCalls(&players_screen_calls);
  const _LoadScreenCalls load_screen_calls = {.mp_pregame_load_game = MpPregameLoadGame};
  LoadSetScreenCalls(&load_screen_calls);
  const _RenderCalls render_calls = {.main_menu_shown = MainMenuShown, .replay_get_player_pic = ReplayGetPlayerPic};
  RenderSetCalls(&render_calls);
  GameSetCalls(&game_callbacks_calls);
  // Passes the address, so the viewport can be laid out after this call, once there is a window
  // and a league screen.
  StatsbarSetLeagueViewport(&league_status_viewport);
}

}  // namespace

// main hands this function to ComEntryMain. The tables must come first because GameSetupAll_MAC
// registers the callbacks that later run the game, and those can call upwards. Its result is
// returned as it is.
char AppSetup(int argc, char** argv) {
  AppFillTables();
  return GameSetupAll_MAC(argc, argv);
}
