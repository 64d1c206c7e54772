// The layout of the "Load/View Game" screen: a frame, the list of saved games,
// the details of the selected one, and the View, Continue and Delete buttons.
//
// State: none; the box ids are the browser's (screens/load.h).
#include "screens/layouts/layout_box.h"
#include "screens/load.h"

void DoCreateLoadMuiBoxes() {
  muiLoadFrame1 = LayoutAddBox(89, 41, 552, 441, nullptr, MUI_TYPE_BUTTON, "bmp_back", 9, 8);
  MuiSetText(muiLoadFrame1, " ");
  MuiSetButtonBlendType(muiLoadFrame1, 1);
  LayoutMakeLabel(muiLoadFrame1);

  muiLoadSelectText = LayoutAddBox(93, 47, 548, 60, nullptr, MUI_TYPE_BUTTON, "bmp_none", 9, 8);
  MuiSetTextFromLanguageId(muiLoadSelectText, 0, 382);  // "Select a Game"
  MuiSetTabstop(muiLoadSelectText, 0);

  muiLoadFileList = LayoutAddBox(99, 69, 542, 301, LoadFileListCB, MUI_TYPE_PANEL, "bmp_option", 8, 6);
  MuiSetText(muiLoadFileList, "1:Mui");
  MuiSetButtonDrawType(muiLoadFileList, MUI_DRAW_LEFT);
  MuiSetArrowsState(muiLoadFileList, 0, 0);

  muiLoadViewGame = LayoutAddBox(181, 408, 300, 432, LoadViewGameCB, MUI_TYPE_BUTTON, "bmp_option", 9, 8);
  MuiSetTextFromLanguageId(muiLoadViewGame, 0, 476);  // "View Game"
  muiLoadContinueGame = LayoutAddBox(340, 408, 459, 432, LoadContinueGameCB, MUI_TYPE_BUTTON, "bmp_option", 9, 8);
  MuiSetTextFromLanguageId(muiLoadContinueGame, 0, 75);  // "Continue Game"
  muiLoadDelete = LayoutAddBox(479, 308, 539, 322, LoadDeleteCB, MUI_TYPE_BUTTON, "bmp_stop", 8, 5);
  MuiSetTextFromLanguageId(muiLoadDelete, 0, 118);  // "Delete Game"

  const float gold[3] = {1, 216 / 255.0f, 0}, orange[3] = {1, 127 / 255.0f, 0};
  muiLoadDetailsFrame = LayoutAddBox(187, 308, 453, 392, nullptr, MUI_TYPE_BUTTON, "bmp_back2", 9, 8);
  MuiSetTextColourFloat(muiLoadDetailsFrame, gold[0], gold[1], gold[2], orange[0], orange[1], orange[2]);
  LayoutMakeLabel(muiLoadDetailsFrame);
  muiLoadDetailsTitle = LayoutAddBox(190, 312, 450, 324, nullptr, MUI_TYPE_BUTTON, "bmp_none", 9, 8);
  MuiSetTextFromLanguageId(muiLoadDetailsTitle, 0, 164);  // "Game Details"
  MuiSetTextColourFloat(muiLoadDetailsTitle, gold[0], gold[1], gold[2], orange[0], orange[1], orange[2]);
  LayoutMakeLabel(muiLoadDetailsTitle);
  muiLoadDetails = LayoutAddBox(189, 325, 451, 389, nullptr, MUI_TYPE_BUTTON, "bmp_none", 8, 6);
  MuiSetText(muiLoadDetails, "unset");
  MuiSetButtonDrawType(muiLoadDetails, MUI_DRAW_BOX_LEFT);
  MuiSetTextColourFloat(muiLoadDetails, 127 / 255.0f, 1, 127 / 255.0f, orange[0], orange[1], orange[2]);
  LayoutMakeLabel(muiLoadDetails);
}
