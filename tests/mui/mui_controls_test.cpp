// The basic controls with synthetic pointer and key input: choices in arrow and
// segment mode, check boxes, pictures and value bars, each from input to the
// bound variable, the callback and the sound; their set-up refusals, the arrow
// and check-mark placement, the segment texts, the value bar's blocks.
#include <string>
#include <vector>

#include "mui/mui_bitmap.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_empty_kinds.h"
#include "mui/mui_picture.h"
#include "mui/mui_statsbar.h"
#include "tests/mui/mui_fake_font.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

const char kColours[4][MUI_TEXT_SIZE] = {"Red", "Green", "Blue", "Grey"};

class ControlsTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  // A choice by the layout protocol, bound to var: in arrow mode 200 x 30 at
  // (100, 100), in segment mode 300 x 30 at (100, 200).
  int Choice(bool arrows, int count, int* var) {
    int id = arrows ? Box(100, 100, 300, 130, CbA, MUI_TYPE_CHOICE) : Box(100, 200, 400, 230, CbA, MUI_TYPE_CHOICE);
    MuiChoiceSetStrings(id, count, kColours);
    MuiChoiceUseArrows(id, arrows ? 1 : 0, 0);
    MuiChoiceRegisterIntVariable(id, var, 0);
    return id;
  }
  // A check box by the layout protocol (its arrows cleared, step 7).
  int Checkbox(const char* text, bool clear_arrows = true) {
    int id = Box(100, 300, 300, 320, CbB, MUI_TYPE_CHECKBOX);
    if (clear_arrows) MuiSetArrowsState(id, 0, 0);
    if (text) MuiSetText(id, text);
    return id;
  }
  // Points at the box's centre first, so that the highlight sound is not counted.
  void PointAt(int id) {
    Move(mouse_box[id].cx, mouse_box[id].cy);
    TakeEvents();
  }
};

// Input reaches the choice as a press at window (x, y), or as a key.
struct ChoiceCase {
  const char* what;
  bool arrows;
  int count, start;
  int x, y;  // a press there, or x < 0 for the key
  int key;
  int result;
  Seq events;
};

TEST_F(ControlsTest, ChoiceInputToTheBoundVariable) {
  // Arrow mode: margin[1] = round(200 x 0.02) + 1 = 5, so the zones are 17 wide
  // (x 100..116 and 283..299) and 12 high (y 109..120). Segment mode: 4 x 75.
  const ChoiceCase cases[] = {
      {"right zone steps on", true, 3, 0, 290, 115, 0, 1, {"A 1", "sound 1"}},
      {"left zone steps back", true, 3, 1, 105, 115, 0, 0, {"A 0", "sound 1"}},
      {"left zone at the first entry", true, 3, 0, 105, 115, 0, 0, {}},
      {"right zone at the last entry", true, 3, 2, 290, 115, 0, 2, {}},
      {"the middle of the box", true, 3, 1, 200, 115, 0, 1, {}},
      {"below the arrow", true, 3, 1, 290, 121, 0, 1, {}},
      {"the last segment", false, 4, 0, 399, 215, 0, 3, {"A 3", "sound 1"}},
      {"the second segment starts at 75", false, 4, 0, 175, 215, 0, 1, {"A 1", "sound 1"}},
      {"the first segment ends at 74", false, 4, 2, 174, 215, 0, 0, {"A 0", "sound 1"}},
      {"the segment already selected", false, 4, 3, 399, 215, 0, 3, {"A 3"}},
      {"Enter on the last entry wraps", true, 3, 2, -1, 0, CME_KEY_RETURN, 0, {"A 0"}},
      {"Enter steps on", false, 4, 1, -1, 0, CME_KEY_RETURN, 2, {"A 2"}},
      {"Right steps on", true, 3, 0, -1, 0, CME_KEY_RIGHT, 1, {"A 1"}},
      {"Down steps on", false, 4, 0, -1, 0, CME_KEY_DOWN, 1, {"A 1"}},
      {"Left at the first entry", true, 3, 0, -1, 0, CME_KEY_LEFT, 0, {}},
      {"Up steps back", true, 3, 2, -1, 0, CME_KEY_UP, 1, {"A 1"}},
      {"Down at the last entry", false, 4, 3, -1, 0, CME_KEY_DOWN, 3, {}},
      {"Page Down is not a choice's", true, 3, 0, -1, 0, CME_KEY_NEXT, 0, {}},
  };
  for (const ChoiceCase& c : cases) {
    MuiRemoveAllBoxes();
    int var = -7;
    int id = Choice(c.arrows, c.count, &var);
    MuiChoiceSetSel(id, c.start, 0);
    EXPECT_EQ(var, c.start) << c.what;
    PointAt(id);
    if (c.x >= 0) {
      Move(c.x, c.y);
      ASSERT_EQ(MuiGetHighlighted(), id) << c.what;
      TakeEvents();
      EXPECT_EQ(Press(), 1) << c.what;
      Release();
    } else {
      EXPECT_EQ(Key(c.key), 1) << c.what;
    }
    EXPECT_EQ(var, c.result) << c.what;
    EXPECT_EQ(MuiChoiceGetSel(id), c.result) << c.what;
    EXPECT_EQ(TakeEvents(), c.events) << c.what;
    EXPECT_EQ(mouse_box[id].pressed, 0) << c.what;
  }
}

