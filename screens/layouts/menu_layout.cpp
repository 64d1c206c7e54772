// The Menu bar's layout. State: the box ids.
#include "screens/layouts/layout_rows.h"
#include "screens/menu_bar.h"

// Places Exit and Help at the top left, Options at the top right, a clickable logo area at the
// bottom left and Back at the bottom right, all from one table. The ids start at -1, and
// MenuForgetBoxes puts them back to that value.
int muiMenuOptions = -1, muiMenuHelp = -1, muiMenuExitGame = -1, muiMenuLogo = -1, muiMenuBack = -1;

void DoCreateMenuMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED;
  constexpr std::array<float, 3> W = kLayoutWhite, P = kLayoutPink, K = kLayoutBlack;
  const _MuiBoxRow rows[] = {
      {&muiMenuOptions, 552, 3, 637, 20, B, MenuOptionsCB, "bmp_option", M, 10, 7, W, P, nullptr, 302 /* "Options" */},
      {&muiMenuHelp, 47, 3, 88, 20, B, MenuHelpCB, "bmp_option", M, 10, 7, W, P, nullptr, 184 /* "Help" */},
      {&muiMenuExitGame, 3, 3, 44, 20, B, MenuExitGameCB, "bmp_option", M, 10, 7, W, P, nullptr, 149 /* "Exit" */},
      {&muiMenuLogo, 9, 343, 167, 476, B, MenuLogoCB, "bmp_none", M, 10, 10, K, K, nullptr, 0},
      {&muiMenuBack, 552, 450, 637, 472, B, MenuBackCB, "bmp_stop", M, 10, 7, W, P, nullptr, 24 /* "Back" */,
       MUI_LAYOUT_ESCAPE},
  };
  MuiLayoutCreate(rows);
}

void CreateMenuMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMenuMuiBoxes();
}

void CreateMenuMuiBoxesNoRemove() { DoCreateMenuMuiBoxes(); }

// Resets the ids and removes no box, so calling it while the boxes still exist would leave them
// without a known id.
void MenuForgetBoxes() { muiMenuOptions = muiMenuHelp = muiMenuExitGame = muiMenuLogo = muiMenuBack = -1; }
