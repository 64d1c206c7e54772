/*
 * Checks the general helpers: random draws, powers of two, stepped movement, text and date
 * handling, and a value that wanders between random targets. Randomness and time are made
 * predictable by installing callbacks, a scripted generator and a fake frame clock, which the
 * fixtures remove again after each test. A test queues the raw numbers to be drawn, in the order
 * the code under test asks for them, so an added or dropped draw in that code shifts the values
 * that follow. Errors are checked through LogCapture.
 */
#include "core/com_misc_utils.h"

#include "tests/core/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A scripted generator: hands out the queued values in turn, then repeats the last.
std::vector<int> queued;
size_t queued_at = 0;
int Scripted() {
  // With nothing queued there is no last value to repeat, and size() - 1 would wrap around.
  if (queued.empty()) return 0;
  int v = queued[queued_at < queued.size() ? queued_at : queued.size() - 1];
  queued_at++;
  return v;
}

class ComMiscRandom : public testing::Test {
 protected:
  // Starts a fresh script each time: values left from an earlier call are dropped and reading
  // begins at the first entry.
  void Script(std::vector<int> values) {
    queued = std::move(values);
    queued_at = 0;
    ComMiscSetRandomGenerator(Scripted);
  }
  void TearDown() override { ComMiscSetRandomGenerator(nullptr); }
};

TEST_F(ComMiscRandom, FloatStepsBySizeOfLimit) {
  LogCapture log;
  // The limit's size picks the step: 0.000001 for 0.005, ten times more for each larger row up to
  // 0.01 for 50, then 1 for 500. The draw is taken modulo the number of steps in the limit, so
  // 1234 mod 500 gives 234, and 5000 mod 5000 gives 0. A negative limit is used by its magnitude.
  struct Case {
    float limit;
    int drawn;
    float expected;
  } cases[] = {{0.005f, 1234, 0.001234f}, {0.05f, 1234, 0.01234f}, {0.5f, 1234, 0.1234f},
               {5.0f, 1234, 1.234f},      {50.0f, 1234, 12.34f},   {500.0f, 1234, 234.0f},
               {-5.0f, 1234, 1.234f},     {0.005f, 4999, 0.004999f}, {0.005f, 5000, 0.0f}};
  for (const Case& c : cases) {
    Script({c.drawn});
    float r = ComMiscRandFloat(c.limit, 0);
    EXPECT_NEAR(r, c.expected, std::fabs(c.expected) * 1e-5f + 1e-9f) << c.limit << " " << c.drawn;
    EXPECT_LT(r, std::fabs(c.limit));
  }
  Script({777});
  // The limit is half of the finest step, so it holds no whole step and a modulo by that count
  // would divide by zero.
  EXPECT_EQ(ComMiscRandFloat(0.0000005f, 0), 0.0f);  // k is 0
  Script({1000, 2});                                 // a further even value negates
  EXPECT_FLOAT_EQ(ComMiscRandFloat(5.0f, 1), -1.0f);
  Script({1000, 3});
  EXPECT_FLOAT_EQ(ComMiscRandFloat(5.0f, 1), 1.0f);
  EXPECT_TRUE(log.Empty()) << log.Text();  // 0 and every value below the limit are in range
  Script({-1234});                         // a generator outside its range
  // The bad value is logged but still returned.
  EXPECT_FLOAT_EQ(ComMiscRandFloat(5.0f, 0), -1.234f);
  EXPECT_TRUE(log.Has("ComMiscRandFloat", "Function not working properly"));
}

