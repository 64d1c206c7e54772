// The graphics tests' layout: the recommendation and the question to apply it.
#include "screens/graphics_tests.h"
#include "screens/layouts/layout_rows.h"

// Builds a results panel above a question panel from one table, whose rows pair the address of an
// id declared here with a place, a bitmap, colours and a text. The ids become usable once
// DoCreateGraphicsTestsMuiBoxes has passed the table to MuiLayoutCreate. Of the two ways in, one
// clears the existing boxes first and the other adds to them.
int muiGraphicsTestsFrame1 = -1, muiGraphicsTestsBestConfigText = -1, muiGraphicsTestsBackgroundText = -1,
    muiGraphicsTestsBackground = -1, muiGraphicsTestsHoldersText = -1, muiGraphicsTestsHolders = -1,
    muiGraphicsTestsPieceResText = -1, muiGraphicsTestsPieceRes = -1, muiGraphicsTestsFrame2 = -1,
    muiGraphicsTestsApplyText = -1, muiGraphicsTestsOk = -1, muiGraphicsTestsCancel = -1;

void DoCreateGraphicsTestsMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED, R = MUI_DRAW_RIGHT;
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, N = MUI_LAYOUT_NO_TAB;
  constexpr std::array<float, 3> W = kLayoutWhite, Y = kLayoutYellow;
  // Each yellow label has a value box one unit taller at both ends, and the pairs step down by 29:
  // labels start at y 186, 215 and 244, values at 185, 214 and 243. Moving a label means moving
  // its value too.
  const _MuiBoxRow rows[] = {
      {&muiGraphicsTestsFrame1, 195, 137, 446, 275, B, nullptr, "bmp_back", M, 9, 7, W, W, " ", 0, F},
      {&muiGraphicsTestsBestConfigText, 198, 150, 443, 161, B, nullptr, "bmp_none", M, 10, 10, W, W, nullptr, 27, N},
      {&muiGraphicsTestsBackgroundText, 212, 186, 336, 202, B, nullptr, "bmp_none", R, 9, 7, Y, Y, nullptr, 25, N},
      {&muiGraphicsTestsBackground, 341, 185, 427, 203, B, nullptr, "bmp_back2", M, 9, 7, W, W, "unset", 0, L},
      {&muiGraphicsTestsHoldersText, 212, 215, 336, 231, B, nullptr, "bmp_none", R, 9, 7, Y, Y, nullptr, 322, N},
      {&muiGraphicsTestsHolders, 341, 214, 427, 232, B, nullptr, "bmp_back2", M, 9, 7, W, W, "unset", 0, L},
      {&muiGraphicsTestsPieceResText, 212, 244, 336, 260, B, nullptr, "bmp_none", R, 9, 7, Y, Y, nullptr, 316, N},
      {&muiGraphicsTestsPieceRes, 341, 243, 427, 261, B, nullptr, "bmp_back2", M, 9, 7, W, W, "unset", 0, L},
      {&muiGraphicsTestsFrame2, 192, 304, 449, 368, B, nullptr, "bmp_back", MUI_DRAW_LEFT, 9, 7, W, W, nullptr, 0, F},
      {&muiGraphicsTestsApplyText, 198, 307, 443, 318, B, nullptr, "bmp_none", M, 10, 10, W, W, nullptr, 12, N},
      {&muiGraphicsTestsOk, 242, 334, 301, 356, B, GraphicsTestsOkCB, "bmp_option", M, 9, 7, W, W, nullptr, 298},
      {&muiGraphicsTestsCancel, 338, 334, 397, 356, B, GraphicsTestsCancelCB, "bmp_stop", M, 9, 7, W, W, nullptr, 46},
  };
  MuiLayoutCreate(rows);
}

void CreateGraphicsTestsMuiBoxes() {
  // The clearing has to come first, since in the other order it would take the new boxes away as
  // well.
  MuiRemoveAllBoxes();
  DoCreateGraphicsTestsMuiBoxes();
}

void CreateGraphicsTestsMuiBoxesNoRemove() { DoCreateGraphicsTestsMuiBoxes(); }
