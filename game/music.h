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

// The module player the music plays through (the platform's by default), and
// the screens told of a song change (null: skipped; the executable fills them).
// Tests put a fake player here.
struct _MusicCalls {
  char (*init)(int device, uint32_t freq, uint32_t flags);
  int (*error_get_code)();
  char (*music_load)(char mem, const void* file, uint32_t offset, uint32_t length, uint32_t flags);
  char (*music_play_ex)(uint32_t pos, int flags, char reset);
  uint32_t (*music_get_position)();
  uint32_t (*music_get_length)(char playlen);
  uint32_t (*music_is_active)();
  char (*music_stop)();
  void (*music_free)();
  char (*set_volume)(uint32_t volume);
  void (*free)();
  void (*song_name_changed)();  // the Sound screen's title
  void (*credits_song_changed)();  // the credits' now-playing line
};
extern _MusicCalls music_calls;
extern const _MusicCalls music_calls_default;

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
// The start table with the screens' refreshes: the executable's, at start-up.
void MusicSetScreenCalls(void (*song_name_changed)(), void (*credits_song_changed)());
// Back to the start state with the platform's player (for tests).
void MusicReset();
