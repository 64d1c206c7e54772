// The board list's layout: three panels (the current design with Edit and
// Delete, Create New Board, the two random choices). State: the box ids.
#include "screens/board_list.h"
#include "screens/layouts/layout_rows.h"

// Lays out three panels one below the other, with two small helpers for the fields that frames and
// labels share, so that the table spells out only the controls in full. The rows give the order of
// creation, not the place: Delete comes last but stands in the first panel, to the right of Edit.
// The ids are plain globals, zero until the layout has run. One entry point clears the boxes
// before it builds, the other adds to them.
int muiBoardFrame1, muiBoardCurrentText, muiBoardCurrent, muiBoardEdit, muiBoardFrame2, muiBoardNew, muiBoardFrame3,
    muiBoardRandomGameText, muiBoardRandomGame, muiBoardRandomStartText, muiBoardRandomStart, muiBoardDelete;

void DoCreateBoardMuiBoxes() {
  constexpr int B = MUI_TYPE_BUTTON, M = MUI_DRAW_CENTRED;
  constexpr std::array<float, 3> W = kLayoutWhite;
  constexpr uint8_t A = MUI_LAYOUT_ARROWS_OFF;
  auto frame = [](int* id, int x1, int y1, int x2, int y2) {
    return _MuiBoxRow{id, x1, y1, x2, y2, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 9, 8, kLayoutWhite,
                      kLayoutWhite, " ", 0, MUI_LAYOUT_FRAME};
  };
  // w is the character width: 8 for the short heading, 6 for the two long sentences. The first
  // sentence has 39 characters, and 39 x 6 = 234 just fills its box from 150 to 384, where a width
  // of 8 would need 312.
  auto label = [](int* id, int x1, int y1, int x2, int y2, unsigned int text, int w) {
    return _MuiBoxRow{id, x1, y1, x2, y2, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 9, w, kLayoutWhite,
                      kLayoutWhite, nullptr, text, MUI_LAYOUT_LABEL};
  };
  const _MuiBoxRow rows[] = {
      frame(&muiBoardFrame1, 140, 124, 407, 223),
      label(&muiBoardCurrentText, 147, 128, 400, 144, 109 /* "Current Board" */, 8),
      {&muiBoardCurrent, 149, 152, 397, 168, MUI_TYPE_LIST, BoardCurrentCB, "bmp_option", M, 9, 8, W, W, nullptr, 0, A},
      {&muiBoardEdit, 223, 195, 324, 213, B, BoardEditCB, "bmp_option", M, 9, 8, W, W, nullptr, 136 /* "Edit" */},
      frame(&muiBoardFrame2, 140, 257, 407, 312),
      {&muiBoardNew, 192, 275, 356, 293, B, BoardNewCB, "bmp_option", M, 9, 8, W, W, nullptr,
       103 /* "Create New Board" */},
      frame(&muiBoardFrame3, 140, 353, 407, 409),
      label(&muiBoardRandomGameText, 150, 359, 384, 377, 386 /* "Select a random board for each new game" */, 6),
      {&muiBoardRandomGame, 384, 358, 399, 379, MUI_TYPE_CHECKBOX, BoardRandomGameCB, "bmp_option2", M, 9, 8, W, W,
       nullptr, 0, A},
      label(&muiBoardRandomStartText, 150, 385, 384, 403, 385 /* "Select a random board at startup" */, 6),
      {&muiBoardRandomStart, 384, 384, 399, 405, MUI_TYPE_CHECKBOX, nullptr, "bmp_option2", M, 9, 8, W, W, nullptr, 0},
      {&muiBoardDelete, 355, 197, 395, 212, B, BoardDeleteCB, "bmp_stop", M, 9, 6, W, W, nullptr, 115 /* "Delete" */},
  };
  MuiLayoutCreate(rows);
}

void CreateBoardMuiBoxes() {
  // Comes before the build because it removes every box, new ones included.
  MuiRemoveAllBoxes();
  DoCreateBoardMuiBoxes();
}

void CreateBoardMuiBoxesNoRemove() { DoCreateBoardMuiBoxes(); }