TEST_F(ComMiscRandom, ChancesAndRanges) {
  Script({0, 1, 2, 3});
  EXPECT_EQ(ComMiscRandChance(0), 0);
  EXPECT_EQ(ComMiscRandChance(-3), 0);
  // The draw is taken modulo n + 1, and a remainder of 0 means no. For n = 1 an even draw is a no
  // and an odd one a yes.
  Script({4});
  EXPECT_EQ(ComMiscRandChance(1), 0);  // 4 mod 2 is 0
  Script({5});
  EXPECT_EQ(ComMiscRandChance(1), 1);
  Script({9});
  EXPECT_EQ(ComMiscRandChance(2), 0);  // 9 mod 3
  // Here a remainder of 0 means yes: 7 mod 1 and 7 mod 7 are both 0, while 8 mod 7 is 1. The
  // single queued 7 serves both calls.
  Script({7});
  EXPECT_EQ(ComMiscRand1InN(1), 1);
  EXPECT_EQ(ComMiscRand1InN(7), 1);
  Script({8});
  EXPECT_EQ(ComMiscRand1InN(7), 0);
  Script({3});
  EXPECT_EQ(ComMiscRandSign(), 1);
  Script({4});
  EXPECT_EQ(ComMiscRandSign(), -1);

  Script({13});
  EXPECT_EQ(ComMiscRandRangeInt(10, 15, 0), 13);  // 10 + 13 mod 5
  Script({14});
  EXPECT_EQ(ComMiscRandRangeInt(10, 15, 0), 14);
  Script({15});
  EXPECT_EQ(ComMiscRandRangeInt(10, 15, 0), 10);  // max itself never comes
  // An empty or reversed range gives its first limit.
  EXPECT_EQ(ComMiscRandRangeInt(7, 7, 0), 7);
  EXPECT_EQ(ComMiscRandRangeInt(9, 3, 0), 9);
  // The coin works the other way round from ComMiscRandFloat, where an even value negates. Here 10
  // + 1 mod 5 is 11, and the odd 3 makes it -11.
  Script({1, 3});  // range draw, then an odd coin (chance 1 true) negates
  EXPECT_EQ(ComMiscRandRangeInt(10, 15, 1), -11);
  Script({6});
  EXPECT_EQ(ComMiscRandRangeULong(100, 104), 102UL);
  EXPECT_EQ(ComMiscRandRangeULong(5, 5), 5UL);
  // The span of 1 is drawn in steps of 0.001, so 250 adds 0.25 to the minimum.
  Script({250});
  EXPECT_FLOAT_EQ(ComMiscRandRangeFloat(1.0f, 2.0f, 0), 1.25f);
  EXPECT_FLOAT_EQ(ComMiscRandRangeFloat(3.0f, 2.0f, 0), 3.0f);
}

TEST(ComMiscRandomReal, ChanceOfOneIsAFairCoin) {
  srand(12345);
  int yes = 0;
  for (int i = 0; i < 10000; i++) yes += ComMiscRandChance(1);
  // For 10000 fair tosses the standard deviation is 50, so these bounds leave six deviations on
  // either side of 5000.
  EXPECT_GT(yes, 4700);
  EXPECT_LT(yes, 5300);
  for (int i = 0; i < 1000; i++) {
    float r = ComMiscRandFloat(0.005f, 0);
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 0.005f);
    // Each result must be a whole number of 0.000001 steps; the tolerance covers float rounding.
    float steps = r / 0.000001f;
    ASSERT_NEAR(steps, std::round(steps), 0.01f);
  }
}

TEST(ComMiscPowerOf2, Table) {
  // The halfway point goes up: 96 lies midway between 64 and 128 and gives 128, while 95 gives 64.
  // Above 0x80000000 the next power does not fit in 32 bits, and the result is 0.
  struct Case {
    unsigned int in, out;
  } cases[] = {{0, 2},      {1, 2},       {2, 4},        {5, 4},        {6, 8},         {11, 8},
               {12, 16},    {95, 64},     {96, 128},     {100, 128},    {767, 512},     {768, 1024},
               {8192, 8192}, {12287, 8192}, {12288, 16384}, {16384, 16384}, {20000, 32768}, {0x80000000u, 0x80000000u},
               {0x80000001u, 0}, {0xFFFFFFFFu, 0}};
  for (const Case& c : cases) EXPECT_EQ(ComMiscGetClosestPowerOf2(c.in), c.out) << c.in;
}