TEST_F(ControlsTest, ArrowModeShowsItsEntryAndTheArrowsWhereANeighbourIs) {
  char var = 5;
  int id = Box(100, 100, 300, 130, CbA, MUI_TYPE_CHOICE);
  MuiChoiceSetStrings(id, 3, kColours);
  MuiChoiceUseArrows(id, 1, 0);
  EXPECT_EQ(MuiChoiceIsUsingArrows(id), 1);
  MuiChoiceRegisterCharVariable(id, &var, 0);
  EXPECT_EQ(var, 5);  // not an entry: logged, nothing selected
  EXPECT_TRUE(log_.Has("MuiChoiceSetSel", "invalid sel : 5 (id: 0, entries = 3)"));
  MuiChoiceSetSel(id, 0, 0);
  EXPECT_EQ(var, 0);
  EXPECT_STREQ(MuiGetText(id), "Red");
  EXPECT_EQ(mouse_box[id].left_arrow, 0);
  EXPECT_EQ(mouse_box[id].right_arrow, 1);
  EXPECT_EQ(mui_bitmap[id].std_on[MUI_STD_RIGHT_ARROW], 1);
  MuiChoiceSetSel(id, 2, 1);
  EXPECT_EQ(var, 2);
  EXPECT_STREQ(MuiGetText(id), "Blue");
  EXPECT_EQ(mouse_box[id].left_arrow, 1);
  EXPECT_EQ(mouse_box[id].right_arrow, 0);
  EXPECT_EQ(TakeEvents(), (Seq{"A 2"}));

  // A disabled choice shows no arrows; they come back with the active state.
  MuiSetActiveState(id, 0);
  EXPECT_EQ(mouse_box[id].left_arrow, 0);
  EXPECT_EQ(mui_bitmap[id].std_on[MUI_STD_LEFT_ARROW], 0);
  MuiSetActiveState(id, 1);
  EXPECT_EQ(mouse_box[id].left_arrow, 1);

  // Set up while hidden, a choice has its arrows once it is shown.
  MuiShowButton(id, 0);
  MuiChoiceSetSel(id, 1, 0);
  EXPECT_EQ(mouse_box[id].left_arrow, 0);
  MuiShowButton(id, 1);
  EXPECT_EQ(mouse_box[id].left_arrow, 1);
  EXPECT_EQ(mouse_box[id].right_arrow, 1);

  // The entry text can go to text 1 and come from a value callback.
  MuiChoiceSetValues(id, 2, [](int i) -> const char* { return i ? "On" : nullptr; });
  MuiChoiceSetSel(id, 1, 0);
  EXPECT_STREQ(MuiGetText(id), "On");
  MuiChoiceSetSel(id, 0, 0);
  EXPECT_STREQ(MuiGetText(id), "");
}

