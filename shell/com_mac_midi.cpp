// MIDI playback over the platform's players. State: the slot table (state
// bytes written by the audio thread), whether it has been cleared since start.
#include "shell/com_mac_midi.h"

#include "core/com_debug.h"
#include "platform/plat_midi.h"
#include "shell/com_misc.h"
#include "shell/com_win_loop.h"

// Plays MIDI files by claiming a free slot, building a sequence and a player in it, and marking it
// playing. When the music ends, the callback only marks the slot ended and installs the tick hook;
// ComMacMidiTick then disposes of the objects from the main loop. ComMacMidiStop and
// ComMacMidiExit release slots without waiting for the end. The atomic state is what the two
// threads share safely, so the pointers are written before it is stored and read after it is
// loaded.
_ComMidiSlot cmm_midis[CMM_NUM_MIDIS];
const char* cmm_soundfont_file = "TimGM6mb.sf2";

namespace {

// While false, the next play call wipes the table before looking for a slot. The wipe forgets
// pointers without disposing of them, so anything still held must be released first.
bool cleared_since_start = false;

void clear_slot(int i) {
  cmm_midis[i].player = nullptr;
  cmm_midis[i].sequence = nullptr;
  // Stored last with release order: a thread that loads CMM_FREE with acquire also sees both
  // pointers null.
  cmm_midis[i].state.store(CMM_FREE, std::memory_order_release);
}

// Stops and frees a slot's player and sequence.
void release_slot(int i) {
  _ComMidiSlot& s = cmm_midis[i];
  if (s.player) {
    // A failed stop is logged and disposal goes on. The player goes before the sequence it was
    // given.
    if (!PlatMidiPlayerStop(s.player)) DebugError("ComMacMidiStop", "MusicPlayerStop <err:%d>", -1);
    PlatMidiDisposePlayer(s.player);
  }
  if (s.sequence) PlatMidiDisposeSequence(s.sequence);
  clear_slot(i);
}

bool any_ended() {
  for (_ComMidiSlot& s : cmm_midis)
    if (s.state.load(std::memory_order_acquire) == CMM_ENDED) return true;
  return false;
}

void end_callback(void* sequence) { ComMacMidiMusicUserSequenceCallback(sequence); }

}  // namespace

int ComMacMidiPlaySequenceFromFile(const char* path, int extra_beats) {
  const char* fn = "ComMacMidiPlayFile";
  DebugInfo("CMMPSFF - Initialising");
  if (!cleared_since_start) {
    for (int i = 0; i < CMM_NUM_MIDIS; i++) clear_slot(i);
    cleared_since_start = true;
  }
  int slot = -1;
  // Takes the lowest free slot: with 0 and 1 busy and 2 free, slot becomes 2 and the loop ends.
  for (int i = 0; i < CMM_NUM_MIDIS && slot < 0; i++)
    if (cmm_midis[i].state.load(std::memory_order_acquire) == CMM_FREE) slot = i;
  if (slot < 0) {
    DebugError("ComMacMidiPlaySequenceFromFile", "No free midi slots");
    return -1;
  }
  _ComMidiSlot& s = cmm_midis[slot];
  _ComFileSpec spec;
  // Declared without a value up here because the jumps to error may not cross an initialised
  // declaration.
  int added;

  DebugInfo("CMMPSFF - Creating New Sequence");
  s.sequence = PlatMidiNewSequence();
  if (!s.sequence) {
    DebugError(fn, "NewMusicSequence() failed");
    goto error;
  }
  DebugInfo("CMMPSFF - Load SMF");
  if (!ComMacMiscPathToFSSpec(path, &spec, 0)) goto error;
  if (!PlatMidiSequenceLoadFile(s.sequence, spec.path)) {
    DebugError(fn, "MusicSequenceLoadSMF() failed");
    goto error;
  }
  DebugInfo("CMMPSFF - New Music Player");
  s.player = PlatMidiNewPlayer(cmm_soundfont_file);
  if (!s.player) {
    DebugError(fn, "NewMusicPlayer() failed");
    goto error;
  }
  DebugInfo("CMMPSFF - Set Sequence");
  if (!PlatMidiPlayerSetSequence(s.player, s.sequence)) {
    DebugError(fn, "MusicPlayerSetSequence() failed");
    goto error;
  }
  // Marked playing before the callback is installed, since the callback accepts only playing
  // slots; an end signalled at once would otherwise find no match.
  s.state.store(CMM_PLAYING, std::memory_order_release);
  DebugInfo("CMMPSFF - Set User Callback");
  if (!PlatMidiPlayerSetEndCallback(s.player, end_callback, s.sequence))
    DebugError(fn, "MusicSequenceSetUserCallback() failed");
  DebugInfo("CMMPSFF - Add Event");
  added = PlatMidiSequenceAddEndMarker(s.sequence, extra_beats);
  if (added == 0) DebugError(fn, "Could not add end of track user event");
  DebugInfo("CMMPSFF - Preroll");
  if (!PlatMidiPlayerPreroll(s.player)) {
    DebugError(fn, "MusicPlayerPreroll() failed");
    goto error;
  }
  DebugInfo("CMMPSFF - Player Start");
  if (!PlatMidiPlayerStart(s.player)) {
    DebugError(fn, "MusicPlayerStart() failed");
    goto error;
  }
  DebugInfo("CMMPSFF - Done");
  return slot;

// Reached from several steps. A free slot has null pointers, so whatever was not yet created is
// skipped here.
error:
  DebugInfo("CMMPSFF - Error");
  if (s.player) PlatMidiDisposePlayer(s.player);
  if (s.sequence) PlatMidiDisposeSequence(s.sequence);
  clear_slot(slot);
  return -1;
}

