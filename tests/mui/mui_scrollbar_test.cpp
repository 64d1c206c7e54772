// The sliders with synthetic pointer and key input: geometry, clicks, arrows,
// drags and keys to the bound variables, the press repeat, the set-up forms, the
// value text, and the mended faults (a slider with an id above 127, a track of
// no length, a float binding that holds no number, a step that is not finite,
// the vertical slider's -1).
#include "mui/mui_scrollbar.h"

#include <cmath>
#include <functional>

#include "mui/mui_bitmap.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

class SliderTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  // A horizontal slider by the layout protocol, 0..100, page 10, arrow 1.
  int Slider(int x1, int y1, int x2, int y2, bool arrows = true) {
    int id = Box(x1, y1, x2, y2, CbA, MUI_TYPE_SCROLLBAR);
    MuiScrollbarSetValues(id, 0, 100, 10, 1);
    if (!arrows) MuiSetArrowsState(id, 0, 0);
    return id;
  }
  int VSlider(int x1, int y1, int x2, int y2) {
    int id = Box(x1, y1, x2, y2, CbA, MUI_TYPE_VSCROLLBAR);
    MuiVScrollbarSetValues(id, 0, 100, 10, 1);
    return id;
  }
  void Drag(int x0, int y0, int x1, int y1) {
    Move(x0, y0);
    Press();
    Move(x1, y1);
    Release();
  }
  static int KnobX(int id) {
    MuiBitmapUpdateStandardButtons();
    return mui_bitmap[id].std_pos[MUI_STD_SCROLLBAR_BUTTON][0];
  }
  static int KnobY(int id) {
    MuiBitmapUpdateStandardButtons();
    return mui_bitmap[id].std_pos[MUI_STD_SCROLLBAR_BUTTON][1];
  }
};

TEST_F(SliderTest, ATrackPressJumpsAPageAndRepeatsWhileHeld) {
  int id = Slider(100, 100, 300, 120, false);
  ASSERT_EQ(mouse_box[id].margin[2], 5);
  _MuiSliderTrack t = MuiScrollbarTrack(100, 200, 5, false);
  EXPECT_EQ(t.start, 105);
  EXPECT_EQ(t.length, 166);
  MuiScrollbarSetPos(id, 50, 0);
  EXPECT_EQ(KnobX(id), 188);
  EXPECT_EQ(KnobY(id), 110 - 6);

  Move(290, 110);
  Press();
  EXPECT_EQ(MuiScrollbarGetPos(id), 60);
  Advance(750);
  EXPECT_EQ(MuiScrollbarGetPos(id), 60);
  for (int expected : {70, 80, 90, 100, 100}) {
    Advance(751);
    EXPECT_EQ(MuiScrollbarGetPos(id), expected);
  }
  Release();
  MuiScrollbarSetPos(id, 50, 0);
  Advance(2000);
  EXPECT_EQ(MuiScrollbarGetPos(id), 50);
  // Left of the knob the jumps go down.
  Move(120, 110);
  Press();
  Release();
  EXPECT_EQ(MuiScrollbarGetPos(id), 40);
}

TEST_F(SliderTest, AnArrowStepsOnlyWhenTheWholeStepFits) {
  int id = Slider(100, 100, 300, 120);
  MuiScrollbarSetPosDouble(id, 99.5, 0, 0, 0);
  Move(295, 110);  // the right arrow zone
  Press();
  Release();
  EXPECT_EQ(MuiScrollbarGetPosDouble(id), 99.5);
  MuiScrollbarSetPos(id, 99, 0);
  TakeEvents();
  Press();
  EXPECT_EQ(MuiScrollbarGetPosDouble(id), 100.0);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "sound 1"}));
  Release();
  // The left arrow repeats while held.
  Move(102, 110);
  Press();
  Advance(751);
  Advance(751);
  Release();
  EXPECT_EQ(MuiScrollbarGetPos(id), 97);
}

