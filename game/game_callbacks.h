// The game's callbacks of the platform shell: the start-up before the window
// and the GL context exist, the ticks and renders with the menus off and on,
// the reaction to a resolution change, the hooks called when the menus open and
// close and when play begins, and the last exit step. The program's set-up,
// its start-up after the context, the graphics' creation and deletion and the
// exit work reach every layer and live at the top (app/startup.h). The input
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
  // Opens the menus at the main menu; goes to the first-run level question.
  void (*screens_start_main_menu)() = nullptr;
  void (*screens_show_level_question)() = nullptr;
  // The menus end (play begins).
  void (*screens_end)() = nullptr;
  // The kind of the current screen (GAME_MENU_SCREEN_*).
  int (*screen_kind)() = nullptr;
  // 1 on an option screen that was opened from a league screen.
  char (*option_screen_over_league)() = nullptr;
  // Refills the graphics screen after a resolution change.
  void (*graphics_screen_refresh)() = nullptr;
  // The replay player's and the credits' frames.
  void (*replay_render)() = nullptr;
  void (*credits_render)() = nullptr;
  // The league screens: after a resize the live view's viewports of the
  // league screen shown (table or schedule, none elsewhere); the table's
  // drawing (reset: the cup is loaded again).
  void (*league_update_viewports)() = nullptr;
  void (*league_table_render)(char reset) = nullptr;
  // The league screens' live game (window pixels); its status strip is the
  // status bar's (game/statsbar.h).
  _ComGlDxViewport* league_viewport = nullptr;
  // The network game's messages received each frame.
  char (*mp_receive_messages)(char) = nullptr;
};
// Copies the table; null empties it.
void GameSetCalls(const _GameCalls* calls);

// 1 while the graphics exist (between creating and deleting them, app/startup.h).
extern uint8_t game_3d_is_setup;
// 1 once the post-3D start-up completed; the exit work saves only then.
extern uint8_t game_loaded_ok;
// The window corner's picture ("WinCorner.tga"), drawn over the menus in a window.
extern _ComGlDxTexture mac_win_corner_tex;
char GameIs3dSetup();

// The slots (the shell's result conventions, shell/com_entry.h).
char GamePreCreateWindow(int argc, char** argv);
char GamePre3dInit(int argc, char** argv);
void GamePostResolutionChangeCB();
char GameTickMuiOff();
char GameTickMuiOn();
void GameRenderMuiOff();
void GameRenderMuiOn();
void GameRenderMuiOnPostMui();
// The game behind an option screen of the given kind (GAME_MENU_SCREEN_*), by
// the status-bar mode, with the previews of the status-bar and visuals screens.
void GameRenderMuiOnStatsbar(int kind);
void GamePost3dExit();
// Advanced materials on, and textured parts drawn with their colour too (the
// graphics' creation and every resolution change).
void GameMaterialsOn();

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
