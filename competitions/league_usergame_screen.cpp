// The league user-game screen.
//
// State: the box ids, league_user_game_over, league_was_viewing_schedule, the
// pulse (m, d) of the result text.
#include "competitions/league_usergame_screen.h"

#include "competitions/comp_boxes.h"
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "competitions/league_schedule_screen.h"
#include "core/com_calls.h"
#include "core/com_frame_clock.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_clock.h"
#include "game/saved_game.h"
#include "game/user.h"
#include "mui/mui_statsbar.h"
#include "screens/players_screen.h"
#include "screens/screens.h"

#include <algorithm>
#include <cstdio>

// Leads the user through a match: shows both players, the score and the last result, and starts or
// resumes games. LeagueUsergamePrepareToStartMatch opens the screen, the starting callback fills
// it from the current match and picks the Play button's text, and Play leads to the game, or back
// to the league once the match is decided. The starting callback settles which through
// league_user_game_over, which Play reads. Panels are fixed by person, the user on the left, while
// match data is kept by side, so values must be looked up through the user's side.
uint8_t league_user_game_over = 0;
// Selects where Play leads after a decided match: 1 the schedule, 0 the table. It has to outlast
// the games in between, so the starting callback leaves it alone.
uint8_t league_was_viewing_schedule = 0;

// Copies of the ids in panel under separate names: a trailing 1 is the user's panel, 2 the
// opponent's, whichever side of the match they play.
int muiLeagueUsergameBestOfText = -1, muiLeagueUsergamePl1Text = -1, muiLeagueUsergamePhoto1 = -1,
    muiLeagueUsergameFirstName1 = -1, muiLeagueUsergameLastName1 = -1, muiLeagueUsergameCountry1 = -1,
    muiLeagueUsergameLevel1 = -1, muiLeagueUsergameColour1 = -1, muiLeagueUsergameTime1 = -1,
    muiLeagueUsergameWins1 = -1, muiLeagueUsergamePl2Text = -1, muiLeagueUsergamePhoto2 = -1,
    muiLeagueUsergameFirstName2 = -1, muiLeagueUsergameLastName2 = -1, muiLeagueUsergameCountry2 = -1,
    muiLeagueUsergameLevel2 = -1, muiLeagueUsergameColour2 = -1, muiLeagueUsergameTime2 = -1,
    muiLeagueUsergameWins2 = -1, muiLeagueUsergameLastGameText = -1, muiLeagueUsergamePlay = -1,
    muiLeagueUsergameSchedule = -1, muiLeagueUsergameTitle = -1, muiLeagueUsergameTable = -1,
    muiLeagueUsergameSaveGame = -1;

