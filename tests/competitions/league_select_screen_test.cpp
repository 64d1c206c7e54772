// The league select, players and New League screens: the grid read from the
// league file, opening and deleting slots, leaving the league, choosing the
// entrants, making the league, and an opened slot's board type and difficulty.
#include "competitions/league_new_screen.h"
#include "competitions/league_screens.h"
#include "competitions/league_select_screen.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_text_entry.h"
#include "tests/competitions/league_screens_fixture.h"

#include <sys/stat.h>

namespace {

// Leagues reach the file through the game's own LeagueSave, and the grid is then filled from that
// file. A test that calls LeagueReset between the two shows that the texts come from the file and
// not from memory.
class LeagueSelectScreen : public LeagueScreensTest {
 protected:
  // A saved league of the user and three computers in slot.
  static void SaveLeague(int slot, const char* name, int board_type, int difficulty, bool finished) {
    NewLeague({0, 2, 7, 15}, 1, 3);
    // A league counts as finished once current_match reaches num_matches; there is no separate
    // flag to set.
    if (finished) lvars.current_match = lvars.num_matches;
    std::snprintf(ldata[slot].name, sizeof ldata[slot].name, "%s", name);
    ldata[slot].board_type = (int8_t)board_type;
    ldata[slot].difficulty = (int8_t)difficulty;
    // The save is made in the state of a running league on its table screen, and the running flag
    // is lowered again afterwards.
    league_in_progress = 1;
    league_save_slot = slot;
    rec.current = kTable;
    LeagueSave();
    league_in_progress = 0;
    // Clears the recorded calls, so a test's counts of screen changes and popups start from zero
    // after saving.
    rec = {};
  }
  // The boxes must exist before the starting callback writes to them. The grid shows the file as
  // it was at this call; later changes to the file do not reach it by themselves.
  static void Show() {
    CreateLeagueSelectMuiBoxes();
    LeagueSelectStartingCB();
  }
  bool FileExists() {
    struct stat st;
    return stat(league_path_.c_str(), &st) == 0;
  }
};

TEST_F(LeagueSelectScreen, WithoutAFileEverySlotStartsANewLeague) {
  Show();
  EXPECT_EQ(num_mouse_boxes, 64);
  EXPECT_EQ(Text(muiLeagueSelectTitle), "SELECT LEAGUE");
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE_COMPUTER);
  // The ids of each kind of box run on by slot, so slot 1's id plus k is the box of slot k + 1.
  for (int k = 0; k < 9; k++) {
    EXPECT_EQ(Text(muiLeagueSelectSlot1Text + k), "Slot " + std::to_string(k + 1));
    EXPECT_EQ(Text(muiLeagueSelectSlot1Load + k), "Start New League");
    EXPECT_TRUE(Active(muiLeagueSelectSlot1Load + k));
    EXPECT_FALSE(Active(muiLeagueSelectSlot1Delete + k));
    EXPECT_EQ(Text(muiLeagueSelectSlot1Name + k), "");
    EXPECT_EQ(Text(muiLeagueSelectSlot1Diff + k), "");
    // Only the Load and Delete buttons are reached by Tab.
    EXPECT_EQ(mouse_box[muiLeagueSelectSlot1Name + k].tabstop, 0);
    EXPECT_EQ(mouse_box[muiLeagueSelectSlot1Load + k].tabstop, 1);
  }
  // Two samples pin the layout as left, top, right, bottom: the ninth slot's Load button is 106
  // wide and 16 high.
  EXPECT_EQ(Rect(muiLeagueSelectSlot1Load + 8), (std::array<int, 4>{442, 398, 548, 414}));
  EXPECT_EQ(Rect(muiLeagueSelectSlot1Delete + 4), (std::array<int, 4>{357, 207, 389, 222}));
}

