// The whole program under the X server: it starts from a windowed profile
// through the start-up dialog (its toolkit faked) and opens the main menu
// after the intro; from there a single game begins, in which a person's click
// plays the first move; then a game of two Very Easy computer opponents
// without animations runs to the game-over text with the frame clock
// injected, and the program exits with the profile saved and a clean log. On
// a profile that was never asked, the first-run level question opens after
// the intro instead.
#include "tests/game/fake_gui.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "core/com_debug.h"
#include "core/com_entry.h"
#include "core/com_events.h"
#include "core/com_mac_win.h"
#include "core/com_pref.h"
#include "core/com_win_loop.h"
#include "core/com_misc.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "game/user.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "graphics/com_gl_dim.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_input.h"
#include "mui/mui_popup.h"
#include "platform/plat_events.h"
#include "screens/menu_bar.h"
#include "screens/players_options.h"
#include "screens/screens.h"

#include <GL/glu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The frame clock: every reading moves it on, so that the pauses of the game
// pass in a few frames.
uint32_t fake_now = 1000;
uint32_t FakeClock() { return fake_now += 50; }
void NoSleep(uint32_t) {}

char FakeExePath(char* out, int size) {
  snprintf(out, static_cast<size_t>(size), "%s", (TestResourceDir() + "/../quillmere").c_str());
  return 1;
}

char (*game_tick_mui_off)() = nullptr;
char (*game_tick_mui_on)() = nullptr;
void (*game_render_mui_off)() = nullptr;
void (*game_render_mui_on_full_vp)() = nullptr;

// The pointer stays where the events put it.
char NoWarp(int, int) { return 1; }

// The window pixel (from the top left) where a point of the board plane shows,
// through the projection and view that the mouse's picking uses.
void PixelOf(float x, float y, int* px, int* py) {
  const _Vector3d up = {0, 0, 1};
  _ComGlDxMatrix proj, view;
  ComGlMiscGetProjectionAndViewMatrices(&camera_look_at, &camera_look_from, &up, &proj, &view);
  GLdouble p[16], v[16], wx = 0, wy = 0, wz = 0;
  for (int i = 0; i < 16; i++) {
    p[i] = proj.m[i];
    v[i] = view.m[i];
  }
  const GLint viewport[4] = {0, 0, WIDTH, HEIGHT};
  gluProject(x, y, piece_depth, v, p, viewport, &wx, &wy, &wz);
  *px = static_cast<int>(std::lround(wx));
  *py = HEIGHT - static_cast<int>(std::lround(wy));
}

enum Phase { MENUS, WAIT_FOR_TURN, CLICK, WAIT_FOR_MOVE, COMPUTER_GAME };

struct Run {
  int frames = 0;
  Phase phase = MENUS;
  bool ask_level = false;    // the run answers the first-run question
  int menu_frames = 0;       // frames drawn on the first screen after the intro
  int first_screen = -1;     // the screen current after the intro
  std::string menu_shot;     // that screen, once drawn
  bool main_menu_logo = false, main_menu_back_hidden = false;
  bool answered = false, tests_offered = false;
  int after_answer = -1;     // the screen after the popup's OK
  bool single_game_begun = false;  // what start-up began without the menus
  int square_x = -1, square_y = -1;  // the person's first move
  bool person_moved = false;
  int moves_at_shot = -1;
  std::string shot;
  bool finished = false;
  std::vector<int> states_seen;
};
Run run;

// A game of two Very Easy computer opponents without animations.
void BeginComputerGame() {
  game_type = GAME_TYPE_DEMO;
  options.demo.computer1 = 3;
  options.demo.computer2 = 17;
  options.demo.demo_show_anims = 0;
  options.computer_level = 0;
  ReversiNewGame(0, 0);
  PlayersSetupForGame(0);
  GameBeginGame();
  run.phase = COMPUTER_GAME;
}

