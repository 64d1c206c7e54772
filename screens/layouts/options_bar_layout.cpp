// The Options bar's layout: ten buttons in one column, 22 units high, 24 apart.
#include "screens/layouts/layout_rows.h"
#include "screens/options_bar.h"

// Stacks the option buttons at the right edge, each with its own callback and text. A small lambda
// turns a row number into a full box row, so the table holds only the id, number, callback and
// text of a button. The finished table goes to MuiLayoutCreate in one call.
int muiOptionsBoards = -1, muiOptionsUser = -1, muiOptionsGraphics = -1, muiOptionsSound = -1, muiOptionsControls = -1,
    muiOptionsCameras = -1, muiOptionsAnims = -1, muiOptionsVisuals = -1, muiOptionsStatsbar = -1, muiOptionsMisc = -1;

void DoCreateOptionsMuiBoxes() {
  // Button k from y = 25 + 24 k.
  auto button = [](int* id, int k, MuiBoxCallback cb, unsigned int text) {
    // Button 0 covers y 25 to 47 and button 9 covers 241 to 263, with 2 units between neighbours.
    // The numbers are passed by hand, so a button put in the middle means renumbering those after
    // it.
    return _MuiBoxRow{id, 552, 25 + 24 * k, 637, 47 + 24 * k, MUI_TYPE_BUTTON, cb, "bmp_option", MUI_DRAW_CENTRED, 10,
                      6,  kLayoutWhite, kLayoutWhite, nullptr, text};
  };
  const _MuiBoxRow rows[] = {
      button(&muiOptionsBoards, 0, OptionsBoardsCB, 34 /* "Boards" */),
      button(&muiOptionsUser, 1, OptionsUserCB, 469 /* "User Setup" */),
      button(&muiOptionsGraphics, 2, OptionsGraphicsCB, 175 /* "Graphics" */),
      button(&muiOptionsSound, 3, OptionsSoundCB, 420 /* "Sound" */),
      button(&muiOptionsControls, 4, OptionsControlsCB, 78 /* "Controls" */),
      button(&muiOptionsCameras, 5, OptionsCamerasCB, 45 /* "Cameras" */),
      button(&muiOptionsAnims, 6, OptionsAnimsCB, 8 /* "Animations" */),
      button(&muiOptionsVisuals, 7, OptionsVisualsCB, 190 /* "Indicators" */),
      button(&muiOptionsStatsbar, 8, OptionsStatsbarCB, 196 /* "In-Game Vis." */),
      button(&muiOptionsMisc, 9, OptionsMiscCB, 263 /* "Misc." */),
  };
  MuiLayoutCreate(rows);
}

void CreateOptionsMuiBoxes() {
  // Old boxes go first; the NoRemove form keeps them, so the bar can join another layout.
  MuiRemoveAllBoxes();
  DoCreateOptionsMuiBoxes();
}

void CreateOptionsMuiBoxesNoRemove() { DoCreateOptionsMuiBoxes(); }
