// The league table screen, the current-game line, the Simulate check box and
// the cup.
//
// State: the box ids, num_in_table, league_cup_loaded, cup_rot.
#include "competitions/league_table_screen.h"

#include "competitions/comp_boxes.h"
#include "competitions/competitions_seams.h"
#include "competitions/league.h"
#include "competitions/league_schedule_screen.h"
#include "competitions/league_usergame_screen.h"
#include "core/com_calls.h"
#include "core/com_frame_clock.h"
#include "core/com_text.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "graphics/com_gl_misc.h"
#include "graphics/xfile/com_gl_xfile.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_checkbox.h"
#include "screens/screens.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

// Shows the league's standings and current game, and lets the user play, simulate or switch to the
// schedule. Rows stand for ranking places, not entrants: an update sorts first and then looks up
// who holds a place. Once the boxes exist, the starting callback binds the check boxes, sets the
// viewports and fixes the row count that later updates rely on. Writing the current-game line also
// sets up the two game sides when a user plays or the league has a winner. The cup model is loaded
// on the first render after the user has won.
int muiLeagueTablePlay = -1;
int num_in_table = 0;
uint8_t league_cup_loaded = 0;
float cup_rot = 0;

int muiLeagueTableRow1 = -1, muiLeagueTableFlagFrame1 = -1, muiLeagueTableFlag1 = -1, muiLeagueTableName1 = -1,
    muiLeagueTablePlayed1 = -1, muiLeagueTableWon1 = -1, muiLeagueTableLost1 = -1, muiLeagueTableSchedule = -1,
    muiLeagueTableTitle = -1, muiLeagueTableCurGameText = -1, muiLeagueTableCurGameView = -1,
    muiLeagueTableCurGameStatus = -1, muiLeagueTableSimulate = -1, muiLeagueTableAnims = -1,
    muiLeagueTableSound = -1;

namespace {

// Equals the height of a row box, 58 to 104, so rows touch: row 1 spans 104 to 150 and row 7 ends
// at 426.
constexpr int kRowHeight = 46;

constexpr _CompColour kHeading{1, 0.847059f, 0};
constexpr _CompColour kColourName{1, 0.498039f, 1};
constexpr _CompColour kTop{1, 0.847f, 0};
constexpr _CompColour kUser{1, 0.2f, 0.2f};
constexpr _CompColour kFinishedOther{0.863f, 0.863f, 0.863f};
constexpr _CompColour kPlaying{1, 0.498f, 1};
constexpr _CompColour kRunningOther{0.498f, 1, 0.498f};

constexpr _ComMaterial kCupMaterial = {
    {0.24725f, 0.1995f, 0.0745f, 1}, {0.75164f, 0.60648f, 0.22648f, 1}, {0.628281f, 0.555802f, 0.366065f, 1},
    51.2f, {0, 0, 0, 0}, 0};
constexpr int kCupGoldParts = 4;

enum {
  kPlayer = 326,
  kPlayed = 325,
  kWon = 489,
  kLost = 237,
  kPlayMatch = 333,
  kScheduleText = 375,
  kTitleText = 223,
  kName = 279,
  kBlack = 31,
  kWhite = 485,
  kSimulate = 408,
  kAnimations = 8,
  kSound = 420,
  kHasWon = 282,
};

int AddLabel(int x1, int y1, int x2, int y2, const char* bitmap, const char* text, _CompColour c0 = kCompWhite,
             int text_h = 10, int text_w = 6, int draw_type = MUI_DRAW_CENTRED) {
  return CompAddBox(x1, y1, x2, y2, bitmap, text_h, text_w, c0, kCompWhite, text, nullptr, draw_type);
}

// Eight boxes of one column (text size 8 by 8), row k at y + 46 k; returns the
// first id. first_text is row 0's text, text the others'.
int AddColumn(int x1, int y1, int x2, int y2, const char* bitmap, int draw_type, const char* first_text,
              const char* text) {
  int first = -1;
  // The row count here is LEAGUE_SCHEDULE_PAGE, while the table hides surplus rows up to
  // LEAGUE_MAX_ENTRANTS. The two must agree, or first + k would reach into the next column's
  // boxes.
  for (int k = 0; k < LEAGUE_SCHEDULE_PAGE; k++) {
    const int id = AddLabel(x1, y1 + kRowHeight * k, x2, y2 + kRowHeight * k, bitmap, k ? text : first_text,
                            kCompWhite, 8, 8, draw_type);
    if (k == 0) first = id;
  }
  return first;
}

// A null cb suits a box whose tick needs no action beyond the variable registered in
// LeagueTableStartingCB.
int AddCheckbox(int x1, int y1, int x2, int y2, int text, MuiBoxCallback cb) {
  const int id = CompAddBox(x1, y1, x2, y2, "bmp_option", 10, 6, kCompWhite, kCompWhite, LT(text), cb, MUI_DRAW_LEFT,
                            MUI_TYPE_CHECKBOX);
  MuiSetArrowsState(id, MUI_ARROW_NONE, MUI_ARROW_NONE);
  MuiSetTabstop(id, 1);
  return id;
}

// Bounds the loops over lplayer even when lvars holds a negative or too large count.
int NumEntrants() { return std::clamp(lvars.num_players, 0, LEAGUE_MAX_PLAYERS); }

// The entrant at table place p, or -1.
int EntrantAt(int p) {
  // Places count from 0. Callers sort first, so that position is up to date; if two entrants
  // shared a place, the one with the lower index would be found.
  for (int i = 0; i < NumEntrants(); i++)
    if (lplayer[i].position == p) return i;
  return -1;
}

// current_match counts from 0, so in a league of 28 matches 27 is the last to play and 28 means
// finished. A league without matches is finished at once, as 0 >= 0.
bool Finished() { return lvars.current_match >= lvars.num_matches; }

// Copies a name into one of the game's 15-byte name slots.
void CopyName(char* slot, const char* name) { std::snprintf(slot, 15, "%.14s", name); }

void DrawCup() {
  // With the depth buffer cleared, the cup isn't hidden by what has been drawn before it.
  ComGlMiscClearDepthBuffer();
  // 15 degrees a second whatever the frame rate: a frame of 0.02 s adds 0.3 degrees, and a full
  // turn takes 24 s.
  cup_rot += 15.0f * n3d_per_second;
  // The transforms below accumulate, so they must start from the identity.
  ComGlMiscMultTransformMatrixResetToIdentity(0);
  ComGlMiscMultTransformMatrixPos(3.2f, -0.6f, 1.0f, 0);
  ComGlMiscMultTransformMatrixRotZ(0.13f, 0);
  ComGlMiscMultTransformMatrixRotX(0.8f, 0);
  // cup_rot is in degrees and the rotation takes radians, hence the factor pi / 180. The fixed
  // tilts above are radians already, 0.8 being about 46 degrees.
  ComGlMiscMultTransformMatrixRotY(cup_rot * 0.017453292f, 0);
  ComGlXfileRender(LEAGUE_CUP_MODEL);
}

}  // namespace

