// Sound effects over OpenAL. State: the slot table (created and looping flags,
// buffer and source names), whether the layer is initialised, whether the
// missing device was reported, and the device seam.
#include "shell/com_sound_al.h"

#include "core/com_debug.h"
#include "core/com_file.h"
#include "platform/plat_al.h"

#include <cstdio>

namespace {

// Maps numbered slots onto OpenAL, one buffer and one source for each loaded sound. A load builds
// both objects and sets created last, so a set flag means both names can be used; a release
// deletes them and clears the flag. Starting and stopping go through playable, which logs an empty
// slot, while the settings go through settable, which stays quiet about it. ComSoundAlInit has to
// succeed before sounds can be loaded or changed, and ComSoundAlExit releases the slots before it
// closes the device.
struct SoundAlState {
  unsigned char created[CS_AL_NUM_SOUNDS];
  // The layer's own record of a looped start, not read back from OpenAL; ComSoundAlPlayLooped uses
  // it to leave a running loop alone.
  unsigned char looping[CS_AL_NUM_SOUNDS];
  unsigned buffers[CS_AL_NUM_SOUNDS];
  unsigned sources[CS_AL_NUM_SOUNDS];
  unsigned char init;
  // Survives failed retries and ComSoundAlExit, so the missing device is logged once; only
  // ComSoundAlReset clears it.
  unsigned char no_device_reported;
};

SoundAlState cs = {};

// A usable slot number; anything else is logged under function.
bool valid_slot(const char* function, int slot) {
  if (slot >= 0 && slot < CS_AL_NUM_SOUNDS) return true;
  DebugError(function, "Invalid sound slot %d", slot);
  return false;
}

// A slot with a sound; an empty one is reported under function.
bool playable(const char* function, int slot) {
  // init is tested first, so without a device even a bad slot number is not logged.
  if (!cs.init || !valid_slot(function, slot)) return false;
  if (!cs.created[slot]) {
    DebugError(function, "Sound %d called but no sound present", slot);
    return false;
  }
  return true;
}

// A slot whose settings may change; empty slots are ignored silently.
bool settable(const char* function, int slot) {
  // The range check must come before created is indexed.
  return cs.init && valid_slot(function, slot) && cs.created[slot];
}

// Known codes give a literal and leave buf untouched; others are formatted into buf, so the result
// must not outlive it. Code 4660 gives "Unknown Error 0x1234", and a 32-bit code needs at most 25
// bytes with the terminator, within the caller's 32.
const char* error_text(int code, char* buf, int size) {
  switch (code) {
    case PLAT_AL_INVALID_NAME: return "Invalid name parameter";
    case PLAT_AL_INVALID_ENUM: return "Invalid parameter";
    case PLAT_AL_INVALID_VALUE: return "Invalid enum parameter value";
    case PLAT_AL_INVALID_OPERATION: return "Illegal call";
    case PLAT_AL_OUT_OF_MEMORY: return "Unable to allocate memory";
  }
  snprintf(buf, static_cast<size_t>(size), "Unknown Error 0x%x", static_cast<unsigned>(code));
  return buf;
}

}  // namespace

char (*cs_al_open_device)() = PlatAlOpen;
void (*cs_al_close_device)() = PlatAlClose;

// OpenAL keeps an error pending until it is read, and reading clears it, even when report is 0.
// The error can therefore stem from an earlier call that was not checked, not just from the one
// named in what.
char ComSoundAlErrorCheck(const char* function, const char* what, char report) {
  int code = PlatAlGetError();
  if (code == PLAT_AL_NO_ERROR) return 1;
  if (report) {
    char buf[32];
    DebugError(function, "AL Error : %s (%s)", what, error_text(code, buf, sizeof buf));
  }
  return 0;
}

// A repeated call returns 1 without touching the device. After a failure init stays 0, so a later
// call tries to open the device again.
char ComSoundAlInit() {
  if (cs.init) return 1;
  if (!cs_al_open_device()) {
    if (!cs.no_device_reported) {
      cs.no_device_reported = 1;
      DebugError("ComSoundAlInit", "No audio device could be opened: the game goes on without sound");
    }
    return 0;
  }
  // Drops an error left over from opening, so that the first checked call is not blamed for it.
  PlatAlGetError();
  // The names need no clearing, because they are used only where created is set.
  for (int i = 0; i < CS_AL_NUM_SOUNDS; i++) cs.created[i] = cs.looping[i] = 0;
  cs.init = 1;
  return 1;
}

