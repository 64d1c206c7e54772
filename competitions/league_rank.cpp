// The league table's order: more matches won, then fewer lost, then the user
// above a computer opponent with the same record, then the opponents by name.
//
// State: none of its own (the entrants' positions).
#include "competitions/league.h"

#include "game/options.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <numeric>

namespace {

// x - y, held inside an int.
int Diff(int32_t x, int32_t y) {
  const int64_t d = (int64_t)x - y;
  return d > INT_MAX ? INT_MAX : (d < INT_MIN ? INT_MIN : (int)d);
}

// The name an entrant is ordered by: its first name with the first-names
// option, else its last name, or its first name when it has none.
const char* SortName(const _LeaguePlayer& p) {
  if (options.first_names_only || !p.last_name[0]) return p.first_name;
  return p.last_name;
}

}  // namespace

int LeagueQsortHelper(const void* pa, const void* pb) {
  const _LeaguePlayer& a = *static_cast<const _LeaguePlayer*>(pa);
  const _LeaguePlayer& b = *static_cast<const _LeaguePlayer*>(pb);
  if (a.won != b.won) return Diff(b.won, a.won);
  if (a.lost != b.lost) return Diff(a.lost, b.lost);
  if (a.comp_num < 0 || b.comp_num < 0) return Diff(a.comp_num, b.comp_num);
  return std::strncmp(SortName(a), SortName(b), sizeof a.first_name);
}

void LeagueSortPlayers() {
  const int n = std::clamp(lvars.num_players, 0, LEAGUE_MAX_PLAYERS);
  std::array<int, LEAGUE_MAX_PLAYERS> order;
  std::iota(order.begin(), order.end(), 0);
  // Entrants the order does not tell apart keep their index order, so that
  // the table and the play-off group stay the same from one sort to the next.
  std::sort(order.begin(), order.begin() + n, [](int x, int y) {
    const int c = LeagueQsortHelper(&lplayer[x], &lplayer[y]);
    return c != 0 ? c < 0 : x < y;
  });
  for (int p = 0; p < n; p++) lplayer[order[p]].position = p;
}
