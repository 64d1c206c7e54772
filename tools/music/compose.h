// The composer: turns a song plan (key, tempo, metre, a chord progression per
// section, styles for the melody, chords, bass and drums, the order of the
// sections) into XM patterns over ten channels. Deterministic for the plan's
// seed. No state.
#pragma once

#include "tools/music/instruments.h"
#include "tools/music/xm_write.h"

#include <string>
#include <vector>

struct Chord {
  int root;     // semitones above the key's tonic
  int quality;  // index into the chord shapes (kMaj, kMin, ...)
};
enum { kMaj, kMin, kDom7, kMaj7, kMin7, kSus4, kDim, kAdd9 };

enum class BassStyle { kNone, kPedal, kRootFifth, kWalking, kSyncopated, kDriving, kWaltz };
enum class CompStyle { kNone, kSustain, kPulse, kWaltz, kOffbeat };
enum class DrumStyle { kNone, kPop, kBrushes, kDrive, kWaltz, kHalf };

// One section: a chord per bar (four bars, one pattern) and how it is played.
struct Section {
  std::vector<Chord> bars;
  int intensity;       // 0 intro, 1 light, 2 full, 3 climax, 4 ending
  bool melody;
  int theme;           // sections with one theme share their tune
  BassStyle bass;
  CompStyle comp;
  DrumStyle drums;
  bool arpeggio;
  bool final_bar_hold;  // the last section: the last bar rings out and stops
};

// Instruments by role.
struct Band {
  Voice lead, comp, pad, arp, bass;
  Voice kick, snare, hat, open_hat, crash, fill;
};

struct SongPlan {
  std::string title;
  uint64_t seed;
  int bpm;
  int beats_per_bar;  // 4 or 3
  int tonic;          // MIDI note of the key's tonic (around 60)
  bool minor;         // natural minor (with a raised leading tone on dominant chords)
  bool swing;         // swung eighths
  Band band;
  std::vector<Section> sections;
  std::vector<int> orders;  // section index per order
};

XmSong ComposeSong(const SongPlan& plan);
