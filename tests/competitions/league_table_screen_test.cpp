// The league table and schedule screens: the rows by the league's state, the
// schedule's pages, the current-game line, the Simulate check box, the live
// game's viewports and the cup's state.
#include "competitions/league_schedule_screen.h"
#include "competitions/league_table_screen.h"
#include "competitions/league_usergame_screen.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_input.h"
#include "mui/mui_platform.h"
#include "mui/mui_textures.h"
#include "tests/competitions/league_screens_fixture.h"
#include "tests/core/log_capture.h"

namespace {

const auto kPlaying = Rgb(1, 0.498f, 1);
const auto kUserRed = Rgb(1, 0.2f, 0.2f);
const auto kRunningGreen = Rgb(0.498f, 1, 0.498f);
const auto kGold = Rgb(1, 0.847f, 0);
const auto kGrey = Rgb(0.863f, 0.863f, 0.863f);

class LeagueTableScreen : public LeagueScreensTest {
 protected:
  void ShowTable() {
    rec.current = kTable;
    CreateLeagueTableMuiBoxes();
    LeagueTableStartingCB();
  }
  void ShowSchedule() {
    rec.current = kSchedule;
    CreateLeagueScheduleMuiBoxes();
    LeagueScheduleStartingCB();
  }
  // The table row that shows entrant e.
  static int RowOf(int e) { return lplayer[e].position; }
};

TEST_F(LeagueTableScreen, TheRowsFollowTheRunningLeague) {
  NewLeague({1, 2, 3}, 1, 3);  // three computers
  ShowTable();
  EXPECT_EQ(num_mouse_boxes, 76);
  EXPECT_EQ(num_in_table, 3);
  for (int k = 0; k < 8; k++) {
    EXPECT_EQ(Shown(muiLeagueTableRow1 + k), k < 3) << k;
    EXPECT_EQ(Shown(muiLeagueTableName1 + k), k < 3) << k;
  }
  const _LeagueMatch& m = lmatch[0];
  for (int e = 0; e < 3; e++) {
    const bool playing = e == m.side_entrant[0] || e == m.side_entrant[1];
    EXPECT_EQ(Colour(muiLeagueTableName1 + RowOf(e)), playing ? kPlaying : kRunningGreen) << e;
    EXPECT_EQ(Colour(muiLeagueTableWon1 + RowOf(e)), playing ? kPlaying : kRunningGreen) << e;
    EXPECT_EQ(Text(muiLeagueTableName1 + RowOf(e)), lplayer[e].last_name);
  }
  // Two computers play: the Play button cannot be pressed.
  EXPECT_EQ(Text(muiLeagueTablePlay), "Play Match");
  EXPECT_FALSE(Active(muiLeagueTablePlay));
  const std::string a = lplayer[m.side_entrant[0]].last_name, b = lplayer[m.side_entrant[1]].last_name;
  EXPECT_EQ(Text(muiLeagueTableCurGameText), a + "  0 - 0  " + b);
}

TEST_F(LeagueTableScreen, TheUsersRowIsRedUnlessTheUserPlaysNow) {
  NewLeague({0, 4, 5, 6}, 1, 3);
  // A current match without the user.
  for (int i = 0; i < lvars.num_matches; i++)
    if (lplayer[lmatch[i].side_entrant[0]].comp_num >= 0 && lplayer[lmatch[i].side_entrant[1]].comp_num >= 0) {
      lvars.current_match = i;
      break;
    }
  ShowTable();
  EXPECT_EQ(Colour(muiLeagueTableName1 + RowOf(0)), kUserRed);
  EXPECT_EQ(Text(muiLeagueTableName1 + RowOf(0)), "Lovelace");

  // The user's match: the user's row shows who is playing, Play is offered.
  for (int i = 0; i < lvars.num_matches; i++)
    if (lmatch[i].side_entrant[0] == 0 || lmatch[i].side_entrant[1] == 0) {
      lvars.current_match = i;
      break;
    }
  LeagueTableUpdateCB();
  EXPECT_EQ(Colour(muiLeagueTableName1 + RowOf(0)), kPlaying);
  EXPECT_TRUE(Active(muiLeagueTablePlay));
  // The game's players are those of the coming match.
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE);
  const int user_side = lmatch[lvars.current_match].side_entrant[0] == 0 ? 0 : 1;
  EXPECT_EQ(player_type[user_side], (uint32_t)PLAYER_TYPE_LOCAL);
  EXPECT_EQ(player_type[1 - user_side], (uint32_t)PLAYER_TYPE_COMPUTER);

