// The league: an all-play-all competition of three to eight entrants, the user
// and computer opponents. The open league lives in lvars, lmatch and lplayer;
// the user's nine save slots in ldata, written whole to the user's league file
// "<Users>/<first>[#<last>]_League.dat": the version 2.1 as a float, then the
// nine slot records, little-endian.
//
// The game calls in at the end of a league game (LeagueGameOver, through its
// table of calls), the league table and schedule screens every frame
// (LeagueTick), and the exit (LeagueExit, LeagueSave).
//
// State: the records and the globals below (league_file.cpp, league_flow.cpp).
#pragma once

#include "graphics/com_gl_misc.h"
#include "records/stored_game.h"

#include <cstddef>
#include <cstdint>

#define LEAGUE_NUM_SLOTS 9
#define LEAGUE_MAX_MATCHES 300
#define LEAGUE_MAX_PLAYERS 25
#define LEAGUE_MIN_ENTRANTS 3
#define LEAGUE_MAX_ENTRANTS 8
#define LEAGUE_SCHEDULE_PAGE 8   // matches on a page of the schedule
#define LEAGUE_VERSION 2.1f
#define LEAGUE_NAME_SIZE 15      // at most 14 characters and the NUL
#define LEAGUE_NO_WINNER (-4)    // league_winner when no entrant is at the top
#define LEAGUE_USER (-1)         // comp_num of the user

// The counters of the open league.
struct _LeagueVars {
  int32_t num_players;       // 3..8 in a created league
  uint8_t matches_per_pair;  // 1 or 2
  uint8_t games_per_match;   // 5, 3 or 1; more than half of them win a match
  uint8_t pad0[2];
  int32_t num_matches;       // schedule and play-offs, at most 300
  int32_t current_match;     // num_matches once every match is played
  int32_t schedule_top;      // first match on the schedule page, a multiple of 8
};

// One match; side 0 plays every game of it as black (game player 0).
struct _LeagueMatch {
  int8_t side_entrant[2];    // indexes into lplayer
  uint8_t pad0[2];
  int32_t pieces[2];         // discs of each side in the last game
  int32_t wins[2];           // games won in this match
  int32_t placed;            // 1 only while the match order is built
  int32_t reserved;          // 0
};

// One entrant.
struct _LeaguePlayer {
  int32_t position;          // place in the table, 0 at the top
  int32_t played;            // matches completed (matches placed while ordering)
  int32_t won;
  int32_t lost;
  int32_t comp_num;          // computer opponent 0..23, or -1 for the user
  char first_name[18];
  char last_name[18];        // may be empty
};

// One save slot, the same image in memory and in the file.
struct _LeagueData {
  char name[LEAGUE_NAME_SIZE];
  int8_t board_type;         // 0..9
  int8_t difficulty;         // 0..3, chosen at creation
  uint8_t in_use;            // 0 empty, 1 a league; another value: neither opened nor deleted
  uint8_t pad0[2];
  _LeagueVars vars;
  _LeagueMatch matches[LEAGUE_MAX_MATCHES];
  _LeaguePlayer players[LEAGUE_MAX_PLAYERS];
  uint8_t resume_screen;     // screen id to return to, read as a signed byte
  uint8_t has_stored_game;   // 1 when stored_game holds the league game in progress
  uint8_t pad1[2];
  _StoredGame stored_game;   // all zero without a stored game
};

static_assert(sizeof(_LeagueVars) == 20);
static_assert(offsetof(_LeagueVars, matches_per_pair) == 4);
static_assert(offsetof(_LeagueVars, games_per_match) == 5);
static_assert(offsetof(_LeagueVars, num_matches) == 8);
static_assert(offsetof(_LeagueVars, current_match) == 12);
static_assert(offsetof(_LeagueVars, schedule_top) == 16);
static_assert(sizeof(_LeagueMatch) == 28);
static_assert(offsetof(_LeagueMatch, pieces) == 4);
static_assert(offsetof(_LeagueMatch, wins) == 12);
static_assert(offsetof(_LeagueMatch, placed) == 20);
static_assert(offsetof(_LeagueMatch, reserved) == 24);
static_assert(sizeof(_LeaguePlayer) == 56);
static_assert(offsetof(_LeaguePlayer, played) == 4);
static_assert(offsetof(_LeaguePlayer, won) == 8);
static_assert(offsetof(_LeaguePlayer, lost) == 12);
static_assert(offsetof(_LeaguePlayer, comp_num) == 16);
static_assert(offsetof(_LeaguePlayer, first_name) == 20);
static_assert(offsetof(_LeaguePlayer, last_name) == 38);
static_assert(sizeof(_LeagueData) == 32480);
static_assert(offsetof(_LeagueData, board_type) == 15);
static_assert(offsetof(_LeagueData, difficulty) == 16);
static_assert(offsetof(_LeagueData, in_use) == 17);
static_assert(offsetof(_LeagueData, vars) == 20);
static_assert(offsetof(_LeagueData, matches) == 40);
static_assert(offsetof(_LeagueData, players) == 8440);
static_assert(offsetof(_LeagueData, resume_screen) == 9840);
static_assert(offsetof(_LeagueData, has_stored_game) == 9841);
static_assert(offsetof(_LeagueData, stored_game) == 9844);

