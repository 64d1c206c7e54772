// Popups with synthetic input, a font of fixed metrics (10 units a character,
// lines of 10 at scale 1) and an injected frame clock: the layout of each kind,
// the results of the buttons, Escape and the timer, the text-entry kind and the
// caller's buffer, the refusals, the popup filter, the one-shot settings, the
// keys of an edit below a new popup, and what happens to a popup and an edit
// across a screen change and a rebuild of the graphics.
#include "mui/mui_popup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/com_frame_clock.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_text_entry.h"
#include "tests/mui/mui_fake_font.h"
#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

void PopupCb(char result) { MuiRecord("popup " + std::to_string(result)); }
void OtherPopupCb(char result) { MuiRecord("other " + std::to_string(result)); }

class PopupTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    ComFrameClockReset();
    n3d_current_time = 10000;
    UseFakeFont();
    MuiPopupSetTextSizes(0.8f, 0.8f);  // as the game sets it
    Start();
  }
  void TearDown() override {
    MuiSetFontSeams(nullptr);
    ComFrameClockReset();
    MuiTest::TearDown();
  }
  // A screen of three push buttons; returns the count.
  int Screen() {
    Box(20, 20, 120, 50, CbA);
    Box(20, 400, 120, 430, CbB);
    int back = Box(500, 400, 600, 430, CbC);
    MuiSetEscape(back, 1);
    return num_mouse_boxes;
  }
  static const _MouseBox& B(int id) { return mouse_box[id]; }
  void ClickBox(int id) { Click(B(id).cx, B(id).cy); }
  // The events without the highlight sounds.
  Seq Results() {
    Seq e = TakeEvents();
    e.erase(std::remove(e.begin(), e.end(), "sound 2"), e.end());
    return e;
  }
  void Type(const char* text) {
    for (const char* p = text; *p; p++) MuiKeyDownChar(static_cast<unsigned char>(*p));
  }
};

TEST_F(PopupTest, YesNoIsSizedForItsButtonsAndEscapeAnswersNo) {
  int screen = Screen();
  MuiPopupYesNo(nullptr, "Sure?", 0, PopupCb);
  ASSERT_EQ(MuiPopupIsOn(), 1);
  EXPECT_EQ(num_mouse_boxes, screen + 8);
  EXPECT_EQ(muiMuiPopupMain, screen);
  for (int id = screen; id < num_mouse_boxes; id++)
    EXPECT_TRUE(B(id).shown == 0 || B(id).shown == 2) << id;

  // Two buttons of 70, a gap of 10 and margins of 10: 170 wide, centred.
  const _MouseBox& panel = B(muiMuiPopupMain);
  EXPECT_EQ(panel.x1, 235);
  EXPECT_EQ(panel.x2, 405);
  const _MouseBox& yes = B(muiMuiPopupButton1);
  const _MouseBox& no = B(muiMuiPopupButton3);
  EXPECT_STREQ(yes.text[0], "YES");
  EXPECT_STREQ(no.text[0], "NO");
  EXPECT_EQ(yes.x2, panel.cx - 10);
  EXPECT_EQ(no.x1, panel.cx + 10);
  EXPECT_EQ(yes.w, 70);
  // The button row: 30 high, its bottom a margin above the panel's.
  EXPECT_EQ(yes.h, 30);
  EXPECT_EQ(yes.y2, panel.y2 - 10);
  EXPECT_EQ(B(muiMuiPopupButton2).shown, 0);
  EXPECT_EQ(B(muiMuiPopupTitle).shown, 0);
  EXPECT_EQ(B(muiMuiPopupGetText).shown, 0);
  EXPECT_EQ(B(muiMuiPopupShowAgain).shown, 0);
  // The message box holds the message, the texts are scaled by 0.8.
  EXPECT_STREQ(B(muiMuiPopupText).text[0], "Sure?");
  EXPECT_EQ(B(muiMuiPopupText).text_h, 12);
  EXPECT_EQ(yes.text_w, 8);
  EXPECT_GE(B(muiMuiPopupText).w, 50);

  TakeEvents();
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 1);
  EXPECT_EQ(Results(), (Seq{"popup 2"}));
  EXPECT_EQ(MuiPopupIsOn(), 0);
  EXPECT_EQ(num_mouse_boxes, screen);
}

