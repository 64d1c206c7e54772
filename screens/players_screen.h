// The Players screen: the set-up of Singles, Two Players and Demo games, with
// the two panels "Player 1" and "Player 2" (name, country, strength, photo,
// colour, clock, victories), the computer and user opponent lists, Swap
// Colours, the board type, Reset Board and Reset Scores, Save Game, the demo's
// switches and Start. Its strength bar, start-button label and board-type
// list helpers serve the ladder, league and user-details screens too.
//
// State: the box ids (muiPlayers*), players_screen (the other users listed for
// Two Players, the list texts, the pulse of the last-game text) and
// players_screen_calls (the ladder screen's part of the board-type list).
#pragma once

#include <cstdint>

#define PLAYERS_MAX_USERS 100

extern int muiPlayersTopFrame, muiPlayersResetBoard, muiPlayersSwapColours, muiPlayersResetScores,
    muiPlayersLastGameText, muiPlayersFastDemoFrame, muiPlayersFastDemoText, muiPlayersFastDemo,
    muiPlayersGameTypeFrame, muiPlayersGameTypeText, muiPlayersBoardType, muiPlayersAntiInfo,
    muiPlayersRotateDemoFrame, muiPlayersRotateDemoText, muiPlayersRotateDemo, muiPlayersSaveGameFrame,
    muiPlayersSaveGame, muiPlayersStart;
extern int muiPlayersPl1Frame, muiPlayersPl1Text, muiPlayersSelect1, muiPlayersSelect1Prev, muiPlayersSelect1Next,
    muiPlayersSelectList1, muiPlayersPhotoFrame1, muiPlayersPhoto1, muiPlayersName1Text, muiPlayersFirstName1,
    muiPlayersLastName1, muiPlayersCountry1Text, muiPlayersCountry1, muiPlayersLevel1Text, muiPlayersLevelNum1,
    muiPlayersLevel1, muiPlayersColour1Text, muiPlayersColour1Colon, muiPlayersColour1, muiPlayersPl1Frame2,
    muiPlayersTime1Text, muiPlayersTime1, muiPlayersWins1Text, muiPlayersWins1;
extern int muiPlayersPl2Frame, muiPlayersPl2Text, muiPlayersSelect2, muiPlayersSelect2Prev, muiPlayersSelect2Next,
    muiPlayersSelectList2, muiPlayersPhotoFrame2, muiPlayersPhoto2, muiPlayersName2Text, muiPlayersFirstName2,
    muiPlayersLastName2, muiPlayersCountry2Text, muiPlayersCountry2, muiPlayersLevel2Text, muiPlayersLevelNum2,
    muiPlayersLevel2, muiPlayersColour2Text, muiPlayersColour2Colon, muiPlayersColour2, muiPlayersPl2Frame2,
    muiPlayersTime2Text, muiPlayersTime2, muiPlayersWins2Text, muiPlayersWins2;

struct _PlayersScreenState {
  int pl_num_users = 0;  // other users listed for Two Players, 0..100
  char pl_user_first_names[PLAYERS_MAX_USERS][16] = {};
  char pl_user_last_names[PLAYERS_MAX_USERS][16] = {};
  uint8_t pl_user_opponent_selected = 0;  // a listed user's profile was read as the opponent
  char ps_user_filename_str[1024] = {};
  char comp_list_cb_str[64] = {};  // the text answered by the list callbacks
  float m = 0.5f, mdir = 0.5f;     // brightness of the last-game text and its change per second
};
extern _PlayersScreenState players_screen;

// The ladder screen's part of the board-type list callback, which it shares.
// Filled by the executable; an empty entry: the Players screen's list.
struct _PlayersScreenCalls {
  // The ladder screen's board-type list while that screen is current, else -1.
  int (*ladder_board_type_list)() = nullptr;
  // Refills the ladder screen after a new board type.
  void (*ladder_do_starting)() = nullptr;
};
void PlayersSetScreenCalls(const _PlayersScreenCalls* calls);

// The screen's callbacks.
void CreatePlayersMuiBoxes();
void DoCreatePlayersMuiBoxes();
void PlayersStartingCB();
void PlayersTickCB();
// Fills every box from the block and the game.
void PlayersDoStartingCB();
// Sets the two players of the game from the set-up block (game/players_options.h);
// with fill_screen also the name boxes and the start button.
void PlayersSetupForGame(char fill_screen);
// Shows the victory counters; Reset Scores is active while they are not both 0.
void PlayersSetScores();

// Box callbacks.
void PlayersSelect1CB(signed char);
void PlayersSelect2CB(signed char);
void PlayersSelect1PrevCB(signed char);
void PlayersSelect1NextCB(signed char);
void PlayersSelect2PrevCB(signed char);
void PlayersSelect2NextCB(signed char);
void PlayersSelectList1CB(signed char how);
void PlayersSelectList2CB(signed char how);
// k = 'c' refreshes the colours and clocks without swapping.
void PlayersSwapColoursCB(signed char k);
void PlayersBoardTypeCB(signed char how);
void PlayersResetBoardCB(signed char);
// Reset Scores: both counters 0 and a new game.
void PlayersResetScoresCB(signed char);
void PlayersSaveGameCB(signed char);
void PlayersAntiInfoCB(signed char);
void PlayersStartCB(signed char);

// List texts of entry i ("XXX" outside the list).
const char* PlayersCompListCB(int i);
const char* PlayersUserOpponentListCB(int i);

// Makes computer the opponent of panel 0 or 1 (nothing when it is outside
// 0..23 or already that panel's).
void PlayersNewOpponent(char panel, int computer);
// Makes the listed user of entry index the Two Players opponent; the last
// entry ("Create New User...") only explains where users are made.
void PlayersNewUserOpponent(const char* entry_text, int index);
// Lists the other users and reads the chosen opponent's profile.
void PlayersSetUserOpponentList();
// which: 0 panel 1, 1 panel 2, negative both.
void PlayersUpdatePhotos(char which);

// Start: the music question, the demo camera, then play.
void PlayersControlStartPressed();
void PlayersControlStartAfterMsgCB(char result);
// Labels a start button by the game's state (also the ladder's).
void PlayersControlSetStartButton(int box);
// The strength bar of level (the number box is hidden).
void PlayersControlSetLevel(int bar_box, int number_box, float level);
// A board-type list with the ten board types, at the profile's board type.
void PlayersSetBoardTypeList(int list_box);

// Back to the start state (tests).
void PlayersScreenReset();
