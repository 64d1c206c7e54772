// Windows-1252 <-> UTF-8 conversion for the platform edge. No state.
#include "platform/plat_text.h"

#include <cstdint>

namespace {

// Unicode code points of 0x80..0x9F; 0 where Windows-1252 has no character.
const uint16_t cp1252_high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Both conversions meet at a Unicode code point, which this writes as UTF-8 and
// cp1252_from_unicode turns back into a byte. Three bytes are enough, since the code points passed
// in come from a single byte, the table or 0xFFFD. U+20AC takes the last branch and becomes E2 82
// AC.
void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Code points 0x80..0x9F are control codes in Unicode, so they go to the table, match nothing and
// give -1. U+2122 is found at index 25 and gives 0x99.
int cp1252_from_unicode(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; i++)
    if (cp1252_high[i] != 0 && cp1252_high[i] == cp) return 0x80 + i;
  return -1;
}

}  // namespace

std::string PlatCp1252ToUtf8(const char* text) {
  std::string out;
  if (!text) return out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
    uint32_t cp = *p;
    if (cp >= 0x80 && cp < 0xA0) cp = cp1252_high[cp - 0x80] ? cp1252_high[cp - 0x80] : 0xFFFD;
    append_utf8(out, cp);
  }
  return out;
}

std::string PlatUtf8ToCp1252(const char* text) {
  std::string out;
  if (!text) return out;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    uint32_t cp;
    int extra;
    if (*p < 0x80) {
      cp = *p;
      extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0F;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07;
      extra = 3;
    } else {
      // A stray continuation byte or 0xF8..0xFF cannot start a character and is skipped alone.
      p++;
      continue;
    }
    p++;
    bool ok = true;
    for (int i = 0; i < extra; i++) {
      // The byte that breaks a sequence is not consumed but read again as a start, so E2 82 41
      // still yields "A". The terminator fails this test too, which keeps p inside the text.
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3F);
      p++;
    }
    if (!ok) continue;
    int c = cp1252_from_unicode(cp);
    if (c > 0) out += static_cast<char>(c);
  }
  return out;
}
