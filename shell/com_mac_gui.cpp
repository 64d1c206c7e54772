// Dialogs from interface files over the toolkit's backend (GTK by default). State:
// the backend. Each dialog's handler record (_GuiHandlerRef) is allocated when it
// is loaded and freed when it is destroyed.
#include "shell/com_mac_gui.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "core/com_file.h"
#include "graphics/com_gl_load_image.h"
#include "platform/plat_gui.h"
#include "shell/com_events.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Wraps each dialog operation as a null-checked call through a replaceable table of toolkit
// functions, converting texts and 1-based item numbers on the way. Loading ties a window to a heap
// record holding its handler; the toolkit passes that record back with a command, and Dispatch
// forwards it to the handler with the window. Controls are then looked up by name and used as bare
// toolkit handles until the dialog is destroyed. The table below is filled by position, so its
// order must follow _ComMacGuiBackend: several entries share a signature, and the compiler would
// accept them swapped.
const _ComMacGuiBackend kToolkit = {
    PlatGuiOpenFile,    PlatGuiCloseFile,    PlatGuiLoadWindow,      PlatGuiDestroyWindow, PlatGuiRunWindow,
    PlatGuiQuitWindow,  PlatGuiQuitApplication, PlatGuiFindControl, PlatGuiIsPopup,       PlatGuiGetValue,
    PlatGuiSetValue,    PlatGuiGetRange,     PlatGuiSetRange,        PlatGuiItemCount,     PlatGuiRemoveItems,
    PlatGuiAppendItem,  PlatGuiItemText,     PlatGuiSetItemText,     PlatGuiGetText,       PlatGuiSetText,
    PlatGuiMakePicture, PlatGuiSetPicture,   PlatGuiReleasePicture,  PlatGuiEnable,        PlatGuiEnableMenu,
    PlatGuiIsEnabled,
    PlatGuiSetDefault,  PlatGuiFocus,        PlatGuiRedraw,
    PlatGuiSetVisible,  PlatGuiAddTimer,     PlatGuiRemoveTimer,
};

struct GuiState {
  _ComMacGuiBackend backend = kToolkit;
};
GuiState state;

// Looked up afresh at each call, so a table set by ComMacGuiSetBackend takes effect at once, also
// for handles that the previous table made.
const _ComMacGuiBackend& B() { return state.backend; }

// The handler of one loaded window.
struct _GuiHandlerRef {
  ComMacGuiHandler handler;
  // Null until load_window has returned; Dispatch turns commands away until then.
  void* window;
};

// Turns the handler's answer round for the toolkit: COM_GUI_EVENT_NOT_HANDLED becomes 0 and any
// other value, 0 included, becomes 1.
int Dispatch(void* user, uint32_t command) {
  _GuiHandlerRef* ref = static_cast<_GuiHandlerRef*>(user);
  if (!ref || !ref->handler || !ref->window) return 0;
  return ref->handler(ref->window, command) == COM_GUI_EVENT_NOT_HANDLED ? 0 : 1;
}

std::string UiPath(const char* nib_file) {
  std::string path = nib_file;
  // The size test comes first because size() - 3 would wrap on a shorter name and make compare
  // throw. The match is case-sensitive: "Config" gives "Config.ui", while "Config.UI" gives
  // "Config.UI.ui".
  if (path.size() < 3 || path.compare(path.size() - 3, 3, ".ui") != 0) path += ".ui";
  return path;
}

std::string ToToolkit(const char* text) { return ComCp1252ToUtf8String(text ? text : ""); }

// The toolkit's text as Windows-1252 into buffer: 1 fitted, -1 cut, 0 bad arguments.
int CopyOut(const std::string& utf8, char* buffer, int size) {
  if (!buffer || size < 1) return 0;
  const std::string text = ComCp1252FromUtf8String(utf8, nullptr);
  // One byte is kept for the terminator. With size 5, "Hell" is copied whole and returns 1;
  // "Hello" has n = 4, leaves "Hell" and returns -1.
  const size_t n = text.size() < static_cast<size_t>(size) ? text.size() : static_cast<size_t>(size) - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return text.size() < static_cast<size_t>(size) ? 1 : -1;
}

int GetText(void* control, char* buffer, int size) {
  // On a 0 return the buffer is left untouched, not even terminated.
  if (!control || !buffer || size < 1) return 0;
  return CopyOut(B().get_text(control), buffer, size);
}

void SetText(void* control, const char* text) {
  // A null text leaves the control as it was; an empty one clears it.
  if (!control || !text) return;
  B().set_text(control, ToToolkit(text).c_str());
  B().redraw(control);
}

}  // namespace

void ComMacGuiSetBackend(const _ComMacGuiBackend* backend) { state.backend = backend ? *backend : kToolkit; }

