// The Controls option screen: for player 1 or 2 the controller (mouse or
// keyboard), whether player 1 uses all controls together in single-player
// games, the mouse sensitivity, and the code of each of the eleven game
// actions, taken by pressing the key or mouse button to assign. While a code
// is awaited every key and mouse press goes to the assignment
// (screens/controls.h), so nothing else on the screen can be used.
//
// State: the box ids; the screen fill's re-entry flag. The awaited action is
// controls_state (screens/controls.h).
#pragma once

#include "screens/controls.h"

extern int muiControlsFrame, muiControlsPlayer, muiControlsDiv, muiControlsControllerText, muiControlsController,
    muiControlsAllControlsText, muiControlsAllControls, muiControlsMouseSense, muiControlsJoyCalibrate,
    muiControlsDiv2, muiControlsRevertText, muiControlsRevert, muiControlsFrame2, muiControlsAssignKeysText,
    muiControlsReassignAll, muiControlsDiv3, muiControlsDiv4, muiControlsPermanentKeysText,
    muiControlsStdMainBackText, muiControlsStdMainBack, muiControlsStdCamerasText, muiControlsStdCamera;
// The rows: row k's code box is muiControlsUp + 3k, its Assign button
// muiControlsUpAssign + 3k.
extern int muiControlsUpText, muiControlsUp, muiControlsUpAssign, muiControlsDownText, muiControlsDown,
    muiControlsDownAssign, muiControlsLeftText, muiControlsLeft, muiControlsLeftAssign, muiControlsRightText,
    muiControlsRight, muiControlsRightAssign, muiControlsUpLeftText, muiControlsUpLeft, muiControlsUpLeftAssign,
    muiControlsUpRightText, muiControlsUpRight, muiControlsUpRightAssign, muiControlsDownLeftText,
    muiControlsDownLeft, muiControlsDownLeftAssign, muiControlsDownRightText, muiControlsDownRight,
    muiControlsDownRightAssign, muiControlsPlaceMoveText, muiControlsPlaceMove, muiControlsPlaceMoveAssign,
    muiControlsInGameMenuText, muiControlsInGameMenu, muiControlsInGameMenuAssign, muiControlsMainMenuText,
    muiControlsMainMenu, muiControlsMainMenuAssign;

void DoCreateControlsMuiBoxes();
void CreateControlsMuiBoxes();
void CreateControlsMuiBoxesNoRemove();
// Starts idle, then fills the screen.
void ControlsStartingCB();
// Fills the screen from the profile (not while it is filling).
void ControlsDoStartingCB();

void ControlsUpAssignCB(signed char);
void ControlsDownAssignCB(signed char);
void ControlsLeftAssignCB(signed char);
void ControlsRightAssignCB(signed char);
void ControlsUpLeftAssignCB(signed char);
void ControlsUpRightAssignCB(signed char);
void ControlsDownLeftAssignCB(signed char);
void ControlsDownRightAssignCB(signed char);
void ControlsPlaceMoveAssignCB(signed char);
void ControlsInGameMenuAssignCB(signed char);
void ControlsMainMenuAssignCB(signed char);
void ControlsReassignAllCB(signed char);
void ControlsRevertCB(signed char);
// The Revert question's answer: OK (1) writes both players' defaults.
void ControlsAfterRevertFunc(char result);
void ControlsPlayerCB(signed char);
void ControlsControllerCB(signed char sel);
void ControlsAllControlsCB(signed char);
void ControlsJoyCalibrateCB(signed char);
