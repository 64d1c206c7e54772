// Log and error reporting. Each report is formatted, labelled, stored in the
// pending list and flushed to the log file at once (the file is opened and closed
// for each write, so it survives a crash). State: the pending list, the log path,
// the first-open, write-in-progress and exiting marks (one state struct), the alert
// steps that reports from other threads left for the main thread, and the shell's
// table. One recursive lock serialises formatting, storing and flushing; alerts are
// shown outside it.
#include "core/com_debug.h"

#include "core/com_calls.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

const char debug_labels[8][20] = {
    "<WARNING>", " <ERROR> ", " <EXIT>  ", "<EXIT NM>", " <POPUP> ", " | ", "", "  |-->   ",
};

const char* const default_log_name = "ErrorLog.txt";
constexpr int max_line = 512;        // longer lines are cut
constexpr int cut_keep = 492;        // characters kept before the truncation mark
constexpr int format_len = 4096;

struct DebugState {
  _DebugMsg messages[DEBUG_MAX_MESSAGES] = {};
  int num_messages = 0;
  char log_filename[1024] = "ErrorLog.txt";
  char first_time_file_open = 1;
  char writing_messages = 0;
  char exiting = 0;       // an exit-level alert has run: no further alerts
  char assert_fired = 0;
};
DebugState debug;

_DebugShellCalls shell_calls = {};

std::recursive_mutex debug_lock;
const std::thread::id main_thread_id = std::this_thread::get_id();

struct DeferredAlert {
  int level;
  std::string line;
};
std::mutex deferred_lock;
std::vector<DeferredAlert> deferred_alerts;

struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Writes the pending list; see DebugExit for the closing rule.
void debug_flush() {
  debug.writing_messages = 1;
  if (debug.num_messages == 0) return;  // the mark stays: the log is closed
  if (debug.first_time_file_open) std::remove(debug.log_filename);
  File f(fopen(debug.log_filename, debug.first_time_file_open ? "wb" : "ab"));
  if (!f) {
    debug.writing_messages = 0;
    return;
  }
  debug.first_time_file_open = 0;
  for (int i = 0; i < debug.num_messages; i++) fprintf(f.get(), "%s\r\n", debug.messages[i].text);
  f.reset();
  debug.num_messages = 0;
  debug.writing_messages = 0;
}

void debug_add(const char* stored, int level) {
  _DebugMsg& m = debug.messages[debug.num_messages];
  snprintf(m.text, sizeof m.text, "%s", stored);
  m.level = level;
  debug.num_messages++;
}

// The store step; returns 1 when the line was taken (and its alert is due).
char debug_store(const char* line, int level) {
  if (debug.writing_messages || !line) return 0;
  std::string relabelled;
  if (level < 0 || level > D_PLAIN_TEXT) {
    relabelled = "<invalid D_ value: " + std::to_string(level) + "> " + line;
    line = relabelled.c_str();
    level = D_WARN;
  }
  if (!*line) return 0;
  char stored[DEBUG_MSG_LEN];
  // A cut line (508 characters) with its label still fits the record: store it whole.
  if (level == D_PLAIN_TEXT)
    snprintf(stored, sizeof stored, "%s", line);
  else
    snprintf(stored, sizeof stored, "%s %s", debug_labels[level], line);
  // Outside text carried in a report must not start lines of its own.
  for (char* p = stored; *p; p++)
    if (static_cast<unsigned char>(*p) < 32 && *p != '\t') *p = ' ';
  debug_add(stored, level);
  debug_flush();
  if (debug.num_messages >= DEBUG_MAX_MESSAGES) {
    debug_flush();
    debug.num_messages = 0;
    debug_add(" ", D_PLAIN_TEXT);
    debug_add("(MESSAGE LOG OVERFLOWED)", D_PLAIN_TEXT);
    debug_add(" ", D_PLAIN_TEXT);
  }
  return 1;
}

// The alerts of the popup and exit levels, through the shell's hook; main thread only.
void debug_alert_step(int level, const char* line) {
  if (debug.exiting) return;
  ComCall(shell_calls.alert, level, line);
  if (level == D_EXIT || level == D_EXITNOMSG) debug.exiting = 1;
}

void debug_alert(int level, const char* line) {
  if (level != D_POPUP && level != D_EXIT && level != D_EXITNOMSG) return;
  if (!DebugIsMainThread()) {
    std::lock_guard<std::mutex> hold(deferred_lock);
    deferred_alerts.push_back({level, line});
    return;
  }
  debug_alert_step(level, line);
}

// Formats, builds, cuts and stores one report, then shows its alert.
// with_function: 0 bare text, 4 or 5 the blanks after "( function )".
void debug_report(int level, const char* function, int blanks, const char* format, va_list ap) {
  std::string line;
  {
    std::lock_guard<std::recursive_mutex> hold(debug_lock);
    char text[format_len];
    vsnprintf(text, sizeof text, format ? format : "", ap);
    if (blanks > 0) {
      line = "( ";
      line += function ? function : "";
      line += " )";
      line.append(blanks, ' ');
      line += text;
    } else {
      line = text;
    }
    if (line.size() > static_cast<size_t>(max_line)) {
      line.resize(cut_keep);
      line += " ... (TRUNCATED)";
    }
    if (!debug_store(line.c_str(), level)) return;
  }
  if (level < 0 || level > D_PLAIN_TEXT) level = D_WARN;
  debug_alert(level, line.c_str());
}

}  // namespace