char ComMacGuiLoadDialogFromNib(const char* nib_file, const char* window_name, ComMacGuiHandler handler, char run_now,
                                void** handler_ref, void** window) {
  const char* fn = "ComMacGuiLoadDialogFromNib";
  if (!nib_file || !window_name || !handler || !handler_ref || !window) return 0;
  // Both outputs are read here before being cleared, so the caller must have initialised them.
  if (*handler_ref || *window) DebugWarning(fn, "Warning - parameters not null");
  *handler_ref = nullptr;
  *window = nullptr;
  int error = 0;
  void* file = B().open_file(UiPath(nib_file).c_str(), &error);
  if (!file) {
    DebugError(fn, "CreateNibReference() failed [%d]", error);
    return 0;
  }
  // Made before the window because load_window takes it as the callback's user pointer; its window
  // is filled in afterwards.
  _GuiHandlerRef* ref = new _GuiHandlerRef{handler, nullptr};
  void* w = B().load_window(file, window_name, Dispatch, ref, &error);
  // Closed before the result is tested, so success and failure both release the file.
  B().close_file(file);
  if (!w) {
    delete ref;
    if (error == PLAT_GUI_NO_TOOLKIT) DebugError(fn, "The dialog toolkit could not start (no display?)");
    DebugError(fn, "CreateWindowFromNib() failed [%d]", error);
    return 0;
  }
  // From here on Dispatch lets commands through to the handler.
  ref->window = w;
  *handler_ref = ref;
  *window = w;
  // Runs non-modally and destroys, so both outputs are null again on return. The result of the run
  // is not passed on: 1 means that the dialog was loaded.
  if (run_now) ComMacGuiDoDialog(handler_ref, window, 0, 1);
  return 1;
}

char ComMacGuiLoadAndRunDialogFromNib(const char* nib_file, const char* window_name, ComMacGuiHandler handler,
                                      void** window) {
  // The record's pointer can stay local because the run destroys the dialog before this returns.
  void* handler_ref = nullptr;
  return ComMacGuiLoadDialogFromNib(nib_file, window_name, handler, 1, &handler_ref, window);
}

char ComMacGuiDoDialog(void** handler_ref, void** window, char modal, char destroy) {
  if (!handler_ref || !window || !*handler_ref || !*window) {
    DebugInfo("ComMacGuiDoDialog");
    return 0;
  }
  // The backend reports 0 for a completed run, the reverse of this method's own result.
  const char ran = B().run_window(*window, modal) == 0 ? 1 : 0;
  if (!ran) DebugError("ComMacGuiDoDialog", "Dialog in wrong state");
  // Hands a signal that ended the dialog's loop on as the quit command, so that the program ends
  // too and not just the dialog.
  if (ran) ComMacEventsTakeSignal();  // a run ended by a quit signal
  // Clears the caller's pointers as well, so control values must be read before this, for example
  // in the handler.
  if (destroy) ComMacGuiDestroyDialog(handler_ref, window);
  return ran;
}

void ComMacGuiDestroyDialog(void** handler_ref, void** window) {
  if (!handler_ref || !window || !*handler_ref || !*window) DebugInfo("ComMacGuiDestroyDialog");
  // The window goes before its record, since the toolkit still holds the record as callback data
  // while the window exists. Each half is tested separately, so a half-filled pair is still
  // released.
  if (window && *window) B().destroy_window(*window);
  if (handler_ref && *handler_ref) delete static_cast<_GuiHandlerRef*>(*handler_ref);
  if (window) *window = nullptr;
  if (handler_ref) *handler_ref = nullptr;
}

void ComMacGuiQuitAppModalLoopForWindow(void* window) {
  // Only ends the loop; the window and its record stay until ComMacGuiDestroyDialog.
  if (window) B().quit_window(window);
}

void ComMacGuiQuitApplicationEventLoop() { B().quit_application(); }

char ComMacGuiLoadNIB(const char* nib_file, void** nib_ref) {
  if (!nib_file || !nib_ref) return 0;
  int error = 0;
  *nib_ref = B().open_file(UiPath(nib_file).c_str(), &error);
  if (!*nib_ref) {
    DebugError("ComMacGuiLoadNIB", "Could not load NIB <%s> [%ld]", nib_file, static_cast<long>(error));
    return 0;
  }
  return 1;
}

void ComMacGuiReleaseNIB(void* nib_ref) {
  // The handle comes by value, so the caller's own pointer is not cleared.
  if (nib_ref) B().close_file(nib_ref);
}

char ComMacGuiGetControl(void* window, uint32_t signature, int id, void** control) {
  if (!window || !control) return 0;
  char name[32];
  // Unpacks the signature from its high byte down: 0x52455320 with id 13 gives "RES _13", the
  // trailing blank kept. The longest name, four characters, an underscore and an 11-character id,
  // fits well within 32 bytes.
  snprintf(name, sizeof name, "%c%c%c%c_%d", static_cast<char>(signature >> 24), static_cast<char>(signature >> 16),
           static_cast<char>(signature >> 8), static_cast<char>(signature), id);
  *control = B().find_control(window, name);
  if (!*control) {
    DebugError("ComMacGuiGetControl", "Could not get control [id = %d]", id);
    return 0;
  }
  return 1;
}

