// The drop-down list with synthetic pointer, key and clock input: the layout of
// the open list, preview then cancel or commit, the keys, the automatic
// scrolling of long lists, what closes a list, and the texts it draws.
#include "mui/mui_list.h"

#include "mui/mui_bitmap.h"
#include "tests/mui/mui_fake_font.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

const char names[5][MUI_TEXT_SIZE] = {"Zero", "One", "Two", "Three", "Four"};

const char* Numbered(int n) {
  static char text[32];
  snprintf(text, sizeof text, "Entry %d", n);
  return text;
}

// The open id each callback saw.
std::vector<int> open_at_callback;
void CbOpen(signed char v) {
  open_at_callback.push_back(mui_list_open_id);
  CbA(v);
}

class ListTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
    open_at_callback.clear();
  }
  void TearDown() override {
    MuiSetFontSeams(nullptr);
    MuiTest::TearDown();
  }
  // A list box of the first count names at (100, y1) .. (300, y1 + 20), entry pos stored.
  int List(int y1, int pos, MuiBoxCallback cb = CbA, int count = 5) {
    int id = Box(100, y1, 300, y1 + 20, cb, MUI_TYPE_LIST);
    MuiListSetStrings(id, count, names);
    MuiListSetPos(id, pos);
    return id;
  }
  // A list of count numbered entries.
  int LongList(int y1, int count, int pos) {
    int id = Box(100, y1, 300, y1 + 20, CbA, MUI_TYPE_LIST);
    MuiListSetValues(id, count, Numbered);
    MuiListSetPos(id, pos);
    return id;
  }
};

TEST_F(ListTest, TheOpenListFillsTheScreenAroundTheBox) {
  struct Case {
    int count, y1, pos, scroll;
    int result, start, end, main_y, main_h, top_y, bottom_y, up_y, down_y;
  } cases[] = {
      // Three entries fit: caps of half a row, a quarter row outside the rows.
      {3, 100, 1, 0, 1, 0, 3, 80, 60, 75, 135, -1, -1},
      // A hundred entries from 50: the screen's edge rows become scroll rows.
      {100, 200, 50, 0, 1, 41, 63, 20, 440, -1, -1, 0, 460},
      {100, 200, 50, -3, 1, 38, 60, 20, 440, -1, -1, 0, 460},
      // At the top of the screen, the first entry over the box: a cap, no scroll-up row.
      {100, 0, 0, 0, 1, 0, 23, 0, 460, 0, -1, -1, 460},
      // A box reaching past the bottom: the rows are cut at 480 and so is the cap.
      {5, 470, 4, 0, 1, 0, 5, 390, 90, 385, 470, -1, -1},
      // No room for one entry between the scroll rows: the list closes.
      {2, 0, 1, 0, -1, 2, 2, 20, 0, -1, 15, 0, -1},
      // At the screen's bottom the scroll-down row takes the one row there: the list closes.
      {2, 460, 0, 0, -1, 0, 0, 460, 0, 455, -1, -1, 460},
  };
  for (const Case& c : cases) {
    int id = Box(100, c.y1, 300, c.y1 + 20, nullptr, MUI_TYPE_LIST);
    _MuiListOpen l = {};
    l.orig_sel_pos = l.sel_pos = c.pos;
    l.scroll_amount = c.scroll;
    EXPECT_EQ(MuiListCalcLayout(mouse_box[id], c.count, &l), c.result) << c.count << " at " << c.y1;
    EXPECT_EQ(l.start_pos, c.start) << c.count << " at " << c.y1;
    EXPECT_EQ(l.end_pos, c.end) << c.count << " at " << c.y1;
    EXPECT_EQ(l.main_y, c.main_y) << c.count << " at " << c.y1;
    EXPECT_EQ(l.main_h, c.main_h) << c.count << " at " << c.y1;
    EXPECT_EQ(l.top_y, c.top_y) << c.count << " at " << c.y1;
    EXPECT_EQ(l.bottom_y, c.bottom_y) << c.count << " at " << c.y1;
    EXPECT_EQ(l.scroll_up_y, c.up_y) << c.count << " at " << c.y1;
    EXPECT_EQ(l.scroll_down_y, c.down_y) << c.count << " at " << c.y1;
  }
  _MuiListOpen l = {};
  EXPECT_EQ(MuiListCalcLayout(mouse_box[0], 0, &l), -1);  // no entries
  int flat = Box(100, 50, 300, 50, nullptr, MUI_TYPE_LIST);
  EXPECT_EQ(MuiListCalcLayout(mouse_box[flat], 3, &l), 0);  // no height: nothing drawn
}

