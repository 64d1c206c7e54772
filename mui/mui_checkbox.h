// The check box (type 10): a value of 0 or 1, toggled by a press or Enter (the
// box callback gets the new value), with its check mark among the box's standard
// textures: at the right edge when the box has text 0 (the text sits left of
// it), else centred. It can be bound to a caller's char or int.
//
// State: mui_checkbox, one value per box id (not reset when a box is added: the
// screen sets it). Main thread only.
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

extern uint8_t mui_checkbox[MUI_MAX_BOXES];

// value 0 or 1 (else logged, nothing changes); makes the box a check box and
// writes the bound variable; with notify the box callback gets the value.
void MuiCheckboxSet(int id, int value, char notify);
// The value; 0 (logged) for a bad id.
char MuiCheckboxGet(int id);
// For a check box only: binds the variable and sets the box from it.
void MuiCheckboxRegisterIntVariable(int id, int* var, char notify);
void MuiCheckboxRegisterCharVariable(int id, char* var, char notify);
// Places the check mark among the box's standard textures (each frame).
void MuiCheckboxIncludeStandardButton(int id);
// Toggles the value (notified).
void MuiCheckboxHandleMousePress(int id, int x, int y);
// Enter toggles the value; other directions do nothing.
void MuiCheckboxHandleKeyPress(int id, int direction);

// Every value back to 0 (tests; MuiResetAll).
void MuiCheckboxResetAll();
