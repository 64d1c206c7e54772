// GtkBuilder windows and their controls over GTK 3. State: whether GTK started,
// the loaded windows, the application's loop, the message dialog up, and the
// count of changes in progress (which send no command).
#include "platform/plat_gui.h"

#include "platform/plat_dialogs.h"
#include "platform/plat_signals.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

void (*plat_gui_shown_hook)(void* window) = nullptr;
void (*plat_gui_box_hook)(void* box, const char* message, const char* explanation) = nullptr;

namespace {

// The text stays in memory so that several windows can be built from one read. Each load parses it
// anew and keeps no pointer into it, so the file may be closed while its windows live on.
struct File {
  std::string contents;
};

// The record behind a window handle. It holds a reference to the builder, and state.windows lists
// it from loading until PlatGuiDestroyWindow takes it out.
struct Window {
  GtkBuilder* builder = nullptr;
  GtkWidget* widget = nullptr;
  PlatGuiCommandCb cb = nullptr;
  void* user = nullptr;
  bool has_close_command = false;
  uint32_t close_command = 0;
  GMainLoop* loop = nullptr;  // while running
  bool destroyed = false;     // destroyed while running: freed when the run ends
  guint shown_source = 0;     // the test hook's pending call for this run
};

// A signal's command, owned by the signal's connection.
struct Command {
  // Not owned. FreeWindow destroys the widget and drops the builder before it deletes the window,
  // so that no connected signal is left holding this pointer.
  Window* window;
  uint32_t code;
};

struct GuiState {
  // Set at the first attempt, whatever its result. ok keeps that result, so a failed start is not
  // tried again.
  bool started = false;
  bool ok = false;
  // In loading order, the newest last; Parent searches from the back and relies on this.
  std::vector<Window*> windows;
  GMainLoop* app_loop = nullptr;
  GtkWidget* box = nullptr;  // the message dialog running
  // A count and not a flag, so that nested changes stay silent until the outermost one ends.
  int quiet = 0;             // changes made through this layer in progress
};
GuiState state;

// Marks a change made through this layer for its duration.
struct Quiet {
  Quiet() { state.quiet++; }
  ~Quiet() { state.quiet--; }
};

// Keys of data stored on the widget itself, so that a range goes away with its control. The
// separate "set" mark is needed because a stored 0 reads back as null, just like a bound that was
// not stored.
constexpr const char* kRangeSet = "qm-range-set";
constexpr const char* kMin = "qm-min";
constexpr const char* kMax = "qm-max";

// Reads exactly four bytes, so the caller checks the length first. "quit" gives 0x71756974. The
// step through unsigned char keeps bytes of 0x80 and above from spreading their sign into the
// higher bytes.
uint32_t CodeOf(const char* name) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(name[0])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(name[1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(name[2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(name[3]));
}

// Handles what is pending without waiting for more. Signal handlers and timers can run in here, so
// a caller must have its state in order before the call.
void Drain() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// The one gate to a window's callback. It answers 0, as for an unhandled command, during a change
// made by this layer, after the window was destroyed, or without a callback.
int Dispatch(Window* w, uint32_t code) {
  if (state.quiet || w->destroyed || !w->cb) return 0;
  return w->cb(w->user, code);
}

void OnSignal(GtkWidget*, gpointer data) {
  Command* c = static_cast<Command*>(data);
  Dispatch(c->window, c->code);
}

// Choosing another radio button emits "toggled" twice, for the one going off and the one going on.
// Testing the new state sends one command for the pair. A check box that is switched off sends
// none.
void OnToggled(GtkToggleButton* button, gpointer data) {
  if (gtk_toggle_button_get_active(button)) OnSignal(nullptr, data);
}

// Connected to each loaded window, also to one whose file names no close command; closing such a
// window then does nothing.
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  Window* w = static_cast<Window*>(data);
  if (w->has_close_command) Dispatch(w, w->close_command);
  return TRUE;  // the window lives until it is destroyed through this layer
}

// GLib calls this when the connection goes away, for example with its widget, so the command needs
// no other owner.
void FreeCommand(gpointer data, GClosure*) { delete static_cast<Command*>(data); }

// GtkBuilder calls this for each signal in the file. The handler name is taken as a command code
// and not looked up as a function, so names of other lengths are passed over.
void Connect(GtkBuilder*, GObject* object, const gchar* signal, const gchar* handler, GObject*, GConnectFlags,
             gpointer data) {
  Window* w = static_cast<Window*>(data);
  if (!handler || std::strlen(handler) != 4 || !GTK_IS_WIDGET(object)) return;
  const uint32_t code = CodeOf(handler);
  const std::string name = signal;
  // Remembered here but not connected, since OnDelete is connected separately and has to answer
  // TRUE to keep the window alive.
  if (name == "delete-event") {
    w->has_close_command = true;
    w->close_command = code;
    return;
  }
  GCallback callback = nullptr;
  if (name == "toggled")
    callback = G_CALLBACK(OnToggled);
  else if (name == "clicked" || name == "changed" || name == "activate")
    callback = G_CALLBACK(OnSignal);
  // The flags from the file are dropped: a swapped connection would exchange the widget and the
  // data that the callbacks expect in fixed places. The command is allocated after the signal is
  // known to be one of those handled.
  if (callback) g_signal_connect_data(object, signal, callback, new Command{w, code}, FreeCommand, GConnectFlags(0));
}

// The order matters: a top-level window is held by GTK until it is destroyed, so dropping the
// builder alone would leave it alive. The record goes last because the handlers point to it. The
// caller has already taken it out of state.windows.
void FreeWindow(Window* w) {
  if (w->widget) gtk_widget_destroy(w->widget);
  if (w->builder) g_object_unref(w->builder);
  delete w;
}

// The radio buttons directly inside a box, in their order.
std::vector<GtkToggleButton*> Radios(GtkWidget* box) {
  std::vector<GtkToggleButton*> out;
  // Buttons and combo boxes are containers too in GTK 3, so they are ruled out before the children
  // are looked at.
  if (!GTK_IS_CONTAINER(box) || GTK_IS_BUTTON(box) || GTK_IS_COMBO_BOX(box)) return out;
  GList* children = gtk_container_get_children(GTK_CONTAINER(box));
  for (GList* l = children; l; l = l->next)
    if (GTK_IS_RADIO_BUTTON(l->data)) out.push_back(GTK_TOGGLE_BUTTON(l->data));
  // Frees the list alone; the buttons still belong to the box.
  g_list_free(children);
  return out;
}

// Turns an outside handle into a widget, or null for null and for objects of another type. The
// check reads the object's type, so the handle must point to a live object.
GtkWidget* Widget(void* control) { return (control && GTK_IS_WIDGET(control)) ? GTK_WIDGET(control) : nullptr; }

// Two separate marks, so that one switch does not undo the other: with both off, enabling the menu
// leaves the control insensitive until the control is enabled as well.
constexpr const char* kControlOff = "qm-control-off";
constexpr const char* kMenuOff = "qm-menu-off";

// The widget takes input unless the control or its menu is switched off.
void SetOff(void* control, const char* which, bool off) {
  GtkWidget* w = Widget(control);
  if (!w) return;
  // A 0 is stored as null, which is the same as having no mark.
  g_object_set_data(G_OBJECT(w), which, GINT_TO_POINTER(off ? 1 : 0));
  const bool any_off = g_object_get_data(G_OBJECT(w), kControlOff) || g_object_get_data(G_OBJECT(w), kMenuOff);
  gtk_widget_set_sensitive(w, any_off ? FALSE : TRUE);
}

GtkTreeModel* Model(GtkWidget* w) { return GTK_IS_COMBO_BOX(w) ? gtk_combo_box_get_model(GTK_COMBO_BOX(w)) : nullptr; }

// A value inside min .. max; 0 (nothing selected) stays 0, and so does every
// value of an empty range.
int Clamped(int value, int min, int max) {
  // With the range 2 .. 5, a value of 9 becomes 5, 1 becomes 2 and 0 stays 0. The lower bound is
  // raised to at least 1, so that a positive value is not turned into "nothing selected".
  if (value <= 0 || max < 1) return 0;
  return std::clamp(value, std::max(min, 1), max);
}

// Worked out at each call, so the range of a popup follows its items: three items give 1 .. 3, and
// after their removal it is 0 .. 0.
void DefaultRange(GtkWidget* w, int* min, int* max) {
  if (GTK_IS_COMBO_BOX(w)) {
    const int n = PlatGuiItemCount(w);
    *min = n > 0 ? 1 : 0;
    *max = n;
  } else if (GTK_IS_TOGGLE_BUTTON(w)) {
    *min = 0;
    *max = 1;
  } else {
    const int n = static_cast<int>(Radios(w).size());
    *min = n > 0 ? 1 : 0;
    *max = n;
  }
}

// The window a message dialog belongs to: the newest one on screen.
GtkWindow* Parent() {
  for (auto it = state.windows.rbegin(); it != state.windows.rend(); ++it)
    if (gtk_widget_get_visible((*it)->widget)) return GTK_WINDOW((*it)->widget);
  return nullptr;
}

gboolean CallShownHook(gpointer data) {
  Window* w = static_cast<Window*>(data);
  // This source ends when the function returns, so its id is cleared first and the end of the run
  // has nothing to cancel. The hook may destroy the window: during a run that only marks the
  // record, which stays valid here.
  w->shown_source = 0;
  if (plat_gui_shown_hook && !w->destroyed) plat_gui_shown_hook(w);
  return G_SOURCE_REMOVE;
}

// Drops a pending call of a test hook (one that already ran is gone by itself).
void CancelSource(guint* id) {
  // The id is looked up first because the box hook's source can end without clearing it, and
  // g_source_remove complains about an id that no longer exists.
  if (*id) {
    if (GSource* source = g_main_context_find_source_by_id(nullptr, *id)) g_source_destroy(source);
    *id = 0;
  }
}

// A message dialog's texts for the test hook.
// Hands the hook the texts the dialog shows.
gboolean CallBoxHook(gpointer data) {
  GtkWidget* box = static_cast<GtkWidget*>(data);
  gchar *message = nullptr, *explanation = nullptr;
  // g_object_get hands out copies, which are freed below. The secondary text is null when the
  // dialog has none.
  g_object_get(box, "text", &message, "secondary-text", &explanation, nullptr);
  if (plat_gui_box_hook) plat_gui_box_hook(box, message ? message : "", explanation ? explanation : "");
  g_free(message);
  g_free(explanation);
  return G_SOURCE_REMOVE;
}

// Finds the labels whose mnemonic points at this widget, which is how a label names a popup in the
// interface file. The list is freed, the labels are not.
std::vector<GtkLabel*> TitleLabels(GtkWidget* w) {
  std::vector<GtkLabel*> out;
  GList* labels = gtk_widget_list_mnemonic_labels(w);
  for (GList* l = labels; l; l = l->next)
    if (GTK_IS_LABEL(l->data)) out.push_back(GTK_LABEL(l->data));
  g_list_free(labels);
  return out;
}

}  // namespace

// A quit signal ends every loop that runs: the windows', the application's and
// the message dialog's.
gboolean OnQuitSignal(gint, GIOCondition, gpointer) {
  PlatSignalsDrain();
  if (!PlatSignalsTaken()) return G_SOURCE_CONTINUE;
  // Quitting marks a loop as finished. Nested runs then return one after the other, the innermost
  // first.
  for (Window* w : state.windows)
    if (w->loop) g_main_loop_quit(w->loop);
  if (state.app_loop) g_main_loop_quit(state.app_loop);
  // Makes gtk_dialog_run return, so the message box answers 0 as if it had been cancelled.
  if (state.box) gtk_dialog_response(GTK_DIALOG(state.box), GTK_RESPONSE_CANCEL);
  return G_SOURCE_CONTINUE;
}

char PlatGuiStart() {
  if (!state.started) {
    state.started = true;
    // Has to come before gtk_init_check, which would otherwise set the process's locale.
    gtk_disable_setlocale();
    state.ok = gtk_init_check(nullptr, nullptr);
    const int wake = PlatSignalsWakeFd();
    // The watch sits on GLib's default context, which the window loops and gtk_dialog_run also
    // serve, so a signal is noticed however deeply the loops are nested.
    if (state.ok && wake >= 0) g_unix_fd_add(wake, G_IO_IN, OnQuitSignal, nullptr);
  }
  return state.ok ? 1 : 0;
}

void* PlatGuiOpenFile(const char* path, int* error) {
  gchar* contents = nullptr;
  gsize length = 0;
  GError* err = nullptr;
  // A null path gives -1, a failed read gives GLib's file error code. On success *error is left as
  // it was.
  if (!path || !g_file_get_contents(path, &contents, &length, &err)) {
    if (error) *error = err ? err->code : -1;
    if (err) g_error_free(err);
    return nullptr;
  }
  File* f = new File{std::string(contents, length)};
  g_free(contents);
  return f;
}

void PlatGuiCloseFile(void* file) { delete static_cast<File*>(file); }

void* PlatGuiLoadWindow(void* file, const char* name, PlatGuiCommandCb cb, void* user, int* error) {
  File* f = static_cast<File*>(file);
  if (!f || !name) {
    if (error) *error = -1;
    return nullptr;
  }
  if (!PlatGuiStart()) {
    if (error) *error = PLAT_GUI_NO_TOOLKIT;
    return nullptr;
  }
  GtkBuilder* builder = gtk_builder_new();
  // A null-terminated list of the ids to build: this window and its children are made, while other
  // windows in the same file are not.
  gchar* ids[] = {const_cast<gchar*>(name), nullptr};
  GError* err = nullptr;
  if (!gtk_builder_add_objects_from_string(builder, f->contents.data(), f->contents.size(), ids, &err)) {
    if (error) *error = err ? err->code : -1;
    if (err) g_error_free(err);
    g_object_unref(builder);
    return nullptr;
  }
  GObject* object = gtk_builder_get_object(builder, name);
  // The id may name something other than a window. A widget is destroyed before the builder is
  // dropped, so that nothing of the failed load stays behind.
  if (!object || !GTK_IS_WINDOW(object)) {
    if (error) *error = -1;
    if (object && GTK_IS_WIDGET(object)) gtk_widget_destroy(GTK_WIDGET(object));
    g_object_unref(builder);
    return nullptr;
  }
  Window* w = new Window;
  w->builder = builder;
  w->widget = GTK_WIDGET(object);
  w->cb = cb;
  w->user = user;
  // The record must be filled in by now, since Connect stores its pointer in the commands and
  // writes the close command into it.
  gtk_builder_connect_signals_full(builder, Connect, w);
  g_signal_connect(w->widget, "delete-event", G_CALLBACK(OnDelete), w);
  state.windows.push_back(w);
  return w;
}

void PlatGuiDestroyWindow(void* window) {
  Window* w = static_cast<Window*>(window);
  // The pointer is compared with the list before it is read, so null or a window destroyed earlier
  // does nothing.
  auto at = std::find(state.windows.begin(), state.windows.end(), w);
  if (!w || at == state.windows.end()) return;
  // Taken out at once, even during a run, so that it no longer counts as a loaded window or as a
  // parent for dialogs.
  state.windows.erase(at);
  // PlatGuiRunWindow is still on the stack and uses the record after its loop. The window is
  // therefore hidden and marked here, and freed there.
  if (w->loop) {
    w->destroyed = true;
    gtk_widget_hide(w->widget);
    g_main_loop_quit(w->loop);
  } else {
    FreeWindow(w);
  }
  Drain();
}

int PlatGuiRunWindow(void* window, char modal) {
  Window* w = static_cast<Window*>(window);
  if (!w || w->loop || w->destroyed) return 1;
  if (PlatSignalsTaken()) return 0;  // quitting: the run ends before it begins
  w->loop = g_main_loop_new(nullptr, FALSE);
  // Kept for the end of the run, so that an application loop started inside another one gives the
  // place back. A modal run leaves app_loop alone, and PlatGuiQuitApplication then still reaches
  // the loop outside it.
  GMainLoop* outer_app_loop = state.app_loop;
  if (!modal) state.app_loop = w->loop;
  gtk_window_set_modal(GTK_WINDOW(w->widget), modal ? TRUE : FALSE);
  // A modal window belongs to the window it came from (placed and kept over it).
  if (modal) gtk_window_set_transient_for(GTK_WINDOW(w->widget), Parent());
  // Shown after the search for a parent, because a window that was hidden until now would
  // otherwise be found as the newest one on screen and become its own parent.
  gtk_widget_show(w->widget);
  gtk_window_present(GTK_WINDOW(w->widget));
  if (plat_gui_shown_hook) w->shown_source = g_timeout_add(250, CallShownHook, w);
  g_main_loop_run(w->loop);
  // Must come before the window can be freed, as the pending call holds its pointer.
  CancelSource(&w->shown_source);
  g_main_loop_unref(w->loop);
  w->loop = nullptr;
  if (!modal) state.app_loop = outer_app_loop;
  if (w->destroyed) {
    FreeWindow(w);
    Drain();
  } else {
    // The window stays on screen after its run; only its hold on the other windows' input ends.
    gtk_window_set_modal(GTK_WINDOW(w->widget), FALSE);
  }
  return 0;
}

void PlatGuiQuitWindow(void* window) {
  Window* w = static_cast<Window*>(window);
  if (w && w->loop) g_main_loop_quit(w->loop);
}

void PlatGuiQuitApplication() {
  if (state.app_loop) g_main_loop_quit(state.app_loop);
}

char PlatGuiWindowExists() { return state.windows.empty() ? 0 : 1; }

void* PlatGuiOwner(void* window) {
  Window* w = static_cast<Window*>(window);
  // Checked against the list before it is read, so an old handle gives null. An owner that is no
  // longer loaded gives null as well.
  if (!w || std::find(state.windows.begin(), state.windows.end(), w) == state.windows.end()) return nullptr;
  GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(w->widget));
  for (Window* other : state.windows)
    if (owner && GTK_WINDOW(other->widget) == owner) return other;
  return nullptr;
}

