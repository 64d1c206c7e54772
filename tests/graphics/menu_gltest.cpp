// The GL menu bar in a 640 x 480 window (window pixels are virtual pixels
// here): the answers without a bar, building and its refusals, the layout with
// the game font, the mouse driving columns, rows, sub-menus and check marks,
// the auto-hide timeline on an injected frame clock, and drawing read back at
// pixels and saved as a screenshot.
#include "graphics/com_gl_menu.h"

#include "core/com_frame_clock.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_gl_misc.h"
#include "graphics/com_gl_texture.h"
#include "shell/com_win_loop.h"
#include "tests/graphics/graphics_test_util.h"
#include "tests/support/game_font.h"
#include "tests/support/test_gl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<int> chosen;
void Chosen(char user_data) { chosen.push_back(static_cast<unsigned char>(user_data)); }

class GlMenu : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    TestLogReset();
    ComFreeTypeResetState();
    ASSERT_TRUE(TestGlWindowOpen(640, 480));
    ASSERT_EQ(GameFontCreate(TestResourceDir(), &font_), 1) << TestLogLines();
  }
  static void TearDownTestSuite() {
    ComFreeTypeRelease(&font_);
    TestGlWindowClose();
    ComGlMiscResetState();
    ComFreeTypeResetState();
  }
  void SetUp() override {
    TestLogReset();
    ComGlMiscResetState();
    ComGlMiscSetDefaultGraphicParamaters();
    ComFrameClockReset();
    ComMenuResetState();
    chosen.clear();
    n3d_current_time = 100000;
    n3d_per_second = 0.01f;
  }
  void TearDown() override {
    ComMenuResetState();
    for (_ComGlDxTexture& t : textures_) ComGlTextureRelease(&t);
    ComMacWinSetComMenuTickCallback(nullptr);
  }

  // Advances the frame clock by ms and runs one menu tick.
  static void Tick(uint32_t ms) {
    n3d_current_time += ms;
    n3d_per_second = static_cast<float>(ms) / 1000.0f;
    ComMenuTickCB();
  }
  // A menu of two columns: "Game" (New, a separator, Quit [disabled], a "Size"
  // sub-menu of 6x6 / 8x8 / 10x10) and "View" (Full Screen with a key, Demo).
  void BuildMenu() {
    ComMenuNew();
    ComMenuSetFreeTypeFont(&font_);
    ASSERT_EQ(ComMenuAddCol("Game"), 0);
    ASSERT_EQ(ComMenuAddCol("View"), 1);
    ASSERT_EQ(ComMenuAddRowToCol(0, "New Game", nullptr, Chosen, 1), 0);
    ASSERT_EQ(ComMenuAddRowToCol(0, nullptr, nullptr, nullptr, 0), 1);
    ASSERT_EQ(ComMenuAddRowToCol(0, "Quit", "Ctrl-Q", Chosen, 2), 2);
    ASSERT_EQ(ComMenuAddSubMenuToCol(0, "Board Size"), 3);
    ASSERT_EQ(ComMenuAddRowToSubMenu(0, 3, "6x6", nullptr, Chosen, 6), 0);
    ASSERT_EQ(ComMenuAddRowToSubMenu(0, 3, "8x8", nullptr, Chosen, 8), 1);
    ASSERT_EQ(ComMenuAddRowToSubMenu(0, 3, "10x10", nullptr, Chosen, 10), 2);
    ASSERT_EQ(ComMenuAddRowToCol(1, "Full Screen", "F", Chosen, 20), 0);
    ASSERT_EQ(ComMenuAddRowToCol(1, "Demo", nullptr, Chosen, 21), 1);
    ComMenuEnableRow(0, 2, 0);
    ComMenuTurnOn();
  }
  // The middle of a row or sub-row, in window pixels.
  static std::array<int, 2> RowMiddle(int col, int row) {
    const _ComMenuCol* c = ComMenuGetColPtr(col);
    const _ComMenuRow* r = ComMenuGetRowPtr(col, row);
    return {c->x + 5, r->y + (r->separator ? 2 : 10)};
  }
  static std::array<int, 2> SubRowMiddle(int col, int row, int sub) {
    const _ComMenuRow* r = ComMenuGetRowPtr(col, row);
    const _ComMenuRow* s = ComMenuGetSubRowPtr(col, row, sub);
    return {r->sub_x + 5, s->y + 10};
  }
  static void Click(int x, int y) {
    ComMenuMouseMove(x, y);
    EXPECT_TRUE(ComMenuMousePress(0, 1));
    EXPECT_TRUE(ComMenuMousePress(0, 0));
  }
  static void ClickCaption(int col) { Click(ComMenuGetColPtr(col)->x + 3, 10); }

  // A solid 8 x 8 texture.
  _ComGlDxTexture* Solid(int i, float r, float g, float b) {
    int w = 8, h = 8;
    EXPECT_TRUE(ComGlTextureCreateEmptyTexture(&w, &h, 1, &textures_[i]));
    EXPECT_TRUE(ComGlTextureSetPartColour(&textures_[i], 0, 0, -1, -1, r, g, b, 1));
    return &textures_[i];
  }
  static std::array<int, 3> At(int x, int y_top) {
    unsigned char px[3] = {0, 0, 0};
    glReadPixels(x, HEIGHT - 1 - y_top, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
  }
  // The brightest channel in a rectangle (y from the top).
  static int Brightest(int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> px = TestGlReadWindow();
    int best = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++)
        for (int c = 0; c < 3; c++) best = std::max<int>(best, px[3 * (static_cast<size_t>(y) * WIDTH + x) + c]);
    return best;
  }

  static _ComFreeTypeFont font_;
  _ComGlDxTexture textures_[8] = {};
};

