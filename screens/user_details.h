// The User details option screen: the user's names and country (shown only),
// the photo (changed through the picture chooser), the levels of a chosen
// board type on two bars, and the two playing preferences edited here, the
// layout of the pieces in the holders (applied to the board at once) and the
// way pieces are taken from the holder.
//
// State: the box ids.
#pragma once

extern int muiUserDetailsFrame1, muiUserDetailsFirstNameText, muiUserDetailsFirstName, muiUserDetailsLastNameText,
    muiUserDetailsLastName, muiUserDetailsCountryText, muiUserDetailsCountry, muiUserDetailsPhotoFrame,
    muiUserDetailsPhoto, muiUserDetailsPhotoText, muiUserDetailsPhotoSet, muiUserDetailsFrame2,
    muiUserDetailsLevelTitleText, muiUserDetailsCurrentLevelFrame, muiUserDetailsCurrentLevelText,
    muiUserDetailsCurrentLevel, muiUserDetailsOverallLevelFrame, muiUserDetailsOverallLevelText,
    muiUserDetailsOverallLevel, muiUserDetailsLevelInfo, muiUserDetailsGameTypeText, muiUserDetailsBoardType,
    muiUserDetailsFrame3, muiUserDetailsHoldersText, muiUserDetailsHoldersLayout, muiUserDetailsTakePieceText,
    muiUserDetailsTakePiece;

void DoCreateUserDetailsMuiBoxes();
void CreateUserDetailsMuiBoxes();
void CreateUserDetailsMuiBoxesNoRemove();
void UserDetailsStartingCB();

// The two bars from the level of the board type at the list's position.
void UserDetailsBoardTypeCB(signed char);
void UserDetailsLevelInfoCB(signed char);
void UserDetailsPhotoSetCB(signed char);
// After the photo choice: a non-zero result takes the chosen file.
void UserDetailsPhotoAfterSetCB(char result);
// 0 a preview (nothing); 1 a commit, 2 a close after a preview: the user's holder laid out anew.
void UserDetailsHoldersLayoutCB(signed char how);
// The display-only name and country boxes copy their own text back.
void UserDetailsLastNameCB(signed char);
void UserDetailsCountryCB(signed char);
