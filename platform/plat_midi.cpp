// FluidSynth players over the audio thread. State: the synthesiser, its
// settings and SoundFont, its stream, and the players on it.
#include "platform/plat_midi.h"

#include "platform/plat_audio_stream.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// A load fills it and an optional marker rewrites it. A player reads the bytes only in
// PlatMidiPlayerPreroll, so the marker must be added before that call.
struct PlatMidiSequence {
  std::vector<uint8_t> file;  // the file as read, then with the marker
  bool loaded = false;
  long marker_tick = -1;
  int division = 0;
};

// Its address is the user data of the FluidSynth callback, so it must outlive the FluidSynth
// player. The callback fields and both flags are shared with the audio thread and change under the
// audio lock.
struct PlatMidiPlayer {
  fluid_player_t* player = nullptr;
  PlatMidiSequence* seq = nullptr;
  PlatMidiEndCallback cb = nullptr;
  void* user = nullptr;
  // Stays set after a stop: the shared stream keeps running until the last player is disposed of.
  bool started = false;
  // Lets the marker and the render's end check share one signal per start.
  bool end_signalled = false;
};

namespace {

// The marker's text: a text meta event that no file of ours carries.
const char kMarker[] = "quillmere:end-of-track";

struct MidiState {
  fluid_settings_t* settings;
  fluid_synth_t* synth;
  int stream;
  std::vector<PlatMidiPlayer*> players;
};

MidiState midi = {nullptr, nullptr, -1, {}};

// Reads n bytes, at most 4, high byte first: 01 E0 gives 480. The caller checks that they exist.
uint32_t be(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; i++) v = (v << 8) | p[i];
  return v;
}

