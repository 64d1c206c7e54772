// The credits screen headless, with an injected frame clock: the lines' layout,
// the scroll by time and keys with its wrap at both ends (the demo stopped at
// the end), the now-playing line of the song (following the music module's
// next song) and the song titles among the lines.
#include "screens/credits.h"

#include "core/com_frame_clock.h"
#include "core/com_text.h"
#include "data/lang_layout.h"
#include "data/music_songs.h"
#include "game/music.h"
#include "game/options.h"
#include "game/reversi_demo.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "screens/screens.h"
#include "shell/com_events.h"
#include "shell/com_misc.h"

#include <gtest/gtest.h>

#include <cstring>

extern uint8_t demo_on;

namespace {

int go_backs = 0;

class CreditsTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    CreditsReset();
    memset(key_down, 0, sizeof key_down);
    n3d_current_time = 100000;
    n3d_per_second = 0.01f;
    MuiResetAll();
    ComScreenReset();
    screen_main = ComScreenAdd();
    screen_credits = ComScreenAdd();
    ComScreenSetCurrent(screen_credits);
    mouseui_on = 1;
    cmw_cursor_on = 0;  // no call into the window layer, which this test lacks
    go_backs = 0;
    static const _DemoCalls demo_calls = {.go_back = [] { go_backs++; }};
    DemoSetCalls(&demo_calls);
    CreateCreditsMuiBoxes();
    CreditsStartingCB();
  }
  void TearDown() override {
    demo_on = 0;
    DemoReset();
    DemoSetCalls(nullptr);
    mouseui_on = 0;
    memset(key_down, 0, sizeof key_down);
    ComScreenReset();
    screen_main = screen_credits = -1;
    MuiResetAll();
  }
  // ms of 10 ms ticks.
  static void Run(int ms) {
    for (int t = 0; t < ms; t += 10) {
      n3d_current_time += 10;
      CreditsTickCB();
    }
  }
};

TEST_F(CreditsTest, TheLinesAreLaidOutByTheirGaps) {
  EXPECT_EQ(num_mouse_boxes, 1);
  EXPECT_EQ(mouse_box[muiCreditsBack].is_escape, 1);
  EXPECT_EQ(mouse_box[muiCreditsBack].x2, 640);
  EXPECT_FLOAT_EQ(credit_line[0].y, 140);
  EXPECT_FLOAT_EQ(credit_line[13].y, 605);
  EXPECT_FLOAT_EQ(credit_line[15].y, 635);
  EXPECT_FLOAT_EQ(credit_line[39].y, 1085);
  // The song titles stand in their lines, as the music module names them.
  for (int s = 0; s < MUSIC_NUM_SONGS; s++) EXPECT_STREQ(ListString(STRS_CREDIT, 13 + 4 * s), music_song_names[s]);
}

TEST_F(CreditsTest, TheDetailLevelIsKeptWithinItsRangeAtTheStart) {
  for (auto [stored, shown] : {std::pair{50, 25}, {1, 5}, {12, 12}}) {
    options.credits_detail = stored;
    CreditsStartingCB();
    EXPECT_EQ(options.credits_detail, shown);
  }
}

TEST_F(CreditsTest, TheScrollByTimeAndKeys) {
  float& p = options.credits_position;
  Run(80);  // the first measurement reaches four frames back, the second is exact
  EXPECT_FLOAT_EQ(cr_per_second, 0.01f);
  p = 100;
  Run(4000);  // 10 units a second, measured over four ticks
  EXPECT_NEAR(p, 140, 0.5f);
  key_down[CME_KEY_DOWN] = 2;
  Run(1000);
  EXPECT_NEAR(p, 210, 0.5f);
  key_down[CME_KEY_DOWN] = 0;
  key_down[CME_KEY_UP] = 2;
  Run(2000);
  EXPECT_NEAR(p, 70, 0.5f);
  key_down[CME_KEY_UP] = 0;
  key_down[CME_KEY_SPACE] = 2;
  const float held = p;
  Run(3000);
  EXPECT_FLOAT_EQ(p, held);
  key_down[CME_KEY_SPACE] = 0;
  // Up past the start goes to the end; reaching the end goes to the start.
  p = -9.5f;
  key_down[CME_KEY_UP] = 2;
  Run(10);
  EXPECT_FLOAT_EQ(p, 1069);
  key_down[CME_KEY_UP] = 0;
  p = 1069.95f;
  Run(10);
  EXPECT_FLOAT_EQ(p, -10);
  // The scroll survives leaving the screen: it lives in the profile.
  p = 500;
  CreditsStartingCB();
  EXPECT_FLOAT_EQ(options.credits_position, 500);
}

// A demo showing the credits ends when the text wraps; a click or Escape does
// not leave the screen meanwhile.
TEST_F(CreditsTest, TheDemoEndsAtTheWrapAndHoldsTheBackBox) {
  demo_on = 1;
  demo_state.demo_type = DEMO_TYPE_CREDITS;
  cmw_cursor_on = 1;  // the demo's end shows the pointer: already shown, no call
  CreditsBackCB(0);
  EXPECT_EQ(DemoIsOn(), 1);
  EXPECT_EQ(go_backs, 0);
  options.credits_position = 1069.95f;
  Run(10);
  EXPECT_FLOAT_EQ(options.credits_position, -10);
  EXPECT_EQ(DemoIsOn(), 0);
  EXPECT_EQ(go_backs, 1);
}

TEST_F(CreditsTest, TheNowPlayingLineFollowsTheSong) {
  options.music_on = 1;
  options.music_menu_volume = 80;
  options.music_song = 2;
  CreditsUpdateCurrentSong();
  EXPECT_EQ(cr_now_playing_line, 23);
  for (auto [on, volume] : {std::pair{0, 80}, {1, 0}}) {
    options.music_on = (uint8_t)on;
    options.music_menu_volume = volume;
    CreditsUpdateCurrentSong();
    EXPECT_EQ(cr_now_playing_line, -1);
  }
  // Not shown, not told.
  options.music_on = 1;
  options.music_menu_volume = 80;
  ComScreenSetCurrent(screen_main);
  CreditsUpdateCurrentSong();
  EXPECT_EQ(cr_now_playing_line, -1);
  ComScreenSetCurrent(screen_credits);

  // The music module's next song moves the line four on, from the last back to 15.
  _MusicSeams fake = {};
  fake.init = [](int, uint32_t, uint32_t) -> char { return 1; };
  fake.music_load = [](char, const void*, uint32_t, uint32_t, uint32_t) -> char { return 1; };
  fake.music_play_ex = [](uint32_t, int, char) -> char { return 1; };
  fake.music_get_length = [](char) -> uint32_t { return 40; };
  fake.music_stop = []() -> char { return 1; };
  fake.music_free = [] {};
  fake.set_volume = [](uint32_t) -> char { return 1; };
  fake.music_get_position = []() -> uint32_t { return 0; };
  fake.music_is_active = []() -> uint32_t { return 1; };
  fake.free = [] {};
  MusicSetSeams(&fake);
  MusicSetScreenCalls(nullptr, CreditsUpdateCurrentSong);
  options.music_song = 4;
  ASSERT_EQ(MusicInit(0), 1);
  ASSERT_EQ(MusicNextSong(), 1);
  EXPECT_EQ(cr_now_playing_line, 35);
  ASSERT_EQ(MusicNextSong(), 1);
  EXPECT_EQ(cr_now_playing_line, 15);
  MusicExit();
  MusicReset();
}

}  // namespace
