// The alert catcher of the programs that link the shell: the log gets the shell's
// own hooks (its alerts go through ComWinPopupMessage), and the shell's alerts,
// questions and after-exit popup are recorded instead of shown.
#include "shell/com_entry.h"
#include "shell/com_popup.h"
#include "tests/support/test_support.h"

namespace {

void RecordAlert(char* title, char* text, char type) { TestRecordAlert(title, text, type); }

void InstallShellCatchers() {
  ComEntryInstallDebugHooks();
  cmw_popup_message_cb = RecordAlert;
  cmw_after_exit_popup_cb = RecordAlert;
  cmw_popup_ok_cancel_cb = TestRecordOkCancel;
}

// Registered before main runs (this object is always linked in).
const bool registered = [] {
  test_install_alert_catchers = InstallShellCatchers;
  return true;
}();

}  // namespace