_ComFreeTypeFont GlMenu::font_ = {};

TEST_F(GlMenu, WithoutABarEveryQueryAnswersOff) {
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 0);
  EXPECT_EQ(ComMenuGetMenuBarHeight(), 0);
  EXPECT_EQ(ComMenuGetMainScreenViewport(), ComGlMiscGetFullScreenViewport());
  EXPECT_FALSE(ComMenuIsOn());
  EXPECT_FALSE(ComMenuIsShown());
  EXPECT_FALSE(ComMenuIsHidden());
  EXPECT_FALSE(ComMenuIsEnabled());
  EXPECT_FALSE(ComMenuMouseMove(5, 5));
  EXPECT_FALSE(ComMenuMousePress(0, 1));
  EXPECT_FALSE(ComMenuEnable());
  ComMenuTickCB();
  ComMenuRender();
  EXPECT_EQ(ComMenuGetNumCols(), 0);

  // A bar that is built but not turned on answers off as well.
  ComMenuNew();
  ComMenuAddCol("Game");
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 0);
  ComMenuTurnOn();
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 20);
  _ComGlDxViewport* v = ComMenuGetMainScreenViewport();
  EXPECT_EQ(v->y, 20);
  EXPECT_EQ(v->w, 640);
  EXPECT_EQ(v->h, 460);
  ComMenuExit();
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 0);
  EXPECT_EQ(ComMenuGetMainScreenViewport(), ComGlMiscGetFullScreenViewport());
}