  // First names shown; an entrant without a last name is listed by its first name.
  options.first_names_only = 1;
  LeagueTableUpdateCB();
  EXPECT_EQ(Text(muiLeagueTableName1 + RowOf(0)), "Ada");
  options.first_names_only = 0;
  lplayer[0].last_name[0] = 0;
  LeagueTableUpdateCB();
  EXPECT_EQ(Text(muiLeagueTableName1 + RowOf(0)), "Ada");
}

TEST_F(LeagueTableScreen, AFinishedLeagueShowsItsWinner) {
  NewLeague({0, 4, 5}, 1, 1);
  lplayer[1].won = 2;  // a computer tops the table
  lplayer[0].won = 1;
  lplayer[0].lost = 1;
  lplayer[2].lost = 2;
  lvars.current_match = lvars.num_matches;
  LeagueCalcLeagueWinner();
  ASSERT_EQ(league_winner, 1);
  ShowTable();
  EXPECT_EQ(Colour(muiLeagueTableName1 + 0), kGold);
  EXPECT_EQ(Colour(muiLeagueTableName1 + RowOf(0)), kUserRed);
  EXPECT_EQ(Colour(muiLeagueTableName1 + RowOf(2)), kGrey);
  EXPECT_EQ(Text(muiLeagueTableCurGameText), std::string(lplayer[1].last_name) + " has won the league");
  EXPECT_EQ(Text(muiLeagueTablePlayed1 + RowOf(1)), "0");
  EXPECT_EQ(Text(muiLeagueTableWon1 + RowOf(1)), "2");
  EXPECT_EQ(Text(muiLeagueTableLost1 + RowOf(2)), "2");
  // Both sides of the live view are the winner.
  for (int s = 0; s < 2; s++) {
    EXPECT_STREQ(player_last_name[s], lplayer[1].last_name);
    EXPECT_EQ(player_type[s], (uint32_t)PLAYER_TYPE_COMPUTER);
  }
  EXPECT_FALSE(Active(muiLeagueTablePlay));

  // No winner recorded (a league of no entrants): an empty line, no entrant read.
  league_winner = LEAGUE_NO_WINNER;
  LeagueTableSetCurGameStr(muiLeagueTableCurGameText);
  EXPECT_EQ(Text(muiLeagueTableCurGameText), "");
}

TEST_F(LeagueTableScreen, SimulateGreysTheOtherBoxesAndDecidesAGameInProgress) {
  NewLeague({1, 2, 3}, 1, 3);
  ShowTable();
  // Bound without their callbacks: Animations and Sound start active.
  options.league_simulate = 1;
  ShowTable();
  EXPECT_EQ(MuiCheckboxGet(muiLeagueTableSimulate), 1);
  EXPECT_TRUE(Active(muiLeagueTableAnims));
  EXPECT_TRUE(Active(muiLeagueTableSound));

  game_in_progress = 0;
  LeagueTableSimulateCB(1);
  EXPECT_FALSE(Active(muiLeagueTableAnims));
  EXPECT_FALSE(Active(muiLeagueTableSound));
  EXPECT_EQ(lmatch[0].wins[0] + lmatch[0].wins[1], 0);  // no game to decide

  game_in_progress = 1;
  LeagueTableSimulateCB(1);
  EXPECT_EQ(game_in_progress, 0);
  EXPECT_EQ(lmatch[0].wins[0] + lmatch[0].wins[1], 1);
  EXPECT_EQ(league_start_next_game, 1);

  LeagueTableSimulateCB(0);
  EXPECT_TRUE(Active(muiLeagueTableAnims));
  EXPECT_TRUE(Active(muiLeagueTableSound));
}

TEST_F(LeagueTableScreen, TheLiveGameViewportsFollowTheWindow) {
  NewLeague({1, 2, 3}, 1, 3);
  WIDTH = 1024;
  HEIGHT = 768;
  ShowSchedule();
  // The schedule's view reaches down under the status strip.
  EXPECT_EQ(league_viewport.x, 536);
  EXPECT_EQ(league_viewport.y, 92);
  EXPECT_EQ(league_viewport.w, 470);
  EXPECT_EQ(league_viewport.h, 552);
  EXPECT_EQ(league_status_viewport.x, 536);
  EXPECT_EQ(league_status_viewport.y, 604);
  EXPECT_EQ(league_status_viewport.w, 470);
  EXPECT_EQ(league_status_viewport.h, 40);
  // The table keeps the two apart.
  ShowTable();
  EXPECT_EQ(league_viewport.h, 512);
  EXPECT_EQ(league_status_viewport.y, 604);
}

