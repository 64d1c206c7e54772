// Game sounds over the sound layer. State: the next board-sound copy.
#include "game/sound.h"

#include "game/cameras.h"
#include "game/options.h"
#include "game/reversi_demo.h"
#include "mui/mui.h"
#include "shell/com_sound_al.h"

#include <cstdio>

namespace {

// Turns the game's sound events into plays of numbered slots in the sound layer, reading the
// settings in options at each call. SoundInit starts the layer before SoundLoadAll fills the
// slots, so it has to run before a sound can be heard. A board sound goes from SoundPlayBoard
// through SoundPlay3d or SoundPlay to ComSoundAlPlay, while Mui reaches its own slots through the
// callback SoundPlayMuiSound. The only state kept here is which board copy plays next.
struct SoundState {
  int next_board_copy;
};

SoundState snd = {};

// The order must follow the SOUND_SLOT_MP_ numbers, since SoundLoadMpSounds adds the index to the
// first of them: index 2, MpGood.wav, lands in slot 18.
const char* const mp_files[4] = {"MpList.wav", "MpConnect.wav", "MpGood.wav", "MpBad.wav"};
const char* const mui_files[4] = {"Press_.wav", "Short_.wav", "On_.wav", "Click_.wav"};

// Scene units to the listener's scale.
constexpr float kSceneToListener = 0.01f;

void set_mui_volume() {
  for (int i = 0; i < 4; i++) ComSoundAlSetVolume(SOUND_SLOT_MUI + i, options.menu_sound_volume);
}

}  // namespace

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

void SoundInit() {
  if (!options.sound_on) return;
  ComSoundAlInit();
  ComSoundAlEnable3d(options.sound_3d);
  MuiSetSoundPlayIdFunction(SoundPlayMuiSound);
  SoundLoadAll();
}

void SoundLoadAll() {
  if (!options.sound_on) return;
  SoundLoadBoardSounds();
  SoundLoadMpSounds();
  SoundUpdateMuiSounds(0);
}

void SoundLoadBoardSounds() {
  if (!options.sound_on) return;
  char file[32];
  // The stored set counts from 0 and the file names from 1, so set 0 loads Board1.wav.
  snprintf(file, sizeof file, "Board%d.wav", options.board_sound_set + 1);
  for (int i = 0; i < SOUND_NUM_BOARD_COPIES; i++) {
    ComSoundAlLoadSoundFromWavFile(i, file, options.sound_3d);
    ComSoundAlSetVolume(i, options.board_sound_volume);
  }
}

void SoundLoadMpSounds() {
  for (int i = 0; i < 4; i++) {
    ComSoundAlLoadSoundFromWavFile(SOUND_SLOT_MP_LIST + i, mp_files[i], options.sound_3d);
    ComSoundAlSetVolume(SOUND_SLOT_MP_LIST + i, 1.0f);
  }
}

void SoundUpdateMuiSounds(char already_loaded) {
  if (!options.sound_on) return;
  // Mui is told of both states before the early return, so switching menu sounds off takes effect
  // without touching the slots.
  if (options.menu_sounds)
    MuiTurnOnSound();
  else
    MuiTurnOffSound();
  if (!options.menu_sounds) return;
  if (!already_loaded) {
    for (int i = 0; i < 4; i++)
      if (!ComSoundAlExists(SOUND_SLOT_MUI + i))
        ComSoundAlLoadSoundFromWavFile(SOUND_SLOT_MUI + i, mui_files[i], options.sound_3d);
  }
  // Runs even when already_loaded is set, so such a call is enough to apply a changed menu volume.
  set_mui_volume();
}

void SoundReleaseBoardSounds() {
  if (!options.sound_on) return;
  for (int i = 0; i < SOUND_NUM_BOARD_COPIES; i++) ComSoundAlReleaseSound(i);
}

void SoundPlay(int slot) {
  if (options.sound_on && slot >= 0 && slot < 20) ComSoundAlPlay(slot);
}

void SoundPlayMuiSound(int id) {
  if (options.sound_on && id >= 0 && id < 4) ComSoundAlPlay(SOUND_SLOT_MUI + id);
}

void SoundPlay3d(int slot, _Vector3d* pos) {
  if (!options.sound_on) return;
  if (pos && options.sound_3d) {
    SoundUpdateListenerPosition();
    // At the default distance of 0.25 this is (40 x 0.25 + 1) x 0.01 = 0.11, so a piece at x = 10
    // is placed at 1.1.
    float spread = (40.0f * options.sound_3d_distance + 1.0f) * kSceneToListener;
    ComSoundAlSetPosition(slot, pos->x * spread, pos->y * spread, pos->z * spread);
  }
  if (slot >= 0 && slot < 20) ComSoundAlPlay(slot);
}

void SoundPlayBoard(_Vector3d* pos) {
  if (!options.sound_on || !options.board_sounds || DemoIsOn()) return;
  if (options.sound_3d)
    SoundPlay3d(snd.next_board_copy, pos);
  else
    SoundPlay(snd.next_board_copy);
  // Wraps from 15 to 0. The early return above skips this step, so the demo leaves the turn where
  // it was.
  snd.next_board_copy = (snd.next_board_copy + 1) % SOUND_NUM_BOARD_COPIES;
}

void SoundPlayMove(_Vector3d*) {}

void SoundUpdateListenerPosition() {
  if (!options.sound_on || !options.sound_3d) return;
  // The eye minus the target, with up along -z: the pair mirrors twice, so
  // left and right come out as the player sees them.
  ComSoundAlSetListenerOrientation((camera_look_from.x - camera_look_at.x) * kSceneToListener,
                                   (camera_look_from.y - camera_look_at.y) * kSceneToListener,
                                   (camera_look_from.z - camera_look_at.z) * kSceneToListener, 0.0f, 0.0f, -1.0f);
  ComSoundAlSetListenerPosition(camera_look_from.x * kSceneToListener, camera_look_from.y * kSceneToListener,
                                camera_look_from.z * kSceneToListener);
  // Menu sounds follow the listener; otherwise a moving camera would leave them behind at a spot
  // in the scene.
  if (MuiIsOn()) SoundUpdateMuiSoundFor3d();
}

void SoundUpdateMuiSoundFor3d() {
  if (!options.sound_on) return;
  for (int i = 0; i < 4; i++)
    ComSoundAlSetPosition(SOUND_SLOT_MUI + i, camera_look_from.x * kSceneToListener,
                          camera_look_from.y * kSceneToListener, camera_look_from.z * kSceneToListener);
}

void SoundExit() {
  if (!options.sound_on) return;
  ComSoundAlReleaseAll();
  ComSoundAlExit();
}

void SoundGetInitialSoundSettings(char* system, char* three_d) {
  if (system) *system = static_cast<char>(options.sound_system);
  if (three_d) *three_d = static_cast<char>(options.sound_3d);
}

int SoundGetNextBoardCopy() { return snd.next_board_copy; }

void SoundReset() { snd = {}; }
