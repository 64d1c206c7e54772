// Demo mode: after a minute without input in the menus the game plays by
// itself, usually a game between two random computer opponents on a random
// board and design under a slowly orbiting camera, sometimes the credits. Any
// input stops it and puts back the interrupted game, the board type and
// design, the demo set-up block's opponents and the camera.
//
// State: demo_on, and demo_state with what the demo put aside. Times are the
// frame clock's (n3d_current_time). Main thread only.
#pragma once

#include "records/stored_game.h"

#include <cstdint>

#define DEMO_IDLE_MS 60000   // input-free time in the menus before a demo
#define DEMO_SOONER_MS 40000  // taken off that time after a demo game ended by itself
#define DEMO_CAMERA 14        // the demo's orbiting camera preset

enum {
  DEMO_TYPE_GAME = 1,
  DEMO_TYPE_CREDITS = 2,
};

extern uint8_t demo_on;  // 1 while the demo runs

struct _DemoState {
  uint8_t demo_type = 0;             // DEMO_TYPE_*
  uint32_t demo_last_stop_time = 0;  // last input or demo stop; 0 until first set
  _StoredGame demo_stored_game = {};  // the game the demo interrupted
  int32_t saved_computer[2] = {};     // the demo block's two opponents
  int32_t saved_board_design = 0;
  int32_t saved_board_type = 0;
};
extern _DemoState demo_state;

// What the demo needs of the menus above the game. The executable fills it
// (app/app_tables.cpp); tests fill it with screens of the screen manager. An
// empty entry is skipped (a demo may start over no screen).
struct _DemoCalls {
  // 1 when a demo may start over screen: the screens from the main menu to the
  // user-details screen, the credits excepted.
  char (*may_start_over)(int screen) = nullptr;
  // Goes to the empty screen of a demo game (DEMO_TYPE_GAME) or to the credits.
  void (*show_screen)(char demo_type) = nullptr;
  // Back to the screen shown before the demo.
  void (*go_back)() = nullptr;
  // The players of the current game type from its set-up block.
  void (*players_setup_for_game)(char fill_screen) = nullptr;
};
// Replaces the calls (copied); null empties them.
void DemoSetCalls(const _DemoCalls* calls);

// Each frame: with the menus on, a step of a running demo game and the start
// after a minute idle; with them off, the demo stops.
void DemoTick();
// Starts a demo game (7 in 8) or the credits, over an allowed screen only.
void DemoTurnOn();
// Stops a running demo and puts everything back.
void DemoTurnOff();
// Records user activity and stops a running demo; with sooner the next demo
// comes after 20 s instead of 60 s.
void DemoStop(char sooner);
char DemoIsOn();

// Back to the start state (tests).
void DemoReset();
