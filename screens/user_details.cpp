// The User details screen's callbacks. State: none; every start rebuilds the
// screen from the profile.
#include "screens/user_details.h"

#include "core/com_calls.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "engine/comp_players.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/players_options.h"
#include "game/statsbar.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "mui/mui_statsbar.h"
#include "screens/board_scene.h"
#include "screens/picture_chooser.h"
#include "screens/players_screen.h"

#include <cstdio>

namespace {

// A created text entry made a plain box that only shows its text.
void MakeDisplayOnly(int box, const char* text) {
  // Turning the entry into a button stops typing, and the arrows are switched off on both sides.
  // The text is set last, once the box has its final type and look.
  MuiSetType(box, MUI_TYPE_BUTTON);
  MuiSetBitmap(box, "bmp_frame");
  MuiSetButtonDrawType(box, MUI_DRAW_CENTRED);
  MuiSetArrowsState(box, 0, 0);
  MuiSetText(box, text);
}

// Fills a list box from a language block and ties it to a one-byte profile field. If the block is
// absent the box is neither filled nor tied, and the field is left alone.
void FillList(int box, int list, int count, uint8_t* field) {
  const char* block = ListBlock(list);
  if (!block) return;
  MuiListSetStrings(box, count, reinterpret_cast<const char(*)[MUI_TEXT_SIZE]>(block));
  // Corrected before registration so that the list never starts beyond its entries: a stored 9
  // with a count of 7 becomes 0, and that 0 stays in the profile.
  if (*field >= count) *field = 0;
  MuiListRegisterCharVariable(box, reinterpret_cast<char*>(field));
}

}  // namespace

void UserDetailsStartingCB() {
  PlayersSaveGame();
  _UserDetails& u = options.user;
  // The last byte of each name buffer is forced to zero, because the text calls below read up to a
  // terminator and a full buffer might lack one.
  u.first_name[sizeof u.first_name - 1] = 0;
  u.last_name[sizeof u.last_name - 1] = 0;
  u.country[sizeof u.country - 1] = 0;
  MuiSetText(muiUserDetailsFirstName, u.first_name);
  MakeDisplayOnly(muiUserDetailsLastName, u.last_name);
  MakeDisplayOnly(muiUserDetailsCountry, u.country);
  PicturesLoadUserPhotoToButton(0, muiUserDetailsPhoto);
  PlayersSetBoardTypeList(muiUserDetailsBoardType);
  // Called by hand to draw the level bars for the starting board type. The list must be filled and
  // positioned first, since the callback reads its position.
  UserDetailsBoardTypeCB(0);
  FillList(muiUserDetailsHoldersLayout, LIST_HOLDER_LAYOUT, 7, &u.holder_layout);
  FillList(muiUserDetailsTakePiece, LIST_PIECE_TAKE, 6, &u.piece_taking);
}

void UserDetailsBoardTypeCB(signed char) {
  int t = MuiListGetPos(muiUserDetailsBoardType);
  // The position indexes the ten levels, so anything outside 0 to 9 falls back to the first board
  // type.
  if (t < 0 || t >= 10) t = 0;
  const float level = options.user.levels[t];
  // The same level feeds both bars, the first through the helper and the second directly on a
  // scale of 0 to 1. The -1 means that there is no number box.
  PlayersControlSetLevel(muiUserDetailsCurrentLevel, -1, level);
  MuiStatsbarSetValues3(muiUserDetailsOverallLevel, 0, 1, 0.3f, 0.6f, 0.05f, level);
}

void UserDetailsLevelInfoCB(signed char) {
  // Room for four texts of 512 bytes, plus five line breaks and the terminator; longer text is cut
  // by snprintf.
  char text[4 * 512 + 8];
  snprintf(text, sizeof text, "%s\n\n%s\n\n%s\n%s", LT(457), LT(458), LT(459), LT(460));
  MuiPopupSimpleMessage(LT(468) /* "User Level" */, text);
}

void UserDetailsPhotoSetCB(signed char) {
  DesignGetPicFilename("Choose Picture", options.user.picture_folder, UserDetailsPhotoAfterSetCB);
}

// A zero result leaves the current photo as it is. Otherwise the file name is stored first, the
// picture is reloaded, and only then is the button redrawn from it.
void UserDetailsPhotoAfterSetCB(char result) {
  if (!result) return;
  snprintf(options.user.photo_file, sizeof options.user.photo_file, "%s", d_picked_file_name);
  PicturesReloadUserPhoto(0, 0);
  PicturesLoadUserPhotoToButton(0, muiUserDetailsPhoto);
}

void UserDetailsHoldersLayoutCB(signed char how) {
  if (how == 0) return;
  ComCall(BoardScene().set_holder_layouts, 1);
}

void UserDetailsLastNameCB(signed char) {
  _UserDetails& u = options.user;
  snprintf(u.last_name, sizeof u.last_name, "%s", mouse_box[muiUserDetailsLastName].text[0]);
  // The last name also refreshes the status bar; the country has no such step.
  StatsbarUpdate();
}

void UserDetailsCountryCB(signed char) {
  _UserDetails& u = options.user;
  snprintf(u.country, sizeof u.country, "%s", mouse_box[muiUserDetailsCountry].text[0]);
}
