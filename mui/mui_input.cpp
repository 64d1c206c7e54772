// Input routing and focus; see the header. State: the held push button, the
// press repeat and the Escape lock-out.
#include "mui/mui_input.h"

#include "graphics/com_gl_display.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_colour.h"
#include "mui/mui_empty_kinds.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_panel.h"
#include "mui/mui_platform.h"
#include "mui/mui_popup.h"
#include "mui/mui_range.h"
#include "mui/mui_scrollbar.h"
#include "mui/mui_text_entry.h"
#include "shell/com_events.h"

namespace {

// The two callbacks are independent and either may be null. repeat_arg serves both: the first gets
// it narrowed to a signed char, the second gets the full int together with repeat_arg2.
struct PressRepeat {
  MuiBoxCallback repeat_cb = nullptr;
  void (*repeat_cb2)(int, int) = nullptr;
  int32_t repeat_arg = 0;
  int32_t repeat_arg2 = 0;
  // Tick count at arming or at the last repeat; the next repeat is measured from here.
  uint32_t repeat_time = 0;
};

// Value-initialising this gives the idle state, which is why the held button is stored as id + 1:
// box 0 is held as 1, and zero can mean none.
struct InputState {
  int push_button_down = 0;     // id + 1 of the push button held down; 0 none
  uint8_t mui_button_down = 0;  // 1 while the press repeat is armed
  PressRepeat mui_press_repeat;
  // Tick count from which Escape may fire again, compared by signed difference so that it survives
  // the counter's wrap: now 0xFFFFFFF0 against 0x64 gives -116, still before.
  uint32_t next_escape_press_time = 0;
};
InputState input;

bool InputOn() { return mouseui_on && mui_enabled; }
bool KeysOn() { return InputOn() && mui_allow_keys; }

// Shown, active and a tab stop: a box that can take the focus.
bool CanFocus(const _MouseBox& b) { return b.shown && b.active && b.tabstop; }

// Window pixels to virtual units, truncated toward zero; a zero size keeps the value.
int ToVirtual(int v, int size, int virtual_size) {
  if (size <= 0) return v;
  // The product is taken in 64 bits so that it cannot overflow. Pixel 960 of a 1280 wide window
  // becomes 960 * 640 / 1280 = 480.
  return static_cast<int>(static_cast<int64_t>(v) * virtual_size / size);
}
// Truncates too, so a round trip can lose a unit: in a 1366 wide window virtual 333 becomes pixel
// 710, which converts back to 332.
int ToWindow(int v, int size, int virtual_size) {
  return static_cast<int>(static_cast<int64_t>(v) * size / virtual_size);
}

// After a callback: the ids it may have made stale are dropped.
void Revalidate() {
  // The drag belongs to the highlighted box, so both end together.
  if (!MuiIsValidId(box_highlighted)) {
    box_highlighted = -1;
    dragging = 0;
  }
  if (input.push_button_down > 0 && !MuiIsValidId(input.push_button_down - 1)) input.push_button_down = 0;
  if (mui_list_open_id >= 0 && !MuiIsValidId(mui_list_open_id)) mui_list_open_id = -1;
  if (box_editing >= 0 && !MuiIsValidId(box_editing)) box_editing = -1;
}

// The value tells the callback which end was used: 0 for the left arrow or a push button, 1 for
// the right arrow. The box must not be read after the call, because the callback may have emptied
// the table.
void CallBox(const _MouseBox& b, signed char value) {
  if (!b.callback) return;
  b.callback(value);
  Revalidate();
}

// Clears the flag as well as the details, unlike MuiClearPressRepeatDetails, which leaves the flag
// set.
void DisarmRepeat() {
  input.mui_button_down = 0;
  input.mui_press_repeat = {};
}

// Now is before t (wrap-safe).
bool NowBefore(uint32_t t) { return static_cast<int32_t>(MuiPlatformTickCount() - t) < 0; }

// The box the highlight search chooses at (x, y), -1 none: the last added of the
// boxes there that can take the focus.
int FindBoxAt(int x, int y) {
  // A negative x is how callers ask for no box at all.
  if (x < 0) return -1;
  // Walks down from the last id so that the later of two overlapping boxes wins. The edges are
  // inclusive on all four sides, and MuiPopupProcessButton can still rule a box out.
  for (int id = num_mouse_boxes - 1; id >= 0; id--) {
    const _MouseBox& b = mouse_box[id];
    if (CanFocus(b) && x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2 && MuiPopupProcessButton(id)) return id;
  }
  return -1;
}

// The press of an arrow zone on a button or label: 1 when used.
char PressButtonZone(int id, int zone) {
  _MouseBox& b = mouse_box[id];
  // Outside the arrows nothing fires, and the result 0 tells the caller the press was not used.
  if (zone == 0) {
    b.pressed = 0;
    return 0;
  }
  // Armed before the callback runs, so that a callback that empties the table
  // (a new screen) drops it again.
  if (b.left_arrow == MUI_ARROW_ON || b.right_arrow == MUI_ARROW_ON)
    MuiSetPressRepeatDetails(b.callback, nullptr, zone - 1, 0);
  // Zones 1 and 2 become callback values 0 and 1, the same values the repeat was armed with.
  CallBox(b, static_cast<signed char>(zone - 1));
  MuiPlaySoundId(MUI_SOUND_PRESSED);
  return 1;
}

char Press() {
  if (!MuiIsValidId(box_highlighted)) {
    // Mode 1 searches again at the stored pointer position, since a box may have appeared under a
    // pointer that has not moved.
    MuiMove(0, 0, 1);
    if (!MuiIsValidId(box_highlighted)) return 0;
  }
  if (!CanFocus(mouse_box[box_highlighted])) {
    // The box was hidden or disabled after it got the highlight; drop the focus rather than press
    // it.
    MuiCalcBoxHighlighted(-1, -1);
    return 0;
  }
  // A press on another box ends the editing without taking the text; elsewhere
  // the edited box keeps the focus.
  int edited = box_editing;
  // While a text is edited the highlight can stay on its box although the pointer is elsewhere, so
  // the box really under the pointer is looked up separately.
  if (edited >= 0 && edited == box_highlighted) {
    int other = FindBoxAt(mouse_pos_x, mouse_pos_y);
    if (other >= 0 && other != edited) {
      MuiCalcBoxHighlighted(mouse_pos_x, mouse_pos_y);
      MuiTextEntryTurnOffEditing(edited, 0);
      Revalidate();
      // Ending the edit may have invalidated the new highlight; the press still counts as used.
      if (!MuiIsValidId(box_highlighted)) return 1;
    }
  }

  // Read only now, because the block above can move the highlight to another box.
  int id = box_highlighted;
  _MouseBox& b = mouse_box[id];
  if (b.type != MUI_TYPE_CHOICE) b.pressed = 1;
  // A push button is only remembered here. Release fires it, and MuiCalcBoxHighlighted forgets it
  // if the highlight changes first.
  if (b.left_arrow == MUI_ARROW_PUSH) {
    input.push_button_down = id + 1;
    return 1;
  }
  int x = mouse_pos_x, y = mouse_pos_y;
  int zone = MuiArrowZone(&b, x, y);
  switch (b.type) {
    case MUI_TYPE_BUTTON:
      return PressButtonZone(id, zone);
    case MUI_TYPE_TEXT_ENTRY:
      MuiTextEntryHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_SCROLLBAR:
      if (zone)
        MuiScrollbarHandleArrowPress(id, zone - 1);
      else
        MuiScrollbarHandlePress(id, x);
      break;
    case MUI_TYPE_VSCROLLBAR:
      if (zone) {
        MuiVScrollbarHandleArrowPress(id, zone - 1);
        Revalidate();
        // Returns early, so an arrow press here skips the pressed sound below.
        return 1;
      }
      MuiVScrollbarHandlePress(id, y);
      break;
    case MUI_TYPE_RANGE:
      MuiRangeHandleMousePress(id, x);
      break;
    case MUI_TYPE_LIST:
      MuiListHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_PANEL:
      MuiPanelHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_SCRIPT:
      MuiScriptHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_MULTISEL:
      MuiMultiselHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_CHOICE: {
      char changed = MuiChoiceHandleMousePress(id, x, y);
      Revalidate();
      // A choice that reports no change still uses the press, but without the sound.
      if (!changed) return 1;
      break;
    }
    case MUI_TYPE_CHECKBOX:
      MuiCheckboxHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_COLOUR:
      MuiColourHandleMousePress(id, x, y);
      break;
    case MUI_TYPE_AREA:
      MuiAreaHandleMousePress(id, x, y);
      break;
    default:  // the display-only kinds
      break;
  }
  Revalidate();
  MuiPlaySoundId(MUI_SOUND_PRESSED);
  return 1;
}

char Release() {
  if (input.push_button_down > 0) {
    int id = input.push_button_down - 1;
    // Cleared before the callback runs, so that the callback starts with no button held and
    // whatever it sets up is not wiped afterwards.
    input.push_button_down = 0;
    if (MuiIsValidId(id)) {
      _MouseBox& b = mouse_box[id];
      if (b.type != MUI_TYPE_TEXT_ENTRY) b.pressed = 0;
      // A button hidden or disabled while it was held does not fire.
      if (b.left_arrow == MUI_ARROW_PUSH && b.callback && b.shown && b.active) {
        MuiPlaySoundId(MUI_SOUND_FIRED);
        CallBox(b, 0);
      }
    }
  } else if (MuiIsValidId(box_highlighted)) {
    mouse_box[box_highlighted].pressed = 0;
  }
  if (dragging) {
    // All three kinds are told without looking at the box type, and before dragging is cleared, so
    // they still see the drag as active.
    MuiScrollbarDraggingOver();
    MuiRangeDraggingOver();
    MuiColourDraggingOver();
    Revalidate();
    dragging = 0;
  }
  // Runs on each release, whether or not a push button was held, so a repeat ends with the press
  // that started it.
  DisarmRepeat();
  return 1;
}

// The drag of the highlighted control; 0 when no box drags (dragging ends).
bool Drag(int x, int y) {
  // Each kind gets only the coordinate along which it moves; an area gets both. A false result
  // makes MuiMove end the drag.
  int id = box_highlighted;
  if (!MuiIsValidId(id)) return false;
  switch (mouse_box[id].type) {
    case MUI_TYPE_SCROLLBAR:
      MuiScrollbarHandleDragging(id, x);
      break;
    case MUI_TYPE_VSCROLLBAR:
      MuiVScrollbarHandleDragging(id, y);
      break;
    case MUI_TYPE_RANGE:
      MuiRangeHandleDragging(id, x);
      break;
    case MUI_TYPE_PANEL:
      MuiPanelHandleDragging(id, y);
      break;
    case MUI_TYPE_MULTISEL:
      MuiMultiselHandleDragging(id, y);
      break;
    case MUI_TYPE_COLOUR:
      MuiColourHandleDragging(id, x);
      break;
    case MUI_TYPE_SCRIPT:
      MuiScriptHandleDragging(id, y);
      break;
    case MUI_TYPE_AREA:
      MuiAreaHandleDragging(id, x, y);
      break;
    default:
      return false;
  }
  Revalidate();
  return true;
}

// The lowest escape box that may fire, -1 none.
int FindEscapeBox() {
  // Searches upward, the reverse of FindBoxAt, and does not ask for a tab stop, so a box that
  // cannot take the focus can still answer Escape.
  for (int id = 0; id < num_mouse_boxes; id++) {
    const _MouseBox& b = mouse_box[id];
    if (b.shown && b.active && b.is_escape && b.left_arrow == MUI_ARROW_PUSH && MuiPopupProcessButton(id)) return id;
  }
  return -1;
}

char Escape() {
  int hl = box_highlighted;
  // A highlighted list gets the key first; only if it declines does an escape box fire.
  if (MuiIsValidId(hl) && mouse_box[hl].type == MUI_TYPE_LIST && MuiListHandleEscape(hl)) {
    Revalidate();
    return 1;
  }
  int id = FindEscapeBox();
  if (id < 0) return 0;
  // During the lock-out the key is swallowed, not passed on as unused, so a repeating Escape does
  // not reach the caller.
  if (NowBefore(input.next_escape_press_time)) return 1;
  CallBox(mouse_box[id], 0);
  // Set after the callback, so the 400 ms count from its end, however long it took.
  input.next_escape_press_time = MuiPlatformTickCount() + MUI_ESCAPE_LOCK_MS;
  return 1;
}

}  // namespace

