// The In-Game Vis. screen's bindings and rules.
//
// State: none; every start binds the controls to the profile again.
#include "screens/statsbar_options.h"

#include "game/options.h"
#include "game/pictures.h"
#include "game/reversi_board.h"
#include "game/statsbar.h"
#include "graphics/com_gl_display.h"
#include "mui/mui_choice.h"
#include "mui/mui_colour.h"
#include "screens/layouts/option_rows.h"

// Binds the In-Game Vis. controls straight to the profile and refreshes the status bar when one
// changes. Since the bindings store the values, the callbacks ignore their argument and read the
// options or just trigger a redraw. Changes of mode, height or position recompute the viewports
// through StatsbarUpdateViewports, while changes of content or colour need only StatsbarUpdate.
// Three small rules, applied at start and again on change, decide which dependent controls are
// active.
static _MuiFloat3* Colour(float* c) { return reinterpret_cast<_MuiFloat3*>(c); }

static void CurMoveActive() { MuiSetActiveState(muiStatsbarCurMove, options.statsbar_last_move ? 1 : 0); }
static void PicsCenterActive() { MuiSetActiveState(muiStatsbarPicsCenter, options.photo_yours ? 0 : 1); }

void StatsbarStartingCB() {
  // The upper limit follows the screen height: a HEIGHT of 480 allows a bar of 4 to 60.
  OptionIntSlider(muiStatsbarHeight, 4, HEIGHT / 8, &options.statsbar_height);
  const struct {
    int box, list, count;
    uint8_t* field;
  } choices[] = {
      {muiStatsbarStatsbar, 13 /* statsbar */, 3, &options.statsbar_mode},
      {muiStatsbarPos, 14 /* top_bottom */, 2, &options.statsbar_position},
      {muiStatsbarBg, 1 /* off_on */, 2, &options.statsbar_background},
      {muiStatsbarColours, 1, 2, &options.statsbar_piece_icons},
      {muiStatsbarNumPieces, 1, 2, &options.statsbar_piece_counts},
      {muiStatsbarTimers, 1, 2, &options.statsbar_timers},
      {muiStatsbarNames, 1, 2, &options.statsbar_names},
      {muiStatsbarLastMove, 1, 2, &options.statsbar_last_move},
      {muiStatsbarCurMove, 1, 2, &options.statsbar_current_move},
      {muiStatsbarPics, 1, 2, &options.photos},
      {muiStatsbarPicsPos, 15 /* pos3 */, 3, &options.photo_position},
      {muiStatsbarPicsYour, 0 /* no_yes */, 2, &options.photo_yours},
      {muiStatsbarPicsCenter, 0, 2, &options.photo_centre},
      {muiStatsbarPicsHigh, 0, 2, &options.photo_highlight},
  };
  // Each row gives the box, the number of its text list, the entry count and the field. The first
  // row, for example, has three entries from list 13, so statsbar_mode runs from 0 to 2. A new
  // choice needs only a new row, provided the count matches the list.
  for (const auto& c : choices) OptionChoiceBind(c.box, c.list, c.count, c.field);
  const struct {
    int box;
    float* colour;
  } colours[] = {
      {muiStatsbarBgCol1, options.statsbar_background_colour1},
      {muiStatsbarBgCol2, options.statsbar_background_colour2},
      {muiStatsbarNumPiecesCol, options.statsbar_counts_colour},
      {muiStatsbarTimersCol, options.statsbar_timers_colour},
      {muiStatsbarNamesCol, options.statsbar_names_colour},
      {muiStatsbarLastMoveCol, options.statsbar_last_move_colour},
  };
  // The colour boxes get the address of the profile's own three floats, not a copy, so edits land
  // directly in the options.
  for (const auto& c : colours) MuiColourRegisterFloat3Variable(c.box, Colour(c.colour));
  CurMoveActive();
  OptionFloatSlider(muiStatsbarPicsHeight, 0.01f, 1.0f, 0, 0, &options.photo_height);
  OptionFloatSlider(muiStatsbarPicsTrans, 0.0f, 1.0f, 0, 0, &options.photo_transparency);
  // Without a usable user picture there is nothing to choose, so the Your choice goes inactive and
  // the centring rule is not applied.
  if (PicturesUserPicOk(0))
    PicsCenterActive();
  else
    MuiSetActiveState(muiStatsbarPicsYour, 0);
  // Applies the background rule for the stored mode. It has to follow the bindings above, since
  // mode 2 overrides both the value and the selection that they set up for the background box.
  StatsbarStatsbarCB(0);
}

void StatsbarStatsbarCB(signed char) {
  // The viewports are updated for every mode; only the background rule below depends on which one
  // was chosen.
  StatsbarUpdateViewports();
  if (options.statsbar_mode == 2) {
    // The separate strip always has its background.
    options.statsbar_background = 1;
    // The field and the box are set separately, so both must change together or the screen would
    // show Off while the bar draws a background. Leaving mode 2 reactivates the box but does not
    // bring back an earlier Off.
    MuiChoiceSetSel(muiStatsbarBg, 1, 0);
    MuiSetActiveState(muiStatsbarBg, 0);
  } else {
    MuiSetActiveState(muiStatsbarBg, 1);
  }
}

void StatsbarHeightCB(signed char) { StatsbarUpdateViewports(); }
void StatsbarPosCB(signed char) { StatsbarUpdateViewports(); }
void StatsbarBgCB(signed char) { StatsbarUpdate(); }
void StatsbarBgCol1CB(signed char) { StatsbarUpdate(); }
void StatsbarBgCol2CB(signed char) { StatsbarUpdate(); }
void StatsbarColoursCB(signed char) { StatsbarUpdate(); }
void StatsbarNumPiecesCB(signed char) { StatsbarUpdate(); }
void StatsbarNumPiecesColCB(signed char) { StatsbarUpdate(); }
void StatsbarTimersCB(signed char) { StatsbarUpdate(); }
void StatsbarTimersColCB(signed char) { StatsbarUpdate(); }
void StatsbarNamesCB(signed char) { StatsbarUpdate(); }
void StatsbarNamesColCB(signed char) { StatsbarUpdate(); }
void StatsbarLastMoveColCB(signed char) { StatsbarUpdate(); }

void StatsbarLastMoveCB(signed char) {
  // The last-move data is refreshed before the bar is redrawn, so the bar does not show the
  // previous state.
  ReversiUpdateLastMove();
  StatsbarUpdate();
  CurMoveActive();
}

void StatsbarCurMoveCB(signed char) {
  ReversiUpdateLastMove();
  StatsbarUpdate();
}

void StatsbarPicsYourCB(signed char) { PicsCenterActive(); }
