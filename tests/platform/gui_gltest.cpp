// Windows of an interface file over GTK, under the X server: a popup's items
// and a radio box's value by this layer's numbering, and the window that a
// modal run is kept over.
#include "platform/plat_gui.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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
          <object class="GtkBox" id="radios">
            <property name="visible">True</property>
            <child><object class="GtkRadioButton" id="a"><property name="label">A</property><property name="visible">True</property></object></child>
            <child><object class="GtkRadioButton" id="b"><property name="label">B</property><property name="visible">True</property><property name="group">a</property></object></child>
            <child><object class="GtkRadioButton" id="c"><property name="label">C</property><property name="visible">True</property><property name="group">a</property></object></child>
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

class PlatGui : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = TestMakeTempDir("plat-gui") + "/test.ui";
    std::ofstream(path) << kUi;
    int error = 0;
    file_ = PlatGuiOpenFile(path.c_str(), &error);
    ASSERT_NE(file_, nullptr) << error;
    main_ = PlatGuiLoadWindow(file_, "Main", Ignore, nullptr, &error);
    ASSERT_NE(main_, nullptr) << error;
  }
  void TearDown() override {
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

}  // namespace
