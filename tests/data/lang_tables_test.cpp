// Checks the language tables as the build generated them: every text and entry
// present in all three languages, with the same format conversions.
#include "core/com_cp1252.h"
#include "core/com_text.h"
#include "data/lang_tables.h"

#include "qm_config.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Indexed like lang_tables: 0 is English, 1 German, 2 French. The names appear only in failure
// messages.
const char* const kLanguage[3] = {"English", "German", "French"};

// The printf conversions of a text, in order ("%d", "%-5.2f", ...); "%%" is not one.
std::vector<std::string> FormatConversions(const char* text) {
  std::vector<std::string> found;
  for (const char* p = text; *p; p++) {
    if (*p != '%') continue;
    const char* start = p++;
    // For "%%", p now stands on the second percent sign and the loop's own step moves past it, so
    // that sign can't open a conversion. The scans below test *p first because strchr also matches
    // the terminating zero.
    if (*p == '%') continue;
    while (*p && strchr("-+ #0'", *p)) p++;
    while (*p && (isdigit((unsigned char)*p) || *p == '*' || *p == '.')) p++;
    while (*p && strchr("hlLqjzt", *p)) p++;
    // The text ended inside a conversion. The loop must stop here, since its p++ would step past
    // the terminator. The "<cut>" mark keeps a broken conversion from equalling a complete one.
    if (!*p) {
      found.push_back(std::string(start) + "<cut>");
      break;
    }
    // p stands on the conversion letter, and the end of the range is exclusive, so p + 1 takes the
    // letter in: "%-5.2f" yields all six characters.
    found.push_back(std::string(start, p + 1));
  }
  return found;
}

std::string Quote(const char* text) {
  std::string q(1, '"');
  q += text;
  q += '"';
  return q;
}

TEST(LangTables, FormatConversionsAreFound) {
  EXPECT_EQ(FormatConversions("%s %s %d - %d"), (std::vector<std::string>{"%s", "%s", "%d", "%d"}));
  // "%%" yields nothing, while the lone percent sign at the end is reported as cut.
  EXPECT_EQ(FormatConversions("100%% done: %-3.1f%"), (std::vector<std::string>{"%-3.1f", "%<cut>"}));
  EXPECT_TRUE(FormatConversions("no found").empty());
}

TEST(LangTables, EveryTextExistsInEveryLanguageWithTheSamePlaceholders) {
  for (int id = 0; id < LANG_NUM_TEXTS; id++) {
    const char* eng = lang_tables[0].texts[id];
    bool unused = id == 0 || id == 47;
    // Comparing the two flags checks both directions: a used id without text fails, and so does a
    // text under id 0 or 47.
    EXPECT_EQ(unused, eng[0] == 0) << "English text " << id << " " << Quote(eng);
    for (int l = 1; l < 3; l++) {
      const char* text = lang_tables[l].texts[id];
      if (unused) {
        EXPECT_STREQ(text, "") << kLanguage[l] << " text " << id;
        continue;
      }
      EXPECT_NE(text[0], 0) << kLanguage[l] << " text " << id << " missing; English " << Quote(eng);
      // The vectors compare in order, so a translation that turns "%s %d" into "%d %s" fails as
      // well: printf takes its arguments by position.
      EXPECT_EQ(FormatConversions(text), FormatConversions(eng)) << kLanguage[l] << " text " << id << " " << Quote(text);
      // Strictly less, to leave a byte for the terminator.
      EXPECT_LT(strlen(text), (size_t)LANG_TEXT_SIZE);
    }
  }
}

TEST(LangTables, EveryListEntryExistsInEveryLanguage) {
  for (int list = 0; list < LANG_NUM_LISTS; list++) {
    for (int k = 0; k < lang_list_layout[list].count; k++) {
      // A list is one flat block of fixed-size entries, so entry k starts k * LANG_LIST_ENTRY_SIZE
      // bytes in.
      const char* eng = lang_tables[0].lists[list] + k * LANG_LIST_ENTRY_SIZE;
      // The one blank entry among the lists. It has to be blank in all three languages, and any
      // other entry has to be filled.
      bool empty = list == LIST_GRAPHICS_MODE && k == 2;
      EXPECT_EQ(empty, eng[0] == 0) << "English list " << lang_list_layout[list].name << " entry " << k;
      for (int l = 1; l < 3; l++) {
        const char* entry = lang_tables[l].lists[list] + k * LANG_LIST_ENTRY_SIZE;
        EXPECT_EQ(empty, entry[0] == 0) << kLanguage[l] << " list " << lang_list_layout[list].name << " entry " << k;
        EXPECT_EQ(FormatConversions(entry), FormatConversions(eng));
      }
    }
  }
}

