// The league's match flow: simulated computer games, the decision of a match
// over best of one, three and five, the next-game wait, whole leagues played
// out, the user's matches, and a computer game played by the game-state machine.
#include "competitions/league_screens.h"
#include "tests/competitions/competitions_fixture.h"
#include "tests/core/log_capture.h"
#include "tests/game/scripted_engine.h"

#include <climits>
#include <cstring>
#include <set>

namespace {

// Drives the league by hand: the tests set n3d_current_time, call LeagueTick and read the league's
// global state. OneMatch builds the smallest league directly, so that both opponents' numbers are
// known, and RunLeague supplies ticks and time for longer runs.
class LeagueFlow : public CompetitionsTest {
 protected:
  void SetUp() override {
    CompetitionsTest::SetUp();
    // The two ids differ, so that rec.active tells which button a tick has switched.
    muiLeagueTablePlay = 71;
    muiLeagueSchedulePlay = 72;
  }
  void TearDown() override {
    muiLeagueTablePlay = muiLeagueSchedulePlay = -1;
    CompetitionsTest::TearDown();
  }

  // One match between two entrants of these numbers (-1 the user), in play.
  static void OneMatch(int comp0, int comp1, int games_per_match) {
    // This also puts current_match back to 0. A running game and a pending wait are not touched,
    // so a test that loops over cases has to set those itself or play them out.
    lvars = {};
    lvars.num_players = 2;
    lvars.games_per_match = (uint8_t)games_per_match;
    lvars.matches_per_pair = 1;
    lvars.num_matches = 1;
    lplayer[0] = {};
    lplayer[1] = {};
    lplayer[0].comp_num = comp0;
    lplayer[1].comp_num = comp1;
    // Both records were zeroed, which would leave two entrants at position 0.
    lplayer[1].position = 1;
    lmatch[0] = {};
    lmatch[0].side_entrant[0] = 0;
    lmatch[0].side_entrant[1] = 1;
  }