TEST_F(PopupTest, EachKindsButtonsGiveItsResults) {
  struct Case {
    const char* what;
    char kind;
    int button;  // 1..3 clicked, 0 Escape
    Seq result;
  } cases[] = {
      {"OK", MUI_POPUP_OK, 2, {"sound 0", "popup 1"}},
      {"OK by Escape", MUI_POPUP_OK, 0, {"popup 1"}},
      {"OK of OK/CANCEL", MUI_POPUP_OK_CANCEL, 1, {"sound 0", "popup 1"}},
      {"CANCEL", MUI_POPUP_OK_CANCEL, 3, {"sound 0", "popup 3"}},
      {"CANCEL by Escape", MUI_POPUP_OK_CANCEL, 0, {"popup 3"}},
      {"YES", MUI_POPUP_YES_NO, 1, {"sound 0", "popup 1"}},
      {"NO", MUI_POPUP_YES_NO, 3, {"sound 0", "popup 2"}},
      {"YES of three", MUI_POPUP_YES_NO_CANCEL, 1, {"sound 0", "popup 1"}},
      {"NO of three", MUI_POPUP_YES_NO_CANCEL, 2, {"sound 0", "popup 2"}},
      {"CANCEL of three", MUI_POPUP_YES_NO_CANCEL, 3, {"sound 0", "popup 3"}},
      {"OK of the entry kind", MUI_POPUP_GET_TEXT, 2, {"sound 0", "popup 1"}},
      {"CANCEL alone", MUI_POPUP_CANCEL, 2, {"sound 0", "popup 3"}},
      {"CANCEL alone by Escape", MUI_POPUP_CANCEL, 0, {"popup 3"}},
      {"OK of show again", MUI_POPUP_SHOW_AGAIN, 2, {"sound 0", "popup 1"}},
  };
  for (const Case& c : cases) {
    MuiRemoveAllBoxes();
    int screen = Screen();
    MuiFakePlatform::Get().now += 1000;  // past the Escape lock-out
    MuiPopupStart("Title", "A question", c.kind, 0, PopupCb);
    ASSERT_EQ(MuiPopupIsOn(), 1) << c.what;
    TakeEvents();
    if (c.button) {
      const int buttons[3] = {muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3};
      ASSERT_EQ(B(buttons[c.button - 1]).shown, 2) << c.what;
      ClickBox(buttons[c.button - 1]);
    } else {
      Key(CME_KEY_ESCAPE);
    }
    EXPECT_EQ(Results(), c.result) << c.what;
    EXPECT_EQ(MuiPopupIsOn(), 0) << c.what;
    EXPECT_EQ(num_mouse_boxes, screen) << c.what;
  }
}

TEST_F(PopupTest, YesNoCancelHasNoEscapeAndItsButtonsAreTenApart) {
  Screen();
  MuiPopupYesNoCancel("Title", "Save the game first?", 0, PopupCb);
  const _MouseBox &yes = B(muiMuiPopupButton1), &no = B(muiMuiPopupButton2), &cancel = B(muiMuiPopupButton3);
  EXPECT_STREQ(cancel.text[0], "CANCEL");
  EXPECT_EQ(no.x1, B(muiMuiPopupMain).cx - 35);
  EXPECT_EQ(no.x1 - yes.x2, 10);
  EXPECT_EQ(cancel.x1 - no.x2, 10);
  // The title is above the message.
  EXPECT_STREQ(B(muiMuiPopupTitle).text[0], "Title");
  EXPECT_EQ(B(muiMuiPopupTitle).shown, 2);
  EXPECT_LT(B(muiMuiPopupTitle).y2, B(muiMuiPopupText).y1);
  TakeEvents();
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 0);  // the key is the game's; the screen's Back is not reached
  EXPECT_EQ(Results(), Seq{});
  EXPECT_EQ(MuiPopupIsOn(), 1);
}

