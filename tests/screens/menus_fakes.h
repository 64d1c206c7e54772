// Recorders in place of the screens above the menus and of the Menu bar's
// calls into them: each fake screen has an empty layout and records its
// Starting callback as "start <name>"; the calls are recorded by name.
#pragma once

#include "mui/com_screen.h"
#include "mui/mui_boxes.h"
#include "screens/menu_bar.h"
#include "screens/screens.h"

#include <string>
#include <vector>

struct MenusFakes {
  static MenusFakes& Get() {
    static MenusFakes f;
    return f;
  }
  std::vector<std::string> calls;
  int next_ad = 7;  // what the fake other-games table answers as the next entry
};

inline void MenusRecord(const std::string& call) { MenusFakes::Get().calls.push_back(call); }

// The recorders in place of the screens above the menus.
const _ScreensUpperCalls& MenusFakeUpperCalls();

// The fake screens above the menus: an empty layout, the Starting callback
// recorded as "start <name>".
#define MENUS_FAKE_SCREEN(name)                         \
  _ScreenCallbacks {                                    \
    [] { MuiRemoveAllBoxes(); }, [] { MenusRecord("start " name); }, nullptr \
  }

inline const _ScreensUpperCalls& MenusFakeUpperCalls() {
  static const _ScreensUpperCalls fakes = {
      .ladder = MENUS_FAKE_SCREEN("ladder"),
      .tb_select = MENUS_FAKE_SCREEN("tb_select"),
      .tb_get_ip = MENUS_FAKE_SCREEN("tb_get_ip"),
      .tb_server = MENUS_FAKE_SCREEN("tb_server"),
      .mp = MENUS_FAKE_SCREEN("mp"),
      .mp_server = MENUS_FAKE_SCREEN("mp_server"),
      .mp_client = MENUS_FAKE_SCREEN("mp_client"),
      .mp_pregame = MENUS_FAKE_SCREEN("mp_pregame"),
      .mp_paused = MENUS_FAKE_SCREEN("mp_paused"),
      .league_select = MENUS_FAKE_SCREEN("league_select"),
      .league_players = MENUS_FAKE_SCREEN("league_players"),
      .league_new = MENUS_FAKE_SCREEN("league_new"),
      .league_table = MENUS_FAKE_SCREEN("league_table"),
      .league_schedule = MENUS_FAKE_SCREEN("league_schedule"),
      .league_usergame = MENUS_FAKE_SCREEN("league_usergame"),
      .game_ads_add_screen =
          [] {
            screen_game_ads = ComScreenAdd();
            ComScreenAddCreateCallback(screen_game_ads, [] { MuiRemoveAllBoxes(); });
            ComScreenAddStartingCallback(screen_game_ads, [] { MenusRecord("start game_ads"); });
          },
      .ladder_save = [] { MenusRecord("LadderSave"); },
      .mp_quit = [](signed char) { MenusRecord("MpQuitCB"); },
      .mp_server_quit = [](signed char) { MenusRecord("MpServerQuitCB"); },
      .mp_client_quit = [](signed char) { MenusRecord("MpClientQuitCB"); },
      .mp_pregame_quit = [](signed char) { MenusRecord("MpPregameQuitCB"); },
      .mp_paused_quit = [](signed char) { MenusRecord("MpPausedQuitCB"); },
      .league_select_quit = [](signed char) { MenusRecord("LeagueSelectQuitCB"); },
      .league_select_options = [](signed char) { MenusRecord("LeagueSelectOptionsCB"); },
      .game_ads_customise_appearence =
          [](float x, float y) { MenusRecord("scales " + std::to_string(x) + " " + std::to_string(y)); },
      .game_ads_set_internet_links_path =
          [](const char* base, const char* prog, const char* user) {
            MenusRecord(std::string("links ") + base + " " + prog + " " + user);
          },
      .game_ads_go_on_to_next_game_ad =
          [](int* ad) {
            MenusRecord("next from " + std::to_string(*ad));
            return *ad = MenusFakes::Get().next_ad;
          },
      .game_ads_set_get_pic_filename_cb = [](char* (*cb)(int, int)) {
        MenusRecord(cb == MenuGetGameAdsPicFilenameCB ? "pic cb" : "other pic cb");
      },
      .game_ads_disable = [](int ad) { MenusRecord("disable " + std::to_string(ad)); },
      .game_ads_get_pic_name = [](int ad) -> const char* {
        static const char* names[] = {"ad0", "ad1", "ad2", "ad3", "ad4", "ad5", "ad6", "ad7", "ad8", "ad9", "ad10",
                                      "ad11"};
        return ad >= 0 && ad < 12 ? names[ad] : nullptr;
      },
  };
  return fakes;
}
