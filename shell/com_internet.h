// URL download: one synchronous HTTP GET whose whole answer is copied into the
// caller's buffer, with a readable error text and a log line when it fails. It
// blocks the calling (main) thread until the answer, a failure or a time-out;
// callers draw their frames first. No state.
#pragma once

// The error text a caller hands in must hold this many bytes; the text is cut
// to fit it.
constexpr int COM_INTERNET_ERROR_TEXT_SIZE = 512;

// Downloads url into buffer, which holds size bytes; the answer must be
// shorter than size, as a NUL follows it. length (may be null) gets the
// answer's length in bytes. error_text (may be null; COM_INTERNET_ERROR_TEXT_SIZE
// bytes) is rewritten as error_prefix, " - " (nothing without a prefix) and,
// on a failure, its reason. flags is not read.
// Returns 1 on success; 0 for a missing or empty url or a missing buffer (not
// logged); -1 for every other failure (logged).
signed char ComInternetConnectAndReadURL(const char* url, char* buffer, unsigned long size, unsigned long* length,
                                         char* error_text, const char* error_prefix, int flags);
// The same without error text.
signed char ComMacInternetDownloadURL(const char* url, char* buffer, unsigned long size, unsigned long* length);
