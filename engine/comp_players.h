// The 24 computer opponents: names, countries, how they handle their pieces, and
// the search depth, randomness and displayed strength that follow from an
// opponent's number and the difficulty (0 Very Easy, 1 Easy, 2 Normal, 3 Difficult).
// State: the opponent table and the per-side computer settings (module globals).
#pragma once

#include <cstdint>

#define COMP_PLAYERS_NUM 24

// One computer opponent. Texts are Windows-1252.
struct _CompPlayer {
  char first_name[15];
  char last_name[15];
  char country[35];       // filled from the language texts by CompPlayersInit
  uint8_t holder_layout;  // entry of the holder-layout choice list
  uint8_t taking_method;  // entry of the piece-taking choice list
};

extern _CompPlayer comp_players[COMP_PLAYERS_NUM];
// Per side (the game's two player slots): opponent number, search depth, and
// randomness (0, or 2..8).
extern int32_t computer_num[2];
extern int32_t computer_ai_level[2];
extern int32_t computer_ai_randomness[2];

// Copies each opponent's country text (text ids 81..102, current language) into
// the table; called once at start-up, after the language is set.
void CompPlayersInit();
// The language text id of an opponent's country (0 for a number outside 0..23).
int CompPlayersCountryTextId(int opponent);
// Makes side (0 or 1) play as opponent at the difficulty: its depth, randomness and
// calc_max_randomness; computer_num of the side becomes opponent in any case.
void CompPlayersSetComputerOpponent(signed char side, int opponent, int difficulty);
// The two halves of the above. An opponent outside 0..23 is logged and changes
// nothing; a difficulty outside 0..3 is logged and gives depth 1, randomness 0 and
// a maximum randomness of 10.
void CompPlayersSetLevelForAI(signed char side, int opponent, int difficulty);
void CompPlayersSetRandomnessForAI(signed char side, int opponent, int difficulty);
// Displayed strength of an opponent at the difficulty, 0..1; 0 for -1 (no log) and
// for any other number outside 0..23 (logged). Sets calc_max_randomness to the
// difficulty's maximum; the sides' settings stay as they are.
float CompPlayersGetLevel(int opponent, int difficulty);
// The strength of opponent 23: the full scale of the strength display.
float CompPlayersGetCurrentMaxLevel(int difficulty);