int PlatGuiToplevelCount() {
  // GTK must not be asked for its windows before it has started.
  if (!state.ok) return 0;
  GList* all = gtk_window_list_toplevels();
  const int n = static_cast<int>(g_list_length(all));
  g_list_free(all);
  return n;
}

void* PlatGuiFindControl(void* window, const char* id) {
  Window* w = static_cast<Window*>(window);
  if (!w || !id) return nullptr;
  GObject* object = gtk_builder_get_object(w->builder, id);
  // A borrowed pointer: it is good until the window is destroyed, and the caller does not release
  // it.
  return (object && GTK_IS_WIDGET(object)) ? object : nullptr;
}

char PlatGuiIsPopup(void* control) {
  GtkWidget* w = Widget(control);
  return (w && GTK_IS_COMBO_BOX(w)) ? 1 : 0;
}

int PlatGuiGetValue(void* control) {
  GtkWidget* w = Widget(control);
  if (!w) return 0;
  // GTK counts items from 0 and gives -1 for none, so adding 1 turns item 2 into 3 and none into
  // 0.
  if (GTK_IS_COMBO_BOX(w)) return gtk_combo_box_get_active(GTK_COMBO_BOX(w)) + 1;
  if (GTK_IS_TOGGLE_BUTTON(w)) return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)) ? 1 : 0;
  std::vector<GtkToggleButton*> radios = Radios(w);
  for (size_t i = 0; i < radios.size(); i++)
    if (gtk_toggle_button_get_active(radios[i])) return static_cast<int>(i) + 1;
  return 0;
}

