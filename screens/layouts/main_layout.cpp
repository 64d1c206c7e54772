// The main menu's layout: one column of nine buttons. State: the box ids.
#include "screens/layouts/layout_rows.h"
#include "screens/main_menu.h"

int muiMainLadder = -1, muiMainSingles = -1, muiMainTwoPlayers = -1, muiMainLeague = -1, muiMainMultiplayer = -1,
    muiMainDemo = -1, muiMainLoad = -1, muiMainCredits = -1, muiMainViewBoard = -1;

void DoCreateMainMuiBoxes() {
  // Row k from y = 114 + 31 k, 29 units high.
  auto row = [](int* id, int k, MuiBoxCallback cb, unsigned int text, int h, int w) {
    return _MuiBoxRow{id, 552, 114 + 31 * k, 637, 143 + 31 * k, MUI_TYPE_BUTTON, cb, "bmp_main", MUI_DRAW_CENTRED, h,
                      w,  kLayoutWhite, kLayoutPink, nullptr, text};
  };
  const _MuiBoxRow rows[] = {
      row(&muiMainLadder, 0, MainLadderCB, 204 /* "Ladder" */, 10, 6),
      row(&muiMainSingles, 1, MainSinglesCB, 409 /* "Singles" */, 10, 6),
      row(&muiMainTwoPlayers, 2, MainTwoPlayersCB, 455 /* "Two Players" */, 10, 6),
      row(&muiMainLeague, 3, MainLeagueCB, 216 /* "League" */, 10, 6),
      row(&muiMainMultiplayer, 4, MainMultiplayerCB, 268 /* "Multiplayer" */, 10, 6),
      row(&muiMainDemo, 5, MainDemoCB, 120 /* "Demo" */, 10, 6),
      row(&muiMainLoad, 6, MainLoadCB, 235 /* "Load/View Game" */, 12, 5),
      row(&muiMainCredits, 7, MainCreditsCB, 107 /* "Credits" */, 12, 5),
      row(&muiMainViewBoard, 8, MainViewBoardCB, 367 /* "Rotate Board" */, 12, 5),
  };
  MuiLayoutCreate(rows);
}

void CreateMainMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMainMuiBoxes();
}

void CreateMainMuiBoxesNoRemove() { DoCreateMainMuiBoxes(); }
