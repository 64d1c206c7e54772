// Dialogs from interface files: windows described in the resource folder's
// GtkBuilder files ("Config" is "Config.ui"), each with a command handler, run
// modally or as the application's event loop and ended by their handler; their
// controls found by (signature, id), the builder id "<signature>_<id>" with its
// blanks ("RES _13"); popups with 1-based values shown as 0-based selections;
// static and edit texts, button titles, check boxes and pictures.
//
// Texts are Windows-1252 here and UTF-8 in the toolkit; paths pass as they are.
// Handles (window, control, menu, picture) are the toolkit's, opaque here; a
// popup is its own menu. Main thread only; a running dialog blocks the caller.
//
// A dialog's life: load it (ComMacGuiLoadDialogFromNib, run_now 0), fill its
// controls, run it (ComMacGuiDoDialog) until its handler quits the loop, destroy
// it (ComMacGuiDoDialog with destroy, or ComMacGuiDestroyDialog).
//
// The toolkit is reached through _ComMacGuiBackend (GTK by default); tests put a
// fake in its place. State: the backend; each dialog's handler record lives from
// loading to destruction.
#pragma once

#include <cstdint>
#include <string>

// A four-character code (signature or command), first character in the high byte.
constexpr uint32_t ComMacGuiCode(const char (&s)[5]) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(s[0])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(s[1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(s[2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[3]));
}

// A window's command handler: gets the window and the command of the control
// that sent it; returns 0 (handled) or COM_GUI_EVENT_NOT_HANDLED.
typedef int (*ComMacGuiHandler)(void* window, uint32_t command);
#define COM_GUI_EVENT_NOT_HANDLED (-9874)

// Menu item texts are at most 255 characters: the buffers that receive one hold 256 bytes.
#define COM_GUI_MENU_TEXT_SIZE 256

// Interface files and windows. handler_ref and window are cleared by destruction
// (both null when no dialog exists).
// Loads window_name from the interface file (".ui" added when missing) and binds
// its commands to handler (window as its argument). Non-null outputs are warned
// about and overwritten. With run_now it is shown, run as the application's loop
// until the handler quits it, and destroyed. 1, or 0 on a null argument or failure.
char ComMacGuiLoadDialogFromNib(const char* nib_file, const char* window_name, ComMacGuiHandler handler, char run_now,
                                void** handler_ref, void** window);
char ComMacGuiLoadAndRunDialogFromNib(const char* nib_file, const char* window_name, ComMacGuiHandler handler,
                                      void** window);
// Shows and runs the dialog: modal, a loop of this window that
// ComMacGuiQuitAppModalLoopForWindow ends; else the application's loop that
// ComMacGuiQuitApplicationEventLoop ends. With destroy it is destroyed
// afterwards, also when the run failed. 1 after a run; 0 without a window or
// handler, or when it is running already.
char ComMacGuiDoDialog(void** handler_ref, void** window, char modal, char destroy);
void ComMacGuiDestroyDialog(void** handler_ref, void** window);
void ComMacGuiQuitAppModalLoopForWindow(void* window);
void ComMacGuiQuitApplicationEventLoop();
// Opens an interface file whole (nib_ref: the toolkit's handle) and closes it.
char ComMacGuiLoadNIB(const char* nib_file, void** nib_ref);
void ComMacGuiReleaseNIB(void* nib_ref);

// Controls.
char ComMacGuiGetControl(void* window, uint32_t signature, int id, void** control);
// The value and its range as the toolkit keeps them (popups 1-based, 0 for no
// selection; radio groups 1-based; check boxes 1 or 0); setting clamps.
int ComMacGuiGetControlValue(void* control);
void ComMacGuiSetControlValue(void* control, int value);
void ComMacGuiGetControlRange(void* control, int* min, int* max);
// A control takes input while both it and (for a popup) its whole menu are enabled.
void ComMacGuiEnableControl(void* control, char enable);
void ComMacGuiEnableMenu(void* menu, char enable);
char ComMacGuiIsControlEnabled(void* control);
// The button that Return presses.
void ComMacGuiSetWindowDefaultButton(void* window, void* control);
void ComMacGuiSetKeyboardFocus(void* window, void* control);

// Popups.
char ComMacGuiGetPopupButtonMenu(void* control, void** menu);
// The toolkit's status: 0 with the menu, -1 for no control, 1 for a control
// that is no popup.
int ComMacGuiGetPopupButtonMenuRef(void* control, void** menu);
// Value index + 1; the value - 1 (-1 for no control or no selection).
void ComMacGuiSetPopupControlCurrentSelection(void* control, int index);
int ComMacGuiGetPopupControlCurrentSelection(void* control);
// The range becomes 1 .. the menu's item count, or 0 .. 0 for an empty menu; 1
// when the popup's menu could be read.
char ComMacGuiSyncPopupButtonToMenu(void* control);
// The text of the item selected in control ("" when control is null or nothing
// is selected) into buffer (COM_GUI_MENU_TEXT_SIZE bytes).
void ComMacGuiGetPopupMenuCurrentText(void* menu, void* control, char* buffer);

// Menus (a popup's items).
int ComMacGuiGetMenuCount(void* menu);
void ComMacGuiResetMenu(void* menu);
// Appends text as it stands; a text of more than 255 characters is ignored.
void ComMacGuiAddStringToMenu(void* menu, const char* text);
// The text of 1-based item into buffer (COM_GUI_MENU_TEXT_SIZE bytes); "" for an item outside.
void ComMacGuiGetMenuItemString(void* menu, char* buffer, int item);
void ComMacGuiSetMenuItemText(void* menu, int item, const char* text);

// Texts. The getters copy the control's text into buffer (cut to size - 1 and
// ended): 1 when it fitted, -1 when it was cut, 0 for a missing argument or a
// size below 1.
void ComMacGuiSetStaticTextString(void* control, const char* text);
void ComMacGuiSetEditableTextString(void* control, const char* text);
void ComMacGuiSetEditableTextString2(void* control, const char* text);
void ComMacGuiSetEditableTextInt(void* control, int n);
int ComMacGuiGetStaticTextString(void* control, char* buffer, int size);
int ComMacGuiGetEditableTextString(void* control, char* buffer, int size);
// The number at the start of the text (0 when it starts with none); -1 for no control.
int ComMacGuiGetEditableTextInt(void* control);
void ComMacGuiSetBevelButtonTextString(void* control, const char* text);

// Shows or hides a control; null is ignored.
void ComMacGuiShowControl(void* control);
void ComMacGuiHideControl(void* control);

// A timer on the dialogs' event loop (it fires inside a running dialog too):
// action(user) after first_seconds, then every interval_seconds until removed.
// Returns the timer (0 when none could be made).
unsigned ComMacGuiInstallEventLoopTimer(double first_seconds, double interval_seconds, void (*action)(void* user),
                                        void* user);
void ComMacGuiRemoveEventLoopTimer(unsigned timer);

// Check boxes.
void ComMacGuiCheckButton(void* control, char checked);
char ComMacGuiIsButtonChecked(void* control);

// Pictures: the file (BMP, TGA or JPEG, read by the graphics' readers) into an
// image or picture-button control; *picture holds it until it is released
// (a picture held before is released first).
char ComMacGuiQtSetPictPictureFromFile(void* control, const char* path, void** picture);
// Frees the picture when one is set and clears the pointer.
void ComMacGuiQtReleasePicture(void** picture);

// The toolkit's side, all texts UTF-8 (see platform/plat_gui.h for the meaning
// of each entry).
struct _ComMacGuiBackend {
  void* (*open_file)(const char* path, int* error);
  void (*close_file)(void* file);
  void* (*load_window)(void* file, const char* name, int (*cb)(void* user, uint32_t command), void* user,
                       int* error);
  void (*destroy_window)(void* window);
  int (*run_window)(void* window, char modal);  // 0 after a run, 1 when running already
  void (*quit_window)(void* window);
  void (*quit_application)();
  void* (*find_control)(void* window, const char* id);
  char (*is_popup)(void* control);
  int (*get_value)(void* control);
  void (*set_value)(void* control, int value);
  void (*get_range)(void* control, int* min, int* max);
  void (*set_range)(void* control, int min, int max);
  int (*item_count)(void* control);
  void (*remove_items)(void* control);
  void (*append_item)(void* control, const char* text);
  std::string (*item_text)(void* control, int index);  // index from 0
  void (*set_item_text)(void* control, int index, const char* text);
  std::string (*get_text)(void* control);
  void (*set_text)(void* control, const char* text);
  void* (*make_picture)(const uint8_t* rgba, int w, int h);  // rows from the top
  char (*set_picture)(void* control, void* picture);
  void (*release_picture)(void* picture);
  void (*enable)(void* control, char on);
  void (*enable_menu)(void* control, char on);
  char (*is_enabled)(void* control);
  void (*set_default)(void* window, void* control);
  void (*focus)(void* window, void* control);
  void (*redraw)(void* control);
  void (*set_visible)(void* control, char on);
  unsigned (*add_timer)(unsigned first_ms, unsigned interval_ms, void (*cb)(void* user), void* user);
  void (*remove_timer)(unsigned id);
};
// The table is copied; null puts the toolkit's back.
void ComMacGuiSetBackend(const _ComMacGuiBackend* backend);
