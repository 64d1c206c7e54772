// Stand-in game set-up (see the header). No state.
#include "core/com_stand_in_game.h"

#include "core/com_debug.h"
#include "core/com_entry.h"
#include "core/com_mac_win.h"
#include "platform/plat_paths.h"
#include "platform/plat_video.h"

#include <cstdio>
#include <string>

namespace {

void render_clear() { PlatGlClear(0.05f, 0.12f, 0.09f); }

}  // namespace

char ComStandInPrefsFolder(char* out, int size) {
  char home[1024];
  if (!PlatDataHome(home, sizeof home)) return 0;
  std::string prefs = std::string(home) + "/Tollbrook/Quillmere";
  if (!PlatMakeFolders(prefs.c_str()) || prefs.size() >= static_cast<size_t>(size)) return 0;
  snprintf(out, static_cast<size_t>(size), "%s", prefs.c_str());
  return 1;
}

char ComStandInGameSetup(int, char**) {
  char prefs[1024];
  if (!ComStandInPrefsFolder(prefs, sizeof prefs)) {
    DebugError("PrefFolderSetup", "Could not make the preferences folder");
    return 0;
  }
  std::string log = std::string(prefs) + "/LogFileFull.txt";
  DebugSetLogFilename(log.c_str(), 1);
  DebugWarning("GameSetupAll_MAC", "not there yet");
  ComWinSetGameTitle("Quillmere");
  ComMacWinSetMainCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, render_clear,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  return 1;
}
