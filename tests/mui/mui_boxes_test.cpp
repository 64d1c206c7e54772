// The box table: adding up to the limit, geometry and margins, texts, colours,
// bindings, arrow states and the flags' checks.
#include "mui/mui_boxes.h"

#include <cstdint>

#include "tests/mui/mui_fixture.h"

namespace {

// Each test starts with Mui running and adds its own boxes. The tests count on ids being handed
// out in order from 0, so the first box added is id 0.
class BoxTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
};

// The returned id equals the number of boxes added before it. Once the table is full, a further
// add returns -1, logs a message and leaves both counts at the limit.
TEST_F(BoxTest, TheTableHoldsFourHundredNinetyTwoBoxes) {
  for (int i = 0; i < MUI_MAX_SCREEN_BOXES; i++) ASSERT_EQ(MuiAddNewScreenBox(0, 0, 10, 10, nullptr), i);
  EXPECT_EQ(MuiAddNewScreenBox(0, 0, 10, 10, nullptr), -1);
  EXPECT_TRUE(log_.Has("MuiAddNewScreenBox", "Maximum boxes reached"));
  EXPECT_EQ(num_mouse_boxes, MUI_MAX_SCREEN_BOXES);
  EXPECT_EQ(MuiGetNumButtons(), MUI_MAX_SCREEN_BOXES);
}

TEST_F(BoxTest, NewBoxStartsFromItsCornersAndCallback) {
  int label = MuiAddNewScreenBox(10, 20, 109, 41, nullptr);
  int button = MuiAddNewScreenBox(0, 0, 50, 50, CbA);
  const _MouseBox& b = mouse_box[label];
  EXPECT_EQ(b.w, 99);
  EXPECT_EQ(b.h, 21);
  // The centre is the first corner plus half the size in whole numbers: 10 + 99 / 2 = 59 and 20 +
  // 21 / 2 = 30.
  EXPECT_EQ(b.cx, 59);
  EXPECT_EQ(b.cy, 30);
  // A margin is 2 percent of a side, rounded, plus 1. Index 3 follows the height of 21, the other
  // indices checked here the width of 99.
  for (int m : {0, 1, 2, 4, 5}) EXPECT_EQ(b.margin[m], 3) << m;  // round(1.98) + 1
  EXPECT_EQ(b.margin[3], 1);                                     // round(0.42) + 1
  EXPECT_EQ(b.active, 1);
  EXPECT_EQ(b.shown, 1);
  EXPECT_EQ(b.tabstop, 1);
  EXPECT_EQ(b.left_arrow, MUI_ARROW_NONE);
  // A callback alone gives the new box a push arrow on the left; the label without one gets none.
  EXPECT_EQ(mouse_box[button].left_arrow, MUI_ARROW_PUSH);
  EXPECT_EQ(mouse_box[button].right_arrow, MUI_ARROW_NONE);

  // A corner passed as -1 keeps its value, and the derived fields are worked out again: y1 = 30
  // gives h = 41 - 30 = 11 and cy = 30 + 5 = 35.
  MuiSetDimensions(label, -1, 30, -1, -1);
  EXPECT_EQ(b.x1, 10);
  EXPECT_EQ(b.y1, 30);
  EXPECT_EQ(b.y2, 41);
  EXPECT_EQ(b.h, 11);
  EXPECT_EQ(b.cy, 35);
  EXPECT_EQ(b.w, 99);
  // Zero is a real coordinate here, unlike -1, so the box now runs from 0 to 200.
  MuiSetDimensions(label, 0, -1, 200, -1);
  EXPECT_EQ(b.margin[0], 5);  // round(4) + 1
  EXPECT_EQ(b.cx, 100);

  int x1 = -1, y2 = -1;
  // Corners the caller does not want are passed as null and skipped.
  MuiGetDimensions(label, &x1, nullptr, nullptr, &y2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y2, 41);
  MuiGetDimensions(7, &x1, nullptr, nullptr, nullptr);
  EXPECT_TRUE(log_.Has("MuiGetDimensions", "Invlaid id: 7"));
  int cx = 0, cy = 0;
  MuiGetBoxCenter(button, &cx, &cy);
  EXPECT_EQ(cx, 25);
  EXPECT_EQ(cy, 25);
}

