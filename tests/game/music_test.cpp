// The music rotation with a fake module player and an injected clock: start-up
// rules, fades, the stop after a fade to silence and its resume point, songs
// that end, positions past a song's end, and the player's failures.
#include "data/music_songs.h"
#include "game/music.h"
#include "game/options.h"
#include "shell/com_win_loop.h"
#include "tests/core/log_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A module player that plays nothing: songs have fixed lengths, the test moves
// the playing position and ends songs.
struct FakePlayer {
  bool init_ok = true;
  bool load_ok = true;
  std::string loaded;
  bool playing = false;
  uint32_t position = 0;
  uint32_t volume = 100;
  std::vector<uint32_t> played_from;  // PlayEx positions
  int song_name_updates = 0;
  int credits_updates = 0;
  static uint32_t LengthOf(const std::string& file) {
    // Song 4 is shorter than the others.
    return file == music_song_files[4] ? 16 : 20;
  }
};

FakePlayer fake;
uint32_t fake_now = 0;

const _MusicSeams kFakePlayer = {
    .init = [](int, uint32_t, uint32_t) -> char { return fake.init_ok; },
    .error_get_code = []() { return 3; },
    .music_load = [](char, const void* file, uint32_t, uint32_t, uint32_t) -> char {
      if (!fake.load_ok) return 0;
      fake.loaded = static_cast<const char*>(file);
      fake.playing = false;
      fake.position = 0;
      return 1;
    },
    .music_play_ex = [](uint32_t pos, int, char) -> char {
      if (fake.loaded.empty() || pos >= FakePlayer::LengthOf(fake.loaded)) return 0;
      fake.playing = true;
      fake.position = pos;
      fake.played_from.push_back(pos);
      return 1;
    },
    .music_get_position = []() { return fake.position; },
    .music_get_length = [](char) { return fake.loaded.empty() ? 0u : FakePlayer::LengthOf(fake.loaded); },
    .music_is_active = []() -> uint32_t { return fake.playing ? 1 : 0; },
    .music_stop = []() -> char {
      fake.playing = false;
      return 1;
    },
    .music_free = []() {
      fake.loaded.clear();
      fake.playing = false;
    },
    .set_volume = [](uint32_t v) -> char {
      fake.volume = v;
      return 1;
    },
    .free = []() {},
};

class Music : public testing::Test {
 protected:
  void SetUp() override {
    fake = FakePlayer{};
    fake_now = 5000;
    MusicReset();
    MusicSetSeams(&kFakePlayer);
    MusicSetScreenCalls([] { fake.song_name_updates++; }, [] { fake.credits_updates++; });
    ComWinLoopReset();
    cmw_clock = [] { return fake_now; };
    OptionsSetDefaults(0);
  }
  void TearDown() override {
    MusicReset();
    ComWinLoopReset();
  }
  // One frame of dt seconds on the frame clock.
  static void Tick(float dt) {
    fake_now += static_cast<uint32_t>(dt * 1000.0f);
    n3d_current_time = fake_now;
    n3d_per_second = dt;
    MusicTick();
  }
  static void TickUntilNotFading() {
    for (int i = 0; i < 1000 && music_state.music_fading != 0; i++) Tick(0.1f);
  }
};

TEST_F(Music, FreshStartPlaysTheFirstSongAtTheMenuVolume) {
  ASSERT_EQ(MusicInit(0), 1);
  EXPECT_EQ(fake.loaded, music_song_files[0]);
  EXPECT_EQ(fake.played_from, std::vector<uint32_t>{0});
  EXPECT_EQ(fake.volume, 80u);
  EXPECT_EQ(options.music_lengths[0], 20u);
  EXPECT_EQ(MusicIsPlaying(), 1);
  EXPECT_EQ(MusicInit(0), 1);  // once only
  EXPECT_EQ(fake.played_from.size(), 1u);
}