TEST_F(GlMenu, BuildingRefusesBadTextsAndIds) {
  ComMenuNew();
  const std::string longest(31, 'a'), too_long(32, 'a');
  EXPECT_EQ(ComMenuAddCol(longest.c_str()), 0);
  EXPECT_EQ(ComMenuAddCol(too_long.c_str()), -1);
  EXPECT_TRUE(TestLogHas("( ComMenuAddCol )    Invalid text <" + too_long + ">"));
  EXPECT_EQ(ComMenuAddCol(""), -1);
  EXPECT_EQ(ComMenuAddRowToCol(0, "Row", "0123456789", nullptr, 0), 0);
  EXPECT_EQ(ComMenuAddRowToCol(0, "Row", "0123456789A", nullptr, 0), -1);
  EXPECT_TRUE(TestLogHas("Invalid text <0123456789A>"));
  EXPECT_EQ(ComMenuAddRowToCol(0, too_long.c_str(), nullptr, nullptr, 0), -1);
  EXPECT_EQ(ComMenuAddRowToCol(1, "Row", nullptr, nullptr, 0), -1);
  EXPECT_TRUE(TestLogHas("Invalid col id 1 (num = 1)"));
  EXPECT_EQ(ComMenuAddRowToSubMenu(0, 0, "Sub", nullptr, nullptr, 0), -1);  // row 0 has no sub-menu
  EXPECT_EQ(ComMenuAddSubMenuToCol(3, "Sub"), -1);
  EXPECT_TRUE(TestLogHas("( ComMenuAddSubMenuToCol )    Problem adding row"));
  EXPECT_EQ(ComMenuGetNumCols(), 1);
  EXPECT_EQ(ComMenuGetNumRowsInCol(0), 1);
  EXPECT_EQ(ComMenuGetNumRowsInCol(4), -1);
  EXPECT_TRUE(TestLogHas("( ComMenuGetNumRowsInCol )    Invalid col id 4"));
  EXPECT_EQ(ComMenuGetNumSubsInRow(0, 0), 0);
  EXPECT_EQ(ComMenuGetNumSubsInRow(0, 7), -1);
  EXPECT_TRUE(TestLogHas("Invalid ids 0 7"));

  // Lookups name what went wrong; the operations on a missing row do nothing.
  EXPECT_EQ(ComMenuGetRowPtr(0, 2), nullptr);
  EXPECT_TRUE(TestLogHas("( ComMenuGetRowPtr )    Error 2"));
  EXPECT_EQ(ComMenuGetRowPtr(0, -1), nullptr);
  EXPECT_TRUE(TestLogHas("( ComMenuGetRowPtr )    Error 3"));
  EXPECT_EQ(ComMenuGetSubRowPtr(0, 0, 0), nullptr);
  EXPECT_TRUE(TestLogHas("( ComMenuGetSubRowPtr )    Error 1"));
  ComMenuCheckRow(0, 5, 1);
  EXPECT_TRUE(TestLogHas("( ComMenuCheckRow )    Invalid row"));
  ComMenuCheckSubRow(0, 0, 0, 1);
  EXPECT_TRUE(TestLogHas("( ComMenuCheckSubRow )    Invalid sub row"));

  // Check marks by user data.
  ComMenuNew();
  ComMenuAddCol("Level");
  for (int i = 0; i < 4; i++) ComMenuAddRowToCol(0, "Level", nullptr, nullptr, static_cast<uint8_t>(i % 2));
  ComMenuCheckRow(0, 0, 1);
  ComMenuCheckRowUsingUserData(0, 1, 1, 1);
  for (int i = 0; i < 4; i++) EXPECT_EQ(ComMenuGetRowPtr(0, i)->checked, i % 2) << i;
  ComMenuCheckRowUsingUserData(0, 0, 1, 0);
  for (int i = 0; i < 4; i++) EXPECT_EQ(ComMenuGetRowPtr(0, i)->checked, 1) << i;
  ComMenuCheckRowUsingUserData(0, 1, 0, 1);  // unchecking leaves the others
  for (int i = 0; i < 4; i++) EXPECT_EQ(ComMenuGetRowPtr(0, i)->checked, i % 2 == 0) << i;
}

