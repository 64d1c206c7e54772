// The whole program under the X server: it starts from a windowed profile
// through the start-up dialog (its toolkit faked), shows the main menu after
// the intro, begins a single game from it in which a person's click plays the
// first move, and after Escape a game of two Very Easy computer opponents
// without animations runs to the game-over text with the frame clock
// injected; the program exits with the profile saved and a clean log. A second
// run walks the menus as a player would (every option screen, a camera key on
// the Cameras screen, the board designer, saving and replaying a game, the
// ladder, the demo, a league with its live view, two changes of the window's
// size) and leaves no error in the log.
#include "tests/app/program_fixture.h"
#include "tests/game/fake_gui.h"
#include "tests/support/test_gl.h"
#include "tests/support/test_support.h"

#include "app/app_tables.h"
#include "competitions/ladder_screen.h"
#include "competitions/league.h"
#include "competitions/league_new_screen.h"
#include "competitions/league_select_screen.h"
#include "competitions/league_table_screen.h"
#include "core/com_debug.h"
#include "core/com_pref.h"
#include "core/com_text.h"
#include "game/board_geometry.h"
#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "game/user.h"
#include "graphics/com_gl_dim.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "mui/get_file.h"
#include "mui/mui.h"
#include "mui/mui_boxes.h"
#include "mui/mui_choice.h"
#include "mui/mui_list.h"
#include "mui/mui_popup.h"
#include "net/tb_server.h"
#include "platform/plat_events.h"
#include "screens/board_list.h"
#include "screens/cameras_options.h"
#include "screens/credits.h"
#include "screens/designer.h"
#include "screens/graphics_options.h"
#include "screens/graphics_tests.h"
#include "screens/load.h"
#include "screens/main_menu.h"
#include "screens/menu_bar.h"
#include "screens/options_bar.h"
#include "screens/players_screen.h"
#include "screens/replay.h"
#include "screens/replay_settings.h"
#include "screens/screens.h"
#include "shell/com_entry.h"
#include "shell/com_events.h"
#include "shell/com_mac_win.h"
#include "shell/com_misc.h"
#include "shell/com_popup.h"
#include "shell/com_win_loop.h"

#include <GL/glu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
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

// The game in progress, once, for a person to look at.
void ShootGame() {
  // Mid-game, or at its end when the computers end it early.
  const bool mid_game = moves_played >= 24 && game_state == GAME_STATE_THINKING;
  if (run.moves_at_shot < 0 && run.phase == COMPUTER_GAME && game_type == GAME_TYPE_DEMO &&
      (mid_game || game_state == GAME_STATE_GAME_OVER)) {
    run.moves_at_shot = static_cast<int>(moves_played);
    run.shot = TestGlSaveScreenshot("program_game_in_progress");
  }
}

// The main menu over the board, once, for a person to look at.
void ShootMainMenu() {
  if (run.menu_shot.empty() && run.phase == CHOOSING_SINGLES) run.menu_shot = TestGlSaveScreenshot("program_main_menu");
}

// What a run does besides the game, each after the game's own: a step every
// frame, and a look at the frame drawn in play and over the menus.
struct RunHooks {
  void (*frame)() = nullptr;
  void (*drawn_in_play)() = nullptr;
  void (*drawn_menus)() = nullptr;
};
RunHooks hooks;

