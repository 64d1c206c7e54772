// The module player over libxmp: every generated song loads, carries its title,
// is long enough, renders music that is neither silent nor clipped, plays from
// an order and ends; the audio thread keeps a song playing by itself.
#include "data/music_songs.h"
#include "platform/plat_audio_stream.h"
#include "platform/plat_music.h"
#include "tests/support/audio_render.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Rendered audio is counted in frames, kRate of them per second, and each frame is two int16
// samples. A buffer's length in seconds is therefore size / 2 / kRate.
constexpr int kRate = PLAT_AUDIO_RATE;

std::string Res(const char* name) { return TestResourceDir() + "/" + name; }

// Manual mode is set before the player starts, so these tests pull the audio themselves through
// PlatMusicRenderManually and can render a whole song without waiting for it to play. TearDown
// frees the player before handing rendering back.
class MusicPlayer : public testing::Test {
 protected:
  void SetUp() override {
    PlatAudioSetManual(1);
    ASSERT_EQ(BASSMOD_Init(-1, 44100, 0), 1);
  }
  void TearDown() override {
    BASSMOD_Free();
    PlatAudioSetManual(0);
  }
  // Renders until the song ends (at most max_seconds).
  static std::vector<int16_t> RenderAll(double max_seconds) {
    std::vector<int16_t> all, buf(4096 * 2);
    // Counted in frames, not samples. Whole blocks are rendered, so the result can run up to 4095
    // frames past max_seconds.
    long left = static_cast<long>(max_seconds * kRate);
    while (left > 0) {
      int got = PlatMusicRenderManually(buf.data(), 4096);
      all.insert(all.end(), buf.begin(), buf.begin() + got * 2);
      // A short block means the song ended inside it; its frames have already been appended.
      if (got < 4096) break;
      left -= got;
    }
    return all;
  }
};

TEST_F(MusicPlayer, EverySongIsARealPieceOfMusic) {
  for (int i = 0; i < MUSIC_NUM_SONGS; i++) {
    std::string path = Res(music_song_files[i]);
    std::ifstream in(path, std::ios::binary);
    // An XM file opens with a 17-byte signature and a 20-byte title, 37 bytes together. The zeroed
    // buffer makes an unreadable file fail the comparison instead of comparing garbage.
    char header[37] = {};
    in.read(header, 37);
    EXPECT_EQ(std::string(header, 17), "Extended Module: ") << path;
    // The title field has no terminator when all 20 bytes are used, hence strnlen, and a longer
    // expected name is cut to the 20 characters that fit.
    EXPECT_EQ(std::string(header + 17, strnlen(header + 17, 20)), std::string(music_song_names[i]).substr(0, 20));

    ASSERT_EQ(BASSMOD_MusicLoad(0, path.c_str(), 0, 0, 0x2300), 1) << path;
    uint32_t length = BASSMOD_MusicGetLength(0);
    EXPECT_GE(length, 12u) << path;
    ASSERT_EQ(BASSMOD_MusicPlayEx(0, -1, 1), 1);
    EXPECT_NE(BASSMOD_MusicIsActive(), 0u);
    // The cap lies above the 300-second limit checked below, so a song that runs on fails there
    // instead of being cut to a passing length.
    std::vector<int16_t> audio = RenderAll(400);
    double seconds = static_cast<double>(audio.size()) / 2 / kRate;
    EXPECT_GE(seconds, 60.0) << path;
    EXPECT_LT(seconds, 300.0) << path;
    EXPECT_EQ(BASSMOD_MusicIsActive(), 0u) << path << " did not end";
    // The length counts orders from 0, so a song that played through rests on order length - 1.
    EXPECT_EQ(BASSMOD_MusicGetPosition(), length - 1) << path;
    // Not silent anywhere, loud enough, never clipped. The last two seconds are
    // the final chord dying away.
    audio.resize(audio.size() - 2 * kRate * 2);
    AudioLevels l = AudioMeasure(audio, 5 * kRate);
    EXPECT_GT(l.rms_db, -26.0) << path;
    EXPECT_LT(l.rms_db, -14.0) << path;
    EXPECT_GT(l.quietest_window_db, -36.0) << path;
    // The limit sits below the int16 maximum of 32767, so a song must keep some headroom as well
    // as avoid clipping.
    EXPECT_LT(l.peak, 32000) << path;
    EXPECT_EQ(l.clipped, 0) << path;
  }
}