TEST_F(PopupTest, TheBoxGrowsWithTheLinesOfItsMessage) {
  auto height = [](const char* message) {
    MuiPopupMessage("Title", message, 0, nullptr);
    int h = B(muiMuiPopupMain).h;
    MuiPopupClose(0);
    return h;
  };
  // A written "\n" breaks the line: one line's pitch more, 1.1 times the ink of
  // a line of letters (13 at scale 1, a g reaching below the line; 1.2 here).
  int one = height("one line");
  int two = height("one line\\nand two");
  EXPECT_NEAR(two - one, 1.1f * 13 * 1.2f, 1.0);
  // A message wider than the popup's maximum is wrapped at it.
  std::string wide;
  for (int i = 0; i < 20; i++) wide += "word word ";
  int wrapped = height(wide.c_str());
  EXPECT_GT(wrapped, one + 14);
  MuiPopupMessage("Title", wide.c_str(), 0, nullptr);
  EXPECT_GT(B(muiMuiPopupMain).w, 500);
  EXPECT_LE(B(muiMuiPopupMain).w, 600);
  MuiPopupClose(0);
  MuiPopupSetMaxWidth(300);
  MuiPopupMessage("Title", wide.c_str(), 0, nullptr);
  EXPECT_GT(B(muiMuiPopupMain).w, 250);
  EXPECT_LE(B(muiMuiPopupMain).w, 300);
  EXPECT_EQ(B(muiMuiPopupText).w, B(muiMuiPopupMain).w - 40);
}

TEST_F(PopupTest, AWordWiderThanThePopupIsBrokenIntoItsLines) {
  // 90 letters without a blank: 900 units, at most 560 a line.
  const std::string word(90, 'w');
  MuiPopupYesNo("Load Request", ("Resume\\n\\n" + word + "\\n\\n?").c_str(), 0, nullptr);
  FakeFont::Get().drawn.clear();
  MuiPrepareAndDrawText(muiMuiPopupText);
  const _MouseBox& main = B(muiMuiPopupMain);
  EXPECT_LE(main.w, 600);
  std::string drawn;
  for (const DrawnString& d : FakeFont::Get().drawn) {
    const float w = 10.0f * d.sx * static_cast<float>(d.text.size());
    EXPECT_GE(d.x - w / 2, static_cast<float>(main.x1)) << d.text;
    EXPECT_LE(d.x + w / 2, static_cast<float>(main.x2)) << d.text;
    EXPECT_FLOAT_EQ(d.sx, 1.0f) << "drawn at the popup's size: " << d.text;
    EXPECT_FLOAT_EQ(d.sy, 1.2f) << d.text;
    if (d.text[0] == 'w') drawn += d.text;
  }
  EXPECT_EQ(drawn, word) << "every letter, on two lines";
  MuiPopupClose(0);
}

TEST_F(PopupTest, TheTimerEndsAPopupAndHoldsTheRestOfTheTick) {
  int id = Box(20, 20, 120, 50, CbA);
  MuiSetArrowsState(id, 1, 0);
  Move(25, 35);
  Press();  // an arrow held: a press repeat is armed
  MuiPopupMessage("Note", "Three seconds", 3.0f, PopupCb);
  TakeEvents();
  n3d_current_time += 2999;
  Advance(2000);  // the tick count too: the repeat would be due
  EXPECT_EQ(MuiPopupIsOn(), 1);
  EXPECT_EQ(Results(), Seq{});
  n3d_current_time += 1;
  Advance(16);
  EXPECT_EQ(Results(), (Seq{"popup 4"}));
  EXPECT_EQ(MuiPopupIsOn(), 0);
  EXPECT_EQ(num_mouse_boxes, 1);
  // Without a timer the tick goes on (the held arrow repeats again).
  Advance(800);
  EXPECT_EQ(Results(), (Seq{"A 0"}));
  Release();

  // A notice has no buttons: only its timer or the program ends it.
  MuiPopupNotice(nullptr, "Connecting", 0.5f, PopupCb);
  for (int b : {muiMuiPopupButton1, muiMuiPopupButton2, muiMuiPopupButton3}) EXPECT_EQ(B(b).shown, 0);
  EXPECT_EQ(Key(CME_KEY_ESCAPE), 0);
  n3d_current_time += 500;
  MuiTick();
  EXPECT_EQ(Results(), (Seq{"popup 4"}));
}

