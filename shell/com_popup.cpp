// Standard alerts over the platform's message boxes, the offer to view the log,
// and the queue of alerts that other threads asked for (shown by the main thread).
// State: that queue and the replacement seams.
#include "shell/com_popup.h"

#include "core/com_cp1252.h"
#include "core/com_debug.h"
#include "platform/plat_dialogs.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

void (*cmw_popup_message_cb)(char* title, char* text, char type) = nullptr;
char (*cmw_open_document)(const char* path_or_url) = PlatOpenDocument;
void (*cmw_after_exit_popup_cb)(char* title, char* text, char type) = nullptr;
char (*cmw_popup_ok_cancel_cb)(const char* title, const char* text) = nullptr;

namespace {

constexpr size_t max_alert_text = 255;  // texts of this length or more are refused

struct QueuedAlert {
  std::string title;
  std::string text;
  char type;
};
std::mutex queue_lock;
std::vector<QueuedAlert> queued;

int box_kind(char type) {
  if (type == 1 || type == 2) return PLAT_BOX_CAUTION;
  if (type == 3) return PLAT_BOX_NOTE;
  return PLAT_BOX_PLAIN;
}

// Alert texts may carry paths (file-system bytes), which pass unconverted.
std::string box_text(const char* text) { return ComCp1252WithPathsToUtf8String(text); }

std::string box_title(const char* title) { return title ? box_text(title) : std::string(); }

void show_now(const char* title, const char* text, char type) {
  if (cmw_popup_message_cb) {
    std::string t = title ? title : "";
    std::string m = text;
    cmw_popup_message_cb(t.data(), m.data(), type);
    return;
  }
  if (!PlatMessageBox(box_kind(type), box_title(title).c_str(), box_text(text).c_str()))
    DebugError("ComWinPopupMessage", "Could not show the alert <%s>", text);
}

}  // namespace

void ComWinPopupMessage(const char* title, const char* text, char type) {
  if (!text) {
    DebugError("ComWinPopupMessage", "Main string not set");
    return;
  }
  if (std::strlen(text) >= max_alert_text) {
    DebugError("ComWinPopupMessage", "String too long <%s>", text);
    return;
  }
  if (!DebugIsMainThread()) {
    std::lock_guard<std::mutex> hold(queue_lock);
    queued.push_back({title ? title : "", text, type});
    return;
  }
  show_now(title, text, type);
}

char ComWinPopupOkCancel(const char* title, const char* text) {
  if (!text) return 0;
  if (std::strlen(text) >= max_alert_text) {
    DebugError("ComWinPopupMessage", "String too long <%s>", text);
    return 0;
  }
  if (!DebugIsMainThread()) {
    DebugError("ComWinPopupOkCancel", "Question asked off the main thread <%s>", text);
    return 0;
  }
  if (cmw_popup_ok_cancel_cb) return cmw_popup_ok_cancel_cb(title ? title : "", text) ? 1 : 0;
  int r = PlatOkCancelBox(PLAT_BOX_PLAIN, box_title(title).c_str(), box_text(text).c_str(), 0);
  if (r < 0) {
    DebugError("ComWinPopupOkCancel", "Could not show the question <%s>", text);
    return 0;
  }
  return r ? 1 : 0;
}

void ComMacWinPopupLogfileWindow() {
  char ok;
  if (cmw_popup_ok_cancel_cb) {
    ok = cmw_popup_ok_cancel_cb("", CMW_LOGFILE_OFFER_TEXT) ? 1 : 0;
  } else {
    int r = PlatOkCancelBox(PLAT_BOX_STOP, "", CMW_LOGFILE_OFFER_TEXT, 1);
    if (r < 0) DebugError("ComMacWinPopupLogfileWindow", "Could not show the log offer");
    ok = r == 1 ? 1 : 0;
  }
  // The log's path is the file system's own bytes: handed on as it is.
  if (ok && !cmw_open_document(DebugGetLogFilename()))
    DebugError("ComMacWinPopupLogfileWindow", "Could not open the log file <%s>", DebugGetLogFilename());
}

void ComWinPopupRunDeferred() {
  if (!DebugIsMainThread()) return;
  std::vector<QueuedAlert> due;
  {
    std::lock_guard<std::mutex> hold(queue_lock);
    due.swap(queued);
  }
  for (const QueuedAlert& a : due) show_now(a.title.c_str(), a.text.c_str(), a.type);
}
