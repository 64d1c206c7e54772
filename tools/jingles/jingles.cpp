// Generates the two game-over jingles as General MIDI files: a win (a bright
// brass fanfare over strings and timpani, C major) and a loss (a gentle
// falling oboe line over soft strings, A minor). The last track holds the
// strings, whose final chord is the last event, so that the player's end
// mark falls after everything has sounded.
//
// Usage: gen_jingles <resource folder>
#include "tools/common/generator_main.h"
#include "tools/common/midi_write.h"

#include <vector>

namespace {

constexpr int kTpq = 480;  // ticks per quarter note
constexpr int q = kTpq, e = kTpq / 2, s16 = kTpq / 4;

// GM programs (0-based) and the percussion channel.
enum { kTrumpet = 56, kTrombone = 57, kFrenchHorn = 60, kBrass = 61, kStrings = 48, kSlowStrings = 49,
       kTimpani = 47, kOboe = 68, kHarp = 46, kGlockenspiel = 9, kDrums = 9 };

void setup(MidiTrack& t, int ch, int program, int volume, int pan, int reverb) {
  t.Program(0, ch, program);
  t.Control(0, ch, 7, volume);
  t.Control(0, ch, 10, pan);
  t.Control(0, ch, 91, reverb);
}

std::vector<MidiTrack> win() {
  MidiTrack conductor;
  conductor.Tempo(0, 500000);  // 120 bpm

  MidiTrack trumpet;
  setup(trumpet, 0, kTrumpet, 82, 64, 50);
  // Pick-up triplet to a rising arpeggio and a held top C.
  const int tri = q / 3;
  int t = 0;
  for (int k : {67, 67, 67}) trumpet.Note(t, tri - 10, 0, k, 96), t += tri;
  trumpet.Note(t, q - 20, 0, 72, 110), t += q;
  trumpet.Note(t, e - 10, 0, 76, 100), t += e;
  trumpet.Note(t, e - 10, 0, 79, 104), t += e;
  trumpet.Note(t, q + e - 20, 0, 84, 116), t += q + e;
  trumpet.Note(t, e - 10, 0, 79, 96), t += e;
  trumpet.Note(t, s16, 0, 81, 100), t += s16;
  trumpet.Note(t, s16, 0, 83, 104), t += s16;
  trumpet.Note(t, 2 * q + e, 0, 84, 118);

  MidiTrack horns;
  setup(horns, 1, kFrenchHorn, 70, 40, 60);
  int h = q;
  for (int k : {60, 64}) horns.Note(h, q + e - 20, 1, k, 88), horns.Note(h, q + e - 20, 1, k + 7, 80);
  h += q + e;
  horns.Note(h, e + q, 1, 65, 86);
  horns.Note(h, e + q, 1, 69, 84);
  h += e + q;
  horns.Note(h, e + q, 1, 67, 90);
  horns.Note(h, e + q, 1, 71, 86);
  h += e + q;
  horns.Note(h, 2 * q + e, 1, 64, 96);
  horns.Note(h, 2 * q + e, 1, 67, 92);

  MidiTrack bones;
  setup(bones, 2, kTrombone, 68, 88, 50);
  int b = q;
  for (int k : {48, 53, 55}) bones.Note(b, q + e - 20, 2, k, 90), b += q + e;
  bones.Note(b, 2 * q + e, 2, 48, 100);

  MidiTrack timpani;
  setup(timpani, 3, kTimpani, 75, 64, 40);
  timpani.Note(0, tri, 3, 43, 70);
  timpani.Note(tri, tri, 3, 43, 80);
  timpani.Note(2 * tri, tri, 3, 43, 90);
  timpani.Note(q, q, 3, 48, 110);
  int roll = q + 3 * (q + e);
  for (int r = 0; r < 8; r++) timpani.Note(roll - 8 * s16 / 2 + r * s16 / 2, s16 / 2, 3, 43, 60 + r * 6);
  timpani.Note(roll, 2 * q, 3, 48, 120);

  MidiTrack cymbal;
  cymbal.Control(0, kDrums, 7, 66);
  cymbal.Control(0, kDrums, 91, 70);
  cymbal.Note(q, q, kDrums, 49, 90);     // crash on the downbeat
  cymbal.Note(roll, q, kDrums, 57, 110);  // and on the final chord

  MidiTrack glock;
  setup(glock, 4, kGlockenspiel, 55, 96, 80);
  int g = roll;
  for (int k : {84, 88, 91, 96}) glock.Note(g, e, 4, k, 80), g += s16 + s16 / 2;

  // Strings last: the held final chord is the last event.
  MidiTrack strings;
  setup(strings, 5, kStrings, 72, 64, 80);
  int st = q;
  const int chords[4][4] = {{48, 60, 64, 67}, {53, 60, 65, 69}, {55, 62, 67, 71}, {48, 60, 64, 67}};
  for (int c = 0; c < 3; c++) {
    for (int k : chords[c]) strings.Note(st, q + e - 10, 5, k, 80);
    st += q + e;
  }
  for (int k : chords[3]) strings.Note(st, 3 * q, 5, k, 92);
  strings.Note(st, 3 * q, 5, 72, 86);
  return {conductor, trumpet, horns, bones, timpani, cymbal, glock, strings};
}

std::vector<MidiTrack> lose() {
  MidiTrack conductor;
  conductor.Tempo(0, 750000);  // 80 bpm

  MidiTrack oboe;
  setup(oboe, 0, kOboe, 127, 70, 70);
  // A falling phrase that sighs to rest on the tonic.
  struct N {
    int key, at, len, vel;
  };
  const N line[] = {{76, 0, q, 80},           {74, q, e, 74},         {72, q + e, e, 72},
                    {71, 2 * q, q + e, 76},   {69, 3 * q + e, e, 68}, {72, 4 * q, e, 70},
                    {71, 4 * q + e, e, 66},   {69, 5 * q, q, 64},     {68, 6 * q, q, 70},
                    {69, 7 * q, 2 * q + e, 66}};
  for (const N& n : line) oboe.Note(n.at, n.len - 20, 0, n.key, n.vel + 30);

  MidiTrack harp;
  setup(harp, 1, kHarp, 120, 40, 80);
  const int roots[4] = {57, 55, 53, 52};
  const int thirds[4] = {60, 59, 57, 56};
  for (int c = 0; c < 4; c++) {
    int at = c * 2 * q;
    for (int k = 0; k < 4; k++) {
      int key = k == 0 ? roots[c] - 12 : k == 1 ? roots[c] : k == 2 ? thirds[c] : roots[c] + 7;
      harp.Note(at + k * e, q, 1, key, 88);
    }
  }

  // Strings last: the final A minor chord is the last event.
  MidiTrack strings;
  setup(strings, 2, kSlowStrings, 124, 90, 90);
  const int chords[5][3] = {{57, 60, 64}, {55, 59, 62}, {53, 57, 60}, {52, 56, 59}, {45, 57, 60}};
  for (int c = 0; c < 4; c++)
    for (int k : chords[c]) strings.Note(c * 2 * q, 2 * q - 10, 2, k, 92);
  for (int k : chords[4]) strings.Note(8 * q, 3 * q, 2, k, 88);
  strings.Note(8 * q, 3 * q, 2, 64, 84);
  return {conductor, oboe, harp, strings};
}

std::vector<GeneratedFile> make_jingles() {
  return {{"GameOverWin.mid", MidiEncode(win(), kTpq)}, {"GameOverLose.mid", MidiEncode(lose(), kTpq)}};
}

}  // namespace

int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_jingles", make_jingles); }