TEST_F(ControlsTest, ChoiceRefusalsChangeNothing) {
  int var = 0;
  int id = Choice(true, 3, &var);
  MuiChoiceSetSel(id, 1, 0);
  TakeEvents();
  struct Case {
    const char* what;
    void (*call)(int id);
    const char* function;
    std::string message;
  } cases[] = {
      {"sel past the entries", [](int i) { MuiChoiceSetSel(i, 5, 1); }, "MuiChoiceSetSel",
       "invalid sel : 5 (id: 0, entries = 3)"},
      {"negative sel", [](int i) { MuiChoiceSetSel(i, -1, 1); }, "MuiChoiceSetSel",
       "invalid sel : -1 (id: 0, entries = 3)"},
      {"no entries", [](int i) { MuiChoiceSetStrings(i, 0, kColours); }, "MuiChoiceSetStrings", "invalid num 0 (ID: 0)"},
      {"no table", [](int i) { MuiChoiceSetStrings(i, 2, nullptr); }, "MuiChoiceSetStrings", "Null strings (ID: 0)"},
      {"no value entries", [](int i) { MuiChoiceSetValues(i, -2, [](int) -> const char* { return ""; }); },
       "MuiChoiceSetValues", "invalid num entries -2 (ID: 0)"},
      {"no value callback", [](int i) { MuiChoiceSetValues(i, 2, nullptr); }, "MuiChoiceSetValues",
       "Null callback entry (ID: 0)"},
      {"a bad id", [](int) { MuiChoiceSetSel(7, 0, 1); }, "MuiChoiceSetSel", "Invalid ID: 7"},
  };
  for (const Case& c : cases) {
    c.call(id);
    EXPECT_TRUE(log_.Has(c.function, c.message)) << c.what << "\n" << log_.Text();
    EXPECT_EQ(MuiChoiceGetSel(id), 1) << c.what;
    EXPECT_EQ(mui_choice[id].count, 3) << c.what;
    EXPECT_EQ(var, 1) << c.what;
  }
  EXPECT_EQ(TakeEvents(), Seq{});
  EXPECT_EQ(MuiChoiceGetSel(7), -1);

  // Fewer entries keep an entry that is now out of range, with a report.
  MuiChoiceSetSel(id, 2, 0);
  MuiChoiceSetNumItems(id, 2);
  EXPECT_TRUE(log_.Has("MuiChoiceSetSel", "invalid sel : 2 (id: 0, entries = 2)"));
  EXPECT_EQ(MuiChoiceGetSel(id), 2);

  // Segment mode without entries or without width ignores presses.
  int seg = Box(0, 300, 3, 330, CbB, MUI_TYPE_CHOICE);
  MuiChoiceSetStrings(seg, 4, kColours);
  PointAt(seg);
  Press();
  Release();
  EXPECT_TRUE(log_.Has("MuiChoiceHandleMousePress", "No Width (ID =  1)"));
  mui_choice[seg].count = 0;
  Press();
  Release();
  EXPECT_TRUE(log_.Has("MuiChoiceHandleMousePress", "Empty Choice List (ID =  1)"));
  EXPECT_EQ(TakeEvents(), Seq{});
  // A choice does not take another kind's binding register.
  int label = Box(500, 0, 600, 20);
  int other = 3;
  MuiChoiceRegisterIntVariable(label, &other, 1);
  EXPECT_EQ(mouse_box[label].bound_kind, MUI_BOUND_NONE);
}

TEST_F(ControlsTest, SegmentTextsAreDrawnOnePerSegment) {
  UseFakeFont();
  int var = 0;
  int id = Choice(false, 4, &var);
  MuiChoiceSetSel(id, 2, 0);
  FakeFont::Get().drawn.clear();
  MuiChoiceDrawTexts(id);
  std::vector<DrawnString>& d = FakeFont::Get().drawn;
  ASSERT_EQ(d.size(), 4u);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(d[i].text, kColours[i]);
    EXPECT_FLOAT_EQ(d[i].x, 100.0f + 75.0f * i + 37.5f) << i;  // centred in its segment
    EXPECT_FLOAT_EQ(d[i].y, 215.0f) << i;
  }
  // The box itself is as it was.
  EXPECT_EQ(mouse_box[id].x1, 100);
  EXPECT_EQ(mouse_box[id].w, 300);
  EXPECT_STREQ(MuiGetText(id), "");
  // Arrow mode draws the box's own text.
  MuiChoiceUseArrows(id, 1, 0);
  MuiChoiceSetSel(id, 1, 0);
  d.clear();
  MuiChoiceDrawTexts(id);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].text, "Green");
  MuiSetFontSeams(nullptr);
}