TEST_F(LeagueTableScreen, TheSchedulePagesThroughTheMatches) {
  NewLeague({1, 2, 3, 4, 5, 6, 7, 8}, 1, 3);
  ASSERT_EQ(lvars.num_matches, 28);
  ShowSchedule();
  EXPECT_EQ(num_mouse_boxes, 77);
  EXPECT_FALSE(Active(muiLeagueSchedulePrevScreen));
  EXPECT_TRUE(Active(muiLeagueScheduleNextScreen));
  for (int top : {8, 16, 24}) {
    LeagueScheduleNextScreenCB(0);
    EXPECT_EQ(lvars.schedule_top, top);
  }
  LeagueScheduleNextScreenCB(0);  // the last page: stays
  EXPECT_EQ(lvars.schedule_top, 24);
  EXPECT_TRUE(Active(muiLeagueSchedulePrevScreen));
  EXPECT_FALSE(Active(muiLeagueScheduleNextScreen));
  for (int k = 0; k < 8; k++) {
    EXPECT_EQ(Shown(muiLeagueScheduleRow1 + k), k < 4) << k;
    EXPECT_EQ(Shown(muiLeagueSchedulePlayer2Flag1 + k), k < 4) << k;
  }
  LeagueSchedulePrevScreenCB(0);
  EXPECT_EQ(lvars.schedule_top, 16);
  for (int k = 0; k < 8; k++) EXPECT_TRUE(Shown(muiLeagueScheduleRow1 + k));

  // Three entrants: one page, both buttons inactive, five rows hidden.
  LeagueReset();
  NewLeague({1, 2, 3}, 1, 3);
  ShowSchedule();
  EXPECT_FALSE(Active(muiLeagueSchedulePrevScreen));
  EXPECT_FALSE(Active(muiLeagueScheduleNextScreen));
  for (int k = 0; k < 8; k++) EXPECT_EQ(Shown(muiLeagueScheduleRow1 + k), k < 3);

  // A damaged count past the room for matches: the page at the end shows the
  // last matches kept and nothing past them.
  for (int r = LEAGUE_MAX_MATCHES - 4; r < LEAGUE_MAX_MATCHES; r++) lmatch[r] = lmatch[r % 3];
  lvars.num_matches = 5000;
  lvars.schedule_top = LEAGUE_MAX_MATCHES - 4;
  LeagueScheduleUpdateCB();
  for (int k = 0; k < 8; k++) EXPECT_EQ(Shown(muiLeagueScheduleRow1 + k), k < 4) << k;
}

TEST_F(LeagueTableScreen, ScheduleRowsShowPlayedCurrentAndComingMatches) {
  NewLeague({1, 2, 3, 4}, 1, 3);
  lmatch[0].wins[0] = 1;
  lmatch[0].wins[1] = 2;
  lmatch[1].wins[0] = 1;
  lvars.current_match = 1;
  ShowSchedule();
  const int a0 = muiLeagueSchedulePlayer1Name1, b0 = muiLeagueSchedulePlayer2Name1;
  EXPECT_EQ(Colour(b0), Rgb(1, 1, 0));  // B won the played match
  EXPECT_EQ(Colour(a0), Rgb(1, 0.498f, 0.498f));
  EXPECT_EQ(Text(muiLeagueSchedulePlayer1Games1), "1");
  EXPECT_EQ(Text(muiLeagueSchedulePlayer2Games1), "2");
  EXPECT_EQ(Colour(a0 + 1), Rgb(0.298f, 0.8f, 0.298f));
  EXPECT_EQ(Colour(muiLeagueSchedulePlayer1Games1 + 1), Rgb(0.298f, 0.8f, 0.298f));
  EXPECT_EQ(Text(muiLeagueSchedulePlayer1Games1 + 1), "1");
  EXPECT_EQ(Colour(a0 + 2), Rgb(0.8f, 0.8f, 0.8f));
  EXPECT_EQ(Text(muiLeagueSchedulePlayer2Games1 + 2), "-");
  EXPECT_EQ(Colour(muiLeagueSchedulePlayer2Games1 + 2), Rgb(1, 1, 1));
  EXPECT_EQ(Text(a0 + 2), lplayer[lmatch[2].side_entrant[0]].last_name);
  EXPECT_EQ(Text(muiLeagueScheduleCurGameText).find("  1 - 0  ") != std::string::npos, true)
      << Text(muiLeagueScheduleCurGameText);
}

