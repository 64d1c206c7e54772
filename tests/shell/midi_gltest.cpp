// MIDI playback through FluidSynth, rendered by hand (the samples are the
// clock): slots, the end-of-track mark at its time, release by the main loop's
// hook, failures, files without events, release at exit, the generated jingles.
#include "platform/plat_audio_stream.h"
#include "platform/plat_midi.h"
#include "shell/com_mac_midi.h"
#include "shell/com_win_loop.h"
#include "tests/core/log_capture.h"
#include "tests/support/audio_render.h"
#include "tests/support/test_support.h"
#include "tools/common/image_write.h"
#include "tools/common/midi_write.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Plays short MIDI files written by the tests, and two jingles read by bare name, through the
// slots of cmm_midis. Time passes only as the tests render frames. When the rendered audio reaches
// a slot's end mark, its state turns from CMM_PLAYING to CMM_ENDED and the main loop's tick hook
// is set; ComMacMidiTick then frees the slot and clears the hook, so a test has to render before
// it ticks. Slots, hook and working directory are shared by the whole process, so the fixture
// resets them around each test.
constexpr int kRate = PLAT_AUDIO_RATE;

class Midi : public testing::Test {
 protected:
  void SetUp() override {
    // getcwd returns its buffer on success and null on failure, so the comparison catches a
    // failure before TearDown depends on the saved path.
    ASSERT_EQ(getcwd(cwd_, sizeof cwd_), cwd_);
    ASSERT_EQ(chdir(TestResourceDir().c_str()), 0);
    PlatAudioSetManual(1);
    ComMacMidiReset();
    ComMacWinSetComMidiTickCallback(nullptr);
    dir_ = TestMakeTempDir("midi");
  }
  void TearDown() override {
    ComMacMidiReset();
    PlatAudioSetManual(0);
    ASSERT_EQ(chdir(cwd_), 0);
  }
  // Renders seconds of audio, keeping it when keep is given.
  static void Render(double seconds, std::vector<int16_t>* keep = nullptr) {
    int frames = static_cast<int>(seconds * kRate);
    // Stereo output: each frame is two samples, so a block of 1024 frames needs 2048 values.
    std::vector<int16_t> buf(1024 * 2);
    while (frames > 0) {
      int n = frames < 1024 ? frames : 1024;
      int got = PlatMidiRenderManually(buf.data(), n);
      // Only the frames delivered are kept; the rest of the buffer may still hold an earlier
      // block.
      if (keep) keep->insert(keep->end(), buf.begin(), buf.begin() + got * 2);
      // Counts the frames asked for, not those delivered, so the loop ends even when the renderer
      // returns fewer or none.
      frames -= n;
    }
  }
  // A file of one note of beats quarter notes at 120 bpm (or no note).
  std::string WriteFile(const char* name, int beats) {
    MidiTrack conductor, notes;
    // 500000 microseconds per quarter note is 120 bpm, or half a second a beat.
    conductor.Tempo(0, 500000);
    if (beats > 0) {
      notes.Program(0, 0, 0);
      // The file has 480 ticks to the quarter note, so 2 beats make a note of 960 ticks.
      notes.Note(0, static_cast<uint32_t>(beats * 480), 0, 60, 100);
    }
    std::string path = dir_ + "/" + name;
    EXPECT_TRUE(ImageWriteFile(path, MidiEncode({conductor, notes}, 480)));
    return path;
  }
  static void (*Hook())() { return cmw_com_midi_tick_func.load(); }
  char cwd_[1024];
  std::string dir_;
};

TEST_F(Midi, TheEndMarkFallsExtraBeatsAfterTheLastEvent) {
  // The note ends after 2 beats; the mark comes 10 beats later: 12 beats at
  // 120 bpm is 6 seconds.
  std::string path = WriteFile("two_beats.mid", 2);
  LogCapture log;
  int slot = ComMacMidiPlaySequenceFromFile(path.c_str(), 10);
  ASSERT_EQ(slot, 0) << log.Text();
  // The 2 beats of the note plus 10 extra, at 480 ticks each: tick 5760.
  EXPECT_EQ(PlatMidiSequenceMarkerTick(cmm_midis[0].sequence), 12 * 480);
  // Stops 50 ms short of the mark at 6 s; the next 0.1 s carries playback past it to 6.05 s.
  Render(5.95);
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_PLAYING);
  EXPECT_EQ(Hook(), nullptr);
  Render(0.1);
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_ENDED);
  EXPECT_EQ(Hook(), &ComMacMidiTick);
  ComMacMidiTick();
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_FREE);
  EXPECT_EQ(cmm_midis[0].player, nullptr);
  EXPECT_EQ(Hook(), nullptr);
  EXPECT_FALSE(log.HasText("Could not add"));
}

