// The league schedule screen.
//
// State: the box ids.
#include "competitions/league_schedule_screen.h"

#include "competitions/comp_boxes.h"
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "competitions/league_table_screen.h"
#include "competitions/league_usergame_screen.h"
#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_text.h"
#include "game/options.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_checkbox.h"
#include "screens/screens.h"

#include <initializer_list>

int muiLeagueSchedulePlay = -1;
int muiLeagueScheduleRow1 = -1, muiLeagueScheduleMainBox = -1, muiLeagueScheduleNextScreen = -1,
    muiLeagueSchedulePlayer1Name1 = -1, muiLeagueSchedulePlayer1Games1 = -1, muiLeagueSchedulePlayer2Name1 = -1,
    muiLeagueSchedulePlayer2Games1 = -1, muiLeagueSchedulePlayer1Flag1 = -1, muiLeagueSchedulePlayer2Flag1 = -1,
    muiLeagueScheduleTable = -1, muiLeagueScheduleTitle = -1, muiLeagueSchedulePrevScreen = -1,
    muiLeagueScheduleCurGameText = -1, muiLeagueScheduleCurGameView = -1, muiLeagueScheduleCurGameStatus = -1,
    muiLeagueScheduleSimulate = -1, muiLeagueScheduleAnims = -1, muiLeagueScheduleSound = -1;

namespace {

// Equals the height of a row's background, 58 to 104, so each row starts where the one above it
// ends.
constexpr int kRowHeight = 46;
// The first check is of the page already set and the other 99 start from match 0, so the search
// reaches matches 0 to 791.
constexpr int kMaxChecks = 100;  // of the search for the current match's page

constexpr _CompColour kPageButtonBack{0, 0, 0.498039f};
constexpr _CompColour kHeading{1, 0.847059f, 0};
constexpr _CompColour kColourName{1, 0.498039f, 1};
constexpr _CompColour kWinner{1, 1, 0};
constexpr _CompColour kLoser{1, 0.498f, 0.498f};
constexpr _CompColour kCurrent{0.298f, 0.8f, 0.298f};
constexpr _CompColour kComing{0.8f, 0.8f, 0.8f};

// Text numbers for LT(), not values with a meaning of their own.
enum {
  kPlayMatch = 333,
  kTableText = 443,
  kTitleText = 221,
  kCurrentGame = 111,
  kPlayer1 = 327,
  kResult = 356,
  kPlayer2 = 328,
  kBlack = 31,
  kWhite = 485,
  kSimulate = 408,
  kAnimations = 8,
  kSound = 420,
};

// Eight boxes of one column, row k at y + 46 k; returns the first id.
int AddColumn(int x1, int y1, int x2, int y2, const char* bitmap, const char* text) {
  int first = -1;
  for (int k = 0; k < LEAGUE_SCHEDULE_PAGE; k++) {
    const int id = CompAddBox(x1, y1 + kRowHeight * k, x2, y2 + kRowHeight * k, bitmap, 10, 6, kCompWhite, kCompWhite,
                              text);
    // The other ids are reached by adding k, which relies on consecutive ids; adding another box
    // inside this loop would break that.
    if (k == 0) first = id;
  }
  return first;
}

// The size defaults are height first and then width, the order CompAddBox takes them in. Only the
// first colour can be chosen.
int AddLabel(int x1, int y1, int x2, int y2, const char* bitmap, const char* text, _CompColour c0 = kCompWhite,
             int text_h = 10, int text_w = 6) {
  return CompAddBox(x1, y1, x2, y2, bitmap, text_h, text_w, c0, kCompWhite, text);
}

// cb may be null, as for Animations and Sound, where the bound profile variable alone carries the
// state.
int AddCheckbox(int x1, int y1, int x2, int y2, int text, MuiBoxCallback cb) {
  const int id = CompAddBox(x1, y1, x2, y2, "bmp_option", 10, 6, kCompWhite, kCompWhite, LT(text), cb, MUI_DRAW_LEFT,
                            MUI_TYPE_CHECKBOX);
  MuiSetArrowsState(id, MUI_ARROW_NONE, MUI_ARROW_NONE);
  MuiSetTabstop(id, 1);
  return id;
}

// Takes the row's seven boxes together, so that no flag or score is left behind on a hidden row. A
// new column has to be added to this list.
void ShowRow(int k, char show) {
  for (int first : {muiLeagueScheduleRow1, muiLeagueSchedulePlayer1Name1, muiLeagueSchedulePlayer2Name1,
                    muiLeagueSchedulePlayer1Games1, muiLeagueSchedulePlayer2Games1, muiLeagueSchedulePlayer1Flag1,
                    muiLeagueSchedulePlayer2Flag1})
    MuiShowButton(first + k, show);
}

// The upper end is exclusive: a top of 8 covers matches 8 to 15.
bool OnPage(int top) { return top <= lvars.current_match && lvars.current_match < top + LEAGUE_SCHEDULE_PAGE; }

}  // namespace

