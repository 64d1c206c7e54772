// The main menu: nine buttons at the right edge that choose the kind of game
// or the next screen, and the Rotate Board view, which leaves the menus and
// turns the board under the rotating camera until a click or Escape.
//
// State: the box ids, viewing_board (game/reversi_game_state.h) and the
// camera in use before the view.
#pragma once

#include <cstdint>

extern int muiMainLadder, muiMainSingles, muiMainTwoPlayers, muiMainLeague, muiMainMultiplayer, muiMainDemo,
    muiMainLoad, muiMainCredits, muiMainViewBoard;
extern int32_t pre_rotate_camera_num;

// The rotating camera of the Rotate Board view.
#define MAIN_ROTATE_CAMERA 11

void DoCreateMainMuiBoxes();
void CreateMainMuiBoxes();
void CreateMainMuiBoxesNoRemove();
void MainStartingCB();

void MainLadderCB(signed char);
void MainSinglesCB(signed char);
void MainTwoPlayersCB(signed char);
void MainLeagueCB(signed char);
void MainMultiplayerCB(signed char);
void MainDemoCB(signed char);
void MainLoadCB(signed char);
void MainCreditsCB(signed char);
void MainViewBoardCB(signed char);
void MainStatsCB(signed char);
