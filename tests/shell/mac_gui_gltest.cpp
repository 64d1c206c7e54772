// The dialog layer over GTK against a small interface file (test_dialog.ui),
// under Xvfb: loading and its failures, controls by (signature, id), popups with
// 1-based values, texts into short buffers, check boxes and radio groups,
// pictures, modal and event-loop runs ended by the handler or a quit signal,
// and the message dialogs shown while a window exists.
#include "platform/plat_dialogs.h"
#include "platform/plat_gui.h"
#include "platform/plat_signals.h"
#include "shell/com_events.h"
#include "shell/com_mac_gui.h"
#include "tests/core/log_capture.h"
#include "tests/support/test_support.h"
#include "tools/common/image_write.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

std::string TestUi() { return TestSourceDir() + "/tests/shell/test_dialog"; }

std::vector<uint32_t> commands;  // what the handler got
void* quit_on_button = nullptr;  // the window the handler ends on "BUTN"
char quit_modal = 1;

int Handler(void* window, uint32_t command) {
  commands.push_back(command);
  if (command == ComMacGuiCode("BUTN") && window == quit_on_button) {
    if (quit_modal)
      ComMacGuiQuitAppModalLoopForWindow(window);
    else
      ComMacGuiQuitApplicationEventLoop();
  }
  return command == ComMacGuiCode("POPU") ? COM_GUI_EVENT_NOT_HANDLED : 0;
}

// The user's click on the test window's button, which the handler ends the run on.
void ClickButton(void* window) {
  void* button = nullptr;
  ComMacGuiGetControl(window, ComMacGuiCode("BUTN"), 7, &button);
  PlatGuiClick(button, 0);
}

class MacGui : public testing::Test {
 protected:
  void SetUp() override {
    commands.clear();
    quit_on_button = nullptr;
    ASSERT_TRUE(ComMacGuiLoadDialogFromNib(TestUi().c_str(), "Test", Handler, 0, &ref_, &window_)) << log_.Text();
  }
  void TearDown() override {
    plat_gui_shown_hook = nullptr;
    plat_gui_box_hook = nullptr;
    if (window_) ComMacGuiDestroyDialog(&ref_, &window_);
  }
  void* Control(const char (&signature)[5], int id) {
    void* c = nullptr;
    EXPECT_TRUE(ComMacGuiGetControl(window_, ComMacGuiCode(signature), id, &c)) << signature << id;
    return c;
  }
  LogCapture log_;
  void* ref_ = nullptr;
  void* window_ = nullptr;
};

TEST_F(MacGui, PopupSelectionsAreZeroBasedOverOneBasedValues) {
  void* popup = Control("POPU", 3);
  void* menu = nullptr;
  ASSERT_TRUE(ComMacGuiGetPopupButtonMenu(popup, &menu));
  EXPECT_EQ(ComMacGuiGetMenuCount(menu), 2);
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(popup), -1);

  ComMacGuiSetPopupControlCurrentSelection(popup, 0);
  EXPECT_EQ(ComMacGuiGetControlValue(popup), 1);
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(popup), 0);
  char text[COM_GUI_MENU_TEXT_SIZE];
  ComMacGuiGetPopupMenuCurrentText(menu, popup, text);
  EXPECT_STREQ(text, "One");
  ComMacGuiGetPopupMenuCurrentText(menu, nullptr, text);
  EXPECT_STREQ(text, "");

  // An emptied popup's range follows its menu and leaves no selection.
  ComMacGuiResetMenu(menu);
  ASSERT_TRUE(ComMacGuiSyncPopupButtonToMenu(popup));
  int min = -1, max = -1;
  ComMacGuiGetControlRange(popup, &min, &max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(popup), -1);

  // Items are taken literally, Windows-1252 in and out; over 255 characters is ignored.
  ComMacGuiAddStringToMenu(menu, "800 x 600 x 32");
  ComMacGuiAddStringToMenu(menu, "\xC5land Islands & <co>");
  ComMacGuiAddStringToMenu(menu, std::string(256, 'x').c_str());
  ComMacGuiAddStringToMenu(menu, std::string(255, 'y').c_str());
  ASSERT_TRUE(ComMacGuiSyncPopupButtonToMenu(popup));
  ComMacGuiGetControlRange(popup, &min, &max);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 3);
  ComMacGuiGetMenuItemString(menu, text, 2);
  EXPECT_STREQ(text, "\xC5land Islands & <co>");
  ComMacGuiGetMenuItemString(menu, text, 3);
  EXPECT_EQ(std::string(text), std::string(255, 'y'));
  ComMacGuiGetMenuItemString(menu, text, 4);
  EXPECT_STREQ(text, "");
  // Selections past the range are clamped into it.
  ComMacGuiSetPopupControlCurrentSelection(popup, 7);
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(popup), 2);
  ComMacGuiSetMenuItemText(menu, 1, "640 x 480 x 32");
  ComMacGuiGetMenuItemString(menu, text, 1);
  EXPECT_STREQ(text, "640 x 480 x 32");
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(popup), 2);

  // Changes made through the layer send no command.
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(nullptr), -1);
  EXPECT_EQ(ComMacGuiGetPopupButtonMenuRef(nullptr, &menu), -1);
  EXPECT_EQ(ComMacGuiGetMenuCount(nullptr), 0);
}

