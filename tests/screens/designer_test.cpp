// The board designer headless: the sections shown one at a time in the
// right-hand column, the binding of each section to the current design, the
// rebuild discipline (full rebuilds only for final changes, materials and
// lights on every movement), Lock Colours and Invert for White, the picture
// round trip through the file browser with its size warning, the name entry
// and the short form of picture paths.
#include "screens/designer.h"

#include "mui/get_file.h"
#include "mui/mui_checkbox.h"
#include "mui/mui_choice.h"
#include "mui/mui_colour.h"
#include "mui/mui_input.h"
#include "mui/mui_panel.h"
#include "mui/mui_popup.h"
#include "mui/mui_scrollbar.h"
#include "mui/mui_text_entry.h"
#include "screens/board_list.h"
#include "screens/picture_chooser.h"
#include "tests/screens/board_screens_fixture.h"
#include "tests/support/test_support.h"

#include <sys/stat.h>

#include <cstring>

namespace {

// Opens the designer over a faked scene and drives it through its own controls, then compares two
// records: Current(), the design being edited, and Scene(), which notes the rebuilds, highlight
// updates, piece loads and light updates. Controls take their values from the design when a
// section is selected, so a test that writes to Current() directly selects the section afterwards
// to bring the controls into line. Changes made through the controls travel the other way, into
// the design and on to the scene. The picture tests also go through the file browser, which
// replaces the designer's screen and returns to it before the result is handled.
class DesignerTest : public BoardScreensTest {
 protected:
  // The board list is started first so that the designer has a screen to go back to; tests below
  // rely on ScreensGoBack landing there. A failed assertion here keeps the test body from running.
  void SetUp() override {
    BoardScreensTest::SetUp();
    ScreensStartScreen(screen_boards);
    ScreensGoto(screen_design);
    ASSERT_EQ(ScreensGetCurrent(), screen_design);
  }
  // Selecting the section that is already showing binds it again, which the tests use to push
  // values written straight into the design out to the controls.
  void Section(int s) { MuiChoiceSetSel(muiDesignEdit, s, 1); }
  // Ids come out in ascending order, so an expected list has to be sorted before it is compared.
  static std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (int id = 0; id < num_mouse_boxes; id++)
      if (mouse_box[id].shown) ids.push_back(id);
    return ids;
  }
  static std::array<int, 4> Rect(int id) {
    const _MouseBox& b = mouse_box[id];
    return {b.x1, b.y1, b.x2, b.y2};
  }
  // Drags the first bar of a colour picker by dx, one move at a time.
  void DragColour(int id, std::initializer_list<int> dxs) {
    // Takes hold of the knob of bar 0, two pixels in from its left edge and halfway down the bar.
    _MuiColourBar bar;
    MuiColourBarGeometry(id, 0, &bar);
    const int y = bar.y + bar.h / 2, x0 = bar.knob_x + 2;
    Move(x0, y);
    Press();
    // Each dx counts from the starting point, not from the previous move: {4, 8, 12} ends 12
    // pixels to the right, not 24. The button stays down, so the caller can check the state in
    // mid-drag before calling Release().
    for (int dx : dxs) Move(x0 + dx, y);
  }
};

