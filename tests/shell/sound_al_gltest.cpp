// Sound effects over OpenAL Soft's null output: the generated WAV files load and
// play flat and positioned; slots, looping, reports, the missing device.
#include "core/com_debug.h"
#include "platform/plat_al.h"
#include "shell/com_sound_al.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The position in this list is also the slot each sound is loaded into by the first test:
// Board1.wav goes to slot 0, Click_.wav to slot 14.
const char* const kSounds[] = {"Board1.wav", "Board2.wav", "Board3.wav", "Board4.wav", "Board5.wav",
                               "Board6.wav", "Board7.wav", "MpList.wav", "MpConnect.wav", "MpGood.wav",
                               "MpBad.wav", "Press_.wav", "Short_.wav", "On_.wav", "Click_.wav"};

std::string Res(const char* name) { return TestResourceDir() + "/" + name; }

// Each test starts from a reset module with an open device; if the initialisation fails, the test
// body is not run. Playing and AlLooping ask OpenAL about the slot's source, while
// ComSoundAlIsLooping gives the module's own answer, so a test can check that the two agree.
class SoundAl : public testing::Test {
 protected:
  void SetUp() override {
    ComSoundAlReset();
    ASSERT_EQ(ComSoundAlInit(), 1);
  }
  void TearDown() override { ComSoundAlReset(); }
  void Load(int slot, const char* name = "Board1.wav") {
    // A failed assertion here leaves Load only; the calling test carries on.
    ASSERT_EQ(ComSoundAlLoadSoundFromWavFile(slot, Res(name).c_str(), 0), 1) << name;
  }
  static bool Playing(int slot) { return PlatAlSourcePlaying(ComSoundAlGetSource(slot)) != 0; }
  static bool AlLooping(int slot) { return PlatAlGetSourcei(ComSoundAlGetSource(slot), PLAT_AL_LOOPING) != 0; }
};

TEST_F(SoundAl, EveryGeneratedSoundIsShortMonoAndPlaysFlatAndPositioned) {
  LogCapture log;
  int slot = 0;
  for (const char* name : kSounds) {
    int format = 0;
    void* data = nullptr;
    unsigned size = 0, freq = 0;
    ASSERT_EQ(PlatAlLoadWav(Res(name).c_str(), &format, &data, &size, &freq), 1) << name;
    EXPECT_EQ(PlatAlFormatChannels(format), 1) << name << " must be mono to be placed in 3D";
    EXPECT_EQ(freq, 44100u) << name;
    // Size is in bytes and a 16-bit mono sample takes two, so 44100 bytes at 44100 Hz give 0.5
    // seconds. Dividing by 2.0 keeps the fraction.
    double seconds = size / 2.0 / freq;
    EXPECT_GT(seconds, 0.01) << name;
    EXPECT_LT(seconds, 1.5) << name;
    // This copy served the format checks only; Load below reads the file again by its name.
    PlatAlUnloadWav(data);

    Load(slot, name);
    EXPECT_EQ(ComSoundAlExists(slot), 1);
    ComSoundAlPlay(slot);
    EXPECT_TRUE(Playing(slot)) << name;
    ComSoundAlSetPosition(slot, 0.5f, -0.25f, 0.1f);
    float p[3];
    PlatAlGetSource3f(ComSoundAlGetSource(slot), PLAT_AL_POSITION, p);
    EXPECT_FLOAT_EQ(p[0], 0.5f);
    EXPECT_FLOAT_EQ(p[1], -0.25f);
    EXPECT_FLOAT_EQ(p[2], 0.1f);
    // Played once more after the move, since a position set on the source must not keep it from
    // starting.
    ComSoundAlPlay(slot);
    EXPECT_TRUE(Playing(slot));
    slot++;
  }
  EXPECT_TRUE(log.Empty()) << log.Text();
}