TEST_F(GlMenu, LayoutFollowsTheTextsAndOpensSubMenusToTheLeftAtTheEdge) {
  BuildMenu();
  auto width = [](const char* t) { return static_cast<int>(std::lround(ComFreeTypeGetStringWidth(&font_, t))); };
  const _ComMenuCol* game = ComMenuGetColPtr(0);
  const _ComMenuCol* view = ComMenuGetColPtr(1);
  EXPECT_EQ(game->x, 0);
  EXPECT_EQ(game->caption_w, width("Game") + 12 + 8 - 2);
  EXPECT_EQ(view->x, game->caption_w);
  // The widest row: "Quit" with its key after the gap, or the longest text.
  const int quit = width("Quit") + 12 + 8 + 20 + width("Ctrl-Q");
  EXPECT_EQ(game->drop_w, std::max({quit, width("New Game") + 20, width("Board Size") + 20}));
  // Rows from the bar's foot and the top strip; a separator is a quarter row.
  EXPECT_EQ(ComMenuGetRowPtr(0, 0)->y, 20 + 5);
  EXPECT_EQ(ComMenuGetRowPtr(0, 1)->y, 45);
  EXPECT_EQ(ComMenuGetRowPtr(0, 2)->y, 50);
  EXPECT_EQ(ComMenuGetRowPtr(0, 3)->y, 70);
  EXPECT_EQ(game->drop_h, 5 + 20 + 5 + 20 + 20 + 5);
  const _ComMenuRow* size = ComMenuGetRowPtr(0, 3);
  EXPECT_EQ(size->sub_x, game->x + game->drop_w);
  EXPECT_EQ(ComMenuGetSubRowPtr(0, 3, 0)->y, size->y + 5);

  // A column far enough right that its sub-menu would pass x 640.
  ComMenuAddCol("A Long Column Caption Here");
  ComMenuAddCol("And Another One Further On");
  const int last = ComMenuAddCol("Edge");
  const int row = ComMenuAddSubMenuToCol(last, "Sub-Menu");
  ComMenuAddRowToSubMenu(last, row, "A rather long sub-menu row", nullptr, nullptr, 0);
  const _ComMenuCol* edge = ComMenuGetColPtr(last);
  const _ComMenuRow* sub = ComMenuGetRowPtr(last, row);
  ASSERT_GT(edge->x + edge->drop_w + sub->sub_w, 640);
  EXPECT_EQ(sub->sub_x, edge->x - sub->sub_w);

  // Sizes in window pixels are converted; the bar's height drives the rows.
  ComMenuSetSizes(30, -1, -1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(ComMenuGetMenuBarHeight(), 30);
  EXPECT_EQ(ComMenuGetRowPtr(0, 0)->y, 30 + 7);
}

TEST_F(GlMenu, MouseOpensColumnsAndChoosesRows) {
  BuildMenu();
  // Moving over the bar is taken but opens nothing; below it, nothing is taken.
  EXPECT_TRUE(ComMenuMouseMove(5, 10));
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  EXPECT_FALSE(ComMenuMouseMove(5, 200));
  EXPECT_FALSE(ComMenuMousePress(0, 1));
  EXPECT_FALSE(ComMenuMousePress(0, 0));

  ClickCaption(0);
  EXPECT_EQ(ComMenuGetOpenCol(), 0);
  // With a column open, another caption under the mouse opens its column.
  EXPECT_TRUE(ComMenuMouseMove(ComMenuGetColPtr(1)->x + 3, 10));
  EXPECT_EQ(ComMenuGetOpenCol(), 1);
  EXPECT_TRUE(ComMenuMouseMove(ComMenuGetColPtr(0)->x + 3, 10));
  EXPECT_EQ(ComMenuGetOpenCol(), 0);

  // Highlight follows the rows, the disabled one too; its press does nothing.
  auto [qx, qy] = RowMiddle(0, 2);
  EXPECT_TRUE(ComMenuMouseMove(qx, qy));
  EXPECT_EQ(ComMenuGetHighlightedRow(), 2);
  Click(qx, qy);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(ComMenuGetOpenCol(), 0);
  auto [sx, sy] = RowMiddle(0, 1);
  Click(sx, sy);  // the separator
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(ComMenuGetOpenCol(), 0);

  // A row's press calls back with its user data and closes the column; the
  // release is taken as the press started in the menu.
  auto [nx, ny] = RowMiddle(0, 0);
  ComMenuMouseMove(nx, ny);
  EXPECT_TRUE(ComMenuMousePress(0, 1));
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  EXPECT_TRUE(ComMenuMousePress(0, 0));
  EXPECT_FALSE(ComMenuMousePress(0, 0));

  // A press on the open caption closes it; one outside the menu closes it too.
  ClickCaption(1);
  ClickCaption(1);
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  ClickCaption(1);
  Click(600, 400);
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  EXPECT_TRUE(chosen.size() == 1);

  // Only button 0, only while enabled.
  ClickCaption(1);
  EXPECT_FALSE(ComMenuMousePress(1, 1));
  EXPECT_TRUE(ComMenuDisable());
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  EXPECT_FALSE(ComMenuMousePress(0, 1));
  EXPECT_FALSE(ComMenuMouseMove(5, 10));
  EXPECT_TRUE(ComMenuEnable());
  EXPECT_TRUE(ComMenuIsEnabled());
}

TEST_F(GlMenu, SubMenusOpenAndCloseAfterTheirDelays) {
  BuildMenu();
  ClickCaption(0);
  auto [bx, by] = RowMiddle(0, 3);
  ComMenuMouseMove(bx, by);
  Tick(199);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), -1);
  Tick(1);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), 3);

  // Into the sub-menu: its row is highlighted; a press calls it and closes all.
  auto [x8, y8] = SubRowMiddle(0, 3, 1);
  EXPECT_TRUE(ComMenuMouseMove(x8, y8));
  EXPECT_EQ(ComMenuGetHighlightedSubRow(), 1);
  EXPECT_EQ(ComMenuGetHighlightedRow(), 3);
  EXPECT_TRUE(ComMenuMousePress(0, 1));
  EXPECT_EQ(chosen, std::vector<int>{8});
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), -1);
  ComMenuMousePress(0, 0);

  // A disabled sub-row is not called; the press closes the sub-menu only.
  ComMenuEnableSubRow(0, 3, 2, 0);
  ClickCaption(0);
  ComMenuMouseMove(bx, by);
  Tick(200);
  auto [x10, y10] = SubRowMiddle(0, 3, 2);
  Click(x10, y10);
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), -1);
  EXPECT_EQ(ComMenuGetOpenCol(), 0);

  // Another row highlighted closes an open sub-menu 250 ms later.
  ComMenuMouseMove(bx, by);
  Tick(200);
  ASSERT_EQ(ComMenuGetOpenSubMenuRow(), 3);
  auto [nx, ny] = RowMiddle(0, 0);
  ComMenuMouseMove(nx, ny);
  Tick(249);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), 3);
  Tick(1);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), -1);

  // A disabled sub-menu row never opens.
  ComMenuEnableRow(0, 3, 0);
  ComMenuMouseMove(bx, by);
  Tick(500);
  EXPECT_EQ(ComMenuGetOpenSubMenuRow(), -1);
}

