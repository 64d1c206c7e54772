// MIDI file encoder. No state.
#include "tools/common/midi_write.h"

#include <algorithm>

namespace {

void put_be(std::vector<uint8_t>& o, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; i--) o.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// Collects seven-bit groups from the low end into buf, then emits them backwards, so that the last
// byte alone has its top bit clear: 200 gives 0x48 then 0x81 and is written as 81 48. Five bytes
// are enough for 32 bits.
void put_varlen(std::vector<uint8_t>& o, uint32_t v) {
  uint8_t buf[5];
  int n = 0;
  buf[n++] = static_cast<uint8_t>(v & 0x7F);
  while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
  while (n-- > 0) o.push_back(buf[n]);
}

}  // namespace

void MidiTrack::Tempo(uint32_t tick, uint32_t us) {
  // Three bytes, high first, so the value must fit in 24 bits: 500000 becomes 07 A1 20.
  events.push_back({tick, {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8),
                           static_cast<uint8_t>(us)}});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
  events.push_back({tick, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
}

void MidiTrack::Control(uint32_t tick, int channel, int control, int value) {
  events.push_back(
      {tick, {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(control), static_cast<uint8_t>(value)}});
}

void MidiTrack::Note(uint32_t tick, uint32_t len, int channel, int key, int velocity) {
  events.push_back(
      {tick, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}});
  events.push_back({tick + len, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0}});
}

std::vector<uint8_t> MidiEncode(const std::vector<MidiTrack>& tracks, int ticks_per_quarter) {
  std::vector<uint8_t> o = {'M', 'T', 'h', 'd'};
  put_be(o, 6, 4);
  put_be(o, 1, 2);
  put_be(o, static_cast<uint32_t>(tracks.size()), 2);
  put_be(o, static_cast<uint32_t>(ticks_per_quarter), 2);
  for (const MidiTrack& t : tracks) {
    std::vector<MidiEvent> ev = t.events;
    // Note-offs before note-ons at the same tick, so repeated notes do not cut each other.
    std::stable_sort(ev.begin(), ev.end(), [](const MidiEvent& a, const MidiEvent& b) {
      if (a.tick != b.tick) return a.tick < b.tick;
      // Two note-offs compare as equal and keep their order of insertion; the second test keeps
      // the ordering strict. An event must hold at least one byte, since data[0] is read here.
      return (a.data[0] & 0xF0) == 0x80 && (b.data[0] & 0xF0) != 0x80;
    });
    std::vector<uint8_t> d;
    uint32_t now = 0;
    for (const MidiEvent& e : ev) {
      // The sort keeps this unsigned difference from wrapping; now restarts at 0 for each track.
      put_varlen(d, e.tick - now);
      now = e.tick;
      d.insert(d.end(), e.data.begin(), e.data.end());
    }
    put_varlen(d, 0);
    d.push_back(0xFF);
    d.push_back(0x2F);
    d.push_back(0x00);
    o.push_back('M');
    o.push_back('T');
    o.push_back('r');
    o.push_back('k');
    // The length precedes the body, which is why the events are gathered in d first.
    put_be(o, static_cast<uint32_t>(d.size()), 4);
    o.insert(o.end(), d.begin(), d.end());
  }
  return o;
}