// Zones are half-open and as wide as the arrow plus a margin. With arrow width 16, gap 4 and a box
// from 100 to 300, left is 100..119 and right 280..299. With height 15 and cy 50 the rows are
// 43..56. Left is tested first, so it wins where a narrow box makes the zones overlap.
int MuiArrowZone(const _MouseBox* box, int x, int y) {
  if (!box) return 0;
  const _MouseBox& b = *box;
  int gap = b.type == MUI_TYPE_SCROLLBAR ? b.margin[2] : b.margin[1];
  int aw = mui_std_dim.arrow_w + gap;
  int hh = mui_std_dim.arrow_h / 2;
  bool in_height = y >= b.cy - hh && y < b.cy + hh;
  if (b.left_arrow && x >= b.x1 && x < b.x1 + aw && in_height) return 1;
  if (b.right_arrow && x >= b.x2 - aw && x < b.x2 && in_height) return 2;
  return 0;
}

// A move goes to the first taker: the dragged control, then the list, then the text entry. Only
// when none of them claims it is the highlight searched again.
void MuiMove(int x, int y, int mode) {
  if (!InputOn()) return;
  if (mode == 0 || mode == 2) {
    if (mode == 2) MuiPlatformGetCursorPos(&x, &y);
    mouse_pos_x = ToVirtual(x, WIDTH, 640);
    mouse_pos_y = ToVirtual(y, HEIGHT, 480);
  }
  x = mouse_pos_x;
  y = mouse_pos_y;
  if (dragging) {
    // The highlight stays with the dragged control.
    if (!Drag(x, y)) dragging = 0;
    return;
  }
  if (MuiListHandleMouseMove(x, y)) return;
  if (MuiTextEntryHandleMouseMove(x, y)) return;
  MuiCalcBoxHighlighted(x, y);
}

