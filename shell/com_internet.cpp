// URL download over the platform's HTTP client. Each failure's text is built
// as "step - description" (the step names the stage that failed), appended to
// the caller's error text and logged; the caller's prefix is never logged, and
// neither is the address, which may carry a user's details. No state.
#include "shell/com_internet.h"

#include "core/com_debug.h"
#include "platform/plat_http.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kLogName = "ComMacInternetDownloadURL";

// Appends text to the caller's error text, cut to its size.
void Append(char* error_text, const char* text) {
  if (!error_text) return;
  size_t used = strnlen(error_text, COM_INTERNET_ERROR_TEXT_SIZE - 1);
  std::snprintf(error_text + used, COM_INTERNET_ERROR_TEXT_SIZE - used, "%s", text);
}

// Appends and logs a failure's text.
signed char Fail(char* error_text, const char* text) {
  Append(error_text, text);
  DebugError(kLogName, "%s", text);
  return -1;
}

const char* StepName(int step) { return step == PLAT_HTTP_STEP_REFERENCE ? "URLNewReference()" : "URLDownload()"; }

// The description of a failed step: the platform's failure put in the
// download's own words where one fits, else the HTTP client's.
void Describe(const PlatHttpResult& r, char* out, size_t size) {
  switch (r.code) {
    case PLAT_HTTP_BAD_URL: std::snprintf(out, size, "The format of the URL is invalid."); break;
    case PLAT_HTTP_BAD_PROTOCOL: std::snprintf(out, size, "The transfer protocol is not supported."); break;
    case PLAT_HTTP_TRANSFER_FAILED: std::snprintf(out, size, "Failed data transfer operation."); break;
    case PLAT_HTTP_STATUS: std::snprintf(out, size, "HTTP error %ld", r.http_status); break;
    default: std::snprintf(out, size, "%s", r.detail[0] ? r.detail : "Unknown Error"); break;
  }
}

}  // namespace

signed char ComInternetConnectAndReadURL(const char* url, char* buffer, unsigned long size, unsigned long* length,
                                         char* error_text, const char* error_prefix, int) {
  if (error_text) {
    if (error_prefix && *error_prefix)
      std::snprintf(error_text, COM_INTERNET_ERROR_TEXT_SIZE, "%s - ", error_prefix);
    else
      error_text[0] = '\0';
  }
  if (!url || !*url) {
    Append(error_text, "No URL specified");
    return 0;
  }
  if (!buffer) {
    Append(error_text, "Internal Error");
    return 0;
  }

  std::vector<char> answer;
  PlatHttpResult result;
  if (PlatHttpGet(url, size, &answer, &result)) {
    if (answer.size() >= size) return Fail(error_text, "Downloaded size too big");  // an empty answer, size 0
    if (!answer.empty()) std::memcpy(buffer, answer.data(), answer.size());
    buffer[answer.size()] = '\0';
    if (length) *length = answer.size();
    return 1;
  }
  switch (result.code) {
    case PLAT_HTTP_NOT_AVAILABLE: return Fail(error_text, "URL Access not available");
    case PLAT_HTTP_NO_MEMORY: return Fail(error_text, "Could not create handle");
    case PLAT_HTTP_TOO_BIG: return Fail(error_text, "Downloaded size too big");
    default: break;
  }
  char description[300];
  Describe(result, description, sizeof description);
  char text[COM_INTERNET_ERROR_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s - %s", StepName(result.step), description);
  return Fail(error_text, text);
}

signed char ComMacInternetDownloadURL(const char* url, char* buffer, unsigned long size, unsigned long* length) {
  return ComInternetConnectAndReadURL(url, buffer, size, length, nullptr, nullptr, 0);
}
