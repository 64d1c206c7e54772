// Generates the six songs of the music rotation as XM modules: melody, echo,
// chords, arpeggios, bass and drums over a chord progression, with sampled
// instruments synthesised here. Each song has its own key, metre, tempo, band
// and mood. Song 4 is through-composed: its first quarter is an introduction
// and the rest never resumes well, which is why it restarts or is skipped.
//
// Usage: gen_music <resource folder>
#include "data/music_songs.h"
#include "tools/common/generator_main.h"
#include "tools/music/compose.h"


namespace {

// Chords by degree: major keys.
constexpr Chord I{0, kMaj}, Imaj7{0, kMaj7}, ii{2, kMin}, ii7{2, kMin7}, iii{4, kMin}, iii7{4, kMin7}, IV{5, kMaj},
    IVmaj7{5, kMaj7}, V{7, kMaj}, V7{7, kDom7}, Vsus{7, kSus4}, vi{9, kMin}, vi7{9, kMin7}, Iadd9{0, kAdd9};
// Minor keys.
constexpr Chord i_{0, kMin}, i7{0, kMin7}, iv{5, kMin}, iv7{5, kMin7}, IV7{5, kDom7}, v7{7, kMin7}, bVI{8, kMaj},
    bVImaj7{8, kMaj7}, bIII{3, kMaj}, bVII{10, kMaj};

using B = BassStyle;
using C = CompStyle;
using D = DrumStyle;

Section sec(std::vector<Chord> bars, int intensity, bool melody, int theme, B bass, C comp, D drums,
            bool arp = false, bool end = false) {
  return {std::move(bars), intensity, melody, theme, bass, comp, drums, arp, end};
}

// seed, tempo (quarter notes a minute), beats a bar, the key's tonic (MIDI),
// minor or major, swung eighths or straight.
SongPlan plan(uint64_t seed, int bpm, int beats_per_bar, int tonic, bool minor, bool swing) {
  SongPlan p;
  p.seed = seed;
  p.bpm = bpm;
  p.beats_per_bar = beats_per_bar;
  p.tonic = tonic;
  p.minor = minor;
  p.swing = swing;
  return p;
}

SongPlan green_felt_overture() {
  SongPlan p = plan(101, 112, 4, 60, false, false);
  p.band = {Voice::kFlute, Voice::kPiano, Voice::kStrings, Voice::kCeleste, Voice::kFingerBass,
            Voice::kKick, Voice::kSnare, Voice::kClosedHat, Voice::kOpenHat, Voice::kCrash, Voice::kTom};
  p.sections = {
      sec({I, IV, vi, V}, 0, true, 0, B::kPedal, C::kSustain, D::kNone),                  // 0 intro
      sec({I, vi, IV, V}, 1, true, 1, B::kRootFifth, C::kPulse, D::kPop),                 // 1 verse
      sec({IV, V, iii, vi}, 2, true, 2, B::kRootFifth, C::kPulse, D::kPop, true),         // 2 chorus
      sec({ii7, V7, I, I}, 2, true, 3, B::kRootFifth, C::kSustain, D::kPop, true),        // 3 chorus end
      sec({vi, iii, IV, I}, 1, true, 4, B::kRootFifth, C::kSustain, D::kHalf),            // 4 bridge
      sec({ii, iii, IV, V7}, 1, true, 5, B::kRootFifth, C::kPulse, D::kHalf),             // 5 bridge end
      sec({IV, V, iii, vi}, 3, true, 2, B::kRootFifth, C::kPulse, D::kPop, true),         // 6 chorus, climax
      sec({ii7, V7, I, I}, 3, true, 3, B::kRootFifth, C::kPulse, D::kPop, true),          // 7
      sec({IV, V7, Iadd9, I}, 4, true, 6, B::kRootFifth, C::kSustain, D::kNone, false, true),  // 8 ending
  };
  p.orders = {0, 1, 1, 2, 3, 4, 5, 1, 6, 7, 6, 8};
  return p;
}

SongPlan corner_stones() {
  SongPlan p = plan(202, 96, 4, 62, true, true);
  p.band = {Voice::kPluck, Voice::kEPiano, Voice::kWarmPad, Voice::kMarimba, Voice::kFingerBass,
            Voice::kKick, Voice::kRim, Voice::kClosedHat, Voice::kOpenHat, Voice::kRide, Voice::kSnare};
  p.sections = {
      sec({i7, IV7, i7, IV7}, 1, false, 0, B::kSyncopated, C::kOffbeat, D::kHalf),         // 0 groove in
      sec({i7, IV7, bVII, IV7}, 1, true, 1, B::kSyncopated, C::kOffbeat, D::kPop),         // 1 theme
      sec({bVImaj7, bVII, i7, i7}, 2, true, 2, B::kSyncopated, C::kOffbeat, D::kPop, true),  // 2 lift
      sec({v7, bVImaj7, bVII, IV7}, 2, true, 3, B::kWalking, C::kOffbeat, D::kPop),        // 3 turn
      sec({bVImaj7, bVII, i7, i7}, 3, true, 2, B::kSyncopated, C::kOffbeat, D::kPop, true),  // 4 lift, climax
      sec({i7, IV7, i7, i7}, 4, true, 1, B::kSyncopated, C::kSustain, D::kNone, false, true),  // 5 ending
  };
  p.orders = {0, 1, 1, 2, 3, 0, 1, 2, 3, 4, 1, 5};
  return p;
}

SongPlan the_quiet_flip() {
  SongPlan p = plan(303, 76, 4, 65, false, true);
  p.band = {Voice::kCeleste, Voice::kEPiano, Voice::kWarmPad, Voice::kPluck, Voice::kUpright,
            Voice::kKick, Voice::kBrush, Voice::kShaker, Voice::kShaker, Voice::kRide, Voice::kRim};
  p.sections = {
      sec({Imaj7, iii7, vi7, IVmaj7}, 0, true, 0, B::kPedal, C::kSustain, D::kNone),         // 0 intro
      sec({Imaj7, vi7, ii7, V7}, 1, true, 1, B::kRootFifth, C::kSustain, D::kBrushes),       // 1 verse
      sec({IVmaj7, iii7, ii7, Vsus}, 2, true, 2, B::kRootFifth, C::kPulse, D::kBrushes, true),  // 2 chorus
      sec({IVmaj7, V7, iii7, vi7}, 1, true, 3, B::kWalking, C::kSustain, D::kBrushes),       // 3 bridge
      sec({ii7, V7, Imaj7, Imaj7}, 4, true, 0, B::kRootFifth, C::kSustain, D::kNone, false, true),  // 4 ending
  };
  p.orders = {0, 1, 1, 2, 0, 1, 2, 3, 3, 2, 1, 4};
  return p;
}

SongPlan sixty_four_squares() {
  SongPlan p = plan(404, 132, 4, 57, true, false);
  p.band = {Voice::kOrgan, Voice::kPiano, Voice::kStrings, Voice::kCeleste, Voice::kSynthBass,
            Voice::kKick, Voice::kSnare, Voice::kClosedHat, Voice::kOpenHat, Voice::kCrash, Voice::kTom};
  p.sections = {
      sec({i_, bVI, bIII, bVII}, 1, false, 0, B::kDriving, C::kSustain, D::kDrive),         // 0 in
      sec({i_, bVI, bIII, bVII}, 1, true, 1, B::kDriving, C::kPulse, D::kDrive),            // 1 theme
      sec({iv, bVI, V7, V7}, 2, true, 2, B::kDriving, C::kPulse, D::kDrive, true),          // 2 tension
      sec({bVI, bVII, i_, i_}, 2, true, 3, B::kDriving, C::kSustain, D::kDrive, true),      // 3 answer
      sec({bVI, bVII, V, V7}, 1, true, 4, B::kRootFifth, C::kSustain, D::kHalf),            // 4 break
      sec({iv, bVI, V7, V7}, 3, true, 2, B::kDriving, C::kPulse, D::kDrive, true),          // 5 climax
      sec({bVI, bVII, i_, i_}, 3, true, 3, B::kDriving, C::kPulse, D::kDrive, true),        // 6
      sec({iv, V7, i_, i_}, 4, true, 1, B::kDriving, C::kSustain, D::kNone, false, true),   // 7 ending
  };
  p.orders = {0, 1, 1, 2, 3, 4, 4, 1, 2, 3, 5, 6, 5, 7};
  return p;
}

SongPlan black_tide_white_tide() {
  SongPlan p = plan(505, 100, 4, 62, true, false);
  p.band = {Voice::kPiano, Voice::kEPiano, Voice::kStrings, Voice::kCeleste, Voice::kFingerBass,
            Voice::kKick, Voice::kSnare, Voice::kClosedHat, Voice::kOpenHat, Voice::kCrash, Voice::kTom};
  // Orders 0-3 (the first quarter): the introduction, building from strings
  // and a lone piano to the first drums; then the tide turns and the piece
  // runs through to its end.
  p.sections = {
      sec({i_, bVI, bIII, bVII}, 0, false, 0, B::kPedal, C::kSustain, D::kNone),            // 0 strings alone
      sec({i_, bVI, bIII, bVII}, 0, true, 1, B::kPedal, C::kSustain, D::kNone),             // 1 piano enters
      sec({i_, iv, V7, i_}, 0, true, 2, B::kRootFifth, C::kSustain, D::kNone),              // 2 bass enters
      sec({bVI, iv, i_, V7}, 1, true, 3, B::kRootFifth, C::kSustain, D::kHalf),             // 3 drums enter
      sec({i_, bVI, bIII, bVII}, 2, true, 1, B::kRootFifth, C::kPulse, D::kPop, true),      // 4 black tide
      sec({iv, bVI, V7, V7}, 2, true, 4, B::kDriving, C::kPulse, D::kDrive, true),          // 5
      sec({I, V, vi, IV}, 1, true, 5, B::kRootFifth, C::kSustain, D::kHalf),                // 6 white tide (major)
      sec({I, V, IV, V7}, 2, true, 6, B::kRootFifth, C::kPulse, D::kPop, true),             // 7
      sec({i_, bVII, bVI, V7}, 3, true, 1, B::kDriving, C::kPulse, D::kDrive, true),        // 8 climax
      sec({iv, bVI, V7, V7}, 3, true, 4, B::kDriving, C::kPulse, D::kDrive, true),          // 9
      sec({i_, bVI, iv, V7}, 1, true, 2, B::kRootFifth, C::kSustain, D::kHalf),             // 10 ebb
      sec({iv, V7, I, I}, 4, true, 5, B::kRootFifth, C::kSustain, D::kNone, false, true),   // 11 ending in major
  };
  p.orders = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 8, 9, 6, 7, 10, 11};
  return p;
}