namespace {

// m is the brightness, swinging between about 0.5 and 1.0, and d its change per second, whose sign
// gives the direction.
struct _Pulse {
  float m = 0.5f, d = 0.5f;
};
_Pulse pulse;

constexpr _CompColour kOchre = kCompGold;
constexpr _CompColour kHeading{1, 0.498039f, 0.498039f};
constexpr _CompColour kTime{0, 0.498039f, 1};
constexpr _CompColour kWins{1, 0.498039f, 1};
constexpr _CompColour kBestOf{1, 0.498039f, 0};
constexpr _CompColour kResult{1, 0.627451f, 0.168627f};

enum {
  kYou = 491,
  kComputer = 64,
  kName = 280,
  kCountry = 80,
  kLevel = 229,
  kPiece = 319,
  kColour = 320,
  kPlayingTime = 331,
  kGames = 163,
  kPlayGame = 332,
  kScheduleText = 375,
  kTitleText = 224,
  kTableText = 443,
  kSaveGame = 374,
  kBlack = 31,
  kWhite = 485,
  kMatchOver = 219,
  kContinueLeague = 76,
  kResumeGame = 358,
  kStartGame = 431,
  kStart = 440,
  kGame = 441,
  kOneGame = 1,
  kBestOfText = 29,
  kGamesText = 30,
  kGameTypeColon = 172,
};

constexpr int kOrdinals = 1;  // string array of "First" .. "Tenth"
constexpr int kGerman = 1;

// The boxes of one player's panels; the user's at dx 0, the opponent's beside it.
struct _Panel {
  int pl_text, photo, first_name, last_name, country, level, colour, time, wins;
};
_Panel panel[2];

// The argument order differs from CompAddBox: colours and alignment come before bitmap and text
// size.
int Label(int x1, int y1, int x2, int y2, const char* text, _CompColour c0, _CompColour c1 = kCompWhite,
          int draw_type = MUI_DRAW_CENTRED, const char* bitmap = "bmp_none", int text_h = 10, int text_w = 6) {
  return CompAddBox(x1, y1, x2, y2, bitmap, text_h, text_w, c0, c1, text, nullptr, draw_type);
}

// Upper panel: frame, heading, photo frame, photo, then the Name, Country,
// Level and Piece Colour rows. The opponent's panel lies 274 units to the
// right, with its own heading rectangle.
void AddUpperPanel(int s) {
  const int dx = s ? 274 : 0;
  _Panel& p = panel[s];
  Label(54 + dx, 86, 313 + dx, 286, " ", kCompWhite, kCompWhite, MUI_DRAW_CENTRED, "bmp_back");
  p.pl_text = s ? Label(382, 92, 536, 124, LT(kComputer), kHeading, kCompWhite, MUI_DRAW_CENTRED, "bmp_none", 12, 7)
                : Label(108, 93, 262, 120, LT(kYou), kHeading, kCompWhite, MUI_DRAW_CENTRED, "bmp_none", 12, 7);
  Label(63 + dx, 138, 158 + dx, 271, " ", kCompWhite, kCompWhite, MUI_DRAW_CENTRED, "bmp_frame");
  p.photo = Label(68 + dx, 144, 153 + dx, 265, " ", kCompWhite);
  Label(174 + dx, 137, 219 + dx, 166, LT(kName), kOchre, kCompWhite, MUI_DRAW_RIGHT);
  p.first_name =
      Label(217 + dx, 137, 310 + dx, 149, "012345678901234", kCompGreen, kCompWhite, MUI_DRAW_LEFT, "bmp_none", 14, 6);
  p.last_name =
      Label(217 + dx, 153, 310 + dx, 165, "012345678901234", kCompGreen, kCompWhite, MUI_DRAW_LEFT, "bmp_none", 14, 6);
  Label(174 + dx, 171, 219 + dx, 200, LT(kCountry), kOchre, kCompWhite, MUI_DRAW_RIGHT);
  p.country = Label(217 + dx, 170, 310 + dx, 199, "unset", kCompGreen, kCompWhite, MUI_DRAW_LEFT, "bmp_none", 14, 6);
  Label(174 + dx, 207, 219 + dx, 236, LT(kLevel), kOchre, kCompWhite, MUI_DRAW_RIGHT);
  p.level = CompAddBox(222 + dx, 210, 310 + dx, 231, "bmp_none", 14, 6, kCompGreen, kCompWhite, "unset", nullptr,
                       MUI_DRAW_LEFT, MUI_TYPE_STATSBAR);
  MuiStatsbarSetValues(p.level, 0, 100, 70, 10, 80);
  // The opponent's label lies 273 units to the right, not the 274 of dx, so it has its own
  // coordinates.
  const int cx1 = s ? 446 : 173, cx2 = s ? 482 : 209;
  const int colour_text = Label(cx1, 243, cx2, 272, LT(kPiece), {0.74902f, 0.635294f, 0}, {0.74902f, 0.635294f, 0});
  MuiDoSetText(colour_text, 1, LT(kColour));
  Label(s ? 490 : 216, 248, s ? 493 : 220, 262, ":", {0.74902f, 0.635294f, 0}, {0.74902f, 0.635294f, 0},
        MUI_DRAW_RIGHT);
  p.colour = Label(217 + dx, 242, 310 + dx, 271, "unset", kCompGreen, kCompWhite, MUI_DRAW_LEFT, "bmp_none", 14, 6);
}

// Lower panel: frame, Playing Time, Games.
void AddLowerPanel(int s) {
  _Panel& p = panel[s];
  const int dx = s ? 274 : 0;
  Label(54 + dx, 294, 313 + dx, 383, " ", kCompWhite, kCompWhite, MUI_DRAW_CENTRED, "bmp_back");
  // The shift in x is 273 here, one less than dx.
  const int ax = s ? 375 : 102, ay = s ? 3 : 0;  // the opponent's rows lie 3 units lower
  Label(ax, 310 + ay, ax + 79, 337 + ay, LT(kPlayingTime), kOchre, {0.74902f, 0.635294f, 0}, MUI_DRAW_RIGHT);
  p.time = Label(ax + 90, 308 + ay, ax + 183, 337 + ay, "unset", kTime, kCompWhite, MUI_DRAW_LEFT, "bmp_none", 14, 6);
  Label(ax, 341 + ay, ax + 79, 368 + ay, LT(kGames), kOchre, {0.74902f, 0.635294f, 0}, MUI_DRAW_RIGHT);
  p.wins = Label(ax + 90, 342 + ay, ax + 160, 367 + ay, "0", kWins, kCompWhite, MUI_DRAW_LEFT, "bmp_none", 20, 20);
}

bool IsUser(int8_t entrant) { return lplayer[entrant].comp_num < 0; }

// The Play button's text before a game of an undecided match.
void SetStartText(const _LeagueMatch& m) {
  // The games won so far double as the zero-based index of the next ordinal: at 1 - 1, n is 2 and
  // picks "Third". The list ends with "Tenth" at index 9, so a larger n gets the plain text, as
  // does a match of a single game.
  const int n = m.wins[0] + m.wins[1];
  if (n > 9 || lvars.games_per_match == 1) {
    MuiSetText(muiLeagueUsergamePlay, LT(kStartGame));
    return;
  }
  const char* ordinal = ListString(kOrdinals, n);
  // A missing ordinal becomes an empty text, because %s must not be given null.
  if (!ordinal) ordinal = "";
  // German puts the ordinal first and the verb last, which the order of the separate texts below
  // can't express.
  if (LangGetCurrentLanguage() == kGerman)
    MuiSetTextPrintf(muiLeagueUsergamePlay, "%s Spiel starten", ordinal);
  else
    MuiSetTextPrintf(muiLeagueUsergamePlay, "%s %s %s", LT(kStart), ordinal, LT(kGame));
}

// The user's and the opponent's side of the match: the user is side B when A
// is a computer.
void Sides(const _LeagueMatch& m, int* user, int* opponent) {
  *user = IsUser(m.side_entrant[0]) || !IsUser(m.side_entrant[1]) ? 0 : 1;
  *opponent = 1 - *user;
}

// Without a last name the first name moves 7 units down, towards the middle of the two name lines.
// The normal place is set explicitly in the other case, because an earlier call may have moved the
// box.
void SetNames(int box_first, int box_last, const char* first, const char* last, int x1, int x2) {
  MuiSetText(box_first, first);
  MuiSetText(box_last, last);
  if (!last[0])
    MuiSetDimensions(box_first, x1, 144, x2, 156);
  else
    MuiSetDimensions(box_first, x1, 137, x2, 149);
}

}  // namespace