void PlatGuiSetValue(void* control, int value) {
  GtkWidget* w = Widget(control);
  if (!w) return;
  int min = 0, max = 0;
  PlatGuiGetRange(w, &min, &max);
  // A range set by PlatGuiSetRange may reach past the items: with 1 .. 10 and four items, 7 passes
  // the clamp, selects nothing, and reads back as 0.
  value = Clamped(value, min, max);
  // GTK emits "changed" and "toggled" inside the calls below, so the mark has to be in place
  // before them.
  Quiet quiet;
  if (GTK_IS_COMBO_BOX(w)) {
    // A value past the items selects nothing.
    gtk_combo_box_set_active(GTK_COMBO_BOX(w), value <= PlatGuiItemCount(w) ? value - 1 : -1);
  } else if (GTK_IS_TOGGLE_BUTTON(w)) {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), value ? TRUE : FALSE);
  } else {
    std::vector<GtkToggleButton*> radios = Radios(w);
    // A value of 0 leaves the active radio button as it is.
    if (value >= 1 && value <= static_cast<int>(radios.size())) gtk_toggle_button_set_active(radios[value - 1], TRUE);
  }
}

void PlatGuiGetRange(void* control, int* min, int* max) {
  GtkWidget* w = Widget(control);
  int lo = 0, hi = 0;
  if (w && g_object_get_data(G_OBJECT(w), kRangeSet)) {
    lo = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), kMin));
    hi = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), kMax));
  } else if (w) {
    DefaultRange(w, &lo, &hi);
  }
  if (min) *min = lo;
  if (max) *max = hi;
}

