// The 24 computer opponents and the settings that follow from an opponent's number
// and the difficulty. State: the opponent table (countries filled at start-up) and
// the per-side computer settings.
#include "engine/comp_players.h"

#include "core/com_debug.h"
#include "core/com_text.h"
#include "engine/ai_search.h"

#include <cstdio>

// Names are Windows-1252; countries are filled by CompPlayersInit.
_CompPlayer comp_players[COMP_PLAYERS_NUM] = {
    {"Nigel", "Ashcombe", "", 0, 2},
    {"Wouter", "Vandermeulen", "", 1, 1},
    {"Valentina", "Arbel\xE1" "ez", "", 1, 3},
    {"Yu-Ting", "Kao", "", 2, 0},
    {"Karim", "Boughanmi", "", 0, 1},
    {"I\xF1igo", "Arrieta", "", 1, 3},
    {"Ciar\xE1n", "Mulcahy", "", 4, 3},
    {"Dwight", "Kettering", "", 1, 4},
    {"Maxime", "Gauvreau", "", 0, 2},
    {"Ottavio", "Sbarbaro", "", 0, 1},
    {"Facundo", "Larra\xF1" "aga", "", 6, 0},
    {"Torstein", "Fjellvang", "", 2, 1},
    {"Wanderley", "Quintela", "", 1, 2},
    {"Daisuke", "Hoshikawa", "", 2, 4},
    {"Yoav", "Shaltiel", "", 1, 2},
    {"Anurak", "Srisawat", "", 1, 4},
    {"Bronwyn", "Kilpatrick", "", 0, 2},
    {"Linnea", "\xC5kerlund", "", 6, 4},
    {"Harriet", "Pemberton", "", 1, 0},
    {"Joost", "van Lierop", "", 4, 2},
    {"Korbinian", "Wei\xDFhaupt", "", 6, 3},
    {"Aur\xE9lien", "Castagnac", "", 0, 2},
    {"Solveig", "Brekkest\xF8", "", 0, 0},
    {"Frederik", "Skovbjerg", "", 4, 4},
};

// Indexed in step with comp_players, so reordering one table means reordering the other. Ids may
// repeat: opponents 0 and 18 share 88, and 11 and 22 share 96.
static const int comp_country_text[COMP_PLAYERS_NUM] = {
    88, 83, 86, 99, 101, 97, 92, 102, 85, 94, 81, 96,
    84, 95, 93, 100, 82,  98, 88, 91,  90, 89, 96, 87,
};

// Until an opponent is set, both sides hold depth 1 with no randomness.
int32_t computer_num[2] = {0, 0};
int32_t computer_ai_level[2] = {1, 1};
int32_t computer_ai_randomness[2] = {0, 0};

void CompPlayersInit() {
  for (int i = 0; i < COMP_PLAYERS_NUM; i++) {
    const char* country = LT(comp_country_text[i]);
    // A null text becomes an empty country, and one longer than 34 bytes is cut to leave room for
    // the terminator.
    snprintf(comp_players[i].country, sizeof comp_players[i].country, "%s", country ? country : "");
  }
}

int CompPlayersCountryTextId(int opponent) {
  if (opponent < 0 || opponent >= COMP_PLAYERS_NUM)
    return 0;
  return comp_country_text[opponent];
}

// Depth of opponent i at a difficulty; 0 when the difficulty is not 0..3.
static int CompDepth(int i, int difficulty) {
  // Integer division groups neighbouring opponents at one depth: 1 to 3, 1 to 4, 2 to 7 and 5 to
  // 12 for difficulties 0 to 3. No valid depth is 0, which leaves 0 free as the error result.
  switch (difficulty) {
    case 0: return i / 8 + 1;
    case 1: return i / 6 + 1;
    case 2: return i / 4 + 2;
    case 3: return i / 3 + 5;
  }
  return 0;
}

