// The ladder's rules: the user's rung from the record's level, the record made
// ready for a match, the ladder game's players, storing the game, the end of a
// game with the match's decision and the level change, and the next match.
//
// State: ld_user_comp_pos, ld_comps, ld_user_id; the records live in options.
#include "competitions/ladder.h"

#include "competitions/competitions_seams.h"
#include "core/com_calls.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_holders.h"
#include "game/stored_game.h"
#include "screens/screens.h"

#include <algorithm>
#include <cstdio>

int ld_user_comp_pos = -1;
int ld_comps[LADDER_ROWS] = {3, 2, 1, 0, LADDER_USER_ROW};
int ld_user_id = 4;

namespace {

constexpr int kTop = COMP_PLAYERS_NUM - 1;

// Text ids of the match-over popup and of the top-of-ladder messages.
enum {
  kMatchOverTitle = 206,
  kKeptPosition = 230,
  kLevelUp = 231,
  kLevelDown = 493,
  kLevelUnchanged = 494,
  kStayedAtTop = 502,
  kAmazing = 239,
  kCongratulations = 240,
  kMoreAdvanced = 243,
  kHardLevelNext = 244,
  kWow = 245,
};

float Strength(int opponent) { return CompPlayersGetLevel(opponent, options.computer_level); }

// A level to four decimals, formed in single precision and truncated toward
// zero, so that a level copied from a strength always reaches that rung.
int FourDecimals(float level) {
  const float scaled = level * 10000.0f;
  if (!(scaled > -2.0e9f)) return -2000000000;  // NaN too
  if (!(scaled < 2.0e9f)) return 2000000000;
  return static_cast<int>(scaled);
}

// The user's level for the current board type (0..9, as the record lookup checks).
float& UserLevel() { return options.user.levels[options.board_type]; }

int UserColour(const _LadderRecord& r) { return r.colours_swapped ? 1 : 0; }

void SaveStateFromRecord(_LadderRecord* r) {
  r->saved_state[0] = static_cast<uint8_t>(r->direction);
  r->saved_state[1] = static_cast<uint8_t>(r->user_wins);
  r->saved_state[2] = static_cast<uint8_t>(r->computer_wins);
  r->saved_state[3] = r->colours_swapped;
}

void RestoreStateToRecord(_LadderRecord* r) {
  r->direction = static_cast<int8_t>(r->saved_state[0]);
  r->user_wins = static_cast<int8_t>(r->saved_state[1]);
  r->computer_wins = static_cast<int8_t>(r->saved_state[2]);
  r->colours_swapped = r->saved_state[3];
}

// The popup once the top of the ladder is passed, by the computer level.
void ShowTopOfLadder() {
  char message[1536];
  const char* title = LT(kCongratulations);
  switch (options.computer_level) {
    case 3:
      title = LT(kAmazing);
      std::snprintf(message, sizeof message, "%s\n\n\n%s", LT(249), LT(kCongratulations));
      break;
    case 2:
      title = LT(kWow);
      std::snprintf(message, sizeof message, "%s\n\n%s\n\n%s", LT(246), LT(kHardLevelNext), LT(242));
      break;
    case 1:
      std::snprintf(message, sizeof message, "%s\n\n%s\n\n%s", LT(247), LT(kMoreAdvanced), LT(241));
      break;
    default:
      std::snprintf(message, sizeof message, "%s\n\n%s\n\n%s", LT(248), LT(kMoreAdvanced), LT(241));
      break;
  }
  ComCall(CompetitionsGetSeams()->popup_message, title, message);
}

}  // namespace

void LadderReset() {
  ld_user_comp_pos = -1;
  const int rows[LADDER_ROWS] = {3, 2, 1, 0, LADDER_USER_ROW};
  std::copy(rows, rows + LADDER_ROWS, ld_comps);
  ld_user_id = 4;
}

// The record of the profile's computer level and board type; null when either
// lies outside its table.
_LadderRecord* LadderGetCurrentRecord() {
  int level = options.computer_level, type = options.board_type;
  if (level < 0 || level >= LADDER_NUM_LEVELS || type < 0 || type >= LADDER_NUM_BOARD_TYPES) return nullptr;
  return &options.ladder[level][type];
}

void LadderCalcUsersPos() {
  const _LadderRecord* rec = LadderGetCurrentRecord();
  const int level = FourDecimals(rec ? rec->rung_level : 0.0f);
  int r = -1;
  for (int i = 0; i < COMP_PLAYERS_NUM; i++)
    if (level >= FourDecimals(Strength(i))) r = i;
  ld_user_comp_pos = r;

  // Five rows around the user, top row first.
  const int U = LADDER_USER_ROW;
  if (r < 0) {
    const int rows[LADDER_ROWS] = {3, 2, 1, 0, U};
    std::copy(rows, rows + LADDER_ROWS, ld_comps);
    ld_user_id = 4;
  } else if (r == 0) {
    const int rows[LADDER_ROWS] = {3, 2, 1, U, 0};
    std::copy(rows, rows + LADDER_ROWS, ld_comps);
    ld_user_id = 3;
  } else if (r <= kTop - 2) {
    const int rows[LADDER_ROWS] = {r + 2, r + 1, U, r, r - 1};
    std::copy(rows, rows + LADDER_ROWS, ld_comps);
    ld_user_id = 2;
  } else if (r == kTop - 1) {
    const int rows[LADDER_ROWS] = {kTop, U, kTop - 1, kTop - 2, kTop - 3};
    std::copy(rows, rows + LADDER_ROWS, ld_comps);
    ld_user_id = 1;
  } else {
    const int rows[LADDER_ROWS] = {U, kTop, kTop - 1, kTop - 2, kTop - 3};
    std::copy(rows, rows + LADDER_ROWS, ld_comps);
    ld_user_id = 0;
  }
}

