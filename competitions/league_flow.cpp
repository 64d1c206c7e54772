// The league's match flow: one match at a time in schedule order; the games of
// a computer match played in the screens' view (or simulated at random), those
// of the user's match through the user-game screen; each result recorded, each
// decided match credited, and at the end the winner or a play-off among the
// entrants tied at the top.
//
// State: the next-game timer (league_start_next_game, _time); the rest lives in
// the league's records.
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "competitions/league_screens.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/board_geometry.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "screens/screens.h"

#include <algorithm>

uint8_t league_start_next_game = 0;
uint32_t league_start_next_game_time = 0;

namespace {

constexpr uint32_t kNextGameSimulated = 500, kNextGame = 3000;  // milliseconds
constexpr int kPlayButtonText = 333, kResumeButtonText = 361;

bool IsUser(int8_t entrant) { return lplayer[entrant].comp_num < 0; }
bool HasUser(const _LeagueMatch& m) { return IsUser(m.side_entrant[0]) || IsUser(m.side_entrant[1]); }

// More than half of the match's games: 3, 2 and 1 wins for 5, 3 and 1 games.
bool Decided(const _LeagueMatch& m) {
  const int half = lvars.games_per_match / 2;
  return m.wins[0] > half || m.wins[1] > half;
}

void ArmNextGameTimer() {
  league_start_next_game = 1;
  league_start_next_game_time = n3d_current_time + (options.league_simulate ? kNextGameSimulated : kNextGame);
}

// The end time compared by signed difference, so that a clock wrap never
// shortens the wait.
bool NextGameDue() { return (int32_t)(n3d_current_time - league_start_next_game_time) >= 0; }

void EndStep() {
  game_in_progress = 0;
  game_over = 0;
  league_start_next_game = 0;
  LeagueUpdateScreen();
}

// league_winner and user_won_league from the positions.
void SetWinner() {
  league_winner = LEAGUE_NO_WINNER;
  const int n = std::clamp(lvars.num_players, 0, LEAGUE_MAX_PLAYERS);
  for (int i = 0; i < n; i++)
    if (lplayer[i].position == 0) {
      league_winner = i;
      break;
    }
  user_won_league = league_winner >= 0 && lplayer[league_winner].comp_num < 0 ? 1 : 0;
}

// The current match is decided: its entrants are credited and the league moves on.
void CreditMatch(_LeagueMatch& m) {
  _LeaguePlayer& a = lplayer[m.side_entrant[0]];
  _LeaguePlayer& b = lplayer[m.side_entrant[1]];
  const bool a_won = m.wins[0] > lvars.games_per_match / 2;
  (a_won ? a : b).won++;
  (a_won ? b : a).lost++;
  a.played++;
  b.played++;
  LeagueSortPlayers();  // the table, and the slot saved below, count this match
  const bool user_played = HasUser(m);
  if (!options.league_simulate) MiscSelectRandomBoardStyle();

  const int top = lvars.schedule_top;
  const bool on_page = CompetitionsOnScreen(screen_league_schedule) && lvars.current_match >= top &&
                       lvars.current_match < top + LEAGUE_SCHEDULE_PAGE;
  lvars.current_match++;
  if (const _LeagueMatch* next = LeagueGetCurrentMatch(); next && HasUser(*next)) ReversiNewGame(0, 1);
  LeagueCheckForLeagueFinishedTie();
  // Saved once the league has moved on, so that the slot never holds a match
  // credited but still current.
  if (user_played) LeagueSave();
  if (on_page && lvars.current_match >= top + LEAGUE_SCHEDULE_PAGE)
    ComCall(CompetitionsGetSeams()->schedule_next_screen, 0);
}

}  // namespace

_LeagueMatch* LeagueGetCurrentMatch() {
  const int i = lvars.current_match;
  if (i < 0 || i >= lvars.num_matches || i >= LEAGUE_MAX_MATCHES) return nullptr;
  _LeagueMatch* m = &lmatch[i];
  const int n = std::clamp(lvars.num_players, 0, LEAGUE_MAX_PLAYERS);
  for (int8_t e : m->side_entrant)
    if (e < 0 || e >= n) return nullptr;
  return m;
}

void LeagueTick() {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  if (ComCall(seams->popup_is_on) || lvars.current_match >= lvars.num_matches) return;
  _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m) return;

  if (league_start_next_game) {
    if (!NextGameDue()) return;
    if (Decided(*m)) CreditMatch(*m);
    EndStep();
    return;
  }
  if (game_in_progress) {
    ReversiTick();
    return;
  }
  user_won_league = 0;
  if (!HasUser(*m)) {
    // A match decided before the league was saved is credited, not played on.
    if (Decided(*m))
      ArmNextGameTimer();
    else
      LeagueSetupGame();
    return;
  }
  // The user's match waits for the user's Play.
  if (CompetitionsOnScreen(screen_league_table))
    ComCall(seams->set_active_state, muiLeagueTablePlay, 1);
  else if (CompetitionsOnScreen(screen_league_schedule))
    ComCall(seams->set_active_state, muiLeagueSchedulePlay, 1);
}

