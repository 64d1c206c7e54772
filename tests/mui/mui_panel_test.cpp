// The list panel and the multi-selection list with synthetic pointer, wheel and
// key input: the side bar's geometry, paging by the bar, dragging its knob, the
// wheel, the keys, clicks that select or toggle (none below the last row),
// bindings, the entry limit, what a new box starts with, and what each row draws.
#include "mui/mui_multisel.h"
#include "mui/mui_panel.h"

#include "tests/mui/mui_fake_font.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

const char* Numbered(int n) {
  static char text[32];
  snprintf(text, sizeof text, "Entry %d", n);
  return text;
}

class PanelTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  void TearDown() override {
    MuiSetFontSeams(nullptr);
    MuiTest::TearDown();
  }
  // A panel of count numbered entries over (100, 100) .. (300, 100 + h).
  int Panel(int count, int rows = 10, int h = 200) {
    int id = Box(100, 100, 300, 100 + h, CbA, MUI_TYPE_PANEL);
    MuiPanelSetValues(id, count, rows, Numbered);
    return id;
  }
  int First(int id) { return MuiPanelGetDisplayPos(id); }
};

class MultiselTest : public PanelTest {
 protected:
  // A list of count entries over (x1, 100) .. (x1 + 200, 100 + h).
  int Multisel(int count, int rows = 10, int h = 200, int x1 = 100) {
    int id = Box(x1, 100, x1 + 200, 100 + h, CbA, MUI_TYPE_MULTISEL);
    MuiMultiselSetValues(id, count, rows, Numbered);
    return id;
  }
};

TEST_F(PanelTest, TheSideBarPagesWithoutTouchingTheSelection) {
  int id = Panel(30);
  _SideBarInfo s;
  ASSERT_EQ(MuiPanelGetSidebarDimensions(id, &s), 1);
  EXPECT_EQ(s.list_w, 185);
  EXPECT_EQ(s.x, 285);
  EXPECT_EQ(s.w, 15);
  EXPECT_EQ(s.rows_h, 200);
  EXPECT_EQ(s.bottom, 300);
  EXPECT_EQ(s.knob_x, 286);
  EXPECT_EQ(s.knob_w, 12);
  EXPECT_EQ(s.track_top, 105);
  EXPECT_EQ(s.track_bottom, 295);
  EXPECT_EQ(s.track_len, 190);
  EXPECT_EQ(s.knob_h, 63);
  EXPECT_EQ(s.knob_y1, 105);
  EXPECT_EQ(s.knob_y2, 168);

  struct Step {
    int y, first, knob_y1;
  } steps[] = {{200, 10, 168}, {250, 20, 231}, {297, 20, 231}, {120, 10, 168}, {106, 0, 105}};
  Move(290, 150);
  for (const Step& st : steps) {
    TakeEvents();
    Click(290, st.y);
    EXPECT_EQ(First(id), st.first) << st.y;
    MuiPanelGetSidebarDimensions(id, &s);
    EXPECT_EQ(s.knob_y1, st.knob_y1) << st.y;
    EXPECT_EQ(TakeEvents(), (Seq{"sound 1"})) << st.y;  // no callback
    EXPECT_EQ(MuiPanelGetPos(id), 0);
  }
  // Four entries in ten rows: no side bar, the whole width for the rows.
  int short_list = Panel(4);
  EXPECT_EQ(MuiPanelGetSidebarDimensions(short_list, &s), 0);
  EXPECT_EQ(s.list_w, 200);
}

TEST_F(PanelTest, TheKnobDragsTheRowsUntilTheRelease) {
  int id = Panel(30);
  Move(290, 110);  // on the knob (105..168)
  Press();
  EXPECT_EQ(dragging, 1);
  struct Step {
    int y, first;
  } steps[] = {{200, 14}, {400, 20}, {110, 0}, {0, 0}, {300, 20}};
  for (const Step& st : steps) {
    Move(290, st.y);
    EXPECT_EQ(First(id), st.first) << st.y;
    EXPECT_EQ(MuiGetHighlighted(), id);
  }
  Move(10, 0);  // off the panel, still dragging
  EXPECT_EQ(First(id), 0);
  Move(10, 300);
  EXPECT_EQ(First(id), 20);
  EXPECT_EQ(MuiGetHighlighted(), id);
  Release();
  EXPECT_EQ(dragging, 0);
  Move(290, 110);
  EXPECT_EQ(First(id), 20);
  EXPECT_EQ(MuiPanelGetPos(id), 0);
}

