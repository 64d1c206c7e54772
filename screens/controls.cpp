// Player controls: the defaults of both players' controls and the lookup of
// the setting that the key assignment screen edits.
//
// State: none of its own; the controls live in options.
#include "screens/controls.h"

#include "core/com_debug.h"
#include "core/com_placeholder.h"
#include "game/options.h"

void ControlsSetDefaults() { ControlsRecordSetDefaults(options.controls); }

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
  QM_PLACEHOLDER("ControlsMouseButtonPressed");
  return 0;
}

char ControlsKeyPressed(int) {
  QM_PLACEHOLDER("ControlsKeyPressed");
  return 0;
}
