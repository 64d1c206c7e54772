// Message boxes over SDL_ShowMessageBox (parented to the game's window when it
// exists) and the document opener over posix_spawnp. State: the openers not yet
// reaped.
#include "platform/plat_dialogs.h"

#include "platform/plat_gui.h"
#include "platform/plat_video.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Both box calls go through one builder, which fills a two-button table and hands it either to the
// interface toolkit or to SDL, so their results share one scheme. Documents are opened by a child
// process whose pid is kept in a list, and a later poll collects the children that have exited and
// reports failures one per call. The list is guarded by a mutex because opening and polling both
// change it. A finished child stays unreaped until someone polls.
extern char** environ;

namespace {

struct Opener {
  pid_t pid;
  std::string target;
};
struct OpenerState {
  std::vector<Opener> running;
};
std::mutex opener_lock;
OpenerState openers;

Uint32 box_flags(int kind) {
  switch (kind) {
    case PLAT_BOX_CAUTION: return SDL_MESSAGEBOX_WARNING;
    case PLAT_BOX_STOP: return SDL_MESSAGEBOX_ERROR;
    default: return SDL_MESSAGEBOX_INFORMATION;
  }
}

// Button ids double as results: 1 is OK and 0 is Cancel. Both entries are always filled, but SDL
// reads only the first when buttons is 1.
int show_box(int kind, const char* title, const char* text, int buttons, char cancel_default) {
  SDL_MessageBoxButtonData data[2] = {};
  data[0].buttonid = 1;
  data[0].text = "OK";
  data[0].flags = cancel_default ? 0 : SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  // Without a Cancel button, Escape has to land on OK.
  if (buttons == 1) data[0].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  data[1].buttonid = 0;
  data[1].text = "Cancel";
  data[1].flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT | (cancel_default ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0);
  // While a dialog of the interface files is up, its toolkit shows the box.
  if (PlatGuiWindowExists()) return PlatGuiMessageBox(kind, title, text, buttons == 2, cancel_default);
  SDL_MessageBoxData box = {};
  box.flags = box_flags(kind);
  box.window = static_cast<SDL_Window*>(PlatWindowHandle());
  box.title = (title && *title) ? title : "Quillmere";
  box.message = text ? text : "";
  box.numbuttons = buttons;
  box.buttons = data;
  int chosen = 0;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return -1;
  // SDL reports -1 when a box is closed without a button, and that counts as Cancel here.
  return chosen == 1 ? 1 : 0;
}

}  // namespace

char PlatMessageBox(int kind, const char* title, const char* text) {
  // Zero also counts as shown, so only the -1 of a failed box gives 0.
  return show_box(kind, title, text, 1, 0) >= 0 ? 1 : 0;
}

int PlatOkCancelBox(int kind, const char* title, const char* text, char cancel_default) {
  return show_box(kind, title, text, 2, cancel_default);
}

char PlatOpenDocument(const char* path_or_url) {
  if (!path_or_url || !*path_or_url) return 0;
  char prog[] = "xdg-open";
  char* argv[] = {prog, const_cast<char*>(path_or_url), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself rather than -1, so anything but 0 means that no
  // child exists to record.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return 0;
  std::lock_guard<std::mutex> hold(opener_lock);
  openers.running.push_back({pid, path_or_url});
  return 1;
}

char PlatOpenDocumentFailed(char* target, int size) {
  std::lock_guard<std::mutex> hold(opener_lock);
  for (auto it = openers.running.begin(); it != openers.running.end();) {
    int status = 0;
    const pid_t r = waitpid(it->pid, &status, WNOHANG);
    if (r == 0) {
      ++it;
      continue;
    }
    // Ended (or reaped elsewhere, r < 0): only a non-zero exit is the opener's failure.
    const bool failed = r == it->pid && WIFEXITED(status) && WEXITSTATUS(status) != 0;
    // Copied first, because erase destroys the entry that holds the string.
    const std::string ended = it->target;
    it = openers.running.erase(it);
    if (failed) {
      if (target && size > 0) snprintf(target, static_cast<size_t>(size), "%s", ended.c_str());
      // Leaving at the first failure keeps the later entries listed. With two failed openers, two
      // calls return 1 and the third returns 0.
      return 1;
    }
  }
  return 0;
}