TEST_F(ControlsTest, SegmentsShareTheBoxByTheirTextsWhenOneDoesNotFit) {
  // 300 units in four segments of 75 hold 7 characters each inside their
  // margins of 2; "Medium sized" needs 12, so each entry takes a share by its
  // text and its margins, and all draw at the box's size.
  static const char kPowers[4][MUI_TEXT_SIZE] = {"Full", "Medium sized", "Low", "Lowest"};
  UseFakeFont();
  int var = 0;
  int id = Box(100, 200, 400, 230, CbA, MUI_TYPE_CHOICE);
  MuiChoiceSetStrings(id, 4, kPowers);
  MuiChoiceRegisterIntVariable(id, &var, 0);
  int edges[5];
  MuiChoiceSegmentEdges(id, edges);
  const float need[4] = {44, 124, 34, 64}, total = 266;
  float sum = 0;
  for (int i = 0; i <= 4; i++) {
    EXPECT_NEAR(edges[i], 100 + 300 * sum / total, 0.5) << i;
    if (i < 4) sum += need[i];
  }
  FakeFont::Get().drawn.clear();
  MuiChoiceDrawTexts(id);
  std::vector<DrawnString>& d = FakeFont::Get().drawn;
  ASSERT_EQ(d.size(), 4u);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(d[i].text, kPowers[i]);
    EXPECT_FLOAT_EQ(d[i].sy, 1.0f) << i;
    EXPECT_FLOAT_EQ(d[i].x, (edges[i] + edges[i + 1]) / 2.0f) << i;
  }
  // A press lands on the entry under it.
  PointAt(id);
  Move(edges[1] + 2, 215);
  Press();
  Release();
  EXPECT_EQ(var, 1);
  Move(edges[3] - 2, 215);
  Press();
  Release();
  EXPECT_EQ(var, 2);
  // Entries that fit keep their equal segments.
  MuiChoiceSetStrings(id, 4, kColours);
  MuiChoiceSegmentEdges(id, edges);
  for (int i = 0; i <= 4; i++) EXPECT_EQ(edges[i], 100 + 75 * i) << i;
  // An id without a box writes no edges; nowhere to write them, nothing happens.
  edges[0] = -5;
  MuiChoiceSegmentEdges(42, edges);
  EXPECT_EQ(edges[0], -5);
  MuiChoiceSegmentEdges(id, nullptr);
  MuiSetFontSeams(nullptr);
}

struct CheckCase {
  const char* what;
  bool char_var;
  int start;
  int key;  // 0: a press on the box
  int result;
  Seq events;
};

TEST_F(ControlsTest, CheckboxInputToTheBoundVariable) {
  const CheckCase cases[] = {
      {"a press sets it", false, 0, 0, 1, {"B 1", "sound 1"}},
      {"a press clears it", true, 1, 0, 0, {"B 0", "sound 1"}},
      {"Enter toggles it", true, 0, CME_KEY_RETURN, 1, {"B 1"}},
      {"Enter toggles it back", false, 1, CME_KEY_RETURN, 0, {"B 0"}},
      {"Left does nothing", false, 1, CME_KEY_LEFT, 1, {}},
      {"Down does nothing", true, 0, CME_KEY_DOWN, 0, {}},
  };
  for (const CheckCase& c : cases) {
    MuiRemoveAllBoxes();
    int id = Checkbox("Sound");
    int ivar = c.start;
    char cvar = static_cast<char>(c.start);
    if (c.char_var)
      MuiCheckboxRegisterCharVariable(id, &cvar, 0);
    else
      MuiCheckboxRegisterIntVariable(id, &ivar, 0);
    EXPECT_EQ(MuiCheckboxGet(id), c.start) << c.what;
    PointAt(id);
    if (c.key) {
      Key(c.key);
    } else {
      Press();
      Release();
    }
    EXPECT_EQ(c.char_var ? cvar : ivar, c.result) << c.what;
    EXPECT_EQ(MuiCheckboxGet(id), c.result) << c.what;
    EXPECT_EQ(TakeEvents(), c.events) << c.what;
  }

  // Left a push button by its layout (arrows not cleared), a check box fires its
  // callback with 0 on release and keeps its value.
  MuiRemoveAllBoxes();
  int id = Checkbox("Sound", false);
  int var = 0;
  MuiCheckboxRegisterIntVariable(id, &var, 0);
  EXPECT_TRUE(log_.Has("MuiCheckboxSet", "Arrows must be 0"));
  PointAt(id);
  Press();
  Release();
  EXPECT_EQ(TakeEvents(), (Seq{"sound 0", "B 0"}));
  EXPECT_EQ(var, 0);
}

