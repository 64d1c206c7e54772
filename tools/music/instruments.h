// The music's sampled instruments, synthesised: each returns an XM instrument
// tuned so that the XM note of a MIDI note sounds at that note's pitch, with
// its volume envelope. Seeded through the given generator; no other state.
#pragma once

#include "tools/common/synth.h"
#include "tools/music/xm_write.h"

enum class Voice {
  kPiano,      // struck strings: stretched partials, hammer noise
  kEPiano,     // two-operator FM tine
  kMarimba,    // struck bar
  kCeleste,    // bright bell
  kPluck,      // plucked nylon string (Karplus-Strong)
  kStrings,    // bowed ensemble (looped, detuned partials)
  kWarmPad,    // soft pad (looped)
  kFlute,      // breathy lead (looped, vibrato)
  kOrgan,      // drawbar organ (looped)
  kFingerBass,  // plucked electric bass
  kSynthBass,  // filtered saw bass
  kUpright,    // upright bass: round pluck
  kKick,
  kSnare,
  kBrush,      // brush sweep on a snare
  kRim,
  kClosedHat,
  kOpenHat,
  kShaker,
  kRide,
  kCrash,
  kTom,
};

XmInstrument MakeInstrument(Voice v, SynthRandom& rnd);