char TickMuiOff() {
  const char r = game_tick_mui_off();
  hooks.frame();
  return r;
}
char TickMuiOn() {
  const char r = game_tick_mui_on();
  hooks.frame();
  return r;
}
void RenderMuiOff() {
  game_render_mui_off();
  if (hooks.drawn_in_play) hooks.drawn_in_play();
}
void RenderMuiOnPost() {
  game_render_mui_on_post();
  if (hooks.drawn_menus) hooks.drawn_menus();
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
  BeginAnsweredProfile();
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
  hooks = {Step, ShootGame, ShootMainMenu};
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
  // The game ran to its real end, however short the two computers made it:
  // neither colour has a square left.
  EXPECT_GE(moves_played, 9u) << "no game ends in fewer moves";
  const auto mover = player;
  for (int colour : {0, 1}) {
    player = static_cast<decltype(player)>(colour);
    EXPECT_FALSE(ReversiCanMove()) << "colour " << colour << " could still move";
  }
  player = mover;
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

// A walk through the menus as a player takes it: each step waits until it is
// ready (its screen shown, with no popup over it) for a few frames, then acts.
struct WalkStep {
  const char* what;
  std::function<bool()> ready;
  std::function<void()> act;
};

struct Walk {
  std::vector<WalkStep> steps;
  size_t next = 0;
  int settled = 0;  // frames the next step has been ready
  int frames = 0;
  std::vector<std::string> opened;  // what the opener was handed
  _ComGlDxViewport table_view = {};  // the league's live view after the resize
  int table_box[4] = {};             // its box, in window pixels
  bool sample_view = false;          // the next frame counts the lit pixels in it
  long lit_pixels = -1;
  int camera_listed = -1;  // the Cameras screen's preset after a camera key
  std::map<int, int> kinds;  // each screen shown, with the kind its frame took
};
Walk walk;

bool On(int screen) { return MuiIsOn() && !SplashIsOn() && !MuiPopupIsOn() && ScreensGetCurrent() == screen; }

bool PopupSays(const char* text) {
  return MuiPopupIsOn() && MuiIsValidId(muiMuiPopupText) && std::strcmp(mouse_box[muiMuiPopupText].text[0], text) == 0;
}

std::function<bool()> At(const int& screen) {
  return [&screen] { return On(screen); };
}
bool Clickable(int box) { return MuiIsValidId(box) && mouse_box[box].shown && mouse_box[box].active; }
std::function<void()> Click(const int& box) {
  return [&box] { ClickBox(box); };
}
// A click on a box of a screen, once both are shown.
WalkStep Press(const char* what, const int& screen, const int& box) {
  return {what, [&screen, &box] { return On(screen) && Clickable(box); }, Click(box)};
}
void PressEscape() {
  PlatEventsPushKey("Escape", 0, 1, 0);
  PlatEventsPushKey("Escape", 0, 0, 0);
}

void WalkFrame() {
  walk.frames++;
  if (walk.frames > 20000) ComWinCloseProgram();  // a walk that never ends fails below
  if (walk.next >= walk.steps.size()) {
    ComWinCloseProgram();
    return;
  }
  if (MuiIsOn() && !SplashIsOn() && ScreensGetCurrent() >= 0) walk.kinds[ScreensGetCurrent()] = AppScreenKind();
  WalkStep& step = walk.steps[walk.next];
  walk.settled = step.ready() ? walk.settled + 1 : 0;
  if (walk.settled >= 4) {
    walk.settled = 0;
    walk.next++;
    step.act();
  }
}
char WalkOpen(const char* target) {
  walk.opened.push_back(target);
  return 1;
}

void SampleLeagueView() {
  if (!walk.sample_view) return;
  walk.sample_view = false;
  const std::vector<uint8_t> rgb = TestGlReadWindow();
  const int* b = walk.table_box;
  walk.lit_pixels = 0;
  for (int y = b[1]; y < b[1] + b[3] && y < HEIGHT; y++)
    for (int x = b[0]; x < b[0] + b[2] && x < WIDTH; x++) {
      const uint8_t* p = &rgb[(static_cast<size_t>(y) * WIDTH + x) * 3];
      if (p[0] + p[1] + p[2] > 60) walk.lit_pixels++;
    }
  TestGlSaveScreenshot("program_league_table_after_resize");
}

TEST(Program, WalksTheMenusAsAPlayerWithoutAnErrorLogged) {
  BeginAnsweredProfile();
  for (uint8_t& e : options.league_entrants) e = 0;
  options.league_entrants[1] = options.league_entrants[2] = options.league_entrants[3] = 1;
  SaveProfile();

  walk = Walk();
  walk.steps = {
      Press("options", screen_main, muiMenuOptions),
      Press("graphics", screen_options, muiOptionsGraphics),
      {"resize on graphics", At(screen_graphics), [] { PlatEventsPushResize(800, 600); }},
      {"graphics tests", [] { return On(screen_graphics) && WIDTH == 800; }, Click(muiGraphicsTests)},
      // The tests end in a popup when nothing needs changing, else in their screen.
      {"graphics tests done",
       [] {
         return MuiIsOn() && ScreensGetCurrent() == screen_graphics_tests &&
                Clickable(MuiPopupIsOn() ? muiMuiPopupButton2 : muiGraphicsTestsCancel);
       },
       [] { ClickBox(MuiPopupIsOn() ? muiMuiPopupButton2 : muiGraphicsTestsCancel); }},
      Press("sound", screen_graphics, muiOptionsSound),
      Press("controls", screen_sound, muiOptionsControls),
      Press("cameras", screen_controls, muiOptionsCameras),
      // A camera key on the Cameras screen jumps there, and its list follows.
      {"camera key", At(screen_cameras),
       [] {
         PlatEventsPushKey("0", 0, 1, 0);
         PlatEventsPushKey("0", 0, 0, 0);
       }},
      {"camera listed", At(screen_cameras), [] { walk.camera_listed = MuiListGetPos(muiCamerasCurrent); }},
      Press("anims", screen_cameras, muiOptionsAnims),
      Press("visuals", screen_anims, muiOptionsVisuals),
      Press("statsbar", screen_visuals, muiOptionsStatsbar),
      Press("misc", screen_statsbar, muiOptionsMisc),
      Press("user", screen_misc, muiOptionsUser),
      Press("boards", screen_user_details, muiOptionsBoards),
      Press("new board", screen_boards, muiBoardNew),
      {"textured frame", At(screen_design), [] { MuiChoiceSetSel(muiDesignFrameType, 1, 1); }},
      Press("frame browse", screen_design, muiDesignFrameBrowse),
      Press("browse cancel", screen_get_file, muiGetFileCancel),
      {"pieces", At(screen_design), [] { MuiChoiceSetSel(muiDesignEdit, 1, 1); }},
      {"textured black", At(screen_design), [] { MuiChoiceSetSel(muiDesignBlackType, 1, 1); }},
      Press("designer done", screen_design, muiDesignDone),
      Press("help", screen_boards, muiMenuHelp),
      Press("options off", screen_boards, muiMenuOptions),
      Press("singles", screen_main, muiMainSingles),
      Press("start singles", screen_players, muiPlayersStart),
      {"escape", [] { return !MuiIsOn() && game_state == GAME_STATE_TO_PLAY; },
       PressEscape},
      Press("players back", screen_players, muiMenuBack),
      Press("credits", screen_main, muiMainCredits),
      Press("credits back", screen_credits, muiCreditsBack),
      Press("ladder", screen_main, muiMainLadder),
      Press("start ladder", screen_ladder, muiLadderStart),
      {"escape ladder", [] { return !MuiIsOn() && game_type == GAME_TYPE_LADDER && game_state == GAME_STATE_TO_PLAY; },
       PressEscape},
      Press("ladder back", screen_ladder, muiMenuBack),
      Press("two players", screen_main, muiMainTwoPlayers),
      Press("two players back", screen_players, muiMenuBack),
      Press("demo", screen_main, muiMainDemo),
      Press("start demo", screen_players, muiPlayersStart),
      {"escape demo", [] { return !MuiIsOn() && moves_played >= 2; },
       PressEscape},
      Press("save game", screen_players, muiPlayersSaveGame),
      {"name", [] { return PopupSays("Enter Name For Saved Game") && Clickable(muiMuiPopupButton2); },
       Click(muiMuiPopupButton2)},
      {"saved", [] { return PopupSays("Game saved ok") && Clickable(muiMuiPopupButton2); }, Click(muiMuiPopupButton2)},
      Press("demo back", screen_players, muiMenuBack),
      Press("load", screen_main, muiMainLoad),
      Press("view game", screen_load, muiLoadViewGame),
      Press("replay play", screen_replay, muiReplayPlay),
      Press("replay settings", screen_replay, muiReplayOptions),
      Press("replay settings back", screen_replay_settings, muiReplaySettingsBack),
      Press("replay done", screen_replay, muiReplayDone),
      Press("load back", screen_load, muiMenuBack),
      Press("view board", screen_main, muiMainViewBoard),
      {"escape view", [] { return !MuiIsOn() && viewing_board; },
       PressEscape},
      Press("multiplayer", screen_main, muiMainMultiplayer),
      Press("multiplayer back", screen_tb_select, muiTbSelectBack),
      Press("league", screen_main, muiMainLeague),
      Press("new league", screen_league_select, muiLeagueSelectSlot1Load),
      Press("entrants", screen_league_players, muiLeaguePlayersStart),
      Press("start league", screen_league_new, muiLeagueNewCreate),
      {"resize on table", [] { return On(screen_league_table) && moves_played >= 4; },
       [] { PlatEventsPushResize(640, 480); }},
      {"table view", [] { return On(screen_league_table) && WIDTH == 640; },
       [] {
         walk.table_view = league_viewport;
         int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
         MuiGetDimensions(muiLeagueTableCurGameView, &x1, &y1, &x2, &y2);
         walk.table_box[0] = x1 * WIDTH / 640;
         walk.table_box[1] = y1 * HEIGHT / 480;
         walk.table_box[2] = (x2 - x1) * WIDTH / 640;
         walk.table_box[3] = (y2 - y1) * HEIGHT / 480;
         walk.sample_view = true;
       }},
      Press("schedule", screen_league_table, muiLeagueTableSchedule),
      Press("league quit", screen_league_schedule, muiMenuBack),
      {"exit", At(screen_main), [] { ComWinCloseProgram(); }},
  };
  char (*kept_warp)(int, int) = cmm_warp_pointer;
  cmm_warp_pointer = NoWarp;
  char (*kept_opener)(const char*) = cmw_open_document;
  cmw_open_document = WalkOpen;
  hooks = {WalkFrame, nullptr, SampleLeagueView};
  const int result = RunProgram(ProgramSetup);
  cmw_open_document = kept_opener;
  cmm_warp_pointer = kept_warp;

  EXPECT_EQ(result, 0);
  ASSERT_EQ(walk.next, walk.steps.size()) << "stuck before: " << walk.steps[walk.next].what;
  ASSERT_EQ(walk.opened.size(), 1u);
  EXPECT_NE(walk.opened[0].find("/Help_E.html"), std::string::npos) << walk.opened[0];
  EXPECT_EQ(walk.camera_listed, 9) << "key 0: the tenth preset";
  // Each screen's frame draws the parts of its kind: the 3D title under the menu
  // bar, the replay player, the credits, the league's live game.
  const struct {
    const int* screen;
    int kind;
  } kinds[] = {
      {&screen_main, GAME_MENU_SCREEN_OTHER},
      {&screen_options, GAME_MENU_SCREEN_OTHER},
      {&screen_cameras, GAME_MENU_SCREEN_OTHER},
      {&screen_players, GAME_MENU_SCREEN_OTHER},
      {&screen_load, GAME_MENU_SCREEN_OTHER},
      {&screen_graphics, GAME_MENU_SCREEN_GRAPHICS},
      {&screen_visuals, GAME_MENU_SCREEN_VISUALS},
      {&screen_statsbar, GAME_MENU_SCREEN_STATSBAR},
      {&screen_replay, GAME_MENU_SCREEN_REPLAY},
      {&screen_replay_settings, GAME_MENU_SCREEN_REPLAY},
      {&screen_credits, GAME_MENU_SCREEN_CREDITS},
      {&screen_league_table, GAME_MENU_SCREEN_LEAGUE_TABLE},
      {&screen_league_schedule, GAME_MENU_SCREEN_LEAGUE_TABLE},
      {&screen_tb_select, GAME_MENU_SCREEN_NETWORK},
  };
  for (const auto& k : kinds) {
    const auto seen = walk.kinds.find(*k.screen);
    ASSERT_NE(seen, walk.kinds.end()) << "screen " << *k.screen << " not shown";
    EXPECT_EQ(seen->second, k.kind) << "screen " << *k.screen;
  }
  // The league's live view after the resize: its box, with the game drawn in it.
  EXPECT_EQ(walk.table_view.x, walk.table_box[0]);
  EXPECT_EQ(walk.table_view.y, walk.table_box[1]);
  EXPECT_EQ(walk.table_view.w, walk.table_box[2]);
  EXPECT_EQ(walk.table_view.h, walk.table_box[3]);
  EXPECT_GT(walk.lit_pixels, walk.table_box[2] * walk.table_box[3] / 10);
  ExpectNoErrorLogged();
  GameCallbacksReset();
  UserReset();
}

}  // namespace