TEST_F(ListTest, APreviewThenACancelKeepsTheStoredEntry) {
  enum How { kLeave, kEscape };
  for (How how : {kLeave, kEscape}) {
    for (bool moved : {true, false}) {
      MuiRemoveAllBoxes();
      int var = 2;
      int id = List(200, 0, CbOpen);
      MuiListRegisterIntVariable(id, &var);
      ASSERT_EQ(MuiListGetPos(id), 2);
      ASSERT_STREQ(MuiGetText(id), "Two");
      Click(200, 210);
      ASSERT_EQ(MuiListGetOpenId(), id);
      TakeEvents();
      // Two rows down previews "Four"; nothing is stored yet.
      Move(200, moved ? 250 : 212);
      EXPECT_EQ(TakeEvents(), moved ? (Seq{"A 0", "sound 3"}) : Seq{});
      EXPECT_EQ(MuiListGetOpenPos(id), moved ? 4 : 2);
      EXPECT_EQ(var, 2);
      if (how == kLeave) {
        Move(301, 250);
      } else {
        EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
      }
      EXPECT_EQ(MuiListGetOpenId(), -1);
      EXPECT_EQ(TakeEvents(), moved ? (Seq{"A 2"}) : Seq{}) << how;
      // The list was closed before the callback ran.
      if (moved) {
        EXPECT_EQ(open_at_callback.back(), -1);
      }
      EXPECT_EQ(var, 2);
      EXPECT_EQ(MuiListGetPos(id), 2);
      EXPECT_STREQ(MuiGetText(id), "Two");
      EXPECT_EQ(MuiListGetOpenPos(id), -1);
    }
  }
}

TEST_F(ListTest, APressInsideTheRowsCommitsAndOutsideCancels) {
  int var = 0;
  int id = List(200, 1);
  MuiListRegisterIntVariable(id, &var);
  EXPECT_EQ(var, 0);  // registering sets the list from the variable
  EXPECT_EQ(MuiListGetPos(id), 0);
  Click(150, 205);
  // The pointer was put on the box, two thirds across and half way down.
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), (std::pair<int, int>{233, 210}));
  TakeEvents();
  // Far below a short list previews its last entry.
  Move(150, 470);
  EXPECT_EQ(MuiListGetOpenPos(id), 4);
  Move(150, 240);
  EXPECT_EQ(MuiListGetOpenPos(id), 2);
  TakeEvents();
  Press();
  EXPECT_EQ(TakeEvents(), (Seq{"A 1", "sound 1"}));
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_EQ(var, 2);
  EXPECT_STREQ(MuiGetText(id), "Two");
  EXPECT_STREQ(MuiListGetString(id), "Two");
  EXPECT_EQ(mouse_box[id].pressed, 0);
  Release();

  // The rows end at 260 (entries 0..4 around the box at 200): a press below cancels.
  Click(150, 205);
  Move(150, 300);
  TakeEvents();
  Press();
  EXPECT_EQ(TakeEvents(), (Seq{"A 2", "sound 1"}));
  EXPECT_EQ(var, 2);
  Release();

  // Committing the stored entry still reports it.
  Click(150, 205);
  TakeEvents();
  Click(150, 205);
  EXPECT_EQ(TakeEvents(), (Seq{"A 1", "sound 1"}));
}

TEST_F(ListTest, KeysStepAClosedListAndMoveTheOpenOnesPreview) {
  char var = 0;
  int id = List(200, 3);
  MuiListRegisterCharVariable(id, &var);
  Move(150, 205);
  TakeEvents();
  // Down on a closed list stores the next entry at once.
  EXPECT_EQ(Key(CME_KEY_DOWN), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "A 1"}));
  EXPECT_EQ(MuiListGetPos(id), 1);
  EXPECT_EQ(var, 1);
  EXPECT_EQ(MuiListGetOpenId(), -1);
  Key(CME_KEY_UP);
  EXPECT_EQ(MuiListGetPos(id), 0);
  // On the last entry the preview cannot move: only the commit is reported.
  MuiListSetPos(id, 4);
  TakeEvents();
  Key(CME_KEY_DOWN);
  EXPECT_EQ(TakeEvents(), (Seq{"A 1"}));
  EXPECT_EQ(MuiListGetPos(id), 4);
  // Left, right and the page keys do nothing to a closed list.
  for (int code : {CME_KEY_LEFT, CME_KEY_RIGHT, CME_KEY_PRIOR, CME_KEY_NEXT}) Key(code);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(MuiListGetOpenId(), -1);

  // Enter opens; up and down preview; Enter commits.
  Key(CME_KEY_RETURN);
  EXPECT_EQ(MuiListGetOpenId(), id);
  Key(CME_KEY_UP);
  Key(CME_KEY_UP);
  EXPECT_EQ(MuiListGetOpenPos(id), 2);
  EXPECT_EQ(MuiListGetPos(id), 4);
  Key(CME_KEY_RETURN);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "A 0", "A 1"}));
  EXPECT_EQ(MuiListGetPos(id), 2);
  EXPECT_EQ(var, 2);

  // A key on another list while one is open cancels the open one.
  int other = List(300, 0, CbB);
  MuiListOpen(id);
  Key(CME_KEY_UP);  // the pointer rests on id, so the key reaches it
  TakeEvents();
  MuiListHandleKeyPress(other, MUI_DIR_DOWN);
  EXPECT_EQ(TakeEvents(), (Seq{"A 2"}));
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_EQ(MuiListGetPos(other), 0);
}