TEST_F(PanelTest, TheWheelScrollsTheHighlightedPanel) {
  int id = Panel(30);
  MuiPanelSetDisplayPos(id, 5);
  Move(150, 150);
  EXPECT_EQ(MuiProcessMouseWheel(1), 1);
  EXPECT_EQ(First(id), 4);
  MuiProcessMouseWheel(-100);
  EXPECT_EQ(First(id), 20);
  MuiProcessMouseWheel(3);
  EXPECT_EQ(First(id), 17);
  MuiPanelHandleMouseWheel(id, 100);
  EXPECT_EQ(First(id), 0);
  int short_list = Box(320, 100, 520, 300, CbB, MUI_TYPE_PANEL);
  MuiPanelSetValues(short_list, 4, 10, Numbered);
  Move(400, 150);
  MuiProcessMouseWheel(-3);
  EXPECT_EQ(First(short_list), 0);
  // Off the panels the wheel is not Mui's.
  Move(600, 450);
  EXPECT_EQ(MuiProcessMouseWheel(1), 0);
  EXPECT_EQ(MuiPanelGetPos(id), 0);
}

TEST_F(PanelTest, KeysMoveTheSelectionAndEnterActivatesIt) {
  int var = 0;
  int id = Panel(30);
  MuiPanelRegisterIntVariable(id, &var, 0);
  MuiPanelSetPos(id, 99, 0);
  EXPECT_EQ(MuiPanelGetPos(id), 29);
  EXPECT_EQ(First(id), 20);
  EXPECT_EQ(var, 29);
  EXPECT_STREQ(MuiGetText(id), "Entry 29");
  Move(150, 150);
  TakeEvents();
  struct Step {
    int key, pos, first;
    const char* event;
  } steps[] = {
      {CME_KEY_UP, 28, 20, "A 0"},    {CME_KEY_PRIOR, 18, 18, "A 0"}, {CME_KEY_NEXT, 28, 19, "A 0"},
      {CME_KEY_DOWN, 29, 20, "A 0"},  {CME_KEY_DOWN, 29, 20, "A 0"},  {CME_KEY_RETURN, 29, 20, "A 1"},
      {CME_KEY_LEFT, 29, 20, nullptr}, {CME_KEY_RIGHT, 29, 20, nullptr},
  };
  for (const Step& st : steps) {
    EXPECT_EQ(Key(st.key), 1);
    EXPECT_EQ(MuiPanelGetPos(id), st.pos) << st.key;
    EXPECT_EQ(First(id), st.first) << st.key;
    EXPECT_EQ(TakeEvents(), st.event ? Seq{st.event} : Seq{}) << st.key;
  }
  EXPECT_EQ(var, 29);
  // A double click, where it is reported apart, activates.
  EXPECT_EQ(MuiDoubleClick(0), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"A 1", "sound 1"}));
}

TEST_F(PanelTest, AClickSelectsAShownEntryOnly) {
  char var = 0;
  // 205 high: ten rows of 20 and five units below them.
  int id = Panel(30, 10, 205);
  MuiPanelRegisterCharVariable(id, &var, 0);
  MuiPanelSetDisplayPos(id, 3);
  Move(150, 145);
  TakeEvents();
  Click(150, 145);  // row 2
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "sound 1"}));
  EXPECT_EQ(MuiPanelGetPos(id), 5);
  EXPECT_EQ(var, 5);
  EXPECT_STREQ(MuiPanelGetSelString(id), "Entry 5");
  // Under the last whole row nothing is selected (entry 13 is not shown).
  Click(150, 302);
  EXPECT_EQ(TakeEvents(), (Seq{"sound 1"}));
  EXPECT_EQ(MuiPanelGetPos(id), 5);
  // Below the last entry of a short list nothing either.
  int short_list = Box(320, 100, 520, 300, CbB, MUI_TYPE_PANEL);
  MuiPanelSetValues(short_list, 4, 10, Numbered);
  MuiPanelSetPos(short_list, 1, 0);
  TakeEvents();
  Click(400, 190);  // row 4
  EXPECT_EQ(TakeEvents(), (Seq{"sound 2", "sound 1"}));
  EXPECT_EQ(MuiPanelGetPos(short_list), 1);
  // An empty panel takes presses and does nothing.
  MuiPanelSetValues(short_list, 0, 10, Numbered);
  Click(400, 105);
  EXPECT_EQ(TakeEvents(), (Seq{"sound 1"}));
  EXPECT_EQ(MuiPanelGetPos(short_list), 0);
}

