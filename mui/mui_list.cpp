// The drop-down list (type 5); see the header. State: mui_list, the open list.
#include "mui/mui_list.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "core/com_debug.h"
#include "mui/mui.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_input.h"
#include "mui/mui_platform.h"
#include "mui/mui_text.h"
#include "mui/mui_textures.h"

_MuiList mui_list[MUI_MAX_BOXES];
int mui_list_open_id = -1;
_MuiListOpen list_open;

namespace {

constexpr int kScreenH = 480;
constexpr int32_t kFirstScrollMs = 200;  // the interval of automatic scrolling at first
constexpr int32_t kScrollStepMs = 30;    // it shortens by this after each scroll
constexpr int32_t kFastestScrollMs = 20;

// The bounds test comes before the record's source is asked, so a callback or table never sees an
// index outside 0..count-1. With a count of 0 the answer is null for any n.
const char* EntryText(int id, int n) {
  const _MuiList& l = mui_list[id];
  if (n < 0 || n >= l.count) return nullptr;
  return MuiRowsEntryText(l.value_cb, l.strings, n);
}

// The silent counterpart of CheckList, for the calls that ignore a wrong box without logging it.
bool IsList(int id) { return MuiIsValidId(id) && mouse_box[id].type == MUI_TYPE_LIST; }

// A valid id of a list box, else logged under fn.
bool CheckList(const char* fn, int id) {
  if (!MuiCheckId(id, fn)) return false;
  if (mouse_box[id].type != MUI_TYPE_LIST) {
    DebugError(fn, "button %d not a list", id);
    return false;
  }
  return true;
}

// An open list is forgotten without a callback.
void Forget() {
  // The layout fields keep their old values, which MuiListOpen and Layout set again. key_reentry
  // is left alone too, because a callback inside a key step can get here while that step is still
  // running.
  mui_list_open_id = -1;
  list_open.close_pending = 0;
}

// The layout of the open list now: 1 something to draw, 0 nothing. When there
// is no room the list is cancelled, or, while drawing, at the next tick, so that
// no callback runs inside the render pass.
int Layout(bool drawing) {
  int id = mui_list_open_id;
  if (!MuiIsValidId(id)) return 0;
  if (mouse_box[id].type != MUI_TYPE_LIST) {
    DebugError("MuiListCalcLayout", "Open List ID %d is not a list", id);
    return 0;
  }
  // Worked out afresh from the box and the entry count at each call, so a moved box or a changed
  // list is picked up. A cancel made here can run callback 2, so callers outside drawing must look
  // at mui_list_open_id again afterwards.
  int r = MuiListCalcLayout(mouse_box[id], mui_list[id].count, &list_open);
  if (r >= 0) return r;
  if (drawing)
    list_open.close_pending = 1;
  else
    MuiListClose(0, 1);
  return 0;
}

// A new preview p (clamped to the entries): the callback gets 0. 1 when it changed.
char SelectPreview(int id, int p) {
  // The inner max keeps the upper bound at 0 for an empty list; std::clamp is undefined when its
  // upper bound is below its lower one.
  p = std::clamp(p, 0, std::max(mui_list[id].count - 1, 0));
  if (p == list_open.sel_pos) return 0;
  list_open.sel_pos = p;
  MuiUpdate(id);
  // Comes last because the callback may close the list or open another. A caller that goes on
  // using the open list has to compare mui_list_open_id with its id first.
  if (mouse_box[id].callback) mouse_box[id].callback(0);
  return 1;
}

// Up or down one entry on the open list, onto the scroll rows as well.
void StepPreview(int id, int direction) {
  // The range takes in the scroll rows: with entries 11 to 32 shown (start_pos 11, end_pos 33),
  // Down from 32 gives 33, the scroll-down row, where MuiListTick starts scrolling. Without a
  // scroll row the extra step is undone by SelectPreview's clamp to the entries.
  int target = list_open.sel_pos + (direction == MUI_DIR_DOWN ? 1 : -1);
  target = std::clamp(target, list_open.start_pos - 1, list_open.end_pos);
  SelectPreview(id, target);
}

// A new list of count entries from value_cb or strings (one of them set), each
// refusal logged under fn with its message.
void SetUpEntries(const char* fn, int id, int count, MuiValueCallback value_cb, MuiStringTable strings,
                  const char* count_msg, const char* null_msg) {
  // The refusals all come before the first store, so a bad call leaves the previous list as it
  // was. count_msg must take the count and then the id, null_msg the id alone.
  if (!CheckList(fn, id)) return;
  if (count <= 0) {
    DebugError(fn, count_msg, count, id);
    return;
  }
  if (!value_cb && !strings) {
    DebugError(fn, null_msg, id);
    return;
  }
  _MuiList& l = mui_list[id];
  l.pos = 0;
  l.count = count;
  l.value_cb = value_cb;
  l.strings = strings;
  // Drops an open list of any box, not just this one: its preview and layout may belong to the
  // entries just replaced.
  Forget();
  MuiSetArrowsState(id, 0, 0);
  // EntryText reads the record, so this has to follow the stores above.
  MuiRowsShowEntry(id, EntryText(id, 0));
}

}  // namespace

