// The module player: plays one XM (or other tracker) module at a time through
// the audio thread, rendered by libxmp. Its operations carry the names the
// game's music module was written against. Positions and lengths count in
// pattern orders: a position is the order being played, and a position handed
// back to BASSMOD_MusicPlayEx starts at that order. A song plays once, to its
// end; then it is no longer active.
#pragma once

#include <cstdint>

// Error codes of BASSMOD_ErrorGetCode.
enum {
  BASSMOD_OK = 0,
  BASSMOD_ERROR_INIT = 1,      // not initialised
  BASSMOD_ERROR_ALREADY = 2,   // initialised already
  BASSMOD_ERROR_DEVICE = 3,    // no audio device could be opened
  BASSMOD_ERROR_FILEOPEN = 4,  // the file could not be opened or read
  BASSMOD_ERROR_FORMAT = 5,    // not a module this player plays
  BASSMOD_ERROR_NOMUSIC = 6,   // no module loaded
  BASSMOD_ERROR_POSITION = 7,  // a position outside the song
  BASSMOD_ERROR_MEMORY = 8,
};

// device -1 (the default device), freq in Hz (44100), flags 0. 1 on success.
char BASSMOD_Init(int device, uint32_t freq, uint32_t flags);
// The error code of the last failed call.
int BASSMOD_ErrorGetCode();
// mem 0: file is a path (offset and length 0); mem 1: file points at length
// bytes of module data from offset. flags are accepted and change nothing. A
// loaded module is freed first. 1 on success.
char BASSMOD_MusicLoad(char mem, const void* file, uint32_t offset, uint32_t length, uint32_t flags);
// Plays from order pos (flags -1 keep the load's flags; reset 1 clears the
// channels' state). A playing song restarts there. 1 on success.
char BASSMOD_MusicPlayEx(uint32_t pos, int flags, char reset);
// The order being played (0 before the song plays).
uint32_t BASSMOD_MusicGetPosition();
// playlen 0: the song's length in orders; 0 without a module.
uint32_t BASSMOD_MusicGetLength(char playlen);
// Non-zero while the song plays: zero once it has ended or was stopped.
uint32_t BASSMOD_MusicIsActive();
char BASSMOD_MusicStop();
void BASSMOD_MusicFree();
// volume 0..100, applied at once.
char BASSMOD_SetVolume(uint32_t volume);
void BASSMOD_Free();

// Tests: renders the playing song straight into out (stereo frames) while the
// audio thread is off (PlatAudioSetManual); the frames written.
int PlatMusicRenderManually(int16_t* out, int frames);
// Frames rendered since the song was last started (for tests).
uint64_t PlatMusicFramesRendered();
