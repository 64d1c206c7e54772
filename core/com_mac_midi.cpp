// MIDI playback (placeholder until the MIDI player lands): nothing plays.
// State: whether the missing player has been reported.
#include "core/com_mac_midi.h"

#include "core/com_debug.h"

static char midi_warned;

int ComMacMidiPlaySequenceFromFile(const char*, int) {
  if (!midi_warned) {
    midi_warned = 1;
    DebugWarning("ComMacMidiPlaySequenceFromFile", "not there yet");
  }
  return -1;
}