// Plays the highlight sound only when the highlight lands on a different box, not when it is
// cleared.
void MuiCalcBoxHighlighted(int x, int y) {
  int old = box_highlighted;
  box_highlighted = FindBoxAt(x, y);
  if (x >= 0) {
    // Rewritten even when the highlight is unchanged, but left alone for a negative x.
    for (int id = 0; id < num_mouse_boxes; id++) mouse_box[id].highlighted = id == box_highlighted;
  }
  if (box_highlighted == old) return;
  // Leaving a push button before the release disarms it.
  if (MuiIsValidId(old)) mouse_box[old].pressed = 0;
  // Dropped on any change of highlight, so a button fires only if the pointer stays with it until
  // the release.
  input.push_button_down = 0;
  if (MuiIsValidId(box_highlighted)) MuiPlaySoundId(MUI_SOUND_HIGHLIGHT);
}

char MuiPress(int button, char down) {
  if (!InputOn() || button != 0) return 0;
  return down ? Press() : Release();
}

char MuiDoubleClick(int button) {
  if (!InputOn() || button != 0 || !MuiIsValidId(box_highlighted)) return 0;
  int id = box_highlighted;
  if (!CanFocus(mouse_box[id])) {
    MuiCalcBoxHighlighted(-1, -1);
    return 0;
  }
  if (mouse_box[id].type == MUI_TYPE_PANEL) {
    MuiPanelHandleDoubleClick(id);
    Revalidate();
    MuiPlaySoundId(MUI_SOUND_PRESSED);
    return 1;
  }
  // Other kinds take the double click as one more press, so fast clicking still counts each click;
  // the result is 0 regardless.
  MuiPress(0, 1);
  return 0;
}