TEST_F(PopupTest, GetTextEditsTheCallersBuffer) {
  static char buffer[100];
  struct Case {
    const char* what;
    const char* typed;
    int first_key, second_key;
    const char* result;
    Seq events;
  } cases[] = {
      {"Enter in the entry", "d", CME_KEY_RETURN, 0, "abcd", {"popup 1"}},
      {"Escape ends the editing, Escape again fires OK", "e", CME_KEY_ESCAPE, CME_KEY_ESCAPE, "abce", {"popup 1"}},
      {"OK pressed while editing", "f", 0, 0, "abcf", {"sound 0", "popup 1"}},
  };
  for (const Case& c : cases) {
    MuiRemoveAllBoxes();
    Screen();
    MuiFakePlatform::Get().now += 1000;
    std::strcpy(buffer, "abc");
    MuiFakePlatform::Get().warps.clear();
    MuiPopupGetText("Name", "Your name?", buffer, 10, PopupCb);
    ASSERT_EQ(MuiPopupIsOn(), 1) << c.what;
    // The pointer went to the entry, which is being edited after its text.
    const _MouseBox& entry = B(muiMuiPopupGetText);
    ASSERT_EQ(MuiFakePlatform::Get().warps.size(), 1u) << c.what;
    EXPECT_EQ(MuiFakePlatform::Get().warps[0].first, entry.x1 + entry.w * 2 / 3) << c.what;
    EXPECT_EQ(MuiGetHighlighted(), muiMuiPopupGetText) << c.what;
    EXPECT_EQ(MuiTextEntryGetEditingBox(), muiMuiPopupGetText) << c.what;
    EXPECT_EQ(mui_text_entry[muiMuiPopupGetText].cursor, 3) << c.what;
    EXPECT_EQ(mui_text_entry[muiMuiPopupGetText].max_len, 10) << c.what;
    Type(c.typed);
    EXPECT_STREQ(buffer, "abc") << c.what;  // written only at the end
    TakeEvents();
    if (c.first_key) {
      Key(c.first_key);
      if (c.second_key) {
        EXPECT_EQ(MuiPopupIsOn(), 1) << c.what;
        EXPECT_EQ(MuiIsEditingText(), 0) << c.what;
        Key(c.second_key);
      }
    } else {
      ClickBox(muiMuiPopupButton2);
    }
    EXPECT_EQ(MuiPopupIsOn(), 0) << c.what;
    EXPECT_EQ(MuiIsEditingText(), 0) << c.what;
    EXPECT_STREQ(buffer, c.result) << c.what;
    Seq e = Results();
    e.erase(std::remove(e.begin(), e.end(), "sound 3"), e.end());
    EXPECT_EQ(e, c.events) << c.what;
  }

  // The buffer holds length + 1 bytes: nothing is written past them.
  MuiRemoveAllBoxes();
  std::memset(buffer, '#', sizeof buffer);
  std::strcpy(buffer, "ab");
  MuiPopupGetText(nullptr, "Code?", buffer, 4, PopupCb);
  Type("cdefgh");
  Key(CME_KEY_RETURN);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(buffer[5], '#');

  MuiPopupGetText(nullptr, "Code?", nullptr, 4, PopupCb);
  MuiPopupGetText(nullptr, "Code?", buffer, 0, PopupCb);
  EXPECT_EQ(log_.Count("Invalid parameters"), 2);
  EXPECT_EQ(MuiPopupIsOn(), 0);
}

TEST_F(PopupTest, ShowAgainBindsTheCallersFlag) {
  static char show = 1;
  Screen();
  MuiPopupMessageWithShowAgain("Tip", "Corners are strong.", &show, 0, PopupCb);
  const _MouseBox& check = B(muiMuiPopupShowAgain);
  EXPECT_EQ(check.shown, 2);
  EXPECT_STREQ(check.text[0], "Show this message again");
  EXPECT_EQ(MuiCheckboxGet(muiMuiPopupShowAgain), 1);
  EXPECT_GE(B(muiMuiPopupMain).w, 199);
  EXPECT_GT(check.y1, B(muiMuiPopupText).y2);
  EXPECT_LT(check.y2, B(muiMuiPopupButton2).y1);
  ClickBox(muiMuiPopupShowAgain);
  EXPECT_EQ(show, 0);
  EXPECT_EQ(MuiPopupIsOn(), 1);
  TakeEvents();
  ClickBox(muiMuiPopupButton2);
  EXPECT_EQ(Results(), (Seq{"sound 0", "popup 1"}));
  EXPECT_EQ(show, 0);
}

