// The two screens that make a new league: the league players screen, where
// three to eight entrants are chosen among the user and the 24 computer
// opponents, and the New League screen (name, board type, matches per pair,
// games per match, Start League). Also the checks that apply an opened slot's
// board type and difficulty to the profile.
//
// State: the box ids and the players list's row buffer.
#pragma once

extern int muiLeaguePlayersTitle, muiLeaguePlayersFrame, muiLeaguePlayersNumPlayers, muiLeaguePlayersMultisel,
    muiLeaguePlayersStart, muiLeaguePlayersErrorMsg;
extern int muiLeagueNewTitle, muiLeagueNewSlot9Frame, muiLeagueNewNameText, muiLeagueNewName,
    muiLeagueNewGameTypeText, muiLeagueNewBoardType, muiLeagueNewNumMatchesText, muiLeagueNewNumMatches,
    muiLeagueNewNumGamesText, muiLeagueNewNumGames, muiLeagueNewCreate;

void CreateLeaguePlayersMuiBoxes();
void CreateLeaguePlayersMuiBoxesNoRemove();
void DoCreateLeaguePlayersMuiBoxes();
void LeaguePlayersStartingCB();
// Row 0 the user, rows 1..24 the computer opponents; "---" for another row.
const char* LeaguePlayersMultiselFillCB(int row);
void LeaguePlayersMultiselCB(char);
void LeaguePlayersUpdateNumPlayers();
void LeaguePlayersStartCB(char);

void CreateLeagueNewMuiBoxes();
void CreateLeagueNewMuiBoxesNoRemove();
void DoCreateLeagueNewMuiBoxes();
void LeagueNewStartingCB();
void LeagueNewCreateCB(char);
