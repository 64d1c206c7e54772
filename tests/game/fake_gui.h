// A fake of the dialog layer's toolkit (_ComMacGuiBackend) for the tests of the
// dialogs: windows by name, controls made on first look-up (unless listed as
// missing) with items, values, ranges, texts, switches, default and focus. A run
// of a window calls the next script the test queued for that window's name;
// the script sends commands as the user would and the handler quits the run.
// Windows stay readable after they are destroyed.
#pragma once

#include "shell/com_mac_gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct FakeControl {
  std::string id;
  std::vector<std::string> items;  // UTF-8
  int value = 0;
  bool range_set = false;
  int min = 0, max = 0;
  std::string text;
  bool enabled = true, menu_enabled = true;
  bool is_default = false, focused = false;
  int picture = 0;  // the picture shown, 0 none
  bool visible = true;
};

struct FakeWindow {
  std::string name;
  std::map<std::string, std::unique_ptr<FakeControl>> controls;
  int (*cb)(void*, uint32_t) = nullptr;
  void* user = nullptr;
  bool running = false, quit = false, modal = false, destroyed = false;
  int runs = 0;
};

class FakeGui {
 public:
  using Script = std::function<void(FakeWindow&)>;

  static FakeGui& Get() {
    static FakeGui gui;
    return gui;
  }
  void Install() {
    *this = FakeGui();
    ComMacGuiSetBackend(&kBackend);
  }
  static void Uninstall() { ComMacGuiSetBackend(nullptr); }

  // The next run of a window of that name runs the script.
  void OnRun(const std::string& window, Script script) { scripts_[window].push_back(std::move(script)); }
  // Builder ids that are not in their window, windows that are not in the file.
  std::set<std::string> missing_controls, missing_windows;
  bool file_missing = false;

  // The newest window of that name (also once destroyed); null when none was loaded.
  FakeWindow* Window(const std::string& name) {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
      if ((*it)->name == name) return it->get();
    return nullptr;
  }
  int Loads(const std::string& name) const {
    return static_cast<int>(std::count_if(windows_.begin(), windows_.end(),
                                          [&](const std::unique_ptr<FakeWindow>& w) { return w->name == name; }));
  }
  static FakeControl& Control(FakeWindow& w, const std::string& id) {
    auto& c = w.controls[id];
    if (!c) {
      c = std::make_unique<FakeControl>();
      c->id = id;
      // The radio group of the main window: its buttons count as its items.
      if (id == "MODE_12") c->items = {"Full screen", "Window"};
    }
    return *c;
  }
  // As the user: a command from a control of the window.
  static void Send(FakeWindow& w, const char (&command)[5]) { w.cb(w.user, ComMacGuiCode(command)); }
  // As the user: picks item index (0-based) of a popup, then its command.
  static void Pick(FakeWindow& w, const std::string& id, int index, const char (&command)[5]) {
    Control(w, id).value = index + 1;
    Send(w, command);
  }
  static std::vector<std::string> Items(FakeWindow& w, const std::string& id) { return Control(w, id).items; }
  static int Selection(FakeWindow& w, const std::string& id) { return Control(w, id).value - 1; }
  static bool Enabled(FakeWindow& w, const std::string& id) {
    FakeControl& c = Control(w, id);
    return c.enabled && c.menu_enabled;
  }

  int pictures_made = 0, pictures_released = 0;

  // Timers as a script would see them fire: each due one runs once (and again
  // at its interval's next firings while it stays installed).
  struct FakeTimer {
    unsigned id;
    unsigned first_ms, interval_ms;
    void (*cb)(void*);
    void* user;
  };
  std::vector<FakeTimer> timers;
  int timers_added = 0;
  void FireTimers() {
    std::vector<FakeTimer> now = timers;
    for (const FakeTimer& t : now)
      if (std::any_of(timers.begin(), timers.end(), [&](const FakeTimer& u) { return u.id == t.id; })) t.cb(t.user);
  }
  static bool Visible(FakeWindow& w, const std::string& id) { return Control(w, id).visible; }

 private:
  std::vector<std::unique_ptr<FakeWindow>> windows_;
  std::map<std::string, std::deque<Script>> scripts_;
  FakeWindow* app_ = nullptr;

  static FakeControl* C(void* c) { return static_cast<FakeControl*>(c); }
  static FakeWindow* W(void* w) { return static_cast<FakeWindow*>(w); }
  static int Clamped(int value, int min, int max) {
    if (value <= 0 || max < 1) return 0;
    return std::clamp(value, std::max(min, 1), max);
  }
  static void Range(FakeControl* c, int* min, int* max) {
    const int n = static_cast<int>(c->items.size());
    *min = c->range_set ? c->min : (n > 0 ? 1 : 0);
    *max = c->range_set ? c->max : n;
  }

