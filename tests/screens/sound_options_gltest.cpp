// The Sound screen's board-sound choice over the real sound layer (OpenAL
// Soft's null output): the chosen set is loaded into every board copy and its
// sample is heard.
#include "screens/sound_options.h"

#include "game/options.h"
#include "game/sound.h"
#include "platform/plat_al.h"
#include "shell/com_sound_al.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class SoundSetChoice : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getcwd(cwd_, sizeof cwd_), cwd_);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);  // sounds load by bare name
    ComSoundAlReset();
    SoundReset();
    OptionsSetDefaults(0);
    SoundInit();
  }
  void TearDown() override {
    SoundExit();
    ComSoundAlReset();
    ASSERT_EQ(chdir(cwd_), 0);
  }
  char cwd_[1024];
};

TEST_F(SoundSetChoice, TheChosenSetIsLoadedAndHeard) {
  ASSERT_EQ(ComSoundAlIsInit(), 1);
  options.board_sound_volume = 0.3f;
  for (int set : {3, 0, 6}) {
    SCOPED_TRACE(set);
    SoundBoardSoundsTypeCB(static_cast<signed char>(set));
    EXPECT_EQ(options.board_sound_set, set);
    int playing = 0;
    for (int i = 0; i < SOUND_NUM_BOARD_COPIES; i++) {
      ASSERT_EQ(ComSoundAlExists(i), 1) << i;
      EXPECT_FLOAT_EQ(PlatAlGetSourcef(ComSoundAlGetSource(i), PLAT_AL_GAIN), 0.3f);
      playing += PlatAlSourcePlaying(ComSoundAlGetSource(i)) != 0;
    }
    EXPECT_EQ(playing, 1);
    for (int i = 0; i < SOUND_NUM_BOARD_COPIES; i++) PlatAlSourceStop(ComSoundAlGetSource(i));
  }
}

}  // namespace
