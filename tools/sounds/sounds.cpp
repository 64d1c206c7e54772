// Generates the game's sound effects as mono 16-bit WAV files at 44100 Hz:
// seven sets of board sounds (a piece set down on the board: a struck body
// modelled by a bank of damped modes driven by a short filtered-noise exciter),
// the four chimes of the online matchup list, and the four menu clicks.
// Seeded, so every run writes the same files.
//
// Usage: gen_sounds <resource folder>
#include "tools/common/generator_main.h"
#include "tools/common/synth.h"
#include "tools/common/wav_write.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100.0;

size_t ms(double t) { return static_cast<size_t>(t * kRate / 1000.0); }

// One impact: the exciter (a noise burst of burst_ms, low-passed at
// brightness Hz) strikes a body with the given modes; a low thump adds the
// board's weight.
struct Impact {
  double burst_ms;
  double brightness;
  std::vector<SynthMode> modes;
  double thump_hz;
  double thump_gain;
  double length_ms;
};

std::vector<double> impact(SynthRandom& rnd, const Impact& im) {
  size_t n = ms(im.length_ms);
  std::vector<double> exc = SynthNoiseBurst(rnd, std::max<size_t>(8, ms(im.burst_ms)), im.brightness, kRate);
  std::vector<double> body = SynthModalBank(exc, im.modes, kRate, n);
  // The first millisecond of contact noise, heard directly.
  std::vector<double> contact = SynthNoiseBurst(rnd, ms(0.8), im.brightness * 1.5, kRate);
  SynthMix(body, contact, 0, 0.25);
  if (im.thump_gain > 0) {
    std::vector<double> t(n, 0.0);
    for (size_t i = 0; i < n; i++) {
      double time = static_cast<double>(i) / kRate;
      t[i] = std::sin(2 * kSynthPi * im.thump_hz * time) * std::exp(-time * 60.0) * (1 - std::exp(-time * 3000.0));
    }
    SynthMix(body, t, 0, im.thump_gain);
  }
  return body;
}

// Modes of a small disc, inharmonic ratios from plate-like bodies; each mode
// jittered a little so that the sets do not sound synthetic.
std::vector<SynthMode> disc_modes(SynthRandom& rnd, double f0, const std::vector<double>& ratios, double decay,
                                  double decay_slope, double tilt) {
  std::vector<SynthMode> modes;
  for (size_t i = 0; i < ratios.size(); i++) {
    double f = f0 * ratios[i] * (1.0 + 0.01 * rnd.Signed());
    double d = decay / std::pow(ratios[i], decay_slope);
    double g = std::pow(ratios[i], -tilt) * (0.8 + 0.4 * rnd.Unit());
    modes.push_back({f, d, g});
  }
  return modes;
}

std::vector<double> finish(std::vector<double> s, double peak) {
  SynthRemoveDc(s, 30.0, kRate);
  SynthTrimTail(s, 0.0005 * [&] {
    double m = 0;
    for (double v : s) m = std::max(m, std::fabs(v));
    return m;
  }(), ms(10));
  SynthNormalise(s, peak);
  SynthFadeEdges(s, 8, ms(8));
  return s;
}

// The seven board sets.
std::vector<double> board_sound(int set) {
  SynthRandom rnd(1000 + static_cast<uint64_t>(set));
  const std::vector<double> wood = {1.0, 1.58, 2.14, 2.75, 3.6};
  const std::vector<double> stone = {1.0, 1.72, 2.61, 3.33, 4.4, 5.6};
  std::vector<double> s;
  switch (set) {
    case 0: {  // a wooden piece on a wooden board: a warm, short click
      Impact im{1.2, 5000, disc_modes(rnd, 1150, wood, 0.045, 1.0, 0.7), 190, 0.35, 140};
      s = impact(rnd, im);
      break;
    }
    case 1: {  // a heavier hardwood piece: a deeper "tock"
      Impact im{1.8, 3200, disc_modes(rnd, 620, wood, 0.07, 0.9, 0.6), 140, 0.5, 180};
      s = impact(rnd, im);
      break;
    }
    case 2: {  // a resin piece: bright and short
      Impact im{0.7, 9000, disc_modes(rnd, 1900, {1.0, 2.3, 3.9, 5.1}, 0.022, 1.1, 0.5), 260, 0.15, 100};
      s = impact(rnd, im);
      break;
    }
    case 3: {  // a stone piece on slate: a clack with a little ring
      Impact im{0.6, 11000, disc_modes(rnd, 2300, stone, 0.08, 0.7, 0.4), 220, 0.2, 220};
      s = impact(rnd, im);
      break;
    }
    case 4: {  // a piece on a felt board: a soft, low tap
      Impact im{3.0, 1800, disc_modes(rnd, 420, {1.0, 1.9, 2.8}, 0.03, 1.0, 1.0), 110, 0.7, 120};
      s = impact(rnd, im);
      break;
    }
    case 5: {  // a brass token: a gentle ring under the click
      Impact im{0.8, 7000, disc_modes(rnd, 1700, {1.0, 2.76, 5.4, 8.93}, 0.35, 0.8, 0.9), 200, 0.15, 450};
      s = impact(rnd, im);
      break;
    }
    default: {  // a piece that rocks as it lands: two taps, the second softer
      Impact im{1.1, 5200, disc_modes(rnd, 980, wood, 0.04, 1.0, 0.7), 170, 0.3, 120};
      s = impact(rnd, im);
      std::vector<double> second = impact(rnd, im);
      SynthMix(s, second, ms(38), 0.45);
      break;
    }
  }
  return finish(s, 0.85);
}

