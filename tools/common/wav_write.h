// WAV writer for the sound and music generators and the tests: 16-bit PCM,
// mono or interleaved stereo, from float samples (clipped to -1..1). No state.
#pragma once

#include <cstdint>
#include <vector>

// channels 1 or 2; samples interleaved; rate in Hz.
std::vector<uint8_t> WavEncode16(const std::vector<float>& samples, int channels, int rate);
