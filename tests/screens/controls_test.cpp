// The codes the key assignment screen takes while it waits for one: presses
// pass when nothing is awaited, a taken code leaves any other action of the
// setting, Escape and the camera keys are refused, mouse buttons count with
// the keyboard too, and Re-assign All walks through the actions.
#include "screens/controls.h"

#include <gtest/gtest.h>

#include "game/options.h"
#include "tests/core/log_capture.h"

#include <cstring>
#include <vector>

namespace {

class ControlsCodesTest : public testing::Test {
 protected:
  void SetUp() override {
    options = {};
    OptionsSetDefaults(2);
    options.controls_shown_player = 1;  // player 2, on the keyboard
    controls_state = {};
  }
  void TearDown() override { controls_state = {}; }

  static _ControlSetting& Keys() { return options.controls[1].settings[CONTROLLER_KEYBOARD]; }
};

TEST_F(ControlsCodesTest, NothingAwaitedLetsPressesThrough) {
  EXPECT_EQ(ControlsKeyPressed('W'), 0);
  EXPECT_EQ(ControlsMouseButtonPressed(0), 0);
  for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++) EXPECT_EQ(Keys().codes[k], CONTROLS_DEFAULT_KEY_CODES[k]);
}

TEST_F(ControlsCodesTest, ATakenCodeLeavesTheOtherAction) {
  controls_state.controls_assigning = CONTROL_UP;
  EXPECT_EQ(ControlsKeyPressed('W'), 1);
  EXPECT_EQ(controls_state.controls_assigning, -1);
  controls_state.controls_assigning = CONTROL_LEFT;
  EXPECT_EQ(ControlsKeyPressed('W'), 1);
  EXPECT_EQ(Keys().codes[CONTROL_LEFT], 'W');
  EXPECT_EQ(Keys().codes[CONTROL_UP], CONTROL_CODE_NONE);
  // The mouse buttons count with the keyboard controller too.
  controls_state.controls_assigning = CONTROL_PLACE;
  EXPECT_EQ(ControlsMouseButtonPressed(2), 1);
  EXPECT_EQ(Keys().codes[CONTROL_PLACE], 255);
  // Player 1's settings are untouched.
  EXPECT_EQ(options.controls[0].settings[CONTROLLER_KEYBOARD].codes[CONTROL_UP], CONTROLS_DEFAULT_KEY_CODES[CONTROL_UP]);
}

TEST_F(ControlsCodesTest, EscapeAndCameraKeysAreRefused) {
  for (int action = 0; action < CONTROLS_NUM_ACTIONS; action++) {
    for (int code : {27, int('0'), int('5'), int('9'), int('-'), int('=')}) {
      if (code == 27 && action == CONTROL_MAIN_MENU) continue;
      controls_state.controls_assigning = action;
      EXPECT_EQ(ControlsKeyPressed(code), 1) << action << " " << code;  // taken, and refused
      EXPECT_EQ(controls_state.controls_assigning, action);
      EXPECT_EQ(Keys().codes[action], CONTROLS_DEFAULT_KEY_CODES[action]);
    }
  }
  // Escape for Main Menu is taken.
  Keys().codes[CONTROL_MAIN_MENU] = 'M';
  controls_state.controls_assigning = CONTROL_MAIN_MENU;
  ControlsKeyPressed(27);
  EXPECT_EQ(Keys().codes[CONTROL_MAIN_MENU], 27);
  EXPECT_EQ(controls_state.controls_assigning, -1);
}

