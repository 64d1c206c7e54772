// The table of menu screens and the menus' globals. Registration and the
// screen changes come with the screen manager; until then the menus are off.
//
// State: the screen id globals, options_pre_screen, pc_options.
#include "screens/screens.h"

#include "core/com_placeholder.h"

int screen_main = -1, screen_players = -1, screen_ladder = -1, screen_load = -1, screen_credits = -1,
    screen_options = -1, screen_graphics = -1, screen_sound = -1, screen_controls = -1, screen_cameras = -1,
    screen_visuals = -1, screen_anims = -1, screen_boards = -1, screen_statsbar = -1, screen_misc = -1,
    screen_user_details = -1, screen_tb_select = -1, screen_tb_get_ip = -1, screen_tb_server = -1,
    screen_mp = -1, screen_mp_server = -1, screen_mp_client = -1, screen_mp_pregame = -1, screen_mp_blank = -1,
    screen_mp_paused = -1, screen_league_select = -1, screen_league_players = -1, screen_league_new = -1,
    screen_league_table = -1, screen_league_schedule = -1, screen_league_usergame = -1, screen_design = -1,
    screen_in_game = -1, screen_ask_comp_level = -1, screen_replay = -1, screen_replay_settings = -1,
    screen_graphics_tests = -1, screen_demo_play = -1, screen_get_file = -1, screen_game_ads = -1;

int options_pre_screen = -1;
_Options pc_options{};

void ScreensInit() { QM_PLACEHOLDER("ScreensInit"); }
void ScreensExit() { QM_PLACEHOLDER("ScreensExit"); }
void ScreensPreChangeCB() {}
void ScreensPostChangeCB() { QM_PLACEHOLDER("ScreensPostChangeCB"); }
void ScreensStartScreen(int) { QM_PLACEHOLDER("ScreensStartScreen"); }
void ScreensEnd() { QM_PLACEHOLDER("ScreensEnd"); }
void ScreensGoto(int) { QM_PLACEHOLDER("ScreensGoto"); }
void ScreensGoBack() { QM_PLACEHOLDER("ScreensGoBack"); }

int ScreensGetCurrent() {
  QM_PLACEHOLDER("ScreensGetCurrent");
  return -1;
}

// id lies in the family first..last; the head (first) only with include_first.
static char InFamily(int id, int first, int last, char include_first) {
  if (id < 0) id = ScreensGetCurrent();
  if (id < 0 || first < 0) return 0;
  if (id == first) return include_first ? 1 : 0;
  return id > first && id <= last ? 1 : 0;
}

char ScreensIsOptionScreen(int id, char include_first) {
  return InFamily(id, screen_options, screen_user_details, include_first);
}

char ScreensIsLeagueScreen(int id, char include_first) {
  return InFamily(id, screen_league_select, screen_league_usergame, include_first);
}

void CamerasDoStartingCB() { QM_PLACEHOLDER("CamerasDoStartingCB"); }
void CreditsRender() { QM_PLACEHOLDER("CreditsRender"); }
void CreditsUpdateCurrentSong() { QM_PLACEHOLDER("CreditsUpdateCurrentSong"); }

void InGameUndoCB(char) { QM_PLACEHOLDER("InGameUndoCB"); }

void ReplayInit() { QM_PLACEHOLDER("ReplayInit"); }
void ReplayExit() { QM_PLACEHOLDER("ReplayExit"); }
void ReplayRender() { QM_PLACEHOLDER("ReplayRender"); }
_ComGlDxTexture* ReplayGetPlayerPic(char) {
  QM_PLACEHOLDER("ReplayGetPlayerPic");
  return nullptr;
}
