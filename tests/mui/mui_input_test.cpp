// Input routing and focus with synthetic pointer and key events: the highlight,
// push buttons, arrow zones and their repeat, Escape, Tab, the arrow keys, the
// wheel, pointer warps and the conversion from window pixels.
#include "mui/mui_input.h"

#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

// Starts Mui with an empty table before each test, so the first box added has id 0, the next 1 and
// so on; the tests rely on this where they write ids as plain numbers. Input goes in through the
// harness's Move, Press, Release and Key, and the outcome is read from the return values and from
// the one event list that holds sounds and callbacks in order.
class InputTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
};

TEST_F(InputTest, TheHighlightGoesToTheLastAddedEligibleBox) {
  int a = Box(0, 0, 100, 100);
  int b = Box(50, 50, 150, 150);
  int hidden = Box(200, 0, 300, 100);
  MuiShowButton(hidden, 0);
  int disabled = Box(300, 0, 400, 100);
  MuiSetActiveState(disabled, 0);
  int frame = Box(400, 0, 500, 100);
  MuiSetTabstop(frame, 0);
  TakeEvents();

  // The far edges belong to a box: (150, 150) still finds b, (151, 151) finds nothing, and (100,
  // 100), on a's corner but inside b, goes to b. The last three points are the middles of the
  // hidden, the disabled and the no-tab-stop box.
  struct Case {
    int x, y, highlighted;
  } cases[] = {
      {75, 75, b},    {10, 10, a},   {100, 100, b}, {0, 0, a},     {150, 150, b},
      {151, 151, -1}, {250, 50, -1}, {350, 50, -1}, {450, 50, -1},
  };
  for (const Case& c : cases) {
    Move(c.x, c.y);
    EXPECT_EQ(MuiGetHighlighted(), c.highlighted) << c.x << "," << c.y;
  }
  Move(75, 75);
  EXPECT_EQ(mouse_box[b].highlighted, 1);
  EXPECT_EQ(mouse_box[a].highlighted, 0);
  // Each change of highlight plays sound 2 once.
  TakeEvents();
  // The pointer is already on b, so this move is silent; the next one passes the highlight to a
  // and makes the one sound.
  Move(76, 76);
  Move(10, 10);
  EXPECT_EQ(TakeEvents(), (Seq{"sound 2"}));
}

TEST_F(InputTest, PushButtonFiresOnReleaseOverItOnly) {
  Box(0, 0, 100, 50, CbA);
  Box(0, 100, 100, 150, CbB);
  Move(50, 25);
  TakeEvents();
  EXPECT_EQ(Press(), 1);
  EXPECT_EQ(MuiButtonIsPressed(0), 1);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Release(), 1);
  // The sound comes before the callback here; an arrow zone reports them the other way round.
  EXPECT_EQ(TakeEvents(), (Seq{"sound 0", "A 0"}));
  EXPECT_EQ(MuiButtonIsPressed(0), 0);

  // Leaving the button before the release disarms it.
  Press();
  // The second box takes the highlight (sound 2) but was never pressed, so the release fires
  // neither callback.
  Move(50, 125);
  Release();
  EXPECT_EQ(TakeEvents(), (Seq{"sound 2"}));
  // Leaving it for empty space disarms it as well.
  Move(50, 25);
  Press();
  Move(300, 300);
  Release();
  // The sound belongs to the move from the second box back to the first; losing the highlight to
  // empty space is silent.
  EXPECT_EQ(TakeEvents(), (Seq{"sound 2"}));
}

TEST_F(InputTest, HiddenOrDisabledWhileHeldDoesNotFire) {
  struct Case {
    const char* what;
    void (*change)(int id);
  } cases[] = {
      {"disabled", [](int id) { MuiSetActiveState(id, 0); }},
      {"hidden", [](int id) { MuiShowButton(id, 0); }},
      {"no longer a push button", [](int id) { MuiSetArrowsState(id, 0, 0); }},
  };
  for (const Case& c : cases) {
    // A new box each round keeps one case's change from reaching the next.
    MuiRemoveAllBoxes();
    int id = Box(0, 0, 100, 50, CbA);
    Move(50, 25);
    Press();
    c.change(id);
    // Drops whatever the press and the change recorded, so that the check sees the release alone.
    TakeEvents();
    Release();
    EXPECT_EQ(TakeEvents(), Seq{}) << c.what;
    // The release clears the pressed state even when it fires nothing.
    EXPECT_EQ(mouse_box[id].pressed, 0) << c.what;
  }
}

