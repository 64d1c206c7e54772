// Events: platform keys to program key codes (one table), key up pairing, typed
// characters above 127, mouse buttons, the wheel, pointer moves, modifiers, quit,
// activation, key names, the information lines of events the handler does not
// take, and the timer-driven loop over SDL's timer. Synthetic events go through SDL's queue (SDL keeps
// system caches alive, hence a GL-kind test).
#include "tests/support/test_support.h"

#include "core/com_debug.h"
#include "platform/plat_events.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_loop.h"
#include "shell/com_win_menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The slots and menu fakes are lambdas without captures, since they must convert to plain function
// pointers. What they record and what they answer therefore lives at namespace scope, and SetUp
// puts it back before each test.
std::vector<std::string> seen;
bool mui_on = false;
// Answer of the press, wheel and key slots. Nonzero means the program has taken the event, and Mui
// is then not asked.
char slot_result = 0;
// Answer of Mui's key down and press calls. Nonzero means Mui used the event, which costs one
// screen update.
char mui_result = 0;
int screen_updates = 0;

void Note(const std::string& s) { seen.push_back(s); }

const _ComWinMenuCalls fake_menus = {
    .mui_is_on = [] { return static_cast<char>(mui_on); },
    .mui_key_down =
        [](int c) {
          Note("MuiKeyDown " + std::to_string(c));
          return mui_result;
        },
    .mui_key_down_char =
        [](int c) {
          Note("MuiKeyDownChar " + std::to_string(c));
          return mui_result;
        },
    .mui_key_up = [](int c) { Note("MuiKeyUp " + std::to_string(c)); },
    .mui_press =
        [](int b, char d) {
          Note("MuiPress " + std::to_string(b) + " " + std::to_string(d));
          return mui_result;
        },
    .mui_move = [](int x, int y,
                   int m) { Note("MuiMove " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(m)); },
    .mui_wheel =
        [](int d) {
          // The answer is fixed at 0 rather than mui_result, so a wheel step asks for no screen
          // update.
          Note("MuiWheel " + std::to_string(d));
          return static_cast<char>(0);
        },
    .screen_update = [] { screen_updates++; },
};