void ComSoundAlExit() {
  if (!cs.init) return;
  // Must run while init is still set and the device open: ComSoundAlReleaseSound returns at once
  // when init is 0.
  ComSoundAlReleaseAll();
  cs_al_close_device();
  cs.init = 0;
}

void ComSoundAlReleaseAll() {
  for (int i = 0; i < CS_AL_NUM_SOUNDS; i++) ComSoundAlReleaseSound(i);
}

void ComSoundAlReleaseSound(int slot) {
  if (!cs.init || !valid_slot("ComSoundAlReleaseSound", slot) || !cs.created[slot]) return;
  // The source goes before the buffer, since OpenAL refuses to delete a buffer that is still
  // attached to a source.
  PlatAlSourceStop(cs.sources[slot]);
  ComSoundAlErrorCheck("ComSoundAlReleaseSound", "alSourceStop", 1);
  PlatAlDeleteSource(&cs.sources[slot]);
  ComSoundAlErrorCheck("ComSoundAlReleaseSound", "alDeleteSources", 1);
  PlatAlDeleteBuffer(&cs.buffers[slot]);
  ComSoundAlErrorCheck("ComSoundAlReleaseSound", "alDeleteBuffers", 1);
  // Cleared even when a deletion reported an error, so the slot can be loaded again.
  cs.created[slot] = cs.looping[slot] = 0;
  cs.sources[slot] = cs.buffers[slot] = 0;
}

char ComSoundAlExists(int slot) {
  // Checked before init, so here a bad slot number is logged even without a device.
  if (!valid_slot("ComSoundAlExists", slot)) return 0;
  return cs.init && cs.created[slot] ? 1 : 0;
}

// Generates one spare buffer and deletes it at once. No slot is touched, and a failure to generate
// is consumed without a log entry.
void ComSoundAlFixDeleteThenCreateProblem() {
  if (!cs.init) return;
  unsigned b = 0;
  PlatAlGenBuffer(&b);
  if (ComSoundAlErrorCheck("ComSoundAlFixDeleteThenCreateProblem", "alGenBuffers", 0)) PlatAlDeleteBuffer(&b);
}

// The decoded samples belong to this function: each path after PlatAlLoadWav unloads them. That is
// possible right after the load because alBufferData copies the samples into the buffer.
char ComSoundAlLoadSoundFromWavFile(int slot, const char* path, char) {
  const char* fn = "ComSoundAlLoadSoundFromWavFile";
  if (!cs.init || !valid_slot(fn, slot)) return 0;
  if (!ComFileExists(path)) {
    DebugError(fn, "Sound <%s> does not exist", path);
    return 0;
  }
  int format = 0;
  void* data = nullptr;
  unsigned size = 0, frequency = 0;
  PlatAlLoadWav(path, &format, &data, &size, &frequency);
  // Both start at 0, so a loader that leaves them unset counts as a failure.
  if (format == 0 || size == 0) {
    DebugError(fn, "Problem loading file <%s>", path);
    PlatAlUnloadWav(data);
    return 0;
  }
  char ok = ComSoundAlLoadSoundFromData(slot, data, format, size, frequency);
  if (!ok) DebugError(fn, "Problem loading sound from data %d", slot);
  PlatAlUnloadWav(data);
  if (ok) ComSoundAlErrorCheck(fn, "alutUnloadWAV", 1);
  return ok;
}

// The path is not compared: a slot that holds one file still answers 1 when asked for another, and
// keeps the old sound. Release the slot first to change it.
char ComSoundAlLoadSoundFromWavFileIfNeeded(int slot, const char* path, char flag) {
  if (!cs.init || !valid_slot("ComSoundAlLoadSoundFromWavFileIfNeeded", slot)) return 0;
  if (cs.created[slot]) return 1;
  return ComSoundAlLoadSoundFromWavFile(slot, path, flag);
}