TEST_F(MacGui, TextsIntoShortBuffersReturnMinusOne) {
  void* edit = Control("EDIT", 1);
  ComMacGuiSetEditableTextString(edit, "0123456789");
  char buffer[11];
  EXPECT_EQ(ComMacGuiGetEditableTextString(edit, buffer, 11), 1);
  EXPECT_STREQ(buffer, "0123456789");
  EXPECT_EQ(ComMacGuiGetEditableTextString(edit, buffer, 10), -1);
  EXPECT_STREQ(buffer, "012345678");
  EXPECT_EQ(ComMacGuiGetEditableTextString(edit, buffer, 0), 0);
  EXPECT_EQ(ComMacGuiGetEditableTextString(nullptr, buffer, 11), 0);
  EXPECT_EQ(ComMacGuiGetEditableTextString(edit, nullptr, 11), 0);

  // Windows-1252 counts one byte a character, whatever the toolkit holds.
  ComMacGuiSetEditableTextString(edit, "Ren\xE9");
  EXPECT_EQ(ComMacGuiGetEditableTextString(edit, buffer, 5), 1);
  EXPECT_STREQ(buffer, "Ren\xE9");

  ComMacGuiSetEditableTextInt(edit, -42);
  EXPECT_EQ(ComMacGuiGetEditableTextInt(edit), -42);
  ComMacGuiSetEditableTextString(edit, "abc");
  EXPECT_EQ(ComMacGuiGetEditableTextInt(edit), 0);
  EXPECT_EQ(ComMacGuiGetEditableTextInt(nullptr), -1);

  char text[64];
  void* label = Control("STAT", 2);
  ComMacGuiSetStaticTextString(label, "Version 2.1");
  EXPECT_EQ(ComMacGuiGetStaticTextString(label, text, sizeof text), 1);
  EXPECT_STREQ(text, "Version 2.1");

  // A popup's title is the label that names it; a button's its label.
  void* popup = Control("POPU", 3);
  ComMacGuiSetBevelButtonTextString(popup, "Resolution");
  EXPECT_EQ(ComMacGuiGetStaticTextString(popup, text, sizeof text), 1);
  EXPECT_STREQ(text, "Resolution");
  void* button = Control("BUTN", 7);
  ComMacGuiSetBevelButtonTextString(button, "Start Game");
  EXPECT_EQ(ComMacGuiGetStaticTextString(button, text, 10), -1);
  EXPECT_STREQ(text, "Start Gam");
  EXPECT_TRUE(commands.empty());
}

