// The animated title without drawing, under the frame clock and a scripted
// random generator: the zoom of the intro, the re-armed timers, the skipped
// first sweep and spin, the sweep's band, the wave of the spin, the colour
// drift round the wheel, and show_title 0.
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "game/options.h"
#include "game/title.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

std::deque<int> script;
int fallback = 0;
int Scripted() {
  if (script.empty()) return fallback;
  int v = script.front();
  script.pop_front();
  return v;
}

class Title : public testing::Test {
 protected:
  void SetUp() override {
    ComFrameClockReset();
    MiscTitleReset();
    script.clear();
    fallback = 0;
    ComMiscSetRandomGenerator(Scripted);
    n3d_current_time = 100000;
    n3d_per_second = 0.001f;
  }
  void TearDown() override { ComMiscSetRandomGenerator(nullptr); }
  _MiscTitleState& s = misc_title_state;
  _MiscTitlePose Frame(uint32_t ms = 1) {
    n3d_current_time += ms;
    n3d_per_second = ms / 1000.0f;
    _MiscTitlePose pose;
    MiscTitleAnimate(&s.intro_step, &s.x_scale, &s.sweep, &s.spin, &pose);
    return pose;
  }
  // Moves the colour until it has reached its target.
  void ReachTarget() {
    s.col_moving = 1;
    n3d_per_second = 0.1f;
    for (int i = 0; i < 100; i++) {
      if (misc_title_col[0] == s.target_col[0] && misc_title_col[1] == s.target_col[1] &&
          misc_title_col[2] == s.target_col[2])
        return;
      MiscChangeTitleColours();
    }
    FAIL() << "the colour never reached its target";
  }
  // Past the intro, with the first sweep and spin skipped and both timers far off.
  void SkipToAfterTheFirsts() {
    MiscRenderTitle(1);
    while (s.intro_step) Frame();
    s.next_sweep_time = s.next_spin_time = n3d_current_time;
    script = {0, 0, 0, 0, 0};
    Frame();
    ASSERT_EQ(s.sweep_first_time, 0);
    ASSERT_EQ(s.spin_first_time, 0);
    s.next_sweep_time = s.next_spin_time = n3d_current_time + 1000000;
  }
};

TEST_F(Title, TheIntroShrinksOvershootsAndSettles) {
  fallback = 7;
  MiscRenderTitle(1);
  EXPECT_EQ(s.intro_step, 1);
  EXPECT_FLOAT_EQ(s.x_scale, 2.5f);
  // At 1 ms a frame: 2.5 down to 0.95 at 8 per second, up to 1.02 at 4, down to 1.0 at 3.
  struct Checkpoint {
    int ms;
    float x_scale;
    int step;
  };
  const Checkpoint checkpoints[] = {{1, 2.492f, 1},  {100, 1.7f, 1},   {193, 0.956f, 1}, {194, 0.95f, 2},
                                    {204, 0.99f, 2}, {212, 1.02f, 3},  {215, 1.011f, 3}, {218, 1.002f, 3}};
  int at = 0;
  for (const Checkpoint& c : checkpoints) {
    _MiscTitlePose pose{};
    while (at < c.ms) pose = Frame(), at++;
    EXPECT_NEAR(s.x_scale, c.x_scale, 2e-3) << c.ms << " ms";
    EXPECT_EQ(s.intro_step, c.step) << c.ms << " ms";
    EXPECT_EQ(pose.intro, 1);
    EXPECT_FLOAT_EQ(pose.x_scale, s.x_scale);
    EXPECT_FLOAT_EQ(pose.letter_alpha[4], 1);
    EXPECT_FLOAT_EQ(pose.letter_angle[4], 0);
  }
  while (s.intro_step) Frame(), at++;
  EXPECT_NEAR(at, 194 + 18 + 7, 1) << "about 0.2 + 0.02 + 0.007 seconds";
  EXPECT_FLOAT_EQ(s.x_scale, 1);
  _MiscTitlePose after = Frame();
  EXPECT_EQ(after.intro, 0);
  EXPECT_FLOAT_EQ(after.x_scale, 1);
}

// A scale that stands on a step's bound ends that step, even in a frame that
// takes no time.
TEST_F(Title, AScaleOnTheBoundEndsItsStep) {
  struct Case {
    char step;
    float x_scale;
    char next;
  } cases[] = {{1, 0.95f, 2}, {2, 1.02f, 3}, {3, 1.0f, 0}};
  for (const Case& c : cases) {
    s.intro_step = c.step;
    s.x_scale = c.x_scale;
    Frame(0);
    EXPECT_EQ(s.intro_step, c.next) << "from step " << int(c.step);
    EXPECT_FLOAT_EQ(s.x_scale, c.x_scale);
  }
}

