// Game sounds: the board sound of every turned piece (in 3D at the piece when
// 3D sound is on), the menu clicks on behalf of Mui, the matchup list's sounds,
// and the 3D listener at the camera. Settings: the profile's sound block; every
// action first reads the master switch sound_on.
//
// Slots of the sound layer: 0..15 sixteen copies of the board sound (used in
// turn so that quick flips overlap), 16..19 the matchup sounds, 196..199 Mui
// sounds 0..3.
#pragma once

#include "core/com_math.h"

#define SOUND_NUM_BOARD_COPIES 16
#define SOUND_SLOT_MP_LIST 16
#define SOUND_SLOT_MP_CONNECT 17
#define SOUND_SLOT_MP_GOOD 18
#define SOUND_SLOT_MP_BAD 19
#define SOUND_SLOT_MUI 196

// The sound block's defaults.
void SoundSetDefaultOptions();
// Starts the sound layer, sets its distance model, hands Mui its sound player
// and loads every sound.
void SoundInit();
void SoundLoadAll();
void SoundLoadBoardSounds();
void SoundLoadMpSounds();
// Mui sounds on or off by menu_sounds; with menu_sounds, loads the empty Mui
// slots (unless already_loaded) and sets their volume.
void SoundUpdateMuiSounds(char already_loaded);
void SoundReleaseBoardSounds();
// Plays a slot below 20.
void SoundPlay(int slot);
// Mui's player: ids 0..3.
void SoundPlayMuiSound(int id);
// With pos and 3D sound on, moves the listener to the camera and places the
// slot at pos (scene units) spread by the 3D amplification; plays a slot below 20.
void SoundPlay3d(int slot, _Vector3d* pos);
// The next board-sound copy, at pos (scene units) in 3D; nothing during the demo.
void SoundPlayBoard(_Vector3d* pos);
// Called when a move is taken, with the centre of its square (null for none);
// plays nothing.
void SoundPlayMove(_Vector3d* pos);
void SoundUpdateListenerPosition();
void SoundUpdateMuiSoundFor3d();
void SoundExit();
void SoundGetInitialSoundSettings(char* system, char* three_d);

// The next board-sound copy to use, 0..15 (for tests).
int SoundGetNextBoardCopy();
// Back to the start state (for tests).
void SoundReset();
