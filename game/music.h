// Background music: a rotation of six modules played by the module player.
// One song plays at a time; each song resumes where it stopped; the volume
// fades (10 units a second) between the menu and the in-game levels; a fade to
// silence stops the song, which resumes 3 orders later; a song that ends is
// followed by the next. Settings and remembered positions (in pattern orders)
// live in the profile's music block.
#pragma once

#include <cstdint>

// The music block's defaults.
void MusicSetDefaultOptions();
// Starts the music at program start when music is on; with delay_fades no fade
// moves during the first 1000 ms. 0 when the player cannot start, else 1.
char MusicInit(char delay_fades);
// Loads and starts the current song from its remembered position.
void MusicTurnOn();
// Remembers the position, stops and unloads the song.
void MusicTurnOff();
// Fades towards volume (0..100).
void MusicFade(int volume);
// Once per frame.
void MusicTick();
char MusicNextSong();
char MusicPrevSong();
char MusicIsPlaying();
void MusicExit();

// The module player the music plays through: seams that start as the
// platform's player (platform/plat_music.h); tests put a fake player here.
struct _MusicSeams {
  char (*init)(int device, uint32_t freq, uint32_t flags) = nullptr;
  int (*error_get_code)() = nullptr;
  char (*music_load)(char mem, const void* file, uint32_t offset, uint32_t length, uint32_t flags) = nullptr;
  char (*music_play_ex)(uint32_t pos, int flags, char reset) = nullptr;
  uint32_t (*music_get_position)() = nullptr;
  uint32_t (*music_get_length)(char playlen) = nullptr;
  uint32_t (*music_is_active)() = nullptr;
  char (*music_stop)() = nullptr;
  void (*music_free)() = nullptr;
  char (*set_volume)(uint32_t volume) = nullptr;
  void (*free)() = nullptr;
};
// Installs a whole player; null puts the platform's back.
void MusicSetSeams(const _MusicSeams* seams);

// The screens told of a song change (an upward table): the executable fills it
// through MusicSetScreenCalls; an empty entry is skipped.
struct _MusicCalls {
  void (*song_name_changed)() = nullptr;     // the Sound screen's title
  void (*credits_song_changed)() = nullptr;  // the credits' now-playing line
};

// Module state, read by tests.
struct _MusicState {
  uint8_t music_init;       // the player is initialised
  uint8_t music_turned_on;  // a song is loaded
  uint8_t song_playing;     // the loaded song has been started
  uint8_t stop_song;        // a fade reached silence: stop on the next tick
  uint32_t stop_order_num;  // the position when the fade reached silence
  float music_vol;          // 0..100
  float desired_fade;
  int8_t music_fading;      // +1 rising, -1 falling, 0 none
  uint8_t fade_delayed;     // fades wait for music_start_fade_time
  uint32_t music_start_fade_time;  // ms
};
extern _MusicState music_state;
// Fills the screens' table (the executable, at start-up; tests).
void MusicSetScreenCalls(void (*song_name_changed)(), void (*credits_song_changed)());
// Back to the start state with the platform's player and the screens' table
// empty (for tests).
void MusicReset();
