// Display modes on a given list: merging of rates, filtering, order, the table's
// limit, the string form, setting and finding the current mode, and the best
// mode in full screen.
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_res_modes.h"
#include "tests/graphics/graphics_test_util.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Replaces the display with a list held in memory and checks how the mode table is built from it
// and used. The fixture installs the functions below as the display's calls; reading the modes
// then goes through Count and Get, merges and sorts the entries into com_gl_res_modes, and the
// tests look at that table by string or by rates. Choosing a mode writes the global width, height
// and depth, which the fixture resets around each test together with the records kept here.
std::vector<_ComGlModeDescription> display;  // the modes the fake display lists
int window_size_updates = 0;
// Holds the arguments of each request for a best mode, so an empty list proves that none was made.
std::vector<_ComGlModeDescription> best_asked;

int Count() { return static_cast<int>(display.size()); }
// An index outside the list returns 0 and leaves the output untouched.
char Get(int i, _ComGlModeDescription* m) {
  if (i < 0 || i >= Count()) return 0;
  *m = display[i];
  return 1;
}
// Answers with one fixed mode that differs from the size and rate requested, so a test can tell
// that the globals were really replaced.
char Best(int bpp, int w, int h, double rate, _ComGlModeDescription* m) {
  best_asked.push_back({w, h, bpp, static_cast<int>(rate)});
  *m = {1280, 1024, 32, 75};
  return 1;
}
void UpdateWindowSize() { window_size_updates++; }

class ResModes : public testing::Test {
 protected:
  void SetUp() override {
    TestLogReset();
    ComGlDisplayReset();
    display.clear();
    best_asked.clear();
    window_size_updates = 0;
    const _ComGlResModeCalls calls = {.count = Count, .get = Get, .best = Best, .update_window_size = UpdateWindowSize};
    ComGlResModesSetCalls(&calls);
  }
  void TearDown() override {
    ComGlResModesSetCalls(nullptr);
    // Empties the table, because a test that expects no modes at its start would otherwise find
    // those of the previous one.
    com_gl_num_res_modes = 0;
    ComGlDisplayReset();
    DebugReset();
  }
  // Reads the raw table without a range check, so n must be below the number of modes.
  static std::vector<int> Rates(int n) {
    const _ComGlResMode& m = com_gl_res_modes[n];
    return std::vector<int>(m.rates, m.rates + m.num_rates);
  }
};

TEST_F(ResModes, SameSizeAndDepthMergeTheirRatesInOrder) {
  display = {{1024, 768, 32, 75}, {800, 600, 32, 60}, {1024, 768, 32, 60}, {1024, 768, 32, 60}};
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  // Four entries give two modes. 800 x 600 takes index 0 although it was listed second, since the
  // table is sorted by size and not by arrival.
  ASSERT_EQ(ComGlResModesGetNumModes(), 2);
  EXPECT_STREQ(ComGlResModeGetResModeEntryAsString(1), "1024 x 768 x 32");
  // The same mode reported twice keeps its rate twice.
  EXPECT_EQ(Rates(1), (std::vector<int>{60, 60, 75}));
  EXPECT_EQ(Rates(0), (std::vector<int>{60}));
}

TEST_F(ResModes, DepthThenWidthThenHeightAndLowDepthsFiltered) {
  display = {{1024, 768, 32, 60}, {640, 480, 8, 60},  {1024, 600, 16, 60},
             {800, 600, 32, 60},  {1024, 576, 16, 60}, {640, 480, 16, 60}};
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  std::vector<std::string> got;
  // Each text is copied into a std::string at once, so the list does not depend on storage that a
  // later call may write again.
  for (int i = 0; i < ComGlResModesGetNumModes(); i++) got.push_back(ComGlResModeGetResModeEntryAsString(i));
  // Depth outranks size: 800 x 600 at 32 bits follows 1024 x 600 at 16. Within one depth and
  // width, the height 576 comes before 600.
  EXPECT_EQ(got, (std::vector<std::string>{"640 x 480 x 16", "1024 x 576 x 16", "1024 x 600 x 16", "800 x 600 x 32",
                                           "1024 x 768 x 32"}));
  // Without the filter the 8-bit mode comes first.
  ASSERT_EQ(ComGlMiscGetResolutionModes(0), 1);
  EXPECT_EQ(ComGlResModesGetNumModes(), 6);
  EXPECT_STREQ(ComGlResModeGetResModeEntryAsString(0), "640 x 480 x 8");
}