// One action and the bound values it leaves, from a slider at 50 bound to an int
// with multiplier 10 (so the int holds 5) on a track of 100 units from x = 104.
struct InputCase {
  const char* name;
  std::function<void()> act;
  double pos;
  int var;
};

TEST_F(SliderTest, ClicksDragsArrowsAndKeysReachTheBoundInt) {
  // 132 wide, no arrows: margin 4, knob 24, so the track starts at 104 and is 100
  // long, and the value under x is x - 116.
  int id = Slider(100, 100, 232, 120, false);
  int var = 0;
  const InputCase cases[] = {
      {"track right", [this] { Click(220, 110); }, 60, 6},
      {"track left", [this] { Click(110, 110); }, 40, 4},
      {"drag the knob by 21", [this] { Drag(160, 110, 181, 110); }, 71, 7},
      {"drag by 25 rounds 7.5 to 7", [this] { Drag(160, 110, 185, 110); }, 75, 7},
      {"drag by 26 rounds 7.6 to 8", [this] { Drag(160, 110, 186, 110); }, 76, 8},
      {"drag past the end", [this] { Drag(160, 110, 400, 110); }, 100, 10},
      {"drag before the start", [this] { Drag(160, 110, 0, 110); }, 0, 0},
      {"right key", [this] { Key(CME_KEY_RIGHT); }, 51, 5},
      {"left key: 4.9 rounds to 5", [this] { Key(CME_KEY_LEFT); }, 49, 5},
      {"up key", [this] { Key(CME_KEY_UP); }, 40, 4},
      {"page down", [this] { Key(CME_KEY_NEXT); }, 60, 6},
      {"enter", [this] { Key(CME_KEY_RETURN); }, 50, 5},
  };
  for (const InputCase& c : cases) {
    var = 5;
    MuiScrollbarRegisterIntVariable(id, &var, 10, 0);
    ASSERT_EQ(MuiScrollbarGetPosDouble(id), 50.0) << c.name;
    Move(160, 110);  // the highlight, on the knob (154..177)
    c.act();
    EXPECT_EQ(MuiScrollbarGetPosDouble(id), c.pos) << c.name;
    EXPECT_EQ(var, c.var) << c.name;
  }
  // Keys arm no repeat.
  MuiScrollbarSetPos(id, 50, 0);
  Key(CME_KEY_RIGHT);
  Advance(2000);
  EXPECT_EQ(MuiScrollbarGetPos(id), 51);
}

TEST_F(SliderTest, BoundVariablesAreWrittenInTheirOwnUnits) {
  int id = Slider(100, 100, 300, 120);
  int i = 5;
  MuiScrollbarRegisterIntVariable(id, &i, 10, 0);
  EXPECT_EQ(MuiScrollbarGetPos(id), 50);
  struct {
    double pos;
    int var;
  } ints[] = {{25, 2}, {26, 3}, {24.9, 2}, {100, 10}};
  for (const auto& c : ints) {
    MuiScrollbarSetPosDouble(id, c.pos, 0, 0, 0);
    EXPECT_EQ(i, c.var) << c.pos;
  }

  int32_t l = 3;
  MuiScrollbarRegisterLongVariable(id, &l, 4, 0);
  EXPECT_EQ(MuiScrollbarGetPosLong(id), 12);
  MuiScrollbarSetPos(id, 10, 0);
  EXPECT_EQ(l, 2);  // 2.5 truncated
  MuiScrollbarSetPos(id, 11, 0);
  EXPECT_EQ(l, 3);  // 2.75 rounded up

  float f = 0.25f;
  MuiScrollbarRegisterFloatVariable(id, &f, 100, 0);
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(id), 25.0f);
  MuiScrollbarSetPos(id, 37, 0);
  EXPECT_FLOAT_EQ(f, 0.37f);

  // A negative value is truncated, not rounded.
  MuiScrollbarSetValues(id, -100, 100, 10, 1);
  MuiScrollbarRegisterIntVariable(id, &i, 1, 0);
  MuiScrollbarSetPosDouble(id, -2.6, 0, 0, 0);
  EXPECT_EQ(i, -2);

  // A char keeps -127..127; the slider keeps its own value.
  char c = 7;
  MuiScrollbarSetValues(id, 0, 200, 10, 1);
  MuiScrollbarRegisterCharVariable(id, &c, 0);
  EXPECT_EQ(MuiScrollbarGetPos(id), 7);
  MuiScrollbarSetPos(id, 130, 0);
  EXPECT_EQ(MuiScrollbarGetPos(id), 130);
  EXPECT_EQ(c, 127);
  EXPECT_TRUE(log_.Has("MuiScrollbarSetPosDouble", "Position [ 130.0] extends char scrollbar - cropping"));
  c = 42;
  MuiScrollbarUpdateFromRegisteredVariable(id, 0);
  EXPECT_EQ(MuiScrollbarGetPos(id), 42);

  // A null variable removes the binding and leaves the slider.
  MuiScrollbarRegisterIntVariable(id, nullptr, 1, 0);
  EXPECT_EQ(mouse_box[id].bound_kind, MUI_BOUND_NONE);
  EXPECT_EQ(MuiScrollbarGetPos(id), 42);
}

