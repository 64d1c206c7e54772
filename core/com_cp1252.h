// Windows-1252 <-> UTF-8 conversion. Inside the program every text is
// Windows-1252; at the operating-system edge (window title, alerts, dialogs,
// file names, text input) it is UTF-8. Paths are the exception: they are held
// as the file system's bytes throughout and never converted again. No state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The Unicode character of a Windows-1252 code, or -1 for the five codes that
// have none (0x81, 0x8D, 0x8F, 0x90, 0x9D).
int32_t ComCp1252ToUnicode(unsigned char code);
// The Windows-1252 code of a Unicode character, or -1 when it has none.
int ComCp1252FromUnicode(uint32_t ch);
// Decodes one UTF-8 character from s (len bytes available, len >= 1): returns the
// bytes used (at least 1) and sets *ch to the character, or to
// COMCP1252_BAD_UTF8 for a malformed, overlong or surrogate sequence.
#define COMCP1252_BAD_UTF8 0xFFFFFFFFu
size_t ComCp1252DecodeUtf8(const char* s, size_t len, uint32_t* ch);

// UTF-8 to Windows-1252 into dst (dst_size bytes, NUL included). Characters with
// no code and malformed bytes are dropped and counted in *dropped (when not
// null). Returns 1 when the whole text fitted, 0 when it was cut.
char ComCp1252FromUtf8(const char* utf8, char* dst, size_t dst_size, int* dropped);
// Windows-1252 to UTF-8 into dst (dst_size bytes, NUL included); a code with no
// character becomes U+FFFD. A character is never cut in half. Returns 1 when the
// whole text fitted, 0 when it was cut.
char ComCp1252ToUtf8(const char* text, char* dst, size_t dst_size);

// The same conversions into strings.
std::string ComCp1252FromUtf8String(const std::string& utf8, int* dropped);
std::string ComCp1252ToUtf8String(const char* text);
// Windows-1252 text that may carry paths, which are held as the file system's
// bytes (UTF-8), to UTF-8 for display: each well-formed UTF-8 sequence of two
// or more bytes is a path's and passes unchanged, every other byte is converted
// from Windows-1252. No text of the language tables holds such a sequence.
std::string ComCp1252WithPathsToUtf8String(const char* text);
