// The game's callbacks of the platform shell: the set-up that fills the shell's
// slots, the start-up before and after the window and the GL context exist, the
// creation and deletion of the graphics, the ticks and renders with the menus
// off and on, the reaction to a resolution change, the hooks called when the
// menus open and close and when play begins, and the exit work. The input
// callbacks are game/game_input.h; the help page is game/game_help.h.
//
// State: game_3d_is_setup, game_loaded_ok, mac_win_corner_tex, and the table of
// calls upward.
#pragma once

#include <cstdint>

struct _ComGlDxTexture;
struct _ComGlDxViewport;

// The kinds of menu screen that the renders and the hooks tell apart.
enum {
  GAME_MENU_SCREEN_OTHER = 0,
  GAME_MENU_SCREEN_GAME_ADS,
  GAME_MENU_SCREEN_LEAGUE_TABLE,  // the league table or schedule screen
  GAME_MENU_SCREEN_CREDITS,
  GAME_MENU_SCREEN_REPLAY,  // the replay player or its settings
  GAME_MENU_SCREEN_DEMO,    // the empty screen over a demo game
  GAME_MENU_SCREEN_STATSBAR,
  GAME_MENU_SCREEN_VISUALS,
  GAME_MENU_SCREEN_GRAPHICS,
  GAME_MENU_SCREEN_NETWORK,  // a screen of the network game or of the matchup, with a title bar of its own
};

// What the callbacks need of the menus, the competitions and the network game
// above the game. The executable fills it (app/app_tables.cpp); tests fill it
// with fakes. An empty entry is skipped and answers 0 (or null).
struct _GameCalls {
  // The table of screens: registers every screen once at start-up.
  void (*screens_init)() = nullptr;
  // Opens the menus at the main menu; goes to the first-run level question.
  void (*screens_start_main_menu)() = nullptr;
  void (*screens_show_level_question)() = nullptr;
  // The menus end (play begins); the table is released at exit.
  void (*screens_end)() = nullptr;
  void (*screens_exit)() = nullptr;
  // The kind of the current screen (GAME_MENU_SCREEN_*).
  int (*screen_kind)() = nullptr;
  // 1 on an option screen that was opened from a league screen.
  char (*option_screen_over_league)() = nullptr;
  // Refills the graphics screen after a resolution change.
  void (*graphics_screen_refresh)() = nullptr;
  // Options of the game: the processing-power setting (-1 applies the current
  // one), the key assignment's set-up, the saved-game browser's buffer.
  void (*misc_power)(char) = nullptr;
  void (*controls_init)() = nullptr;
  void (*load_exit)() = nullptr;
  // The set-up blocks: the game in progress stored, the camera put back after
  // a demo under the rotating camera.
  void (*players_save_game)() = nullptr;
  void (*players_restore_camera_after_demo)() = nullptr;
  // The replay player and the credits.
  void (*replay_init)() = nullptr;
  void (*replay_exit)() = nullptr;
  void (*replay_render)() = nullptr;
  void (*credits_render)() = nullptr;
  // The league and the ladder: after a resize the live view's viewports of
  // the league screen shown (table or schedule, none elsewhere), the
  // table's drawing (reset: the cup is loaded again), their files at exit.
  void (*league_update_viewports)() = nullptr;
  void (*league_table_render)(char reset) = nullptr;
  void (*league_save)() = nullptr;
  void (*ladder_save)() = nullptr;
  // The league screens' live game (window pixels); its status strip is the
  // status bar's (game/statsbar.h).
  _ComGlDxViewport* league_viewport = nullptr;
  // The network game: messages received each frame, the connection closed,
  // the matchup service's state reset; the game-ads screen's pictures.
  char (*mp_receive_messages)(char) = nullptr;
  void (*mp_exit)() = nullptr;
  void (*tb_server_reset)(char cancel) = nullptr;
  void (*game_ads_create_graphics)() = nullptr;
  void (*game_ads_destroy_graphics)() = nullptr;
};
// Copies the table; null empties it.
void GameSetCalls(const _GameCalls* calls);

// The game's set-up function, run by the entry before the window exists: the
// preferences folder with the log, the temporary files that unfinished saves
// left in it, "Users" and "Saved Games" removed, and the shell's slots. 1.
char GameSetupAll_MAC(int argc, char** argv);

// 1 while the graphics exist (between creating and deleting them).
extern uint8_t game_3d_is_setup;
// 1 once the post-3D start-up completed; the exit work saves only then.
extern uint8_t game_loaded_ok;
// The window corner's picture ("WinCorner.tga"), drawn over the menus in a window.
extern _ComGlDxTexture mac_win_corner_tex;
char GameIs3dSetup();

// The slots (the shell's result conventions, core/com_entry.h).
char GamePreCreateWindow(int argc, char** argv);
char GamePre3dInit(int argc, char** argv);
char GamePost3dInit(int argc, char** argv);
char GameCreateGraphics();
void GameDeleteGraphics();
void GamePostResolutionChangeCB();
char GameTickMuiOff();
char GameTickMuiOn();
void GameRenderMuiOff();
void GameRenderMuiOn();
void GameRenderMuiOnPostMui();
// The game behind an option screen of the given kind (GAME_MENU_SCREEN_*), by
// the status-bar mode, with the previews of the status-bar and visuals screens.
void GameRenderMuiOnStatsbar(int kind);
void GamePre3dExit();
void GamePost3dExit();

// Hooks of the menus. The intro's end: the logo, the pointer, the main menu,
// the camera and lights (and the first-run level question).
void GameStartup();
void GameAfterIntro();
// The menus open from play: the demo stops, the title starts again, both
// clocks stop, the menu music.
void GameEnteringMenus();
// The menus close: the menus end, the game's viewport and music, the pointer
// hidden and centred.
void GameLeaveMenus();
// Play begins or resumes: the menus close, the logo stops, a camera glide
// ends, the mover's clock starts.
void GameBeginGame();

// The game frame by the status bar's mode; the scene alone; the frame rate
// settled. Nothing calls them.
void GameRender();
void GameRenderBoth();
void GameSettleFrameRate();

// Back to the start values, the table emptied (tests).
void GameCallbacksReset();