void DoCreateLeagueTableMuiBoxes() {
  AddLabel(5, 39, 325, 59, "bmp_back", nullptr, kCompWhite, 8, 8);
  AddLabel(3, 55, 328, 58, "bmp_option", nullptr, kCompWhite, 8, 8);
  AddLabel(16, 41, 51, 56, "bmp_none", LT(kPlayer), kHeading);
  muiLeagueTableRow1 = AddColumn(5, 58, 325, 104, "bmp_back", MUI_DRAW_CENTRED, nullptr, nullptr);
  muiLeagueTableFlagFrame1 = AddColumn(13, 60, 49, 102, "bmp_back2", MUI_DRAW_LEFT, " ", " ");
  muiLeagueTableFlag1 = AddColumn(15, 61, 47, 101, "bmp_none", MUI_DRAW_LEFT, " ", " ");
  muiLeagueTableName1 = AddColumn(50, 62, 188, 100, "bmp_none", MUI_DRAW_LEFT, "012345678901234", LT(kName));
  AddLabel(198, 41, 233, 56, "bmp_none", LT(kPlayed), kHeading);
  muiLeagueTablePlayed1 = AddColumn(200, 62, 230, 100, "bmp_none", MUI_DRAW_CENTRED, "0", "0");
  AddLabel(283, 41, 316, 56, "bmp_none", LT(kWon), kHeading);
  muiLeagueTableWon1 = AddColumn(286, 62, 316, 100, "bmp_none", MUI_DRAW_CENTRED, "0", "0");
  AddLabel(241, 41, 276, 56, "bmp_none", LT(kLost), kHeading);
  muiLeagueTableLost1 = AddColumn(244, 62, 274, 100, "bmp_none", MUI_DRAW_CENTRED, "0", "0");
  muiLeagueTablePlay = CompAddBox(266, 443, 373, 472, "bmp_main", 11, 7, kCompWhite, kCompWhite, LT(kPlayMatch),
                                  [](signed char c) { LeagueTablePlayCB(c); });
  muiLeagueTableSchedule = CompAddBox(3, 450, 88, 472, "bmp_option", 10, 6, kCompWhite, kCompWhite,
                                      LT(kScheduleText), [](signed char c) { LeagueTableScheduleCB(c); });
  muiLeagueTableTitle = AddLabel(0, 0, 640, 24, "bmp_frame", LT(kTitleText), kCompWhite, 13, 15);
  muiLeagueTableCurGameText =
      AddLabel(335, 43, 629, 58, "bmp_back2", "012345678901234  2 - 2  012345678901234", kHeading);
  muiLeagueTableCurGameView = AddLabel(335, 58, 629, 378, "bmp_none", nullptr, kCompWhite, 8, 8);
  muiLeagueTableCurGameStatus = AddLabel(335, 378, 629, 403, "bmp_none", nullptr);
  AddLabel(331, 43, 335, 403, "bmp_back2", nullptr);
  AddLabel(629, 43, 633, 403, "bmp_back2", nullptr);
  AddLabel(331, 402, 633, 407, "bmp_back2", nullptr);
  // Simulate alone gets a callback, as its tick also disables the other two boxes and may end the
  // running game.
  muiLeagueTableSimulate = AddCheckbox(331, 408, 451, 424, kSimulate, [](signed char c) { LeagueTableSimulateCB(c); });
  muiLeagueTableAnims = AddCheckbox(454, 408, 542, 424, kAnimations, nullptr);
  muiLeagueTableSound = AddCheckbox(544, 408, 632, 424, kSound, nullptr);
  AddLabel(336, 46, 358, 55, "bmp_none", LT(kBlack), kColourName, 7, 5);
  AddLabel(605, 46, 627, 55, "bmp_none", LT(kWhite), kColourName, 7, 5);
}

void CreateLeagueTableMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateLeagueTableMuiBoxes();
}

void CreateLeagueTableMuiBoxesNoRemove() { DoCreateLeagueTableMuiBoxes(); }

void LeagueTableStartingCB() {
  LeagueSortPlayers();
  // The variables are registered as char, so the cast holds just for option fields one byte wide.
  MuiCheckboxRegisterCharVariable(muiLeagueTableSimulate, reinterpret_cast<char*>(&options.league_simulate), 0);
  MuiCheckboxRegisterCharVariable(muiLeagueTableAnims, reinterpret_cast<char*>(&options.league_anims), 0);
  MuiCheckboxRegisterCharVariable(muiLeagueTableSound, reinterpret_cast<char*>(&options.league_sound), 0);
  LeagueTableUpdateViewport();
  num_in_table = std::min(NumEntrants(), LEAGUE_MAX_ENTRANTS);
  // With 6 entrants, rows 6 and 7 lose their seven boxes each. Updates don't show them again, so a
  // larger number of entrants needs the boxes created anew.
  for (int k = num_in_table; k < LEAGUE_MAX_ENTRANTS; k++)
    for (int first : {muiLeagueTableFlag1, muiLeagueTableFlagFrame1, muiLeagueTableName1, muiLeagueTablePlayed1,
                      muiLeagueTableWon1, muiLeagueTableLost1, muiLeagueTableRow1})
      MuiShowButton(first + k, 0);
  LeagueTableUpdateCB();
}

void LeagueTableTickCB() { LeagueTick(); }

void LeagueTableUpdateCB() {
  LeagueSortPlayers();
  // Null when there is no current match; no row is then marked as playing.
  const _LeagueMatch* current = LeagueGetCurrentMatch();
  const bool finished = Finished();
  for (int p = 0; p < num_in_table; p++) {
    const int e = EntrantAt(p);
    if (e < 0) continue;
    const _LeaguePlayer& pl = lplayer[e];
    // A negative comp_num marks a user rather than a computer player.
    const bool user = pl.comp_num < 0;
    const bool playing = current && (current->side_entrant[0] == e || current->side_entrant[1] == e);
    _CompColour c = kRunningOther;
    const char* frame = "bmp_back";
    // The order of the tests matters. In a finished league first place gets kTop even if the user
    // holds it. While the league runs, being in the current match outranks being the user, so a
    // user at play shows kPlaying and the framed row.
    if (finished)
      c = p == 0 ? kTop : user ? kUser : kFinishedOther;
    else if (playing) {
      c = kPlaying;
      frame = "bmp_frame";
    } else if (user)
      c = kUser;
    for (int first : {muiLeagueTableName1, muiLeagueTablePlayed1, muiLeagueTableWon1, muiLeagueTableLost1})
      CompSetColour(first + p, c);
    // Written on each update, so a row whose entrant is no longer playing returns to the plain
    // bitmap.
    MuiSetBitmap(muiLeagueTableRow1 + p, frame);
    MuiSetText(muiLeagueTableName1 + p, CompEntrantName(pl));
    MuiSetTextPrintf(muiLeagueTablePlayed1 + p, "%d", pl.played);
    MuiSetTextPrintf(muiLeagueTableWon1 + p, "%d", pl.won);
    MuiSetTextPrintf(muiLeagueTableLost1 + p, "%d", pl.lost);
    CompSetEntrantPicture(muiLeagueTableFlag1 + p, pl.comp_num);
  }
  LeagueTableSetCurGameStr(muiLeagueTableCurGameText);
  LeagueCheckUserPlayButton(muiLeagueTablePlay);
}

