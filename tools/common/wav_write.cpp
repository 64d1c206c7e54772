// WAV encoder. No state.
#include "tools/common/wav_write.h"

#include <cmath>

namespace {

// Writes the low byte first, as WAV needs on any host. Bits of v above the lowest 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void tag(std::vector<uint8_t>& out, const char* t) {
  for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(t[i]));
}

}  // namespace

std::vector<uint8_t> WavEncode16(const std::vector<float>& samples, int channels, int rate) {
  std::vector<uint8_t> out;
  // The size counts samples of all channels together, so stereo needs no further factor here.
  uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  tag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  put32(out, 36 + data_bytes);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<uint32_t>(channels));
  put32(out, static_cast<uint32_t>(rate));
  put32(out, static_cast<uint32_t>(rate * channels * 2));
  put16(out, static_cast<uint32_t>(channels * 2));
  put16(out, 16);
  tag(out, "data");
  put32(out, data_bytes);
  for (float s : samples) {
    // Clipping comes before the conversion, so v stays within -32767 to 32767 and fits 16 bits.
    float c = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    int v = static_cast<int>(std::lround(c * 32767.0f));
    put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}
