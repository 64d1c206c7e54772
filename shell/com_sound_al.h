// Sound effects: 200 numbered slots, each holding at most one loaded WAV sound
// (one OpenAL buffer and one source), played flat or in 3D, and the listener.
// Slot numbers outside 0..199 are logged and ignored. Without an audio device
// the layer stays uninitialised and every call does nothing, silently.
#pragma once

#include "core/com_math.h"

#define CS_AL_NUM_SOUNDS 200

// Opens the audio device. 1 on success; 0 when no device could be opened,
// logged once per run (the game goes on without sound).
char ComSoundAlInit();
void ComSoundAlExit();
void ComSoundAlReleaseAll();
void ComSoundAlReleaseSound(int slot);
char ComSoundAlExists(int slot);
void ComSoundAlFixDeleteThenCreateProblem();

// path relative to the working directory; flag unused. 1 when the slot holds the sound.
char ComSoundAlLoadSoundFromWavFile(int slot, const char* path, char flag);
// 1 at once when the slot already holds a sound.
char ComSoundAlLoadSoundFromWavFileIfNeeded(int slot, const char* path, char flag);
// size in bytes, frequency in Hz.
char ComSoundAlLoadSoundFromData(int slot, void* data, int format, unsigned int size, unsigned int frequency);

// Plays once from the beginning (restarting a playing slot).
void ComSoundAlPlay(int slot);
// Starts looping unless the slot already loops.
void ComSoundAlPlayLooped(int slot);
void ComSoundAlStop(int slot);

void ComSoundAlSetPosition(int slot, float x, float y, float z);
void ComSoundAlSetPositionP(int slot, const _Vector3d* v);
void ComSoundAlSetVelocity(int slot, float x, float y, float z);
void ComSoundAlSetVelocityP(int slot, const _Vector3d* v);
void ComSoundAlSetConeDirection(int slot, float x, float y, float z);
// gain 0..1.
void ComSoundAlSetVolume(int slot, float gain);
void ComSoundAlSetPitch(int slot, float pitch);
// 0 for an empty slot.
float ComSoundAlGetPitch(int slot);
void ComSoundAlSetDistanceValues(int slot, float max_distance, float reference_distance);
void ComSoundAlSetRolloffFactor(int slot, float factor);
void ComSoundAlSetSoundPosRelativeToListener(int slot, char relative);

void ComSoundAlSetListenerOrientation(float at_x, float at_y, float at_z, float up_x, float up_y, float up_z);
void ComSoundAlSetListenerPosition(float x, float y, float z);
void ComSoundAlSetListenerPositionP(const _Vector3d* v);
void ComSoundAlSetListenerVelocity(float x, float y, float z);
void ComSoundAlSetListenerVelocityP(const _Vector3d* v);
void ComSoundAlSetDopplerParameters(float factor, float velocity);
// Inverse-distance attenuation when on, none when off.
void ComSoundAlEnable3d(char on);

// 1 when no OpenAL error is pending; otherwise 0, reported under function as
// "AL Error : <what> (<error text>)" when report is set.
char ComSoundAlErrorCheck(const char* function, const char* what, char report);

// Slot state for tests and callers that look: 1 when initialised; the slot's
// looping flag; its OpenAL source name (0 for an empty or invalid slot).
char ComSoundAlIsInit();
char ComSoundAlIsLooping(int slot);
unsigned ComSoundAlGetSource(int slot);
// Seam: opens and closes the audio device (the platform's by default).
extern char (*cs_al_open_device)();
extern void (*cs_al_close_device)();
// Back to the start state, as if no call had been made (for tests); a device
// still open is closed first.
void ComSoundAlReset();
