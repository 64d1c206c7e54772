// The User details screen's layout: the identity panel (names, country,
// photo), the level panel (board type, two bars, Info) and the holder panel
// (layout and taking method). State: the box ids.
#include "mui/mui_statsbar.h"
#include "screens/layouts/layout_rows.h"
#include "screens/user_details.h"

int muiUserDetailsFrame1, muiUserDetailsFirstNameText, muiUserDetailsFirstName, muiUserDetailsLastNameText,
    muiUserDetailsLastName, muiUserDetailsCountryText, muiUserDetailsCountry, muiUserDetailsPhotoFrame,
    muiUserDetailsPhoto, muiUserDetailsPhotoText, muiUserDetailsPhotoSet, muiUserDetailsFrame2,
    muiUserDetailsLevelTitleText, muiUserDetailsCurrentLevelFrame, muiUserDetailsCurrentLevelText,
    muiUserDetailsCurrentLevel, muiUserDetailsOverallLevelFrame, muiUserDetailsOverallLevelText,
    muiUserDetailsOverallLevel, muiUserDetailsLevelInfo, muiUserDetailsGameTypeText, muiUserDetailsBoardType,
    muiUserDetailsFrame3, muiUserDetailsHoldersText, muiUserDetailsHoldersLayout, muiUserDetailsTakePieceText,
    muiUserDetailsTakePiece;

namespace {

// A box without callback: no tab stop.
_LayoutRow Plain(int* id, int x1, int y1, int x2, int y2, const char* bitmap, unsigned int text, int h = 9,
                 int w = 7, int blend = 0) {
  return {id, x1, y1, x2, y2, nullptr, bitmap, text, h, w, kLayoutWhite, kLayoutWhite, MUI_DRAW_CENTRED, blend, true,
          false};
}
_LayoutRow Active(int* id, int x1, int y1, int x2, int y2, MuiBoxCallback cb, unsigned int text, int h = 9,
                  int w = 7, bool arrows_off = false) {
  return {id, x1, y1, x2, y2, cb, "bmp_option", text, h, w, kLayoutWhite, kLayoutWhite, MUI_DRAW_CENTRED, 0,
          arrows_off};
}

}  // namespace

void DoCreateUserDetailsMuiBoxes() {
  const _LayoutRow rows[] = {
      Plain(&muiUserDetailsFrame1, 23, 131, 252, 373, "bmp_back", 0, 9, 7, 1),
      Plain(&muiUserDetailsFirstNameText, 30, 143, 108, 161, "bmp_none", 156 /* "First Name:" */),
      Plain(&muiUserDetailsFirstName, 107, 143, 248, 161, "bmp_frame", 0),
      Plain(&muiUserDetailsLastNameText, 30, 172, 108, 190, "bmp_none", 209 /* "Last Name:" */),
      Active(&muiUserDetailsLastName, 107, 172, 248, 190, UserDetailsLastNameCB, 0, 9, 7, true),
      Plain(&muiUserDetailsCountryText, 30, 200, 108, 218, "bmp_none", 80 /* "Country:" */),
      Active(&muiUserDetailsCountry, 107, 201, 248, 219, UserDetailsCountryCB, 0, 9, 7, true),
      Plain(&muiUserDetailsPhotoFrame, 108, 230, 203, 363, "bmp_frame", 0, 9, 7, 1),
      Plain(&muiUserDetailsPhoto, 113, 236, 198, 357, "bmp_none", 0),
      Plain(&muiUserDetailsPhotoText, 30, 288, 108, 306, "bmp_none", 314 /* "Picture:" */),
      Active(&muiUserDetailsPhotoSet, 207, 289, 248, 304, UserDetailsPhotoSetCB, 50 /* "Change" */, 8, 6),
      Plain(&muiUserDetailsFrame2, 294, 131, 523, 269, "bmp_back", 0, 9, 7, 1),
      Plain(&muiUserDetailsLevelTitleText, 296, 139, 522, 152, "bmp_none", 228 /* "Level" */, 10, 8),
      Plain(&muiUserDetailsCurrentLevelFrame, 383, 205, 519, 227, "bmp_frame", 0),
      Plain(&muiUserDetailsCurrentLevelText, 301, 211, 381, 221, "bmp_none", 112 /* "Current Level" */, 8, 6),
      Plain(&muiUserDetailsCurrentLevel, 386, 209, 516, 222, "bmp_frame", 0),
      Plain(&muiUserDetailsOverallLevelFrame, 383, 236, 519, 258, "bmp_frame", 0),
      Plain(&muiUserDetailsOverallLevelText, 301, 242, 381, 252, "bmp_none", 305 /* "Overall Level" */, 8, 6),
      Plain(&muiUserDetailsOverallLevel, 386, 240, 516, 253, "bmp_frame", 0),
      Active(&muiUserDetailsLevelInfo, 492, 136, 518, 152, UserDetailsLevelInfoCB, 191 /* "Info" */, 8, 6),
      Plain(&muiUserDetailsGameTypeText, 301, 174, 381, 184, "bmp_none", 171 /* "Game Type" */, 8, 6),
      Active(&muiUserDetailsBoardType, 383, 170, 518, 189, UserDetailsBoardTypeCB, 0, 8, 6, true),
      Plain(&muiUserDetailsFrame3, 294, 281, 523, 371, "bmp_back", 0, 9, 7, 1),
      Plain(&muiUserDetailsHoldersText, 295, 288, 521, 301, "bmp_none", 215 /* "Layout of pieces in holders" */, 8,
            6),
      Active(&muiUserDetailsHoldersLayout, 302, 302, 514, 321, UserDetailsHoldersLayoutCB, 0, 8, 6, true),
      Plain(&muiUserDetailsTakePieceText, 295, 333, 521, 346, "bmp_none",
            262 /* "Method of taking pieces from holder" */, 8, 6),
      Plain(&muiUserDetailsTakePiece, 302, 346, 514, 365, "bmp_option", 0, 8, 6),
  };
  LayoutAddBoxes(rows);
  for (int id : {muiUserDetailsFrame1, muiUserDetailsPhotoFrame, muiUserDetailsPhoto, muiUserDetailsFrame2,
                 muiUserDetailsFrame3})
    MuiSetText(id, " ");
  MuiSetType(muiUserDetailsLastName, MUI_TYPE_TEXT_ENTRY);
  MuiSetType(muiUserDetailsCountry, MUI_TYPE_TEXT_ENTRY);
  // Stand-in values until the screen starts.
  MuiStatsbarSetValues(muiUserDetailsCurrentLevel, 0, 100, 50, 5, 70);
  MuiStatsbarSetValues(muiUserDetailsOverallLevel, 0, 100, 50, 5, 70);
  MuiSetType(muiUserDetailsBoardType, MUI_TYPE_LIST);
  MuiSetType(muiUserDetailsHoldersLayout, MUI_TYPE_LIST);
  MuiSetType(muiUserDetailsTakePiece, MUI_TYPE_LIST);
  MuiSetTabstop(muiUserDetailsTakePiece, 1);
}

void CreateUserDetailsMuiBoxes() {
  MuiRemoveAllBoxes();
  DoCreateUserDetailsMuiBoxes();
}

void CreateUserDetailsMuiBoxesNoRemove() { DoCreateUserDetailsMuiBoxes(); }
