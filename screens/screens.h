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

void ScreensInit();
void ScreensExit();
void ScreensPreChangeCB();
void ScreensPostChangeCB();
void ScreensStartScreen(int id);
void ScreensEnd();
void ScreensGoto(int id);
void ScreensGoBack();
int ScreensGetCurrent();
// 1 when id (the current screen when negative) is an option screen; the
// options head screen counts only with include_first.
char ScreensIsOptionScreen(int id, char include_first);
// The same for the league screens, with the league selection screen as head.
char ScreensIsLeagueScreen(int id, char include_first);

// Refreshers of screens that the game calls while they are shown.
void CamerasDoStartingCB();
void GraphicsDoStartingCB();
void CreditsRender();
void CreditsUpdateCurrentSong();
void MusicControlUpdateSongName();

// Replay player.
struct _ComGlDxTexture;
void ReplayInit();
void ReplayExit();
void ReplayRender();
_ComGlDxTexture* ReplayGetPlayerPic(char colour);

// Misc options: applies the processing-power setting (0..4) as the main
// loop's pause after each frame; another setting changes nothing.
void MiscPowerCB(char);