class Events : public testing::Test {
 protected:
  // The resets come first because they clear state that the later lines install: the log file
  // name, the event handler, the menu table and the input slots. A test that resets the events
  // again has to set the handler up again too.
  void SetUp() override {
    DebugReset();
    log_ = TestMakeTempDir("events") + "/log.txt";
    DebugSetLogFilename(log_.c_str(), 1);
    ComMacEventsReset();
    ComEntryReset();
    ComMacWinReset();
    ComWinSetMenuCalls(&fake_menus);
    seen.clear();
    mui_on = false;
    slot_result = 0;
    mui_result = 0;
    screen_updates = 0;
    ASSERT_TRUE(ComMacEventsSetupHandler());
    ComMacWinSetInputCallbacks([](int x, int y) { Note("move " + std::to_string(x) + "," + std::to_string(y)); },
                               [](char b, char d) {
                                 Note("press " + std::to_string(b) + " " + std::to_string(d));
                                 return slot_result;
                               },
                               nullptr,
                               [](int d) {
                                 Note("wheel " + std::to_string(d));
                                 return slot_result;
                               },
                               [](int c) {
                                 Note("down " + std::to_string(c));
                                 return slot_result;
                               },
                               [](int c) {
                                 Note("up " + std::to_string(c));
                                 return slot_result;
                               },
                               nullptr);
  }
  void TearDown() override {
    ComWinSetMenuCalls(nullptr);
    ComMacEventsReset();
    ComEntryReset();
    DebugReset();
  }
  // A failed ASSERT in a helper returns from the helper alone, so the test that called it goes on.
  // The call that handles a quit event still answers nonzero; the run loop answers 0 from the next
  // call on.
  void Pump() { ASSERT_TRUE(ComMacEventsRunLoop()); }
  std::string Log() {
    // Binary mode keeps the "\r\n" line ends as written, and the log tests compare them exactly.
    std::ifstream in(log_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string log_;
};

using Seen = std::vector<std::string>;

// Letters report their capital whatever the shift state ("a" and "A" both give 65), while other
// keys report the typed character, so 1 with shift gives 33 for "!" and not 49. A key down and the
// text that follows it make one report between them. Backspace is 127 and Delete is 8, the reverse
// of ASCII.
TEST_F(Events, KeysBecomeProgramKeyCodes) {
  struct Case {
    const char* key;
    unsigned int mods;
    const char* text;  // the text input that follows the key down, if any
    int code;
  };
  const Case cases[] = {
      {"A", 0, "a", 65},          {"A", PLAT_MOD_SHIFT, "A", 65},    {"A", PLAT_MOD_CONTROL, nullptr, 65},
      {"Return", PLAT_MOD_CONTROL, nullptr, 77}, {"Backspace", PLAT_MOD_CONTROL, nullptr, 127},
      {"Backspace", 0, nullptr, 127}, {"Delete", 0, nullptr, 8},    {"End", 0, nullptr, 251},
      {"Home", 0, nullptr, 250},    {"Insert", 0, nullptr, 252},   {"F1", 0, nullptr, 232},
      {"F2", 0, nullptr, 233},      {"F5", 0, nullptr, 236},       {"F10", 0, nullptr, 241},
      {"F12", 0, nullptr, 243},     {"Left", 0, nullptr, 244},     {"Right", 0, nullptr, 245},
      {"Up", 0, nullptr, 246},      {"Down", 0, nullptr, 247},     {"PageUp", 0, nullptr, 248},
      {"PageDown", 0, nullptr, 249}, {"Return", 0, nullptr, 13},   {"Keypad Enter", 0, nullptr, 13},
      {"Tab", 0, nullptr, 9},       {"Escape", 0, nullptr, 27},    {"Space", 0, " ", 32},
      {"1", 0, "1", 49},            {"1", PLAT_MOD_SHIFT, "!", 33}, {"Z", 0, "z", 90},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty key_down table, so an entry left by the case before cannot
    // satisfy or spoil the checks below.
    ComMacEventsReset();
    ASSERT_TRUE(ComMacEventsSetupHandler());
    seen.clear();
    ASSERT_TRUE(PlatEventsPushKey(c.key, c.mods, 1, 0)) << c.key;
    if (c.text) {
      ASSERT_TRUE(PlatEventsPushText(c.text));
    }
    Pump();
    EXPECT_EQ(seen, Seen{"down " + std::to_string(c.code)}) << c.key << " mods " << c.mods;
    // An entry is 2 while its key is down and 0 once it is released.
    EXPECT_EQ(key_down[c.code], 2) << c.key;
    EXPECT_EQ(key_down[CME_KEY_CONTROL], (c.mods & PLAT_MOD_CONTROL) ? 2 : 0) << c.key;
    seen.clear();
    // The release carries no modifiers and no text, yet it must give the code of the key down. For
    // "1" with shift that is "up 33", which the released key alone (49) could not tell.
    ASSERT_TRUE(PlatEventsPushKey(c.key, 0, 0, 0));
    Pump();
    EXPECT_EQ(seen, Seen{"up " + std::to_string(c.code)}) << c.key;
    EXPECT_EQ(key_down[c.code], 0) << c.key;
  }
}

TEST_F(Events, KeyUpReportsTheCodeOfItsKeyDown) {
  // Control released before the letter: the key up still reports 'A'.
  PlatEventsPushKey("A", PLAT_MOD_CONTROL, 1, 0);
  // This event's modifier mask is already 0, so the control entry is cleared before the letter
  // comes up.
  PlatEventsPushKey("Left Ctrl", 0, 0, 0);
  PlatEventsPushKey("A", 0, 0, 0);
  Pump();
  EXPECT_EQ(seen, (Seen{"down 65", "up 65"}));
  EXPECT_EQ(key_down[CME_KEY_CONTROL], 0);
}

TEST_F(Events, RepeatsAreFurtherKeyDowns) {
  PlatEventsPushKey("Left", 0, 1, 0);
  // The last argument marks a repeat. Repeats are not filtered out, so a held key gives several
  // downs but a single up.
  PlatEventsPushKey("Left", 0, 1, 1);
  PlatEventsPushKey("Left", 0, 0, 0);
  Pump();
  EXPECT_EQ(seen, (Seen{"down 244", "down 244", "up 244"}));
}

// The slot gets the program's key code and Mui gets the character as typed: 65 against 97 for an
// unshifted A. A key without text, such as Left, goes to MuiKeyDown with the same code that the
// slot saw.
TEST_F(Events, MuiGetsKeysAfterTheSlotAsReceived) {
  mui_on = true;
  PlatEventsPushKey("A", 0, 1, 0);
  PlatEventsPushText("a");
  PlatEventsPushKey("Left", 0, 1, 0);
  PlatEventsPushKey("Left", 0, 0, 0);
  Pump();
  EXPECT_EQ(seen, (Seen{"down 65", "MuiKeyDownChar 97", "down 244", "MuiKeyDown 244", "up 244", "MuiKeyUp 244"}));
  EXPECT_EQ(screen_updates, 0);
  seen.clear();
  mui_result = 1;
  PlatEventsPushKey("Return", 0, 1, 0);
  Pump();
  EXPECT_EQ(seen, (Seen{"down 13", "MuiKeyDown 13"}));
  // One update for the key that Mui used; the keys before it, which Mui answered with 0, caused
  // none.
  EXPECT_EQ(screen_updates, 1);
  seen.clear();
  slot_result = 1;  // the game's slot takes it: Mui never sees it
  PlatEventsPushKey("Tab", 0, 1, 0);
  Pump();
  EXPECT_EQ(seen, Seen{"down 9"});
  EXPECT_EQ(screen_updates, 1);
}

TEST_F(Events, TypedCharactersAbove127GoOnlyToMuiCharacterInput) {
  mui_on = true;
  // The text decides what this key down becomes. As the character is above 127, neither "down 69"
  // nor, on release, "up 69" is reported.
  PlatEventsPushKey("E", 0, 1, 0);
  PlatEventsPushText("\xC3\xA9");  // e acute, 233 in Windows-1252
  PlatEventsPushKey("E", 0, 0, 0);
  PlatEventsPushText("\xE2\x82\xAC");  // the euro sign alone (a composed character), 128
  Pump();
  EXPECT_EQ(seen, (Seen{"MuiKeyDownChar 233", "MuiKeyDownChar 128"}));
  // Codes above 127 are shared with special keys: 233 is also F2 and 246 the Up arrow. A typed
  // character must not mark such an entry, or the program would see a function or arrow key held
  // down.
  EXPECT_EQ(key_down[233], 0);
  EXPECT_EQ(key_down[246], 0);
}

TEST_F(Events, ModifierKeysOnlyChangeTheirEntries) {
  PlatEventsPushKey("Left Shift", PLAT_MOD_SHIFT, 1, 0);
  Pump();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(key_down[CME_KEY_SHIFT], 2);
  PlatEventsPushKey("Left Alt", PLAT_MOD_SHIFT | PLAT_MOD_OPTION, 1, 0);
  PlatEventsPushKey("Left GUI", PLAT_MOD_SHIFT | PLAT_MOD_OPTION | PLAT_MOD_COMMAND, 1, 0);
  Pump();
  EXPECT_EQ(key_down[CME_KEY_OPTION], 2);
  EXPECT_EQ(key_down[CME_KEY_COMMAND], 2);
  // The entries follow the modifier mask of the latest event, not the key that it names. This mask
  // is 0, so the option entry is cleared as well, although no release of Left Alt was pushed.
  PlatEventsPushKey("Left Shift", 0, 0, 0);
  Pump();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(key_down[CME_KEY_SHIFT], 0);
  EXPECT_EQ(key_down[CME_KEY_OPTION], 0);
}

// Pushed buttons count from 1 and the slot's from 0: 1 is left (0), 2 is right (1) and 3 is middle
// (2). The last argument is the click count.
TEST_F(Events, MouseButtonsAndControlClick) {
  PlatEventsPushButton(1, 1, 1);
  PlatEventsPushButton(1, 0, 1);
  PlatEventsPushButton(3, 1, 1);
  Pump();
  EXPECT_EQ(seen, (Seen{"press 0 1", "press 0 0", "press 2 1"}));
  EXPECT_EQ(key_down[CME_KEY_MIDDLE_BUTTON], 2);
  seen.clear();
  PlatEventsPushKey("Left Ctrl", PLAT_MOD_CONTROL, 1, 0);
  // With control held the left button acts as the right one, both in the slot's number (1, not 0)
  // and in key_down, where the left entry stays 0.
  PlatEventsPushButton(1, 1, 1);
  Pump();
  EXPECT_EQ(seen, Seen{"press 1 1"});
  EXPECT_EQ(key_down[CME_KEY_RIGHT_BUTTON], 2);
  EXPECT_EQ(key_down[CME_KEY_LEFT_BUTTON], 0);
  // Control let go before the button: the release is still the right button's.
  seen.clear();
  PlatEventsPushKey("Left Ctrl", 0, 0, 0);
  PlatEventsPushButton(1, 0, 1);
  Pump();
  EXPECT_EQ(seen, Seen{"press 1 0"});
  EXPECT_EQ(key_down[CME_KEY_RIGHT_BUTTON], 0);
  EXPECT_EQ(key_down[CME_KEY_CONTROL], 0);
}

// The slot is asked first. When it answers 0 the press goes on to Mui, whose nonzero answer brings
// a screen update; when it answers 1 neither Mui nor the update count sees the release.
TEST_F(Events, PressTakenByTheSlotNeverReachesMui) {
  mui_on = true;
  mui_result = 1;
  PlatEventsPushButton(2, 1, 1);
  Pump();
  EXPECT_EQ(seen, (Seen{"press 1 1", "MuiPress 1 1"}));
  EXPECT_EQ(screen_updates, 1);
  seen.clear();
  slot_result = 1;
  PlatEventsPushButton(2, 0, 1);
  Pump();
  EXPECT_EQ(seen, Seen{"press 1 0"});
  EXPECT_EQ(screen_updates, 1);
}

TEST_F(Events, DoubleClicksOnlyWhenTreatedApart) {
  static std::vector<int> doubles;
  doubles.clear();
  // Set directly, because SetUp leaves this slot empty. It answers 0, and still the second press
  // reaches neither the press slot nor Mui once double clicks are treated apart.
  cmw_mouse_double_click_cb = [](char b) {
    doubles.push_back(b);
    return static_cast<char>(0);
  };
  PlatEventsPushButton(1, 1, 2);
  Pump();
  EXPECT_EQ(seen, Seen{"press 0 1"}) << "double clicks are plain presses by default";
  EXPECT_TRUE(doubles.empty());
  seen.clear();
  ComWinProcessDoubleClicks(1);
  mui_on = true;
  PlatEventsPushButton(1, 1, 2);
  PlatEventsPushButton(1, 0, 2);
  Pump();
  EXPECT_EQ(doubles, std::vector<int>{0});
  EXPECT_EQ(seen, (Seen{"press 0 0", "MuiPress 0 0"})) << "the release is a plain press";
}

TEST_F(Events, UnknownButtonIsLoggedAndIgnored) {
  // Platform button 4 becomes 3 counted from 0, the number in the log line. That is one past the
  // middle button, so no slot is called and no entry is marked.
  PlatEventsPushButton(4, 1, 1);
  Pump();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Log(), " <ERROR>  ( ComMacWinMousePress )    Unknown button 3\r\n");
  EXPECT_EQ(key_down[CME_KEY_LEFT_BUTTON], 0);
}

TEST_F(Events, WheelIsVerticalOnly) {
  mui_on = true;
  // The arguments are horizontal steps, vertical steps and a flag for a reversed wheel. The purely
  // horizontal event is dropped, and the flag turns the last step from 1 into -1.
  PlatEventsPushWheel(0, 2, 0);
  PlatEventsPushWheel(3, 0, 0);
  PlatEventsPushWheel(0, 1, 1);
  Pump();
  EXPECT_EQ(seen, (Seen{"wheel 2", "MuiWheel 2", "wheel -1", "MuiWheel -1"}));
  EXPECT_EQ(screen_updates, 0);
}

// Merging stops at any other event: the press sits between 30,40 and 31,41, so it is reported at
// the position where it happened. For moves Mui comes before the slot, the other way round from
// keys and presses.
TEST_F(Events, ConsecutiveMovesMergeIntoTheLast) {
  mui_on = true;
  PlatEventsPushMotion(1, 1);
  PlatEventsPushMotion(5, 6);
  PlatEventsPushMotion(30, 40);
  PlatEventsPushButton(1, 1, 1);
  PlatEventsPushMotion(31, 41);
  Pump();
  EXPECT_EQ(seen, (Seen{"MuiMove 30,40 0", "move 30,40", "press 0 1", "MuiPress 0 1", "MuiMove 31,41 0", "move 31,41"}));
  int x = 0, y = 0;
  ComWinGetCursorPos2(&x, &y);
  EXPECT_EQ(x, 31);
  EXPECT_EQ(y, 41);
  // Null pointers are accepted; the call only has to return.
  ComWinGetCursorPos2(nullptr, nullptr);
}

// In a window the corner is subtracted: 150 - 100 = 50 and 100 - 80 = 20. In full screen the
// corner is left out of account, though it is still set, and the position passes unchanged.
TEST_F(Events, ScreenPositionsLoseTheWindowCorner) {
  cmw_corner_x = 100;
  cmw_corner_y = 80;
  ComMacWinMouseMove(150, 100);
  EXPECT_EQ(seen, Seen{"move 50,20"});
  run_windowed = 0;
  seen.clear();
  ComMacWinMouseMove(150, 100);
  EXPECT_EQ(seen, Seen{"move 150,100"});
}

TEST_F(Events, CloseSetsTheQuitFlagUnlessTheMenuCommandSlotTakesIt) {
  static unsigned long offered = 0;
  // Answering 1 claims the command, so the quit flag stays 0 and the program runs on.
  ComMacWinSetMiscCallbacks(nullptr, [](unsigned long c) { offered = c; return static_cast<char>(1); }, nullptr);
  PlatEventsPushQuit();
  Pump();
  EXPECT_EQ(offered, 0x71756974UL);
  EXPECT_EQ(cme_quit_main_loop, 0);
  ComMacWinSetMiscCallbacks(nullptr, nullptr, nullptr);
  PlatEventsPushQuit();
  PlatEventsPushKey("A", 0, 1, 0);  // handled no more once quitting
  Pump();
  EXPECT_EQ(cme_quit_main_loop, 1);
  EXPECT_TRUE(seen.empty());
  // With the flag set the run loop answers 0, which tells its caller to stop.
  EXPECT_EQ(ComMacEventsRunLoop(), 0);
}

TEST_F(Events, FirstActivationAndDeactivationAreNotReported) {
  static std::vector<int> changes;
  changes.clear();
  ComMacWinSetMiscCallbacks([](char a) { changes.push_back(a); }, nullptr, nullptr);
  // Repeated states are dropped as well as the two firsts. In order: 1 is the first activation, 1
  // a repeat, 0 the first deactivation, then 1 and 0 are reported, 0 is a repeat, and the last 1
  // is reported. That leaves 1, 0, 1.
  for (char a : {1, 1, 0, 1, 0, 0, 1}) ComMacWinActiveStateChanged(a);
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
}

// With a sink installed, keys bypass the slots and the key_down table. The sink still gets the
// program's code, so 'q' (113) arrives as 81; the test stores releases as negative numbers.
TEST_F(Events, RawKeyboardSinkTakesEverything) {
  static std::vector<int> raw;
  raw.clear();
  ComWinSetComInputKeyboardCallback([](int code, char down) { raw.push_back(down ? code : -code); });
  ComMacWinKeyDown('q');
  ComMacWinKeyUp('q');
  EXPECT_EQ(raw, (std::vector<int>{81, -81}));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(key_down[81], 0);
}

TEST_F(Events, KeyNames) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {{97, "a"},          {65, "A"},       {55, "7"},          {248, "Prior"},
                        {249, "Next"},      {253, "Left Button"}, {255, "Middle Button"}, {200, "?"},
                        {8, "Delete"},      {127, "Backspace"}, {232, "F1"},       {243, "F12"},
                        {32, "Space"},      {44, "?"}};
  for (const Case& c : cases) {
    char buf[32] = "unset";
    // 14 is the smallest size accepted: the 13 letters of "Middle Button" and the terminator. With
    // 13 the buffer stays untouched even for the one-letter name checked below. Codes without a
    // name give "?".
    ComMacMiscGetKeyName(c.code, buf, 14);
    EXPECT_STREQ(buf, c.name) << c.code;
  }
  char small[32] = "unset";
  ComMacMiscGetKeyName(97, small, 13);
  EXPECT_STREQ(small, "unset");
  ComMacMiscGetKeyName(97, nullptr, 14);
}