char MuiKeyDown(int code) {
  if (!KeysOn()) return 0;
  // The text entry sees the key first, so the keys it uses for editing never move the focus or
  // reach a control.
  if (MuiTextEntryHandleKeyDown(code)) {
    Revalidate();
    return 1;
  }
  switch (code) {
    case CME_KEY_TAB:
      MuiToNextButton(key_down[CME_KEY_SHIFT] >= 2 ? -1 : 1);
      return 1;
    case CME_KEY_RETURN:
      MuiKeyMove(MUI_DIR_ENTER);
      return 1;
    case CME_KEY_LEFT:
      MuiKeyMove(MUI_DIR_LEFT);
      return 1;
    case CME_KEY_RIGHT:
      MuiKeyMove(MUI_DIR_RIGHT);
      return 1;
    case CME_KEY_UP:
      MuiKeyMove(MUI_DIR_UP);
      return 1;
    case CME_KEY_DOWN:
      MuiKeyMove(MUI_DIR_DOWN);
      return 1;
    case CME_KEY_PRIOR:
      MuiKeyMove(MUI_DIR_PAGE_UP);
      return 1;
    case CME_KEY_NEXT:
      MuiKeyMove(MUI_DIR_PAGE_DOWN);
      return 1;
    case CME_KEY_ESCAPE:
      // Passes the result on: 0 when no box answers Escape, leaving the key to the caller.
      return Escape();
  }
  return 0;
}

