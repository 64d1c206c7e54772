// The league table screen: one row per entrant in ranking order (picture,
// name, matches played, lost and won), the current game's line, the current
// game live in a small view with its status strip, the Simulate, Animations
// and Sound check boxes, and a gold cup turning once the user has won. Its
// Tick runs the league. The current-game line, the Simulate handling and the
// cup serve the schedule screen too.
//
// State: the box ids, num_in_table and the cup's load state and turn.
#pragma once

#include "competitions/league_screens.h"

#include <cstdint>

#define LEAGUE_CUP_MODEL 12

extern int num_in_table;           // table rows in use: num_players, at most 8
extern uint8_t league_cup_loaded;  // 0 not tried, 1 loaded, 2 failed
extern float cup_rot;              // degrees

extern int muiLeagueTableRow1, muiLeagueTableFlagFrame1, muiLeagueTableFlag1, muiLeagueTableName1,
    muiLeagueTablePlayed1, muiLeagueTableWon1, muiLeagueTableLost1, muiLeagueTableSchedule, muiLeagueTableTitle,
    muiLeagueTableCurGameText, muiLeagueTableCurGameView, muiLeagueTableCurGameStatus, muiLeagueTableSimulate,
    muiLeagueTableAnims, muiLeagueTableSound;

void CreateLeagueTableMuiBoxes();
void CreateLeagueTableMuiBoxesNoRemove();
void DoCreateLeagueTableMuiBoxes();
void LeagueTableStartingCB();
void LeagueTableTickCB();
// Writes "A  1 - 0  B" of the current match, or the winner's line once the
// league is finished, into the box.
void LeagueTableSetCurGameStr(int box);
// The Simulate check box of the table or the schedule: ticked, the two other
// boxes go inactive and a game in progress is decided at once.
void LeagueTableHandleSimulateCheck(char state, int anims_box, int sound_box);
void LeagueTableScheduleCB(char);
void LeagueTablePlayCB(char);
void LeagueTableSimulateCB(char state);
