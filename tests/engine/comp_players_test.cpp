// The computer opponents: depths, randomness and strength by difficulty, the table.
#include "engine/comp_players.h"

#include "core/com_text.h"
#include "engine/ai_search.h"
#include "tests/engine/engine_log.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// One difficulty's expected values: depths is indexed by opponent number, while randomness_cycle
// repeats through the opponents.
struct DifficultyCase {
  int difficulty;
  int depths[24];
  // Only the first cycle entries are read, by opponent number modulo cycle. At difficulty 3 the
  // cycle is 3, so opponent 4 takes entry 1, which is 2.
  int randomness_cycle[8];
  int cycle;
  int max;
  // The value expected from CompPlayersGetCurrentMaxLevel, to four decimals. It equals the last
  // depth over 17: 12 / 17 = 0.7059 at difficulty 3.
  float strongest;
};

const DifficultyCase difficulties[] = {
    {0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3},
     {8, 7, 6, 5, 4, 3, 2, 0}, 8, 9, 0.1765f},
    {1, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4},
     {6, 5, 4, 3, 2, 0}, 6, 7, 0.2353f},
    {2, {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7},
     {4, 3, 2, 0}, 4, 6, 0.4118f},
    {3, {5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12},
     {3, 2, 0}, 3, 5, 0.7059f},
};

class CompPlayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The new log file lets a test count messages from zero, whatever earlier tests reported.
    EngineLogStart();
    // These globals outlive a test, so both sides restart from known values.
    computer_ai_level[0] = computer_ai_level[1] = 1;
    computer_ai_randomness[0] = computer_ai_randomness[1] = 0;
    calc_max_randomness = 10;
  }
};

TEST_F(CompPlayersTest, DepthRandomnessAndMaximumOfEveryOpponent) {
  for (const DifficultyCase& d : difficulties) {
    for (int i = 0; i < COMP_PLAYERS_NUM; i++) {
      // The maximum is the same for all opponents of a difficulty, so without this reset a value
      // left by the previous opponent would satisfy the check.
      calc_max_randomness = 0;
      CompPlayersSetComputerOpponent(1, i, d.difficulty);
      EXPECT_EQ(computer_ai_level[1], d.depths[i]) << d.difficulty << " opponent " << i;
      EXPECT_EQ(computer_ai_randomness[1], d.randomness_cycle[i % d.cycle])
          << d.difficulty << " opponent " << i;
      // Randomness 1 would act like 0, since the search randomises only from 2 up; the cycles
      // therefore step from 2 straight to 0.
      EXPECT_NE(computer_ai_randomness[1], 1);
      EXPECT_EQ(computer_num[1], i);
      EXPECT_EQ(calc_max_randomness, d.max);
    }
  }
  // The worked example: difficulty 1, opponent 13.
  CompPlayersSetComputerOpponent(0, 13, 1);
  // Entry 13 of the depths is 3, and 13 % 6 = 1 picks randomness 5.
  EXPECT_EQ(computer_ai_level[0], 3);
  EXPECT_EQ(computer_ai_randomness[0], 5);
  EXPECT_EQ(calc_max_randomness, 7);
}

TEST_F(CompPlayersTest, DisplayedStrength) {
  struct Case {
    int opponent, difficulty;
    float strength;
  } cases[] = {
      {0, 3, 0.2353f}, {1, 3, 0.2647f}, {2, 3, 0.2941f}, {23, 3, 0.7059f},
      {0, 0, 0.0074f}, {23, 0, 0.1765f},
  };
  // The tolerance is half a unit of the fourth decimal, the precision of the expected numbers.
  for (const Case& c : cases)
    EXPECT_NEAR(CompPlayersGetLevel(c.opponent, c.difficulty), c.strength, 0.00005f)
        << c.opponent << " at " << c.difficulty;
  for (const DifficultyCase& d : difficulties) {
    EXPECT_NEAR(CompPlayersGetCurrentMaxLevel(d.difficulty), d.strongest, 0.00005f);
    // Asking for the strongest level also sets the global maximum. The four maxima differ, so one
    // left from the previous difficulty would fail here.
    EXPECT_EQ(calc_max_randomness, d.max);
    // Stronger numbers never show weaker.
    for (int i = 1; i < COMP_PLAYERS_NUM; i++)
      EXPECT_GE(CompPlayersGetLevel(i, d.difficulty), CompPlayersGetLevel(i - 1, d.difficulty))
          << d.difficulty << " " << i;
  }
}

TEST_F(CompPlayersTest, StrengthLeavesTheSidesAlone) {
  CompPlayersSetComputerOpponent(0, 5, 2);
  int level = computer_ai_level[0], randomness = computer_ai_randomness[0];
  // Opponent 22 at difficulty 3 has depth 12 and randomness 2, while side 0 holds 3 and 3, so a
  // leak into either global would show.
  CompPlayersGetLevel(22, 3);
  EXPECT_EQ(computer_ai_level[0], level);
  EXPECT_EQ(computer_ai_randomness[0], randomness);
}