TEST_F(MusicPlayer, PlaysFromAnOrderAndRefusesOnesPastTheEnd) {
  ASSERT_EQ(BASSMOD_MusicLoad(0, Res(music_song_files[1]).c_str(), 0, 0, 0x2300), 1);
  uint32_t length = BASSMOD_MusicGetLength(0);
  ASSERT_EQ(BASSMOD_MusicPlayEx(5, -1, 1), 1);
  std::vector<int16_t> buf(4096 * 2);
  ASSERT_EQ(PlatMusicRenderManually(buf.data(), 4096), 4096);
  // One block is too short to leave the order it started from, so the position still shows the
  // start.
  EXPECT_EQ(BASSMOD_MusicGetPosition(), 5u);
  AudioLevels l = AudioMeasure(buf, 0);
  EXPECT_GT(l.rms_db, -40.0);
  // Orders run from 0 to length - 1, which makes length itself the first one refused.
  EXPECT_EQ(BASSMOD_MusicPlayEx(length, -1, 1), 0);
  EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_POSITION);
  ASSERT_EQ(BASSMOD_MusicStop(), 1);
  EXPECT_EQ(BASSMOD_MusicIsActive(), 0u);
  EXPECT_EQ(PlatMusicRenderManually(buf.data(), 4096), 0);
  BASSMOD_MusicFree();
  EXPECT_EQ(BASSMOD_MusicGetLength(0), 0u);
  // The error now differs from the one above: with the song freed, the complaint is that there is
  // no music, not that the position is bad.
  EXPECT_EQ(BASSMOD_MusicPlayEx(0, -1, 1), 0);
  EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_NOMUSIC);
}

TEST_F(MusicPlayer, RefusesWhatItCannotPlay) {
  EXPECT_EQ(BASSMOD_MusicLoad(0, "no-such-song.xm", 0, 0, 0), 0);
  EXPECT_NE(BASSMOD_ErrorGetCode(), BASSMOD_OK);
  const char junk[] = "Extended Module: nothing follows";
  // A first argument of 1 loads from memory, with the size passed along. The signature is right
  // but no module follows it, so matching the signature alone must not be enough.
  EXPECT_EQ(BASSMOD_MusicLoad(1, junk, 0, sizeof junk, 0), 0);
  // SetUp has already started the player, so a second start is refused.
  EXPECT_EQ(BASSMOD_Init(-1, 44100, 0), 0);
  EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_ALREADY);
}

// A plain TEST, since the fixture would switch to manual rendering; start and free are therefore
// done by hand here.
TEST(MusicPlayerThread, TheAudioThreadKeepsASongPlayingWithoutTheMainLoop) {
  PlatAudioSetManual(0);
  ASSERT_EQ(BASSMOD_Init(-1, 44100, 0), 1);
  ASSERT_EQ(BASSMOD_MusicLoad(0, Res(music_song_files[3]).c_str(), 0, 0, 0x2300), 1);
  ASSERT_EQ(BASSMOD_MusicPlayEx(0, -1, 1), 1);
  // The main thread stalls; the stream goes on being filled as it plays.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  // Half a second of audio is asked for out of a stall of 1.2 seconds, which leaves room for the
  // stream to start up.
  EXPECT_GT(PlatMusicFramesRendered(), static_cast<uint64_t>(kRate / 2));
  EXPECT_NE(BASSMOD_MusicIsActive(), 0u);
  EXPECT_EQ(BASSMOD_SetVolume(40), 1);
  BASSMOD_Free();
  EXPECT_EQ(BASSMOD_MusicIsActive(), 0u);
  EXPECT_EQ(BASSMOD_SetVolume(40), 0) << "no player to set";
  EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_INIT);
  // Started again, the player holds no song.
  ASSERT_EQ(BASSMOD_Init(-1, 44100, 0), 1);
  EXPECT_EQ(BASSMOD_MusicGetLength(0), 0u);
  EXPECT_EQ(BASSMOD_MusicPlayEx(0, -1, 1), 0);
  EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_NOMUSIC);
  BASSMOD_Free();
}

}  // namespace