TEST(LangTables, PowerAndSoundSystemListsKeepTheirFixedNames) {
  for (int l = 1; l < 3; l++)
    for (int k = 0; k < lang_list_layout[LIST_POWER].count; k++)
      EXPECT_STREQ(lang_tables[l].lists[LIST_POWER] + k * LANG_LIST_ENTRY_SIZE,
                   lang_tables[0].lists[LIST_POWER] + k * LANG_LIST_ENTRY_SIZE);
  // The sound system names are compared with literals because French differs from English in entry
  // 1; German repeats the English names.
  const char* eng[] = {"Direct Sound (DX8)", "Window's Multi-Media", "Direct Sound (DX7)"};
  const char* fre[] = {"Direct Sound (DX8)", "Windows Multi Media", "Direct Sound (DX7)"};
  for (int k = 0; k < 3; k++) {
    EXPECT_STREQ(lang_tables[0].lists[LIST_SOUND_SYSTEM] + k * LANG_LIST_ENTRY_SIZE, eng[k]);
    EXPECT_STREQ(lang_tables[1].lists[LIST_SOUND_SYSTEM] + k * LANG_LIST_ENTRY_SIZE, eng[k]);
    EXPECT_STREQ(lang_tables[2].lists[LIST_SOUND_SYSTEM] + k * LANG_LIST_ENTRY_SIZE, fre[k]);
  }
}

TEST(LangTables, EveryArrayEntryExistsInEveryLanguage) {
  for (int a = 0; a < LANG_NUM_ARRAYS; a++) {
    const _LangArrayLayout& layout = lang_array_layout[a];
    for (int k = 0; k < layout.count; k++) {
      // Unlike the lists, each array has its own entry width, so the step comes from its layout.
      const char* eng = lang_tables[0].arrays[a] + k * layout.width;
      // These two arrays leave entry 0 blank and fill the rest, so months count from 1. Other
      // arrays may have blanks anywhere, as long as the languages agree on where.
      if (a == STRS_GAME_TYPE || a == STRS_MONTH) {
        EXPECT_EQ(k == 0, eng[0] == 0) << layout.name << " " << k;
      }
      for (int l = 1; l < 3; l++) {
        const char* entry = lang_tables[l].arrays[a] + k * layout.width;
        EXPECT_EQ(eng[0] == 0, entry[0] == 0) << kLanguage[l] << " array " << layout.name << " entry " << k;
        // An entry that filled its whole width would have no terminator, and strlen would run on
        // into the next entry and return at least the width.
        EXPECT_LT(strlen(entry), (size_t)layout.width);
      }
    }
  }
}

// Alerts keep paths' UTF-8 bytes as they are; no program text may look like
// such bytes, or it would be shown unconverted.
TEST(LangTables, NoTextReadsAsAPath) {
  // One converter leaves path bytes alone and the other converts everything, so equal results mean
  // that no part of the text was taken for a path.
  auto same = [](const char* text) { return ComCp1252WithPathsToUtf8String(text) == ComCp1252ToUtf8String(text); };
  for (int l = 0; l < 3; l++) {
    for (int id = 0; id < LANG_NUM_TEXTS; id++)
      EXPECT_TRUE(same(lang_tables[l].texts[id])) << kLanguage[l] << " text " << id;
    for (int list = 0; list < LANG_NUM_LISTS; list++)
      for (int k = 0; k < lang_list_layout[list].count; k++)
        EXPECT_TRUE(same(lang_tables[l].lists[list] + k * LANG_LIST_ENTRY_SIZE)) << kLanguage[l] << " list " << list;
    for (int a = 0; a < LANG_NUM_ARRAYS; a++)
      for (int k = 0; k < lang_array_layout[a].count; k++)
        EXPECT_TRUE(same(lang_tables[l].arrays[a] + k * lang_array_layout[a].width)) << kLanguage[l] << " array " << a;
  }
}

