// The range slider with synthetic input: setting and widening the interval, the
// reported ends, the texts, drags of the handles and the middle and the keys to
// the two bound floats, the drawn pieces, and the mended faults (an id above 127,
// a track of no length, values and limits that are not finite).
#include "mui/mui_range.h"

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

class RangeTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  // 122 wide: margin 3, handles 8, so the value under x is (x - 111) / 100 and
  // the bar's edges are 92 lo + 103 and 92 hi + 127.
  int Range(int x1 = 100, int x2 = 222) {
    int id = Box(x1, 100, x2, 120, CbA);
    MuiRangeSetLimits(id, 0, 1, 0.1f);
    return id;
  }
  void Drag(int x0, int x1) {
    Move(x0, 110);
    Press();
    Move(x1, 110);
    Release();
  }
  static std::pair<float, float> Reported(int id) {
    float lo = -1, hi = -1;
    MuiRangeGetRange(id, &lo, &hi);
    return {lo, hi};
  }
};

TEST_F(RangeTest, TheIntervalIsHeldInsideTheLimitsAndWidened) {
  int id = Range();
  EXPECT_EQ(mouse_box[id].type, MUI_TYPE_RANGE);
  EXPECT_EQ(mouse_box[id].left_arrow, MUI_ARROW_NONE);
  struct {
    float a, b, lo, hi, reported_lo, reported_hi;
  } cases[] = {
      {0.5f, 0.52f, 0.46f, 0.56f, 0.51f, 0.51f},  // collapsed: the middle
      {0.0f, 0.02f, 0.0f, 0.1f, 0.0f, 0.0f},      // collapsed at the lower limit
      {0.95f, 1.0f, 0.9f, 1.0f, 1.0f, 1.0f},      // and at the upper one
      {0.2f, 0.8f, 0.2f, 0.8f, 0.2f, 0.8f},
      {-1.0f, 2.0f, 0.0f, 1.0f, 0.0f, 1.0f},
      {0.8f, 0.3f, 0.25f, 0.35f, 0.3f, 0.3f},  // a > b: hi is b, then widened
      // A value that is no number or infinite is the lower limit.
      {NAN, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f},
      {-INFINITY, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f},
      {0.2f, INFINITY, 0.0f, 0.1f, 0.0f, 0.0f},
      {NAN, NAN, 0.0f, 0.1f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    MuiRangeSetRange(id, c.a, c.b, 0, 0);
    EXPECT_NEAR(mui_range[id].lo, c.lo, 1e-6) << c.a << ".." << c.b;
    EXPECT_NEAR(mui_range[id].hi, c.hi, 1e-6) << c.a << ".." << c.b;
    auto [lo, hi] = Reported(id);
    EXPECT_NEAR(lo, c.reported_lo, 1e-6) << c.a << ".." << c.b;
    EXPECT_NEAR(hi, c.reported_hi, 1e-6) << c.a << ".." << c.b;
  }
  // An unchanged interval only notifies.
  MuiRangeSetRange(id, 0.2f, 0.8f, 0, 0);
  TakeEvents();
  MuiRangeSetRange(id, 0.2f, 0.8f, 0, 1);
  EXPECT_EQ(Callbacks(), (Seq{"A 0"}));

  // Refused: a width not below the span, limits that are not finite.
  for (auto [min, max, width] : {std::tuple{0.0f, 1.0f, 1.0f}, {-INFINITY, 1.0f, 0.1f}, {0.0f, INFINITY, 0.1f}}) {
    const int logged = log_.Count("Bad parameters");
    MuiRangeSetLimits(id, min, max, width);
    EXPECT_EQ(log_.Count("Bad parameters"), logged + 1) << min << ".." << max;
    EXPECT_EQ(mui_range[id].limit_min, 0.0f);
    EXPECT_EQ(mui_range[id].limit_max, 1.0f);
    EXPECT_FLOAT_EQ(mui_range[id].min_width, 0.1f);
  }
  MuiRangeSetLimits(id, 0, 2, 0);
  EXPECT_FLOAT_EQ(mui_range[id].min_width, 0.2f);
  int plain = Box(0, 0, 50, 20);
  MuiRangeSetRange(plain, 0, 1, 0, 0);
  EXPECT_TRUE(log_.Has("MuiRangeSetRange", "Not a range [" + std::to_string(plain) + "]"));
  float lo = 7;
  MuiRangeGetRange(id, &lo, nullptr);
  EXPECT_EQ(lo, 7);
}

TEST_F(RangeTest, TheTextShowsOneValueWhenCollapsed) {
  int id = Range();
  MuiRangeSetAutoText(id, 1, 1, 0);
  MuiRangeSetRange(id, 0.5f, 0.52f, 0, 0);
  EXPECT_STREQ(MuiGetText(id), "[0.5]");
  MuiRangeSetAutoText(id, 1, 2, 0);
  MuiRangeSetRange(id, 0.2f, 0.8f, 0, 0);
  EXPECT_STREQ(MuiGetText(id), "[0.20,0.80]");
  MuiDoSetText(id, 0, "Span");
  MuiRangeSetAutoText(id, 1, 3, 1);
  EXPECT_STREQ(MuiGetText(id), "Span [0.200,0.800]");
  MuiRangeSetAutoText(id, 1, 0, 0);
  EXPECT_TRUE(log_.Has("MuiRangeSetAutoText", "Decimal places=0 not supported"));
  EXPECT_STREQ(MuiGetText(id), "[0.2,0.8]");
}

TEST_F(RangeTest, DragsAndKeysReachTheBoundFloats) {
  int id = Range();
  float a = 0, b = 0;  // in tenths: bound with the multiplier 0.1
  struct {
    const char* name;
    std::function<void()> act;
    float a, b;
  } cases[] = {
      {"the middle by +20", [this] { Drag(160, 180); }, 4, 10},
      {"the middle past the end keeps the width", [this] { Drag(160, 250); }, 4, 10},
      {"the middle past the start", [this] { Drag(160, 0); }, 0, 6},
      {"the left handle", [this] { Drag(125, 141); }, 3.8f, 8},
      {"the left handle past the right one", [this] { Drag(125, 215); }, 10, 10},
      {"the right handle", [this] { Drag(195, 150); }, 2, 3.1f},
      {"a press in the track", [this] { Drag(110, 150); }, 2, 8},
      {"right", [this] { Key(CME_KEY_RIGHT); }, 2.1f, 8.1f},
      {"control left moves the left end", [this] {
         key_down[CME_KEY_CONTROL] = 2;
         Key(CME_KEY_LEFT);
         key_down[CME_KEY_CONTROL] = 0;
       }, 1.9f, 8},
      {"shift right moves the right end", [this] {
         key_down[CME_KEY_SHIFT] = 2;
         Key(CME_KEY_RIGHT);
         key_down[CME_KEY_SHIFT] = 0;
       }, 2, 8.1f},
      {"up collapses around 0", [this] { Key(CME_KEY_UP); }, 0, 0},
      {"page up does nothing", [this] { Key(CME_KEY_PRIOR); }, 2, 8},
  };
  for (const auto& c : cases) {
    a = 2;
    b = 8;
    MuiRangeRegisterTwoFloatVariables(id, &a, &b, 0.1f, 0);
    ASSERT_NEAR(mui_range[id].lo, 0.2f, 1e-6) << c.name;
    Move(160, 110);  // the highlight
    c.act();
    EXPECT_NEAR(a, c.a, 1e-4) << c.name;
    EXPECT_NEAR(b, c.b, 1e-4) << c.name;
  }
  // Bound floats that hold no number go to the lower limit and are written back.
  a = NAN;
  b = INFINITY;
  MuiRangeRegisterTwoFloatVariables(id, &a, &b, 0.1f, 0);
  EXPECT_EQ(Reported(id), std::make_pair(0.0f, 0.0f));
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  MuiRangeSetRange(id, 0.1f, 0.3f, 0, 0);
  Key(CME_KEY_DOWN);
  EXPECT_NEAR(mui_range[id].lo, 0.4f, 1e-6);
  EXPECT_NEAR(mui_range[id].hi, 0.6f, 1e-6);
}

TEST_F(RangeTest, TheBarIsDrawnFromTheKnobTextureAndTheArrows) {
  int id = Range();
  MuiRangeSetRange(id, 0.2f, 0.8f, 0, 0);
  int x_lo = 0, x_hi = 0;
  MuiRangeBarEdges(id, &x_lo, &x_hi);
  EXPECT_EQ(x_lo, 121);
  EXPECT_EQ(x_hi, 200);
  struct {
    int x, place;
  } places[] = {{99, -3}, {222, 3}, {120, -2}, {121, -1}, {128, -1}, {129, 0},
                {191, 0}, {192, 1},  {199, 1},  {200, 2}};
  for (const auto& p : places) EXPECT_EQ(MuiRangePlaceAt(id, p.x), p.place) << p.x;

  _MuiRangeDrawPart parts[5];
  ASSERT_EQ(MuiRangeDrawParts(id, parts), 5);
  const _MuiRangeDrawPart expected[5] = {
      {MUI_STD_SCROLLBAR_BUTTON, 129, 104, 63, 12, 0.25f, 0.75f}, {MUI_STD_SCROLLBAR_BUTTON, 121, 104, 8, 12, 0, 0.25f},
      {MUI_STD_SCROLLBAR_BUTTON, 192, 104, 8, 12, 0.75f, 1},      {MUI_STD_LEFT_ARROW, 123, 106, 4, 8, 0, 1},
      {MUI_STD_RIGHT_ARROW, 194, 106, 4, 8, 0, 1},
  };
  for (int i = 0; i < 5; i++) {
    const _MuiRangeDrawPart &p = parts[i], &e = expected[i];
    EXPECT_EQ(std::vector<int>({p.tex, p.x, p.y, p.w, p.h}), std::vector<int>({e.tex, e.x, e.y, e.w, e.h})) << i;
    EXPECT_FLOAT_EQ(p.u0, e.u0) << i;
    EXPECT_FLOAT_EQ(p.u1, e.u1) << i;
  }
  // Limits of no span: the bar has its smallest width at the start.
  MuiRangeSetLimits(id, 0.5f, 0.5f, -1);
  MuiRangeBarEdges(id, &x_lo, &x_hi);
  EXPECT_EQ(x_lo, 103);
  EXPECT_EQ(x_hi, 127);
}

TEST_F(RangeTest, ADragCallsBackWithOneAndWithZeroWhenItEnds) {
  for (int i = 0; i < 200; i++) Box(0, 0, 5, 5);
  int id = Range();
  ASSERT_EQ(id, 200);
  MuiRangeSetRange(id, 0.2f, 0.8f, 0, 0);
  Move(160, 110);
  Callbacks();
  Press();
  Move(170, 110);
  Release();
  EXPECT_EQ(Callbacks(), (Seq{"A 1", "A 1", "A 0"}));
  EXPECT_NEAR(mui_range[id].lo, 0.3f, 1e-6);
}

TEST_F(RangeTest, ATrackOfNoLengthNeverDividesByZero) {
  // 18 wide: margin 1, handles 8: no track; 16 wide: less than none. Presses on
  // the left handle, the middle and the right handle, each moved to 101 (the
  // handle-adjusted 109 is the track's start), 109 and 140.
  for (int x2 : {118, 116}) {
    MuiRemoveAllBoxes();
    int id = Range(100, x2);
    for (int x0 : {101, 108, x2 - 4})
      for (int x1 : {101, 109, 140}) {
        MuiRangeSetRange(id, 0.25f, 0.75f, 0, 0);
        const int place = MuiRangePlaceAt(id, x0);
        Move(x0, 110);
        Press();
        Move(x1, 110);
        const _MuiRange& r = mui_range[id];
        EXPECT_TRUE(r.lo >= 0.0f && r.hi <= 1.0f && r.hi - r.lo >= 0.1f - 1e-6f)
            << x2 << ": " << x0 << " to " << x1 << ": " << r.lo << ".." << r.hi;
        // With no track the middle has nowhere to go.
        if (place == MUI_RANGE_MIDDLE) {
          EXPECT_EQ(r.lo, 0.25f) << x2 << ": " << x1;
          EXPECT_EQ(r.hi, 0.75f) << x2 << ": " << x1;
        }
        Release();
      }
  }
}

}  // namespace