// A box without a callback is the label here. Its press returns 0, which leaves the press to the
// caller.
TEST_F(InputTest, LabelsAndDisplayBoxesTakeNoPress) {
  int label = Box(0, 0, 100, 50);
  Move(50, 25);
  TakeEvents();
  EXPECT_EQ(Press(), 0);
  EXPECT_EQ(mouse_box[label].pressed, 0);
  Release();
  // A press on nothing is declined.
  Move(300, 300);
  EXPECT_EQ(Press(), 0);
  EXPECT_EQ(TakeEvents(), Seq{});
  // Other buttons than the left one are the game's.
  EXPECT_EQ(MuiPress(1, 1), 0);
}

TEST_F(InputTest, ArrowZonesActAtOnceAndRepeatWhileHeld) {
  // 100 x 20 with the default dimensions: margin[1] 3, so the left zone is
  // x1 <= x < x1 + 15 and cy - 6 <= y < cy + 6.
  int id = Box(100, 100, 200, 120, CbA);
  MuiSetArrowsState(id, 1, 1);
  // The centre line is y 110, so the zone covers rows 104 to 115. The right zone mirrors the left:
  // 200 - 15 = 185 is its first column and 199 its last, though x 200 still lies on the box.
  struct Case {
    int x, y;
    const char* expect;
  } zones[] = {
      {100, 110, "A 0"}, {114, 110, "A 0"},   {115, 110, nullptr}, {114, 104, "A 0"}, {114, 103, nullptr},
      {114, 115, "A 0"}, {114, 116, nullptr}, {185, 110, "A 1"},   {199, 110, "A 1"}, {200, 110, nullptr},
  };
  for (const Case& z : zones) {
    Move(z.x, z.y);
    TakeEvents();
    char used = Press();
    // Ends the hold so that no repeat runs into the next point. The exact event list below also
    // shows that a release adds nothing to an arrow's press.
    Release();
    Seq e = TakeEvents();
    if (z.expect) {
      EXPECT_EQ(used, 1) << z.x << "," << z.y;
      EXPECT_EQ(e, (Seq{z.expect, "sound 1"})) << z.x << "," << z.y;
    } else {
      EXPECT_EQ(used, 0) << z.x << "," << z.y;
      EXPECT_EQ(e, Seq{}) << z.x << "," << z.y;
    }
  }

  Move(105, 110);
  Press();
  TakeEvents();
  // At exactly 750 ms nothing comes; the 751st millisecond fires. The wait then starts afresh, so
  // the next repeat needs another 751.
  Advance(750);
  EXPECT_EQ(TakeEvents(), Seq{});  // more than 750 ms
  Advance(1);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0"}));
  Advance(751);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0"}));
  Release();
  Advance(2000);
  EXPECT_EQ(TakeEvents(), Seq{});
}

TEST_F(InputTest, CentredArrowRepeatsOnlyBesideAnArrowOfState1) {
  int id = Box(100, 100, 200, 120, CbA);
  MuiSetArrowsState(id, 3, 0);
  Move(105, 110);
  TakeEvents();
  Press();
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "sound 1"}));
  // Well past the 751 ms that repeat an arrow of state 1, yet the state 3 arrow, with no right
  // arrow beside it, stays at its first step.
  Advance(1000);
  EXPECT_EQ(TakeEvents(), Seq{});
  Release();
}

TEST_F(InputTest, EscapeFiresTheLowestEscapeBoxWithALockOut) {
  Box(0, 0, 100, 50, CbA);
  int back = Box(0, 100, 100, 150, CbB);
  int done = Box(0, 200, 100, 250, CbC);
  MuiSetEscape(back, 1);
  MuiSetEscape(done, 1);
  TakeEvents();
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"B 0"}));
  // Moves the clock without a tick. At 399 ms Escape is still used up (1) but calls nothing back;
  // the key's release then lifts the lock at once.
  MuiFakePlatform::Get().now += 399;
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
  EXPECT_EQ(TakeEvents(), Seq{});
  MuiKeyUp(CME_KEY_ESCAPE);
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"B 0"}));
  // This time the lock runs out by itself, 400 ms after the last firing and without a key release.
  // With the lower box disabled, the next escape box answers.
  MuiFakePlatform::Get().now += 400;
  MuiSetActiveState(back, 0);
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"C 0"}));
  // No escape box: the key is the game's.
  MuiSetEscape(done, 0);
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 0);

  MuiFakePlatform::Get().now += 1000;
  // After this call with (1, 1) the wait is 900 ms: refused at 899, granted at 900. The refused
  // query between them does not start the wait again.
  EXPECT_EQ(MuiCanEscapeBePressed(1, 1), 1);
  MuiFakePlatform::Get().now += 899;
  EXPECT_EQ(MuiCanEscapeBePressed(0, 0), 0);
  MuiFakePlatform::Get().now += 1;
  EXPECT_EQ(MuiCanEscapeBePressed(0, 0), 1);
}

