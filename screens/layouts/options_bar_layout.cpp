// The Options bar's layout: ten buttons in one column, 22 units high, 24 apart.
#include "screens/layouts/option_rows.h"
#include "screens/options_bar.h"

int muiOptionsBoards = -1, muiOptionsUser = -1, muiOptionsGraphics = -1, muiOptionsSound = -1, muiOptionsControls = -1,
    muiOptionsCameras = -1, muiOptionsAnims = -1, muiOptionsVisuals = -1, muiOptionsStatsbar = -1, muiOptionsMisc = -1;

void DoCreateOptionsMuiBoxes() {
  struct Button {
    int* id;
    int text_id;
    MuiBoxCallback callback;
  };
  static const Button buttons[] = {
      {&muiOptionsBoards, 34 /* "Boards" */, OptionsBoardsCB},
      {&muiOptionsUser, 469 /* "User Setup" */, OptionsUserCB},
      {&muiOptionsGraphics, 175 /* "Graphics" */, OptionsGraphicsCB},
      {&muiOptionsSound, 420 /* "Sound" */, OptionsSoundCB},
      {&muiOptionsControls, 78 /* "Controls" */, OptionsControlsCB},
      {&muiOptionsCameras, 45 /* "Cameras" */, OptionsCamerasCB},
      {&muiOptionsAnims, 8 /* "Animations" */, OptionsAnimsCB},
      {&muiOptionsVisuals, 190 /* "Indicators" */, OptionsVisualsCB},
      {&muiOptionsStatsbar, 196 /* "In-Game Vis." */, OptionsStatsbarCB},
      {&muiOptionsMisc, 263 /* "Misc." */, OptionsMiscCB},
  };
  int k = 0;
  for (const Button& b : buttons) {
    const int y1 = 25 + 24 * k++;
    const _OptionRow row = {b.id,         552,       y1,      637,        y1 + 22, MUI_TYPE_BUTTON,
                            "bmp_option", b.text_id, nullptr, b.callback, 10,      6};
    OptionRowsAdd(&row, 1);
  }
}

void CreateOptionsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateOptionsMuiBoxes();
}

void CreateOptionsMuiBoxesNoRemove() { DoCreateOptionsMuiBoxes(); }