TEST_F(PanelTest, EachRowDrawsTheBitmapAndColourOfItsState) {
  UseFakeFont();
  int id = Panel(4);
  MuiSetTextColourFloat(id, 1, 0.8f, 0.4f, 0, 0, 0);
  MuiPanelSetPos(id, 1, 0);
  const _MouseBox& b = mouse_box[id];
  struct Look {
    char show_sel, active, highlight_texts;
    int which[5];  // rows 0..4 (rows 4..9 are empty)
    bool dim_unselected;
  } looks[] = {
      {1, 1, 0, {0, 1, 0, 0, 0}, false},
      {1, 1, 1, {0, 1, 0, 0, 0}, true},
      {1, 0, 0, {3, 3, 3, 3, 3}, false},
      {0, 1, 1, {1, 1, 1, 1, 1}, false},
  };
  for (const Look& l : looks) {
    MuiPanelShowSel(id, l.show_sel);
    MuiSetActiveState(id, l.active);
    MuiHighlightTexts(l.highlight_texts);
    for (int row = 0; row < 10; row++) {
      _MuiRowLook r;
      MuiPanelRowLook(id, row, &r);
      EXPECT_EQ(r.y, 100 + 20 * row);
      EXPECT_EQ(r.entry, row < 4 ? row : -1);
      EXPECT_EQ(r.which, l.which[std::min(row, 4)]) << row;
      bool dim = l.dim_unselected && row != 1;
      EXPECT_EQ(r.colour, dim ? b.dim_colour0 : b.colour0) << row;
    }
  }
  // Four texts, each centred on its row, clear of the margins.
  MuiPanelShowSel(id, 1);
  MuiSetActiveState(id, 1);
  MuiHighlightTexts(1);
  FakeFont::Get().drawn.clear();
  MuiPanelDraw(id, 0, 1);
  ASSERT_EQ(FakeFont::Get().drawn.size(), 4u);
  for (int i = 0; i < 4; i++) {
    const DrawnString& d = FakeFont::Get().drawn[i];
    EXPECT_EQ(d.text, "Entry " + std::to_string(i));
    EXPECT_EQ(d.y, 110 + 20 * i);
    EXPECT_EQ(d.x, 200);  // centred between the margins
    EXPECT_FLOAT_EQ(d.g, i == 1 ? 0.8f : 0.6f);
  }
  // An empty panel draws no texts.
  MuiPanelSetValues(id, 0, 10, Numbered);
  FakeFont::Get().drawn.clear();
  MuiPanelDraw(id, 0, 1);
  EXPECT_TRUE(FakeFont::Get().drawn.empty());
  _MuiRowLook r;
  MuiPanelRowLook(id, 0, &r);
  EXPECT_EQ(r.entry, -1);
}

TEST_F(PanelTest, RefusedSetUpsChangeNothing) {
  static const char names[3][MUI_TEXT_SIZE] = {"Red", "Green", "Blue"};
  int id = Panel(30);
  std::string of = "(ID: " + std::to_string(id) + ")";
  MuiPanelSetPos(id, 7, 0);
  MuiPanelSetStrings(id, 0, 10, names);
  EXPECT_TRUE(log_.Has("MuiPanelSetStrings", "invalid num entries 0 " + of));
  MuiPanelSetStrings(id, 3, 10, nullptr);
  EXPECT_TRUE(log_.Has("MuiPanelSetStrings", "Null strings " + of));
  MuiPanelSetValues(id, -1, 10, Numbered);
  EXPECT_TRUE(log_.Has("MuiPanelSetValues", "invalid num entries -1 " + of));
  MuiPanelSetValues(id, 3, 10, nullptr);
  EXPECT_TRUE(log_.Has("MuiPanelSetValues", "Null callback entry " + of));
  EXPECT_EQ(mui_panel[id].count, 30);
  EXPECT_EQ(MuiPanelGetPos(id), 7);
  // No rows is taken as one row.
  MuiPanelSetStrings(id, 3, 0, names);
  EXPECT_TRUE(log_.Has("MuiPanelSetStrings", "invalid num_per_page 0 " + of));
  EXPECT_EQ(mui_panel[id].num_per_page, 1);
  EXPECT_EQ(mui_panel[id].count, 3);
  EXPECT_STREQ(MuiGetText(id), "Red");
  EXPECT_EQ(MuiPanelSetPosToString(id, "Blue"), 1);
  EXPECT_EQ(MuiPanelGetPos(id), 2);
  EXPECT_EQ(MuiPanelSetPosToString(id, "blue"), 0);
  EXPECT_EQ(MuiPanelGetPos(99), -1);
  EXPECT_STREQ(MuiPanelGetSelString(99), "");

  // Centring the selection where the list allows.
  int long_list = Panel(30);
  struct Case {
    int pos, first;
  } cases[] = {{0, 0}, {12, 7}, {29, 20}};
  for (const Case& c : cases) {
    MuiPanelSetPos(long_list, c.pos, 0);
    MuiPanelCenterToPosIfPossible(long_list);
    EXPECT_EQ(First(long_list), c.first) << c.pos;
  }
}

