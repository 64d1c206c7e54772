// The screen manager: registration, going to screens and back with the hooks in
// order, ticks, removal, the 101st screen, and the own viewport's flag.
#include "mui/com_screen.h"

#include "tests/mui/mui_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Callbacks that write "<what><screen>" into the event list. Screens 0..3 get
// their own functions through a template.
template <int N>
void Init() {
  MuiRecord("init" + std::to_string(N));
}
template <int N>
void Create() {
  MuiRecord("create" + std::to_string(N));
}
template <int N>
void Cleanup() {
  MuiRecord("cleanup" + std::to_string(N));
}
template <int N>
void Starting() {
  MuiRecord("starting" + std::to_string(N));
}
template <int N>
void Update() {
  MuiRecord("update" + std::to_string(N));
}
template <int N>
void Tick() {
  MuiRecord("tick" + std::to_string(N));
}
void Pre() { MuiRecord("pre"); }
void Post() { MuiRecord("post"); }
void MainTick() { MuiRecord("main tick"); }

// The callbacks carry N in their type, so the number the manager hands out must equal N. That
// holds only when screens are added in rising order from 0, with nothing added before. No finished
// callback is registered.
template <int N>
int AddScreen() {
  int id = ComScreenAdd();
  EXPECT_EQ(id, N);
  ComScreenAddInitCallback(id, Init<N>);
  ComScreenAddCreateCallback(id, Create<N>);
  ComScreenAddCleanupCallback(id, Cleanup<N>);
  ComScreenAddStartingCallback(id, Starting<N>);
  ComScreenAddUpdateCallback(id, Update<N>);
  ComScreenAddTickCallback(id, Tick<N>);
  return id;
}

class ScreenTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    // The order fixes the numbers 0 to 3. The main tick hook is left out, so a test that wants it
    // registers it itself.
    AddScreen<0>();
    AddScreen<1>();
    AddScreen<2>();
    AddScreen<3>();
    ComScreenRegisterPreChangeCallback(Pre);
    ComScreenRegisterPostChangeCallback(Post);
  }
};

using Seq = std::vector<std::string>;

TEST_F(ScreenTest, GotoStopsTheOldScreenAndStartsTheNewOneBetweenTheHooks) {
  // Screen 0 is already the current one although it was never started, so its cleanup runs first.
  // The pre hook comes after that cleanup, not before it.
  ComScreenGoto(1);
  EXPECT_EQ(TakeEvents(), (Seq{"cleanup0", "pre", "init1", "create1", "starting1", "update1", "post"}));
  EXPECT_EQ(ComScreenIsOn(), 1);
  EXPECT_EQ(ComScreenGetCurrent(), 1);
  EXPECT_EQ(ComScreenGetPrev(), 0);

  // The visits are now 0, 1, 2, 3, and each screen remembers the one it was entered from: 3 holds
  // 2, 2 holds 1 and 1 holds 0. Going back follows those links.
  ComScreenGoto(2);
  ComScreenGoto(3);
  EXPECT_EQ(ComScreenGetPrev(), 2);
  ComScreenGoBack();
  EXPECT_EQ(ComScreenGetCurrent(), 2);
  ComScreenGoBack();
  EXPECT_EQ(ComScreenGetCurrent(), 1);
  // Going back rewrites no previous index.
  EXPECT_EQ(com_screens[2].previous, 1);
  EXPECT_EQ(com_screens[3].previous, 2);
  TakeEvents();
  // Screen 1 still holds 0 from the first change. Going back runs the same full sequence of
  // cleanup, hooks and start as going forward.
  ComScreenGoBack();
  EXPECT_EQ(TakeEvents(), (Seq{"cleanup1", "pre", "init0", "create0", "starting0", "update0", "post"}));
}