TEST_F(PopupTest, RefusalsLeaveTheScreenAsItWas) {
  std::string too_long(512, 'm');
  struct Case {
    const char* what;
    void (*setup)();
    const char* title;
    const char* message;
    char kind;
    const char* log;
  } cases[] = {
      {"no message", nullptr, "T", nullptr, MUI_POPUP_OK, "No message set"},
      {"an empty message", nullptr, "T", "", MUI_POPUP_OK, "No message set"},
      {"a message of 512", nullptr, "T", too_long.c_str(), MUI_POPUP_OK, "Message too long"},
      {"a title of 512", nullptr, too_long.c_str(), "m", MUI_POPUP_OK, "Title too long"},
      {"an unknown kind", nullptr, "T", "m", 8, "Unknown box type : 8"},
      {"a position without a size", [] { MuiPopupSetPos(10, 10, 0, 0); }, "T", "m", MUI_POPUP_OK,
       "Custom positioning not supported"},
      {"a negative size", [] { MuiPopupSetPos(10, 10, 200, -5); }, "T", "m", MUI_POPUP_OK, "Parameter error"},
      {"a size without a position", [] { MuiPopupSetPos(-1, 10, 200, 100); }, "T", "m", MUI_POPUP_OK,
       "Parameter error"},
      {"show again placed", [] { MuiPopupSetPos(10, 10, 300, 200); }, "T", "m", MUI_POPUP_SHOW_AGAIN,
       "dimensions and show again not supported"},
  };
  int screen = Screen();
  for (const Case& c : cases) {
    if (c.setup) c.setup();
    MuiPopupStart(c.title, c.message, c.kind, 0, PopupCb);
    EXPECT_TRUE(log_.Has("MuiPopupStart", c.log)) << c.what;
    EXPECT_EQ(MuiPopupIsOn(), 0) << c.what;
    EXPECT_EQ(num_mouse_boxes, screen) << c.what;
    MuiPopupSetPos(-1, -1, -1, -1);
  }
  MuiPopupClose(1);
  MuiPopupUpdateTexts("T", "m");
  EXPECT_EQ(log_.Count("No info box being displayed"), 2);
  EXPECT_EQ(TakeEvents(), Seq{});

  // With 485 boxes there is no room for eight more; with 484 the popup takes
  // ids 484 to 491.
  while (num_mouse_boxes < 485) Box(0, 460, 10, 470);
  MuiPopupSimpleMessage("T", "m");
  EXPECT_TRUE(log_.Has("MuiPopupStart", "Not enough mouse boxes free"));
  EXPECT_EQ(MuiPopupIsOn(), 0);
  num_mouse_boxes = 484;
  MuiPopupSimpleMessage("T", "m");
  EXPECT_EQ(MuiPopupIsOn(), 1);
  EXPECT_EQ(muiMuiPopupMain, 484);
  EXPECT_EQ(muiMuiPopupShowAgain, 491);
}

TEST_F(PopupTest, ASecondStartKeepsTheFirstPopupItsCallbackAndItsBuffer) {
  static char first[20] = "first", second[20] = "second";
  Screen();
  MuiPopupGetText("One", "First?", first, 10, PopupCb);
  MuiPopupGetText("Two", "Second?", second, 10, OtherPopupCb);
  MuiPopupYesNo("Three", "Third?", 0, OtherPopupCb);
  EXPECT_EQ(log_.Count("Already a box being displayed"), 2);
  EXPECT_STREQ(B(muiMuiPopupText).text[0], "First?");
  Type("!");
  TakeEvents();
  Key(CME_KEY_RETURN);
  EXPECT_EQ(Results(), (Seq{"popup 1"}));
  EXPECT_STREQ(first, "first!");
  EXPECT_STREQ(second, "second");
}

