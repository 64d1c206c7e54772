// The composer. No state.
#include "tools/music/compose.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kChannels = 10;
// The value is the channel's index within a row. kChord0 to kChord2 must stay consecutive, because
// place_comp reaches the three voices as kChord0 + k.
enum Ch { kLead, kEcho, kChord0, kChord1, kChord2, kArp, kBass, kKick, kSnare, kHat };
constexpr int kRowsPerBeat = 4;
constexpr int kBars = 4;

// Chord::quality indexes this table, so its order must match the kMaj to kAdd9 enum in compose.h.
// The cadence and the bass lines read entry 1 as the chord's third (for kSus4 that is 5
// semitones), and voice_chord needs at least three entries.
const std::vector<std::vector<int>> kShapes = {
    {0, 4, 7}, {0, 3, 7}, {0, 4, 7, 10}, {0, 4, 7, 11}, {0, 3, 7, 10}, {0, 5, 7}, {0, 3, 6}, {0, 4, 7, 14},
};
const int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};

// Working state shared by the functions below. build_pattern clears pat for each order, and the
// place_ functions then fill it through note and off, where a later note replaces an earlier one
// in the same cell. The plan is held by reference and must outlive the builder.
struct Builder {
  const SongPlan& plan;
  int rows_per_bar;
  int rows;
  std::map<Voice, int> instrument;  // 1-based
  XmPattern pat;

  // Cells lie row by row, so row 2, channel 5 is cell 25. Nothing is checked here; note and off
  // check the row before calling, and callers must pass a valid channel.
  XmCell& at(int row, int ch) { return pat.cells[static_cast<size_t>(row * kChannels + ch)]; }

  // A note by MIDI number; vol 0..64; pan 0..255 or -1 to keep the sample's.
  void note(int row, int ch, Voice v, int midi, int vol, int pan = -1, int delay_ticks = 0) {
    // Rows outside the pattern are dropped, which lets callers place echoes without a check: an
    // echo 3 rows after row 62 would be row 65 of 64 and vanishes.
    if (row < 0 || row >= rows) return;
    XmCell& c = at(row, ch);
    // XM numbers its notes 1 to 96, so middle C, MIDI 60, becomes 49. Anything below MIDI 12 or
    // above 107 is pinned to the end of the range.
    c.note = static_cast<uint8_t>(std::clamp(midi - 11, 1, 96));
    // Throws if the voice has no instrument yet, so ComposeSong registers the whole band before it
    // builds a pattern.
    c.instrument = static_cast<uint8_t>(instrument.at(v));
    // Values 0x10 to 0x50 in the XM volume column set volume 0 to 64. Clamping first keeps level
    // sums that go negative from turning into another command.
    c.volume = static_cast<uint8_t>(0x10 + std::clamp(vol, 0, 64));
    // A cell has one effect slot, so a delay takes precedence and the pan is then ignored. A delay
    // of 2 ticks is written as effect E with parameter 0xD2. With neither, the effect already in
    // the cell stays.
    if (delay_ticks > 0) {
      c.effect = 0x0E;
      c.param = static_cast<uint8_t>(0xD0 | std::min(delay_ticks, 15));
    } else if (pan >= 0) {
      c.effect = 0x08;
      c.param = static_cast<uint8_t>(pan);
    }
  }
  void off(int row, int ch) {
    if (row < 0 || row >= rows) return;
    XmCell& c = at(row, ch);
    // 97 is XM's key-off. It goes only into a cell without a note, so a key-off never erases a
    // note, while a note placed later does replace the key-off.
    if (c.note == 0) c.note = 97;
  }
  // pc is counted from the tonic, not from C, and may be negative: -1 folds to 11, which is in the
  // major scale but not in the minor one.
  bool scale_has(int pc) const {
    const int* sc = plan.minor ? kMinorScale : kMajorScale;
    for (int i = 0; i < 7; i++)
      if ((sc[i] % 12) == ((pc % 12) + 12) % 12) return true;
    return false;
  }
};

// Pitch classes here count from C, unlike the argument of scale_has. With tonic 60, root 7 and
// kDom7 the result is 7, 11, 2, 5.
std::vector<int> chord_pcs(const SongPlan& plan, const Chord& c) {
  std::vector<int> pcs;
  for (int iv : kShapes[static_cast<size_t>(c.quality)]) pcs.push_back(((plan.tonic + c.root + iv) % 12 + 12) % 12);
  return pcs;
}

