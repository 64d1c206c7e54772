// Standard MIDI files read into sequences: the generated jingles and a file of
// two tracks load, with the end marker placed after the last event; a header
// that promises other tracks than the file holds is refused.
#include "platform/plat_midi.h"
#include "tests/support/test_support.h"
#include "tools/common/image_write.h"
#include "tools/common/midi_write.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Loads the file and, when it loads, places the end marker extra_beats after
// its last event (-2: refused); a second marker is always refused.
char Load(const std::string& path, long* marker_tick = nullptr, int extra_beats = 10) {
  PlatMidiSequence* seq = PlatMidiNewSequence();
  char ok = PlatMidiSequenceLoadFile(seq, path.c_str());
  if (ok && marker_tick) {
    *marker_tick = PlatMidiSequenceAddEndMarker(seq, extra_beats) == 1 ? PlatMidiSequenceMarkerTick(seq) : -2;
    EXPECT_EQ(PlatMidiSequenceAddEndMarker(seq, extra_beats), 0) << path << ": a second marker";
  }
  PlatMidiDisposeSequence(seq);
  return ok;
}

TEST(PlatMidiSequence, FilesLoadTrackByTrackAsTheirHeaderSays) {
  for (const char* jingle : {"GameOverWin.mid", "GameOverLose.mid"})
    EXPECT_EQ(Load(TestResourceDir() + "/" + jingle), 1) << jingle;

  MidiTrack conductor, notes;
  conductor.Tempo(0, 500000);
  notes.Note(0, 2 * 480, 0, 60, 100);
  const std::vector<uint8_t> good = MidiEncode({conductor, notes}, 480);
  ASSERT_EQ(good[11], 2);  // the header's track count
  std::vector<uint8_t> more = good, fewer = good, format2 = good;
  more[11] = 3;
  fewer[11] = 1;
  format2[9] = 2;
  const struct {
    const char* name;
    const std::vector<uint8_t>& bytes;
    char ok;
    int extra_beats;
    long marker_tick;
  } cases[] = {
      {"good.mid", good, 1, 10, 12 * 480},  // the note's end, then ten beats
      {"more.mid", more, 0, 10, 0},
      {"fewer.mid", fewer, 1, 10, 10 * 480},  // the first track alone: its last event at 0
      {"fewer-at-once.mid", fewer, 1, 0, 0},  // and the marker right on it
      {"format2.mid", format2, 0, 10, 0},
  };
  const std::string dir = TestMakeTempDir("midi-sequence");
  for (const auto& c : cases) {
    const std::string path = dir + "/" + c.name;
    ASSERT_TRUE(ImageWriteFile(path, c.bytes));
    long marker = -1;
    EXPECT_EQ(Load(path, &marker, c.extra_beats), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(marker, c.marker_tick) << c.name;
    }
  }
}

}  // namespace