TEST_F(PanelTest, BindingsAreReadBack) {
  int number = 4;
  char small = 6;
  int a = Panel(30);
  int c = Panel(30);
  MuiPanelRegisterIntVariable(a, &number, 1);
  MuiPanelRegisterCharVariable(c, &small, 0);
  EXPECT_EQ(MuiPanelGetPos(a), 4);
  EXPECT_EQ(MuiPanelGetPos(c), 6);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0"}));  // notify 1 reports the selection
  number = 9;
  small = 8;
  MuiPanelRefresh(c);  // an int binding only
  EXPECT_EQ(MuiPanelGetPos(c), 6);
  MuiPanelRefresh(a);
  EXPECT_EQ(MuiPanelGetPos(a), 9);
  MuiPanelUpdateFromRegisteredVariable(c, 0);
  EXPECT_EQ(MuiPanelGetPos(c), 8);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0"}));
  // Another kind of box is left alone.
  int label = Box(0, 0, 50, 20);
  MuiPanelRegisterIntVariable(label, &number, 1);
  EXPECT_EQ(mouse_box[label].bound_kind, MUI_BOUND_NONE);
}

TEST_F(MultiselTest, ClicksSwitchEntriesOnAndOff) {
  int id = Multisel(4, 10, 205);
  Move(150, 145);
  TakeEvents();
  Click(150, 145);  // row 2
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "sound 1"}));
  EXPECT_EQ(MuiMultiselIsItemSelected(id, 2), 1);
  EXPECT_EQ(MuiMultiselIsItemSelected(id, 1), 0);
  Click(150, 145);
  EXPECT_EQ(MuiMultiselIsItemSelected(id, 2), 0);
  // A double click arrives as a second press: twice toggled.
  Move(150, 105);
  Press();
  Release();
  EXPECT_EQ(MuiDoubleClick(0), 0);
  Release();
  EXPECT_EQ(MuiMultiselIsItemSelected(id, 0), 0);
  TakeEvents();
  // Below the last entry, and below the last whole row, nothing changes.
  Click(150, 190);
  Click(150, 302);
  EXPECT_EQ(TakeEvents(), (Seq{"sound 1", "sound 1"}));
  for (int i = 0; i < 4; i++) EXPECT_EQ(MuiMultiselIsItemSelected(id, i), 0);
  // Keys and the wheel do nothing.
  for (int code : {CME_KEY_DOWN, CME_KEY_UP, CME_KEY_RETURN, CME_KEY_NEXT}) Key(code);
  EXPECT_EQ(MuiProcessMouseWheel(1), 0);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(MuiMultiselIsItemSelected(id, 4), -1);
  EXPECT_EQ(MuiMultiselIsItemSelected(99, 0), -1);
}

TEST_F(MultiselTest, TheSideBarPagesEveryListTogether) {
  int id = Multisel(24);
  int other = Multisel(24, 10, 200, 320);
  _SideBarInfo s;
  ASSERT_EQ(MuiMultiselGetSidebarDimensions(id, &s), 1);
  EXPECT_EQ(s.x, 285);
  EXPECT_EQ(s.knob_x, 288);
  EXPECT_EQ(s.knob_w, 9);
  EXPECT_EQ(s.knob_h, 83);
  EXPECT_EQ(s.knob_y1, 100);
  EXPECT_EQ(s.knob_y2, 183);
  Move(290, 250);
  for (int first : {10, 14, 14}) {
    Click(290, 290);
    EXPECT_EQ(multisel_display_pos, first);
  }
  // The other list shows the same first row.
  MuiMultiselGetSidebarDimensions(other, &s);
  EXPECT_EQ(s.knob_y1, 200 * 14 / 24 + 100);
  _MuiRowLook r;
  MuiMultiselRowLook(other, 0, &r);
  EXPECT_EQ(r.entry, 14);
  Click(290, 110);
  EXPECT_EQ(multisel_display_pos, 4);

  // The knob drags on the whole rows height.
  multisel_display_pos = 0;
  Move(290, 150);
  Press();
  ASSERT_EQ(dragging, 1);
  struct Step {
    int y, first;
  } steps[] = {{200, 6}, {470, 14}, {0, 0}};
  for (const Step& st : steps) {
    Move(290, st.y);
    EXPECT_EQ(multisel_display_pos, st.first) << st.y;
  }
  Release();
  // A click on an entry scrolls it into view.
  MuiMultiselSelectItem(other, 20, 0, 1, 1);
  EXPECT_EQ(multisel_display_pos, 11);
  EXPECT_EQ(MuiMultiselIsItemSelected(other, 20), 1);
}