TEST_F(Music, StartUpRulesByHowFarTheSongHadPlayed) {
  struct Case {
    int song;
    uint32_t pos, len;
    int expect_song;
    uint32_t expect_from;
  };
  const Case cases[] = {
      {0, 14, 20, 1, 0},   // past two thirds (13): the next song
      {0, 13, 20, 0, 13},  // at two thirds: resumes
      {0, 4, 20, 0, 4},    // at a fifth: resumes
      {0, 3, 20, 0, 0},    // before a fifth: from the beginning
      {5, 19, 20, 0, 0},   // the next song after the last is the first
      {4, 4, 16, 4, 0},    // song 4 at a quarter: restarts
      {4, 5, 16, 5, 0},    // one order later: skipped
      {2, 7, 0, 2, 7},     // no length known yet: resumes
  };
  for (const Case& c : cases) {
    SetUp();
    options.music_song = c.song;
    options.music_positions[c.song] = c.pos;
    options.music_lengths[c.song] = c.len;
    ASSERT_EQ(MusicInit(0), 1);
    EXPECT_EQ(options.music_song, c.expect_song) << c.song << " at " << c.pos;
    EXPECT_EQ(fake.loaded, music_song_files[c.expect_song]);
    ASSERT_EQ(fake.played_from.size(), 1u);
    EXPECT_EQ(fake.played_from[0], c.expect_from) << c.song << " at " << c.pos;
    if (c.expect_from != 0) {  // a resumed song starts silent and fades in
      EXPECT_EQ(fake.volume, 0u);
      EXPECT_EQ(music_state.music_fading, 1);
    } else {
      EXPECT_EQ(fake.volume, 80u);
      EXPECT_EQ(music_state.music_fading, 0);
    }
    TearDown();
  }
}

TEST_F(Music, AnOutOfRangeSongBecomesTheFirst) {
  options.music_song = 9;
  ASSERT_EQ(MusicInit(0), 1);
  EXPECT_EQ(options.music_song, 0);
}

TEST_F(Music, FadesMoveTenUnitsASecondAfterTheStartDelay) {
  options.music_song = 1;
  options.music_positions[1] = 10;
  ASSERT_EQ(MusicInit(1), 1);  // resumed: volume 0, fading to 80
  for (int i = 0; i < 9; i++) Tick(0.1f);  // 0.9 s: still waiting
  EXPECT_EQ(music_state.music_vol, 0.0f);
  EXPECT_EQ(fake.volume, 0u);
  Tick(0.1f);  // 1000 ms after start
  EXPECT_NEAR(music_state.music_vol, 1.0f, 1e-4);
  Tick(0.5f);
  EXPECT_NEAR(music_state.music_vol, 6.0f, 1e-4);
  EXPECT_EQ(fake.volume, 6u);
  TickUntilNotFading();
  EXPECT_EQ(music_state.music_vol, 80.0f);
  EXPECT_EQ(fake.volume, 80u);
  MusicFade(30);
  EXPECT_EQ(music_state.music_fading, -1);
  Tick(1.0f);
  EXPECT_NEAR(music_state.music_vol, 70.0f, 1e-4);
  MusicFade(70);
  EXPECT_EQ(music_state.music_fading, 0);
}

TEST_F(Music, AFadeToSilenceStopsOneTickLaterAndResumesThreeOrdersOn) {
  ASSERT_EQ(MusicInit(0), 1);
  fake.position = 6;
  MusicFade(0);
  for (int i = 0; i < 7; i++) Tick(1.0f);  // 80 -> 10
  EXPECT_TRUE(fake.playing);
  Tick(1.0f);  // reaches 0: the stop is pending
  EXPECT_EQ(music_state.music_vol, 0.0f);
  EXPECT_EQ(music_state.stop_song, 1);
  EXPECT_TRUE(fake.playing);
  EXPECT_EQ(options.music_positions[0], 6u);
  Tick(0.1f);  // the next tick stops and unloads it
  EXPECT_FALSE(fake.playing);
  EXPECT_TRUE(fake.loaded.empty());
  EXPECT_EQ(music_state.music_turned_on, 0);
  EXPECT_EQ(options.music_positions[0], 9u);
  EXPECT_EQ(MusicIsPlaying(), 0);

  // Silence stays silence: no song starts by itself while the music is off.
  for (int i = 0; i < 50; i++) Tick(0.1f);
  EXPECT_EQ(options.music_song, 0);
  EXPECT_TRUE(fake.loaded.empty());

  // Back in the menus: the same song, 3 orders on, fading in.
  MusicTurnOn();
  MusicFade(options.music_menu_volume);
  EXPECT_EQ(fake.loaded, music_song_files[0]);
  EXPECT_EQ(fake.played_from.back(), 9u);
  EXPECT_EQ(fake.volume, 0u);
  Tick(1.0f);
  EXPECT_EQ(fake.volume, 10u);
}

