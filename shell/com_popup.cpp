// Standard alerts over the platform's message boxes, the offer to view the log,
// the queue of alerts that other threads asked for (shown by the main thread),
// and the desktop's opener with its failures reported.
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
char (*cmw_open_document_failed)(char* target, int size) = PlatOpenDocumentFailed;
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

// Shown now on the main thread, else queued for it; any length.
void alert(const char* title, const char* text, char type) {
  if (DebugIsMainThread()) return show_now(title, text, type);
  std::lock_guard<std::mutex> hold(queue_lock);
  queued.push_back({title, text, type});
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What the player can open by hand: a file: URI's path, anything else as it is.
std::string by_hand(const char* target) {
  constexpr const char scheme[] = "file://";
  if (std::strncmp(target, scheme, sizeof scheme - 1) != 0) return target;
  std::string path;
  for (const char* p = target + sizeof scheme - 1; *p; p++) {
    const int hi = p[0] == '%' ? hex_digit(p[1]) : -1, lo = hi >= 0 ? hex_digit(p[2]) : -1;
    if (lo < 0) {
      path += *p;
      continue;
    }
    path += static_cast<char>(hi * 16 + lo);
    p += 2;
  }
  return path;
}

void report_open_failure(const char* target) {
  DebugError("ComWinOpenDocument", "Could not open <%s>", target);
  const std::string text = CMW_OPEN_FAILED_TEXT + by_hand(target);
  alert(CMW_OPEN_FAILED_TITLE, text.c_str(), 2);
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
  if (ok) ComWinOpenDocument(DebugGetLogFilename());
}

char ComWinOpenDocument(const char* path_or_url) {
  if (!path_or_url || !*path_or_url) return 0;
  if (cmw_open_document && cmw_open_document(path_or_url)) return 1;
  report_open_failure(path_or_url);
  return 0;
}

void ComWinPopupRunDeferred() {
  if (!DebugIsMainThread()) return;
  char failed[4096];
  while (cmw_open_document_failed && cmw_open_document_failed(failed, sizeof failed)) report_open_failure(failed);
  std::vector<QueuedAlert> due;
  {
    std::lock_guard<std::mutex> hold(queue_lock);
    due.swap(queued);
  }
  for (const QueuedAlert& a : due) show_now(a.title.c_str(), a.text.c_str(), a.type);
}
