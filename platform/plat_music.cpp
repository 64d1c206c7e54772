// The module player over libxmp. State: the player context, the stream it
// plays through, whether a module is loaded and playing, the last order
// rendered, the volume and the last error. Everything the audio thread reads
// is guarded by the audio lock.
#include "platform/plat_music.h"

#include "platform/plat_audio_stream.h"

#include <xmp.h>

#include <cstring>

namespace {

// ctx doubles as the sign of being initialised. pending points into libxmp's own frame buffer, so
// it is good only until the next frame is played or the player ends.
struct MusicState {
  xmp_context ctx;
  int stream;
  bool loaded;
  bool playing;        // started and not stopped; the render ends it at the song's end
  uint32_t position;   // the order last rendered
  uint32_t length;     // orders
  uint32_t volume;
  int error;
  // The part of the last rendered frame not yet handed to the stream.
  const int16_t* pending;
  int pending_frames;
};

MusicState mus = {nullptr, -1, false, false, 0, 0, 100, BASSMOD_OK, nullptr, 0};

// Returns 0 so that a caller can record the error and fail in one statement.
char fail(int code) {
  mus.error = code;
  return 0;
}

// Audio thread, audio lock held.
int render(void*, int16_t* out, int frames) {
  if (!mus.loaded || !mus.playing) return 0;
  int done = 0;
  while (done < frames) {
    if (mus.pending_frames == 0) {
      if (xmp_play_frame(mus.ctx) != 0) break;
      xmp_frame_info fi;
      xmp_get_frame_info(mus.ctx, &fi);
      // Leaves before the frame is copied, so the first tick of the repeat is not heard.
      if (fi.loop_count > 0) break;  // the song came round to its start: it has ended
      mus.position = static_cast<uint32_t>(fi.pos);
      mus.pending = static_cast<const int16_t*>(fi.buffer);
      // Bytes to frames: two 16-bit channels make 4 bytes, so 3528 bytes are 882 frames.
      mus.pending_frames = fi.buffer_size / 4;
      if (mus.pending_frames == 0) continue;
    }
    int n = frames - done < mus.pending_frames ? frames - done : mus.pending_frames;
    std::memcpy(out + done * 2, mus.pending, static_cast<size_t>(n) * 4);
    mus.pending += n * 2;
    mus.pending_frames -= n;
    done += n;
  }
  // A short count marks the end of the song; later calls then return 0 at once.
  if (done < frames) mus.playing = false;
  return done;
}

// The caller holds the audio lock. The position is kept, so after a stop it can still be read and
// handed to BASSMOD_MusicPlayEx.
void stop_locked() {
  if (mus.loaded && mus.playing) xmp_stop_module(mus.ctx);
  mus.playing = false;
  mus.pending_frames = 0;
}

// The caller holds the audio lock. Undoes a load in reverse, player before module, and does no
// harm when nothing is loaded.
void free_locked() {
  stop_locked();
  if (mus.loaded) {
    xmp_end_player(mus.ctx);
    xmp_release_module(mus.ctx);
  }
  mus.loaded = false;
  mus.position = mus.length = 0;
}

}  // namespace

char BASSMOD_Init(int, uint32_t, uint32_t) {
  if (mus.ctx) return fail(BASSMOD_ERROR_ALREADY);
  xmp_context ctx = xmp_create_context();
  if (!ctx) return fail(BASSMOD_ERROR_MEMORY);
  mus.ctx = ctx;
  mus.stream = PlatAudioStreamOpen(render, nullptr);
  if (mus.stream < 0) {
    xmp_free_context(ctx);
    // Cleared again so that a later call can retry instead of failing as already initialised.
    mus.ctx = nullptr;
    return fail(BASSMOD_ERROR_DEVICE);
  }
  mus.volume = 100;
  PlatAudioStreamSetGain(mus.stream, 1.0f);
  mus.error = BASSMOD_OK;
  return 1;
}

int BASSMOD_ErrorGetCode() { return mus.error; }

