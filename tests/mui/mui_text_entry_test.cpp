// Text entries with synthetic pointer, key and character input and an injected
// tick clock: editing started by a press or Enter, the blinking cursor, typing,
// moving and deleting, the maximum length, digits only, commit and cancel into
// the bound string, and the buffers of the caller that are never written past.
#include "mui/mui_text_entry.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/mui/mui_fixture.h"

namespace {

using Seq = std::vector<std::string>;

class TextEntryTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  // An entry by the layout protocol (a callback, its arrows cleared) at
  // (100, 100)-(300, 130), holding text.
  int Entry(const char* text, int max_len = 255) {
    int id = Box(100, 100, 300, 130, CbA, MUI_TYPE_TEXT_ENTRY);
    MuiSetArrowsState(id, 0, 0);
    MuiTextEntrySetLength(id, max_len);
    MuiTextEntrySetText(id, text);
    return id;
  }
  void PressOn(int id) {
    Move(mouse_box[id].cx, mouse_box[id].cy);
    Press();
    Release();
  }
  static void Type(const char* text) {
    for (const char* p = text; *p; p++) MuiKeyDownChar(static_cast<unsigned char>(*p));
  }
  static std::string Edited(int id) { return MuiTextEntryGetText(id); }
};

TEST_F(TextEntryTest, APressStartsEditingWithABlinkingCursorAtTheEnd) {
  int id = Entry("abc", 10);
  int other = Box(100, 200, 300, 230, CbB);
  PressOn(id);
  EXPECT_EQ(MuiIsEditingText(), 1);
  EXPECT_EQ(MuiTextEntryGetEditingBox(), id);
  EXPECT_EQ(mui_text_entry[id].cursor, 3);
  // The cursor character switches every 300 ms of the tick clock.
  Advance(300);
  EXPECT_STREQ(MuiGetText(id), "abc_");
  EXPECT_EQ(mouse_box[id].pressed, 1);  // looks pressed while edited
  Advance(299);
  EXPECT_STREQ(MuiGetText(id), "abc_");
  Advance(1);
  EXPECT_STREQ(MuiGetText(id), "abc ");
  Advance(300);
  EXPECT_STREQ(MuiGetText(id), "abc_");
  EXPECT_EQ(Edited(id), "abc");

  // The focus stays on the entry while the pointer wanders.
  Move(200, 215);
  EXPECT_EQ(MuiGetHighlighted(), id);
  // A press on the entry itself ends the editing without commit.
  Move(200, 115);
  TakeEvents();
  Press();
  Release();
  EXPECT_EQ(MuiIsEditingText(), 0);
  EXPECT_STREQ(MuiGetText(id), "abc");
  EXPECT_EQ(TakeEvents(), (Seq{"A 0", "sound 1"}));
  EXPECT_EQ(mouse_box[id].pressed, 0);
  // Not edited: the tick leaves the text alone.
  Advance(300);
  EXPECT_STREQ(MuiGetText(id), "abc");
  (void)other;
}

struct EditCase {
  const char* what;
  const char* text;
  int max_len;
  bool digits;
  int lefts;       // Left presses after the start (the cursor starts at the end)
  int input;       // a key code, or a character when is_char
  bool is_char;
  char used;
  const char* after;
  int cursor;
  Seq sounds;
};

