// Camera presets: jumps, glides between presets (the short way round, the
// fraction per frame, the end at the goal), rotating presets and the preset
// checks of the game's camera update. The view is set without a window: only
// the eye, the target and the glide's values are looked at.
#include "game/cameras.h"

#include "core/com_frame_clock.h"
#include "game/options.h"
#include "graphics/com_gl_misc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

class Cameras : public testing::Test {
 protected:
  void SetUp() override {
    OptionsSetDefaults(2);
    CamerasReset();
    CamerasSetScreenRefresh(nullptr);
    ComFrameClockReset();
  }
  void TearDown() override {
    CamerasSetScreenRefresh(nullptr);
    CamerasReset();
  }
};

void ExpectVec(const _Vector3d& v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, 1e-4f);
  EXPECT_NEAR(v.y, y, 1e-4f);
  EXPECT_NEAR(v.z, z, 1e-4f);
}

TEST_F(Cameras, AJumpPlacesTheEyeOnThePresetsOrbit) {
  CamerasSetView(2);
  EXPECT_EQ(options.current_camera, 2);
  ExpectVec(camera_look_from, 0, -8.2f, 6.9f);
  ExpectVec(camera_look_at, 0, -1.77f, 0);
  EXPECT_FLOAT_EQ(ComGlMiscGetPerspectiveFOV(), 45);
  EXPECT_FLOAT_EQ(ComGlMiscGetPerspectiveAspect(), 1.4f);
  EXPECT_FLOAT_EQ(cameras_state.cur.distance, -8.2f);

  // A quarter bearing: a = 4.71239 + pi - 2 pi.
  CamerasSetView(5);
  float a = 4.71239f + kPi - 2 * kPi;
  ExpectVec(camera_look_from, -2.6335f * std::sin(a), -2.6335f * std::cos(a), 11.7438f);
  ExpectVec(camera_look_at, 0, 0, -2.0845f);

  // A negative number jumps to the current preset without changing it.
  options.cameras[5].height = 3;
  CamerasSetView(-1);
  EXPECT_EQ(options.current_camera, 5);
  EXPECT_FLOAT_EQ(camera_look_from.z, 3);
}

TEST_F(Cameras, EveryJumpRefreshesTheCamerasScreen) {
  static int refreshes;
  refreshes = 0;
  CamerasSetScreenRefresh([] { refreshes++; });
  CamerasSetView(3);
  CamerasSetView(-1);
  EXPECT_EQ(refreshes, 2);
  // With the slot empty the camera still jumps.
  CamerasSetScreenRefresh(nullptr);
  CamerasSetView(4);
  EXPECT_EQ(options.current_camera, 4);
  EXPECT_EQ(refreshes, 2);
}

TEST_F(Cameras, AGlideTakesTheShortWayAndRemovesAFractionEachFrame) {
  options.cameras[1].rotation = 0.2f;
  options.cameras[7].rotation = 6.1f;
  CamerasSetView(1);
  CamerasSetDesired(7);
  const _CamerasState& s = cameras_state;
  EXPECT_EQ(s.camera_need_to_catchup, 1);
  EXPECT_EQ(s.camera_desired_num, 7);
  EXPECT_FLOAT_EQ(s.camera_catchup_rate, 20);
  EXPECT_NEAR(s.to.rotation, 6.1f - 2 * kPi, 1e-5f);  // backwards through 0
  EXPECT_NEAR(s.to.rotation, -0.1832f, 1e-4f);

  float before = s.to.distance - s.cur.distance;
  CamerasTick();
  float after = s.to.distance - s.cur.distance;
  EXPECT_NEAR(after / before, 0.95f, 1e-5f);
  EXPECT_LT(s.cur.rotation, 0.2f);

  int frames = 1;
  while (s.camera_need_to_catchup && frames < 1000) {
    CamerasTick();
    frames++;
  }
  EXPECT_EQ(s.camera_need_to_catchup, 0);
  EXPECT_GT(frames, 50);
  EXPECT_LT(frames, 300);
  // At the end the goal is the current preset, shown exactly.
  EXPECT_EQ(options.current_camera, 7);
  EXPECT_FLOAT_EQ(s.cur.rotation, 6.1f);
  EXPECT_FLOAT_EQ(s.cur.distance, options.cameras[7].distance);
  ExpectVec(camera_look_at, 0, 0, -1.5775f);
}

