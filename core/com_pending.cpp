// Stand-ins for modules that are not there yet; see the header. State: which
// stand-ins have logged their one warning.
#include "core/com_pending.h"

#include "core/com_debug.h"
#include "core/com_mac_win.h"
#include "platform/plat_video.h"

#include <atomic>
#include <string>

namespace {

enum {
  P_MUI,
  P_SCREEN,
  P_FONT,
  P_GLMISC,
  P_DIM,
  P_LLIST,
  P_COUNT,
};

std::atomic<bool> logged[P_COUNT];

void once(int which, const char* name) {
  if (!logged[which].exchange(true)) DebugWarning(name, "not there yet");
}

}  // namespace

char ComPendingMuiIsOn() { return 0; }
void ComPendingMuiTick() { once(P_MUI, "MuiTick"); }
void ComPendingMuiRender() { once(P_MUI, "MuiRender"); }
void ComPendingMuiRenderAlwaysOnTop() { once(P_MUI, "MuiRenderAlwaysOnTop"); }
char ComPendingMuiKeyDown(int) { once(P_MUI, "MuiKeyDown"); return 0; }
char ComPendingMuiKeyDownChar(int) { once(P_MUI, "MuiKeyDownChar"); return 0; }
void ComPendingMuiKeyUp(int) { once(P_MUI, "MuiKeyUp"); }
char ComPendingMuiDoubleClick(int) { once(P_MUI, "MuiDoubleClick"); return 0; }
char ComPendingMuiPress(int, char) { once(P_MUI, "MuiPress"); return 0; }
void ComPendingMuiMove(int, int, int) { once(P_MUI, "MuiMove"); }
void ComPendingMuiProcessMouseWheel(int) { once(P_MUI, "MuiProcessMouseWheel"); }
void ComPendingMuiCalcRatios() {}
void ComPendingMuiTexturesPre3dInit() { once(P_MUI, "MuiTexturesPre3dInit"); }
void ComPendingMuiPre3dInit() { once(P_MUI, "MuiPre3dInit"); }
void ComPendingMuiExit() {}
char ComPendingMuiPopupSaveStateAndTurnOffIfOn() { return 0; }
void ComPendingMuiPopupRestoreFromSavedState() {}

char ComPendingScreenIsOn() { return 0; }
char ComPendingScreenTick() { return 0; }
void ComPendingScreenUpdate() {}
void ComPendingScreenTurnOn(char) { once(P_SCREEN, "ComScreenTurnOn"); }
void ComPendingScreenTurnOff(int) {}
void ComPendingScreenInit() { once(P_SCREEN, "ComScreenInit"); }
void ComPendingScreenExit() {}
char ComPendingScreenNeedToChangeViewportSize(char) { return 0; }

void ComPendingGlFontPre3dInit() { once(P_FONT, "ComGlFontPre3dInit"); }
void ComPendingGlFontExit() {}
void ComPendingGlMiscSetDefaultGraphicParamaters() { once(P_GLMISC, "ComGlMiscSetDefaultGraphicParamaters"); }
void ComPendingGlMiscSetViewportFullScreen() { PlatGlViewport(0, 0, WIDTH, HEIGHT); }
void ComPendingGlDimDo() {}
int ComPendingGlMiscGetResolutionModes(char) { return 3; }

void ComPendingLListExit() {}

void ComPendingReset() {
  for (auto& l : logged) l = false;
}