void MuiListReset(int id) {
  // Tested against the array's size and not with MuiIsValidId, so clearing a slot does not depend
  // on the state of the box table. The open list is forgotten even when id is out of range.
  if (id >= 0 && id < MUI_MAX_BOXES) mui_list[id] = {};
  Forget();
}

void MuiListResetAll() {
  std::fill(std::begin(mui_list), std::end(mui_list), _MuiList{});
  list_open = {};
  // The open id lives outside both records, so clearing those alone would leave a list marked as
  // open.
  Forget();
}

void MuiListSetStrings(int id, int count, MuiStringTable strings) {
  SetUpEntries("MuiListSetStrings", id, count, nullptr, strings, "invalid num %d (ID: %d)", "Null strings (ID: %d)");
}

void MuiListSetValues(int id, int count, MuiValueCallback value_cb) {
  SetUpEntries("MuiListSetValues", id, count, value_cb, nullptr, "invalid num entries %d (ID: %d)",
               "Null callback entry (ID: %d)");
}

void MuiListSetPos(int id, int pos) {
  const char* fn = "MuiListSetPos";
  if (!CheckList(fn, id)) return;
  _MuiList& l = mui_list[id];
  // An empty list refuses every position, so entries have to be set before a position or a bound
  // variable's value can be stored.
  if (pos < 0 || pos >= l.count) {
    DebugError(fn, "invalid pos : %d (id: %d, entries = %d)", pos, id, l.count);
    return;
  }
  l.pos = pos;
  MuiRowsShowEntry(id, EntryText(id, pos));
  MuiUpdate(id);
  MuiRowsWriteBinding(id, pos);
}

int MuiListGetPos(int id) { return MuiIsValidId(id) ? mui_list[id].pos : -1; }

const char* MuiListGetString(int id) { return MuiIsValidId(id) ? EntryText(id, mui_list[id].pos) : nullptr; }

char MuiListSetPosToString(int id, const char* text) {
  if (!CheckList("MuiListSetPosToString", id)) return 0;
  const _MuiList& l = mui_list[id];
  int n = MuiRowsFindText(l.value_cb, l.strings, l.count, text);
  if (n < 0) return 0;
  MuiListSetPos(id, n);
  return 1;
}

void MuiListRegisterIntVariable(int id, int* var) {
  // The first value goes through MuiListSetPos: one outside the entries is logged and the stored
  // entry stays. A null var stops after the registration, before it would be read.
  if (IsList(id) && MuiRegisterIntVariable(id, var, 1) && var) MuiListSetPos(id, *var);
}

void MuiListRegisterCharVariable(int id, char* var) {
  // The cast fixes the sign whatever the platform's plain char is: a byte of 0xFF reads as -1 and
  // is refused, not taken as entry 255.
  if (CheckList("MuiListRegisterCharVariable", id) && MuiRegisterCharVariable(id, var) && var)
    MuiListSetPos(id, static_cast<signed char>(*var));
}

void MuiListUpdateFromRegisteredVariable(int id) {
  int value;
  if (IsList(id) && MuiRowsReadBinding(id, 0, &value)) MuiListSetPos(id, value);
}

void MuiListRefresh(int id) {
  int value;
  if (MuiRowsReadBinding(id, 1, &value)) MuiListSetPos(id, value);
}

int MuiListGetOpenId() { return mui_list_open_id; }

// The test for id >= 0 matters when nothing is open: mui_list_open_id is then -1 and an id of -1
// would match it.
int MuiListGetOpenPos(int id) { return (id >= 0 && id == mui_list_open_id) ? list_open.sel_pos : -1; }

