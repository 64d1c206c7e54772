// The Menu bar's callbacks: the camera of the menus, saving the set-up
// screens' games, Back and Options by the screen's family, Help, the logo's
// web site and the way out through the other-games screen.
//
// State: none beyond the box ids (layouts/menu_layout.cpp).
#include "screens/menu_bar.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/cameras.h"
#include "game/game_help.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "graphics/com_gl_display.h"
#include "mui/mui_boxes.h"
#include "mui/mui_popup.h"
#include "shell/com_entry.h"
#include "shell/com_popup.h"
#include "qm_config.h"
#include "game/players_options.h"
#include "screens/screens.h"

#include <cstdio>

namespace {

// The other-games links: the folder of this product's pages on the maker's web
// server and the id this program sends with them.
constexpr const char* kGameAdsFolder = "/reversi/iga/";
constexpr const char* kGameAdsProgramId = "QuillmereLinux";

// Entries of the other-games table never shown at exit: this game and the last.
constexpr int kGameAdsThisGame = 4, kGameAdsNeverShown = 11;

}  // namespace

const char* MenuGetSiteAddress() { return "http://" QM_SERVER_HOST "/"; }

void MenuStartingCB() {
  const int c = ScreensGetCurrent();
  if (c == screen_main) {
    CamerasTurnOffCatchup(-1);
    if (options.current_camera >= 0 && options.current_camera < MENU_CAMERA)
      options.camera_before_menus = options.current_camera;
    CamerasSetView(MENU_CAMERA);
  } else if (!ScreensIsOptionScreen(c, 1)) {
    MenuControlRestoreCamera();
  }
  if (!AnimIsLogoOn() && muiMenuLogo >= 0) MuiShowButton(muiMenuLogo, 0);
}

void MenuControlRestoreCamera() {
  if (ScreensGetCurrent() == screen_main || options.current_camera < MENU_CAMERA) return;
  options.current_camera = options.camera_before_menus;
  CamerasSetView(options.current_camera);
}

void MenuSaveCurrentGame() {
  const int c = ScreensGetCurrent();
  if (c == screen_players) {
    PlayersSaveGame();
  } else if (c == screen_ladder) {
    ComCall(ScreensUpper().ladder_save);
  }
}

void MenuBackCB(signed char) {
  const _ScreensUpperCalls& u = ScreensUpper();
  const int c = ScreensGetCurrent();
  if (ScreensIsMultiplayerScreen(c, 1)) {
    if (c == screen_mp)
      ComCall(u.mp_quit, 0);
    else if (c == screen_mp_server)
      ComCall(u.mp_server_quit, 0);
    else if (c == screen_mp_client)
      ComCall(u.mp_client_quit, 0);
    else if (c == screen_mp_pregame)
      ComCall(u.mp_pregame_quit, 0);
    else if (c == screen_mp_paused)
      ComCall(u.mp_paused_quit, 0);
    return;  // the blank screen: nothing
  }
  if (c == screen_load) return ScreensGoto(game_type == GAME_TYPE_NETWORK ? screen_mp_pregame : screen_main);
  if (ScreensIsLeagueScreen(c, 1)) return ComCall(u.league_select_quit, 0);
  MenuSaveCurrentGame();
  ScreensGoto(screen_main);
}

void MenuOptionsCB(signed char) {
  MenuSaveCurrentGame();
  const int c = ScreensGetCurrent();
  if (ScreensIsOptionScreen(c, 1)) {
    // An option screen opened from play (not through the bar) has no screen
    // to return to: the main menu, rather than the same screen again.
    if (options_pre_screen < 0 || ScreensIsOptionScreen(options_pre_screen, 1))
      ScreensGoto(screen_main);
    else
      ScreensGoto(options_pre_screen);
  } else if (ScreensIsLeagueScreen(c, 1)) {
    ComCall(ScreensUpper().league_select_options, 0);
  } else {
    options_pre_screen = c;
    ScreensGoto(screen_options);
  }
}

void MenuHelpCB(signed char) {
  MenuSaveCurrentGame();
  MiscOpenHelp();
}

void MenuExitGameCB(signed char) {
  const _ScreensUpperCalls& u = ScreensUpper();
  MenuSaveCurrentGame();
  ComCall(u.game_ads_disable, kGameAdsThisGame);
  ComCall(u.game_ads_disable, kGameAdsNeverShown);
  ComCall(u.game_ads_customise_appearence, 1.0f, 0.75f);
  char base[256];
  std::snprintf(base, sizeof base, "http://%s%s", QM_SERVER_HOST, kGameAdsFolder);
  ComCall(u.game_ads_set_internet_links_path, base, kGameAdsProgramId, options.user.first_name);
  int ad = options.exit_picture;
  ComCall(u.game_ads_go_on_to_next_game_ad, &ad);
  options.exit_picture = static_cast<int8_t>(ad);
  ComCall(u.game_ads_set_get_pic_filename_cb, MenuGetGameAdsPicFilenameCB);
  ScreensGoto(screen_game_ads);
}

char* MenuGetGameAdsPicFilenameCB(int ad, int picture) {
  static char name[128];
  const bool listed = ad >= 0 && ad <= 10 && ad != kGameAdsThisGame && (picture == 0 || picture == 1);
  const char* short_name = listed ? ComCall(ScreensUpper().game_ads_get_pic_name, ad) : nullptr;
  if (!short_name) {
    DebugError("MainGetGameAdsPicFilenameCB", "Unsuppored ad/pic [%d:%d]", ad, picture);
    return nullptr;
  }
  std::snprintf(name, sizeof name, "%s%d.jpg", short_name, picture + 1);
  return name;
}

void MenuLogoCB(signed char) {
  if (!AnimIsLogoOn()) return;
  AnimStopLogo(1);
  MuiPopupOkCancel("", LT(174), 0, MenuLogoAfterMsgCB);
}

void MenuLogoAfterMsgCB(char result) {
  AnimStartLogo(1);
  if (result != MUI_POPUP_RESULT_OK) return;
  MenuSaveCurrentGame();
  if (run_windowed) return MenuLogoGoOnline();
  // In full screen the site opens once the program has ended and left it.
  ComWinSetAfterExitCallback(MenuLogoGoOnline);
  ComWinCloseProgram();
}

void MenuLogoGoOnline() {
  ComWinOpenDocument(MenuGetSiteAddress());
}