TEST_F(ControlsTest, CheckboxValuesAndTheirMark) {
  int id = Checkbox(nullptr);
  int var = 1;
  MuiCheckboxRegisterIntVariable(id, &var, 1);
  EXPECT_EQ(MuiCheckboxGet(id), 1);  // an int holding 1 starts set
  EXPECT_EQ(TakeEvents(), (Seq{"B 1"}));
  MuiCheckboxSet(id, 2, 1);
  EXPECT_TRUE(log_.Has("MuiCheckboxSet", "Invalid check parameter: 2"));
  EXPECT_EQ(MuiCheckboxGet(id), 1);
  EXPECT_EQ(var, 1);
  EXPECT_EQ(TakeEvents(), Seq{});
  EXPECT_EQ(MuiCheckboxGet(9), 0);
  EXPECT_TRUE(log_.Has("MuiCheckboxGet", "Invalid ID: 9"));

  // The mark: without text centred (cx - 6), with text at x2 - 12 - margin[5]
  // (round(200 x 0.02) + 1 = 5); y = cy - 6; 12 and 13 for an inactive box.
  struct Case {
    const char* text;
    int value;
    bool active;
    int mark, x;
  } cases[] = {
      {"", 1, true, MUI_STD_CHECK, 194},
      {"", 0, true, MUI_STD_UNCHECK, 194},
      {"Sound", 1, true, MUI_STD_CHECK, 283},
      {"Sound", 0, false, MUI_STD_UNCHECK_DISABLED, 283},
      {"Sound", 1, false, MUI_STD_CHECK_DISABLED, 283},
  };
  for (const Case& c : cases) {
    MuiSetText(id, c.text);
    MuiSetActiveState(id, c.active);
    MuiCheckboxSet(id, c.value, 0);
    MuiBitmapUpdateStandardButtons();
    const _MuiBitmap& r = mui_bitmap[id];
    for (int k : {MUI_STD_CHECK, MUI_STD_UNCHECK, MUI_STD_CHECK_DISABLED, MUI_STD_UNCHECK_DISABLED})
      EXPECT_EQ(r.std_on[k], k == c.mark) << c.text << " " << c.value << " mark " << k;
    EXPECT_EQ(r.std_pos[c.mark][0], c.x) << c.text;
    EXPECT_EQ(r.std_pos[c.mark][1], 310 - 6) << c.text;
  }
  // Only check boxes take the check box's register.
  int label = Box(500, 0, 600, 20);
  int other = 1;
  MuiCheckboxRegisterIntVariable(label, &other, 1);
  EXPECT_EQ(mouse_box[label].bound_kind, MUI_BOUND_NONE);
}

