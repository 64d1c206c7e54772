// The in-game menu's layout: Undo, Menus and Resume Game (Escape) in a
// column over the game. State: the box ids.
#include "screens/in_game.h"
#include "screens/layouts/layout_rows.h"

int muiInGameUndo = -1, muiInGameMainMenu = -1, muiInGameResume = -1;

void DoCreateInGameMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED;
  constexpr std::array<float, 3> W = kLayoutWhite;
  const _MuiBoxRow rows[] = {
      {&muiInGameUndo, 278, 162, 363, 186, B, InGameUndoCB, "bmp_main", M, 10, 6, W, W, nullptr, 461 /* "Undo" */},
      {&muiInGameMainMenu, 278, 200, 363, 224, B, InGameMainMenuCB, "bmp_main", M, 10, 6, W, W, nullptr,
       259 /* "Menus" */},
      {&muiInGameResume, 279, 238, 364, 266, B, InGameResumeCB, "bmp_main", M, 10, 6, W, W, nullptr,
       358 /* "Resume Game" */, MUI_LAYOUT_ESCAPE},
  };
  MuiLayoutCreate(rows);
}

void CreateInGameMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateInGameMuiBoxes();
}
