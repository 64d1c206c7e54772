// Windows of an interface file over GTK, under the X server: a popup's items
// and a radio box's value by this layer's numbering, and the window that a
// modal run is kept over.
#include "platform/plat_dialogs.h"
#include "platform/plat_gui.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const char kUi[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk+" version="3.20"/>
  <object class="GtkWindow" id="Main">
    <child>
      <object class="GtkBox">
        <property name="visible">True</property>
        <child>
          <object class="GtkComboBoxText" id="popup">
            <property name="visible">True</property>
            <items><item>One</item><item>Two</item></items>
          </object>
        </child>
        <child>
          <object class="GtkCheckButton" id="check">
            <property name="label">Check</property>
            <property name="visible">True</property>
          </object>
        </child>
        <child>
          <object class="GtkButton" id="okay">
            <property name="label">OK</property>
            <property name="visible">True</property>
            <signal name="clicked" handler="okay"/>
          </object>
        </child>
        <child>
          <object class="GtkBox" id="radios">
            <property name="visible">True</property>
            <child><object class="GtkRadioButton" id="a"><property name="label">A</property><property name="visible">True</property><signal name="toggled" handler="rdio"/></object></child>
            <child><object class="GtkRadioButton" id="b"><property name="label">B</property><property name="visible">True</property><property name="group">a</property><signal name="toggled" handler="rdio"/></object></child>
            <child><object class="GtkRadioButton" id="c"><property name="label">C</property><property name="visible">True</property><property name="group">a</property><signal name="toggled" handler="rdio"/></object></child>
          </object>
        </child>
      </object>
    </child>
  </object>
  <object class="GtkWindow" id="Question">
    <child><object class="GtkLabel"><property name="visible">True</property><property name="label">Sure?</property></object></child>
  </object>
</interface>
)";

int Ignore(void*, uint32_t) { return 0; }

// The commands the main window handed over, by their four letters.
std::vector<std::string> commands;
int Record(void*, uint32_t code) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) name += static_cast<char>((code >> shift) & 0xFF);
  commands.push_back(name);
  return 1;
}

class PlatGui : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = TestMakeTempDir("plat-gui") + "/test.ui";
    std::ofstream(path) << kUi;
    int error = 0;
    file_ = PlatGuiOpenFile(path.c_str(), &error);
    ASSERT_NE(file_, nullptr) << error;
    commands.clear();
    main_ = PlatGuiLoadWindow(file_, "Main", Record, nullptr, &error);
    ASSERT_NE(main_, nullptr) << error;
  }
  void TearDown() override {
    plat_gui_box_hook = nullptr;
    if (main_) PlatGuiDestroyWindow(main_);
    if (file_) PlatGuiCloseFile(file_);
  }
  // A run that a timer ends at once.
  static void RunBriefly(void* window, char modal) {
    static void* running;
    running = window;
    unsigned timer = PlatGuiAddTimer(10, 1000, [](void*) { PlatGuiQuitWindow(running); }, nullptr);
    EXPECT_EQ(PlatGuiRunWindow(window, modal), 0);
    PlatGuiRemoveTimer(timer);
  }
  void* file_ = nullptr;
  void* main_ = nullptr;
};

TEST_F(PlatGui, PopupItemsCountFromZeroAndRadioBoxValuesFromOne) {
  void* popup = PlatGuiFindControl(main_, "popup");
  const struct {
    int index;
    const char* text;
  } items[] = {{0, "One"}, {1, "Two"}, {2, ""}, {-1, ""}};
  for (const auto& c : items) EXPECT_EQ(PlatGuiItemText(popup, c.index), c.text) << c.index;

  void* radios = PlatGuiFindControl(main_, "radios");
  EXPECT_EQ(PlatGuiGetValue(radios), 1);
  for (int value : {3, 2, 1}) {
    PlatGuiSetValue(radios, value);
    EXPECT_EQ(PlatGuiGetValue(radios), value);
  }
  // A range wider than the buttons: a value past them selects nothing new.
  PlatGuiSetRange(radios, 1, 5);
  PlatGuiSetValue(radios, 5);
  EXPECT_EQ(PlatGuiGetValue(radios), 1);

  void* check = PlatGuiFindControl(main_, "check");
  for (int value : {1, 0, 1}) {
    PlatGuiSetValue(check, value);
    EXPECT_EQ(PlatGuiGetValue(check), value);
  }
  EXPECT_TRUE(commands.empty()) << "values set by the program are no commands";
}

// A control takes input only while it and its menu are both switched on.
TEST_F(PlatGui, AControlTakesInputWhileItAndItsMenuAreOn) {
  void* popup = PlatGuiFindControl(main_, "popup");
  const struct {
    char control, menu, enabled;
  } cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    PlatGuiEnable(popup, c.control);
    PlatGuiEnableMenu(popup, c.menu);
    EXPECT_EQ(PlatGuiIsEnabled(popup), c.enabled) << int(c.control) << int(c.menu);
    PlatGuiEnableMenu(popup, c.menu);  // set again, in the other order
    PlatGuiEnable(popup, c.control);
    EXPECT_EQ(PlatGuiIsEnabled(popup), c.enabled) << int(c.control) << int(c.menu);
  }
}