TEST_F(SliderTest, TheSetUpFormsAndTheirDefaultSteps) {
  int id = Box(0, 0, 200, 20, CbA);
  MuiScrollbarSetValuesFloat(id, 5, 1, 1, 1);  // refused
  EXPECT_EQ(mouse_box[id].type, MUI_TYPE_BUTTON);
  MuiScrollbarSetValuesFloat(id, 0, 2, -1, 0);
  EXPECT_EQ(mouse_box[id].type, MUI_TYPE_SCROLLBAR);
  EXPECT_EQ(mouse_box[id].left_arrow, MUI_ARROW_ON);
  EXPECT_EQ(mouse_box[id].right_arrow, MUI_ARROW_ON);
  EXPECT_FLOAT_EQ(static_cast<float>(mui_scrollbar[id].page_step), 0.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(mui_scrollbar[id].arrow_step), 0.02f);

  MuiScrollbarSetPos(id, 1, 0);
  MuiScrollbarSetValuesLong(id, 10, 255, 0, -3);
  EXPECT_EQ(mui_scrollbar[id].pos, 10.0);
  EXPECT_EQ(mui_scrollbar[id].page_step, 24.0);   // 245 div 10
  EXPECT_EQ(mui_scrollbar[id].arrow_step, -3.0);  // only 0 takes the default
  MuiScrollbarSetValuesLong(id, 10, 9, 1, 1);
  EXPECT_EQ(mui_scrollbar[id].min, 10.0);

  // The double form makes the box a slider before refusing the values.
  int other = Box(0, 40, 200, 60, CbA);
  MuiScrollbarSetValuesDouble(other, 2, 1, 0, 0);
  EXPECT_EQ(mouse_box[other].type, MUI_TYPE_SCROLLBAR);
  EXPECT_EQ(mui_scrollbar[other].max, 100.0);
  MuiScrollbarSetValuesDouble(other, 0, 50, 0, 0);
  EXPECT_EQ(mui_scrollbar[other].page_step, 5.0);
  EXPECT_EQ(mui_scrollbar[other].arrow_step, 0.5);

  // Set-up arrows need no callback, so a label slider logs nothing.
  int label = Box(0, 80, 200, 100, nullptr);
  MuiScrollbarSetValues(label, 0, 10, 1, 1);
  EXPECT_FALSE(log_.HasText("Trying to set arrows"));
  int plain = Box(0, 120, 10, 130);
  EXPECT_EQ(MuiScrollbarGetPos(plain), -1);
  MuiScrollbarSetPos(plain, 5, 0);
  EXPECT_TRUE(log_.Has("MuiScrollbarSetPosDouble", "Not a scrollbar [" + std::to_string(plain) + "]"));
}

