// OpenAL and ALUT. State: the number of users of the shared device.
#include "platform/plat_al.h"

#include <AL/al.h>
#include <AL/alut.h>

#include <cstdlib>
#include <mutex>

// Callers compare PlatAlGetError's result with the header's own constants, and that function
// passes OpenAL's codes through unchanged. A differing value therefore has to stop the build.
static_assert(PLAT_AL_INVALID_NAME == AL_INVALID_NAME && PLAT_AL_INVALID_ENUM == AL_INVALID_ENUM &&
              PLAT_AL_INVALID_VALUE == AL_INVALID_VALUE && PLAT_AL_INVALID_OPERATION == AL_INVALID_OPERATION &&
              PLAT_AL_OUT_OF_MEMORY == AL_OUT_OF_MEMORY);

namespace {

// Guards the count together with alutInit and alutExit, so that one thread cannot open the device
// while another is shutting it down.
std::mutex users_lock;
int users = 0;

// Translates the header's property names, which keeps OpenAL's headers out of the callers. A new
// PlatAlParam needs a case here, or it ends up as AL_NONE.
ALenum to_al(PlatAlParam p) {
  switch (p) {
    case PLAT_AL_POSITION: return AL_POSITION;
    case PLAT_AL_VELOCITY: return AL_VELOCITY;
    case PLAT_AL_DIRECTION: return AL_DIRECTION;
    case PLAT_AL_GAIN: return AL_GAIN;
    case PLAT_AL_PITCH: return AL_PITCH;
    case PLAT_AL_MIN_GAIN: return AL_MIN_GAIN;
    case PLAT_AL_MAX_GAIN: return AL_MAX_GAIN;
    case PLAT_AL_MAX_DISTANCE: return AL_MAX_DISTANCE;
    case PLAT_AL_REFERENCE_DISTANCE: return AL_REFERENCE_DISTANCE;
    case PLAT_AL_ROLLOFF_FACTOR: return AL_ROLLOFF_FACTOR;
    case PLAT_AL_LOOPING: return AL_LOOPING;
    case PLAT_AL_SOURCE_RELATIVE: return AL_SOURCE_RELATIVE;
    case PLAT_AL_BUFFER: return AL_BUFFER;
  }
  return AL_NONE;
}

}  // namespace

// Each successful call must be matched by one PlatAlClose. After a failure the count is still 0,
// so the caller owes no close and the next call tries again.
char PlatAlOpen() {
  std::lock_guard<std::mutex> hold(users_lock);
  if (users == 0) {
    if (!alutInit(nullptr, nullptr)) return 0;
    // Reads away an error left over from the start-up, so that the first PlatAlGetError does not
    // blame a later call for it.
    alGetError();
  }
  users++;
  return 1;
}

void PlatAlClose() {
  std::lock_guard<std::mutex> hold(users_lock);
  // A surplus close is ignored, which keeps the count from going negative and the next open from
  // skipping alutInit.
  if (users == 0) return;
  // With two users the first close only lowers the count to 1. The second destroys the context,
  // and source and buffer names made in it are useless from then on.
  if (--users == 0) alutExit();
}

char PlatAlIsOpen() {
  std::lock_guard<std::mutex> hold(users_lock);
  return users > 0 ? 1 : 0;
}

int PlatAlGetError() { return static_cast<int>(alGetError()); }

