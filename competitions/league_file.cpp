// The league's records and its file: clearing, storing and retrieving the nine
// save slots, writing them all through a temporary file, reading and checking
// them (a refused file is copied aside, never over an older copy), and opening
// a saved league on the screen it was left on.
//
// State: lvars, lmatch, lplayer, ldata, league_in_progress, league_save_slot,
// league_winner, user_won_league, the league screens' viewports, and the league
// file refused without its copy aside.
#include "competitions/competitions_seams.h"
#include "competitions/league.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "game/reversi_board.h"
#include "game/stored_game.h"
#include "game/user.h"
#include "screens/screens.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

_LeagueVars lvars;
_LeagueMatch lmatch[LEAGUE_MAX_MATCHES];
_LeaguePlayer lplayer[LEAGUE_MAX_PLAYERS];
_LeagueData ldata[LEAGUE_NUM_SLOTS];

uint8_t league_in_progress = 0;
int league_save_slot = 0;
int league_winner = 0;
uint8_t user_won_league = 0;

_ComGlDxViewport league_viewport{};
_ComGlDxViewport league_status_viewport{};

namespace {

bool SlotInRange(int slot) { return slot >= 0 && slot < LEAGUE_NUM_SLOTS; }

bool Ended(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

__attribute__((format(printf, 2, 3))) char Why(char* why, const char* format, ...) {
  if (why) {
    va_list args;
    va_start(args, format);
    vsnprintf(why, 64, format, args);
    va_end(args);
  }
  return 0;
}

// Copies aside kept of one league file at most: "<file>.bad", "<file>.bad2" ..
constexpr int kMaxCopiesAside = 99;

struct LeagueFileState {
  // The league file that holds something refused in memory and has no copy
  // aside: no save replaces it until the copy is made.
  std::string unkept;
};
LeagueFileState state;

std::string CopyAsideName(const std::string& path, int n) {
  return path + ".bad" + (n > 1 ? std::to_string(n) : "");
}

// The whole file, or false when it cannot be read.
bool ReadWhole(const std::string& path, std::string* bytes) {
  void* file = ComFileOpenForReadingIfExists(path.c_str());
  if (!file) return false;
  bytes->resize(ComFileGetSize(file));
  const bool ok = bytes->empty() || ComFileRead(file, bytes->data(), bytes->size());
  ComFileClose(file);
  return ok;
}

// Copies a file that failed its checks aside without replacing an older copy:
// into the first free name, unless a copy of the same bytes is there already.
// Reports under function.
bool KeepAside(const char* function, const std::string& path) {
  std::string bytes, copy;
  if (!ReadWhole(path, &bytes)) return false;
  for (int n = 1; n <= kMaxCopiesAside; n++) {
    const std::string name = CopyAsideName(path, n);
    if (ComFileExists(name.c_str())) {
      if (ReadWhole(name, &copy) && copy == bytes) return true;
      continue;
    }
    if (!ComFileWriteAtomic(name.c_str(), bytes.data(), bytes.size(), 1)) return false;
    DebugWarning(function, "Kept a copy of <%s> as <%s>", path.c_str(), name.c_str());
    return true;
  }
  DebugError(function, "No room for another copy of <%s>", path.c_str());
  return false;
}

// A file that failed its checks: kept aside, then removed (or left, with
// keep). Without its copy it stays where it is, refused in memory only.
void Refuse(const std::string& path, bool keep) {
  if (!KeepAside("LeagueLoad", path)) {
    DebugError("LeagueLoad", "League file <%s> could not be kept aside: it stays as it is", path.c_str());
    state.unkept = path;
    return;
  }
  if (!keep) ComFileDelete(path.c_str());
}

}  // namespace

void LeagueReset() {
  lvars = {};
  std::memset(lmatch, 0, sizeof lmatch);
  std::memset(lplayer, 0, sizeof lplayer);
  std::memset(ldata, 0, sizeof ldata);
  league_in_progress = 0;
  league_save_slot = 0;
  league_winner = 0;
  user_won_league = 0;
  league_start_next_game = 0;
  league_start_next_game_time = 0;
  league_viewport = {};
  league_status_viewport = {};
  state = {};
}

void LeagueInit() {
  lvars = {};
  lvars.matches_per_pair = 1;
  lvars.games_per_match = 1;
  std::memset(ldata, 0, sizeof ldata);
}

void LeagueInitSlot(int slot) {
  if (SlotInRange(slot)) std::memset(&ldata[slot], 0, sizeof ldata[slot]);
}

char LeagueCheckVersion(float version) { return version == LEAGUE_VERSION ? 1 : 0; }

void LeagueSaveToLeagueData(_LeagueData* slot) {
  if (!slot) return;
  slot->vars = lvars;
  std::memcpy(slot->matches, lmatch, sizeof lmatch);
  std::memcpy(slot->players, lplayer, sizeof lplayer);
}

void LeagueRetrieveFromLeagueData(char slot) {
  const int s = static_cast<unsigned char>(slot);
  if (s >= LEAGUE_NUM_SLOTS) {
    DebugError("LeagueRetrieveFromLeagueData", "Invalid Slot %d", s);
    return;
  }
  if (ldata[s].in_use != 1) {
    DebugError("LeagueRetrieveFromLeagueData", "Empty slot %d", s);
    return;
  }
  lvars = ldata[s].vars;
  std::memcpy(lmatch, ldata[s].matches, sizeof lmatch);
  std::memcpy(lplayer, ldata[s].players, sizeof lplayer);
}

void LeagueSaveFile() {
  const std::string path = UserGetLeagueFileName();
  if (!path.empty() && path == state.unkept) {
    if (!KeepAside("LeagueSaveFile", path)) {
      DebugError("LeagueSaveFile", "League file <%s> could not be kept aside: not replaced", path.c_str());
      return;
    }
    state.unkept.clear();
  }
  _ComFileAtomic out = {};
  if (!ComFileAtomicBegin(&out, path.c_str())) {
    DebugError("LeagueSaveFile", "Error: Could not create League Save file : %s", path.c_str());
    return;
  }
  const float version = LEAGUE_VERSION;
  bool ok = ComFileWrite(out.file, &version, sizeof version);
  for (int k = 0; k < LEAGUE_NUM_SLOTS; k++)
    if (!ComFileWrite(out.file, &ldata[k], sizeof ldata[k])) {
      DebugError("LeagueSaveFile", "Error saving slot %d", k);
      ok = false;
    }
  // The old file stays whole unless every slot went out.
  if (!ok)
    ComFileAtomicAbort(&out);
  else
    ComFileAtomicCommit(&out, 0);
}

void LeagueDelete(int slot) {
  if (!SlotInRange(slot)) {
    DebugError("LeagueDelete", "Invalid slot %d", slot);
    return;
  }
  ldata[slot].in_use = 0;
  LeagueSaveFile();
}

void LeagueSave() {
  if (!league_in_progress) return;
  if (!SlotInRange(league_save_slot)) {
    DebugError("LeagueSave", "Slot error - %d", league_save_slot);
    return;
  }
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  _LeagueData& s = ldata[league_save_slot];
  s.in_use = 1;
  // With the menus off a league game is being played.
  s.resume_screen =
      static_cast<uint8_t>(ComCall(seams->mui_is_on) ? ComCall(seams->screens_get_current) : screen_league_usergame);
  if (game_in_progress && (game_type == GAME_TYPE_LEAGUE_COMPUTER || game_type == GAME_TYPE_LEAGUE)) {
    s.has_stored_game = 1;
    MiscFillStoredGame(&s.stored_game);
  } else {
    s.has_stored_game = 0;
    std::memset(&s.stored_game, 0, sizeof s.stored_game);
  }
  LeagueSaveToLeagueData(&s);
  LeagueSaveFile();
}

char LeagueSlotIsValid(const _LeagueData* slot, char* why) {
  if (!slot) return Why(why, "no slot");
  const _LeagueData& s = *slot;
  if (!Ended(s.name, sizeof s.name)) return Why(why, "name not ended");
  if (s.board_type < 0 || s.board_type > 9) return Why(why, "board type %d", s.board_type);
  if (s.difficulty < 0 || s.difficulty > 3) return Why(why, "difficulty %d", s.difficulty);
  const _LeagueVars& v = s.vars;
  if (v.num_players < LEAGUE_MIN_ENTRANTS || v.num_players > LEAGUE_MAX_ENTRANTS)
    return Why(why, "%d entrants", v.num_players);
  if (v.matches_per_pair != 1 && v.matches_per_pair != 2) return Why(why, "%d matches per pair", v.matches_per_pair);
  if (v.games_per_match != 1 && v.games_per_match != 3 && v.games_per_match != 5)
    return Why(why, "%d games per match", v.games_per_match);
  if (v.num_matches < 0 || v.num_matches > LEAGUE_MAX_MATCHES) return Why(why, "%d matches", v.num_matches);
  if (v.current_match < 0 || v.current_match > v.num_matches) return Why(why, "current match %d", v.current_match);
  if (v.schedule_top < 0 || v.schedule_top > LEAGUE_MAX_MATCHES || v.schedule_top % LEAGUE_SCHEDULE_PAGE != 0)
    return Why(why, "schedule page %d", v.schedule_top);
  // A decided match has one side at half the games and one more; no side goes past it.
  const int most = v.games_per_match / 2 + 1;
  for (int i = 0; i < v.num_matches; i++) {
    const _LeagueMatch& m = s.matches[i];
    for (int side = 0; side < 2; side++) {
      if (m.side_entrant[side] < 0 || m.side_entrant[side] >= v.num_players)
        return Why(why, "match %d side %d entrant %d", i, side, m.side_entrant[side]);
      if (m.wins[side] < 0 || m.wins[side] > most) return Why(why, "match %d side %d wins %d", i, side, m.wins[side]);
    }
    if (m.side_entrant[0] == m.side_entrant[1]) return Why(why, "match %d against itself", i);
    if (m.wins[0] == most && m.wins[1] == most) return Why(why, "match %d won by both", i);
  }
  for (int i = 0; i < v.num_players; i++) {
    const _LeaguePlayer& p = s.players[i];
    if (p.comp_num < LEAGUE_USER || p.comp_num >= COMP_PLAYERS_NUM) return Why(why, "entrant %d is %d", i, p.comp_num);
    for (int32_t count : {p.played, p.won, p.lost})
      if (count < 0 || count > LEAGUE_MAX_MATCHES) return Why(why, "entrant %d has a count of %d", i, count);
    if (!Ended(p.first_name, sizeof p.first_name) || !Ended(p.last_name, sizeof p.last_name))
      return Why(why, "entrant %d name not ended", i);
  }
  if (s.has_stored_game > 1) return Why(why, "stored game flag %d", s.has_stored_game);
  if (s.has_stored_game) {
    if (s.stored_game.game_type != GAME_TYPE_LEAGUE_COMPUTER && s.stored_game.game_type != GAME_TYPE_LEAGUE)
      return Why(why, "stored game of type %u", s.stored_game.game_type);
    if (!StoredGameIsValid(&s.stored_game)) return Why(why, "stored game refused");
  }
  return 1;
}

char LeagueLoad(int slot) {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  const bool opening = SlotInRange(slot);
  if (opening && ldata[slot].in_use == 0) {
    league_save_slot = slot;
    LeagueInitSlot(slot);
    ComCall(seams->screens_goto, screen_league_players);
    return 1;
  }

  const std::string path = LeagueGetFileName();
  void* file = ComFileOpenForReadingIfExists(path.c_str());
  if (!file) return 0;
  if (path == state.unkept) state.unkept.clear();  // refused again below if still so
  float version = 0;
  if (!ComFileRead(file, &version, sizeof version)) {
    ComFileClose(file);
    DebugError("LeagueLoad", "League file <%s> is too short", path.c_str());
    Refuse(path, true);
    return 0;
  }
  if (!LeagueCheckVersion(version)) {
    ComFileClose(file);
    DebugError("LeagueLoad", "League file <%s> has version %g, not 2.1", path.c_str(), version);
    Refuse(path, false);
    return 0;
  }
  // Read aside: a refused file leaves the slots in memory as they were.
  auto slots = std::make_unique<_LeagueData[]>(LEAGUE_NUM_SLOTS);
  int read = 0;
  while (read < LEAGUE_NUM_SLOTS && ComFileRead(file, &slots[read], sizeof slots[read])) read++;
  ComFileClose(file);
  if (read < LEAGUE_NUM_SLOTS) {
    DebugError("LeagueLoad", "Error Reading League Data File : league file <%s> is corrupt.", path.c_str());
    Refuse(path, false);
    return 0;
  }

  // A used slot that fails its checks is emptied; the file keeps it until the
  // next save, and its copy aside keeps it after that.
  bool refused = false, refused_opened = false;
  for (int k = 0; k < LEAGUE_NUM_SLOTS; k++) {
    char why[64];
    if (slots[k].in_use != 1 || LeagueSlotIsValid(&slots[k], why)) continue;
    DebugError("LeagueLoad", "Slot %d of league file <%s> refused: %s", k, path.c_str(), why);
    std::memset(&slots[k], 0, sizeof slots[k]);
    refused = true;
    refused_opened = refused_opened || k == slot;
  }
  if (refused) Refuse(path, true);
  std::memcpy(ldata, slots.get(), sizeof ldata);
  if (!opening) return 1;
  if (refused_opened) return 0;

  _LeagueData& s = ldata[slot];
  if (s.in_use == 0) {
    DebugError("LeagueLoad", "Loading from and empty slot: %d (corrupt league file <%s>)", slot, path.c_str());
    Refuse(path, false);
    return 0;
  }
  if (s.in_use != 1) {
    DebugError("LeagueLoad", "Slot %d cannot be opened (mark %d)", slot, s.in_use);
    return 0;
  }

  league_save_slot = slot;
  ComCall(seams->new_ensure_board_type_ok);
  LeagueRetrieveFromLeagueData(static_cast<char>(slot));
  ComCall(seams->schedule_ensure_viewing_current_game);
  league_in_progress = 1;
  LeagueCalcLeagueWinner();
  if (s.has_stored_game) MiscSetFromStoredGame(&s.stored_game);

  // The screen it was left on; ids below 0 name no registered screen.
  int r = static_cast<int8_t>(s.resume_screen);
  auto is = [&r](int id) { return id >= 0 && r == id; };
  if (lvars.current_match >= lvars.num_matches && is(screen_league_usergame)) {
    r = screen_league_table;
    s.resume_screen = static_cast<uint8_t>(r);
  }
  if (is(screen_league_usergame)) {
    ComCall(seams->usergame_load_game);
    ComCall(seams->screens_goto, screen_league_usergame);
  } else if (is(screen_league_table) || is(screen_league_schedule)) {
    ComCall(seams->screens_goto, r);
  } else if (s.has_stored_game && game_type == GAME_TYPE_LEAGUE) {
    ComCall(seams->usergame_load_game);
    ComCall(seams->screens_goto, screen_league_usergame);
  } else {
    ComCall(seams->screens_goto, screen_league_table);
  }
  ComCall(seams->show_difficulty_change_message);
  return 1;
}

char LeagueLoadAll() {
  LeagueInit();
  return LeagueLoad(-1);
}

char* LeagueGetFileName() { return UserGetLeagueFileName(); }

void LeagueExit() {
  if (!ComCall(CompetitionsGetSeams()->mui_is_on) || lvars.num_matches < 1) return;
  if (CompetitionsOnScreen(screen_league_usergame) || CompetitionsOnScreen(screen_league_schedule) ||
      CompetitionsOnScreen(screen_league_table))
    LeagueSave();
}
