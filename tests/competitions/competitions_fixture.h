// Shared by the competitions' tests: a fresh profile and game, the league and
// ladder state reset, registered ids for the league and ladder screens, and a
// recorder in place of the screen table, Mui and the competitions' screens.
#pragma once

#include "competitions/competitions_seams.h"
#include "competitions/ladder.h"
#include "competitions/league.h"
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "screens/screens.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the competitions asked of the screens and Mui.
struct CompetitionsRecorder {
  int current = -1;              // the screen shown
  char mui_on = 1;
  char popup_on = 0;
  std::vector<int> gotos, starts;
  std::vector<std::pair<std::string, std::string>> popups;
  std::map<int, std::string> texts;
  std::map<int, int> active;
  int table_updates = 0, schedule_updates = 0, next_pages = 0, ensure_viewing = 0;
  int usergame_loads = 0, board_type_checks = 0, difficulty_checks = 0, ladder_fills = 0;
};
// One recorder is shared by the free functions below, because the seams take plain function
// pointers that carry no object. SetUp empties it before each test, and a test that plays several
// cases has to empty it again itself.
inline CompetitionsRecorder rec;

// Changes the current screen as well as noting the call, so code that asks RecCurrent afterwards
// sees the screen it has just gone to. Gotos and starts go into separate lists so that a test can
// tell which of the two was used.
inline void RecGoto(int id) {
  rec.gotos.push_back(id);
  rec.current = id;
}
inline void RecStart(int id) {
  rec.starts.push_back(id);
  rec.current = id;
}
inline int RecCurrent() { return rec.current; }
inline char RecMuiOn() { return rec.mui_on; }
inline char RecPopupOn() { return rec.popup_on; }
// The pair holds strings of its own, so the recorded texts stay valid even if the caller reuses
// its buffer.
inline void RecPopup(const char* title, const char* message) { rec.popups.emplace_back(title, message); }
// Keeps just the last text of each box; earlier texts are overwritten.
inline void RecText(int box, const char* text) { rec.texts[box] = text; }
inline void RecActive(int box, char active) { rec.active[box] = active; }
inline void RecTableUpdate() { rec.table_updates++; }
inline void RecScheduleUpdate() { rec.schedule_updates++; }
// Moves the schedule's top on by a page, so code that pages forward and then looks at schedule_top
// sees progress.
inline void RecNextPage(char) {
  rec.next_pages++;
  lvars.schedule_top += LEAGUE_SCHEDULE_PAGE;
}
inline void RecEnsureViewing() { rec.ensure_viewing++; }
inline void RecUsergameLoad() { rec.usergame_loads++; }
inline void RecBoardTypeCheck() { rec.board_type_checks++; }
inline void RecDifficultyCheck() { rec.difficulty_checks++; }
// Runs the ladder's preparation without any boxes. The record comes first, because the players are
// then set from the opponent it holds.
inline void RecLadderFill() {
  rec.ladder_fills++;
  LadderPrepareCurrentRecord();
  LadderSetupForGame();
}

// The screen ids as the screen table registers them.
enum { kSelect = 25, kPlayers = 26, kNew = 27, kTable = 28, kSchedule = 29, kUsergame = 30, kLadder = 2, kMisc = 14 };