  // Ticks with the clock moving on step ms each time, until the league ends
  // or limit ticks have run; returns the ticks run.
  static int RunLeague(uint32_t step, int limit) {
    int ticks = 0;
    // The limit ends the loop when the league cannot go on by itself, as at a user's match.
    // Callers compare current_match afterwards to tell a finished league from a stalled one.
    while (lvars.current_match < lvars.num_matches && ticks < limit) {
      LeagueTick();
      n3d_current_time += step;
      ticks++;
    }
    return ticks;
  }
};

// With the user counted as -1, the cases place the boundary between a gap of 6 and a gap of 7.
// Computer 3 against 9 can go either way, while 7 against 0 and 6 against the user must win with
// all 200 seeds.
TEST_F(LeagueFlow, ASimulatedGameFavoursTheStrongerOpponentAndIsNeverDrawn) {
  struct Case {
    int comp0, comp1, board_type;
    int favoured;  // -1: either side may win
  } cases[] = {{20, 3, 0, 0}, {0, 7, 4, 1}, {23, 16, 2, 0}, {9, 14, 3, -1}, {3, 9, 0, -1}, {12, 10, 1, -1}, {5, 5, 0, -1},
               {LEAGUE_USER, 2, 7, -1}, {LEAGUE_USER, 6, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.comp0 << " v " << c.comp1 << " on board type " << c.board_type);
    options.board_type = (int8_t)c.board_type;
    MiscCalcBoardType();
    const int n = BOARD_SIZE;
    std::set<int> winners;
    LogCapture log;
    for (int seed = 1; seed <= 200; seed++) {
      srand(seed);
      OneMatch(c.comp0, c.comp1, 5);
      LeagueSimulateCurrentGame();
      // A winner of 2 would mean a draw, and winner is used as an index right below, so this has
      // to stop the test.
      ASSERT_LT(winner, 2);
      winners.insert(winner);
      EXPECT_EQ(lmatch[0].wins[winner], 1);
      EXPECT_EQ(lmatch[0].wins[1 - winner], 0);
      const int won = lmatch[0].pieces[winner], lost = lmatch[0].pieces[1 - winner];
      // On an 8x8 board the winner gets 17 to 31 pieces. On 6x6 the range is 13 to 23, and 23 with
      // 22 would be more than the 36 squares, so the total needs a check of its own.
      EXPECT_GE(won, 2 * n + 1);
      EXPECT_LE(won, 4 * n - 1);
      EXPECT_GE(lost, 0);
      EXPECT_LT(lost, won);
      EXPECT_LE(won + lost, n * n);
    }
    if (c.favoured >= 0)
      EXPECT_EQ(winners, std::set<int>{c.favoured});
    else
      EXPECT_EQ(winners, (std::set<int>{0, 1})) << "upsets happen";
    EXPECT_EQ(log.HasText("Computer players the same"), c.comp0 == c.comp1);
  }
}

TEST_F(LeagueFlow, AMatchGoesOnUntilOneSideHasWonMoreThanHalfItsGames) {
  struct Case {
    int games_per_match;
    std::vector<int> results;  // winner of each game: side 0, side 1, or 2 for a draw
    int winning_side;          // of the last game's result
  } cases[] = {
      {1, {0}, 0},
      {1, {2, 2, 1}, 1},
      {3, {0, 0}, 0},
      {3, {0, 1, 1}, 1},
      {3, {2, 0, 2, 1, 0}, 0},
      {5, {1, 1, 0, 1}, 1},
      {5, {0, 1, 0, 1, 2, 0}, 0},
  };
  // With simulation off, LeagueTick sets a game up for play in view and does not decide it, which
  // lets the test supply each result.
  options.league_simulate = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "best of " << c.games_per_match);
    OneMatch(4, 9, c.games_per_match);
    // A second, unplayed match lets current_match move on to 1 without ending the league.
    lvars.num_matches = 2;
    lmatch[1] = lmatch[0];
    for (size_t g = 0; g < c.results.size(); g++) {
      // The tick sets the game up and plays it in view.
      LeagueTick();
      ASSERT_EQ(game_in_progress, 1);
      ASSERT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE_COMPUTER);
      EXPECT_EQ(player_type[0], (uint32_t)PLAYER_TYPE_COMPUTER);
      EXPECT_EQ(computer_num[1], 9);
      // The result is set by hand in place of a played game. For best of three, {2, 0, 2, 1, 0}
      // runs 0-0, 1-0, 1-0, 1-1, 2-1: draws count for neither side, and the match ends at two
      // wins, more than half of three.
      winner = (uint8_t)c.results[g];
      win_pieces[0] = 30;
      win_pieces[1] = 20;
      LeagueGameOver();
      EXPECT_EQ(league_start_next_game, 1);
      EXPECT_EQ(game_over, 1);
      n3d_current_time += 3000;
      // The tick at the end of the wait clears the finished game and credits the match if it is
      // decided. Setting up the next game takes another tick, the one at the top of the loop.
      LeagueTick();
      EXPECT_EQ(league_start_next_game, 0);
      EXPECT_EQ(game_over, 0);
      const bool last = g + 1 == c.results.size();
      EXPECT_EQ(lvars.current_match, last ? 1 : 0) << "after game " << g;
    }
    EXPECT_EQ(lplayer[c.winning_side].won, 1);
    EXPECT_EQ(lplayer[c.winning_side].lost, 0);
    EXPECT_EQ(lplayer[1 - c.winning_side].lost, 1);
    EXPECT_EQ(lplayer[0].played, 1);
    EXPECT_EQ(lplayer[1].played, 1);
    // Every game reported 30 pieces, and after as many as six games the match still shows 30: the
    // count is replaced by each game and not added up.
    EXPECT_EQ(lmatch[0].pieces[0], 30);
  }
}

