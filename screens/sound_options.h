// The Sound option screen. The sound half (usable only while sound is on):
// board sounds with their volume and sound set, menu click sounds with their
// volume, 3D sound and its amplification; each change is heard at once. The
// music half: music on, music during games, the menu and in-game volumes, the
// game-over music, and the previous and next song with the title now playing.
//
// State: the box ids, and each half's flag set while its Starting callback
// runs (then no sample plays, the music settings are not marked as chosen and
// the enabling rules are not applied again).
#pragma once

#include <cstdint>

extern int muiSoundSoundFrame, muiSoundSystemText, muiSoundSystem, muiSoundBoardSoundsText, muiSoundBoardSounds,
    muiSoundBoardSoundsVol, muiSoundBoardSoundsTypeText, muiSoundBoardSoundsType, muiSoundMenuSoundsText,
    muiSoundMenuSounds, muiSoundMenuSoundsVol, muiSoundSounds3dText, muiSound3dSounds, muiSoundSounds3dAmpText,
    muiSound3dAmp, muiSoundMusicFrame, muiSoundMusicText, muiSoundMusic, muiSoundGameMusicText, muiSoundGameMusic,
    muiSoundMenuMusicVol, muiSoundGameMusicVol, muiSoundCurSongText, muiSoundCurSong, muiSoundPrevSong,
    muiSoundNextSong, muiSoundMusicFrame2, muiSoundGameOverMusicText, muiSoundGameOverMusic, muiSoundGameOverMusicVol,
    muiSoundGameOverMusicVolText;

struct _SoundScreenState {
  uint8_t sound_in_starting_func = 0;
  uint8_t music_in_starting_func = 0;
};
extern _SoundScreenState sound_screen_state;

void DoCreateSoundMuiBoxes();
void CreateSoundMuiBoxes();
void CreateSoundMuiBoxesNoRemove();
void SoundStartingCB();

// Sound half.
void SoundControlDisableButtons();
void SoundSystemCB(signed char);
void SoundBoardSoundsCB(signed char sel);
void SoundBoardSoundsVolCB(signed char);
void SoundBoardSoundsTypeCB(signed char sel);
void SoundMenuSoundsCB(signed char sel);
void SoundMenuSoundsVolCB(signed char);
void Sound3dSoundsCB(signed char sel);

// Music half.
void MusicStartingCB();
void MusicControlEnableButtons();
// The title of the current song in the song box, when Mui is on and this
// screen is current (the music module calls it when the song changes).
void MusicControlUpdateSongName();
void SoundMusicCB(signed char sel);
void SoundGameMusicCB(signed char sel);
void SoundMenuMusicVolCB(signed char);
void SoundGameMusicVolCB(signed char);
void SoundGameOverMusicCB(signed char);
void SoundGameOverMusicVolCB(signed char);
void SoundPrevSongCB(signed char);
void SoundNextSongCB(signed char);
