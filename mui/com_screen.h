// The screen manager: the table of up to 100 menu screens, each a handful of
// callbacks (build its Mui boxes, prepare, tick, clean up) and an optional own
// viewport; the current screen and the one before it; every change of screen in
// a fixed order with the game's hooks around it. It is on while the menus are
// shown. Screen ids are the record indices.
//
// Every operation that takes or uses an index checks it first: with no screen in
// use it does nothing silently; otherwise a bad index is logged ("Invalid screen
// num: %d (num screens = %d)") and the operation does nothing further.
//
// State: the table, the current index, the on flag and the three hooks. Main
// thread only.
#pragma once

#include <cstdint>

#define COM_MAX_SCREENS 100

struct _ComScreen {
  void (*init)();      // first each time the screen starts
  void (*create)();    // required: builds the screen's Mui boxes
  void (*cleanup)();   // when the screen stops or is removed
  void (*starting)();  // after create each time the screen starts
  void (*update)();    // at the end of a start and after Mui used a press or key
  void (*tick)();      // every frame while current and the manager is on
  void (*finished)();  // stored only
  int x, y, w, h;      // own viewport on the virtual 640x480 screen; w or h 0: none
  int previous;        // the screen current when this one was last gone to; -1 none
};

extern _ComScreen com_screens[COM_MAX_SCREENS];
extern int com_num_screens;
extern int com_screen_current;  // 0 at first; -1 after a reset or a turn-off with mode 2
extern uint8_t com_screen_on;

void ComScreenInit();
void ComScreenExit();
// Removes every screen in use (each one's cleanup runs); the count becomes 0.
void ComScreenRemoveAll();
// Appends a cleared screen and returns its id; with 100 in use the program is
// ended ("Too many screens") and -1 returned, so that no screen is overwritten.
int ComScreenAdd();
// name: "Init", "Create", "Cleanup", "Starting", "Update", "Tick" or "Finished".
void ComScreenAddCallback(int screen, const char* name, void (*f)());
void ComScreenAddInitCallback(int screen, void (*f)());
void ComScreenAddCreateCallback(int screen, void (*f)());
void ComScreenAddCleanupCallback(int screen, void (*f)());
void ComScreenAddStartingCallback(int screen, void (*f)());
void ComScreenAddUpdateCallback(int screen, void (*f)());
void ComScreenAddTickCallback(int screen, void (*f)());
void ComScreenAddFinishedCallback(int screen, void (*f)());
void ComScreenSpecifyViewportSize(int screen, int x, int y, int w, int h);
void ComScreenRegisterPreChangeCallback(void (*f)());
void ComScreenRegisterPostChangeCallback(void (*f)());
void ComScreenRegisterMainTickCallback(void (*f)());

// Makes n current without starting it.
void ComScreenSetCurrent(int n);
int ComScreenGetCurrent();
void ComScreenResetCurrent();
// The current screen's previous index; -1 without a valid current screen.
int ComScreenGetPrev();
char ComScreenIsOn();

// start_mui: Mui is started first.
void ComScreenTurnOn(char start_mui);
// mode 1 also shuts Mui down; mode 2 also, and the current index becomes -1.
void ComScreenTurnOff(int mode);
// Stops the current screen, remembers it as n's previous one, and starts n
// between the hooks; the manager is on afterwards.
void ComScreenGoto(int n);
// Back to the current screen's previous one (no previous index is rewritten).
void ComScreenGoBack();
// The current screen's Tick, the main tick hook, then Mui's tick, each while
// the manager is still on; 0 when it is off.
char ComScreenTick();
// After Mui used an input event: the current screen's Update.
void ComScreenUpdate();
void ComScreenRemove(int n);

// 1 when the manager is on and the current screen has its own viewport; with
// apply the GL viewport is set to it.
char ComScreenNeedToChangeViewportSize(char apply);
// From virtual units to window pixels (x, w times WIDTH / 640; y, h times
// HEIGHT / 480; truncated), then the GL viewport.
void ComScreenChangeViewportSize(int x, int y, int w, int h);
// 1 for a valid index; 0 silently with no screen in use; else logged under function.
char ComScreenCheckNumOK(const char* function, int n);

// Everything back to the start (tests).
void ComScreenReset();
