// The Sound screen: which controls are active by the sound and music
// switches, what each sound control changes, the music settings marked as
// chosen only by the player's own changes, and the title of the song playing.
#include "screens/sound_options.h"

#include <string>
#include <vector>

#include "data/music_songs.h"
#include "game/music.h"
#include "mui/mui.h"
#include "tests/screens/option_screen_fixture.h"

namespace {

// A module player that plays whatever it is given.
struct {
  bool loaded = false, playing = false;
  std::vector<std::string> calls;
} player;

const _MusicSeams kPlayer = {
    .init = [](int, uint32_t, uint32_t) -> char {
      player.calls.push_back("init");
      return 1;
    },
    .error_get_code = []() { return 0; },
    .music_load = [](char, const void*, uint32_t, uint32_t, uint32_t) -> char {
      player.loaded = true;
      return 1;
    },
    .music_play_ex = [](uint32_t, int, char) -> char {
      player.playing = true;
      player.calls.push_back("play");
      return 1;
    },
    .music_get_position = []() -> uint32_t { return 0; },
    .music_get_length = [](char) -> uint32_t { return 30; },
    .music_is_active = []() -> uint32_t { return player.playing ? 1 : 0; },
    .music_stop = []() -> char {
      player.playing = false;
      player.calls.push_back("stop");
      return 1;
    },
    .music_free = []() { player.loaded = false; },
    .set_volume = [](uint32_t) -> char { return 1; },
    .free = []() { player.calls.push_back("free"); },
};

class SoundOptionsTest : public OptionScreenTest {
 protected:
  void SetUp() override {
    OptionScreenTest::SetUp();
    player = {};
    MusicSetSeams(&kPlayer);
    MusicSetScreenCalls(MusicControlUpdateSongName, nullptr);
  }
  void TearDown() override {
    MusicReset();
    OptionScreenTest::TearDown();
  }
  void ShowSound() { Show(screen_sound, CreateSoundMuiBoxes, SoundStartingCB); }
  static int Count(const std::string& call) {
    int n = 0;
    for (const std::string& c : player.calls) n += c == call;
    return n;
  }
};

TEST_F(SoundOptionsTest, WithSoundOffOnlyTheMusicHalfWorks) {
  options.sound_on = 0;
  ShowSound();
  for (int box : {muiSoundSystem, muiSoundBoardSounds, muiSoundBoardSoundsVol, muiSoundBoardSoundsType,
                  muiSoundMenuSounds, muiSoundMenuSoundsVol, muiSound3dSounds, muiSound3dAmp})
    EXPECT_FALSE(Active(box)) << box;
  for (int box : {muiSoundMusic, muiSoundGameMusic, muiSoundMenuMusicVol, muiSoundGameMusicVol, muiSoundPrevSong,
                  muiSoundNextSong, muiSoundGameOverMusic})
    EXPECT_TRUE(Active(box)) << box;
  // The game-over volume and its label are hidden, their frame shortened.
  EXPECT_FALSE(MuiIsButtonShown(muiSoundGameOverMusicVol));
  EXPECT_FALSE(MuiIsButtonShown(muiSoundGameOverMusicVolText));
  EXPECT_EQ(mouse_box[muiSoundMusicFrame2].y2, 354 + 46);
}

TEST_F(SoundOptionsTest, EachSoundSwitchEnablesItsSettings) {
  options.board_sounds = 0;
  options.menu_sounds = 1;
  options.sound_3d = 0;
  ShowSound();
  EXPECT_EQ(MuiChoiceGetSel(muiSoundBoardSounds), 0);
  EXPECT_STREQ(MuiListGetString(muiSoundSystem), "Standard");
  const struct {
    int* choice;
    uint8_t _Options::*field;
    std::vector<int*> settings;
  } switches[] = {
      {&muiSoundBoardSounds, &_Options::board_sounds, {&muiSoundBoardSoundsType, &muiSoundBoardSoundsVol}},
      {&muiSoundMenuSounds, &_Options::menu_sounds, {&muiSoundMenuSoundsVol}},
      {&muiSound3dSounds, &_Options::sound_3d, {&muiSound3dAmp}},
  };
  for (const auto& s : switches) {
    for (int on : {options.*s.field ? 0 : 1, options.*s.field ? 1 : 0}) {
      Pick(*s.choice, on);
      EXPECT_EQ(options.*s.field, on);
      for (int* box : s.settings) EXPECT_EQ(Active(*box), on == 1) << *box;
    }
    EXPECT_TRUE(Active(muiSound3dSounds));
  }
  // The menu sounds switch turns the toolkit's clicks off and on at once.
  Pick(muiSoundMenuSounds, 0);
  EXPECT_EQ(mui_sounds_on, 0);
  Pick(muiSoundMenuSounds, 1);
  EXPECT_EQ(mui_sounds_on, 1);
}

TEST_F(SoundOptionsTest, AnotherSoundSetIsHeardWithoutTheClick) {
  ShowSound();
  EXPECT_EQ(mui_dont_play_next_sound, 0);  // the start plays no sample
  Pick(muiSoundBoardSoundsType, 3);
  EXPECT_EQ(options.board_sound_set, 3);
  EXPECT_EQ(mui_dont_play_next_sound, 1);
  // The volumes are the profile's.
  MuiScrollbarSetPosFloat(muiSoundBoardSoundsVol, 0.4f, 1);
  EXPECT_FLOAT_EQ(options.board_sound_volume, 0.4f);
  MuiScrollbarSetPosFloat(muiSound3dAmp, 0.9f, 1);
  EXPECT_FLOAT_EQ(options.sound_3d_distance, 0.5f);
}

TEST_F(SoundOptionsTest, TheMusicSwitchesAndTheChosenMark) {
  options.music_on = 1;
  options.music_in_game = 1;
  options.music_asked = 0;
  ShowSound();
  EXPECT_EQ(options.music_asked, 0);
  EXPECT_TRUE(Active(muiSoundGameMusicVol));
  // Game music off greys the in-game volume only.
  Pick(muiSoundGameMusic, 0);
  EXPECT_EQ(options.music_in_game, 0);
  EXPECT_EQ(options.music_asked, 1);
  EXPECT_FALSE(Active(muiSoundGameMusicVol));
  EXPECT_TRUE(Active(muiSoundMenuMusicVol));
  // Music off: the player stops and closes, the song buttons are greyed.
  options.music_asked = 0;
  MusicInit(0);
  MusicTurnOn();
  Pick(muiSoundMusic, 0);
  EXPECT_EQ(options.music_on, 0);
  EXPECT_EQ(Count("free"), 1);
  EXPECT_FALSE(player.playing);
  EXPECT_EQ(options.music_asked, 1);
  for (int box : {muiSoundGameMusic, muiSoundMenuMusicVol, muiSoundGameMusicVol, muiSoundPrevSong, muiSoundNextSong})
    EXPECT_FALSE(Active(box)) << box;
  // On again: the player starts the song.
  Pick(muiSoundMusic, 1);
  EXPECT_EQ(Count("init"), 2);
  EXPECT_TRUE(player.playing);
  EXPECT_TRUE(Active(muiSoundNextSong));
  // The menu volume and the game-over music leave the mark alone.
  options.music_asked = 0;
  MuiScrollbarSetPos(muiSoundMenuMusicVol, 50, 1);
  EXPECT_EQ(options.music_menu_volume, 50);
  Pick(muiSoundGameOverMusic, 0);
  EXPECT_EQ(options.music_game_over, 0);
  EXPECT_EQ(options.music_asked, 0);
  MuiScrollbarSetPos(muiSoundGameMusicVol, 1, 1);
  EXPECT_EQ(options.music_game_volume, 3);
  EXPECT_EQ(options.music_asked, 1);
}

TEST_F(SoundOptionsTest, TheSongTitleFollowsTheSong) {
  options.music_on = 1;
  options.music_song = 5;
  MusicInit(0);
  ShowSound();
  EXPECT_STREQ(MuiGetText(muiSoundCurSong), music_song_names[5]);
  SoundNextSongCB(0);
  EXPECT_EQ(options.music_song, 0);
  EXPECT_STREQ(MuiGetText(muiSoundCurSong), music_song_names[0]);
  SoundPrevSongCB(0);
  EXPECT_STREQ(MuiGetText(muiSoundCurSong), music_song_names[5]);
  // Elsewhere the title is left alone.
  ComScreenSetCurrent(screen_misc);
  MuiDoSetText(muiSoundCurSong, 0, "kept");
  MusicControlUpdateSongName();
  EXPECT_STREQ(MuiGetText(muiSoundCurSong), "kept");
}

}  // namespace
