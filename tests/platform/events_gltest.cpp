// The event pump in its own terms, through SDL's queue: modifier bits, a key
// down merged with the text input that follows it and with nothing else, and
// the main-loop timer's firings, which never pile up and are kept apart from
// the event types the pump does not know.
#include "platform/plat_events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> seen;

// What the pump hands over, as text; the entries left out are not reported.
PlatEventSink RecordingSink() {
  PlatEventSink s = {};
  s.key = [](int, int, int character, unsigned int modifiers, char down) {
    seen.push_back("key " + std::to_string(character) + " " + std::to_string(modifiers) + " " + std::to_string(down));
  };
  s.text_char = [](int character) { seen.push_back("char " + std::to_string(character)); };
  s.button = [](int button, char down, int) {
    seen.push_back("button " + std::to_string(button) + " " + std::to_string(down));
  };
  s.timer = [] { seen.push_back("timer"); };
  s.unknown = [](long event_class, long kind) {
    seen.push_back("unknown " + std::to_string(event_class) + " " + std::to_string(kind));
  };
  return s;
}

class PlatEvents : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PlatEventsInit());
    PlatEventsReset();
    seen.clear();
  }
  void TearDown() override { PlatEventsReset(); }
  static void Pump() {
    const PlatEventSink sink = RecordingSink();
    PlatEventsPump(&sink, 0);
  }
};

TEST_F(PlatEvents, ModifierKeysBecomeTheirBits) {
  for (unsigned int mods : {0u, unsigned(PLAT_MOD_SHIFT), unsigned(PLAT_MOD_CONTROL), unsigned(PLAT_MOD_OPTION),
                            unsigned(PLAT_MOD_COMMAND), unsigned(PLAT_MOD_SHIFT | PLAT_MOD_OPTION)}) {
    seen.clear();
    ASSERT_TRUE(PlatEventsPushKey("Up", mods, 1, 0));
    Pump();
    ASSERT_EQ(seen.size(), 1u) << mods;
    EXPECT_EQ(seen[0], "key 30 " + std::to_string(mods) + " 1");
  }
}

TEST_F(PlatEvents, AKeyDownTakesOnlyTheTextInputThatFollowsIt) {
  PlatEventsPushKey("A", 0, 1, 0);
  PlatEventsPushText("\xC3\xA0");  // U+00E0 typed: a character of its own
  PlatEventsPushKey("B", 0, 1, 0);
  PlatEventsPushButton(1, 1, 1);
  PlatEventsPushKey("C", 0, 1, 0);
  PlatEventsPushText("c");
  Pump();
  EXPECT_EQ(seen, (std::vector<std::string>{"char 224", "key 98 0 1", "button 1 1", "key 99 0 1"}));
}

TEST_F(PlatEvents, TimerFiringsNeverPileUpAndStayApartFromUnknownEvents) {
  ASSERT_TRUE(PlatTimerStart(5));
  ASSERT_TRUE(PlatEventsWait(2000));
  for (int pass = 0; pass < 2; pass++) Pump();  // SDL hands over what came before a pass's end
  seen.clear();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // some twenty firings
  ASSERT_TRUE(PlatEventsPushType(PLAT_SDL_KEYMAPCHANGED));
  Pump();
  PlatTimerStop();
  EXPECT_EQ(seen, (std::vector<std::string>{"timer", "unknown 768 4"}));
}

}  // namespace
