// Player controls: for each of the two local players the controller in use
// and, per controller kind, the key code of each game action and the mouse
// sensitivity. Owned by the controls screen; part of the profile file format.
// The defaults are part of the record: the profile's defaults and the controls
// screen both take them from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Default codes of the eleven actions: the mouse setting, then the keyboard
// and joystick settings.
inline constexpr int32_t CONTROLS_DEFAULT_MOUSE_CODES[CONTROLS_NUM_ACTIONS] = {-2, -2, -2, -2, -2, -2, -2, -2,
                                                                                253, 254, 27};
inline constexpr int32_t CONTROLS_DEFAULT_KEY_CODES[CONTROLS_NUM_ACTIONS] = {246, 247, 244, 245, 250, 248,
                                                                              251, 249, 13,  9,   27};

// Both players' controls from their defaults: player 1 on the mouse, player 2 on
// the keyboard, every setting at sensitivity 1.6 with its default codes. The
// reserved bytes are left as they are.
inline void ControlsRecordSetDefaults(_PlayerControls (&controls)[2]) {
  for (int p = 0; p < 2; p++) {
    _PlayerControls& pc = controls[p];
    pc.controller = p == 0 ? CONTROLLER_MOUSE : CONTROLLER_KEYBOARD;
    pc.use_all_controls = 1;
    for (int s = 0; s < CONTROLS_NUM_SETTINGS; s++) {
      _ControlSetting& cs = pc.settings[s];
      cs.sensitivity = 1.6f;
      memset(cs.flags, 0, sizeof cs.flags);
      memset(cs.spare, 0, sizeof cs.spare);
      memcpy(cs.codes, s == CONTROLLER_MOUSE ? CONTROLS_DEFAULT_MOUSE_CODES : CONTROLS_DEFAULT_KEY_CODES,
             sizeof cs.codes);
    }
  }
}