// Reads a MIDI variable-length number: seven bits a byte, the high bit meaning that more follow.
// 81 48 gives 1 * 128 + 72 = 200. It fails at end or when a fourth byte still asks for more; at
// has moved even then.
bool read_varlen(const std::vector<uint8_t>& d, size_t& at, size_t end, uint32_t& out) {
  out = 0;
  for (int i = 0; i < 4; i++) {
    if (at >= end) return false;
    uint8_t b = d[at++];
    out = (out << 7) | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// The inverse of read_varlen. The groups are collected low end first and written out backwards:
// 200 is stored as 48, 81 and leaves as 81 48. Zero still yields one byte.
void put_varlen(std::vector<uint8_t>& o, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = static_cast<uint8_t>(v & 0x7F);
  while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n-- > 0) o.push_back(buf[n]);
}

// Positions are offsets into the file's bytes, with start just past the 8-byte chunk header. They
// hold only until the file is replaced.
struct TrackScan {
  size_t start, end;        // the track's data
  bool ok;
  long last_tick;           // of the last event other than the end of track; -1 none
  size_t end_of_track_at;   // where its end-of-track event (with its delta) begins
};

// Walks one track's events, checking every length against the data.
TrackScan scan_track(const std::vector<uint8_t>& d, size_t start, size_t end) {
  TrackScan t{start, end, false, -1, end};
  size_t at = start;
  uint32_t tick = 0;
  uint8_t running = 0;
  while (at < end) {
    // Remembered before the delta is read, so that cutting the track here removes the end-of-track
    // event whole.
    size_t event_at = at;
    uint32_t delta;
    if (!read_varlen(d, at, end, delta) || at >= end) return t;
    tick += delta;
    uint8_t b = d[at];
    if (b == 0xFF) {
      if (at + 2 > end) return t;
      uint8_t type = d[at + 1];
      at += 2;
      uint32_t len;
      // Compared with the bytes left instead of adding len to at, so a huge length cannot wrap
      // around.
      if (!read_varlen(d, at, end, len) || len > end - at) return t;
      at += len;
      // Meta and system exclusive events cancel running status; a data byte straight after one is
      // refused.
      running = 0;
      // Returns before last_tick is updated, so the end of track's own delta does not count as
      // music.
      if (type == 0x2F) {
        t.end_of_track_at = event_at;
        t.ok = true;
        return t;
      }
    } else if (b == 0xF0 || b == 0xF7) {
      at++;
      uint32_t len;
      if (!read_varlen(d, at, end, len) || len > end - at) return t;
      at += len;
      running = 0;
    } else {
      // A byte below 0x80 is already the first data byte under the previous status, so at stays on
      // it.
      if (b & 0x80) {
        running = b;
        at++;
      } else if (!running) {
        return t;
      }
      // Program change (Cx) and channel pressure (Dx) carry one data byte, the other channel
      // messages two.
      int n = ((running & 0xF0) == 0xC0 || (running & 0xF0) == 0xD0) ? 1 : 2;
      if (at + static_cast<size_t>(n) > end) return t;
      at += static_cast<size_t>(n);
    }
    t.last_tick = tick;
  }
  return t;  // no end of track: refused
}

// The tracks of a checked file (start and end of each track's data).
bool tracks_of(const std::vector<uint8_t>& d, std::vector<TrackScan>& out, int* division) {
  if (d.size() < 14 || std::memcmp(d.data(), "MThd", 4) != 0 || be(&d[4], 4) < 6) return false;
  uint32_t hlen = be(&d[4], 4);
  uint32_t format = be(&d[8], 2), ntrks = be(&d[10], 2);
  *division = static_cast<int>(be(&d[12], 2));
  // A set high bit in the division means SMPTE time instead of ticks per quarter note, on which
  // beats could not be counted.
  if (format > 1 || ntrks == 0 || (*division & 0x8000) || *division == 0) return false;
  // The header may be longer than its usual 6 bytes, so its stated length locates the first chunk.
  size_t at = 8 + static_cast<size_t>(hlen);
  out.clear();
  while (out.size() < ntrks) {
    if (at + 8 > d.size()) return false;
    uint32_t len = be(&d[at + 4], 4);
    if (len > d.size() - at - 8) return false;
    // Chunks of another type are stepped over and do not count towards ntrks.
    if (std::memcmp(&d[at], "MTrk", 4) == 0) {
      TrackScan t = scan_track(d, at + 8, at + 8 + len);
      if (!t.ok) return false;
      out.push_back(t);
    }
    at += 8 + len;
  }
  return true;
}

bool is_marker(fluid_midi_event_t* ev) {
  if (fluid_midi_event_get_type(ev) != 0x01) return false;  // text meta event
  void* data = nullptr;
  int size = 0;
  if (fluid_midi_event_get_text(ev, &data, &size) != FLUID_OK || !data) return false;
  // Compares by length, since the text need not be terminated. Longer text that begins with the
  // marker matches too.
  return size >= static_cast<int>(sizeof kMarker - 1) && std::memcmp(data, kMarker, sizeof kMarker - 1) == 0;
}

// Audio thread, audio lock held.
int playback(void* data, fluid_midi_event_t* ev) {
  PlatMidiPlayer* p = static_cast<PlatMidiPlayer*>(data);
  if (is_marker(ev)) {
    // Without a callback the flag stays clear, so one set later can still be told by render once
    // the player is done.
    if (!p->end_signalled && p->cb) {
      p->end_signalled = true;
      // The lock is a plain mutex: a callback that starts, stops or disposes of a player from here
      // would deadlock.
      p->cb(p->user);
    }
    return FLUID_OK;
  }
  return fluid_synth_handle_midi_event(midi.synth, ev);
}

// Audio thread, audio lock held.
int render(void*, int16_t* out, int frames) {
  if (!midi.synth) return 0;
  // Both channels go into one interleaved buffer: left from index 0, right from index 1, each in
  // steps of 2. This call also advances the players and so may run playback.
  fluid_synth_write_s16(midi.synth, frames, out, 0, 2, out, 1, 2);
  // A sequence without a marker ends when its player is done.
  for (PlatMidiPlayer* p : midi.players) {
    if (p->started && !p->end_signalled && p->cb && fluid_player_get_status(p->player) == FLUID_PLAYER_DONE) {
      p->end_signalled = true;
      p->cb(p->user);
    }
  }
  return frames;
}

void quiet_log(int, const char*, void*) {}

// Does its work once; while the synthesiser exists, a later soundfont is ignored. Each failure
// puts the pointers back to null, so the next call starts afresh.
bool start_synth(const char* soundfont) {
  if (midi.synth) return true;
  // Set before anything else is created, so that start-up messages are silenced too.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, quiet_log, nullptr);
  midi.settings = new_fluid_settings();
  if (!midi.settings) return false;
  fluid_settings_setnum(midi.settings, "synth.sample-rate", PLAT_AUDIO_RATE);
  // With the system timer instead, events would arrive from another thread without the audio lock.
  fluid_settings_setstr(midi.settings, "player.timing-source", "sample");
  fluid_settings_setint(midi.settings, "synth.cpu-cores", 1);
  fluid_settings_setnum(midi.settings, "synth.gain", 0.6);
  midi.synth = new_fluid_synth(midi.settings);
  if (!midi.synth || fluid_synth_sfload(midi.synth, soundfont, 1) == FLUID_FAILED) {
    // The synthesiser goes before the settings it was built on.
    if (midi.synth) delete_fluid_synth(midi.synth);
    delete_fluid_settings(midi.settings);
    midi.synth = nullptr;
    midi.settings = nullptr;
    return false;
  }
  midi.stream = PlatAudioStreamOpen(render, nullptr);
  if (midi.stream < 0) {
    delete_fluid_synth(midi.synth);
    delete_fluid_settings(midi.settings);
    midi.synth = nullptr;
    midi.settings = nullptr;
    return false;
  }
  return true;
}

}  // namespace

