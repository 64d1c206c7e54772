// The toolkit's platform table; see the header. State: the table.
#include "mui/mui_platform.h"

#include "core/com_calls.h"
#include "graphics/com_gl_menu.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"
#include "shell/com_win_loop.h"

namespace {

// Passes the toolkit's clock, pointer and window requests on through a replaceable table of
// function pointers. The table in use is a copy, so an installed one need not outlive the call and
// kShell stays intact for going back.
const _MuiPlatformSeams kShell = {
    .tick_count = ComWinGetTickCount,
    .cursor_on = ComWinTurnOnCursor,
    .cursor_off = ComWinTurnOffCursor,
    .set_cursor_pos = ComWinSetCursorPos,
    .get_cursor_pos = ComWinGetCursorPos2,
    .refresh_window = ComMacWinRefreshWindow,
    .menu_bar_screen_height = ComMenuGetMenuBarScreenHeight,
};

_MuiPlatformSeams seams = kShell;

}  // namespace

void MuiSetPlatformSeams(const _MuiPlatformSeams* s) { seams = s ? *s : kShell; }
// Points at the live table, so a caller who wants to restore it later must copy it first.
const _MuiPlatformSeams* MuiGetPlatformSeams() { return &seams; }

uint32_t MuiPlatformTickCount() { return ComCall(seams.tick_count); }
void MuiPlatformCursorOn() { ComCall(seams.cursor_on); }
void MuiPlatformCursorOff() { ComCall(seams.cursor_off); }
void MuiPlatformSetCursorPos(int x, int y) { ComCall(seams.set_cursor_pos, x, y); }
void MuiPlatformGetCursorPos(int* x, int* y) {
  // The zeros are the answer when the entry is null; the locals let a caller leave out either
  // coordinate.
  int px = 0, py = 0;
  ComCall(seams.get_cursor_pos, &px, &py);
  if (x) *x = px;
  if (y) *y = py;
}
void MuiPlatformRefreshWindow() { ComCall(seams.refresh_window); }
int MuiPlatformMenuBarScreenHeight() { return ComCall(seams.menu_bar_screen_height); }