int ComMacGuiGetControlValue(void* control) { return control ? B().get_value(control) : 0; }

void ComMacGuiSetControlValue(void* control, int value) {
  if (!control) return;
  // The toolkit clamps the value to the control's range, so a popup's range has to be synchronised
  // before a newly added item is selected.
  B().set_value(control, value);
  B().redraw(control);
}

void ComMacGuiGetControlRange(void* control, int* min, int* max) {
  // The zeros are what the caller gets for a null control; either output may be null.
  int lo = 0, hi = 0;
  if (control) B().get_range(control, &lo, &hi);
  if (min) *min = lo;
  if (max) *max = hi;
}

void ComMacGuiEnableControl(void* control, char enable) {
  if (control) B().enable(control, enable ? 1 : 0);
}

void ComMacGuiEnableMenu(void* menu, char enable) {
  if (menu) B().enable_menu(menu, enable ? 1 : 0);
}

char ComMacGuiIsControlEnabled(void* control) { return control ? B().is_enabled(control) : 0; }

void ComMacGuiSetWindowDefaultButton(void* window, void* control) {
  if (window && control) B().set_default(window, control);
}

void ComMacGuiSetKeyboardFocus(void* window, void* control) {
  if (window && control) B().focus(window, control);
}

char ComMacGuiGetPopupButtonMenu(void* control, void** menu) {
  // A null argument leaves *menu alone, whereas a control that is no popup sets it to null and
  // logs.
  if (!control || !menu) return 0;
  if (!B().is_popup(control)) {
    *menu = nullptr;
    DebugError("ComMacGuiGetPopupButtonMenu", "Could not get popup menu");
    return 0;
  }
  *menu = control;
  return 1;
}

int ComMacGuiGetPopupButtonMenuRef(void* control, void** menu) {
  if (!control) return -1;
  const bool popup = B().is_popup(control);
  // Tells the two failures apart without logging: a null control returns earlier and leaves *menu
  // unwritten, a non-popup writes null.
  if (menu) *menu = popup ? control : nullptr;
  return popup ? 0 : 1;
}

// Index 2 is stored as value 3, and index -1 as 0, which means no selection.
void ComMacGuiSetPopupControlCurrentSelection(void* control, int index) { ComMacGuiSetControlValue(control, index + 1); }

int ComMacGuiGetPopupControlCurrentSelection(void* control) {
  if (!control) return -1;
  return B().get_value(control) - 1;
}

char ComMacGuiSyncPopupButtonToMenu(void* control) {
  if (!control || !B().is_popup(control)) return 0;
  // Adding or removing items does not set the range here, so call this after changing a menu:
  // three items give 1..3. It selects nothing itself.
  const int n = B().item_count(control);
  B().set_range(control, n > 0 ? 1 : 0, n);
  return 1;
}

void ComMacGuiGetPopupMenuCurrentText(void* menu, void* control, char* buffer) {
  if (!buffer) return;
  buffer[0] = 0;
  if (!menu || !control) return;
  // The selection comes from control but the text from menu; value 1 is the toolkit's item 0, and
  // value 0 leaves the buffer empty.
  const int item = B().get_value(control);
  if (item >= 1) CopyOut(B().item_text(menu, item - 1), buffer, COM_GUI_MENU_TEXT_SIZE);
}

int ComMacGuiGetMenuCount(void* menu) { return menu ? B().item_count(menu) : 0; }

void ComMacGuiResetMenu(void* menu) {
  if (menu) B().remove_items(menu);
}

void ComMacGuiAddStringToMenu(void* menu, const char* text) {
  // The limit counts Windows-1252 bytes, before the conversion to UTF-8 can lengthen the text; 255
  // plus the terminator just fills a COM_GUI_MENU_TEXT_SIZE buffer.
  if (!menu || !text || std::strlen(text) > 255) return;
  B().append_item(menu, ToToolkit(text).c_str());
}

void ComMacGuiGetMenuItemString(void* menu, char* buffer, int item) {
  if (!buffer) return;
  buffer[0] = 0;
  // With three items, 1 to 3 pass and become toolkit indexes 0 to 2; otherwise the buffer stays an
  // empty string.
  if (!menu || item < 1 || item > B().item_count(menu)) return;
  CopyOut(B().item_text(menu, item - 1), buffer, COM_GUI_MENU_TEXT_SIZE);
}

