// The GL menu's mouse handling, sub-menu timers and auto-hide (the bar slides
// up out of view 2 s after the mouse left it, and back 0.75 s after the mouse
// touched the top edge). Times come from the frame clock. State: cms.
#include "core/com_frame_clock.h"
#include "graphics/com_gl_menu.h"
#include "graphics/com_gl_menu_internal.h"

namespace {

// Mouse moves are converted to virtual pixels and kept in cms, and a press is tested against that
// last position, so a move has to arrive before the press it belongs to. Both handlers return 1
// when the menu takes the event and 0 when the program below may use it. Handlers do not wait or
// slide anything themselves: they note a start time in cms, and ComMenuTickCB compares it with the
// frame clock, moves the bar and opens or closes sub-menus. The open column, its rows and the
// bar's offset are shared by all of these steps.
bool Within(int v, int from, int size) { return v >= from && v < from + size; }

// The mouse in virtual pixels.
void ToVirtual(int x, int y) {
  // A ratio of 0 would divide by zero, so window pixels then pass through unscaled. With a ratio
  // of 1.5, x = 300 becomes 200.
  const float xr = ComGlMiscGetXRatio(), yr = ComGlMiscGetYRatio();
  cms.mouse_x = xr > 0 ? static_cast<int>(static_cast<float>(x) / xr) : x;
  cms.mouse_y = yr > 0 ? static_cast<int>(static_cast<float>(y) / yr) : y;
}

// Over the part of the bar that shows.
bool OverBar() {
  const _ComMenu& m = cms.cmenu;
  // The offset shortens the bar from below: with bar_y 0, h 30 and offset 10, rows 0 to 19 count
  // as the bar.
  return Within(cms.mouse_x, m.bar_x, m.bar_w) &&
         cms.mouse_y >= m.bar_y && static_cast<float>(cms.mouse_y) < static_cast<float>(m.bar_y + m.h) - cms.offset;
}

// The column whose caption is under the mouse (-1 for none); whole_bar: on
// the bar's place even where it has slid away.
int CaptionAt(bool whole_bar) {
  const _ComMenu& m = cms.cmenu;
  if (whole_bar ? !Within(cms.mouse_y, m.bar_y, m.h) : !OverBar()) return -1;
  int index = 0;
  // The index counts columns that are not shown too, so it stays the position in the chain that
  // OpenColumn walks.
  for (const _ComMenuCol* col = m.columns; col; col = col->next, index++)
    if (col->shown && Within(cms.mouse_x, col->x, col->caption_w)) return index;
  return -1;
}

// The row of a chain under the mouse inside a panel at x of width w.
int RowAt(_ComMenuRow* first, int x, int w) {
  if (!Within(cms.mouse_x, x, w)) return -1;
  int index = 0;
  for (const _ComMenuRow* row = first; row; row = row->next, index++)
    if (Within(cms.mouse_y, row->y, ComMenuRowHeight(row))) return index;
  return -1;
}

_ComMenuRow* OpenSubRow() {
  return cms.open_col_ptr && cms.open_sub >= 0 ? ComMenuNthRow(cms.open_col_ptr->first_row, cms.open_sub) : nullptr;
}

// Closes the old column first. An index that matches no column therefore leaves the menu closed.
void OpenColumn(int index) {
  ComMenuCloseColumn();
  int i = 0;
  for (_ComMenuCol* col = cms.cmenu.columns; col; col = col->next, i++) {
    if (i == index) {
      cms.open_col = index;
      cms.open_col_ptr = col;
    }
  }
}

// Highlights a drop-down row (-1: none); a sub-menu row asks to open, and
// another row starts the open sub-menu's close delay.
void HighlightRow(int row) {
  // The close delay starts on a change of row, so further moves within the same row do not restart
  // it. Returning to the sub-menu's own row cancels it.
  if (row != cms.highlighted_row) {
    cms.highlighted_row = row;
    if (cms.open_sub >= 0 && row != cms.open_sub && !cms.sub_closing) {
      cms.sub_closing = 1;
      cms.sub_close_time = n3d_current_time;
    } else if (row == cms.open_sub) {
      cms.sub_closing = 0;
    }
  }
  // Needs an open column. Row -1 gives a null row here, which cancels a pending sub-menu.
  _ComMenuRow* r = ComMenuNthRow(cms.open_col_ptr->first_row, row);
  if (r && r->sub_menu && !r->disabled) {
    if (row != cms.open_sub && row != cms.pending_sub) {
      cms.pending_sub = row;
      cms.pending_time = n3d_current_time;
    }
  } else {
    cms.pending_sub = -1;
  }
}

bool BelowBar() { return static_cast<float>(cms.mouse_y) >= static_cast<float>(cms.cmenu.h) + cms.offset; }

void StartWaitingToHide() {
  // A wait already running keeps its start time; otherwise each mouse move would push the hiding
  // further away.
  if (!cms.auto_hide || cms.hidden || cms.waiting_to_hide) return;
  cms.waiting_to_hide = 1;
  cms.hide_wait_start = n3d_current_time;
}

void StartWaitingToShow() {
  if (!cms.auto_hide || !cms.hidden || cms.waiting_to_show) return;
  cms.waiting_to_show = 1;
  cms.show_wait_start = n3d_current_time;
}

// Closes the column and calls the row's callback with its user data; the
// callback may change the menu.
void Choose(const _ComMenuRow* row) {
  // Both values are copied before anything else because the row may no longer exist once the
  // column is closed or the callback has changed the menu. The callback runs last for the same
  // reason.
  void (*callback)(char) = row->callback;
  const char user_data = static_cast<char>(row->user_data);
  ComMenuCloseColumn();
  if (BelowBar()) StartWaitingToHide();
  if (callback) callback(user_data);
}

}  // namespace

