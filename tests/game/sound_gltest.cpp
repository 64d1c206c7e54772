// Game sounds over the real sound layer (OpenAL Soft's null output): the slots
// each sound lands in, board-sound copies in turn, the demo's silence, Mui ids,
// 3D placement and the listener at the camera.
#include "game/cameras.h"
#include "game/options.h"
#include "game/reversi_demo.h"
#include "game/sound.h"
#include "platform/plat_al.h"
#include "shell/com_sound_al.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Each test runs against the real sound layer, with the working directory moved to the test
// resources. Setup resets both the layer's and the game's sound state, loads a default profile and
// fixes the camera. A test then changes options, calls SoundInit and reads what happened from the
// sources of numbered slots. The options, demo flag and camera are globals, so their values at the
// time of a call decide what loads or plays. Teardown closes the sounds and returns to the first
// directory, which the whole process shares.
class GameSound : public testing::Test {
 protected:
  void SetUp() override {
    // getcwd returns its buffer on success and null on failure, so the test stops here before it
    // leaves a directory it could not return to.
    ASSERT_EQ(getcwd(cwd_, sizeof cwd_), cwd_);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);  // sounds load by bare name
    ComSoundAlReset();
    SoundReset();
    OptionsSetDefaults(0);
    demo_on = 0;
    camera_look_from = {0, -10, 12};
    camera_look_at = {0, -1, 0};
  }
  void TearDown() override {
    SoundExit();
    ComSoundAlReset();
    demo_on = 0;
    ASSERT_EQ(chdir(cwd_), 0);
  }
  static bool Playing(int slot) { return PlatAlSourcePlaying(ComSoundAlGetSource(slot)) != 0; }
  static void StopAll() {
    for (int i = 0; i < CS_AL_NUM_SOUNDS; i++)
      if (ComSoundAlExists(i)) PlatAlSourceStop(ComSoundAlGetSource(i));
  }
  char cwd_[1024];
};

TEST_F(GameSound, InitLoadsEverySoundIntoItsSlot) {
  LogCapture log;
  SoundInit();
  for (int i = 0; i < 20; i++) EXPECT_EQ(ComSoundAlExists(i), 1) << i;
  for (int i = 20; i < 196; i++) EXPECT_EQ(ComSoundAlExists(i), 0) << i;
  for (int i = 196; i < 200; i++) EXPECT_EQ(ComSoundAlExists(i), 1) << i;
  EXPECT_EQ(PlatAlGetDistanceModel(), PLAT_AL_DISTANCE_INVERSE);
  EXPECT_FALSE(log.HasText("Sound <")) << log.Text();
}

TEST_F(GameSound, EverySoundSetLoadsAtTheBoardVolume) {
  SoundInit();
  for (int set = 0; set < 7; set++) {
    SoundReleaseBoardSounds();
    EXPECT_EQ(ComSoundAlExists(0), 0);
    options.board_sound_set = static_cast<uint8_t>(set);
    options.board_sound_volume = 0.1f * static_cast<float>(set + 1);
    LogCapture log;
    SoundLoadBoardSounds();
    for (int i = 0; i < 16; i++) {
      ASSERT_EQ(ComSoundAlExists(i), 1) << set;
      EXPECT_FLOAT_EQ(PlatAlGetSourcef(ComSoundAlGetSource(i), PLAT_AL_GAIN), options.board_sound_volume);
    }
    EXPECT_TRUE(log.Empty()) << log.Text();
  }
}

TEST_F(GameSound, BoardSoundsTakeTheSixteenCopiesInTurn) {
  SoundInit();
  _Vector3d at = {1, 2, 0};
  for (int i = 0; i < 16; i++) {
    EXPECT_EQ(SoundGetNextBoardCopy(), i);
    SoundPlayBoard(&at);
    EXPECT_TRUE(Playing(i)) << i;
  }
  // With all sixteen copies stopped, a source plays only if it is started again, so copy 0 playing
  // beside a silent copy 1 shows the wrap.
  StopAll();
  EXPECT_EQ(SoundGetNextBoardCopy(), 0);
  SoundPlayBoard(&at);  // the seventeenth reuses copy 0
  EXPECT_TRUE(Playing(0));
  EXPECT_FALSE(Playing(1));
  EXPECT_EQ(SoundGetNextBoardCopy(), 1);
}

TEST_F(GameSound, SwitchesSilenceTheBoardSounds) {
  SoundInit();
  _Vector3d at = {0, 0, 0};
  demo_on = 1;
  SoundPlayBoard(&at);
  // A suppressed sound must not use up a copy either, so the turn stays at 0.
  EXPECT_FALSE(Playing(0));
  EXPECT_EQ(SoundGetNextBoardCopy(), 0);
  demo_on = 0;
  options.board_sounds = 0;
  SoundPlayBoard(&at);
  EXPECT_FALSE(Playing(0));
  options.board_sounds = 1;
  options.sound_on = 0;
  SoundPlayBoard(&at);
  SoundPlay(16);
  SoundPlayMuiSound(0);
  EXPECT_FALSE(Playing(0));
  EXPECT_FALSE(Playing(16));
  EXPECT_FALSE(Playing(196));
  options.sound_on = 1;
  options.sound_3d = 0;
  SoundPlayBoard(nullptr);  // plain, no position needed
  EXPECT_TRUE(Playing(0));
}