TEST_F(MacGui, CheckBoxesRadioGroupsAndStates) {
  void* check = Control("CHEK", 4);
  EXPECT_EQ(ComMacGuiIsButtonChecked(check), 0);
  ComMacGuiCheckButton(check, 1);
  EXPECT_EQ(ComMacGuiIsButtonChecked(check), 1);
  EXPECT_EQ(ComMacGuiIsButtonChecked(nullptr), 0);

  void* radios = Control("RADI", 5);
  EXPECT_EQ(ComMacGuiGetControlValue(radios), 1);
  ComMacGuiSetControlValue(radios, 2);
  EXPECT_EQ(ComMacGuiGetControlValue(radios), 2);
  EXPECT_TRUE(commands.empty());
  // A user's choice sends the group's command once.
  ASSERT_TRUE(PlatGuiClick(radios, 1));
  EXPECT_EQ(commands, (std::vector<uint32_t>{ComMacGuiCode("RADI")}));
  EXPECT_EQ(ComMacGuiGetControlValue(radios), 1);

  void* button = Control("BUTN", 7);
  EXPECT_TRUE(ComMacGuiIsControlEnabled(button));
  ComMacGuiEnableControl(button, 0);
  EXPECT_FALSE(ComMacGuiIsControlEnabled(button));
  // A popup takes input only while both it and its menu are enabled.
  void* popup = Control("POPU", 3);
  ComMacGuiEnableMenu(popup, 0);
  ComMacGuiEnableControl(popup, 1);
  EXPECT_FALSE(ComMacGuiIsControlEnabled(popup));
  ComMacGuiEnableMenu(popup, 1);
  EXPECT_TRUE(ComMacGuiIsControlEnabled(popup));
  ComMacGuiSetWindowDefaultButton(window_, Control("ok  ", 8));
  EXPECT_TRUE(PlatGuiIsDefault(Control("ok  ", 8)));
  ComMacGuiSetKeyboardFocus(window_, Control("EDIT", 1));

  ComMacGuiHideControl(button);
  EXPECT_FALSE(PlatGuiIsVisible(button));
  EXPECT_TRUE(PlatGuiIsVisible(popup));
  ComMacGuiShowControl(button);
  EXPECT_TRUE(PlatGuiIsVisible(button));
  ComMacGuiHideControl(nullptr);
}

TEST_F(MacGui, LoadingFailuresAndMissingControls) {
  void* ref = nullptr;
  void* window = nullptr;
  EXPECT_FALSE(ComMacGuiLoadDialogFromNib((TestUi() + "-missing").c_str(), "Test", Handler, 0, &ref, &window));
  EXPECT_TRUE(log_.HasText("( ComMacGuiLoadDialogFromNib )    CreateNibReference() failed ["));
  EXPECT_FALSE(ComMacGuiLoadDialogFromNib(TestUi().c_str(), "Nothing", Handler, 0, &ref, &window));
  EXPECT_TRUE(log_.HasText("( ComMacGuiLoadDialogFromNib )    CreateWindowFromNib() failed ["));
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(window, nullptr);
  EXPECT_FALSE(ComMacGuiLoadDialogFromNib(TestUi().c_str(), "Test", nullptr, 0, &ref, &window));
  EXPECT_FALSE(ComMacGuiLoadDialogFromNib(TestUi().c_str(), "Test", Handler, 0, nullptr, &window));

  // Outputs that are set already are warned about and replaced.
  void* second_ref = ref_;
  void* second = window_;
  ASSERT_TRUE(ComMacGuiLoadDialogFromNib(TestUi().c_str(), "Other", Handler, 0, &second_ref, &second));
  EXPECT_TRUE(log_.Has("ComMacGuiLoadDialogFromNib", "Warning - parameters not null"));
  EXPECT_NE(second, window_);
  void* control = nullptr;
  EXPECT_TRUE(ComMacGuiGetControl(second, ComMacGuiCode("STAT"), 1, &control));
  // Controls are looked for in their own window only.
  EXPECT_FALSE(ComMacGuiGetControl(second, ComMacGuiCode("EDIT"), 1, &control));
  EXPECT_TRUE(log_.Has("ComMacGuiGetControl", "Could not get control [id = 1]"));
  ComMacGuiDestroyDialog(&second_ref, &second);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(second_ref, nullptr);

  EXPECT_FALSE(ComMacGuiGetControl(window_, ComMacGuiCode("POPU"), 99, &control));
  EXPECT_TRUE(log_.Has("ComMacGuiGetControl", "Could not get control [id = 99]"));
  void* menu = nullptr;
  EXPECT_FALSE(ComMacGuiGetPopupButtonMenu(Control("EDIT", 1), &menu));
  EXPECT_TRUE(log_.Has("ComMacGuiGetPopupButtonMenu", "Could not get popup menu"));
  EXPECT_EQ(ComMacGuiGetPopupButtonMenuRef(Control("EDIT", 1), &menu), 1);

  void* nib = nullptr;
  EXPECT_FALSE(ComMacGuiLoadNIB((TestUi() + "-missing").c_str(), &nib));
  EXPECT_TRUE(log_.HasText("( ComMacGuiLoadNIB )    Could not load NIB <" + TestUi() + "-missing> ["));
  ASSERT_TRUE(ComMacGuiLoadNIB(TestUi().c_str(), &nib));
  ComMacGuiReleaseNIB(nib);

  void* none_ref = nullptr;
  void* none = nullptr;
  EXPECT_FALSE(ComMacGuiDoDialog(&none_ref, &none, 1, 1));
  EXPECT_TRUE(log_.HasText(" |  ComMacGuiDoDialog"));
  ComMacGuiDestroyDialog(&none_ref, &none);
  EXPECT_TRUE(log_.HasText(" |  ComMacGuiDestroyDialog"));
}