class CompetitionsTest : public testing::Test {
 protected:
  // The order matters: the preferences folder is set before the league's file name is asked for,
  // the defaults go in before the name, board type and level chosen here, and the recorder is
  // emptied before the seams lead to it.
  void SetUp() override {
    PrefFolderSetup("Quillmere", 0, nullptr);
    LangSetCurrentLanguage(0);
    // A fixed seed makes draws from rand() repeat from run to run.
    srand(1);
    OptionsSetDefaults(2);
    std::snprintf(options.user.first_name, sizeof options.user.first_name, "Ada");
    std::snprintf(options.user.last_name, sizeof options.user.last_name, "Lovelace");
    options.board_type = 0;
    options.computer_level = 2;
    // Brings the board's dimensions into line with options.board_type, so it follows the
    // assignment and comes before the new game.
    MiscCalcBoardType();
    ReversiNewGame(1, 0);
    LeagueReset();
    LadderReset();
    n3d_current_time = 100000;
    // TearDown puts these back by index, so the order here and the order there must stay the same.
    saved_ids_ = {screen_league_select, screen_league_players, screen_league_new, screen_league_table,
                  screen_league_schedule, screen_league_usergame, screen_ladder, screen_misc};
    screen_league_select = kSelect;
    screen_league_players = kPlayers;
    screen_league_new = kNew;
    screen_league_table = kTable;
    screen_league_schedule = kSchedule;
    screen_league_usergame = kUsergame;
    screen_ladder = kLadder;
    screen_misc = kMisc;
    rec = {};
    _CompetitionsSeams calls;
    calls.screens_goto = RecGoto;
    calls.screens_start_screen = RecStart;
    calls.screens_get_current = RecCurrent;
    calls.mui_is_on = RecMuiOn;
    calls.popup_is_on = RecPopupOn;
    calls.popup_message = RecPopup;
    calls.set_text = RecText;
    calls.set_active_state = RecActive;
    calls.table_update = RecTableUpdate;
    calls.schedule_update = RecScheduleUpdate;
    calls.schedule_next_screen = RecNextPage;
    calls.schedule_ensure_viewing_current_game = RecEnsureViewing;
    calls.usergame_load_game = RecUsergameLoad;
    calls.new_ensure_board_type_ok = RecBoardTypeCheck;
    calls.show_difficulty_change_message = RecDifficultyCheck;
    calls.ladder_do_starting = RecLadderFill;
    CompetitionsSetSeams(&calls);
    league_path_ = LeagueGetFileName();
    // Files left by an interrupted run would otherwise be found by the first test.
    RemoveLeagueFiles();
  }

  // Also clears the random generator and the game's own calls, which SetUp leaves alone, so that a
  // test may replace them without undoing it.
  void TearDown() override {
    CompetitionsSetSeams(nullptr);
    ComMiscSetRandomGenerator(nullptr);
    ReversiSetGameCalls(nullptr);
    ReversiSetGameSeams(nullptr);
    screen_league_select = saved_ids_[0];
    screen_league_players = saved_ids_[1];
    screen_league_new = saved_ids_[2];
    screen_league_table = saved_ids_[3];
    screen_league_schedule = saved_ids_[4];
    screen_league_usergame = saved_ids_[5];
    screen_ladder = saved_ids_[6];
    screen_misc = saved_ids_[7];
    RemoveLeagueFiles();
  }

  // The league file and its copies aside ("<file>.bad", "<file>.bad2", ...).
  std::string CopyAside(int n) const { return league_path_ + ".bad" + (n > 1 ? std::to_string(n) : ""); }
  // Covers the file itself, ".bad" and ".bad2" to ".bad9". Removing a file that isn't there merely
  // returns an error, which is ignored.
  void RemoveLeagueFiles() const {
    std::remove(league_path_.c_str());
    for (int n = 1; n <= 9; n++) std::remove(CopyAside(n).c_str());
  }

  // Chooses the entrants by their rows: 0 the user, k computer opponent k - 1.
  static void Choose(const std::vector<int>& rows) {
    for (uint8_t& flag : options.league_entrants) flag = 0;
    for (int r : rows) options.league_entrants[r] = 1;
  }

  // A new league as the Start League button makes it.
  static void NewLeague(const std::vector<int>& rows, int matches_per_pair, int games_per_match) {
    // LeagueInitLeague takes no arguments, so the entrants and both counts have to be in place
    // before it is called. The counts are narrowed to a byte and must lie within 0 to 255.
    Choose(rows);
    lvars.matches_per_pair = (uint8_t)matches_per_pair;
    lvars.games_per_match = (uint8_t)games_per_match;
    LeagueInitLeague();
  }

  std::vector<int> saved_ids_;
  std::string league_path_;
};
