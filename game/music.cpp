// Music over the module player. State: music_state (player and song flags,
// volume and fade, the fade delay), the player seams and the screens' table.
#include "game/music.h"

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "core/com_frame_clock.h"
#include "data/music_songs.h"
#include "game/options.h"
#include "platform/plat_music.h"
#include "shell/com_win_loop.h"

namespace {

// Plays one module song at a time through a replaceable table of player functions. MusicInit has
// to start the player before MusicTurnOn will load anything; MusicTurnOn starts the song at the
// position remembered in the profile, and MusicTurnOff writes that position back. MusicFade only
// sets a target and a direction, while MusicTick moves the volume frame by frame, stops a song
// that has faded to silence and steps on when one ends. The flags in music_state tell these
// functions which stage has been reached.
const _MusicSeams kPlatformPlayer = {
    .init = BASSMOD_Init,
    .error_get_code = BASSMOD_ErrorGetCode,
    .music_load = BASSMOD_MusicLoad,
    .music_play_ex = BASSMOD_MusicPlayEx,
    .music_get_position = BASSMOD_MusicGetPosition,
    .music_get_length = BASSMOD_MusicGetLength,
    .music_is_active = BASSMOD_MusicIsActive,
    .music_stop = BASSMOD_MusicStop,
    .music_free = BASSMOD_MusicFree,
    .set_volume = BASSMOD_SetVolume,
    .free = BASSMOD_Free,
};
_MusicSeams player = kPlatformPlayer;
_MusicCalls screens;

constexpr int kSongWithOwnRule = 4;  // restarts or is skipped, never resumed
constexpr float kFadeUnitsPerSecond = 10.0f;
constexpr uint32_t kFadeDelayMs = 1000;
constexpr uint32_t kRestartAfterFadeOrders = 3;

int& song() { return options.music_song; }
// The slot follows music_song, so changing song() also changes which position this refers to.
// MusicInit brings an out-of-range song number back to 0 before it is used as an index here.
uint32_t& position() { return options.music_positions[options.music_song]; }

// The cast drops the fraction, so during a fade the player gets whole steps: 79.9 is sent as 79.
void set_library_volume() { ComCall(player.set_volume, static_cast<uint32_t>(music_state.music_vol)); }

// Plays the current song from its remembered position; a position at or past
// the song's end (a stop near the end, plus 3 orders) starts it from 0.
char play_from_remembered() {
  if (position() >= ComCall(player.music_get_length, 0)) position() = 0;
  return ComCall(player.music_play_ex, position(), -1, 1);
}

void step_song(int step) {
  // This has to come before the song number changes, because MusicTurnOff saves the position into
  // the current song's slot.
  MusicTurnOff();
  // Adding the song count keeps the remainder from going negative: with six songs, stepping back
  // from 0 gives (0 - 1 + 6) % 6 = 5.
  song() = (song() + step + MUSIC_NUM_SONGS) % MUSIC_NUM_SONGS;
  position() = 0;
  MusicTurnOn();
  // Stored for MusicInit, which judges the remembered position against it before any song is
  // loaded.
  options.music_lengths[song()] = ComCall(player.music_get_length, 0);
}

}  // namespace

_MusicState music_state = {};

void MusicSetDefaultOptions() {
  options.music_on = 1;
  options.music_asked = 0;
  options.music_in_game = 1;
  options.music_menu_volume = 80;
  options.music_game_volume = 80;
  options.music_song = 0;
  for (int i = 0; i < 20; i++) {
    options.music_positions[i] = 0;
    // A length of 0 means not known yet; MusicInit then leaves the remembered position as it is.
    options.music_lengths[i] = 0;
  }
  options.music_game_over = 1;
  options.music_spare = 60;
}

char MusicInit(char delay_fades) {
  // The result is also 1 when music is switched off, so 1 does not prove that the player is
  // running.
  if (music_state.music_init || !options.music_on) return 1;
  if (!ComCall(player.init, -1, 44100, 0)) {
    DebugError("MusicInit", "BASSMOD_Init() failed <err:%u>", static_cast<unsigned>(ComCall(player.error_get_code)));
    return 0;
  }
  if (delay_fades) {
    music_state.music_start_fade_time = ComWinGetTickCount() + kFadeDelayMs;
    music_state.fade_delayed = 1;
  }
  // Set before the calls below, since MusicTurnOn and MusicFade return at once without it.
  music_state.music_init = 1;
  if (song() < 0 || song() >= MUSIC_NUM_SONGS) song() = 0;

  uint32_t length = options.music_lengths[song()];
  if (length != 0) {
    uint32_t pos = position();
    bool next = false;
    if (song() != kSongWithOwnRule) {
      // With a length of 60, a position above 40 moves on to the next song, one below 12 starts
      // this song over, and 12 to 40 resumes.
      if (pos > length * 2 / 3)
        next = true;
      else if (pos < length / 5)
        position() = 0;
    } else {
      // With a length of 60, positions up to 15 start the song over and later ones move on to the
      // next.
      if (pos <= length / 4)
        position() = 0;
      else
        next = true;
    }
    if (next) {
      song() = (song() + 1) % MUSIC_NUM_SONGS;
      // position() now means the next song's slot, so it is that song which starts from its
      // beginning.
      position() = 0;
    }
  }

  if (position() != 0) {
    // A resumed song enters mid-way, so it rises from silence; a song starting at 0 gets the full
    // menu volume at once. Either way music_vol is set first, because MusicTurnOn sends it to the
    // player.
    music_state.music_vol = 0;
    MusicTurnOn();
    MusicFade(options.music_menu_volume);
  } else {
    music_state.music_vol = static_cast<float>(options.music_menu_volume);
    MusicTurnOn();
  }
  if (music_state.song_playing) {
    set_library_volume();
    options.music_lengths[song()] = ComCall(player.music_get_length, 0);
  }
  return 1;
}