TEST_F(Midi, APlayLogsEveryStepAndTwoJinglesShareOneReleasingFrame) {
  std::string path = WriteFile("one_beat.mid", 1);
  LogCapture log;
  EXPECT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 2), 0);
  const char* steps[] = {"CMMPSFF - Initialising", "CMMPSFF - Creating New Sequence", "CMMPSFF - Load SMF",
                         "CMMPSFF - New Music Player", "CMMPSFF - Set Sequence", "CMMPSFF - Set User Callback",
                         "CMMPSFF - Add Event", "CMMPSFF - Preroll", "CMMPSFF - Player Start", "CMMPSFF - Done"};
  std::string text = log.Text();
  size_t at = 0;
  for (const char* s : steps) {
    // Each search starts at the previous match, so the steps must be logged in this order as well
    // as be present.
    size_t found = text.find(s, at);
    ASSERT_NE(found, std::string::npos) << s << "\n" << text;
    at = found;
  }
  // Slot 0 is still playing, so this takes slot 1. Nothing was rendered between the two starts, so
  // both reach their marks in the same Render and a single tick has to free both.
  EXPECT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 2), 1);
  Render(2.0);  // 1 + 2 beats at 120 bpm: 1.5 s
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_ENDED);
  EXPECT_EQ(cmm_midis[1].state.load(), CMM_ENDED);
  ComMacMidiTick();
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_FREE);
  EXPECT_EQ(cmm_midis[1].state.load(), CMM_FREE);
  EXPECT_EQ(Hook(), nullptr);
  EXPECT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 2), 0);  // slots are reused
}

TEST_F(Midi, AFileThatCannotBePlayedFreesItsSlot) {
  {
    LogCapture log;
    EXPECT_EQ(ComMacMidiPlaySequenceFromFile("x.mid", 10), -1);
    EXPECT_TRUE(log.Has("ComMacMiscPathToFSSpec", "File not found: <x.mid>"));
    EXPECT_TRUE(log.HasText("CMMPSFF - Error"));
    // A failed play must give its slot back, or repeated failures would use up the slots.
    EXPECT_EQ(cmm_midis[0].state.load(), CMM_FREE);
  }
  struct Broken {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> good = MidiEncode({MidiTrack{}}, 480);
  std::vector<uint8_t> short_track = good;
  // The header chunk takes bytes 0 to 13 and the track's tag 14 to 17; its big-endian length
  // follows in 18 to 21. Byte 21 is the lowest, so the track now claims at least 64 bytes.
  short_track[21] = 0x40;  // track longer than the file
  const Broken broken[] = {{"text.mid", {'h', 'e', 'l', 'l', 'o'}},
                           {"short.mid", short_track},
                           {"cut.mid", std::vector<uint8_t>(good.begin(), good.end() - 2)}};
  for (const Broken& b : broken) {
    LogCapture log;
    std::string path = dir_ + "/" + b.name;
    ASSERT_TRUE(ImageWriteFile(path, b.bytes));
    EXPECT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 10), -1) << b.name;
    EXPECT_TRUE(log.Has("ComMacMidiPlayFile", "MusicSequenceLoadSMF() failed")) << b.name;
    EXPECT_TRUE(log.HasText("CMMPSFF - Error"));
    EXPECT_EQ(cmm_midis[0].state.load(), CMM_FREE);
  }
}

