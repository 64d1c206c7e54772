// Stand-ins for modules that are not there yet; see the header. State: which
// stand-ins have logged their one warning.
#include "core/com_pending.h"

#include "core/com_debug.h"
#include "graphics/com_gl_misc.h"

#include <atomic>
#include <string>

namespace {

// Functions that have a matching member in cmp_fake_menus forward to it when both the table and
// the member are set. Without one they do nothing or return a fixed value, and some also report
// through once(). Warnings are counted per group, not per function: after MuiTick has warned,
// MuiRender stays silent. ComPendingReset clears both the table and these marks.
enum {
  P_MUI,
  P_SCREEN,
  P_FONT,
  P_COUNT,
};

// One flag per group, with P_COUNT kept last as the array size. Static storage starts them all
// false.
std::atomic<bool> logged[P_COUNT];

// exchange returns the old value, so when several threads race here exactly one sees false and
// logs.
void once(int which, const char* name) {
  if (!logged[which].exchange(true)) DebugWarning(name, "not there yet");
}

}  // namespace

// Borrowed, not owned: the table must outlive its use here.
const ComPendingFakeMenus* cmp_fake_menus = nullptr;

// The table is tested before the member, so a null table is never dereferenced.
#define FAKE(member) (cmp_fake_menus && cmp_fake_menus->member)

char ComPendingMuiIsOn() { return FAKE(mui_is_on) ? cmp_fake_menus->mui_is_on() : 0; }
void ComPendingMuiTick() {
  if (FAKE(mui_tick)) cmp_fake_menus->mui_tick();
  else once(P_MUI, "MuiTick");
}
void ComPendingMuiRender() {
  if (FAKE(mui_render)) cmp_fake_menus->mui_render();
  else once(P_MUI, "MuiRender");
}
void ComPendingMuiRenderAlwaysOnTop() {
  if (FAKE(mui_render_always_on_top)) cmp_fake_menus->mui_render_always_on_top();
  else once(P_MUI, "MuiRenderAlwaysOnTop");
}
// The hook's answer passes through unchanged; without a hook the caller gets 0.
char ComPendingMuiKeyDown(int code) {
  if (FAKE(mui_key_down)) return cmp_fake_menus->mui_key_down(code);
  once(P_MUI, "MuiKeyDown");
  return 0;
}
char ComPendingMuiKeyDownChar(int code) {
  if (FAKE(mui_key_down_char)) return cmp_fake_menus->mui_key_down_char(code);
  once(P_MUI, "MuiKeyDownChar");
  return 0;
}
void ComPendingMuiKeyUp(int code) {
  if (FAKE(mui_key_up)) cmp_fake_menus->mui_key_up(code);
  else once(P_MUI, "MuiKeyUp");
}
char ComPendingMuiDoubleClick(int button) {
  if (FAKE(mui_double_click)) return cmp_fake_menus->mui_double_click(button);
  once(P_MUI, "MuiDoubleClick");
  return 0;
}
char ComPendingMuiPress(int button, char down) {
  if (FAKE(mui_press)) return cmp_fake_menus->mui_press(button, down);
  once(P_MUI, "MuiPress");
  return 0;
}
void ComPendingMuiMove(int x, int y, int mode) {
  if (FAKE(mui_move)) cmp_fake_menus->mui_move(x, y, mode);
  else once(P_MUI, "MuiMove");
}
void ComPendingMuiProcessMouseWheel(int delta) {
  if (FAKE(mui_wheel)) cmp_fake_menus->mui_wheel(delta);
  else once(P_MUI, "MuiProcessMouseWheel");
}
void ComPendingMuiCalcRatios() {}
void ComPendingMuiTexturesPre3dInit() { once(P_MUI, "MuiTexturesPre3dInit"); }
void ComPendingMuiPre3dInit() { once(P_MUI, "MuiPre3dInit"); }
void ComPendingMuiExit() {}
char ComPendingMuiPopupSaveStateAndTurnOffIfOn() { return 0; }
void ComPendingMuiPopupRestoreFromSavedState() {}

char ComPendingScreenIsOn() { return FAKE(screen_is_on) ? cmp_fake_menus->screen_is_on() : 0; }
char ComPendingScreenTick() { return FAKE(screen_tick) ? cmp_fake_menus->screen_tick() : 0; }
// Without a hook this does nothing and logs nothing.
void ComPendingScreenUpdate() {
  if (FAKE(screen_update)) cmp_fake_menus->screen_update();
}
void ComPendingScreenTurnOn(char) { once(P_SCREEN, "ComScreenTurnOn"); }
void ComPendingScreenTurnOff(int) {}
void ComPendingScreenInit() { once(P_SCREEN, "ComScreenInit"); }
void ComPendingScreenExit() {}
char ComPendingScreenNeedToChangeViewportSize(char apply) {
  return FAKE(screen_need_viewport) ? cmp_fake_menus->screen_need_viewport(apply) : 0;
}

void ComPendingGlFontPre3dInit() { once(P_FONT, "ComGlFontPre3dInit"); }
void ComPendingGlFontExit() {}
// The fallback here is the real viewport call, not a warning.
void ComPendingGlMiscSetViewportFullScreen() {
  if (FAKE(viewport_full)) cmp_fake_menus->viewport_full();
  else ComGlMiscSetViewportFullScreen();
}
// The answer is 3 whatever the argument.
int ComPendingGlMiscGetResolutionModes(char) { return 3; }

// After this each group can warn once more.
void ComPendingReset() {
  cmp_fake_menus = nullptr;
  for (auto& l : logged) l = false;
}