TEST_F(PopupTest, TheProgramClosesAndUpdatesAPopup) {
  int screen = Screen();
  MuiPopupOkCancel("Wait", "Working", 0, PopupCb);
  MuiPopupUpdateTexts(nullptr, "Almost done");
  EXPECT_STREQ(B(muiMuiPopupText).text[0], "Almost done");
  EXPECT_STREQ(B(muiMuiPopupTitle).text[0], "Wait");
  MuiPopupClose(0);
  EXPECT_EQ(Results(), Seq{});
  EXPECT_EQ(num_mouse_boxes, screen);
  MuiPopupOkCancel("Wait", "Working", 0, PopupCb);
  MuiPopupClose(1);
  EXPECT_EQ(Results(), (Seq{"popup 5"}));
  // A callback may start the next popup.
  MuiPopupYesNo(nullptr, "Again?", 0, [](char) { MuiPopupSimpleMessage(nullptr, "Next"); });
  ClickBox(muiMuiPopupButton1);
  EXPECT_EQ(MuiPopupIsOn(), 1);
  EXPECT_STREQ(B(muiMuiPopupText).text[0], "Next");
  EXPECT_EQ(num_mouse_boxes, screen + 8);
}

TEST_F(PopupTest, WhileUpOnlyThePopupsBoxesTakeInput) {
  int screen = Screen();
  MuiPopupOkCancel(nullptr, "Quit?", 0, PopupCb);
  TakeEvents();
  // The screen's buttons are neither highlighted nor pressed, Tab stays inside,
  // and Escape is the popup's.
  Click(70, 35);
  EXPECT_EQ(MuiGetHighlighted(), -1);
  EXPECT_EQ(Results(), Seq{});
  for (int i = 0; i < 5; i++) {
    Key(CME_KEY_TAB);
    EXPECT_GE(MuiGetHighlighted(), screen) << i;
    EXPECT_TRUE(MuiGetHighlighted() == muiMuiPopupButton1 || MuiGetHighlighted() == muiMuiPopupButton3) << i;
  }
  EXPECT_EQ(MuiPopupProcessButton(0), 0);
  EXPECT_EQ(MuiPopupProcessButton(muiMuiPopupMain), 1);
  Key(CME_KEY_ESCAPE);
  EXPECT_EQ(Results(), (Seq{"popup 3"}));
  EXPECT_EQ(MuiPopupProcessButton(0), 1);
  // Afterwards the screen responds again.
  Click(70, 35);
  EXPECT_EQ(Results(), (Seq{"sound 0", "A 0"}));
}

TEST_F(PopupTest, OneShotSettingsApplyToTheNextPopupOnly) {
  Screen();
  MuiPopupOverwriteButtonTexts("D'accord", nullptr, "Oui", "A label much longer than twenty-nine characters");
  MuiPopupSetButtonWidths(100);
  MuiPopupYesNo(nullptr, "Encore ?", 0, nullptr);
  EXPECT_STREQ(B(muiMuiPopupButton1).text[0], "Oui");
  EXPECT_STREQ(B(muiMuiPopupButton3).text[0], "A label much longer than twen");
  EXPECT_EQ(B(muiMuiPopupButton1).w, 100);
  EXPECT_EQ(B(muiMuiPopupMain).w, 230);
  MuiPopupClose(0);
  MuiPopupOkCancel(nullptr, "Encore ?", 0, nullptr);
  EXPECT_STREQ(B(muiMuiPopupButton1).text[0], "OK");
  EXPECT_STREQ(B(muiMuiPopupButton3).text[0], "CANCEL");
  EXPECT_EQ(B(muiMuiPopupButton1).w, 70);
  MuiPopupClose(0);

  // A custom place is one-shot too; the panel is centred on it.
  MuiPopupSetPos(40, 60, 300, 200);
  MuiPopupMessage(nullptr, "Here", 0, nullptr);
  EXPECT_EQ(B(muiMuiPopupMain).cx, 190);
  EXPECT_NEAR(B(muiMuiPopupMain).cy, 160, 1);
  EXPECT_EQ(B(muiMuiPopupMain).w, 300);
  MuiPopupClose(0);
  MuiPopupMessage(nullptr, "Here", 0, nullptr);
  EXPECT_EQ(B(muiMuiPopupMain).cx, 320);

  // Colours: title, message and buttons.
  MuiPopupClose(0);
  const float gold[3] = {0.9f, 0.7f, 0.1f};
  MuiPopupSetTextColours(nullptr, gold, nullptr);
  MuiPopupMessage("Title", "Text", 0, nullptr);
  EXPECT_EQ(B(muiMuiPopupTitle).colour0[1], 0.7f);
  EXPECT_EQ(B(muiMuiPopupText).colour0[1], 1.0f);
  EXPECT_EQ(B(muiMuiPopupButton2).colour0[0], 1.0f);
  MuiPopupTranslateButtons(1);
  EXPECT_TRUE(log_.Has("MuiPopupTranslateButtons", "Project not complied with MUI_POPUP_TRANSLATE_BUTTONS flag"));
}

