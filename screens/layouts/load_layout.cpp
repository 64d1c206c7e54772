// The layout of the "Load/View Game" screen: a frame, the list of saved games,
// the details of the selected one, and the View, Continue and Delete buttons.
//
// State: none; the box ids are the browser's (screens/load.h).
#include "screens/layouts/layout_rows.h"
#include "screens/load.h"

void DoCreateLoadMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED;
  constexpr std::array<float, 3> W = kLayoutWhite, Y = kLayoutYellow, O = {1, 127 / 255.0f, 0},
                                 G = {127 / 255.0f, 1, 127 / 255.0f};
  constexpr uint8_t L = MUI_LAYOUT_LABEL;
  const _MuiBoxRow rows[] = {
      {&muiLoadFrame1, 89, 41, 552, 441, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, MUI_LAYOUT_FRAME},
      {&muiLoadSelectText, 93, 47, 548, 60, B, nullptr, "bmp_none", M, 9, 8, W, W, nullptr, 382 /* "Select a Game" */,
       MUI_LAYOUT_NO_TAB},
      {&muiLoadFileList, 99, 69, 542, 301, MUI_TYPE_PANEL, LoadFileListCB, "bmp_option", MUI_DRAW_LEFT, 8, 6, W, W,
       "1:Mui", 0, MUI_LAYOUT_ARROWS_OFF},
      {&muiLoadViewGame, 181, 408, 300, 432, B, LoadViewGameCB, "bmp_option", M, 9, 8, W, W, nullptr,
       476 /* "View Game" */},
      {&muiLoadContinueGame, 340, 408, 459, 432, B, LoadContinueGameCB, "bmp_option", M, 9, 8, W, W, nullptr,
       75 /* "Continue Game" */},
      {&muiLoadDelete, 479, 308, 539, 322, B, LoadDeleteCB, "bmp_stop", M, 8, 5, W, W, nullptr,
       118 /* "Delete Game" */},
      {&muiLoadDetailsFrame, 187, 308, 453, 392, B, nullptr, "bmp_back2", M, 9, 8, Y, O, nullptr, 0, L},
      {&muiLoadDetailsTitle, 190, 312, 450, 324, B, nullptr, "bmp_none", M, 9, 8, Y, O, nullptr,
       164 /* "Game Details" */, L},
      {&muiLoadDetails, 189, 325, 451, 389, B, nullptr, "bmp_none", MUI_DRAW_BOX_LEFT, 8, 6, G, O, "unset", 0, L},
  };
  MuiLayoutCreate(rows);
}
