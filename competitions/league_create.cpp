// A new league: the entrants from the profile's selection, every pair's match
// (and return match), shuffled, then ordered so that every entrant plays in
// turn. Also the match-making of the play-offs.
//
// State: none of its own (the league's records).
#include "competitions/league.h"

#include "core/com_debug.h"
#include "core/com_misc_utils.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kExchanges = 2000;

void CopyName(char* out, size_t out_size, const char* in, size_t in_size) {
  std::snprintf(out, out_size, "%.*s", (int)strnlen(in, in_size), in);
}

// Two different match indexes below m (m at least 2), drawn as the shuffles draw them.
void DrawPair(int m, int* a, int* b) {
  *a = ComMiscRand() % m;
  do *b = ComMiscRand() % m;
  while (*b == *a);
}

}  // namespace

void LeagueCreateMatch(char a, char b, char random_sides) {
  if (lvars.num_matches < 0 || lvars.num_matches >= LEAGUE_MAX_MATCHES) {
    DebugError("LeagueCreateMatch", "Too many matches: %d", lvars.num_matches);
    return;
  }
  _LeagueMatch& m = lmatch[lvars.num_matches];
  m = {};
  m.side_entrant[0] = static_cast<int8_t>(a);
  m.side_entrant[1] = static_cast<int8_t>(b);
  if (random_sides && ComMiscRand() % 2 == 0) {
    m.side_entrant[0] = static_cast<int8_t>(b);
    m.side_entrant[1] = static_cast<int8_t>(a);
  }
  lvars.num_matches++;
}

void LeagueInitLeague() {
  ReversiNewGame(0, 1);
  for (int i = 0; i < LEAGUE_MAX_PLAYERS; i++) {
    lplayer[i] = {};
    lplayer[i].position = i;
  }

  // Entrant indexes follow the rows: the user, when chosen, is entrant 0.
  lvars.num_players = 0;
  for (int row = 0; row < LEAGUE_MAX_PLAYERS; row++) {
    if (!options.league_entrants[row]) continue;
    _LeaguePlayer& p = lplayer[lvars.num_players++];
    if (row == 0) {
      p.comp_num = LEAGUE_USER;
      CopyName(p.first_name, sizeof p.first_name, options.user.first_name, sizeof options.user.first_name);
      CopyName(p.last_name, sizeof p.last_name, options.user.last_name, sizeof options.user.last_name);
    } else {
      p.comp_num = row - 1;
      const _CompPlayer& c = comp_players[row - 1];
      CopyName(p.first_name, sizeof p.first_name, c.first_name, sizeof c.first_name);
      CopyName(p.last_name, sizeof p.last_name, c.last_name, sizeof c.last_name);
    }
  }

  lvars.num_matches = 0;
  for (int i = 0; i < lvars.num_players; i++)
    for (int j = i + 1; j < lvars.num_players; j++) LeagueCreateMatch((char)i, (char)j, 0);
  const int m = lvars.num_matches;

  // Match a takes b's pair as it is; b takes a's, turned round when s is 0.
  if (m >= 2)
    for (int n = 0; n < kExchanges; n++) {
      int a, b;
      DrawPair(m, &a, &b);
      const int s = ComMiscRand() % 2;
      const int8_t a0 = lmatch[a].side_entrant[0], a1 = lmatch[a].side_entrant[1];
      lmatch[a].side_entrant[0] = lmatch[b].side_entrant[0];
      lmatch[a].side_entrant[1] = lmatch[b].side_entrant[1];
      lmatch[b].side_entrant[0] = s == 0 ? a1 : a0;
      lmatch[b].side_entrant[1] = s == 0 ? a0 : a1;
    }

  // The return matches, each pair with the other entrant on side 0, shuffled
  // among themselves.
  if (lvars.matches_per_pair == 2 && 2 * m <= LEAGUE_MAX_MATCHES) {
    for (int i = 0; i < m; i++) {
      lmatch[m + i] = lmatch[i];
      lmatch[m + i].side_entrant[0] = lmatch[i].side_entrant[1];
      lmatch[m + i].side_entrant[1] = lmatch[i].side_entrant[0];
    }
    if (m >= 2)
      for (int n = 0; n < kExchanges; n++) {
        int a, b;
        DrawPair(m, &a, &b);
        const _LeagueMatch t = lmatch[m + a];
        lmatch[m + a] = lmatch[m + b];
        lmatch[m + b] = t;
      }
    lvars.num_matches = 2 * m;
  }

  LeagueOrderGames();
  lvars.current_match = 0;
  lvars.schedule_top = 0;
}

void LeagueOrderGames() {
  const int n = lvars.num_matches < 0 ? 0 : (lvars.num_matches > LEAGUE_MAX_MATCHES ? LEAGUE_MAX_MATCHES : lvars.num_matches);
  const int e = lvars.num_players < 0 ? 0 : (lvars.num_players > LEAGUE_MAX_PLAYERS ? LEAGUE_MAX_PLAYERS : lvars.num_players);
  const std::vector<_LeagueMatch> work(lmatch, lmatch + n);
  std::vector<bool> taken(n, false);

  // Each entrant's played field counts its matches placed so far.
  auto entrant = [e](int8_t i) { return i >= 0 && i < e; };
  auto lowest = [e](int count) {
    for (int k = 0; k < e; k++)
      if (lplayer[k].played < count) return false;
    return true;
  };
  auto none_below_both = [e](int a, int b) {
    for (int k = 0; k < e; k++)
      if (k != a && k != b && lplayer[k].played < lplayer[a].played && lplayer[k].played < lplayer[b].played)
        return false;
    return true;
  };

  for (int place = 0; place < n; place++) {
    int pick = -1;
    for (int i = 0; i < n && pick < 0; i++) {
      const int8_t a = work[i].side_entrant[0], b = work[i].side_entrant[1];
      if (!taken[i] && entrant(a) && entrant(b) && lowest(lplayer[a].played) && lowest(lplayer[b].played)) pick = i;
    }
    for (int i = 0; i < n && pick < 0; i++) {
      const int8_t a = work[i].side_entrant[0], b = work[i].side_entrant[1];
      if (!taken[i] && entrant(a) && entrant(b) && none_below_both(a, b)) pick = i;
    }
    if (pick < 0) {
      DebugError("LeagueOrderGames", "Game ordering problem");
      return;
    }
    taken[pick] = true;
    lplayer[work[pick].side_entrant[0]].played++;
    lplayer[work[pick].side_entrant[1]].played++;
    lmatch[place] = work[pick];
    lmatch[place].placed = 1;
  }
  for (int k = 0; k < e; k++) lplayer[k].played = 0;
  for (int i = 0; i < n; i++) lmatch[i].placed = 0;
}