char MuiKeyDownChar(int ch) {
  if (!KeysOn()) return 0;
  char used = MuiTextEntryHandleKeyDownChar(ch);
  Revalidate();
  return used;
}

void MuiKeyUp(int code) {
  if (!mui_enabled || !mui_allow_keys) return;
  // Releasing Escape ends its lock-out.
  if (code == CME_KEY_ESCAPE) input.next_escape_press_time = MuiPlatformTickCount();
}

char MuiProcessMouseWheel(int delta) {
  if (!InputOn() || !MuiIsValidId(box_highlighted)) return 0;
  int id = box_highlighted;
  if (mouse_box[id].type == MUI_TYPE_PANEL) {
    MuiPanelHandleMouseWheel(id, delta);
  } else if (mouse_box[id].type == MUI_TYPE_SCRIPT) {
    MuiScriptHandleMouseWheel(id, delta);
  } else {
    return 0;
  }
  Revalidate();
  return 1;
}

// Kinds with their own handler interpret the direction themselves; the remaining ones act only
// through their arrow states. Enter fires a push button immediately, without waiting for a
// release.
void MuiKeyMove(int direction) {
  int id = box_highlighted;
  if (!MuiIsValidId(id)) return;
  switch (mouse_box[id].type) {
    case MUI_TYPE_LIST:
      MuiListHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_PANEL:
      MuiPanelHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_MULTISEL:
      MuiMultiselHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_SCROLLBAR:
      MuiScrollbarHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_VSCROLLBAR:
      MuiVScrollbarHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_CHECKBOX:
      MuiCheckboxHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_CHOICE:
      MuiChoiceHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_RANGE:
      MuiRangeHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_SCRIPT:
      MuiScriptHandleKeyPress(id, direction);
      break;
    case MUI_TYPE_AREA:
      return;
    default: {
      const _MouseBox& b = mouse_box[id];
      // As a release does, the keys fire no hidden or disabled box.
      if (!b.shown || !b.active) return;
      bool left = b.left_arrow == MUI_ARROW_ON || b.left_arrow == MUI_ARROW_CENTRED;
      bool right = b.right_arrow == MUI_ARROW_ON || b.right_arrow == MUI_ARROW_CENTRED;
      if (direction == MUI_DIR_ENTER && b.left_arrow == MUI_ARROW_PUSH)
        CallBox(b, 0);
      else if (direction == MUI_DIR_LEFT && left)
        CallBox(b, 0);
      else if (direction == MUI_DIR_RIGHT && right)
        CallBox(b, 1);
      return;
    }
  }
  // Only the control handlers get here; the default case is already covered by CallBox.
  Revalidate();
}

void MuiToNextButton(int dir) {
  int count = num_mouse_boxes;
  if (count <= 0) return;
  // With no highlight both directions begin at box 0: dir 1 starts from -1 and dir -1 from 1, and
  // the first step leads to 0.
  int current = MuiIsValidId(box_highlighted) ? box_highlighted : -dir;
  // At most one full round, so the loop ends even when no box can take the focus.
  for (int step = 0; step < count; step++) {
    current += dir;
    if (current < 0) current = count - 1;
    if (current >= count) current = 0;
    const _MouseBox& b = mouse_box[current];
    if (CanFocus(b) && MuiPopupProcessButton(current)) {
      // The focus moves by warping the pointer: MuiSetCursorPos calls MuiMove, which then
      // highlights what lies under the new position.
      MuiSetCursorToCenterOfBox(&b);
      return;
    }
  }
}

int MuiGetHighlighted() { return box_highlighted; }
char MuiIsButtonHighlighted() { return (mouseui_on && MuiIsValidId(box_highlighted)) ? 1 : 0; }

char MuiButtonIsPressed(int id) {
  if (!MuiCheckId(id, "MuiButtonIsPressed")) return 0;
  return static_cast<char>(mouse_box[id].pressed);
}

void MuiClearWorkingVariables() {
  // The list is closed while the highlight is still in place; the highlight goes last.
  MuiListClose(0, 0);
  dragging = 0;
  MuiCalcBoxHighlighted(-1, -1);
}