TEST_F(ControlsTest, PicturesAttachOnlyUsableTextures) {
  _ComGlDxTexture ready = {};
  ready.created = 1;
  _ComGlDxTexture empty = {};
  int id = Box(0, 0, 100, 100);

  MuiPictureAttachTextureToButton(id, &ready, -1);
  EXPECT_EQ(mouse_box[id].picture_mode, 1);  // drawn without blending
  EXPECT_EQ(mui_pic_ptrs[id], &ready);
  MuiPictureAttachTextureToButton(id, &ready, 0);
  EXPECT_EQ(mouse_box[id].picture_mode, 2);  // blend type 0
  MuiPictureSetTextureCoordinates(id, 0.25f, 0.0f, 0.75f, 0.5f);
  EXPECT_EQ(mui_pic_tcs[id].custom_tc, 1.0f);
  EXPECT_EQ(mui_pic_tcs[id].u_max, 0.75f);
  // Attaching again draws the whole texture.
  MuiPictureAttachTextureToButton(id, &ready, 0);
  EXPECT_EQ(mui_pic_tcs[id].custom_tc, 0.0f);

  struct Case {
    const char* what;
    _ComGlDxTexture* tex;
    const char* message;
  } refused[] = {{"no texture", nullptr, "Invalid Parameters"}, {"not loaded", &empty, "Texture Not Ok"}};
  for (const Case& c : refused) {
    MuiPictureAttachTextureToButton(id, &ready, 0);
    MuiPictureAttachTextureToButton(id, c.tex, 0);
    EXPECT_TRUE(log_.Has("MuiPictureAttachTextureToButton", c.message)) << c.what;
    EXPECT_EQ(mouse_box[id].picture_mode, 0) << c.what;
    EXPECT_EQ(mui_pic_ptrs[id], nullptr) << c.what;
  }
  MuiPictureSetTextureCoordinates(id, 0, 0, 1, 1);
  EXPECT_TRUE(log_.Has("MuiPictureSetTextureCoordinates", "Texture Not Ok"));
  MuiPictureSetTextureCoordinates(50, 0, 0, 1, 1);
  EXPECT_TRUE(log_.Has("MuiPictureSetTextureCoordinates", "Invalid Parameters"));
  MuiPictureRemoveTextureFromButton(50);
  EXPECT_TRUE(log_.Has("MuiPictureRemoveTextureFromButton", "Invalid ID: 50"));

  // A box added where a picture was starts without it (no stale pointer).
  MuiPictureAttachTextureToButton(id, &ready, -1);
  MuiRemoveAllBoxes();
  int again = Box(0, 0, 100, 100);
  ASSERT_EQ(again, id);
  EXPECT_EQ(mui_pic_ptrs[again], nullptr);
  MuiPictureSetTextureCoordinates(again, 0, 0, 1, 1);
  EXPECT_EQ(mui_pic_tcs[again].custom_tc, 0.0f);
}

struct Block {
  int texture;
  float x, w;
  bool operator==(const Block& o) const { return texture == o.texture && x == o.x && w == o.w; }
};

std::ostream& operator<<(std::ostream& os, const Block& b) {
  return os << "{" << b.texture << ", " << b.x << ", " << b.w << "}";
}

std::vector<Block> Blocks(int id) {
  std::vector<Block> out;
  MuiStatsbarForEachBlock(
      id,
      [](void* ctx, int texture, float x, float, float w, float) {
        static_cast<std::vector<Block>*>(ctx)->push_back({texture, x, w});
      },
      &out);
  return out;
}

