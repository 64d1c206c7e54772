// The network modules' seams: what they ask of the menus, the game and the
// shell (screen changes, popups, the save of the current game, leaving and
// entering play, the frames drawn before a blocking request, sounds, and the
// program's end). The table starts as the program's functions (screens/, mui/,
// game/, shell/); tests put recorders in its place.
#pragma once

#include "mui/mui_popup.h"

struct _MpUiSeams {
  void (*screens_goto)(int id) = nullptr;          // while the menus are on
  void (*screens_start_screen)(int id) = nullptr;  // enters the menus from play
  // Popups without timer; the callback (may be null) gets MUI_POPUP_RESULT_*.
  void (*popup_message)(const char* title, const char* message, MuiPopupCallback cb) = nullptr;
  void (*popup_yes_no)(const char* title, const char* message, MuiPopupCallback cb) = nullptr;
  void (*popup_ok_cancel)(const char* title, const char* message, MuiPopupCallback cb) = nullptr;
  void (*save_current_game)() = nullptr;           // asks for a name and saves
  char (*menus_on)() = nullptr;                    // 1 while Mui is on
  // The shell's first after-exit function (run once the program has ended and
  // left full screen), and the request to end the program.
  void (*set_after_exit)(void (*f)()) = nullptr;
  void (*close_program)() = nullptr;
  void (*screens_go_back)() = nullptr;             // to the current screen's previous one
  int (*current_screen)() = nullptr;               // the current screen id
  void (*popup_yes_no_cancel)(const char* title, const char* message, MuiPopupCallback cb) = nullptr;
  char (*popup_is_on)() = nullptr;                 // 1 while a popup shows
  void (*popup_close)(char notify) = nullptr;      // takes the popup down; 0: without its callback
  // Play: leaves the menus for the game; leaves them after the menus were
  // entered over a game; the game's tick while the menus are off.
  void (*game_begin_game)() = nullptr;
  void (*game_leave_menus)() = nullptr;
  void (*game_tick_mui_off)() = nullptr;
  // Draws frames without a tick (render and swap), so that a screen shows its
  // new state before a blocking request; fps: update the frame-rate count.
  void (*draw_frames)(int count, char fps) = nullptr;
  void (*sound_play)(int slot) = nullptr;
  // The user's photo on a box (n 0 the user's, 1 the opponent's); photo 1
  // reloaded from the received picture (keep: a texture of the same file
  // stays); 1 while photo n is loaded.
  void (*photo_to_button)(char n, int box) = nullptr;
  void (*reload_photo)(char n, char keep) = nullptr;
  char (*photo_ok)(char n) = nullptr;
  void (*new_board_type)() = nullptr;              // the profile's board type applied
  void (*random_board_style)() = nullptr;          // a new random board design
  void (*restore_menu_camera)() = nullptr;         // the menus' camera
  void (*set_after_exit2)(void (*f)()) = nullptr;  // the shell's second after-exit function
  char (*photo_loading)() = nullptr;               // 1 while the opponent's photo is being read
};

const _MpUiSeams& MpUi();
// Installs a whole table (usually a copy of MpUi() with entries replaced);
// null puts the program's functions back.
void MpUiSetSeams(const _MpUiSeams* seams);
