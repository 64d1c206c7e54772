// The option screens' headless fixture: the toolkit's harness (tests/mui), a
// fresh default profile, and the 40 screens registered in the screen manager
// in the table's order, each with an empty layout, so that the current screen
// and the id globals are those of the program. Show() makes a screen current
// and builds it as the manager would: its layout, then its Starting callback.
#pragma once

#include "game/options.h"
#include "mui/com_screen.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "mui/mui_scrollbar.h"
#include "screens/screens.h"
#include "tests/mui/mui_fixture.h"

class OptionScreenTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    options = {};
    OptionsSetDefaults(2);
    int* ids[] = {&screen_main,
                  &screen_players,
                  &screen_ladder,
                  &screen_load,
                  &screen_credits,
                  &screen_options,
                  &screen_graphics,
                  &screen_sound,
                  &screen_controls,
                  &screen_cameras,
                  &screen_visuals,
                  &screen_anims,
                  &screen_boards,
                  &screen_statsbar,
                  &screen_misc,
                  &screen_user_details,
                  &screen_tb_select,
                  &screen_tb_get_ip,
                  &screen_tb_server,
                  &screen_mp,
                  &screen_mp_server,
                  &screen_mp_client,
                  &screen_mp_pregame,
                  &screen_mp_blank,
                  &screen_mp_paused,
                  &screen_league_select,
                  &screen_league_players,
                  &screen_league_new,
                  &screen_league_table,
                  &screen_league_schedule,
                  &screen_league_usergame,
                  &screen_design,
                  &screen_in_game,
                  &screen_ask_comp_level,
                  &screen_replay,
                  &screen_replay_settings,
                  &screen_graphics_tests,
                  &screen_demo_play,
                  &screen_get_file,
                  &screen_game_ads};
    for (int* id : ids) {
      *id = ComScreenAdd();
      ComScreenAddCreateCallback(*id, MuiRemoveAllBoxes);
    }
  }
  void TearDown() override {
    ComScreenRemoveAll();
    MuiTest::TearDown();
  }

  void Show(int screen, void (*create)(), void (*starting)()) {
    ComScreenSetCurrent(screen);
    Start();
    create();
    if (starting) starting();
  }

  static bool Active(int box) { return MuiGetActiveState(box) != 0; }
  // The user picks entry sel of a choice: the binding writes it, the callback runs.
  static void Pick(int box, int sel) { MuiChoiceSetSel(box, sel, 1); }
};