TEST_F(PopupTest, WithoutAFontThePopupIsStillWhole) {
  MuiSetFreeTypeFont(nullptr);
  Screen();
  MuiPopupYesNo(nullptr, "Sure?", 0, PopupCb);
  ASSERT_EQ(MuiPopupIsOn(), 1);
  EXPECT_TRUE(log_.Has("MuiPopupStart", "No font to measure the message"));
  EXPECT_EQ(B(muiMuiPopupMain).w, 170);
  EXPECT_GT(B(muiMuiPopupMain).h, 30);
  ClickBox(muiMuiPopupButton1);
  EXPECT_EQ(Results(), (Seq{"sound 0", "popup 1"}));
}

// Two screens of the screen manager: A has a text entry and a button, B a button.
int entry_a = -1;
void CreateScreenA() {
  MuiRemoveAllBoxes();
  entry_a = MuiAddNewScreenBox(100, 100, 300, 130, CbA);
  MuiSetType(entry_a, MUI_TYPE_TEXT_ENTRY);
  MuiSetArrowsState(entry_a, 0, 0);
  MuiAddNewScreenBox(100, 200, 300, 230, CbB);
}
void CreateScreenB() {
  MuiRemoveAllBoxes();
  MuiAddNewScreenBox(0, 0, 100, 40, CbC);
}

class PopupScreensTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    MuiShutdown();
    screen_a = ComScreenAdd();
    screen_b = ComScreenAdd();
    ComScreenAddCreateCallback(screen_a, CreateScreenA);
    ComScreenAddCreateCallback(screen_b, CreateScreenB);
    ComScreenSetCurrent(screen_a);
    ComScreenTurnOn(1);
    TakeEvents();
  }
  void EditEntry(const char* text) {
    Click(B(entry_a).cx, B(entry_a).cy);
    Type(text);
    TakeEvents();
  }
  // After a screen change nothing is left locked: B's button takes a click, a
  // new popup opens and answers.
  void ExpectScreenBWorks() {
    EXPECT_EQ(MuiPopupIsOn(), 0);
    EXPECT_EQ(MuiIsEditingText(), 0);
    EXPECT_EQ(Results(), Seq{});  // neither the popup's nor the entry's callback
    Click(50, 20);
    EXPECT_EQ(Results(), (Seq{"sound 0", "C 0"}));
    MuiPopupYesNo(nullptr, "Still there?", 0, OtherPopupCb);
    ASSERT_EQ(MuiPopupIsOn(), 1);
    EXPECT_EQ(muiMuiPopupMain, 1);
    ClickBox(muiMuiPopupButton1);
    EXPECT_EQ(Results(), (Seq{"sound 0", "other 1"}));
  }
  int screen_a = -1, screen_b = -1;
};