TEST_F(LeagueFlow, TheNextGameWaitsHalfASecondSimulatedAndThreeSecondsInViewWhileNoPopupIsUp) {
  struct Case {
    char simulate;
    uint32_t start, wait;
  } cases[] = {{1, 100000, 500}, {0, 100000, 3000}, {0, UINT32_MAX - 1000, 3000}, {1, UINT32_MAX - 100, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << ", wait " << c.wait);
    options.league_simulate = c.simulate;
    OneMatch(4, 9, 3);
    n3d_current_time = c.start;
    winner = 0;
    // The wait starts here, at the current clock value. Its end has to be worked out so that it
    // survives the wrap: 3000 ms from UINT32_MAX - 1000 end at 1999, a number far below the start.
    LeagueGameOver();
    n3d_current_time = c.start + c.wait - 1;  // wraps round for the late starts
    LeagueTick();
    EXPECT_EQ(league_start_next_game, 1);
    n3d_current_time = c.start + c.wait + 5000;
    rec.popup_on = 1;
    LeagueTick();
    EXPECT_EQ(league_start_next_game, 1) << "a popup holds the league";
    rec.popup_on = 0;
    // The clock goes back from well past the end to the exact end, which shows that the wait is
    // over after c.wait ms and not one later.
    n3d_current_time = c.start + c.wait;
    LeagueTick();
    EXPECT_EQ(league_start_next_game, 0);
  }
}

TEST_F(LeagueFlow, WholeSimulatedLeaguesPlayOutWithEveryMatchDecided) {
  struct Case {
    int entrants, per_pair, games;
  } cases[] = {{3, 1, 1}, {3, 2, 5}, {4, 1, 3}, {5, 2, 1}, {6, 1, 5}, {7, 1, 3}, {8, 2, 3}, {8, 1, 1}};
  options.league_simulate = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entrants << " entrants, " << c.per_pair << " per pair, best of " << c.games);
    srand(c.entrants * 100 + c.games);
    std::vector<int> rows;
    // Steps of 5 round the 24 computers give different rows: eight entrants get 1, 6, 11, 16, 21,
    // 2, 7 and 12. Row 0 is left out, because a user's match would stop the league.
    for (int i = 0; i < c.entrants; i++) rows.push_back(1 + (i * 5) % 24);
    NewLeague(rows, c.per_pair, c.games);
    rec = {};
    rec.current = kSchedule;
    const int scheduled = lvars.num_matches;
    RunLeague(250, 100000);
    ASSERT_EQ(lvars.current_match, lvars.num_matches);
    // The number of matches may grow during play, so the checks below use the count as it stands
    // at the end.
    EXPECT_GE(lvars.num_matches, scheduled);

    int won = 0, lost = 0;
    for (int e = 0; e < c.entrants; e++) {
      EXPECT_EQ(lplayer[e].played, lplayer[e].won + lplayer[e].lost);
      won += lplayer[e].won;
      lost += lplayer[e].lost;
    }
    // Each match gives one win and one loss, so both sums equal the number of matches.
    EXPECT_EQ(won, lvars.num_matches);
    EXPECT_EQ(lost, lvars.num_matches);
    // Best of five makes half 2, so a match must end 3-0, 3-1 or 3-2. Best of one makes it 0, and
    // the result must be 1-0.
    const int half = c.games / 2;
    for (int i = 0; i < lvars.num_matches; i++) {
      const _LeagueMatch& m = lmatch[i];
      EXPECT_TRUE((m.wins[0] == half + 1 && m.wins[1] <= half) || (m.wins[1] == half + 1 && m.wins[0] <= half))
          << "match " << i << ": " << m.wins[0] << "-" << m.wins[1];
    }
    // The winner stands alone at the top.
    ASSERT_GE(league_winner, 0);
    EXPECT_EQ(lplayer[league_winner].position, 0);
    for (int e = 0; e < c.entrants; e++)
      if (e != league_winner && lplayer[e].position == 1) {
        EXPECT_TRUE(lplayer[e].won != lplayer[league_winner].won || lplayer[e].lost != lplayer[league_winner].lost);
      }
    EXPECT_EQ(user_won_league, 0);
    // The schedule page was turned each time the league moved past it.
    EXPECT_EQ(rec.next_pages, lvars.num_matches / LEAGUE_SCHEDULE_PAGE);
    EXPECT_GT(rec.schedule_updates, 0);
    EXPECT_EQ(rec.table_updates, 0);
  }
}