TEST_F(ControlsCodesTest, ReassignAllWalksThroughTheActions) {
  controls_state.controls_assigning = CONTROL_UP;
  controls_state.controls_assign_all = 1;
  for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++) {
    ASSERT_EQ(controls_state.controls_assigning, k);
    ControlsKeyPressed(k == CONTROL_MAIN_MENU ? 27 : 'A' + k);
  }
  EXPECT_EQ(controls_state.controls_assigning, -1);
  EXPECT_EQ(controls_state.controls_assign_all, 0);
  for (int k = 0; k < CONTROL_MAIN_MENU; k++) EXPECT_EQ(Keys().codes[k], 'A' + k);
  // The mouse controller starts at Place Piece and asks three codes.
  options.controls_shown_player = 0;
  controls_state.controls_assigning = CONTROL_PLACE;
  controls_state.controls_assign_all = 1;
  ControlsMouseButtonPressed(1);
  ControlsMouseButtonPressed(0);
  ControlsKeyPressed('Q');
  EXPECT_EQ(controls_state.controls_assigning, -1);
  const _ControlSetting& mouse = options.controls[0].settings[CONTROLLER_MOUSE];
  EXPECT_EQ(mouse.codes[CONTROL_PLACE], 254);
  EXPECT_EQ(mouse.codes[CONTROL_IN_GAME_MENU], 253);
  EXPECT_EQ(mouse.codes[CONTROL_MAIN_MENU], 'Q');
  EXPECT_EQ(mouse.codes[CONTROL_UP], CONTROL_CODE_FIXED);
}

}  // namespace

namespace {

// The defaults written over a profile whose controls block is all 0xAA: each
// byte as the record's table says, the padding, the reserved bytes and the
// shown-player byte untouched.
TEST(ControlsDefaults, ByteForByteOverARecordOf0xAA) {
  options = {};
  uint8_t* block = reinterpret_cast<uint8_t*>(&options) + 2127476;
  const size_t size = 2128616 + 52 - 2127476;
  memset(block, 0xAA, size);
  ControlsSetDefaults();

  std::vector<uint8_t> want(size, 0xAA);
  const float sensitivity = 1.6f;
  const int32_t mouse[11] = {-2, -2, -2, -2, -2, -2, -2, -2, 253, 254, 27};
  const int32_t keys[11] = {246, 247, 244, 245, 250, 248, 251, 249, 13, 9, 27};
  for (int p = 0; p < 2; p++) {
    size_t at = 4 + 568 * p;  // from the shown-player byte
    want[at] = p == 0 ? 0 : 1;  // mouse for player 1, keyboard for player 2
    want[at + 1] = 1;           // keyboard and mouse together
    for (int s = 0; s < 4; s++) {
      size_t set = at + 4 + 128 * s;
      memcpy(&want[set], &sensitivity, 4);
      want[set + 4] = want[set + 5] = 0;
      memset(&want[set + 8], 0, 24);
      memcpy(&want[set + 32], s == 0 ? mouse : keys, sizeof mouse);
    }
  }
  for (size_t i = 0; i < size; i++) ASSERT_EQ(block[i], want[i]) << "byte " << 2127476 + i;
  // So player 1 places with the left button and Return alike, player 2 with Return.
  EXPECT_EQ(options.controls[0].settings[CONTROLLER_MOUSE].codes[CONTROL_PLACE], 253);
  EXPECT_EQ(options.controls[0].settings[CONTROLLER_KEYBOARD].codes[CONTROL_PLACE], 13);
  EXPECT_EQ(options.controls[1].settings[options.controls[1].controller].codes[CONTROL_MAIN_MENU], 27);
}

TEST(Controls, TheCurrentSettingIsTheShownPlayersController) {
  OptionsSetDefaults(2);
  options.controls_shown_player = 1;
  EXPECT_EQ(ControlsGetCurrentSetting(), &options.controls[1].settings[CONTROLLER_KEYBOARD]);
  options.controls_shown_player = 0;
  EXPECT_EQ(ControlsGetCurrentSetting(), &options.controls[0].settings[CONTROLLER_MOUSE]);
  LogCapture log;
  options.controls_shown_player = 1;
  options.controls[1].controller = 7;
  EXPECT_EQ(ControlsGetCurrentSetting(), &options.controls[1].settings[CONTROLLER_MOUSE]);
  EXPECT_TRUE(log.Has("ControlsGetCurrentSetting", "Unknown control"));
}

}  // namespace