TEST_F(Midi, AFileWithoutEventsIsReleasedWhenItEnds) {
  std::string path = WriteFile("empty.mid", 0);
  LogCapture log;
  ASSERT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 10), 0);
  // With no event to count the extra beats from, there is no mark (-1), and the slot must end by
  // the file itself finishing.
  EXPECT_EQ(PlatMidiSequenceMarkerTick(cmm_midis[0].sequence), -1);
  EXPECT_FALSE(log.HasText("Could not add"));
  // Bounded at 100 steps of 0.1 s, so a file that never ends fails the check below instead of
  // hanging the test.
  for (int i = 0; i < 100 && cmm_midis[0].state.load() == CMM_PLAYING; i++) Render(0.1);
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_ENDED);
  ComMacMidiTick();
  EXPECT_EQ(cmm_midis[0].state.load(), CMM_FREE);
}

TEST_F(Midi, StopAndExitReleaseEverySlot) {
  std::string path = WriteFile("long.mid", 8);
  ASSERT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 10), 0);
  ASSERT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 10), 1);
  ASSERT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 10), 2);
  Render(0.5);
  ComMacMidiStop(1);
  EXPECT_EQ(cmm_midis[1].state.load(), CMM_FREE);
  ComMacMidiStop(1);  // free: nothing
  ComMacMidiStop(100);
  ComMacMidiStop(-1);
  // Slots 0 and 2 are still playing here, so exit has to release running slots without waiting for
  // a mark or a tick.
  ComMacMidiExit();
  for (int i = 0; i < CMM_NUM_MIDIS; i++) {
    EXPECT_EQ(cmm_midis[i].state.load(), CMM_FREE) << i;
    EXPECT_EQ(cmm_midis[i].player, nullptr) << i;
  }
  EXPECT_EQ(Hook(), nullptr);
  EXPECT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 10), 0);  // a new synthesiser
}

TEST_F(Midi, TheHundredAndFirstJingleFindsNoSlot) {
  std::string path = WriteFile("tiny.mid", 1);
  // Nothing is rendered while the slots fill, so none can end and be reused, and play i must get
  // slot i.
  for (int i = 0; i < CMM_NUM_MIDIS; i++) ASSERT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 1), i);
  LogCapture log;
  EXPECT_EQ(ComMacMidiPlaySequenceFromFile(path.c_str(), 1), -1);
  EXPECT_TRUE(log.Has("ComMacMidiPlaySequenceFromFile", "No free midi slots"));
}

TEST_F(Midi, TheGameOverJinglesSoundAndEndOnTime) {
  struct Jingle {
    const char* file;
    double seconds_per_beat;
  };
  for (const Jingle& j : {Jingle{"GameOverWin.mid", 0.5}, Jingle{"GameOverLose.mid", 0.75}}) {
    LogCapture log;
    int slot = ComMacMidiPlaySequenceFromFile(j.file, 10);
    ASSERT_GE(slot, 0) << j.file << log.Text();
    // Ticks to beats to seconds: a mark at tick 9600 would be 20 beats, 10 s at 0.5 s a beat or 15
    // s at 0.75.
    double end_s = static_cast<double>(PlatMidiSequenceMarkerTick(cmm_midis[slot].sequence)) / 480.0 * j.seconds_per_beat;
    EXPECT_GT(end_s, 8.0) << j.file;
    EXPECT_LT(end_s, 16.0) << j.file;
    std::vector<int16_t> audio;
    Render(end_s - 0.05, &audio);
    EXPECT_EQ(cmm_midis[slot].state.load(), CMM_PLAYING) << j.file;
    Render(0.1);
    EXPECT_EQ(cmm_midis[slot].state.load(), CMM_ENDED) << j.file;
    // Frees the slot before the next jingle starts.
    ComMacMidiTick();
    // Four seconds of two-sample frames. The extra beats before the mark last 5 s or 7.5 s, and
    // measuring them too would pull the average level down.
    AudioLevels l = AudioMeasure(std::vector<int16_t>(audio.begin(), audio.begin() + 4 * kRate * 2), 0);
    EXPECT_GT(l.rms_db, -30.0) << j.file;  // the first four seconds are the jingle itself
    EXPECT_LT(l.rms_db, -10.0) << j.file;
    EXPECT_LT(l.peak, 32000) << j.file;
    EXPECT_EQ(l.clipped, 0) << j.file;
  }
}

}  // namespace
