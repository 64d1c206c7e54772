// A new league: entrants from the profile's selection, every pair's matches,
// the shuffle, and the order in which every entrant plays in turn.
#include "tests/competitions/competitions_fixture.h"
#include "tests/core/log_capture.h"

#include <algorithm>
#include <set>

namespace {

using LeagueCreate = CompetitionsTest;

// The entrant pairs of the first n matches, as (side 0, side 1).
std::vector<std::pair<int, int>> Schedule(int n) {
  std::vector<std::pair<int, int>> s;
  for (int i = 0; i < n; i++) s.emplace_back(lmatch[i].side_entrant[0], lmatch[i].side_entrant[1]);
  return s;
}

void SetSchedule(const std::vector<std::pair<int, int>>& s) {
  lvars.num_matches = (int)s.size();
  for (size_t i = 0; i < s.size(); i++) {
    lmatch[i] = {};
    lmatch[i].side_entrant[0] = (int8_t)s[i].first;
    lmatch[i].side_entrant[1] = (int8_t)s[i].second;
  }
}

TEST_F(LeagueCreate, EveryPairMeetsOnceOrOnceOnEachSideInABalancedOrder) {
  struct Case {
    int entrants, per_pair, seed;
  } cases[] = {{3, 1, 1}, {3, 2, 7}, {4, 1, 2}, {4, 2, 3}, {5, 1, 4}, {5, 2, 5}, {6, 1, 6},
               {6, 2, 8}, {7, 1, 9}, {7, 2, 10}, {8, 1, 11}, {8, 2, 12}, {8, 2, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entrants << " entrants, " << c.per_pair << " per pair, seed " << c.seed);
    std::vector<int> rows;
    for (int i = 0; i < c.entrants; i++) rows.push_back(3 * i + 1);  // computers 0, 3, 6, ...
    srand(c.seed);
    LogCapture log;
    NewLeague(rows, c.per_pair, 3);
    EXPECT_FALSE(log.HasText("Game ordering problem"));

    const int pairs = c.entrants * (c.entrants - 1) / 2;
    ASSERT_EQ(lvars.num_players, c.entrants);
    ASSERT_EQ(lvars.num_matches, pairs * c.per_pair);
    EXPECT_EQ(lvars.current_match, 0);
    EXPECT_EQ(lvars.schedule_top, 0);
    std::multiset<std::pair<int, int>> unordered;
    std::set<std::pair<int, int>> ordered;
    for (auto [a, b] : Schedule(lvars.num_matches)) {
      EXPECT_NE(a, b);
      unordered.insert({std::min(a, b), std::max(a, b)});
      ordered.insert({a, b});
    }
    for (int a = 0; a < c.entrants; a++)
      for (int b = a + 1; b < c.entrants; b++) EXPECT_EQ(unordered.count({a, b}), (size_t)c.per_pair);
    if (c.per_pair == 2) {
      EXPECT_EQ(ordered.size(), (size_t)(2 * pairs)) << "each entrant once on side 0";
    }

    // After every match the entrants' counts of matches differ by at most two.
    std::vector<int> count(c.entrants, 0);
    for (int i = 0; i < lvars.num_matches; i++) {
      count[lmatch[i].side_entrant[0]]++;
      count[lmatch[i].side_entrant[1]]++;
      auto [lo, hi] = std::minmax_element(count.begin(), count.end());
      EXPECT_LE(*hi - *lo, c.entrants <= 4 ? 1 : 2) << "after match " << i;
    }
    // The ordering leaves no trace.
    for (int e = 0; e < lvars.num_players; e++) {
      EXPECT_EQ(lplayer[e].played, 0);
      EXPECT_EQ(lplayer[e].won + lplayer[e].lost, 0);
      EXPECT_EQ(lplayer[e].position, e);
    }
    for (int i = 0; i < lvars.num_matches; i++) {
      EXPECT_EQ(lmatch[i].placed, 0);
      EXPECT_EQ(lmatch[i].wins[0] + lmatch[i].wins[1] + lmatch[i].pieces[0] + lmatch[i].pieces[1], 0);
    }
  }
}

TEST_F(LeagueCreate, AFixedSeedGivesTheSameScheduleAndAnotherSeedAnother) {
  const std::vector<int> rows = {0, 1, 5, 9, 13, 17, 21, 24};
  srand(42);
  NewLeague(rows, 2, 5);
  const auto first = Schedule(lvars.num_matches);
  srand(42);
  NewLeague(rows, 2, 5);
  EXPECT_EQ(Schedule(lvars.num_matches), first);
  srand(43);
  NewLeague(rows, 2, 5);
  EXPECT_NE(Schedule(lvars.num_matches), first);
}

TEST_F(LeagueCreate, EntrantsFollowTheRowsWithTheUserFirst) {
  Choose({0, 3, 24});
  LeagueInitLeague();
  ASSERT_EQ(lvars.num_players, 3);
  EXPECT_EQ(lplayer[0].comp_num, LEAGUE_USER);
  EXPECT_STREQ(lplayer[0].first_name, "Ada");
  EXPECT_STREQ(lplayer[0].last_name, "Lovelace");
  EXPECT_EQ(lplayer[1].comp_num, 2);
  EXPECT_STREQ(lplayer[1].first_name, comp_players[2].first_name);
  EXPECT_STREQ(lplayer[1].last_name, comp_players[2].last_name);
  EXPECT_EQ(lplayer[2].comp_num, 23);

  // Without the user, entrant 0 is the first chosen computer.
  Choose({5, 6, 7, 8});
  LeagueInitLeague();
  EXPECT_EQ(lvars.num_players, 4);
  EXPECT_EQ(lplayer[0].comp_num, 4);
  EXPECT_STREQ(lplayer[4].first_name, "") << "records past the entrants are cleared";
}

TEST_F(LeagueCreate, EachPlaceGoesToTheFirstMatchOfEntrantsAtTheLowestCount) {
  struct Case {
    int entrants;
    std::vector<std::pair<int, int>> work, ordered;
  } cases[] = {
      {4, {{0, 1}, {0, 2}, {2, 3}, {1, 3}, {0, 3}, {1, 2}}, {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}, {1, 2}}},
      // Three entrants keep the work-list order, with one or two matches per pair
      // (the return matches after the first ones, as a new league lists them).
      {3, {{1, 2}, {0, 2}, {0, 1}}, {{1, 2}, {0, 2}, {0, 1}}},
      {3, {{2, 0}, {1, 2}, {0, 1}, {0, 2}, {1, 0}, {2, 1}}, {{2, 0}, {1, 2}, {0, 1}, {0, 2}, {1, 0}, {2, 1}}},
  };
  for (const Case& c : cases) {
    lvars.num_players = c.entrants;
    SetSchedule(c.work);
    LeagueOrderGames();
    EXPECT_EQ(Schedule(lvars.num_matches), c.ordered);
  }
}

