// The screen manager; see the header. State: the table, the current index, the
// on flag and the hooks.
#include "mui/com_screen.h"

#include <cstdint>
#include <cstring>

#include "core/com_calls.h"
#include "core/com_debug.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"
#include "mui/mui.h"
#include "mui/mui_input.h"

// Keeps menu screens as callback records in a fixed array and moves between them by index. Callers
// add a record, fill in its callbacks, make it current and turn the manager on; a record without a
// Create callback cannot be started. Turning on, going to a screen and going back all end in
// ChangeToCurrent, while StopCurrent runs the old screen's Cleanup. com_screen_on gates the
// per-frame work, and each record's previous index forms the trail that ComScreenGoBack follows.
_ComScreen com_screens[COM_MAX_SCREENS];
int com_num_screens = 0;
int com_screen_current = 0;
uint8_t com_screen_on = 0;

namespace {

// One slot per hook, so a later registration replaces the earlier one. ComScreenRemoveAll leaves
// them in place; ComScreenReset clears them.
struct ScreenHooks {
  void (*pre_change)() = nullptr;
  void (*post_change)() = nullptr;
  void (*main_tick)() = nullptr;
};
ScreenHooks hooks;

// previous must be -1 here, because 0 is a valid id and would let a fresh screen go back to screen
// 0.
constexpr _ComScreen kCleared = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, -1};

void StartCurrent() {
  // Read once, so all the callbacks below come from the same record even if one of them changes
  // com_screen_current.
  int n = com_screen_current;
  if (!ComScreenCheckNumOK("ComScreenStartCurrent", n)) return;
  ComCall(com_screens[n].init);
  if (!com_screens[n].create) {
    DebugExitNoMsg("ComScreenStartCurrent", "Current Screen (%d) has no creation callback", n);
    // Init has already run, so Cleanup is called to pair with it; the on flag is left as it was.
    ComCall(com_screens[n].cleanup);
    return;
  }
  com_screens[n].create();
  com_screen_on = 1;
  ComCall(com_screens[n].starting);
  ComCall(com_screens[n].update);
  MuiBoxesCreated();
}

// Leaves the index and the on flag alone, so Cleanup still sees its own screen as current; callers
// change them afterwards.
void StopCurrent() {
  if (ComScreenCheckNumOK("ComScreenStopCurrent", com_screen_current)) ComCall(com_screens[com_screen_current].cleanup);
}

// Starts the current screen between the hooks.
void ChangeToCurrent() {
  ComCall(hooks.pre_change);
  StartCurrent();
  ComCall(hooks.post_change);
}

// The product is formed in 64 bits so that it cannot overflow before the division. With size 1000
// and virtual_size 640, v = 100 gives 100000 / 640 = 156.
int ToPixels(int v, int size, int virtual_size) {
  return static_cast<int>(static_cast<int64_t>(v) * size / virtual_size);
}

}  // namespace

char ComScreenCheckNumOK(const char* function, int n) {
  if (com_num_screens <= 0) return 0;
  if (n >= 0 && n < com_num_screens) return 1;
  DebugError(function, "Invalid screen num: %d (num screens = %d)", n, com_num_screens);
  return 0;
}

void ComScreenInit() { ComScreenRemoveAll(); }
void ComScreenExit() { ComScreenRemoveAll(); }

void ComScreenRemoveAll() {
  // The count stays unchanged during the loop because ComScreenRemove checks n against it.
  for (int n = 0; n < com_num_screens; n++) ComScreenRemove(n);
  com_num_screens = 0;
}

int ComScreenAdd() {
  if (com_num_screens >= COM_MAX_SCREENS) {
    DebugExitNoMsg("ComScreenAdd", "Too many screens (%d created)", com_num_screens);
    return -1;
  }
  com_screens[com_num_screens] = kCleared;
  return com_num_screens++;
}

void ComScreenAddCallback(int screen, const char* name, void (*f)()) {
  if (!ComScreenCheckNumOK("ComScreenAddCallback", screen) || !name) return;
  _ComScreen& s = com_screens[screen];
  const struct {
    const char* name;
    void (*_ComScreen::*slot)();
  } slots[] = {{"Init", &_ComScreen::init},         {"Create", &_ComScreen::create}, {"Cleanup", &_ComScreen::cleanup},
               {"Starting", &_ComScreen::starting}, {"Update", &_ComScreen::update}, {"Tick", &_ComScreen::tick},
               {"Finished", &_ComScreen::finished}};
  // The match is exact and case-sensitive; an unknown name changes nothing and is not logged.
  for (const auto& slot : slots)
    if (std::strcmp(name, slot.name) == 0) s.*slot.slot = f;
}

void ComScreenAddInitCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Init", f); }
void ComScreenAddCreateCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Create", f); }
void ComScreenAddCleanupCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Cleanup", f); }
void ComScreenAddStartingCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Starting", f); }
void ComScreenAddUpdateCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Update", f); }
void ComScreenAddTickCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Tick", f); }
void ComScreenAddFinishedCallback(int screen, void (*f)()) { ComScreenAddCallback(screen, "Finished", f); }

