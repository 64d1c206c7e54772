// The multi-selection list with synthetic pointer and key input: entries
// toggled by clicks (none below the last row), the side bar shared by every such
// list, its knob, the entry limit, what a new box starts with, and what each
// row draws.
#include "mui/mui_multisel.h"

#include "tests/mui/mui_fake_font.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

const char* Named(int n) {
  static char text[32];
  snprintf(text, sizeof text, "Player %d", n);
  return text;
}

class MultiselTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  void TearDown() override {
    MuiSetFontCalls(nullptr);
    MuiTest::TearDown();
  }
  // A list of count entries over (x1, 100) .. (x1 + 200, 100 + h).
  int Multisel(int count, int rows = 10, int h = 200, int x1 = 100) {
    int id = Box(x1, 100, x1 + 200, 100 + h, CbA, MUI_TYPE_MULTISEL);
    MuiMultiselSetValues(id, count, rows, Named);
    return id;
  }
};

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

  MuiMultiselSetValues(fresh, 12000, 10, Named);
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
  MuiMultiselSetValues(fresh, -2, 10, Named);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "invalid num entries -2 " + of));
  MuiMultiselSetValues(fresh, 5, 0, Named);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "invalid num_per_page 0 " + of));
  MuiMultiselSetValues(fresh, 5, 10, nullptr);
  EXPECT_TRUE(log_.Has("MuiMultiselSetValues", "Null callback entry " + of));
  EXPECT_EQ(MuiMultiselGetNumEntries(fresh), 10000);
  MuiMultiselSetValues(fresh, 0, 10, Named);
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
  EXPECT_EQ(FakeFont::Get().drawn[0].text, "Player 0");
  EXPECT_EQ(FakeFont::Get().drawn[9].y, 290);
  EXPECT_EQ(FakeFont::Get().drawn[0].x, (100 + 285) * 0.5f);
  // Another kind of box is refused.
  int label = Box(0, 0, 50, 20);
  MuiMultiselDraw(label, 1, 1);
  EXPECT_TRUE(log_.Has("MuiMultiselDraw", "Multisel ID " + std::to_string(label) + " is not a multisel"));
}

}  // namespace