PlatMidiSequence* PlatMidiNewSequence() { return new PlatMidiSequence(); }

char PlatMidiSequenceLoadFile(PlatMidiSequence* seq, const char* path) {
  if (!seq || !path) return 0;
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  std::vector<uint8_t> d;
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Reading stops once past 16,777,216 bytes; the same test below then refuses the file.
    d.insert(d.end(), buf, buf + n);
    if (d.size() > (16u << 20)) break;  // no jingle is this long
  }
  std::fclose(f);
  std::vector<TrackScan> tracks;
  int division = 0;
  if (d.size() > (16u << 20) || !tracks_of(d, tracks, &division)) return 0;
  // Replaced only after every check, so a failed load leaves the earlier file and marker in place.
  seq->file = std::move(d);
  seq->division = division;
  seq->loaded = true;
  seq->marker_tick = -1;
  return 1;
}

// Rebuilds the last track with its end-of-track event replaced by the marker and a new end at the
// same tick. A second marker is refused until a file is loaded again.
int PlatMidiSequenceAddEndMarker(PlatMidiSequence* seq, int extra_beats) {
  if (!seq || !seq->loaded || seq->marker_tick >= 0 || extra_beats < 0) return 0;
  std::vector<TrackScan> tracks;
  int division = 0;
  if (!tracks_of(seq->file, tracks, &division)) return 0;
  const TrackScan& last = tracks.back();
  if (last.last_tick < 0) return -1;
  // With division 480, last event at tick 1920 and 2 extra beats, the marker falls at 2880. Its
  // delta is 960, written as 87 40.
  long marker = last.last_tick + static_cast<long>(extra_beats) * division;
  // The end-of-track event's own delta may already carry the track past its
  // last event: the marker's delta counts from the last event.
  std::vector<uint8_t> track(seq->file.begin() + static_cast<long>(last.start),
                             seq->file.begin() + static_cast<long>(last.end_of_track_at));
  put_varlen(track, static_cast<uint32_t>(marker - last.last_tick));
  track.push_back(0xFF);
  track.push_back(0x01);
  put_varlen(track, sizeof kMarker - 1);
  track.insert(track.end(), kMarker, kMarker + sizeof kMarker - 1);
  // Zero delta, then FF 2F 00: the track ends right on the marker.
  track.push_back(0x00);
  track.push_back(0xFF);
  track.push_back(0x2F);
  track.push_back(0x00);
  // Copies up to the old chunk header, 8 bytes before the data; the header is written anew because
  // the length has changed.
  std::vector<uint8_t> out(seq->file.begin(), seq->file.begin() + static_cast<long>(last.start - 8));
  out.push_back('M');
  out.push_back('T');
  out.push_back('r');
  out.push_back('k');
  uint32_t len = static_cast<uint32_t>(track.size());
  for (int i = 3; i >= 0; i--) out.push_back(static_cast<uint8_t>((len >> (8 * i)) & 0xFF));
  out.insert(out.end(), track.begin(), track.end());
  // Keeps whatever followed the last track.
  out.insert(out.end(), seq->file.begin() + static_cast<long>(last.end), seq->file.end());
  seq->file = std::move(out);
  seq->marker_tick = marker;
  return 1;
}