// A popup opened over an entry being edited (as a network notice comes) takes
// the keys: its start ends the edit without committing, as a press on another
// box does, and the entry keeps what was typed before.
TEST_F(PopupScreensTest, APopupTakesTheKeysFromAnEditBelowIt) {
  struct Case {
    const char* what;
    int key;
    bool typed;      // a character, else a control key
    bool tab_first;  // the highlight moved to the popup's button first
    Seq after;
    int popup_on;
  } cases[] = {
      {"a character", 'z', true, false, {}, 1},
      {"Enter, no popup box highlighted", CME_KEY_RETURN, false, false, {}, 1},
      {"Enter on the popup's OK", CME_KEY_RETURN, false, true, {"popup 1"}, 0},
      {"Escape", CME_KEY_ESCAPE, false, false, {"popup 1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComScreenGoto(screen_a);
    MuiFakePlatform::Get().now += 1000;  // past the Escape lock-out
    EditEntry("typed");
    ASSERT_EQ(MuiTextEntryGetEditingBox(), entry_a);
    MuiPopupMessage("Network", "Opponent left", 0, PopupCb);
    ASSERT_EQ(MuiPopupIsOn(), 1);
    EXPECT_EQ(MuiIsEditingText(), 0);
    EXPECT_EQ(Results(), (Seq{"A 0"}));
    if (c.tab_first) {
      Key(CME_KEY_TAB);
      ASSERT_EQ(MuiGetHighlighted(), muiMuiPopupButton2);
      TakeEvents();
    }
    if (c.typed)
      EXPECT_EQ(MuiKeyDownChar(c.key), 0);
    else
      Key(c.key);
    EXPECT_EQ(Results(), c.after);
    EXPECT_STREQ(MuiTextEntryGetText(entry_a), "typed");
    EXPECT_EQ(MuiIsEditingText(), 0);
    EXPECT_EQ(MuiPopupIsOn(), c.popup_on);
    if (MuiPopupIsOn()) MuiPopupClose(0);
  }
}

TEST_F(PopupScreensTest, AScreenChangeWhileAPopupAndAnEditAreOpen) {
  EditEntry("typed");
  ASSERT_EQ(MuiIsEditingText(), 1);
  MuiPopupNotice("Network", "Opponent left", 0, PopupCb);  // a popup from outside the screen
  ASSERT_EQ(MuiPopupIsOn(), 1);
  EXPECT_EQ(Results(), (Seq{"A 0"}));  // the edit ended as the popup came
  ComScreenGoto(screen_b);
  ExpectScreenBWorks();

  // The text-entry kind with its own edit open.
  static char buffer[32] = "abc";
  ComScreenGoto(screen_a);
  MuiPopupGetText("Name", "Your name?", buffer, 20, PopupCb);
  Type("d");
  ASSERT_EQ(MuiTextEntryGetEditingBox(), muiMuiPopupGetText);
  TakeEvents();
  ComScreenGoto(screen_b);
  ExpectScreenBWorks();
  EXPECT_STREQ(buffer, "abc");  // not OK'd: the buffer keeps its text
}

TEST_F(PopupScreensTest, APopupAcrossARebuildOfTheGraphics) {
  static char buffer[32] = "abc";
  EditEntry("x");
  MuiPopupGetText("Name", "Your name?", buffer, 20, PopupCb);
  Type("d");
  const int screen_boxes = 2;
  ASSERT_EQ(num_mouse_boxes, screen_boxes + 8);

  // What the shell does when the GL context goes and comes back.
  n3d_current_time += 4000;
  EXPECT_EQ(MuiPopupSaveStateAndTurnOffIfOn(), 1);
  EXPECT_EQ(MuiPopupIsOn(), 0);
  EXPECT_EQ(num_mouse_boxes, screen_boxes);  // its boxes are gone at once
  EXPECT_EQ(MuiIsEditingText(), 0);
  EXPECT_EQ(MuiPopupSaveStateAndTurnOffIfOn(), 0);
  ComScreenTurnOff(1);
  ComScreenTurnOn(1);
  EXPECT_EQ(MuiPopupRestoreFromSavedState(), 1);
  EXPECT_EQ(MuiPopupRestoreFromSavedState(), 0);
  ASSERT_EQ(MuiPopupIsOn(), 1);
  EXPECT_EQ(num_mouse_boxes, screen_boxes + 8);
  EXPECT_STREQ(B(muiMuiPopupText).text[0], "Your name?");
  // It starts again from the buffer, which was not OK'd.
  EXPECT_EQ(MuiTextEntryGetEditingBox(), muiMuiPopupGetText);
  Type("e");
  TakeEvents();
  Key(CME_KEY_RETURN);
  EXPECT_EQ(Results(), (Seq{"popup 1"}));
  EXPECT_STREQ(buffer, "abce");

  // Saved and restored again and again without a rebuild, no boxes pile up; a
  // timer starts again in full.
  MuiPopupMessage("Note", "Ten seconds", 10.0f, PopupCb);
  for (int i = 0; i < 3; i++) {
    n3d_current_time += 6000;
    MuiPopupSaveStateAndTurnOffIfOn();
    MuiPopupRestoreFromSavedState();
    EXPECT_EQ(num_mouse_boxes, screen_boxes + 8) << i;
  }
  n3d_current_time += 9999;
  MuiTick();
  EXPECT_EQ(MuiPopupIsOn(), 1);
  n3d_current_time += 1;
  MuiTick();
  EXPECT_EQ(Results(), (Seq{"popup 4"}));
  EXPECT_EQ(num_mouse_boxes, screen_boxes);
}

}  // namespace
