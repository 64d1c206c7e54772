// XM (extended module) writer: a song of patterns over channels, an order
// list, and instruments of one 16-bit sample each with a volume envelope.
// Notes are XM note numbers (1 = C-0, 49 = C-4, 97 = key off). No state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct XmCell {
  uint8_t note = 0;        // 0 none, 1..96, 97 key off
  uint8_t instrument = 0;  // 0 none, 1-based
  uint8_t volume = 0;      // volume column byte (0x10 + 0..64 sets the volume), 0 none
  uint8_t effect = 0;
  uint8_t param = 0;
};

struct XmPattern {
  int rows = 64;
  std::vector<XmCell> cells;  // rows x channels, row-major
};

struct XmEnvelopePoint {
  uint16_t tick;
  uint16_t value;  // 0..64
};

struct XmSample {
  std::string name;
  std::vector<int16_t> data;
  uint32_t loop_start = 0;   // in samples
  uint32_t loop_length = 0;  // in samples; 0: no loop
  uint8_t volume = 64;       // 0..64
  int8_t finetune = 0;       // 1/128 semitone
  uint8_t panning = 128;     // 0 left .. 255 right
  int8_t relative_note = 0;  // semitones
};

struct XmInstrument {
  std::string name;
  XmSample sample;
  std::vector<XmEnvelopePoint> volume_envelope;  // empty: none (at most 12 points)
  int sustain_point = -1;                        // index, -1 none
  uint16_t fadeout = 0;                          // volume lost per tick after key off, of 65536
  uint8_t vibrato_type = 0, vibrato_sweep = 0, vibrato_depth = 0, vibrato_rate = 0;
};

struct XmSong {
  std::string title;  // at most 20 characters are stored
  int channels = 8;
  int speed = 6;      // ticks per row
  int bpm = 125;
  int restart = 0;    // order to restart at
  std::vector<int> orders;
  std::vector<XmPattern> patterns;
  std::vector<XmInstrument> instruments;
};

// The file's bytes (linear frequency table).
std::vector<uint8_t> XmEncode(const XmSong& song);
// A sample that holds a tone of MIDI note base_midi at rate Hz: the relative
// note and finetune that make the XM note of the same MIDI note (midi - 11)
// sound at its true pitch.
void XmTuneSample(XmSample& s, double rate, double base_midi);
