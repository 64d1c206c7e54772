// The input form of the "_League.dat" harness, shared with the seed writer. A
// whole league file is 292,324 bytes of which a few hundred matter, so an input
// is a base file (the harness builds one with the league's own writer: a league
// under way, a finished one with play-offs, one with a stored user game, a slot
// marked 2 and empty slots) plus patches:
//   byte 0        the file's shape: 0..249 the whole file, 250 empty, 251 three
//                 bytes, 252 the version alone, 253 cut inside slot 8, 254 one
//                 byte longer, 255 the first 4 + 32,480 x (byte 1 % 9) bytes;
//   then patches  as fuzz_patches.h says; a field's number names a field
//                 below in one of the nine slots (modulo their count).
#pragma once

#include "competitions/league.h"
#include "tests/fuzz/fuzz_patches.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

enum FuzzLeagueShape : uint8_t {
  FUZZ_LEAGUE_WHOLE = 0,
  FUZZ_LEAGUE_EMPTY = 250,
  FUZZ_LEAGUE_THREE = 251,
  FUZZ_LEAGUE_VERSION = 252,
  FUZZ_LEAGUE_CUT = 253,
  FUZZ_LEAGUE_LONG = 254,
  FUZZ_LEAGUE_SLOTS = 255,
};

// The offsets within a slot that the checks and the league's flow read.
inline std::vector<size_t> FuzzLeagueSlotFields() {
  std::vector<size_t> f = {
      offsetof(_LeagueData, name) + 14,
      offsetof(_LeagueData, board_type),
      offsetof(_LeagueData, difficulty),
      offsetof(_LeagueData, in_use),
      offsetof(_LeagueData, vars) + offsetof(_LeagueVars, num_players),
      offsetof(_LeagueData, vars) + offsetof(_LeagueVars, matches_per_pair),
      offsetof(_LeagueData, vars) + offsetof(_LeagueVars, games_per_match),
      offsetof(_LeagueData, vars) + offsetof(_LeagueVars, num_matches),
      offsetof(_LeagueData, vars) + offsetof(_LeagueVars, current_match),
      offsetof(_LeagueData, vars) + offsetof(_LeagueVars, schedule_top),
      offsetof(_LeagueData, resume_screen),
      offsetof(_LeagueData, has_stored_game),
      offsetof(_LeagueData, stored_game) + offsetof(_StoredGame, board_type),
      offsetof(_LeagueData, stored_game) + offsetof(_StoredGame, game_type),
      offsetof(_LeagueData, stored_game) + offsetof(_StoredGame, game_state),
      offsetof(_LeagueData, stored_game) + offsetof(_StoredGame, moves_played),
  };
  for (int i = 0; i < 8; i++) {
    const size_t m = offsetof(_LeagueData, matches) + i * sizeof(_LeagueMatch);
    f.push_back(m + offsetof(_LeagueMatch, side_entrant));
    f.push_back(m + offsetof(_LeagueMatch, side_entrant) + 1);
    f.push_back(m + offsetof(_LeagueMatch, wins));
    f.push_back(m + offsetof(_LeagueMatch, wins) + 4);
    const size_t p = offsetof(_LeagueData, players) + i * sizeof(_LeaguePlayer);
    f.push_back(p + offsetof(_LeaguePlayer, comp_num));
    f.push_back(p + offsetof(_LeaguePlayer, won));
    f.push_back(p + offsetof(_LeaguePlayer, lost));
    f.push_back(p + offsetof(_LeaguePlayer, first_name) + 17);
    f.push_back(p + offsetof(_LeaguePlayer, last_name) + 17);
  }
  return f;
}

// The file's bytes for an input over the base file.
inline std::string FuzzLeagueFile(const uint8_t* data, size_t size, const std::string& base) {
  static const std::vector<size_t> fields = FuzzLeagueSlotFields();
  std::string file = base;
  const uint8_t shape = size > 0 ? data[0] : FUZZ_LEAGUE_WHOLE;
  const uint8_t slots = size > 1 ? data[1] % LEAGUE_NUM_SLOTS : 0;
  FuzzApplyPatches(data, size, shape == FUZZ_LEAGUE_SLOTS ? 2 : 1, &file, [](size_t number) {
    const size_t n = number % (fields.size() * LEAGUE_NUM_SLOTS);
    return 4 + (n / fields.size()) * sizeof(_LeagueData) + fields[n % fields.size()];
  });
  switch (shape) {
    case FUZZ_LEAGUE_EMPTY: return "";
    case FUZZ_LEAGUE_THREE: file.resize(3); break;
    case FUZZ_LEAGUE_VERSION: file.resize(4); break;
    case FUZZ_LEAGUE_CUT: file.resize(file.size() - 100); break;
    case FUZZ_LEAGUE_LONG: file.push_back('\x01'); break;
    case FUZZ_LEAGUE_SLOTS: file.resize(4 + slots * sizeof(_LeagueData)); break;
    default: break;
  }
  return file;
}

// Appends a patch that writes n bytes (at most 255) at offset of the file.
inline void FuzzLeagueAddPatch(std::string* input, size_t offset, const void* bytes, size_t n) {
  FuzzAddPatch(input, offset, bytes, n);
}