TEST_F(SliderTest, TheValueTextWithAndWithoutItsLabel) {
  int id = Slider(100, 100, 300, 120);
  MuiDoSetText(id, 0, "Volume");
  MuiScrollbarSetAutoTextFloat(id, 1, 1, 1, 0);
  MuiScrollbarSetPosDouble(id, 37.5, 0, 0, 0);
  EXPECT_STREQ(MuiGetText(id), "Volume [37.5]");
  MuiScrollbarSetPos(id, 40, 0);
  EXPECT_STREQ(MuiGetText(id), "Volume [40.0]");
  // A label set shorter since still shows the value.
  MuiDoSetText(id, 0, "Vol");
  MuiScrollbarSetPos(id, 41, 0);
  EXPECT_STREQ(MuiGetText(id), "Vol [41.0]");

  MuiScrollbarSetAutoTextFloat(id, 1, 1, 0, 0);
  MuiScrollbarSetPosDouble(id, 37.5, 0, 0, 0);
  EXPECT_STREQ(MuiGetText(id), "37.5");
  MuiScrollbarSetAutoTextFloat(id, 1, 0, 0, 0.5f);
  EXPECT_STREQ(MuiGetText(id), "19");  // 18.75 shown with no decimals
  MuiScrollbarSetAutoTextFloat(id, 1, 5, 0, 1);
  EXPECT_TRUE(log_.Has("MuiScrollbarSetAutoTextFloat", "Decimal places=5 not supported"));
  EXPECT_STREQ(MuiGetText(id), "38");
  MuiScrollbarSetAutoTextFloat(id, 0, 2, 0, 1);
  MuiScrollbarSetPos(id, 60, 0);
  EXPECT_STREQ(MuiGetText(id), "38");
}

TEST_F(SliderTest, ADragCallsBackWithOneAndWithZeroWhenItEnds) {
  int id = Slider(100, 100, 232, 120, false);
  MuiScrollbarSetPos(id, 50, 0);
  Move(160, 110);
  Press();
  Callbacks();
  Move(170, 110);
  Move(170, 112);  // the same value: still told
  Move(180, 110);
  Release();
  EXPECT_EQ(Callbacks(), (Seq{"A 1", "A 1", "A 1", "A 0"}));
  EXPECT_EQ(MuiScrollbarGetPos(id), 70);
  // No change during a drag: no end call.
  Move(180, 110);
  Press();
  Release();
  EXPECT_TRUE(Callbacks().empty());
  MuiScrollbarSetPos(id, 70, 1);
  EXPECT_EQ(Callbacks(), (Seq{"A 0"}));
}

TEST_F(SliderTest, ASliderWithAnIdAbove127EndsItsDrag) {
  for (int i = 0; i < 300; i++) Box(0, 0, 5, 5);
  int id = Slider(100, 100, 232, 120, false);
  ASSERT_EQ(id, 300);
  int var = 0;
  MuiScrollbarRegisterIntVariable(id, &var, 1, 0);
  Callbacks();
  Drag(116, 110, 140, 110);
  EXPECT_EQ(Callbacks(), (Seq{"A 1", "A 0"}));
  EXPECT_EQ(var, 24);
  // A screen change during a drag: the new box in the slot is not told of it.
  Move(140, 110);
  Press();
  Move(150, 110);
  MuiRemoveAllBoxes();
  for (int i = 0; i < 300; i++) Box(0, 0, 5, 5);
  Slider(100, 100, 232, 120, false);
  MuiScrollbarDraggingOver();
  EXPECT_EQ(Callbacks(), (Seq{"A 1"}));
}