TEST_F(ListTest, ALongListScrollsFasterWhileThePreviewRestsOnAScrollRow) {
  int id = LongList(200, 100, 50);
  Move(150, 205);  // presses go to the box highlighted when the list opened
  MuiListOpen(id);
  ASSERT_EQ(list_open.end_pos, 63);
  TakeEvents();
  Move(150, 470);  // the scroll-down row stands for entry 63
  EXPECT_EQ(MuiListGetOpenPos(id), 63);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "sound 3"}));

  std::vector<uint32_t> times;
  for (int step = 0; step < 300 && list_open.can_scroll_down; step++) {
    int before = list_open.scroll_amount;
    Advance(10);
    if (list_open.scroll_amount != before) times.push_back(MuiFakePlatform::Get().now);
  }
  // One row at once, then after 170, 140, 110, 80, 50 and every 20 ms.
  ASSERT_GE(times.size(), 9u);
  std::vector<uint32_t> gaps;
  for (size_t i = 1; i < 9; i++) gaps.push_back(times[i] - times[i - 1]);
  EXPECT_EQ(gaps, (std::vector<uint32_t>{170, 140, 110, 80, 50, 20, 20, 20}));
  // Until the last entry shows; every scroll moved the preview and sounded.
  EXPECT_FALSE(list_open.can_scroll_down);
  EXPECT_EQ(list_open.end_pos, 100);
  EXPECT_EQ(MuiListGetOpenPos(id), 99);
  Seq events = TakeEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "sound 3"), static_cast<long>(times.size()));
  EXPECT_EQ(MuiListGetPos(id), 50);
  // Off the scroll rows the interval starts again at 200.
  Advance(10);
  EXPECT_EQ(list_open.scroll_speed, 200);

  // Upwards too; a press on a scroll row cancels.
  Move(150, 5);
  int first_shown = list_open.start_pos;
  Advance(200);
  EXPECT_EQ(list_open.start_pos, first_shown - 1);
  TakeEvents();
  Press();
  EXPECT_EQ(TakeEvents(), (Seq{"A 2", "sound 1"}));
  EXPECT_EQ(MuiListGetPos(id), 50);
}

TEST_F(ListTest, ALayoutThatClosesTheListWhileDrawingCallsBackAfterTheFrame) {
  UseFakeFont();
  int id = List(100, 1, CbOpen, 2);
  Click(150, 105);
  Move(150, 85);  // preview "Zero"
  TakeEvents();
  // The box moves to the top edge: no room for an entry between the scroll rows.
  MuiSetDimensions(id, -1, 0, -1, 20);
  MuiListDrawExtra(1, 1);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(FakeFont::Get().drawn.empty());
  EXPECT_EQ(MuiListGetOpenId(), id);
  Advance(10);
  EXPECT_EQ(TakeEvents(), (Seq{"A 2"}));
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_EQ(MuiListGetPos(id), 1);
}

TEST_F(ListTest, TheOpenListDrawsItsShownEntriesOnTheirRows) {
  UseFakeFont();
  int id = List(100, 1);
  MuiBitmapUpdateStandardButtons();
  // The closed box shows its drop-down button at its right end.
  const _MouseBox& b = mouse_box[id];
  EXPECT_EQ(mui_bitmap[id].std_on[MUI_STD_LIST_BUTTON], 1);
  EXPECT_EQ(mui_bitmap[id].std_pos[MUI_STD_LIST_BUTTON][0], 300 - 12 - b.margin[4]);
  EXPECT_EQ(mui_bitmap[id].std_pos[MUI_STD_LIST_BUTTON][1], b.cy - 6);
  MuiListOpen(id);
  FakeFont::Get().drawn.clear();
  MuiListDrawExtra(1, 1);
  std::vector<std::pair<std::string, float>> drawn;
  for (const DrawnString& s : FakeFont::Get().drawn) drawn.push_back({s.text, s.y});
  // Rows of 20 around the box (centre 110): one above, three below.
  EXPECT_EQ(drawn, (std::vector<std::pair<std::string, float>>{
                       {"Zero", 90}, {"One", 110}, {"Two", 130}, {"Three", 150}, {"Four", 170}}));
}

