// Fuzz harness of the "_League.dat" reader (LeagueLoad) and of the league that
// it opens.
// Input: a base league file with patches, in the form of fuzz_league_input.h,
// stored as the current user's league file, then read as the select screen
// reads it and opened slot by slot.
// Properties:
// - reading gives 1 exactly when the file holds the version 2.1 and nine whole
//   slots; a refused file leaves the slots in memory as they were byte for
//   byte, is kept aside whole as "<file>.bad", and stays on disk only when it
//   is shorter than its version;
// - a file read is never changed by reading; each slot in memory is the file's
//   slot byte for byte, except a used slot that fails the checks (re-derived
//   here from the records' ranges: counts, sides, wins, computer numbers,
//   entrants' results, names ended, board type, difficulty, the stored game),
//   which is empty; the file is kept aside whole exactly when a slot was
//   refused;
// - a used slot opens, on the table, schedule or user-game screen, with the
//   open league's records equal to the slot's; then sixty steps of the league
//   (simulated games, the user's games decided at once, the clock moving on)
//   keep the current match inside the schedule, every match's sides inside the
//   entrants and at most 300 matches, and once the league has ended the
//   positions a permutation and the winner an entrant or none;
// - saved, the league is written as a slot that passes the same checks, and the
//   file reads back with the saved slots byte for byte.
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "core/com_frame_clock.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "engine/calc.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "game/user.h"
#include "screens/screens.h"
#include "tests/fuzz/fuzz_league_input.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/game/game_helpers.h"
#include "tests/game/scripted_engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

enum { kTable = 28, kSchedule = 29, kUsergame = 30, kPlayers = 26 };

std::string base;
std::unique_ptr<_Options> defaults;
std::vector<int> gotos;
int current_screen = -1;

void Goto(int id) {
  gotos.push_back(id);
  current_screen = id;
}
int Current() { return current_screen; }
char MenusOn() { return 1; }
char NoPopup() { return 0; }
void NoMessage(const char*, const char*) {}
void NoText(int, const char*) {}
void NoActive(int, char) {}
void Nothing() {}
void NextPage(char) {
  if (lvars.num_matches > lvars.schedule_top + LEAGUE_SCHEDULE_PAGE) lvars.schedule_top += LEAGUE_SCHEDULE_PAGE;
}

// A user's match waiting for the user: its next game decided at once, and a
// decided match left with Continue League, as the user-game screen does.
void PlayUsersGame() {
  const _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m || game_in_progress || league_start_next_game) return;
  if (lplayer[m->side_entrant[0]].comp_num >= 0 && lplayer[m->side_entrant[1]].comp_num >= 0) return;
  if (m->wins[0] <= lvars.games_per_match / 2 && m->wins[1] <= lvars.games_per_match / 2) LeagueSimulateCurrentGame();
  LeagueGotoNextGame();
}

bool Ended(const char* s, size_t n) { return std::memchr(s, 0, n) != nullptr; }

// The checks a used slot passes, from the records' ranges.
bool SlotHolds(const _LeagueData& s) {
  const _LeagueVars& v = s.vars;
  if (!Ended(s.name, sizeof s.name) || s.board_type < 0 || s.board_type > 9 || s.difficulty < 0 || s.difficulty > 3)
    return false;
  if (v.num_players < 3 || v.num_players > 8) return false;
  if (v.matches_per_pair < 1 || v.matches_per_pair > 2) return false;
  if (v.games_per_match != 1 && v.games_per_match != 3 && v.games_per_match != 5) return false;
  if (v.num_matches < 0 || v.num_matches > 300 || v.current_match < 0 || v.current_match > v.num_matches) return false;
  if (v.schedule_top < 0 || v.schedule_top > 300 || v.schedule_top % 8) return false;
  const int win = v.games_per_match / 2 + 1;
  for (int i = 0; i < v.num_matches; i++) {
    const _LeagueMatch& m = s.matches[i];
    const int a = m.side_entrant[0], b = m.side_entrant[1];
    if (a < 0 || b < 0 || a >= v.num_players || b >= v.num_players || a == b) return false;
    if (m.wins[0] < 0 || m.wins[1] < 0 || m.wins[0] > win || m.wins[1] > win) return false;
    if (m.wins[0] == win && m.wins[1] == win) return false;
  }
  for (int i = 0; i < v.num_players; i++) {
    const _LeaguePlayer& p = s.players[i];
    if (p.comp_num < -1 || p.comp_num > 23) return false;
    if (p.played < 0 || p.won < 0 || p.lost < 0 || p.played > 300 || p.won > 300 || p.lost > 300) return false;
    if (!Ended(p.first_name, sizeof p.first_name) || !Ended(p.last_name, sizeof p.last_name)) return false;
  }
  if (s.has_stored_game > 1) return false;
  if (s.has_stored_game) {
    if (s.stored_game.game_type != GAME_TYPE_LEAGUE_COMPUTER && s.stored_game.game_type != GAME_TYPE_LEAGUE)
      return false;
    if (!StoredGameIsValid(&s.stored_game)) return false;
  }
  return true;
}