TEST(ComMiscMove, VectorsArriveAndStep) {
  // The largest distance is 4 on x, so a speed of 1 covers a quarter of the way on every axis and
  // y moves 0.5. The speed is therefore not the length of the step.
  _Vector3d p = {0, 0, 0}, t = {4, 2, 0};
  EXPECT_EQ(ComMiscMoveVectorAtSpeed(&p, &t, 1.0f), 0);
  EXPECT_FLOAT_EQ(p.x, 1.0f);  // the largest axis moves by the step
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  // The step of 10 exceeds the 3 left on x, so the point is put on the target instead of past it.
  EXPECT_EQ(ComMiscMoveVectorAtSpeed(&p, &t, 10.0f), 1);
  EXPECT_FLOAT_EQ(p.x, 4.0f);
  EXPECT_EQ(ComMiscMoveVectorAtSpeed(&p, &t, 1.0f), 1);  // already there

  _Vector3d q = {0, 0, 0};
  // A step of 3.9 out of 4 covers 0.975 of the way, which is within the tolerance 0.05 of the
  // whole and counts as arrived. The step of 2 below covers just half.
  EXPECT_EQ(ComMiscMoveVectorAtSpeed2(&q, &t, 3.9f, 0.05f), 1);  // f = 0.975
  _Vector3d r = {0, 0, 0};
  EXPECT_EQ(ComMiscMoveVectorAtSpeed2(&r, &t, 2.0f, 0.05f), 0);

  _Vector2d a = {0, 0}, b = {0, -3};
  EXPECT_EQ(ComMiscMoveVectorAtSpeed2D(&a, &b, 1.0f), 0);
  EXPECT_FLOAT_EQ(a.y, -1.0f);
  EXPECT_EQ(ComMiscMoveVectorAtSpeed2D(&a, &b, 2.0f), 1);
  EXPECT_FLOAT_EQ(a.y, -3.0f);
}

TEST(ComMiscMove, ScalarsAndRanges) {
  float v = 5;
  ComMiscKeepInRangeFloat(&v, 0, 3);
  EXPECT_EQ(v, 3);
  ComMiscKeepInRangeFloat(&v, 4, 9);
  EXPECT_EQ(v, 4);
  ComMiscKeepInRangeFloat(nullptr, 0, 1);

  float x = 0;
  EXPECT_EQ(ComMiscChangeVariableAtSpeedToDesiredAmount(&x, 1.0f, 0.4f), 0);
  EXPECT_FLOAT_EQ(x, 0.4f);
  EXPECT_EQ(ComMiscChangeVariableAtSpeedToDesiredAmount(&x, 1.0f, 0.4f), 0);
  // The third step would go from 0.8 to 1.2, so the value is set to the target exactly.
  EXPECT_EQ(ComMiscChangeVariableAtSpeedToDesiredAmount(&x, 1.0f, 0.4f), 1);  // lands, not past
  EXPECT_EQ(x, 1.0f);
  // The speed is given as a positive amount in both directions; the target decides the sign.
  EXPECT_EQ(ComMiscChangeVariableAtSpeedToDesiredAmount(&x, -1.0f, 5.0f), 1);
  EXPECT_EQ(x, -1.0f);
  // Null is reported as arrived, so a caller that waits for arrival does not wait forever.
  EXPECT_EQ(ComMiscChangeVariableAtSpeedToDesiredAmount(nullptr, 1.0f, 1.0f), 1);
}

TEST(ComMiscLines, Sides) {
  _Vector2d a = {0, 0}, b = {1, 0}, up = {0.5f, 1}, down = {0.5f, -1};
  EXPECT_LT(ComMiscGetSideOfLinePointIsOn2D(&up, &a, &b) * ComMiscGetSideOfLinePointIsOn2D(&down, &a, &b), 0);
  EXPECT_FLOAT_EQ(ComMiscGetSideOfLinePointIsOn2D(&up, &a, &b), -1.0f);
  // The XZ variant puts z in the place of y and ignores the height, here 7 against 0.
  _Vector3d a3 = {0, 7, 0}, b3 = {1, 7, 0}, up3 = {0.5f, 0, 1};
  EXPECT_FLOAT_EQ(ComMiscGetSideOfLinePointIsOn2DXZ(&up3, &a3, &b3), -1.0f);
  // The dividing line here passes through a at right angles to a-b, so the sign tells whether a
  // point lies behind a or ahead of it toward b.
  _Vector2d behind = {-2, 5}, ahead = {3, 5};
  EXPECT_LT(ComMiscGetSideOfLinePointIsOn2DPerp(&behind, &a, &b), 0);
  EXPECT_GT(ComMiscGetSideOfLinePointIsOn2DPerp(&ahead, &a, &b), 0);
  _Vector3d ahead3 = {3, 0, 5};
  EXPECT_FLOAT_EQ(ComMiscGetSideOfLinePointIsOn2DPerpXZ(&ahead3, &a3, &b3), 3.0f);
}

