// The colour picker with synthetic input: the bars' geometry, clicks and drags on
// the three bars to the bound colour (in its own units), Shift moving all three,
// setting and reading the colour, and the mended faults (an id above 127, a track
// of no length, a bound component that is not finite).
#include "mui/mui_colour.h"

#include <cmath>
#include <functional>

#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

class ColourTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  // 132 x 60 by the layout protocol: margin 4, so presses see a track from 104,
  // 100 long (the value under x is (x - 116) / 100); the bars are the thirds of
  // the height (red above y 120, blue from 140).
  int Picker(int x1 = 100, int x2 = 232) {
    int id = Box(x1, 100, x2, 160, CbA, MUI_TYPE_COLOUR);
    MuiSetArrowsState(id, 0, 0);
    return id;
  }
  void Drag(int x0, int y, std::initializer_list<int> xs) {
    Move(x0, y);
    Press();
    for (int x : xs) Move(x, y);
    Release();
  }
};

TEST_F(ColourTest, TheBarsOfTheBoardDesignersBox) {
  int id = Box(10, 10, 92, 45, CbA, MUI_TYPE_COLOUR);
  MuiSetArrowsState(id, 0, 0);
  MuiColourSetFloat(id, 0, 0.5f, 1, 0);
  // Knobs on the narrowed track: from 13 + margin 3, 76 - 24 - 6 = 46 long.
  const int tops[3] = {12, 22, 32}, knobs[3] = {16, 39, 62};
  for (int i = 0; i < 3; i++) {
    _MuiColourBar bar;
    MuiColourBarGeometry(id, i, &bar);
    EXPECT_EQ(std::vector<int>({bar.x, bar.y, bar.w, bar.h, bar.knob_x}),
              std::vector<int>({13, tops[i], 76, 10, knobs[i]}))
        << i;
  }
}

TEST_F(ColourTest, ClicksAndDragsOnTheBarsReachTheBoundColour) {
  int id = Picker();
  _MuiFloat3 col;
  struct {
    const char* name;
    std::function<void()> act;
    float r, g, b;  // in the variable's units, 0..255
  } cases[] = {
      {"right of the red knob", [this] { Click(200, 110); }, 102, 127.5f, 204},
      {"left of the green knob", [this] { Click(120, 130); }, 76.5f, 102, 204},
      {"right of the blue knob", [this] { Click(215, 150); }, 76.5f, 127.5f, 229.5f},
      {"the red knob to 0.6", [this] { Drag(146, 110, {176}); }, 153, 127.5f, 204},
      {"past the right edge keeps the last value inside", [this] { Drag(146, 110, {176, 400}); }, 153, 127.5f, 204},
      {"past the left edge", [this] { Drag(146, 110, {126, 0}); }, 25.5f, 127.5f, 204},
      {"the green knob by +0.2 with Shift", [this] {
         key_down[CME_KEY_SHIFT] = 2;
         Drag(166, 130, {186});
         key_down[CME_KEY_SHIFT] = 0;
       }, 127.5f, 178.5f, 255},
      {"the blue knob by -0.5 with Shift", [this] {
         key_down[CME_KEY_SHIFT] = 2;
         Drag(196, 150, {146});
         key_down[CME_KEY_SHIFT] = 0;
       }, 0, 0, 76.5f},
      {"pressed and released on the knob", [this] { Click(146, 110); }, 76.5f, 127.5f, 204},
  };
  for (const auto& c : cases) {
    col = {76.5f, 127.5f, 204};  // 0.3, 0.5, 0.8
    MuiColourRegisterFloat3VariableMult(id, &col, 255, 0);
    ASSERT_NEAR(mui_colour[id].rgb[0], 0.3f, 1e-6) << c.name;
    c.act();
    EXPECT_NEAR(col.r, c.r, 1e-3) << c.name;
    EXPECT_NEAR(col.g, c.g, 1e-3) << c.name;
    EXPECT_NEAR(col.b, c.b, 1e-3) << c.name;
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(static_cast<float>(mui_colour[id].bar[i].pos), mui_colour[id].rgb[i]);
  }
}

TEST_F(ColourTest, EachClickStepsATenthAndCallsBackWithZero) {
  int id = Picker();
  MuiColourSetFloat(id, 0.3f, 0, 0, 0);
  Move(200, 110);
  Callbacks();
  Press();
  Release();
  EXPECT_NEAR(mui_colour[id].rgb[0], 0.4f, 1e-6);
  Press();
  Release();
  EXPECT_NEAR(mui_colour[id].rgb[0], 0.5f, 1e-6);
  EXPECT_EQ(Callbacks(), (Seq{"A 0", "A 0"}));
  MuiColourSetFloat(id, 0.3f, 0, 0, 1);
  EXPECT_EQ(Callbacks(), (Seq{"A 0"}));
  // A disabled picker takes no press.
  MuiSetActiveState(id, 0);
  MuiColourHandleMousePress(id, 200, 110);
  EXPECT_NEAR(mui_colour[id].rgb[0], 0.3f, 1e-6);
}