TEST_F(TextEntryTest, EditingKeysAndCharacters) {
  const EditCase cases[] = {
      {"Backspace between b and c", "abc", 255, false, 1, CME_KEY_BACKSPACE, false, 1, "ac", 1, {"sound 3"}},
      {"Delete between b and c", "abc", 255, false, 1, CME_KEY_DELETE, false, 1, "ab", 2, {"sound 3"}},
      {"Backspace at 0", "abc", 255, false, 3, CME_KEY_BACKSPACE, false, 1, "abc", 0, {}},
      {"Delete at the end", "abc", 255, false, 0, CME_KEY_DELETE, false, 1, "abc", 3, {}},
      {"Left at 0 clicks", "abc", 255, false, 3, CME_KEY_LEFT, false, 1, "abc", 0, {"sound 3"}},
      {"Right at the end clicks", "abc", 255, false, 0, CME_KEY_RIGHT, false, 1, "abc", 3, {"sound 3"}},
      {"Right moves on", "abc", 255, false, 2, CME_KEY_RIGHT, false, 1, "abc", 2, {"sound 3"}},
      {"Up is swallowed", "abc", 255, false, 0, CME_KEY_UP, false, 1, "abc", 3, {}},
      {"Down is swallowed", "abc", 255, false, 1, CME_KEY_DOWN, false, 1, "abc", 2, {}},
      {"Page Up is not the entry's", "abc", 255, false, 0, CME_KEY_PRIOR, false, 1, "abc", 3, {}},
      {"a letter at the cursor", "abc", 255, false, 1, 'x', true, 1, "abxc", 3, {"sound 3"}},
      {"an accented letter", "caf", 255, false, 0, 0xE9, true, 1, "caf\xE9", 4, {"sound 3"}},
      {"a full entry clicks", "abc", 3, false, 0, 'd', true, 1, "abc", 3, {"sound 3"}},
      {"a digit in a digits-only entry", "12", 255, true, 0, '7', true, 1, "127", 3, {"sound 3"}},
      {"a letter in a digits-only entry", "12", 255, true, 0, 'x', true, 0, "12", 2, {"sound 3"}},
      {"a control character", "abc", 255, false, 0, 5, true, 0, "abc", 3, {}},
      {"Backspace as a character", "abc", 255, false, 0, CME_KEY_BACKSPACE, true, 0, "abc", 3, {}},
  };
  for (const EditCase& c : cases) {
    MuiRemoveAllBoxes();
    int id = Entry(c.text, c.max_len);
    MuiTextEntrySetNumberOnly(id, c.digits);
    PressOn(id);
    ASSERT_EQ(MuiIsEditingText(), 1) << c.what;
    for (int i = 0; i < c.lefts; i++) Key(CME_KEY_LEFT);
    TakeEvents();
    char used = c.is_char ? MuiKeyDownChar(c.input) : Key(c.input);
    EXPECT_EQ(used, c.used) << c.what;
    EXPECT_EQ(Edited(id), c.after) << c.what;
    EXPECT_EQ(mui_text_entry[id].cursor, c.cursor) << c.what;
    EXPECT_EQ(TakeEvents(), c.sounds) << c.what;
  }

  // The shown text has the cursor character at the cursor.
  MuiRemoveAllBoxes();
  int id = Entry("abc");
  PressOn(id);
  Advance(300);
  Key(CME_KEY_LEFT);
  EXPECT_STREQ(MuiGetText(id), "ab_c");
  Type("12");
  EXPECT_STREQ(MuiGetText(id), "ab12_c");
  // Characters are not typed when nothing is edited.
  Key(CME_KEY_RETURN);
  EXPECT_EQ(MuiKeyDownChar('z'), 0);
  EXPECT_STREQ(MuiGetText(id), "ab12c");
}

