// Music: the defaults of the profile's music block. Playback comes with the
// music player.
//
// State: none yet.
#include "game/music.h"

#include "game/options.h"

void MusicSetDefaultOptions() {
  options.music_on = 1;
  options.music_asked = 0;
  options.music_in_game = 1;
  options.music_menu_volume = 80;
  options.music_game_volume = 80;
  options.music_song = 0;
  for (int i = 0; i < 20; i++) {
    options.music_positions[i] = 0;
    options.music_lengths[i] = 0;
  }
  options.music_game_over = 1;
  options.music_spare = 60;
}
