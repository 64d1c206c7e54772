// The ladder screen: the five rows around the user, the bracket to the current
// opponent, the current match's box, the buttons by the match's state, and the
// board-type list switching records.
#include "competitions/ladder_screen.h"
#include "game/reversi_clock.h"
#include "mui/mui_list.h"
#include "screens/players_screen.h"
#include "tests/competitions/league_screens_fixture.h"

namespace {

// Works on the real boxes of the ladder screen: a test changes the record or the game's state,
// calls Show, and reads the boxes back by their ids.
class LadderScreen : public LeagueScreensTest {
 protected:
  // The current screen is set first, since LadderCurrentBoardTypeList answers -1 when another
  // screen is shown. Calling Show again plays the part of leaving the screen and coming back.
  void Show() {
    rec.current = kLadder;
    CreateLadderMuiBoxes();
    LadderStartingCB();
  }
  // Dereferenced unchecked, so options.computer_level must be one that has a record.
  static _LadderRecord& Record() { return *LadderGetCurrentRecord(); }
  static float S(int i) { return CompPlayersGetLevel(i, options.computer_level); }
  static std::array<int, 4> R(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2}; }
};

// A user below the lowest strength takes the bottom row, 4, with opponents 3, 2, 1 and 0 in rows 0
// to 3 above, which is why row k is compared with opponent 3 - k.
TEST_F(LadderScreen, ANewUserStandsBelowTheLadder) {
  Show();
  EXPECT_EQ(num_mouse_boxes, 76);
  EXPECT_EQ(Text(muiLadderTitle), "Ladder - Normal");
  EXPECT_EQ(ld_user_id, 4);
  EXPECT_EQ(Text(ld_name_id[4]), "Ada Lovelace");
  for (int k = 0; k < 4; k++)
    EXPECT_EQ(Text(ld_name_id[k]),
              std::string(comp_players[3 - k].first_name) + " " + comp_players[3 - k].last_name);
  EXPECT_EQ(Text(ld_country_id[0]), comp_players[3].country);
  // The bracket joins the user's row to opponent 0's, above it.
  EXPECT_EQ(Rect(muiLadderLinkA), R(379, 304, 405, 314));
  // Rows are 72 pixels apart, with the bracket's arm in row r starting at y = 88 + 72 * r.
  // Opponent 0 in row 3 gives 304 and the user in row 4 gives 376; link B spans both arms, from
  // 304 to 386.
  EXPECT_EQ(Rect(muiLadderLinkC), R(379, 376, 405, 386));
  EXPECT_EQ(Rect(muiLadderLinkB), R(397, 304, 405, 386));
  EXPECT_EQ(Text(muiLadderBestOfText), "Best of 3 Games");
  EXPECT_EQ(Text(muiLadderCurName1), "Lovelace");
  EXPECT_EQ(Text(muiLadderCurName2), comp_players[0].last_name);
  EXPECT_EQ(Text(muiLadderCurCol1), "BLACK");
  EXPECT_EQ(Text(muiLadderCurCol2), "White");
  EXPECT_TRUE(Active(muiLadderSwapCols));
  EXPECT_FALSE(Shown(muiLadderNextMatch));
  EXPECT_FALSE(Active(muiLadderSaveGame));
  EXPECT_EQ(Text(muiLadderStart, 0), "Start");
  EXPECT_EQ(Text(muiLadderStart, 1), "Game");
  EXPECT_EQ(MuiListGetPos(muiLadderBoardType), 0);
  // The game is the ladder game against opponent 0.
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LADDER);
  EXPECT_STREQ(player_last_name[1], comp_players[0].last_name);
}

TEST_F(LadderScreen, TheBracketJoinsTheUserToTheOpponent) {
  // The rectangles are listed as a, c, b: the upper arm, the lower arm, then the upright that
  // joins them.
  struct Case {
    int rung, opponent;
    std::array<int, 4> a, c, b;
  };
  for (Case t : {Case{23, 23, R(379, 88, 405, 98), R(379, 160, 405, 170), R(397, 88, 405, 170)},
                 Case{22, 23, R(379, 88, 405, 98), R(379, 160, 405, 170), R(397, 88, 405, 170)},
                 Case{22, 22, R(379, 160, 405, 170), R(379, 232, 405, 242), R(397, 160, 405, 242)},
                 Case{10, 10, R(379, 232, 405, 242), R(379, 304, 405, 314), R(397, 232, 405, 314)}}) {
    // The opponent is the user's rung or the one above in each case, so the preparation leaves it
    // alone. With rung 22 the user is in row 1: opponent 23 is above in row 0, so the arms are at
    // 88 and 160, while opponent 22 is below in row 2, so they are at 160 and 232.
    Record().rung_level = S(t.rung);
    Record().opponent = t.opponent;
    Record().direction = 0;
    Show();
    EXPECT_EQ(ld_user_comp_pos, t.rung);
    EXPECT_EQ(Record().opponent, t.opponent);
    EXPECT_EQ(Rect(muiLadderLinkA), t.a) << t.rung << " " << t.opponent;
    EXPECT_EQ(Rect(muiLadderLinkC), t.c) << t.rung << " " << t.opponent;
    EXPECT_EQ(Rect(muiLadderLinkB), t.b) << t.rung << " " << t.opponent;
  }
}

