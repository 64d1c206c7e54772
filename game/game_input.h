// The game's input callbacks of the platform shell: each mouse movement,
// button, key down and key up goes either to the menus or to play. With the
// menus on, input is user activity that stops the demo, the key-assignment
// screen takes the codes it waits for, the camera keys pick presets and
// Ctrl+D starts the demo; with the menus off, released keys and buttons go
// through the mover's key table (game/reversi_moves.h) and Escape leaves play.
//
// State: the last reported pointer position, and the table of calls upward.
#pragma once

// The menu screens that the input opens or asks about.
enum {
  GAME_SCREEN_MAIN,
  GAME_SCREEN_IN_GAME,
  GAME_SCREEN_CONTROLS,  // key assignment
  GAME_SCREEN_CAMERAS,
  GAME_SCREEN_PLAYERS,
  GAME_SCREEN_LADDER,
  GAME_SCREEN_LEAGUE_PAUSED,
  GAME_SCREEN_NETWORK_PAUSED,
};

// What the input needs of the layers above the game. The executable fills the
// table (app/app_tables.cpp); tests fill it with recorders. An empty entry is
// skipped and answers 0.
struct _GameInputCalls {
  // 1 when the menus' current screen is the given one (GAME_SCREEN_*).
  char (*screen_is)(int screen) = nullptr;
  // Opens the menus at the given screen.
  void (*start_screen)(int screen) = nullptr;
  // The key-assignment screen offered a mouse-button press (0 left, 1 right,
  // other middle) or a key press; 1 when it took it for the code it waits for.
  char (*controls_mouse_button_pressed)(char button) = nullptr;
  char (*controls_key_pressed)(int key) = nullptr;
  // Before the league's paused-game screen opens: the league keeps the game.
  void (*league_usergame_paused)() = nullptr;
  // Before the ladder screen opens: the ladder keeps its state.
  void (*ladder_save)() = nullptr;
};

// Replaces the table; null empties it.
void GameSetInputCalls(const _GameInputCalls* calls);
// Opens the menus at the screen, through the table.
void GameStartScreen(int screen);

// The shell's input slots. Coordinates are window pixels; buttons 0 left,
// 1 right, 2 middle; keys are game key codes. A result of 1 means the event
// goes no further (the menus do not see it).
void GameMoveMouse(int x, int y);
char GameMouseButtonPressed(char button, char pressed);
char GameKeyDown(int key);
char GameKeyUp(int key);
// The camera keys '1'..'9', '0', '-', '=' pick presets 0 to 11 (not on the
// main menu): shown at once on the cameras screen, else glided to.
void GameKeyUpBoth(int key);
// Leaving play: the throb of a finished game ends, or the menus open at the
// screen of the game type.
void GameEscapePressed();
// Back to the start values, the table emptied (tests).
void GameInputReset();
