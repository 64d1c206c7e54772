// The league schedule screen: the league's matches in play order, eight to a
// page, with the result of every played match and the current one marked, the
// current game live in a small view beside the list, and the Simulate,
// Animations and Sound check boxes. Its Tick runs the league.
//
// State: the box ids (league_screens.h holds muiLeagueSchedulePlay).
#pragma once

#include "competitions/league_screens.h"

extern int muiLeagueScheduleRow1, muiLeagueScheduleMainBox, muiLeagueScheduleNextScreen,
    muiLeagueSchedulePlayer1Name1, muiLeagueSchedulePlayer1Games1, muiLeagueSchedulePlayer2Name1,
    muiLeagueSchedulePlayer2Games1, muiLeagueSchedulePlayer1Flag1, muiLeagueSchedulePlayer2Flag1,
    muiLeagueScheduleTable, muiLeagueScheduleTitle, muiLeagueSchedulePrevScreen, muiLeagueScheduleCurGameText,
    muiLeagueScheduleCurGameView, muiLeagueScheduleCurGameStatus, muiLeagueScheduleSimulate,
    muiLeagueScheduleAnims, muiLeagueScheduleSound;

void CreateLeagueScheduleMuiBoxes();
void CreateLeagueScheduleMuiBoxesNoRemove();
void DoCreateLeagueScheduleMuiBoxes();
void LeagueScheduleStartingCB();
void LeagueScheduleTickCB();
void LeagueSchedulePrevScreenCB(char);
void LeagueSchedulePlayCB(char);
void LeagueScheduleSimulateCB(char state);
void LeagueScheduleTableCB(char);