void DoCreateLeagueUsergameMuiBoxes() {
  muiLeagueUsergameBestOfText =
      Label(128, 55, 513, 78, "Best of N Games", kBestOf, kCompWhite, MUI_DRAW_CENTRED, "bmp_back", 12, 7);
  AddUpperPanel(0);
  AddUpperPanel(1);
  AddLowerPanel(0);
  AddLowerPanel(1);
  muiLeagueUsergameLastGameText = Label(152, 397, 487, 433, "012345678901234 Wins  55 - 55", kResult, kCompWhite,
                                        MUI_DRAW_CENTRED, "bmp_back2", 20, 10);
  muiLeagueUsergamePlay = CompAddBox(250, 441, 391, 472, "bmp_main", 10, 6, kCompWhite, kCompWhite, LT(kPlayGame),
                                     [](signed char c) { LeagueUsergamePlayCB(c); });
  muiLeagueUsergameSchedule = CompAddBox(3, 450, 88, 472, "bmp_option", 10, 6, kCompWhite, kCompWhite,
                                         LT(kScheduleText), [](signed char c) { LeagueUsergameScheduleCB(c); });
  muiLeagueUsergameTitle = Label(0, 0, 640, 24, LT(kTitleText), kCompWhite, kCompWhite, MUI_DRAW_CENTRED,
                                 "bmp_frame", 13, 15);
  muiLeagueUsergameTable = CompAddBox(3, 426, 88, 448, "bmp_option", 10, 6, kCompWhite, kCompWhite, LT(kTableText),
                                      [](signed char c) { LeagueUsergameTableCB(c); });
  muiLeagueUsergameSaveGame = CompAddBox(54, 55, 126, 78, "bmp_option", 10, 6, kCompWhite, kCompWhite, LT(kSaveGame),
                                         [](signed char c) { LeagueUsergameSaveGameCB(c); });

  // Copied after both panel functions have run, since the lower one supplies time and wins.
  muiLeagueUsergamePl1Text = panel[0].pl_text;
  muiLeagueUsergamePhoto1 = panel[0].photo;
  muiLeagueUsergameFirstName1 = panel[0].first_name;
  muiLeagueUsergameLastName1 = panel[0].last_name;
  muiLeagueUsergameCountry1 = panel[0].country;
  muiLeagueUsergameLevel1 = panel[0].level;
  muiLeagueUsergameColour1 = panel[0].colour;
  muiLeagueUsergameTime1 = panel[0].time;
  muiLeagueUsergameWins1 = panel[0].wins;
  muiLeagueUsergamePl2Text = panel[1].pl_text;
  muiLeagueUsergamePhoto2 = panel[1].photo;
  muiLeagueUsergameFirstName2 = panel[1].first_name;
  muiLeagueUsergameLastName2 = panel[1].last_name;
  muiLeagueUsergameCountry2 = panel[1].country;
  muiLeagueUsergameLevel2 = panel[1].level;
  muiLeagueUsergameColour2 = panel[1].colour;
  muiLeagueUsergameTime2 = panel[1].time;
  muiLeagueUsergameWins2 = panel[1].wins;
}

void CreateLeagueUsergameMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLeagueUsergameMuiBoxes();
}

void CreateLeagueUsergameMuiBoxesNoRemove() { DoCreateLeagueUsergameMuiBoxes(); }

// Makes the game's sides those of the current match, index for index, so the match's first entrant
// plays black. It sets players and game type without starting a game, so it can be called again
// while one is running, as Play does on resuming. Without a current match the previous players and
// game type stay.
void LeagueUsergameSetupMatch() {
  const _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m) return;
  for (int s = 0; s < 2; s++) {
    const _LeaguePlayer& p = lplayer[m->side_entrant[s]];
    if (p.comp_num < 0) {
      player_type[s] = PLAYER_TYPE_LOCAL;
      UserSetPlayerNames((char)s);
      continue;
    }
    // Negative values were handled above, so just the upper end needs a bound.
    const int c = std::min(p.comp_num, COMP_PLAYERS_NUM - 1);
    player_type[s] = PLAYER_TYPE_COMPUTER;
    CompPlayersSetComputerOpponent((signed char)s, c, options.computer_level);
    ReversiCopyName(player_first_name[s], comp_players[c].first_name, sizeof comp_players[c].first_name);
    ReversiCopyName(player_last_name[s], comp_players[c].last_name, sizeof comp_players[c].last_name);
  }
  game_type = GAME_TYPE_LEAGUE;
}

void LeagueUsergamePrepareToStartMatch() {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  ReversiNewGame(0, 1);
  LeagueUsergameSetupMatch();
  // Asked before the switch below, while the screen the user came from is still current.
  league_was_viewing_schedule = CompetitionsOnScreen(screen_league_schedule) ? 1 : 0;
  ComCall(seams->screens_goto, screen_league_usergame);
}

void LeagueUsergameLoadGame() { LeagueUsergameSetupMatch(); }

