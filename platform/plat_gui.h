// Windows described in GtkBuilder interface files (GTK 3): loading one window of
// a file with its signals bound to commands, running it modally or as the
// application's loop, its controls by builder id, pictures, and the message
// boxes shown while such a window exists. Only this layer sees GTK. Texts are
// UTF-8. GTK starts once, on first use (after SDL's video, before the SDL
// window), leaving the process's locale alone.
//
// Commands: a signal of the file whose handler name has four characters sends
// that command (first character in the high byte) to the window's callback:
// "clicked", "changed" and "activate" each time, "toggled" when the button
// becomes active, "delete-event" (closing the window) instead of closing it.
// Changes made through this layer send nothing.
#pragma once

#include <cstdint>
#include <string>

// A window's command callback: 1 when the command was handled.
typedef int (*PlatGuiCommandCb)(void* user, uint32_t command);

// GTK up; 0 when it cannot start (no display).
char PlatGuiStart();
// The error of a window that could not be loaded because GTK cannot start.
#define PLAT_GUI_NO_TOOLKIT (-2)

// An interface file read whole; null with its error code (errno-like).
void* PlatGuiOpenFile(const char* path, int* error);
void PlatGuiCloseFile(void* file);
// Builds the top-level window of that builder id with its children and binds
// its signals to cb(user, command). Null with an error code when the file does
// not parse or holds no such window.
void* PlatGuiLoadWindow(void* file, const char* name, PlatGuiCommandCb cb, void* user, int* error);
// Hides and destroys the window (at the end of its run when it is running);
// the pending events are handled before it returns.
void PlatGuiDestroyWindow(void* window);
// Shows the window and runs a loop until it is quit: modal keeps the other
// windows from input; otherwise it is the application's loop. 0 after the
// loop was quit; 1 when the window is running already. A quit signal
// (platform/plat_signals.h) ends every running loop and message dialog, and
// once one is taken no window runs and no message dialog shows (answered 0).
int PlatGuiRunWindow(void* window, char modal);
// Ends that window's loop; ends the application's loop.
void PlatGuiQuitWindow(void* window);
void PlatGuiQuitApplication();
// 1 while a window is loaded (alerts are then message dialogs of GTK).
char PlatGuiWindowExists();
// The window that a modal run keeps this one over (the newest loaded window on
// screen when the run began); null when there is none.
void* PlatGuiOwner(void* window);
// How many top-level windows the toolkit holds, shown or hidden (0 before it starts).
int PlatGuiToplevelCount();

// A control (a widget) of the window by builder id; null when there is none.
void* PlatGuiFindControl(void* window, const char* id);
// 1 for a popup (a combo box), whose items this layer edits.
char PlatGuiIsPopup(void* control);
// The value: popups 1 + the selected item (0 for none), check and radio buttons
// 1 or 0, a box of radio buttons 1 + the active one. Setting clamps the value
// into the control's range; 0 (nothing selected) is always allowed.
int PlatGuiGetValue(void* control);
void PlatGuiSetValue(void* control, int value);
// The range of the value: until it is set, 1 .. the number of items for
// popups (0 .. 0 when empty), 0 .. 1 for buttons, 1 .. the radio buttons for a
// box. Setting it clamps the value.
void PlatGuiGetRange(void* control, int* min, int* max);
void PlatGuiSetRange(void* control, int min, int max);
// Popup items, index from 0.
int PlatGuiItemCount(void* control);
void PlatGuiRemoveItems(void* control);
void PlatGuiAppendItem(void* control, const char* text);
std::string PlatGuiItemText(void* control, int index);
void PlatGuiSetItemText(void* control, int index, const char* text);
// The text of a label, entry, text view, button or frame; a popup's text is
// that of the labels that name it (its title).
std::string PlatGuiGetText(void* control);
void PlatGuiSetText(void* control, const char* text);

// A picture of w x h R, G, B, A bytes, rows from the top (copied); null when
// there is no memory. An image control shows it scaled down to fit its size
// request when it has one; a button shows it as its image.
void* PlatGuiMakePicture(const uint8_t* rgba, int w, int h);
char PlatGuiSetPicture(void* control, void* picture);
void PlatGuiReleasePicture(void* picture);

// A control takes input while it and its menu (a popup's) are both enabled.
void PlatGuiEnable(void* control, char on);
void PlatGuiEnableMenu(void* control, char on);
char PlatGuiIsEnabled(void* control);
void PlatGuiSetDefault(void* window, void* control);
char PlatGuiIsDefault(void* control);
void PlatGuiFocus(void* window, void* control);
void PlatGuiRedraw(void* control);
// Shows or hides a control (and what it holds).
void PlatGuiSetVisible(void* control, char on);
char PlatGuiIsVisible(void* control);
// Calls cb(user) on the toolkit's loop (inside a running window's loop too)
// every interval_ms, the first time after first_ms; a timer id (0 on failure).
unsigned PlatGuiAddTimer(unsigned first_ms, unsigned interval_ms, void (*cb)(void* user), void* user);
void PlatGuiRemoveTimer(unsigned id);

// A modal message dialog over the loaded windows: kind as PlatMessageBox
// (platform/plat_dialogs.h), the title (when not empty) as the message and the
// text as its explanation, else the text alone. One OK button, or OK and Cancel
// with ok_cancel. 1 for OK, 0 for Cancel or closed, -1 when none could be shown.
int PlatGuiMessageBox(int kind, const char* title, const char* text, char ok_cancel, char cancel_default);

// For tests: called once with the window when a run's window is on screen; a
// click on a control as the user's (a button's click, a popup's item chosen
// with value, a radio box's button value chosen); the window drawn into a PNG.
extern void (*plat_gui_shown_hook)(void* window);
// For tests: called with each message dialog once it is up, with its message and
// explanation; PlatGuiAnswerBox answers it (1 OK, 0 Cancel).
extern void (*plat_gui_box_hook)(void* box, const char* message, const char* explanation);
void PlatGuiAnswerBox(void* box, char ok);
char PlatGuiClick(void* control, int value);
char PlatGuiSaveScreenshot(void* window, const char* png_path);
