// Instrument synthesis. No state.
#include "tools/music/instruments.h"

#include <algorithm>
#include <cmath>

namespace {

// Equal temperament from A at 440 Hz: 60 gives about 261.6 Hz, 36 about 65.4 and 72 about 523.3.
double midi_hz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

std::vector<int16_t> to16(std::vector<double> s, double peak) {
  SynthNormalise(s, peak);
  std::vector<int16_t> out(s.size());
  // Clamping before the scaling keeps the result within ±32767, so the narrowing cast cannot
  // overflow.
  for (size_t i = 0; i < s.size(); i++) out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0));
  return out;
}

// A plain instrument around a sample (no envelope: the sample's own decay).
XmInstrument plain(const char* name, std::vector<double> s, double rate, double base_midi, uint8_t pan) {
  // base_midi must be the pitch at which the samples were synthesised, as XmTuneSample gets it
  // together with the rate.
  XmInstrument in;
  in.name = name;
  in.sample.name = name;
  // Has to happen before the next step, which moves s away.
  SynthFadeEdges(s, 4, std::min<size_t>(s.size() / 8, 400));
  in.sample.data = to16(std::move(s), 0.9);
  in.sample.panning = pan;
  XmTuneSample(in.sample, rate, base_midi);
  // Key off releases quickly instead of cutting.
  in.volume_envelope = {{0, 64}, {1, 64}};
  in.sustain_point = 1;
  in.fadeout = 2400;
  return in;
}

// A looped instrument: attack ticks up, sustain, release by fadeout after key off.
XmInstrument looped(const char* name, std::vector<double> s, double rate, double base_midi, uint8_t pan,
                    uint16_t attack_ticks, uint16_t fadeout) {
  XmInstrument in;
  in.name = name;
  in.sample.name = name;
  // The edges are not faded here, unlike in plain: the whole sample is the loop, and a fade would
  // be heard as a dip on every pass. The caller must supply data whose end meets its start.
  in.sample.data = to16(std::move(s), 0.9);
  in.sample.loop_start = 0;
  in.sample.loop_length = static_cast<uint32_t>(in.sample.data.size());
  in.sample.panning = pan;
  XmTuneSample(in.sample, rate, base_midi);
  // With 18 attack ticks the points fall at ticks 0, 18 and 58: up to full volume, then down to
  // 52, where the note is held.
  in.volume_envelope = {{0, 0}, {attack_ticks, 64}, {static_cast<uint16_t>(attack_ticks + 40), 52}};
  in.sustain_point = 2;
  in.fadeout = fadeout;
  return in;
}

// Struck or plucked tones from decaying partials: ratio, level, decay seconds.
struct Partial {
  double ratio, level, decay;
};

std::vector<double> additive_decay(double f0, const std::vector<Partial>& parts, double seconds, double rate,
                                   double attack_s) {
  size_t n = static_cast<size_t>(seconds * rate);
  std::vector<double> s(n, 0.0);
  for (const Partial& p : parts) {
    double f = f0 * p.ratio;
    // Partials close to half the sample rate are skipped because they would alias; at 32000 Hz the
    // limit is 14400 Hz.
    if (f >= rate * 0.45) continue;
    double w = 2 * kSynthPi * f / rate;
    // exp(-6.9) is about 0.001, so decay is the time in seconds in which a partial falls by 60 dB.
    // It must be above zero.
    double k = 6.9 / (p.decay * rate);
    for (size_t i = 0; i < n; i++) s[i] += p.level * std::exp(-k * static_cast<double>(i)) * std::sin(w * static_cast<double>(i));
  }
  size_t a = static_cast<size_t>(attack_s * rate);
  // A short linear rise softens the start. When the attack is under one sample, a is 0 and the
  // loop does not run, so nothing divides by zero.
  for (size_t i = 0; i < a && i < n; i++) s[i] *= static_cast<double>(i) / static_cast<double>(a);
  return s;
}

