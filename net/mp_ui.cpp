// The menus, the game and the shell as the network modules reach them.
// State: the table in use.
#include "net/mp_ui.h"

#include "game/board_geometry.h"
#include "game/game_callbacks.h"
#include "game/pictures.h"
#include "game/players_options.h"
#include "game/saved_game.h"
#include "game/sound.h"
#include "mui/mui.h"
#include "screens/menu_bar.h"
#include "screens/screens.h"
#include "shell/com_entry.h"
#include "shell/com_win_loop.h"

namespace {

// Routes the network modules' calls into the menus, the game and the shell through one table of
// function pointers. kProgram holds the program's own functions, some behind small lambdas that
// fill in fixed arguments or adapt a result. Callers read the working copy through MpUi(), and
// MpUiSetSeams replaces that copy as a whole. Designated initialisers must follow the member order
// of _MpUiSeams, so a new entry goes in the same place in both.
const _MpUiSeams kProgram = {
    .screens_goto = ScreensGoto,
    .screens_start_screen = ScreensStartScreen,
    .popup_message = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupMessage(title, message, 0, cb);
    },
    .popup_yes_no = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupYesNo(title, message, 0, cb);
    },
    .popup_ok_cancel = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupOkCancel(title, message, 0, cb);
    },
    .save_current_game = [] { MiscSaveCurrentGame(0); },
    .menus_on = []() -> char { return mouseui_on ? 1 : 0; },
    .set_after_exit = ComWinSetAfterExitCallback,
    .close_program = ComWinCloseProgram,
    .screens_go_back = ScreensGoBack,
    .current_screen = ScreensGetCurrent,
    .popup_yes_no_cancel = [](const char* title, const char* message, MuiPopupCallback cb) {
      MuiPopupYesNoCancel(title, message, 0, cb);
    },
    .popup_is_on = MuiPopupIsOn,
    .popup_close = MuiPopupClose,
    .game_begin_game = GameBeginGame,
    .game_leave_menus = GameLeaveMenus,
    .game_tick_mui_off = [] { GameTickMuiOff(); },
    .draw_frames = [](int count, char fps) {
      // Without a tick, a screen's tick callback that asks for frames is not entered again from
      // inside itself. A count of 0 or less draws nothing.
      for (int i = 0; i < count; i++) ComWinTickAndRender(0, 1, 1, fps);
    },
    .sound_play = SoundPlay,
    .photo_to_button = PicturesLoadUserPhotoToButton,
    .reload_photo = PicturesReloadUserPhoto,
    .photo_ok = PicturesUserPicOk,
    .new_board_type = PlayersNewBoardType,
    .random_board_style = MiscSelectRandomBoardStyle,
    .restore_menu_camera = MenuControlRestoreCamera,
    .set_after_exit2 = ComWinSetAfterExit2Callback,
    .photo_loading = PicturesPhotoLoading,
};

_MpUiSeams seams = kProgram;

}  // namespace

const _MpUiSeams& MpUi() { return seams; }

// The table is copied, so the caller's may go out of scope afterwards. Nothing is merged: an entry
// left null in *s is null here too.
void MpUiSetSeams(const _MpUiSeams* s) { seams = s ? *s : kProgram; }