TEST_F(Title, ReArmingDrawsBothTimersAndStopsSweepAndSpin) {
  s.sweep = 1;
  s.spin = 120;
  s.letter_angle[3] = 50;
  script = {61, 130};  // 61 % 60 = 1, 130 % 60 = 10
  MiscRenderTitle(1);
  EXPECT_EQ(s.next_sweep_time, 100000u + 2000 + 1 * 800);
  EXPECT_EQ(s.next_spin_time, 100000u + 2000 + 10 * 1000);
  EXPECT_EQ(s.sweep, 0);
  EXPECT_FLOAT_EQ(s.spin, 0);
  EXPECT_FLOAT_EQ(s.letter_angle[3], 0);
  EXPECT_EQ(s.sweep_first_time, 1) << "a reset skips no further sweep";
}

TEST_F(Title, TheFirstSweepAndSpinAreSkippedTheirTimersOnlyReArmed) {
  MiscRenderTitle(1);
  while (s.intro_step) Frame();
  s.next_sweep_time = s.next_spin_time = n3d_current_time + 1;
  // Sweep: next time (0 % 60), speed (1000 % 4000 hundredths); spin: speed (250 % 400), next time (59).
  script = {0, 1000, 250, 59};
  Frame();
  EXPECT_EQ(s.sweep, 0);
  EXPECT_FLOAT_EQ(s.spin, 0);
  EXPECT_FLOAT_EQ(s.sweep_dir, -1) << "the direction turns all the same";
  EXPECT_FLOAT_EQ(s.sweep_speed, 13);
  EXPECT_FLOAT_EQ(s.spin_speed, 350);
  EXPECT_EQ(s.next_sweep_time, n3d_current_time + 2000);
  EXPECT_EQ(s.next_spin_time, n3d_current_time + 2000 + 59 * 1000);
  for (float a : s.letter_angle) EXPECT_FLOAT_EQ(a, 0);

  // The second time they run.
  s.next_sweep_time = s.next_spin_time = n3d_current_time + 1;
  script = {0, 0, 100, 1, 0, 0};  // sweep; spin: step 1.00 of plus sign, speed 100
  Frame();
  EXPECT_EQ(s.sweep, 1);
  EXPECT_FLOAT_EQ(s.sweep_dir, 1);
  EXPECT_FLOAT_EQ(s.spin, 360);
  EXPECT_FLOAT_EQ(s.letter_step, 1);
  EXPECT_FLOAT_EQ(s.spin_speed, 100);
}

TEST_F(Title, TheSweepRunsAlongTheLettersAndEndsPastTheLast) {
  SkipToAfterTheFirsts();
  s.next_sweep_time = n3d_current_time + 1;
  script = {0, 1700};  // next time; speed 3 + 17
  Frame();
  ASSERT_EQ(s.sweep, 1);
  ASSERT_FLOAT_EQ(s.sweep_dir, 1);
  ASSERT_FLOAT_EQ(s.sweep_speed, 20);
  EXPECT_FLOAT_EQ(s.sweep_pos, -24);
  // 20 letters per second from -24: at letter 7 after 1.55 s.
  for (int i = 0; i < 31; i++) Frame(50);
  EXPECT_NEAR(s.sweep_pos, 7, 1e-3);
  _MiscTitlePose pose = Frame(0);
  EXPECT_NEAR(pose.letter_alpha[7], 0, 1e-3) << "the letter under the band vanishes";
  EXPECT_NEAR(pose.letter_alpha[4], 3 / 15.0f, 1e-3);
  EXPECT_FLOAT_EQ(pose.letter_alpha[0], 7 / 15.0f);
  // It ends once past 29: (29 - 7) / 20 s later.
  for (int i = 0; i < 22; i++) Frame(50);
  EXPECT_EQ(s.sweep, 1);
  pose = Frame(50);
  EXPECT_EQ(s.sweep, 0);
  for (float a : pose.letter_alpha) EXPECT_FLOAT_EQ(a, 1);
  // The next one runs back down and ends below -14.
  s.next_sweep_time = n3d_current_time;
  script = {0, 3700};  // speed 40
  Frame();
  ASSERT_FLOAT_EQ(s.sweep_dir, -1);
  while (s.sweep) Frame(10);
  EXPECT_LT(s.sweep_pos, -14);
  EXPECT_GT(s.sweep_pos, -14.5f);
}

