// The Misc. screen's layout: one frame of labelled settings.
#include "screens/layouts/option_rows.h"
#include "screens/misc_options.h"
#include "screens/screens.h"

int muiMiscFrame = -1, muiMiscLeagueDisplayText = -1, muiMiscLeagueDisplay = -1, muiMiscFirstNamesText = -1,
    muiMiscFirstNames = -1, muiMiscPowerText = -1, muiMiscPower = -1, muiMiscPowerInfo = -1, muiMiscPieceAlignText = -1,
    muiMiscPieceAlign = -1, muiMiscHardCompText = -1, muiMiscCompLevel = -1, muiMiscReduceAiForRotateText = -1,
    muiMiscReduceAiForRotate = -1;

static void PowerChosen(signed char v) { MiscPowerCB(static_cast<char>(v)); }

void DoCreateMiscMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, K = MUI_TYPE_CHECKBOX, C = MUI_TYPE_CHOICE, R = MUI_DRAW_RIGHT,
                M = MUI_DRAW_CENTRED;
  constexpr uint8_t L = OPTION_ROW_LABEL, A = OPTION_ROW_ARROWS_OFF;
  const _OptionRow rows[] = {
      {&muiMiscFrame, 151, 161, 490, 374, B, "bmp_back", -1, " ", nullptr, 9, 8, M, OPTION_ROW_FRAME},
      {&muiMiscLeagueDisplayText, 155, 174, 459, 198, B, "bmp_none", 395, nullptr, nullptr, 9, 6, R, L},
      {&muiMiscLeagueDisplay, 462, 174, 482, 198, K, "bmp_option2", -1, nullptr, nullptr, 9, 8, M, A},
      {&muiMiscFirstNamesText, 155, 207, 459, 231, B, "bmp_none", 471, nullptr, nullptr, 9, 6, R, L},
      {&muiMiscFirstNames, 462, 207, 482, 231, K, "bmp_option2", -1, nullptr, nullptr, 9, 8, M, A},
      {&muiMiscPowerText, 155, 240, 289, 264, B, "bmp_none", -1, "Processing Power", nullptr, 9, 6, R, L},
      {&muiMiscPower, 289, 244, 454, 261, C, "bmp_option", -1, nullptr, PowerChosen, 9, 7, M, A},
      {&muiMiscPowerInfo, 462, 244, 482, 261, B, "bmp_option", -1, "?", MiscPowerInfoCB, 9, 8},
      {&muiMiscPieceAlignText, 155, 273, 273, 297, B, "bmp_none", 317, nullptr, nullptr, 9, 6, R, L},
      {&muiMiscPieceAlign, 276, 277, 482, 294, C, "bmp_option", -1, nullptr, MiscPieceAlignCB, 9, 7, M, A},
      {&muiMiscHardCompText, 155, 306, 307, 330, B, "bmp_none", 68, nullptr, nullptr, 9, 6, R, L},
      {&muiMiscCompLevel, 309, 310, 482, 327, MUI_TYPE_LIST, "bmp_option", -1, nullptr, MiscCompLevelCB, 9, 8, M, A},
      {&muiMiscReduceAiForRotateText, 155, 339, 459, 363, B, "bmp_none", -1,
       "Reduce AI processing when using a rotating board", nullptr, 9, 6, R, L},
      {&muiMiscReduceAiForRotate, 462, 339, 482, 363, K, "bmp_option2", -1, nullptr, nullptr, 9, 8, M, A},
  };
  OptionRowsAdd(rows);
}

void CreateMiscMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateMiscMuiBoxes();
}

void CreateMiscMuiBoxesNoRemove() { DoCreateMiscMuiBoxes(); }