// A seamless loop of length n at rate: partials snapped to whole cycles per loop.
std::vector<double> additive_loop(double f0, const std::vector<std::pair<double, double>>& parts,
                                  const std::vector<double>& detunes_hz, size_t n, double rate, SynthRandom& rnd) {
  std::vector<double> s(n, 0.0);
  // The lowest frequency that fits the loop exactly once, and so the spacing of all the others: 1
  // Hz for a loop of one second, 2 Hz for half a second.
  double bin = rate / static_cast<double>(n);
  for (double det : detunes_hz) {
    for (const auto& [ratio, level] : parts) {
      double f = f0 * ratio + det * ratio;
      if (f >= rate * 0.45) continue;
      // Whole cycles make the end of the loop meet its start. With 1 Hz spacing, 261.63 Hz detuned
      // by -0.9, 0 and 1.1 lands on 261, 262 and 263 Hz, so the copies still beat against each
      // other. Detunes finer than the spacing can merge.
      double cycles = std::round(f / bin);
      double w = 2 * kSynthPi * cycles / static_cast<double>(n);
      // Random phases keep the peaks of the partials from piling up at one point of the loop.
      double ph = rnd.Unit() * 2 * kSynthPi;
      for (size_t i = 0; i < n; i++) s[i] += level * std::sin(w * static_cast<double>(i) + ph);
    }
  }
  return s;
}

// A plucked string: a delay line is filled with noise and read round and round, each pass
// filtering it a little, so a harsh start settles into a decaying tone.
std::vector<double> karplus(double f0, double seconds, double rate, double damping, double brightness,
                            SynthRandom& rnd) {
  size_t n = static_cast<size_t>(seconds * rate);
  // Rarely a whole number: at 32000 Hz, MIDI 60 has a period of about 122.3 samples, split here
  // into 122 and a fraction.
  double period = rate / f0;
  size_t len = static_cast<size_t>(period);
  double frac = period - static_cast<double>(len);
  std::vector<double> line(len + 2);
  SynthBiquad lp = SynthBiquad::LowPass(brightness, 0.7, rate);
  // Filtering the noise sets how bright the pluck begins; brightness is the cutoff in Hz.
  for (double& v : line) v = lp.Run(rnd.Signed());
  std::vector<double> s(n);
  size_t idx = 0;
  double last = 0;
  // Delay line with averaging filter; a first-order all-pass keeps the pitch.
  double ap_c = (1 - frac) / (1 + frac), ap_x1 = 0, ap_y1 = 0;
  for (size_t i = 0; i < n; i++) {
    size_t j = (idx + 1) % line.size();
    // Averaging two neighbours wears down high partials faster than low ones. damping scales every
    // pass and must stay below 1 for the lowest to die away too; a low note makes fewer passes a
    // second and so rings longer.
    double avg = damping * 0.5 * (line[idx] + line[j]);
    // With this coefficient the all-pass delays low frequencies by about frac of a sample, which
    // whole steps through the line cannot do.
    double y = ap_c * avg + ap_x1 - ap_c * ap_y1;
    ap_x1 = avg;
    ap_y1 = y;
    // Read before the slot is overwritten with the filtered value for the next pass.
    s[i] = line[idx];
    line[idx] = y;
    idx = j;
    last = y;
  }
  (void)last;
  return s;
}

std::vector<double> noise(SynthRandom& rnd, size_t n) {
  std::vector<double> s(n);
  for (double& v : s) v = rnd.Signed();
  return s;
}

void shape(std::vector<double>& s, double rate, double attack_s, double decay_s) {
  for (size_t i = 0; i < s.size(); i++) {
    double t = static_cast<double>(i) / rate;
    // Without an attack the factor is 1, which also avoids dividing by zero.
    double a = attack_s > 0 ? std::min(1.0, t / attack_s) : 1.0;
    // The decay runs from the very start, during the attack as well, and reaches about a
    // thousandth after decay_s seconds.
    s[i] *= a * std::exp(-t * 6.9 / decay_s);
  }
}

