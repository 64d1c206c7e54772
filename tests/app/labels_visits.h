// The walk of the labels test: every screen of the screen table, in the states
// a new user meets it in, and every popup with a fixed text, each opened the way
// the program opens it (the screen's own callback) in one step of the walk.
// The steps run in order in one program run: a step may rely on the state the
// steps before it left (the saved game, the league, the network host).
#pragma once

#include "competitions/league.h"
#include "competitions/league_new_screen.h"
#include "competitions/league_screens.h"
#include "competitions/league_schedule_screen.h"
#include "competitions/league_select_screen.h"
#include "competitions/league_table_screen.h"
#include "competitions/league_usergame_screen.h"
#include "core/com_text.h"
#include "game/game_help.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/saved_game.h"
#include "mui/com_screen.h"
#include "mui/get_file.h"
#include "mui/mui_boxes.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "net/mp_chat.h"
#include "net/mp_menu_screens.h"
#include "net/mp_messages.h"
#include "net/mp_paused.h"
#include "net/mp_pregame.h"
#include "net/tb_server.h"
#include "screens/ask_comp_level.h"
#include "screens/board_list.h"
#include "screens/designer.h"
#include "screens/graphics_options.h"
#include "screens/key_assign.h"
#include "screens/load.h"
#include "screens/main_menu.h"
#include "screens/menu_bar.h"
#include "screens/misc_options.h"
#include "screens/players_screen.h"
#include "screens/replay.h"
#include "screens/screens.h"
#include "screens/user_details.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace labels_visits {

// One thing to look at: a screen in a state, or a popup over a screen, drawn
// frames times before it is measured.
struct Visit {
  // Points at a string literal in the table, so it stays valid for the whole run and nobody frees
  // it. The names differ from entry to entry, so a name is enough to tell which visit a result
  // belongs to.
  const char* name;
  // A plain function pointer, so the lambdas in the table may capture nothing. Whatever a step
  // passes on to a later one goes through the program's globals, such as options and the current
  // screen.
  void (*open)();
  // An entry may leave this out and gets 3; the credits entry gives 60 instead.
  int frames = 3;
};

// Leaves options_pre_screen alone, unlike Option below. An option screen opened through here would
// keep the origin some earlier step had set.
inline void Go(int screen) { ScreensGoto(screen); }
// An option screen, entered from the main menu.
inline void Option(int screen) {
  // Set before the change of screen, so that the option screen already has the main menu as its
  // origin when it opens, whatever screen the previous step ended on.
  options_pre_screen = screen_main;
  ScreensGoto(screen);
}

// The saved game the browser lists and the replay plays: the current game
// under the name a save would propose, with the local time of a fixed day.
inline void WriteSavedGame() {
  // Zeroed first because only the date, hour and minute are filled in below. The seconds, weekday
  // and day of the year stay 0, as no mktime call works them out.
  std::tm t = {};
  // tm_year counts from 1900 and tm_mon from 0, so 124, 8 and 27 mean 27 September 2024, at 21:45.
  // A fixed day keeps the date in the name the same on every run.
  t.tm_year = 124, t.tm_mon = 8, t.tm_mday = 27, t.tm_hour = 21, t.tm_min = 45;
  char name[100];
  MiscBuildSaveGameName(&t, name, sizeof name);
  MiscWriteSavedGame(name);
}

// A load request for a name of the 102 characters it may carry, with spaces
// or without.
inline void IncomingLoadRequest(const char* name) {
  // The message is built here and handed straight to the lobby's handler, so the popup needs no
  // opponent on the network. Zeroing it leaves no stray bytes in the fields not set below.
  _MpMsgWantToLoad msg = {};
  msg.number = MP_MSG_WANT_TO_LOAD;
  // Cuts a name that does not fit and always ends it with a null. The "%s" keeps a percent sign in
  // a name as plain text.
  std::snprintf(msg.name, sizeof msg.name, "%s", name);
  MpPregameIncomingLoadRequest(&msg);
}