TEST_F(ResModes, TwentyFiveRatesKeepTheFirstNineteenSorted) {
  for (int r = 0; r < 25; r++) display.push_back({1024, 768, 32, 100 - r});  // 100 down to 76
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  std::vector<int> want;
  // Rates arrive from 100 downwards, so the first nineteen are 100 to 82. The later 81 to 76 are
  // dropped although they are lower; sorting does not decide which rates stay.
  for (int r = 82; r <= 100; r++) want.push_back(r);
  EXPECT_EQ(Rates(0), want);
}

TEST_F(ResModes, EmptyListsAndFilteredOutLists) {
  EXPECT_EQ(ComGlMiscGetResolutionModes(1), 0);
  EXPECT_TRUE(TestLogHas("( ResolutionGetModes )    No modes [0]"));
  display = {{640, 480, 8, 60}};
  // The display does list a mode here, but filtering removes it, and that counts as failure just
  // like an empty list.
  EXPECT_EQ(ComGlMiscGetResolutionModes(1), 0);
  EXPECT_EQ(ComGlResModesGetNumModes(), 0);
  // A display that cannot be reached at all has no modes.
  ComGlResModesSetCalls(nullptr);
  EXPECT_EQ(ComGlMiscGetResolutionModes(0), 0);
}

TEST_F(ResModes, ScanStopsAtTheTablesSize) {
  for (int i = 0; i < 600; i++) display.push_back({100 + i, 100, 32, 60});
  display.push_back({100, 100, 32, 75});  // a rate for a size already listed still counts
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  EXPECT_EQ(ComGlResModesGetNumModes(), COM_GL_MAX_RES_MODES);
  // Widths start at 100, so 599 in the last slot means that 500 of the 600 sizes were stored.
  EXPECT_STREQ(ComGlResModeGetResModeEntryAsString(COM_GL_MAX_RES_MODES - 1), "599 x 100 x 32");
  // The 75 comes from the last listed entry, well after the table filled up. It needs no new slot,
  // so it still merges into mode 0.
  EXPECT_EQ(Rates(0), (std::vector<int>{60, 75}));
  EXPECT_TRUE(TestLogHas("Mode table full"));
}

TEST_F(ResModes, StringsOutsideTheTable) {
  display = {{800, 600, 32, 60}};
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  EXPECT_STREQ(ComGlResModeGetResModeEntryAsString(-1), "???");
  // With one mode in the table, index 1 is the first one past the end.
  EXPECT_STREQ(ComGlResModeGetResModeEntryAsString(1), "???");
  EXPECT_STREQ(cglm_mode_str, "???");
}

