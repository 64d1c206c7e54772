// Input routing and focus: the shell hands Mui every pointer move, left-button
// press and release, double click, wheel step, key and typed character that the
// game declined. Mui keeps the highlighted box (the focus), decides what a press
// means for it (a push button fires on release; an arrow zone acts at once and
// repeats while held; a control gets the press), which box Escape and Tab reach
// and what the arrow keys do, and warps the pointer onto boxes. The tick runs
// the press repeat, the popup timer and the cursor blink.
//
// Every entry point does nothing (0) while Mui is off or disabled; the key
// entry points also while keys are not allowed. After every box callback the
// ids it may have invalidated (a callback can change the screen or open a popup)
// are checked against the box count again.
//
// State: the held push button, the press repeat, the Escape lock-out (and the
// focus globals of mui.h). Times are the platform's tick count (mui_platform.h).
#pragma once

#include <cstdint>

#include "mui/mui_boxes.h"

// Directions handed to the controls.
enum {
  MUI_DIR_UP = 0,
  MUI_DIR_DOWN = 1,
  MUI_DIR_LEFT = 2,
  MUI_DIR_RIGHT = 3,
  MUI_DIR_ENTER = 4,
  MUI_DIR_PAGE_UP = 5,
  MUI_DIR_PAGE_DOWN = 6,
};

// Repeats come every this many milliseconds while an arrow is held.
#define MUI_PRESS_REPEAT_MS 750u
#define MUI_ESCAPE_LOCK_MS 400u

// Mode 0: x, y are window pixels; 1: the stored position (x, y ignored); 2: read
// the pointer's window position.
void MuiMove(int x, int y, int mode);
// Left button (0) pressed (down 1) or released; 1 when Mui used the event.
char MuiPress(int button, char down);
char MuiDoubleClick(int button);
// Control keys (below 32, 127, above 229); 1 when used.
char MuiKeyDown(int code);
// Typed characters, for the text being edited; 1 when used.
char MuiKeyDownChar(int ch);
void MuiKeyUp(int code);
// 1 when the highlighted box took the wheel (a list panel, a script box).
char MuiProcessMouseWheel(int delta);
void MuiTick();

// Focus.
int MuiGetHighlighted();
char MuiIsButtonHighlighted();
char MuiButtonIsPressed(int id);
// The highlight at a virtual position; x < 0: no box.
void MuiCalcBoxHighlighted(int x, int y);
// Closes an open list without taking its entry, stops dragging, clears the highlight.
void MuiClearWorkingVariables();
// Tab step, dir +1 or -1.
void MuiToNextButton(int dir);
// A direction to the highlighted box.
void MuiKeyMove(int direction);
// Drops the held push button and the press repeat (the table is emptied).
void MuiInputDropHeldButtons();
// The arrow zone a press at virtual (x, y) falls in: 1 left, 2 right, 0 none
// (an end counts only while its arrow state is set).
int MuiArrowZone(const _MouseBox* box, int x, int y);

// Pointer warps, in virtual units.
void MuiSetCursorPos(int x, int y);
// Two thirds across, half way down.
void MuiSetCursorToCenterOfBox(const _MouseBox* box);
void MuiSetCursorToButton(int id);
void MuiSaveCursorPos();
void MuiRestoreCursorPos();

// Press repeat (the sliders arm it): cb gets arg, cb2 (arg, arg2), each followed
// by the screen's update.
void MuiSetPressRepeatDetails(MuiBoxCallback cb, void (*cb2)(int, int), int arg, int arg2);
void MuiClearPressRepeatDetails();
// Escape is ignored for 400 + 500 x n ms from now.
void MuiSetEscapePressTime(int n);
// 0 while Escape is locked out; else 1, and with set a new lock-out starts.
char MuiCanEscapeBePressed(char set, int n);

// The input state back to the start (tests; MuiResetAll).
void MuiInputReset();