// Each save writes all the slots, so the second league does not displace the first. A finished
// league can still be opened, while an unknown in_use value blocks both buttons and hides the
// name.
TEST_F(LeagueSelectScreen, EachSlotShowsWhatTheFileHolds) {
  SaveLeague(1, "Spring Cup", 5, 3, false);
  SaveLeague(3, "Old Cup", 0, 0, true);
  ldata[6].in_use = 3;  // neither openable nor deletable
  LeagueSaveFile();
  LeagueReset();
  Show();

  EXPECT_EQ(Text(muiLeagueSelectSlot1Load + 1), "Continue League");
  EXPECT_EQ(Text(muiLeagueSelectSlot1Name + 1), "Spring Cup");
  EXPECT_EQ(Text(muiLeagueSelectSlot1Type + 1), "8x8 Anti-Reversi");
  EXPECT_EQ(Text(muiLeagueSelectSlot1Diff + 1), "Opponents: Difficult");
  EXPECT_TRUE(Active(muiLeagueSelectSlot1Delete + 1));
  EXPECT_EQ(Text(muiLeagueSelectSlot1Load + 3), "League Finished");
  EXPECT_TRUE(Active(muiLeagueSelectSlot1Load + 3));
  EXPECT_EQ(Text(muiLeagueSelectSlot1Diff + 3), "Opponents: Very Easy");
  EXPECT_EQ(Text(muiLeagueSelectSlot1Load + 6), "---");
  EXPECT_FALSE(Active(muiLeagueSelectSlot1Load + 6));
  EXPECT_FALSE(Active(muiLeagueSelectSlot1Delete + 6));
  EXPECT_EQ(Text(muiLeagueSelectSlot1Name + 6), "");
  EXPECT_EQ(Text(muiLeagueSelectSlot1Load + 0), "Start New League");
}

TEST_F(LeagueSelectScreen, AFileOfAnotherVersionShowsEverySlotEmpty) {
  SaveLeague(2, "Spring Cup", 0, 2, false);
  std::string bytes = TestReadFile(league_path_);
  // One wrong byte at the front is enough to reject the whole file, although the slot records
  // behind it are intact.
  bytes[0] = 0;  // no longer 2.1
  TestWriteFile(league_path_, bytes);
  LeagueReset();
  Show();
  for (int k = 0; k < 9; k++) EXPECT_EQ(Text(muiLeagueSelectSlot1Load + k), "Start New League") << k;
  // What the file held is kept aside.
  EXPECT_EQ(TestReadFile(league_path_ + ".bad"), bytes);
}

TEST_F(LeagueSelectScreen, DeletingAsksFirstAndYesEmptiesTheSlot) {
  SaveLeague(4, "Spring Cup", 0, 2, false);
  LeagueReset();
  Show();
  // The callback only notes the slot and asks; the file is changed by the popup's answer, which
  // the test gives itself below.
  LeagueSelectSlot5DeleteCB(0);
  EXPECT_EQ(league_delete_slot, 4);
  EXPECT_EQ(MuiPopupIsOn(), 1);
  MuiPopupEndSilently();

  const std::string before = TestReadFile(league_path_);
  LeagueAfterDoDeletePopup(0);  // No
  EXPECT_EQ(TestReadFile(league_path_), before);
  EXPECT_EQ(Text(muiLeagueSelectSlot1Load + 4), "Continue League");

  // The slot noted earlier is still in force, as answering No did not clear it.
  LeagueAfterDoDeletePopup(1);  // Yes
  // Four bytes come before the records, so slot index 4 starts at 4 + 4 * sizeof(_LeagueData); the
  // byte checked is at offset 17 within it. A change to the record's layout moves this offset.
  EXPECT_EQ(TestReadFile(league_path_)[4 + 4 * sizeof(_LeagueData) + 17], 0);
  EXPECT_EQ(Text(muiLeagueSelectSlot1Load + 4), "Start New League");
  EXPECT_FALSE(Active(muiLeagueSelectSlot1Delete + 4));
}

TEST_F(LeagueSelectScreen, LoadOpensASlotOrSaysItCannot) {
  Show();
  LeagueSelectSlot3LoadCB(0);  // empty: a new league in slot 2
  EXPECT_EQ(league_save_slot, 2);
  ASSERT_EQ(rec.gotos.size(), 1u);
  EXPECT_EQ(rec.gotos[0], kPlayers);
  EXPECT_TRUE(rec.popups.empty());

  // A used slot whose file has gone since the grid was filled.
  SaveLeague(5, "Spring Cup", 0, 2, false);
  LeagueReset();
  Show();
  // The order matters: the grid must first see the slot as used, or the button would start a new
  // league instead of trying to load.
  std::remove(league_path_.c_str());
  LeagueSelectSlot6LoadCB(0);
  ASSERT_EQ(rec.popups.size(), 1u);
  EXPECT_EQ(rec.popups[0], std::make_pair(std::string("Error"), std::string("Could not load league file")));
  EXPECT_EQ(league_in_progress, 0);
}

