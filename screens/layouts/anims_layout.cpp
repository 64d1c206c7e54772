// The Animations screen's layout: four framed groups.
#include "screens/anims_options.h"
#include "screens/layouts/layout_rows.h"

// Fills the screen with four stacked groups from one constant table and a single layout call. The
// first three repeat a pattern 80 apart, with frame tops at 98, 178 and 258: a frame, a title, a
// choice and a slider. The last group, at 340, has no slider. Both entry points run the same table
// and differ only in whether the boxes already present are removed first. The ids start at -1, and
// the rows carry their addresses, not their values.
int muiAnimsFrame2 = -1, muiAnimsPickPieceAnimText = -1, muiAnimsPickPieceAnim = -1, muiAnimsPickPieceAnimSpeed = -1,
    muiAnimsFrame3 = -1, muiAnimsCompPlayAnimText = -1, muiAnimsCompPlayAnim = -1, muiAnimsCompPlayAnimSpeed = -1,
    muiAnimsFrame4 = -1, muiAnimsFlipAnimText = -1, muiAnimsFlipAnimType = -1, muiAnimsFlipAnimSpeed = -1,
    muiAnimsFrame5 = -1, muiAnimsThrobMovedText = -1, muiAnimsThrobMoved = -1;

void DoCreateAnimsMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, S = MUI_TYPE_SCROLLBAR, M = MUI_DRAW_CENTRED;
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, A = MUI_LAYOUT_ARROWS_OFF;
  constexpr std::array<float, 3> W = kLayoutWhite;
  // A row reads: id address, left, top, right, bottom, type, callback, bitmap, text placement,
  // text height, text width, two colours, fixed text, text number, flags. No row here has a
  // callback, so nothing is hooked to a change of a choice or slider.
  const _MuiBoxRow rows[] = {
      {&muiAnimsFrame2, 186, 98, 360, 169, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiAnimsPickPieceAnimText, 193, 101, 358, 117, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 311, L},
      {&muiAnimsPickPieceAnim, 190, 127, 359, 143, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiAnimsPickPieceAnimSpeed, 190, 148, 359, 164, S, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 422, A},
      {&muiAnimsFrame3, 186, 178, 360, 249, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiAnimsCompPlayAnimText, 193, 181, 358, 197, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 70, L},
      {&muiAnimsCompPlayAnim, 190, 207, 359, 223, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiAnimsCompPlayAnimSpeed, 190, 228, 359, 244, S, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 422, A},
      {&muiAnimsFrame4, 187, 258, 361, 329, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiAnimsFlipAnimText, 194, 261, 359, 277, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 321, L},
      {&muiAnimsFlipAnimType, 190, 287, 359, 303, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiAnimsFlipAnimSpeed, 190, 308, 359, 324, S, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 422, A},
      {&muiAnimsFrame5, 187, 340, 361, 391, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiAnimsThrobMovedText, 194, 343, 359, 359, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 448, L},
      {&muiAnimsThrobMoved, 190, 369, 359, 385, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
  };
  MuiLayoutCreate(rows);
}

void CreateAnimsMuiBoxes() {
  // Removal has to come first, or it would take the new boxes away too.
  MuiRemoveAllBoxes();
  DoCreateAnimsMuiBoxes();
}

void CreateAnimsMuiBoxesNoRemove() { DoCreateAnimsMuiBoxes(); }