// Builds the table at the first call and returns the same one afterwards. Building it opens
// nothing: the LT texts and screen ids inside the lambdas are read only when a step runs. Many
// steps act on the screen the step before them opened, as players_anti_info does after
// players_singles, so moving or inserting an entry can change what later ones show.
inline const std::vector<Visit>& Visits() {
  static const std::vector<Visit> visits = {
      {"main", [] { Go(screen_main); }},
      {"main_logo_question", [] { MenuLogoCB(0); }},
      {"ask_comp_level", [] { Go(screen_ask_comp_level); }},
      {"ask_graphics_tests", [] { AskForGraphicsTests(); }},
      {"graphics_tests", [] { Go(screen_graphics_tests); }},
      {"help_question", [] { MuiPopupOkCancel(LT(184), LT(150), 0, nullptr); }},
      {"players_singles", [] { Go(screen_main), MainSinglesCB(0); }},
      {"players_anti_info", [] { PlayersAntiInfoCB(0); }},
      {"players_music_question",
       [] {
         // These three options are set together before Start is pressed, so that the music
         // question is due whatever the profile held.
         options.music_asked = 0;
         options.music_on = 1;
         options.music_in_game = 1;
         PlayersControlStartPressed();
         // Marks the question as answered for the rest of the walk. The value from before the step
         // is not put back, and the two music options also stay at 1.
         options.music_asked = 1;
       }},
      {"players_two_players", [] { Go(screen_main), MainTwoPlayersCB(0); }},
      {"players_new_user",
       [] {
         // Put together from the text table when the step runs, so it follows the language in use.
         // The string lives until the lambda ends, which covers the call that borrows its
         // characters.
         const std::string create = std::string(LT(104 /* "Create New User" */)) + "...";
         PlayersNewUserOpponent(create.c_str(), 0);
       }},
      {"players_demo", [] { Go(screen_main), MainDemoCB(0); }},
      {"ladder", [] { Go(screen_main), MainLadderCB(0); }},
      {"load_empty", [] { Go(screen_main), MainLoadCB(0); }},
      {"load",
       [] {
         // The game must be written before the browser opens, so that the list has an entry. The
         // load_empty step has to stay ahead of this one, and the delete question and the replay
         // after it use entry 0.
         WriteSavedGame();
         Go(screen_main), MainLoadCB(0);
       }},
      {"load_delete_question", [] { LoadDeleteCB(0); }},
      {"load_network_notice", [] { MuiPopupMessage(LT(233), LT(269), 0, nullptr); }},
      {"load_league_notice", [] { MuiPopupMessage(LT(233), LT(218), 0, nullptr); }},
      {"load_ladder_notice", [] { MuiPopupMessage(LT(233), LT(205), 0, nullptr); }},
      {"replay", [] { LoadViewGameCB(0); }},
      {"replay_settings", [] { ReplayOptionsCB(0); }},
      {"credits", [] { Go(screen_main), MainCreditsCB(0); }, 60},
      {"options", [] { Option(screen_options); }},
      {"graphics", [] { Option(screen_graphics); }},
      {"graphics_lights", [] { GraphicsLightsCB(0); }},
      {"graphics_info", [] { GraphicsInfoCB(0); }},
      {"sound", [] { Option(screen_sound); }},
      {"controls", [] { Option(screen_controls); }},
      {"controls_keyboard", [] { MuiChoiceSetSel(muiControlsController, 1, 1); }},
      {"controls_revert_question", [] { ControlsRevertCB(0); }},
      {"cameras", [] { Option(screen_cameras); }},
      {"visuals", [] { Option(screen_visuals); }},
      {"anims", [] { Option(screen_anims); }},
      {"boards", [] { Option(screen_boards); }},
      {"boards_full", [] { MuiPopupSimpleMessage(LT(144), LT(292)); }},
      {"boards_delete_question", [] { MuiPopupYesNo(LT(116), LT(13), 0, nullptr); }},
      {"design_board", [] { Option(screen_boards), BoardEditCB(0); }},
      {"design_pieces", [] { MuiChoiceSetSel(muiDesignEdit, 1, 1); }},
      {"design_grid", [] { MuiChoiceSetSel(muiDesignEdit, 2, 1); }},
      {"design_lights", [] { MuiChoiceSetSel(muiDesignEdit, 3, 1); }},
      {"design_colour_info", [] { DesignInfoCB(0); }},
      {"design_board_size", [] { MuiPopupSimpleMessage(LT(36), LT(35)); }},
      {"design_browse", [] { DesignBoardBrowseCB(0); }},
      {"statsbar", [] { Option(screen_statsbar); }},
      {"misc", [] { Option(screen_misc); }},
      {"misc_power_info", [] { MiscPowerInfoCB(0); }},
      {"misc_power_info_2", [] { MiscAfterPowerPopupCB(0); }},
      {"misc_league_level",
       [] {
         // The level list is tried as if a league were being played. The real game type is kept
         // and put back after the callback, since later steps share this global.
         const uint8_t kept = game_type;
         game_type = GAME_TYPE_LEAGUE;
         // Picks a position other than the current level, so that the callback meets a real
         // change: level 0 selects 1, while any other level, say 2, selects 0.
         MuiListSetPos(muiMiscCompLevel, options.computer_level == 0 ? 1 : 0);
         MiscCompLevelCB(1);
         game_type = kept;
       }},
      {"user_details", [] { Option(screen_user_details); }},
      {"user_level_info", [] { UserDetailsLevelInfoCB(0); }},
      {"league_select", [] { Go(screen_main), MainLeagueCB(0); }},
      {"league_players", [] { LeagueDoLoad(0); }},
      {"league_new",
       [] {
         // Marks the first eight entrants as taking part before the start callbacks run. The
         // league_new screen reached here is the one league_table creates its league from, and the
         // schedule step follows from that table.
         for (int r = 0; r < 8; r++) options.league_entrants[r] = 1;
         LeaguePlayersStartingCB();
         LeaguePlayersStartCB(0);
       }},
      {"league_table", [] { LeagueNewCreateCB(0); }},
      {"league_schedule", [] { LeagueTableScheduleCB(0); }},
      {"league_usergame", [] { Go(screen_league_usergame); }},
      {"league_select_again", [] { LeagueSelectQuitCB(0); }},
      {"league_delete_question", [] { LeagueDoDelete(0); }},
      {"tb_select", [] { Go(screen_main), MainMultiplayerCB(0); }},
      {"tb_select_failed", [] { TbSelectMatchupCB(0); }},
      {"tb_get_ip", [] { Go(screen_tb_get_ip); }},
      {"tb_get_ip_port_info", [] { TbGetIpPortInfoCB(0); }},
      {"tb_server", [] { Go(screen_tb_server); }},
      {"mp", [] { Go(screen_main), Go(screen_tb_select), TbSelectDirectCB(0); }},
      {"mp_client", [] { MpSearchCB(0); }},
      {"mp_server", [] { Go(screen_mp), MpCreateCB(0); }},
      {"mp_pregame", [] { Go(screen_mp_pregame); }},
      {"mp_load_request",
       [] {
         // Here the spaces give the popup places to break the long name into lines.
         IncomingLoadRequest(
             "[ September 27 2024 9.45pm ] Network Game (10x10 Anti-Reversi) - Maximiliane Oberhausen vs Bartholomew");
       }},
      {"mp_load_request_one_word",
       [] {
         // No spaces at all, only hyphens, so breaking at spaces cannot make this name fit. Both
         // requests rely on the lobby opened by the mp_pregame step.
         IncomingLoadRequest(
             "Championship-Final-Maximiliane-Oberhausen-versus-Bartholomew-Featherstonehaugh-September-2024-Game-3");
       }},
      {"mp_pregame_quit_question", [] { MpPregameQuitCB(0); }},
      {"mp_chat_notice", [] { MpChatInformPlayerOfIncomingChatMessage("Bartholomew> Shall we play another one?"); }},
      {"mp_blank", [] { Go(screen_mp_blank); }},
      {"mp_paused", [] { Go(screen_mp_paused); }},
      {"mp_paused_end_question", [] { MpPausedEndGameCB(0); }},
      {"mp_paused_quit_question", [] { MpPausedQuitCB(0); }},
      {"mp_paused_incoming_end", [] { MpPausedIncomingEndGame(); }},
      {"mp_connection_lost", [] { MuiPopupMessage(LT(268), LT(445), 0, nullptr); }},
      {"mp_connection_lost_in_game", [] { MuiPopupYesNo(LT(268), LT(498), 0, nullptr); }},
      {"in_game", [] { Go(screen_in_game); }},
      {"demo_play", [] { Go(screen_demo_play); }},
      {"game_ads", [] { Go(screen_main), MenuExitGameCB(0); }},
  };
  return visits;
}

}  // namespace labels_visits