void PlatGuiSetRange(void* control, int min, int max) {
  GtkWidget* w = Widget(control);
  if (!w) return;
  g_object_set_data(G_OBJECT(w), kRangeSet, GINT_TO_POINTER(1));
  g_object_set_data(G_OBJECT(w), kMin, GINT_TO_POINTER(min));
  g_object_set_data(G_OBJECT(w), kMax, GINT_TO_POINTER(max));
  const int value = PlatGuiGetValue(w);
  // Sets the value only when the new range moves it: 5 under 1 .. 3 becomes 3, while 2 leaves the
  // control untouched.
  if (Clamped(value, min, max) != value) PlatGuiSetValue(w, value);
}

int PlatGuiItemCount(void* control) {
  GtkTreeModel* model = Model(Widget(control));
  return model ? gtk_tree_model_iter_n_children(model, nullptr) : 0;
}

void PlatGuiRemoveItems(void* control) {
  GtkWidget* w = Widget(control);
  if (!w || !GTK_IS_COMBO_BOX_TEXT(w)) return;
  // Removing the items also drops the selection, which emits "changed".
  Quiet quiet;
  gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(w));
}

void PlatGuiAppendItem(void* control, const char* text) {
  GtkWidget* w = Widget(control);
  if (!w || !GTK_IS_COMBO_BOX_TEXT(w)) return;
  Quiet quiet;
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(w), text ? text : "");
}