// The two loaders differ on an occupied slot. The plain one fails, and the message carries the
// name of ComSoundAlLoadSoundFromData, which the file loader hands its data to; the other reports
// success without logging and so can be called repeatedly.
TEST_F(SoundAl, LoadingAnOccupiedSlotIsRefusedButIfNeededAccepts) {
  Load(3);
  LogCapture log;
  EXPECT_EQ(ComSoundAlLoadSoundFromWavFile(3, Res("Board2.wav").c_str(), 0), 0);
  EXPECT_TRUE(log.Has("ComSoundAlLoadSoundFromData", "Sound 3 already created"));
  LogCapture quiet;
  EXPECT_EQ(ComSoundAlLoadSoundFromWavFileIfNeeded(3, Res("Board2.wav").c_str(), 0), 1);
  EXPECT_TRUE(quiet.Empty()) << quiet.Text();
}

// Three loads fail at different stages: the file is missing, its contents are not a WAV, and the
// raw data comes with a zero parameter. They all aim at slot 4, so the last check covers a slot
// left half filled by any of them.
TEST_F(SoundAl, LoadFailuresLeaveTheSlotEmpty) {
  LogCapture log;
  EXPECT_EQ(ComSoundAlLoadSoundFromWavFile(4, "x.wav", 0), 0);
  EXPECT_TRUE(log.Has("ComSoundAlLoadSoundFromWavFile", "Sound <x.wav> does not exist"));
  std::string junk = TestMakeTempDir("wav") + "/junk.wav";
  FILE* f = fopen(junk.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("not a sound at all", f);
  fclose(f);
  EXPECT_EQ(ComSoundAlLoadSoundFromWavFile(4, junk.c_str(), 0), 0);
  EXPECT_TRUE(log.Has("ComSoundAlLoadSoundFromWavFile", "Problem loading file <" + junk + ">"));
  char data[4] = {};
  EXPECT_EQ(ComSoundAlLoadSoundFromData(4, data, 0, 4, 44100), 0);
  EXPECT_TRUE(log.Has("ComSoundAlLoadSoundFromData", "Invalid parameters passed in for sound 4"));
  EXPECT_EQ(ComSoundAlExists(4), 0);
}

TEST_F(SoundAl, LoopingStartsOnceAndAPlainPlayClearsIt) {
  Load(5);
  ComSoundAlPlayLooped(5);
  EXPECT_TRUE(Playing(5));
  EXPECT_TRUE(AlLooping(5));
  EXPECT_EQ(ComSoundAlIsLooping(5), 1);
  ComSoundAlPlayLooped(5);  // already looping: left playing
  EXPECT_TRUE(Playing(5));
  // Stopping must clear the module's looping mark as well. If it stayed set, the next
  // ComSoundAlPlayLooped would take the sound for one already looping and leave it silent.
  ComSoundAlStop(5);
  EXPECT_FALSE(Playing(5));
  EXPECT_EQ(ComSoundAlIsLooping(5), 0);
  ComSoundAlPlayLooped(5);
  EXPECT_TRUE(Playing(5));
  EXPECT_TRUE(AlLooping(5));

  // A plain play turns looping off, flag included, so that the next looped
  // start loops again.
  ComSoundAlPlay(5);
  EXPECT_FALSE(AlLooping(5));
  EXPECT_EQ(ComSoundAlIsLooping(5), 0);
  ComSoundAlPlayLooped(5);
  EXPECT_TRUE(AlLooping(5));
  EXPECT_EQ(ComSoundAlIsLooping(5), 1);
}

// On an empty slot, playing and stopping are logged as mistakes, but the settings pass without a
// word and the pitch reads as 0.
TEST_F(SoundAl, EmptySlotsReportPlaysAndIgnoreSettings) {
  LogCapture log;
  ComSoundAlPlay(7);
  EXPECT_TRUE(log.Has("ComSoundAlPlay", "Sound 7 called but no sound present"));
  ComSoundAlStop(8);
  EXPECT_TRUE(log.Has("ComSoundAlStop", "Sound 8 called but no sound present"));
  // A fresh capture, so that the two reports above do not count against the silence expected here.
  LogCapture quiet;
  ComSoundAlSetVolume(7, 0.5f);
  ComSoundAlSetPosition(7, 1, 2, 3);
  ComSoundAlSetDistanceValues(7, 10, 1);
  EXPECT_EQ(ComSoundAlGetPitch(7), 0.0f);
  EXPECT_TRUE(quiet.Empty()) << quiet.Text();
}

TEST_F(SoundAl, SlotNumbersOutsideTheTableAreLoggedAndIgnored) {
  LogCapture log;
  // One slot below the table, the first one past its end (valid slots run from 0 to 199) and one
  // far beyond. The messages include the number, so one capture can serve all three rounds.
  for (int slot : {-1, 200, 1000}) {
    EXPECT_EQ(ComSoundAlLoadSoundFromWavFile(slot, Res("Board1.wav").c_str(), 0), 0);
    ComSoundAlPlay(slot);
    ComSoundAlPlayLooped(slot);
    ComSoundAlSetVolume(slot, 1.0f);
    ComSoundAlReleaseSound(slot);
    EXPECT_EQ(ComSoundAlExists(slot), 0);
    EXPECT_TRUE(log.Has("ComSoundAlPlay", "Invalid sound slot " + std::to_string(slot)));
    EXPECT_TRUE(log.Has("ComSoundAlLoadSoundFromWavFile", "Invalid sound slot " + std::to_string(slot)));
  }
  // The last valid slot must still work, which catches a bound that is one too strict.
  Load(199);
  EXPECT_EQ(ComSoundAlExists(199), 1);
}

// Values are set through the module and, apart from the pitch, read back from OpenAL itself, so a
// setter that only remembered its value would fail.
TEST_F(SoundAl, SourceSettingsReachOpenAl) {
  Load(9);
  unsigned src = ComSoundAlGetSource(9);
  ComSoundAlSetVolume(9, 0.25f);
  EXPECT_FLOAT_EQ(PlatAlGetSourcef(src, PLAT_AL_GAIN), 0.25f);
  ComSoundAlSetPitch(9, 1.5f);
  EXPECT_FLOAT_EQ(ComSoundAlGetPitch(9), 1.5f);
  ComSoundAlSetDistanceValues(9, 20.0f, 2.0f);
  EXPECT_FLOAT_EQ(PlatAlGetSourcef(src, PLAT_AL_MAX_DISTANCE), 20.0f);
  EXPECT_FLOAT_EQ(PlatAlGetSourcef(src, PLAT_AL_REFERENCE_DISTANCE), 2.0f);
  ComSoundAlSetRolloffFactor(9, 0.5f);
  EXPECT_FLOAT_EQ(PlatAlGetSourcef(src, PLAT_AL_ROLLOFF_FACTOR), 0.5f);
  ComSoundAlSetSoundPosRelativeToListener(9, 1);
  EXPECT_EQ(PlatAlGetSourcei(src, PLAT_AL_SOURCE_RELATIVE), 1);
  // The test sets neither gain limit; 0 and 1 are also OpenAL's defaults.
  EXPECT_FLOAT_EQ(PlatAlGetSourcef(src, PLAT_AL_MIN_GAIN), 0.0f);
  EXPECT_FLOAT_EQ(PlatAlGetSourcef(src, PLAT_AL_MAX_GAIN), 1.0f);

  ComSoundAlSetListenerOrientation(1, 2, 3, 0, 0, -1);
  float o[6];
  PlatAlGetListenerOrientation(o);
  // OpenAL keeps the orientation as six floats, the forward vector and then the up vector;
  // checking the first and the last shows that both arrive in that order.
  EXPECT_FLOAT_EQ(o[0], 1);
  EXPECT_FLOAT_EQ(o[5], -1);
  _Vector3d at = {0.5f, 0.25f, 2.0f};
  ComSoundAlSetListenerPositionP(&at);
  float l[3];
  PlatAlGetListener3f(PLAT_AL_POSITION, l);
  EXPECT_FLOAT_EQ(l[2], 2.0f);

  // The distance model belongs to the context, not to a source, so this switch affects all slots
  // at once. With no model, distance does not change the volume.
  ComSoundAlEnable3d(0);
  EXPECT_EQ(PlatAlGetDistanceModel(), PLAT_AL_DISTANCE_NONE);
  ComSoundAlEnable3d(1);
  EXPECT_EQ(PlatAlGetDistanceModel(), PLAT_AL_DISTANCE_INVERSE);
}

TEST_F(SoundAl, OpenAlErrorsAreReportedWithTheirTexts) {
  LogCapture log;
  // Called directly on the platform layer, so the error is still pending when ComSoundAlErrorCheck
  // asks for it.
  PlatAlSourcePlay(0x7FFF1234u);  // no such source
  EXPECT_EQ(ComSoundAlErrorCheck("Caller", "alSourcePlay", 1), 0);
  EXPECT_TRUE(log.Has("Caller", "AL Error : alSourcePlay (Invalid name parameter)"));
  Load(10);
  PlatAlSourcef(ComSoundAlGetSource(10), PLAT_AL_GAIN, -1.0f);
  EXPECT_EQ(ComSoundAlErrorCheck("Caller", "gain", 1), 0);
  EXPECT_TRUE(log.Has("Caller", "AL Error : gain (Invalid enum parameter value)"));
  // Reading an OpenAL error clears it, so a further check with nothing done in between must return
  // 1.
  EXPECT_EQ(ComSoundAlErrorCheck("Caller", "nothing", 1), 1);
}

TEST_F(SoundAl, ExitAndInitAgainStartWithEverySlotEmpty) {
  Load(0);
  Load(150);
  // Slot 150 is still looping at the exit, so the loop below also proves that looping marks do not
  // survive into the next initialisation.
  ComSoundAlPlayLooped(150);
  LogCapture log;
  ComSoundAlExit();
  EXPECT_TRUE(log.Empty()) << "the empty slots are passed over: " << log.Text();
  EXPECT_EQ(ComSoundAlIsInit(), 0);
  EXPECT_FALSE(PlatAlIsOpen());
  ASSERT_EQ(ComSoundAlInit(), 1);
  for (int i = 0; i < CS_AL_NUM_SOUNDS; i++) {
    EXPECT_EQ(ComSoundAlExists(i), 0) << i;
    EXPECT_EQ(ComSoundAlIsLooping(i), 0) << i;
  }
  // The plain loader refuses an occupied slot, so this success confirms that slot 0 is really
  // free.
  Load(0);
}

// Not a SoundAl test, because that fixture requires the initialisation to succeed. The replaced
// opener always fails, as on a machine without audio; the second ComSoundAlInit must fail again
// without a second message.
TEST(SoundAlNoDevice, LogsOnceAndEveryLaterCallIsSilent) {
  ComSoundAlReset();
  cs_al_open_device = [] { return static_cast<char>(0); };
  LogCapture log;
  EXPECT_EQ(ComSoundAlInit(), 0);
  EXPECT_EQ(ComSoundAlInit(), 0);
  EXPECT_EQ(ComSoundAlIsInit(), 0);
  for (int i = 0; i < 64; i++) {  // a whole game's turned pieces
    EXPECT_EQ(ComSoundAlLoadSoundFromWavFile(i % 16, Res("Board1.wav").c_str(), 1), 0);
    ComSoundAlPlay(i % 16);
    ComSoundAlSetPosition(i % 16, 1, 0, 0);
    ComSoundAlStop(i % 16);
  }
  ComSoundAlSetListenerPosition(1, 2, 3);
  ComSoundAlEnable3d(1);
  ComSoundAlExit();
  EXPECT_EQ(log.Count("No audio device could be opened"), 1) << log.Text();
  // Counting line ends catches other messages too: the whole run, 64 rounds over 16 slots
  // included, may log a single line.
  EXPECT_EQ(log.Count("\n"), 1) << log.Text();
  ComSoundAlReset();
}

}  // namespace