char ComMenuMouseMove(int x, int y) {
  const _ComMenu& m = cms.cmenu;
  if (!m.on) return 0;
  // The position is stored even while the menu is disabled, since presses and the tick read it
  // later.
  ToVirtual(x, y);
  if (!m.enabled) return 0;
  if (cms.hidden) {
    // Virtual rows 0 and 1 are the top edge that calls a hidden bar back.
    if (!cms.auto_hide || cms.mouse_y < 0 || cms.mouse_y > 1) return 0;
    StartWaitingToShow();
    return 1;
  }
  const bool over_bar = OverBar();
  // While the bar slides or a wait runs, captions and rows do not react; the move is just reported
  // as over the bar or not.
  if (cms.hide_state != CMENU_STILL || cms.waiting_to_hide || cms.waiting_to_show) return over_bar;
  if (!cms.open_col_ptr) {
    if (over_bar) return 1;
    if (BelowBar()) StartWaitingToHide();
    return 0;
  }
  const int caption = CaptionAt(false);
  // With a drop-down open, passing over another caption switches to that column without a press.
  if (caption >= 0 && caption != cms.open_col) OpenColumn(caption);
  if (over_bar) return 1;
  // The sub-menu is tested before the drop-down, so it wins where the two panels overlap.
  if (_ComMenuRow* sub = OpenSubRow()) {
    const int sub_row = RowAt(sub->first_sub, sub->sub_x, sub->sub_w);
    if (sub_row >= 0) {
      // Highlighting the parent row again stops a close delay that began on the way into the
      // sub-menu.
      HighlightRow(cms.open_sub);
      cms.highlighted_sub = sub_row;
      return 1;
    }
  }
  cms.highlighted_sub = -1;
  const _ComMenuCol* col = cms.open_col_ptr;
  const int row = RowAt(col->first_row, col->x, col->drop_w);
  // Outside both panels an open sub-menu keeps its parent highlighted, so crossing a gap does not
  // start closing it.
  if (row >= 0 || cms.open_sub < 0) HighlightRow(row);
  return 1;
}

char ComMenuMousePress(int button, char down) {
  const _ComMenu& m = cms.cmenu;
  if (!m.on || !m.enabled || button != 0) return 0;
  if (!down) {
    // A chosen row closes its column on the press, so press_in_menu is what still claims the
    // matching release.
    const char taken = cms.open_col_ptr || cms.press_in_menu;
    cms.press_in_menu = 0;
    return taken;
  }
  cms.press_in_menu = 0;
  // A hidden bar's captions answer only under auto-hide, which shows the bar.
  const int caption = cms.hidden && !cms.auto_hide ? -1 : CaptionAt(true);
  if (caption >= 0) {
    if (caption == cms.open_col)
      ComMenuCloseColumn();
    else
      OpenColumn(caption);
    // A press does not wait for the slide: the bar jumps to its full height so that the drop-down
    // has its caption above it.
    if (cms.auto_hide && (cms.hidden || cms.hide_state != CMENU_STILL || cms.waiting_to_show)) ComMenuUnhideNow();
    cms.waiting_to_hide = 0;
    cms.press_in_menu = 1;
    return 1;
  }
  if (!cms.open_col_ptr) {
    if (!OverBar() || cms.hidden) return 0;
    cms.press_in_menu = 1;
    return 1;
  }
  cms.press_in_menu = 1;
  if (OverBar()) {
    ComMenuCloseColumn();
    return 1;
  }
  if (_ComMenuRow* sub = OpenSubRow()) {
    // Between rows RowAt gives -1, the lookup gives null, and the press goes on to the drop-down
    // test.
    _ComMenuRow* sub_row = ComMenuNthRow(sub->first_sub, RowAt(sub->first_sub, sub->sub_x, sub->sub_w));
    if (sub_row) {
      if (!sub_row->disabled && !sub_row->separator) {
        Choose(sub_row);
      } else {
        // A disabled row or separator closes the sub-menu alone and leaves the drop-down open.
        cms.open_sub = -1;
        cms.highlighted_sub = -1;
      }
      return 1;
    }
  }
  const _ComMenuCol* col = cms.open_col_ptr;
  // The whole panel is tested, not just its rows, so a press on its border is taken without
  // closing the menu.
  if (Within(cms.mouse_x, col->x, col->drop_w) && Within(cms.mouse_y, m.bar_y + m.h, col->drop_h)) {
    _ComMenuRow* row = ComMenuNthRow(col->first_row, RowAt(col->first_row, col->x, col->drop_w));
    if (row && !row->disabled && !row->sub_menu && !row->separator) Choose(row);
    return 1;
  }
  ComMenuCloseColumn();  // a press anywhere else closes the drop-down
  return 1;
}