// Stored randomness of opponent i and the difficulty's maximum; 0 when the
// difficulty is not 0..3.
static char CompRandomness(int i, int difficulty, int* randomness, int* max) {
  // Each n equals CompDepth's divisor, so randomness restarts where the depth rises; each k is n -
  // 1, which keeps r from going negative.
  static const int k[4] = {7, 5, 3, 2}, n[4] = {8, 6, 4, 3}, top[4] = {9, 7, 6, 5};
  if (difficulty < 0 || difficulty > 3)
    return 0;
  // At difficulty 2, opponent 10 gets r = 3 - 2 = 1, stored as 2; opponent 11 gets 0; opponent 12
  // starts the next depth with 3, stored as 4. A stored 1 never occurs.
  int r = k[difficulty] - i % n[difficulty];
  *randomness = r == 0 ? 0 : r + 1;
  *max = top[difficulty];
  return 1;
}

// Logs under the caller's name and stops at the first bad value. A result of 1 means both numbers
// are valid array indexes.
static char CompCheckParms(const char* function, signed char side, int opponent) {
  if (opponent < 0 || opponent >= COMP_PLAYERS_NUM) {
    DebugError(function, "Invalid parm: %d", opponent);
    return 0;
  }
  if (side != 0 && side != 1) {
    DebugError(function, "Invalid side: %d", side);
    return 0;
  }
  return 1;
}

void CompPlayersSetLevelForAI(signed char side, int opponent, int difficulty) {
  if (!CompCheckParms("CompPlayersSetLevelForAI", side, opponent))
    return;
  int depth = CompDepth(opponent, difficulty);
  if (depth == 0) {
    DebugError("CompPlayersSetLevelForAI", "Invalid difficulty %d", difficulty);
    depth = 1;
  }
  computer_ai_level[side] = depth;
}

void CompPlayersSetRandomnessForAI(signed char side, int opponent, int difficulty) {
  if (!CompCheckParms("CompPlayersSetRandomnessForAI", side, opponent))
    return;
  int randomness = 0, max = 10;
  if (!CompRandomness(opponent, difficulty, &randomness, &max)) {
    DebugError("CompPlayersSetRandomnessForAI", "Invalid difficulty %d", difficulty);
    randomness = 0;
    max = 10;
  }
  computer_ai_randomness[side] = randomness;
  // One value serves both sides, so the latest call that sets it, CompPlayersGetLevel included,
  // decides what the next search receives.
  calc_max_randomness = max;
}

void CompPlayersSetComputerOpponent(signed char side, int opponent, int difficulty) {
  CompPlayersSetLevelForAI(side, opponent, difficulty);
  CompPlayersSetRandomnessForAI(side, opponent, difficulty);
  // The two setters report no failure to this function, so the side is tested again before it is
  // used as an index.
  if (side == 0 || side == 1)
    computer_num[side] = opponent;
}

float CompPlayersGetLevel(int opponent, int difficulty) {
  if (opponent == -1)
    return 0.0f;
  if (opponent < 0 || opponent >= COMP_PLAYERS_NUM) {
    DebugError("CompPlayersGetLevel", "Invalid parm: %d", opponent);
    return 0.0f;
  }
  int depth = CompDepth(opponent, difficulty);
  int randomness = 0, max = 10;
  // This test also keeps difficulty within m below.
  if (depth == 0 || !CompRandomness(opponent, difficulty, &randomness, &max)) {
    DebugError("CompPlayersGetLevel", "Invalid difficulty %d", difficulty);
    calc_max_randomness = 10;
    return 0.0f;
  }
  calc_max_randomness = max;
  static const int m[4] = {8, 6, 4, 2};
  // Undoes the stored offset, then takes randomness off the scaled depth. Opponent 10 at
  // difficulty 2: 4 * 4 - 1 = 15, over 17 * 4 = 68, about 0.22.
  int numerator = depth * m[difficulty] - (randomness > 1 ? randomness - 1 : 0);
  return float(numerator) / float(17 * m[difficulty]);
}

// Opponent 23 has randomness 0 at every valid difficulty, so the result is depth / 17, from 3/17
// up to 12/17. The call also changes calc_max_randomness.
float CompPlayersGetCurrentMaxLevel(int difficulty) { return CompPlayersGetLevel(23, difficulty); }
