// The table of menu screens: one id global per screen, in the fixed order of
// registration, the screen families, and the operations that enter, switch
// and leave the menus. The menus set the game's viewing_board and replay_on
// (game/reversi_game_state.h).
#pragma once

#include "game/options.h"
#include "game/reversi_game_state.h"

#include <cstdint>

// Screen ids, -1 until the screens are registered.
extern int screen_main, screen_players, screen_ladder, screen_load, screen_credits, screen_options,
    screen_graphics, screen_sound, screen_controls, screen_cameras, screen_visuals, screen_anims, screen_boards,
    screen_statsbar, screen_misc, screen_user_details, screen_tb_select, screen_tb_get_ip, screen_tb_server,
    screen_mp, screen_mp_server, screen_mp_client, screen_mp_pregame, screen_mp_blank, screen_mp_paused,
    screen_league_select, screen_league_players, screen_league_new, screen_league_table, screen_league_schedule,
    screen_league_usergame, screen_design, screen_in_game, screen_ask_comp_level, screen_replay,
    screen_replay_settings, screen_graphics_tests, screen_demo_play, screen_get_file, screen_game_ads;

extern int options_pre_screen;  // screen the options were opened from; negative: the current one
extern _Options pc_options;     // another user's profile, read by the Two Players set-up

// The callbacks of the screens that lie above the menus (competitions/, net/)
// and the calls of the Menu bar into them. The executable fills the table
// (app/app_tables.cpp); tests fill it with fakes. A null callback is not
// registered; a screen without a Create callback gets the empty layout; a null
// call is skipped.
struct _ScreenCallbacks {
  void (*create)() = nullptr;
  void (*starting)() = nullptr;
  void (*tick)() = nullptr;
};
struct _ScreensUpperCalls {
  _ScreenCallbacks ladder;
  _ScreenCallbacks tb_select, tb_get_ip, tb_server;
  _ScreenCallbacks mp, mp_server, mp_client, mp_pregame, mp_paused;
  _ScreenCallbacks league_select, league_players, league_new, league_table, league_schedule, league_usergame;
  void (*game_ads_add_screen)() = nullptr;  // registers screen_game_ads, the next id
  void (*ladder_save)() = nullptr;          // the Ladder screen's record, before leaving it
  // The families' own Back and Options actions (argument 0).
  void (*mp_quit)(signed char) = nullptr;
  void (*mp_server_quit)(signed char) = nullptr;
  void (*mp_client_quit)(signed char) = nullptr;
  void (*mp_pregame_quit)(signed char) = nullptr;
  void (*mp_paused_quit)(signed char) = nullptr;
  void (*league_select_quit)(signed char) = nullptr;
  void (*league_select_options)(signed char) = nullptr;
  // The other-games screen shown at exit (net/): see screens/screens_callbacks.h.
  void (*game_ads_customise_appearence)(float scale_x, float scale_y) = nullptr;
  void (*game_ads_set_internet_links_path)(const char* base, const char* program_id, const char* user_name) = nullptr;
  int (*game_ads_go_on_to_next_game_ad)(int* ad) = nullptr;
  void (*game_ads_set_get_pic_filename_cb)(char* (*cb)(int ad, int picture)) = nullptr;
  void (*game_ads_disable)(int ad) = nullptr;
  const char* (*game_ads_get_pic_name)(int ad) = nullptr;
};
// Copies the table; null empties it.
void ScreensSetUpperCalls(const _ScreensUpperCalls* calls);
const _ScreensUpperCalls& ScreensUpper();

// Registers the hooks and the 40 screens, then makes screen_main current
// without starting it.
void ScreensInit();
// Removes every screen, then registers screens 0 to 38.
void ScreensSetupAllScreens();
void ScreensSetupMainScreens();
void ScreensExit();
void ScreensPreChangeCB();
// After every change: lays the Options bar and the Menu bar over the new
// screen and adapts the Menu bar to the screen's family; the logo animation.
void ScreensPostChangeCB();
// Enters the menus at screen id from play.
void ScreensStartScreen(int id);
// Leaves the menus (Mui shut down); the current id stays.
void ScreensEnd();
// Switches screens while the menus are on; an invalid id is refused.
void ScreensGoto(int id);
// Back to the current screen's previous one.
void ScreensGoBack();
int ScreensGetCurrent();
void ScreensStart();
void ScreensSetCurrent(int id);
void ScreensUpdate();
// 1 when id (the current screen when negative) is an option screen; the
// options head screen counts only with include_first.
char ScreensIsOptionScreen(int id, char include_first);
// The same for the league screens, with the league selection screen as head.
char ScreensIsLeagueScreen(int id, char include_first);
// The same for the multiplayer screens, with screen_mp as head.
char ScreensIsMultiplayerScreen(int id, char include_first);
// The three matchup screens (no head).
char ScreensIsMatchupScreen(int id);
// 1 for a screen that gets no Menu bar.
char ScreensHasNoMenuBar(int id);