TEST_F(ResModes, SettingAndFindingTheCurrentMode) {
  EXPECT_EQ(ComGlResModesSetCurrentSettingsToModeNum(0), 0);
  EXPECT_TRUE(TestLogHas("( ComGlResModesSetCurrentSettingsToModeNum )    No resolution modes"));
  EXPECT_EQ(ComGlResModeGetModeNumberFromCurrentSettings(), -1);
  EXPECT_TRUE(TestLogHas("( ComGlResModeGetModeNumberFromCurrentSettings )    No Modes"));

  display = {{800, 600, 16, 60}, {1024, 768, 32, 60}, {800, 600, 32, 60}};
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  // Valid numbers are 0 to 2 here. Sorting puts 1024 x 768 last, which is why mode 2 is the one
  // chosen below and not its place in the list.
  EXPECT_EQ(ComGlResModesSetCurrentSettingsToModeNum(3), 0);
  EXPECT_TRUE(TestLogHas("Invalid Mode Number 3"));
  FREQUENCY = 85;
  ASSERT_EQ(ComGlResModesSetCurrentSettingsToModeNum(2), 1);
  EXPECT_EQ(WIDTH, 1024);
  EXPECT_EQ(HEIGHT, 768);
  EXPECT_EQ(BITDEPTH, 32);
  // Setting a mode leaves the frequency alone, even at 85, which is not among the mode's rates.
  EXPECT_EQ(FREQUENCY, 85);
  EXPECT_EQ(window_size_updates, 1);
  EXPECT_EQ(ComGlResModeGetModeNumberFromCurrentSettings(), 2);
  // The size still matches a listed mode, so this shows that the depth takes part in the search.
  BITDEPTH = 24;
  EXPECT_EQ(ComGlResModeGetModeNumberFromCurrentSettings(), -1);
}

TEST_F(ResModes, BestModeOnlyInFullScreen) {
  WIDTH = 1000;
  HEIGHT = 700;
  BITDEPTH = 32;
  FREQUENCY = 72;
  run_windowed = 1;
  ComGlResModesEnsureCurrentResModeOk();
  EXPECT_TRUE(best_asked.empty());
  EXPECT_EQ(WIDTH, 1000);

  run_windowed = 0;
  ComGlResModesEnsureCurrentResModeOk();
  ASSERT_EQ(best_asked.size(), 1u);
  EXPECT_EQ(best_asked[0].width, 1000);
  EXPECT_EQ(best_asked[0].height, 700);
  EXPECT_EQ(best_asked[0].bpp, 32);
  EXPECT_EQ(best_asked[0].rate, 72);
  EXPECT_EQ(WIDTH, 1280);
  EXPECT_EQ(HEIGHT, 1024);
  EXPECT_EQ(BITDEPTH, 32);
  EXPECT_EQ(FREQUENCY, 75);
}

// With the table empty the display has no modes; a listed mode is still
// applied, and full screen keeps the size asked for.
TEST_F(ResModes, AnEmptyTableListsNoModesAndKeepsTheSize) {
  display = {{800, 600, 32, 60}};
  ASSERT_EQ(ComGlMiscGetResolutionModes(1), 1);
  // Removes the calls but not the table, so the mode read a moment ago can still be set by its
  // number. The window size callback is gone too, hence no update is counted.
  ComGlResModesSetCalls(nullptr);
  ASSERT_EQ(ComGlResModesSetCurrentSettingsToModeNum(0), 1);
  EXPECT_EQ(WIDTH, 800);
  EXPECT_EQ(window_size_updates, 0);
  run_windowed = 0;
  ComGlResModesEnsureCurrentResModeOk();
  EXPECT_EQ(WIDTH, 800);
  EXPECT_EQ(HEIGHT, 600);
  EXPECT_TRUE(best_asked.empty());
  // Reading again without a display fails and also drops the modes that were still in the table.
  EXPECT_EQ(ComGlMiscGetResolutionModes(1), 0);
  EXPECT_EQ(ComGlResModesGetNumModes(), 0);
}

TEST(ResModesDetails, EachPointerMayBeNull) {
  const _ComGlModeDescription m = {1, 2, 3, 4};
  int w = 0, rate = 0;
  ComGlResModesMacGetModeDetails(&m, &w, nullptr, nullptr, &rate);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(rate, 4);
  // Without a mode the outputs keep their values, so w still holds the 1 from the call before.
  ComGlResModesMacGetModeDetails(nullptr, &w, nullptr, nullptr, nullptr);
  EXPECT_EQ(w, 1);
}

}  // namespace