// With the shell's table empty the bar still turns on; the main loop's tick
// hook stays as it was.
TEST_F(GlMenu, AnEmptyShellTableTurnsTheBarOnWithoutTheLoopsHook) {
  ComMenuSetShellCalls(nullptr);
  cmw_com_menu_tick_func = nullptr;
  BuildMenu();
  EXPECT_EQ(ComMenuIsOn(), 1);
  EXPECT_EQ(cmw_com_menu_tick_func.load(), nullptr);
}

// Under auto-hide the bar hides 2 s after the mouse left it, sliding away in
// h / 75 s, and shows 0.75 s after the top edge was touched, in h / 150 s.
TEST_F(GlMenu, AutoHideTimeline) {
  _ComMenuShellCalls shell;
  shell.set_tick_hook = ComMacWinSetComMenuTickCallback;
  ComMenuSetShellCalls(&shell);
  BuildMenu();
  EXPECT_EQ(cmw_com_menu_tick_func.load(), &ComMenuTickCB);
  ComMenuAutoHide(1);
  Tick(10);

  EXPECT_FALSE(ComMenuMouseMove(300, 200));  // below the bar: the wait begins
  Tick(1990);
  EXPECT_EQ(ComMenuGetSlideOffset(), 0.0f);
  Tick(10);  // 2000 ms: the bar starts to slide, by one frame's 0.75
  EXPECT_EQ(ComMenuGetSlideOffset(), 0.75f);
  int frames = 1;
  int half_way = -1;
  while (!ComMenuIsHidden() && frames < 100) {
    Tick(10);
    frames++;
    if (frames == 13) half_way = ComMenuGetMenuBarScreenHeight();
  }
  EXPECT_EQ(frames, 27);  // 20 / 75 s = 0.267 s in frames of 10 ms
  EXPECT_EQ(half_way, 10);  // 20 - 13 x 0.75
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 0);
  EXPECT_EQ(ComMenuGetMenuBarHeight(), 0);
  EXPECT_EQ(ComMenuGetMainScreenViewport(), ComGlMiscGetFullScreenViewport());
  EXPECT_FALSE(ComMenuIsShown());

  // A hidden bar takes the mouse only at the top edge.
  EXPECT_FALSE(ComMenuMouseMove(300, 5));
  EXPECT_TRUE(ComMenuMouseMove(300, 1));
  Tick(749);
  EXPECT_TRUE(ComMenuIsHidden());
  Tick(1);
  EXPECT_FALSE(ComMenuIsHidden());
  frames = 0;
  while (ComMenuGetSlideOffset() > 0 && frames < 100) {
    Tick(10);
    frames++;
  }
  EXPECT_EQ(frames, 14);  // 20 / 150 s = 0.133 s
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 20);

  // The mouse coming back before the delay keeps the bar.
  ComMenuMouseMove(300, 200);
  Tick(1000);
  ComMenuMouseMove(300, 10);
  Tick(1000);
  EXPECT_EQ(ComMenuGetSlideOffset(), 0.0f);

  // A press on a caption shows a hiding bar at once; switching auto-hide off
  // shows a hidden one.
  ComMenuStartHiding();
  Tick(100);
  ASSERT_GT(ComMenuGetSlideOffset(), 0.0f);
  ClickCaption(0);
  EXPECT_EQ(ComMenuGetSlideOffset(), 0.0f);
  EXPECT_EQ(ComMenuGetOpenCol(), 0);
  ComMenuHideNow();
  EXPECT_TRUE(ComMenuIsHidden());
  EXPECT_EQ(ComMenuGetOpenCol(), -1);
  ComMenuAutoHide(0);
  EXPECT_TRUE(ComMenuIsShown());
  EXPECT_EQ(ComMenuGetMenuBarScreenHeight(), 20);
}