std::string PlatGuiItemText(void* control, int index) {
  GtkWidget* w = Widget(control);
  GtkTreeModel* model = Model(w);
  GtkTreeIter iter;
  if (!model || index < 0 || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, index)) return "";
  // A text combo box tells which column holds its strings; for other models the text is read from
  // column 0.
  const int column = GTK_IS_COMBO_BOX_TEXT(w) ? gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(w)) : 0;
  gchar* text = nullptr;
  gtk_tree_model_get(model, &iter, column, &text, -1);
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

void PlatGuiSetItemText(void* control, int index, const char* text) {
  GtkWidget* w = Widget(control);
  if (!w || !GTK_IS_COMBO_BOX_TEXT(w) || index < 0 || index >= PlatGuiItemCount(w)) return;
  Quiet quiet;
  // The item is replaced by removing and inserting it, and removing the active item clears the
  // selection. The index is read first and set again at the end, so with item 1 active and
  // replaced, item 1 is active afterwards.
  const int active = gtk_combo_box_get_active(GTK_COMBO_BOX(w));
  gtk_combo_box_text_remove(GTK_COMBO_BOX_TEXT(w), index);
  gtk_combo_box_text_insert_text(GTK_COMBO_BOX_TEXT(w), index, text ? text : "");
  gtk_combo_box_set_active(GTK_COMBO_BOX(w), active);
}

