// The file browser's layout: a frame, the title, the hidden drives panel, the
// file panel, Cancel (also Escape) and the folder line, each box made by the
// layout protocol from one row of the table. State: the box ids.
#include <array>

#include "core/com_text.h"
#include "mui/get_file.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"

int muiGetFileFrame1 = -1, muiGetFileTitle = -1, muiGetFileDrive = -1, muiGetFileFiles = -1, muiGetFileCancel = -1,
    muiGetFileDir = -1;

namespace {

struct BoxRow {
  int* id;
  int x1, y1, x2, y2;
  int type;
  MuiBoxCallback callback;
  const char* bitmap;
  int draw_type;
  bool arrows_off;
  int text_h, text_w;
  std::array<float, 3> colour0, colour1;
  const char* text;  // or, when null, language text text_id (0: none)
  unsigned int text_id;
  bool tabstop, escape;
};

constexpr std::array<float, 3> kWhite = {1, 1, 1}, kBlack = {0, 0, 0};
constexpr std::array<float, 3> kFolderLine = {0.717647f, 0.654902f, 0.623529f};

const BoxRow kRows[] = {
    {&muiGetFileFrame1, 25, 62, 616, 444, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, true, 10, 8,
     kBlack, kBlack, nullptr, 0, false, false},
    {&muiGetFileTitle, 245, 61, 395, 85, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_SELECTED, false, 13, 11,
     kWhite, kBlack, "Choose File", 0, false, false},
    {&muiGetFileDrive, 42, 119, 150, 380, MUI_TYPE_PANEL, GetFileDriveCB, "bmp_option", MUI_DRAW_CENTRED, true, 10,
     8, kWhite, kBlack, nullptr, 0, true, false},
    {&muiGetFileFiles, 161, 119, 592, 380, MUI_TYPE_PANEL, GetFileFilesCB, "bmp_option", MUI_DRAW_LEFT, true, 10, 8,
     kWhite, kBlack, "4:Sample", 0, true, false},
    {&muiGetFileCancel, 283, 401, 357, 426, MUI_TYPE_BUTTON, GetFileCancelCB, "bmp_main", MUI_DRAW_CENTRED, false,
     10, 8, kWhite, kWhite, nullptr, 46 /* "Cancel" */, true, true},
    {&muiGetFileDir, 161, 95, 592, 110, MUI_TYPE_BUTTON, nullptr, "bmp_back2", MUI_DRAW_LEFT, true, 9, 6,
     kFolderLine, kBlack, "unset", 0, false, false},
};

}  // namespace

void DoCreateGetFileMuiBoxes() {
  for (const BoxRow& r : kRows) {
    int id = *r.id = MuiAddNewScreenBox(r.x1, r.y1, r.x2, r.y2, r.callback);
    MuiSetType(id, r.type);
    MuiSetBitmap(id, r.bitmap);
    MuiSetButtonDrawType(id, r.draw_type);
    if (r.arrows_off) MuiSetArrowsState(id, 0, 0);
    MuiSetTextSize(id, r.text_h, r.text_w);
    MuiSetTextColourFloat(id, r.colour0[0], r.colour0[1], r.colour0[2], r.colour1[0], r.colour1[1], r.colour1[2]);
    if (r.text)
      MuiDoSetText(id, 0, r.text);
    else if (r.text_id)
      MuiSetTextFromLanguageId(id, 0, r.text_id);
    if (!r.tabstop) MuiSetTabstop(id, 0);
    if (r.escape) MuiSetEscape(id, 1);
  }
}

void CreateGetFileMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateGetFileMuiBoxes();
}

void CreateGetFileMuiBoxesNoRemove() { DoCreateGetFileMuiBoxes(); }