SongPlan last_move_waltz() {
  SongPlan p = plan(606, 138, 3, 62, false, false);
  p.band = {Voice::kFlute, Voice::kPiano, Voice::kStrings, Voice::kMarimba, Voice::kUpright,
            Voice::kKick, Voice::kBrush, Voice::kClosedHat, Voice::kOpenHat, Voice::kRide, Voice::kRim};
  p.sections = {
      sec({I, vi, ii, V7}, 0, true, 0, B::kWaltz, C::kSustain, D::kNone),                  // 0 intro
      sec({I, vi, ii, V7}, 1, true, 1, B::kWaltz, C::kWaltz, D::kWaltz),                    // 1 A
      sec({I, IV, V7, I}, 1, true, 2, B::kWaltz, C::kWaltz, D::kWaltz),                     // 2 A answer
      sec({vi, iii, IV, V}, 2, true, 3, B::kWaltz, C::kWaltz, D::kWaltz, true),             // 3 B
      sec({ii, V7, I, I}, 2, true, 4, B::kWaltz, C::kWaltz, D::kWaltz, true),               // 4 B answer
      sec({vi, iii, IV, V}, 3, true, 3, B::kWaltz, C::kWaltz, D::kWaltz, true),             // 5 B, full
      sec({ii, V7, Iadd9, I}, 4, true, 2, B::kWaltz, C::kSustain, D::kNone, false, true),   // 6 ending
  };
  p.orders = {0, 1, 2, 1, 2, 3, 4, 3, 4, 0, 1, 2, 5, 4, 5, 4, 1, 6};
  return p;
}

std::vector<GeneratedFile> make_songs() {
  SongPlan plans[MUSIC_NUM_SONGS] = {green_felt_overture(), corner_stones(),         the_quiet_flip(),
                                     sixty_four_squares(),  black_tide_white_tide(), last_move_waltz()};
  std::vector<GeneratedFile> files;
  for (int i = 0; i < MUSIC_NUM_SONGS; i++) {
    plans[i].title = music_song_names[i];
    files.push_back({music_song_files[i], XmEncode(ComposeSong(plans[i]))});
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) { return GeneratorMain(argc, argv, "gen_music", make_songs); }
