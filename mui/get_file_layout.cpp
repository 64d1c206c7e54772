// The file browser's layout: a frame, the title, the hidden drives panel, the
// file panel, Cancel (also Escape) and the folder line. State: the box ids.
#include "core/com_text.h"
#include "mui/get_file.h"
#include "mui/mui_boxes.h"
#include "mui/mui_bitmap.h"

int muiGetFileFrame1 = -1, muiGetFileTitle = -1, muiGetFileDrive = -1, muiGetFileFiles = -1, muiGetFileCancel = -1,
    muiGetFileDir = -1;

void DoCreateGetFileMuiBoxes() {
  int id = muiGetFileFrame1 = MuiAddNewScreenBox(25, 62, 616, 444, nullptr);
  MuiSetType(id, MUI_TYPE_BUTTON);
  MuiSetBitmap(id, "bmp_back");
  MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
  MuiSetArrowsState(id, 0, 0);
  MuiSetTextSize(id, 10, 8);
  MuiSetTextColourFloat(id, 0, 0, 0, 0, 0, 0);
  MuiSetTabstop(id, 0);

  id = muiGetFileTitle = MuiAddNewScreenBox(245, 61, 395, 85, nullptr);
  MuiSetType(id, MUI_TYPE_BUTTON);
  MuiSetBitmap(id, "bmp_none");
  MuiSetButtonDrawType(id, MUI_DRAW_SELECTED);
  MuiSetTextSize(id, 13, 11);
  MuiSetTextColourFloat(id, 1, 1, 1, 0, 0, 0);
  MuiDoSetText(id, 0, "Choose File");
  MuiSetTabstop(id, 0);

  id = muiGetFileDrive = MuiAddNewScreenBox(42, 119, 150, 380, GetFileDriveCB);
  MuiSetType(id, MUI_TYPE_PANEL);
  MuiSetBitmap(id, "bmp_option");
  MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
  MuiSetArrowsState(id, 0, 0);
  MuiSetTextSize(id, 10, 8);
  MuiSetTextColourFloat(id, 1, 1, 1, 0, 0, 0);

  id = muiGetFileFiles = MuiAddNewScreenBox(161, 119, 592, 380, GetFileFilesCB);
  MuiSetType(id, MUI_TYPE_PANEL);
  MuiSetBitmap(id, "bmp_option");
  MuiSetButtonDrawType(id, MUI_DRAW_LEFT);
  MuiSetArrowsState(id, 0, 0);
  MuiSetTextSize(id, 10, 8);
  MuiSetTextColourFloat(id, 1, 1, 1, 0, 0, 0);
  MuiDoSetText(id, 0, "4:Sample");

  id = muiGetFileCancel = MuiAddNewScreenBox(283, 401, 357, 426, GetFileCancelCB);
  MuiSetType(id, MUI_TYPE_BUTTON);
  MuiSetBitmap(id, "bmp_main");
  MuiSetButtonDrawType(id, MUI_DRAW_CENTRED);
  MuiSetTextSize(id, 10, 8);
  MuiSetTextColourFloat(id, 1, 1, 1, 1, 1, 1);
  MuiSetTextFromLanguageId(id, 0, 46);  // "Cancel"
  MuiSetEscape(id, 1);

  id = muiGetFileDir = MuiAddNewScreenBox(161, 95, 592, 110, nullptr);
  MuiSetType(id, MUI_TYPE_BUTTON);
  MuiSetBitmap(id, "bmp_back2");
  MuiSetButtonDrawType(id, MUI_DRAW_LEFT);
  MuiSetArrowsState(id, 0, 0);
  MuiSetTextSize(id, 9, 6);
  MuiSetTextColourFloat(id, 0.717647f, 0.654902f, 0.623529f, 0, 0, 0);
  MuiDoSetText(id, 0, "unset");
  MuiSetTabstop(id, 0);
}

void CreateGetFileMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateGetFileMuiBoxes();
}

void CreateGetFileMuiBoxesNoRemove() { DoCreateGetFileMuiBoxes(); }
