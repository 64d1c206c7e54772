// The User details screen's layout: the identity panel (names, country,
// photo), the level panel (board type, two bars, Info) and the holder panel
// (layout and taking method). State: the box ids.
#include "mui/mui_statsbar.h"
#include "screens/layouts/layout_rows.h"
#include "screens/user_details.h"

// Describes the screen through three small row builders, which fill in the values that most boxes
// share, and hands the finished table to MuiLayoutCreate. That call stores the box ids in these
// globals, and the two level bars are then given values through their ids, so the order matters.
// Having no initialiser, the ids start at 0, not at -1 as in the Sound layout; a comparison with
// -1 therefore does not show whether the boxes exist. The two public entry points differ in
// whether the old boxes are removed first.
int muiUserDetailsFrame1, muiUserDetailsFirstNameText, muiUserDetailsFirstName, muiUserDetailsLastNameText,
    muiUserDetailsLastName, muiUserDetailsCountryText, muiUserDetailsCountry, muiUserDetailsPhotoFrame,
    muiUserDetailsPhoto, muiUserDetailsPhotoText, muiUserDetailsPhotoSet, muiUserDetailsFrame2,
    muiUserDetailsLevelTitleText, muiUserDetailsCurrentLevelFrame, muiUserDetailsCurrentLevelText,
    muiUserDetailsCurrentLevel, muiUserDetailsOverallLevelFrame, muiUserDetailsOverallLevelText,
    muiUserDetailsOverallLevel, muiUserDetailsLevelInfo, muiUserDetailsGameTypeText, muiUserDetailsBoardType,
    muiUserDetailsFrame3, muiUserDetailsHoldersText, muiUserDetailsHoldersLayout, muiUserDetailsTakePieceText,
    muiUserDetailsTakePiece;

namespace {

// A box without callback, by default a label: no arrows, no tab stop.
_MuiBoxRow Plain(int* id, int x1, int y1, int x2, int y2, const char* bitmap, unsigned int text, int h = 9,
                 int w = 7, uint8_t flags = MUI_LAYOUT_LABEL, int type = MUI_TYPE_BUTTON, const char* fixed = nullptr) {
  // With fixed left null and text 0, as for the first name and the level bars, the box starts
  // without a text.
  return {id, x1, y1, x2, y2, type, nullptr, bitmap, MUI_DRAW_CENTRED, h, w, kLayoutWhite, kLayoutWhite, fixed, text,
          flags};
}
// A blended label.
_MuiBoxRow Frame(int* id, int x1, int y1, int x2, int y2, const char* bitmap) {
  // The sizes and the type repeat Plain's defaults because the fixed text is its last parameter
  // and cannot be reached otherwise. The flag does differ: it replaces the default label flag.
  return Plain(id, x1, y1, x2, y2, bitmap, 0, 9, 7, MUI_LAYOUT_FRAME, MUI_TYPE_BUTTON, " ");
}
// A box the user operates, drawn with "bmp_option". Its last two parameters are type, then flags,
// while Plain takes flags, then type; both convert from integers, so swapped arguments would still
// compile.
_MuiBoxRow Active(int* id, int x1, int y1, int x2, int y2, MuiBoxCallback cb, unsigned int text, int h = 9,
                  int w = 7, int type = MUI_TYPE_BUTTON, uint8_t flags = 0) {
  return {id, x1, y1, x2, y2, type, cb, "bmp_option", MUI_DRAW_CENTRED, h, w, kLayoutWhite, kLayoutWhite, nullptr, text,
          flags};
}

}  // namespace