TEST_F(LeagueFlow, TheUsersMatchWaitsForPlayAndIsSavedOnceDecided) {
  options.league_simulate = 0;
  NewLeague({0, 4, 9}, 1, 1);
  league_in_progress = 1;
  league_save_slot = 4;
  rec.current = kTable;
  // The league starts with a user match or plays computer matches until one comes.
  for (int i = 0; i < 20 && lvars.current_match < lvars.num_matches; i++) {
    const _LeagueMatch& m = lmatch[lvars.current_match];
    if (lplayer[m.side_entrant[0]].comp_num < 0 || lplayer[m.side_entrant[1]].comp_num < 0) break;
    // This tick sets the computer match up in view, the simulation decides it at once, and the
    // tick after 3000 ms credits it. With one game per match a single round is enough.
    LeagueTick();
    LeagueSimulateCurrentGame();
    n3d_current_time += 3000;
    LeagueTick();
  }
  const int match = lvars.current_match;
  _LeagueMatch& m = lmatch[match];
  const int user_side = lplayer[m.side_entrant[0]].comp_num < 0 ? 0 : 1;
  // Cleared so that the 1 read below must come from this tick.
  rec.active.clear();
  LeagueTick();
  EXPECT_EQ(rec.active[muiLeagueTablePlay], 1);
  EXPECT_EQ(game_in_progress, 0);

  // The user's game ends: the user-game screen shows the result.
  game_type = GAME_TYPE_LEAGUE;
  game_in_progress = 1;
  winner = (uint8_t)user_side;
  // After the user's game no wait starts. The league stands still on the result until
  // LeagueGotoNextGame is called.
  LeagueGameOver();
  EXPECT_EQ(rec.starts, std::vector<int>{kUsergame});
  EXPECT_EQ(league_start_next_game, 0);
  EXPECT_EQ(m.wins[user_side], 1);

  // Continue League: after the wait the match is credited and the slot written.
  rec.current = kTable;
  LeagueGotoNextGame();
  EXPECT_EQ(game_over, 1);
  // The wait runs from LeagueGotoNextGame, so the match is still open at 2999 ms and credited at
  // 3000.
  n3d_current_time += 2999;
  LeagueTick();
  EXPECT_EQ(lvars.current_match, match);
  n3d_current_time += 1;
  LeagueTick();
  EXPECT_EQ(lvars.current_match, match + 1);
  const int user = m.side_entrant[user_side];
  EXPECT_EQ(lplayer[user].won, 1);

  // The file holds the league moved on, so that opening it never credits the match again.
  LeagueInit();
  league_in_progress = 0;
  ASSERT_EQ(LeagueLoadAll(), 1);
  ASSERT_EQ(LeagueLoad(4), 1);
  EXPECT_EQ(lvars.current_match, match + 1);
  EXPECT_EQ(lplayer[user].won, 1);
  EXPECT_EQ(lplayer[user].played, 1);
  EXPECT_EQ(ldata[4].resume_screen, kTable);
}