void LadderPrepareCurrentRecord() {
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  if (game_type != GAME_TYPE_LADDER) {
    ReversiNewGame(0, 1);
    game_type = GAME_TYPE_LADDER;
  }
  // A running or just-ended game is left as it is.
  if (!game_over && !game_in_progress) {
    if (r->game_saved == 1) {
      MiscSetFromStoredGame(&r->game);
      r->opponent = r->saved_opponent;
      RestoreStateToRecord(r);
    } else {
      ReversiNewGame(0, 1);
      game_type = GAME_TYPE_LADDER;
      r->user_wins = 0;
      r->computer_wins = 0;
    }
  }
  r->opponent = std::clamp(r->opponent, 0, kTop);
  if (r->opponent + r->direction < 0) {
    r->opponent = 0;
    r->direction = 0;
  } else if (r->opponent + r->direction > kTop) {
    r->opponent = kTop;
    r->direction = 0;
  }
  // The opponent is the user's rung (a defence) or the one above (a challenge).
  LadderCalcUsersPos();
  if (r->opponent > ld_user_comp_pos + 1) {
    r->opponent = ld_user_comp_pos + 1;
    LadderCalcUsersPos();
  }
  if (r->opponent < ld_user_comp_pos || r->opponent > kTop) {
    r->opponent = ld_user_comp_pos;
    LadderCalcUsersPos();
  }
}

void LadderSetupForGame() {
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  game_type = GAME_TYPE_LADDER;
  const int u = UserColour(*r), c = 1 - u;
  const int opponent = std::clamp(r->opponent, 0, kTop);
  player_type[u] = PLAYER_TYPE_LOCAL;
  player_type[c] = PLAYER_TYPE_COMPUTER;
  CompPlayersSetComputerOpponent(static_cast<signed char>(c), opponent, options.computer_level);
  ReversiCopyName(player_first_name[u], options.user.first_name, sizeof options.user.first_name);
  ReversiCopyName(player_last_name[u], options.user.last_name, sizeof options.user.last_name);
  ReversiCopyName(player_first_name[c], comp_players[opponent].first_name, sizeof comp_players[opponent].first_name);
  ReversiCopyName(player_last_name[c], comp_players[opponent].last_name, sizeof comp_players[opponent].last_name);
}

void LadderSave() {
  if (game_type != GAME_TYPE_LADDER) return;
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  MiscFillStoredGame(&r->game);
  r->saved_opponent = r->opponent;
  SaveStateFromRecord(r);
  r->game_saved = 1;
}

void LadderGameOver() {
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  game_type = GAME_TYPE_LADDER;
  const char* message = "";
  bool decided = false;
  if (winner != WINNER_DRAW) {
    const bool user_won = winner == UserColour(*r);
    if (user_won)
      r->user_wins++;
    else
      r->computer_wins++;
    decided = r->user_wins > 1 || r->computer_wins > 1;
    if (decided) {
      // The rows keep this match's arrangement until the next match.
      float& level = UserLevel();
      const float L = level;
      r->rung_level = L;
      const int o = r->opponent;
      if (o == ld_user_comp_pos) {
        if (user_won) {
          message = LT(L >= Strength(kTop) ? kStayedAtTop : kKeptPosition);
        } else if (const float g = Strength(o - 1); L > g) {
          message = LT(kLevelDown);
          level = g;
        }
      } else if (user_won) {
        if (const float g = Strength(o); g > L) {
          message = LT(kLevelUp);
          level = g;
        }
      } else {
        message = LT(kLevelUnchanged);
      }
      if (user_won && o < kTop)
        r->direction = 1;
      else if (!user_won && o > 0)
        r->direction = -1;
    }
  }
  if (!decided) {
    // The next game of the match is played with the colours exchanged.
    r->colours_swapped = r->colours_swapped ? 0 : 1;
    HoldersSetLayouts(0);
  }
  LadderSave();
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  ComCall(seams->screens_start_screen, screen_ladder);
  if (decided && message[0]) ComCall(seams->popup_message, LT(kMatchOverTitle), message);
}

void LadderNextMatchCB(char) {
  _LadderRecord* r = LadderGetCurrentRecord();
  if (!r) return;
  r->opponent += r->direction;
  r->direction = 0;
  // 24: the top passed, until the screen's preparation brings it back to 23.
  const bool passed_top = r->opponent > kTop;
  if (r->opponent < 0) r->opponent = 0;
  if (passed_top) r->opponent = kTop + 1;
  r->rung_level = UserLevel();
  r->user_wins = 0;
  r->computer_wins = 0;
  ReversiNewGame(0, 1);
  LadderSave();
  ComCall(CompetitionsGetSeams()->ladder_do_starting);
  if (passed_top) ShowTopOfLadder();
}