TEST_F(ScreenTest, GotoFromNoCurrentScreenLogsTwiceAndStillStarts) {
  // The current index becomes -1. Both stopping the old screen and recording it as the previous
  // one then meet a bad index, which gives the two log lines, but neither stops the new screen
  // from starting.
  ComScreenResetCurrent();
  ComScreenGoto(2);
  EXPECT_TRUE(log_.Has("ComScreenStopCurrent", "Invalid screen num: -1 (num screens = 4)"));
  EXPECT_TRUE(log_.Has("ComScreenSetPrevious", "Invalid screen num: -1 (num screens = 4)"));
  EXPECT_EQ(log_.Count("Invalid screen num"), 2);
  EXPECT_EQ(ComScreenGetCurrent(), 2);
  // The bad index is stored as it is, so going back from here would find no screen.
  EXPECT_EQ(com_screens[2].previous, -1);
  EXPECT_EQ(ComScreenIsOn(), 1);
}

TEST_F(ScreenTest, GoBackWithoutPreviousChangesNothing) {
  // Only moves the index: no callback runs and no previous screen is recorded, which leaves -1 for
  // going back to find.
  ComScreenSetCurrent(3);
  ComScreenGoBack();
  EXPECT_TRUE(log_.Has("ComScreenGoBack2", "Invalid screen num: -1 (num screens = 4)"));
  EXPECT_EQ(ComScreenGetCurrent(), 3);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(ComScreenIsOn(), 0);
}

TEST_F(ScreenTest, TurnOnStartsMuiAndTheCurrentScreen) {
  ComScreenSetCurrent(2);
  // With 1 the call also turns MUI on. No cleanup comes first, since no screen is being left.
  ComScreenTurnOn(1);
  EXPECT_EQ(MuiIsOn(), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"pre", "init2", "create2", "starting2", "update2", "post"}));
  ComScreenTurnOn(1);  // already on
  EXPECT_TRUE(TakeEvents().empty());

  // The argument says how much goes with the screen: 0 leaves MUI on, 1 turns MUI off too but
  // keeps the current index, and 2 also resets that index to -1.
  ComScreenTurnOff(0);
  EXPECT_EQ(TakeEvents(), (Seq{"cleanup2"}));
  EXPECT_EQ(MuiIsOn(), 1);
  // MUI was left on, so only the screen has to start again.
  ComScreenTurnOn(0);
  ComScreenTurnOff(1);
  EXPECT_EQ(MuiIsOn(), 0);
  EXPECT_EQ(ComScreenGetCurrent(), 2);
  ComScreenTurnOn(1);
  ComScreenTurnOff(2);
  EXPECT_EQ(ComScreenGetCurrent(), -1);
  EXPECT_EQ(ComScreenIsOn(), 0);
  TakeEvents();
  ComScreenTurnOff(2);  // already off
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ScreenTest, TickRunsTheScreenThenTheHookThenMuiWhileStillOn) {
  // 0 means the screens are off and nothing ran.
  EXPECT_EQ(ComScreenTick(), 0);
  EXPECT_TRUE(TakeEvents().empty());

  ComScreenRegisterMainTickCallback(MainTick);
  ComScreenGoto(1);
  TakeEvents();
  EXPECT_EQ(ComScreenTick(), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"tick1", "main tick"}));

  // A tick that leaves the menus skips the rest of the frame.
  ComScreenAddTickCallback(1, [] {
    MuiRecord("leaving");
    ComScreenTurnOff(0);
  });
  // Still 1, because the screens were on when the tick began. The main tick hook is missing from
  // the events although it is still registered.
  EXPECT_EQ(ComScreenTick(), 1);
  EXPECT_EQ(TakeEvents(), (Seq{"leaving", "cleanup1"}));
}

TEST_F(ScreenTest, UpdateOnlyWhileOn) {
  ComScreenUpdate();
  EXPECT_TRUE(TakeEvents().empty());
  ComScreenGoto(3);
  TakeEvents();
  ComScreenUpdate();
  EXPECT_EQ(TakeEvents(), (Seq{"update3"}));
}

