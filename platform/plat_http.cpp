// HTTP GET over libcurl's easy interface. State: libcurl's one global start-up
// (made once, on first use) and the two time-outs.
#include "platform/plat_http.h"

#include "qm_config.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

namespace {

// Atomics, because a setter call may overlap a request. PlatHttpGet loads each value once while
// setting up its handle, so a change reaches only later requests.
std::atomic<long> connect_timeout_ms{5000};
std::atomic<long> total_timeout_ms{10000};

std::once_flag global_once;
bool global_ok = false;

// Lives on PlatHttpGet's stack for one transfer. The two flags record why Receive refused data,
// which libcurl itself reports only as a general write error.
struct Sink {
  std::vector<char>* answer;
  size_t limit;
  bool too_big;
  bool no_memory;
};

// Appends what arrived; returning less than was given makes libcurl stop.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  Sink* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  // Reaching the limit already counts as too big: with a limit of 100, 99 bytes pass and the 100th
  // is refused. The block that crosses it is not stored in part.
  if (sink->answer->size() + n >= sink->limit) {
    sink->too_big = true;
    return 0;
  }
  // An exception must not unwind through libcurl's C frames, so running out of memory becomes a
  // flag and a short count.
  try {
    sink->answer->insert(sink->answer->end(), data, data + n);
  } catch (const std::bad_alloc&) {
    sink->no_memory = true;
    return 0;
  }
  return n;
}

void SetDetail(PlatHttpResult* result, const char* text) {
  // Cuts the text to 255 characters plus the terminator.
  std::snprintf(result->detail, sizeof result->detail, "%s", text ? text : "");
}

char Finish(PlatHttpResult* result, int code, int step, const char* detail) {
  result->code = code;
  result->step = step;
  SetDetail(result, detail);
  return code == PLAT_HTTP_OK;
}

int MapTransferCode(CURLcode code, const Sink& sink) {
  // The sink's flags come first, since after a refusal by Receive the code alone would fall
  // through to PLAT_HTTP_OTHER.
  if (sink.too_big) return PLAT_HTTP_TOO_BIG;
  if (sink.no_memory || code == CURLE_OUT_OF_MEMORY) return PLAT_HTTP_NO_MEMORY;
  switch (code) {
    case CURLE_OK: return PLAT_HTTP_OK;
    case CURLE_UNSUPPORTED_PROTOCOL: return PLAT_HTTP_BAD_PROTOCOL;
    case CURLE_URL_MALFORMAT: return PLAT_HTTP_BAD_URL;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return PLAT_HTTP_TRANSFER_FAILED;
    case CURLE_HTTP_RETURNED_ERROR: return PLAT_HTTP_STATUS;
    default: return PLAT_HTTP_OTHER;
  }
}

}  // namespace

void PlatHttpSetTimeouts(long connect_ms, long total_ms) {
  // Each value is judged by itself: (0, 3000) changes only the total.
  if (connect_ms >= 1) connect_timeout_ms = connect_ms;
  if (total_ms >= 1) total_timeout_ms = total_ms;
}

char PlatHttpGet(const char* url, size_t limit, std::vector<char>* answer, PlatHttpResult* result) {
  *result = {};
  answer->clear();
  // A failed start-up is remembered too and is not tried again.
  std::call_once(global_once, [] { global_ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  if (!global_ok) return Finish(result, PLAT_HTTP_NOT_AVAILABLE, PLAT_HTTP_STEP_REFERENCE, "");

  // The address is parsed first, whatever its scheme, so that a malformed
  // address and a refused scheme are told apart.
  CURLU* address = curl_url();
  if (!address) return Finish(result, PLAT_HTTP_NO_MEMORY, PLAT_HTTP_STEP_REFERENCE, "");
  CURLUcode parsed = curl_url_set(address, CURLUPART_URL, url, CURLU_NON_SUPPORT_SCHEME);
  if (parsed != CURLUE_OK) {
    curl_url_cleanup(address);
    return Finish(result, PLAT_HTTP_BAD_URL, PLAT_HTTP_STEP_REFERENCE, curl_url_strerror(parsed));
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    curl_url_cleanup(address);
    return Finish(result, PLAT_HTTP_NOT_AVAILABLE, PLAT_HTTP_STEP_REFERENCE, "");
  }

  Sink sink = {answer, limit, false, false};
  char error_buffer[CURL_ERROR_SIZE] = "";
  // The transfer reads this handle, so it must live until the easy handle is done with.
  curl_easy_setopt(curl, CURLOPT_CURLU, address);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms.load());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, total_timeout_ms.load());
  // Keeps libcurl from using signals for time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Quillmere/" QM_VERSION_STRING);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);

  CURLcode code = curl_easy_perform(curl);
  // Must be read before the handle is freed. After redirects it is the last response's status.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result->http_status);
  curl_easy_cleanup(curl);
  curl_url_cleanup(address);

  int mapped = MapTransferCode(code, sink);
  // Drops a partial body, so a failed request leaves the answer empty.
  if (mapped != PLAT_HTTP_OK) answer->clear();
  return Finish(result, mapped, PLAT_HTTP_STEP_DOWNLOAD,
                mapped == PLAT_HTTP_OK ? "" : (error_buffer[0] ? error_buffer : curl_easy_strerror(code)));
}
