// The list kinds with the game's own button textures and font, in a real
// context: a drop-down list dropped open over the screen, a list panel with its
// side bar beside a multi-selection list, and the file browser's screen over a
// folder of pictures; read back at pixels and saved as screenshots.
#include <sys/stat.h>

#include <array>
#include <string>
#include <vector>

#include "mui/get_file.h"
#include "mui/mui_bitmap.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "mui/mui_list.h"
#include "mui/mui_multisel.h"
#include "mui/mui_panel.h"
#include "tests/core/log_capture.h"
#include "tests/game/mui_look_fixture.h"

namespace {

const char board_types[10][MUI_TEXT_SIZE] = {"8x8 Reversi", "9x9 Reversi", "10x10 Reversi", "7x7 Reversi",
                                       "6x6 Reversi", "8x8 Anti",    "9x9 Anti",      "10x10 Anti",
                                       "7x7 Anti",    "6x6 Anti"};

const char* SavedGame(int n) {
  static const char* names[] = {"Sunday rematch", "Corner trap", "Endgame study", "Club night", "Anti practice"};
  static char text[64];
  snprintf(text, sizeof text, "%s %d", names[n % 5], n + 1);
  return text;
}

const char* Opponent(int n) {
  static const char* names[] = {"Aiko Tanaka", "Bram de Vries", "Chiara Russo", "Dmitri Volkov", "Elena Costa",
                                "Farid Haddad", "Greta Lind",   "Hugo Martin",  "Ines Duarte",   "Jonas Berg",
                                "Kofi Mensah",  "Lea Novak",    "Mateo Ruiz",   "Nora Eriksen"};
  return names[n % 14];
}

class ListsLook : public MuiLookTest {
 protected:
  void SetUp() override {
    MuiLookTest::SetUp();
    MuiSetDefaultButtonBlendType(7);  // the faces' premultiplied alpha over the scene
    ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
    MuiStartup();
  }
  void TearDown() override {
    GetFileExit();
    MuiLookTest::TearDown();
  }
  // A box by the layout protocol.
  static int Add(int x1, int y1, int x2, int y2, int type, const char* bitmap, int draw_type, const char* text) {
    MuiBoxCallback nothing = [](signed char) {};
    int id = MuiAddNewScreenBox(x1, y1, x2, y2, type == MUI_TYPE_BUTTON ? nullptr : nothing);
    MuiSetType(id, type);
    MuiSetBitmap(id, bitmap);
    MuiSetButtonDrawType(id, draw_type);
    MuiSetArrowsState(id, 0, 0);
    MuiSetTextSize(id, 14, 10);
    MuiSetTextColourFloat(id, 1.0f, 0.92f, 0.7f, 0.8f, 0.8f, 0.8f);
    if (text) MuiDoSetText(id, 0, text);
    if (type == MUI_TYPE_BUTTON) MuiSetTabstop(id, 0);
    return id;
  }
  static int Backdrop(int x1, int y1, int x2, int y2) {
    int id = Add(x1, y1, x2, y2, MUI_TYPE_BUTTON, "bmp_back", MUI_DRAW_CENTRED, nullptr);
    MuiSetButtonBlendType(id, 1);
    return id;
  }
};

TEST_F(ListsLook, ADropDownListOpenOverTheScreen) {
  Backdrop(20, 20, 620, 460);
  Add(40, 190, 230, 215, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Board type");
  int list = Add(240, 190, 480, 215, MUI_TYPE_LIST, "bmp_option", MUI_DRAW_CENTRED, nullptr);
  MuiListSetStrings(list, 10, board_types);
  MuiListSetPos(list, 4);
  Add(40, 260, 230, 285, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Below the list");
  MuiCalcBoxHighlighted(300, 200);
  std::vector<uint8_t> closed = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ListsLook", "closed list"), 1);

  MuiListOpen(list);
  MuiListHandleMouseMove(300, 250);  // preview two rows down
  ASSERT_EQ(MuiListGetOpenPos(list), 6);
  std::vector<uint8_t> open = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ListsLook", "open list"), 1);
  TestGlSaveScreenshot("mui_open_list");
  // Rows cover the screen above the box (four entries, from 90) and below it
  // (five, to 340), within its columns only.
  const _MouseBox& b = mouse_box[list];
  EXPECT_GT(Differing(closed, open, b.x1 + 5, 95, b.x2 - 5, 185), 2000);
  EXPECT_GT(Differing(closed, open, b.x1 + 5, 220, b.x2 - 5, 335), 2000);
  EXPECT_EQ(Differing(closed, open, 0, 0, 640, 80), 0);
  EXPECT_EQ(Differing(closed, open, 0, 350, 640, 480), 0);
  EXPECT_EQ(Differing(closed, open, b.x2 + 2, 80, 640, 350), 0);
  // The selection bar follows the preview: back over the box, row 6 (240..265) changes.
  MuiListHandleMouseMove(300, 202);
  ASSERT_EQ(MuiListGetOpenPos(list), 4);
  std::vector<uint8_t> over_box = Frame();
  EXPECT_GT(Differing(open, over_box, b.x1 + 5, 241, b.x2 - 5, 264), 500);
  EXPECT_GT(Differing(open, over_box, b.x1 + 5, 191, b.x2 - 5, 214), 500);
  EXPECT_EQ(Differing(open, over_box, b.x1 + 5, 100, b.x2 - 5, 164), 0);
  MuiListClose(0, 0);
  EXPECT_EQ(Differing(closed, Frame(), 0, 0, 640, 480), 0);

  // A long list reaches both edges of the screen, with a scroll row at each.
  MuiListSetValues(list, 40, SavedGame);
  MuiListSetPos(list, 20);
  closed = Frame();
  MuiListOpen(list);
  ASSERT_TRUE(list_open.can_scroll_up && list_open.can_scroll_down);
  std::vector<uint8_t> long_open = Frame();
  TestGlSaveScreenshot("mui_open_long_list");
  EXPECT_GT(Differing(closed, long_open, b.x1 + 5, 0, b.x2 - 5, 15), 1000);
  EXPECT_GT(Differing(closed, long_open, b.x1 + 5, 465, b.x2 - 5, 480), 1000);
  MuiListClose(0, 0);
}

TEST_F(ListsLook, AListPanelBesideAMultiSelectionList) {
  Backdrop(20, 20, 620, 460);
  Add(40, 40, 330, 60, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "Saved games");
  int panel = Add(40, 70, 330, 370, MUI_TYPE_PANEL, "bmp_option", MUI_DRAW_LEFT, nullptr);
  MuiPanelSetValues(panel, 30, 12, SavedGame);
  MuiPanelSetPos(panel, 13, 0);
  MuiHighlightTexts(1);
  Add(350, 40, 600, 60, MUI_TYPE_BUTTON, "bmp_none", MUI_DRAW_LEFT, "League entrants");
  int entrants = Add(350, 70, 600, 370, MUI_TYPE_MULTISEL, "bmp_option", MUI_DRAW_LEFT, nullptr);
  MuiMultiselSetValues(entrants, 14, 10, Opponent);
  for (int i : {0, 2, 3, 7}) MuiMultiselSelectItem(entrants, i, 0, 1, 0);
  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ListsLook", "panels"), 1);
  TestGlSaveScreenshot("mui_list_panel");

  // The side bar is drawn at the right edge.
  _SideBarInfo s;
  ASSERT_EQ(MuiPanelGetSidebarDimensions(panel, &s), 1);
  MuiShowButton(panel, 0);
  MuiShowButton(entrants, 0);
  std::vector<uint8_t> bare = Frame();
  EXPECT_GT(Differing(shown, bare, s.x, s.top, s.x + s.w, s.bottom), s.w * s.rows_h / 2);
  MuiShowButton(panel, 1);
  MuiShowButton(entrants, 1);
  // Moving the selection one row up changes those two rows only.
  const int rh = 300 / 12;
  const int selected_y = 70 + (13 - MuiPanelGetDisplayPos(panel)) * rh;
  MuiPanelSetPos(panel, 12, 0);
  std::vector<uint8_t> moved = Frame();
  EXPECT_GT(Differing(shown, moved, 45, selected_y + 2, s.x - 2, selected_y + rh - 2), 500);
  EXPECT_GT(Differing(shown, moved, 45, selected_y - rh + 2, s.x - 2, selected_y - 2), 500);
  EXPECT_EQ(Differing(shown, moved, 45, 70, s.x - 2, selected_y - rh - 2), 0);
  MuiPanelSetPos(panel, 13, 0);
  // Switching an entrant off changes its row only.
  MuiMultiselSelectItem(entrants, 2, 1, 0, 0);
  std::vector<uint8_t> toggled = Frame();
  EXPECT_GT(Differing(shown, toggled, 355, 70 + 2 * 30, 580, 70 + 3 * 30), 100);
  EXPECT_EQ(Differing(shown, toggled, 355, 70, 580, 70 + 2 * 30), 0);
  EXPECT_EQ(Differing(shown, toggled, 40, 70, 330, 370), 0);
}

TEST_F(ListsLook, TheFileBrowserOverAFolderOfPictures) {
  std::string folder = TestMakeTempDir("Pictures");
  for (const char* name : {"Holidays", "Boards"}) ASSERT_EQ(mkdir((folder + "/" + name).c_str(), 0700), 0);
  for (const char* name : {"walnut.jpg", "slate.bmp", "felt-green.tga", "marble.jpg", "notes.txt"})
    TestWriteFile(folder + "/" + name, "x");
  CreateGetFileMuiBoxes();
  GetFileSetButtonIdVars(&muiGetFileTitle, &muiGetFileDir, &muiGetFileDrive, &muiGetFileFiles);
  GetFileSetFileExtensionsToSearchFor("jpg", "bmp", "tga");
  GetFileSetTitle("Board Picture");
  GetFileSetStartDir(folder.c_str());
  GetFileStartingCB();
  ASSERT_EQ(GetFileGetNumFiles(), 7);
  MuiPanelSetPos(muiGetFileFiles, 4, 0);
  std::vector<uint8_t> shown = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("ListsLook", "file browser"), 1);
  TestGlSaveScreenshot("mui_file_browser");

  // The rows show their texts: the same frame without a font differs there.
  MuiSetFreeTypeFont(nullptr);
  std::vector<uint8_t> bare = Frame();
  MuiSetFreeTypeFont(&mui_ft_font);
  int x1, y1, x2, y2;
  MuiGetDimensions(muiGetFileFiles, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 42);
  EXPECT_EQ(y2, 119 + 7 * 17);
  for (int row = 0; row < 7; row++)
    EXPECT_GT(Differing(shown, bare, x1, y1 + row * 17, x2, y1 + row * 17 + 17), 20) << row;
  // Below the rows the frame shows through; the title and the folder line are texts.
  EXPECT_EQ(Differing(shown, bare, x1, y2 + 5, x2, 395), 0);
  EXPECT_GT(Differing(shown, bare, 245, 61, 395, 85), 50);
  EXPECT_GT(Differing(shown, bare, 42, 95, 592, 110), 50);
}

}  // namespace