TEST(ComMiscThrob, StartsAtZeroAndPeaksAtPi) {
  float phase = 0;
  EXPECT_NEAR(ComMiscThrobEffect(&phase, 0.0f), 0.0f, 1e-6f);
  // The phase advances by twice the amount passed in: pi / 2 takes it from 0 to pi, where the
  // effect peaks.
  EXPECT_NEAR(ComMiscThrobEffect(&phase, COM_MATH_PI / 2), 1.0f, 1e-6f);
  EXPECT_NEAR(phase, COM_MATH_PI, 1e-6f);
  // 3.9 pi plus twice 0.1 pi is 4.1 pi, which has to wrap to 0.1 pi so that the phase does not
  // grow without end.
  phase = 3.9f * COM_MATH_PI;
  ComMiscThrobEffect(&phase, 0.1f * COM_MATH_PI);
  EXPECT_NEAR(phase, 0.1f * COM_MATH_PI, 1e-5f);
  EXPECT_EQ(ComMiscThrobEffect(nullptr, 1.0f), 0.0f);
}

TEST(ComMiscText, StrIStrAndPictureNames) {
  const char* text = "The Quick Brown";
  EXPECT_EQ(ComMiscStrIStr(text, "quick"), text + 4);
  EXPECT_EQ(ComMiscStrIStr(text, "BROWN"), text + 10);
  EXPECT_EQ(ComMiscStrIStr(text, "fox"), nullptr);
  // Unlike strstr, an empty search text is not found.
  EXPECT_EQ(ComMiscStrIStr(text, ""), nullptr);
  EXPECT_EQ(ComMiscStrIStr(static_cast<const char*>(nullptr), "a"), nullptr);

  // The text after the last dot must match a whole extension in any case, so "jpgx" and "bm" fail.
  // A name is needed before the dot, which rules out ".bmp".
  struct Case {
    const char* name;
    char picture;
  } cases[] = {{"a.JPEG", 1}, {"x.jpg", 1},  {"face.Tga", 1}, {"b.bmp", 1},   {"pic.gif", 0},
               {".bmp", 0},   {"a.bm", 0},   {"bmp", 0},      {"a.b.jpgx", 0}, {"my.photo.jpg", 1}};
  for (const Case& c : cases) EXPECT_EQ(ComMiscIsFilenamePicture(c.name), c.picture) << c.name;
  EXPECT_EQ(ComMiscIsFilenamePicture(nullptr), 0);
}

