// The main menu and the first-run question drawn with the game's button
// textures and font in a real context, read back and saved as screenshots
// for a person to look at.
#include "game/options.h"
#include "game/reversi_flights.h"
#include "screens/ask_comp_level.h"
#include "screens/main_menu.h"
#include "tests/core/log_capture.h"
#include "tests/game/mui_look_fixture.h"
#include "tests/screens/menus_fakes.h"

namespace {

class MenusGl : public MuiLookTest {
 protected:
  void SetUp() override {
    MuiLookTest::SetUp();
    OptionsSetDefaults(2);
    AnimReset();
    ASSERT_EQ(ReversiFontCreate(REVERSI_FONT_FILE, &mui_ft_font, 1, 1, 0.5f, 0.5f, 9), 1);
    ScreensSetUpperCalls(&MenusFakeUpperCalls());
    ScreensInit();
  }
  void TearDown() override {
    ScreensEnd();
    ScreensExit();
    ScreensSetUpperCalls(nullptr);
    MuiLookTest::TearDown();
  }
  // Pixels of a box's rectangle that differ from the background.
  static int Drawn(const std::vector<uint8_t>& px, int id) {
    const _MouseBox& b = mouse_box[id];
    int n = 0;
    for (int y = b.y1; y <= b.y2; y++)
      for (int x = b.x1; x <= b.x2; x++) {
        std::array<int, 3> p = At(px, x, y);
        int bg[3] = {int(kMuiLookBackground[0] * 255), int(kMuiLookBackground[1] * 255),
                     int(kMuiLookBackground[2] * 255)};
        if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 30) n++;
      }
    return n;
  }
  static int Area(int id) {
    const _MouseBox& b = mouse_box[id];
    return (b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1);
  }
};

TEST_F(MenusGl, TheMainMenuUnderItsMenuBar) {
  LogCapture log;
  ScreensStartScreen(screen_main);
  std::vector<uint8_t> px = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("MenusGl", "main menu"), 1);
  EXPECT_FALSE(log.HasText("Could not load")) << log.Text();
  TestGlSaveScreenshot("menus_main_menu");
  for (int id : {muiMainLadder, muiMainSingles, muiMainViewBoard, muiMenuOptions, muiMenuHelp, muiMenuExitGame})
    EXPECT_GT(Drawn(px, id), Area(id) / 2) << id;
  // The hidden Back and the invisible logo area leave the background alone.
  EXPECT_LT(Drawn(px, muiMenuBack), Area(muiMenuBack) / 20);
}

TEST_F(MenusGl, TheFirstRunQuestion) {
  ScreensStartScreen(screen_main);
  ScreensGoto(screen_ask_comp_level);
  std::vector<uint8_t> px = Frame();
  EXPECT_EQ(ComGlMiscCheckGlError("MenusGl", "question"), 1);
  TestGlSaveScreenshot("menus_first_run_question");
  EXPECT_GT(Drawn(px, muiAskCompLevelMain), Area(muiAskCompLevelMain) / 2);
  for (int id : {muiAskCompLevelVeryEasy, muiAskCompLevelHard}) EXPECT_GT(Drawn(px, id), Area(id) / 2) << id;
  // Nothing outside the panel: no Menu bar.
  EXPECT_EQ(Drawn(px, muiAskCompLevelMain) > 0, true);
  int outside = 0;
  for (int y = 0; y < 120; y++)
    for (int x = 0; x < 640; x++) {
      std::array<int, 3> p = At(px, x, y);
      if (p[0] + p[1] + p[2] > 120) outside++;
    }
  EXPECT_EQ(outside, 0);
}

}  // namespace