TEST_F(ListTest, WhatForgetsOrClosesAnOpenList) {
  int id = List(200, 1);
  // A popup opening closes the list without a callback, even after a preview.
  Click(150, 205);
  Move(150, 225);
  TakeEvents();
  MuiClearWorkingVariables();
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(MuiListGetPos(id), 1);
  // New entries forget it.
  MuiListOpen(id);
  MuiListSetValues(id, 3, Numbered);
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_STREQ(MuiGetText(id), "Entry 0");
  // So does a new screen, whose layout adds boxes.
  MuiListOpen(id);
  MuiRemoveAllBoxes();
  Box(0, 0, 10, 10);
  EXPECT_EQ(MuiListGetOpenId(), -1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ListTest, RefusedSetUpsChangeNothing) {
  int id = List(200, 3);
  int label = Box(0, 0, 50, 20);
  MuiListSetStrings(id, 0, names);
  EXPECT_TRUE(log_.Has("MuiListSetStrings", "invalid num 0 (ID: " + std::to_string(id) + ")"));
  MuiListSetStrings(id, 2, nullptr);
  EXPECT_TRUE(log_.Has("MuiListSetStrings", "Null strings (ID: " + std::to_string(id) + ")"));
  MuiListSetValues(id, -1, Numbered);
  EXPECT_TRUE(log_.Has("MuiListSetValues", "invalid num entries -1 (ID: " + std::to_string(id) + ")"));
  MuiListSetValues(id, 4, nullptr);
  EXPECT_TRUE(log_.Has("MuiListSetValues", "Null callback entry (ID: " + std::to_string(id) + ")"));
  MuiListSetPos(id, 5);
  EXPECT_TRUE(log_.Has("MuiListSetPos", "invalid pos : 5 (id: " + std::to_string(id) + ", entries = 5)"));
  MuiListSetStrings(label, 5, names);
  EXPECT_TRUE(log_.Has("MuiListSetStrings", "button " + std::to_string(label) + " not a list"));
  EXPECT_EQ(MuiListGetPos(id), 3);
  EXPECT_STREQ(MuiListGetString(id), "Three");
  EXPECT_EQ(mui_list[id].count, 5);

  EXPECT_EQ(MuiListSetPosToString(id, "One"), 1);
  EXPECT_EQ(MuiListGetPos(id), 1);
  EXPECT_EQ(MuiListSetPosToString(id, "one"), 0);
  EXPECT_EQ(MuiListGetPos(id), 1);
  EXPECT_EQ(MuiListGetPos(99), -1);
  EXPECT_EQ(MuiListGetString(99), nullptr);
}

TEST_F(ListTest, BindingsAreReadBack) {
  int number = 3;
  char small = 4;
  int a = List(100, 0);
  int c = List(200, 0);
  MuiListRegisterIntVariable(a, &number);
  MuiListRegisterCharVariable(c, &small);
  EXPECT_EQ(MuiListGetPos(a), 3);
  EXPECT_EQ(MuiListGetPos(c), 4);
  number = 1;
  small = 2;
  MuiListRefresh(a);
  MuiListRefresh(c);  // reads an int binding only
  EXPECT_EQ(MuiListGetPos(a), 1);
  EXPECT_EQ(MuiListGetPos(c), 4);
  MuiListUpdateFromRegisteredVariable(c);
  EXPECT_EQ(MuiListGetPos(c), 2);
  // A null variable unbinds and keeps the entry.
  MuiListRegisterIntVariable(a, nullptr);
  MuiListSetPos(a, 0);
  EXPECT_EQ(number, 1);
}

TEST_F(ListTest, AnOpenIdPastTheBoxesIsLoggedWithItsNumber) {
  int id = List(200, 0);
  mui_list_open_id = 7;
  MuiListHandleMousePress(id, 150, 205);
  EXPECT_TRUE(log_.Has("MuiListHandleMousePress", "Invalid open list: 7 (num_boxes = 1)"));
  EXPECT_EQ(mui_list_open_id, 7);
  mui_list_open_id = -1;
}

}  // namespace