// Example: a box at y1 200, h 20, with 50 entries, entry 20 stored and no scrolling. There is room
// for 10 rows above and 14 from the box down, so entries 10 to 33 fill y 0 to 480. Both ends have
// more entries, so the outer rows become scroll rows: start_pos 11, end_pos 33, main_y 20, main_h
// 440.
int MuiListCalcLayout(const _MouseBox& b, int count, _MuiListOpen* l) {
  l->top_y = l->bottom_y = l->scroll_up_y = l->scroll_down_y = -1;
  l->top_h = l->bottom_h = l->scroll_up_h = l->scroll_down_h = 0;
  l->can_scroll_up = l->can_scroll_down = 0;
  if (count <= 0) return -1;
  const int h = b.h, y1 = b.y1;
  // Must come before the divisions by h below. The part positions are already reset by then, so
  // nothing from an earlier layout is left in them.
  if (h < 1) return 0;
  // The rows above the box and from the box down to the screen's bottom; a box
  // partly off the screen keeps at least its own row.
  int rows_above = std::max(y1 / h, 0);
  int rows_below = std::max((kScreenH - y1 - h) / h + 1, 1);
  int first = l->orig_sel_pos + l->scroll_amount;  // the entry over the box
  int start = first - rows_above;
  // Fewer entries lie before the box than there are rows for, so the list starts lower. With 4
  // entries and entry 1 stored in the example above, start goes from -9 to 0 and rows_above from
  // 10 to 1, putting main_y at 180.
  if (start < 0) {
    start = 0;
    rows_above = first;
  }
  int end = first + std::min(rows_below, count - first);
  l->can_scroll_up = start > 0;
  l->can_scroll_down = end < count;
  int main_y = y1 - rows_above * h;
  int main_h = (end - start) * h;
  // Happens for a box that begins above the screen: y1 -5 gives main_y -5, so 5 units are taken
  // off the height and the rows begin at 0.
  if (main_y < 0) {
    main_h += main_y;
    main_y = 0;
  }
  if (main_y + main_h > kScreenH) main_h = kScreenH - main_y;
  const int half = h / 2, quarter = half / 2;
  // An end that cannot scroll gets a cap half a row high, set to start a quarter row outside the
  // rows and kept on the screen. With main_y 180 and h 20 the cap is at 175, 10 high.
  if (!l->can_scroll_up) {
    l->top_y = std::max(main_y - quarter, 0);
    l->top_h = half;
  }
  if (!l->can_scroll_down) {
    l->bottom_y = std::min(main_y + main_h - quarter, kScreenH - half);
    l->bottom_h = half;
  }
  // Done before start and end give up their scroll rows, so a preview resting on a scroll row gets
  // a position as well. A preview outside the range leaves sel_y unchanged, which is why the
  // drawing tests the range again.
  if (start <= l->sel_pos && l->sel_pos < end) l->sel_y = (l->sel_pos - first) * h + y1;
  int result = 1;
  if (l->can_scroll_up) {
    l->scroll_up_y = main_y;
    l->scroll_up_h = h;
    main_y += h;
    main_h -= h;
    start += 1;
    if (start >= count) result = -1;
  }
  if (result > 0 && l->can_scroll_down) {
    l->scroll_down_y = main_y + main_h - h;
    l->scroll_down_h = h;
    main_h -= h;
    end -= 1;
    if (end <= 0) result = -1;
  }
  l->main_y = main_y;
  l->main_h = main_h;
  l->start_pos = start;
  l->end_pos = end;
  return result;
}

void MuiListOpen(int id) {
  if (!MuiCheckId(id, "MuiListOpen")) return;
  // Set before Layout runs, since Layout works on whichever list this names.
  mui_list_open_id = id;
  _MuiListOpen& l = list_open;
  // With the preview equal to the stored entry, a cancel made by the layout below ends the list
  // without callback 2.
  l.sel_pos = l.orig_sel_pos = mui_list[id].pos;
  l.start_pos = l.end_pos = -1;
  l.scroll_amount = 0;
  l.scroll_speed = kFirstScrollMs;
  l.close_pending = 0;
  l.sel_y = -1;
  Layout(false);
  // Layout cancels a list that has no entries or no room; the pointer must not be moved for it.
  if (mui_list_open_id != id) return;
  MuiUpdate(id);
  // The pointer rests on the stored entry, so the warp previews nothing new.
  MuiSetCursorToCenterOfBox(&mouse_box[id]);
}