TEST_F(ControlsTest, ValueBarBlocksInThreeZones) {
  // 0 to 100, mid 70 (zones to 35 and 70), step 10, at 80, 100 units wide:
  // three and a half blocks of each of the first two textures, one of the third.
  int id = Box(100, 400, 200, 410);
  MuiStatsbarSetValues(id, 0, 100, 70, 10, 80);
  EXPECT_EQ(mouse_box[id].type, MUI_TYPE_STATSBAR);
  const int t1 = MUI_STD_BARGRAPH1, t2 = MUI_STD_BARGRAPH2, t3 = MUI_STD_BARGRAPH3;
  EXPECT_EQ(Blocks(id), (std::vector<Block>{{t1, 100, 10},
                                            {t1, 110, 10},
                                            {t1, 120, 10},
                                            {t1, 130, 5},
                                            {t2, 135, 10},
                                            {t2, 145, 10},
                                            {t2, 155, 10},
                                            {t2, 165, 5},
                                            {t3, 170, 10}}));
  // Below the first limit only the first zone.
  MuiStatsbarSetPos(id, 20);
  EXPECT_EQ(Blocks(id), (std::vector<Block>{{t1, 100, 10}, {t1, 110, 10}}));

  // The players' level: a position above the top is clamped to a full bar,
  // blocks of 9 with gaps of 1 on a box 200 wide (20 steps of 0.05).
  MuiSetDimensions(id, 100, -1, 300, -1);
  MuiStatsbarSetValues3(id, 0, 1, 0.3f, 0.6f, 0.05f, 1.2f);
  EXPECT_TRUE(log_.Has("MuiStatsbarSetPos", "Pos to high <1.200000> (max:1.000000)"));
  EXPECT_EQ(mui_statsbar[id].pos, 1.0f);
  std::vector<Block> level = Blocks(id);
  ASSERT_EQ(level.size(), 20u);
  int per_texture[3] = {0, 0, 0};
  for (size_t i = 0; i < level.size(); i++) {
    per_texture[level[i].texture - t1]++;
    EXPECT_NEAR(level[i].x, 100.0f + 10.0f * static_cast<float>(i), 1e-3) << i;
    EXPECT_NEAR(level[i].w, 9.0f, 1e-3) << i;
  }
  EXPECT_EQ(per_texture[0], 6);
  EXPECT_EQ(per_texture[1], 6);
  EXPECT_EQ(per_texture[2], 8);
  MuiStatsbarSetValues3(id, 0, 1, 0.3f, 0.6f, 0.05f, -0.5f);
  EXPECT_TRUE(log_.Has("MuiStatsbarSetPos", "Pos to low <-0.500000> (min:0.000000)"));
  EXPECT_TRUE(Blocks(id).empty());

  // A part of a block below one window pixel is not drawn, but the next block
  // still moves on past it.
  MuiSetDimensions(id, 100, -1, 200, -1);
  MuiStatsbarSetValues3(id, 0, 100, 50.5f, 200, 10, 70);
  MuiStatsbarSetGap(id, 0);
  EXPECT_EQ(Blocks(id), (std::vector<Block>{{t1, 100, 10},
                                            {t1, 110, 10},
                                            {t1, 120, 10},
                                            {t1, 130, 10},
                                            {t1, 140, 10},
                                            {t2, 150.5f, 10},
                                            {t2, 160.5f, 9.5f}}));
  // Zones that reach below low add up past the box: the block at x2 is cut.
  MuiSetDimensions(id, 100, -1, 300, -1);
  MuiStatsbarSetValues(id, 50, 100, 30, 10, 100);  // zones 15..30 and 30..100
  EXPECT_EQ(Blocks(id), (std::vector<Block>{{t2, 100, 40},
                                            {t2, 140, 20},
                                            {t3, 160, 40},
                                            {t3, 200, 40},
                                            {t3, 240, 40},
                                            {t3, 280, 20}}));
}

TEST_F(ControlsTest, ValueBarsWithBadValuesDrawNothingAndReportFiveTimes) {
  int id = Box(100, 400, 200, 410);
  MuiStatsbarSetValues(id, 0, 100, 70, 10, 150);  // a position outside, stored as given
  EXPECT_EQ(mui_statsbar[id].pos, 150.0f);
  for (int i = 0; i < 7; i++) EXPECT_TRUE(Blocks(id).empty());
  EXPECT_EQ(log_.Count("Bad Pos for id 0 [Pos: 150 Low: 0 High: 100]"), 5);
  MuiStatsbarSetValues(id, 50, 50, 70, 10, 50);
  for (int i = 0; i < 7; i++) EXPECT_TRUE(Blocks(id).empty());
  MuiStatsbarSetValues(id, 0, 100, 70, 0, 50);
  EXPECT_TRUE(Blocks(id).empty());
  EXPECT_EQ(log_.Count("Bad Values for id 0"), 5);
}

TEST_F(ControlsTest, TheEmptyKindsAnswerTheirFixedValues) {
  float x = 7.0f, y = 7.0f;
  MuiAreaGetPointPos(0, 0, &x, &y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  MuiAreaGetPointPos(0, 0, nullptr, nullptr);
  _MuiArea* values = reinterpret_cast<_MuiArea*>(&x);
  MuiAreaGetValuesPointer(0, &values);
  EXPECT_EQ(values, nullptr);
  EXPECT_EQ(MuiAreaGetDraggedPoint(0), -1);
  EXPECT_EQ(MuiAreaCalcValueAtXPos(0, 10, 1), 0.0f);
}

}  // namespace