// Builds buffer, then source, then the link between them. Each failed step deletes what the
// earlier ones made, and created is set only at the end, so a failed load leaves the slot free for
// another try.
char ComSoundAlLoadSoundFromData(int slot, void* data, int format, unsigned int size, unsigned int frequency) {
  const char* fn = "ComSoundAlLoadSoundFromData";
  if (!cs.init || !valid_slot(fn, slot)) return 0;
  // A loaded slot is refused, not replaced; overwriting its names would lose the only record of
  // the old buffer and source.
  if (cs.created[slot]) {
    DebugError(fn, "Sound %d already created", slot);
    return 0;
  }
  if (size == 0 || format == 0) {
    DebugError(fn, "Invalid parameters passed in for sound %d", slot);
    return 0;
  }
  char what[32];
  snprintf(what, sizeof what, "alGenBuffers[%d]", slot);
  PlatAlGenBuffer(&cs.buffers[slot]);
  if (!ComSoundAlErrorCheck(fn, what, 1)) return 0;
  PlatAlBufferData(cs.buffers[slot], format, data, size, frequency);
  if (!ComSoundAlErrorCheck(fn, "alBufferData", 1)) {
    PlatAlDeleteBuffer(&cs.buffers[slot]);
    return 0;
  }
  PlatAlGenSource(&cs.sources[slot]);
  if (!ComSoundAlErrorCheck(fn, "alGenSources", 1)) {
    PlatAlDeleteBuffer(&cs.buffers[slot]);
    return 0;
  }
  PlatAlSourcei(cs.sources[slot], PLAT_AL_BUFFER, static_cast<int>(cs.buffers[slot]));
  if (!ComSoundAlErrorCheck(fn, "alSourcei", 1)) {
    // Source first again, as in ComSoundAlReleaseSound.
    PlatAlDeleteSource(&cs.sources[slot]);
    PlatAlDeleteBuffer(&cs.buffers[slot]);
    return 0;
  }
  // The limits clamp the gain after distance attenuation to 0..1, so a volume of 1.5 is heard as
  // 1.0 at most. A failure here is logged but the sound still counts as loaded.
  PlatAlSourcef(cs.sources[slot], PLAT_AL_MIN_GAIN, 0.0f);
  ComSoundAlErrorCheck(fn, "AL_MIN_GAIN", 1);
  PlatAlSourcef(cs.sources[slot], PLAT_AL_MAX_GAIN, 1.0f);
  ComSoundAlErrorCheck(fn, "AL_MAX_GAIN", 1);
  cs.created[slot] = 1;
  cs.looping[slot] = 0;
  return 1;
}

void ComSoundAlPlay(int slot) {
  if (!playable("ComSoundAlPlay", slot)) return;
  // An earlier looped start may have left the source looping, so this is set before every single
  // play.
  PlatAlSourcei(cs.sources[slot], PLAT_AL_LOOPING, 0);
  PlatAlSourcePlay(cs.sources[slot]);
  // A slot played once no longer loops, so a later looped start must start it.
  cs.looping[slot] = 0;
}

void ComSoundAlPlayLooped(int slot) {
  // Returning early keeps repeated calls, for instance one per frame, from restarting the sound at
  // its beginning.
  if (!playable("ComSoundAlPlayLooped", slot) || cs.looping[slot]) return;
  PlatAlSourcei(cs.sources[slot], PLAT_AL_LOOPING, 1);
  PlatAlSourcePlay(cs.sources[slot]);
  cs.looping[slot] = 1;
}

void ComSoundAlStop(int slot) {
  if (!playable("ComSoundAlStop", slot)) return;
  PlatAlSourceStop(cs.sources[slot]);
  // Without this the next ComSoundAlPlayLooped would take the slot as still looping and start
  // nothing. The source and its settings stay for the next start.
  cs.looping[slot] = 0;
}

