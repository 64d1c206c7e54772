// Player controls: for each of the two local players the controller in use
// and, per controller kind, the key code of each game action and the mouse
// sensitivity. Part of the profile file format.
#pragma once

#include <cstddef>
#include <cstdint>

#define CONTROLS_NUM_ACTIONS 11
#define CONTROLS_NUM_SETTINGS 4

// Action numbers (index into _ControlSetting::codes).
enum {
  CONTROL_UP = 0,
  CONTROL_DOWN,
  CONTROL_LEFT,
  CONTROL_RIGHT,
  CONTROL_UP_LEFT,
  CONTROL_UP_RIGHT,
  CONTROL_DOWN_LEFT,
  CONTROL_DOWN_RIGHT,
  CONTROL_PLACE,
  CONTROL_IN_GAME_MENU,
  CONTROL_MAIN_MENU,
};

// Controller kinds (index into _PlayerControls::settings).
enum { CONTROLLER_MOUSE = 0, CONTROLLER_KEYBOARD, CONTROLLER_JOYSTICK1, CONTROLLER_JOYSTICK2 };

// Code slot values besides key codes: no code, not assignable.
#define CONTROL_CODE_NONE (-1)
#define CONTROL_CODE_FIXED (-2)

struct _ControlSetting {
  float sensitivity;  // mouse movement factor
  uint8_t flags[2];
  uint8_t pad0[2];
  uint8_t spare[24];
  int32_t codes[CONTROLS_NUM_ACTIONS];
  uint8_t reserved[52];
};

static_assert(sizeof(_ControlSetting) == 128);
static_assert(offsetof(_ControlSetting, flags) == 4);
static_assert(offsetof(_ControlSetting, spare) == 8);
static_assert(offsetof(_ControlSetting, codes) == 32);
static_assert(offsetof(_ControlSetting, reserved) == 76);

struct _PlayerControls {
  uint8_t controller;        // 0 mouse, 1 keyboard, 2 and 3 joysticks
  uint8_t use_all_controls;  // player 1: keyboard and mouse together
  uint8_t pad0[2];
  _ControlSetting settings[CONTROLS_NUM_SETTINGS];
  uint8_t reserved[52];
};

static_assert(sizeof(_PlayerControls) == 568);
static_assert(offsetof(_PlayerControls, use_all_controls) == 1);
static_assert(offsetof(_PlayerControls, settings) == 4);
static_assert(offsetof(_PlayerControls, reserved) == 516);

// Both players' controls from their defaults.
void ControlsSetDefaults();
// Start-up; nothing to do.
void ControlsInit();
// The setting that the key assignment screen edits: the shown player's setting
// for that player's controller.
_ControlSetting* ControlsGetCurrentSetting();
// While a control is being assigned, take the mouse button or key; 1 when taken.
char ControlsMouseButtonPressed(char button);
char ControlsKeyPressed(int key);