// The filter is taken by value, so each call begins with the state it was given and leaves the
// caller's copy unchanged.
void filter(std::vector<double>& s, SynthBiquad f) {
  for (double& v : s) v = f.Run(v);
}

// A struck membrane: a sine whose pitch falls from base + drop Hz to base Hz
// (drop_rate and decay per second), seconds long.
std::vector<double> pitch_drop(double base, double drop, double drop_rate, double decay, double seconds, double rate) {
  size_t n = static_cast<size_t>(seconds * rate);
  std::vector<double> s(n);
  double ph = 0;
  for (size_t i = 0; i < n; i++) {
    double t = static_cast<double>(i) / rate;
    // The phase is summed sample by sample because the frequency changes; multiplying the current
    // frequency by t would bend the pitch wrongly. With base 45, drop 110 and rate 30, it starts
    // at 155 Hz and is near 50 Hz after 0.1 seconds.
    ph += 2 * kSynthPi * (base + drop * std::exp(-t * drop_rate)) / rate;
    s[i] = std::sin(ph) * std::exp(-t * decay);
  }
  return s;
}

XmInstrument drum(const char* name, std::vector<double> s, uint8_t pan) {
  // Based on MIDI 60, the note place_drums uses for its regular hits, so those play at the
  // recorded pitch.
  XmInstrument in = plain(name, std::move(s), 44100, 60, pan);
  // Undoes the envelope, sustain and release set by plain, so only the sample's own decay shapes a
  // hit.
  in.fadeout = 0;
  in.volume_envelope.clear();
  in.sustain_point = -1;
  return in;
}

}  // namespace