TEST_F(TextEntryTest, EnterCommitsEscapeAndPressesElsewhereKeepTheText) {
  static char name[MUI_TEXT_SIZE];
  std::strcpy(name, "abc");
  int id = Entry("");
  MuiTextEntryRegisterStringVariable(id, &name, 18);
  int ok = Box(100, 200, 300, 230, CbB);
  EXPECT_STREQ(MuiGetText(id), "abc");

  struct Case {
    const char* what;
    int end_key;  // 0: a press on the other box
    const char* typed;
    Seq events;
  } cases[] = {
      {"Escape", CME_KEY_ESCAPE, "d", {"A 0"}},
      {"Enter", CME_KEY_RETURN, "e", {"A 1"}},
      {"a press on another box", 0, "f", {"A 0", "sound 0", "B 0"}},
  };
  std::string expect = "abc";
  for (const Case& c : cases) {
    PressOn(id);
    Type(c.typed);
    expect += c.typed;
    TakeEvents();
    if (c.end_key) {
      EXPECT_EQ(Key(c.end_key), 1) << c.what;
    } else {
      PressOn(ok);
    }
    EXPECT_EQ(MuiIsEditingText(), 0) << c.what;
    EXPECT_STREQ(MuiGetText(id), expect.c_str()) << c.what;
    EXPECT_STREQ(name, expect.c_str()) << c.what;
    Seq events = TakeEvents();
    events.erase(std::remove(events.begin(), events.end(), "sound 2"), events.end());
    EXPECT_EQ(events, c.events) << c.what;
  }

  // Enter on the highlighted entry starts its editing; the start callback runs.
  static int starts = 0;
  MuiTextEntrySetStartEditingCB(id, [] { starts++; });
  Move(200, 115);
  EXPECT_EQ(Key(CME_KEY_RETURN), 1);
  EXPECT_EQ(MuiIsEditingText(), 1);
  EXPECT_EQ(starts, 1);
  // Ending when nothing is edited does nothing.
  Key(CME_KEY_ESCAPE);
  TakeEvents();
  MuiTextEntryTurnOffEditing(id, 1);
  EXPECT_EQ(TakeEvents(), Seq{});
  // A disabled entry is not started by Enter.
  MuiSetActiveState(id, 0);
  EXPECT_EQ(Key(CME_KEY_RETURN), 1);
  EXPECT_EQ(MuiIsEditingText(), 0);
}

TEST_F(TextEntryTest, TheMaximumLengthAndTheBoundString) {
  // Registered with 18 bytes: at most 17 characters, a longer text cut in the
  // variable itself.
  static char name[MUI_TEXT_SIZE];
  std::strcpy(name, "abcdefghijklmnopqrstuvwxyz");
  int id = Entry("");
  MuiTextEntryRegisterStringVariable(id, &name, 18);
  EXPECT_EQ(mui_text_entry[id].max_len, 17);
  EXPECT_STREQ(name, "abcdefghijklmnopq");
  EXPECT_STREQ(MuiGetText(id), "abcdefghijklmnopq");
  PressOn(id);
  TakeEvents();
  Type("z");
  EXPECT_EQ(TakeEvents(), (Seq{"sound 3"}));
  EXPECT_EQ(Edited(id), "abcdefghijklmnopq");

  // A longer length set later still never writes past the registered 18 bytes.
  Key(CME_KEY_ESCAPE);
  std::memset(name + 18, '#', 8);
  MuiTextEntrySetLength(id, 40);
  PressOn(id);
  Type("0123456789");
  Key(CME_KEY_RETURN);
  EXPECT_EQ(std::strlen(MuiGetText(id)), 27u);
  EXPECT_STREQ(name, "abcdefghijklmnopq");
  EXPECT_EQ(std::string(name + 18, 8), "########");

  MuiTextEntrySetLength(id, 300);
  EXPECT_TRUE(log_.Has("MuiTextEntrySetLength", "Length too long: 300 (ID: 0)"));
  EXPECT_EQ(mui_text_entry[id].max_len, 255);
  MuiTextEntryRegisterStringVariable(id, &name, 0);
  EXPECT_TRUE(log_.Has("MuiTextEntryRegisterStringVariable", "Invalid size: 0 (ID: 0)"));
}