void LeagueSetupGame() {
  _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m) return;
  for (int s = 0; s < 2; s++) {
    _LeaguePlayer& p = lplayer[m->side_entrant[s]];
    if (p.comp_num >= COMP_PLAYERS_NUM) {
      DebugError("LeagueSetupGame", "Invalid comp num %d - setting to 0", p.comp_num);
      p.comp_num = 0;
    }
    const int c = std::max(p.comp_num, 0);
    player_type[s] = PLAYER_TYPE_COMPUTER;
    CompPlayersSetComputerOpponent((signed char)s, c, options.computer_level);
    ReversiCopyName(player_first_name[s], comp_players[c].first_name, sizeof comp_players[c].first_name);
    ReversiCopyName(player_last_name[s], comp_players[c].last_name, sizeof comp_players[c].last_name);
  }
  game_type = GAME_TYPE_LEAGUE_COMPUTER;
  if (options.league_simulate) {
    LeagueSimulateCurrentGame();
    return;
  }
  ReversiNewGame(0, 0);
  game_in_progress = 1;
}

void LeagueGameOver() {
  _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m) {
    DebugError("LeagueGameOver", "No match in play (%d of %d)", lvars.current_match, lvars.num_matches);
    return;
  }
  if (winner < WINNER_DRAW) m->wins[winner]++;
  m->pieces[0] = (int32_t)win_pieces[0];
  m->pieces[1] = (int32_t)win_pieces[1];
  LeagueSortPlayers();
  game_in_progress = 0;
  if (!HasUser(*m)) {
    LeagueUpdateScreen();
    game_over = 1;
    ArmNextGameTimer();
  } else {
    ComCall(CompetitionsGetSeams()->screens_start_screen, screen_league_usergame);
  }
}

void LeagueSimulateCurrentGame() {
  _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m) return;
  // The stronger opponent (the higher number; the user counts as -1) is favoured.
  const int d = lplayer[m->side_entrant[0]].comp_num - lplayer[m->side_entrant[1]].comp_num;
  int favoured = d > 0 ? 0 : 1, gap = d > 0 ? d : -d;
  if (d == 0) {
    DebugError("LeagueSimulateCurrentGame", "Computer players the same");
    favoured = ComMiscRand() % 2;
  }
  int side = favoured;
  if (gap <= 6) {
    const int k = gap >= 3 ? ComMiscRand() % 5 + 4 : ComMiscRand() % 3 + 2;
    if (ComMiscRand() % k == 0) side = 1 - favoured;  // an upset
  }
  winner = (uint8_t)side;
  // The winner has 2N+1 .. 4N-1 discs; the loser fewer, and the two fit the board.
  const int n = std::clamp<int>(BOARD_SIZE, 6, 10);
  const int won = 2 * n + 1 + ComMiscRand() % (2 * n - 1);
  const int lost = std::max(0, std::min(won - 1, n * n - won) - ComMiscRand() % 5);
  win_pieces[side] = (uint32_t)won;
  win_pieces[1 - side] = (uint32_t)lost;
  LeagueGameOver();
}

void LeagueGotoNextGame() {
  game_in_progress = 0;
  game_over = 1;
  ArmNextGameTimer();
}

void LeagueUpdateScreen() {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  if (CompetitionsOnScreen(screen_league_table))
    ComCall(seams->table_update);
  else if (CompetitionsOnScreen(screen_league_schedule))
    ComCall(seams->schedule_update);
}

void LeagueCheckUserPlayButton(int box) {
  const _LeagueMatch* m = LeagueGetCurrentMatch();
  int text = game_in_progress ? kResumeButtonText : kPlayButtonText;
  char active = 0;
  if (m && HasUser(*m))
    active = 1;
  else
    text = kPlayButtonText;
  if (league_start_next_game) active = 0;
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  ComCall(seams->set_text, box, LT(text));
  ComCall(seams->set_active_state, box, active);
}

void LeagueCalcLeagueWinner() {
  if (lvars.current_match < lvars.num_matches) return;
  LeagueSortPlayers();
  SetWinner();
}

void LeagueCheckForLeagueFinishedTie() {
  if (lvars.current_match < lvars.num_matches) return;
  LeagueSortPlayers();
  SetWinner();

  int at[LEAGUE_MAX_ENTRANTS];
  std::fill(at, at + LEAGUE_MAX_ENTRANTS, -1);
  const int n = std::clamp(lvars.num_players, 0, LEAGUE_MAX_PLAYERS);
  for (int i = 0; i < n; i++)
    if (lplayer[i].position >= 0 && lplayer[i].position < LEAGUE_MAX_ENTRANTS) at[lplayer[i].position] = i;
  if (at[0] < 0 || at[1] < 0) {
    DebugError("LeagueCheckForLeagueFinishedTie", "Could not get first two positions");
    return;
  }
  const _LeaguePlayer& leader = lplayer[at[0]];
  auto level = [&leader](int i) { return lplayer[i].won == leader.won && lplayer[i].lost == leader.lost; };
  if (!level(at[1])) return;

  // The play-off group: the top two, then every following place level with the leader.
  int group[LEAGUE_MAX_ENTRANTS], size = 0;
  group[size++] = at[0];
  group[size++] = at[1];
  for (int k = 2; k < LEAGUE_MAX_ENTRANTS && at[k] >= 0 && level(at[k]); k++) group[size++] = at[k];
  for (int i = 0; i < size; i++)
    for (int j = i + 1; j < size; j++) LeagueCreateMatch((char)group[i], (char)group[j], 1);
  if (lvars.current_match < lvars.num_matches) return;
  // The match limit refused them all: the leader wins.
  LeagueSortPlayers();
  SetWinner();
}