TEST_F(ScreenTest, CallbacksByNameAndRemoval) {
  // Neither of these two names matches a callback, so the pointer registered in SetUp must still
  // be there.
  ComScreenAddCallback(1, "tick", Tick<3>);  // names are case-sensitive
  ComScreenAddCallback(1, "Bogus", Tick<3>);
  EXPECT_EQ(com_screens[1].tick, &Tick<1>);
  ComScreenAddCallback(1, "Tick", Tick<3>);
  EXPECT_EQ(com_screens[1].tick, &Tick<3>);
  ComScreenAddFinishedCallback(1, Tick<2>);
  EXPECT_EQ(com_screens[1].finished, &Tick<2>);

  // The cleanup runs although screen 1 was never started. The slot is emptied but not closed up:
  // the count stays 4, so screens 2 and 3 keep their numbers.
  ComScreenRemove(1);
  EXPECT_EQ(TakeEvents(), (Seq{"cleanup1"}));
  EXPECT_EQ(com_screens[1].create, nullptr);
  EXPECT_EQ(com_screens[1].previous, -1);
  EXPECT_EQ(com_num_screens, 4);

  ComScreenRemove(9);
  EXPECT_TRUE(log_.Has("ComScreenRemove", "Invalid screen num: 9 (num screens = 4)"));
}

TEST_F(ScreenTest, ExitRunsEveryCleanup) {
  ComScreenGoto(2);
  TakeEvents();
  // Each cleanup runs in index order, whether or not its screen was ever shown, so a cleanup must
  // cope with a screen that was never created.
  ComScreenExit();
  EXPECT_EQ(TakeEvents(), (Seq{"cleanup0", "cleanup1", "cleanup2", "cleanup3"}));
  EXPECT_EQ(com_num_screens, 0);
  // With no screen in use bad indices are not logged.
  ComScreenGoto(7);
  EXPECT_FALSE(log_.HasText("ComScreenGoto"));
}

TEST_F(ScreenTest, ScreenWithoutCreateEndsTheProgramAfterItsCleanup) {
  // Gets number 4, after the fixture's four. It borrows the cleanup of screen 3, so "cleanup3" in
  // the events below stands for this screen.
  int id = ComScreenAdd();
  ComScreenAddCleanupCallback(id, Cleanup<3>);
  ComScreenGoto(id);
  EXPECT_TRUE(log_.HasText("( ComScreenStartCurrent )     Current Screen (4) has no creation callback"));
  // The change is not cut short: the post hook still runs after the failed start, which keeps the
  // two hooks paired.
  EXPECT_EQ(TakeEvents(), (Seq{"cleanup0", "pre", "cleanup3", "post"}));
  EXPECT_EQ(ComScreenIsOn(), 0);
  EXPECT_EQ(TestTakeAlerts().size(), 1u);
}

TEST_F(ScreenTest, TheHundredAndFirstScreenIsRefusedWithoutTouchingScreenZero) {
  // The fixture took 0 to 3, so this fills 4 to 99.
  for (int n = 4; n < COM_MAX_SCREENS; n++) EXPECT_EQ(ComScreenAdd(), n);
  int extra = ComScreenAdd();
  // The refusal must not return a usable index. With 0 instead of -1, the registration below would
  // replace the first screen's callback.
  EXPECT_EQ(extra, -1);
  EXPECT_TRUE(log_.HasText("( ComScreenAdd )     Too many screens (100 created)"));
  std::vector<TestAlert> alerts = TestTakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].text.find("Too many screens (100 created)"), std::string::npos);
  // The caller's registrations for the refused screen land nowhere.
  ComScreenAddCreateCallback(extra, Create<3>);
  EXPECT_TRUE(log_.Has("ComScreenAddCallback", "Invalid screen num: -1 (num screens = 100)"));
  EXPECT_EQ(com_screens[0].create, &Create<0>);
  EXPECT_EQ(com_num_screens, COM_MAX_SCREENS);
}

TEST_F(ScreenTest, OwnViewportOnlyWhileOnWithASize) {
  EXPECT_EQ(ComScreenNeedToChangeViewportSize(0), 0);
  // The last size value is 0, and that alone is enough for the screen to count as having no
  // viewport of its own.
  ComScreenSpecifyViewportSize(1, 100, 50, 200, 0);
  ComScreenGoto(1);
  EXPECT_EQ(ComScreenNeedToChangeViewportSize(0), 0);
  ComScreenSpecifyViewportSize(1, 100, 50, 200, 100);
  EXPECT_EQ(ComScreenNeedToChangeViewportSize(0), 1);
  // The size stays registered with screen 1; it just does not apply while the screens are off.
  ComScreenTurnOff(0);
  EXPECT_EQ(ComScreenNeedToChangeViewportSize(0), 0);
}

}  // namespace
