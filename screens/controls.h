// Player controls (the record: records/player_controls.h): the defaults of both
// players' controls and the setting that the key assignment screen edits.
#pragma once

#include "records/player_controls.h"

// Both players' controls from their defaults.
void ControlsSetDefaults();
// Start-up; nothing to do.
void ControlsInit();
// The setting that the key assignment screen edits: the shown player's setting
// for that player's controller.
_ControlSetting* ControlsGetCurrentSetting();
// While a control is being assigned, take the mouse button or key; 1 when taken.
char ControlsMouseButtonPressed(char button);
char ControlsKeyPressed(int key);