TEST(ComMiscDates, PreviousDayFollowsTheCalendar) {
  // The first of March tests the leap year rule: 2000 is divisible by 400 and has a 29 February,
  // while 2100 is divisible by 100 but not 400 and has none.
  struct Case {
    int y, m, d, py, pm, pd;
  } cases[] = {{2010, 1, 1, 2009, 12, 31}, {2010, 3, 15, 2010, 3, 14}, {2100, 3, 1, 2100, 2, 28},
               {2000, 3, 1, 2000, 2, 29},  {2024, 3, 1, 2024, 2, 29},  {2023, 3, 1, 2023, 2, 28},
               {2010, 2, 1, 2010, 1, 31},  {2010, 5, 1, 2010, 4, 30},  {2010, 12, 1, 2010, 11, 30},
               {2010, 9, 1, 2010, 8, 31},  {2010, 7, 1, 2010, 6, 30}};
  for (const Case& c : cases) {
    int y = c.y, m = c.m, d = c.d;
    ComMiscGetPreviousDay(&y, &m, &d);
    EXPECT_EQ(y, c.py) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(m, c.pm) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d, c.pd) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(ComMiscDates, InvalidDateIsReportedAndKept) {
  LogCapture log;
  int y = 2010, m = 13, d = 1;
  ComMiscGetPreviousDay(&y, &m, &d);
  // An invalid date is left as it was, so the caller has to look at the log to learn of it.
  EXPECT_EQ(m, 13);
  EXPECT_EQ(d, 1);
  EXPECT_TRUE(log.Has("ComMiscGetPreviousDay", "Invalid date 2010:13:01"));
  ComMiscGetPreviousDay(nullptr, &m, &d);

  int year = 0, month = 0, day = 0, hour = -1;
  ComMiscGetTodaysDate(&year, &month, &day);
  EXPECT_GE(year, 2024);
  EXPECT_GE(month, 1);
  EXPECT_LE(month, 12);
  // Each output is optional: here the hour is filled in while the other two are null.
  ComMiscGetCurrentTime(&hour, nullptr, nullptr);
  EXPECT_GE(hour, 0);
  EXPECT_LT(hour, 24);
}

// The frame clock seen by the wandering value.
uint32_t clock_now = 1000;
// Set apart from clock_now: moving the clock forward does not change how far a tick travels, which
// stays speed * 0.1.
float clock_per_second = 0.1f;
uint32_t Now() { return clock_now; }
float PerSecond() { return clock_per_second; }

class ComMiscWander : public ComMiscRandom {
 protected:
  void SetUp() override { ComMiscSetFrameClock(Now, PerSecond); }
  void TearDown() override {
    ComMiscSetFrameClock(nullptr, nullptr);
    // This override hides the parent's teardown, so it has to be called to remove the generator as
    // well.
    ComMiscRandom::TearDown();
  }
};

TEST_F(ComMiscWander, NextTargetExactlyTheWaitAfterTravelEnds) {
  _ComMiscChangeVarFloat var = {};
  Script({0});  // every draw 0: targets at the minimum, speed at its minimum
  // The start value must differ from the target 1.0, or there would be no travel to time.
  var.value = 5.0f;
  ComMiscSetupChangeVarFloat(300, 300, 1.0f, 9.0f, 0, 0, 0, 10.0f, 20.0f, 0, &var);
  clock_now = 1000;
  ComMiscChangeVarFloatTick(&var);  // draws the change time: 1300
  EXPECT_EQ(var.next_change_time, 1300u);
  clock_now = 1299;
  ComMiscChangeVarFloatTick(&var);
  EXPECT_EQ(var.moving, 0);
  clock_now = 1300;
  // The change is due at exactly 1300, not one millisecond later. This tick picks the target and
  // speed; the value still stands at 5 and moves from the next tick on.
  ComMiscChangeVarFloatTick(&var);
  ASSERT_EQ(var.moving, 1);
  EXPECT_FLOAT_EQ(var.target, 1.0f);
  EXPECT_FLOAT_EQ(var.speed, 10.0f);
  // Each tick moves speed * seconds = 1 unit toward the target.
  clock_now = 1316;
  EXPECT_FLOAT_EQ(ComMiscChangeVarFloatTick(&var), 4.0f);
  clock_now = 1332;
  ComMiscChangeVarFloatTick(&var);
  clock_now = 1348;
  ComMiscChangeVarFloatTick(&var);
  clock_now = 1364;
  // Four ticks take the value from 5 to 1. Arrival is at 1364, so the next change falls at 1364 +
  // 300 = 1664, counted from the end of the travel and not from its start.
  EXPECT_FLOAT_EQ(ComMiscChangeVarFloatTick(&var), 1.0f);
  EXPECT_EQ(var.moving, 0);
  EXPECT_EQ(var.next_change_time, 1664u);  // 300 ms after the travel ended
  clock_now = 1663;
  ComMiscChangeVarFloatTick(&var);
  EXPECT_EQ(var.moving, 0);
  clock_now = 1664;
  ComMiscChangeVarFloatTick(&var);
  EXPECT_EQ(var.moving, 1);
}

TEST_F(ComMiscWander, AngleTakesTheShortWayAndReportsBadSetups) {
  LogCapture log;
  _ComMiscChangeVarFloat var = {};
  var.value = 0.1f;
  // Equal waits draw nothing. Step 0.9 (resolution 0.0001): draw 5000 gives 0.5,
  // a further odd value keeps the sign: target 0.6. Then the speed draw.
  Script({5000, 1, 0});
  // Both waits are 0, so the first tick already picks a target.
  ComMiscSetupChangeVarFloat(0, 0, 0.0f, COM_MATH_TWO_PI, 0, 1.0f, 0.9f, 1.0f, 2.0f, 0, &var);
  ComMiscChangeVarFloatTick(&var);
  EXPECT_EQ(var.moving, 1);
  EXPECT_NEAR(var.target, 0.6f, 1e-5f);

  // A target across 0: 0.1 - 0.5 wraps to 2*pi - 0.4; the value jumps a turn up.
  _ComMiscChangeVarFloat wrap = {};
  wrap.value = 0.1f;
  Script({5000, 2, 0});
  ComMiscSetupChangeVarFloat(0, 0, 0.0f, COM_MATH_TWO_PI, 0, 1.0f, 0.9f, 1.0f, 2.0f, 0, &wrap);
  ComMiscChangeVarFloatTick(&wrap);
  EXPECT_NEAR(wrap.target, COM_MATH_TWO_PI - 0.4f, 1e-5f);
  // With the value raised by a turn, the way down to 2*pi - 0.4 is 0.5, as drawn. From 0.1 the
  // same target would lie almost a full turn away.
  EXPECT_NEAR(wrap.value, 0.1f + COM_MATH_TWO_PI, 1e-5f);

  _ComMiscChangeVarFloat bad = {};
  ComMiscSetupChangeVarFloat(0, 0, 0, 1, 1, 1.0f, 0, 1, 1, 0, &bad);
  EXPECT_TRUE(log.Has("ComMiscSetupChangeVarFloat", "Sign and angle specified"));
  // The step of 0.5 comes with a sixth argument of 0, and that combination is refused.
  ComMiscSetupChangeVarFloat(0, 0, 0, 1, 0, 0, 0.5f, 1, 1, 0, &bad);
  EXPECT_TRUE(log.Has("ComMiscSetupChangeVarFloat", "Parameter Error"));
  // A zeroed record that never went through the setup gives 0 and a message instead of a tick.
  _ComMiscChangeVarFloat never = {};
  EXPECT_EQ(ComMiscChangeVarFloatTick(&never), 0.0f);
  EXPECT_TRUE(log.Has("ComMiscChangeVarFloatTick", "Var not setup"));
  EXPECT_EQ(ComMiscChangeVarFloatTick(nullptr), 0.0f);
}

TEST(ComMiscStubs, ReportAndGiveEmptyResults) {
  LogCapture log;
  // Starts with other text, so the check below proves that the call wrote its notice.
  char out[32] = "x";
  ComMiscShowBinary(5, 8, out);
  EXPECT_STREQ(out, "Not Supported");
  EXPECT_TRUE(log.Has("ComMiscShowBinary", "Not supported on MAC"));
  wchar_t wide[8];
  EXPECT_EQ(ComUnicodeConvertAnsiStrToUnicode("abc", wide, 8), 0);
  EXPECT_EQ(ComUnicodeConvertAnsiStrToUnicode("abc", nullptr, 8), 0);  // a null argument: no report
  // Two calls were made but one report is expected, since a null argument returns before the
  // message is logged.
  EXPECT_EQ(log.Count("( ComUnicodeConvertAnsiStrToUnicode )    Not implemented yet"), 1);
  // The result is an empty string and not null, so callers can read it without a check.
  EXPECT_STREQ(ComUnicodeConvertUnicodeStringToAscii(L"abc"), "");
  EXPECT_EQ(ComUnicodeConvertAsciiStringToUnicode("abc")[0], L'\0');
  EXPECT_EQ(ComUnicodeConvertUnicodeStringToAscii2(nullptr), nullptr);
  EXPECT_EQ(log.Count("ComUnicodeConvertUnicodeStringToAscii2"), 0);
}

}  // namespace
