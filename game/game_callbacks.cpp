// The game's callbacks (placeholders until they are built): the set-up names the
// window and fills a minimal slot table that, before the window, reads the
// profile and runs the user-selection dialog and then clears the screen every
// frame; the window's close ends the program; the graphics are never created yet.
//
// State: game_3d_is_setup.
#include "game/game_callbacks.h"

#include "core/com_entry.h"
#include "core/com_mac_win.h"
#include "core/com_placeholder.h"
#include "core/com_pref.h"
#include "game/options.h"
#include "game/user_select.h"
#include "graphics/com_gl_misc.h"

namespace {

// Before the window: the profile, then the user-selection dialog, whose result
// (quit quietly, failure) ends start-up when it is below 1.
char GamePreCreateWindow(int, char**) {
  ComWinSetGameTitle("Quillmere");
  OptionsLoad();
  return UserSelectDoDialog();
}

void RenderClear() {
  ComGlMiscSetClearColour(0.05f, 0.12f, 0.09f);
  ComGlMiscClearScreenAndDepthBuffers();
}

}  // namespace

char GameSetupAll_MAC(int, char**) {
  PrefFolderSetup("Quillmere", 1, "LogFileFull");
  QM_PLACEHOLDER("GameSetupAll_MAC");
  ComWinSetGameTitle("Quillmere");
  ComMacWinSetMainCallbacks(GamePreCreateWindow, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, RenderClear,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  return 1;
}

uint8_t game_3d_is_setup = 0;

char GameIs3dSetup() { return game_3d_is_setup; }