TEST_F(MacGui, PicturesAreShownAndReleasedOnce) {
  std::string dir = TestMakeTempDir("gui-pictures");
  std::vector<uint8_t> rgba(16 * 8 * 4, 200);
  ASSERT_TRUE(ImageWriteFile(dir + "/p.tga", ImageEncodeTga(16, 8, 32, rgba.data())));
  ASSERT_TRUE(ImageWriteFile(dir + "/bad.tga", {1, 2, 3}));
  void* picture = nullptr;
  ASSERT_TRUE(ComMacGuiQtSetPictPictureFromFile(Control("PICT", 6), (dir + "/p.tga").c_str(), &picture));
  EXPECT_NE(picture, nullptr);
  // Onto a button as its image too; the picture held before is let go.
  ASSERT_TRUE(ComMacGuiQtSetPictPictureFromFile(Control("BUTN", 7), (dir + "/p.tga").c_str(), &picture));
  ComMacGuiQtReleasePicture(&picture);
  EXPECT_EQ(picture, nullptr);
  ComMacGuiQtReleasePicture(&picture);  // nothing left to free

  EXPECT_FALSE(ComMacGuiQtSetPictPictureFromFile(Control("PICT", 6), (dir + "/none.jpg").c_str(), &picture));
  EXPECT_TRUE(log_.Has("ComMacGuiSetPictPictureFromFile", "Make FSRef failed (file <" + dir + "/none.jpg> not found)"));
  EXPECT_FALSE(ComMacGuiQtSetPictPictureFromFile(Control("PICT", 6), (dir + "/bad.tga").c_str(), &picture));
  EXPECT_TRUE(log_.Has("ComMacGuiSetPictPictureFromFile", "GetGraphicsImporterForFile() failed"));
  EXPECT_FALSE(ComMacGuiQtSetPictPictureFromFile(Control("EDIT", 1), (dir + "/p.tga").c_str(), &picture));
  EXPECT_TRUE(log_.Has("ComMacGuiSetPictPictureFromFile", "GraphicsImportGetAsPicture() failed"));
  EXPECT_EQ(picture, nullptr);
}

