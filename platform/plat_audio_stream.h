// The audio thread: one thread keeps every streaming OpenAL source (the music
// and the MIDI jingles) filled from its producer, so that a stalled main loop
// never stops the music. Producers render interleaved stereo 16-bit frames at
// PLAT_AUDIO_RATE; they are called on the audio thread with the audio lock
// held, and every main-thread call that touches a producer's state takes the
// same lock (PlatAudioLock).
#pragma once

#include <cstdint>
#include <mutex>

#define PLAT_AUDIO_RATE 44100

// Fills up to frames stereo frames; returns the number written. Fewer than
// asked means the producer has ended after those.
typedef int (*PlatAudioRender)(void* user, int16_t* out, int frames);

// The lock held while producers render.
std::mutex& PlatAudioLock();

// Opens a stream for a producer (the device is opened for it, and the audio
// thread starts with the first stream). The stream is idle until started. -1
// when no audio device can be opened.
int PlatAudioStreamOpen(PlatAudioRender render, void* user);
// Stops and frees the stream; its producer is never called again afterwards.
// The last stream's close stops the audio thread.
void PlatAudioStreamClose(int id);
// Discards whatever is queued and starts feeding from the producer (again).
void PlatAudioStreamStart(int id);
// Stops feeding and silences the stream at once.
void PlatAudioStreamStop(int id);
// gain 0..1, applied at once (not behind the queued sound).
void PlatAudioStreamSetGain(int id, float gain);
// 1 while the stream is started and its producer has not ended or its last
// sound is still playing.
char PlatAudioStreamActive(int id);

// Frames the stream's producer has rendered since it was last started.
uint64_t PlatAudioStreamFramesRendered(int id);

// Tests: with manual set (before any stream opens), no audio thread runs and
// PlatAudioStreamRenderManually calls a started stream's producer directly;
// the stream ends when its producer does. Returns the frames written.
void PlatAudioSetManual(char manual);
int PlatAudioStreamRenderManually(int id, int16_t* out, int frames);
