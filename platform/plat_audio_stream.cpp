// The audio thread. State: the stream table (source, buffers, producer, run
// flags), the thread and its stop flag, the manual switch for tests.
#include "platform/plat_audio_stream.h"

#include "platform/plat_al.h"

#include <AL/al.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxStreams = 4;
constexpr int kBuffers = 4;
constexpr int kFramesPerBuffer = 2048;  // ~46 ms each, ~186 ms queued in all
// Much shorter than one buffer, so a played buffer is refilled long before the other three run
// out.
constexpr auto kPeriod = std::chrono::milliseconds(8);

// Start sets feeding and active. A short render clears feeding and sets ended, and active falls
// once the queue is empty. Stop clears all three at once.
struct Stream {
  bool open;
  bool feeding;         // started and the producer has not ended
  bool ended;           // the producer ended; the queue plays out
  bool active;          // started and not yet drained after an end
  uint64_t rendered;    // frames since the start
  PlatAudioRender render;
  void* user;
  ALuint source;
  std::array<ALuint, kBuffers> buffers;
  // Buffers not queued on the source. A buffer taken from here is filled and queued, and returns
  // once played.
  std::vector<ALuint> free_buffers;
};

// Guards the table, the open count and the manual switch. It is held while a producer's render
// runs, so render must not call the functions below: the mutex is not recursive.
std::mutex audio_lock;
std::array<Stream, kMaxStreams> streams;
std::thread audio_thread;
// Atomic because the thread's loop reads it without holding audio_lock.
std::atomic<bool> thread_stop{false};
bool manual = false;
int open_count = 0;

// The caller must hold audio_lock, or the stream could close right after the test.
bool valid(int id) { return id >= 0 && id < kMaxStreams && streams[id].open; }

// Drops everything queued on the source (it must be stopped first).
void unqueue_all(Stream& s) {
  // On a stopped source every queued buffer counts as processed, which is what allows all of them
  // to be taken off.
  ALint queued = 0;
  alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
  while (queued-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(s.source, 1, &b);
  }
  s.free_buffers.assign(s.buffers.begin(), s.buffers.end());
}

// One pass over a stream: collect played buffers, refill them, keep the source
// playing (it stops by itself on an underrun), note when the end has played.
void service(Stream& s, std::vector<int16_t>& scratch) {
  ALint processed = 0;
  alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(s.source, 1, &b);
    if (b) s.free_buffers.push_back(b);
  }
  while (s.feeding && !s.free_buffers.empty()) {
    int n = s.render(s.user, scratch.data(), kFramesPerBuffer);
    // A short count is the producer's end signal. With 1000 of 2048 frames, feeding stops but the
    // 1000 frames are still queued and heard.
    if (n < kFramesPerBuffer) {
      s.feeding = false;
      s.ended = true;
    }
    // Leaves before a buffer is taken, so none is lost from the free list.
    if (n <= 0) break;
    s.rendered += static_cast<uint64_t>(n);
    ALuint b = s.free_buffers.back();
    s.free_buffers.pop_back();
    // A stereo frame of 16-bit samples has 4 bytes, so a full buffer is 2048 * 4 = 8192 bytes.
    alBufferData(b, AL_FORMAT_STEREO16, scratch.data(), n * 4, PLAT_AUDIO_RATE);
    alSourceQueueBuffers(s.source, 1, &b);
  }
  ALint queued = 0, state = 0;
  alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  // This also makes the first start, since PlatAudioStreamStart leaves the source silent until
  // buffers are queued.
  if (queued > 0 && state != AL_PLAYING) alSourcePlay(s.source);
  if (s.ended && queued == 0) s.active = false;
}

void thread_main() {
  std::vector<int16_t> scratch(kFramesPerBuffer * 2);
  while (!thread_stop.load(std::memory_order_acquire)) {
    {
      // The inner block releases the lock before the sleep, so other threads can get in between
      // passes.
      std::lock_guard<std::mutex> hold(audio_lock);
      if (!manual)
        for (Stream& s : streams)
          if (s.open && (s.feeding || s.active)) service(s, scratch);
    }
    std::this_thread::sleep_for(kPeriod);
  }
}

}  // namespace

std::mutex& PlatAudioLock() { return audio_lock; }

