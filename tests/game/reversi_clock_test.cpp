// The turn clocks: start, stop, totals across turns, the texts, a clock wrap.
#include "game/reversi_clock.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/com_win_loop.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

namespace {

// Drives the two turn clocks by setting the frame clock by hand, so each expected time is an exact
// difference in milliseconds. A clock takes its start from n3d_current_time, a tick brings the
// running time and its text up to date, and a stop keeps the total for that colour's next turn.
// Each test begins at 50000 with both clocks reset, as the timers are globals shared by the tests.
class ClockTest : public testing::Test {
 protected:
  void SetUp() override {
    n3d_current_time = 50000;
    TimersReset(-1);
  }
  // Moving the frame clock alone changes no timer, so the tick has to follow it before times or
  // texts are read.
  void At(uint32_t t) {
    n3d_current_time = t;
    TimersTick();
  }
};

// Hours are not wrapped at a day or cut to two digits: 360000 s is 100 hours. 3725 s splits into
// 3600 + 2 x 60 + 5.
TEST(ClockFormat, HoursMinutesSeconds) {
  struct Case {
    uint32_t secs;
    const char* text;
  } cases[] = {
      {0, "00:00:00"}, {59, "00:00:59"}, {60, "00:01:00"}, {3725, "01:02:05"}, {360000, "100:00:00"},
  };
  for (const Case& c : cases) {
    char out[20];
    TimersFormat(out, sizeof(out), c.secs);
    EXPECT_STREQ(out, c.text) << c.secs;
  }
}

TEST_F(ClockTest, TotalSurvivesStopsAndStarts) {
  TimersStart(0);
  At(52500);
  EXPECT_EQ(timer_cur_time[0], 2500u);
  EXPECT_EQ(timer_game_time[0], 2500u);
  // Part seconds are dropped, not rounded: 2500 ms shows as 2 s.
  EXPECT_STREQ(game_time_str[0], "00:00:02");
  TimersStop(0);
  EXPECT_EQ(timer_running[0], 0);
  // The stop clears only the time of this turn; the total keeps its 2500 ms.
  EXPECT_EQ(timer_cur_time[0], 0u);
  EXPECT_EQ(timer_game_time[0], 2500u);

  // The other colour's turn: black's clock stands still.
  TimersStart(1);
  At(60000);
  EXPECT_EQ(timer_game_time[0], 2500u);
  EXPECT_EQ(timer_game_time[1], 7500u);
  TimersStop(1);

  TimersStart(0);
  At(61000);
  // The 2500 ms of the first turn plus 61000 - 60000 of this one.
  EXPECT_EQ(timer_game_time[0], 3500u);
  EXPECT_EQ(timer_game_time_secs[0], 3u);
  EXPECT_STREQ(game_time_str[0], "00:00:03");
  EXPECT_STREQ(game_time_str[1], "00:00:07");
}

TEST_F(ClockTest, RunsAcrossAWrapOfTheFrameClock) {
  n3d_current_time = 0xFFFFF000u;  // 4096 ms before the wrap
  TimersStart(1);
  At(0x00000F00u);                  // 3840 ms after it
  // Unsigned subtraction carries over the wrap: 0x00000F00 - 0xFFFFF000 is 0x1F00, or 7936 ms.
  EXPECT_EQ(timer_game_time[1], 4096u + 3840u);
  EXPECT_STREQ(game_time_str[1], "00:00:07");
  TimersStop(1);
  EXPECT_EQ(timer_game_time[1], 7936u);
}

TEST_F(ClockTest, StartingARunningClockRestartsItFromZero) {
  TimersStart(0);
  At(55000);
  ASSERT_EQ(timer_game_time[0], 5000u);
  LogCapture log;
  TimersStart(0);
  EXPECT_TRUE(log.HasText("Timer 0 already running - resetting it and continuing..."));
  EXPECT_EQ(timer_running[0], 1);
  EXPECT_EQ(timer_game_time[0], 0u);
  At(56000);
  // Counted from the second start at 55000; the 5000 ms run before it is gone.
  EXPECT_EQ(timer_game_time[0], 1000u);
  EXPECT_STREQ(game_time_str[0], "00:00:01");
}

TEST_F(ClockTest, StoppingAStoppedClockChangesNothing) {
  TimersStart(1);
  At(53000);
  TimersStop(1);
  // Well past the stop at 53000, so a second stop that counted again would add 37000 ms to the
  // total.
  n3d_current_time = 90000;
  TimersStop(1);
  TimersStop(-1);
  EXPECT_EQ(timer_running[1], 0);
  EXPECT_EQ(timer_game_time[1], 3000u);
  EXPECT_EQ(timer_game_time_secs[1], 3u);
}

TEST_F(ClockTest, StopAllStopsOnlyRunningClocks) {
  TimersStart(0);
  At(51000);
  TimersStop(0);
  TimersStart(1);
  At(54000);
  // Black stopped at 51000 and must keep 1000 ms, while white is still running and gains 54000 -
  // 51000.
  TimersStop(-1);
  EXPECT_EQ(timer_running[0], 0);
  EXPECT_EQ(timer_running[1], 0);
  EXPECT_EQ(timer_game_time[0], 1000u);
  EXPECT_EQ(timer_game_time[1], 3000u);
}

TEST_F(ClockTest, ResetWritesTheTextsItself) {
  TimersStart(0);
  TimersStart(1);
  At(55000);
  ASSERT_STREQ(game_time_str[0], "00:00:05");
  // No tick follows, so the zero texts checked next must come from the reset.
  TimersReset(-1);
  for (int c = 0; c < 2; c++) {
    EXPECT_STREQ(game_time_str[c], "00:00:00");
    EXPECT_EQ(timer_running[c], 0);
    EXPECT_EQ(timer_game_time[c], 0u);
  }
  // A clock started again counts from nothing.
  TimersStart(0);
  At(56500);
  EXPECT_EQ(timer_game_time[0], 1500u);
}

TEST_F(ClockTest, ResetOfOneClockLeavesTheOther) {
  TimersStart(0);
  TimersStart(1);
  At(52000);
  TimersReset(1);
  EXPECT_EQ(timer_running[0], 1);
  EXPECT_EQ(timer_game_time[0], 2000u);
  EXPECT_EQ(timer_running[1], 0);
  EXPECT_STREQ(game_time_str[1], "00:00:00");
}

// For reset and stop -1 means both colours, so their first invalid negative is -2; a start takes
// one colour only and refuses -1.
TEST_F(ClockTest, InvalidColoursAreLoggedAndIgnored) {
  struct Case {
    void (*call)(int8_t);
    int8_t colour;
    const char* function;
  } cases[] = {
      {TimersReset, 2, "TimersReset"}, {TimersReset, -2, "TimersReset"}, {TimersStart, -1, "TimersStart"},
      {TimersStart, 2, "TimersStart"}, {TimersStop, 2, "TimersStop"},    {TimersStop, -2, "TimersStop"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier message from satisfying a later check.
    LogCapture log;
    c.call(c.colour);
    std::string expected = "Invalid Parameter " + std::to_string(c.colour);
    EXPECT_TRUE(log.Has(c.function, expected)) << c.function << " " << (int)c.colour;
  }
  EXPECT_EQ(timer_running[0], 0);
  EXPECT_EQ(timer_running[1], 0);
}

TEST_F(ClockTest, SwapExchangesTheTimesAndTexts) {
  TimersStart(0);
  At(53000);
  TimersStop(0);
  TimersStart(1);
  At(63000);
  TimersStop(1);
  // Both clocks are stopped and no tick follows, so the swap itself has to exchange the texts
  // along with the 3000 and 10000 ms.
  TimersSwapGameTimes();
  EXPECT_EQ(timer_game_time[0], 10000u);
  EXPECT_EQ(timer_game_time[1], 3000u);
  EXPECT_STREQ(game_time_str[0], "00:00:10");
  EXPECT_STREQ(game_time_str[1], "00:00:03");
}

}  // namespace