void LeagueTableUpdateViewport() {
  CompBoxViewport(muiLeagueTableCurGameView, &league_viewport);
  CompBoxViewport(muiLeagueTableCurGameStatus, &league_status_viewport);
}

// Besides writing the text this can change the game's sides. In a finished league both become the
// winner, in a match with a user LeagueUsergameSetupMatch assigns them, and a match between two
// computers leaves them untouched here.
void LeagueTableSetCurGameStr(int box) {
  if (Finished()) {
    // Without a winner (a league of no entrants) the line stays empty.
    if (league_winner < 0 || league_winner >= NumEntrants()) {
      MuiSetText(box, "");
      return;
    }
    const _LeaguePlayer& w = lplayer[league_winner];
    MuiSetTextPrintf(box, "%s %s", CompEntrantName(w), LT(kHasWon));
    for (int s = 0; s < 2; s++) {
      CopyName(player_first_name[s], w.first_name);
      CopyName(player_last_name[s], w.last_name);
      // A user, or a comp_num beyond the player list, becomes a local player, so the list isn't
      // indexed out of range.
      if (w.comp_num >= 0 && w.comp_num < COMP_PLAYERS_NUM) {
        player_type[s] = PLAYER_TYPE_COMPUTER;
        CompPlayersSetComputerOpponent((signed char)s, w.comp_num, options.computer_level);
      } else {
        player_type[s] = PLAYER_TYPE_LOCAL;
      }
    }
    return;
  }
  const _LeagueMatch* m = LeagueGetCurrentMatch();
  if (!m) {
    MuiSetText(box, "");
    return;
  }
  const _LeaguePlayer& a = lplayer[m->side_entrant[0]];
  const _LeaguePlayer& b = lplayer[m->side_entrant[1]];
  MuiSetTextPrintf(box, "%s  %d - %d  %s", CompEntrantName(a), m->wins[0], m->wins[1], CompEntrantName(b));
  if (a.comp_num < 0 || b.comp_num < 0) LeagueUsergameSetupMatch();
}

void LeagueTableHandleSimulateCheck(char state, int anims_box, int sound_box) {
  MuiSetActiveState(anims_box, state ? 0 : 1);
  MuiSetActiveState(sound_box, state ? 0 : 1);
  // Without a game in progress there is nothing to decide, and unticking just makes the other two
  // boxes active again.
  if (!state || !game_in_progress) return;
  // Ended before the result is simulated, so the game no longer counts as running while
  // LeagueSimulateCurrentGame works.
  game_in_progress = 0;
  LeagueSimulateCurrentGame();
}

// A reset draws nothing; it just forgets the load state, so that a later render loads the model
// again.
void LeagueTableRender(char reset) {
  if (reset) {
    league_cup_loaded = 0;
    return;
  }
  if (!user_won_league) return;
  if (league_cup_loaded == 0) {
    const _XfileConvert2 convert = {};
    if (!ComGlXfileLoadFromFile(nullptr, "cup.x", LEAGUE_CUP_MODEL, 0.01f, 0.01f, 0.01f, &convert, 0, 0, nullptr)) {
      // The value 2 stops the file from being tried again on each frame; a reset allows another
      // attempt.
      league_cup_loaded = 2;
      return;
    }
    ComGlXfileSetSpecularColour(LEAGUE_CUP_MODEL, 0.9f, 0.9f, 0.9f, 64);
    for (int part = 0; part < kCupGoldParts; part++)
      ComGlXfileSetPartMaterialEx(LEAGUE_CUP_MODEL, part, &kCupMaterial, 0, 0);
    league_cup_loaded = 1;
  }
  if (league_cup_loaded != 1) return;
  DrawCup();
}

void LeagueTableScheduleCB(char) {
  // The schedule is moved to the current game before its screen is opened.
  LeagueScheduleEnsureViewingCurrentGame();
  ComCall(CompetitionsGetSeams()->screens_goto, screen_league_schedule);
}

void LeagueTablePlayCB(char) { LeagueUsergamePrepareToStartMatch(); }

void LeagueTableSimulateCB(char state) {
  LeagueTableHandleSimulateCheck(state, muiLeagueTableAnims, muiLeagueTableSound);
}
