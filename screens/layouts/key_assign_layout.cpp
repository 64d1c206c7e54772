// The Controls screen's layout: the player panel (player, controller, all
// controls, sensitivity, Revert) and the action panel (eleven rows of label,
// code box and Assign button, 20 units apart, Re-assign All, the permanent
// keys). All texts white. State: the box ids.
#include "screens/key_assign.h"
#include "screens/layouts/layout_rows.h"

// Sets up a settings panel on the left and a key panel on the right in three batches: a head
// table, a loop that turns each ActionRow into three boxes, and a tail table. Box and Frame fill
// in what the rows have in common, so the tables give only what differs. Each batch hands over the
// addresses of its ids, so a call that uses an id has to come after the batch that makes its box.
int muiControlsFrame, muiControlsPlayer, muiControlsDiv, muiControlsControllerText, muiControlsController,
    muiControlsAllControlsText, muiControlsAllControls, muiControlsMouseSense, muiControlsJoyCalibrate,
    muiControlsDiv2, muiControlsRevertText, muiControlsRevert, muiControlsFrame2, muiControlsAssignKeysText,
    muiControlsReassignAll, muiControlsDiv3, muiControlsDiv4, muiControlsPermanentKeysText,
    muiControlsStdMainBackText, muiControlsStdMainBack, muiControlsStdCamerasText, muiControlsStdCamera;
// An action has three ids, in the order label, code box and Assign button. The actions table ties
// them together, so a new action needs all three.
int muiControlsUpText = -1, muiControlsUp = -1, muiControlsUpAssign = -1, muiControlsDownText, muiControlsDown,
    muiControlsDownAssign, muiControlsLeftText, muiControlsLeft, muiControlsLeftAssign, muiControlsRightText,
    muiControlsRight, muiControlsRightAssign, muiControlsUpLeftText, muiControlsUpLeft, muiControlsUpLeftAssign,
    muiControlsUpRightText, muiControlsUpRight, muiControlsUpRightAssign, muiControlsDownLeftText,
    muiControlsDownLeft, muiControlsDownLeftAssign, muiControlsDownRightText, muiControlsDownRight,
    muiControlsDownRightAssign, muiControlsPlaceMoveText, muiControlsPlaceMove, muiControlsPlaceMoveAssign,
    muiControlsInGameMenuText, muiControlsInGameMenu, muiControlsInGameMenuAssign, muiControlsMainMenuText,
    muiControlsMainMenu, muiControlsMainMenuAssign;

namespace {

// A box with white texts; without a callback it is no tab stop.
_MuiBoxRow Box(int* id, int x1, int y1, int x2, int y2, const char* bitmap, unsigned int text, int h, int w,
               int draw = MUI_DRAW_CENTRED, MuiBoxCallback cb = nullptr, uint8_t flags = 0, int type = MUI_TYPE_BUTTON,
               const char* fixed = nullptr) {
  // This depends on cb alone, so the Mouse Sensitivity scrollbar, which has no callback, leaves
  // the Tab order just as a label does. The bit is added to the caller's flags: a code box ends up
  // with both MUI_LAYOUT_ARROWS_OFF and MUI_LAYOUT_NO_TAB.
  if (!cb) flags |= MUI_LAYOUT_NO_TAB;
  // The fields go by position, in another order than the parameters: type and callback come before
  // the bitmap, and the fixed text before the text id.
  return {id, x1, y1, x2, y2, type, cb, bitmap, draw, h, w, kLayoutWhite, kLayoutWhite, fixed, text, flags};
}
// A background box: it passes no callback, so Box takes it out of the Tab order, and its text is a
// single space with text id 0.
_MuiBoxRow Frame(int* id, int x1, int y1, int x2, int y2) {
  return Box(id, x1, y1, x2, y2, "bmp_back", 0, 9, 8, MUI_DRAW_CENTRED, nullptr, MUI_LAYOUT_BLEND, MUI_TYPE_BUTTON,
             " ");
}

// Holds pointers to the global ids, not their values, so a box made from a row can later be
// reached through its global.
struct ActionRow {
  int *text, *code, *assign;
  unsigned int label;
  MuiBoxCallback cb;
};

}  // namespace