char BASSMOD_MusicLoad(char mem, const void* file, uint32_t offset, uint32_t length, uint32_t) {
  if (!mus.ctx) return fail(BASSMOD_ERROR_INIT);
  if (!file) return fail(BASSMOD_ERROR_FILEOPEN);
  PlatAudioStreamStop(mus.stream);
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  // The old module is gone even if the new one then fails to load.
  free_locked();
  int r;
  if (mem) {
    r = xmp_load_module_from_memory(mus.ctx, static_cast<const char*>(file) + offset, static_cast<long>(length));
  } else {
    r = xmp_load_module(mus.ctx, static_cast<const char*>(file));
  }
  // libxmp returns its error codes negated. Whatever is not a format error is reported as a file
  // that could not be read.
  if (r != 0) return fail(r == -XMP_ERROR_FORMAT ? BASSMOD_ERROR_FORMAT : BASSMOD_ERROR_FILEOPEN);
  xmp_module_info mi;
  xmp_get_module_info(mus.ctx, &mi);
  if (xmp_start_player(mus.ctx, PLAT_AUDIO_RATE, 0) != 0) {
    // loaded is still false here, so free_locked would not release this module later.
    xmp_release_module(mus.ctx);
    return fail(BASSMOD_ERROR_MEMORY);
  }
  mus.loaded = true;
  mus.length = static_cast<uint32_t>(mi.mod->len);
  mus.position = 0;
  mus.error = BASSMOD_OK;
  return 1;
}

char BASSMOD_MusicPlayEx(uint32_t pos, int, char) {
  {
    std::lock_guard<std::mutex> hold(PlatAudioLock());
    if (!mus.ctx) return fail(BASSMOD_ERROR_INIT);
    if (!mus.loaded) return fail(BASSMOD_ERROR_NOMUSIC);
    // Orders count from 0: a song of 20 orders accepts 0 to 19.
    if (pos >= mus.length) return fail(BASSMOD_ERROR_POSITION);
    // A fresh start at the order: channels, tempo and loop count from the top.
    xmp_end_player(mus.ctx);
    if (xmp_start_player(mus.ctx, PLAT_AUDIO_RATE, 0) != 0) return fail(BASSMOD_ERROR_MEMORY);
    // A new player already stands at order 0, so only other orders need a jump.
    if (pos > 0 && xmp_set_position(mus.ctx, static_cast<int>(pos)) < 0) return fail(BASSMOD_ERROR_POSITION);
    mus.playing = true;
    // Set at once, so the position reads correctly before the first frame is rendered.
    mus.position = pos;
    // Samples left from before the restart would otherwise be played first, out of a buffer that
    // is no longer current.
    mus.pending_frames = 0;
  }
  // Comes after playing is set: a render before that would return 0 frames, as at a song's end.
  PlatAudioStreamStart(mus.stream);
  mus.error = BASSMOD_OK;
  return 1;
}

uint32_t BASSMOD_MusicGetPosition() {
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  return mus.loaded ? mus.position : 0;
}

uint32_t BASSMOD_MusicGetLength(char) {
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  return mus.loaded ? mus.length : 0;
}

uint32_t BASSMOD_MusicIsActive() {
  if (!mus.ctx) return 0;
  // Asks the stream instead of the playing flag, so no lock is taken here.
  return PlatAudioStreamActive(mus.stream) ? 1 : 0;
}

char BASSMOD_MusicStop() {
  if (!mus.ctx) return fail(BASSMOD_ERROR_INIT);
  PlatAudioStreamStop(mus.stream);
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  if (!mus.loaded) return fail(BASSMOD_ERROR_NOMUSIC);
  stop_locked();
  return 1;
}

void BASSMOD_MusicFree() {
  if (!mus.ctx) return;
  PlatAudioStreamStop(mus.stream);
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  free_locked();
}

char BASSMOD_SetVolume(uint32_t volume) {
  if (!mus.ctx) return fail(BASSMOD_ERROR_INIT);
  // Larger values count as full volume: 150 becomes 100, a gain of 1.0, while 40 gives 0.4.
  if (volume > 100) volume = 100;
  mus.volume = volume;
  PlatAudioStreamSetGain(mus.stream, static_cast<float>(volume) / 100.0f);
  return 1;
}

void BASSMOD_Free() {
  if (!mus.ctx) return;
  PlatAudioStreamStop(mus.stream);
  {
    std::lock_guard<std::mutex> hold(PlatAudioLock());
    free_locked();
  }
  // The stream closes before the context is freed, because its render callback uses that context.
  PlatAudioStreamClose(mus.stream);
  xmp_free_context(mus.ctx);
  mus.ctx = nullptr;
  mus.stream = -1;
}

int PlatMusicRenderManually(int16_t* out, int frames) { return PlatAudioStreamRenderManually(mus.stream, out, frames); }

uint64_t PlatMusicFramesRendered() { return PlatAudioStreamFramesRendered(mus.stream); }
