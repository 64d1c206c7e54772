// The whole program under the X server: it starts from a windowed profile
// through the start-up dialog (its toolkit faked), shows the main menu after
// the intro, begins a single game from it in which a person's click plays the
// first move, and after Escape a game of two Very Easy computer opponents
// without animations runs to the game-over text with the frame clock
// injected; the program exits with the profile saved and a clean log.
#include "tests/app/program_fixture.h"
#include "tests/game/fake_gui.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "core/com_debug.h"
#include "core/com_entry.h"
#include "core/com_events.h"
#include "core/com_mac_win.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "core/com_win_loop.h"
#include "core/com_misc.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/user.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "graphics/com_gl_dim.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "platform/plat_events.h"
#include "screens/main_menu.h"
#include "screens/screens.h"
#include "screens/players_options.h"
#include "screens/players_screen.h"

#include <GL/glu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace program_fixture;

char (*game_tick_mui_off)() = nullptr;
char (*game_tick_mui_on)() = nullptr;
void (*game_render_mui_off)() = nullptr;
void (*game_render_mui_on_post)() = nullptr;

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

// The script of the run, one step a frame: the person opens Singles from the
// main menu and plays the first move with the mouse, leaves with Escape, then a
// game of two Very Easy computer opponents (the demo block, animations off) is
// started from the Players screen and plays to its end.
enum Phase {
  AT_MAIN_MENU,
  CHOOSING_SINGLES,
  AT_PLAYERS,
  STARTING_SINGLES,
  AT_FIRST_TURN,
  CLICKING_SQUARE,
  WAITING_FOR_MOVE,
  LEAVING,
  BACK_AT_PLAYERS,
  STARTING_COMPUTER_GAME,
  COMPUTER_GAME,
};

struct Run {
  int frames = 0;
  Phase phase = AT_MAIN_MENU;
  bool main_menu_shown = false;
  std::string menu_shot;
  bool single_game_begun = false;
  int square_x = -1, square_y = -1;  // the person's first move
  bool person_moved = false;
  bool left_for_players = false;
  int moves_at_shot = -1;
  std::string shot;
  bool finished = false;
  std::vector<int> states_seen;
};
Run run;

// The pointer over a box, then (next frame) a press and release of the left button.
void PointAtBox(int id) {
  PlatEventsPushMotion(static_cast<int>(mouse_box[id].cx * x_ratio), static_cast<int>(mouse_box[id].cy * y_ratio));
}
void ClickBox(int id) {
  PointAtBox(id);
  PlatEventsPushButton(1, 1, 1);
  PlatEventsPushButton(1, 0, 1);
}
void Step() {
  run.frames++;
  const bool menus = MuiIsOn() && !SplashIsOn();
  const int screen = menus ? ScreensGetCurrent() : -1;
  switch (run.phase) {
    case AT_MAIN_MENU:
      if (screen == screen_main && screen >= 0) {
        run.main_menu_shown = true;
        PointAtBox(muiMainSingles);
        run.phase = CHOOSING_SINGLES;
      }
      break;
    case CHOOSING_SINGLES:
      ClickBox(muiMainSingles);
      run.phase = AT_PLAYERS;
      break;
    case AT_PLAYERS:
      if (screen == screen_players && MuiIsValidId(muiPlayersStart)) {
        PointAtBox(muiPlayersStart);
        run.phase = STARTING_SINGLES;
      }
      break;
    case STARTING_SINGLES:
      ClickBox(muiPlayersStart);
      run.phase = AT_FIRST_TURN;
      break;
    case AT_FIRST_TURN:
      if (!MuiIsOn() && game_state == GAME_STATE_TO_PLAY) {
        run.single_game_begun = game_type == GAME_TYPE_SINGLE && ReversiIsLocalPlayer(player) &&
                                player_type[1 - player] == PLAYER_TYPE_COMPUTER;
        for (int x = 0; x < BOARD_SIZE && run.square_x < 0; x++)
          for (int y = 0; y < BOARD_SIZE && run.square_x < 0; y++)
            if (ReversiCheckIfValidMove(x, y)) run.square_x = x, run.square_y = y;
        int px = 0, py = 0;
        PixelOf(grid_pos[run.square_x][run.square_y].x, grid_pos[run.square_x][run.square_y].y, &px, &py);
        PlatEventsPushMotion(px, py);
        run.phase = CLICKING_SQUARE;
      }
      break;
    case CLICKING_SQUARE:
      PlatEventsPushButton(1, 1, 1);
      PlatEventsPushButton(1, 0, 1);
      run.phase = WAITING_FOR_MOVE;
      break;
    case WAITING_FOR_MOVE:
      if (last_move.x == run.square_x && last_move.y == run.square_y && !last_move.pass) {
        run.person_moved = board_slot[run.square_x * 10 + run.square_y] == 0;
        PlatEventsPushKey("Escape", 0, 1, 0);
        PlatEventsPushKey("Escape", 0, 0, 0);
        run.phase = LEAVING;
      }
      break;
    case LEAVING:
      if (screen == screen_players) {
        run.left_for_players = true;
        // Two computer opponents from the demo block: the main menu's Demo.
        game_type = GAME_TYPE_DEMO;
        ScreensGoto(screen_players);
        run.phase = BACK_AT_PLAYERS;
      }
      break;
    case BACK_AT_PLAYERS:
      if (screen == screen_players && MuiIsValidId(muiPlayersStart)) {
        PointAtBox(muiPlayersStart);
        run.phase = STARTING_COMPUTER_GAME;
      }
      break;
    case STARTING_COMPUTER_GAME:
      ClickBox(muiPlayersStart);
      run.phase = COMPUTER_GAME;
      break;
    case COMPUTER_GAME:
      if (game_type == GAME_TYPE_DEMO && game_state == GAME_STATE_FINISHED && !run.finished) {
        run.finished = true;
        ComWinCloseProgram();
      }
      break;
  }
  if (run.states_seen.empty() || run.states_seen.back() != static_cast<int>(game_state))
    run.states_seen.push_back(static_cast<int>(game_state));
  if (run.frames > 40000) ComWinCloseProgram();  // a run that never ends fails below
}