// Each case synthesises a sample at a base note and passes that same note on for tuning, so the
// two must change together: 36 for the basses, 72 for celeste and flute, 60 for the others. Noise
// and phases come from rnd, so the result for a seed also depends on the voices made before.
XmInstrument MakeInstrument(Voice v, SynthRandom& rnd) {
  const double R = 32000.0;  // melodic samples
  const double D = 44100.0;  // drums
  switch (v) {
    case Voice::kPiano: {
      double f0 = midi_hz(60);
      std::vector<Partial> parts;
      for (int k = 1; k <= 14; k++) {
        // Stretches the upper partials slightly sharp, as stiff strings do: the 14th sits at about
        // 14.54 times the fundamental.
        double stretch = std::sqrt(1.0 + 0.0004 * k * k);
        // Every seventh partial is weakened. Higher partials also die sooner: 2.6 seconds for the
        // first, about 0.6 for the eighth.
        parts.push_back({k * stretch, std::pow(k, -1.1) * (k % 7 == 0 ? 0.3 : 1.0), 2.6 / std::pow(k, 0.7)});
      }
      std::vector<double> s = additive_decay(f0, parts, 2.6, R, 0.002);
      std::vector<double> ham = SynthNoiseBurst(rnd, 120, 3000, R);
      SynthMix(s, ham, 0, 0.15);
      XmInstrument in = plain("Piano", s, R, 60, 128);
      in.fadeout = 1400;
      return in;
    }
    case Voice::kEPiano: {
      double f0 = midi_hz(60);
      size_t n = static_cast<size_t>(2.2 * R);
      std::vector<double> s(n);
      for (size_t i = 0; i < n; i++) {
        double t = static_cast<double>(i) / R;
        // The modulation depth falls from 1.8 towards 0.2, so the note starts bright and mellows.
        // The modulator runs at the note's own frequency, which keeps the overtones harmonic.
        double idx = 1.6 * std::exp(-t * 3.0) + 0.2;
        double body = std::sin(2 * kSynthPi * f0 * t + idx * std::sin(2 * kSynthPi * f0 * t));
        // A high ping at 14 times the fundamental, down to a tenth after about 0.2 seconds.
        double tine = 0.25 * std::exp(-t * 12.0) * std::sin(2 * kSynthPi * f0 * 14.0 * t);
        s[i] = (body + tine) * std::exp(-t * 1.6) * std::min(1.0, t / 0.003);
      }
      XmInstrument in = plain("Electric piano", s, R, 60, 128);
      in.fadeout = 1600;
      return in;
    }
    case Voice::kMarimba: {
      std::vector<double> s =
          additive_decay(midi_hz(60), {{1, 1, 0.9}, {3.93, 0.35, 0.25}, {9.2, 0.1, 0.08}}, 1.0, R, 0.001);
      SynthMix(s, SynthNoiseBurst(rnd, 40, 4000, R), 0, 0.1);
      return plain("Marimba", s, R, 60, 128);
    }
    case Voice::kCeleste: {
      double f0 = midi_hz(72);
      size_t n = static_cast<size_t>(1.6 * R);
      std::vector<double> s(n);
      for (size_t i = 0; i < n; i++) {
        double t = static_cast<double>(i) / R;
        // The modulator runs at 3.5 times the note, so the overtones are not all harmonic and
        // sound bell-like. They fade as this depth goes to zero, leaving nearly a sine.
        double idx = 1.2 * std::exp(-t * 5.0);
        s[i] = std::exp(-t * 2.8) * std::sin(2 * kSynthPi * f0 * t + idx * std::sin(2 * kSynthPi * f0 * 3.5 * t)) *
               std::min(1.0, t / 0.002);
      }
      return plain("Celeste", s, R, 72, 128);
    }
    case Voice::kPluck: {
      std::vector<double> s = karplus(midi_hz(60), 1.8, R, 0.996, 5000, rnd);
      // The averaging in karplus hardly weakens a constant offset left by the noise, so it is
      // filtered out here.
      filter(s, SynthBiquad::HighPass(80, 0.7, R));
      return plain("Nylon pluck", s, R, 60, 128);
    }
    case Voice::kStrings: {
      std::vector<std::pair<double, double>> parts;
      // Levels fall as 1/k, like a sawtooth, and are halved again above the eighth partial to
      // soften the top.
      for (int k = 1; k <= 16; k++) parts.push_back({static_cast<double>(k), std::pow(k, -1.0) * (k > 8 ? 0.5 : 1.0)});
      std::vector<double> s = additive_loop(midi_hz(60), parts, {-0.9, 0.0, 1.1}, static_cast<size_t>(R), R, rnd);
      filter(s, SynthBiquad::LowPass(3500, 0.6, R));
      // One pass of the filter leaves a start transient: use the loop twice, keep the second.
      std::vector<double> twice = s;
      twice.insert(twice.end(), s.begin(), s.end());
      filter(twice, SynthBiquad::LowPass(3500, 0.6, R));
      std::vector<double> loop(twice.begin() + static_cast<long>(s.size()), twice.end());
      return looped("Strings", loop, R, 60, 128, 18, 700);
    }
    case Voice::kWarmPad: {
      // The two detuned fundamentals round to 261 and 262 Hz, which gives one slow beat per pass
      // of the one-second loop.
      std::vector<double> s = additive_loop(midi_hz(60), {{1, 1.0}, {2, 0.35}, {3, 0.18}, {4, 0.08}, {5, 0.04}},
                                            {-0.6, 0.7}, static_cast<size_t>(R), R, rnd);
      return looped("Warm pad", s, R, 60, 128, 30, 500);
    }
    case Voice::kFlute: {
      // Half a second of loop spaces the partials 2 Hz apart, so the fundamental of 523.25 Hz
      // lands on 524.
      std::vector<double> s = additive_loop(midi_hz(72), {{1, 1.0}, {2, 0.22}, {3, 0.12}, {4, 0.03}}, {0.0},
                                            static_cast<size_t>(R / 2), R, rnd);
      std::vector<double> breath = noise(rnd, s.size());
      filter(breath, SynthBiquad::BandPass(midi_hz(72) * 2, 2.0, R));
      // Breath noise must loop too: fade it across the loop's seam.
      for (size_t i = 0; i < s.size(); i++) {
        // Zero at the start, 1 in the middle and nearly zero at the end, which also hides the
        // settling of the band-pass.
        double w = std::sin(kSynthPi * static_cast<double>(i) / static_cast<double>(s.size()));
        s[i] += 0.04 * breath[i] * w;
      }
      XmInstrument in = looped("Flute", s, R, 72, 128, 4, 1800);
      in.vibrato_type = 0;
      // The vibrato grows over this many ticks, so short notes stay almost steady.
      in.vibrato_sweep = 40;
      in.vibrato_depth = 3;
      in.vibrato_rate = 10;
      return in;
    }
    case Voice::kOrgan: {
      std::vector<double> s = additive_loop(midi_hz(60), {{0.5, 0.5}, {1, 1.0}, {2, 0.6}, {3, 0.3}, {4, 0.25}, {6, 0.1}},
                                            {0.0, 0.4}, static_cast<size_t>(R / 2), R, rnd);
      return looped("Organ", s, R, 60, 128, 2, 2200);
    }
    case Voice::kFingerBass: {
      std::vector<double> s = karplus(midi_hz(36), 1.8, R, 0.998, 1400, rnd);
      std::vector<double> sub = additive_decay(midi_hz(36), {{1, 0.6, 1.6}}, 1.8, R, 0.004);
      // The plain sine strengthens the fundamental under the string. It is mixed in before the two
      // filters, so they shape both layers together.
      SynthMix(s, sub, 0, 1.0);
      filter(s, SynthBiquad::LowPass(2200, 0.7, R));
      filter(s, SynthBiquad::HighPass(30, 0.7, R));
      XmInstrument in = plain("Finger bass", s, R, 36, 128);
      in.fadeout = 2000;
      return in;
    }
    case Voice::kUpright: {
      std::vector<double> s = additive_decay(midi_hz(36), {{1, 1.0, 1.2}, {2, 0.5, 0.6}, {3, 0.2, 0.3}, {4, 0.1, 0.2}},
                                             1.4, R, 0.006);
      SynthMix(s, SynthNoiseBurst(rnd, 200, 900, R), 0, 0.2);
      XmInstrument in = plain("Upright bass", s, R, 36, 128);
      in.fadeout = 2000;
      return in;
    }
    case Voice::kSynthBass: {
      double f0 = midi_hz(36);
      size_t n = static_cast<size_t>(1.2 * R);
      std::vector<double> s(n);
      double ph = 0;
      SynthBiquad lp;
      for (size_t i = 0; i < n; i++) {
        double t = static_cast<double>(i) / R;
        ph += f0 / R;
        // Keeps the phase between 0 and 1, so the sawtooth below runs from -1 to 1.
        ph -= std::floor(ph);
        double saw = 2 * ph - 1;
        // The cutoff sweeps from 2500 Hz towards 300 Hz in steps of 64 samples, or 2 ms. Each new
        // filter takes over the old one's state, since starting from zero would click. The step at
        // i = 0 sets up the filter before its first use.
        if (i % 64 == 0) lp = [&] {
          SynthBiquad f = SynthBiquad::LowPass(300 + 2200 * std::exp(-t * 9.0), 1.4, R);
          f.z1 = lp.z1;
          f.z2 = lp.z2;
          return f;
        }();
        s[i] = lp.Run(saw) * std::min(1.0, t / 0.004) * std::exp(-t * 1.2);
      }
      XmInstrument in = plain("Synth bass", s, R, 36, 128);
      in.fadeout = 3000;
      return in;
    }
    case Voice::kKick: {
      std::vector<double> s = pitch_drop(45, 110, 30, 9, 0.45, D);
      SynthMix(s, SynthNoiseBurst(rnd, 90, 3000, D), 0, 0.3);
      return drum("Kick", s, 128);
    }
    case Voice::kSnare: {
      size_t n = static_cast<size_t>(0.3 * D);
      std::vector<double> body = additive_decay(185, {{1, 1, 0.12}, {1.6, 0.5, 0.08}}, 0.3, D, 0.0005);
      std::vector<double> nz = noise(rnd, n);
      // Filtering comes before shaping, so the envelope acts on the noise that is actually heard.
      // The tonal body has its own, shorter decays.
      filter(nz, SynthBiquad::BandPass(3500, 0.8, D));
      shape(nz, D, 0.0005, 0.18);
      SynthMix(body, nz, 0, 2.2);
      return drum("Snare", body, 120);
    }
    case Voice::kBrush: {
      size_t n = static_cast<size_t>(0.35 * D);
      std::vector<double> nz = noise(rnd, n);
      filter(nz, SynthBiquad::BandPass(5000, 0.6, D));
      // The 30 ms attack makes this a swish, where the snare's half millisecond gives a crack.
      shape(nz, D, 0.03, 0.25);
      return drum("Brush", nz, 120);
    }
    case Voice::kRim: {
      std::vector<double> s = additive_decay(1700, {{1, 1, 0.03}, {2.3, 0.5, 0.02}}, 0.08, D, 0.0002);
      return drum("Rim", s, 110);
    }
    case Voice::kClosedHat:
    case Voice::kOpenHat: {
      // Both hats share one recipe and differ only in length, decay and name.
      bool open = v == Voice::kOpenHat;
      size_t n = static_cast<size_t>((open ? 0.5 : 0.09) * D);
      std::vector<double> s = noise(rnd, n);
      // Metallic colour: a few square-ish partials under the noise.
      for (size_t i = 0; i < n; i++) {
        double t = static_cast<double>(i) / D;
        double m = 0;
        // Taking the sign of each sine makes a square wave of ±0.25, so the four together stay
        // within -1 to 1. Their unrelated frequencies give a clang instead of a chord.
        for (double f : {3150.0, 4410.0, 5830.0, 7440.0}) m += std::sin(2 * kSynthPi * f * t) > 0 ? 0.25 : -0.25;
        s[i] = 0.6 * s[i] + 0.4 * m;
      }
      filter(s, SynthBiquad::HighPass(6500, 0.7, D));
      shape(s, D, 0.0003, open ? 0.4 : 0.05);
      return drum(open ? "Open hat" : "Closed hat", s, 165);
    }
    case Voice::kShaker: {
      size_t n = static_cast<size_t>(0.12 * D);
      std::vector<double> s = noise(rnd, n);
      filter(s, SynthBiquad::BandPass(7000, 1.2, D));
      shape(s, D, 0.015, 0.08);
      return drum("Shaker", s, 90);
    }
    case Voice::kRide:
    case Voice::kCrash: {
      bool crash = v == Voice::kCrash;
      size_t n = static_cast<size_t>((crash ? 1.6 : 1.0) * D);
      std::vector<double> s = noise(rnd, n);
      filter(s, SynthBiquad::HighPass(crash ? 4000 : 6000, 0.7, D));
      std::vector<double> bell = additive_decay(crash ? 3100 : 4300, {{1, 1, 0.6}, {1.48, 0.6, 0.5}, {2.1, 0.4, 0.4}},
                                                static_cast<double>(n) / D, D, 0.0005);
      shape(s, D, 0.0005, crash ? 1.4 : 0.7);
      // The bell is added after the noise has been shaped, because its partials carry their own
      // decay.
      SynthMix(s, bell, 0, crash ? 0.15 : 0.35);
      return drum(crash ? "Crash" : "Ride", s, crash ? 100 : 160);
    }
    case Voice::kTom: {
      // The same falling sine as the kick, but higher and slower: from 135 Hz towards 95 Hz.
      XmInstrument in = drum("Tom", pitch_drop(95, 40, 20, 7, 0.5, D), 128);
      XmTuneSample(in.sample, D, 60);  // pitched by the note played
      return in;
    }
  }
  // Reached only for a value that matches none of the cases; the result is an empty instrument.
  return {};
}