void ComMacGuiSetMenuItemText(void* menu, int item, const char* text) {
  if (!menu || !text) return;
  // Unlike ComMacGuiAddStringToMenu, a refused text or item number is logged.
  if (item < 1 || item > B().item_count(menu) || std::strlen(text) > 255) {
    DebugError("ComMacGuiSetMenuItemText", "Could not set menu text to <%s>", text);
    return;
  }
  B().set_item_text(menu, item - 1, ToToolkit(text).c_str());
}

void ComMacGuiSetStaticTextString(void* control, const char* text) { SetText(control, text); }
void ComMacGuiSetEditableTextString(void* control, const char* text) { SetText(control, text); }
void ComMacGuiSetEditableTextString2(void* control, const char* text) { SetText(control, text); }
void ComMacGuiSetBevelButtonTextString(void* control, const char* text) { SetText(control, text); }

void ComMacGuiSetEditableTextInt(void* control, int n) {
  char text[16];
  snprintf(text, sizeof text, "%d", n);
  SetText(control, text);
}

int ComMacGuiGetStaticTextString(void* control, char* buffer, int size) { return GetText(control, buffer, size); }
int ComMacGuiGetEditableTextString(void* control, char* buffer, int size) { return GetText(control, buffer, size); }

int ComMacGuiGetEditableTextInt(void* control) {
  if (!control) return -1;
  char text[256];
  // The arguments are valid here, so text is always terminated before strtol reads it. "12abc"
  // gives 12 and "abc" gives 0; a result of -1 can also be a typed "-1".
  GetText(control, text, sizeof text);
  return static_cast<int>(std::strtol(text, nullptr, 10));
}

void ComMacGuiCheckButton(void* control, char checked) { ComMacGuiSetControlValue(control, checked ? 1 : 0); }

char ComMacGuiIsButtonChecked(void* control) { return (control && B().get_value(control) != 0) ? 1 : 0; }

char ComMacGuiQtSetPictPictureFromFile(void* control, const char* path, void** picture) {
  // Log lines carry this name, which lacks the "Qt" of the method's own.
  const char* fn = "ComMacGuiSetPictPictureFromFile";
  if (!control || !path || !picture) return 0;
  if (!ComFileExists(path)) {
    DebugError(fn, "Make FSRef failed (file <%s> not found)", path);
    return 0;
  }
  _ComGlTextureImage image = {};
  if (!ComGlLoadImageReadPicture(path, &image)) {
    DebugError(fn, "GetGraphicsImporterForFile() failed");
    return 0;
  }
  // Our images keep the bottom row first; the toolkit wants the top first.
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> top_first(row * image.height);
  // Row y goes to height - 1 - y: in a picture four rows high, row 0 lands in row 3.
  for (int y = 0; y < image.height; y++)
    std::memcpy(&top_first[row * (image.height - 1 - y)], image.pixels + row * y, row);
  void* made = B().make_picture(top_first.data(), image.width, image.height);
  // The pixels are already copied into top_first and passed on, so the image is released before
  // the result is tested and no later exit has to do it.
  ComGlLoadImageReleaseTextureImage(&image);
  if (!made || !B().set_picture(control, made)) {
    // A picture that was made but not accepted by the control is still owned here and must be
    // released.
    if (made) B().release_picture(made);
    DebugError(fn, "GraphicsImportGetAsPicture() failed");
    return 0;
  }
  // The old picture is released only once the new one is in place, so every failure above leaves
  // *picture valid. On entry it must be null or a picture still held.
  ComMacGuiQtReleasePicture(picture);
  *picture = made;
  B().redraw(control);
  return 1;
}

void ComMacGuiQtReleasePicture(void** picture) {
  if (!picture || !*picture) return;
  B().release_picture(*picture);
  *picture = nullptr;
}

void ComMacGuiShowControl(void* control) {
  // This entry and the two timer entries may be null in a backend, which makes the call do
  // nothing; the other entries are called unchecked.
  if (control && B().set_visible) B().set_visible(control, 1);
}

void ComMacGuiHideControl(void* control) {
  if (control && B().set_visible) B().set_visible(control, 0);
}

unsigned ComMacGuiInstallEventLoopTimer(double first_seconds, double interval_seconds, void (*action)(void* user),
                                        void* user) {
  if (!action || !B().add_timer) return 0;
  // Rounds to whole milliseconds and limits them to one day: 0.25 gives 250, a negative time gives
  // 0, and the 86400000 cap keeps the conversion within unsigned.
  auto ms = [](double s) { return s <= 0 ? 0u : s >= 86400 ? 86400000u : static_cast<unsigned>(s * 1000 + 0.5); };
  return B().add_timer(ms(first_seconds), ms(interval_seconds), action, user);
}

void ComMacGuiRemoveEventLoopTimer(unsigned timer) {
  // Timer 0, the result of a failed installation, is ignored.
  if (timer && B().remove_timer) B().remove_timer(timer);
}