void CheckOpenLeague(int step) {
  const int n = lvars.num_players;
  FUZZ_CHECK(n >= 3 && n <= 8, "%d entrants at step %d", n, step);
  FUZZ_CHECK(lvars.num_matches >= 0 && lvars.num_matches <= 300, "%d matches", lvars.num_matches);
  FUZZ_CHECK(lvars.current_match >= 0 && lvars.current_match <= lvars.num_matches, "current match %d of %d at step %d",
             lvars.current_match, lvars.num_matches, step);
  for (int i = 0; i < lvars.num_matches; i++)
    for (int s = 0; s < 2; s++)
      FUZZ_CHECK(lmatch[i].side_entrant[s] >= 0 && lmatch[i].side_entrant[s] < n, "match %d side %d is %d", i, s,
                 lmatch[i].side_entrant[s]);
  bool seen[LEAGUE_MAX_PLAYERS] = {};
  for (int i = 0; i < n; i++) {
    const int p = lplayer[i].position;
    if (lvars.current_match == lvars.num_matches) {
      FUZZ_CHECK(p >= 0 && p < n && !seen[p], "position %d of entrant %d", p, i);
      seen[p] = true;
    }
  }
  if (lvars.current_match == lvars.num_matches)
    FUZZ_CHECK(league_winner == LEAGUE_NO_WINNER || (league_winner >= 0 && league_winner < n), "winner %d",
               league_winner);
}

void Reset() {
  options = *defaults;
  LeagueReset();
  MiscCalcBoardType();
  ReversiNewGame(1, 0);
  n3d_current_time = 100000;
  gotos.clear();
  current_screen = -1;
}