void MuiInputDropHeldButtons() {
  input.push_button_down = 0;
  DisarmRepeat();
}

void MuiSetCursorPos(int x, int y) {
  int wx = ToWindow(x, WIDTH, 640);
  int wy = ToWindow(y, HEIGHT, 480);
  int bar = MuiPlatformMenuBarScreenHeight();
  // Squeezes the position into the part below the menu bar. With HEIGHT 600 and a bar of 20, row
  // 300 becomes 20 + 300 * 580 / 600 = 310.
  if (bar > 0 && HEIGHT > 0) wy = bar + static_cast<int>(static_cast<int64_t>(wy) * (HEIGHT - bar) / HEIGHT);
  MuiPlatformSetCursorPos(wx, wy);
  // Updates the stored position and highlight at once instead of waiting for a pointer event.
  MuiMove(wx, wy, 0);
}

void MuiSetCursorToCenterOfBox(const _MouseBox* box) {
  if (!box) return;
  // A box from 100 to 220 across and 40 to 60 down gives 180, 50.
  MuiSetCursorPos(box->x1 + (box->x2 - box->x1) * 2 / 3, box->y1 + (box->y2 - box->y1) / 2);
}

void MuiSetCursorToButton(int id) {
  if (MuiIsValidId(id)) MuiSetCursorToCenterOfBox(&mouse_box[id]);
}

void MuiSaveCursorPos() {
  save_pos_x = mouse_pos_x;
  save_pos_y = mouse_pos_y;
}

void MuiRestoreCursorPos() { MuiSetCursorPos(save_pos_x, save_pos_y); }

// Replaces any earlier repeat. Timing starts now, so the first repeat comes only after more than
// 750 ms.
void MuiSetPressRepeatDetails(MuiBoxCallback cb, void (*cb2)(int, int), int arg, int arg2) {
  input.mui_press_repeat = {cb, cb2, arg, arg2, MuiPlatformTickCount()};
  input.mui_button_down = 1;
}

// The flag stays set, but with both callbacks null the tick has nothing to call.
void MuiClearPressRepeatDetails() { input.mui_press_repeat = {}; }

void MuiSetEscapePressTime(int n) {
  // For n = 2 the lock-out is 400 + 1000 = 1400 ms.
  input.next_escape_press_time = MuiPlatformTickCount() + MUI_ESCAPE_LOCK_MS + 500u * static_cast<uint32_t>(n);
}

char MuiCanEscapeBePressed(char set, int n) {
  if (NowBefore(input.next_escape_press_time)) return 0;
  // A refused call returns earlier and so does not extend the running lock-out.
  if (set) MuiSetEscapePressTime(n);
  return 1;
}

void MuiTick() {
  if (!mouseui_on) return;
  // The popup's tick comes before the enabled test, so it runs even while Mui is disabled; a
  // nonzero result ends the tick here.
  if (MuiPopupTick()) return;
  if (!mui_enabled) return;
  MuiListTick();
  MuiClearUpdateMarks();

  uint32_t now = MuiPlatformTickCount();
  // The unsigned difference stays right when the tick count wraps.
  if (input.mui_button_down && now - input.mui_press_repeat.repeat_time > MUI_PRESS_REPEAT_MS) {
    // Stamped before the callbacks, so a callback that arms a new repeat keeps its own time. Late
    // ticks give one repeat, not a burst to catch up.
    input.mui_press_repeat.repeat_time = now;
    // A copy, because the first callback may clear or replace the stored details while they are in
    // use.
    PressRepeat r = input.mui_press_repeat;
    if (r.repeat_cb) {
      r.repeat_cb(static_cast<signed char>(r.repeat_arg));
      Revalidate();
      ComScreenUpdate();
    }
    // The first callback may have disarmed the repeat, for instance by emptying the table; the
    // second must then not run.
    if (r.repeat_cb2 && input.mui_button_down) {
      r.repeat_cb2(r.repeat_arg, r.repeat_arg2);
      Revalidate();
      ComScreenUpdate();
    }
  }
  if (MuiIsValidId(box_highlighted) && mouse_box[box_highlighted].type == MUI_TYPE_TEXT_ENTRY)
    MuiTextEntryTick(box_highlighted);
}

// Resets only this file's state; the highlight, dragging and pointer globals are untouched.
void MuiInputReset() { input = {}; }
