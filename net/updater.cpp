// The update check's dialog, request and answer. State: the module state below.
#include "net/updater.h"

#include "net/web_server.h"

#include "core/com_debug.h"
#include "shell/com_internet.h"
#include "shell/com_mac_gui.h"
#include "shell/com_popup.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kCheckPath = "/cgi-bin/common/updater/CheckVersion.cgi";
constexpr size_t kHtmlSize = 2048;
// Size of each link buffer, and also the distance from a marker at which CheckMarker cuts an
// overlong answer.
constexpr size_t kLinkSize = 256;
// The text control is read up to this many characters and holds at most kTextMax.
constexpr int kTextRead = 5000;
// UpdaterAppendText reads back at most kTextRead bytes before it joins the new text, so this limit
// applies to the joined string.
constexpr size_t kTextMax = 6023;

// The maker's programs by value; this game is 5.
const char* const kProgramNames[] = {"", "Draughts", "Backgammon", "Chess", "Solitaire", "Reversi", "Mahjong"};

// One instance serves the dialog, its command handler and its timer, which all find the controls
// and links here. The texts outlive the dialog because the accessor functions return pointers
// straight into them.
struct UpState {
  char url[512] = "";
  char html[kHtmlSize] = "";
  char link1[kLinkSize] = "";
  char link2[kLinkSize] = "";
  char reason[1024] = "";
  const char* platform = "Mac";
  const char* program = "";
  const char* program_type = "Full";
  void* win = nullptr;
  void* upp = nullptr;
  void* control_text = nullptr;
  void* control_link1 = nullptr;
  void* control_link2 = nullptr;
  unsigned timer = 0;
  // Above 0 the download succeeded, 0 means no connection and below 0 means a failed download.
  // UpdaterDoInternetCheck returns it on failure.
  int download_result = 0;
};
UpState up;

// The host is asked for on each call, so a change through WebServerSetHost takes effect at the
// next check. A host of 255 characters gives 7 + 255 + 40 = 302, which fits the callers' 400
// bytes.
void BaseUrl(char* out, size_t size) { std::snprintf(out, size, "http://%s%s", WebServerHost(), kCheckPath); }

// Drops a marker with more than 255 characters after it: the answer is cut 256
// characters after the marker. Returns the marker that still stands, or null.
char* CheckMarker(char* html, const char* marker, int n) {
  char* m = std::strstr(html, marker);
  // The length counts the marker's own 5 characters, so at most 250 remain for the link, its
  // closing bracket and any text behind it.
  if (m && std::strlen(m) > kLinkSize - 1) {
    m[kLinkSize] = 0;
    DebugError("UpdaterReadURL", "Link %d too long <%s...>", n, m);
    return nullptr;
  }
  return m;
}

void TakeLink(const char* marker, char* link) {
  // A marker with 5 or fewer characters after it counts as having no link, and the link buffer
  // stays as the caller emptied it.
  if (!marker || std::strlen(marker) <= 10) return;
  const char* start = marker + 5;
  const char* end = std::strchr(start, '>');
  size_t n = end ? static_cast<size_t>(end - start) : std::strlen(start);
  if (n > kLinkSize - 1) n = kLinkSize - 1;
  std::memcpy(link, start, n);
  link[n] = 0;
}

void SetText(const char* text) { ComMacGuiSetEditableTextString(up.control_text, text); }

void ShowLink(void* control, const char* link) {
  // The buttons start hidden, so an absent link leaves its button out of sight.
  if (!*link) return;
  ComMacGuiSetBevelButtonTextString(control, link);
  ComMacGuiShowControl(control);
}

}  // namespace