TEST_F(DesignerTest, TheLayoutAndEachSectionInTheColumn) {
  EXPECT_EQ(MuiGetNumButtons(), 95);
  EXPECT_EQ(MuiChoiceGetSel(muiDesignEdit), DESIGN_EDIT_BOARD);
  // The cases hold pointers to the id variables, so the ids are read when the loop reaches them.
  struct Case {
    int section;
    int* panel;
    int* last;
    std::array<int, 4> panel_rect;
    std::vector<std::pair<int*, std::array<int, 4>>> rows;
  } cases[] = {
      {DESIGN_EDIT_BOARD, &muiDesignBgBoard, &muiDesignBoardBrowse, {394, 80, 638, 478},
       {{&muiDesignFrameText, {394, 87, 638, 97}},
        {&muiDesignFrameModel, {476, 112, 631, 130}},
        {&muiDesignFrameColour, {474, 172, 633, 207}},
        {&muiDesignFrameFile, {476, 152, 585, 170}},
        {&muiDesignFrameBrowse, {586, 152, 631, 170}},
        {&muiDesignBoardTransType, {476, 451, 631, 469}},
        {&muiDesignBoardTransTypeText, {400, 451, 476, 469}}}},
      {DESIGN_EDIT_PIECES, &muiDesignBgPieces, &muiDesignWhiteBrowse, {394, 56, 638, 478},
       {{&muiDesignPiecesText, {394, 63, 638, 73}},
        {&muiDesignBlackSideText, {394, 193, 638, 211}},
        {&muiDesignPieceInvert, {476, 327, 494, 345}},
        {&muiDesignWhiteColour, {474, 433, 633, 468}}}},
      {DESIGN_EDIT_GRID, &muiDesignBgGrid, &muiDesignBordersColour, {394, 197, 638, 478},
       {{&muiDesignGridWidth, {476, 246, 631, 264}}, {&muiDesignGridColour, {474, 306, 633, 341}}}},
      {DESIGN_EDIT_LIGHTS, &muiDesignBgLights, &muiDesignLightAmbientCol, {394, 301, 638, 478},
       {{&muiDesignLightsText, {394, 306, 638, 316}}, {&muiDesignLightPosX, {476, 389, 631, 407}}}},
  };
  for (const Case& c : cases) {
    Section(c.section);
    EXPECT_EQ(designer_state.d_edit_what, c.section);
    // These six boxes stay visible whichever section is chosen.
    std::vector<int> want = {muiDesignBgMain, muiDesignNameText, muiDesignName,
                             muiDesignEdit,   muiDesignInfo,     muiDesignDone};
    // A section owns the unbroken run of ids from its panel to its last box. A box created outside
    // that run, or left hidden inside it, makes the comparison fail.
    for (int id = *c.panel; id <= *c.last; id++) want.push_back(id);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ShownIds(), want) << c.section;
    // The panels share their sides and their bottom edge at 478; only the top moves with the
    // content, so Pieces is 422 high (478 - 56) and Lights 177 (478 - 301).
    EXPECT_EQ(Rect(*c.panel), c.panel_rect) << c.section;
    for (const auto& [id, rect] : c.rows) EXPECT_EQ(Rect(*id), rect) << c.section << " box " << *id;
  }
  // The section stays for the next visit.
  ScreensGoBack();
  EXPECT_EQ(ScreensGetCurrent(), screen_boards);
  ScreensGoto(screen_design);
  // Lights is expected because it is the last case in the table above; reordering the cases
  // changes this answer.
  EXPECT_EQ(MuiChoiceGetSel(muiDesignEdit), DESIGN_EDIT_LIGHTS);
  EXPECT_TRUE(mouse_box[muiDesignBgLights].shown);
  EXPECT_FALSE(mouse_box[muiDesignBgBoard].shown);
}

TEST_F(DesignerTest, ControlsShowTheDesignAndBindingCallsNothing) {
  _BoardDesign& d = Current();
  d.frame_model = 3;
  d.board_blend = 5;
  d.frame_shine = 40;
  // Leaving the Board section and coming back makes its controls read the three values just
  // written.
  Section(DESIGN_EDIT_GRID);
  Section(DESIGN_EDIT_BOARD);
  EXPECT_EQ(Scene().setup_current, 0);
  EXPECT_EQ(Scene().highlight, 0);
  EXPECT_EQ(MuiChoiceGetSel(muiDesignFrameModel), 3);
  EXPECT_EQ(MuiChoiceGetSel(muiDesignBoardTransType), 5);
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(muiDesignFrameShine), 40);
  EXPECT_STREQ(MuiTextEntryGetText(muiDesignName), "Mine 7");
  // Switching sections keeps every value.
  MuiChoiceSetSel(muiDesignFrameModel, 1, 1);
  EXPECT_EQ(d.frame_model, 1);
  // A choice made through the control does count as an edit, and costs exactly one rebuild.
  EXPECT_EQ(Scene().setup_current, 1);
  Section(DESIGN_EDIT_PIECES);
  Section(DESIGN_EDIT_BOARD);
  EXPECT_EQ(MuiChoiceGetSel(muiDesignFrameModel), 1);
  // A damaged choice value shows the first entry.
  d.frame_model = 9;
  // 9 is outside the list of frame models. Binding writes the 0 back into the design itself, not
  // just into the control.
  Section(DESIGN_EDIT_BOARD);
  EXPECT_EQ(d.frame_model, 0);
}