TEST_F(Cameras, AGlideTowardARotatingPresetGoesOnFromTheBearingShown) {
  CamerasSetView(3);
  CamerasSetDesired(6);
  for (int i = 0; i < 10; i++) CamerasTick();
  float shown = cameras_state.cur.rotation;
  ASSERT_GT(std::fabs(shown - kPi), 0.01f);

  CamerasSetDesired(11);  // preset 11 rotates
  EXPECT_FLOAT_EQ(cameras_state.camera_catchup_rate, 5);
  EXPECT_FLOAT_EQ(options.cameras[11].rotation, shown);
  int frames = 0;
  while (cameras_state.camera_need_to_catchup && frames++ < 1000) CamerasTick();
  EXPECT_EQ(options.current_camera, 11);
  EXPECT_NEAR(cameras_state.cur.rotation, shown, 0.01f);

  // Arrived, it keeps turning from there by its speed and the frame time.
  n3d_per_second = 0.5f;
  CamerasTick();
  EXPECT_NEAR(options.cameras[11].rotation, shown + 0.0311f * 0.5f, 1e-5f);
}

TEST_F(Cameras, AGlideFromATurningPresetStartsFromWhereItHasTurnedTo) {
  CamerasSetView(11);
  n3d_per_second = 10;  // 0.311 radians a frame
  for (int i = 0; i < 5; i++) CamerasTick();
  float turned = options.cameras[11].rotation;
  ASSERT_GT(std::fabs(turned - default_cameras[11].rotation), 1.0f);
  CamerasSetDesired(2);
  CamerasTick();
  // One frame of the glide moves 5% of the way from the bearing shown.
  float goal = cameras_state.to.rotation;
  EXPECT_NEAR(cameras_state.cur.rotation, turned + (goal - turned) / 20, 1e-4f);
}

TEST_F(Cameras, ARotatingPresetWrapsIntoOneTurn) {
  options.current_camera = 10;  // speed +0.0311
  options.cameras[10].rotation = 2 * kPi - 0.01f;
  n3d_per_second = 1;
  CamerasTick();
  EXPECT_NEAR(options.cameras[10].rotation, 0.0211f, 1e-4f);
  options.current_camera = 9;  // speed -0.0311
  options.cameras[9].rotation = 0.01f;
  CamerasTick();
  EXPECT_NEAR(options.cameras[9].rotation, 2 * kPi - 0.0211f, 1e-4f);
  // A preset that does not rotate stays.
  options.current_camera = 2;
  CamerasTick();
  EXPECT_FLOAT_EQ(options.cameras[2].rotation, kPi);
}

TEST_F(Cameras, EndingAGlideJumpsToItsGoalOrToTheGivenPreset) {
  CamerasSetView(0);
  CamerasTurnOffCatchup(4);  // not gliding: nothing
  EXPECT_EQ(options.current_camera, 0);

  CamerasSetDesired(4);
  CamerasTick();
  CamerasTurnOffCatchup(-1);
  EXPECT_EQ(cameras_state.camera_need_to_catchup, 0);
  EXPECT_EQ(options.current_camera, 4);
  ExpectVec(camera_look_at, 0, -2.77f, 0.7324f);

  CamerasSetDesired(1);
  CamerasTurnOffCatchup(8);
  EXPECT_EQ(options.current_camera, 8);

  // A rate that is not above 1 jumps on the first frame.
  CamerasSetDesired(3);
  cameras_state.camera_catchup_rate = 1;
  CamerasTick();
  EXPECT_EQ(cameras_state.camera_need_to_catchup, 0);
  EXPECT_EQ(options.current_camera, 3);
}

TEST_F(Cameras, TheScreenRefreshDuringAGlideCanEndTheGlide) {
  // The Cameras screen ends any glide when it refills; the jump that ends a
  // glide must not start that again.
  static int depth;
  depth = 0;
  CamerasSetScreenRefresh([] {
    if (++depth < 5) CamerasTurnOffCatchup(-1);
  });
  CamerasSetDesired(6);
  CamerasTurnOffCatchup(-1);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(options.current_camera, 6);
}

TEST_F(Cameras, TheGameCameraTakesOnlyTheFirstFourteenPresets) {
  const struct {
    int preset, used;
  } cases[] = {{13, 13}, {14, 0}, {15, 0}, {-3, 0}, {99, 0}, {2, 2}};
  for (const auto& c : cases) {
    options.current_camera = c.preset;
    GameUpdateCamera();
    EXPECT_EQ(options.current_camera, c.used) << c.preset;
  }
  // A preset number outside the table is never read: preset 0 is shown.
  options.current_camera = 40;
  CamerasSetView(-1);
  EXPECT_EQ(options.current_camera, 40);
  ExpectVec(camera_look_from, 0, -0.1f, 13.9f);
}

TEST_F(Cameras, RestoringADefaultPutsBackTheRotationFlag) {
  options.cameras[14].rotates = 0;
  options.cameras[14].aspect = 2;
  options.cameras[3].rotates = 1;
  CameraRestoreToDefault(14);
  CameraRestoreToDefault(3);
  EXPECT_EQ(options.cameras[14].rotates, 1);
  EXPECT_FLOAT_EQ(options.cameras[14].aspect, 1.4f);
  EXPECT_EQ(options.cameras[3].rotates, 0);
}

}  // namespace