int PlatAudioStreamOpen(PlatAudioRender render, void* user) {
  // Each open stream holds one use of the shared device, so every failure after this point has to
  // give it back.
  if (!render || !PlatAlOpen()) return -1;
  std::lock_guard<std::mutex> hold(audio_lock);
  int id = -1;
  for (int i = 0; i < kMaxStreams && id < 0; i++)
    if (!streams[i].open) id = i;
  if (id < 0) {
    PlatAlClose();
    return -1;
  }
  Stream& s = streams[id];
  s = Stream{};
  // Clears older errors, so that the check below judges only the two creation calls.
  alGetError();
  alGenSources(1, &s.source);
  alGenBuffers(kBuffers, s.buffers.data());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteSources(1, &s.source);
    alDeleteBuffers(kBuffers, s.buffers.data());
    PlatAlClose();
    return -1;
  }
  // Heard as it is wherever the listener goes.
  alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s.source, AL_POSITION, 0, 0, 0);
  // With no rolloff, distance does not lower the volume under any distance model.
  alSourcef(s.source, AL_ROLLOFF_FACTOR, 0);
  s.free_buffers.assign(s.buffers.begin(), s.buffers.end());
  s.render = render;
  s.user = user;
  s.open = true;
  // The first stream starts the thread. The stop flag is reset because closing the last stream
  // leaves it set.
  if (open_count++ == 0 && !manual) {
    thread_stop = false;
    audio_thread = std::thread(thread_main);
  }
  return id;
}

void PlatAudioStreamClose(int id) {
  std::thread ending;
  {
    std::lock_guard<std::mutex> hold(audio_lock);
    // Returns before PlatAlClose, so a repeated close does not take away another stream's use of
    // the device.
    if (!valid(id)) return;
    Stream& s = streams[id];
    alSourceStop(s.source);
    // OpenAL refuses to delete buffers that are still queued, hence the order stop, unqueue,
    // delete.
    unqueue_all(s);
    alDeleteSources(1, &s.source);
    alDeleteBuffers(kBuffers, s.buffers.data());
    s = Stream{};
    if (--open_count == 0 && audio_thread.joinable()) {
      thread_stop = true;
      ending = std::move(audio_thread);
    }
  }
  // Joined after the lock is released, because the thread may be waiting for that lock to finish
  // its pass. The device is given up only afterwards.
  if (ending.joinable()) ending.join();
  PlatAlClose();
}

// Restarts from an empty queue, even in mid-play. Sound begins with the audio thread's next pass,
// which renders the first buffers.
void PlatAudioStreamStart(int id) {
  std::lock_guard<std::mutex> hold(audio_lock);
  if (!valid(id)) return;
  Stream& s = streams[id];
  alSourceStop(s.source);
  unqueue_all(s);
  s.feeding = s.active = true;
  s.ended = false;
  s.rendered = 0;
}

void PlatAudioStreamStop(int id) {
  std::lock_guard<std::mutex> hold(audio_lock);
  if (!valid(id)) return;
  Stream& s = streams[id];
  alSourceStop(s.source);
  unqueue_all(s);
  s.feeding = s.active = s.ended = false;
}

void PlatAudioStreamSetGain(int id, float gain) {
  std::lock_guard<std::mutex> hold(audio_lock);
  // Gains are held to 0..1, so 1.5 is set as 1.
  if (valid(id)) alSourcef(streams[id].source, AL_GAIN, gain < 0 ? 0 : (gain > 1 ? 1 : gain));
}

char PlatAudioStreamActive(int id) {
  std::lock_guard<std::mutex> hold(audio_lock);
  return valid(id) && streams[id].active ? 1 : 0;
}

uint64_t PlatAudioStreamFramesRendered(int id) {
  std::lock_guard<std::mutex> hold(audio_lock);
  // Counts frames rendered, not heard: up to 4 * 2048 = 8192 of them may still be queued.
  return valid(id) ? streams[id].rendered : 0;
}

void PlatAudioSetManual(char on) {
  std::lock_guard<std::mutex> hold(audio_lock);
  manual = on != 0;
}

int PlatAudioStreamRenderManually(int id, int16_t* out, int frames) {
  std::lock_guard<std::mutex> hold(audio_lock);
  // Works only in manual mode, when the thread leaves the streams alone and cannot consume the
  // producer's frames.
  if (!manual || !valid(id) || !streams[id].feeding) return 0;
  Stream& s = streams[id];
  int n = s.render(s.user, out, frames);
  if (n > 0) s.rendered += static_cast<uint64_t>(n);
  if (n < frames) {
    // Nothing is queued on the source here, so the stream turns inactive at once. Asking for 512
    // frames and getting 200 adds 200 to the count and ends it.
    s.feeding = s.active = false;
    s.ended = true;
  }
  return n;
}
