// The menus in the whole program under the X server, from a windowed profile
// through the start-up dialog (its toolkit faked) with the frame clock
// injected: after the intro the main menu opens under its Menu bar with the
// logo and the board behind it (saved as a screenshot), a camera key leaves
// the board's view as it is, a demo may start over it but not over the
// credits, and the menu's Exit leads to the other-games screen, whose Exit ends
// the program; on a profile that was never asked, the first-run level question
// opens instead (saved too), Escape answers Very Easy, the main menu offers the
// graphics tests, and the profile keeps the answer.
#include "tests/app/program_fixture.h"
#include "tests/game/fake_gui.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "core/com_debug.h"
#include "core/com_pref.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_demo.h"
#include "game/reversi_flights.h"
#include "game/user.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "mui/mui_popup.h"
#include "net/game_ads.h"
#include "platform/plat_events.h"
#include "screens/menu_bar.h"
#include "screens/screens.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_win_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace program_fixture;

char (*game_tick_mui_on)() = nullptr;
void (*game_render_mui_on_full_vp)() = nullptr;

struct Run {
  bool ask_level = false;  // the run answers the first-run question
  int frames = 0;
  int drawn = 0;           // frames drawn on the first screen after the intro
  int first_screen = -1;   // the screen current after the intro
  std::string shot;        // that screen, once drawn
  bool logo_on = false, back_hidden = false, exit_shown = false;
  bool answered = false, tests_offered = false;
  int after_answer = -1;   // the screen after the popup's OK
  int key_frame = -1;      // the frame drawn when a camera key was pressed
  _Vector3d eye_at_key{}, eye_after_key{};
  int demo_over_main = -1, demo_over_credits = -1;  // DemoIsOn() after a turn-on there
  bool exit_pressed = false;
  bool game_ads_shown = false;  // the other-games screen, its Exit pressed once enabled
};
Run run;

// One step a frame once the first screen has been drawn a few times.
char TickMuiOn() {
  const char r = game_tick_mui_on();
  run.frames++;
  if (run.frames > 5000) ComWinCloseProgram();  // a run that never ends fails below
  if (SplashIsOn()) return r;
  if (run.first_screen < 0) {
    run.first_screen = ScreensGetCurrent();
    run.logo_on = AnimIsLogoOn();
    run.back_hidden = muiMenuBack >= 0 && !mouse_box[muiMenuBack].shown;
    run.exit_shown = muiMenuExitGame >= 0 && mouse_box[muiMenuExitGame].shown;
  }
  if (run.drawn < 10) return r;
  if (!run.ask_level) {
    if (run.key_frame < 0) {
      // A camera key on the main menu: the board behind it keeps its view.
      run.key_frame = run.drawn;
      run.eye_at_key = camera_look_from;
      PlatEventsPushKey("3", 0, 1, 0);
      PlatEventsPushKey("3", 0, 0, 0);
    } else if (run.drawn < run.key_frame + 10) {
      return r;
    } else if (run.demo_over_main < 0) {
      run.eye_after_key = camera_look_from;
      // The demo starts over the main menu, never over the credits.
      DemoTurnOn();
      run.demo_over_main = DemoIsOn();
      DemoStop(0);
      ScreensGoto(screen_credits);
      DemoTurnOn();
      run.demo_over_credits = DemoIsOn();
      DemoStop(0);
      ScreensGoBack();
    } else if (!run.exit_pressed) {
      run.exit_pressed = true;
      MenuExitGameCB(0);  // the other-games screen, whose Exit ends the program
    } else if (ScreensGetCurrent() == screen_game_ads && MuiIsValidId(muiGameAdsExit) &&
               mouse_box[muiGameAdsExit].active && !run.game_ads_shown) {
      run.game_ads_shown = true;
      mouse_box[muiGameAdsExit].callback(0);
    }
  } else if (!run.answered) {
    MuiKeyDown(27);  // Escape: Very Easy
    MuiKeyUp(27);
    run.answered = true;
    run.tests_offered = ScreensGetCurrent() == screen_main && MuiPopupIsOn();
  } else if (run.after_answer < 0) {
    MuiKeyDown(27);  // the popup's OK
    MuiKeyUp(27);
    run.after_answer = ScreensGetCurrent();
    ComWinCloseProgram();
  }
  return r;
}

void RenderMuiOnFullViewport() {
  if (game_render_mui_on_full_vp) game_render_mui_on_full_vp();
  if (run.first_screen >= 0 && ++run.drawn == 8)
    run.shot = TestGlSaveScreenshot(run.ask_level ? "menus_program_first_run_question" : "menus_program_main_menu");
}

char ProgramSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  TakeSlot(cmw_tick_mui_on_cb, TickMuiOn, game_tick_mui_on);
  TakeSlot(cmw_render_mui_on_post_mui_full_vp_cb, RenderMuiOnFullViewport, game_render_mui_on_full_vp);
  return r;
}

// A windowed profile of the user "Tess Tester".
void WriteProfile(uint8_t level_asked) {
  BeginProfile();
  options.level_asked = level_asked;
  options.computer_level = 2;
  SaveProfile();
}

// Runs the whole program on the profile written before; the entry's result.
int RunProgram(bool ask_level) {
  run = Run();
  run.ask_level = ask_level;
  return program_fixture::RunProgram(ProgramSetup);
}

TEST(MenusProgram, TheMainMenuOpensAfterTheIntroAndExitEndsTheProgram) {
  WriteProfile(1);
  EXPECT_EQ(RunProgram(false), 0);
  EXPECT_EQ(run.first_screen, screen_main);
  EXPECT_TRUE(run.logo_on);
  EXPECT_TRUE(run.back_hidden);
  EXPECT_TRUE(run.exit_shown);
  EXPECT_EQ(options.current_camera, MENU_CAMERA);
  EXPECT_GE(run.key_frame, 0);
  EXPECT_FLOAT_EQ(run.eye_after_key.x, run.eye_at_key.x);
  EXPECT_FLOAT_EQ(run.eye_after_key.y, run.eye_at_key.y);
  EXPECT_FLOAT_EQ(run.eye_after_key.z, run.eye_at_key.z);
  EXPECT_EQ(run.demo_over_main, 1);
  EXPECT_EQ(run.demo_over_credits, 0);
  EXPECT_FALSE(run.shot.empty()) << "no screenshot of the main menu";
  EXPECT_TRUE(run.exit_pressed);
  EXPECT_TRUE(run.game_ads_shown) << "Exit shows the other-games screen";
  EXPECT_LT(run.frames, 5000) << "Exit did not end the program";
  ExpectNoErrorLogged();
  GameCallbacksReset();
  UserReset();
}

TEST(MenusProgram, OnANewProfileTheLevelQuestionOpensAfterTheIntro) {
  WriteProfile(0);
  EXPECT_EQ(RunProgram(true), 0);
  EXPECT_EQ(run.first_screen, screen_ask_comp_level);
  EXPECT_FALSE(run.shot.empty()) << "no screenshot of the question";
  EXPECT_TRUE(run.answered);
  EXPECT_TRUE(run.tests_offered) << "the main menu offers the graphics tests";
  EXPECT_EQ(run.after_answer, screen_graphics_tests);

  // The answer is kept in the user's profile.
  UserReset();
  char reason[512] = "";
  ASSERT_EQ(UserLoad("Tess", "Tester", reason), 1) << reason;
  EXPECT_EQ(options.level_asked, 1);
  EXPECT_EQ(options.computer_level, 0);
  ExpectNoErrorLogged();
  GameCallbacksReset();
  UserReset();
}

}  // namespace