void ComMacMidiMusicUserSequenceCallback(void* sequence) {
  int found = -1;
  for (int i = CMM_NUM_MIDIS - 1; i >= 0 && found < 0; i--)
    if (cmm_midis[i].state.load(std::memory_order_acquire) == CMM_PLAYING && cmm_midis[i].sequence == sequence)
      found = i;
  if (found < 0) {
    DebugError("ComMacMidiMusicUserSequenceCallback", "num invalid [%d]", -1);
    return;
  }
  // Ended before the hook goes in, so that the hook finds the slot it was installed for.
  cmm_midis[found].state.store(CMM_ENDED, std::memory_order_release);
  ComMacWinSetComMidiTickCallback(ComMacMidiTick);
}

void ComMacMidiTick() {
  for (int i = 0; i < CMM_NUM_MIDIS; i++) {
    if (cmm_midis[i].state.load(std::memory_order_acquire) != CMM_ENDED) continue;
    release_slot(i);
    // With slots 3 and 7 ended, releasing 3 keeps the hook because 7 still waits; releasing 7
    // removes it.
    if (!any_ended()) ComMacWinSetComMidiTickCallback(nullptr);
  }
}

void ComMacMidiStop(int slot) {
  if (slot < 0 || slot >= CMM_NUM_MIDIS) return;
  uint8_t st = cmm_midis[slot].state.load(std::memory_order_acquire);
  if (st == CMM_FREE) return;
  release_slot(slot);
  // The hook is removed only if it is this module's own, so another function installed there
  // stays.
  if (!any_ended() && cmw_com_midi_tick_func.load(std::memory_order_acquire) == ComMacMidiTick)
    ComMacWinSetComMidiTickCallback(nullptr);
}

void ComMacMidiExit() {
  for (int i = 0; i < CMM_NUM_MIDIS; i++)
    if (cmm_midis[i].state.load(std::memory_order_acquire) != CMM_FREE || cmm_midis[i].player) release_slot(i);
  if (cmw_com_midi_tick_func.load(std::memory_order_acquire) == ComMacMidiTick)
    ComMacWinSetComMidiTickCallback(nullptr);
  // Comes after the loop so that no player is left when the synthesiser goes.
  PlatMidiShutdown();
}

void ComMacMidiReset() {
  ComMacMidiExit();
  cleared_since_start = false;
}
