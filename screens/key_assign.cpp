// The Controls screen's callbacks: the fill from the profile, the rows of
// codes, and the buttons that start an assignment, Re-assign All and Revert.
//
// State: the fill's re-entry flag.
#include "screens/key_assign.h"

#include "core/com_text.h"
#include "data/lang_layout.h"
#include "game/options.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_popup.h"
#include "mui/mui_scrollbar.h"
#include "screens/screens.h"
#include "shell/com_events.h"

#include <cstdio>
#include <initializer_list>

namespace {

// Fills the Controls screen from the shown player's controls in the profile and starts key
// assignments. ControlsDoStartingCB binds the boxes to that player's fields, decides which are
// active and has ControlsSetupAssignKeys draw the rows. The assign buttons only note the wanted
// action in controls_state and redraw. The bindings point into one player's struct, so a change of
// player or controller runs the whole fill again.
constexpr int kKeyNameSize = 19;

// Callbacks of the boxes being filled call the fill themselves, and this flag turns such a nested
// call away. It must be cleared on each way out, or later fills would do nothing.
uint8_t in_starting_func = 0;
// The choice is given this variable's address, so it has to outlive the fill and cannot be a
// local.
char shown_controller = CONTROLLER_KEYBOARD;  // what the choice shows for a joystick controller

// Because p is a reference, a shown player other than 0 or 1 is also corrected in the profile: 5
// becomes 0 there, not just for this call.
_PlayerControls& Shown() {
  int8_t& p = options.controls_shown_player;
  if (p != 0 && p != 1) p = 0;
  return options.controls[p];
}

// Clearing controls_assign_all makes this a single assignment, even when a Re-assign All was under
// way.
void Assign(int action) {
  controls_state.controls_assigning = action;
  controls_state.controls_assign_all = 0;
  ControlsSetupAssignKeys();
}

// The name shown for a code: a text of the language whole, a key's name in
// the 19 bytes of the key names.
void CodeName(int code, char* out, int size) {
  switch (code) {
    case 246: snprintf(out, size, "%s", LT(203)); return;  // "Up"
    case 247: snprintf(out, size, "%s", LT(197)); return;  // "Down"
    case 244: snprintf(out, size, "%s", LT(198)); return;  // "Left"
    case 245: snprintf(out, size, "%s", LT(201)); return;  // "Right"
    case 253: snprintf(out, size, "%s", LT(199)); return;  // "Left Mouse Button"
    case 254: snprintf(out, size, "%s", LT(202)); return;  // "Right Mouse Button"
    case 255: snprintf(out, size, "%s", LT(200)); return;  // "Middle Mouse Button"
    default: break;
  }
  // Codes outside the range give a blank, and "no code" a dash, so only real key codes reach the
  // key-name lookup.
  if (code < CONTROL_CODE_NONE || code > 255)
    snprintf(out, size, " ");
  else if (code == CONTROL_CODE_NONE)
    snprintf(out, size, "-");
  else
    ComMacMiscGetKeyName(code, out, size < kKeyNameSize ? size : kKeyNameSize);
}

}  // namespace

void ControlsStartingCB() {
  // No row has the number -1, so all rows show their codes and none the prompt.
  controls_state.controls_assigning = -1;
  controls_state.controls_assign_all = 0;
  ControlsDoStartingCB();
}

void ControlsDoStartingCB() {
  if (in_starting_func) return;
  in_starting_func = 1;
  _PlayerControls& pc = Shown();
  const char* players = ListBlock(LIST_PLAYER12);
  const char* controllers = ListBlock(LIST_CONTROLS);
  // If either list is missing, both choices stay unbound, but the rest of the screen is still
  // filled.
  if (players && controllers) {
    MuiChoiceSetStrings(muiControlsPlayer, 2, reinterpret_cast<const char(*)[MUI_TEXT_SIZE]>(players));
    MuiChoiceRegisterCharVariable(muiControlsPlayer, reinterpret_cast<char*>(&options.controls_shown_player), 0);
    MuiChoiceSetStrings(muiControlsController, 2, reinterpret_cast<const char(*)[MUI_TEXT_SIZE]>(controllers));
    // A joystick controller has no entry: the choice shows Keyboard without
    // writing the profile, and the rows show the joystick's codes.
    shown_controller = CONTROLLER_KEYBOARD;
    char* bound = pc.controller <= CONTROLLER_KEYBOARD ? reinterpret_cast<char*>(&pc.controller) : &shown_controller;
    MuiChoiceRegisterCharVariable(muiControlsController, bound, 0);
  }
  // Any stored value above 1 counts as on; the test for 1 further down relies on it.
  if (pc.use_all_controls > 1) pc.use_all_controls = 1;
  MuiCheckboxRegisterCharVariable(muiControlsAllControls, reinterpret_cast<char*>(&pc.use_all_controls), 0);
  MuiScrollbarSetValuesFloat(muiControlsMouseSense, 0.3f, 2.9f, 0.26f, 0.026f);
  MuiScrollbarRegisterFloatVariable(muiControlsMouseSense, &pc.settings[CONTROLLER_MOUSE].sensitivity, 1.0f, 0);
  MuiSetArrowsState(muiControlsMouseSense, 0, 0);

  // All four are switched on first, so that nothing stays inactive from the previous player or
  // controller; the tests below only switch off.
  for (int id : {muiControlsAllControls, muiControlsController, muiControlsMouseSense, muiControlsJoyCalibrate})
    MuiSetActiveState(id, 1);
  // The second player cannot choose "all controls". For the first player that option makes the
  // choice of one controller pointless, so it goes inactive.
  if (options.controls_shown_player == 1) {
    MuiSetActiveState(muiControlsAllControls, 0);
  } else if (pc.use_all_controls == 1) {
    MuiSetActiveState(muiControlsController, 0);
    MuiSetActiveState(muiControlsJoyCalibrate, 0);
  }
  if (pc.controller != CONTROLLER_MOUSE) MuiSetActiveState(muiControlsMouseSense, 0);
  if (pc.controller != CONTROLLER_JOYSTICK1 && pc.controller != CONTROLLER_JOYSTICK2)
    MuiSetActiveState(muiControlsJoyCalibrate, 0);
  ControlsSetupAssignKeys();
  MuiShowButton(muiControlsJoyCalibrate, 0);
  in_starting_func = 0;
}

