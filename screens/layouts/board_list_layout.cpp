// The board list's layout: three panels (the current design with Edit and
// Delete, Create New Board, the two random choices). State: the box ids.
#include "screens/board_list.h"
#include "screens/layouts/layout_rows.h"

int muiBoardFrame1, muiBoardCurrentText, muiBoardCurrent, muiBoardEdit, muiBoardFrame2, muiBoardNew, muiBoardFrame3,
    muiBoardRandomGameText, muiBoardRandomGame, muiBoardRandomStartText, muiBoardRandomStart, muiBoardDelete;

void DoCreateBoardMuiBoxes() {
  auto frame = [](int* id, int x1, int y1, int x2, int y2) {
    return _LayoutRow{id, x1, y1, x2, y2, nullptr, "bmp_back", 0, 9, 8, kLayoutWhite, kLayoutWhite,
                      MUI_DRAW_CENTRED, 1, true, false};
  };
  auto label = [](int* id, int x1, int y1, int x2, int y2, unsigned int text, int w) {
    return _LayoutRow{id, x1, y1, x2, y2, nullptr, "bmp_none", text, 9, w, kLayoutWhite, kLayoutWhite,
                      MUI_DRAW_CENTRED, 0, true, false};
  };
  const _LayoutRow rows[] = {
      frame(&muiBoardFrame1, 140, 124, 407, 223),
      label(&muiBoardCurrentText, 147, 128, 400, 144, 109 /* "Current Board" */, 8),
      {&muiBoardCurrent, 149, 152, 397, 168, BoardCurrentCB, "bmp_option", 0, 9, 8, kLayoutWhite, kLayoutWhite,
       MUI_DRAW_CENTRED, 0, true},
      {&muiBoardEdit, 223, 195, 324, 213, BoardEditCB, "bmp_option", 136 /* "Edit" */, 9, 8, kLayoutWhite,
       kLayoutWhite},
      frame(&muiBoardFrame2, 140, 257, 407, 312),
      {&muiBoardNew, 192, 275, 356, 293, BoardNewCB, "bmp_option", 103 /* "Create New Board" */, 9, 8,
       kLayoutWhite, kLayoutWhite},
      frame(&muiBoardFrame3, 140, 353, 407, 409),
      label(&muiBoardRandomGameText, 150, 359, 384, 377, 386 /* "Select a random board for each new game" */, 6),
      {&muiBoardRandomGame, 384, 358, 399, 379, BoardRandomGameCB, "bmp_option2", 0, 9, 8, kLayoutWhite,
       kLayoutWhite, MUI_DRAW_CENTRED, 0, true},
      label(&muiBoardRandomStartText, 150, 385, 384, 403, 385 /* "Select a random board at startup" */, 6),
      {&muiBoardRandomStart, 384, 384, 399, 405, nullptr, "bmp_option2", 0, 9, 8, kLayoutWhite, kLayoutWhite},
      {&muiBoardDelete, 355, 197, 395, 212, BoardDeleteCB, "bmp_stop", 115 /* "Delete" */, 9, 6, kLayoutWhite,
       kLayoutWhite},
  };
  LayoutAddBoxes(rows);
  for (int id : {muiBoardFrame1, muiBoardFrame2, muiBoardFrame3}) MuiSetText(id, " ");
  MuiSetType(muiBoardCurrent, MUI_TYPE_LIST);
  MuiSetType(muiBoardRandomGame, MUI_TYPE_CHECKBOX);
  MuiSetType(muiBoardRandomStart, MUI_TYPE_CHECKBOX);
}

void CreateBoardMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateBoardMuiBoxes();
}

void CreateBoardMuiBoxesNoRemove() { DoCreateBoardMuiBoxes(); }
