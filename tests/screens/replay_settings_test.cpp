// The replay settings screen headless: its controls show and write the
// profile's replay block, and the enabling rules (a replay without animations
// always waits; each slider only while its switch is on).
#include "screens/replay_settings.h"

#include "game/options.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_scrollbar.h"

#include <gtest/gtest.h>

namespace {

// Runs each test against the global options and the global MUI state, so both are reset before a
// test, and the MUI again after it, to keep one test's boxes and settings out of the next.
class ReplaySettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    MuiResetAll();
  }
  void TearDown() override { MuiResetAll(); }
  // The boxes must exist before the starting callback runs, since the tests expect it to bring
  // them in line with the options. A test therefore sets its options first and calls this
  // afterwards.
  static void Open() {
    CreateReplaySettingsMuiBoxes();
    ReplaySettingsStartingCB();
  }
  static bool Active(int id) { return MuiGetActiveState(id) != 0; }
};

TEST_F(ReplaySettingsTest, TheControlsShowAndWriteTheProfile) {
  // Values chosen to differ from one another, so a slider wired to the wrong option would show up
  // in the checks below.
  options.replay_pick_up_speed = 0.25f;
  options.replay_flip_speed = 0.75f;
  options.replay_delay_seconds = 0.4f;
  options.replay_flip_type = 1;
  options.replay_pictures = 0;
  Open();
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(muiReplaySettingsPickupAnimSpeed), 0.25f);
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(muiReplaySettingsFlipAnimSpeed), 0.75f);
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(muiReplaySettingsDelayLength), 0.4f);
  EXPECT_EQ(MuiChoiceGetSel(muiReplaySettingsFlipAnimType), 1);
  // The pick-up and status bar switches were not set above, so these two read the defaults loaded
  // in SetUp.
  EXPECT_EQ(MuiCheckboxGet(muiReplaySettingsPickupAnim), 1);
  EXPECT_EQ(MuiCheckboxGet(muiReplaySettingsStatsbar), 1);
  EXPECT_EQ(MuiCheckboxGet(muiReplaySettingsPictures), 0);
  EXPECT_EQ(mouse_box[muiReplaySettingsBack].is_escape, 1);

  MuiScrollbarSetPosFloat(muiReplaySettingsPickupAnimSpeed, 0.9f, 0);
  MuiScrollbarSetPosFloat(muiReplaySettingsDelayLength, 2.0f, 0);  // kept within the range
  MuiChoiceSetSel(muiReplaySettingsFlipAnimType, 0, 0);
  MuiCheckboxSet(muiReplaySettingsPictures, 1, 1);
  MuiCheckboxSet(muiReplaySettingsStatsbar, 0, 1);
  EXPECT_FLOAT_EQ(options.replay_pick_up_speed, 0.9f);
  // The 2.0 set above ends up as 1.0, the top of the slider's range.
  EXPECT_FLOAT_EQ(options.replay_delay_seconds, 1.0f);
  EXPECT_EQ(options.replay_flip_type, 0);
  EXPECT_EQ(options.replay_pictures, 1);
  EXPECT_EQ(options.replay_statsbar, 0);
}

TEST_F(ReplaySettingsTest, WithoutAnimationsTheDelayStaysOn) {
  // Both animations are on by default, so a delay of 0 is accepted on opening and only the delay's
  // own slider is inactive.
  options.replay_delay = 0;
  Open();
  EXPECT_TRUE(Active(muiReplaySettingsPickupAnimSpeed));
  EXPECT_TRUE(Active(muiReplaySettingsFlipAnimSpeed));
  EXPECT_FALSE(Active(muiReplaySettingsDelayLength));
  MuiCheckboxSet(muiReplaySettingsPickupAnim, 0, 1);
  EXPECT_EQ(options.replay_pick_up_anim, 0);
  EXPECT_FALSE(Active(muiReplaySettingsPickupAnimSpeed));
  // One animation off is not enough to force the delay: the flips are still on, so it stays 0
  // until they go too.
  EXPECT_EQ(options.replay_delay, 0);
  MuiCheckboxSet(muiReplaySettingsFlipAnim, 0, 1);
  EXPECT_EQ(options.replay_delay, 1);
  // The forced delay has to reach the option, the checkbox and the slider's active state alike, or
  // the screen would disagree with the profile.
  EXPECT_EQ(MuiCheckboxGet(muiReplaySettingsDelay), 1);
  EXPECT_TRUE(Active(muiReplaySettingsDelayLength));
  EXPECT_FALSE(Active(muiReplaySettingsFlipAnimSpeed));
  EXPECT_FALSE(Active(muiReplaySettingsFlipAnimType));
  // Switching the delay off is undone while both animations are off...
  MuiCheckboxSet(muiReplaySettingsDelay, 0, 1);
  EXPECT_EQ(options.replay_delay, 1);
  // ...and allowed with one of them on.
  MuiCheckboxSet(muiReplaySettingsFlipAnim, 1, 1);
  // The flips must be back on before this step; with both animations off the delay would return to
  // 1, as just checked.
  MuiCheckboxSet(muiReplaySettingsDelay, 0, 1);
  EXPECT_EQ(options.replay_delay, 0);
  EXPECT_FALSE(Active(muiReplaySettingsDelayLength));
  EXPECT_TRUE(Active(muiReplaySettingsFlipAnimType));
}

TEST_F(ReplaySettingsTest, OpenedWithTheFlipsOffTheirControlsAreGreyed) {
  options.replay_flip_anim = 0;
  Open();
  // No switch is touched here, so the greying has to come from opening the screen, not from a
  // checkbox's callback.
  EXPECT_FALSE(Active(muiReplaySettingsFlipAnimSpeed));
  EXPECT_FALSE(Active(muiReplaySettingsFlipAnimType));
  EXPECT_TRUE(Active(muiReplaySettingsPickupAnimSpeed));
  // Opened with both animations off, the delay comes on at once.
  options.replay_pick_up_anim = 0;
  // The flips are still off from the start of the test, because MuiResetAll is relied on to leave
  // the options alone. With pick-up now off as well, opening must turn this 0 into 1.
  options.replay_delay = 0;
  MuiResetAll();
  Open();
  EXPECT_EQ(options.replay_delay, 1);
}

}  // namespace