void ComSoundAlSetPosition(int slot, float x, float y, float z) {
  if (settable("ComSoundAlSetPosition", slot)) PlatAlSource3f(cs.sources[slot], PLAT_AL_POSITION, x, y, z);
}
void ComSoundAlSetPositionP(int slot, const _Vector3d* v) {
  // A null vector is ignored without a log entry; the other functions that take a vector do the
  // same.
  if (v) ComSoundAlSetPosition(slot, v->x, v->y, v->z);
}
void ComSoundAlSetVelocity(int slot, float x, float y, float z) {
  if (settable("ComSoundAlSetVelocity", slot)) PlatAlSource3f(cs.sources[slot], PLAT_AL_VELOCITY, x, y, z);
}
void ComSoundAlSetVelocityP(int slot, const _Vector3d* v) {
  if (v) ComSoundAlSetVelocity(slot, v->x, v->y, v->z);
}
void ComSoundAlSetConeDirection(int slot, float x, float y, float z) {
  if (settable("ComSoundAlSetConeDirection", slot)) PlatAlSource3f(cs.sources[slot], PLAT_AL_DIRECTION, x, y, z);
}
void ComSoundAlSetVolume(int slot, float gain) {
  if (settable("ComSoundAlSetVolume", slot)) PlatAlSourcef(cs.sources[slot], PLAT_AL_GAIN, gain);
}
void ComSoundAlSetPitch(int slot, float pitch) {
  if (settable("ComSoundAlSetPitch", slot)) PlatAlSourcef(cs.sources[slot], PLAT_AL_PITCH, pitch);
}
float ComSoundAlGetPitch(int slot) {
  // Also 0 before initialisation, so 0 does not tell a missing device from an empty slot.
  if (!settable("ComSoundAlGetPitch", slot)) return 0.0f;
  return PlatAlGetSourcef(cs.sources[slot], PLAT_AL_PITCH);
}
void ComSoundAlSetDistanceValues(int slot, float max_distance, float reference_distance) {
  const char* fn = "ComSoundAlSetDistanceValues";
  if (!settable(fn, slot)) return;
  // Each value is checked on its own, so the log tells which of the two was rejected.
  PlatAlSourcef(cs.sources[slot], PLAT_AL_MAX_DISTANCE, max_distance);
  ComSoundAlErrorCheck(fn, "alSourcef - AL_MAX_DISTANCE", 1);
  PlatAlSourcef(cs.sources[slot], PLAT_AL_REFERENCE_DISTANCE, reference_distance);
  ComSoundAlErrorCheck(fn, "alSourcef - AL_REFERENCE_DISTANCE", 1);
}
void ComSoundAlSetRolloffFactor(int slot, float factor) {
  const char* fn = "ComSoundAlSetRolloffFactor";
  if (!settable(fn, slot)) return;
  PlatAlSourcef(cs.sources[slot], PLAT_AL_ROLLOFF_FACTOR, factor);
  ComSoundAlErrorCheck(fn, "alSourcef - AL_ROLLOFF_FACTOR", 1);
}
void ComSoundAlSetSoundPosRelativeToListener(int slot, char relative) {
  const char* fn = "ComSoundAlSetSoundPosRelativeToListener";
  if (!settable(fn, slot)) return;
  PlatAlSourcei(cs.sources[slot], PLAT_AL_SOURCE_RELATIVE, relative ? 1 : 0);
  ComSoundAlErrorCheck(fn, "alSourcei - AL_SOURCE_RELATIVE", 1);
}

void ComSoundAlSetListenerOrientation(float at_x, float at_y, float at_z, float up_x, float up_y, float up_z) {
  if (!cs.init) return;
  // OpenAL takes the orientation as six floats in one array, the facing direction first and the up
  // vector after it.
  const float v[6] = {at_x, at_y, at_z, up_x, up_y, up_z};
  PlatAlListenerOrientation(v);
}
void ComSoundAlSetListenerPosition(float x, float y, float z) {
  // The listener belongs to no slot, so only init is tested.
  if (cs.init) PlatAlListener3f(PLAT_AL_POSITION, x, y, z);
}
void ComSoundAlSetListenerPositionP(const _Vector3d* v) {
  if (v) ComSoundAlSetListenerPosition(v->x, v->y, v->z);
}
void ComSoundAlSetListenerVelocity(float x, float y, float z) {
  if (cs.init) PlatAlListener3f(PLAT_AL_VELOCITY, x, y, z);
}
void ComSoundAlSetListenerVelocityP(const _Vector3d* v) {
  if (v) ComSoundAlSetListenerVelocity(v->x, v->y, v->z);
}
void ComSoundAlSetDopplerParameters(float factor, float velocity) {
  if (!cs.init) return;
  PlatAlDopplerFactor(factor);
  PlatAlDopplerVelocity(velocity);
}
void ComSoundAlEnable3d(char on) {
  if (!cs.init) return;
  // The distance model applies to the whole context, so this switches attenuation for all slots at
  // once.
  PlatAlDistanceModel(on ? PLAT_AL_DISTANCE_INVERSE : PLAT_AL_DISTANCE_NONE);
  ComSoundAlErrorCheck("ComSoundAlEnable3d", "alDistanceModel", 1);
}

char ComSoundAlIsInit() { return cs.init; }
// The range is tested here instead of with valid_slot, so that a query with a bad slot logs
// nothing.
char ComSoundAlIsLooping(int slot) { return slot >= 0 && slot < CS_AL_NUM_SOUNDS ? cs.looping[slot] : 0; }
unsigned ComSoundAlGetSource(int slot) {
  return slot >= 0 && slot < CS_AL_NUM_SOUNDS && cs.created[slot] ? cs.sources[slot] : 0;
}

// The order matters: ComSoundAlExit closes the device through the seam it was opened with, then
// the state is cleared, and only then do the seams go back to the platform's functions.
void ComSoundAlReset() {
  ComSoundAlExit();
  cs = {};
  cs_al_open_device = PlatAlOpen;
  cs_al_close_device = PlatAlClose;
}