TEST_F(CompPlayersTest, OutOfRangeArguments) {
  EXPECT_EQ(CompPlayersGetLevel(-1, 2), 0.0f);
  // A negative opponent gives 0 without a log line. This must precede the next call, which does
  // log.
  EXPECT_EQ(EngineLogLines(), 0);
  EXPECT_EQ(CompPlayersGetLevel(24, 2), 0.0f);
  EXPECT_EQ(EngineLogCount("CompPlayersGetLevel", "Invalid parm: 24"), 1);
  EXPECT_EQ(CompPlayersGetLevel(3, 7), 0.0f);
  // An opponent out of range changes nothing but the opponent number.
  CompPlayersSetComputerOpponent(0, 4, 3);
  CompPlayersSetComputerOpponent(0, 30, 3);
  EXPECT_EQ(EngineLogCount("CompPlayersSetLevelForAI", "Invalid parm: 30"), 1);
  EXPECT_EQ(EngineLogCount("CompPlayersSetRandomnessForAI", "Invalid parm: 30"), 1);
  // Depth 6 and randomness 2 are what opponent 4 set just before.
  EXPECT_EQ(computer_ai_level[0], 6);
  EXPECT_EQ(computer_ai_randomness[0], 2);
  EXPECT_EQ(computer_num[0], 30);
  // A difficulty out of range: depth 1, randomness 0, maximum 10.
  CompPlayersSetComputerOpponent(1, 4, 4);
  EXPECT_EQ(EngineLogCount("CompPlayersSetLevelForAI", "Invalid difficulty 4"), 1);
  EXPECT_EQ(EngineLogCount("CompPlayersSetRandomnessForAI", "Invalid difficulty 4"), 1);
  EXPECT_EQ(computer_ai_level[1], 1);
  EXPECT_EQ(computer_ai_randomness[1], 0);
  EXPECT_EQ(calc_max_randomness, 10);
  // A side out of range writes nothing.
  CompPlayersSetComputerOpponent(2, 4, 3);
  // Opponent 4 at difficulty 3 would give depth 6, so 1 shows that side 1 was not written in place
  // of side 2.
  EXPECT_EQ(computer_ai_level[1], 1);
  EXPECT_EQ(computer_num[1], 4);
}

// Accepts spaces, digits and punctuation too; it rejects control codes and the five byte values
// Windows-1252 leaves unassigned.
bool IsWindows1252Letter(unsigned char c) {
  return c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

TEST_F(CompPlayersTest, NamesAreShortDistinctWindows1252) {
  std::set<std::string> full_names;
  for (int i = 0; i < COMP_PLAYERS_NUM; i++) {
    const _CompPlayer& p = comp_players[i];
    for (const char* name : {p.first_name, p.last_name}) {
      // The scan stops at 15, so a name with no terminator in its first 15 bytes yields 15 and
      // fails the limit of 14.
      size_t len = strnlen(name, 15);
      EXPECT_GE(len, 2u) << i;
      EXPECT_LE(len, 14u) << i;
      for (size_t k = 0; k < len; k++)
        EXPECT_TRUE(IsWindows1252Letter(static_cast<unsigned char>(name[k]))) << i;
    }
    // insert reports false for a repeat, so two opponents may share a first or last name but not
    // both.
    EXPECT_TRUE(full_names.insert(std::string(p.first_name) + " " + p.last_name).second) << i;
  }
}

TEST_F(CompPlayersTest, TableLayoutsMethodsAndCountries) {
  const uint8_t layouts[24] = {0, 1, 1, 2, 0, 1, 4, 1, 0, 0, 6, 2, 1, 2, 1, 1, 0, 6, 1, 4, 6, 0, 0, 4};
  const uint8_t methods[24] = {2, 1, 3, 0, 1, 3, 3, 4, 2, 1, 0, 1, 2, 4, 2, 4, 2, 4, 0, 2, 3, 2, 0, 4};
  for (int i = 0; i < COMP_PLAYERS_NUM; i++) {
    EXPECT_EQ(comp_players[i].holder_layout, layouts[i]) << i;
    EXPECT_EQ(comp_players[i].taking_method, methods[i]) << i;
  }
  // The language is set before CompPlayersInit because the expected countries are English texts,
  // and LT below must look them up in the same language.
  LangSetCurrentLanguage(0);
  CompPlayersInit();
  EXPECT_STREQ(comp_players[0].country, "England");
  EXPECT_STREQ(comp_players[2].country, "Columbia");
  EXPECT_STREQ(comp_players[7].country, "U.S.A.");
  EXPECT_STREQ(comp_players[18].country, "England");
  EXPECT_STREQ(comp_players[23].country, "Denmark");
  for (int i = 0; i < COMP_PLAYERS_NUM; i++)
    EXPECT_STREQ(comp_players[i].country, LT(CompPlayersCountryTextId(i))) << i;
  // 24 is one past the last opponent and yields text id 0.
  EXPECT_EQ(CompPlayersCountryTextId(24), 0);
}

}  // namespace