TEST(LangTables, CreditsLeaveTheNowPlayingLinesFree) {
  for (int l = 0; l < 3; l++) {
    // Credit lines are 128 bytes apart, so credits + n * 128 is the start of line n, and a zero
    // first byte means a blank line.
    const char* credits = lang_tables[l].arrays[STRS_CREDIT];
    EXPECT_STREQ(credits + 2 * 128, LANG_PRODUCT_NAME);
    for (int song = 0; song < 6; song++) {
      EXPECT_NE(credits[(13 + 4 * song) * 128], 0) << kLanguage[l] << " song " << song;
      EXPECT_EQ(credits[(15 + 4 * song) * 128], 0) << kLanguage[l] << " song " << song;
      EXPECT_EQ(credits[(16 + 4 * song) * 128], 0) << kLanguage[l] << " song " << song;
    }
  }
}

TEST(LangTables, TheMakersSiteIsTheConfiguredHost) {
  for (int l = 0; l < 3; l++) {
    for (int id : {174, 511}) EXPECT_NE(strstr(lang_tables[l].texts[id], QM_SERVER_HOST), nullptr) << kLanguage[l] << " " << id;
    EXPECT_STREQ(lang_tables[l].arrays[STRS_CREDIT], QM_SERVER_HOST);
    EXPECT_EQ(strstr(lang_tables[l].texts[174], "@SERVER_HOST@"), nullptr);
  }
}

TEST(LangTables, TextsHoldOnlyDefinedWindows1252Codes) {
  // Windows-1252 assigns no character to these five codes.
  const std::set<unsigned char> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int l = 0; l < 3; l++)
    for (int id = 0; id < LANG_NUM_TEXTS; id++)
      for (const unsigned char* p = (const unsigned char*)lang_tables[l].texts[id]; *p; p++)
        EXPECT_EQ(undefined.count(*p), 0u) << kLanguage[l] << " text " << id;
}

// The generator refuses sources that cannot become the tables.
class LangGenerator : public testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so this initializer runs again for each one.
  std::string dir_ = TestMakeTempDir("langgen");

  // The temporary stream closes at the end of the statement, so the content is on file before Run
  // starts the generator. Writing a name again replaces its old content.
  void Write(const char* name, const std::string& content) { std::ofstream(dir_ + "/" + name, std::ios::binary) << content; }

  // Runs the generator on the three sources; returns its exit status and its messages.
  int Run(std::string* messages, const std::string& output = "") {
    std::string gen = TestResourceDir() + "/../data/qm_langgen";
    std::string out = output.empty() ? dir_ + "/out.cpp" : output;
    // The arguments are the output, the host name, then the English, German and French sources.
    // Standard error goes to a file so that the messages can be read back.
    std::string cmd = "'" + gen + "' '" + out + "' www.example.invalid '" + dir_ + "/eng.txt' '" + dir_ +
                      "/ger.txt' '" + dir_ + "/fre.txt' 2>'" + dir_ + "/err.txt'";
    int status = system(cmd.c_str());
    std::ifstream err(dir_ + "/err.txt");
    std::stringstream s;
    s << err.rdbuf();
    *messages = s.str();
    // system() returns a wait status, not the exit code, so it has to be unpacked. A generator
    // killed by a signal gives -1, which matches neither the 0 nor the 1 that the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(LangGenerator, AcceptsGoodSourcesAndConvertsThem) {
  Write("eng.txt", "# comment\n31\tBLACK\n174\tVisit @SERVER_HOST@ ?\nlist.no_yes.1\tYes\nstrs.month.1\tJanuary\n");
  // This source starts with a byte order mark, has a CRLF line end and spells its line breaks as a
  // backslash and an n. Its keys differ from the English ones, which the generator accepts.
  Write("ger.txt", "\xEF\xBB\xBF" "31\tSCHWARZ\r\n18\tBeenden?\\n\\nDie Verbindung \u201Egeht\u201C verloren\n");
  Write("fre.txt", "31\tNOIR\nstrs.month.2\tf\u00E9vrier \u20AC\n");
  std::string messages;
  ASSERT_EQ(Run(&messages), 0) << messages;
  std::ifstream in(dir_ + "/out.cpp");
  std::stringstream s;
  s << in.rdbuf();
  std::string out = s.str();
  EXPECT_NE(out.find("\"SCHWARZ\\000\""), std::string::npos);
  EXPECT_NE(out.find("\"Visit www.example.invalid ?\\000\""), std::string::npos);
  // Bytes outside ASCII come out as three-digit octal: U+201E is 0x84, written \204, and U+201C is
  // 0x93, written \223. An octal escape ends after three digits, so the text that follows can't be
  // read as part of it.
  EXPECT_NE(out.find("Beenden?\\012\\012Die Verbindung \\204geht\\223 verloren"), std::string::npos);
  EXPECT_NE(out.find("\"f\\351vrier \\200\""), std::string::npos);
  EXPECT_NE(out.find("char fre_month_strs[13][20]"), std::string::npos);
}

