// The Indicators screen's layout: the thinking indicator's panel above, the
// cursors and markers below.
#include "screens/layouts/option_rows.h"
#include "screens/visuals_options.h"

int muiVisualsFrame1 = -1, muiVisualsCompThinkText = -1, muiVisualsCompThink = -1, muiVisualsCompThinkPosText = -1,
    muiVisualsCompThinkPos = -1, muiVisualsCompThinkHeightText = -1, muiVisualsCompThinkHeight = -1,
    muiVisualsCompThinkColourText = -1, muiVisualsCompThinkColour = -1, muiVisualsFrame2 = -1,
    muiVisualsCompCursorText = -1, muiVisualsCompCursor = -1, muiVisualsShowMovesText = -1, muiVisualsShowMoves = -1,
    muiVisualsShowGridCursorText = -1, muiVisualsShowGridCursor = -1;

void DoCreateVisualsMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE;
  constexpr uint8_t F = OPTION_ROW_FRAME, L = OPTION_ROW_LABEL;
  const _OptionRow rows[] = {
      {&muiVisualsFrame1, 141, 138, 407, 270, B, "bmp_back", -1, " ", nullptr, 9, 8, MUI_DRAW_CENTRED, F},
      {&muiVisualsCompThinkText, 145, 142, 404, 158, B, "bmp_none", 72, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsCompThink, 142, 164, 405, 180, C, "bmp_option", -1, nullptr, VisualsCompThinkCB, 9, 8},
      {&muiVisualsCompThinkPosText, 149, 188, 196, 207, B, "bmp_none", 335, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsCompThinkPos, 196, 188, 406, 204, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiVisualsCompThinkHeightText, 149, 208, 196, 227, B, "bmp_none", 183, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsCompThinkHeight, 194, 208, 404, 224, MUI_TYPE_SCROLLBAR, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiVisualsCompThinkColourText, 149, 236, 196, 255, B, "bmp_none", 57, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsCompThinkColour, 194, 228, 404, 262, MUI_TYPE_COLOUR, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiVisualsFrame2, 104, 296, 443, 383, B, "bmp_back", -1, " ", nullptr, 9, 8, MUI_DRAW_CENTRED, F},
      {&muiVisualsCompCursorText, 106, 300, 259, 320, B, "bmp_none", 71, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsCompCursor, 262, 300, 435, 320, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiVisualsShowMovesText, 106, 329, 259, 349, B, "bmp_none", 23, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsShowMoves, 262, 329, 435, 349, C, "bmp_option", -1, nullptr, nullptr, 9, 8},
      {&muiVisualsShowGridCursorText, 106, 358, 259, 378, B, "bmp_none", 186, nullptr, nullptr, 9, 6, 0, L},
      {&muiVisualsShowGridCursor, 262, 358, 435, 378, C, "bmp_option", -1, nullptr, VisualsShowGridCursorCB, 9, 8},
  };
  OptionRowsAdd(rows);
}

void CreateVisualsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateVisualsMuiBoxes();
}

void CreateVisualsMuiBoxesNoRemove() { DoCreateVisualsMuiBoxes(); }
