// MIDI playback (placeholder until the MIDI player lands): nothing plays.
// State: none.
#include "core/com_mac_midi.h"

#include "core/com_placeholder.h"

int ComMacMidiPlaySequenceFromFile(const char*, int) {
  QM_PLACEHOLDER("ComMacMidiPlaySequenceFromFile");
  return -1;
}