TEST_F(SliderTest, ATrackOfNoLengthNeverDividesByZero) {
  // 28 wide: margin 2, knob 24, length 0; 10 wide: length -16.
  for (int x2 : {128, 110}) {
    MuiRemoveAllBoxes();
    int id = Slider(100, 100, x2, 120, false);
    float f = 0;
    MuiScrollbarRegisterFloatVariable(id, &f, 1, 0);
    MuiScrollbarSetPos(id, 30, 0);
    EXPECT_EQ(KnobX(id), 100 + mouse_box[id].margin[2]) << x2;
    // 105 is on the knob; a drag to 105 puts the knob's centre at the track's start.
    for (int x : {90, 105, 126, 140}) {
      Drag(105, 110, x, 110);
      EXPECT_FALSE(std::isnan(MuiScrollbarGetPosDouble(id))) << x2 << " " << x;
      EXPECT_FALSE(std::isnan(f)) << x2 << " " << x;
      Click(x, 110);
      EXPECT_GE(MuiScrollbarGetPosDouble(id), 0.0);
      EXPECT_LE(MuiScrollbarGetPosDouble(id), 100.0);
    }
  }
}

// A float binding that holds no number (a damaged profile's NaN or infinity)
// puts either slider at its minimum, the knob at the track's start, and the
// steps move it again from there.
TEST_F(SliderTest, ANonFiniteFloatBindingClampsToTheMinimum) {
  const struct {
    const char* name;
    float value;
  } rows[] = {{"NaN", NAN}, {"+inf", INFINITY}, {"-inf", -INFINITY}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MuiRemoveAllBoxes();
    int h = Box(100, 100, 232, 120, CbA, MUI_TYPE_SCROLLBAR);
    MuiScrollbarSetValues(h, 10, 90, 10, 1);
    MuiSetArrowsState(h, 0, 0);
    int v = Box(300, 100, 320, 200, CbB, MUI_TYPE_VSCROLLBAR);
    MuiVScrollbarSetValues(v, 10, 90, 10, 1);
    float fh = 50, fv = 50;
    MuiScrollbarRegisterFloatVariable(h, &fh, 1, 0);
    MuiVScrollbarRegisterFloatVariable(v, &fv, 1);
    ASSERT_EQ(MuiScrollbarGetPosDouble(h), 50.0);
    ASSERT_EQ(MuiVScrollbarGetPosDouble(v), 50.0);

    fh = fv = row.value;
    MuiScrollbarUpdateFromRegisteredVariable(h, 0);
    MuiVScrollbarUpdateFromRegisteredVariable(v);
    EXPECT_EQ(MuiScrollbarGetPosDouble(h), 10.0);
    EXPECT_EQ(MuiVScrollbarGetPosDouble(v), 10.0);
    EXPECT_EQ(fh, 10.0f);
    EXPECT_EQ(fv, 10.0f);
    EXPECT_EQ(KnobX(h), 100 + mouse_box[h].margin[2]);
    EXPECT_EQ(KnobY(v), 100 + mouse_box[v].margin[3] + mui_std_dim.arrow_h);
    MuiScrollbarSetPosFloat(h, row.value, 0);
    EXPECT_EQ(MuiScrollbarGetPosDouble(h), 10.0);

    Move(150, 110);
    Key(CME_KEY_RIGHT);
    EXPECT_EQ(MuiScrollbarGetPosDouble(h), 11.0);
    EXPECT_EQ(fh, 11.0f);
    Move(310, 150);
    Key(CME_KEY_DOWN);
    EXPECT_EQ(MuiVScrollbarGetPosDouble(v), 20.0);
    EXPECT_EQ(fv, 20.0f);

    // A range that is not finite is refused like one with min above max.
    MuiScrollbarSetValuesFloat(h, row.value, 100, 1, 1);
    MuiScrollbarSetValuesDouble(h, 0, -row.value, 1, 1);
    MuiVScrollbarSetValuesFloat(v, row.value, 100, 1, 1);
    EXPECT_EQ(mui_scrollbar[h].min, 10.0);
    EXPECT_EQ(mui_scrollbar[h].max, 90.0);
    EXPECT_EQ(mui_vscrollbar[v].min, 10.0);

    // A step that is not finite: the horizontal forms take the default steps,
    // so the keys and the jumps still move; the vertical forms, which have no
    // default steps, are refused.
    for (bool as_double : {true, false}) {
      SCOPED_TRACE(as_double ? "double" : "float");
      if (as_double)
        MuiScrollbarSetValuesDouble(h, 10, 90, row.value, row.value);
      else
        MuiScrollbarSetValuesFloat(h, 10, 90, row.value, row.value);
      EXPECT_FLOAT_EQ(static_cast<float>(mui_scrollbar[h].page_step), 8.0f);
      EXPECT_FLOAT_EQ(static_cast<float>(mui_scrollbar[h].arrow_step), 0.8f);
      Move(150, 110);
      Key(CME_KEY_RIGHT);
      EXPECT_FLOAT_EQ(static_cast<float>(MuiScrollbarGetPosDouble(h)), 10.8f);
      Click(180, 110);  // the track right of the knob
      EXPECT_FLOAT_EQ(static_cast<float>(MuiScrollbarGetPosDouble(h)), 18.8f);
    }
    MuiVScrollbarSetValuesDouble(v, 0, 50, row.value, 1);
    MuiVScrollbarSetValuesFloat(v, 0, 50, 10, row.value);
    EXPECT_EQ(mui_vscrollbar[v].max, 90.0);
    EXPECT_EQ(mui_vscrollbar[v].page_step, 10.0);
    EXPECT_EQ(mui_vscrollbar[v].arrow_step, 1.0);
  }
}