void ControlsSetupAssignKeys() {
  // Only while the screen's boxes are there.
  if (!MuiIsOn() || ScreensGetCurrent() != screen_controls || !MuiIsValidId(muiControlsMainMenuAssign)) return;
  const _ControlSetting& s = *ControlsGetCurrentSetting();
  for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++) {
    // Each row takes three box ids in a row, so action 2 is found at muiControlsUp + 6. The layout
    // must create the rows in the order of the action numbers.
    const int code_box = muiControlsUp + 3 * k, assign = muiControlsUpAssign + 3 * k;
    // A code below CONTROL_CODE_NONE marks an action that cannot be assigned on this controller:
    // its name is blank and its button inactive.
    MuiSetActiveState(assign, s.codes[k] >= CONTROL_CODE_NONE ? 1 : 0);
    // The row waiting for a code shows a tinted prompt instead of its name, worded by whether the
    // controller is the keyboard.
    if (k == controls_state.controls_assigning) {
      MuiSetTextColourFloat(code_box, 1, 0.5f, 0.5f, 0, 0, 0);
      MuiSetTextFromLanguageId(code_box, 0, Shown().controller == CONTROLLER_KEYBOARD ? 336 : 337);
    } else {
      MuiSetTextColourFloat(code_box, 1, 1, 1, 0, 0, 0);
      char name[MUI_TEXT_SIZE];
      CodeName(s.codes[k], name, sizeof name);
      MuiSetText(code_box, name);
    }
  }
}

void ControlsUpAssignCB(signed char) { Assign(CONTROL_UP); }
void ControlsDownAssignCB(signed char) { Assign(CONTROL_DOWN); }
void ControlsLeftAssignCB(signed char) { Assign(CONTROL_LEFT); }
void ControlsRightAssignCB(signed char) { Assign(CONTROL_RIGHT); }
void ControlsUpLeftAssignCB(signed char) { Assign(CONTROL_UP_LEFT); }
void ControlsUpRightAssignCB(signed char) { Assign(CONTROL_UP_RIGHT); }
void ControlsDownLeftAssignCB(signed char) { Assign(CONTROL_DOWN_LEFT); }
void ControlsDownRightAssignCB(signed char) { Assign(CONTROL_DOWN_RIGHT); }
void ControlsPlaceMoveAssignCB(signed char) { Assign(CONTROL_PLACE); }
void ControlsInGameMenuAssignCB(signed char) { Assign(CONTROL_IN_GAME_MENU); }
void ControlsMainMenuAssignCB(signed char) { Assign(CONTROL_MAIN_MENU); }

void ControlsReassignAllCB(signed char) {
  // A mouse begins with placing a move, not with the directions; other controllers begin with Up.
  controls_state.controls_assigning = Shown().controller == CONTROLLER_MOUSE ? CONTROL_PLACE : CONTROL_UP;
  controls_state.controls_assign_all = 1;
  ControlsSetupAssignKeys();
}

// Nothing changes here; the reset waits for the popup's answer in ControlsAfterRevertFunc.
void ControlsRevertCB(signed char) {
  MuiPopupOkCancel(LT(362) /* "Revert" */, LT(364) /* "Revert all the controls back to their original settings ?" */,
                   0, ControlsAfterRevertFunc);
}

void ControlsAfterRevertFunc(char result) {
  if (result != 1) return;
  ControlsSetDefaults();
  // The refill is needed because the rows hold copied text and would go on showing the old codes.
  ControlsDoStartingCB();
}

// The other boxes are still bound to the previous player's fields until the fill binds them again.
void ControlsPlayerCB(signed char) { ControlsDoStartingCB(); }

void ControlsControllerCB(signed char sel) {
  // With a joystick the choice is bound to shown_controller, so a pick would not reach the profile
  // without this write. The fill then binds the choice to the real field.
  if (sel == CONTROLLER_MOUSE || sel == CONTROLLER_KEYBOARD) Shown().controller = static_cast<uint8_t>(sel);
  ControlsDoStartingCB();
}

// The refill switches the controller choice on or off to match the new tick.
void ControlsAllControlsCB(signed char) { ControlsDoStartingCB(); }
void ControlsJoyCalibrateCB(signed char) { ControlsDoStartingCB(); }
