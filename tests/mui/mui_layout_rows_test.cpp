// The layout tables' maker: a box per row in the table's order with the row's
// rectangle, kind, bitmap, draw type, text size and colours; text 0 and 1 from
// the text, or without one from the language id, 0 meaning none; the flags (no
// tab stop, arrows off, blend, Escape) on top of a new box's defaults.
#include "mui/mui_layout_rows.h"

#include <cstdint>
#include <string>

#include "mui/mui_bitmap.h"
#include "mui/mui_textures.h"
#include "tests/mui/mui_fixture.h"

namespace {

// The face the texture hook gives "bmp_face" in every state.
_ComGlDxTexture face;

// Starts Mui with an empty table and supplies a plain button row, from which the table-driven
// tests change just the fields they are about.
class LayoutRowsTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    Start();
  }
  // The values are given by position, so they must follow the field order of _MuiBoxRow. The new
  // box's id is written through the pointer, which therefore has to outlive the layout call. The
  // second text and the flags are left to their defaults.
  static _MuiBoxRow Row(int* id, MuiBoxCallback cb = nullptr) {
    return {id, 10, 20, 110, 40, MUI_TYPE_BUTTON, cb, "bmp_none", MUI_DRAW_CENTRED, 10, 8, kWhite, kWhite, nullptr, 0};
  }
  static constexpr std::array<float, 3> kWhite = {1, 1, 1};
};

TEST_F(LayoutRowsTest, TheTextWinsOverItsLanguageIdAndZeroWithNullIsNoText) {
  // Language text 24 is "Back".
  const struct {
    const char* text;
    unsigned int text_id;
    const char* text1;
    unsigned int text1_id;
    const char* want0;
    const char* want1;
  } cases[] = {
      {"Custom", 24, nullptr, 0, "Custom", ""},
      {nullptr, 24, nullptr, 0, "Back", ""},
      {nullptr, 0, nullptr, 0, "", ""},
      {"", 24, nullptr, 0, "", ""},
      {nullptr, 0, "Second", 24, "", "Second"},
      {nullptr, 0, nullptr, 24, "", "Back"},
  };
  for (const auto& c : cases) {
    // Empties the table so that the row's box gets id 0 in each round.
    MuiRemoveAllBoxes();
    int id = -1;
    _MuiBoxRow row = Row(&id);
    row.text = c.text;
    row.text_id = c.text_id;
    row.text1 = c.text1;
    row.text1_id = c.text1_id;
    MuiLayoutCreate(&row, 1);
    ASSERT_EQ(id, 0);
    // A std::string cannot be built from a null pointer, so the failure message needs a word for
    // it.
    const std::string where = std::string(c.text ? c.text : "null") + " " + std::to_string(c.text_id);
    EXPECT_STREQ(mouse_box[id].text[0], c.want0) << where;
    EXPECT_STREQ(mouse_box[id].text[1], c.want1) << where;
  }
}

TEST_F(LayoutRowsTest, FlagsChangeOnlyWhatTheyNameOfANewBox) {
  // The first two rows are the defaults: a box with a callback gets a push button as its left
  // arrow, one without gets none. The label flag ends up like no tab stop and arrows off together.
  // The frame row has no callback, so its missing arrow is already the default.
  const struct {
    uint8_t flags;
    bool callback;
    uint8_t tabstop;
    int8_t left_arrow;
    int8_t blend;
    uint8_t escape;
  } cases[] = {
      {0, true, 1, MUI_ARROW_PUSH, 0, 0},
      {0, false, 1, MUI_ARROW_NONE, 0, 0},
      {MUI_LAYOUT_NO_TAB, true, 0, MUI_ARROW_PUSH, 0, 0},
      {MUI_LAYOUT_ARROWS_OFF, true, 1, MUI_ARROW_NONE, 0, 0},
      {MUI_LAYOUT_BLEND, true, 1, MUI_ARROW_PUSH, 1, 0},
      {MUI_LAYOUT_ESCAPE, true, 1, MUI_ARROW_PUSH, 0, 1},
      {MUI_LAYOUT_LABEL, true, 0, MUI_ARROW_NONE, 0, 0},
      {MUI_LAYOUT_FRAME, false, 0, MUI_ARROW_NONE, 1, 0},
      {MUI_LAYOUT_NO_TAB | MUI_LAYOUT_ESCAPE, true, 0, MUI_ARROW_PUSH, 0, 1},
  };
  for (const auto& c : cases) {
    MuiRemoveAllBoxes();
    int id = -1;
    _MuiBoxRow row = Row(&id, c.callback ? CbA : nullptr);
    row.flags = c.flags;
    MuiLayoutCreate(&row, 1);
    ASSERT_EQ(id, 0);
    const _MouseBox& b = mouse_box[id];
    const std::string where = "flags " + std::to_string(c.flags) + (c.callback ? " with callback" : "");
    EXPECT_EQ(b.tabstop, c.tabstop) << where;
    EXPECT_EQ(b.left_arrow, c.left_arrow) << where;
    // No flag here touches the right arrow, so one value holds for all the cases.
    EXPECT_EQ(b.right_arrow, MUI_ARROW_NONE) << where;
    EXPECT_EQ(b.button_blend, c.blend) << where;
    EXPECT_EQ(b.is_escape, c.escape) << where;
  }
}

