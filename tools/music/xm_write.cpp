// XM encoder. No state.
#include "tools/music/xm_write.h"

#include <cmath>

namespace {

// Serialises an XmSong into the bytes of an XM module, appended in file order to one growing
// vector: header and order table, then the patterns, then each instrument with its sample. The put
// helpers write little-endian through a byte writer that keeps only the low eight bits, so a
// finetune of -28 goes out as 0xE4. Sizes that precede their data are either fixed, taken from a
// buffer packed first, or patched in afterwards.
void put8(std::vector<uint8_t>& o, int v) { o.push_back(static_cast<uint8_t>(v & 0xFF)); }
void put16(std::vector<uint8_t>& o, uint32_t v) {
  put8(o, static_cast<int>(v & 0xFF));
  put8(o, static_cast<int>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& o, uint32_t v) {
  put16(o, v & 0xFFFF);
  put16(o, v >> 16);
}
// Fills exactly n bytes, cutting longer text and padding shorter text with zeros, so the fields
// after it keep their offsets.
void put_text(std::vector<uint8_t>& o, const std::string& s, size_t n) {
  for (size_t i = 0; i < n; i++) put8(o, i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
}
void set32(std::vector<uint8_t>& o, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) o[at + static_cast<size_t>(i)] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// The mask's top bit marks a packed cell and the low five tell which fields follow, in this order.
// Zero fields are left out: note 49 with instrument 1 becomes 0x83, 49, 1, and an empty cell is
// just 0x80.
void pack_cell(std::vector<uint8_t>& o, const XmCell& c) {
  uint8_t mask = 0x80;
  if (c.note) mask |= 1;
  if (c.instrument) mask |= 2;
  if (c.volume) mask |= 4;
  if (c.effect) mask |= 8;
  if (c.param) mask |= 16;
  put8(o, mask);
  if (c.note) put8(o, c.note);
  if (c.instrument) put8(o, c.instrument);
  if (c.volume) put8(o, c.volume);
  if (c.effect) put8(o, c.effect);
  if (c.param) put8(o, c.param);
}

}  // namespace

// For 44100 Hz and MIDI 69, x is 28.78 - 9 = 19.78, giving relative note 20 and finetune -28.
void XmTuneSample(XmSample& s, double rate, double base_midi) {
  double x = 12.0 * std::log2(rate / 8363.0) - (base_midi - 60.0);
  int rel = static_cast<int>(std::lround(x));
  int fine = static_cast<int>(std::lround((x - rel) * 128.0));
  if (fine > 127) fine = 127;
  if (fine < -128) fine = -128;
  s.relative_note = static_cast<int8_t>(rel);
  s.finetune = static_cast<int8_t>(fine);
}

std::vector<uint8_t> XmEncode(const XmSong& song) {
  std::vector<uint8_t> o;
  put_text(o, "Extended Module: ", 17);
  put_text(o, song.title, 20);
  put8(o, 0x1A);
  put_text(o, "Quillmere tools", 20);
  put16(o, 0x0104);
  // Counted from this field itself: 4 + 8 x 2 + 256 bytes of order table.
  put32(o, 276);
  put16(o, static_cast<uint32_t>(song.orders.size()));
  put16(o, static_cast<uint32_t>(song.restart));
  put16(o, static_cast<uint32_t>(song.channels));
  put16(o, static_cast<uint32_t>(song.patterns.size()));
  put16(o, static_cast<uint32_t>(song.instruments.size()));
  put16(o, 1);  // linear frequencies
  put16(o, static_cast<uint32_t>(song.speed));
  put16(o, static_cast<uint32_t>(song.bpm));
  for (int i = 0; i < 256; i++) put8(o, i < static_cast<int>(song.orders.size()) ? song.orders[static_cast<size_t>(i)] : 0);

  for (const XmPattern& p : song.patterns) {
    std::vector<uint8_t> data;
    for (int r = 0; r < p.rows; r++)
      for (int c = 0; c < song.channels; c++) pack_cell(data, p.cells[static_cast<size_t>(r * song.channels + c)]);
    put32(o, 9);
    put8(o, 0);
    put16(o, static_cast<uint32_t>(p.rows));
    put16(o, static_cast<uint32_t>(data.size()));
    o.insert(o.end(), data.begin(), data.end());
  }

  for (const XmInstrument& in : song.instruments) {
    size_t start = o.size();
    put32(o, 0);  // size, set below
    put_text(o, in.name, 22);
    put8(o, 0);
    put16(o, 1);
    put32(o, 40);
    // Every note plays sample 0, the only one.
    for (int i = 0; i < 96; i++) put8(o, 0);
    for (size_t i = 0; i < 12; i++) {
      XmEnvelopePoint pt = i < in.volume_envelope.size() ? in.volume_envelope[i] : XmEnvelopePoint{0, 0};
      put16(o, pt.tick);
      put16(o, pt.value);
    }
    for (int i = 0; i < 48; i++) put8(o, 0);  // no panning envelope
    put8(o, static_cast<int>(in.volume_envelope.size()));
    put8(o, 0);
    put8(o, in.sustain_point < 0 ? 0 : in.sustain_point);
    put8(o, 0);
    put8(o, 0);
    put8(o, 0);
    put8(o, 0);
    put8(o, 0);
    // Bit 0 turns the envelope on and bit 1 its sustain point; without bit 1 the 0 written for a
    // sustain of -1 has no effect.
    int vtype = in.volume_envelope.empty() ? 0 : 1;
    if (!in.volume_envelope.empty() && in.sustain_point >= 0) vtype |= 2;
    put8(o, vtype);
    put8(o, 0);
    put8(o, in.vibrato_type);
    put8(o, in.vibrato_sweep);
    put8(o, in.vibrato_depth);
    put8(o, in.vibrato_rate);
    put16(o, in.fadeout);
    for (int i = 0; i < 22; i++) put8(o, 0);
    set32(o, start, static_cast<uint32_t>(o.size() - start));

    const XmSample& s = in.sample;
    // Lengths and loop bounds are stored in bytes, two per sample.
    put32(o, static_cast<uint32_t>(s.data.size() * 2));
    put32(o, s.loop_start * 2);
    put32(o, s.loop_length * 2);
    put8(o, s.volume);
    put8(o, s.finetune);
    put8(o, 0x10 | (s.loop_length ? 1 : 0));
    put8(o, s.panning);
    put8(o, s.relative_note);
    put8(o, 0);
    put_text(o, s.name, 22);
    // Samples are stored as differences: 100, 300, 250 become 100, 200, -50. Large jumps wrap at
    // 16 bits and wrap back when summed.
    int16_t prev = 0;
    for (int16_t v : s.data) {
      put16(o, static_cast<uint16_t>(static_cast<int16_t>(v - prev)));
      prev = v;
    }
  }
  return o;
}
