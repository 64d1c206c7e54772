// The User details screen headless: the identity shown in display-only boxes,
// the level bars for the board type of play and for another one committed in
// the list, the holder layout applied on a commit only, the Info text, and
// the photo choice through the file browser (a cancel keeps the photo but not
// the folder).
#include "screens/user_details.h"

#include "core/com_text.h"
#include "engine/comp_players.h"
#include "mui/get_file.h"
#include "mui/mui_list.h"
#include "mui/mui_panel.h"
#include "mui/mui_popup.h"
#include "mui/mui_statsbar.h"
#include "tests/screens/board_screens_fixture.h"
#include "tests/support/test_support.h"

#include <sys/stat.h>

#include <cstring>

namespace {

class UserDetailsTest : public BoardScreensTest {
 protected:
  void SetUp() override {
    BoardScreensTest::SetUp();
    _UserDetails& u = options.user;
    snprintf(u.first_name, sizeof u.first_name, "Ada");
    snprintf(u.last_name, sizeof u.last_name, "Lovell");
    snprintf(u.country, sizeof u.country, "Wales");
    for (int t = 0; t < 10; t++) u.levels[t] = 0.05f * t;
    options.board_type = 3;
    options.computer_level = 2;
  }
  void Open() { ScreensStartScreen(screen_user_details); }
  static float Bar(int id) { return mui_statsbar[id].pos; }
  static float Expected(float level) {
    float v = level / CompPlayersGetCurrentMaxLevel(2);
    return v > 1 ? 1 : (v < 0 ? 0 : v);
  }
};

TEST_F(UserDetailsTest, TheIdentityAndTheLevels) {
  Open();
  EXPECT_STREQ(mouse_box[muiUserDetailsFirstName].text[0], "Ada");
  EXPECT_STREQ(mouse_box[muiUserDetailsLastName].text[0], "Lovell");
  EXPECT_STREQ(mouse_box[muiUserDetailsCountry].text[0], "Wales");
  // The name and country boxes cannot be typed into.
  EXPECT_EQ(MuiGetType(muiUserDetailsLastName), MUI_TYPE_BUTTON);
  EXPECT_EQ(MuiGetType(muiUserDetailsCountry), MUI_TYPE_BUTTON);
  ClickBox(muiUserDetailsCountry);
  EXPECT_STREQ(options.user.country, "Wales");

  EXPECT_EQ(MuiListGetPos(muiUserDetailsBoardType), 3);
  EXPECT_FLOAT_EQ(Bar(muiUserDetailsOverallLevel), 0.15f);
  EXPECT_FLOAT_EQ(Bar(muiUserDetailsCurrentLevel), Expected(0.15f));
  EXPECT_FLOAT_EQ(mui_statsbar[muiUserDetailsOverallLevel].limit1, 0.3f);
  EXPECT_FLOAT_EQ(mui_statsbar[muiUserDetailsOverallLevel].step, 0.05f);
  MuiListSetPos(muiUserDetailsBoardType, 9);
  UserDetailsBoardTypeCB(1);
  EXPECT_FLOAT_EQ(Bar(muiUserDetailsOverallLevel), 0.45f);
  EXPECT_FLOAT_EQ(Bar(muiUserDetailsCurrentLevel), Expected(0.45f));
  EXPECT_EQ(options.board_type, 3);  // the list only chooses the level shown

  // A level above the strongest opponent's fills the bar.
  options.user.levels[9] = 5;
  UserDetailsBoardTypeCB(1);
  EXPECT_FLOAT_EQ(Bar(muiUserDetailsCurrentLevel), 1);

  UserDetailsLevelInfoCB(0);
  ASSERT_TRUE(MuiPopupIsOn());
  MuiPopupClose(0);
}

TEST_F(UserDetailsTest, TheHolderLayoutAndTheTakingMethod) {
  options.user.holder_layout = 0;
  options.user.piece_taking = 9;  // a damaged profile
  Open();
  EXPECT_STREQ(MuiListGetString(muiUserDetailsHoldersLayout), "Side by side");
  EXPECT_EQ(options.user.piece_taking, 0);
  MuiListOpen(muiUserDetailsHoldersLayout);
  UserDetailsHoldersLayoutCB(0);  // a preview
  EXPECT_EQ(Scene().holders, 0);
  MuiListClose(0, 0);
  MuiListSetPos(muiUserDetailsHoldersLayout, 1);
  UserDetailsHoldersLayoutCB(1);
  EXPECT_EQ(options.user.holder_layout, 1);
  EXPECT_STREQ(MuiListGetString(muiUserDetailsHoldersLayout), "Back to back");
  EXPECT_EQ(Scene().holders, 1);
  MuiListSetPos(muiUserDetailsTakePiece, 4);
  EXPECT_EQ(options.user.piece_taking, 4);
}

TEST_F(UserDetailsTest, ThePhotoChoice) {
  const std::string root = TestMakeTempDir("photos");
  ASSERT_EQ(mkdir((root + "/Other").c_str(), 0700), 0);
  TestWriteFile(root + "/me.jpg", "x");
  snprintf(options.user.picture_folder, sizeof options.user.picture_folder, "%s", root.c_str());
  snprintf(options.user.photo_file, sizeof options.user.photo_file, "old.jpg");
  Open();
  auto pick = [](const char* name) {
    for (int n = 0; n < GetFileGetNumFiles(); n++)
      if (!strcmp(GetFileGetEntry(n)->name, name)) MuiPanelSetPos(muiGetFileFiles, n, 1);
  };
  // A cancel after going into another folder keeps the photo, not the folder.
  ClickBox(muiUserDetailsPhotoSet);
  ASSERT_EQ(ScreensGetCurrent(), screen_get_file);
  EXPECT_STREQ(mouse_box[muiGetFileTitle].text[0], "Choose Picture");
  pick("Other");
  GetFileCancelCB(0);
  ASSERT_EQ(ScreensGetCurrent(), screen_user_details);
  EXPECT_STREQ(options.user.photo_file, "old.jpg");
  EXPECT_EQ(std::string(options.user.picture_folder), root + "/Other");
  // A photo chosen is the user's; the screen is built anew around it.
  snprintf(options.user.picture_folder, sizeof options.user.picture_folder, "%s", root.c_str());
  ClickBox(muiUserDetailsPhotoSet);
  pick("me.jpg");
  ASSERT_EQ(ScreensGetCurrent(), screen_user_details);
  EXPECT_EQ(std::string(options.user.photo_file), root + "/me.jpg");
  EXPECT_STREQ(mouse_box[muiUserDetailsFirstName].text[0], "Ada");
}

}  // namespace
