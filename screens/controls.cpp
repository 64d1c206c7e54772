// Player controls: the defaults of both players' controls, the lookup of the
// setting that the key assignment screen edits, and the codes it takes.
//
// State: controls_state; the controls themselves live in options.
#include "screens/controls.h"

#include "core/com_debug.h"
#include "game/options.h"

// Turns a mouse or key press into the code of one action while the assignment screen waits for it.
// Both press handlers hand over to ControlsGotKey, which writes into the setting found by
// ControlsGetCurrentSetting and then moves controls_assigning to the next action or back to -1. A
// refused code leaves controls_assigning as it was, so the wait goes on.
_ControlsState controls_state;

namespace {

constexpr int kEscape = 27;

bool IsCameraKey(int code) { return (code >= '0' && code <= '9') || code == '-' || code == '='; }

}  // namespace

void ControlsSetDefaults() { ControlsRecordSetDefaults(options.controls); }

void ControlsInit() {}

_ControlSetting* ControlsGetCurrentSetting() {
  // Any shown player other than 1 counts as player 0, so the index stays within the two players.
  int p = options.controls_shown_player == 1 ? 1 : 0;
  _PlayerControls& pc = options.controls[p];
  if (pc.controller >= CONTROLS_NUM_SETTINGS) {
    DebugError("ControlsGetCurrentSetting", "Unknown control");
    return &pc.settings[CONTROLLER_MOUSE];
  }
  return &pc.settings[pc.controller];
}

char ControlsMouseButtonPressed(char button) {
  if (controls_state.controls_assigning < 0) return 0;
  ControlsGotKey(button == 0 ? 253 : button == 1 ? 254 : 255);
  return 1;
}

char ControlsKeyPressed(int key) {
  if (controls_state.controls_assigning < 0) return 0;
  ControlsGotKey(key);
  return 1;
}

void ControlsGotKey(int code) {
  int action = controls_state.controls_assigning;
  if (action < 0 || action >= CONTROLS_NUM_ACTIONS) return;
  if (code == kEscape && action != CONTROL_MAIN_MENU) return;
  if (IsCameraKey(code)) return;
  _ControlSetting* setting = ControlsGetCurrentSetting();
  // Duplicates are cleared before the new code is stored, and just within this setting; the other
  // player may hold the same code.
  for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++)
    if (k != action && setting->codes[k] == code) setting->codes[k] = CONTROL_CODE_NONE;
  setting->codes[action] = code;
  // Re-assign All ends once Main Menu has its code.
  if (controls_state.controls_assign_all && action < CONTROL_MAIN_MENU) {
    controls_state.controls_assigning = action + 1;
  } else {
    controls_state.controls_assigning = -1;
    controls_state.controls_assign_all = 0;
  }
  ControlsSetupAssignKeys();
}