TEST_F(Music, AStopNearTheEndStartsThatSongAgainFromItsBeginning) {
  ASSERT_EQ(MusicInit(0), 1);
  fake.position = 18;  // of 20 orders
  MusicFade(0);
  TickUntilNotFading();
  Tick(0.1f);
  EXPECT_EQ(options.music_positions[0], 21u);
  MusicTurnOn();
  EXPECT_EQ(options.music_song, 0);
  EXPECT_EQ(fake.played_from.back(), 0u);
  EXPECT_EQ(options.music_positions[0], 0u);
}

TEST_F(Music, ASongThatEndsIsFollowedByTheNextWrappingToTheFirst) {
  options.music_song = 4;
  ASSERT_EQ(MusicInit(0), 1);
  fake.playing = false;  // song 4 has ended
  Tick(0.1f);
  EXPECT_EQ(options.music_song, 5);
  EXPECT_EQ(fake.loaded, music_song_files[5]);
  EXPECT_EQ(fake.played_from.back(), 0u);
  EXPECT_EQ(options.music_lengths[5], 20u);
  EXPECT_EQ(fake.song_name_updates, 1);
  EXPECT_EQ(fake.credits_updates, 1);
  EXPECT_EQ(fake.volume, 80u);  // the next song plays at the current volume
  fake.playing = false;
  Tick(0.1f);
  EXPECT_EQ(options.music_song, 0);
  EXPECT_TRUE(fake.playing);
}

TEST_F(Music, StepsThroughTheSongsBothWaysFromTheirBeginnings) {
  ASSERT_EQ(MusicInit(0), 1);
  fake.position = 7;
  ASSERT_EQ(MusicPrevSong(), 1);
  EXPECT_EQ(options.music_positions[0], 7u);  // the song left keeps its place
  EXPECT_EQ(options.music_song, 5);
  EXPECT_EQ(fake.played_from.back(), 0u);
  EXPECT_EQ(fake.song_name_updates, 1);
  EXPECT_EQ(fake.credits_updates, 0);
  options.music_positions[0] = 12;
  ASSERT_EQ(MusicNextSong(), 1);
  EXPECT_EQ(options.music_song, 0);
  EXPECT_EQ(fake.played_from.back(), 0u);
  EXPECT_EQ(fake.credits_updates, 1);
}

// With the screens' upward table empty the songs still step; no screen is told.
TEST_F(Music, AnEmptyScreensTableStillStepsTheSongs) {
  MusicSetScreenCalls(nullptr, nullptr);
  ASSERT_EQ(MusicInit(0), 1);
  ASSERT_EQ(MusicNextSong(), 1);
  EXPECT_EQ(options.music_song, 1);
  ASSERT_EQ(MusicPrevSong(), 1);
  EXPECT_EQ(options.music_song, 0);
  EXPECT_EQ(fake.song_name_updates + fake.credits_updates, 0);
}

TEST_F(Music, TurningOffKeepsThePositionAndExitFreesThePlayer) {
  ASSERT_EQ(MusicInit(0), 1);
  fake.position = 5;
  MusicTurnOff();
  EXPECT_EQ(options.music_positions[0], 5u);
  EXPECT_TRUE(fake.loaded.empty());
  MusicTurnOn();
  EXPECT_EQ(fake.played_from.back(), 5u);
  fake.position = 8;
  MusicExit();
  EXPECT_EQ(options.music_positions[0], 8u);
  EXPECT_EQ(music_state.music_init, 0);
  MusicTick();
  MusicTurnOn();
  EXPECT_TRUE(fake.loaded.empty());
}

TEST_F(Music, PlayerFailuresAreLoggedAndTheGameGoesOn) {
  {
    LogCapture log;
    fake.init_ok = false;
    EXPECT_EQ(MusicInit(1), 0);
    EXPECT_TRUE(log.Has("MusicInit", "BASSMOD_Init() failed <err:3>"));
    EXPECT_EQ(music_state.music_init, 0);
  }
  {
    SetUp();
    LogCapture log;
    fake.load_ok = false;
    EXPECT_EQ(MusicInit(0), 1);
    EXPECT_TRUE(log.Has("MusicTurnOn", std::string("Error loading song <") + music_song_files[0] + ">"));
    EXPECT_EQ(MusicIsPlaying(), 0);
    for (int i = 0; i < 10; i++) Tick(0.1f);
    EXPECT_EQ(options.music_song, 0);  // no rotation without a song
  }
  {
    SetUp();
    options.music_on = 0;
    EXPECT_EQ(MusicInit(0), 1);
    EXPECT_EQ(music_state.music_init, 0);
    EXPECT_TRUE(fake.loaded.empty());
  }
}

}  // namespace