std::string PlatGuiGetText(void* control) {
  GtkWidget* w = Widget(control);
  if (!w) return "";
  const char* text = nullptr;
  if (GTK_IS_LABEL(w)) {
    text = gtk_label_get_text(GTK_LABEL(w));
  } else if (GTK_IS_ENTRY(w)) {
    text = gtk_entry_get_text(GTK_ENTRY(w));
  } else if (GTK_IS_TEXT_VIEW(w)) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(w));
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    // Unlike the other cases, this makes a new string, which has to be copied and freed here.
    // FALSE leaves out text that is hidden in the view.
    gchar* all = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string out = all ? all : "";
    g_free(all);
    return out;
  } else if (GTK_IS_BUTTON(w)) {
    text = gtk_button_get_label(GTK_BUTTON(w));
  } else if (GTK_IS_FRAME(w)) {
    text = gtk_frame_get_label(GTK_FRAME(w));
  } else {
    std::vector<GtkLabel*> labels = TitleLabels(w);
    if (!labels.empty()) text = gtk_label_get_text(labels[0]);
  }
  return text ? text : "";
}

void PlatGuiSetText(void* control, const char* text) {
  GtkWidget* w = Widget(control);
  if (!w) return;
  if (!text) text = "";
  Quiet quiet;
  if (GTK_IS_LABEL(w)) {
    gtk_label_set_text(GTK_LABEL(w), text);
  } else if (GTK_IS_ENTRY(w)) {
    gtk_entry_set_text(GTK_ENTRY(w), text);
  } else if (GTK_IS_TEXT_VIEW(w)) {
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(w)), text, -1);
  } else if (GTK_IS_BUTTON(w)) {
    gtk_button_set_label(GTK_BUTTON(w), text);
  } else if (GTK_IS_FRAME(w)) {
    // Changing the existing label keeps its look; gtk_frame_set_label would put a new label in its
    // place.
    GtkWidget* label = gtk_frame_get_label_widget(GTK_FRAME(w));
    if (label && GTK_IS_LABEL(label))
      gtk_label_set_text(GTK_LABEL(label), text);
    else
      gtk_frame_set_label(GTK_FRAME(w), text);
  } else {
    // Writes to each label that names the control, while PlatGuiGetText reads the first one.
    for (GtkLabel* label : TitleLabels(w)) gtk_label_set_text(label, text);
  }
}

void* PlatGuiMakePicture(const uint8_t* rgba, int w, int h) {
  if (!rgba || w < 1 || h < 1) return nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, w, h);
  if (!pixbuf) return nullptr;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  // Copied row by row, because the pixbuf's rows may be longer than w * 4 bytes while the source
  // rows are packed: at width 10, row 3 starts at source byte 120.
  for (int y = 0; y < h; y++) std::memcpy(pixels + static_cast<size_t>(y) * stride, rgba + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
  return pixbuf;
}

