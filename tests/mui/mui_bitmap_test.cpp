// The button texture table and the boxes' bitmaps without GL (a loader that
// reads no file): registration and its refusals, lookups with and without the
// game's hook, the state a box shows, the placement of arrows and check marks,
// blending choices, segmented parts and the textures' lifetime.
#include "mui/mui_bitmap.h"

#include <set>
#include <string>

#include "tests/mui/mui_fixture.h"

namespace {

// Files that "exist" for the fake loader; it records what it was asked for.
std::set<std::string> loadable;
// Holds the requests in order, each with its format in front. A request is noted before the file
// is looked up, so failed ones are listed too.
std::vector<std::string> loaded;

// Stands in for the file reader. An unknown name returns 0 and leaves the texture untouched; a
// known one is reset and given a size of 64 by 64, which is where the default sizes in the tests
// come from.
char FakeLoader(const char* file, char bmp, char, int, _ComGlDxTexture* tex) {
  loaded.push_back(std::string(bmp ? "bmp " : "tga ") + file);
  if (!loadable.count(file)) return 0;
  *tex = {};
  tex->created = 1;
  tex->image.width = tex->image.height = 64;
  return 1;
}

// A small button set: standard arrows and check marks, two named faces.
void LoadButtons(char) {
  // State -1 registers one picture for all the states. The last two numbers are the size to draw
  // at, and 0 takes the size of the loaded picture instead.
  MuiTexturesAddButton(MUI_STD_LEFT_ARROW, "Std Left Arrow", "left.tga", -1, 1, 12, 12);
  MuiTexturesAddButton(MUI_STD_RIGHT_ARROW, "Std Right Arrow", "right.tga", -1, 1, 12, 12);
  MuiTexturesAddButton(MUI_STD_CHECK, "Std Check", "check.tga", -1, 1, 0, 0);
  // A null file name is a valid choice meaning no picture, unlike an empty one, which is refused.
  MuiTexturesAddButton(26, "bmp_none", nullptr, -1, 0, 0, 0);
  // States 0, 1 and 2 get a picture each. State 3, disabled, is left empty on purpose so the tests
  // can see what a gap does.
  MuiTexturesAddButton(27, "bmp_main", "main_l.tga", 0, 0, 0, 0);
  MuiTexturesAddButton(27, "bmp_main", "main_p.tga", 1, 0, 0, 0);
  MuiTexturesAddButton(27, "bmp_main", "main_h.tga", 2, 0, 0, 0);
  MuiTexturesAddButton(30, "bmp_frame", "frame.tga", -1, 0, 0, 0);
}

class BitmapTest : public MuiTest {
 protected:
  void SetUp() override {
    MuiTest::SetUp();
    loadable = {"left.tga", "right.tga", "check.tga", "main_l.tga", "main_p.tga", "main_h.tga", "frame.tga"};
    loaded.clear();
    // The loader, the format and the load callback must be in place before Start, because starting
    // MUI is what loads the textures.
    mui_textures_file_loader = FakeLoader;
    MuiTexturesLoadUsingBmpFormat(0);
    MuiTexturesSetLoadCB(LoadButtons);
    Start();
  }
  _ComGlDxTexture* Tex(int id, int slot) { return &mui_texture[id].tex[slot]; }
};

TEST_F(BitmapTest, RegistrationLoadsEachStateOnce) {
  EXPECT_EQ(mt_init_ok, 1);
  EXPECT_EQ(mui_texture[27].state_flag[0], MUI_TEX_LOADED);
  EXPECT_EQ(mui_texture[27].state_flag[3], MUI_TEX_NOT_LOADED);
  EXPECT_EQ(mui_texture[26].state_flag[0], MUI_TEX_NONE);
  EXPECT_EQ(mui_texture[30].all_states, 1);
  EXPECT_EQ(mui_tex_std_widths[MUI_STD_LEFT_ARROW], 12);
  // Registered with size 0, so it has the loaded picture's 64; the arrow keeps its given 12.
  EXPECT_EQ(mui_tex_std_widths[MUI_STD_CHECK], 64);
  EXPECT_EQ(loaded.front(), "tga left.tga");

  // Exactly as long as the limit, and already refused as too long.
  static const std::string long_name(MUI_TEXTURE_NAME_SIZE, 'n');
  // Standard and normal buttons use separate id ranges: 30 is refused as a standard one and 5 as a
  // normal one. State 4 is one past the last, since states run from 0 to 3.
  struct Case {
    int id;
    const char* name;
    int state;
    char standard;
    const char* message;
  } refused[] = {
      {100, "x", 0, 0, "Invalid id <100>"},    {30, "x", 0, 1, "Invalid standard id <30>"},
      {5, "x", 0, 0, "Invalid normal id <5>"}, {40, "x", 4, 0, "Invalid state <4>"},
      {40, "", 0, 0, "No name specified"},     {40, long_name.c_str(), 0, 0, "Name too long <nnnn"},
  };
  for (const Case& c : refused) {
    MuiTexturesAddButton(c.id, c.name, "main_l.tga", c.state, c.standard, 0, 0);
    EXPECT_TRUE(log_.Has("MuiTexturesAddButton", c.message)) << c.message;
  }
  // Three of the refusals were for id 40, and none of them may leave a half-filled entry.
  EXPECT_EQ(mui_texture[40].name[0], '\0');

  _ComGlDxTexture* first = Tex(27, 1);
  // The first picture for a state wins; a second registration is logged and dropped.
  MuiTexturesAddButton(27, "bmp_main", "main_h.tga", 1, 0, 0, 0);
  EXPECT_TRUE(log_.Has("MuiTexturesAddButton", "Button <27:1> already set"));
  EXPECT_EQ(Tex(27, 1), first);

  MuiTexturesAddButton(41, "bmp_missing", "missing.tga", 0, 0, 0, 0);
  EXPECT_TRUE(log_.Has("MuiTexturesLoadFromFile", "Could not load tga texture <missing.tga>"));
  EXPECT_EQ(mui_texture[41].state_flag[0], MUI_TEX_NOT_LOADED);
  MuiTexturesAddButton(42, "bmp_noname", "", 0, 0, 0, 0);
  EXPECT_TRUE(log_.Has("MuiTexturesLoadFromFile", "Bad filename"));
}

TEST_F(BitmapTest, LookupsByNameAndNumber) {
  _ComGlDxTexture* tex = nullptr;
  char segmented = 1;
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_main", 2, &tex, &segmented), 1);
  EXPECT_EQ(tex, Tex(27, 2));
  EXPECT_EQ(segmented, 0);
  // The failed lookup also clears the caller's pointer, which still held the picture found just
  // before.
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_main", 3, &tex, nullptr), 0);
  EXPECT_EQ(tex, nullptr);
  // A button with one picture for all states keeps it in slot 0, and every state is answered from
  // there.
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_frame", 3, &tex, nullptr), 1);
  EXPECT_EQ(tex, Tex(30, 0));
  // Success with a null pointer: the name is known and means that nothing is to be drawn. Callers
  // must check the pointer as well as the result.
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_none", 1, &tex, nullptr), 1);
  EXPECT_EQ(tex, nullptr);
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_gone", 0, &tex, nullptr), 0);
  EXPECT_TRUE(log_.HasText("Unknown bitmap bmp_gone"));

  // The hook answers first; 2 hands the name to the table.
  MuiTexturesSetOverwriteTextureCB([](const char* name, char, _ComGlDxTexture** t, char*) -> char {
    if (std::string(name) == "bmp_gone") {
      *t = &mui_texture[30].tex[0];
      return 1;
    }
    return 2;
  });
  // The table has no such name, so this succeeds only through the hook.
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_gone", 0, &tex, nullptr), 1);
  EXPECT_EQ(tex, Tex(30, 0));
  EXPECT_EQ(MuiTexturesGetButtonTexturePointer("bmp_main", 0, &tex, nullptr), 1);
  EXPECT_EQ(tex, Tex(27, 0));

  EXPECT_EQ(MuiTexturesGetTextureNumFromName("bmp_frame"), 30);
  EXPECT_EQ(MuiTexturesGetTextureNumFromName("bmp_none"), -1);  // nothing loaded
  EXPECT_EQ(MuiTexturesGetTextureNumFromName(""), -1);
  char is_standard = -1;
  EXPECT_STREQ(MuiTexturesGetTextureName(MUI_STD_CHECK, &is_standard), "Std Check");
  EXPECT_EQ(is_standard, 1);
  EXPECT_EQ(MuiTexturesGetTextureName(26, nullptr), nullptr);
  EXPECT_EQ(MuiTexturesGetTextureFromNum(27, 1), Tex(27, 1));
  EXPECT_EQ(MuiTexturesGetTextureFromNum(30, 2), Tex(30, 0));
  EXPECT_EQ(MuiTexturesGetTextureFromNum(27, 3), nullptr);
  EXPECT_EQ(MuiTexturesGetTextureFromNum(100, 0), nullptr);
  // This mark was never registered, so the lookup fails, while the plain check mark answers for
  // state 3 with its single picture.
  EXPECT_EQ(MuiTextureGetStandardTexturePointer(MUI_STD_CHECK_DISABLED, 0, &tex, nullptr), 0);
  EXPECT_EQ(MuiTextureGetStandardTexturePointer(MUI_STD_CHECK, 3, &tex, nullptr), 1);
  EXPECT_EQ(tex, Tex(MUI_STD_CHECK, 0));
}

TEST_F(BitmapTest, TheStateABoxShows) {
  int main = Box(0, 0, 100, 50, CbA);
  MuiSetBitmap(main, "bmp_main");
  int none = Box(0, 100, 100, 150, CbA);
  MuiSetBitmap(none, "bmp_none");
  int frame = Box(0, 200, 100, 250, CbA);
  MuiSetBitmap(frame, "bmp_frame");
  // Setting a bitmap looks up the pictures for all four states at once and keeps them with the
  // box.
  for (int s = 0; s < 4; s++) {
    EXPECT_EQ(mui_bitmap[none].state_tex[s], nullptr) << s;
    EXPECT_EQ(mui_bitmap[frame].state_tex[s], Tex(30, 0)) << s;
  }
  EXPECT_EQ(mui_bitmap[main].state_tex[3], nullptr);  // no disabled face, no hook

  // Outside all three boxes, so nothing is highlighted.
  Move(300, 300);
  EXPECT_EQ(MuiBitmapChooseState(main), MUI_STATE_NORMAL);
  Move(50, 25);
  EXPECT_EQ(MuiBitmapChooseState(main), MUI_STATE_HIGHLIGHTED);
  Press();
  EXPECT_EQ(MuiBitmapChooseState(main), MUI_STATE_PRESSED);  // pressed and highlighted
  Release();
  // The mouse is still over the box. Disabled wins over highlighted.
  MuiSetActiveState(main, 0);
  EXPECT_EQ(MuiBitmapChooseState(main), MUI_STATE_DISABLED);

  MuiSetBitmap(7, "bmp_main");
  EXPECT_TRUE(log_.Has("MuiSetBitmap", "Invalid ID: 7"));
  MuiSetBitmap(main, "bmp_gone");
  // One message for each of the four states. The failed change also drops the pictures the box had
  // before.
  EXPECT_EQ(log_.Count("Unknown bitmap bmp_gone"), 4);
  EXPECT_EQ(mui_bitmap[main].state_tex[0], nullptr);
}

TEST_F(BitmapTest, ArrowAndCheckMarkPlacement) {
  int arrows = Box(0, 100, 100, 120, CbA);
  // The two values are for the left and the right arrow: 1 puts the arrow at the left edge, 3
  // centres it and 0, used for the next box, leaves it out.
  MuiSetArrowsState(arrows, 1, 3);
  int centred = Box(0, 200, 100, 220, CbA);
  MuiSetArrowsState(centred, 3, 0);
  MuiBitmapUpdateStandardButtons();
  // A reference, so the later checks see the box's changes without fetching it again.
  const _MuiBitmap& a = mui_bitmap[arrows];
  EXPECT_EQ(a.std_on[MUI_STD_LEFT_ARROW], 1);
  EXPECT_EQ(a.std_pos[MUI_STD_LEFT_ARROW][0], 3);  // x1 + margin[1]
  // The arrow is 12 high in a box of 20, leaving 4 above it: 100 + 4.
  EXPECT_EQ(a.std_pos[MUI_STD_LEFT_ARROW][1], 104);
  // Centred: the middle of the box is 50, less half of the arrow's 12.
  EXPECT_EQ(a.std_pos[MUI_STD_RIGHT_ARROW][0], 44);
  EXPECT_EQ(mui_bitmap[centred].std_pos[MUI_STD_LEFT_ARROW][0], 44);  // 50 - 6
  EXPECT_EQ(a.has_std, 1);

  MuiSetActiveState(arrows, 0);
  MuiSetArrowsState(arrows, 1, 1);
  EXPECT_EQ(a.std_on[MUI_STD_LEFT_ARROW], 0);
  EXPECT_EQ(a.std_on[MUI_STD_RIGHT_ARROW], 0);

  int check = Box(0, 300, 100, 320, nullptr, MUI_TYPE_CHECKBOX);
  MuiBitmapSetCheckbox(check, 1);
  EXPECT_EQ(mui_bitmap[check].std_on[MUI_STD_CHECK], 1);
  EXPECT_EQ(mui_bitmap[check].std_on[MUI_STD_UNCHECK], 0);
  MuiSetActiveState(check, 0);  // the mark follows the state (the check box's value)
  EXPECT_EQ(mui_bitmap[check].std_on[MUI_STD_CHECK], 0);
  // No picture is registered for this mark. Which mark is on is decided from the box's state
  // alone, not from what has been loaded.
  EXPECT_EQ(mui_bitmap[check].std_on[MUI_STD_UNCHECK_DISABLED], 1);

  MuiRemoveAllBoxes();
  EXPECT_EQ(mui_bitmap[check].has_std, 0);
}

TEST_F(BitmapTest, BlendingOfABoxBitmap) {
  int id = Box(0, 0, 10, 10);
  _MouseBox* b = &mouse_box[id];
  // The rows show the order of precedence. With button_blend 0 the default type is used, where -1
  // means none was set, or 7 when alpha textures are on. A nonzero button_blend picks its own
  // type, and disallowing blending overrides it.
  struct Case {
    int button_blend, alpha, default_type;
    char allowed;
    int expect;
  } cases[] = {
      {0, 0, -1, 1, MUI_BLEND_NONE},
      {0, 0, 3, 1, 3},
      {0, 1, -1, 1, 7},
      {1, 0, -1, 1, MUI_BLEND_SRC_ALPHA_SRC_COLOUR},
      {2, 0, -1, 1, 4},
      {5, 0, -1, 1, 8},
      {-1, 0, -1, 1, 8},
      {2, 0, -1, 0, MUI_BLEND_NONE},
  };
  for (const Case& c : cases) {
    // The field is a signed byte, so the -1 row keeps its sign.
    b->button_blend = static_cast<int8_t>(c.button_blend);
    MuiSetUsingAlphaTextures(c.alpha);
    MuiSetDefaultButtonBlendType(c.default_type);
    MuiBitmapAllowBlending(c.allowed);
    EXPECT_EQ(MuiBitmapBlendChoice(b), c.expect) << c.button_blend << " " << c.alpha << " " << c.default_type;
  }
}

TEST_F(BitmapTest, SegmentedDrawingSplitsLargeRectangles) {
  // Nine is the most a rectangle is split into, three rows of three, so the array must hold that
  // many.
  _MuiTexturePart parts[9];
  // With segmenting off the result is one part, even at a height that would otherwise be split.
  EXPECT_EQ(MuiTexturesSegmentParts(0, 0, 15, 40, 0, parts), 1);
  struct Case {
    // A side is split in three once it is over 15: one long side gives 3 parts, two give 9. The
    // pair 15 and 16 marks the boundary.
    int w, h, count;
  } cases[] = {{15, 40, 3}, {40, 15, 3}, {40, 40, 9}, {15, 15, 1}, {16, 16, 9}};
  for (const Case& c : cases) EXPECT_EQ(MuiTexturesSegmentParts(10, 20, c.w, c.h, 1, parts), c.count) << c.w;

  MuiTexturesSegmentParts(10, 20, 15, 40, 1, parts);  // stacked: top, middle, bottom
  // The end pieces are 5 high, so the middle starts at 20 + 5 and is 40 - 2 x 5 = 30 high. The
  // width is not split, so each part spans the full u range up to 1.
  EXPECT_FLOAT_EQ(parts[1].y, 25.0f);
  EXPECT_FLOAT_EQ(parts[1].h, 30.0f);
  EXPECT_FLOAT_EQ(parts[2].v0, 0.75f);
  EXPECT_FLOAT_EQ(parts[2].u1, 1.0f);
  // The nine parts go row by row, so 4 is the centre and 8 the bottom right corner, which starts
  // at 10 + 40 - 5 = 45.
  MuiTexturesSegmentParts(10, 20, 40, 40, 1, parts);
  EXPECT_FLOAT_EQ(parts[4].x, 15.0f);  // the centre
  EXPECT_FLOAT_EQ(parts[4].w, 30.0f);
  EXPECT_FLOAT_EQ(parts[4].u0, 0.25f);
  EXPECT_FLOAT_EQ(parts[8].x, 45.0f);

  // The new settings split even a 7 by 7 rectangle. Edge pieces now take a tenth of the picture,
  // so the far edge begins at 1 - 0.1 = 0.9.
  MuiTexturesSetupSegmentedDrawing(1, 2, 0.1f);
  EXPECT_EQ(MuiTexturesSegmentParts(0, 0, 7, 7, 1, parts), 9);
  EXPECT_FLOAT_EQ(parts[0].u1, 0.1f);
  EXPECT_FLOAT_EQ(mt_tc2, 0.9f);
  MuiTexturesSetButtonUsesSegmentedDrawingMethod(100, 1);
  EXPECT_TRUE(log_.HasText("Invalid id <100>"));
}

TEST_F(BitmapTest, TheTexturesLiveWhileMuiIsOn) {
  MuiShutdown();
  EXPECT_EQ(mt_init_ok, 0);
  EXPECT_EQ(mui_texture[27].state_flag[0], MUI_TEX_NOT_LOADED);
  EXPECT_EQ(mui_texture[27].tex[0].created, 0);
  // Shutting MUI down has already released the textures, so a second release is logged and does
  // nothing more.
  MuiTexturesExit();
  EXPECT_TRUE(log_.Has("MuiTexturesExit", "Not init'd"));
  loaded.clear();
  Start();
  // Eight registrations, but the one with a null name asks for no file. Starting again runs the
  // load callback afresh, so all seven files are read again.
  EXPECT_EQ(loaded.size(), 7u);
  MuiTexturesInit();
  EXPECT_TRUE(log_.Has("MuiTexturesInit", "Already init'd"));

  MuiShutdown();
  // Puts the flag back to its value before the early set-up step. It has three values: -1 before
  // that step, 0 when ready to load and 1 when loaded. Loading is refused from -1.
  mt_init_ok = -1;
  MuiTexturesInit();
  EXPECT_TRUE(log_.Has("MuiTexturesInit", "MuiTexturesPre3dInit() not called"));
}

}  // namespace
