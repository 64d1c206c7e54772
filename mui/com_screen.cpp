// The screen manager (placeholders until it lands): no screen is registered and
// the manager stays off. State: none.
#include "mui/com_screen.h"

#include "core/com_placeholder.h"

char ComScreenIsOn() {
  QM_PLACEHOLDER("ComScreenIsOn");
  return 0;
}
char ComScreenTick() {
  QM_PLACEHOLDER("ComScreenTick");
  return 0;
}
void ComScreenUpdate() { QM_PLACEHOLDER("ComScreenUpdate"); }
void ComScreenTurnOn(char) { QM_PLACEHOLDER("ComScreenTurnOn"); }
void ComScreenTurnOff(int) { QM_PLACEHOLDER("ComScreenTurnOff"); }
void ComScreenInit() { QM_PLACEHOLDER("ComScreenInit"); }
void ComScreenExit() { QM_PLACEHOLDER("ComScreenExit"); }
char ComScreenNeedToChangeViewportSize(char) {
  QM_PLACEHOLDER("ComScreenNeedToChangeViewportSize");
  return 0;
}
