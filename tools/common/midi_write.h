// Standard MIDI file writer (format 1, ticks per quarter note) for the jingle
// generator and the tests. No state.
#pragma once

#include <cstdint>
#include <vector>

struct MidiEvent {
  uint32_t tick;              // absolute
  std::vector<uint8_t> data;  // status byte and data bytes, or FF type len... for a meta event
};

struct MidiTrack {
  std::vector<MidiEvent> events;  // in any order; sorted by tick (stable) when written
  // Helpers that add events.
  void Tempo(uint32_t tick, uint32_t us_per_quarter);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int control, int value);
  // A note from tick for len ticks.
  void Note(uint32_t tick, uint32_t len, int channel, int key, int velocity);
};

// The file's bytes; every track gets its end-of-track event after its last event.
std::vector<uint8_t> MidiEncode(const std::vector<MidiTrack>& tracks, int ticks_per_quarter);