// One win out of the two needed leaves the match open, so the colours swap for the next game. The
// times are held by colour and the box shows them by player: the user is now white and reads entry
// 1, "00:02:00", though the game just won was played on black.
TEST_F(LadderScreen, AfterAnUndecidedGameTheSidesHaveChangedPlaces) {
  Show();
  std::snprintf(game_time_str[0], sizeof game_time_str[0], "00:01:00");
  std::snprintf(game_time_str[1], sizeof game_time_str[1], "00:02:00");
  game_in_progress = 1;
  winner = 0;  // the user, on black, wins the first game
  LadderGameOver();
  // The flags of a finished game are set by hand before the screen is filled again.
  game_over = 1;
  game_in_progress = 0;
  Show();
  EXPECT_EQ(Record().user_wins, 1);
  EXPECT_EQ(Text(muiLadderCurCol1), "White");
  EXPECT_EQ(Text(muiLadderCurCol2), "BLACK");
  EXPECT_EQ(Text(muiLadderCurTime1), "00:02:00");
  EXPECT_EQ(Text(muiLadderCurTime2), "00:01:00");
  EXPECT_EQ(Text(muiLadderCurWins1), "1");
  EXPECT_FALSE(Active(muiLadderSwapCols));
  EXPECT_EQ(Text(muiLadderStart, 0), "Start");
  EXPECT_EQ(Text(muiLadderStart, 1), "Next Game");
  EXPECT_TRUE(Active(muiLadderStart));
  EXPECT_FALSE(Shown(muiLadderNextMatch));
  EXPECT_TRUE(Active(muiLadderSaveGame));
}

// Two wins decide a best of three, so there is no further game to start and the next match is
// offered instead.
TEST_F(LadderScreen, ADecidedMatchOffersOnlyTheNextMatch) {
  game_type = GAME_TYPE_LADDER;
  Record().user_wins = 2;
  game_over = 1;
  Show();
  EXPECT_FALSE(Active(muiLadderStart));
  EXPECT_TRUE(Shown(muiLadderNextMatch));
  // So it stays after leaving and coming back to the stored game.
  LadderSave();
  // With the flags cleared and no game type, the game-over state checked below can only come back
  // from what LadderSave stored.
  game_over = 0;
  game_in_progress = 0;
  game_type = GAME_TYPE_NONE;
  Show();
  EXPECT_EQ(game_over, 1);
  EXPECT_TRUE(Shown(muiLadderNextMatch));
  EXPECT_FALSE(Active(muiLadderStart));
}

// Index 0 is black and 1 is white, so after the swap the user is player 1 and the computer player
// 0.
TEST_F(LadderScreen, SwapColoursAndFirstNames) {
  Show();
  LadderSwapColsCB(0);
  EXPECT_EQ(Record().colours_swapped, 1);
  EXPECT_EQ(Text(muiLadderCurCol1), "White");
  EXPECT_EQ(player_type[1], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_COMPUTER);
  options.first_names_only = 1;
  // Refills the match's box alone; the option takes effect when the names are written, so changing
  // it isn't enough.
  LadderSetupCurrentGameBox();
  EXPECT_EQ(Text(muiLadderCurName1), "Ada");
  EXPECT_EQ(Text(muiLadderCurName2), comp_players[0].first_name);
}

// options.ladder is indexed by computer level, then board type. The 7x7 record, [2][3], is given
// swapped colours beforehand, so "White" in the user's box shows that the box was filled from that
// record and not from the old one.
TEST_F(LadderScreen, TheBoardTypeListSwitchesToThatTypesRecord) {
  // The ladder's part of the shared board-type callback, as the executable fills it.
  static const _PlayersScreenCalls players_calls = {.ladder_board_type_list = LadderCurrentBoardTypeList,
                                                    .ladder_do_starting = LadderDoStartingCB};
  PlayersSetScreenCalls(&players_calls);
  options.ladder[2][3].user_wins = 1;
  options.ladder[2][3].colours_swapped = 1;
  Show();
  EXPECT_EQ(LadderCurrentBoardTypeList(), muiLadderBoardType);
  MuiListSetPos(muiLadderBoardType, 3);  // 7x7
  LadderBoardTypeCB(0);                  // a preview changes nothing
  EXPECT_EQ(options.board_type, 0);
  // The argument 1 commits the list's choice: the old record's game is stored, the board type and
  // size change, and the new record is prepared.
  LadderBoardTypeCB(1);
  EXPECT_EQ(options.board_type, 3);
  EXPECT_EQ(BOARD_SIZE, 7);
  EXPECT_EQ(options.ladder[2][0].game_saved, 1);  // the old record kept its game
  EXPECT_EQ(options.ladder[2][3].game_saved, 1);
  EXPECT_EQ(Text(muiLadderCurCol1), "White");
  // The same board type again changes nothing.
  MuiSetText(muiLadderCurCol1, "marker");
  // Filling the box would overwrite "marker", so finding it still there shows that the screen
  // wasn't refilled.
  LadderBoardTypeCB(1);
  EXPECT_EQ(options.board_type, 3);
  EXPECT_EQ(Text(muiLadderCurCol1), "marker");
  rec.current = kTable;
  EXPECT_EQ(LadderCurrentBoardTypeList(), -1);
  // Withdraws the ladder's callbacks so that later tests don't reach them.
  PlayersSetScreenCalls(nullptr);
}

}  // namespace
