// Player controls (the record: records/player_controls.h): the defaults of both
// players' controls, the setting that the key assignment screen edits, and the
// codes that screen takes while it waits for one.
//
// State: controls_state (the action waiting for its code).
#pragma once

#include "records/player_controls.h"

#include <cstdint>

struct _ControlsState {
  int controls_assigning = -1;      // the action (0..10) whose code is awaited; -1 none
  uint8_t controls_assign_all = 0;  // 1 while Re-assign All goes through the actions
};
extern _ControlsState controls_state;

// Both players' controls from their defaults.
void ControlsSetDefaults();
// Start-up; nothing to do.
void ControlsInit();
// The setting that the key assignment screen edits: the shown player's setting
// for that player's controller.
_ControlSetting* ControlsGetCurrentSetting();
// While a code is awaited, the press becomes that code (253 left button, 254
// right, 255 any other; a key as its game key code) and 1 is returned, also
// when the code is refused; else 0 (the press goes on to the menus).
char ControlsMouseButtonPressed(char button);
char ControlsKeyPressed(int key);
// Takes a code for the awaited action: Escape only for Main Menu, never a
// camera key ('0'..'9', '-', '='); another action of the setting holding the
// code loses it (-1). During Re-assign All the next action is awaited.
void ControlsGotKey(int code);
// Refreshes the eleven rows of the key assignment screen.
void ControlsSetupAssignKeys();