char PlatGuiSetPicture(void* control, void* picture) {
  GtkWidget* w = Widget(control);
  if (!w || !picture || !GDK_IS_PIXBUF(picture)) return 0;
  GtkImage* image = nullptr;
  if (GTK_IS_IMAGE(w)) {
    image = GTK_IMAGE(w);
  } else if (GTK_IS_BUTTON(w)) {
    GtkWidget* inner = gtk_button_get_image(GTK_BUTTON(w));
    if (!inner || !GTK_IS_IMAGE(inner)) {
      inner = gtk_image_new();
      gtk_button_set_image(GTK_BUTTON(w), inner);
    }
    // Without this the desktop's settings can hide images in buttons.
    gtk_button_set_always_show_image(GTK_BUTTON(w), TRUE);
    image = GTK_IMAGE(inner);
  } else {
    return 0;
  }
  GdkPixbuf* pixbuf = GDK_PIXBUF(picture);
  int want_w = 0, want_h = 0;
  // GTK reports -1 for a side without a size request, and the picture is then shown at its own
  // size.
  gtk_widget_get_size_request(GTK_WIDGET(image), &want_w, &want_h);
  const int pw = gdk_pixbuf_get_width(pixbuf), ph = gdk_pixbuf_get_height(pixbuf);
  if (want_w > 0 && want_h > 0 && (pw > want_w || ph > want_h)) {
    // The smaller ratio keeps the proportions and fits both sides: 200 x 100 into 50 x 50 scales
    // by 0.25 to 50 x 25. A very flat picture, 400 x 2, would round to a height of 0, so each side
    // is kept at 1 or more.
    const double scale = std::min(static_cast<double>(want_w) / pw, static_cast<double>(want_h) / ph);
    GdkPixbuf* scaled = gdk_pixbuf_scale_simple(pixbuf, std::max(1, static_cast<int>(pw * scale + 0.5)),
                                                std::max(1, static_cast<int>(ph * scale + 0.5)), GDK_INTERP_BILINEAR);
    if (!scaled) return 0;
    gtk_image_set_from_pixbuf(image, scaled);
    // The image holds its own reference, so the one from scaling is given up.
    g_object_unref(scaled);
  } else {
    gtk_image_set_from_pixbuf(image, pixbuf);
  }
  return 1;
}

void PlatGuiReleasePicture(void* picture) {
  if (picture) g_object_unref(picture);
}

void PlatGuiEnable(void* control, char on) { SetOff(control, kControlOff, !on); }

void PlatGuiEnableMenu(void* control, char on) { SetOff(control, kMenuOff, !on); }

char PlatGuiIsEnabled(void* control) {
  GtkWidget* w = Widget(control);
  // Reads the widget's own switch; a control inside a disabled container still counts as enabled.
  return (w && gtk_widget_get_sensitive(w)) ? 1 : 0;
}

void PlatGuiSetDefault(void* window, void* control) {
  Window* win = static_cast<Window*>(window);
  GtkWidget* w = Widget(control);
  if (!win || !w) return;
  // GTK accepts a widget as a window's default only when it is marked as able to be one.
  gtk_widget_set_can_default(w, TRUE);
  gtk_window_set_default(GTK_WINDOW(win->widget), w);
}

char PlatGuiIsDefault(void* control) {
  GtkWidget* w = Widget(control);
  return (w && gtk_widget_has_default(w)) ? 1 : 0;
}

void PlatGuiFocus(void* window, void* control) {
  Window* win = static_cast<Window*>(window);
  GtkWidget* w = Widget(control);
  if (win && w) gtk_window_set_focus(GTK_WINDOW(win->widget), w);
}

void PlatGuiRedraw(void* control) {
  if (GtkWidget* w = Widget(control)) gtk_widget_queue_draw(w);
}

void PlatGuiSetVisible(void* control, char on) {
  if (GtkWidget* w = Widget(control)) gtk_widget_set_visible(w, on ? TRUE : FALSE);
}

char PlatGuiIsVisible(void* control) {
  GtkWidget* w = Widget(control);
  return (w && gtk_widget_get_visible(w)) ? 1 : 0;
}

namespace {

// Timer ids as handed out -> the GLib source that runs them now.
std::map<unsigned, guint>& TimerIds() {
  static std::map<unsigned, guint> ids;
  return ids;
}

// Each GLib source owns one record, which its destroy callback deletes. The change from the first
// firing to the repeats therefore copies the record.
struct GuiTimer {
  void (*cb)(void*);
  void* user;
  unsigned interval_ms;
  guint id;
};

gboolean TimerRepeat(gpointer data) {
  GuiTimer* t = static_cast<GuiTimer*>(data);
  t->cb(t->user);
  return G_SOURCE_CONTINUE;
}

// The first firing: later ones run on a source of the interval, which takes the
// record over (the id stays the same record's).
gboolean TimerFirst(gpointer data) {
  GuiTimer* t = static_cast<GuiTimer*>(data);
  // This record is deleted together with its source after the return, so the repeating source gets
  // a copy.
  GuiTimer* next = new GuiTimer(*t);
  next->id = g_timeout_add_full(G_PRIORITY_DEFAULT, t->interval_ms, TimerRepeat, next,
                                [](gpointer p) { delete static_cast<GuiTimer*>(p); });
  // Done before the callback runs, so that a callback removing its own timer finds the repeating
  // source and stops it. With first_ms 500 and interval_ms 100, calls come at about 500, 600 and
  // 700 ms, all under the id first handed out.
  TimerIds()[t->id] = next->id;
  t->cb(t->user);
  return G_SOURCE_REMOVE;
}

}  // namespace