void UpdaterParseReply(char* html, char* link1, char* link2) {
  link1[0] = link2[0] = 0;
  char* m1 = CheckMarker(html, "#L1:<", 1);
  // A cut for one marker can end the answer before the other: each is found
  // again in what is left.
  char* m2 = CheckMarker(html, "#L2:<", 2);
  // If "#L2:<" stands first and is overlong, its cut may fall before "#L1:<". The old m1 would
  // then point behind the new end of the text, while a fresh search gives null.
  if (m1) m1 = std::strstr(html, "#L1:<");
  TakeLink(m1, link1);
  TakeLink(m2, link2);
  // This comes after both links are copied, because ending the text here would make TakeLink see
  // an empty marker.
  if (m1) *m1 = 0;
}

// The links are replaced only by a full check that succeeds. A failure or a check_only call leaves
// the earlier ones standing, and a success leaves the old reason, so callers must look at the
// result first.
char UpdaterReadURL(const char* url, char check_only) {
  unsigned long length = 0;
  up.html[0] = 0;
  up.download_result = ComMacInternetDownloadURL(url, up.html, kHtmlSize, &length);
  if (up.download_result == 0) {
    std::snprintf(up.reason, sizeof up.reason, "%s", "Could not connect to the internet");
    return 0;
  }
  if (up.download_result < 0) {
    std::snprintf(up.reason, sizeof up.reason, "%s", "Problem downloading the information from the internet.");
    return 0;
  }
  if (check_only) return 1;
  UpdaterParseReply(up.html, up.link1, up.link2);
  return 1;
}

void UpdaterAppendText(void*, const char* text) {
  if (!text || !*text) return;
  char current[kTextRead];
  current[0] = 0;
  // The control itself holds the text so far. It is read, extended and written back whole, which
  // is why a fresh message needs SetText("") first.
  ComMacGuiGetStaticTextString(up.control_text, current, sizeof current);
  std::string all = std::string(current) + text;
  if (all.size() > kTextMax) all.resize(kTextMax);
  SetText(all.c_str());
}

void UpdaterGoOnline(const char* link) {
  // Empty links are dropped silently, which covers a button command that arrives before any answer
  // has filled the links.
  if (!link || !*link || std::strlen(link) > kLinkSize - 1) return;
  // The link comes from the server's answer: only a web address reaches the opener.
  if (!WebServerIsWebLink(link)) {
    DebugError("UpdaterGoOnline", "Not a web link <%s>", link);
    return;
  }
  ComWinOpenDocument(link);
}

void UpdaterMacTimerAction(void*) {
  // The timer is installed with a repeat interval of one second, so it is removed before the
  // blocking download to keep the check from running again.
  ComMacGuiRemoveEventLoopTimer(up.timer);
  up.timer = 0;
  if (!UpdaterReadURL(up.url, 0)) {
    SetText("");
    UpdaterAppendText(nullptr, "Check Failed.\n\nReason: ");
    UpdaterAppendText(nullptr, up.reason);
    return;
  }
  SetText("");
  // UpdaterReadURL has already cut the answer before its first link marker "#L1:<", so that part
  // does not appear in the text.
  UpdaterAppendText(nullptr, up.html);
  ShowLink(up.control_link1, up.link1);
  ShowLink(up.control_link2, up.link2);
}

int UpdaterEventHandler(void* window, uint32_t command) {
  if (command == ComMacGuiCode("UPL1")) {
    UpdaterGoOnline(up.link1);
    return 0;
  }
  if (command == ComMacGuiCode("UPL2")) {
    UpdaterGoOnline(up.link2);
    return 0;
  }
  // Ending the modal loop lets ComMacGuiDoDialog return in Updater, which then does the cleanup.
  if (command == ComMacGuiCode("UPOK")) {
    ComMacGuiQuitAppModalLoopForWindow(window);
    return 0;
  }
  return COM_GUI_EVENT_NOT_HANDLED;
}