// The user's click reaches the handler, which ends the modal loop; a second run
// from inside the first is in the wrong state.
TEST_F(MacGui, ModalRunEndsWhenTheHandlerQuitsIt) {
  quit_on_button = window_;
  static void* running;
  static char inner_result;
  running = window_;
  inner_result = -1;
  plat_gui_shown_hook = [](void*) {
    void* again = running;
    void* again_ref = &again;  // any non-null handler record
    inner_result = ComMacGuiDoDialog(&again_ref, &again, 1, 0);
    ClickButton(running);
  };
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 1), 1);
  EXPECT_EQ(inner_result, 0);
  EXPECT_TRUE(log_.Has("ComMacGuiDoDialog", "Dialog in wrong state"));
  EXPECT_EQ(commands, (std::vector<uint32_t>{ComMacGuiCode("BUTN")}));
  EXPECT_EQ(window_, nullptr);
  EXPECT_EQ(ref_, nullptr);
}

// A run that fails with destroy set destroys the dialog all the same.
TEST_F(MacGui, AFailedRunWithDestroySetStillDestroysTheDialog) {
  quit_on_button = window_;
  static void** ref_at;
  static void** window_at;
  static char inner_result;
  static bool gone;
  ref_at = &ref_;
  window_at = &window_;
  inner_result = -1;
  gone = false;
  plat_gui_shown_hook = [](void* running) {
    inner_result = ComMacGuiDoDialog(ref_at, window_at, 1, 1);  // it runs already
    gone = *window_at == nullptr && *ref_at == nullptr;
    if (!gone) ClickButton(running);  // else its destruction ends the outer run
  };
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 0), 1);
  EXPECT_EQ(inner_result, 0);
  EXPECT_TRUE(log_.Has("ComMacGuiDoDialog", "Dialog in wrong state"));
  EXPECT_TRUE(gone);
  EXPECT_EQ(window_, nullptr);
  EXPECT_EQ(ref_, nullptr);
  EXPECT_FALSE(PlatGuiWindowExists());
}

// The shown hook belongs to its run: a run that ends, and a window freed, before
// the hook's time never has it called for them later.
TEST_F(MacGui, ARunThatEndsEarlyHasNoShownHookLater) {
  static std::vector<void*> shown;
  static void* running;
  static unsigned timer;
  shown.clear();
  plat_gui_shown_hook = [](void* w) { shown.push_back(w); };
  const auto end_run = [](void*) {
    PlatGuiRemoveTimer(timer);
    ComMacGuiQuitAppModalLoopForWindow(running);
  };
  running = window_;
  timer = PlatGuiAddTimer(10, 1000, end_run, nullptr);
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 1), 1);  // ended at once, destroyed
  EXPECT_EQ(window_, nullptr);
  // A second window runs past the first one's hook time.
  ASSERT_TRUE(ComMacGuiLoadDialogFromNib(TestUi().c_str(), "Test", Handler, 0, &ref_, &window_));
  running = window_;
  timer = PlatGuiAddTimer(400, 1000, end_run, nullptr);
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 0), 1);
  EXPECT_EQ(shown, (std::vector<void*>{window_})) << "the hook ran for another run";
}

// A dialog's timer fires inside its run until it is removed: the third tick
// removes it, and the run goes on a while longer without it.
TEST_F(MacGui, EventLoopTimerFiresUntilRemoved) {
  static int ticks;
  static unsigned timer;
  static void* running;
  ticks = 0;
  running = window_;
  timer = ComMacGuiInstallEventLoopTimer(0.01, 0.01, [](void*) {
    if (++ticks == 3) ComMacGuiRemoveEventLoopTimer(timer);
  }, nullptr);
  ASSERT_NE(timer, 0u);
  EXPECT_EQ(ComMacGuiInstallEventLoopTimer(0.01, 0.01, nullptr, nullptr), 0u);
  unsigned end = PlatGuiAddTimer(300, 1000, [](void*) { ComMacGuiQuitAppModalLoopForWindow(running); }, nullptr);
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 0), 1);
  PlatGuiRemoveTimer(end);
  EXPECT_EQ(ticks, 3);
}