// A control character is read in two ways. Without control, character 1 is the Home key (250);
// with control it is the letter 64 above it, so 1 gives 65 and 13 gives 77. Platform key 51 is
// told apart by its key: 8 with control stays 127 instead of becoming 72.
TEST_F(Events, ConversionTableOfCharacters) {
  struct Case {
    int platform_key, character;
    unsigned int mods;
    int code;
  };
  const Case cases[] = {
      {-1, 1, 0, 250},   {-1, 4, 0, 251},   {-1, 127, 0, 8},  {-1, 3, 0, 13},  {-1, 10, 0, 13},
      {-1, 8, 0, 127},   {-1, 11, 0, 248},  {-1, 12, 0, 249}, {-1, 28, 0, 244}, {-1, 31, 0, 247},
      {-1, 1, CME_MOD_CONTROL, 65}, {-1, 13, CME_MOD_CONTROL, 77}, {51, 8, CME_MOD_CONTROL, 127},
      {-1, 'q', 0, 'q'},  {-1, 'Q', 0, 'Q'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComMacWinConvertKey(c.platform_key, c.character, c.mods), c.code) << c.character;
  // The conversion also writes the shift entry, and the case of the letter outweighs the
  // modifiers: a capital without shift marks shift as down, and a small letter with shift clears
  // it.
  ComMacWinConvertKey(-1, 'Q', 0);
  EXPECT_EQ(key_down[CME_KEY_SHIFT], 2);
  ComMacWinConvertKey(-1, 'q', CME_MOD_SHIFT);
  EXPECT_EQ(key_down[CME_KEY_SHIFT], 0);
}

TEST_F(Events, EventsNotTakenAreLoggedAsInformationUnlessFrequent) {
  // Logged: rare window events, unknown event types as class (high byte) and kind (low byte).
  ASSERT_TRUE(PlatEventsPushWindowEvent(PLAT_SDL_WINDOWEVENT_SHOWN));
  ASSERT_TRUE(PlatEventsPushWindowEvent(PLAT_SDL_WINDOWEVENT_MINIMIZED));
  // The class printed is the event type with its low byte cleared, not shifted down. The two parts
  // add up to the type: 768 + 4 is 0x304 and 4096 + 2 is 0x1002.
  ASSERT_TRUE(PlatEventsPushType(PLAT_SDL_KEYMAPCHANGED));
  ASSERT_TRUE(PlatEventsPushType(PLAT_SDL_DROPBEGIN));
  // Not logged: handled events and the frequent kinds.
  ASSERT_TRUE(PlatEventsPushFocus(1));
  ASSERT_TRUE(PlatEventsPushWindowEvent(PLAT_SDL_WINDOWEVENT_EXPOSED));
  ASSERT_TRUE(PlatEventsPushWindowEvent(PLAT_SDL_WINDOWEVENT_ENTER));
  ASSERT_TRUE(PlatEventsPushType(PLAT_SDL_TEXTEDITING));
  ASSERT_TRUE(PlatEventsPushType(PLAT_SDL_FINGERMOTION));
  ASSERT_TRUE(PlatEventsPushType(PLAT_SDL_CLIPBOARDUPDATE));
  ASSERT_TRUE(PlatEventsPushMotion(3, 4));
  Pump();
  EXPECT_EQ(Log(),
            " |  ( ComMacEventsHandler )       CLASS: Window - Event 0x1\r\n"
            " |  ( ComMacEventsHandler )       CLASS: Window - Event 0x7\r\n"
            " |  ( ComMacEventsHandler )       CLASS: ??? [768]  KIND: ??? [4]\r\n"
            " |  ( ComMacEventsHandler )       CLASS: ??? [4096]  KIND: ??? [2]\r\n");
  EXPECT_EQ(seen, Seen{"move 3,4"});
}

// Unlike the other tests here, this one runs frames against a real timer, so the number of timer
// frames varies from run to run. The checks therefore sort timer frames from input frames and
// compare just the input part exactly.
TEST_F(Events, TimerLoopRunsFramesOnFiringsAndAfterHandledInput) {
  ComWinLoopReset();
  cmw_gl_setup = 1;
  ComMacWinSetMainCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            [] { Note("tick"); return static_cast<char>(1); }, nullptr, [] { Note("render"); },
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  cmw_key_up_cb = [](int c) {
    Note("up " + std::to_string(c));
    // Quitting on the release of Q, the last event pushed, lets all the earlier input be handled.
    // That release still gets its own tick.
    if (c == 'Q') ComWinCloseProgram();
    return static_cast<char>(0);
  };
  static int starts;
  starts = 0;
  // Counts the starts and passes them on to the real timer. One start is expected, as the interval
  // (1000 / 500 = 2 ms) does not change during the loop.
  cmw_timer_start = [](uint32_t ms) {
    starts++;
    return PlatTimerStart(ms);
  };
  ComWinTimerMainLoopSetFrameRate(500, 0);
  // Input frames tick without render; the timer's frames do both.
  ComWinTimerMainLoopDoActionOnKeyAndMouseEvents(1, 0, 0);
  ASSERT_TRUE(PlatEventsPushKey("A", 0, 1, 0));
  ASSERT_TRUE(PlatEventsPushKey("A", 0, 0, 0));
  ASSERT_TRUE(PlatEventsPushKey("Left Shift", PLAT_MOD_SHIFT, 1, 0));
  ASSERT_TRUE(PlatEventsPushMotion(5, 6));
  ASSERT_TRUE(PlatEventsPushWheel(0, 1, 0));
  ASSERT_TRUE(PlatEventsPushButton(1, 1, 1));
  ASSERT_TRUE(PlatEventsPushButton(1, 0, 1));
  ASSERT_TRUE(PlatEventsPushKey("Q", 0, 1, 0));
  ASSERT_TRUE(PlatEventsPushKey("Q", 0, 0, 0));
  ComWinTimerMainLoop();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(cme_quit_main_loop, 1);
  Seen input;
  int timer_frames = 0;
  for (size_t i = 0; i < seen.size(); i++) {
    // A tick directly followed by a render is a timer frame. In "tick, tick, render" the first
    // tick belongs to the input and the other two entries to the timer.
    if (seen[i] == "tick" && i + 1 < seen.size() && seen[i + 1] == "render") {
      timer_frames++;
      i++;
      continue;
    }
    input.push_back(seen[i]);
  }
  Seen expected = {"down 65", "tick", "up 65", "tick", "move 5,6", "wheel 1", "tick", "press 0 1", "tick",
                   "press 0 0", "tick", "down 81", "tick", "up 81", "tick"};
  EXPECT_EQ(input, expected) << "shift alone and the move run no frame";
  // Renders came only with the ticks of the timer's frames.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "render"), timer_frames);
  ComWinTimerMainLoopFire();  // the loop has ended: a late firing does nothing
  // A firing that still ran a frame would have left "render" as the last entry.
  EXPECT_EQ(seen.back(), "tick");
  EXPECT_EQ(ComWinMainLoopTimerRemove(), 0) << "the quitting firing removed the timer";
  // The fixture's TearDown does not touch the loop or this flag, so both are put back here.
  cmw_gl_setup = 0;
  ComWinLoopReset();
}

TEST_F(Events, RunLoopWithWaitHandlesTheEventThatArrived) {
  ASSERT_TRUE(PlatEventsPushKey("B", 0, 1, 0));
  // The key is queued before the call, and the same call has to handle it, not just report that
  // something arrived.
  EXPECT_EQ(ComMacEventsRunLoopWithWait(60), 1);
  EXPECT_EQ(seen, Seen{"down 66"});
}

}  // namespace
