// The toolkit's platform table; see the header. State: the table.
#include "mui/mui_platform.h"

#include "graphics/com_gl_menu.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"
#include "shell/com_win_loop.h"

namespace {

const _MuiPlatformCalls shell_calls = {
    .tick_count = ComWinGetTickCount,
    .cursor_on = ComWinTurnOnCursor,
    .cursor_off = ComWinTurnOffCursor,
    .set_cursor_pos = ComWinSetCursorPos,
    .get_cursor_pos = ComWinGetCursorPos2,
    .refresh_window = ComMacWinRefreshWindow,
    .menu_bar_screen_height = ComMenuGetMenuBarScreenHeight,
};

_MuiPlatformCalls calls = shell_calls;

}  // namespace

void MuiSetPlatformCalls(const _MuiPlatformCalls* c) { calls = c ? *c : shell_calls; }
const _MuiPlatformCalls* MuiGetPlatformCalls() { return &calls; }

uint32_t MuiPlatformTickCount() { return calls.tick_count ? calls.tick_count() : 0; }
void MuiPlatformCursorOn() {
  if (calls.cursor_on) calls.cursor_on();
}
void MuiPlatformCursorOff() {
  if (calls.cursor_off) calls.cursor_off();
}
void MuiPlatformSetCursorPos(int x, int y) {
  if (calls.set_cursor_pos) calls.set_cursor_pos(x, y);
}
void MuiPlatformGetCursorPos(int* x, int* y) {
  int px = 0, py = 0;
  if (calls.get_cursor_pos) calls.get_cursor_pos(&px, &py);
  if (x) *x = px;
  if (y) *y = py;
}
void MuiPlatformRefreshWindow() {
  if (calls.refresh_window) calls.refresh_window();
}
int MuiPlatformMenuBarScreenHeight() { return calls.menu_bar_screen_height ? calls.menu_bar_screen_height() : 0; }
