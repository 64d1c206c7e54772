// The Indicators screen's layout: the thinking indicator's panel above, the
// cursors and markers below.
#include "screens/layouts/layout_rows.h"
#include "screens/visuals_options.h"

// Creates the captions and controls of both panels from one table; MuiLayoutCreate replaces the -1
// in these ids. No values are set here, so the choices begin without a text and the height slider
// without a range from this code. The screen can be built on a cleared box list or added to an
// existing one.
int muiVisualsFrame1 = -1, muiVisualsCompThinkText = -1, muiVisualsCompThink = -1, muiVisualsCompThinkPosText = -1,
    muiVisualsCompThinkPos = -1, muiVisualsCompThinkHeightText = -1, muiVisualsCompThinkHeight = -1,
    muiVisualsCompThinkColourText = -1, muiVisualsCompThinkColour = -1, muiVisualsFrame2 = -1,
    muiVisualsCompCursorText = -1, muiVisualsCompCursor = -1, muiVisualsShowMovesText = -1, muiVisualsShowMoves = -1,
    muiVisualsShowGridCursorText = -1, muiVisualsShowGridCursor = -1;

void DoCreateVisualsMuiBoxes() {
  // The slider and the colour box occur once, so their types are written out in the rows.
  constexpr int B = MUI_TYPE_BUTTON, C = MUI_TYPE_CHOICE, M = MUI_DRAW_CENTRED;
  constexpr uint8_t F = MUI_LAYOUT_FRAME, L = MUI_LAYOUT_LABEL, A = MUI_LAYOUT_ARROWS_OFF;
  constexpr std::array<float, 3> W = kLayoutWhite;
  // Just two controls report changes through a callback: the thinking indicator's mode and the
  // grid cursor. The colour box is 34 high, from y 228 to 262, and its caption at 236 to 255 is
  // placed around the same middle, about 245. In the lower panel the lines step by 29, at y 300,
  // 329 and 358.
  const _MuiBoxRow rows[] = {
      {&muiVisualsFrame1, 141, 138, 407, 270, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiVisualsCompThinkText, 145, 142, 404, 158, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 72, L},
      {&muiVisualsCompThink, 142, 164, 405, 180, C, VisualsCompThinkCB, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiVisualsCompThinkPosText, 149, 188, 196, 207, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 335, L},
      {&muiVisualsCompThinkPos, 196, 188, 406, 204, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiVisualsCompThinkHeightText, 149, 208, 196, 227, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 183, L},
      {&muiVisualsCompThinkHeight, 194, 208, 404, 224, MUI_TYPE_SCROLLBAR, nullptr, "bmp_option", M, 9, 8, W, W,
       nullptr, 0, A},
      {&muiVisualsCompThinkColourText, 149, 236, 196, 255, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 57, L},
      {&muiVisualsCompThinkColour, 194, 228, 404, 262, MUI_TYPE_COLOUR, nullptr, "bmp_option", M, 9, 8, W, W, nullptr,
       0, A},
      {&muiVisualsFrame2, 104, 296, 443, 383, B, nullptr, "bmp_back", M, 9, 8, W, W, " ", 0, F},
      {&muiVisualsCompCursorText, 106, 300, 259, 320, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 71, L},
      {&muiVisualsCompCursor, 262, 300, 435, 320, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiVisualsShowMovesText, 106, 329, 259, 349, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 23, L},
      {&muiVisualsShowMoves, 262, 329, 435, 349, C, nullptr, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiVisualsShowGridCursorText, 106, 358, 259, 378, B, nullptr, "bmp_none", M, 9, 6, W, W, nullptr, 186, L},
      {&muiVisualsShowGridCursor, 262, 358, 435, 378, C, VisualsShowGridCursorCB, "bmp_option", M, 9, 8, W, W, nullptr,
       0, A},
  };
  // The ids are usable from here on.
  MuiLayoutCreate(rows);
}

void CreateVisualsMuiBoxes() {
  // Precedes the creation so that just the old boxes are removed.
  MuiRemoveAllBoxes();
  DoCreateVisualsMuiBoxes();
}

// Leaves existing boxes in place.
void CreateVisualsMuiBoxesNoRemove() { DoCreateVisualsMuiBoxes(); }
