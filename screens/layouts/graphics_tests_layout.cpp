// The graphics tests' layout: the recommendation and the question to apply it.
#include "screens/graphics_tests.h"
#include "screens/layouts/option_rows.h"

int muiGraphicsTestsFrame1 = -1, muiGraphicsTestsBestConfigText = -1, muiGraphicsTestsBackgroundText = -1,
    muiGraphicsTestsBackground = -1, muiGraphicsTestsHoldersText = -1, muiGraphicsTestsHolders = -1,
    muiGraphicsTestsPieceResText = -1, muiGraphicsTestsPieceRes = -1, muiGraphicsTestsFrame2 = -1,
    muiGraphicsTestsApplyText = -1, muiGraphicsTestsOk = -1, muiGraphicsTestsCancel = -1;

void DoCreateGraphicsTestsMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED, R = MUI_DRAW_RIGHT;
  constexpr uint8_t F = OPTION_ROW_FRAME, L = OPTION_ROW_LABEL, N = OPTION_ROW_NO_TAB;
  constexpr std::array<float, 3> Y = kOptionYellow;
  const _OptionRow rows[] = {
      {&muiGraphicsTestsFrame1, 195, 137, 446, 275, B, "bmp_back", -1, " ", nullptr, 9, 7, M, F},
      {&muiGraphicsTestsBestConfigText, 198, 150, 443, 161, B, "bmp_none", 27, nullptr, nullptr, 10, 10, M, N},
      {&muiGraphicsTestsBackgroundText, 212, 186, 336, 202, B, "bmp_none", 25, nullptr, nullptr, 9, 7, R, N, Y, Y},
      {&muiGraphicsTestsBackground, 341, 185, 427, 203, B, "bmp_back2", -1, "unset", nullptr, 9, 7, M, L},
      {&muiGraphicsTestsHoldersText, 212, 215, 336, 231, B, "bmp_none", 322, nullptr, nullptr, 9, 7, R, N, Y, Y},
      {&muiGraphicsTestsHolders, 341, 214, 427, 232, B, "bmp_back2", -1, "unset", nullptr, 9, 7, M, L},
      {&muiGraphicsTestsPieceResText, 212, 244, 336, 260, B, "bmp_none", 316, nullptr, nullptr, 9, 7, R, N, Y, Y},
      {&muiGraphicsTestsPieceRes, 341, 243, 427, 261, B, "bmp_back2", -1, "unset", nullptr, 9, 7, M, L},
      {&muiGraphicsTestsFrame2, 192, 304, 449, 368, B, "bmp_back", -1, nullptr, nullptr, 9, 7, MUI_DRAW_LEFT, F},
      {&muiGraphicsTestsApplyText, 198, 307, 443, 318, B, "bmp_none", 12, nullptr, nullptr, 10, 10, M, N},
      {&muiGraphicsTestsOk, 242, 334, 301, 356, B, "bmp_option", 298, nullptr, GraphicsTestsOkCB, 9, 7},
      {&muiGraphicsTestsCancel, 338, 334, 397, 356, B, "bmp_stop", 46, nullptr, GraphicsTestsCancelCB, 9, 7},
  };
  OptionRowsAdd(rows);
}

void CreateGraphicsTestsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateGraphicsTestsMuiBoxes();
}

void CreateGraphicsTestsMuiBoxesNoRemove() { DoCreateGraphicsTestsMuiBoxes(); }