TEST_F(DesignerTest, FullRebuildsWaitForTheEndOfADragMaterialsFollowIt) {
  Current().board_texture_type = BOARD_TEX_COLOUR;
  // A mid-range start leaves the knob room for the leftward drag of 20 pixels further down.
  for (float& c : Current().frame_highlight) c = 0.5f;
  Section(DESIGN_EDIT_BOARD);
  const float red = Current().board_colour[0];
  DragColour(muiDesignBoardColour, {4, 8, 12});
  // With the button still held the new colour is already in the design, but the rebuild comes only
  // with the release.
  EXPECT_EQ(Scene().setup_current, 0);
  EXPECT_NE(Current().board_colour[0], red);
  Release();
  EXPECT_EQ(Scene().setup_current, 1);
  DragColour(muiDesignFrameHighlight, {-5, -10, -15, -20});
  // Several updates must arrive during the drag, though not necessarily one for each of the four
  // moves. The rebuild count stays at 1 even after the release, as a highlight needs no new
  // geometry.
  EXPECT_GE(Scene().highlight, 2);
  Release();
  EXPECT_EQ(Scene().setup_current, 1);

  // The whole-number sliders: the fine keys round back, the coarse ones step.
  Section(DESIGN_EDIT_GRID);
  Current().grid_width = 1;
  // Selected again because the slider was bound before grid_width was set to 1.
  Section(DESIGN_EDIT_GRID);
  MuiScrollbarHandleKeyPress(muiDesignGridWidth, MUI_DIR_RIGHT);  // the fine step
  EXPECT_EQ(Current().grid_width, 1);
  EXPECT_FLOAT_EQ(MuiScrollbarGetPosFloat(muiDesignGridWidth), 1);
  MuiScrollbarJump(muiDesignGridWidth, 1);  // a page up
  EXPECT_EQ(Current().grid_width, 2);
  // A lower bound: the page step must rebuild, while the fine step that rounded back to 1 is free
  // to do so or not.
  EXPECT_GE(Scene().setup_current, 2);

  // The light follows every movement, position only.
  Section(DESIGN_EDIT_LIGHTS);
  // Drops whatever opening the section recorded, so that only the three edits below are compared.
  Scene().lights.clear();
  MuiScrollbarSetPosFloat(muiDesignLightPosX, -12, 1);
  EXPECT_FLOAT_EQ(Current().light_position[0], -12);
  MuiColourSetFloat(muiDesignLightAmbientCol, 0.2f, 0.2f, 0.2f, 1);
  MuiColourSetFloat(muiDesignLightCol, 0.9f, 0.8f, 0.7f, 1);
  // One entry per edit, in the order made: 0 for the position, 2 for the ambient colour, 1 for the
  // light's own colour.
  EXPECT_EQ(Scene().lights, (std::vector<int>{0, 2, 1}));
}