// The positions saved with a decided match rank the entrants after it was credited.
TEST_F(LeagueFlow, ThePositionsSavedAfterTheUsersMatchCountIt) {
  lvars = {};
  lvars.num_players = 3;
  lvars.games_per_match = 1;
  lvars.matches_per_pair = 1;
  lvars.num_matches = 2;
  const int comps[] = {LEAGUE_USER, 4, 9};
  for (int i = 0; i < 3; i++) {
    lplayer[i] = {};
    lplayer[i].comp_num = comps[i];
  }
  lmatch[0] = {};
  // Side 0 keeps the zero from above and so is entrant 0, the user. The second match, 4 against 9,
  // keeps the league from ending with the first.
  lmatch[0].side_entrant[1] = 1;
  lmatch[1] = {};
  lmatch[1].side_entrant[0] = 1;
  lmatch[1].side_entrant[1] = 2;
  LeagueSortPlayers();
  ASSERT_EQ(lplayer[0].position, 0);  // the user leads before any match
  league_in_progress = 1;
  league_save_slot = 2;
  rec.current = kTable;

  // Computer 4 beats the user.
  game_type = GAME_TYPE_LEAGUE;
  game_in_progress = 1;
  winner = 1;
  LeagueGameOver();
  LeagueGotoNextGame();
  n3d_current_time += 3000;
  LeagueTick();
  ASSERT_EQ(lvars.current_match, 1);

  LeagueInit();
  league_in_progress = 0;
  ASSERT_EQ(LeagueLoadAll(), 1);
  // Read straight from the slot, so that opening the league cannot have ranked the entrants anew.
  // Entrant 1 stands at 1-0, entrant 2 at 0-0 and the user at 0-1. Ranked before the credit, the
  // user would still be first.
  const _LeaguePlayer* saved = ldata[2].players;
  EXPECT_EQ(saved[1].won, 1);
  EXPECT_EQ(saved[1].position, 0);
  EXPECT_EQ(saved[2].position, 1);
  EXPECT_EQ(saved[0].position, 2);
}

TEST_F(LeagueFlow, AComputerMatchSavedDecidedIsCreditedWithoutAnotherGame) {
  // Saved during the wait after its last game: the wait is not in the file.
  OneMatch(4, 9, 3);
  lmatch[0].wins[0] = 2;
  lmatch[0].wins[1] = 1;
  // Two wins of three already decide the match, so the tick starts the wait and no game. The
  // unchanged 2-1 below shows that nothing was played on top.
  LeagueTick();
  EXPECT_EQ(game_in_progress, 0);
  EXPECT_EQ(league_start_next_game, 1);
  n3d_current_time += 3000;
  LeagueTick();
  EXPECT_EQ(lvars.current_match, 1);
  EXPECT_EQ(lmatch[0].wins[0], 2);
  EXPECT_EQ(lmatch[0].wins[1], 1);
  EXPECT_EQ(lplayer[0].won, 1);
  EXPECT_EQ(lplayer[1].lost, 1);
}

TEST_F(LeagueFlow, SimulateSwitchedOnDuringTheUsersGameDecidesItForTheUserGameScreen) {
  OneMatch(LEAGUE_USER, 11, 3);
  game_type = GAME_TYPE_LEAGUE;
  game_in_progress = 1;
  // Decides the running game on the spot. One win of the two needed is recorded, so the match
  // stays open, and the result goes to the user-game screen as after a played game.
  LeagueSimulateCurrentGame();
  EXPECT_EQ(game_in_progress, 0);
  EXPECT_EQ(lmatch[0].wins[0] + lmatch[0].wins[1], 1);
  EXPECT_EQ(rec.starts, std::vector<int>{kUsergame});
}

TEST_F(LeagueFlow, AComputerNumberFromADamagedFilePlaysAsOpponentZero) {
  OneMatch(30, 5, 1);
  options.league_simulate = 0;
  LogCapture log;
  LeagueSetupGame();
  EXPECT_TRUE(log.Has("LeagueSetupGame", "Invalid comp num 30 - setting to 0"));
  // Computers run from 0 to 23, so 30 would index past the list of opponents. The number is
  // replaced in the entrant's record as well as in computer_num, so both name the same opponent.
  EXPECT_EQ(lplayer[0].comp_num, 0);
  EXPECT_EQ(computer_num[0], 0);
  EXPECT_EQ(computer_num[1], 5);
  EXPECT_STREQ(player_first_name[0], comp_players[0].first_name);
  EXPECT_STREQ(player_last_name[1], comp_players[5].last_name);
  EXPECT_EQ(game_type, (uint32_t)GAME_TYPE_LEAGUE_COMPUTER);
  EXPECT_EQ(game_in_progress, 1);
}