// Player 2's columns mirror player 1's, giving flag, name, games, games, name, flag, so the two
// scores stand side by side at x 141 and 172.
void DoCreateLeagueScheduleMuiBoxes() {
  muiLeagueScheduleRow1 = AddColumn(5, 58, 325, 104, "bmp_back", nullptr);
  muiLeagueScheduleMainBox = AddLabel(5, 35, 325, 58, "bmp_back", nullptr);
  muiLeagueScheduleNextScreen = CompAddBox(168, 425, 190, 445, "bmp_option", 10, 6, kCompWhite, kPageButtonBack, ">",
                                           [](signed char c) { LeagueScheduleNextScreenCB(c); });
  muiLeagueSchedulePlayer1Name1 = AddColumn(39, 60, 135, 98, "bmp_none", "name unset");
  muiLeagueSchedulePlayer1Games1 = AddColumn(141, 60, 158, 98, "bmp_none", "0");
  muiLeagueSchedulePlayer2Name1 = AddColumn(194, 60, 290, 98, "bmp_none", "unset");
  muiLeagueSchedulePlayer2Games1 = AddColumn(172, 60, 189, 98, "bmp_none", "0");
  muiLeagueSchedulePlayer1Flag1 = AddColumn(12, 60, 40, 98, "bmp_none", " ");
  muiLeagueSchedulePlayer2Flag1 = AddColumn(289, 60, 317, 98, "bmp_none", " ");
  muiLeagueSchedulePlay = CompAddBox(266, 443, 373, 472, "bmp_main", 11, 7, kCompWhite, kCompWhite, LT(kPlayMatch),
                                     [](signed char c) { LeagueSchedulePlayCB(c); });
  muiLeagueScheduleTable = CompAddBox(3, 450, 88, 472, "bmp_option", 10, 6, kCompWhite, kCompWhite, LT(kTableText),
                                      [](signed char c) { LeagueScheduleTableCB(c); });
  muiLeagueScheduleTitle = AddLabel(0, 0, 640, 24, "bmp_frame", LT(kTitleText), kCompWhite, 13, 15);
  muiLeagueSchedulePrevScreen = CompAddBox(144, 425, 166, 445, "bmp_option", 10, 6, kCompWhite, kPageButtonBack, "<",
                                           [](signed char c) { LeagueSchedulePrevScreenCB(c); });
  muiLeagueScheduleCurGameText = AddLabel(335, 43, 629, 58, "bmp_back2", LT(kCurrentGame), kHeading);
  muiLeagueScheduleCurGameView = AddLabel(335, 58, 629, 378, "bmp_none", nullptr);
  muiLeagueScheduleCurGameStatus = AddLabel(335, 378, 629, 403, "bmp_none", nullptr);
  // From here to the White heading the boxes are fixed, so their ids are dropped. The first three
  // strips edge the live view on the left, the right and the bottom.
  AddLabel(331, 43, 335, 403, "bmp_back2", nullptr);
  AddLabel(629, 43, 633, 403, "bmp_back2", nullptr);
  AddLabel(330, 402, 632, 407, "bmp_back2", nullptr);
  AddLabel(10, 51, 320, 54, "bmp_option", nullptr);
  AddLabel(14, 37, 134, 52, "bmp_none", LT(kPlayer1), kHeading);
  AddLabel(143, 37, 188, 52, "bmp_none", LT(kResult), kHeading);
  AddLabel(197, 37, 317, 52, "bmp_none", LT(kPlayer2), kHeading);
  AddLabel(336, 46, 358, 55, "bmp_none", LT(kBlack), kColourName, 7, 5);
  AddLabel(605, 46, 627, 55, "bmp_none", LT(kWhite), kColourName, 7, 5);
  // Alone of the three in having a callback, because a change here also concerns the Animations
  // and Sound boxes.
  muiLeagueScheduleSimulate =
      AddCheckbox(331, 408, 451, 424, kSimulate, [](signed char c) { LeagueScheduleSimulateCB(c); });
  muiLeagueScheduleAnims = AddCheckbox(454, 408, 542, 424, kAnimations, nullptr);
  muiLeagueScheduleSound = AddCheckbox(544, 408, 632, 424, kSound, nullptr);
}

void CreateLeagueScheduleMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLeagueScheduleMuiBoxes();
}

void CreateLeagueScheduleMuiBoxesNoRemove() { DoCreateLeagueScheduleMuiBoxes(); }

void LeagueScheduleStartingCB() {
  // Sorting only writes each entrant's position and moves nothing in lplayer, so the entrant
  // indices held in lmatch stay valid.
  LeagueSortPlayers();
  MuiCheckboxRegisterCharVariable(muiLeagueScheduleSimulate, reinterpret_cast<char*>(&options.league_simulate), 0);
  MuiCheckboxRegisterCharVariable(muiLeagueScheduleAnims, reinterpret_cast<char*>(&options.league_anims), 0);
  MuiCheckboxRegisterCharVariable(muiLeagueScheduleSound, reinterpret_cast<char*>(&options.league_sound), 0);
  // Needs the boxes of this screen, as both viewports are taken from their ids.
  LeagueScheduleUpdateViewport();
  LeagueScheduleUpdateCB();
}

void LeagueScheduleTickCB() { LeagueTick(); }

void LeagueScheduleUpdateCB() {
  // A negative count is read as 0, which makes the entrant tests below fail and hides the rows.
  const int num_players = lvars.num_players < 0 ? 0 : lvars.num_players;
  for (int k = 0; k < LEAGUE_SCHEDULE_PAGE; k++) {
    const int games_a = muiLeagueSchedulePlayer1Games1 + k, games_b = muiLeagueSchedulePlayer2Games1 + k;
    const int name_a = muiLeagueSchedulePlayer1Name1 + k, name_b = muiLeagueSchedulePlayer2Name1 + k;
    // Only the current match colours its scores. Without this reset they would stay green once the
    // league moved on to the next match. The names need none, since each branch below colours
    // both.
    CompSetColour(games_a, kCompWhite);
    CompSetColour(games_b, kCompWhite);
    const int r = lvars.schedule_top + k;
    // Rows past the league's matches (or of a page before the first) stay hidden.
    const bool valid = r >= 0 && r < lvars.num_matches && r < LEAGUE_MAX_MATCHES &&
                       lmatch[r].side_entrant[0] >= 0 && lmatch[r].side_entrant[0] < num_players &&
                       lmatch[r].side_entrant[1] >= 0 && lmatch[r].side_entrant[1] < num_players;
    if (!valid) {
      ShowRow(k, 0);
      continue;
    }
    ShowRow(k, 1);
    const _LeagueMatch& m = lmatch[r];
    const _LeaguePlayer& a = lplayer[m.side_entrant[0]];
    const _LeaguePlayer& b = lplayer[m.side_entrant[1]];
    MuiSetText(name_a, CompEntrantName(a));
    MuiSetText(name_b, CompEntrantName(b));
    CompSetEntrantPicture(muiLeagueSchedulePlayer1Flag1 + k, a.comp_num);
    CompSetEntrantPicture(muiLeagueSchedulePlayer2Flag1 + k, b.comp_num);
    // Matches are played in index order, so a lower index than the current one means a finished
    // match.
    if (r < lvars.current_match) {
      // With wins of 3 and 1, name_a gets the winner's colour and name_b the loser's.
      const bool a_won = m.wins[0] > m.wins[1];
      CompSetColour(a_won ? name_a : name_b, kWinner);
      CompSetColour(a_won ? name_b : name_a, kLoser);
      MuiSetTextPrintf(games_a, "%d", m.wins[0]);
      MuiSetTextPrintf(games_b, "%d", m.wins[1]);
      // Set again in each branch, because the same box may have shown the current match's frame at
      // the last refresh.
      MuiSetBitmap(muiLeagueScheduleRow1 + k, "bmp_back");
    } else if (r == lvars.current_match) {
      for (int id : {name_a, name_b, games_a, games_b}) CompSetColour(id, kCurrent);
      MuiSetTextPrintf(games_a, "%d", m.wins[0]);
      MuiSetTextPrintf(games_b, "%d", m.wins[1]);
      MuiSetBitmap(muiLeagueScheduleRow1 + k, "bmp_frame");
    } else {
      CompSetColour(name_a, kComing);
      CompSetColour(name_b, kComing);
      // A dash tells a match still to come from one in which a player has won 0 games.
      MuiSetText(games_a, "-");
      MuiSetText(games_b, "-");
      MuiSetBitmap(muiLeagueScheduleRow1 + k, "bmp_back");
    }
  }
  LeagueTableSetCurGameStr(muiLeagueScheduleCurGameText);
  LeagueCheckUserPlayButton(muiLeagueSchedulePlay);

  const int top = lvars.schedule_top;
  // Everything fits on one page, so neither button has anywhere to go.
  if (lvars.num_matches <= LEAGUE_SCHEDULE_PAGE) {
    MuiSetActiveState(muiLeagueSchedulePrevScreen, 0);
    MuiSetActiveState(muiLeagueScheduleNextScreen, 0);
  } else if (top < LEAGUE_SCHEDULE_PAGE) {
    MuiSetActiveState(muiLeagueSchedulePrevScreen, 0);
    MuiSetActiveState(muiLeagueScheduleNextScreen, 1);
  } else {
    MuiSetActiveState(muiLeagueSchedulePrevScreen, 1);
    MuiSetActiveState(muiLeagueScheduleNextScreen, lvars.num_matches > top + LEAGUE_SCHEDULE_PAGE ? 1 : 0);
  }
}

