// The menus as the network modules reach them. State: the table.
#include "net/mp_ui.h"

#include "core/com_entry.h"
#include "game/saved_game.h"
#include "mui/mui.h"
#include "screens/screens.h"

namespace {

const _MpUiCalls kProgram = {
    .screens_goto = ScreensGoto,
    .screens_start_screen = ScreensStartScreen,
    .popup_message = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupMessage(title, message, 0, cb);
    },
    .popup_yes_no = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupYesNo(title, message, 0, cb);
    },
    .popup_ok_cancel = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupOkCancel(title, message, 0, cb);
    },
    .save_current_game = [] { MiscSaveCurrentGame(0); },
    .menus_on = []() -> char { return mouseui_on ? 1 : 0; },
    .set_after_exit = ComWinSetAfterExitCallback,
    .close_program = ComWinCloseProgram,
};

_MpUiCalls calls = kProgram;

}  // namespace

const _MpUiCalls& MpUi() { return calls; }

void MpUiSetCalls(const _MpUiCalls* c) { calls = c ? *c : kProgram; }
