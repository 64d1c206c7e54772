// Test helper: level figures of rendered 16-bit stereo audio.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

struct AudioLevels {
  double rms_db = -200;      // whole signal, dB below full scale
  int peak = 0;              // largest magnitude
  long clipped = 0;          // samples at full scale
  double quietest_window_db = 0;  // RMS of the quietest window, dB
};

// window in frames (0: no windows).
inline AudioLevels AudioMeasure(const std::vector<int16_t>& s, size_t window_frames) {
  AudioLevels l;
  double sum = 0;
  for (int16_t v : s) {
    sum += static_cast<double>(v) * v;
    int a = std::abs(static_cast<int>(v));
    if (a > l.peak) l.peak = a;
    if (a >= 32767) l.clipped++;
  }
  auto db = [](double mean_square) { return mean_square > 0 ? 10 * std::log10(mean_square / (32768.0 * 32768.0)) : -200.0; };
  l.rms_db = s.empty() ? -200 : db(sum / static_cast<double>(s.size()));
  size_t w = window_frames * 2;
  if (w > 0 && s.size() >= w) {
    double lowest = 1e30;
    for (size_t at = 0; at + w <= s.size(); at += w) {
      double ws = 0;
      for (size_t i = at; i < at + w; i++) ws += static_cast<double>(s[i]) * s[i];
      lowest = std::min(lowest, ws / static_cast<double>(w));
    }
    l.quietest_window_db = db(lowest);
  }
  return l;
}
