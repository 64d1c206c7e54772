// What the network modules ask of the menus and the shell: screen changes,
// popups, the save of the current game, and the program's end. The table starts with the program's functions
// (screens/, mui/, game/); tests put recorders in its place.
#pragma once

#include "mui/mui_popup.h"

struct _MpUiCalls {
  void (*screens_goto)(int id);          // while the menus are on
  void (*screens_start_screen)(int id);  // enters the menus from play
  // Popups without timer; the callback (may be null) gets MUI_POPUP_RESULT_*.
  void (*popup_message)(const char* title, const char* message, MuiPopupCallback cb);
  void (*popup_yes_no)(const char* title, const char* message, MuiPopupCallback cb);
  void (*popup_ok_cancel)(const char* title, const char* message, MuiPopupCallback cb);
  void (*save_current_game)();           // asks for a name and saves
  char (*menus_on)();                    // 1 while Mui is on
  // The shell's first after-exit function (run once the program has ended and
  // left full screen), and the request to end the program.
  void (*set_after_exit)(void (*f)());
  void (*close_program)();
};

const _MpUiCalls& MpUi();
// Copies the table; null puts the program's functions back.
void MpUiSetCalls(const _MpUiCalls* calls);
