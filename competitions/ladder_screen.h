// The ladder screen: five rungs of the ladder around the user (name, country,
// level bar, picture), a bracket joining the user's row to the current
// opponent's, the current match (names, colours, clocks, games won), the
// board-type list, and Start, Next Match, Swap Colours, Save Game and the
// Anti-Reversi explanation. The rules are ladder.h's.
//
// State: the box ids and the five rows' id tables.
#pragma once

#include "competitions/ladder.h"

extern int ld_frame_id[LADDER_ROWS], ld_name_id[LADDER_ROWS], ld_country_id[LADDER_ROWS],
    ld_level_id[LADDER_ROWS], ld_photo_id[LADDER_ROWS];

extern int muiLadderTitle, muiLadderFrame1, muiLadderPhotoFrame1, muiLadderPhoto1, muiLadderName1,
    muiLadderCountry1, muiLadderLevel1, muiLadderLinkA, muiLadderLinkB, muiLadderLinkC, muiLadderCurName1,
    muiLadderCurName2, muiLadderCurCol1, muiLadderCurCol2, muiLadderCurTime1, muiLadderCurTime2,
    muiLadderCurWins1, muiLadderCurWins2, muiLadderBestOfText, muiLadderSwapCols, muiLadderNextMatch,
    muiLadderBoardType, muiLadderAntiInfo, muiLadderSaveGame, muiLadderStart;

void CreateLadderMuiBoxes();
void CreateLadderMuiBoxesNoRemove();
void DoCreateLadderMuiBoxes();
void LadderStartingCB();
// The five rows' id tables from the row boxes.
void LadderInitMuiIds();
void LadderSetupCurrentGameBox();
void LadderStartCB(char);
void LadderSwapColsCB(char);
void LadderBoardTypeCB(char a);
void LadderAntiInfoCB(char);
void LadderSaveGameCB(char);
// The board-type list box while the ladder screen is current, else -1 (for
// the board-type list callback that the Players screen shares).
int LadderCurrentBoardTypeList();