TEST_F(LeagueFlow, ThePlayButtonFollowsTheMatchAndTheWait) {
  struct Case {
    int comp0;          // -1: the user plays side 0
    char in_progress, timer, finished;
    const char* text;
    int active;
  } cases[] = {
      {LEAGUE_USER, 0, 0, 0, "Play Match", 1},   {LEAGUE_USER, 1, 0, 0, "Resume Match", 1},
      {LEAGUE_USER, 0, 1, 0, "Play Match", 0},   {3, 0, 0, 0, "Play Match", 0},
      {3, 1, 0, 0, "Play Match", 0},             {LEAGUE_USER, 1, 0, 1, "Play Match", 0},
  };
  for (const Case& c : cases) {
    OneMatch(c.comp0, 8, 3);
    // One match in all, so 1 means that none is left. A game still marked as running must not
    // bring up Resume Match then.
    if (c.finished) lvars.current_match = 1;
    game_in_progress = c.in_progress;
    league_start_next_game = c.timer;
    // In these cases the button is active for a user's match with no wait pending, and a running
    // game turns its text into Resume Match.
    LeagueCheckUserPlayButton(71);
    EXPECT_EQ(rec.texts[71], c.text);
    EXPECT_EQ(rec.active[71], c.active);
  }
}

TEST_F(LeagueFlow, TheShownLeagueScreenIsRefreshed) {
  struct Case {
    int current;
    int table, schedule;
  } cases[] = {{kTable, 1, 0}, {kSchedule, 0, 1}, {kUsergame, 0, 0}, {kMisc, 0, 0}};
  for (const Case& c : cases) {
    rec = {};
    rec.current = c.current;
    LeagueUpdateScreen();
    EXPECT_EQ(rec.table_updates, c.table);
    EXPECT_EQ(rec.schedule_updates, c.schedule);
  }
  // Before the screens are registered no id matches.
  screen_league_table = screen_league_schedule = -1;
  rec = {};
    // The current screen and both screen ids are -1 here, so comparing the numbers alone would
    // refresh both screens.
    rec.current = -1;
  LeagueUpdateScreen();
  EXPECT_EQ(rec.table_updates + rec.schedule_updates, 0);
}

TEST_F(LeagueFlow, AComputerMatchIsPlayedOutByTheGame) {
  const _ReversiGameSeams engine = TestScriptedEngineSeams();
  ReversiSetGameSeams(&engine);
  // Links the game to the league: when the state machine finishes a game it calls LeagueGameOver
  // itself, which the other tests do by hand. Members not named here are null.
  const _ReversiGameCalls game = {.league_game_over = LeagueGameOver};
  ReversiSetGameCalls(&game);
  options.league_simulate = 0;
  options.league_anims = 0;
  options.board_type = 4;  // 6x6
  MiscCalcBoardType();
  OneMatch(2, 19, 3);
  rec.current = kTable;

  // LeagueTick and the clock drive the whole match, from setting up each game to the credit at the
  // end.
  const int ticks = RunLeague(700, 20000);
  ASSERT_EQ(lvars.current_match, 1) << "after " << ticks << " ticks";
  const _LeagueMatch& m = lmatch[0];
  EXPECT_TRUE(m.wins[0] == 2 || m.wins[1] == 2);
  EXPECT_LE(m.pieces[0] + m.pieces[1], 36);
  // A game starts with four pieces, so more than four shows that moves were really made.
  EXPECT_GT(m.pieces[0] + m.pieces[1], 4);
  EXPECT_EQ(lplayer[0].played, 1);
  EXPECT_EQ(lplayer[0].won + lplayer[1].won, 1);
  EXPECT_GT(rec.table_updates, 1);
}

}  // namespace
