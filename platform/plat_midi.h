// MIDI playback: standard MIDI files played by FluidSynth on the audio thread
// (one synthesiser with Debian's General MIDI SoundFont, one player per file;
// the player's timing follows the rendered samples). A sequence is a file read
// into memory; its end marker is a private text event that this layer adds to
// the last track and catches in the player's playback callback. All functions
// run on the main thread.
#pragma once

#include <cstdint>

struct PlatMidiSequence;
struct PlatMidiPlayer;

// Called on the audio thread, with the audio lock held, when a player reaches
// its sequence's end marker, or when it finishes a sequence that has none.
// Once per start. user is what was given with the callback.
typedef void (*PlatMidiEndCallback)(void* user);

PlatMidiSequence* PlatMidiNewSequence();
// Reads and checks a standard MIDI file (formats 0 and 1). 1 on success.
char PlatMidiSequenceLoadFile(PlatMidiSequence* seq, const char* path);
// Adds the end marker extra_beats quarter notes after the last event of the
// last track: 1 added; 0 it could not be added; -1 that track has no events
// (no marker: the end is signalled when the player finishes instead).
int PlatMidiSequenceAddEndMarker(PlatMidiSequence* seq, int extra_beats);
// The marker's time in ticks and the file's ticks per quarter note (for tests);
// -1 without a marker.
long PlatMidiSequenceMarkerTick(const PlatMidiSequence* seq);
void PlatMidiDisposeSequence(PlatMidiSequence* seq);

// A player on the shared synthesiser (created with the first player, with the
// SoundFont file soundfont, relative to the working directory). Null when the
// synthesiser or the audio device cannot start.
PlatMidiPlayer* PlatMidiNewPlayer(const char* soundfont);
char PlatMidiPlayerSetSequence(PlatMidiPlayer* player, PlatMidiSequence* seq);
char PlatMidiPlayerSetEndCallback(PlatMidiPlayer* player, PlatMidiEndCallback cb, void* user);
// Hands the sequence (with its marker) to the player.
char PlatMidiPlayerPreroll(PlatMidiPlayer* player);
char PlatMidiPlayerStart(PlatMidiPlayer* player);
char PlatMidiPlayerStop(PlatMidiPlayer* player);
// Stops and frees the player; the last one stops the synthesiser's stream.
void PlatMidiDisposePlayer(PlatMidiPlayer* player);
// Frees the synthesiser and its stream; every player must be gone.
void PlatMidiShutdown();

// Tests: renders the synthesiser straight into out (stereo frames) while the
// audio thread is off (PlatAudioSetManual); the frames written.
int PlatMidiRenderManually(int16_t* out, int frames);