TEST_F(GlMenu, DrawnBarDropDownAndSubMenu) {
  BuildMenu();
  ComMenuSetupTextures(Solid(0, 0.1f, 0.15f, 0.35f), Solid(1, 0.3f, 0.4f, 0.7f), Solid(2, 0.2f, 0.2f, 0.25f),
                       Solid(3, 0.12f, 0.12f, 0.14f), Solid(4, 0.2f, 0.2f, 0.25f), Solid(5, 0.8f, 0.45f, 0.1f),
                       Solid(6, 0.5f, 0.5f, 0.55f), Solid(7, 1, 1, 1));
  ComMenuSetExtraMenuText(1, "Quillmere");
  ComMenuCheckRow(0, 0, 1);
  ClickCaption(0);
  auto [bx, by] = RowMiddle(0, 3);
  ComMenuMouseMove(bx, by);
  Tick(200);
  auto [qx, qy] = RowMiddle(0, 2);
  ComMenuMouseMove(qx, qy);  // the disabled row highlighted; the sub-menu still open

  ComGlMiscSetClearColour(0.05f, 0.3f, 0.1f);
  ComGlMiscClearScreenAndDepthBuffers();
  const char blending = ComGlMiscIsBlendingEnabled();
  ComMenuRender();
  TestGlSaveScreenshot("gl_menu");
  EXPECT_FALSE(ComGlMiscIs2DPrepared());
  EXPECT_EQ(ComGlMiscIsBlendingEnabled(), blending);

  const _ComMenuCol* game = ComMenuGetColPtr(0);
  const _ComMenuRow* quit = ComMenuGetRowPtr(0, 2);
  const int right = game->x + game->drop_w;
  auto near = [](std::array<int, 3> got, std::array<float, 3> want) {
    for (int c = 0; c < 3; c++)
      if (std::abs(got[c] - std::lround(want[c] * 255)) > 3) return false;
    return true;
  };
  EXPECT_TRUE(near(At(450, 3), {0.1f, 0.15f, 0.35f}));                   // the bar
  EXPECT_TRUE(near(At(game->x + 1, 2), {0.3f, 0.4f, 0.7f}));              // the open caption
  EXPECT_TRUE(near(At(right - 2, 22), {0.2f, 0.2f, 0.25f}));              // top strip
  EXPECT_TRUE(near(At(right - 2, 46), {0.5f, 0.5f, 0.55f}));              // separator
  EXPECT_TRUE(near(At(right - 2, quit->y + 2), {0.12f, 0.12f, 0.14f}));   // disabled: normal background
  EXPECT_TRUE(near(At(game->x + 6, 35), {1, 1, 1}));                       // the check mark
  EXPECT_TRUE(near(At(right + 2, ComMenuGetSubRowPtr(0, 3, 0)->y + 2), {0.12f, 0.12f, 0.14f}));  // sub-menu
  EXPECT_TRUE(near(At(300, 200), {0.05f, 0.3f, 0.1f}));                   // the view below

  // Texts: the normal row's reach white, the disabled row's stay at 0.4 grey.
  EXPECT_GT(Brightest(game->x + 12, 27, right - 8, 43), 220);
  const int disabled = Brightest(game->x + 12, quit->y + 2, game->x + 40, quit->y + 18);
  EXPECT_GT(disabled, 70);
  EXPECT_LT(disabled, 115);

  // The highlighted enabled row takes the highlight background.
  ComMenuMouseMove(RowMiddle(0, 0)[0], RowMiddle(0, 0)[1]);
  ComGlMiscClearScreenAndDepthBuffers();
  ComMenuRender();
  EXPECT_TRUE(near(At(right - 2, 27), {0.8f, 0.45f, 0.1f}));
}