// The league is marked as running in all five cases, so the current screen alone decides whether
// Back saves. The select and New League screens do not save; the table, schedule and user game
// screens do.
TEST_F(LeagueSelectScreen, BackLeavesTheLeagueAndSavesOnlyARunningOne) {
  struct Case {
    int screen;
    bool saved;
  };
  for (Case c : {Case{kSelect, false}, Case{kNew, false}, Case{kTable, true}, Case{kSchedule, true},
                 Case{kUsergame, true}}) {
    // Without this, a file saved in an earlier round would pass for one saved in this round.
    std::remove(league_path_.c_str());
    LeagueReset();
    NewLeague({0, 1, 2}, 1, 1);
    league_in_progress = 1;
    league_save_slot = 0;
    // Set so that the clearing of the flag by Back can be seen.
    user_won_league = 1;
    rec = {};
    rec.current = c.screen;
    LeagueSelectQuitCB(0);
    EXPECT_EQ(FileExists(), c.saved) << c.screen;
    EXPECT_EQ(league_in_progress, 0);
    EXPECT_EQ(user_won_league, 0);
    EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_NONE);
    ASSERT_EQ(rec.gotos.size(), 1u);
    EXPECT_EQ(rec.gotos[0], screen_main);
  }
}

TEST_F(LeagueSelectScreen, OptionsReturnToTheLeagueScreen) {
  rec.current = kSchedule;
  LeagueSelectOptionsCB(0);
  EXPECT_EQ(options_pre_screen, kSchedule);
  ASSERT_EQ(rec.gotos.size(), 1u);
  EXPECT_EQ(rec.gotos[0], screen_options);
  // This global outlives the test, so it is put back by hand.
  options_pre_screen = -1;
}

class LeagueNewScreens : public LeagueScreensTest {};

// The cases sit on both sides of the limits, 2 and 3, then 8 and 9, and a count of 1 checks the
// singular wording. The starting callback restores the chosen rows from the profile, so Choose has
// to come before it.
TEST_F(LeagueNewScreens, TheCountOfChosenEntrantsDecidesOk) {
  CreateLeaguePlayersMuiBoxes();
  EXPECT_EQ(num_mouse_boxes, 6);
  struct Case {
    int n;
    const char* count;
    const char* rule;  // null: hidden, Ok active
  };
  for (Case c : {Case{0, "0 players selected", "Select a minimum of 3 players"},
                 Case{1, "1 player selected", "Select a minimum of 3 players"},
                 Case{2, "2 players selected", "Select a minimum of 3 players"}, Case{3, "3 players selected", nullptr},
                 Case{8, "8 players selected", nullptr},
                 Case{9, "9 players selected", "Select a maximum of 8 players"}}) {
    std::vector<int> rows;
    // Every other row is taken, so nine entrants reach row 16, inside the list's 25 rows.
    for (int r = 0; r < c.n; r++) rows.push_back(r * 2);
    Choose(rows);
    LeaguePlayersStartingCB();
    EXPECT_EQ(lvars.num_players, c.n);
    EXPECT_EQ(Text(muiLeaguePlayersNumPlayers), c.count);
    EXPECT_EQ(Active(muiLeaguePlayersStart), c.rule == nullptr) << c.n;
    EXPECT_EQ(Shown(muiLeaguePlayersErrorMsg), c.rule != nullptr) << c.n;
    // Comparing a std::string with a null pointer is undefined, so the text is checked only when a
    // rule is expected.
    if (c.rule) {
      EXPECT_EQ(Text(muiLeaguePlayersErrorMsg), c.rule);
    }
    // The rows chosen before are chosen again.
    for (int r = 0; r < 25; r++)
      EXPECT_EQ(MuiMultiselIsItemSelected(muiLeaguePlayersMultisel, r), options.league_entrants[r] ? 1 : 0);
  }
}

