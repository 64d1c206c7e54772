/*
 * Checks the language tables: texts by id, list blocks, fixed-width string arrays, script texts
 * and the replacement of the product name inside them. The global current_language decides which
 * table a lookup reads, so the fixture sets it to 0 around each test. Some tests assign it
 * directly to reach values that LangSetCurrentLanguage refuses. The texts are writable and shared
 * by the whole process, so the test that rewrites them puts them back.
 */
#include "core/com_text.h"

#include "core/com_debug.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class ComText : public testing::Test {
 protected:
  void SetUp() override { current_language = 0; }
  void TearDown() override { current_language = 0; }
};

// Points the log at a fresh file for one test, and reads it back.
class ComTextLog : public ComText {
 protected:
  std::string saved_;
  std::string path_;
  void SetUp() override {
    ComText::SetUp();
    // The old name is saved as a copy before the log is moved, so that TearDown can restore it.
    saved_ = DebugGetLogFilename();
    path_ = TestMakeTempDir("textlog") + "/log.txt";
    DebugSetLogFilename(path_.c_str(), 1);
  }
  void TearDown() override {
    DebugSetLogFilename(saved_.c_str(), 0);
    ComText::TearDown();
  }
  // Opens the file anew on each call to see the lines added since. Binary mode keeps the \r\n
  // ending as written.
  std::string Log() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(ComTextLog, RefusedCallsAreLoggedUnderTheirNames) {
  // The lambdas capture nothing, so they convert to plain function pointers and the table can pair
  // each call with its exact line.
  struct Case {
    void (*call)();
    const char* line;
  } cases[] = {
      {[] { EXPECT_EQ(LangSetCurrentLanguage(3), 0); }, " <ERROR>  ( LangSetCurrentLanguage )    Invalid language id 3\r\n"},
      {[] { EXPECT_EQ(ListBlock(24), nullptr); }, " <ERROR>  ( ListsBlock )    Unknown list: 24\r\n"},
      {[] { EXPECT_EQ(ListString(6, 0), nullptr); }, " <ERROR>  ( ListsString )    Unknown array: 6\r\n"},
      {[] { EXPECT_STREQ(ListString(1, 10), ""); }, " <ERROR>  ( ListsString )    Invalid index 10 in array 1\r\n"},
      {[] { EXPECT_STREQ(LT(515), ""); }, " <ERROR>  ( LT )    Invalid text id 515\r\n"},
  };
  for (const Case& c : cases) {
    // Comparing only what was added after this size shows that a call writes exactly one line. The
    // log says ListsBlock and ListsString although the functions are ListBlock and ListString.
    size_t before = Log().size();
    c.call();
    EXPECT_EQ(Log().substr(before), c.line);
  }
  // A language value outside the tables gives nothing, without a message.
  current_language = 5;
  size_t before = Log().size();
  EXPECT_EQ(ListBlock(0), nullptr);
  EXPECT_EQ(ListString(0, 0), nullptr);
  EXPECT_EQ(Log().size(), before);
}

TEST_F(ComText, LanguageSelectsTheTable) {
  EXPECT_STREQ(LT(31), "BLACK");
  EXPECT_STREQ(LangGetCurrentShortName(), "Eng");
  ASSERT_EQ(LangSetCurrentLanguage(1), 1);
  EXPECT_EQ(LangGetCurrentLanguage(), 1);
  EXPECT_STREQ(LT(31), "SCHWARZ");
  EXPECT_STREQ(LangGetCurrentShortName(), "Ger");
  ASSERT_EQ(LangSetCurrentLanguage(2), 1);
  EXPECT_STREQ(LT(31), "NOIR");
  EXPECT_STREQ(LangGetCurrentShortName(), "Fre");
  // Choosing the current language again counts as success, not as a refusal.
  ASSERT_EQ(LangSetCurrentLanguage(2), 1);  // already current
  EXPECT_EQ(LangGetCurrentLanguage(), 2);
  EXPECT_EQ(LangGetNumLanguages(), 3);
}

TEST_F(ComText, InvalidLanguageIdIsRefused) {
  ASSERT_EQ(LangSetCurrentLanguage(1), 1);
  EXPECT_EQ(LangSetCurrentLanguage(3), 0);
  EXPECT_EQ(LangSetCurrentLanguage(-1), 0);
  // The refused ids 3 and -1 leave the earlier choice in place.
  EXPECT_EQ(LangGetCurrentLanguage(), 1);
  EXPECT_STREQ(LT(31), "SCHWARZ");
}

TEST_F(ComText, LanguageEntriesNameEachLanguageInItself) {
  struct Case {
    int index;
    const char* name;
    int id;
  } cases[] = {{0, "English", 0}, {1, "Deutsch", 1}, {2, "Fran\xE7" "ais", 2}, {3, "", 0}, {-1, "", 0}};
  for (const Case& c : cases) {
    // 77 is no valid id, so the expected 0 for an index out of range shows that the function
    // writes the id even when it finds no entry.
    int id = 77;
    EXPECT_STREQ(LangGetLanguageEntry(c.index, &id), c.name) << c.index;
    EXPECT_EQ(id, c.id) << c.index;
  }
}

TEST_F(ComText, ListBlockEntriesLieEvery512Bytes) {
  char* block = ListBlock(LIST_BOARD_TYPE);
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(block, "8x8 Reversi");
  // Entries have a fixed size, so entry n starts n * LANG_LIST_ENTRY_SIZE bytes into the block,
  // whatever the length of the texts before it.
  EXPECT_STREQ(block + 4 * LANG_LIST_ENTRY_SIZE, "6x6 Reversi");
  EXPECT_STREQ(block + 9 * LANG_LIST_ENTRY_SIZE, "6x6 Anti-Reversi");
  EXPECT_STREQ(ListBlock(LIST_NO_YES) + LANG_LIST_ENTRY_SIZE, "Yes");
  EXPECT_STREQ(ListBlock(LIST_GRAPHICS_MODE) + 2 * LANG_LIST_ENTRY_SIZE, "");
  EXPECT_EQ(ListBlock(24), nullptr);
  EXPECT_EQ(ListBlock(-1), nullptr);
  // The block belongs to one language, so it is fetched again after the switch.
  LangSetCurrentLanguage(1);
  EXPECT_STREQ(ListBlock(LIST_NO_YES) + LANG_LIST_ENTRY_SIZE, "Ja");
}

TEST_F(ComText, ListStringReadsFixedWidthEntries) {
  EXPECT_STREQ(ListString(STRS_GAME_TYPE, 7), "League Game");
  // Month entry 0 is empty, so months are looked up by their usual number, 1 to 12. STRS_NTH
  // counts from 0, which makes index 9 "Tenth".
  EXPECT_STREQ(ListString(STRS_MONTH, 0), "");
  EXPECT_STREQ(ListString(STRS_MONTH, 12), "December");
  EXPECT_STREQ(ListString(STRS_NTH, 9), "Tenth");
  EXPECT_STREQ(ListString(STRS_BLACK_WHITE, 1), "White");
  EXPECT_STREQ(ListString(STRS_DEFAULT_BOARD, 6), "Glass");
  EXPECT_EQ(ListString(STRS_MONTH, 1) - ListString(STRS_MONTH, 0), 20);
  // An unknown array gives null, while a bad index into a known array gives an empty text. Callers
  // have to tell the two apart.
  EXPECT_EQ(ListString(6, 0), nullptr);
  EXPECT_EQ(ListString(-1, 0), nullptr);
  LangSetCurrentLanguage(2);
  EXPECT_STREQ(ListString(STRS_MONTH, 2), "f\xE9vrier");
}

TEST_F(ComText, OutOfRangeIndexesGiveAnEmptyText) {
  EXPECT_STREQ(LT(LANG_NUM_TEXTS), "");
  // This is what -1 becomes as an unsigned id.
  EXPECT_STREQ(LT(0xFFFFFFFFu), "");
  EXPECT_STREQ(ListString(STRS_NTH, 10), "");
  EXPECT_STREQ(ListString(STRS_NTH, -1), "");
  EXPECT_STREQ(ListString(STRS_CREDIT, 40), "");
  EXPECT_STREQ(LangGetScriptTextPointer(1), "");
  EXPECT_STREQ(LT(514), "Graphics Mode");  // the last id still works
}

TEST_F(ComText, ALanguageValueOutsideTheTablesGivesNothing) {
  // Assigned directly, because LangSetCurrentLanguage would refuse 5. The text lookups give an
  // empty text and the list lookups give null.
  current_language = 5;
  EXPECT_STREQ(LT(31), "");
  EXPECT_EQ(ListBlock(0), nullptr);
  EXPECT_EQ(ListString(0, 0), nullptr);
  EXPECT_STREQ(LangGetScriptTextPointer(0), "");
  EXPECT_STREQ(LangGetCurrentShortName(), "");
}

TEST_F(ComText, RetitlingOneTextReplacesAtMostFiveTimes) {
  // Six copies of the name, of which one call replaces five and leaves the last.
  char text[128] = "Quillmere Quillmere Quillmere Quillmere Quillmere Quillmere!";
  LangDoParseTitle(text, "Penmarrow");
  EXPECT_STREQ(text, "Penmarrow Penmarrow Penmarrow Penmarrow Penmarrow Quillmere!");

  struct Case {
    const char* before;
    // A title must have nine characters like "Quillmere", since it is written over the old name in
    // place. "Short" has 5 and "Much too long" 13, so both change nothing. The match also respects
    // case.
    const char* title;
  } unchanged[] = {
      {"About Quillmere", nullptr}, {"About Quillmere", "Short"}, {"About Quillmere", "Much too long"},
      {"Quill", "Penmarrow"},       {"quillmere", "Penmarrow"},   {"", "Penmarrow"},
  };
  for (const Case& c : unchanged) {
    char buf[64];
    strcpy(buf, c.before);
    LangDoParseTitle(buf, c.title);
    EXPECT_STREQ(buf, c.before) << c.before;
  }
  LangDoParseTitle(nullptr, "Penmarrow");  // nothing to do, no crash

  // The array holds nine letters and the terminator, with no room for a longer result.
  char exact[] = "Quillmere";
  LangDoParseTitle(exact, "Penmarrow");
  EXPECT_STREQ(exact, "Penmarrow");
}

TEST_F(ComText, RetitlingRewritesTextsAndScriptsOfEveryLanguage) {
  EXPECT_EQ(LangParseTitle(nullptr), 0);
  EXPECT_EQ(LangParseTitle("Shorter"), 0);

  // Plant the product name in texts of all three languages and in a script text.
  std::string saved[3];
  for (int l = 0; l < 3; l++) {
    current_language = (unsigned char)l;
    char* t = LT(10);
    saved[l] = t;
    // Makes sure that the nine bytes planted next stay inside the text and leave its terminator
    // alone.
    ASSERT_GE(strlen(t), 20u);
    memcpy(t, "Quillmere", 9);
    // 15 bytes are the 14 characters and the terminator, so the script text ends there.
    memcpy(LangGetScriptTextPointer(0), "Play Quillmere", 15);
  }
  EXPECT_EQ(LangParseTitle("Shorter"), 0);
  current_language = 1;
  EXPECT_EQ(strncmp(LT(10), "Quillmere", 9), 0);  // a refused title changes nothing

  EXPECT_EQ(LangParseTitle("Penmarrow"), 1);
  for (int l = 0; l < 3; l++) {
    current_language = (unsigned char)l;
    EXPECT_EQ(strncmp(LT(10), "Penmarrow", 9), 0) << l;
    // An equal length shows that the rest of the text and its terminator survived.
    EXPECT_EQ(strlen(LT(10)), saved[l].size()) << l;
    EXPECT_STREQ(LangGetScriptTextPointer(0), "Play Penmarrow") << l;
    // The terminator never moved, so copying the characters alone restores the text.
    memcpy(LT(10), saved[l].c_str(), saved[l].size());
    memset(LangGetScriptTextPointer(0), 0, LANG_SCRIPT_SIZE);
  }
  current_language = 0;
  EXPECT_EQ(std::string(LT(10)), saved[0]);
}

}  // namespace
