// The main menu's callbacks. State: pre_rotate_camera_num.
#include "screens/main_menu.h"

#include "game/cameras.h"
#include "game/game_callbacks.h"
#include "game/options.h"
#include "game/players_options.h"
#include "game/reversi_board.h"
#include "game/reversi_game_state.h"
#include "screens/screens.h"
#include "screens/screens_callbacks.h"

// Leaves the main menu for the screen behind each button. Most callbacks only change screen, but
// singles, two players and demo first go through GoToPlayers. The board view saves the current
// camera here and sets viewing_board, and the next Starting callback to find that flag restores
// the camera and clears it.
int32_t pre_rotate_camera_num = 0;

namespace {

// The Players screen for the set-up block of game type t.
void GoToPlayers(uint32_t t) {
  // Set before PlayersLoadGame, which takes no argument and so is not told the type.
  game_type = t;
  PlayersLoadGame();
  ScreensGoto(screen_players);
}

}  // namespace

void MainStartingCB() {
  if (viewing_board) {
    CamerasSetView(pre_rotate_camera_num);
    viewing_board = 0;
  }
  CamerasTurnOffCatchup(-1);
}

void MainLadderCB(signed char) { ScreensGoto(screen_ladder); }
void MainSinglesCB(signed char) { GoToPlayers(GAME_TYPE_SINGLE); }
void MainTwoPlayersCB(signed char) { GoToPlayers(GAME_TYPE_TWO_PLAYERS); }
void MainLeagueCB(signed char) { ScreensGoto(screen_league_select); }
void MainMultiplayerCB(signed char) { ScreensGoto(screen_tb_select); }
void MainDemoCB(signed char) { GoToPlayers(GAME_TYPE_DEMO); }

void MainLoadCB(signed char) {
  // Otherwise the load screen would keep the network type, grey View and let only network games
  // continue.
  if (game_type == GAME_TYPE_NETWORK) game_type = GAME_TYPE_NONE;
  ScreensGoto(screen_load);
}

void MainCreditsCB(signed char) { ScreensGoto(screen_credits); }

void MainViewBoardCB(signed char) {
  viewing_board = 1;
  pre_rotate_camera_num = options.current_camera;
  GameLeaveMenus();
  CamerasSetView(MAIN_ROTATE_CAMERA);
}

void MainStatsCB(signed char) { ScreensGoto(screen_user_details); }
