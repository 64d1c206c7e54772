// The Controls screen headless: the rows' texts and Assign buttons by
// setting, the mouse buttons' names in every language, the prompt while a code
// is awaited, a code taken from another action, Re-assign All, the active
// states of the player panel, Revert, and a joystick controller from a damaged
// profile.
#include "screens/key_assign.h"

#include "core/com_text.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_popup.h"
#include "shell/com_events.h"
#include "tests/screens/menus_fixture.h"

#include <cstring>

namespace {

class KeyAssignTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    options.controls_shown_player = 0;  // the defaults leave it alone
  }
  void TearDown() override {
    LangSetCurrentLanguage(0);
    MenusTest::TearDown();
  }
  void Open() { ScreensStartScreen(screen_controls); }
  static std::string Row(int k) { return mouse_box[muiControlsUp + 3 * k].text[0]; }
  static bool AssignActive(int k) { return MuiGetActiveState(muiControlsUpAssign + 3 * k) != 0; }
  static bool Active(int id) { return MuiGetActiveState(id) != 0; }
};

TEST_F(KeyAssignTest, TheRowsOfEachSetting) {
  // Reached from the main menu, whose boxes the screen's layout replaces.
  ScreensStartScreen(screen_main);
  ScreensGoto(screen_controls);
  EXPECT_EQ(muiControlsFrame, 0);
  EXPECT_EQ(MuiGetNumButtons() >= 55, true);
  // Player 1 on the mouse: the directions cannot be assigned.
  for (int k = 0; k < 8; k++) {
    EXPECT_EQ(Row(k), " ") << k;
    EXPECT_FALSE(AssignActive(k)) << k;
  }
  EXPECT_EQ(Row(CONTROL_PLACE), "Left Mouse Button");
  EXPECT_EQ(Row(CONTROL_IN_GAME_MENU), "Right Mouse Button");
  EXPECT_EQ(Row(CONTROL_MAIN_MENU), "Escape");
  EXPECT_TRUE(AssignActive(CONTROL_PLACE));
  EXPECT_TRUE(Active(muiControlsMouseSense));
  EXPECT_FALSE(Active(muiControlsController));  // all controls on
  EXPECT_FALSE(mouse_box[muiControlsJoyCalibrate].shown);
  EXPECT_EQ(std::string(mouse_box[muiControlsStdCamera].text[0]), "1 - 0, -, =");

  // Player 2 on the keyboard.
  MuiChoiceSetSel(muiControlsPlayer, 1, 1);
  EXPECT_EQ(options.controls_shown_player, 1);
  const char* names[] = {"Up", "Down", "Left", "Right", "Home", "Prior", "End", "Next", "Return", "Tab", "Escape"};
  for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++) {
    EXPECT_EQ(Row(k), names[k]) << k;
    EXPECT_TRUE(AssignActive(k)) << k;
  }
  EXPECT_FALSE(Active(muiControlsAllControls));
  EXPECT_TRUE(Active(muiControlsController));
  EXPECT_FALSE(Active(muiControlsMouseSense));
}

// The mouse buttons' names are shown whole in every language (the French ones
// run to 27 characters); only a key's name has its 19-byte buffer.
TEST_F(KeyAssignTest, MouseButtonNamesAreShownWholeInEveryLanguage) {
  for (int lang = 0; lang < LangGetNumLanguages(); lang++) {
    SCOPED_TRACE(lang);
    ASSERT_EQ(LangSetCurrentLanguage(static_cast<signed char>(lang)), 1);
    _ControlSetting& mouse = options.controls[0].settings[CONTROLLER_MOUSE];
    mouse.codes[CONTROL_PLACE] = 255;
    mouse.codes[CONTROL_IN_GAME_MENU] = 254;
    mouse.codes[CONTROL_MAIN_MENU] = 253;
    mouse.codes[CONTROL_UP] = CME_KEY_ESCAPE;
    Open();
    EXPECT_EQ(Row(CONTROL_PLACE), LT(200));
    EXPECT_EQ(Row(CONTROL_IN_GAME_MENU), LT(202));
    EXPECT_EQ(Row(CONTROL_MAIN_MENU), LT(199));
    char key[19];
    ComMacMiscGetKeyName(CME_KEY_ESCAPE, key, sizeof key);
    EXPECT_EQ(Row(CONTROL_UP), key);
  }
  EXPECT_EQ(LangSetCurrentLanguage(0), 1);
  Open();
  EXPECT_EQ(Row(CONTROL_PLACE), "Middle Mouse Button");
}

