// Game sounds: the defaults of the profile's sound block. Playback comes with
// the sound module (a placeholder plays nothing).
//
// State: none yet.
#include "game/sound.h"

#include "core/com_placeholder.h"
#include "game/options.h"

void SoundSetDefaultOptions() {
  options.sound_on = 1;
  options.sound_system = 0;
  options.sound_3d = 1;
  options.sound_3d_distance = 0.25f;
  options.board_sounds = 1;
  options.board_sound_set = 0;
  options.board_sound_volume = 1.0f;
  options.menu_sounds = 1;
  options.menu_sound_volume = 1.0f;
}

void SoundPlayMove(_Vector3d*) { QM_PLACEHOLDER("SoundPlayMove"); }