char TickMuiOff() {
  const char r = game_tick_mui_off();
  Step();
  return r;
}
char TickMuiOn() {
  const char r = game_tick_mui_on();
  Step();
  return r;
}

void RenderMuiOff() {
  game_render_mui_off();
  if (run.moves_at_shot < 0 && run.phase == COMPUTER_GAME && game_type == GAME_TYPE_DEMO && moves_played >= 24 && game_state == GAME_STATE_THINKING) {
    run.moves_at_shot = static_cast<int>(moves_played);
    run.shot = TestGlSaveScreenshot("program_game_in_progress");
  }
}

// The main menu over the board, once, for a person to look at.
void RenderMuiOnPost() {
  game_render_mui_on_post();
  if (run.menu_shot.empty() && run.phase == CHOOSING_SINGLES) run.menu_shot = TestGlSaveScreenshot("program_main_menu");
}

char ProgramSetup(int argc, char** argv) {
  const char r = AppSetup(argc, argv);
  TakeSlot(cmw_tick_mui_off_cb, TickMuiOff, game_tick_mui_off);
  TakeSlot(cmw_tick_mui_on_cb, TickMuiOn, game_tick_mui_on);
  TakeSlot(cmw_render_mui_off_cb, RenderMuiOff, game_render_mui_off);
  TakeSlot(cmw_render_mui_on_post_mui_full_vp_cb, RenderMuiOnPost, game_render_mui_on_post);
  return r;
}

// A windowed profile of the user "Tess Tester", as a run before would have left it.
void WriteProfile() {
  BeginProfile();
  options.level_asked = 1;
  options.music_asked = 1;  // the music question was answered before
  options.demo.computer1 = 3;
  options.demo.computer2 = 17;
  options.demo.demo_show_anims = 0;
  options.computer_level = 0;  // Very Easy
  options.controls[0].settings[CONTROLLER_MOUSE].sensitivity = 1.0f;  // the pointer moves as the mouse does
  SaveProfile();
}

TEST(Program, StartsPlaysToTheGameOverTextAndExitsWithTheProfileSaved) {
  WriteProfile();
  const std::string user_file = std::string(PrefFolderGetSubFolder("Users")) + "/Tess#Tester.usr";
  ASSERT_TRUE(fs::exists(user_file));
  const auto saved_before = fs::last_write_time(options_file_name);

  char (*kept_warp)(int, int) = cmm_warp_pointer;
  cmm_warp_pointer = NoWarp;
  const int result = RunProgram(ProgramSetup);
  cmm_warp_pointer = kept_warp;

  EXPECT_EQ(result, 0);
  std::printf("%d frames, %u ms of frame clock\n", run.frames, fake_now);
  EXPECT_TRUE(run.main_menu_shown) << "after the intro the main menu";
  EXPECT_TRUE(run.single_game_begun) << "Singles, then Start: the person against the computer";
  EXPECT_TRUE(run.person_moved) << "a click on a legal square plays it";
  EXPECT_TRUE(run.left_for_players) << "Escape leaves the game for the Players screen";
  EXPECT_TRUE(run.finished) << "the game did not end in " << run.frames << " frames";
  // Computer turns, their flights skipped, flips and the turn changes, then the result.
  for (int state : {GAME_STATE_THINKING, GAME_STATE_ANSWER_PAUSE, GAME_STATE_FLIPPING, GAME_STATE_GAME_OVER})
    EXPECT_NE(std::find(run.states_seen.begin(), run.states_seen.end(), state), run.states_seen.end()) << state;
  EXPECT_EQ(game_over, 1);
  EXPECT_GT(moves_played, 40u);
  EXPECT_FALSE(run.shot.empty()) << "no screenshot of the game in progress";
  EXPECT_FALSE(run.menu_shot.empty()) << "no screenshot of the main menu";

  // The profile was written at exit, with the exit counter moved on.
  EXPECT_GT(fs::last_write_time(options_file_name), saved_before);
  UserReset();
  char reason[512] = "";
  ASSERT_EQ(UserLoad("Tess", "Tester", reason), 1) << reason;
  EXPECT_EQ(options.user.exit_counter, 1u);
  EXPECT_EQ(options.windowed, 1);

  // The log: no error, and no warning but the stand-ins' one line each.
  const std::vector<std::string> log = LogLines();
  ASSERT_FALSE(log.empty());
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("<ERROR>"), std::string::npos) << line;
    EXPECT_EQ(line.find("<EXIT"), std::string::npos) << line;
    if (line.find("<WARNING>") != std::string::npos) {
      EXPECT_NE(line.find("not there yet"), std::string::npos) << line;
      std::printf("%s\n", line.c_str());  // the stand-ins this run went through
    }
  }
  GameCallbacksReset();
  UserReset();
}

}  // namespace
