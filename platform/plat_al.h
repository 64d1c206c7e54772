// OpenAL for the sound effects and the streamed music and jingles: one shared
// device and context (opened by the first user, closed by the last), buffers,
// sources, the listener, and the WAV reader. Thin: every call is OpenAL's, and
// errors stay pending until PlatAlGetError reads them.
#pragma once

// Error codes as PlatAlGetError returns them (OpenAL's values).
enum {
  PLAT_AL_NO_ERROR = 0,
  PLAT_AL_INVALID_NAME = 0xA001,
  PLAT_AL_INVALID_ENUM = 0xA002,
  PLAT_AL_INVALID_VALUE = 0xA003,
  PLAT_AL_INVALID_OPERATION = 0xA004,
  PLAT_AL_OUT_OF_MEMORY = 0xA005,
};

// Source and listener properties.
enum PlatAlParam {
  PLAT_AL_POSITION,
  PLAT_AL_VELOCITY,
  PLAT_AL_DIRECTION,
  PLAT_AL_GAIN,
  PLAT_AL_PITCH,
  PLAT_AL_MIN_GAIN,
  PLAT_AL_MAX_GAIN,
  PLAT_AL_MAX_DISTANCE,
  PLAT_AL_REFERENCE_DISTANCE,
  PLAT_AL_ROLLOFF_FACTOR,
  PLAT_AL_LOOPING,
  PLAT_AL_SOURCE_RELATIVE,
  PLAT_AL_BUFFER,
};

// Distance models.
enum { PLAT_AL_DISTANCE_NONE = 0, PLAT_AL_DISTANCE_INVERSE = 1 };

// Opens the default device with a current context (through ALUT) for the first
// user; later users share it. 1 when a device is open for this user; 0 when
// none could be opened (the user counts as not opened).
char PlatAlOpen();
// One user less; the last one shuts the device down.
void PlatAlClose();
// 1 while a device is open.
char PlatAlIsOpen();

// The pending OpenAL error code (0 for none), cleared by reading it.
int PlatAlGetError();

void PlatAlGenBuffer(unsigned* buffer);
void PlatAlDeleteBuffer(unsigned* buffer);
// size in bytes, frequency in Hz; format as the WAV reader gave it.
void PlatAlBufferData(unsigned buffer, int format, const void* data, unsigned size, unsigned frequency);
void PlatAlGenSource(unsigned* source);
void PlatAlDeleteSource(unsigned* source);
void PlatAlSourcePlay(unsigned source);
void PlatAlSourceStop(unsigned source);
void PlatAlSourcei(unsigned source, PlatAlParam param, int value);
void PlatAlSourcef(unsigned source, PlatAlParam param, float value);
void PlatAlSource3f(unsigned source, PlatAlParam param, float x, float y, float z);
int PlatAlGetSourcei(unsigned source, PlatAlParam param);
float PlatAlGetSourcef(unsigned source, PlatAlParam param);
void PlatAlGetSource3f(unsigned source, PlatAlParam param, float out[3]);
// 1 while the source plays.
char PlatAlSourcePlaying(unsigned source);

// at (3 floats) then up (3 floats).
void PlatAlListenerOrientation(const float at_up[6]);
void PlatAlGetListenerOrientation(float at_up[6]);
void PlatAlListener3f(PlatAlParam param, float x, float y, float z);
void PlatAlGetListener3f(PlatAlParam param, float out[3]);
void PlatAlDopplerFactor(float factor);
void PlatAlDopplerVelocity(float velocity);
void PlatAlDistanceModel(int model);
// PLAT_AL_DISTANCE_NONE, PLAT_AL_DISTANCE_INVERSE, or -1 for another model.
int PlatAlGetDistanceModel();

// Reads a WAV file: 1 with the format, the samples (malloc'd, the caller frees
// them with PlatAlUnloadWav), their size in bytes and the frequency in Hz; 0
// with everything zeroed when the file cannot be read.
char PlatAlLoadWav(const char* path, int* format, void** data, unsigned* size, unsigned* frequency);
void PlatAlUnloadWav(void* data);
// Format of 16-bit mono samples (for streams).
int PlatAlFormatMono16();
int PlatAlFormatStereo16();
// The number of channels of a format (1 or 2; 0 for an unknown one).
int PlatAlFormatChannels(int format);
