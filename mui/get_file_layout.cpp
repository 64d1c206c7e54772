// The file browser's layout: a frame, the title, the hidden drives panel, the
// file panel, Cancel (also Escape) and the folder line, each box made by the
// layout protocol from one row of the table. State: the box ids.
#include <array>

#include "core/com_text.h"
#include "mui/get_file.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_layout_rows.h"

int muiGetFileFrame1 = -1, muiGetFileTitle = -1, muiGetFileDrive = -1, muiGetFileFiles = -1, muiGetFileCancel = -1,
    muiGetFileDir = -1;

namespace {

constexpr std::array<float, 3> kWhite = {1, 1, 1}, kBlack = {0, 0, 0};
constexpr std::array<float, 3> kFolderLine = {0.717647f, 0.654902f, 0.623529f};

const _MuiBoxRow kRows[] = {
    {&muiGetFileFrame1, 25, 62, 616, 444, MUI_TYPE_BUTTON, nullptr, "bmp_back", MUI_DRAW_CENTRED, 10, 8, kBlack, kBlack, nullptr, 0, MUI_LAYOUT_LABEL},
    {&muiGetFileTitle, 245, 61, 395, 85, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_SELECTED, 13, 11, kWhite, kBlack, "Choose File", 0, MUI_LAYOUT_NO_TAB},
    {&muiGetFileDrive, 42, 119, 150, 380, MUI_TYPE_PANEL, GetFileDriveCB, "bmp_option", MUI_DRAW_CENTRED, 10, 8, kWhite, kBlack, nullptr, 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiGetFileFiles, 161, 119, 592, 380, MUI_TYPE_PANEL, GetFileFilesCB, "bmp_option", MUI_DRAW_LEFT, 10, 8, kWhite, kBlack, "4:Sample", 0, MUI_LAYOUT_ARROWS_OFF},
    {&muiGetFileCancel, 283, 401, 357, 426, MUI_TYPE_BUTTON, GetFileCancelCB, "bmp_main", MUI_DRAW_CENTRED, 10, 8, kWhite, kWhite, nullptr, 46 /* "Cancel" */, MUI_LAYOUT_ESCAPE},
    {&muiGetFileDir, 161, 95, 592, 110, MUI_TYPE_BUTTON, nullptr, "bmp_back2", MUI_DRAW_LEFT, 9, 6, kFolderLine, kBlack, "unset", 0, MUI_LAYOUT_LABEL},
};

}  // namespace

void DoCreateGetFileMuiBoxes() { MuiLayoutCreate(kRows); }

void CreateGetFileMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateGetFileMuiBoxes();
}

void CreateGetFileMuiBoxesNoRemove() { DoCreateGetFileMuiBoxes(); }
