// The game's button textures; see the header. State: none.
#include "game/reversi_mui_textures.h"

#include <cstring>

#include "game/panel_art.h"
#include "mui/mui.h"
#include "mui/mui_textures.h"

namespace {

// The drawing size of a standard part, from Mui's standard dimensions.
enum StdSize { SIZE_DEFAULT, SIZE_ARROW, SIZE_KNOB, SIZE_LIST_BUTTON, SIZE_CHECK };

// The id is the number the part is registered under in Mui's table, and size is only a class:
// SizeOf turns it into width and height at each registration, so the rows hold no pixel values.
struct StandardTexture {
  int id;
  const char* name;
  const char* file;
  StdSize size;
};

// Ids 12 and 13 (check marks of a disabled box) are not registered.
const StandardTexture standard_textures[] = {
    {0, "Std Left Arrow", "std_left_arrow.tga", SIZE_ARROW},
    {1, "Std Right Arrow", "std_right_arrow.tga", SIZE_ARROW},
    {2, "Std Scrollbar Button", "std_sb_button.tga", SIZE_KNOB},
    {3, "Std List Button", "std_list_button.tga", SIZE_LIST_BUTTON},
    {4, "Std_List_Back_Top", "std_list_back_top.tga", SIZE_DEFAULT},
    {5, "Std_List_Back_Main", "std_list_back_main.tga", SIZE_DEFAULT},
    {6, "Std_List_Back_Bottom", "std_list_back_bottom.tga", SIZE_DEFAULT},
    {7, "Std_List_Sel", "std_list_sel.tga", SIZE_DEFAULT},
    {8, "Std_List_Scroll_Up", "std_list_scroll_up.tga", SIZE_DEFAULT},
    {9, "Std_List_Scroll_Down", "std_list_scroll_down.tga", SIZE_DEFAULT},
    {10, "Std Check", "std_check.tga", SIZE_CHECK},
    {11, "Std UnCheck", "std_uncheck.tga", SIZE_CHECK},
    {14, "Std Bargraph 1", "std_bargraph1.tga", SIZE_DEFAULT},
    {15, "Std Bargraph 2", "std_bargraph2.tga", SIZE_DEFAULT},
    {16, "Std Bargraph 3", "std_bargraph3.tga", SIZE_DEFAULT},
    {17, "Std Panel Back", "std_panel_back.tga", SIZE_DEFAULT},
    {18, "Std Panel Bar", "std_panel_bar.tga", SIZE_DEFAULT},
    {19, "Std Script Button", "std_script_button.tga", SIZE_DEFAULT},
    {20, "Std Colour Red", "std_red.tga", SIZE_DEFAULT},
    {21, "Std Colour Green", "std_green.tga", SIZE_DEFAULT},
    {22, "Std Colour Blue", "std_blue.tga", SIZE_DEFAULT},
    {23, "Std Colour Red Dis", "disabled_f.tga", SIZE_DEFAULT},
    {24, "Std Colour Green Dis", "disabled_f.tga", SIZE_DEFAULT},
    {25, "Std Colour Blue Dis", "disabled_f.tga", SIZE_DEFAULT},
};

// One registration of a named face: state 0..2, or -1 for one texture in every
// state; a null file is an explicit "no texture".
struct NormalTexture {
  // Rows with the same id and name are the faces of one button, one row per state: 27 appears
  // three times, for states 0, 1 and 2.
  int id;
  const char* name;
  const char* file;
  int state;
};

// The ids go on from the standard parts' 25, and the two tables must not share one. The three
// bmp_dis rows are looked up by name in ReversiMuiTexturesOverwriteTextureCB, so renaming one here
// means changing it there too.
const NormalTexture normal_textures[] = {
    {26, "bmp_none", nullptr, -1},           {27, "bmp_main", "main_l.tga", 0},
    {27, "bmp_main", "main_p.tga", 1},       {27, "bmp_main", "main_h.tga", 2},
    {28, "bmp_option", "option_l.tga", 0},   {28, "bmp_option", "option_p.tga", 1},
    {28, "bmp_option", "option_h.tga", 2},   {29, "bmp_stop", "stop_l.tga", 0},
    {29, "bmp_stop", "stop_p.tga", 1},       {29, "bmp_stop", "stop_h.tga", 2},
    {30, "bmp_frame", "frame.tga", -1},      {31, "bmp_back", "back.tga", -1},
    {32, "bmp_back2", "back2.tga", -1},      {33, "bmp_back3", "back3.tga", -1},
    {34, "bmp_black", "black.tga", -1},      {35, "bmp_dis1", "disabled_m.tga", -1},
    {36, "bmp_dis2", "disabled_os.tga", -1}, {37, "bmp_dis3", "disabled_f.tga", -1},
};

// Reads mui_std_dim at the moment of the call, so the dimensions must hold their values before the
// standard parts are registered.
void SizeOf(StdSize size, int* w, int* h) {
  const _MuiStandardDimensions& d = mui_std_dim;
  switch (size) {
    case SIZE_ARROW:
      *w = d.arrow_w;
      *h = d.arrow_h;
      return;
    case SIZE_KNOB:
      *w = d.knob_w;
      *h = d.knob_h;
      return;
    case SIZE_LIST_BUTTON:
      *w = d.list_button_w;
      *h = d.list_button_h;
      return;
    case SIZE_CHECK:
      *w = d.check_w;
      *h = d.check_h;
      return;
    case SIZE_DEFAULT:
      break;
  }
  *w = *h = 0;  // the table draws these at 64 x 64
}

// A null a matches nothing, but b goes straight to strcmp and must not be null.
bool Is(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

// 1 for the panels, which are drawn in nine parts.
bool IsPanel(const char* name) {
  // The match is by exact name, so the rows of one button get the same answer in each of their
  // states.
  for (const _PanelArt& art : kPanelArt)
    if (Is(name, art.name)) return true;
  return false;
}

}  // namespace

// Registers no texture itself: it sets the file format and alpha mode and leaves two callbacks,
// through which Mui later loads the table and looks names up.
void ReversiMuiTexturesPre3dInit() {
  MuiTexturesLoadUsingBmpFormat(0);
  // The faces' rounded corners are transparent in the files.
  MuiSetUsingAlphaTextures(MUI_ALPHA_TEXTURES_FILE);
  MuiTexturesSetLoadCB(ReversiLoadMuiButtons);
  MuiTexturesSetOverwriteTextureCB(ReversiMuiTexturesOverwriteTextureCB);
}

void ReversiLoadMuiButtons(char) {
  ReversiLoadStandardMuiButtons();
  ReversiLoadNormalMuiButtons();
}

void ReversiLoadStandardMuiButtons() {
  for (const StandardTexture& t : standard_textures) {
    int w = 0, h = 0;
    SizeOf(t.size, &w, &h);
    // State -1 gives the part one texture for all its states, so a standard part needs a single
    // row.
    MuiTexturesAddButton(t.id, t.name, t.file, -1, 1, w, h);
  }
}

void ReversiLoadNormalMuiButtons() {
  for (const NormalTexture& t : normal_textures) {
    // The segmented mode is a setting that applies to the buttons added after it. It is therefore
    // set before each row, and to 0 for a plain face, which would otherwise inherit the nine-part
    // drawing of a panel before it.
    MuiTexturesSetupSegmentedDrawing(IsPanel(t.name) ? 1 : 0, kPanelCorner, kPanelCornerShare);
    MuiTexturesAddButton(t.id, t.name, t.file, t.state, 0, 0, 0);
  }
  // Switches the mode off again, so that a button added later by other code is not cut into nine
  // parts when the last row happened to be a panel.
  MuiTexturesSetupSegmentedDrawing(0, 0, 0.0f);
}

// The lambda passes the caller's texture and segmented pointers on unchanged, so a redirected name
// fills them just as a direct lookup would. For example, bmp_high in state 1 is answered with the
// bmp_main face of state 1, main_p.tga.
char ReversiMuiTexturesOverwriteTextureCB(const char* name, char state, _ComGlDxTexture** texture, char* segmented) {
  auto table = [&](const char* as, int as_state) {
    return MuiTexturesGetTableTexturePointer(as, as_state, texture, segmented);
  };
  // This test has to come before the one for state 3: a disabled bmp_none would otherwise fall
  // through to bmp_dis3 and show a face where none is wanted.
  if (!name || Is(name, "bmp_none")) return 2;
  if (Is(name, "bmp_option2")) return table("bmp_option", state);
  if (Is(name, "bmp_high")) return table("bmp_main", state);
  // State 3 is the disabled state, for which normal_textures has no rows. The replacement faces
  // are registered for every state, so asking for their state 0 finds them.
  if (state == 3) {
    if (Is(name, "bmp_main")) return table("bmp_dis1", 0);
    if (Is(name, "bmp_option") || Is(name, "bmp_stop")) return table("bmp_dis2", 0);
    // Catches every name not handled above, so a newly added button gets this disabled face unless
    // it has its own test.
    return table("bmp_dis3", 0);
  }
  return 2;
}