void PlatAlGenBuffer(unsigned* buffer) { alGenBuffers(1, buffer); }
void PlatAlDeleteBuffer(unsigned* buffer) { alDeleteBuffers(1, buffer); }
void PlatAlBufferData(unsigned buffer, int format, const void* data, unsigned size, unsigned frequency) {
  alBufferData(buffer, format, data, static_cast<ALsizei>(size), static_cast<ALsizei>(frequency));
}
void PlatAlGenSource(unsigned* source) { alGenSources(1, source); }
void PlatAlDeleteSource(unsigned* source) { alDeleteSources(1, source); }
void PlatAlSourcePlay(unsigned source) { alSourcePlay(source); }
void PlatAlSourceStop(unsigned source) { alSourceStop(source); }
void PlatAlSourcei(unsigned source, PlatAlParam param, int value) { alSourcei(source, to_al(param), value); }
void PlatAlSourcef(unsigned source, PlatAlParam param, float value) { alSourcef(source, to_al(param), value); }
void PlatAlSource3f(unsigned source, PlatAlParam param, float x, float y, float z) {
  alSource3f(source, to_al(param), x, y, z);
}
int PlatAlGetSourcei(unsigned source, PlatAlParam param) {
  // OpenAL leaves the output alone when a call fails, so the preset 0 is what a bad source or
  // property returns. PlatAlGetError tells that apart from a real 0.
  ALint v = 0;
  alGetSourcei(source, to_al(param), &v);
  return v;
}
float PlatAlGetSourcef(unsigned source, PlatAlParam param) {
  ALfloat v = 0;
  alGetSourcef(source, to_al(param), &v);
  return v;
}
void PlatAlGetSource3f(unsigned source, PlatAlParam param, float out[3]) {
  // Unlike the single-value getters this presets nothing, so on an error the caller's three floats
  // keep their old contents.
  alGetSource3f(source, to_al(param), &out[0], &out[1], &out[2]);
}
char PlatAlSourcePlaying(unsigned source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Paused, stopped and never started sources all give 0.
  return state == AL_PLAYING ? 1 : 0;
}

void PlatAlListenerOrientation(const float at_up[6]) { alListenerfv(AL_ORIENTATION, at_up); }
void PlatAlGetListenerOrientation(float at_up[6]) { alGetListenerfv(AL_ORIENTATION, at_up); }
void PlatAlListener3f(PlatAlParam param, float x, float y, float z) { alListener3f(to_al(param), x, y, z); }
void PlatAlGetListener3f(PlatAlParam param, float out[3]) {
  alGetListener3f(to_al(param), &out[0], &out[1], &out[2]);
}
void PlatAlDopplerFactor(float factor) { alDopplerFactor(factor); }
void PlatAlDopplerVelocity(float velocity) { alDopplerVelocity(velocity); }
// Any value other than PLAT_AL_DISTANCE_INVERSE selects AL_NONE, which turns distance attenuation
// off.
void PlatAlDistanceModel(int model) { alDistanceModel(model == PLAT_AL_DISTANCE_INVERSE ? AL_INVERSE_DISTANCE : AL_NONE); }
int PlatAlGetDistanceModel() {
  ALint m = alGetInteger(AL_DISTANCE_MODEL);
  if (m == AL_NONE) return PLAT_AL_DISTANCE_NONE;
  if (m == AL_INVERSE_DISTANCE) return PLAT_AL_DISTANCE_INVERSE;
  // Reached for the clamped inverse model, for example, which is OpenAL's default until
  // PlatAlDistanceModel is called.
  return -1;
}

// The results go through locals first, so the caller sees either a complete set or zeros.
char PlatAlLoadWav(const char* path, int* format, void** data, unsigned* size, unsigned* frequency) {
  ALenum f = 0;
  ALsizei s = 0;
  ALfloat freq = 0;
  void* d = alutLoadMemoryFromFile(path, &f, &s, &freq);
  // A file that loads but holds no samples counts as a failure too. Its block is freed here, and
  // free accepts the null of a failed load.
  if (!d || s <= 0) {
    std::free(d);
    *format = 0;
    *data = nullptr;
    *size = 0;
    *frequency = 0;
    return 0;
  }
  *format = f;
  *data = d;
  *size = static_cast<unsigned>(s);
  *frequency = static_cast<unsigned>(freq);
  return 1;
}

// ALUT allocates the samples with malloc, so they need free and not delete. OpenAL copies the data
// in alBufferData, so they may go once the buffer is filled.
void PlatAlUnloadWav(void* data) { std::free(data); }

int PlatAlFormatMono16() { return AL_FORMAT_MONO16; }
int PlatAlFormatStereo16() { return AL_FORMAT_STEREO16; }
int PlatAlFormatChannels(int format) {
  switch (format) {
    case AL_FORMAT_MONO8:
    case AL_FORMAT_MONO16: return 1;
    case AL_FORMAT_STEREO8:
    case AL_FORMAT_STEREO16: return 2;
  }
  // Formats outside the four basic ones, such as extension formats, end here.
  return 0;
}
