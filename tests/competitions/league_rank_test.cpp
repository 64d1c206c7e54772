// The league table's order and the end of the league: the winner, and the
// play-offs among the entrants level at the top.
#include "tests/competitions/competitions_fixture.h"
#include "tests/core/log_capture.h"

#include <algorithm>
#include <cstring>

namespace {

using LeagueRank = CompetitionsTest;

// The brace lists below depend on this field order.
struct Entrant {
  int won, lost, comp_num;
  const char* first;
  const char* last;
};

// Fills lplayer from slot 0 and sets num_players to match; slots past that count keep what they
// held. The match counters and the winner are left alone, so each test sets those itself.
void SetEntrants(const std::vector<Entrant>& entrants) {
  lvars.num_players = (int)entrants.size();
  for (size_t i = 0; i < entrants.size(); i++) {
    _LeaguePlayer& p = lplayer[i];
    // Clearing the slot also drops the position left by the case before. Every entrant starts at
    // position 0, so a sort that placed nobody shows up in Table() as duplicates.
    p = {};
    p.won = entrants[i].won;
    p.lost = entrants[i].lost;
    p.played = p.won + p.lost;
    p.comp_num = entrants[i].comp_num;
    std::snprintf(p.first_name, sizeof p.first_name, "%s", entrants[i].first);
    std::snprintf(p.last_name, sizeof p.last_name, "%s", entrants[i].last);
  }
}

// The entrant indexes from the top of the table down.
std::vector<int> Table() {
  // A place no entrant claims stays -1. If two entrants both hold position 0, order[1] is never
  // filled and the count below fails.
  std::vector<int> order(lvars.num_players, -1);
  for (int i = 0; i < lvars.num_players; i++) {
    EXPECT_GE(lplayer[i].position, 0);
    EXPECT_LT(lplayer[i].position, lvars.num_players);
    // EXPECT does not stop the function, so the range is tested again before a bad position can
    // index outside order.
    if (lplayer[i].position >= 0 && lplayer[i].position < lvars.num_players) order[lplayer[i].position] = i;
  }
  EXPECT_EQ(std::count(order.begin(), order.end(), -1), 0) << "the positions are 0..n-1, each once";
  return order;
}

// Wins of 1, 3 and 2 give the table {1, 2, 0}. In the last case the option takes last names out of
// play, so the user at index 3 leads and the three computers stay at 0, 1, 2.
TEST_F(LeagueRank, ResultsGiveTheStandings) {
  struct Case {
    const char* what;
    char first_names;
    std::vector<Entrant> entrants;
    std::vector<int> table;
  } cases[] = {
      {"more wins rank higher whatever the losses", 0,
       {{1, 0, 3, "Al", "Zed"}, {3, 5, 4, "Bo", "Yew"}, {2, 1, 5, "Cy", "Xan"}}, {1, 2, 0}},
      {"equal wins: fewer losses first", 0, {{2, 3, 3, "Al", "Aa"}, {2, 1, 4, "Bo", "Bb"}, {2, 2, 5, "Cy", "Cc"}},
       {1, 2, 0}},
      {"the user above a computer with the same record", 0,
       {{2, 1, 7, "Al", "Aa"}, {2, 1, LEAGUE_USER, "Zoe", "Zz"}, {0, 3, 5, "Cy", "Cc"}}, {1, 0, 2}},
      {"computers level: by last name", 0, {{1, 1, 3, "Al", "Moss"}, {1, 1, 4, "Bo", "Abel"}, {1, 1, 5, "Cy", "Lamb"}},
       {1, 2, 0}},
      {"by first name with the first-names option", 1,
       {{1, 1, 3, "Cy", "Abel"}, {1, 1, 4, "Al", "Moss"}, {1, 1, 5, "Bo", "Lamb"}}, {1, 2, 0}},
      {"no last name: the first name stands in", 0, {{1, 1, 3, "Al", "Moss"}, {1, 1, 4, "Kit", ""}, {1, 1, 5, "Cy", "Lamb"}},
       {1, 2, 0}},
      {"names that cannot be told apart keep the index order", 1,
       {{1, 1, 9, "Sam", "B"}, {1, 1, 4, "Sam", "A"}, {1, 1, 5, "Sam", "C"}, {1, 1, LEAGUE_USER, "Sam", "A"}},
       {3, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    options.first_names_only = c.first_names;
    SetEntrants(c.entrants);
    // Sorting again with the positions already set must give the same table, so ties cannot drift
    // between calls.
    for (int round = 0; round < 3; round++) {
      LeagueSortPlayers();
      EXPECT_EQ(Table(), c.table);
    }
  }
}

// Negative means the first argument ranks above, as qsort expects. More wins give 2 - 5 = -3 and
// fewer losses 1 - 4 = -3; a later key counts only when the earlier ones are equal.
TEST_F(LeagueRank, TheComparisonSaysWhichRanksAbove) {
  _LeaguePlayer a{}, b{};
  a.won = 5;
  b.won = 2;
  EXPECT_EQ(LeagueQsortHelper(&a, &b), -3);
  EXPECT_EQ(LeagueQsortHelper(&b, &a), 3);
  b.won = 5;
  a.lost = 1;
  b.lost = 4;
  EXPECT_EQ(LeagueQsortHelper(&a, &b), -3);
  b.lost = 1;
  a.comp_num = LEAGUE_USER;
  b.comp_num = 6;
  EXPECT_EQ(LeagueQsortHelper(&a, &b), -7);
  a.comp_num = 6;
  std::strcpy(a.first_name, "Sam");
  std::strcpy(b.first_name, "Sam");
  options.first_names_only = 1;
  EXPECT_EQ(LeagueQsortHelper(&a, &b), 0);
  // Counts from a damaged file never overflow the difference.
  a.won = INT32_MIN;
  // The true difference, 2147483647 + 2147483648, does not fit in 32 bits and would typically wrap
  // to -1, ranking a above b. Only the sign is checked.
  b.won = INT32_MAX;
  EXPECT_GT(LeagueQsortHelper(&a, &b), 0);
}

// The pairs follow the table, each entrant against those below it in the level group: a table of
// 1, 2, 0 gives 1-2, 1-0, 2-0. The winner is set even when play-offs are added, and is then the
// leader by the tie-break.
TEST_F(LeagueRank, AFinishedLeagueHasItsWinnerOrAPlayOffAmongThoseLevelAtTheTop) {
  struct Case {
    const char* what;
    std::vector<Entrant> entrants;
    std::vector<std::pair<int, int>> play_off;  // entrant pairs appended, in order
    int winner;
    char user_won;
  } cases[] = {
      {"decided", {{3, 0, 2, "A", "A"}, {2, 1, 3, "B", "B"}, {1, 2, 4, "C", "C"}, {0, 3, 5, "D", "D"}}, {}, 0, 0},
      {"the user wins", {{1, 2, 2, "A", "A"}, {3, 0, LEAGUE_USER, "U", "U"}, {2, 1, 4, "C", "C"}}, {}, 1, 1},
      {"top two level, third not", {{2, 1, 2, "A", "A"}, {2, 1, 3, "B", "B"}, {1, 2, 4, "C", "C"}, {1, 2, 5, "D", "D"}},
       {{0, 1}}, 0, 0},
      {"top three level", {{1, 1, 9, "C", "C"}, {1, 1, 2, "A", "A"}, {1, 1, 3, "B", "B"}}, {{1, 2}, {1, 0}, {2, 0}}, 1, 0},
      {"a user lower down joins the group", {{2, 2, 5, "E", "E"}, {3, 1, 2, "A", "A"}, {3, 1, LEAGUE_USER, "U", "U"},
        {3, 1, 3, "B", "B"}, {1, 3, 4, "C", "C"}}, {{2, 1}, {2, 3}, {1, 3}}, 2, 1},
      {"level on wins, not on losses", {{2, 1, 2, "A", "A"}, {2, 2, 3, "B", "B"}, {2, 2, 4, "C", "C"}}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetEntrants(c.entrants);
    // Equal counters mean that no match is left to play. Play-offs are appended from slot 12.
    lvars.num_matches = lvars.current_match = 12;
    lvars.games_per_match = 3;
    LeagueCheckForLeagueFinishedTie();
    EXPECT_EQ(lvars.num_matches - 12, (int)c.play_off.size());
    for (size_t i = 0; i < c.play_off.size(); i++) {
      auto [a, b] = c.play_off[i];
      const _LeagueMatch& m = lmatch[12 + i];
      EXPECT_TRUE((m.side_entrant[0] == a && m.side_entrant[1] == b) || (m.side_entrant[0] == b && m.side_entrant[1] == a))
          << "play-off " << i << ": " << (int)m.side_entrant[0] << " v " << (int)m.side_entrant[1];
      EXPECT_EQ(m.wins[0] + m.wins[1], 0);
    }
    EXPECT_EQ(league_winner, c.winner);
    EXPECT_EQ(user_won_league, c.user_won);

    // The winner alone, as a slot being opened finds it.
    league_winner = 0;
    // Added play-offs made the league unfinished again, and no winner is worked out while matches
    // remain, so the count is put back first.
    lvars.num_matches = lvars.current_match;
    LeagueCalcLeagueWinner();
    EXPECT_EQ(league_winner, c.winner);
  }
}

TEST_F(LeagueRank, AtTheMatchLimitThePlayOffEndsAndTheLeaderWins) {
  SetEntrants({{1, 1, 9, "C", "C"}, {1, 1, 2, "A", "A"}, {1, 1, 3, "B", "B"}});
  // Slot 299 is the last free one: the first play-off takes it and the next is refused with the
  // logged message.
  lvars.num_matches = lvars.current_match = 299;
  LogCapture log;
  LeagueCheckForLeagueFinishedTie();
  EXPECT_EQ(lvars.num_matches, 300) << "one of the three play-offs fits";
  EXPECT_TRUE(log.Has("LeagueCreateMatch", "Too many matches: 300"));

  // With no slot free nothing is appended, and the table alone decides.
  lvars.num_matches = lvars.current_match = 300;
  LeagueCheckForLeagueFinishedTie();
  EXPECT_EQ(lvars.num_matches, 300);
  EXPECT_EQ(league_winner, 1) << "the leader by name";
}

TEST_F(LeagueRank, NothingIsDecidedWhileMatchesRemainOrWithoutEntrants) {
  SetEntrants({{2, 1, 2, "A", "A"}, {2, 1, 3, "B", "B"}, {1, 2, 4, "C", "C"}});
  lvars.num_matches = 12;
  lvars.current_match = 11;
  LeagueCheckForLeagueFinishedTie();
  // The top two are level at 2-1, so a finished league would get a play-off here; the one
  // outstanding match holds back both calls.
  LeagueCalcLeagueWinner();
  EXPECT_EQ(lvars.num_matches, 12);
  EXPECT_EQ(league_winner, 0);

  // A lone entrant leaves no second position to compare, so the check logs and leaves the winner
  // as it was.
  lvars.num_players = 1;
  lvars.current_match = 12;
  LogCapture log;
  LeagueCheckForLeagueFinishedTie();
  EXPECT_TRUE(log.Has("LeagueCheckForLeagueFinishedTie", "Could not get first two positions"));
  EXPECT_EQ(league_winner, 0);
  // An empty league gets the no-winner value rather than index 0, which would name an entrant.
  lvars.num_players = 0;
  LeagueCalcLeagueWinner();
  EXPECT_EQ(league_winner, LEAGUE_NO_WINNER);
}

}  // namespace