void DoCreateUserDetailsMuiBoxes() {
  constexpr int E = MUI_TYPE_TEXT_ENTRY, B = MUI_TYPE_BUTTON;
  // Passed for the text entries and lists, which lose their arrows but, unlike labels, remain tab
  // stops.
  constexpr uint8_t A = MUI_LAYOUT_ARROWS_OFF;
  // Nested boxes depend on each other's numbers: the photo at x 113 to 198 sits in a frame at 108
  // to 203, 5 in on both sides, and a level bar at 386 to 516 sits 3 inside its frame at 383 to
  // 519. Move them together. The first name is a Plain box, so it cannot be edited here, whereas
  // the last name and country are text entries with callbacks.
  const _MuiBoxRow rows[] = {
      Frame(&muiUserDetailsFrame1, 23, 131, 252, 373, "bmp_back"),
      Plain(&muiUserDetailsFirstNameText, 30, 143, 108, 161, "bmp_none", 156 /* "First Name:" */),
      Plain(&muiUserDetailsFirstName, 107, 143, 248, 161, "bmp_frame", 0),
      Plain(&muiUserDetailsLastNameText, 30, 172, 108, 190, "bmp_none", 209 /* "Last Name:" */),
      Active(&muiUserDetailsLastName, 107, 172, 248, 190, UserDetailsLastNameCB, 0, 9, 7, E, A),
      Plain(&muiUserDetailsCountryText, 30, 200, 108, 218, "bmp_none", 80 /* "Country:" */),
      Active(&muiUserDetailsCountry, 107, 201, 248, 219, UserDetailsCountryCB, 0, 9, 7, E, A),
      Frame(&muiUserDetailsPhotoFrame, 108, 230, 203, 363, "bmp_frame"),
      Plain(&muiUserDetailsPhoto, 113, 236, 198, 357, "bmp_none", 0, 9, 7, MUI_LAYOUT_LABEL, B, " "),
      Plain(&muiUserDetailsPhotoText, 30, 288, 108, 306, "bmp_none", 314 /* "Picture:" */),
      Active(&muiUserDetailsPhotoSet, 207, 289, 248, 304, UserDetailsPhotoSetCB, 50 /* "Change" */, 8, 6),
      Frame(&muiUserDetailsFrame2, 294, 131, 523, 269, "bmp_back"),
      Plain(&muiUserDetailsLevelTitleText, 296, 139, 522, 152, "bmp_none", 228 /* "Level" */, 10, 8),
      Plain(&muiUserDetailsCurrentLevelFrame, 383, 205, 519, 227, "bmp_frame", 0),
      Plain(&muiUserDetailsCurrentLevelText, 301, 211, 381, 221, "bmp_none", 112 /* "Current Level" */, 8, 6),
      Plain(&muiUserDetailsCurrentLevel, 386, 209, 516, 222, "bmp_frame", 0),
      Plain(&muiUserDetailsOverallLevelFrame, 383, 236, 519, 258, "bmp_frame", 0),
      Plain(&muiUserDetailsOverallLevelText, 301, 242, 381, 252, "bmp_none", 305 /* "Overall Level" */, 8, 6),
      Plain(&muiUserDetailsOverallLevel, 386, 240, 516, 253, "bmp_frame", 0),
      Active(&muiUserDetailsLevelInfo, 492, 136, 518, 152, UserDetailsLevelInfoCB, 191 /* "Info" */, 8, 6),
      Plain(&muiUserDetailsGameTypeText, 301, 174, 381, 184, "bmp_none", 171 /* "Game Type" */, 8, 6),
      Active(&muiUserDetailsBoardType, 383, 170, 518, 189, UserDetailsBoardTypeCB, 0, 8, 6, MUI_TYPE_LIST, A),
      Frame(&muiUserDetailsFrame3, 294, 281, 523, 371, "bmp_back"),
      Plain(&muiUserDetailsHoldersText, 295, 288, 521, 301, "bmp_none", 215 /* "Layout of pieces in holders" */, 8,
            6),
      Active(&muiUserDetailsHoldersLayout, 302, 302, 514, 321, UserDetailsHoldersLayoutCB, 0, 8, 6, MUI_TYPE_LIST, A),
      Plain(&muiUserDetailsTakePieceText, 295, 333, 521, 346, "bmp_none",
            262 /* "Method of taking pieces from holder" */, 8, 6),
      // A list without a callback, yet a tab stop.
      Plain(&muiUserDetailsTakePiece, 302, 346, 514, 365, "bmp_option", 0, 8, 6, A, MUI_TYPE_LIST),
  };
  // The level bars are created as ordinary buttons; it is the calls below that treat them as bars,
  // and they need the ids stored here.
  MuiLayoutCreate(rows);
  // Stand-in values until the screen starts.
  MuiStatsbarSetValues(muiUserDetailsCurrentLevel, 0, 100, 50, 5, 70);
  MuiStatsbarSetValues(muiUserDetailsOverallLevel, 0, 100, 50, 5, 70);
}

void CreateUserDetailsMuiBoxes() {
  // Done before the new boxes exist, so that they are not removed with the old ones.
  MuiRemoveAllBoxes();
  DoCreateUserDetailsMuiBoxes();
}

// Adds the screen's boxes after those already there.
void CreateUserDetailsMuiBoxesNoRemove() { DoCreateUserDetailsMuiBoxes(); }