// Row 0 is the user and row r is comp_players[r - 1], so row 24 is the last one, at index 23, and
// row 25 gives dashes. A user without a last name gets no trailing space.
TEST_F(LeagueNewScreens, SwitchingARowChangesTheProfilesFlags) {
  CreateLeaguePlayersMuiBoxes();
  Choose({0, 1});
  LeaguePlayersStartingCB();
  MuiMultiselSelectItem(muiLeaguePlayersMultisel, 24, 1, 0, 1);  // notified: the list's callback runs
  EXPECT_EQ(options.league_entrants[24], 1);
  EXPECT_EQ(Text(muiLeaguePlayersNumPlayers), "3 players selected");
  EXPECT_TRUE(Active(muiLeaguePlayersStart));

  EXPECT_STREQ(LeaguePlayersMultiselFillCB(0), "Ada Lovelace");
  options.user.last_name[0] = 0;
  EXPECT_STREQ(LeaguePlayersMultiselFillCB(0), "Ada");
  EXPECT_EQ(std::string(LeaguePlayersMultiselFillCB(24)),
            std::string(comp_players[23].first_name) + " " + comp_players[23].last_name);
  EXPECT_STREQ(LeaguePlayersMultiselFillCB(25), "---");
  LeaguePlayersStartCB(0);
  EXPECT_EQ(rec.gotos.back(), kNew);
}

// The options hold list positions, not counts: position 1 means 2 matches per pair. Four entrants
// make 6 pairs, hence 12 matches.
TEST_F(LeagueNewScreens, StartLeagueMakesTheLeagueAndShowsItsTable) {
  league_save_slot = 3;
  options.league_matches_per_pair_pos = 1;  // 2
  options.league_games_per_match_pos = 7;   // out of range: the first entry
  options.computer_level = 1;
  Choose({0, 3, 5, 9});
  CreateLeagueNewMuiBoxes();
  EXPECT_EQ(num_mouse_boxes, 11);
  LeagueNewStartingCB();
  EXPECT_STREQ(ldata[3].name, "New League");
  EXPECT_EQ(std::string(MuiTextEntryGetText(muiLeagueNewName)), "New League");
  EXPECT_EQ(MuiListGetPos(muiLeagueNewNumMatches), 1);
  // The stored 7 lies outside the list, so the list falls back to position 0.
  EXPECT_EQ(MuiListGetPos(muiLeagueNewNumGames), 0);
  EXPECT_EQ(MuiListGetPos(muiLeagueNewBoardType), 0);

  // These 23 characters are more than a league name holds; 14 are kept.
  MuiTextEntrySetText(muiLeagueNewName, "A very long league name");
  MuiListSetPos(muiLeagueNewNumGames, 2);  // 1 game
  MuiListSetPos(muiLeagueNewBoardType, 4);  // 6x6
  // Takes the name, counts and board type from the controls and the difficulty from the options,
  // then starts the league in the slot chosen earlier.
  LeagueNewCreateCB(0);
  EXPECT_EQ(options.league_games_per_match_pos, 2);  // bound to the list
  EXPECT_EQ(lvars.matches_per_pair, 2);
  EXPECT_EQ(lvars.games_per_match, 1);
  EXPECT_EQ(lvars.num_players, 4);
  EXPECT_EQ(lvars.num_matches, 12);
  EXPECT_EQ(std::strlen(ldata[3].name), 14u);
  EXPECT_EQ(ldata[3].board_type, 4);
  EXPECT_EQ(ldata[3].difficulty, 1);
  EXPECT_EQ(options.board_type, 4);
  // The board size follows from the board type: type 4 gives 6 here, and type 1 gives 9 in the
  // next test.
  EXPECT_EQ(BOARD_SIZE, 6);
  EXPECT_EQ(rec.gotos.back(), kTable);
  EXPECT_EQ(league_in_progress, 1);
}

// The slot's record is filled directly, with no file involved. The two calls divide the work: the
// first applies the board type and its size, the second the difficulty, with a popup only if it
// differs from the current one.
TEST_F(LeagueNewScreens, AnOpenedSlotBringsItsBoardTypeAndDifficulty) {
  league_save_slot = 2;
  ldata[2].board_type = 1;
  ldata[2].difficulty = 3;
  LeagueNewEnsureBoardTypeOk();
  EXPECT_EQ(options.board_type, 1);
  EXPECT_EQ(BOARD_SIZE, 9);
  LeagueShowDifficultyChangeMessage();
  EXPECT_EQ(options.computer_level, 3);
  ASSERT_EQ(rec.popups.size(), 1u);
  EXPECT_EQ(rec.popups[0].first, "");
  EXPECT_EQ(rec.popups[0].second, "Computer Opponents Difficulty has been changed to : 'Difficult'");
  // The same difficulty again: nothing to say.
  LeagueShowDifficultyChangeMessage();
  EXPECT_EQ(rec.popups.size(), 1u);
}

}  // namespace