void MuiListClose(char commit, char notify) {
  int id = mui_list_open_id;
  if (id < 0) return;
  list_open.close_pending = 0;
  if (!MuiIsValidId(id)) {
    mui_list_open_id = -1;
    return;
  }
  MuiBoxCallback cb = mouse_box[id].callback;
  if (commit) {
    // Stored before the callback, so that one sees the new entry and the bound variable already
    // written. The list still counts as open during callback 1, whereas it is closed before
    // callback 2.
    MuiListSetPos(id, list_open.sel_pos);
    if (notify && cb) cb(1);
  } else if (notify && cb && mui_list[id].pos != list_open.sel_pos) {
    mui_list_open_id = -1;
    cb(2);
  }
  // A callback that opened a list (or changed the screen) keeps what it made.
  if (mui_list_open_id == id) mui_list_open_id = -1;
  // Tested again because the callback may have changed the boxes since the first test.
  if (MuiIsValidId(id)) mouse_box[id].pressed = 0;
  MuiUpdate(-1);
}

char MuiListHandleMouseMove(int x, int y) {
  int id = mui_list_open_id;
  if (id < 0) return 0;
  if (!MuiIsValidId(id)) {
    Forget();
    return 0;
  }
  const _MouseBox& b = mouse_box[id];
  // Only the columns are tested. A pointer above or below the rows keeps the list open, and the
  // clamp further down picks the first or last entry.
  if (x < b.x1 || x > b.x2) {
    MuiListClose(0, 1);
    return 1;
  }
  if (b.h < 1) return 1;
  // The entry under the pointer, a half rounding up.
  double first = list_open.orig_sel_pos + list_open.scroll_amount;
  // Example: cy 210, h 20, entry 20 over the box and y 255 give 2.25 + 20.5 = 22.75, so entry 22.
  // At y 5 the result is 10, which with start_pos 11 is the scroll-up row that MuiListTick looks
  // for.
  double at = std::floor(static_cast<double>(y - b.cy) / b.h + first + 0.5);
  at = std::clamp(at, 0.0, static_cast<double>(std::max(mui_list[id].count - 1, 0)));
  if (SelectPreview(id, static_cast<int>(at))) MuiPlaySoundId(MUI_SOUND_KEY);
  return 1;
}

void MuiListHandleMousePress(int id, int x, int y) {
  if (!MuiIsValidId(id)) return;
  if (mui_list_open_id >= num_mouse_boxes) {
    DebugError("MuiListHandleMousePress", "Invalid open list: %d (num_boxes = %d)", mui_list_open_id,
               num_mouse_boxes);
    return;
  }
  if (mui_list_open_id < 0) {
    MuiListOpen(id);
    return;
  }
  // The rows are laid out again so the press is judged against the current box and entries. This
  // can cancel the list, hence the test that follows.
  int drawn = Layout(false);
  if (mui_list_open_id < 0) return;
  const _MouseBox& b = mouse_box[mui_list_open_id];
  // The press is compared with the open list's box, not with id, and with the entry rows alone, so
  // a press on a scroll row cancels. What gets committed is the current preview; y does not choose
  // an entry here.
  bool inside = drawn > 0 && x >= b.x1 && x <= b.x2 && y >= list_open.main_y &&
                y <= list_open.main_y + list_open.main_h;
  MuiListClose(inside ? 1 : 0, 1);
}

char MuiListHandleEscape(int id) {
  if (id < 0 || id != mui_list_open_id) return 0;
  MuiListClose(0, 1);
  return 1;
}

void MuiListHandleKeyPress(int id, int direction) {
  if (!MuiIsValidId(id)) return;
  const bool step = direction == MUI_DIR_UP || direction == MUI_DIR_DOWN;
  if (mui_list_open_id == id) {
    if (step)
      StepPreview(id, direction);
    else if (direction == MUI_DIR_ENTER)
      MuiListClose(1, 1);
    return;
  }
  // With another box's list open, the key is used up by cancelling that list and does nothing to
  // id.
  if (mui_list_open_id >= 0) {
    MuiListClose(0, 1);
    return;
  }
  if (direction == MUI_DIR_ENTER) {
    MuiListOpen(id);
    return;
  }
  // The step below runs callbacks 0 and 1; a callback that sends another step here is turned away
  // instead of opening a list inside the first step.
  if (!step || list_open.key_reentry) return;
  // A step on a closed list stores the next entry at once.
  list_open.key_reentry = 1;
  // Example: entry 3 of 5 stored and Down pressed: the list opens with preview 3, moves to 4
  // (callback 0) and commits it (callback 1). At the last entry the preview stays put and callback
  // 1 still comes. The id is compared before both later calls because opening or callback 0 may
  // have ended the list.
  MuiListOpen(id);
  if (mui_list_open_id == id) StepPreview(id, direction);
  if (mui_list_open_id == id) MuiListClose(1, 1);
  list_open.key_reentry = 0;
}