TEST_F(DesignerTest, LockColoursAndInvertForWhite) {
  _BoardDesign& d = Current();
  d.border_lock_to_grid = 0;
  // Three different components, all unlike the white borders, so a partial or swapped copy would
  // show.
  d.grid_colour[0] = 0.25f, d.grid_colour[1] = 0.5f, d.grid_colour[2] = 0.75f;
  d.border_colour[0] = d.border_colour[1] = d.border_colour[2] = 1;
  Section(DESIGN_EDIT_GRID);
  EXPECT_TRUE(Active(muiDesignBordersColour));
  MuiChoiceSetSel(muiDesignBordersLock, 1, 1);
  EXPECT_EQ(d.border_lock_to_grid, 1);
  // Locking copies the grid colour into the design's border colour, and the greyed picker shows
  // the copy to within 0.01.
  EXPECT_EQ(memcmp(d.border_colour, d.grid_colour, sizeof d.grid_colour), 0);
  EXPECT_FALSE(Active(muiDesignBordersColour));
  float r, g, b;
  MuiColourGetFloat(muiDesignBordersColour, &r, &g, &b);
  EXPECT_NEAR(g, 0.5f, 0.01f);
  MuiChoiceSetSel(muiDesignBordersLock, 0, 1);
  EXPECT_TRUE(Active(muiDesignBordersColour));
  // Unlocking does not bring the old white back: the borders keep the copied 0.75 and can be
  // edited from there.
  EXPECT_FLOAT_EQ(d.border_colour[2], 0.75f);
  // Grid off greys its controls and the borders' stay.
  MuiChoiceSetSel(muiDesignGrid, 0, 1);
  EXPECT_FALSE(Active(muiDesignGridWidth));
  EXPECT_FALSE(Active(muiDesignGridColour));
  EXPECT_TRUE(Active(muiDesignBordersWidth));

  d.white_inverts_black = 0;
  d.white_texture_type = BOARD_TEX_FILE;
  Section(DESIGN_EDIT_PIECES);
  for (int id : {muiDesignWhiteType, muiDesignWhiteColour, muiDesignWhiteFile, muiDesignWhiteBrowse})
    EXPECT_TRUE(Active(id)) << id;
  // Compared as a difference, since earlier steps may have loaded the pieces already.
  const int reloads = Scene().load_pieces;
  MuiCheckboxSet(muiDesignPieceInvert, 1, 1);
  EXPECT_EQ(d.white_inverts_black, 1);
  EXPECT_EQ(Scene().load_pieces, reloads + 1);
  for (int id : {muiDesignWhiteType, muiDesignWhiteColour, muiDesignWhiteFile, muiDesignWhiteBrowse})
    EXPECT_FALSE(Active(id)) << id;
  EXPECT_FALSE(Active(muiDesignBlackFile));  // a solid black part
}

TEST_F(DesignerTest, APictureChosenInTheBrowser) {
  const std::string root = TestMakeTempDir("pictures");
  ASSERT_EQ(mkdir((root + "/Pics").c_str(), 0700), 0);
  for (const char* name : {"/c.tga", "/Pics/Rose.jpg", "/notes.txt"}) TestWriteFile(root + name, "x");
  _BoardDesign& d = Current();
  // The browser starts in the design's own remembered folder, which is how the test points it at
  // the temporary files.
  snprintf(d.browse_folder, sizeof d.browse_folder, "%s", root.c_str());
  d.board_texture_type = BOARD_TEX_COLOUR;
  Section(DESIGN_EDIT_BOARD);

  struct Case {
    const char* name;
    int size;  // what the rebuild leaves as the picture's size; 0 not loaded
    bool warned;
  } cases[] = {{"256", 256, false}, {"1024", 1024, false}, {"128", 128, true}, {"2048", 2048, true},
               {"not loaded", 0, false}};
  for (const Case& c : cases) {
    // Stands in for the loader: the faked rebuild reports this as the size of the picture just
    // loaded.
    Scene().next_pic_size = c.size;
    DesignBoardBrowseCB(0);
    ASSERT_EQ(ScreensGetCurrent(), screen_get_file) << c.name;
    EXPECT_STREQ(mouse_box[muiGetFileTitle].text[0], "Choose Board Texture");
    std::vector<std::string> rows;
    for (int n = 0; n < GetFileGetNumFiles(); n++) rows.push_back(GetFileGetEntry(n)->name);
    // The text file lies in the same folder but must not be offered as a picture.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "notes.txt"), 0);
    for (int n = 0; n < GetFileGetNumFiles(); n++)
      if (!strcmp(GetFileGetEntry(n)->name, "c.tga")) MuiPanelSetPos(muiGetFileFiles, n, 1);
    // Back on the designer, built anew on its section, the file taken.
    ASSERT_EQ(ScreensGetCurrent(), screen_design) << c.name;
    EXPECT_TRUE(mouse_box[muiDesignBgBoard].shown);
    EXPECT_EQ(std::string(d.board_texture_file), root + "/c.tga");
    EXPECT_EQ(d.board_texture_type, BOARD_TEX_COLOUR);  // the fill stays
    EXPECT_STREQ(mouse_box[muiDesignBoardFile].text[0], "c.tga");
    // 256 and 1024 pass, 128 is too small and 2048 too large. A size of 0 means nothing was
    // loaded, so there is no size to warn about.
    EXPECT_EQ(MuiPopupIsOn() != 0, c.warned) << c.name;
    // Closed here so that a warning from one case cannot be mistaken for one in the next.
    if (MuiPopupIsOn()) MuiPopupClose(0);
  }

  // A cancel after going into a folder keeps the design but its folder.
  const int rebuilds = Scene().setup_current;
  DesignFrameBrowseCB(0);
  for (int n = 0; n < GetFileGetNumFiles(); n++)
    if (!strcmp(GetFileGetEntry(n)->name, "Pics")) MuiPanelSetPos(muiGetFileFiles, n, 1);
  GetFileCancelCB(0);
  ASSERT_EQ(ScreensGetCurrent(), screen_design);
  // Only the folder outlives the cancel: the frame file stays empty, no rebuild is added and no
  // picked name is left behind.
  EXPECT_EQ(std::string(d.browse_folder), root + "/Pics");
  EXPECT_EQ(d.frame_texture_file[0], 0);
  EXPECT_EQ(Scene().setup_current, rebuilds);
  EXPECT_EQ(d_picked_file_name[0], 0);
}