void ComScreenSpecifyViewportSize(int screen, int x, int y, int w, int h) {
  if (!ComScreenCheckNumOK("ComScreenSpecifyViewportSize", screen)) return;
  _ComScreen& s = com_screens[screen];
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
}

void ComScreenRegisterPreChangeCallback(void (*f)()) { hooks.pre_change = f; }
void ComScreenRegisterPostChangeCallback(void (*f)()) { hooks.post_change = f; }
void ComScreenRegisterMainTickCallback(void (*f)()) { hooks.main_tick = f; }

void ComScreenSetCurrent(int n) {
  if (ComScreenCheckNumOK("ComScreenSetCurrent", n)) com_screen_current = n;
}

int ComScreenGetCurrent() { return com_screen_current; }
// Written directly, since ComScreenSetCurrent refuses -1.
void ComScreenResetCurrent() { com_screen_current = -1; }

int ComScreenGetPrev() {
  if (!ComScreenCheckNumOK("ComScreenGetPrev", com_screen_current)) return -1;
  return com_screens[com_screen_current].previous;
}

char ComScreenIsOn() { return static_cast<char>(com_screen_on); }

// The on flag is set in StartCurrent, not here, so a failed Mui start leaves the manager off and
// runs no hook.
void ComScreenTurnOn(char start_mui) {
  if (com_screen_on) return;
  if (start_mui && !MuiStartup()) {
    DebugExitPopup("", "Could not start the user interface");
    return;
  }
  ChangeToCurrent();
}

void ComScreenTurnOff(int mode) {
  if (!com_screen_on) return;
  // Cleanup runs before Mui is shut down and while the index still names the screen, so it comes
  // before both steps below.
  StopCurrent();
  if (mode != 0) MuiShutdown();
  if (mode == 2) com_screen_current = -1;
  com_screen_on = 0;
}

void ComScreenGoto(int n) {
  // Checked before anything stops, so a bad id leaves the current screen running.
  if (!ComScreenCheckNumOK("ComScreenGoto", n)) return;
  StopCurrent();
  int old = com_screen_current;
  com_screen_current = n;
  // Going 0, 2, 5 stores 0 in screen 2 and 2 in screen 5. If old is not valid, n keeps the
  // previous index it had.
  if (ComScreenCheckNumOK("ComScreenSetPrevious", old)) com_screens[n].previous = old;
  ChangeToCurrent();
}

void ComScreenGoBack() {
  if (!ComScreenCheckNumOK("ComScreenGoBack", com_screen_current)) return;
  int prev = com_screens[com_screen_current].previous;
  // Both indices are checked before StopCurrent, so a screen with nowhere to go back to stays up.
  if (!ComScreenCheckNumOK("ComScreenGoBack2", prev)) return;
  StopCurrent();
  com_screen_current = prev;
  ChangeToCurrent();
}

char ComScreenTick() {
  if (!com_screen_on) return 0;
  if (ComScreenCheckNumOK("ComScreenTick", com_screen_current)) ComCall(com_screens[com_screen_current].tick);
  // The flag is tested again before each step because the callback just run may have turned the
  // manager off. The result is still 1 for that frame.
  if (com_screen_on) ComCall(hooks.main_tick);
  if (com_screen_on) MuiTick();
  return 1;
}

void ComScreenUpdate() {
  if (com_screen_on && ComScreenCheckNumOK("ComScreenUpdate", com_screen_current))
    ComCall(com_screens[com_screen_current].update);
}

// The record is cleared in place and the count kept, so the other ids stay valid. ComScreenAdd
// does not reuse the gap.
void ComScreenRemove(int n) {
  if (!ComScreenCheckNumOK("ComScreenRemove", n)) return;
  ComCall(com_screens[n].cleanup);
  com_screens[n] = kCleared;
}

char ComScreenNeedToChangeViewportSize(char apply) {
  // Tests the range itself instead of calling ComScreenCheckNumOK, so a current index of -1 gives
  // 0 without a log entry.
  if (!com_screen_on || com_screen_current < 0 || com_screen_current >= com_num_screens) return 0;
  const _ComScreen& s = com_screens[com_screen_current];
  if (s.w == 0 || s.h == 0) return 0;
  if (apply) ComScreenChangeViewportSize(s.x, s.y, s.w, s.h);
  return 1;
}

void ComScreenChangeViewportSize(int x, int y, int w, int h) {
  ComGlMiscSetViewportToSize(ToPixels(x, WIDTH, 640), ToPixels(y, HEIGHT, 480), ToPixels(w, WIDTH, 640),
                             ToPixels(h, HEIGHT, 480));
}

// Unlike ComScreenRemoveAll, this runs no Cleanup callbacks and clears the whole array, not just
// the records in use.
void ComScreenReset() {
  for (_ComScreen& s : com_screens) s = kCleared;
  com_num_screens = 0;
  com_screen_current = 0;
  com_screen_on = 0;
  hooks = {};
}