void MuiListTick() {
  if (list_open.close_pending) {
    MuiListClose(0, 1);
    return;
  }
  int id = mui_list_open_id;
  if (!MuiIsValidId(id)) return;
  _MuiListOpen& l = list_open;
  int direction = 0;
  if (l.can_scroll_up && l.sel_pos == l.start_pos - 1)
    direction = -1;
  else if (l.can_scroll_down && l.sel_pos == l.end_pos)
    direction = 1;
  // Off the scroll rows the interval goes back to its start, so the next scrolling begins slowly
  // again.
  if (!direction) {
    l.scroll_speed = kFirstScrollMs;
    return;
  }
  uint32_t now = MuiPlatformTickCount();
  // Unsigned subtraction stays right when the tick count wraps: now 5 and a last time of
  // 0xFFFFFFFB give 10 ms.
  if (now - l.last_scroll_time < static_cast<uint32_t>(l.scroll_speed)) return;
  l.last_scroll_time = now;
  // The intervals run 200, 170, 140, 110, 80, 50, 20 and then stay at 20.
  l.scroll_speed = std::max(l.scroll_speed - kScrollStepMs, kFastestScrollMs);
  // The scroll amount and the preview move by the same step, so the preview stays on the scroll
  // row and the next tick can scroll again. This ends when the layout finds no more entries that
  // way and clears the can_scroll flag.
  l.scroll_amount += direction;
  SelectPreview(id, l.sel_pos + direction);
  if (mui_list_open_id != id) return;
  MuiPlaySoundId(MUI_SOUND_KEY);
  Layout(false);
}

void MuiListDrawExtra(char back, char texts) {
  if (Layout(true) <= 0) return;
  const int id = mui_list_open_id;
  const _MouseBox& b = mouse_box[id];
  const _MuiListOpen& l = list_open;
  if (back) {
    if (l.main_y >= 0 && l.main_h > 0) MuiBitmapDrawStandardButton(MUI_STD_LIST_BACK_MAIN, b.x1, l.main_y, b.w, l.main_h, 0);
    if (l.top_y >= 0) MuiBitmapDrawStandardButton(MUI_STD_LIST_BACK_TOP, b.x1, l.top_y, b.w, l.top_h, 0);
    if (l.bottom_y >= 0) MuiBitmapDrawStandardButton(MUI_STD_LIST_BACK_BOTTOM, b.x1, l.bottom_y, b.w, l.bottom_h, 0);
    // The picture starts at the screen's top edge and not at scroll_up_y, covering any strip too
    // low for a row; the scroll-down one reaches the bottom edge in the same way.
    if (l.can_scroll_up)
      MuiBitmapDrawStandardButton(MUI_STD_LIST_SCROLL_UP, b.x1, 0, b.w, l.scroll_up_y + b.h, 0);
    if (l.can_scroll_down)
      MuiBitmapDrawStandardButton(MUI_STD_LIST_SCROLL_DOWN, b.x1, l.scroll_down_y, b.w, kScreenH - l.scroll_down_y, 0);
    if (l.sel_y >= 0 && l.start_pos - 1 <= l.sel_pos && l.sel_pos <= l.end_pos)
      MuiBitmapDrawStandardButton(MUI_STD_LIST_SEL, b.x1, l.sel_y, b.w, b.h, 1);
  }
  if (!texts) return;
  const int first = l.orig_sel_pos + l.scroll_amount;
  MuiTextPrepareToDrawTexts(&b);
  for (int n = l.start_pos; n < l.end_pos; n++) {
    const char* t = EntryText(id, n);
    // An entry without text leaves its row blank. The loop must go on rather than return, so that
    // the restore after it always matches the prepare before it.
    if (!t) continue;
    // The layout's own arithmetic for the middle of a row: cy 210, h 20 and first 20 put entry 22
    // at 250.
    float mid = static_cast<float>(b.cy + (n - first) * b.h);
    MuiDrawTextStringFloat(static_cast<float>(b.x1), mid, static_cast<float>(b.x2), mid, b.colour0[0], b.colour0[1],
                           b.colour0[2], b.draw_type, 0, t);
  }
  MuiTextRestoreAfterDrawingTexts(&b);
}

void MuiListIncludeStandardButton(int id) {
  // The open list is left out because MuiListDrawExtra draws in its place over the box.
  if (!MuiIsValidId(id) || id == mui_list_open_id || !mouse_box[id].shown) return;
  const _MouseBox& b = mouse_box[id];
  MuiIncludeStandardBitmap(id, MUI_STD_LIST_BUTTON, b.x2 - mui_std_dim.list_button_w - b.margin[4],
                           b.cy - mui_std_dim.list_button_h / 2);
}
