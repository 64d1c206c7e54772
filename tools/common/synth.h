// Small sound-synthesis kit for the sound and music generators: a seeded
// random generator, envelopes, a biquad filter, a modal resonator bank and
// level helpers. Everything is deterministic for a given seed. No state beyond
// the objects themselves.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

constexpr double kSynthPi = 3.14159265358979323846;

// xorshift64* generator; the same seed gives the same numbers everywhere.
struct SynthRandom {
  uint64_t s;
  explicit SynthRandom(uint64_t seed) : s(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t Next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ull;
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double Signed() { return Unit() * 2.0 - 1.0; }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
};

// Transposed direct form II biquad (RBJ cookbook designs).
struct SynthBiquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  double Run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
  // f in Hz, q the quality; rate in Hz.
  static SynthBiquad LowPass(double f, double q, double rate);
  static SynthBiquad HighPass(double f, double q, double rate);
  static SynthBiquad BandPass(double f, double q, double rate);  // 0 dB peak gain
};

// One mode of a struck body: a decaying sinusoid driven by an exciter.
struct SynthMode {
  double freq;   // Hz
  double decay;  // seconds to fall by 60 dB
  double gain;
};

// Runs the exciter through a bank of two-pole resonators (one per mode) and
// sums them: the sound of a body struck by the exciter. rate in Hz.
std::vector<double> SynthModalBank(const std::vector<double>& exciter, const std::vector<SynthMode>& modes,
                                   double rate, size_t length);
// A noise burst of n samples under a raised-cosine window, low-passed at cutoff Hz.
std::vector<double> SynthNoiseBurst(SynthRandom& rnd, size_t n, double cutoff, double rate);
// Adds src into dst from sample offset at, scaled by gain (dst grows as needed).
void SynthMix(std::vector<double>& dst, const std::vector<double>& src, size_t at, double gain);
// Scales so that the largest magnitude is peak (0..1); silence stays silence.
void SynthNormalise(std::vector<double>& s, double peak);
// Fades in over in_n samples and out over out_n samples (raised cosine).
void SynthFadeEdges(std::vector<double>& s, size_t in_n, size_t out_n);
// Removes the mean and a slow drift (one-pole high pass at f Hz).
void SynthRemoveDc(std::vector<double>& s, double f, double rate);
// Cuts trailing samples below threshold (keeping a short tail of keep samples).
void SynthTrimTail(std::vector<double>& s, double threshold, size_t keep);
std::vector<float> SynthToFloat(const std::vector<double>& s);