void LeagueUsergamePaused() {}

void LeagueUsergameStartingCB() {
  const char* colour_name[2] = {LT(kBlack), LT(kWhite)};
  // Cleared on entry and set again below just for a decided match, so an old value can't make Play
  // skip to the next match.
  league_user_game_over = 0;
  LeagueSortPlayers();
  LeagueUsergameSetupMatch();
  const _LeagueMatch* m = LeagueGetCurrentMatch();
  // With no current match the boxes keep the texts they were created with.
  if (!m) return;

  // Integer division gives the majority test: best of 3 has half 1 and is decided at 2 wins, best
  // of 4 has half 2 and needs 3, and a single game has half 0 and needs 1.
  const int half = lvars.games_per_match / 2;
  if (m->wins[0] > half || m->wins[1] > half) {
    MuiSetText(muiLeagueUsergameTitle, LT(kMatchOver));
    MuiSetText(muiLeagueUsergamePlay, LT(kContinueLeague));
    // Schedule and Table are hidden both here and while a game is under way, which leaves Play as
    // the way on.
    MuiShowButton(muiLeagueUsergameSchedule, 0);
    MuiShowButton(muiLeagueUsergameTable, 0);
    league_user_game_over = 1;
  } else if (game_in_progress) {
    MuiSetText(muiLeagueUsergamePlay, LT(kResumeGame));
    MuiShowButton(muiLeagueUsergameSchedule, 0);
    MuiShowButton(muiLeagueUsergameTable, 0);
  } else {
    SetStartText(*m);
  }

  // The last result stays visible between the games of a match, as long as game_over is set.
  if (game_over) {
    MuiShowButton(muiLeagueUsergameLastGameText, 1);
    MuiSetText(muiLeagueUsergameLastGameText, win_string);
  } else {
    MuiShowButton(muiLeagueUsergameLastGameText, 0);
  }
  // Active for a running and for a finished game, inactive when there is neither.
  MuiSetActiveState(muiLeagueUsergameSaveGame, game_in_progress || game_over ? 1 : 0);

  int user = 0, opp = 1;
  Sides(*m, &user, &opp);
  const _LeaguePlayer& you = lplayer[m->side_entrant[user]];
  const _LeaguePlayer& them = lplayer[m->side_entrant[opp]];
  // Keeps the index into comp_players valid even when the opponent is no computer and comp_num is
  // negative.
  const int c = std::clamp(them.comp_num, 0, COMP_PLAYERS_NUM - 1);
  // The x ranges must match the first-name boxes made by AddUpperPanel: 217 to 310, and 491 to 584
  // after its shift of 274.
  SetNames(muiLeagueUsergameFirstName1, muiLeagueUsergameLastName1, options.user.first_name, options.user.last_name,
           217, 310);
  SetNames(muiLeagueUsergameFirstName2, muiLeagueUsergameLastName2, comp_players[c].first_name,
           comp_players[c].last_name, 491, 584);
  if (you.comp_num >= 0) {
    // A match of two computers has no user side: both panels show computers.
    SetNames(muiLeagueUsergameFirstName1, muiLeagueUsergameLastName1,
             comp_players[std::min(you.comp_num, COMP_PLAYERS_NUM - 1)].first_name,
             comp_players[std::min(you.comp_num, COMP_PLAYERS_NUM - 1)].last_name, 217, 310);
  }

  // Passed unclamped, so that a negative comp_num still marks the user.
  CompSetEntrantPicture(muiLeagueUsergamePhoto2, them.comp_num);
  CompSetEntrantPicture(muiLeagueUsergamePhoto1, you.comp_num);

  // Times, colours and wins are kept by side. If the user is the second entrant, user is 1, and
  // the left panel shows game_time_str[1], the White text and wins[1].
  MuiSetText(muiLeagueUsergameTime1, game_time_str[user]);
  MuiSetText(muiLeagueUsergameTime2, game_time_str[opp]);

  // The user's level is stored per board type, and the clamp keeps that index within 0 to 9.
  const int bt = std::clamp<int>(options.board_type, 0, 9);
  PlayersControlSetLevel(muiLeagueUsergameLevel1, -1, options.user.levels[bt]);
  PlayersControlSetLevel(muiLeagueUsergameLevel2, -1, CompPlayersGetLevel(c, options.computer_level));

  char country[sizeof options.user.country];
  // At most 39 characters are read, so a country without a terminating zero still gives a
  // terminated text.
  std::snprintf(country, sizeof country, "%.39s", options.user.country);
  MuiSetText(muiLeagueUsergameCountry1, country);
  MuiSetText(muiLeagueUsergameCountry2, comp_players[c].country);

  char match[3 * MUI_TEXT_SIZE];
  if (lvars.games_per_match == 1)
    std::snprintf(match, sizeof match, "%s", LT(kOneGame));
  else
    std::snprintf(match, sizeof match, "%s %d %s", LT(kBestOfText), lvars.games_per_match, LT(kGamesText));
  MuiSetTextPrintf(muiLeagueUsergameBestOfText, "%s      %s %s", match, LT(kGameTypeColon), CompBoardTypeName(bt));

  MuiSetText(muiLeagueUsergameColour1, colour_name[user]);
  MuiSetText(muiLeagueUsergameColour2, colour_name[opp]);
  MuiSetTextPrintf(muiLeagueUsergameWins1, "%d", m->wins[user]);
  MuiSetTextPrintf(muiLeagueUsergameWins2, "%d", m->wins[opp]);
}