TEST_F(GameSound, OnlyTheGamesSlotsAndMuiIdsPlay) {
  SoundInit();
  // A real sound in slot 20 shows that the silence below comes from SoundPlay's own limit and not
  // from an empty slot.
  ASSERT_EQ(ComSoundAlLoadSoundFromWavFile(20, "MpGood.wav", 0), 1);
  SoundPlay(20);
  EXPECT_FALSE(Playing(20));
  SoundPlay(19);
  EXPECT_TRUE(Playing(19));
  // An id plays slot 196 + id, so 4 and -1 would land just outside the four menu slots.
  SoundPlayMuiSound(4);
  SoundPlayMuiSound(-1);
  for (int i = 196; i < 200; i++) EXPECT_FALSE(Playing(i));
  for (int id = 0; id < 4; id++) {
    SoundPlayMuiSound(id);
    EXPECT_TRUE(Playing(196 + id)) << id;
  }
}

TEST_F(GameSound, MenuSoundsOffKeepsThemLoaded) {
  SoundInit();
  options.menu_sounds = 0;
  SoundUpdateMuiSounds(0);
  for (int i = 196; i < 200; i++) EXPECT_EQ(ComSoundAlExists(i), 1);
  options.menu_sounds = 1;
  options.menu_sound_volume = 0.3f;
  SoundUpdateMuiSounds(1);
  for (int i = 196; i < 200; i++)
    EXPECT_FLOAT_EQ(PlatAlGetSourcef(ComSoundAlGetSource(i), PLAT_AL_GAIN), 0.3f);
}

TEST_F(GameSound, ThreeDimensionalSoundsSitAtTheSpreadPositionWithTheListenerAtTheCamera) {
  SoundInit();
  options.sound_3d_distance = 0.25f;
  _Vector3d at = {1, 0, 0};
  SoundPlay3d(3, &at);
  EXPECT_TRUE(Playing(3));
  float p[3];
  // Both distances fit a scale of 0.01 + 0.4 x sound_3d_distance: 0.25 gives 0.11 for x = 1, and
  // 0.5 gives 0.21, which turns (-2, 4, 1) into (-0.42, 0.84, 0.21).
  PlatAlGetSource3f(ComSoundAlGetSource(3), PLAT_AL_POSITION, p);
  EXPECT_NEAR(p[0], 0.11f, 1e-6);
  EXPECT_NEAR(p[1], 0.0f, 1e-6);
  options.sound_3d_distance = 0.5f;
  _Vector3d far = {-2, 4, 1};
  SoundPlay3d(4, &far);
  PlatAlGetSource3f(ComSoundAlGetSource(4), PLAT_AL_POSITION, p);
  EXPECT_NEAR(p[0], -0.42f, 1e-6);
  EXPECT_NEAR(p[1], 0.84f, 1e-6);
  EXPECT_NEAR(p[2], 0.21f, 1e-6);

  // The camera is scaled by 0.01: (0, -10, 12) minus (0, -1, 0) is (0, -9, 12), expected as (0,
  // -0.09, 0.12). The listener's position is the eye alone, (0, -0.1, 0.12).
  float o[6], l[3];
  PlatAlGetListenerOrientation(o);
  EXPECT_NEAR(o[0], 0.0f, 1e-6);  // eye minus target
  EXPECT_NEAR(o[1], -0.09f, 1e-6);
  EXPECT_NEAR(o[2], 0.12f, 1e-6);
  EXPECT_EQ(o[3], 0.0f);
  EXPECT_EQ(o[4], 0.0f);
  EXPECT_EQ(o[5], -1.0f);
  PlatAlGetListener3f(PLAT_AL_POSITION, l);
  EXPECT_NEAR(l[1], -0.1f, 1e-6);
  EXPECT_NEAR(l[2], 0.12f, 1e-6);

  // The menu sounds go where the listener is: slot 197 is expected at the eye's y of -0.1.
  SoundUpdateMuiSoundFor3d();
  PlatAlGetSource3f(ComSoundAlGetSource(197), PLAT_AL_POSITION, p);
  EXPECT_NEAR(p[1], -0.1f, 1e-6);
}

TEST_F(GameSound, WithSoundOffNothingLoads) {
  options.sound_on = 0;
  SoundInit();
  EXPECT_EQ(ComSoundAlIsInit(), 0);
  for (int i = 0; i < CS_AL_NUM_SOUNDS; i++) EXPECT_EQ(ComSoundAlExists(i), 0);
}

}  // namespace
