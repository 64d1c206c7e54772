// The Animations screen's layout: four framed groups.
#include "screens/anims_options.h"
#include "screens/layouts/option_rows.h"

int muiAnimsFrame2 = -1, muiAnimsPickPieceAnimText = -1, muiAnimsPickPieceAnim = -1, muiAnimsPickPieceAnimSpeed = -1,
    muiAnimsFrame3 = -1, muiAnimsCompPlayAnimText = -1, muiAnimsCompPlayAnim = -1, muiAnimsCompPlayAnimSpeed = -1,
    muiAnimsFrame4 = -1, muiAnimsFlipAnimText = -1, muiAnimsFlipAnimType = -1, muiAnimsFlipAnimSpeed = -1,
    muiAnimsFrame5 = -1, muiAnimsThrobMovedText = -1, muiAnimsThrobMoved = -1;

void DoCreateAnimsMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, S = MUI_TYPE_SCROLLBAR;
  constexpr uint8_t F = OPTION_ROW_FRAME, L = OPTION_ROW_LABEL;
  const _OptionRow rows[] = {
      {&muiAnimsFrame2, 186, 98, 360, 169, B, "bmp_back", -1, " ", nullptr, 9, 8, MUI_DRAW_CENTRED, F},
      {&muiAnimsPickPieceAnimText, 193, 101, 358, 117, B, "bmp_none", 311, nullptr, nullptr, 9, 6, 0, L},
      {&muiAnimsPickPieceAnim, 190, 127, 359, 143, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiAnimsPickPieceAnimSpeed, 190, 148, 359, 164, S, "bmp_option", 422, nullptr, nullptr, 9, 8},
      {&muiAnimsFrame3, 186, 178, 360, 249, B, "bmp_back", -1, " ", nullptr, 9, 8, MUI_DRAW_CENTRED, F},
      {&muiAnimsCompPlayAnimText, 193, 181, 358, 197, B, "bmp_none", 70, nullptr, nullptr, 9, 6, 0, L},
      {&muiAnimsCompPlayAnim, 190, 207, 359, 223, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiAnimsCompPlayAnimSpeed, 190, 228, 359, 244, S, "bmp_option", 422, nullptr, nullptr, 9, 8},
      {&muiAnimsFrame4, 187, 258, 361, 329, B, "bmp_back", -1, " ", nullptr, 9, 8, MUI_DRAW_CENTRED, F},
      {&muiAnimsFlipAnimText, 194, 261, 359, 277, B, "bmp_none", 321, nullptr, nullptr, 9, 6, 0, L},
      {&muiAnimsFlipAnimType, 190, 287, 359, 303, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiAnimsFlipAnimSpeed, 190, 308, 359, 324, S, "bmp_option", 422, nullptr, nullptr, 9, 8},
      {&muiAnimsFrame5, 187, 340, 361, 391, B, "bmp_back", -1, " ", nullptr, 9, 8, MUI_DRAW_CENTRED, F},
      {&muiAnimsThrobMovedText, 194, 343, 359, 359, B, "bmp_none", 448, nullptr, nullptr, 9, 6, 0, L},
      {&muiAnimsThrobMoved, 190, 369, 359, 385, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
  };
  OptionRowsAdd(rows);
}

void CreateAnimsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateAnimsMuiBoxes();
}

void CreateAnimsMuiBoxesNoRemove() { DoCreateAnimsMuiBoxes(); }