TEST_F(LeagueTableScreen, TheCurrentMatchIsBroughtIntoView) {
  NewLeague({1, 2, 3, 4, 5, 6, 7, 8}, 1, 3);
  lvars.current_match = 17;
  LeagueScheduleEnsureViewingCurrentGame();
  EXPECT_EQ(lvars.schedule_top, 16);
  lvars.current_match = 3;
  LeagueScheduleEnsureViewingCurrentGame();
  EXPECT_EQ(lvars.schedule_top, 0);
  // A finished league leaves the page where it is.
  lvars.schedule_top = 8;
  lvars.current_match = lvars.num_matches;
  LeagueScheduleEnsureViewingCurrentGame();
  EXPECT_EQ(lvars.schedule_top, 8);
  // A damaged state that no page holds: "Got Caught", the first page.
  LogCapture log;
  lvars.num_matches = 5000;
  lvars.current_match = 4000;
  lvars.schedule_top = 24;
  LeagueScheduleEnsureViewingCurrentGame();
  EXPECT_EQ(lvars.schedule_top, 0);
  EXPECT_TRUE(log.Has("LeagueScheduleEnsureViewingCurrentGame", "Got Caught"));
}

TEST_F(LeagueTableScreen, PageButtonsAndPlayGoWhereTheySay) {
  NewLeague({0, 1, 2}, 1, 3);
  ShowTable();
  lvars.current_match = 2;
  LeagueTableScheduleCB(0);
  EXPECT_EQ(rec.gotos.back(), kSchedule);
  LeagueScheduleTableCB(0);
  EXPECT_EQ(rec.gotos.back(), kTable);
  rec.current = kSchedule;
  LeagueSchedulePlayCB(0);
  EXPECT_EQ(rec.gotos.back(), kUsergame);
  EXPECT_EQ(league_was_viewing_schedule, 1);
  rec.current = kTable;
  LeagueTablePlayCB(0);
  EXPECT_EQ(league_was_viewing_schedule, 0);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE);
}

TEST_F(LeagueTableScreen, ClicksReachTheCheckBoxesAndButtons) {
  static const _MuiPlatformSeams quiet = {};
  MuiSetPlatformSeams(&quiet);
  MuiTexturesPre3dInit();
  MuiPre3dInit();
  MuiStartup();
  NewLeague({1, 2, 3}, 1, 3);
  options.league_simulate = 0;
  options.league_sound = 1;
  ShowTable();
  auto click = [](int box) {
    int x = 0, y = 0;
    MuiGetBoxCenter(box, &x, &y);
    MuiMove(x, y, 0);
    MuiPress(0, 1);
    MuiPress(0, 0);
  };
  click(muiLeagueTableSimulate);
  EXPECT_EQ(options.league_simulate, 1);
  EXPECT_FALSE(Active(muiLeagueTableAnims));
  click(muiLeagueTableSound);  // inactive: nothing changes
  EXPECT_EQ(options.league_sound, 1);
  click(muiLeagueTableSimulate);
  EXPECT_EQ(options.league_simulate, 0);
  EXPECT_TRUE(Active(muiLeagueTableSound));
  click(muiLeagueTableSound);
  EXPECT_EQ(options.league_sound, 0);
  click(muiLeagueTableSchedule);
  ASSERT_FALSE(rec.gotos.empty());
  EXPECT_EQ(rec.gotos.back(), kSchedule);
  MuiShutdown();
}

TEST_F(LeagueTableScreen, TheCupWaitsForTheUsersWinAndForgetsAFailedLoad) {
  user_won_league = 0;
  league_cup_loaded = 0;
  LeagueTableRender(0);
  EXPECT_EQ(league_cup_loaded, 0);  // not tried
  league_cup_loaded = 2;
  user_won_league = 1;
  const float turn = cup_rot;
  LeagueTableRender(0);  // failed before: not tried again, not turned
  EXPECT_EQ(cup_rot, turn);
  LeagueTableRender(1);
  EXPECT_EQ(league_cup_loaded, 0);
  user_won_league = 0;
}

}  // namespace
