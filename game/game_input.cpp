// The game's input callbacks: menus on, the input is user activity and goes
// to the menus (the key-assignment screen first); menus off, it goes to play.
//
// State: input_state (the last reported pointer position) and the table.
#include "game/game_input.h"

#include "core/com_calls.h"
#include "core/com_frame_clock.h"
#include "game/cameras.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_demo.h"
#include "game/reversi_game_state.h"
#include "game/reversi_moves.h"
#include "graphics/com_gl_display.h"
#include "graphics/com_splash.h"
#include "mui/mui.h"
#include "mui/mui_input.h"
#include "mui/mui_text_entry.h"
#include "shell/com_events.h"

namespace {

constexpr int ACTIVITY_PIXELS = 3;  // a smaller movement in the menus is no activity

struct _InputState {
  int last_x = 0, last_y = 0;  // the pointer's last reported position with the menus on
};
_InputState input_state;
_GameInputCalls input_calls;

void StopDemo() { ComCall(ReversiGetGameSeams()->demo_stop, 0); }

bool ScreenIs(int screen) { return ComCall(input_calls.screen_is, screen); }

// Keys are ignored while the intro splash runs.
bool SplashRuns() { return SplashIsOn(); }

bool TextEdited() { return box_editing != -1; }

// The camera preset of a camera key, or -1.
int CameraPresetOfKey(int key) {
  if (key >= '1' && key <= '9') return key - '1';
  switch (key) {
    case '0': return 9;
    case '-': return 10;
    case '=': return 11;
    default: return -1;
  }
}

int ButtonCode(char button) {
  return button == 0 ? MOVES_CODE_LEFT_BUTTON : button == 1 ? MOVES_CODE_RIGHT_BUTTON : MOVES_CODE_MIDDLE_BUTTON;
}

}  // namespace

void GameSetInputCalls(const _GameInputCalls* calls) { input_calls = calls ? *calls : _GameInputCalls{}; }

void GameStartScreen(int screen) {
  ComCall(input_calls.start_screen, screen);
}

void GameMoveMouse(int x, int y) {
  if (!MuiIsOn()) {
    ReversiMoveMouse(x, y, 0);
    return;
  }
  int dx = x - input_state.last_x, dy = y - input_state.last_y;
  bool moved = dx > ACTIVITY_PIXELS || dx < -ACTIVITY_PIXELS || dy > ACTIVITY_PIXELS || dy < -ACTIVITY_PIXELS;
  if (moved && !(x == WIDTH2 && y == HEIGHT2)) StopDemo();
  input_state.last_x = x;
  input_state.last_y = y;
}

char GameMouseButtonPressed(char button, char pressed) {
  StopDemo();
  if (MuiIsOn()) {
    if (pressed && ScreenIs(GAME_SCREEN_CONTROLS)) return ComCall(input_calls.controls_mouse_button_pressed, button);
    return 0;
  }
  if (pressed) return 0;
  if (viewing_board) {
    GameStartScreen(GAME_SCREEN_MAIN);
    return 1;
  }
  ReversiKeyUp(ButtonCode(button));
  return 0;
}

char GameKeyDown(int key) {
  if (SplashRuns()) return 0;
  if (!MuiIsOn()) {
    StopDemo();
    return 0;
  }
  if (TextEdited()) return 0;
  StopDemo();
  // While it waits for a code the key-assignment screen takes every key; else
  // the key goes on to the menus, as on any screen.
  if (ScreenIs(GAME_SCREEN_CONTROLS)) return ComCall(input_calls.controls_key_pressed, key);
  return 0;
}

char GameKeyUp(int key) {
  if (SplashRuns()) return 0;
  if (MuiIsOn()) {
    if (TextEdited()) return 0;
    GameKeyUpBoth(key);
    if ((key == 'D' || key == 8) && key_down[CME_KEY_CONTROL] >= 2) {
      DemoTurnOn();
      return 1;
    }
    return 0;
  }
  StopDemo();
  if (key == CME_KEY_ESCAPE || viewing_board) {
    GameEscapePressed();
    return 1;
  }
  ReversiKeyUp(key);
  GameKeyUpBoth(key);
  return 0;
}

void GameKeyUpBoth(int key) {
  if (SplashRuns() || TextEdited()) return;
  int preset = CameraPresetOfKey(key);
  if (preset < 0) return;
  bool menus = MuiIsOn();
  if (menus && ScreenIs(GAME_SCREEN_MAIN)) return;
  if (menus && ScreenIs(GAME_SCREEN_CAMERAS))
    CamerasSetView(preset);
  else
    CamerasSetDesired(preset);
}

void GameEscapePressed() {
  StopDemo();
  if (MuiIsOn() && !MuiCanEscapeBePressed(1, 1)) return;
  if (viewing_board) {
    GameStartScreen(GAME_SCREEN_MAIN);
    return;
  }
  if (game_state == GAME_STATE_GAME_OVER) {
    game_over_time = n3d_current_time;
    return;
  }
  CamerasTurnOffCatchup(-1);
  switch (game_type) {
    case GAME_TYPE_NETWORK:
      GameStartScreen(GAME_SCREEN_NETWORK_PAUSED);
      break;
    case GAME_TYPE_LEAGUE:
      ComCall(input_calls.league_usergame_paused);
      GameStartScreen(GAME_SCREEN_LEAGUE_PAUSED);
      break;
    case GAME_TYPE_LADDER:
      ComCall(input_calls.ladder_save);
      GameStartScreen(GAME_SCREEN_LADDER);
      break;
    default:
      PlayersRestoreCameraAfterDemo();
      GameStartScreen(GAME_SCREEN_PLAYERS);
      break;
  }
}

void GameInputReset() {
  input_state = {};
  input_calls = {};
}
