// Windows-1252 <-> UTF-8 conversion: the code table of 0x80..0x9F (the rest of
// Windows-1252 equals Latin-1) and UTF-8 coding. No state; also compiled into
// the build's text generator.
#include "core/com_cp1252.h"

#include <cstring>

namespace {

// Unicode characters of 0x80..0x9F; 0 marks a code with no character.
constexpr uint16_t kHighBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// Bytes of ch in UTF-8 into out (4 bytes); returns the count.
size_t EncodeUtf8(uint32_t ch, char* out) {
  if (ch < 0x80) {
    out[0] = (char)ch;
    return 1;
  }
  if (ch < 0x800) {
    out[0] = (char)(0xC0 | (ch >> 6));
    out[1] = (char)(0x80 | (ch & 0x3F));
    return 2;
  }
  // For example 0x20AC gives E2 82 AC: the top four bits go into the lead byte, then two groups of
  // six bits follow.
  if (ch < 0x10000) {
    out[0] = (char)(0xE0 | (ch >> 12));
    out[1] = (char)(0x80 | ((ch >> 6) & 0x3F));
    out[2] = (char)(0x80 | (ch & 0x3F));
    return 3;
  }
  out[0] = (char)(0xF0 | (ch >> 18));
  out[1] = (char)(0x80 | ((ch >> 12) & 0x3F));
  out[2] = (char)(0x80 | ((ch >> 6) & 0x3F));
  out[3] = (char)(0x80 | (ch & 0x3F));
  return 4;
}

}  // namespace

// Codes outside 0x80..0x9F are their own character; the table's 0 marker turns into -1, so callers
// must test the sign before using the result as a character.
int32_t ComCp1252ToUnicode(unsigned char code) {
  if (code < 0x80 || code >= 0xA0) return code;
  uint16_t ch = kHighBlock[code - 0x80];
  return ch ? ch : -1;
}

int ComCp1252FromUnicode(uint32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return (int)ch;
  // A character is found by its position: 0x2019 sits at index 18 and gives 0x92. The control
  // characters U+0080..U+009F are not in the table, so they end at -1.
  for (int i = 0; i < 32; i++)
    if (kHighBlock[i] && kHighBlock[i] == ch) return 0x80 + i;
  return -1;
}

// The bad mark is set before any check, so each early return reports failure and consumes a single
// byte. The caller's loop therefore moves on and can pick up the next valid character.
size_t ComCp1252DecodeUtf8(const char* s, size_t len, uint32_t* ch) {
  const unsigned char* u = (const unsigned char*)s;
  *ch = COMCP1252_BAD_UTF8;
  if (len == 0) return 1;
  unsigned char lead = u[0];
  if (lead < 0x80) {
    *ch = lead;
    return 1;
  }
  size_t need;
  // The smallest value that needs this many bytes, used to refuse overlong forms: C0 80 decodes to
  // 0, which is below 0x80.
  uint32_t value, min;
  if ((lead & 0xE0) == 0xC0) {
    need = 2, value = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 3, value = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 4, value = lead & 0x07, min = 0x10000;
  } else {
    return 1;  // a stray continuation byte or an invalid lead byte
  }
  // Must come before the loop, which reads up to need bytes; a sequence cut off by the end of the
  // text counts as malformed.
  if (len < need) return 1;
  for (size_t i = 1; i < need; i++) {
    if ((u[i] & 0xC0) != 0x80) return 1;
    value = (value << 6) | (u[i] & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
  *ch = value;
  return need;
}

// A missing or zero-sized dst returns 0, while null text counts as an empty text that fitted.
char ComCp1252FromUtf8(const char* utf8, char* dst, size_t dst_size, int* dropped) {
  if (dropped) *dropped = 0;
  if (!dst || dst_size == 0) return 0;
  dst[0] = 0;
  if (!utf8) return 1;
  size_t len = strlen(utf8), pos = 0, out = 0;
  while (pos < len) {
    uint32_t ch;
    pos += ComCp1252DecodeUtf8(utf8 + pos, len - pos, &ch);
    int code = ch == COMCP1252_BAD_UTF8 ? -1 : ComCp1252FromUnicode(ch);
    if (code < 0) {
      if (dropped) (*dropped)++;
      continue;
    }
    // Tested only once a character has a code, so dropped characters take no room and cannot cause
    // a cut. One byte stays free for the NUL.
    if (out + 1 >= dst_size) {
      dst[out] = 0;
      return 0;
    }
    dst[out++] = (char)code;
  }
  dst[out] = 0;
  return 1;
}

char ComCp1252ToUtf8(const char* text, char* dst, size_t dst_size) {
  if (!dst || dst_size == 0) return 0;
  dst[0] = 0;
  if (!text) return 1;
  size_t out = 0;
  for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
    int32_t ch = ComCp1252ToUnicode(*p);
    char bytes[4];
    size_t n = EncodeUtf8(ch < 0 ? 0xFFFD : (uint32_t)ch, bytes);
    // With dst_size 3 a three-byte character is refused, since its NUL would need a fourth byte.
    if (out + n >= dst_size) {
      dst[out] = 0;
      return 0;
    }
    memcpy(dst + out, bytes, n);
    out += n;
  }
  dst[out] = 0;
  return 1;
}

std::string ComCp1252FromUtf8String(const std::string& utf8, int* dropped) {
  // Each code written uses up at least one UTF-8 byte, so this size cannot cut the text. An
  // embedded NUL ends the conversion early.
  std::string text(utf8.size() + 1, '\0');
  ComCp1252FromUtf8(utf8.c_str(), text.data(), text.size(), dropped);
  text.resize(strlen(text.c_str()));
  return text;
}

std::string ComCp1252WithPathsToUtf8String(const char* text) {
  std::string utf8;
  if (!text) return utf8;
  size_t len = strlen(text);
  for (size_t pos = 0; pos < len;) {
    uint32_t ch;
    size_t n = ComCp1252DecodeUtf8(text + pos, len - pos, &ch);
    // A lone E9 fails to decode and is converted to C3 A9 below, whereas the pair C3 A9 is copied
    // as it stands.
    if (n >= 2 && ch != COMCP1252_BAD_UTF8) {
      utf8.append(text + pos, n);  // a path's bytes, as the file system has them
      pos += n;
      continue;
    }
    int32_t code = ComCp1252ToUnicode((unsigned char)text[pos++]);
    char bytes[4];
    utf8.append(bytes, EncodeUtf8(code < 0 ? 0xFFFD : (uint32_t)code, bytes));
  }
  return utf8;
}

std::string ComCp1252ToUtf8String(const char* text) {
  if (!text) return std::string();
  // Three bytes per code is the worst case, because the table's characters and U+FFFD all lie
  // below 0x10000.
  std::string utf8(strlen(text) * 3 + 1, '\0');
  ComCp1252ToUtf8(text, utf8.data(), utf8.size());
  utf8.resize(strlen(utf8.c_str()));
  return utf8;
}