TEST_F(LayoutRowsTest, RowsBecomeBoxesInOrderUntilTheTableIsFull) {
  // The hook captures nothing, which is why the face lives at namespace scope. For other names it
  // returns 2 and leaves the texture pointer alone.
  MuiTexturesSetOverwriteTextureCB([](const char* name, char, _ComGlDxTexture** tex, char*) -> char {
    if (std::string(name) != "bmp_face") return 2;
    *tex = &face;
    return 1;
  });
  constexpr std::array<float, 3> kRed = {1, 0, 0}, kBlue = {0, 0, 0.5f};
  int label = -1, list = -1;
  // The middle row has no id to write but still takes a box, so the list becomes box 2 and not 1.
  const _MuiBoxRow rows[] = {
      {&label, 5, 6, 105, 26, MUI_TYPE_BUTTON, nullptr, "bmp_face", MUI_DRAW_RIGHT, 9, 6, kRed, kBlue, "Name", 0,
       MUI_LAYOUT_LABEL},
      {nullptr, 0, 0, 10, 10, MUI_TYPE_BUTTON, nullptr, "bmp_none", MUI_DRAW_CENTRED, 10, 8, kRed, kRed, nullptr, 0},
      {&list, 200, 30, 400, 50, MUI_TYPE_LIST, CbA, "bmp_option", MUI_DRAW_LEFT, 12, 7, kBlue, kBlue, nullptr, 0,
       MUI_LAYOUT_ARROWS_OFF},
  };
  MuiLayoutCreate(rows);
  EXPECT_EQ(label, 0);
  EXPECT_EQ(list, 2);
  EXPECT_EQ(num_mouse_boxes, 3);
  const _MouseBox& l = mouse_box[label];
  EXPECT_EQ(l.x1, 5);
  EXPECT_EQ(l.y2, 26);
  EXPECT_EQ(l.type, MUI_TYPE_BUTTON);
  EXPECT_EQ(l.draw_type, MUI_DRAW_RIGHT);
  EXPECT_EQ(l.text_h, 9);
  EXPECT_EQ(l.text_w, 6);
  EXPECT_EQ(l.colour0[0], 1.0f);
  EXPECT_EQ(l.colour1[2], 0.5f);
  // The dimmed colour is three quarters of the given one: 0.5 x 0.75 = 0.375.
  EXPECT_EQ(l.dim_colour1[2], 0.375f);
  EXPECT_EQ(mui_bitmap[label].state_tex[0], &face);
  const _MouseBox& s = mouse_box[list];
  EXPECT_EQ(s.x2, 400);
  EXPECT_EQ(s.type, MUI_TYPE_LIST);
  EXPECT_EQ(s.draw_type, MUI_DRAW_LEFT);
  EXPECT_EQ(s.callback, CbA);

  // With the table full the remaining rows' ids are -1.
  while (num_mouse_boxes < MUI_MAX_SCREEN_BOXES - 1) MuiAddNewScreenBox(0, 0, 1, 1, nullptr);
  // One slot is left, and the first row takes it. The row without an id pointer is dropped, and
  // the list's id changes from 2 to -1, so a caller does not keep the id of an earlier layout.
  MuiLayoutCreate(rows);
  EXPECT_EQ(label, MUI_MAX_SCREEN_BOXES - 1);
  EXPECT_EQ(list, -1);
  EXPECT_EQ(num_mouse_boxes, MUI_MAX_SCREEN_BOXES);
  EXPECT_STREQ(mouse_box[label].text[0], "Name");
  // Takes the hook off again so that it does not answer texture lookups after this test.
  MuiTexturesSetOverwriteTextureCB(nullptr);
}

}  // namespace
