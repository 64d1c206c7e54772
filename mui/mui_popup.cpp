// The modal popup: eight boxes appended behind the screen's; while it is up only its: placeholders that do the harmless
// thing. State: none.
#include "mui/mui_popup.h"

#include "core/com_placeholder.h"

char MuiPopupIsOn() {
  QM_PLACEHOLDER("MuiPopupIsOn");
  return 0;
}
char MuiPopupProcessButton(int) {
  QM_PLACEHOLDER("MuiPopupProcessButton");
  return 1;
}
char MuiPopupTick() {
  QM_PLACEHOLDER("MuiPopupTick");
  return 0;
}
void MuiPopupDrawButtons() { QM_PLACEHOLDER("MuiPopupDrawButtons"); }
char MuiPopupSaveStateAndTurnOffIfOn() {
  QM_PLACEHOLDER("MuiPopupSaveStateAndTurnOffIfOn");
  return 0;
}
void MuiPopupRestoreFromSavedState() { QM_PLACEHOLDER("MuiPopupRestoreFromSavedState"); }
void MuiPopupEndSilently() { QM_PLACEHOLDER("MuiPopupEndSilently"); }
void MuiPopupMessage(const char*, const char*, float, void (*)(char)) { QM_PLACEHOLDER("MuiPopupMessage"); }
void MuiPopupGetText(const char*, const char*, char*, int, void (*)(char)) { QM_PLACEHOLDER("MuiPopupGetText"); }