TEST_F(TextEntryTest, SettingATextNeverWritesIntoIt) {
  std::string long_text(300, 'x');
  struct Case {
    const char* what;
    int max_len;
    size_t kept;
  } cases[] = {{"length 5", 5, 5}, {"no limit of its own", 0, 255}, {"length 255", 255, 255}};
  for (const Case& c : cases) {
    MuiRemoveAllBoxes();
    int id = Entry("", c.max_len);
    std::string given = long_text;
    MuiTextEntrySetText(id, given.c_str());
    EXPECT_EQ(given, long_text) << c.what;  // the caller's text is untouched
    EXPECT_EQ(std::strlen(MuiGetText(id)), c.kept) << c.what;
  }
  // A literal (read-only) text is fine too, and a length of 0 types up to 255.
  MuiRemoveAllBoxes();
  int id = Entry("a literal", 0);
  EXPECT_STREQ(MuiGetText(id), "a literal");
  PressOn(id);
  for (int i = 0; i < 300; i++) MuiKeyDownChar('y');
  EXPECT_EQ(Edited(id).size(), 255u);
  Key(CME_KEY_RETURN);
  EXPECT_EQ(std::strlen(MuiGetText(id)), 255u);

  // Arrows on an entry are reported, the text is set anyway.
  MuiSetArrowsState(id, 1, 0);
  MuiTextEntrySetText(id, "arrows");
  EXPECT_TRUE(log_.Has("MuiTextEntrySetText", "Text entry boxes should not have arrows turned on"));
  EXPECT_STREQ(MuiGetText(id), "arrows");
  MuiTextEntrySetText(id, nullptr);
  EXPECT_STREQ(MuiGetText(id), "arrows");
  MuiTextEntrySetText(40, "x");
  EXPECT_TRUE(log_.Has("MuiTextEntrySetText", "Invalid ID: 40"));
}

TEST_F(TextEntryTest, ReadingTheTextNeverWritesPastTheBuffer) {
  struct Case {
    const char* what;
    int max_len;
    const char* text;
    int size;
    char result;
  } cases[] = {
      {"max_len above the buffer", 255, "abc", 16, 0},
      {"max_len equal to the buffer, full text", 10, "0123456789", 10, 0},
      {"max_len equal to the buffer, shorter text", 10, "012345678", 10, 1},
      {"room for the end", 10, "0123456789", 11, 1},
      {"no limit of its own, long text", 0, "0123456789abcdef", 12, 0},
  };
  for (const Case& c : cases) {
    MuiRemoveAllBoxes();
    int id = Entry(c.text, c.max_len);
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(MuiTextEntryGetText2(id, buf, c.size), c.result) << c.what;
    if (c.result)
      EXPECT_STREQ(buf, c.text) << c.what;
    else
      EXPECT_EQ(buf[0], '\0') << c.what;
    for (int i = c.size; i < 32; i++) EXPECT_EQ(buf[i], '#') << c.what << " at " << i;
  }
  char buf[8] = "x";
  EXPECT_EQ(MuiTextEntryGetText2(30, buf, 8), 0);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(MuiTextEntryGetText2(0, nullptr, 8), 0);
  EXPECT_EQ(MuiTextEntryGetText(30), nullptr);
  EXPECT_TRUE(log_.Has("MuiTextEntryGetText", "Invalid ID: 30"));
}

TEST_F(TextEntryTest, EmptyingTheTableEndsTheEditingSilently) {
  static char name[MUI_TEXT_SIZE] = "ab";
  int id = Entry("");
  MuiTextEntryRegisterStringVariable(id, &name, 20);
  PressOn(id);
  Type("cd");
  TakeEvents();
  MuiRemoveAllBoxes();
  EXPECT_EQ(MuiIsEditingText(), 0);
  EXPECT_EQ(MuiTextEntryGetEditingBox(), -1);
  EXPECT_EQ(TakeEvents(), Seq{});  // no callback
  EXPECT_STREQ(name, "abcd");      // the bound string has what was typed
  // The next screen's box at that id starts reset, and characters reach nothing.
  int next = Box(0, 0, 50, 20, CbB, MUI_TYPE_TEXT_ENTRY);
  ASSERT_EQ(next, id);
  EXPECT_EQ(mui_text_entry[next].editing, 0);
  EXPECT_EQ(mui_text_entry[next].max_len, 255);
  EXPECT_EQ(MuiKeyDownChar('x'), 0);

  // Mui's stop ends it the same way.
  MuiSetArrowsState(next, 0, 0);
  PressOn(next);
  ASSERT_EQ(MuiIsEditingText(), 1);
  MuiShutdown();
  EXPECT_EQ(MuiIsEditingText(), 0);
}

}  // namespace