TEST_F(MacGui, EventLoopRunEndsWhenTheHandlerQuitsIt) {
  quit_on_button = window_;
  quit_modal = 0;
  static void* running;
  running = window_;
  plat_gui_shown_hook = [](void*) {
    void* popup = nullptr;
    ComMacGuiGetControl(running, ComMacGuiCode("POPU"), 3, &popup);
    PlatGuiClick(popup, 2);  // not handled: nothing happens
    ClickButton(running);
  };
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 0, 0), 1);
  quit_modal = 1;
  EXPECT_EQ(commands, (std::vector<uint32_t>{ComMacGuiCode("POPU"), ComMacGuiCode("BUTN")}));
  // Not destroyed: it can run again.
  ASSERT_NE(window_, nullptr);
  void* popup = Control("POPU", 3);
  EXPECT_EQ(ComMacGuiGetPopupControlCurrentSelection(popup), 1);
}

// While a window exists, the system's message boxes are GTK's message dialogs.
TEST_F(MacGui, MessageBoxesAreMessageDialogsWhileAWindowExists) {
  static std::vector<std::string> shown;
  static char answer;
  shown.clear();
  plat_gui_box_hook = [](void* box, const char* message, const char* explanation) {
    shown.push_back(std::string(message) + "|" + explanation);
    PlatGuiAnswerBox(box, answer);
  };
  answer = 1;
  EXPECT_EQ(PlatOkCancelBox(PLAT_BOX_PLAIN, "Confirm User Deletion", "Are you sure?", 0), 1);
  answer = 0;
  EXPECT_EQ(PlatOkCancelBox(PLAT_BOX_PLAIN, "", "Only a text", 0), 0);
  EXPECT_TRUE(PlatMessageBox(PLAT_BOX_CAUTION, "Create New User", "Enter a First Name"));
  EXPECT_EQ(shown, (std::vector<std::string>{"Confirm User Deletion|Are you sure?", "Only a text|",
                                             "Create New User|Enter a First Name"}));
}


// A quit signal (the entry's handlers) while a message dialog is up over a
// running window: the dialog is answered Cancel, the window's run ends, the
// shell takes the signal as the quit command; afterwards no run or dialog
// starts. A timer ends what the signal did not, so that a fault fails fast.
TEST_F(MacGui, AQuitSignalEndsTheRunningLoopsAndTheMessageDialog) {
  ComMacEventsReset();
  ASSERT_EQ(PlatSignalsInstall(), 1);
  static void* running;
  static int box_answer;
  static bool ended_by_timer;
  static unsigned timer;
  running = window_;
  box_answer = -2;
  ended_by_timer = false;
  plat_gui_box_hook = [](void* box, const char*, const char*) {
    static void* open_box;
    open_box = box;
    timer = PlatGuiAddTimer(3000, 1000, [](void*) {
      PlatGuiRemoveTimer(timer);
      timer = 0;
      ended_by_timer = true;
      PlatGuiAnswerBox(open_box, 1);
      PlatGuiQuitWindow(running);
    }, nullptr);
    std::raise(SIGTERM);
  };
  plat_gui_shown_hook = [](void*) { box_answer = PlatOkCancelBox(PLAT_BOX_PLAIN, "Sure?", "Delete it?", 0); };
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 0), 1);
  if (timer) PlatGuiRemoveTimer(timer);
  EXPECT_FALSE(ended_by_timer) << "the signal did not end the loops";
  EXPECT_EQ(box_answer, 0) << "answered Cancel";
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(cme_quit_main_loop, 1);
  EXPECT_EQ(ComMacEventsTakeSignal(), 1);
  EXPECT_NE(log_.Text().find("Quitting on signal " + std::to_string(SIGTERM)), std::string::npos) << log_.Text();

  // Once quitting: a run ends before it begins, a dialog is not shown.
  plat_gui_shown_hook = [](void*) { ADD_FAILURE() << "a window was shown"; };
  plat_gui_box_hook = [](void*, const char*, const char*) { ADD_FAILURE() << "a dialog was shown"; };
  EXPECT_EQ(ComMacGuiDoDialog(&ref_, &window_, 1, 0), 1);
  EXPECT_EQ(PlatOkCancelBox(PLAT_BOX_PLAIN, "Sure?", "Again?", 0), 0);
  PlatSignalsRemove();
  ComMacEventsReset();
}

}  // namespace