TEST_F(InputTest, TabWalksTheEligibleBoxesAndWraps) {
  Box(0, 0, 60, 30);
  int frame = Box(100, 0, 160, 30);
  MuiSetTabstop(frame, 0);
  Box(200, 0, 260, 30);
  int hidden = Box(300, 0, 360, 30);
  MuiShowButton(hidden, 0);
  Box(400, 30, 460, 90);
  MuiMove(0, 0, 1);
  Move(600, 400);
  ASSERT_EQ(MuiGetHighlighted(), -1);

  EXPECT_EQ(Key(CME_KEY_TAB), 1);
  EXPECT_EQ(MuiGetHighlighted(), 0);
  // Two thirds across, half way down.
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), std::make_pair(40, 15));
  // Passes over id 1, which is no tab stop; the next Tab skips the hidden id 3 for 4, and the one
  // after wraps to 0.
  Key(CME_KEY_TAB);
  EXPECT_EQ(MuiGetHighlighted(), 2);
  Key(CME_KEY_TAB);
  EXPECT_EQ(MuiGetHighlighted(), 4);
  Key(CME_KEY_TAB);
  EXPECT_EQ(MuiGetHighlighted(), 0);

  // Shift is read from the key table, so a nonzero entry turns Tab backwards for the rest of the
  // test: from 0 it wraps to 4.
  key_down[CME_KEY_SHIFT] = 2;
  Key(CME_KEY_TAB);
  EXPECT_EQ(MuiGetHighlighted(), 4);
  Move(600, 400);
  Key(CME_KEY_TAB);  // none highlighted: starts at id 0
  EXPECT_EQ(MuiGetHighlighted(), 0);
  Key(CME_KEY_TAB);
  EXPECT_EQ(MuiGetHighlighted(), 4);
}

TEST_F(InputTest, EnterAndTheArrowKeysReachTheHighlightedButton) {
  int push = Box(0, 0, 100, 50, CbA);
  int arrows = Box(0, 100, 100, 150, CbB);
  MuiSetArrowsState(arrows, 1, 3);
  Move(50, 25);
  TakeEvents();
  EXPECT_EQ(Key(CME_KEY_RETURN), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"A 0"}));  // no sound
  // The arrow keys are used up by a push button without any effect.
  EXPECT_EQ(Key(CME_KEY_LEFT), 1);
  EXPECT_EQ(Key(CME_KEY_UP), 1);
  EXPECT_EQ(TakeEvents(), Seq{});
  MuiSetActiveState(push, 0);
  Key(CME_KEY_RETURN);
  EXPECT_EQ(TakeEvents(), Seq{});

  Move(50, 125);
  TakeEvents();
  Key(CME_KEY_LEFT);
  Key(CME_KEY_RIGHT);
  Key(CME_KEY_RETURN);
  Key(CME_KEY_PRIOR);
  // Left reports 0 and right 1, without the sound a pointer press makes; Enter and page up add
  // nothing on an arrow box.
  EXPECT_EQ(TakeEvents(), (Seq{"B 0", "B 1"}));
  EXPECT_EQ(Key('A'), 0);
}

TEST_F(InputTest, SwitchesAndTheWheel) {
  Box(0, 0, 100, 50, CbA);
  Move(50, 25);
  EXPECT_EQ(MuiProcessMouseWheel(1), 0);
  int script = Box(0, 100, 100, 150, nullptr, MUI_TYPE_SCRIPT);
  Move(50, 125);
  EXPECT_EQ(MuiGetHighlighted(), script);
  EXPECT_EQ(MuiProcessMouseWheel(-1), 1);

  MuiAllowKeyPresses(0);
  EXPECT_EQ(Key(CME_KEY_TAB), 0);
  MuiAllowKeyPresses(1);
  MuiDisable();
  // While disabled, the move does not reach the highlight, which stays on the script box.
  Move(50, 25);
  EXPECT_EQ(MuiGetHighlighted(), script);
  EXPECT_EQ(Press(), 0);
  EXPECT_EQ(Key(CME_KEY_TAB), 0);
  MuiEnable();
  // Input was enabled again just before, so the refused press is due to the shutdown.
  MuiShutdown();
  EXPECT_EQ(Press(), 0);
}

