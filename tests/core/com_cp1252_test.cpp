/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, from single codes
 * up to whole strings. The two directions treat what they cannot convert differently: bytes
 * without a character become U+FFFD, while characters without a byte are left out and counted. The
 * versions that write to a caller's buffer return 1 when the text fitted and 0 when it was cut.
 * The tests share nothing but the table of undefined bytes.
 */
#include "core/com_cp1252.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The five bytes to which Windows-1252 assigns no character.
const unsigned char kUndefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsUndefined(int code) {
  for (unsigned char u : kUndefined)
    if (code == u) return true;
  return false;
}

TEST(ComCp1252, EveryDefinedCodeSurvivesTheRoundTrip) {
  // Starts at 1 because a zero byte would end the string before it held anything.
  for (int code = 1; code < 256; code++) {
    if (IsUndefined(code)) continue;
    char one[2] = {(char)code, 0};
    std::string utf8 = ComCp1252ToUtf8String(one);
    // Set to -1 so that a count never written cannot pass for zero.
    int dropped = -1;
    std::string back = ComCp1252FromUtf8String(utf8, &dropped);
    EXPECT_EQ(back, std::string(one)) << "code " << code;
    EXPECT_EQ(dropped, 0) << "code " << code;
    EXPECT_EQ(ComCp1252FromUnicode((uint32_t)ComCp1252ToUnicode((unsigned char)code)), code);
  }
}

// Codes 0x80 to 0x9F are where Windows-1252 departs from Latin-1; from 0xA0 on, byte and code
// point are equal, as 0xE7 shows.
TEST(ComCp1252, HighBlockMapsToItsUnicodeCharacters) {
  struct Case {
    unsigned char code;
    const char* utf8;
  } cases[] = {
      {0x80, "\u20AC"}, {0x82, "\u201A"}, {0x84, "\u201E"}, {0x85, "\u2026"}, {0x8A, "\u0160"},
      {0x8C, "\u0152"}, {0x8E, "\u017D"}, {0x91, "\u2018"}, {0x93, "\u201C"}, {0x96, "\u2013"},
      {0x99, "\u2122"}, {0x9C, "\u0153"}, {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xE7, "\u00E7"},
      {0xDF, "\u00DF"}, {0xFF, "\u00FF"}, {0x41, "A"},
  };
  for (const Case& c : cases) {
    char one[2] = {(char)c.code, 0};
    EXPECT_EQ(ComCp1252ToUtf8String(one), c.utf8) << "code " << (int)c.code;
    int dropped = -1;
    EXPECT_EQ(ComCp1252FromUtf8String(c.utf8, &dropped), std::string(one)) << "code " << (int)c.code;
  }
  // Latin-1 control characters are not Windows-1252 characters.
  EXPECT_EQ(ComCp1252FromUnicode(0x80), -1);
  // The byte 0x9F stands for U+0178, so the code point U+009F must not be passed through as that
  // byte.
  EXPECT_EQ(ComCp1252FromUnicode(0x9F), -1);
}

TEST(ComCp1252, UndefinedCodesBecomeTheReplacementCharacter) {
  for (unsigned char u : kUndefined) {
    EXPECT_EQ(ComCp1252ToUnicode(u), -1);
    char one[2] = {(char)u, 0};
    EXPECT_EQ(ComCp1252ToUtf8String(one), "\uFFFD");
  }
}

TEST(ComCp1252, CharactersWithoutCodeAndBrokenBytesAreDroppedAndCounted) {
  // A well-formed character counts once however long it is, but malformed input counts by the
  // byte: the four-byte emoji gives 1, the four bytes beyond U+10FFFF give 4. The split literal
  // keeps "b" from being read as part of the hex escape.
  struct Case {
    const char* utf8;
    const char* expected;
    int dropped;
  } cases[] = {
      {"a\u2192b", "ab", 1},                 // arrow: no code
      {"\u4E2D\u6587", "", 2},               // CJK
      {"x\U0001F600y", "xy", 1},             // four-byte character
      {"caf\u00E9 \u20AC", "caf\xE9 \x80", 0},
      {"a\x80" "b", "ab", 1},                // stray continuation byte
      {"a\xE2\x82", "a", 2},                 // cut sequence
      {"\xC0\xAF", "", 2},                   // overlong slash
      {"\xED\xA0\x80z", "z", 3},             // surrogate
      {"\xF4\x90\x80\x80", "", 4},           // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    char out[32];
    int dropped = -1;
    const std::string shown = testing::PrintToString(std::string(c.utf8));  // broken bytes escaped
    // Returns 1 even when characters were dropped, as the result speaks only of room in the
    // buffer.
    EXPECT_EQ(ComCp1252FromUtf8(c.utf8, out, sizeof out, &dropped), 1) << shown;
    EXPECT_STREQ(out, c.expected) << shown;
    EXPECT_EQ(dropped, c.dropped) << shown;
  }
}

// Program text is converted, paths within it (file-system bytes) are not.
TEST(ComCp1252, TextWithPathsKeepsThePathsBytes) {
  // Angle brackets mark a path. In the third case the bytes between them stay as they are, while
  // each 0xE9 after them becomes C3 A9.
  struct Case {
    const char* text;
    const char* utf8;
  } cases[] = {
      {"Caf\xE9", "Caf\xC3\xA9"},
      {"Could not open <" "/home-jos\xC3\xA9/x.txt>", "Could not open </home-jos\xC3\xA9/x.txt>"},
      {"Fichier <\xE2\x82\xAC\xC3\xA9> introuvable \xE9t\xE9", "Fichier <\xE2\x82\xAC\xC3\xA9> introuvable \xC3\xA9t\xC3\xA9"},
      {"\x80 \x81 \xC3", "\xE2\x82\xAC \xEF\xBF\xBD \xC3\x83"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ComCp1252WithPathsToUtf8String(c.text), c.utf8)
                                  << testing::PrintToString(std::string(c.text));
  EXPECT_EQ(ComCp1252WithPathsToUtf8String(nullptr), "");
}

TEST(ComCp1252, ShortBuffersCutWholeCharactersAndReportIt) {
  // Room for three characters and the NUL: "abcdef" is cut, "abc" fits exactly.
  char small[4];
  EXPECT_EQ(ComCp1252FromUtf8("abcdef", small, sizeof small, nullptr), 0);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(ComCp1252FromUtf8("abc", small, sizeof small, nullptr), 1);
  EXPECT_STREQ(small, "abc");

  // "a" + e-acute needs 3 bytes of UTF-8 and a NUL: with 3 bytes only "a" fits.
  char utf8[3];
  EXPECT_EQ(ComCp1252ToUtf8("a\xE9", utf8, sizeof utf8), 0);
  EXPECT_STREQ(utf8, "a");
  // The euro sign takes three bytes in UTF-8, so with the NUL it just fits.
  char euro[4];
  EXPECT_EQ(ComCp1252ToUtf8("\x80", euro, sizeof euro), 1);
  EXPECT_STREQ(euro, "\u20AC");

  // With size 0 there is no room even for the NUL, which counts as cut.
  EXPECT_EQ(ComCp1252FromUtf8("x", small, 0, nullptr), 0);
  EXPECT_EQ(ComCp1252FromUtf8(nullptr, small, sizeof small, nullptr), 1);
  // The buffer held "abc" before, so this shows that null input still writes an empty string.
  EXPECT_STREQ(small, "");
}

}  // namespace
