// The Misc. screen's layout: one frame of labelled settings.
#include "screens/layouts/layout_rows.h"
#include "screens/misc_options.h"
#include "screens/screens.h"

// Lays out six settings, one below the other, with the text on the left and its control on the
// right. A single table makes them all, with checkboxes, choices and a drop-down list as controls.
// Choices and the list report through callbacks, while the checkboxes have none, so their state
// has to be read or bound by way of their ids.
int muiMiscFrame = -1, muiMiscLeagueDisplayText = -1, muiMiscLeagueDisplay = -1, muiMiscFirstNamesText = -1,
    muiMiscFirstNames = -1, muiMiscPowerText = -1, muiMiscPower = -1, muiMiscPowerInfo = -1, muiMiscPieceAlignText = -1,
    muiMiscPieceAlign = -1, muiMiscHardCompText = -1, muiMiscCompLevel = -1, muiMiscReduceAiForRotateText = -1,
    muiMiscReduceAiForRotate = -1;

// Adapts MiscPowerCB to the callback form: char and signed char are distinct types in C++, so a
// function that takes one does not fit a pointer to a function that takes the other.
static void PowerChosen(signed char v) { MiscPowerCB(static_cast<char>(v)); }

void DoCreateMiscMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, K = MUI_TYPE_CHECKBOX, C = MUI_TYPE_CHOICE, R = MUI_DRAW_RIGHT,
                M = MUI_DRAW_CENTRED;
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, A = MUI_LAYOUT_ARROWS_OFF;
  constexpr std::array<float, 3> W = kLayoutWhite;
  // Settings step down by 33 from y 174 and their texts are 24 high. Choices and the list sit 4
  // lower and end 3 higher: the power text covers 240 to 264, its choice 244 to 261. Two texts are
  // written out here and have text id 0.
  const _MuiBoxRow rows[] = {
      {&muiMiscFrame, 151, 161, 490, 374, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiMiscLeagueDisplayText, 155, 174, 459, 198, B, nullptr, "bmp_none", R, 9, 6, W, W, nullptr, 395, L},
      {&muiMiscLeagueDisplay, 462, 174, 482, 198, K, nullptr, "bmp_option2", M, 9, 8, W, W, nullptr, 0, A},
      {&muiMiscFirstNamesText, 155, 207, 459, 231, B, nullptr, "bmp_none", R, 9, 6, W, W, nullptr, 471, L},
      {&muiMiscFirstNames, 462, 207, 482, 231, K, nullptr, "bmp_option2", M, 9, 8, W, W, nullptr, 0, A},
      {&muiMiscPowerText, 155, 240, 289, 264, B, nullptr, "bmp_none", R, 9, 6, W, W, "Processing Power", 0, L},
      {&muiMiscPower, 289, 244, 454, 261, C, PowerChosen, "bmp_option", M, 9, 7, W, W, nullptr, 0, A},
      {&muiMiscPowerInfo, 462, 244, 482, 261, B, MiscPowerInfoCB, "bmp_option", M, 9, 8, W, W, "?", 0},
      {&muiMiscPieceAlignText, 155, 273, 273, 297, B, nullptr, "bmp_none", R, 9, 6, W, W, nullptr, 317, L},
      {&muiMiscPieceAlign, 276, 277, 482, 294, C, MiscPieceAlignCB, "bmp_option", M, 9, 7, W, W, nullptr, 0, A},
      {&muiMiscHardCompText, 155, 306, 307, 330, B, nullptr, "bmp_none", R, 9, 6, W, W, nullptr, 68, L},
      {&muiMiscCompLevel, 309, 310, 482, 327, MUI_TYPE_LIST, MiscCompLevelCB, "bmp_option", M, 9, 8, W, W, nullptr, 0,
       A},
      {&muiMiscReduceAiForRotateText, 155, 339, 459, 363, B, nullptr, "bmp_none", R, 9, 6, W, W,
       "Reduce AI processing when using a rotating board", 0, L},
      {&muiMiscReduceAiForRotate, 462, 339, 482, 363, K, nullptr, "bmp_option2", M, 9, 8, W, W, nullptr, 0, A},
  };
  MuiLayoutCreate(rows);
}

void CreateMiscMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMiscMuiBoxes();
}

void CreateMiscMuiBoxesNoRemove() { DoCreateMiscMuiBoxes(); }