TEST_F(Title, TheSpinIsAWaveOfFullTurnsLetterAfterLetter) {
  SkipToAfterTheFirsts();
  s.next_spin_time = n3d_current_time;
  script = {1000, 1, 100, 59};  // step 10 of plus sign, speed 100 + 100, next time in 61 s
  _MiscTitlePose pose = Frame(0);
  ASSERT_FLOAT_EQ(s.spin, 360);
  ASSERT_FLOAT_EQ(s.letter_step, 10);
  ASSERT_FLOAT_EQ(s.spin_speed, 200);
  EXPECT_FLOAT_EQ(pose.letter_angle[0], 360) << "the first letter turns at once";
  EXPECT_FLOAT_EQ(pose.letter_angle[1], 0) << "the others wait";
  // A frame draws the angles the frame before left. After 1 s the shared
  // angle is at 160 and letter i at 160 + 10 i (waiting while above 360).
  Frame(1000);
  pose = Frame(0);
  EXPECT_FLOAT_EQ(s.spin, 160);
  EXPECT_FLOAT_EQ(pose.letter_angle[0], 160);
  EXPECT_FLOAT_EQ(pose.letter_angle[7], 230);
  EXPECT_FLOAT_EQ(pose.letter_angle[14], 300);
  Frame(100);
  pose = Frame(0);
  EXPECT_FLOAT_EQ(pose.letter_angle[3], 170);
  // Once the shared angle is 0 the letters still turning finish at the spin speed.
  Frame(700);
  pose = Frame(0);
  EXPECT_FLOAT_EQ(s.spin, 0);
  EXPECT_FLOAT_EQ(pose.letter_angle[0], 0);
  EXPECT_FLOAT_EQ(pose.letter_angle[14], 140);
  Frame(500);
  pose = Frame(0);
  EXPECT_FLOAT_EQ(pose.letter_angle[14], 40);
  EXPECT_FLOAT_EQ(pose.letter_angle[2], 0);
  Frame(500);
  pose = Frame(0);
  for (float a : pose.letter_angle) EXPECT_FLOAT_EQ(a, 0);
}

TEST_F(Title, TheColourDriftsRoundTheWheelAndBackToWhite) {
  EXPECT_EQ(misc_title_wheel[0][0], 251);
  EXPECT_EQ(misc_title_wheel[6][2], 226);
  EXPECT_EQ(misc_title_wheel[12][1], 49);
  // The first frame finds white reached: a wheel colour (1 % 3), direction -1
  // (0 % 2), so from white to colour 12; a wait of 2 x 900 ms.
  script = {1, 0, 2};
  MiscChangeTitleColours();  // starts moving
  MiscChangeTitleColours();  // white reached: the next target
  EXPECT_EQ(s.last_wheel_colour, 12);
  EXPECT_EQ(s.wheel_dir, -1);
  EXPECT_EQ(s.col_moving, 0);
  EXPECT_EQ(s.next_col_change_time, 100000u + 1800);
  EXPECT_FLOAT_EQ(s.target_col[1], 49 / 255.0f);
  n3d_current_time += 1799;
  MiscChangeTitleColours();
  EXPECT_EQ(s.col_moving, 0);
  n3d_current_time += 1;
  MiscChangeTitleColours();
  EXPECT_EQ(s.col_moving, 1);
  // 0.25 per second, each channel stopping on its target.
  n3d_per_second = 0.1f;
  for (int i = 0; i < 10; i++) MiscChangeTitleColours();
  EXPECT_NEAR(misc_title_col[1], 0.75f, 1e-5);
  EXPECT_FLOAT_EQ(misc_title_col[0], 240 / 255.0f);
  ReachTarget();
  EXPECT_FLOAT_EQ(misc_title_col[2], 40 / 255.0f);

  // On round the wheel: 12 wraps to 0 (2 % 3 a wheel colour, 1 % 6 keeps the direction).
  s.wheel_dir = 1;
  script = {2, 1, 0};
  MiscChangeTitleColours();
  EXPECT_EQ(s.last_wheel_colour, 0);
  EXPECT_EQ(s.wheel_dir, 1);
  ReachTarget();
  // White (0 % 3).
  script = {0, 0};
  MiscChangeTitleColours();
  EXPECT_EQ(s.last_wheel_colour, -1);
  EXPECT_FLOAT_EQ(s.target_col[0], 1);
  EXPECT_FLOAT_EQ(s.target_col[2], 1);
  ReachTarget();
  // 1 in 6 the direction turns (0 % 6): from white, going down, to colour 12.
  script = {1, 0, 0};
  MiscChangeTitleColours();
  EXPECT_EQ(s.wheel_dir, -1);
  EXPECT_EQ(s.last_wheel_colour, 12);
}

TEST_F(Title, OffNeitherDrawsNorDrifts) {
  options.show_title = 0;
  s.next_col_change_time = 0;
  MiscRenderTitle(0);
  char step = 1;
  float scale = 2.5f, spin = 0;
  char sweep = 0;
  MiscDoRenderTitle(&step, &scale, &sweep, &spin, 0);
  EXPECT_EQ(s.col_moving, 0);
  EXPECT_FLOAT_EQ(scale, 2.5f);
  options.show_title = 2;
}

}  // namespace