char Updater(int program, float version, int, const char* interface_file, const char* window_name, unsigned long,
             unsigned long text_signature, int text_id, unsigned long link1_signature, int link1_id,
             unsigned long link2_signature, int link2_id) {
  up.platform = "Mac";
  // Links of an earlier run are cleared so that the buttons cannot open them while the new check
  // is pending or after it fails.
  up.link1[0] = up.link2[0] = 0;
  if (program < UPDATER_PROGRAM_FIRST || program > UPDATER_PROGRAM_LAST)
    return DebugError("Updater", "Unknown program name"), 0;
  // The range check above keeps the index inside the table, whose empty entry 0 lets the values 1
  // to 6 index it directly.
  up.program = kProgramNames[program];
  up.program_type = "Full";
  char base[400];
  BaseUrl(base, sizeof base);
  // The request is complete before the timer exists, since the timer action reads up.url. The
  // version has three decimals, so 1.5 is sent as "version=1.500".
  std::snprintf(up.url, sizeof up.url, "%s?platform=%s&program=%s&program_type=%s&version=%.3f", base, up.platform,
                up.program, up.program_type, static_cast<double>(version));

  up.win = up.upp = nullptr;
  if (!ComMacGuiLoadDialogFromNib(interface_file, window_name, UpdaterEventHandler, 0, &up.upp, &up.win))
    return DebugError("Updater", "Could not load dialog"), 0;
  // The checks are chained, so the first missing control stops the search and only that one is
  // logged.
  char ok = DebugCheckOk(ComMacGuiGetControl(up.win, static_cast<uint32_t>(text_signature), text_id, &up.control_text),
                         "Updater", "Could not get text control") &&
            DebugCheckOk(ComMacGuiGetControl(up.win, static_cast<uint32_t>(link1_signature), link1_id,
                                             &up.control_link1),
                         "Updater", "Could not get button 1 control") &&
            DebugCheckOk(ComMacGuiGetControl(up.win, static_cast<uint32_t>(link2_signature), link2_id,
                                             &up.control_link2),
                         "Updater", "Could not get button 2 control");
  // The dialog is already loaded here, so it has to be destroyed, and the pointers to controls
  // found so far are cleared with it.
  if (!ok) {
    ComMacGuiDestroyDialog(&up.upp, &up.win);
    up.control_text = up.control_link1 = up.control_link2 = nullptr;
    return 0;
  }
  SetText("");
  ComMacGuiHideControl(up.control_link1);
  ComMacGuiHideControl(up.control_link2);
  UpdaterAppendText(nullptr, "Checking For New Version ...\n");
  UpdaterAppendText(nullptr, "\n");
  // The wait of one second lets the dialog appear with its "Checking" text before the download
  // blocks it.
  up.timer = ComMacGuiInstallEventLoopTimer(1.0, 1.0, UpdaterMacTimerAction, nullptr);
  ComMacGuiDoDialog(&up.upp, &up.win, 1, 1);
  // Closed before the check: the timer must not reach the controls that are gone.
  ComMacGuiRemoveEventLoopTimer(up.timer);
  up.timer = 0;
  up.control_text = up.control_link1 = up.control_link2 = nullptr;
  return 1;
}

int UpdaterDoInternetCheck(char* buffer, int size) {
  char base[400];
  BaseUrl(base, sizeof base);
  // Only the bare address is requested, without the query. The shared html buffer is overwritten
  // all the same.
  if (UpdaterReadURL(base, 1)) {
    if (buffer && size >= 33) std::snprintf(buffer, static_cast<size_t>(size), "%s", "Internet Test Ok");
    return 1;
  }
  if (buffer && size >= 2) std::snprintf(buffer, static_cast<size_t>(size), "%s", up.reason);
  return up.download_result;
}

const char* UpdaterUrl() { return up.url; }
const char* UpdaterHtml() { return up.html; }
// A number other than 1 or 2 gives an empty string, not null.
const char* UpdaterLink(int n) { return n == 1 ? up.link1 : n == 2 ? up.link2 : ""; }
const char* UpdaterReason() { return up.reason; }
