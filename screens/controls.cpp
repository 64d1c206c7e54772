// Player controls: the defaults of both players' controls and the lookup of
// the setting that the key assignment screen edits.
//
// State: none of its own; the controls live in options.
#include "screens/controls.h"

#include "core/com_debug.h"
#include "game/options.h"

#include <cstring>

// Default codes of the eleven actions: the mouse setting, then the keyboard
// and joystick settings.
static const int32_t mouse_codes[CONTROLS_NUM_ACTIONS] = {-2, -2, -2, -2, -2, -2, -2, -2, 253, 254, 27};
static const int32_t key_codes[CONTROLS_NUM_ACTIONS] = {246, 247, 244, 245, 250, 248, 251, 249, 13, 9, 27};

void ControlsSetDefaults() {
  for (int p = 0; p < 2; p++) {
    _PlayerControls& pc = options.controls[p];
    pc.controller = p == 0 ? CONTROLLER_MOUSE : CONTROLLER_KEYBOARD;
    pc.use_all_controls = 1;
    for (int s = 0; s < CONTROLS_NUM_SETTINGS; s++) {
      _ControlSetting& cs = pc.settings[s];
      cs.sensitivity = 1.6f;
      memset(cs.flags, 0, sizeof cs.flags);
      memset(cs.spare, 0, sizeof cs.spare);
      memcpy(cs.codes, s == CONTROLLER_MOUSE ? mouse_codes : key_codes, sizeof cs.codes);
    }
  }
}

void ControlsInit() {}

_ControlSetting* ControlsGetCurrentSetting() {
  int p = options.controls_shown_player == 1 ? 1 : 0;
  _PlayerControls& pc = options.controls[p];
  if (pc.controller >= CONTROLS_NUM_SETTINGS) {
    DebugError("ControlsGetCurrentSetting", "Unknown control");
    return &pc.settings[CONTROLLER_MOUSE];
  }
  return &pc.settings[pc.controller];
}

// No key is assigned until the key assignment screen lands.
char ControlsMouseButtonPressed(char) {
  static char warned;
  if (!warned) {
    warned = 1;
    DebugWarning("ControlsMouseButtonPressed", "not there yet");
  }
  return 0;
}

char ControlsKeyPressed(int) {
  static char warned;
  if (!warned) {
    warned = 1;
    DebugWarning("ControlsKeyPressed", "not there yet");
  }
  return 0;
}
