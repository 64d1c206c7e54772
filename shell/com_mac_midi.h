// MIDI playback: short standard MIDI files (the game-over jingles) played fire
// and forget in up to 100 slots. The player marks a slot ended on the audio
// thread; the main loop's MIDI hook then releases it on the main thread.
#pragma once

#include <atomic>
#include <cstdint>

#define CMM_NUM_MIDIS 100

struct PlatMidiPlayer;
struct PlatMidiSequence;

// Slot states.
enum { CMM_FREE = 0, CMM_PLAYING = 1, CMM_ENDED = 2 };

struct _ComMidiSlot {
  std::atomic<uint8_t> state;
  PlatMidiPlayer* player;
  PlatMidiSequence* sequence;
};
extern _ComMidiSlot cmm_midis[CMM_NUM_MIDIS];

// Loads the standard MIDI file at path (relative to the working directory) and
// starts it; its end is signalled extra_beats beats after its last event. The
// slot number, or -1 on failure.
int ComMacMidiPlaySequenceFromFile(const char* path, int extra_beats);
// The main loop's MIDI hook: releases every ended slot and removes itself when
// none remains.
void ComMacMidiTick();
// A playing or ended slot is stopped and released at once; anything else does nothing.
void ComMacMidiStop(int slot);
// The player's end callback (audio thread): sequence is the one that ended.
void ComMacMidiMusicUserSequenceCallback(void* sequence);
// At exit: every slot stopped and released, then the synthesiser.
void ComMacMidiExit();

// The General MIDI SoundFont in the resource folder.
extern const char* cmm_soundfont_file;
// Back to the start state, everything released (for tests).
void ComMacMidiReset();
