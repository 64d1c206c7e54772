// Synthesis kit. No state.
#include "tools/common/synth.h"

#include <algorithm>

namespace {

// Builds and shapes sounds as vectors of double samples: filters, ringing modes and noise bursts
// make the material, and the other functions mix, level, fade and trim it. The filter designs
// compute raw coefficients and pass them through make, which divides by a0 so that the leading
// feedback term is 1. Mixing and finishing work in place.
SynthBiquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
  SynthBiquad f;
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = a1 / a0;
  f.a2 = a2 / a0;
  return f;
}

}  // namespace

// Gain is 1 at zero frequency: the b terms and the a terms both sum to 2 - 2c. Needs q above 0 and
// f below half the rate.
SynthBiquad SynthBiquad::LowPass(double f, double q, double rate) {
  double w = 2 * kSynthPi * f / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

SynthBiquad SynthBiquad::HighPass(double f, double q, double rate) {
  double w = 2 * kSynthPi * f / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The b terms are scaled by alpha so that the gain peaks at 1 at f, whatever q is.
SynthBiquad SynthBiquad::BandPass(double f, double q, double rate) {
  double w = 2 * kSynthPi * f / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

std::vector<double> SynthModalBank(const std::vector<double>& exciter, const std::vector<SynthMode>& modes,
                                   double rate, size_t length) {
  std::vector<double> out(length, 0.0);
  for (const SynthMode& m : modes) {
    if (m.freq <= 0 || m.freq >= rate * 0.45) continue;
    // Pole radius from the 60 dB decay time; the resonator's gain is
    // normalised so that an impulse gives a sinusoid of amplitude ~gain.
    double r = std::pow(10.0, -3.0 / (m.decay * rate));
    double w = 2 * kSynthPi * m.freq / rate;
    double a1 = -2 * r * std::cos(w), a2 = r * r;
    double norm = std::sin(w);
    // Fresh state per mode, so the modes ring independently and just add up.
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < length; i++) {
      // Past the end of the exciter the input is silence and the modes ring on.
      double x = i < exciter.size() ? exciter[i] : 0.0;
      double y = norm * x - a1 * y1 - a2 * y2;
      y2 = y1;
      y1 = y;
      out[i] += m.gain * y;
    }
  }
  return out;
}

std::vector<double> SynthNoiseBurst(SynthRandom& rnd, size_t n, double cutoff, double rate) {
  std::vector<double> s(n);
  SynthBiquad lp = SynthBiquad::LowPass(cutoff, 0.707, rate);
  for (size_t i = 0; i < n; i++) {
    // The half-sample offset makes the window symmetric: for n = 4 it is 0.146, 0.854, 0.854,
    // 0.146.
    double win = 0.5 - 0.5 * std::cos(2 * kSynthPi * (static_cast<double>(i) + 0.5) / static_cast<double>(n));
    s[i] = lp.Run(rnd.Signed()) * win;
  }
  return s;
}

void SynthMix(std::vector<double>& dst, const std::vector<double>& src, size_t at, double gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); i++) dst[at + i] += gain * src[i];
}

void SynthNormalise(std::vector<double>& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::fabs(v));
  // Silence has no peak to scale by and stays unchanged.
  if (m <= 0) return;
  for (double& v : s) v *= peak / m;
}

void SynthFadeEdges(std::vector<double>& s, size_t in_n, size_t out_n) {
  size_t n = s.size();
  // With in_n = 4 the factors are 0, 0.146, 0.5 and 0.854. The fade out mirrors this, so the very
  // last sample becomes 0; where the two overlap, both apply.
  for (size_t i = 0; i < in_n && i < n; i++)
    s[i] *= 0.5 - 0.5 * std::cos(kSynthPi * static_cast<double>(i) / static_cast<double>(in_n));
  for (size_t i = 0; i < out_n && i < n; i++)
    s[n - 1 - i] *= 0.5 - 0.5 * std::cos(kSynthPi * static_cast<double>(i) / static_cast<double>(out_n));
}

void SynthRemoveDc(std::vector<double>& s, double f, double rate) {
  double a = std::exp(-2 * kSynthPi * f / rate);
  double x1 = 0, y1 = 0;
  for (double& v : s) {
    // Passes changes and lets a constant level decay by a per sample. x1 must take the input
    // before v is overwritten.
    double y = v - x1 + a * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

void SynthTrimTail(std::vector<double>& s, double threshold, size_t keep) {
  size_t last = 0;
  for (size_t i = 0; i < s.size(); i++)
    if (std::fabs(s[i]) >= threshold) last = i;
  // The kept length counts the last loud sample itself: last = 99 and keep = 50 give 149 samples.
  // If none reaches the threshold, the first keep samples remain.
  size_t len = std::min(s.size(), last + keep);
  s.resize(len);
}

std::vector<float> SynthToFloat(const std::vector<double>& s) {
  std::vector<float> out(s.size());
  for (size_t i = 0; i < s.size(); i++) out[i] = static_cast<float>(s[i]);
  return out;
}