bool in_chord(const std::vector<int>& pcs, int midi) {
  for (int pc : pcs)
    if (pc == ((midi % 12) + 12) % 12) return true;
  return false;
}

// The chord member nearest to target (ties go up).
int nearest_chord_tone(const std::vector<int>& pcs, int target) {
  // Twelve distances cover every pitch class, so the target comes back unchanged only when the
  // chord is empty.
  for (int d = 0; d < 12; d++) {
    if (in_chord(pcs, target + d)) return target + d;
    if (in_chord(pcs, target - d)) return target - d;
  }
  return target;
}

// Scale step from midi by steps (±), staying in the key (chord tones of a
// dominant with a raised leading tone count as in the key).
int scale_step(const Builder& b, const std::vector<int>& pcs, int midi, int steps) {
  // Zero steps return midi as it is, which make_tune relies on to repeat a note. In C major over a
  // C chord, 64 with 2 steps passes 65 and ends on 67.
  int dir = steps > 0 ? 1 : -1;
  int n = midi;
  for (int s = 0; s != steps; s += dir) {
    do n += dir;
    while (!b.scale_has(n - b.plan.tonic) && !in_chord(pcs, n));
  }
  return n;
}

// Close voicing of a chord nearest the previous one, three voices around centre.
std::vector<int> voice_chord(const SongPlan& plan, const Chord& c, const std::vector<int>& prev, int centre) {
  std::vector<int> shape = kShapes[static_cast<size_t>(c.quality)];
  std::vector<int> best;
  double best_cost = 1e9;
  for (int inv = 0; inv < static_cast<int>(shape.size()); inv++) {
    // The window applied below to the lowest voice spans 15 semitones, so one voicing may fit at
    // two octaves. Trying several octaves lets the cost choose between them.
    for (int oct = -1; oct <= 1; oct++) {
      std::vector<int> v;
      for (int k = 0; k < 3; k++) {
        // Inversion 1 of a triad takes entries 1, 2, 0 with the last raised an octave. A four-note
        // shape gives three neighbouring entries, so one member is always left out.
        int idx = (inv + k) % static_cast<int>(shape.size());
        int wrap = (inv + k) / static_cast<int>(shape.size());
        v.push_back(plan.tonic + c.root + shape[static_cast<size_t>(idx)] + 12 * (wrap + oct));
      }
      while (v[0] < centre - 10) for (int& x : v) x += 12;
      while (v[0] > centre + 4) for (int& x : v) x -= 12;
      double cost = 0;
      // Without a previous chord the ideal is centre, centre + 4, centre + 8; otherwise the cost
      // is the total movement of the voices. With tonic 60 and centre 58, a first major chord on
      // the tonic becomes 60, 64, 67 at cost 5, ahead of 55, 60, 64 at cost 7.
      for (size_t k = 0; k < 3; k++) cost += prev.empty() ? std::abs(v[k] - centre - 4 * static_cast<int>(k)) : std::abs(v[k] - prev[k]);
      if (cost < best_cost) {
        best_cost = cost;
        best = v;
      }
    }
  }
  return best;
}

// Rhythm cells for one bar: (start row, length in rows).
using Cell = std::vector<std::pair<int, int>>;

