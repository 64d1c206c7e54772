// MIDI playback: standard MIDI files played as jingles.
#pragma once

// Loads the standard MIDI file at path and starts it; its end is signalled
// extra_beats beats after its last event. The slot number, or -1 on failure.
int ComMacMidiPlaySequenceFromFile(const char* path, int extra_beats);
