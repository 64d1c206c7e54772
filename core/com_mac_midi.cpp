// MIDI playback (placeholder until the MIDI player lands): nothing plays.
// State: none.
#include "core/com_mac_midi.h"

#include "core/com_debug.h"

int ComMacMidiPlaySequenceFromFile(const char*, int) {
  static char warned = 0;
  if (!warned) {
    warned = 1;
    DebugWarning("ComMacMidiPlaySequenceFromFile", "not there yet");
  }
  return -1;
}