void MusicTurnOn() {
  if (!music_state.music_init || music_state.music_turned_on) return;
  const char* file = music_song_files[song()];
  if (!ComCall(player.music_load, 0, file, 0, 0, 0x2300)) {
    DebugError("MusicTurnOn", "Error loading song <%s>", file);
    return;
  }
  // Before the first sound, so that a song resumed at volume 0 starts silent.
  set_library_volume();
  if (!play_from_remembered()) {
    DebugError("MusicTurnOn", "Error playing song <%s>", file);
    return;
  }
  // The flags are set only once both load and play have succeeded, so after a failure a later call
  // tries again.
  music_state.song_playing = 1;
  music_state.stop_song = 0;
  music_state.music_turned_on = 1;
}

void MusicTurnOff() {
  if (!music_state.music_init || !music_state.music_turned_on) return;
  // Read before the stop, and only while the song plays; after a fade to silence MusicTick has
  // already stored the position, which must not be overwritten.
  if (music_state.song_playing) position() = ComCall(player.music_get_position);
  ComCall(player.music_stop);
  ComCall(player.music_free);
  music_state.song_playing = music_state.stop_song = music_state.music_turned_on = 0;
}

void MusicFade(int volume) {
  if (!music_state.music_init || !music_state.music_turned_on || !options.music_on) return;
  if (!music_state.song_playing) {
    if (!play_from_remembered()) {
      DebugError("MusicFade", "Error playing song");
      return;
    }
    music_state.song_playing = 1;
  }
  music_state.desired_fade = static_cast<float>(volume);
  // The exact comparison works because MusicTick sets the volume to the target itself on arrival.
  if (music_state.desired_fade == music_state.music_vol)
    music_state.music_fading = 0;
  else
    music_state.music_fading = music_state.desired_fade > music_state.music_vol ? 1 : -1;
  // Withdraws a stop that a finished fade to silence has requested but the next tick has not yet
  // carried out.
  music_state.stop_song = 0;
}

void MusicTick() {
  if (!music_state.music_init) return;
  // Only a song that was playing can end: a song stopped by a fade to silence
  // waits for its next start instead of handing over to the next song unheard.
  if (music_state.music_turned_on && music_state.song_playing && !ComCall(player.music_is_active)) {
    MusicNextSong();
    return;
  }
  if (music_state.stop_song) {
    ComCall(player.music_stop);
    music_state.song_playing = 0;
    music_state.stop_song = 0;
    // Silence reached at order 10 is remembered as 13. song_playing is already 0 here, so
    // MusicTurnOff keeps this value.
    position() = music_state.stop_order_num + kRestartAfterFadeOrders;
    MusicTurnOff();
  }
  if (music_state.music_fading == 0) return;
  if (music_state.fade_delayed) {
    // Taking the difference as a signed number keeps the test right when the millisecond counter
    // wraps past zero.
    if (static_cast<int32_t>(n3d_current_time - music_state.music_start_fade_time) < 0) return;
    music_state.fade_delayed = 0;
  }
  float& vol = music_state.music_vol;
  // At 10 units a second, a rise from 0 to 80 takes 8 seconds whatever the frame rate.
  vol += static_cast<float>(music_state.music_fading) * kFadeUnitsPerSecond * n3d_per_second;
  if (vol < 0) vol = 0;
  if (vol > 100) vol = 100;
  bool reached = music_state.music_fading > 0 ? vol >= music_state.desired_fade : vol <= music_state.desired_fade;
  if (reached) {
    music_state.music_fading = 0;
    vol = music_state.desired_fade;
  }
  if (music_state.song_playing) set_library_volume();
  if (reached && music_state.desired_fade == 0 && music_state.song_playing && !music_state.stop_song) {
    music_state.stop_order_num = ComCall(player.music_get_position);
    position() = music_state.stop_order_num;
    // The stop waits for the next tick, so a MusicFade called in between can still keep the song
    // going.
    music_state.stop_song = 1;
  }
}

char MusicNextSong() {
  if (!music_state.music_init) return 0;
  step_song(1);
  ComCall(screens.song_name_changed);
  ComCall(screens.credits_song_changed);
  return 1;
}

char MusicPrevSong() {
  if (!options.music_on) return 0;
  step_song(-1);
  ComCall(screens.song_name_changed);
  return 1;
}

char MusicIsPlaying() {
  // A song that is loaded and running but still at volume 0 counts as not playing.
  return music_state.music_init && music_state.music_turned_on && music_state.music_vol > 0 &&
                 music_state.song_playing
             ? 1
             : 0;
}

void MusicExit() {
  if (!music_state.music_init) return;
  // Must come first: it needs music_init still set and the player still alive to read and save the
  // position.
  MusicTurnOff();
  ComCall(player.free);
  music_state.music_init = 0;
}

void MusicSetScreenCalls(void (*song_name_changed)(), void (*credits_song_changed)()) {
  screens = {song_name_changed, credits_song_changed};
}

void MusicReset() {
  music_state = {};
  player = kPlatformPlayer;
  screens = {};
}

// The table is copied, so the caller's need not outlive the call.
void MusicSetSeams(const _MusicSeams* seams) { player = seams ? *seams : kPlatformPlayer; }