// The base file: a league under way (slot 0), a finished one with play-offs
// (slot 2), a league with the user's game stored (slot 4), a slot marked 2
// (slot 6) and empty slots, written by the league itself.
std::string MakeBase(const std::string& path) {
  Reset();
  options.league_simulate = 1;
  auto league = [](int slot, std::vector<int> rows, int per_pair, int games, int steps) {
    for (uint8_t& f : options.league_entrants) f = 0;
    for (int r : rows) options.league_entrants[r] = 1;
    lvars.matches_per_pair = (uint8_t)per_pair;
    lvars.games_per_match = (uint8_t)games;
    LeagueInitLeague();
    std::snprintf(ldata[slot].name, sizeof ldata[slot].name, "League %d", slot);
    ldata[slot].difficulty = 2;
    league_in_progress = 1;
    league_save_slot = slot;
    for (int i = 0; i < steps && lvars.current_match < lvars.num_matches; i++) {
      LeagueTick();
      PlayUsersGame();
      n3d_current_time += 600;
    }
  };
  current_screen = kTable;
  league(0, {0, 3, 9, 17}, 1, 3, 12);
  LeagueSave();
  current_screen = kSchedule;
  league(2, {2, 5, 8, 11, 14, 17, 20, 23}, 2, 1, 100000);
  LeagueSave();
  league(4, {0, 6, 12}, 1, 5, 0);
  ReversiNewGame(0, 0);
  game_type = GAME_TYPE_LEAGUE;
  for (int i = 0; i < 4; i++) TestPlayFirstLegal();
  current_screen = kUsergame;
  LeagueSave();
  ldata[6].in_use = 2;
  LeagueSaveFile();
  return FuzzReadFile(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path;
  static bool ready = [] {
    FuzzInit();
    PrefFolderSetup("Quillmere", 0, nullptr);
    LangSetCurrentLanguage(0);
    srand(5);
    OptionsSetDefaults(2);
    std::snprintf(options.user.first_name, sizeof options.user.first_name, "Fuzz");
    options.computer_level = 2;
    defaults = std::make_unique<_Options>(options);
    screen_league_players = kPlayers;
    screen_league_table = kTable;
    screen_league_schedule = kSchedule;
    screen_league_usergame = kUsergame;
    _CompetitionsSeams calls;
    calls.screens_goto = Goto;
    calls.screens_start_screen = Goto;
    calls.screens_get_current = Current;
    calls.mui_is_on = MenusOn;
    calls.popup_is_on = NoPopup;
    calls.popup_message = NoMessage;
    calls.set_text = NoText;
    calls.set_active_state = NoActive;
    calls.table_update = Nothing;
    calls.schedule_update = Nothing;
    calls.schedule_next_screen = NextPage;
    calls.schedule_ensure_viewing_current_game = Nothing;
    calls.usergame_load_game = Nothing;
    calls.new_ensure_board_type_ok = Nothing;
    calls.show_difficulty_change_message = Nothing;
    calls.ladder_do_starting = Nothing;
    CompetitionsSetSeams(&calls);
    const _ReversiGameSeams engine = TestScriptedEngineSeams();
    ReversiSetGameSeams(&engine);
    const _ReversiGameCalls game = {.league_game_over = LeagueGameOver};
    ReversiSetGameCalls(&game);
    path = LeagueGetFileName();
    base = MakeBase(path);
    FUZZ_CHECK(base.size() == LEAGUE_FILE_SIZE, "the base file has %zu bytes", base.size());
    return true;
  }();
  (void)ready;

  const std::string file = FuzzLeagueFile(data, size, base), bad = path + ".bad";
  std::remove(bad.c_str());
  FuzzWritePath(path, file.data(), file.size());
  Reset();

  // The slots before the read: a pattern a refused file must leave.
  auto before = std::make_unique<_LeagueData[]>(LEAGUE_NUM_SLOTS);
  std::memset(before.get(), 0xA5, sizeof(_LeagueData) * LEAGUE_NUM_SLOTS);
  std::memcpy(ldata, before.get(), sizeof ldata);
  const char read = LeagueLoad(-1);

  uint32_t version = 0;
  if (file.size() >= 4) std::memcpy(&version, file.data(), 4);
  const bool whole = file.size() >= LEAGUE_FILE_SIZE && version == 0x40066666u;
  FUZZ_CHECK(read == (whole ? 1 : 0), "read gave %d for %zu bytes, version %08x", read, file.size(), version);
  if (!read) {
    FUZZ_CHECK(std::memcmp(ldata, before.get(), sizeof ldata) == 0, "a refused file changed the slots in memory");
    FUZZ_CHECK(FuzzReadFile(bad) == file, "the refused file was not kept aside whole");
    FuzzTouch(ldata, sizeof ldata);
    struct stat st;
    const bool kept = stat(path.c_str(), &st) == 0 && FuzzReadFile(path) == file;
    FUZZ_CHECK(kept == (file.size() < 4), "a refused file of %zu bytes %s", file.size(), kept ? "stayed" : "went");
    return 0;
  }
  FUZZ_CHECK(FuzzReadFile(path) == file, "reading changed the file");

  bool refused = false;
  std::vector<int> used;
  for (int k = 0; k < LEAGUE_NUM_SLOTS; k++) {
    const _LeagueData* in_file = reinterpret_cast<const _LeagueData*>(file.data() + 4 + k * sizeof(_LeagueData));
    auto slot = std::make_unique<_LeagueData>();
    std::memcpy(slot.get(), in_file, sizeof *slot);
    const bool refuse = slot->in_use == 1 && !SlotHolds(*slot);
    refused = refused || refuse;
    if (refuse) {
      std::memset(slot.get(), 0, sizeof *slot);
    } else if (slot->in_use == 1) {
      used.push_back(k);
    }
    FUZZ_CHECK(std::memcmp(&ldata[k], slot.get(), sizeof *slot) == 0, "slot %d is not %s", k,
               refuse ? "empty after its refusal" : "the file's");
  }
  FUZZ_CHECK((FuzzReadFile(bad) == file) == refused, "the copy aside %s", refused ? "is missing" : "was made");

  // Open the first two leagues and play on.
  for (size_t u = 0; u < used.size() && u < 2; u++) {
    const int k = used[u];
    const auto slot = std::make_unique<_LeagueData>(ldata[k]);
    gotos.clear();
    FUZZ_CHECK(LeagueLoad(k) == 1, "slot %d did not open", k);
    FUZZ_CHECK(gotos.size() == 1 && (gotos[0] == kTable || gotos[0] == kSchedule || gotos[0] == kUsergame),
               "slot %d opened on %d screens", k, (int)gotos.size());
    FUZZ_CHECK(league_in_progress == 1 && league_save_slot == k, "the open league");
    FUZZ_CHECK(std::memcmp(&lvars, &slot->vars, sizeof lvars) == 0 &&
                   std::memcmp(lmatch, slot->matches, sizeof lmatch) == 0,
               "the open league differs from slot %d", k);
    CheckOpenLeague(0);
    options.league_simulate = (uint8_t)(size % 2);
    const int shown = (size & 2) ? kSchedule : kTable;
    for (int step = 1; step <= 60; step++) {
      current_screen = shown;
      LeagueTick();
      PlayUsersGame();
      n3d_current_time += 3000;
      CheckOpenLeague(step);
    }
    LeagueSave();
    char why[64] = "";
    FUZZ_CHECK(LeagueSlotIsValid(&ldata[k], why), "the saved slot %d fails its checks: %s", k, why);
    FUZZ_CHECK(SlotHolds(ldata[k]), "the saved slot %d fails the harness's checks", k);
    auto saved = std::make_unique<_LeagueData[]>(LEAGUE_NUM_SLOTS);
    std::memcpy(saved.get(), ldata, sizeof ldata);
    FUZZ_CHECK(LeagueLoad(-1) == 1, "the saved file does not read");
    FUZZ_CHECK(std::memcmp(ldata, saved.get(), sizeof ldata) == 0, "the saved file reads back otherwise");
    league_in_progress = 0;
    game_in_progress = 0;
    game_over = 0;
  }
  return 0;
}
