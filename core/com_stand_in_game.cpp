// Stand-in game set-up (see the header). No state.
#include "core/com_stand_in_game.h"

#include "core/com_debug.h"
#include "core/com_entry.h"
#include "core/com_mac_win.h"
#include "core/com_pref.h"
#include "platform/plat_video.h"

namespace {

// Moves the log into the product folder before the first warning, so that the warning lands there,
// then fills the callback table with one entry, a dark green screen clear, and nulls elsewhere.
void render_clear() { PlatGlClear(0.05f, 0.12f, 0.09f); }

}  // namespace

char ComStandInGameSetup(int, char**) {
  PrefFolderSetup("Quillmere", 1, "LogFileFull");
  DebugWarning("GameSetupAll_MAC", "not there yet");
  ComWinSetGameTitle("Quillmere");
  ComMacWinSetMainCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, render_clear,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  return 1;
}