TEST_F(DesignerTest, AChoiceWithoutAPathCountsAsACancel) {
  // The browser answers no path for a file it cannot name whole (or none
  // chosen): the caller sees a cancel, its screen built anew first.
  static std::vector<std::string> seen;
  // The list is static so that the captureless callback can reach it, and therefore has to be
  // emptied if the test is repeated in one process.
  seen.clear();
  const std::string root = TestMakeTempDir("nothing");
  char folder[DESIGN_PIC_PATH_SIZE];
  snprintf(folder, sizeof folder, "%s", root.c_str());
  DesignGetPicFilename("Choose Picture", folder, [](char result) {
    // Records the result as a number together with whether the designer's boxes exist at that
    // moment, which shows the order of the two steps.
    seen.push_back(std::to_string(result) + (MuiIsValidId(muiDesignBgBoard) ? " built" : " gone"));
  });
  ASSERT_EQ(ScreensGetCurrent(), screen_get_file);
  // Reports a choice although no row was selected, so there is no path to hand over and the
  // callback must receive 0, exactly once.
  DesignGetPicFilenameFinishedCB(GET_FILE_CHOSEN);
  EXPECT_EQ(seen, (std::vector<std::string>{"0 built"}));
  EXPECT_EQ(ScreensGetCurrent(), screen_design);
  EXPECT_EQ(std::string(folder), root);
  EXPECT_EQ(d_picked_file_name[0], 0);
}

TEST_F(DesignerTest, TheNameTakesTwentyNineCharacters) {
  MuiTextEntryTurnOnEditing(muiDesignName);
  while (MuiTextEntryGetText(muiDesignName)[0]) Key(127);  // Backspace
  // Types 35 letters, wrapping after z. The first 29 are kept, the alphabet and then abc, and the
  // other six are dropped.
  for (int i = 0; i < 35; i++) MuiTextEntryHandleKeyDownChar('a' + i % 26);
  // Enter ends the editing; the design's name is checked after it.
  Key(13);
  EXPECT_EQ(strlen(Current().name), 29u);
  EXPECT_EQ(std::string(Current().name), std::string("abcdefghijklmnopqrstuvwxyzabc"));
  // The board list shows it on return.
  ScreensGoBack();
  EXPECT_STREQ(BoardListFiller(7), Current().name);
}

TEST_F(DesignerTest, ShortFormsOfPicturePaths) {
  const struct {
    const char* path;
    const char* shown;
  } cases[] = {
      {"Rose.jpg", "Rose.jpg"},
      {"/home/ada/pictures/Rose.jpg", "Rose.jpg"},
      {"C:\\Pictures\\y\\Rose.jpg", "Rose.jpg"},
      {"/pics/averyveryverylongname.jpg", "...ongname.jpg"},
      {"/abc/defgh.jpg", "/abc/defgh.jpg"},  // 14 characters: whole
      {"", ""},
  };
  // One file box serves for all the paths, so each case also has to replace the text of the one
  // before.
  const int box = muiDesignFrameFile;
  for (const auto& c : cases) {
    DesignSetFilename(box, c.path);
    EXPECT_STREQ(mouse_box[box].text[0], c.shown) << c.path;
    // Fourteen characters is the limit, dots included: the long name keeps its last 11 after the
    // three dots, so its extension stays readable.
    EXPECT_LE(strlen(mouse_box[box].text[0]), 14u);
  }
}

}  // namespace