#define DEBUG_FORWARD(level, function, blanks) \
  va_list ap;                                  \
  va_start(ap, format);                        \
  debug_report(level, function, blanks, format, ap); \
  va_end(ap)

void DebugError(const char* function, const char* format, ...) { DEBUG_FORWARD(D_WARNERR, function, 4); }
void DebugWarning(const char* function, const char* format, ...) { DEBUG_FORWARD(D_WARN, function, 4); }

char DebugCheckOk(int ok, const char* function, const char* format, ...) {
  if (ok) return 1;
  DEBUG_FORWARD(D_WARNERR, function, 4);
  return 0;
}

void DebugExitPopup(const char* function, const char* format, ...) {
  DEBUG_FORWARD(D_EXIT, function, (function && *function) ? 5 : 0);
}

void DebugPopup(const char* function, const char* format, ...) {
  DEBUG_FORWARD(D_POPUP, function, (function && *function) ? 5 : 0);
}

void DebugExitNoMsg(const char* function, const char* format, ...) { DEBUG_FORWARD(D_EXITNOMSG, function, 5); }
void DebugInfo(const char* format, ...) { DEBUG_FORWARD(D_INFO, nullptr, 0); }
void DebugPlainText(const char* format, ...) { DEBUG_FORWARD(D_PLAIN_TEXT, nullptr, 0); }
void DebugPrintf(int level, const char* format, ...) { DEBUG_FORWARD(level, nullptr, 0); }
void DebugPrintf2(int level, const char* function, const char* format, ...) { DEBUG_FORWARD(level, function, 4); }

void DebugStopMessage(const char* title, const char* text) {
  DebugError("STOP", "%s - %s", title ? title : "", text ? text : "");
  ComCall(shell_calls.after_exit_popup, title, text, 1);
}

void DebugAssert(int condition, const char* function, const char* format, ...) {
  if (!condition || debug.assert_fired) return;
  debug.assert_fired = 1;
  DebugPlainText(" ");
  DebugPlainText("EXITING DUE TO FOLLOWING ERROR:");
  DebugPlainText(" ");
  char text[format_len];
  va_list ap;
  va_start(ap, format);
  vsnprintf(text, sizeof text, format ? format : "", ap);
  va_end(ap);
  DebugError(function, "%s", text);
  std::string reason = "Reason:\n\n( ";
  reason += function ? function : "";
  reason += " )    ";
  reason += text;
  {
    std::lock_guard<std::recursive_mutex> hold(debug_lock);
    debug_flush();
  }
  ComCall(shell_calls.force_exit, "INTERNAL PROGRAM ERROR ", reason.c_str());
  std::exit(-1);
}

char DebugSetLogFilename(const char* name, char delete_existing) {
  std::lock_guard<std::recursive_mutex> hold(debug_lock);
  if (!name || !*name) {
    snprintf(debug.log_filename, sizeof debug.log_filename, "%s", default_log_name);
    return 1;
  }
  if (std::strlen(name) > 1023) {
    snprintf(debug.log_filename, sizeof debug.log_filename, "%s", default_log_name);
    DebugError("DebugSetLogFilename", "Filename too long");
    return 0;
  }
  snprintf(debug.log_filename, sizeof debug.log_filename, "%s", name);
  if (delete_existing) std::remove(debug.log_filename);
  return 1;
}

const char* DebugGetLogFilename() { return debug.log_filename; }

void DebugExit() {
  std::lock_guard<std::recursive_mutex> hold(debug_lock);
  debug_flush();
}

int DebugGetNumMessages() {
  std::lock_guard<std::recursive_mutex> hold(debug_lock);
  return debug.num_messages;
}

_DebugMsg* DebugGetMessage(int n) {
  std::lock_guard<std::recursive_mutex> hold(debug_lock);
  if (n < 0 || n >= debug.num_messages) return nullptr;
  return &debug.messages[n];
}

void DebugSetMessageText(int n, const char* format, ...) {
  if (n < 0 || n >= DEBUG_MAX_MESSAGES) return;
  std::lock_guard<std::recursive_mutex> hold(debug_lock);
  va_list ap;
  va_start(ap, format);
  vsnprintf(debug.messages[n].text, sizeof debug.messages[n].text, format ? format : "", ap);
  va_end(ap);
  debug.messages[n].level = D_PLAIN_TEXT;
}

void DebugRunDeferred() {
  if (!DebugIsMainThread()) return;
  std::vector<DeferredAlert> due;
  {
    std::lock_guard<std::mutex> hold(deferred_lock);
    due.swap(deferred_alerts);
  }
  for (const DeferredAlert& a : due) debug_alert_step(a.level, a.line.c_str());
}

char DebugIsMainThread() { return std::this_thread::get_id() == main_thread_id ? 1 : 0; }

void DebugReset() {
  std::lock_guard<std::recursive_mutex> hold(debug_lock);
  debug = {};
  std::lock_guard<std::mutex> hold2(deferred_lock);
  deferred_alerts.clear();
}

void DebugSetShellCalls(const _DebugShellCalls* calls) { shell_calls = calls ? *calls : _DebugShellCalls{}; }