TEST_F(BoxTest, TextsAreCutAt511AndOnlyAChangeMarksTheBox) {
  int id = MuiAddNewScreenBox(0, 0, 100, 20, nullptr);
  std::string long_text(600, 'x');
  MuiClearUpdateMarks();
  MuiDoSetText(id, 0, long_text.c_str());
  EXPECT_EQ(std::string(MuiGetText(id)), long_text.substr(0, 511));
  EXPECT_TRUE(log_.Has("MuiDoSetText", "String to long [xxxx"));
  EXPECT_EQ(MuiIsUpdateMarked(id), 1);
  MuiClearUpdateMarks();
  // Setting the same overlong text again counts as no change, although only its first 511
  // characters were stored.
  MuiDoSetText(id, 0, long_text.c_str());
  EXPECT_EQ(MuiIsUpdateMarked(id), 0);

  MuiSetBothTexts(id, "first", "second");
  EXPECT_STREQ(mouse_box[id].text[1], "second");
  // Setting a single text also empties the second one, so "second" must not survive.
  MuiSetText(id, "only");
  EXPECT_STREQ(MuiGetText(id), "only");
  EXPECT_STREQ(mouse_box[id].text[1], "");
  MuiSetTextPrintf(id, "%d-%s", 7, "x");
  EXPECT_STREQ(MuiGetText(id), "7-x");
  MuiSetATextPrintf(id, 1, "[%s]", "y");
  EXPECT_STREQ(mouse_box[id].text[1], "[y]");
  MuiDoSetText(id, 1, nullptr);
  EXPECT_STREQ(mouse_box[id].text[1], "");

  // An unknown id yields an empty string rather than null, so the result can be used as a string
  // directly.
  EXPECT_STREQ(MuiGetText(99), "");
  MuiDoSetText(99, 0, "x");
  EXPECT_TRUE(log_.Has("MuiDoSetText", "Invalid id 99"));
}

