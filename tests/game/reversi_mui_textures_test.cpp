// The game's button textures without GL (a loader that records each file): the
// registration tables in order, and the lookup hook's answers.
#include "game/reversi_mui_textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/panel_art.h"
#include "mui/mui.h"
#include "mui/mui_textures.h"

namespace {

// Each file name the loader is asked for, in call order, with "bmp " in front when the bmp flag is
// set. It outlives a single test, so SetUp empties it.
std::vector<std::string> files;

// Succeeds for any name: the texture is zeroed and only marked created, so no image file has to
// exist.
char RecordingLoader(const char* file, char bmp, char, int, _ComGlDxTexture* tex) {
  files.push_back(std::string(bmp ? "bmp " : "") + file);
  *tex = {};
  tex->created = 1;
  return 1;
}

class GameTextures : public testing::Test {
 protected:
  void SetUp() override {
    MuiResetAll();
    MuiPre3dInit();
    MuiTexturesPre3dInit();
    // The list is emptied and the recorder installed before the game registers its textures and
    // MuiTexturesInit runs, so a load made by either step ends up in files.
    files.clear();
    mui_textures_file_loader = RecordingLoader;
    ReversiMuiTexturesPre3dInit();
    MuiTexturesInit();
  }
  void TearDown() override { MuiResetAll(); }
  // The texture the table's lookup gives a box of this name in this state.
  static _ComGlDxTexture* Lookup(const char* name, int state, char* found = nullptr) {
    // Starts null, so a null result alone cannot tell a name that was not found from one that has
    // no face; found passes on the lookup's own answer for that.
    _ComGlDxTexture* tex = nullptr;
    char f = MuiTexturesGetButtonTexturePointer(name, state, &tex, nullptr);
    if (found) *found = f;
    return tex;
  }
  // An address inside the table. The recorder leaves all its textures with the same contents, so
  // only comparing addresses shows which entry and slot was chosen.
  static _ComGlDxTexture* Face(int id, int slot) { return &mui_texture[id].tex[slot]; }
};

TEST_F(GameTextures, EveryFileIsRegisteredInTableOrder) {
  // Compared as a whole, so an extra, missing or reordered load fails. Repeats count:
  // disabled_f.tga is loaded three times in a row and once more at the end. No entry starts with
  // "bmp ", so the flag must be 0 for each file.
  const std::vector<std::string> expected = {
      "std_left_arrow.tga",
      "std_right_arrow.tga",
      "std_sb_button.tga",
      "std_list_button.tga",
      "std_list_back_top.tga",
      "std_list_back_main.tga",
      "std_list_back_bottom.tga",
      "std_list_sel.tga",
      "std_list_scroll_up.tga",
      "std_list_scroll_down.tga",
      "std_check.tga",
      "std_uncheck.tga",
      "std_bargraph1.tga",
      "std_bargraph2.tga",
      "std_bargraph3.tga",
      "std_panel_back.tga",
      "std_panel_bar.tga",
      "std_script_button.tga",
      "std_red.tga",
      "std_green.tga",
      "std_blue.tga",
      "disabled_f.tga",
      "disabled_f.tga",
      "disabled_f.tga",
      "main_l.tga",
      "main_p.tga",
      "main_h.tga",
      "option_l.tga",
      "option_p.tga",
      "option_h.tga",
      "stop_l.tga",
      "stop_p.tga",
      "stop_h.tga",
      "frame.tga",
      "back.tga",
      "back2.tga",
      "back3.tga",
      "black.tga",
      "disabled_m.tga",
      "disabled_os.tga",
      "disabled_f.tga",
  };
  EXPECT_EQ(files, expected);
  // Entries 12 and 13 have no name but still take up their ids, which the fixed numbers used in
  // these tests count on.
  EXPECT_EQ(mui_texture[12].name[0], '\0');
  EXPECT_EQ(mui_texture[13].name[0], '\0');
  EXPECT_STREQ(mui_texture[2].name, "Std Scrollbar Button");
  EXPECT_STREQ(mui_texture[37].name, "bmp_dis3");
  EXPECT_EQ(mui_texture[26].state_flag[0], MUI_TEX_NONE);
  EXPECT_EQ(mui_texture[38].name[0], '\0');
  // Sizes from the standard dimensions, else 64 x 64.
  EXPECT_EQ(mui_tex_std_widths[2], 24);
  EXPECT_EQ(mui_tex_std_heights[2], 12);
  EXPECT_EQ(mui_tex_std_widths[10], 12);
  EXPECT_EQ(mui_tex_std_widths[4], 64);
  EXPECT_EQ(mui_textures_load_bmp_format, 0);
}

TEST_F(GameTextures, ThePanelsAloneAreDrawnInNineParts) {
  // Corners of the art's size, whatever the frame's; every other face stretched whole.
  for (int id = 26; id < MUI_NUM_TEXTURES; id++) {
    // The expected value comes from the names in kPanelArt, so a panel added there must also be
    // registered as segmented. The loop runs to the end of the table and so covers unnamed entries
    // too.
    bool panel = false;
    for (const _PanelArt& art : kPanelArt) panel = panel || std::string(mui_texture[id].name) == art.name;
    EXPECT_EQ(mui_texture[id].segmented, panel ? 1 : 0) << mui_texture[id].name;
  }
  EXPECT_EQ(mt_segmented_drawing_on, 0) << "registrations after the game's are whole";
  EXPECT_EQ(mt_segmented_drawing_corner_size, kPanelCorner);
  EXPECT_FLOAT_EQ(mt_tc1, kPanelCornerShare);
  char segmented = 0;
  _ComGlDxTexture* tex = nullptr;
  ASSERT_EQ(MuiTexturesGetButtonTexturePointer("bmp_back", 0, &tex, &segmented), 1);
  EXPECT_EQ(segmented, 1);
}

TEST_F(GameTextures, TheHookAnswersTheNamesTheTableDoesNotHold) {
  // In states 0 to 2 the state is also the slot: bmp_high in state 1 gives slot 1 of entry 27. In
  // state 3 the face, where there is one, is slot 0 of a separate entry, 35 to 37.
  struct Case {
    const char* name;
    int state;
    _ComGlDxTexture* expect;
  } cases[] = {
      {"bmp_main", 3, Face(35, 0)},                                    // disabled_m.tga
      {"bmp_option", 3, Face(36, 0)},                                  // disabled_os.tga
      {"bmp_stop", 3, Face(36, 0)},   {"bmp_custom", 3, Face(37, 0)},  // disabled_f.tga
      {"bmp_high", 1, Face(27, 1)},                                    // main_p.tga
      {"bmp_high", 2, Face(27, 2)},   {"bmp_option2", 0, Face(28, 0)},
      {"bmp_option2", 3, nullptr},  // option's own disabled state, which has no face
      {"bmp_main", 1, Face(27, 1)},   {"bmp_frame", 3, Face(37, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(Lookup(c.name, c.state), c.expect) << c.name << " " << c.state;

  char found = -1;
  EXPECT_EQ(Lookup("bmp_none", 3, &found), nullptr);
  EXPECT_EQ(found, 1);  // explicitly without texture, in every state
  _ComGlDxTexture* tex = nullptr;
  // Called directly, the hook answers 2 for both names, while the table's lookup answers 1 for
  // them, so the two return values are not interchangeable.
  EXPECT_EQ(ReversiMuiTexturesOverwriteTextureCB("bmp_none", 0, &tex, nullptr), 2);
  EXPECT_EQ(ReversiMuiTexturesOverwriteTextureCB("bmp_back", 0, &tex, nullptr), 2);
}

}  // namespace
