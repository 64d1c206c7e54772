// HTTP GET over libcurl: one synchronous request whose whole answer is read
// into memory. Only http and https (redirects too, at most 5), with a connect
// and a total time-out, TLS verification on, no proxy for the loopback
// addresses. An HTTP status of 400 or more is a failure.
#pragma once

#include <cstddef>
#include <vector>

// What ended a request.
enum {
  PLAT_HTTP_OK = 0,
  PLAT_HTTP_NOT_AVAILABLE,    // libcurl could not be started
  PLAT_HTTP_NO_MEMORY,        // the answer could not be held
  PLAT_HTTP_BAD_URL,          // the address is malformed
  PLAT_HTTP_BAD_PROTOCOL,     // not http or https
  PLAT_HTTP_TRANSFER_FAILED,  // sending or receiving broke off
  PLAT_HTTP_TOO_BIG,          // the answer reached the limit
  PLAT_HTTP_STATUS,           // the server answered with a status of 400 or more
  PLAT_HTTP_OTHER,            // anything else: the text is libcurl's own
};

// Steps of a request: making the request from the address, then the transfer.
enum { PLAT_HTTP_STEP_REFERENCE = 0, PLAT_HTTP_STEP_DOWNLOAD = 1 };

struct PlatHttpResult {
  int code;             // PLAT_HTTP_*
  int step;             // PLAT_HTTP_STEP_* where it ended
  long http_status;     // the server's status (0 when none arrived)
  char detail[256];     // libcurl's description of the failure ("" on success)
};

// Fetches url into answer (emptied first). The transfer stops with
// PLAT_HTTP_TOO_BIG as soon as the answer holds limit bytes. 1 on success.
char PlatHttpGet(const char* url, size_t limit, std::vector<char>* answer, PlatHttpResult* result);

// Time-outs in milliseconds, for the requests that follow (start: 5000 to
// connect, 10000 in all). A value below 1 keeps the old one.
void PlatHttpSetTimeouts(long connect_ms, long total_ms);