TEST_F(LangGenerator, RefusesWhatTheTablesCannotHold) {
  // A null message marks a source that must be accepted. Lengths count Windows-1252 bytes: the 17
  // reported for strs.nth.0 count its accented letter once, though it takes two bytes in UTF-8.
  struct Case {
    const char* french;
    const char* message;
  } cases[] = {
      {"31\tNOIR\n32\tUn \u4E2D\n", "fre.txt:2: error: character U+4E2D has no Windows-1252 code"},
      {"31\tNOIR\n31\tBLANC\n", "fre.txt:2: error: key \"31\" repeated (first on line 1)"},
      {"515\tTrop\n", "index out of range in key \"515\""},
      {"list.no_yes.2\tPeut-\u00EAtre\n", "index out of range in key \"list.no_yes.2\""},
      {"list.maybe.0\tx\n", "unknown key \"list.maybe.0\""},
      {"12\tBad \\q escape\n", "unknown escape \\q"},
      {"12\tBroken \xC3(\n", "malformed UTF-8"},
      {"strs.nth.0\tPremi\u00E8re-et-demie\n", "\"strs.nth.0\" is 17 bytes in Windows-1252; at most 14 fit"},
      {"1\t", nullptr},  // an empty text is fine
      {"99999999999\tx\n", "bad index in key \"99999999999\""},
      {"0040\tx\n", nullptr},  // up to four digits
  };
  // The English and German sources stay valid throughout, so a refusal can only come from the
  // French one.
  Write("eng.txt", "31\tBLACK\n");
  Write("ger.txt", "31\tSCHWARZ\n");
  for (const Case& c : cases) {
    Write("fre.txt", c.french);
    std::string messages;
    int status = Run(&messages);
    if (!c.message) {
      EXPECT_EQ(status, 0) << messages;
      continue;
    }
    EXPECT_EQ(status, 1) << testing::PrintToString(std::string(c.french));  // broken bytes escaped
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  }

  // LANG_TEXT_SIZE characters are one too many, because the terminator needs a byte. Dropping one
  // character below gives the longest text that fits.
  std::string long_text(LANG_TEXT_SIZE, 'x');
  Write("fre.txt", "40\t" + long_text + "\n");
  std::string messages;
  EXPECT_EQ(Run(&messages), 1);
  EXPECT_NE(messages.find("is 2048 bytes in Windows-1252; at most 2047 fit"), std::string::npos) << messages;
  Write("fre.txt", "40\t" + long_text.substr(1) + "\n");
  EXPECT_EQ(Run(&messages), 0) << messages;
}

// An output that cannot be written fails the run, and leaves no file under its name.
TEST_F(LangGenerator, FailsWhenItsOutputCannotBeWritten) {
  Write("eng.txt", "31\tBLACK\n");
  Write("ger.txt", "31\tSCHWARZ\n");
  Write("fre.txt", "31\tNOIR\n");
  const std::string taken = dir_ + "/taken";  // a full folder where the output should go
  // If the folder were missing, the second case could write its output normally and the test would
  // prove nothing.
  ASSERT_EQ(mkdir(taken.c_str(), 0700), 0);
  // The file keeps the folder from being empty and shows afterwards that the failed run left its
  // content in place.
  Write("taken/keep", "x");
  const struct {
    std::string output;
    const char* message;
  } cases[] = {
      {dir_ + "/missing/out.cpp", "langgen: cannot write "},
      {taken, "langgen: cannot rename "},
  };
  for (const auto& c : cases) {
    std::string messages;
    EXPECT_EQ(Run(&messages, c.output), 1) << c.output;
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  }
  EXPECT_FALSE(std::ifstream(dir_ + "/missing/out.cpp").good());
  EXPECT_TRUE(std::ifstream(taken + "/keep").good());
}

}  // namespace