// A click hands over the control's command: a radio box's once, for the button
// turned on; a click past the radio buttons is refused.
TEST_F(PlatGui, ClicksHandOverTheirCommands) {
  EXPECT_EQ(PlatGuiClick(PlatGuiFindControl(main_, "okay"), 0), 1);
  EXPECT_EQ(commands, std::vector<std::string>{"okay"});
  void* radios = PlatGuiFindControl(main_, "radios");
  commands.clear();
  for (int value : {3, 1}) {
    EXPECT_EQ(PlatGuiClick(radios, value), 1);
    EXPECT_EQ(PlatGuiGetValue(radios), value);
  }
  EXPECT_EQ(commands, (std::vector<std::string>{"rdio", "rdio"}));
  commands.clear();
  for (int value : {0, 4}) EXPECT_EQ(PlatGuiClick(radios, value), 0) << value;
  EXPECT_EQ(PlatGuiGetValue(radios), 1);
  EXPECT_TRUE(commands.empty());
}

// While a window is loaded, a question is a message dialog of the toolkit that
// shows the title and the text.
TEST_F(PlatGui, AQuestionWhileAWindowIsLoadedShowsItsTitleAndText) {
  static std::string shown;
  shown.clear();
  plat_gui_box_hook = [](void* box, const char* message, const char* explanation) {
    shown = std::string(message) + "|" + explanation;
    PlatGuiAnswerBox(box, 1);
  };
  EXPECT_EQ(PlatOkCancelBox(PLAT_BOX_CAUTION, "Delete?", "It is gone for good.", 1), 1);
  EXPECT_EQ(shown, "Delete?|It is gone for good.");
}

TEST_F(PlatGui, AModalRunIsKeptOverTheWindowOnScreen) {
  int error = 0;
  void* question = PlatGuiLoadWindow(file_, "Question", Ignore, nullptr, &error);
  ASSERT_NE(question, nullptr) << error;
  RunBriefly(main_, 0);  // on screen from now on
  RunBriefly(question, 1);
  EXPECT_EQ(PlatGuiOwner(question), main_);
  EXPECT_EQ(PlatGuiOwner(main_), nullptr);
  PlatGuiDestroyWindow(question);
}

// Once a window's run inside another's is over, the application's quit ends
// the outer run again.
TEST_F(PlatGui, AfterAnInnerRunTheApplicationsQuitEndsTheOuterOne) {
  int error = 0;
  static void* outer;
  static void* inner;
  static unsigned start, safety;
  static bool ended_by_safety;
  outer = main_;
  inner = PlatGuiLoadWindow(file_, "Question", Ignore, nullptr, &error);
  ASSERT_NE(inner, nullptr) << error;
  ended_by_safety = false;
  start = PlatGuiAddTimer(10, 1000, [](void*) {
    PlatGuiRemoveTimer(start);
    unsigned end = PlatGuiAddTimer(10, 1000, [](void*) { PlatGuiQuitWindow(inner); }, nullptr);
    PlatGuiRunWindow(inner, 0);
    PlatGuiRemoveTimer(end);
    PlatGuiQuitApplication();
  }, nullptr);
  safety = PlatGuiAddTimer(3000, 1000, [](void*) {
    ended_by_safety = true;
    PlatGuiQuitWindow(outer);
  }, nullptr);
  EXPECT_EQ(PlatGuiRunWindow(main_, 0), 0);
  PlatGuiRemoveTimer(safety);
  EXPECT_FALSE(ended_by_safety) << "the quit went to the inner run's loop";
  PlatGuiDestroyWindow(inner);
}

// A window destroyed during its own run stays until the run is over, then it
// is released.
TEST_F(PlatGui, AWindowDestroyedInItsRunIsReleasedWhenTheRunEnds) {
  const int before = PlatGuiToplevelCount();
  int error = 0;
  static void* question;
  static int during;
  question = PlatGuiLoadWindow(file_, "Question", Ignore, nullptr, &error);
  ASSERT_NE(question, nullptr) << error;
  EXPECT_EQ(PlatGuiToplevelCount(), before + 1);
  during = -1;
  unsigned timer = PlatGuiAddTimer(10, 1000, [](void*) {
    PlatGuiDestroyWindow(question);
    during = PlatGuiToplevelCount();
  }, nullptr);
  EXPECT_EQ(PlatGuiRunWindow(question, 1), 0);
  PlatGuiRemoveTimer(timer);
  EXPECT_EQ(during, before + 1) << "released while its run went on";
  EXPECT_EQ(PlatGuiToplevelCount(), before) << "kept after the run";
}

// Only a window of the file is loaded as one: a name of another kind of object,
// or of none, is refused and leaves no window behind.
TEST_F(PlatGui, ANameThatIsNoWindowIsRefused) {
  const int before = PlatGuiToplevelCount();
  for (const char* name : {"okay", "radios", "Nowhere"}) {
    SCOPED_TRACE(name);
    int error = 0;
    EXPECT_EQ(PlatGuiLoadWindow(file_, name, Ignore, nullptr, &error), nullptr);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(PlatGuiToplevelCount(), before);
  }
}

}  // namespace