void LeagueScheduleUpdateViewport() {
  // Both viewports are taken from their boxes before the heights are added, so the sum starts from
  // the box's height on each call.
  CompBoxViewport(muiLeagueScheduleCurGameStatus, &league_status_viewport);
  CompBoxViewport(muiLeagueScheduleCurGameView, &league_viewport);
  // The live view goes on under the status strip, down to its lower edge.
  league_viewport.h += league_status_viewport.h;
}

void LeagueScheduleEnsureViewingCurrentGame() {
  // With no current match left to find, the page being viewed is kept.
  if (lvars.current_match >= lvars.num_matches) return;
  // For current match 19 and a top of 8, the tops tried are 8, 0, 8 and 16, and the last holds it.
  for (int failed = 0;; failed++) {
    if (OnPage(lvars.schedule_top)) return;
    // Ends a search that cannot succeed, such as one for a negative current match, which no page
    // from 0 upwards holds.
    if (failed + 1 >= kMaxChecks) {
      DebugError("LeagueScheduleEnsureViewingCurrentGame", "Got Caught");
      lvars.schedule_top = 0;
      return;
    }
    // The first miss restarts at 0, since the old top may lie past the match; later misses step
    // forward a page at a time.
    lvars.schedule_top = failed == 0 ? 0 : lvars.schedule_top + LEAGUE_SCHEDULE_PAGE;
  }
}

void LeagueSchedulePrevScreenCB(char) {
  // Moves only when a full page lies before the top, so this step cannot take the top below 0.
  if (lvars.schedule_top > LEAGUE_SCHEDULE_PAGE - 1) lvars.schedule_top -= LEAGUE_SCHEDULE_PAGE;
  LeagueScheduleUpdateCB();
}

void LeagueScheduleNextScreenCB(char) {
  // Moves only if a match exists past this page: with 28 matches a top of 16 becomes 24, and 24
  // stays.
  if (lvars.schedule_top + LEAGUE_SCHEDULE_PAGE < lvars.num_matches) lvars.schedule_top += LEAGUE_SCHEDULE_PAGE;
  LeagueScheduleUpdateCB();
}

// Whether the button can be used is left to LeagueCheckUserPlayButton, called at each refresh.
void LeagueSchedulePlayCB(char) { LeagueUsergamePrepareToStartMatch(); }

void LeagueScheduleSimulateCB(char state) {
  // The handler gets this screen's own box ids, so it acts on these two check boxes.
  LeagueTableHandleSimulateCheck(state, muiLeagueScheduleAnims, muiLeagueScheduleSound);
}

// Leaves lvars.schedule_top untouched, so leaving by this button does not itself reset the page.
void LeagueScheduleTableCB(char) { ComCall(CompetitionsGetSeams()->screens_goto, screen_league_table); }