long PlatMidiSequenceMarkerTick(const PlatMidiSequence* seq) { return seq ? seq->marker_tick : -1; }

void PlatMidiDisposeSequence(PlatMidiSequence* seq) { delete seq; }

PlatMidiPlayer* PlatMidiNewPlayer(const char* soundfont) {
  // The synthesiser is made before its stream opens, so nothing renders it yet.
  if (!start_synth(soundfont)) return nullptr;
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  fluid_player_t* fp = new_fluid_player(midi.synth);
  if (!fp) return nullptr;
  PlatMidiPlayer* p = new PlatMidiPlayer();
  p->player = fp;
  // Passing p ties the two lifetimes together: disposal deletes the FluidSynth player before p.
  fluid_player_set_playback_callback(fp, playback, p);
  midi.players.push_back(p);
  return p;
}

// Keeps only the pointer. The sequence must stay alive until PlatMidiPlayerPreroll has handed its
// bytes over.
char PlatMidiPlayerSetSequence(PlatMidiPlayer* player, PlatMidiSequence* seq) {
  if (!player || !seq || !seq->loaded) return 0;
  player->seq = seq;
  return 1;
}

char PlatMidiPlayerSetEndCallback(PlatMidiPlayer* player, PlatMidiEndCallback cb, void* user) {
  if (!player) return 0;
  // Function and user change under one lock, so the audio thread cannot pair a new function with
  // an old user.
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  player->cb = cb;
  player->user = user;
  return 1;
}

char PlatMidiPlayerPreroll(PlatMidiPlayer* player) {
  if (!player || !player->seq) return 0;
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  // FluidSynth takes its own copy of the bytes.
  return fluid_player_add_mem(player->player, player->seq->file.data(), player->seq->file.size()) == FLUID_OK ? 1 : 0;
}

char PlatMidiPlayerStart(PlatMidiPlayer* player) {
  if (!player) return 0;
  bool first;
  {
    std::lock_guard<std::mutex> hold(PlatAudioLock());
    if (fluid_player_play(player->player) != FLUID_OK) return 0;
    // Only other players are looked at, so starting a lone player again starts the stream again as
    // well.
    first = std::none_of(midi.players.begin(), midi.players.end(),
                         [&](PlatMidiPlayer* p) { return p != player && p->started; });
    player->started = true;
    // Cleared under the same lock as the play call, so render cannot look in between and a replay
    // signals its end again.
    player->end_signalled = false;
  }
  if (first) PlatAudioStreamStart(midi.stream);
  return 1;
}

// Silences only this player's sequence; the stream runs on for the others.
char PlatMidiPlayerStop(PlatMidiPlayer* player) {
  if (!player) return 0;
  std::lock_guard<std::mutex> hold(PlatAudioLock());
  fluid_player_stop(player->player);
  return 1;
}

void PlatMidiDisposePlayer(PlatMidiPlayer* player) {
  if (!player) return;
  bool none_left;
  {
    // Held from the stop to the erase, so render cannot walk over a freed player.
    std::lock_guard<std::mutex> hold(PlatAudioLock());
    fluid_player_stop(player->player);
    delete_fluid_player(player->player);
    midi.players.erase(std::remove(midi.players.begin(), midi.players.end(), player), midi.players.end());
    delete player;
    none_left = midi.players.empty();
    // Whatever the player left sounding stops with it.
    if (none_left && midi.synth) fluid_synth_system_reset(midi.synth);
  }
  if (none_left) PlatAudioStreamStop(midi.stream);
}

void PlatMidiShutdown() {
  while (!midi.players.empty()) PlatMidiDisposePlayer(midi.players.back());
  // Once the stream is closed nothing renders the synthesiser any more.
  if (midi.stream >= 0) PlatAudioStreamClose(midi.stream);
  // Together with the null pointers below, this lets a later PlatMidiNewPlayer build everything
  // again.
  midi.stream = -1;
  if (midi.synth) delete_fluid_synth(midi.synth);
  if (midi.settings) delete_fluid_settings(midi.settings);
  midi.synth = nullptr;
  midi.settings = nullptr;
}

int PlatMidiRenderManually(int16_t* out, int frames) { return PlatAudioStreamRenderManually(midi.stream, out, frames); }