TEST_F(ColourTest, APickerWithAnIdAbove127EndsItsDrag) {
  for (int i = 0; i < 150; i++) Box(0, 0, 5, 5);
  int id = Picker();
  ASSERT_EQ(id, 150);
  MuiColourSetFloat(id, 0.3f, 0.5f, 0.8f, 0);
  Move(146, 110);
  Callbacks();
  Press();
  Move(156, 110);
  Move(166, 110);
  Move(166, 112);  // no change: no call
  Release();
  EXPECT_EQ(Callbacks(), (Seq{"A 1", "A 1", "A 0"}));
  EXPECT_NEAR(mui_colour[id].rgb[0], 0.5f, 1e-6);
}

TEST_F(ColourTest, SettingAndReadingTheColour) {
  int id = Picker();
  EXPECT_EQ(mui_colour[id].rgb[0], 127.0f);  // until the first set or binding
  MuiColourSet(id, 255, 128, 0, 0);
  float r, g, b;
  MuiColourGetFloat(id, &r, &g, &b);
  EXPECT_FLOAT_EQ(r, 1.0f);
  EXPECT_NEAR(g, 0.502f, 1e-3);
  EXPECT_FLOAT_EQ(b, 0.0f);
  int ir, ig, ib;
  MuiColourGet(id, &ir, &ig, &ib);
  EXPECT_EQ(std::vector<int>({ir, ig, ib}), std::vector<int>({1, 0, 0}));

  MuiColourSetFloat(id, 1.2f, 0, 0, 0);
  EXPECT_TRUE(log_.HasText("invalid col R:1.200000 G:0.000000 B:0.000000 (ID: " + std::to_string(id) + ")"));
  EXPECT_FLOAT_EQ(mui_colour[id].rgb[0], 1.0f);

  // Bound, the values are in the variable's units and unchecked.
  _MuiFloat3 col = {0.2f, 0.4f, 0.6f};
  MuiColourRegisterFloat3Variable(id, &col);
  MuiColourSetFloat(id, 1.2f, 0, 0, 0);
  EXPECT_FLOAT_EQ(mui_colour[id].rgb[0], 1.2f);
  EXPECT_FLOAT_EQ(col.r, 1.2f);
  _MuiColourBar bar;
  MuiColourBarGeometry(id, 0, &bar);
  EXPECT_GT(bar.knob_x + mui_std_dim.knob_w, bar.x + bar.w);  // beyond the end of its track
  // A component that is no number or infinite is the bar's minimum, written back.
  col = {NAN, INFINITY, -INFINITY};
  MuiColourUpdateFromFloatVar(id, 0);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(mui_colour[id].rgb[i], 0.0f) << i;
    EXPECT_EQ(mui_colour[id].bar[i].pos, 0.0) << i;
    MuiColourBarGeometry(id, i, &bar);
    EXPECT_EQ(bar.knob_x, bar.x + mouse_box[id].margin[2]) << i;
  }
  EXPECT_EQ(col.r, 0.0f);
  EXPECT_EQ(col.g, 0.0f);
  EXPECT_EQ(col.b, 0.0f);

  // A scale and an offset: variable = component x mult + offset.
  col = {100, 150, 200};
  MuiColourRegisterFloat3VariableMult(id, &col, 200, 50);
  EXPECT_FLOAT_EQ(mui_colour[id].rgb[1], 0.5f);
  MuiColourGetFloat(id, &r, nullptr, nullptr);
  EXPECT_FLOAT_EQ(r, 100.0f);
  col.b = 250;
  MuiColourUpdateFromFloatVar(id, 0);
  EXPECT_FLOAT_EQ(mui_colour[id].rgb[2], 1.0f);
  mui_colour[id].rgb[0] = 0;
  MuiColourUpdateFloatVar(id);
  EXPECT_FLOAT_EQ(col.r, 50.0f);

  MuiColourRegisterFloat3VariableMult(id, nullptr, 1, 0);
  EXPECT_TRUE(log_.Has("MuiColourRegisterFloat3VariableMult", "Var not set"));
  int plain = Box(0, 0, 50, 20);
  MuiColourRegisterFloat3VariableMult(plain, &col, 0, 0);
  EXPECT_TRUE(log_.HasText("ID: " + std::to_string(plain) + " - Invalid type"));
  EXPECT_FLOAT_EQ(mui_colour[plain].mult, 0.00001f);
}

TEST_F(ColourTest, ATrackOfNoLengthNeverDividesByZero) {
  // 28 wide: margin 2, knob 24: no track; 20 wide: less than none. The knob
  // covers nearly the whole box; a drag back to its press point puts the knob's
  // centre at the track's start.
  for (int x2 : {128, 120}) {
    MuiRemoveAllBoxes();
    int id = Picker(100, x2);
    for (int x0 : {100, 106, x2 - 1})
      for (int x1 : {90, x0, 200}) {
        MuiColourSetFloat(id, 0.3f, 0.5f, 0.8f, 0);
        Move(x0, 110);
        Press();
        Move(x1, 110);
        for (float c : mui_colour[id].rgb)
          EXPECT_TRUE(c >= 0.0f && c <= 1.0f) << x2 << ": " << x0 << " to " << x1 << ": " << c;
        Release();
      }
  }
}

}  // namespace