// The league file: the version, then slot k at 4 + 32,480 k.
#define LEAGUE_FILE_SIZE (4 + LEAGUE_NUM_SLOTS * (unsigned long)sizeof(_LeagueData))
static_assert(LEAGUE_FILE_SIZE == 292324);

extern _LeagueVars lvars;
extern _LeagueMatch lmatch[LEAGUE_MAX_MATCHES];
extern _LeaguePlayer lplayer[LEAGUE_MAX_PLAYERS];
extern _LeagueData ldata[LEAGUE_NUM_SLOTS];

extern uint8_t league_in_progress;  // a league is open
extern int league_save_slot;        // slot of the open league, or of the one being created
extern int league_winner;           // the top entrant once the league has ended, or -4
extern uint8_t user_won_league;     // that entrant is the user

// The next-game timer: armed after each game of a computer match and after the
// user leaves a decided match; no game starts while it is armed.
extern uint8_t league_start_next_game;
extern uint32_t league_start_next_game_time;  // frame clock, milliseconds

// The live game's viewport on the league table and schedule screens, and the
// viewport of its status strip.
extern _ComGlDxViewport league_viewport;
extern _ComGlDxViewport league_status_viewport;

// Records and file.
void LeagueInit();
void LeagueInitSlot(int slot);  // slots 0..8; another value is ignored
char LeagueCheckVersion(float version);
void LeagueSaveToLeagueData(_LeagueData* slot);
void LeagueRetrieveFromLeagueData(char slot);
// Writes ldata through a temporary file: the file changes only when every slot
// was written.
void LeagueSaveFile();
void LeagueDelete(int slot);
// Stores the open league into its slot and writes the file; nothing when no
// league is open.
void LeagueSave();
// Slot 0..8: starts a new league in an empty slot, or reads the file and opens
// the slot's league on the screen it was left on. Slot -1: only reads the file.
// A file that fails its checks is kept aside first, as "<file>.bad" or, beside
// older copies, "<file>.bad2" ..; one whose copy cannot be made is neither
// deleted nor replaced by a save until the copy is made. A used slot that
// fails the checks is emptied in memory. 1 on success.
char LeagueLoad(int slot);
char LeagueLoadAll();
char* LeagueGetFileName();
void LeagueExit();
// 1 when a slot read from the file holds a league that can be played: counts,
// indexes, names and the stored game inside their ranges. Else 0, and a short
// reason in why (at least 64 bytes) when it is not null.
char LeagueSlotIsValid(const _LeagueData* slot, char* why);
// The module back to its start (tests).
void LeagueReset();

// Creation and match order.
void LeagueInitLeague();
void LeagueCreateMatch(char a, char b, char random_sides);
void LeagueOrderGames();

// Match flow and simulation.
void LeagueTick();
void LeagueSetupGame();
void LeagueGameOver();
void LeagueSimulateCurrentGame();
void LeagueGotoNextGame();
void LeagueUpdateScreen();
void LeagueCheckUserPlayButton(int box);
void LeagueCalcLeagueWinner();
void LeagueCheckForLeagueFinishedTie();
// The match in play, or null when every match is played (or its sides do not
// name entrants).
_LeagueMatch* LeagueGetCurrentMatch();

// Ranking.
int LeagueQsortHelper(const void* a, const void* b);
// Positions 0 .. num_players - 1, each entrant a different one; entrants that
// the order cannot tell apart keep their index order.
void LeagueSortPlayers();
