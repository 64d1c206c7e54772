// The Menu bar's layout. State: the box ids.
#include "screens/layouts/layout_rows.h"
#include "screens/menu_bar.h"

int muiMenuOptions = -1, muiMenuHelp = -1, muiMenuExitGame = -1, muiMenuLogo = -1, muiMenuBack = -1;

void DoCreateMenuMuiBoxes() {
  const _LayoutRow rows[] = {
      {&muiMenuOptions, 552, 3, 637, 20, MenuOptionsCB, "bmp_option", 302 /* "Options" */, 10, 7, kLayoutWhite,
       kLayoutPink},
      {&muiMenuHelp, 47, 3, 88, 20, MenuHelpCB, "bmp_option", 184 /* "Help" */, 10, 7, kLayoutWhite, kLayoutPink},
      {&muiMenuExitGame, 3, 3, 44, 20, MenuExitGameCB, "bmp_option", 149 /* "Exit" */, 10, 7, kLayoutWhite,
       kLayoutPink},
      {&muiMenuLogo, 9, 343, 167, 476, MenuLogoCB, "bmp_none", 0, 10, 10, kLayoutBlack, kLayoutBlack},
      {&muiMenuBack, 552, 450, 637, 472, MenuBackCB, "bmp_stop", 24 /* "Back" */, 10, 7, kLayoutWhite, kLayoutPink,
       MUI_DRAW_CENTRED, 0, false, true, true},
  };
  LayoutAddBoxes(rows);
}

void CreateMenuMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMenuMuiBoxes();
}

void CreateMenuMuiBoxesNoRemove() { DoCreateMenuMuiBoxes(); }

void MenuForgetBoxes() { muiMenuOptions = muiMenuHelp = muiMenuExitGame = muiMenuLogo = muiMenuBack = -1; }