TEST_F(GlMenu, TextureSheetFromAJpegFile) {
  EXPECT_FALSE(ComMenuSetupTextures2(""));
  EXPECT_TRUE(TestLogHas("No Filename"));
  const std::string long_name(600, 'a');
  EXPECT_FALSE(ComMenuSetupTextures2(long_name.c_str()));
  EXPECT_TRUE(TestLogHas("Filename too long"));
  const std::string dir = TestMakeTempDir("menu");
  EXPECT_FALSE(ComMenuSetupTextures2((dir + "/none.jpg").c_str()));
  EXPECT_TRUE(TestLogHas("File does not exist"));
  EXPECT_FALSE(ComMenuCreateGraphics());  // no sheet

  // A 64 x 64 sheet whose top eighth is red at the ends and blue between.
  std::vector<uint8_t> rgb(64 * 64 * 3, 40);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 64; x++) {
      uint8_t* p = &rgb[3 * (y * 64 + x)];
      const bool end = x < 8 || x >= 56;
      p[0] = end ? 220 : 20;
      p[1] = 20;
      p[2] = end ? 20 : 220;
    }
  const std::string sheet = TestWriteFixture(dir, "sheet.jpg", ImageEncodeJpeg(64, 64, 3, rgb.data(), 95, false));
  ComMenuNew();
  ComMenuAddCol("Game");
  ComMenuTurnOn();
  ASSERT_TRUE(ComMenuSetupTextures2(sheet.c_str()));
  ASSERT_TRUE(ComMenuCreateGraphics()) << TestLogLines();
  ComGlMiscSetClearColour(0, 0, 0);
  ComGlMiscClearScreenAndDepthBuffers();
  ComMenuRender();
  const auto left = At(4, 10), middle = At(320, 10), end = At(636, 10);
  EXPECT_GT(left[0], 150);
  EXPECT_LT(left[2], 90);
  EXPECT_GT(middle[2], 150);
  EXPECT_LT(middle[0], 90);
  EXPECT_GT(end[0], 150);
  ComMenuDestroyGraphics();
}

}  // namespace