TEST_F(InputTest, WindowPixelsToVirtualUnitsTruncate) {
  // 799 x 640 / 1024 = 499.4 gives 499. Truncation goes towards zero: -3 / 2 gives -1, not -2. A
  // window of size 0 passes the pixels through unscaled.
  struct Case {
    int width, height, x, y, vx, vy;
  } cases[] = {
      {1024, 768, 800, 600, 500, 375},  {1024, 768, 799, 600, 499, 375}, {640, 480, 123, 456, 123, 456},
      {1280, 960, 1279, 959, 639, 479}, {1280, 960, -3, 1, -1, 0},       {800, 600, 799, 599, 639, 479},
      {0, 0, 17, 23, 17, 23},
  };
  for (const Case& c : cases) {
    WIDTH = c.width;
    HEIGHT = c.height;
    Move(c.x, c.y);
    EXPECT_EQ(mouse_pos_x, c.vx) << c.width << " " << c.x;
    EXPECT_EQ(mouse_pos_y, c.vy) << c.height << " " << c.y;
  }
}

TEST_F(InputTest, WarpsConvertBackToWindowPixels) {
  WIDTH = 1280;
  HEIGHT = 960;
  int id = Box(300, 200, 390, 260, CbA);
  // The target is two thirds across and half way down: 300 + 60 = 360 and 200 + 30 = 230.
  MuiSetCursorToButton(id);
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), std::make_pair(720, 460));  // (360, 230) doubled
  EXPECT_EQ(MuiGetHighlighted(), id);
  EXPECT_EQ(mouse_pos_x, 360);
  MuiSaveCursorPos();
  MuiSetCursorPos(10, 10);
  MuiRestoreCursorPos();
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), std::make_pair(720, 460));
  // Below a GL menu bar of 60 pixels the height shrinks to 900.
  MuiFakePlatform::Get().menu_bar = 60;
  // 240 is pixel 480 of 960; squeezed into 900 it becomes 450, and the bar's 60 above make 510.
  MuiSetCursorPos(0, 240);
  EXPECT_EQ(MuiFakePlatform::Get().warps.back(), std::make_pair(0, 60 + 480 * 900 / 960));
}

// A callback that replaces the screen: the table is emptied and refilled.
void NewScreen(signed char) {
  MuiRecord("new screen");
  MuiRemoveAllBoxes();
  // Lies away from the pointer positions used below, so the new screen starts with nothing
  // highlighted.
  MuiAddNewScreenBox(500, 400, 600, 450, nullptr);
}

TEST_F(InputTest, CallbacksThatChangeTheScreenLeaveNoStaleIds) {
  // A push button that changes the screen on release.
  Box(0, 0, 100, 50);
  // The boxes ahead of the button give it id 2. The new screen has id 0 alone, so an id kept
  // across the callback would point past the table.
  Box(0, 100, 100, 150);
  int go = Box(0, 200, 100, 250, NewScreen);
  Move(50, 225);
  ASSERT_EQ(MuiGetHighlighted(), go);
  Press();
  TakeEvents();
  Release();
  EXPECT_EQ(TakeEvents(), (Seq{"sound 0", "new screen"}));
  EXPECT_EQ(MuiGetHighlighted(), -1);
  EXPECT_EQ(Key(CME_KEY_RETURN), 1);
  EXPECT_EQ(TakeEvents(), Seq{});

  // An arrow that changes the screen arms no repeat on the new one.
  MuiRemoveAllBoxes();
  Box(0, 0, 100, 50);
  int arrow = Box(0, 200, 100, 220, NewScreen);
  MuiSetArrowsState(arrow, 1, 0);
  Move(5, 210);
  Press();
  TakeEvents();
  // Long enough for a repeat, had the press left one armed.
  Advance(2000);
  EXPECT_EQ(TakeEvents(), Seq{});
  Release();

  // A button held while the screen changes under it does not fire on release.
  MuiRemoveAllBoxes();
  Box(0, 0, 100, 50, CbA);
  Move(50, 25);
  Press();
  MuiRemoveAllBoxes();
  // Same rectangle and same id 0 as the box that was pressed, so a press remembered by id would
  // fire this callback.
  Box(0, 0, 100, 50, CbB);
  TakeEvents();
  Release();
  EXPECT_EQ(TakeEvents(), Seq{});
}

TEST_F(InputTest, DoubleClickIsASecondPress) {
  Box(0, 0, 100, 50, CbA);
  Move(50, 25);
  Press();
  Release();
  TakeEvents();
  // Returns 0 where a press returns 1, yet it arms the button: the release fires it.
  EXPECT_EQ(MuiDoubleClick(0), 0);
  Release();
  EXPECT_EQ(TakeEvents(), (Seq{"sound 0", "A 0"}));
}

}  // namespace