unsigned PlatGuiAddTimer(unsigned first_ms, unsigned interval_ms, void (*cb)(void* user), void* user) {
  if (!cb || !PlatGuiStart()) return 0;
  GuiTimer* t = new GuiTimer{cb, user, interval_ms ? interval_ms : 1, 0};
  t->id = g_timeout_add_full(G_PRIORITY_DEFAULT, first_ms, TimerFirst, t,
                             [](gpointer p) { delete static_cast<GuiTimer*>(p); });
  // Until the first firing, the id stands for its own source.
  TimerIds()[t->id] = t->id;
  return t->id;
}

void PlatGuiRemoveTimer(unsigned id) {
  auto it = TimerIds().find(id);
  if (it == TimerIds().end()) return;
  // Ends whichever source runs the timer now, and GLib then deletes its record. An unknown id, or
  // one removed before, has already returned above.
  g_source_remove(it->second);
  TimerIds().erase(it);
}

int PlatGuiMessageBox(int kind, const char* title, const char* text, char ok_cancel, char cancel_default) {
  if (!PlatGuiStart()) return -1;
  if (PlatSignalsTaken()) return 0;  // quitting: closed at once
  GtkMessageType type = kind == PLAT_BOX_CAUTION ? GTK_MESSAGE_WARNING
                        : kind == PLAT_BOX_NOTE  ? GTK_MESSAGE_INFO
                        : kind == PLAT_BOX_STOP  ? GTK_MESSAGE_ERROR
                                                 : GTK_MESSAGE_OTHER;
  const bool titled = title && *title;
  // The "%s" keeps percent signs in the text from being read as formats.
  GtkWidget* box = gtk_message_dialog_new(Parent(), GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                          titled ? title : (text ? text : ""));
  if (!box) return -1;
  if (titled && text && *text) gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box), "%s", text);
  if (ok_cancel) gtk_dialog_add_button(GTK_DIALOG(box), "_Cancel", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(box), "_OK", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(box), (ok_cancel && cancel_default) ? GTK_RESPONSE_CANCEL
                                                                                   : GTK_RESPONSE_OK);
  gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER_ON_PARENT);
  guint box_source = 0;
  if (plat_gui_box_hook) box_source = g_timeout_add(100, CallBoxHook, box);
  // Kept for the case of a dialog opened while another one runs; the outer one becomes the current
  // box again afterwards.
  GtkWidget* outer_box = state.box;
  state.box = box;
  const int response = gtk_dialog_run(GTK_DIALOG(box));
  CancelSource(&box_source);  // never called with a box that is gone
  state.box = outer_box;
  gtk_widget_destroy(box);
  Drain();
  // Closing the dialog gives a response other than OK, so it counts as Cancel.
  return response == GTK_RESPONSE_OK ? 1 : 0;
}

// Makes its changes without the Quiet mark, so the commands go out as for a real click. For a
// popup, a value of 0 clears the selection.
char PlatGuiClick(void* control, int value) {
  GtkWidget* w = Widget(control);
  if (!w) return 0;
  if (GTK_IS_COMBO_BOX(w)) {
    gtk_combo_box_set_active(GTK_COMBO_BOX(w), value - 1);
  } else if (GTK_IS_BUTTON(w)) {
    gtk_button_clicked(GTK_BUTTON(w));
  } else {
    std::vector<GtkToggleButton*> radios = Radios(w);
    if (value < 1 || value > static_cast<int>(radios.size())) return 0;
    gtk_toggle_button_set_active(radios[value - 1], TRUE);
  }
  return 1;
}

char PlatGuiSaveScreenshot(void* window, const char* png_path) {
  Window* w = static_cast<Window*>(window);
  if (!w || !png_path) return 0;
  // A few frames, so that changes made since the last one are laid out and styled.
  const gint64 until = g_get_monotonic_time() + 300 * 1000;
  // Pending events are handled between short sleeps for 300 ms, which gives GTK's timed redraws a
  // chance to come due.
  while (g_get_monotonic_time() < until) {
    Drain();
    g_usleep(10 * 1000);
  }
  if (!gtk_widget_get_realized(w->widget)) return 0;
  const int width = gtk_widget_get_allocated_width(w->widget), height = gtk_widget_get_allocated_height(w->widget);
  if (width < 1 || height < 1) return 0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(w->widget, cr);
  cairo_destroy(cr);
  // Cairo returns an object in an error state instead of null, so a surface that could not be made
  // shows up here as a failed write.
  const bool ok = cairo_surface_write_to_png(surface, png_path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 1 : 0;
}

void PlatGuiAnswerBox(void* box, char ok) {
  if (box && GTK_IS_DIALOG(box)) gtk_dialog_response(GTK_DIALOG(box), ok ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
}