// A struck bar of a mallet instrument (partials of a marimba bar) at f Hz.
std::vector<double> mallet(SynthRandom& rnd, double f, double length_ms, double decay) {
  Impact im{1.5, 4000, {{f, decay, 1.0}, {f * 3.93, decay * 0.35, 0.25}, {f * 9.2, decay * 0.12, 0.08}}, 0, 0,
            length_ms};
  return impact(rnd, im);
}

// A soft bell (two-operator FM) at f Hz: tone with a gently decaying shimmer.
std::vector<double> bell(double f, double length_ms, double decay, double brightness) {
  size_t n = ms(length_ms);
  std::vector<double> s(n);
  for (size_t i = 0; i < n; i++) {
    double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t * 6.9 / decay) * (1 - std::exp(-t * 800.0));
    double index = brightness * std::exp(-t * 8.0);
    s[i] = env * std::sin(2 * kSynthPi * f * t + index * std::sin(2 * kSynthPi * f * 1.4 * t));
  }
  return s;
}

// Notes (Hz, start in ms, gain) played with one voice into one sound.
struct Note {
  double f;
  double at_ms;
  double gain;
};

std::vector<double> phrase(const std::vector<Note>& notes, double note_ms, double decay, double brightness,
                           double mallet_mix, uint64_t seed) {
  SynthRandom rnd(seed);
  std::vector<double> s;
  for (const Note& n : notes) {
    std::vector<double> b = bell(n.f, note_ms, decay, brightness);
    std::vector<double> m = mallet(rnd, n.f, note_ms, decay * 0.8);
    SynthNormalise(m, 1.0);
    SynthMix(b, m, 0, mallet_mix);
    SynthMix(s, b, ms(n.at_ms), n.gain);
  }
  return s;
}

double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Output {
  const char* name;
  std::vector<double> samples;
};

std::vector<GeneratedFile> make_sounds() {
  std::vector<Output> outs;
  static const char* board_names[7] = {"Board1.wav", "Board2.wav", "Board3.wav", "Board4.wav",
                                       "Board5.wav", "Board6.wav", "Board7.wav"};
  for (int i = 0; i < 7; i++) outs.push_back({board_names[i], board_sound(i)});

  // Matchup list: a player appeared (a soft rising fourth), a play request (a
  // three-note call), accepted (a bright rising arpeggio), refused (a falling
  // minor third, darker).
  outs.push_back({"MpList.wav", finish(phrase({{note(76), 0, 0.8}, {note(81), 110, 1.0}}, 700, 0.6, 1.2, 0.3, 11), 0.6)});
  outs.push_back({"MpConnect.wav",
                  finish(phrase({{note(72), 0, 0.8}, {note(76), 120, 0.85}, {note(79), 240, 1.0}}, 800, 0.7, 1.5, 0.3, 12),
                         0.6)});
  outs.push_back({"MpGood.wav", finish(phrase({{note(67), 0, 0.7},
                                               {note(72), 90, 0.8},
                                               {note(76), 180, 0.9},
                                               {note(84), 270, 1.0}},
                                              900, 0.8, 1.8, 0.25, 13),
                                       0.6)});
  outs.push_back({"MpBad.wav",
                  finish(phrase({{note(64), 0, 1.0}, {note(60), 180, 0.9}}, 800, 0.6, 0.6, 0.5, 14), 0.55)});

  // Menu clicks: a button fired (a short mallet tap with a tone), a control
  // pressed (higher and shorter), the highlight moved (a faint tick), a key or
  // a list step (a tiny click).
  {
    SynthRandom rnd(21);
    std::vector<double> press = mallet(rnd, note(79), 160, 0.09);
    Impact tap{0.8, 6000, disc_modes(rnd, 1500, {1.0, 1.58, 2.14}, 0.02, 1.0, 0.7), 0, 0, 60};
    SynthMix(press, impact(rnd, tap), 0, 0.6);
    outs.push_back({"Press_.wav", finish(press, 0.5)});
    std::vector<double> shrt = mallet(rnd, note(86), 70, 0.035);
    outs.push_back({"Short_.wav", finish(shrt, 0.42)});
    Impact tick{0.5, 8000, disc_modes(rnd, 2600, {1.0, 1.7, 2.6}, 0.012, 1.0, 0.6), 0, 0, 35};
    outs.push_back({"On_.wav", finish(impact(rnd, tick), 0.22)});
    Impact click{0.4, 9000, disc_modes(rnd, 3200, {1.0, 1.6}, 0.006, 1.0, 0.6), 0, 0, 20};
    outs.push_back({"Click_.wav", finish(impact(rnd, click), 0.3)});
  }

  std::vector<GeneratedFile> files;
  for (const Output& o : outs) files.push_back({o.name, WavEncode16(SynthToFloat(o.samples), 1, static_cast<int>(kRate))});
  return files;
}

}  // namespace

int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_sounds", make_sounds); }
