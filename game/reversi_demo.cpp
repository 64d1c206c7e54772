// Demo mode. State: demo_on, demo_state and the calls to the menus.
#include "game/reversi_demo.h"

#include "core/com_calls.h"
#include "core/com_frame_clock.h"
#include "core/com_misc_utils.h"
#include "engine/comp_players.h"
#include "game/boards.h"
#include "game/cameras.h"
#include "game/options.h"
#include "game/pictures.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_flights.h"
#include "game/reversi_game_state.h"
#include "game/stored_game.h"
#include "mui/com_screen.h"
#include "mui/mui.h"
#include "shell/com_misc.h"

// Measures idle time in the menus and, once it runs out, puts aside the game and the options a
// demo changes and starts the demo. DemoTick drives this each frame through DemoTurnOn and
// DemoTurnOff, and DemoStop ends a demo from outside. The put-aside values lie in demo_state and
// options.camera_before_demo between StartDemoGame and StopDemoGame, so a setting newly changed in
// the first needs putting back in the second.
uint8_t demo_on;
_DemoState demo_state;

namespace {

_DemoCalls calls;

// The game the demo interrupted comes back with its set-up block's victory
// counters and opponents as they were.
void RestoreInterruptedGame() { MiscSetFromStoredGameToShow(&demo_state.demo_stored_game); }

// The orbiting camera of a demo game: a random height, distance, turning
// speed and bearing.
void StartDemoCamera() {
  // Without this, camera_before_demo could become DEMO_CAMERA itself and the earlier camera would
  // be lost.
  if (options.current_camera == DEMO_CAMERA) return;
  options.camera_before_demo = options.current_camera;
  options.current_camera = DEMO_CAMERA;
  _CameraSetting& c = options.cameras[DEMO_CAMERA];
  c.height = ComMiscRandRangeFloat(3.1765f, 8.4706f, 0);
  c.distance = -ComMiscRandRangeFloat(8.5294f, 13.8235f, 0);
  c.rotate_speed = ComMiscRandFloat(0.06f, 1);
  c.rotation = ComMiscRandFloat(6.28f, 0);
  CamerasSetView(-1);
}

void StartDemoGame() {
  _DemoState& s = demo_state;
  // Comes first, while game_type, the players and the board are still the interrupted game's.
  MiscFillStoredGame(&s.demo_stored_game);

  s.saved_computer[0] = options.demo.computer1;
  s.saved_computer[1] = options.demo.computer2;
  options.demo.computer1 = ComMiscRandRangeInt(0, COMP_PLAYERS_NUM, 0);
  do {
    options.demo.computer2 = ComMiscRandRangeInt(0, COMP_PLAYERS_NUM, 0);
  } while (options.demo.computer2 == options.demo.computer1);
  game_type = GAME_TYPE_DEMO;
  ComCall(calls.players_setup_for_game, 0);
  PicturesDrawTollbrook(1);

  s.saved_board_design = options.current_board_design;
  // With no designs the current one stays, which also avoids a remainder by zero.
  if (options.num_board_designs >= 1) options.current_board_design = ComMiscRand() % options.num_board_designs;
  BoardSetupCurrent();

  s.saved_board_type = options.board_type;
  options.board_type = ComMiscRandRangeInt(0, 5, 0);  // Reversi, 6x6 to 10x10
  PlayersNewBoardType();
  ReversiNewGame(0, 1);

  AnimStopLogo(1);
  ComCall(calls.show_screen, DEMO_TYPE_GAME);
  StartDemoCamera();
}

void StopDemoGame() {
  _DemoState& s = demo_state;
  options.board_type = s.saved_board_type;
  PlayersNewBoardType();
  RestoreInterruptedGame();
  // Written after the stored game is back, so the saved opponents have the last word.
  options.demo.computer1 = s.saved_computer[0];
  options.demo.computer2 = s.saved_computer[1];
  options.current_board_design = s.saved_board_design;
  BoardSetupCurrent();
  if (options.current_camera == DEMO_CAMERA) {
    options.current_camera = options.camera_before_demo;
    CamerasSetView(-1);
  }
}

}  // namespace

void DemoSetCalls(const _DemoCalls* c) { calls = c ? *c : _DemoCalls{}; }

void DemoReset() {
  demo_on = 0;
  demo_state = _DemoState{};
}

char DemoIsOn() { return demo_on; }

void DemoTick() {
  _DemoState& s = demo_state;
  if (!MuiIsOn()) {
    s.demo_last_stop_time = n3d_current_time;
    if (demo_on) DemoTurnOff();
    return;
  }
  if (demo_on && s.demo_type == DEMO_TYPE_GAME) ReversiTick();
  // At start-up the stamp is 0; without this a clock already past 60000 ms would start a demo at
  // once.
  if (s.demo_last_stop_time == 0) s.demo_last_stop_time = n3d_current_time;
  if (n3d_current_time - s.demo_last_stop_time > DEMO_IDLE_MS) DemoTurnOn();
}

void DemoTurnOn() {
  _DemoState& s = demo_state;
  if (demo_on) return;
  const int screen = ComScreenGetCurrent();
  if (!ComCall(calls.may_start_over, screen)) {
    // A refusal restarts the idle minute, so the screen is asked again a minute later and not
    // every frame.
    s.demo_last_stop_time = n3d_current_time;
    return;
  }
  if (ComMiscRandChance(7)) {
    s.demo_type = DEMO_TYPE_GAME;
    StartDemoGame();
  } else {
    s.demo_type = DEMO_TYPE_CREDITS;
    ComCall(calls.show_screen, DEMO_TYPE_CREDITS);
  }
  ComWinTurnOffCursor();
  demo_on = 1;
}

void DemoTurnOff() {
  _DemoState& s = demo_state;
  if (!demo_on) return;
  s.demo_last_stop_time = n3d_current_time;
  // Cleared before the restoring and the call back to the menus, so a nested DemoTurnOff returns
  // at its guard.
  demo_on = 0;
  if (s.demo_type == DEMO_TYPE_GAME) StopDemoGame();
  ComCall(calls.go_back);
  ComWinTurnOnCursor();
}

void DemoStop(char sooner) {
  _DemoState& s = demo_state;
  s.demo_last_stop_time = n3d_current_time;
  if (demo_on) DemoTurnOff();
  // Has to follow DemoTurnOff, which sets the stamp to now. With the stamp 40000 ms back, a little
  // over 20000 ms more passes the limit of 60000.
  if (sooner) s.demo_last_stop_time -= DEMO_SOONER_MS;
}
