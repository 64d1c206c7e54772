// The league user-game screen: the Play button and title by the match's state,
// the match line, the names and sides, the result's pulse, and where Play,
// Table and Schedule lead.
#include "competitions/league_schedule_screen.h"
#include "competitions/league_usergame_screen.h"
#include "mui/mui_statsbar.h"
#include "tests/competitions/league_screens_fixture.h"

namespace {

// Tests set the league and game globals first and call Show() last, because the labels and button
// states they check are worked out from those globals when the screen starts. A later change needs
// another Show() before it can be checked.
class LeagueUsergameScreen : public LeagueScreensTest {
 protected:
  // A league of the user and two computers whose current match is the user's.
  static void UserMatch(int games_per_match) {
    // The 0 stands for the user and is listed first, so the user is entrant 0; the search below
    // and UserSide() depend on that.
    NewLeague({0, 3, 9}, 1, games_per_match);
    for (int i = 0; i < lvars.num_matches; i++)
      if (lmatch[i].side_entrant[0] == 0 || lmatch[i].side_entrant[1] == 0) {
        lvars.current_match = i;
        break;
      }
  }
  static _LeagueMatch& Current() { return lmatch[lvars.current_match]; }
  // Means something only while the current match is the user's: with any other match it answers 1.
  static int UserSide() { return Current().side_entrant[0] == 0 ? 0 : 1; }
  void Show() {
    rec.current = kUsergame;
    CreateLeagueUsergameMuiBoxes();
    LeagueUsergameStartingCB();
  }
};

// The ordinal is the games already won by both sides plus one: 1 + 1 wins in a best of five gives
// the third game. A match of a single game has no ordinal at all.
TEST_F(LeagueUsergameScreen, PlayNamesTheNextGameOfTheMatch) {
  struct Case {
    int games, wins_a, wins_b, language;
    const char* play;
  };
  for (Case c : {Case{1, 0, 0, 0, "Start Game"}, Case{5, 1, 1, 0, "start Third game"},
                 Case{5, 1, 1, 1, "Drittes Spiel starten"}, Case{3, 0, 0, 0, "start First game"},
                 Case{3, 1, 0, 0, "start Second game"}}) {
    // Each case needs a new league, since the number of games per match is given when the league
    // is made.
    LeagueReset();
    LangSetCurrentLanguage((signed char)c.language);
    UserMatch(c.games);
    Current().wins[0] = c.wins_a;
    Current().wins[1] = c.wins_b;
    // Both flags must be clear, as a running game would turn the label into "Resume Game".
    game_in_progress = 0;
    game_over = 0;
    Show();
    EXPECT_EQ(Text(muiLeagueUsergamePlay), c.play);
    EXPECT_TRUE(Shown(muiLeagueUsergameTable));
    EXPECT_TRUE(Shown(muiLeagueUsergameSchedule));
    EXPECT_FALSE(Shown(muiLeagueUsergameLastGameText));
    EXPECT_FALSE(Active(muiLeagueUsergameSaveGame));
    EXPECT_EQ(league_user_game_over, 0);
  }
  // The language is global and the last cases depend on it too, so English is put back for the
  // tests that follow.
  LangSetCurrentLanguage(0);
}

TEST_F(LeagueUsergameScreen, TheMatchLineAndBothPanels) {
  UserMatch(1);
  options.board_type = 0;
  Show();
  EXPECT_EQ(num_mouse_boxes, 45);
  EXPECT_EQ(Text(muiLeagueUsergameBestOfText), "1 Game in Match      Game Type: 8x8 Reversi");
  LeagueReset();
  UserMatch(3);
  // Wins are stored by side of the match, while panel 1 is the user's whichever side that is;
  // hence "1" is expected in Wins1 below.
  Current().wins[UserSide()] = 1;
  const float max = CompPlayersGetCurrentMaxLevel(options.computer_level);
  // Index 0 is the board type set above. A quarter of the highest level must put the bar at 0.25.
  options.user.levels[0] = max / 4;
  Show();
  EXPECT_EQ(Text(muiLeagueUsergameBestOfText), "Best of 3 Games      Game Type: 8x8 Reversi");
  EXPECT_EQ(Text(muiLeagueUsergameFirstName1), "Ada");
  EXPECT_EQ(Text(muiLeagueUsergameLastName1), "Lovelace");
  const _LeaguePlayer& opp = lplayer[Current().side_entrant[1 - UserSide()]];
  EXPECT_EQ(Text(muiLeagueUsergameLastName2), opp.last_name);
  EXPECT_EQ(Text(muiLeagueUsergameCountry2), comp_players[opp.comp_num].country);
  // The level bars: the user's level on this board type, the opponent's at this difficulty.
  EXPECT_FLOAT_EQ(mui_statsbar[muiLeagueUsergameLevel1].pos, 0.25f);
  EXPECT_FLOAT_EQ(mui_statsbar[muiLeagueUsergameLevel2].pos,
                  CompPlayersGetLevel(opp.comp_num, options.computer_level) / max);
  // Colour goes with the side, not the panel: side 0 is black, so a user on side 1 gets "White" in
  // panel 1.
  EXPECT_EQ(Text(muiLeagueUsergameColour1), UserSide() ? "White" : "BLACK");
  EXPECT_EQ(Text(muiLeagueUsergameColour2), UserSide() ? "BLACK" : "White");
  EXPECT_EQ(Text(muiLeagueUsergameWins1), "1");
  EXPECT_EQ(Text(muiLeagueUsergameWins2), "0");
  EXPECT_EQ(Text(muiLeagueUsergameTitle), "LEAGUE USER MATCH");
  // The game's players are the match's, as a league game.
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE);
  EXPECT_EQ(player_type[UserSide()], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_STREQ(player_last_name[1 - UserSide()], opp.last_name);
  EXPECT_EQ(Rect(muiLeagueUsergameFirstName1), (std::array<int, 4>{217, 137, 310, 149}));

  // A user without a last name: the first name sits between the two lines.
  options.user.last_name[0] = 0;
  Show();
  // Both edges move down by 7, from 137-149 to 144-156, so the height of 12 is kept. The
  // opponent's panel still has two names and must not move.
  EXPECT_EQ(Rect(muiLeagueUsergameFirstName1), (std::array<int, 4>{217, 144, 310, 156}));
  EXPECT_EQ(Rect(muiLeagueUsergameFirstName2), (std::array<int, 4>{491, 137, 584, 149}));
}

TEST_F(LeagueUsergameScreen, ADecidedMatchContinuesTheLeagueWhereTheUserCameFrom) {
  for (int from_schedule : {0, 1}) {
    LeagueReset();
    UserMatch(3);
    // Two wins out of three decide the match, so no third game is offered.
    Current().wins[UserSide()] = 2;
    game_over = 1;
    std::snprintf(win_string, sizeof win_string, "Ada Wins 40 - 24");
    league_was_viewing_schedule = (uint8_t)from_schedule;
    Show();
    EXPECT_EQ(Text(muiLeagueUsergameTitle), "LEAGUE MATCH OVER");
    EXPECT_EQ(Text(muiLeagueUsergamePlay), "Continue League");
    EXPECT_FALSE(Shown(muiLeagueUsergameTable));
    EXPECT_FALSE(Shown(muiLeagueUsergameSchedule));
    EXPECT_TRUE(Shown(muiLeagueUsergameLastGameText));
    EXPECT_EQ(Text(muiLeagueUsergameLastGameText), "Ada Wins 40 - 24");
    EXPECT_TRUE(Active(muiLeagueUsergameSaveGame));
    EXPECT_EQ(league_user_game_over, 1);

    lvars.schedule_top = 8;  // the page does not hold the current match
    // The record of page changes carries over from the first pass of the loop, and the size check
    // below expects only this pass's entry.
    rec.gotos.clear();
    LeagueUsergamePlayCB(0);
    EXPECT_EQ(league_user_game_over, 0);
    EXPECT_EQ(league_start_next_game, 1);
    EXPECT_EQ(league_start_next_game_time, n3d_current_time + 3000);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(rec.gotos.size(), 1u);
    EXPECT_EQ(rec.gotos[0], from_schedule ? kSchedule : kTable);
    // With three entrants the current match is among the first three, so the schedule has to go
    // back to top 0. The way to the table leaves the 8 alone.
    EXPECT_EQ(lvars.schedule_top, from_schedule ? 0 : 8);
  }
}

TEST_F(LeagueUsergameScreen, AGameLeftWithEscapeIsResumedAsItWas) {
  UserMatch(3);
  game_in_progress = 1;
  game_over = 0;
  // Any count but zero would do: starting a new game instead of resuming would be seen by the
  // count changing.
  moves_played = 7;
  Show();
  EXPECT_EQ(Text(muiLeagueUsergamePlay), "Resume Game");
  EXPECT_FALSE(Shown(muiLeagueUsergameTable));
  EXPECT_FALSE(Shown(muiLeagueUsergameSchedule));
  EXPECT_FALSE(Shown(muiLeagueUsergameLastGameText));
  EXPECT_TRUE(Active(muiLeagueUsergameSaveGame));
  LeagueUsergamePlayCB(0);
  EXPECT_EQ(moves_played, 7u);  // not reset
  EXPECT_EQ(game_in_progress, 1);
  EXPECT_TRUE(rec.gotos.empty());
}

TEST_F(LeagueUsergameScreen, TableAndScheduleRememberTheWayBack) {
  NewLeague({0, 1, 2, 3, 4, 5, 6, 7}, 1, 3);
  // Eight entrants meeting once make 28 matches, so 20 is valid. Pages hold 8 rows, and 20 lies on
  // the one starting at 16.
  lvars.current_match = 20;
  LeagueUsergameScheduleCB(0);
  EXPECT_EQ(league_was_viewing_schedule, 1);
  EXPECT_EQ(lvars.schedule_top, 16);
  EXPECT_EQ(rec.gotos.back(), kSchedule);
  // Called after the schedule's button, so the flag has to be cleared from 1 rather than merely
  // found at 0.
  LeagueUsergameTableCB(0);
  EXPECT_EQ(league_was_viewing_schedule, 0);
  EXPECT_EQ(rec.gotos.back(), kTable);
}

TEST_F(LeagueUsergameScreen, TheResultPulsesOneSecondEachWay) {
  UserMatch(3);
  Show();
  float m = 0, d = 0;
  LeagueUsergameGetPulse(&m, &d);
  // Four ticks to the second: the 40 below cover ten seconds, or five full pulses of one second up
  // and one down.
  n3d_per_second = 0.25f;
  // Both start outside the pulse's range, so the first sample replaces them.
  float low = 2, high = -1;
  for (int i = 0; i < 40; i++) {
    LeagueUsergameTickCB();
    LeagueUsergameGetPulse(&m, &d);
    low = std::min(low, m);
    high = std::max(high, m);
    const float* c = mouse_box[muiLeagueUsergameLastGameText].colour0;
    EXPECT_FLOAT_EQ(c[0], m / 2);
    EXPECT_FLOAT_EQ(c[1], m);
  }
  EXPECT_FLOAT_EQ(high, 1.0f);
  // The text dims but does not go out: the lowest sample lies from 0.25 up to, but not including,
  // 0.5.
  EXPECT_GE(low, 0.25f);
  EXPECT_LT(low, 0.5f);
  // The step is global and would otherwise stay at the coarse 0.25 after this test.
  n3d_per_second = 0.1f;
}

}  // namespace