// Returns a reference to a static table, valid for the whole run. The four-beat cells fill 16 rows
// and the three-beat cells 12; groove has no effect in three. A cell may start after row 0, which
// gives a rest.
const std::vector<Cell>& cells_for(int beats, bool groove) {
  static const std::vector<Cell> four = {
      {{0, 4}, {4, 4}, {8, 4}, {12, 4}},          {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
      {{0, 4}, {4, 2}, {6, 2}, {8, 8}},           {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
      {{0, 8}, {8, 4}, {12, 4}},                  {{0, 6}, {6, 6}, {12, 4}},
  };
  static const std::vector<Cell> four_groove = {
      {{0, 3}, {3, 3}, {6, 4}, {10, 6}},          {{2, 2}, {4, 4}, {8, 6}, {14, 2}},
      {{0, 2}, {2, 4}, {6, 2}, {8, 2}, {10, 6}},  {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
  };
  static const std::vector<Cell> three = {
      {{0, 6}, {6, 2}, {8, 4}}, {{0, 4}, {4, 4}, {8, 4}}, {{0, 8}, {8, 4}}, {{0, 2}, {2, 2}, {4, 4}, {8, 4}},
  };
  if (beats == 3) return three;
  return groove ? four_groove : four;
}

// The tune of one section: bars 0-1 a motif, bar 2 the motif again over its
// own chord, bar 3 a cadence. Returns (row, length, midi) notes.
struct Tone {
  int row, len, midi;
};

// Two random streams keep the theme apart from its variation. theme_seed drives motif and pitches,
// so sections with the same theme and chords share the tune; order_seed only picks the cadence
// rhythm and the split notes. sec.bars must hold at least four chords.
std::vector<Tone> make_tune(Builder& b, const Section& sec, uint64_t theme_seed, uint64_t order_seed) {
  SynthRandom rnd(theme_seed);
  SynthRandom var(order_seed);
  const SongPlan& plan = b.plan;
  int rpb = b.rows_per_bar;
  bool groove = plan.swing || plan.bpm < 100;
  const std::vector<Cell>& cells = cells_for(plan.beats_per_bar, groove && plan.beats_per_bar == 4);
  // The tune stays between a fifth and two octaves above the tonic, 67 to 84 for tonic 60.
  int lo = plan.tonic + 7, hi = plan.tonic + 24;
  std::vector<Tone> out;
  Cell motif[2] = {cells[rnd.Next() % cells.size()], cells[rnd.Next() % cells.size()]};
  std::vector<int> contour;  // steps between notes of the motif
  // A starting point for the first note to move from; it is not played itself.
  int prev = nearest_chord_tone(chord_pcs(plan, sec.bars[0]), plan.tonic + 12 + static_cast<int>(rnd.Next() % 5));
  for (int bar = 0; bar < kBars; bar++) {
    std::vector<int> pcs = chord_pcs(plan, sec.bars[static_cast<size_t>(bar)]);
    Cell cell;
    if (bar < 2) {
      cell = motif[bar];
    } else if (bar == 2) {
      cell = motif[0];
    } else {
      // Cadence: a note or two, then a long one.
      cell = plan.beats_per_bar == 3 ? Cell{{0, 12}} : (var.Unit() < 0.5 ? Cell{{0, 16}} : Cell{{0, 4}, {4, 12}});
    }
    size_t contour_at = 0;
    for (size_t i = 0; i < cell.size(); i++) {
      auto [row, len] = cell[i];
      // Besides row 0, the middle of the bar counts as strong: row 8 of 16 or row 6 of 12. Strong
      // notes are drawn to chord tones, the others move by scale steps.
      bool strong = row == 0 || row == rpb / 2 || (plan.beats_per_bar == 3 && row == 0);
      int m;
      // The contour holds moves between notes, so the bar's first note is chosen afresh and the
      // replay begins with the second. In C major over a G chord, a move of +2 from 74 gives 77,
      // which on a strong row snaps to 79.
      if (bar == 2 && contour_at < contour.size() && i > 0) {
        m = scale_step(b, pcs, prev, contour[contour_at++]);
        if (strong) m = nearest_chord_tone(pcs, m);
      } else if (bar == 3 && i + 1 == cell.size()) {
        // End on the chord's root or third, nearest the last note.
        int root = plan.tonic + sec.bars[3].root;
        int best = root;
        for (int o = -2; o <= 3; o++)
          for (int iv : {0, kShapes[static_cast<size_t>(sec.bars[3].quality)][1]}) {
            // Only candidates in range that are strictly nearer replace the plain root. After 79
            // in C major with tonic 60, ending on C major, the choice among 72, 76 and 84 is 76.
            int cand = root + iv + 12 * o;
            if (cand >= lo && cand <= hi && std::abs(cand - prev) < std::abs(best - prev)) best = cand;
          }
        m = best;
      } else if (strong) {
        int leap = rnd.Unit() < 0.3 ? (rnd.Unit() < 0.5 ? 4 : -4) : (rnd.Unit() < 0.5 ? 2 : -2);
        // The leap is in semitones and is snapped afterwards, so it may come back to the same
        // note: 72 with -2 over C major aims at 70, and the tie resolves up to 72.
        m = nearest_chord_tone(pcs, prev + leap);
      } else {
        int step = rnd.Unit() < 0.5 ? 1 : -1;
        if (rnd.Unit() < 0.2) step *= 2;
        m = scale_step(b, pcs, prev, step);
      }
      // Shifting by an octave keeps the pitch class, so a chord tone remains one. The range is
      // wider than 12 semitones, so 85 folds to 73 without falling out at the bottom.
      if (m > hi) m -= 12;
      if (m < lo) m += 12;
      if (bar < 2 && i > 0) {
        // Record the motif's contour as scale steps, for its repeat.
        int steps = 0, n = out.back().midi;
        int dir = m > n ? 1 : -1;
        // Counts after the octave fold, so the repeat follows what was really played. From 72 to
        // 76 in C major passes 74 and records 2; a repeated note records 0. The limit of 8 and the
        // overshoot test below guarantee an end.
        while (n != m && std::abs(steps) < 8) {
          n = scale_step(b, pcs, n, dir);
          steps += dir;
          if ((dir > 0 && n > m) || (dir < 0 && n < m)) break;
        }
        // Only bar 0 is stored, because bar 2 reuses the rhythm of motif[0].
        if (bar == 0) contour.push_back(steps);
      }
      // An ornament now and then: a passing tone before a long note.
      out.push_back({bar * rpb + row, len, m});
      prev = m;
    }
  }
  // The order's variation: an occasional neighbour note splits a long note.
  for (size_t i = 0; i + 1 < out.size(); i++) {
    if (out[i].len >= 8 && var.Unit() < 0.35) {
      Tone extra = {out[i].row + out[i].len - 2, 2, 0};
      std::vector<int> pcs = chord_pcs(plan, sec.bars[static_cast<size_t>(out[i].row / rpb)]);
      // The added note sits one step from the next note, on the side the tune comes from. A note
      // at row 8 of length 8 is cut to 6, and the extra fills rows 14 and 15.
      extra.midi = scale_step(b, pcs, out[i + 1].midi, out[i + 1].midi > out[i].midi ? -1 : 1);
      out[i].len -= 2;
      out.insert(out.begin() + static_cast<long>(i) + 1, extra);
      // Steps over the note just inserted, so that the loop resumes at the original next note.
      i++;
    }
  }
  return out;
}

// A note leading into target: the scale tone below it, else the one above.
int approach(const Builder& b, int target) {
  for (int d : {-1, -2, 1, 2})
    if (b.scale_has(target + d - b.plan.tonic)) return target + d;
  return target;
}

void place_bass(Builder& b, const Section& sec, int bar, const Chord& c, const Chord& next, SynthRandom& rnd, int vol) {
  const SongPlan& plan = b.plan;
  Voice v = plan.band.bass;
  int r0 = bar * b.rows_per_bar;
  // The two loops below keep the root between 26 and 14 semitones under the tonic. With tonic 60,
  // a chord root of 11 gives 47, which is too high, and drops to 35.
  int root = plan.tonic - 24 + c.root;
  while (root < plan.tonic - 26) root += 12;
  while (root > plan.tonic - 14) root -= 12;
  int fifth = root + 7;
  int third = root + kShapes[static_cast<size_t>(c.quality)][1];
  // Brought within a tritone of the current root, so leading notes take the short way. From 36 a
  // chord root of 7 gives 43 and folds to 31.
  int next_root = plan.tonic - 24 + next.root;
  while (next_root < root - 6) next_root += 12;
  while (next_root > root + 6) next_root -= 12;
  // kRootFifth, kWalking, kSyncopated and kDriving write as far as row 12 or 14 of the bar, so
  // they presume 16 rows. kWaltz stays within 12.
  switch (sec.bass) {
    case BassStyle::kNone: break;
    case BassStyle::kPedal: b.note(r0, kBass, v, plan.tonic - 24, vol); break;
    case BassStyle::kRootFifth:
      b.note(r0, kBass, v, root, vol);
      b.note(r0 + 8, kBass, v, rnd.Unit() < 0.7 ? fifth - 12 + 12 * (fifth - 12 < root - 7) : third, vol - 6);
      if (rnd.Unit() < 0.4) b.note(r0 + 14, kBass, v, approach(b, next_root), vol - 12);
      break;
    case BassStyle::kWalking: {
      // Braced initialisers run left to right, so the random draws keep a fixed order for a seed.
      // The last beat leads into the next chord, either a semitone below its root or by approach.
      int notes[4] = {root, rnd.Unit() < 0.5 ? third : fifth, rnd.Unit() < 0.5 ? fifth : root + 12,
                      rnd.Unit() < 0.5 ? next_root - 1 : approach(b, next_root)};
      for (int k = 0; k < 4; k++) b.note(r0 + 4 * k, kBass, v, notes[k], vol - (k % 2) * 6);
      break;
    }
    case BassStyle::kSyncopated:
      b.note(r0, kBass, v, root, vol);
      b.off(r0 + 3, kBass);
      b.note(r0 + 6, kBass, v, root, vol - 10);
      b.note(r0 + 10, kBass, v, rnd.Unit() < 0.5 ? root + 12 : fifth, vol - 6);
      b.off(r0 + 12, kBass);
      b.note(r0 + 14, kBass, v, rnd.Unit() < 0.5 ? third : root, vol - 12);
      break;
    case BassStyle::kDriving:
      for (int k = 0; k < 8; k++) {
        int n = (k == 3 || k == 7) && rnd.Unit() < 0.5 ? root + 12 : root;
        // Comes second so that the lead into the next chord overrides a possible octave jump on
        // the last eighth.
        if (k == 7 && rnd.Unit() < 0.5) n = approach(b, next_root);
        b.note(r0 + 2 * k, kBass, v, n, vol - (k % 2) * 8);
      }
      break;
    case BassStyle::kWaltz:
      b.note(r0, kBass, v, (bar % 2) ? fifth - 12 : root, vol);
      if (rnd.Unit() < 0.3) b.note(r0 + 8, kBass, v, third, vol - 14);
      break;
  }
}

void place_comp(Builder& b, const Section& sec, int bar, const std::vector<int>& voicing, int vol) {
  const SongPlan& plan = b.plan;
  int r0 = bar * b.rows_per_bar;
  const int pans[3] = {80, 128, 176};
  // Writes the three voices on their own channels, spread from left to right. voicing must hold
  // three notes.
  auto hit = [&](int row, Voice v, int vv) {
    for (int k = 0; k < 3; k++) b.note(r0 + row, kChord0 + k, v, voicing[static_cast<size_t>(k)], vv, pans[k]);
  };
  switch (sec.comp) {
    case CompStyle::kNone: break;
    case CompStyle::kSustain: hit(0, plan.band.pad, vol); break;
    case CompStyle::kPulse:
      hit(0, plan.band.comp, vol);
      hit(8, plan.band.comp, vol - 8);
      // Row 14 would fall into the next bar when a bar has only 12 rows.
      if (plan.beats_per_bar == 4) hit(14, plan.band.comp, vol - 14);
      break;
    case CompStyle::kWaltz:
      hit(4, plan.band.comp, vol - 6);
      hit(8, plan.band.comp, vol - 10);
      break;
    case CompStyle::kOffbeat:
      for (int k = 0; k < plan.beats_per_bar; k++) hit(4 * k + 2, plan.band.comp, vol - (k % 2) * 6);
      break;
  }
}

// Shares rnd with place_bass, so one more or one fewer draw in either changes what both play in
// the rest of the pattern.
void place_drums(Builder& b, const Section& sec, int bar, bool last_bar, SynthRandom& rnd, int level) {
  const SongPlan& plan = b.plan;
  const Band& k = plan.band;
  int r0 = bar * b.rows_per_bar;
  int sw = plan.swing ? 2 : 0;  // ticks of swing on off-beat eighths
  auto hat = [&](int row, int vol) { b.note(r0 + row, kHat, k.hat, 60, vol, -1, (row % 4 == 2) ? sw : 0); };
  switch (sec.drums) {
    // Returns instead of breaking, so a section without drums gets no fill either.
    case DrumStyle::kNone: return;
    case DrumStyle::kPop:
      b.note(r0, kKick, k.kick, 60, level);
      b.note(r0 + 8, kKick, k.kick, 60, level - 4);
      if (rnd.Unit() < 0.4) b.note(r0 + 6, kKick, k.kick, 60, level - 16);
      b.note(r0 + 4, kSnare, k.snare, 60, level - 8);
      b.note(r0 + 12, kSnare, k.snare, 60, level - 6);
      for (int e = 0; e < 8; e++) hat(2 * e, level - 22 - (e % 2) * 8);
      // Replaces the closed hat that the loop has just put on row 14. note leaves the old effect
      // in place, so the open hat inherits its swing delay.
      if (last_bar) b.note(r0 + 14, kHat, k.open_hat, 60, level - 20);
      break;
    case DrumStyle::kBrushes:
      b.note(r0, kKick, k.kick, 60, level - 18);
      b.note(r0 + 4, kSnare, k.snare, 60, level - 12);
      b.note(r0 + 12, kSnare, k.snare, 60, level - 10);
      for (int q = 0; q < 4; q++) {
        hat(4 * q, level - 24);
        hat(4 * q + 2, level - 34);
      }
      break;
    case DrumStyle::kDrive:
      b.note(r0, kKick, k.kick, 60, level);
      b.note(r0 + 6, kKick, k.kick, 60, level - 10);
      b.note(r0 + 8, kKick, k.kick, 60, level - 2);
      if (rnd.Unit() < 0.5) b.note(r0 + 14, kKick, k.kick, 60, level - 14);
      b.note(r0 + 4, kSnare, k.snare, 60, level - 6);
      b.note(r0 + 12, kSnare, k.snare, 60, level - 4);
      for (int s = 0; s < 16; s++) hat(s, level - 26 - ((s % 4) ? 10 : 0));
      break;
    case DrumStyle::kWaltz:
      b.note(r0, kKick, k.kick, 60, level - 6);
      b.note(r0 + 4, kSnare, k.snare, 60, level - 22);
      b.note(r0 + 8, kSnare, k.snare, 60, level - 24);
      for (int q = 0; q < 3; q++) hat(4 * q, level - (q ? 28 : 22));
      break;
    case DrumStyle::kHalf:
      b.note(r0, kKick, k.kick, 60, level);
      if (rnd.Unit() < 0.5) b.note(r0 + 10, kKick, k.kick, 60, level - 12);
      b.note(r0 + 8, kSnare, k.snare, 60, level - 4);
      for (int e = 0; e < 8; e++) hat(2 * e, level - 24 - (e % 2) * 6);
      break;
  }
  // A fill into the next pattern.
  if (last_bar && sec.intensity >= 2 && plan.beats_per_bar == 4) {
    int start = rnd.Unit() < 0.5 ? 12 : 8;
    for (int r = start; r < 16; r++) {
      XmCell& c = b.at(r0 + r, kSnare);
      // Clears the backbeat and anything else on this row, so the rows the fill skips are silent.
      c = XmCell{};
      if (r % 2 == 0 || r >= 14) {
        // This falls a semitone per row. A fill from row 12 at level 56 plays rows 12, 14 and 15
        // at pitches 65, 63, 62 and volumes 40, 42, 43.
        int pitch = 60 + 5 - 2 * (r - start) / 2;
        b.note(r0 + r, kSnare, (r - start) % 4 < 2 ? k.snare : k.fill, pitch, level - 16 + (r - start));
      }
    }
  }
}

XmPattern build_pattern(Builder& b, const Section& sec, int order_index) {
  const SongPlan& plan = b.plan;
  b.pat = XmPattern{};
  b.pat.rows = b.rows;
  b.pat.cells.assign(static_cast<size_t>(b.rows * kChannels), XmCell{});
  // The order index goes into the seed, so a repeated section varies in bass and drums yet is the
  // same on every run.
  SynthRandom rnd(plan.seed * 7919 + static_cast<uint64_t>(order_index) * 104729);
  int level = sec.intensity == 3 ? 60 : sec.intensity == 2 ? 56 : 50;

  // Melody and its echo (an octave above in a climax).
  if (sec.melody) {
    std::vector<Tone> tune =
        make_tune(b, sec, plan.seed * 31 + static_cast<uint64_t>(sec.theme), plan.seed * 131 + static_cast<uint64_t>(order_index));
    int lead_vol = sec.intensity == 0 ? 40 : 48;
    int echo_rows = plan.beats_per_bar == 3 ? 2 : 3;
    for (const Tone& t : tune) {
      int delay = plan.swing && t.row % 4 == 2 ? 2 : 0;
      b.note(t.row, kLead, plan.band.lead, t.midi, lead_vol, 128, delay);
      // The next tone in the loop overwrites a key-off on its own row, so key-offs remain only
      // where the tune has a gap.
      if (t.row + t.len < b.rows && t.len < 16) b.off(t.row + t.len, kLead);
      if (sec.intensity == 3)
        b.note(t.row, kEcho, plan.band.lead, t.midi + 12, lead_vol - 22, 176);
      else if (sec.intensity >= 1)
        b.note(t.row + echo_rows, kEcho, plan.band.lead, t.midi, lead_vol - 28, 64);
    }
  }

  // Starts empty for each pattern, so equal progressions are voiced alike wherever they occur in
  // the song.
  std::vector<int> prev;
  for (int bar = 0; bar < kBars; bar++) {
    const Chord& c = sec.bars[static_cast<size_t>(bar)];
    // After the last bar this wraps to the section's own first chord, whichever section follows.
    const Chord& next = sec.bars[static_cast<size_t>((bar + 1) % kBars)];
    std::vector<int> voicing = voice_chord(plan, c, prev, plan.tonic - 2);
    prev = voicing;
    bool hold = sec.final_bar_hold && bar == kBars - 1;
    int comp_vol = sec.intensity == 0 ? 30 : 36;
    if (hold) {
      // A copy with the comp style forced to kSustain, so the pad plays the held chord whatever
      // the section's own style is.
      Section s2 = sec;
      s2.comp = CompStyle::kSustain;
      place_comp(b, s2, bar, voicing, comp_vol);
      // Roots above 6 go below the tonic: with tonic 60, root 7 gives 31 instead of 43.
      b.note(bar * b.rows_per_bar, kBass, plan.band.bass, plan.tonic - 24 + c.root - (c.root > 6 ? 12 : 0), level);
      b.note(bar * b.rows_per_bar, kKick, plan.band.kick, 60, level - 8);
      b.note(bar * b.rows_per_bar, kHat, plan.band.crash, 60, level - 14);
      continue;
    }
    place_comp(b, sec, bar, voicing, comp_vol);
    place_bass(b, sec, bar, c, next, rnd, level);
    place_drums(b, sec, bar, bar == kBars - 1, rnd, level);
    if (sec.arpeggio) {
      std::vector<int> arp = voicing;
      arp.push_back(voicing[0] + 12);
      int steps = b.rows_per_bar / 2;
      for (int s = 0; s < steps; s++) {
        // Walks the four notes up and back: steps 0 to 7 give 0, 1, 2, 3, 2, 1, 2, 3, and a
        // three-beat bar uses the first six.
        int idx = (s % 6 < 4) ? s % 4 : 6 - s % 6;
        b.note(bar * b.rows_per_bar + 2 * s, kArp, plan.band.arp, arp[static_cast<size_t>(idx)] + 12, 26 - (s % 2) * 6,
               s % 2 ? 200 : 56, plan.swing && s % 2 ? 2 : 0);
      }
    }
  }
  // Placed after the bars because it takes over the hat channel's first cell, which the drum
  // patterns also write.
  if (sec.intensity == 3) b.note(0, kHat, plan.band.crash, 60, level - 10);
  if (sec.final_bar_hold) {
    // Let the last chord ring for its bar, then release everything on the last row.
    for (int ch = 0; ch < kChannels; ch++) b.off(b.rows - 1, ch);
    XmCell& c = b.at(b.rows - 1, kLead);
    (void)c;
  }
  return b.pat;
}

}  // namespace

// Creates the instruments first, then builds one pattern per order, even for repeated sections,
// since each order has its own variation. Each entry of plan.orders must be a valid index into
// plan.sections; it is not checked here.
XmSong ComposeSong(const SongPlan& plan) {
  XmSong song;
  song.title = plan.title;
  song.channels = kChannels;
  // Six ticks a row and four rows a beat make 24 ticks a beat, at which the XM tempo equals beats
  // per minute. Note delays must stay below this number to be heard.
  song.speed = 6;
  song.bpm = plan.bpm;
  song.restart = 0;

  Builder b{plan, plan.beats_per_bar * kRowsPerBeat, plan.beats_per_bar * kRowsPerBeat * kBars, {}, {}};
  SynthRandom rnd(plan.seed);
  const Band& k = plan.band;
  for (Voice v : {k.lead, k.comp, k.pad, k.arp, k.bass, k.kick, k.snare, k.hat, k.open_hat, k.crash, k.fill}) {
    // A voice used in two roles gets a single instrument.
    if (b.instrument.count(v)) continue;
    song.instruments.push_back(MakeInstrument(v, rnd));
    // Taken after the push, so the first instrument is number 1; in a cell, 0 means no instrument.
    b.instrument[v] = static_cast<int>(song.instruments.size());
  }
  for (size_t i = 0; i < plan.orders.size(); i++) {
    song.patterns.push_back(build_pattern(b, plan.sections[static_cast<size_t>(plan.orders[i])], static_cast<int>(i)));
    song.orders.push_back(static_cast<int>(i));
  }
  return song;
}