void ComMenuTickCB() {
  _ComMenu& m = cms.cmenu;
  if (!m.on) return;
  const uint32_t now = n3d_current_time;
  if (cms.auto_hide) {
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 it
    // gives 512 ms.
    if (cms.waiting_to_hide && now - cms.hide_wait_start >= CMENU_HIDE_DELAY) {
      cms.waiting_to_hide = 0;
      // The mouse may have returned or a column opened during the wait; the wait is then dropped,
      // and a later move can start a new one.
      if (BelowBar() && !cms.open_col_ptr) ComMenuStartHiding();
    }
    if (cms.waiting_to_show && now - cms.show_wait_start >= CMENU_SHOW_DELAY) {
      cms.waiting_to_show = 0;
      if (cms.mouse_y <= m.h) ComMenuStartUnhiding();
    }
  }
  const float h = static_cast<float>(m.h);
  if (cms.hide_state == CMENU_HIDING) {
    // Speed times frame time makes the slide independent of the frame rate: a 30-pixel bar leaves
    // in 0.4 s and returns in 0.2 s.
    cms.offset += CMENU_HIDE_SPEED * n3d_per_second;
    if (cms.offset >= h) {
      cms.offset = h;
      cms.hidden = 1;
      cms.hide_state = CMENU_STILL;
      if (cms.full_viewport_when_hidden) ComMenuSetFullViewport();
    }
  } else if (cms.hide_state == CMENU_SHOWING) {
    cms.offset -= CMENU_SHOW_SPEED * n3d_per_second;
    if (cms.offset <= 0) {
      cms.offset = 0;
      cms.hide_state = CMENU_STILL;
    }
  }
  // Window pixels still covered by the bar: h 30, offset 10 and a ratio of 2 give 40.
  m.screen_h = (h - cms.offset) * ComGlMiscGetYRatio();
  if (cms.hidden) return;
  if (cms.pending_sub >= 0 && now - cms.pending_time >= CMENU_SUB_OPEN_DELAY) {
    cms.open_sub = cms.pending_sub;
    cms.pending_sub = -1;
    // Clearing the close flag here keeps the test below from closing the sub-menu that has just
    // opened.
    cms.sub_closing = 0;
    cms.highlighted_sub = -1;
  }
  if (cms.open_sub >= 0 && cms.sub_closing && now - cms.sub_close_time >= CMENU_SUB_CLOSE_DELAY) {
    cms.open_sub = -1;
    cms.sub_closing = 0;
    cms.highlighted_sub = -1;
  }
}

// Marks the start of the wait; the slide itself is left to ComMenuTickCB, which handles it under
// auto-hide.
void ComMenuHide() {
  if (cms.cmenu.on && !cms.hidden && !cms.waiting_to_hide) {
    cms.waiting_to_hide = 1;
    cms.hide_wait_start = n3d_current_time;
  }
}

void ComMenuUnhide() {
  if (cms.cmenu.on && cms.hidden && !cms.waiting_to_show) {
    cms.waiting_to_show = 1;
    cms.show_wait_start = n3d_current_time;
  }
}

// Skips delay and slide by setting the end state directly, including the screen height that the
// tick would otherwise work out.
void ComMenuHideNow() {
  ComMenuCloseColumn();
  cms.offset = static_cast<float>(cms.cmenu.h);
  cms.hidden = 1;
  cms.hide_state = CMENU_STILL;
  cms.waiting_to_hide = cms.waiting_to_show = 0;
  cms.cmenu.screen_h = 0;
  if (cms.cmenu.on && cms.full_viewport_when_hidden) ComMenuSetFullViewport();
}

void ComMenuUnhideNow() {
  cms.offset = 0;
  cms.hidden = 0;
  cms.hide_state = CMENU_STILL;
  cms.waiting_to_hide = cms.waiting_to_show = 0;
  cms.cmenu.screen_h = static_cast<float>(cms.cmenu.h) * ComGlMiscGetYRatio();
}

void ComMenuStartHiding() {
  if (cms.hidden) return;
  ComMenuCloseColumn();
  cms.hide_state = CMENU_HIDING;
  cms.waiting_to_hide = cms.waiting_to_show = 0;
}

void ComMenuStartUnhiding() {
  // A bar still on its way out may be turned round; its offset is kept, so it returns from where
  // it was.
  if (!cms.hidden && cms.hide_state != CMENU_HIDING) return;
  cms.hidden = 0;
  cms.hide_state = CMENU_SHOWING;
  cms.waiting_to_hide = cms.waiting_to_show = 0;
}

void ComMenuMouseInCaptionBarCB() {
  if (!cms.cmenu.on || !cms.auto_hide || !cms.hidden) return;
  // Row 0 also passes the tick's test that the mouse is still near the bar when the delay ends.
  cms.mouse_y = 0;  // the pointer is above the drawable
  StartWaitingToShow();
}