  static void* OpenFile(const char*, int* error) {
    if (Get().file_missing) {
      *error = 2;
      return nullptr;
    }
    return &Get();
  }
  static void CloseFile(void*) {}
  static void* LoadWindow(void*, const char* name, int (*cb)(void*, uint32_t), void* user, int* error) {
    if (Get().missing_windows.count(name)) {
      *error = -1;
      return nullptr;
    }
    auto w = std::make_unique<FakeWindow>();
    w->name = name;
    w->cb = cb;
    w->user = user;
    Get().windows_.push_back(std::move(w));
    return Get().windows_.back().get();
  }
  static void DestroyWindow(void* w) { W(w)->destroyed = true; }
  static int RunWindow(void* window, char modal) {
    FakeWindow* w = W(window);
    if (w->running) return 1;
    w->running = true;
    w->quit = false;
    w->modal = modal;
    w->runs++;
    FakeWindow* outer_app = Get().app_;
    if (!modal) Get().app_ = w;
    std::deque<Script>& queue = Get().scripts_[w->name];
    if (queue.empty()) {
      ADD_FAILURE() << "no script for a run of " << w->name;
    } else {
      Script script = std::move(queue.front());
      queue.pop_front();
      script(*w);
      EXPECT_TRUE(w->quit) << "the run of " << w->name << " was not ended by its handler";
    }
    if (!modal) Get().app_ = outer_app;
    w->running = false;
    return 0;
  }
  static void QuitWindow(void* w) { W(w)->quit = true; }
  static void QuitApplication() {
    if (Get().app_) Get().app_->quit = true;
  }
  static void* FindControl(void* w, const char* id) {
    if (Get().missing_controls.count(id)) return nullptr;
    return &Control(*W(w), id);
  }
  static char IsPopup(void*) { return 1; }
  static int GetValue(void* c) { return C(c)->value; }
  static void SetValue(void* c, int value) {
    int min = 0, max = 0;
    Range(C(c), &min, &max);
    C(c)->value = Clamped(value, min, max);
  }
  static void GetRange(void* c, int* min, int* max) { Range(C(c), min, max); }
  static void SetRange(void* c, int min, int max) {
    C(c)->range_set = true;
    C(c)->min = min;
    C(c)->max = max;
    C(c)->value = Clamped(C(c)->value, min, max);
  }
  static int ItemCount(void* c) { return static_cast<int>(C(c)->items.size()); }
  static void RemoveItems(void* c) {
    C(c)->items.clear();
    C(c)->value = 0;
  }
  static void AppendItem(void* c, const char* text) { C(c)->items.push_back(text); }
  static std::string ItemText(void* c, int i) {
    return (i >= 0 && i < ItemCount(c)) ? C(c)->items[static_cast<size_t>(i)] : std::string();
  }
  static void SetItemText(void* c, int i, const char* text) {
    if (i >= 0 && i < ItemCount(c)) C(c)->items[static_cast<size_t>(i)] = text;
  }
  static std::string GetText(void* c) { return C(c)->text; }
  static void SetText(void* c, const char* text) { C(c)->text = text; }
  static void* MakePicture(const uint8_t*, int, int) { return reinterpret_cast<void*>(static_cast<intptr_t>(++Get().pictures_made)); }
  static char SetPicture(void* c, void* picture) {
    C(c)->picture = static_cast<int>(reinterpret_cast<intptr_t>(picture));
    return 1;
  }
  static void ReleasePicture(void*) { Get().pictures_released++; }
  static void Enable(void* c, char on) { C(c)->enabled = on; }
  static void EnableMenu(void* c, char on) { C(c)->menu_enabled = on; }
  static char IsEnabled(void* c) { return C(c)->enabled && C(c)->menu_enabled; }
  static void SetDefault(void* w, void* c) {
    for (auto& [id, control] : W(w)->controls) control->is_default = false;
    C(c)->is_default = true;
  }
  static void Focus(void* w, void* c) {
    for (auto& [id, control] : W(w)->controls) control->focused = false;
    C(c)->focused = true;
  }
  static void Redraw(void*) {}
  static void SetVisible(void* c, char on) { C(c)->visible = on; }
  static unsigned AddTimer(unsigned first_ms, unsigned interval_ms, void (*cb)(void*), void* user) {
    unsigned id = static_cast<unsigned>(++Get().timers_added);
    Get().timers.push_back({id, first_ms, interval_ms, cb, user});
    return id;
  }
  static void RemoveTimer(unsigned id) {
    auto& t = Get().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [&](const FakeTimer& x) { return x.id == id; }), t.end());
  }

  static constexpr _ComMacGuiBackend kBackend = {
      OpenFile, CloseFile, LoadWindow, DestroyWindow, RunWindow,   QuitWindow,   QuitApplication, FindControl,
      IsPopup,  GetValue,  SetValue,   GetRange,      SetRange,    ItemCount,    RemoveItems,     AppendItem,
      ItemText, SetItemText, GetText,  SetText,       MakePicture, SetPicture,   ReleasePicture,  Enable,
      EnableMenu, IsEnabled, SetDefault, Focus,       Redraw,    SetVisible, AddTimer, RemoveTimer,
  };
};