TEST_F(MultiselTest, ANewListStartsEmptyAndIsCutAtTenThousand) {
  int id = Multisel(30);
  MuiMultiselSelectItem(id, 3, 1, 0, 0);
  multisel_display_pos = 10;
  // A box added later (a popup's) leaves the list as it was.
  Box(0, 0, 20, 20);
  EXPECT_EQ(MuiMultiselIsItemSelected(id, 3), 1);
  EXPECT_EQ(multisel_display_pos, 10);
  // A new screen's box in the same slot starts empty, not with the old entries.
  MuiRemoveAllBoxes();
  int fresh = Box(100, 100, 300, 300, CbA, MUI_TYPE_MULTISEL);
  ASSERT_EQ(fresh, id);
  EXPECT_EQ(MuiMultiselGetNumEntries(fresh), 0);
  EXPECT_EQ(MuiMultiselIsItemSelected(fresh, 3), -1);
  EXPECT_EQ(mui_multisel[fresh].num_per_page, 10);
  EXPECT_EQ(mui_multisel[fresh].value_cb, nullptr);

  MuiMultiselSetValues(fresh, 12000, 10, Numbered);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "Too many entries : id: " + std::to_string(fresh) +
                                                   " entries: 12000 (max = 10000)"));
  EXPECT_EQ(MuiMultiselGetNumEntries(fresh), 10000);
  EXPECT_EQ(multisel_display_pos, 0);
  MuiMultiselSelectItem(fresh, 9999, 0, 1, 0);
  EXPECT_EQ(MuiMultiselIsItemSelected(fresh, 9999), 1);
  MuiMultiselSelectItem(fresh, 10000, 1, 0, 1);
  EXPECT_TRUE(log_.Has("MuiMultiselSelectItem", "Invalid item 10000 (num: 10000)"));
  MuiMultiselResetSelection(fresh);
  EXPECT_EQ(MuiMultiselIsItemSelected(fresh, 9999), 0);

  std::string of = "(ID: " + std::to_string(fresh) + ")";
  MuiMultiselSetValues(fresh, -2, 10, Numbered);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "invalid num entries -2 " + of));
  MuiMultiselSetValues(fresh, 5, 0, Numbered);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "invalid num_per_page 0 " + of));
  MuiMultiselSetValues(fresh, 5, 10, nullptr);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "Null callback entry " + of));
  EXPECT_EQ(MuiMultiselGetNumEntries(fresh), 10000);
  MuiMultiselSetValues(fresh, 0, 10, Numbered);
  EXPECT_EQ(MuiMultiselGetNumEntries(fresh), 0);
  EXPECT_EQ(mui_multisel[fresh].num_per_page, 1);
}

TEST_F(MultiselTest, EachRowDrawsTheBitmapAndColourOfItsState) {
  UseFakeFont();
  int id = Multisel(12);
  MuiMultiselSelectItem(id, 1, 0, 1, 0);
  const _MouseBox& b = mouse_box[id];
  _MuiRowLook r;
  MuiMultiselRowLook(id, 1, &r);
  EXPECT_EQ(r.which, 1);
  EXPECT_EQ(r.colour, b.colour0);
  MuiMultiselRowLook(id, 2, &r);
  EXPECT_EQ(r.which, 0);
  EXPECT_EQ(r.colour, b.dim_colour0);
  MuiSetActiveState(id, 0);
  MuiMultiselRowLook(id, 1, &r);
  EXPECT_EQ(r.which, 3);
  EXPECT_FLOAT_EQ(r.colour[0], 0.375f);
  MuiSetActiveState(id, 1);
  // Ten texts, left of the side bar.
  MuiMultiselDraw(id, 0, 1);
  ASSERT_EQ(FakeFont::Get().drawn.size(), 10u);
  EXPECT_EQ(FakeFont::Get().drawn[0].text, "Entry 0");
  EXPECT_EQ(FakeFont::Get().drawn[9].y, 290);
  EXPECT_EQ(FakeFont::Get().drawn[0].x, (100 + 285) * 0.5f);
  // Another kind of box is refused.
  int label = Box(0, 0, 50, 20);
  MuiMultiselDraw(label, 1, 1);
  EXPECT_TRUE(log_.Has("MuiMultiselDraw", "Multisel ID " + std::to_string(label) + " is not a multisel"));
}

}  // namespace