// After the intro the menus are on: the first screen is drawn for a few
// frames and saved; then the main menu's run begins the single game that
// start-up begins without menus, and the question's run answers with Escape,
// takes the offered tests and ends.
char TickMuiOn() {
  const char r = game_tick_mui_on();
  run.frames++;
  if (SplashIsOn()) return r;
  if (run.first_screen < 0) {
    run.first_screen = ScreensGetCurrent();
    run.main_menu_logo = AnimIsLogoOn();
    run.main_menu_back_hidden = muiMenuBack >= 0 && !mouse_box[muiMenuBack].shown;
  }
  if (run.menu_frames < 10) return r;
  if (!run.ask_level) {
    if (run.phase == MENUS) {
      GameStartSingleGame();
      run.phase = WAIT_FOR_TURN;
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
  if (run.frames > 40000) ComWinCloseProgram();
  return r;
}

void RenderMuiOnFullViewport() {
  if (game_render_mui_on_full_vp) game_render_mui_on_full_vp();
  if (run.first_screen >= 0 && ++run.menu_frames == 8)
    run.menu_shot = TestGlSaveScreenshot(run.ask_level ? "program_first_run_question" : "program_main_menu");
}

// Play: the person plays the first move with the mouse; then the test turns the game into one of two
// computer opponents, and ends the program once its result was handed over.
char TickMuiOff() {
  const char r = game_tick_mui_off();
  run.frames++;
  const bool playing = !SplashIsOn() && !MuiIsOn();
  switch (run.phase) {
    case WAIT_FOR_TURN:
      if (playing && game_state == GAME_STATE_TO_PLAY) {
        run.single_game_begun = game_type == GAME_TYPE_SINGLE && ReversiIsLocalPlayer(player) &&
                                player_type[1 - player] == PLAYER_TYPE_COMPUTER;
        for (int x = 0; x < BOARD_SIZE && run.square_x < 0; x++)
          for (int y = 0; y < BOARD_SIZE && run.square_x < 0; y++)
            if (ReversiCheckIfValidMove(x, y)) run.square_x = x, run.square_y = y;
        int px = 0, py = 0;
        PixelOf(grid_pos[run.square_x][run.square_y].x, grid_pos[run.square_x][run.square_y].y, &px, &py);
        PlatEventsPushMotion(px, py);
        run.phase = CLICK;
      }
      break;
    case CLICK:
      PlatEventsPushButton(1, 1, 1);
      PlatEventsPushButton(1, 0, 1);
      run.phase = WAIT_FOR_MOVE;
      break;
    case WAIT_FOR_MOVE:
      if (last_move.x == run.square_x && last_move.y == run.square_y && !last_move.pass) {
        run.person_moved = board_slot[run.square_x * 10 + run.square_y] == 0;
        BeginComputerGame();
      }
      break;
    case MENUS:
    case COMPUTER_GAME:
      break;
  }
  if (run.phase != MENUS && run.phase != COMPUTER_GAME && run.frames > 2000) BeginComputerGame();  // fails below
  if (run.states_seen.empty() || run.states_seen.back() != static_cast<int>(game_state))
    run.states_seen.push_back(static_cast<int>(game_state));
  if (run.phase == COMPUTER_GAME && game_state == GAME_STATE_FINISHED && !run.finished) {
    run.finished = true;
    ComWinCloseProgram();
  }
  if (run.frames > 40000) ComWinCloseProgram();  // a game that never ends fails below
  return r;
}

void RenderMuiOff() {
  game_render_mui_off();
  if (run.moves_at_shot < 0 && run.phase == COMPUTER_GAME && moves_played >= 24 && game_state == GAME_STATE_THINKING) {
    run.moves_at_shot = static_cast<int>(moves_played);
    run.shot = TestGlSaveScreenshot("program_game_in_progress");
  }
}

char ProgramSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  game_tick_mui_off = cmw_tick_mui_off_cb;
  game_tick_mui_on = cmw_tick_mui_on_cb;
  game_render_mui_off = cmw_render_mui_off_cb;
  game_render_mui_on_full_vp = cmw_render_mui_on_post_mui_full_vp_cb;
  cmw_tick_mui_off_cb = TickMuiOff;
  cmw_tick_mui_on_cb = TickMuiOn;
  cmw_render_mui_off_cb = RenderMuiOff;
  cmw_render_mui_on_post_mui_full_vp_cb = RenderMuiOnFullViewport;
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A windowed profile of the user "Tess Tester", as a run before would have left it.
void WriteProfile(uint8_t level_asked) {
  PrefFolderSetup("Quillmere", 0, nullptr);
  fs::remove_all(PrefFolderGetSubFolder("Users"));
  OptionsSetupFilename();
  UserReset();
  OptionsSetDefaults(2);
  options.agreement_pending = 0;
  UserNew("Tess", "Tester");
  snprintf(options.last_user_first_name, sizeof options.last_user_first_name, "Tess");
  snprintf(options.last_user_last_name, sizeof options.last_user_last_name, "Tester");
  run_windowed = 1;
  WIDTH = 640;
  HEIGHT = 480;
  options.windowed = 1;
  options.screen_width = 640;
  options.screen_height = 480;
  options.level_asked = level_asked;
  options.computer_level = 2;
  options.controls[0].settings[CONTROLLER_MOUSE].sensitivity = 1.0f;  // the pointer moves as the mouse does
  ASSERT_EQ(OptionsSave(), 1);
  UserReset();
  ComMacWinReset();
}

// Runs the whole program on the profile written before; the entry's result.
int RunProgram(bool ask_level) {
  char cwd[4096];
  EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
  run = Run();
  run.ask_level = ask_level;
  DebugReset();
  ComEntryReset();
  ComMacEventsReset();
  ComWinLoopReset();
  ComMacWinReset();
  GameCallbacksReset();
  cmw_executable_path = FakeExePath;
  cmw_clock = FakeClock;
  cmw_sleep_us = NoSleep;
  char (*kept_warp)(int, int) = cmm_warp_pointer;
  cmm_warp_pointer = NoWarp;
  FakeGui::Get().Install();
  FakeGui::Get().OnRun("UserSelect", [](FakeWindow& w) { FakeGui::Send(w, "STAR"); });

  char name[] = "quillmere";
  char* argv[] = {name, nullptr};
  const int result = ComEntryMain(1, argv, ProgramSetup);

  FakeGui::Uninstall();
  ComWinLoopReset();
  cmm_warp_pointer = kept_warp;
  EXPECT_EQ(chdir(cwd), 0);
  return result;
}

// The log: no error, and no warning but the stand-ins' one line each.
void ExpectCleanLog() {
  const std::string log = TestReadFile(std::string(PrefFolderGetMainFolder()) + "/LogFileFull.txt");
  ASSERT_FALSE(log.empty());
  for (const std::string& line : Lines(log)) {
    EXPECT_EQ(line.find("<ERROR>"), std::string::npos) << line;
    EXPECT_EQ(line.find("<EXIT"), std::string::npos) << line;
    if (line.find("<WARNING>") != std::string::npos) {
      EXPECT_NE(line.find("not there yet"), std::string::npos) << line;
      std::printf("%s\n", line.c_str());  // the stand-ins this run went through
    }
  }
}

TEST(Program, StartsPlaysToTheGameOverTextAndExitsWithTheProfileSaved) {
  WriteProfile(1);
  const std::string user_file = std::string(PrefFolderGetSubFolder("Users")) + "/Tess#Tester.usr";
  ASSERT_TRUE(fs::exists(user_file));
  const auto saved_before = fs::last_write_time(options_file_name);

  EXPECT_EQ(RunProgram(false), 0);
  std::printf("%d frames, %u ms of frame clock\n", run.frames, fake_now);
  // After the intro: the main menu under its bar, with the logo.
  EXPECT_EQ(run.first_screen, screen_main);
  EXPECT_TRUE(run.main_menu_logo);
  EXPECT_TRUE(run.main_menu_back_hidden);
  EXPECT_FALSE(run.menu_shot.empty()) << "no screenshot of the main menu";
  EXPECT_TRUE(run.single_game_begun) << "a single game against the computer";
  EXPECT_TRUE(run.person_moved) << "a click on a legal square plays it";
  EXPECT_TRUE(run.finished) << "the game did not end in " << run.frames << " frames";
  // Computer turns, their flights skipped, flips and the turn changes, then the result.
  for (int state : {GAME_STATE_THINKING, GAME_STATE_ANSWER_PAUSE, GAME_STATE_FLIPPING, GAME_STATE_GAME_OVER})
    EXPECT_NE(std::find(run.states_seen.begin(), run.states_seen.end(), state), run.states_seen.end()) << state;
  EXPECT_EQ(game_over, 1);
  EXPECT_GT(moves_played, 40u);
  EXPECT_FALSE(run.shot.empty()) << "no screenshot of the game in progress";

  // The profile was written at exit, with the exit counter moved on.
  EXPECT_GT(fs::last_write_time(options_file_name), saved_before);
  UserReset();
  char reason[512] = "";
  ASSERT_EQ(UserLoad("Tess", "Tester", reason), 1) << reason;
  EXPECT_EQ(options.user.exit_counter, 1u);
  EXPECT_EQ(options.windowed, 1);
  ExpectCleanLog();
  GameCallbacksReset();
  UserReset();
}

TEST(Program, OnANewProfileTheLevelQuestionOpensAfterTheIntro) {
  WriteProfile(0);
  EXPECT_EQ(RunProgram(true), 0);
  EXPECT_EQ(run.first_screen, screen_ask_comp_level);
  EXPECT_FALSE(run.menu_shot.empty()) << "no screenshot of the question";
  EXPECT_TRUE(run.answered);
  EXPECT_TRUE(run.tests_offered) << "the main menu offers the graphics tests";
  EXPECT_EQ(run.after_answer, screen_graphics_tests);

  // The answer is kept in the user's profile.
  UserReset();
  char reason[512] = "";
  ASSERT_EQ(UserLoad("Tess", "Tester", reason), 1) << reason;
  EXPECT_EQ(options.level_asked, 1);
  EXPECT_EQ(options.computer_level, 0);
  ExpectCleanLog();
  GameCallbacksReset();
  UserReset();
}

}  // namespace