TEST_F(LeagueCreate, TwoEntrantsGiveOneMatchWithoutShuffling) {
  // The shuffle draws two different matches; with one match there are none.
  NewLeague({2, 9}, 2, 3);
  EXPECT_EQ(lvars.num_matches, 2);
  EXPECT_EQ(Schedule(2), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
}

TEST_F(LeagueCreate, AnOrderThatCannotGoOnStopsWhereItIs) {
  // Entrant 2 has no match left while it has played the fewest.
  lvars.num_players = 3;
  SetSchedule({{0, 1}, {1, 0}});
  LogCapture log;
  LeagueOrderGames();
  EXPECT_TRUE(log.Has("LeagueOrderGames", "Game ordering problem"));
  EXPECT_EQ(lmatch[0].placed, 1);
  EXPECT_EQ(lplayer[0].played, 1);
  EXPECT_EQ(lplayer[1].played, 1);
  EXPECT_EQ(lplayer[2].played, 0);
}

TEST_F(LeagueCreate, The301stMatchIsRefused) {
  lvars.num_matches = 299;
  LeagueCreateMatch(1, 2, 0);
  EXPECT_EQ(lvars.num_matches, 300);
  EXPECT_EQ(lmatch[299].side_entrant[0], 1);
  LogCapture log;
  LeagueCreateMatch(1, 2, 0);
  EXPECT_TRUE(log.Has("LeagueCreateMatch", "Too many matches: 300"));
  EXPECT_EQ(lvars.num_matches, 300);

  // Random sides: both ways come up.
  std::set<int> firsts;
  for (int i = 0; i < 40; i++) {
    lvars.num_matches = 0;
    LeagueCreateMatch(3, 4, 1);
    firsts.insert(lmatch[0].side_entrant[0] * 10 + lmatch[0].side_entrant[1]);
  }
  EXPECT_EQ(firsts, (std::set<int>{34, 43}));
}

}  // namespace
