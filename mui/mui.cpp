// Mui (placeholders until the toolkit lands): Mui stays off and takes no input.
// State: none.
#include "mui/mui.h"

#include "core/com_placeholder.h"

char MuiIsOn() {
  QM_PLACEHOLDER("MuiIsOn");
  return 0;
}
void MuiTick() { QM_PLACEHOLDER("MuiTick"); }
void MuiRender() { QM_PLACEHOLDER("MuiRender"); }
void MuiRenderAlwaysOnTop() { QM_PLACEHOLDER("MuiRenderAlwaysOnTop"); }
char MuiKeyDown(int) {
  QM_PLACEHOLDER("MuiKeyDown");
  return 0;
}
char MuiKeyDownChar(int) {
  QM_PLACEHOLDER("MuiKeyDownChar");
  return 0;
}
void MuiKeyUp(int) { QM_PLACEHOLDER("MuiKeyUp"); }
char MuiDoubleClick(int) {
  QM_PLACEHOLDER("MuiDoubleClick");
  return 0;
}
char MuiPress(int, char) {
  QM_PLACEHOLDER("MuiPress");
  return 0;
}
void MuiMove(int, int, int) { QM_PLACEHOLDER("MuiMove"); }
char MuiProcessMouseWheel(int) {
  QM_PLACEHOLDER("MuiProcessMouseWheel");
  return 0;
}
void MuiCalcRatios() { QM_PLACEHOLDER("MuiCalcRatios"); }
void MuiTexturesPre3dInit() { QM_PLACEHOLDER("MuiTexturesPre3dInit"); }
void MuiPre3dInit() { QM_PLACEHOLDER("MuiPre3dInit"); }
void MuiExit() { QM_PLACEHOLDER("MuiExit"); }
char MuiPopupSaveStateAndTurnOffIfOn() {
  QM_PLACEHOLDER("MuiPopupSaveStateAndTurnOffIfOn");
  return 0;
}
void MuiPopupRestoreFromSavedState() { QM_PLACEHOLDER("MuiPopupRestoreFromSavedState"); }
void MuiSetSoundPlayIdFunction(void (*)(int)) { QM_PLACEHOLDER("MuiSetSoundPlayIdFunction"); }
void MuiTurnOnSound() { QM_PLACEHOLDER("MuiTurnOnSound"); }
void MuiTurnOffSound() { QM_PLACEHOLDER("MuiTurnOffSound"); }