// The dimmed copy is three quarters of each component, 0.8 giving 0.6 and 0.4 giving 0.3, while
// the full colour is kept beside it.
TEST_F(BoxTest, ColoursAndTheirDimmedCopies) {
  int id = MuiAddNewScreenBox(0, 0, 100, 20, nullptr);
  MuiSetTextColourFloat(id, 1, 1, 1, 0.8f, 0.4f, 0.8f);
  const _MouseBox& b = mouse_box[id];
  EXPECT_FLOAT_EQ(b.dim_colour0[0], 0.75f);
  EXPECT_FLOAT_EQ(b.dim_colour1[0], 0.6f);
  EXPECT_FLOAT_EQ(b.dim_colour1[1], 0.3f);
  EXPECT_FLOAT_EQ(b.colour1[2], 0.8f);
  MuiSetTextSize(id, 16, 9);
  // Height comes before width in both the setter and the getter.
  int h = 0, w = 0;
  MuiGetTextSize(id, &h, &w);
  EXPECT_EQ(h, 16);
  EXPECT_EQ(w, 9);
  MuiSetTextColourFloat(5, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(log_.Has("MuiSetTextColourFloat", "Invalid id 5"));
}

// The binding targets live at namespace scope because the table's lambdas must convert to plain
// function pointers and so cannot capture locals.
int bound_i;
int32_t bound_l;
char bound_c;
float bound_f, bound_g;
_MuiFloat3 bound_rgb;

// Each case binds on a box of its type that holds an int binding already; kind
// is the binding afterwards (a refused call keeps the old one).
struct BindCase {
  const char* what;
  int type;
  char (*bind)(int id);
  char result;
  // Null means that the row expects no particular message, and the log is then not checked.
  const char* message;
  int kind;
};
// A null pointer is accepted with result 1 and removes the binding, even when only one of two
// floats is null. A multiplier of 0 is refused and leaves the old binding in place.
const BindCase bind_cases[] = {
    {"int on a button", 0, [](int id) { return MuiRegisterIntVariable(id, &bound_i, 1); }, 0, "Invalid type", 1},
    {"int on a choice", 9, [](int id) { return MuiRegisterIntVariable(id, &bound_i, 2); }, 1, nullptr, 1},
    {"null int on a choice", 9, [](int id) { return MuiRegisterIntVariable(id, nullptr, 2); }, 1, nullptr, 0},
    {"int times 0", 9, [](int id) { return MuiRegisterIntVariable(id, &bound_i, 0); }, 0, "0 val passed as mult", 1},
    {"long on a slider", 2, [](int id) { return MuiRegisterLongVariable(id, &bound_l, 3); }, 1, nullptr, 2},
    {"long on a panel", 6, [](int id) { return MuiRegisterLongVariable(id, &bound_l, 3); }, 0, "Invalid type", 1},
    {"char on a panel", 6, [](int id) { return MuiRegisterCharVariable(id, &bound_c); }, 1, nullptr, 3},
    {"char on a vertical slider", 3, [](int id) { return MuiRegisterCharVariable(id, &bound_c); }, 0, "Invalid type",
     1},
    {"float times 0 on a button", 0, [](int id) { return MuiRegisterFloatVariable(id, &bound_f, 0.0f); }, 0,
     "0 val passed as mult", 1},
    {"float on a pie", 15, [](int id) { return MuiRegisterFloatVariable(id, &bound_f, 0.5f); }, 1, nullptr, 4},
    {"two floats on a range", 4, [](int id) { return MuiRegisterTwoFloatVariables(id, &bound_f, &bound_g, 1.0f); }, 1,
     nullptr, 5},
    {"one of two floats", 4, [](int id) { return MuiRegisterTwoFloatVariables(id, &bound_f, nullptr, 1.0f); }, 1,
     nullptr, 0},
    {"colour on a picker", 13, [](int id) { return MuiRegisterFloat3Variable(id, &bound_rgb); }, 1, nullptr, 6},
    {"colour on a list", 5, [](int id) { return MuiRegisterFloat3Variable(id, &bound_rgb); }, 0, "Invalid type", 1},
};

TEST_F(BoxTest, BindingsAreCheckedAgainstTheBoxType) {
  for (const BindCase& k : bind_cases) {
    // Emptying the table makes the next box id 0 again, which the expected "ID: 0 - " prefix
    // relies on.
    MuiRemoveAllBoxes();
    int id = MuiAddNewScreenBox(0, 0, 10, 10, nullptr);
    // The int binding is made while the box is a choice, a type that accepts it. Changing the type
    // afterwards keeps the binding, so each row starts with one to keep, replace or remove.
    MuiSetType(id, MUI_TYPE_CHOICE);
    ASSERT_EQ(MuiRegisterIntVariable(id, &bound_i, 1), 1);
    MuiSetType(id, k.type);
    EXPECT_EQ(k.bind(id), k.result) << k.what;
    EXPECT_EQ(mouse_box[id].bound_kind, k.kind) << k.what;
    // The kind alone would not show that the old pointer survived a refused call, so the pointer
    // is compared too.
    if (k.kind == MUI_BOUND_INT) {
      EXPECT_EQ(mouse_box[id].bound_int, &bound_i) << k.what;
    }
    if (k.message) {
      EXPECT_TRUE(log_.HasText("ID: 0 - " + std::string(k.message))) << k.what;
    }
  }
  EXPECT_EQ(MuiRegisterIntVariable(42, &bound_i, 1), 0);
}

TEST_F(BoxTest, BadIdsAndTheTypeQuery) {
  int id = MuiAddNewScreenBox(0, 0, 10, 10, nullptr);
  MuiSetType(id, MUI_TYPE_CHECKBOX);
  EXPECT_EQ(MuiGetType(id), MUI_TYPE_CHECKBOX);
  EXPECT_EQ(MuiGetType(600), MUI_TYPE_BAD_ID);
  EXPECT_TRUE(log_.Has("MuiGetType", "Invalid ID: 600"));
  EXPECT_EQ(MuiGetActiveState(3), 0);
  EXPECT_EQ(MuiIsButtonShown(id), 1);
  // The box was reported as shown just before; after shutdown the same query answers 0.
  MuiShutdown();
  EXPECT_EQ(MuiIsButtonShown(id), 0);  // Mui off
}

// The missing callback is only reported, with both texts and the arrows to identify the box; the
// state is stored all the same.
TEST_F(BoxTest, ArrowsOnALabelWithoutCallbackAreStoredAndReported) {
  int id = MuiAddNewScreenBox(0, 0, 100, 20, nullptr);
  MuiSetBothTexts(id, "Volume", "High");
  MuiSetArrowsState(id, 1, 0);
  EXPECT_EQ(mouse_box[id].left_arrow, 1);
  EXPECT_TRUE(log_.Has("MuiSetArrowsState", "Mousebox 0: Trying to set arrows [1 0] with no callback"));
  EXPECT_TRUE(log_.Has("MuiSetArrowsState", "        -> Text1: Volume"));
  EXPECT_TRUE(log_.Has("MuiSetArrowsState", "        -> Text2: High"));
  EXPECT_TRUE(log_.Has("MuiSetArrowsState", "        -> Arrow: 1 0"));

  int button = MuiAddNewScreenBox(0, 30, 100, 50, CbA);
  MuiSetArrowsState(button, 0, 0);
  // The count stays at the label's single report, since this box has a callback. Its initial push
  // arrow is replaced by 0.
  EXPECT_EQ(log_.Count("Trying to set arrows"), 1);
  EXPECT_EQ(mouse_box[button].left_arrow, 0);
}

// No box has been added, so id 3 is invalid. The report is logged under the name
// MuiSetTextFromLanguageId, which the check must match.
TEST_F(BoxTest, ScriptTextPointerNeedsAValidBox) {
  MuiSetScriptTextPointerFromLanguageId(3, 1);
  EXPECT_TRUE(log_.Has("MuiSetTextFromLanguageId", "Invalid id 3"));
}

}  // namespace