void LeagueUsergameTickCB() {
  // Starting at 0.5 and changing by 0.5 a second, the brightness takes one second to reach 1.0 and
  // another to return.
  pulse.m += pulse.d * n3d_per_second;
  // Testing the sign of d as well keeps a value that is still below 0.5 on the next frame from
  // turning the direction back again.
  if (pulse.d < 0 && pulse.m < 0.5f) pulse.d = -pulse.d;
  if (pulse.d > 0 && pulse.m >= 1.0f) pulse.d = -pulse.d;
  // A frame's step can carry m past 1.0, beyond a colour's full strength.
  pulse.m = std::min(pulse.m, 1.0f);
  // Green gets m and the other two components half of it, so the text swings between (0.25, 0.5,
  // 0.25) and (0.5, 1, 0.5).
  MuiSetTextColourFloat(muiLeagueUsergameLastGameText, pulse.m / 2, pulse.m, pulse.m / 2, 1, 1, 1);
}

void LeagueUsergameGetPulse(float* m, float* d) {
  *m = pulse.m;
  *d = pulse.d;
}

void LeagueUsergamePlayCB(char) {
  const _CompetitionsSeams* seams = CompetitionsGetSeams();
  if (league_user_game_over) {
    league_user_game_over = 0;
    // The league moves on before the schedule is positioned, so that the schedule opens on the
    // next game and not on the finished one.
    LeagueGotoNextGame();
    if (league_was_viewing_schedule) {
      LeagueScheduleEnsureViewingCurrentGame();
      ComCall(seams->screens_goto, screen_league_schedule);
    } else {
      ComCall(seams->screens_goto, screen_league_table);
    }
    return;
  }
  // A running game keeps its board, which is what makes this a resume; otherwise a fresh one is
  // set up.
  if (!game_in_progress) ReversiNewGame(0, 1);
  // Repeated for a resumed game too, so the present options.computer_level is handed over again.
  LeagueUsergameSetupMatch();
  GameBeginGame();
}

void LeagueUsergameTableCB(char) {
  // Leaving this way changes where Play would lead; LeagueUsergamePrepareToStartMatch sets the
  // value again when it next opens the screen.
  league_was_viewing_schedule = 0;
  ComCall(CompetitionsGetSeams()->screens_goto, screen_league_table);
}

void LeagueUsergameScheduleCB(char) {
  league_was_viewing_schedule = 1;
  LeagueScheduleEnsureViewingCurrentGame();
  ComCall(CompetitionsGetSeams()->screens_goto, screen_league_schedule);
}

void LeagueUsergameSaveGameCB(char) { MiscSaveCurrentGame(0); }