TEST_F(KeyAssignTest, AssigningACodeTakenByAnotherAction) {
  options.controls_shown_player = 1;
  Open();
  ClickBox(muiControlsUpAssign);
  EXPECT_EQ(Row(CONTROL_UP), "Press a key");
  EXPECT_EQ(mouse_box[muiControlsUp].colour0[1], 0.5f);
  // Escape and the camera keys leave it waiting.
  for (int code : {27, int('3'), int('=')}) {
    EXPECT_EQ(ControlsKeyPressed(code), 1);
    EXPECT_EQ(Row(CONTROL_UP), "Press a key");
  }
  ControlsKeyPressed('W');
  EXPECT_EQ(Row(CONTROL_UP), "W");
  EXPECT_EQ(mouse_box[muiControlsUp].colour0[1], 1.0f);
  ClickBox(muiControlsLeftAssign);
  ControlsKeyPressed('W');
  EXPECT_EQ(Row(CONTROL_LEFT), "W");
  EXPECT_EQ(Row(CONTROL_UP), "-");
  EXPECT_TRUE(AssignActive(CONTROL_UP));
  // A mouse button counts with the keyboard too; nothing awaited, presses pass.
  ClickBox(muiControlsPlaceMoveAssign);
  EXPECT_EQ(ControlsMouseButtonPressed(1), 1);
  EXPECT_EQ(Row(CONTROL_PLACE), "Right Mouse Button");
  EXPECT_EQ(ControlsKeyPressed('Q'), 0);
}

TEST_F(KeyAssignTest, ReassignAllAsksForEachActionInTurn) {
  Open();  // player 1, the mouse
  ClickBox(muiControlsReassignAll);
  EXPECT_EQ(Row(CONTROL_PLACE), "Press a key / button");
  std::vector<int> asked;
  for (int i = 0; i < 12 && controls_state.controls_assigning >= 0; i++) {
    asked.push_back(controls_state.controls_assigning);
    ControlsMouseButtonPressed(static_cast<char>(i % 3));
  }
  EXPECT_EQ(asked, (std::vector<int>{8, 9, 10}));

  MuiChoiceSetSel(muiControlsPlayer, 1, 1);  // player 2, the keyboard
  ClickBox(muiControlsReassignAll);
  asked.clear();
  for (int i = 0; i < 12 && controls_state.controls_assigning >= 0; i++) {
    asked.push_back(controls_state.controls_assigning);
    ControlsKeyPressed('A' + i);
  }
  EXPECT_EQ(asked.size(), 11u);
  EXPECT_EQ(asked.front(), 0);
  EXPECT_EQ(Row(CONTROL_UP), "A");
}

TEST_F(KeyAssignTest, RevertAndTheAllControlsSwitch) {
  Open();
  ClickBox(muiControlsAllControls);
  EXPECT_EQ(options.controls[0].use_all_controls, 0);
  EXPECT_TRUE(Active(muiControlsController));
  MuiChoiceSetSel(muiControlsController, CONTROLLER_KEYBOARD, 1);
  EXPECT_EQ(options.controls[0].controller, CONTROLLER_KEYBOARD);
  EXPECT_EQ(Row(CONTROL_UP), "Up");
  options.controls[1].settings[1].codes[0] = 'Z';
  const _PlayerControls before[2] = {options.controls[0], options.controls[1]};
  ClickBox(muiControlsRevert);
  ASSERT_TRUE(MuiPopupIsOn());
  MuiPopupClose(0);
  ControlsAfterRevertFunc(3);  // CANCEL
  EXPECT_EQ(memcmp(before, options.controls, sizeof before), 0);
  ControlsAfterRevertFunc(1);  // OK: both players
  EXPECT_EQ(options.controls[0].controller, CONTROLLER_MOUSE);
  EXPECT_EQ(options.controls[0].use_all_controls, 1);
  EXPECT_EQ(options.controls[1].settings[1].codes[0], 246);
  EXPECT_EQ(Row(CONTROL_PLACE), "Left Mouse Button");
}

TEST_F(KeyAssignTest, AJoystickControllerShowsItsCodesAndKeepsItsValue) {
  options.controls[0].controller = CONTROLLER_JOYSTICK1;
  options.controls[0].settings[CONTROLLER_JOYSTICK1].codes[CONTROL_UP] = 'J';
  Open();
  EXPECT_EQ(MuiChoiceGetSel(muiControlsController), CONTROLLER_KEYBOARD);
  EXPECT_EQ(options.controls[0].controller, CONTROLLER_JOYSTICK1);
  EXPECT_EQ(Row(CONTROL_UP), "J");
  MuiChoiceSetSel(muiControlsController, CONTROLLER_MOUSE, 1);
  EXPECT_EQ(options.controls[0].controller, CONTROLLER_MOUSE);
}

}  // namespace