void DoCreateControlsMuiBoxes() {
  constexpr int M = MUI_DRAW_CENTRED, R = MUI_DRAW_RIGHT;
  constexpr uint8_t A = MUI_LAYOUT_ARROWS_OFF;
  // The rows are not in screen order: the controller pair at y 230 comes before the all-controls
  // pair at y 182. Both frames stand ahead of the boxes that lie on them.
  const _MuiBoxRow head[] = {
      Frame(&muiControlsFrame, 15, 128, 283, 375),
      Box(&muiControlsPlayer, 19, 135, 279, 152, "bmp_option", 0, 9, 8, M, ControlsPlayerCB, A, MUI_TYPE_CHOICE,
          "unset"),
      Box(&muiControlsDiv, 16, 159, 282, 163, "bmp_frame", 0, 9, 5, R),
      Box(&muiControlsControllerText, 23, 231, 111, 252, "bmp_none", 77 /* "Controller to use" */, 9, 5, R),
      Box(&muiControlsController, 111, 230, 278, 251, "bmp_option", 0, 9, 5, M, ControlsControllerCB, A,
          MUI_TYPE_CHOICE, "unset"),
      Box(&muiControlsAllControlsText, 42, 182, 239, 206, "bmp_none",
          470 /* "Use all controls in single player games" */, 9, 5, R),
      Box(&muiControlsAllControls, 246, 184, 267, 203, "bmp_option2", 0, 9, 8, M, ControlsAllControlsCB, A,
          MUI_TYPE_CHECKBOX),
      Box(&muiControlsMouseSense, 33, 280, 266, 301, "bmp_option", 265 /* "Mouse Sensitivity" */, 9, 5, M, nullptr, A,
          MUI_TYPE_SCROLLBAR),
      Box(&muiControlsJoyCalibrate, 88, 303, 205, 324, "bmp_option", 44 /* "Calibrate Joystick" */, 9, 5, M,
          ControlsJoyCalibrateCB),
      Box(&muiControlsDiv2, 16, 331, 282, 335, "bmp_frame", 0, 9, 5, R),
      Box(&muiControlsRevertText, 17, 349, 232, 365, "bmp_none", 363 /* "Revert all settings back to their defaults" */,
          9, 5, R),
      Box(&muiControlsRevert, 235, 349, 275, 365, "bmp_stop", 362 /* "Revert" */, 9, 5, M, ControlsRevertCB),
      Frame(&muiControlsFrame2, 299, 59, 527, 456),
      Box(&muiControlsAssignKeysText, 302, 66, 524, 84, "bmp_none", 21 /* "Assign Keys / Buttons" */, 9, 8),
  };
  MuiLayoutCreate(head);
  // Has to follow the head batch, which gives muiControlsJoyCalibrate its box. The 0 turns the
  // button's showing off, so it has a place in the layout but starts hidden.
  MuiShowButton(muiControlsJoyCalibrate, 0);

  // The position in this table sets the line on the screen. More rows than CONTROLS_NUM_ACTIONS
  // would not compile, but fewer would, and the rest would then hold null id pointers, so the
  // constant and the table have to change together.
  const ActionRow actions[CONTROLS_NUM_ACTIONS] = {
      {&muiControlsUpText, &muiControlsUp, &muiControlsUpAssign, 464 /* "Up" */, ControlsUpAssignCB},
      {&muiControlsDownText, &muiControlsDown, &muiControlsDownAssign, 127 /* "Down" */, ControlsDownAssignCB},
      {&muiControlsLeftText, &muiControlsLeft, &muiControlsLeftAssign, 225 /* "Left" */, ControlsLeftAssignCB},
      {&muiControlsRightText, &muiControlsRight, &muiControlsRightAssign, 366 /* "Right" */, ControlsRightAssignCB},
      {&muiControlsUpLeftText, &muiControlsUpLeft, &muiControlsUpLeftAssign, 465 /* "Up Left" */,
       ControlsUpLeftAssignCB},
      {&muiControlsUpRightText, &muiControlsUpRight, &muiControlsUpRightAssign, 466 /* "Up Right" */,
       ControlsUpRightAssignCB},
      {&muiControlsDownLeftText, &muiControlsDownLeft, &muiControlsDownLeftAssign, 128 /* "Down Left" */,
       ControlsDownLeftAssignCB},
      {&muiControlsDownRightText, &muiControlsDownRight, &muiControlsDownRightAssign, 129 /* "Down Right" */,
       ControlsDownRightAssignCB},
      {&muiControlsPlaceMoveText, &muiControlsPlaceMove, &muiControlsPlaceMoveAssign, 323 /* "Place Piece" */,
       ControlsPlaceMoveAssignCB},
      {&muiControlsInGameMenuText, &muiControlsInGameMenu, &muiControlsInGameMenuAssign, 195 /* "In Game Menu" */,
       ControlsInGameMenuAssignCB},
      {&muiControlsMainMenuText, &muiControlsMainMenu, &muiControlsMainMenuAssign, 256 /* "Main Menu" */,
       ControlsMainMenuAssignCB},
  };
  for (int k = 0; k < CONTROLS_NUM_ACTIONS; k++) {
    const ActionRow& a = actions[k];
    // Row 0 covers y 105 to 121 and row 10 covers 305 to 321, which leaves 14 units above
    // Re-assign All at 335. A twelfth row would cover 325 to 341 and run into that button.
    const int y1 = 105 + 20 * k, y2 = 121 + 20 * k;
    // The three boxes nearly touch: the label ends at x 367, the code box covers 368 to 484 and
    // Assign starts at 486. Only Assign has a callback, so it is the one tab stop of the line.
    const _MuiBoxRow row[] = {
        Box(a.text, 310, y1, 367, y2, "bmp_none", a.label, 9, 5, R),
        Box(a.code, 368, y1, 484, y2, "bmp_frame", 0, 9, 5, M, nullptr, A, MUI_TYPE_BUTTON, "unset"),
        Box(a.assign, 486, y1, 522, y2, "bmp_option", 20 /* "Assign" */, 9, 5, M, a.cb),
    };
    MuiLayoutCreate(row);
  }

  // Made after the action rows, so Re-assign All follows the Assign buttons in creation order. The
  // divider at y 87 belongs above those rows on the screen although it is made after them.
  const _MuiBoxRow tail[] = {
      Box(&muiControlsReassignAll, 377, 335, 454, 354, "bmp_option", 365 /* "Re-assign All" */, 9, 5, M,
          ControlsReassignAllCB),
      Box(&muiControlsDiv3, 300, 87, 526, 91, "bmp_frame", 0, 9, 5, R),
      Box(&muiControlsDiv4, 300, 367, 526, 371, "bmp_frame", 0, 9, 5, R),
      Box(&muiControlsPermanentKeysText, 301, 382, 525, 398, "bmp_none", 310 /* "Permanent Keys" */, 9, 8),
      Box(&muiControlsStdMainBackText, 311, 413, 421, 429, "bmp_none", 257 /* "Main Menus / Back" */, 9, 5, R),
      Box(&muiControlsStdMainBack, 423, 413, 499, 429, "bmp_frame", 148 /* "Escape" */, 9, 5, M, nullptr, A),
      Box(&muiControlsStdCamerasText, 311, 433, 421, 449, "bmp_none", 52 /* "Change Camera" */, 9, 5, R),
      // The camera keys of the game, which no action can take.
      Box(&muiControlsStdCamera, 423, 433, 499, 449, "bmp_frame", 0, 9, 5, M, nullptr, A, MUI_TYPE_BUTTON,
          "1 - 0, -, ="),
  };
  MuiLayoutCreate(tail);
}

void CreateControlsMuiBoxes() {
  // Clears the screen before building; DoCreateControlsMuiBoxes itself removes nothing.
  MuiRemoveAllBoxes();
  DoCreateControlsMuiBoxes();
}

void CreateControlsMuiBoxesNoRemove() { DoCreateControlsMuiBoxes(); }