TEST_F(SliderTest, TheVerticalSliderCallsBackWithMinusOne) {
  // 100 high with arrows: margin 3, arrows 12, knob 12: the track starts at
  // y1 + 15 and is 58 long.
  int id = VSlider(300, 100, 320, 200);
  int var = 0;
  MuiVScrollbarRegisterIntVariable(id, &var, 2);
  EXPECT_EQ(KnobY(id), 115);
  EXPECT_EQ(mui_bitmap[id].std_pos[MUI_STD_SCROLLBAR_BUTTON][0], 310 - 12);
  Callbacks();

  struct {
    const char* name;
    std::function<void()> act;
    int pos;
  } cases[] = {
      {"track below the knob", [this] { Click(310, 180); }, 10},
      {"drag the knob down 29", [this] { Drag(310, 121, 310, 150); }, 50},
      {"right arrow zone", [this] { Click(318, 150); }, 1},
      {"down key", [this] { Key(CME_KEY_DOWN); }, 10},
  };
  for (const auto& c : cases) {
    MuiVScrollbarSetPos(id, 0);
    var = 0;
    Callbacks();
    Move(310, 121);
    c.act();
    EXPECT_EQ(MuiVScrollbarGetPos(id), c.pos) << c.name;
    EXPECT_EQ(var, c.pos / 2) << c.name;
    Seq got = Callbacks();
    ASSERT_FALSE(got.empty()) << c.name;
    for (const std::string& e : got) EXPECT_EQ(e, "A -1") << c.name;
  }
  // The arrow press is silent; the other presses sound.
  MuiVScrollbarSetPos(id, 0);
  TakeEvents();
  Move(318, 150);
  Press();
  Release();
  EXPECT_EQ(TakeEvents(), (Seq{"A -1"}));

  // No length to divide by, and max = min: the knob stays at the top.
  MuiVScrollbarSetValues(id, 7, 7, 0, 0);
  EXPECT_EQ(KnobY(id), 115);
  int flat = VSlider(400, 100, 420, 112);
  MuiSetArrowsState(flat, 0, 0);
  EXPECT_EQ(KnobY(flat), 100);
  for (int y : {106, 200}) {
    Drag(410, 106, 410, y);
    EXPECT_EQ(MuiVScrollbarGetPosDouble(flat), 0.0) << y;
  }
  // A zero page step does nothing; steps are stored as given.
  MuiVScrollbarSetValuesDouble(id, 0, 10, 0, 0);
  Click(310, 190);
  EXPECT_EQ(MuiVScrollbarGetPosDouble(id), 0.0);
}

}  // namespace
