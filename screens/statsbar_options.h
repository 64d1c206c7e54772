// The In-Game Vis. option screen: how the status bar is drawn (mode, height,
// position, background and its colours, and each of its parts with its
// colour) and how the players' pictures are shown. Every control is bound to
// its profile field; the game draws the scene, the bar and the pictures behind
// the screen as a live preview.
//
// State: the box ids.
#pragma once

extern int muiStatsbarFrame, muiStatsbarStastbarText, muiStatsbarStatsbar, muiStatsbarHeightText, muiStatsbarHeight,
    muiStatsbarBgText, muiStatsbarBg, muiStatsbarBgCol1, muiStatsbarBgCol2, muiStatsbarPosText, muiStatsbarPos,
    muiStatsbarColoursText, muiStatsbarColours, muiStatsbarNumPieces, muiStatsbarNumPiecesText, muiStatsbarNumPiecesCol,
    muiStatsbarTimersText, muiStatsbarTimers, muiStatsbarTimersCol, muiStatsbarNamesText, muiStatsbarNames,
    muiStatsbarNamesCol, muiStatsbarLastMoveText, muiStatsbarLastMove, muiStatsbarLastMoveCol, muiStatsbarCurtMoveText,
    muiStatsbarCurMove, muiStatsbarFrame2, muiStatsbarPicsText, muiStatsbarPics, muiStatsbarPicsHeightText,
    muiStatsbarPicsHeight, muiStatsbarPicsTransText, muiStatsbarPicsTrans, muiStatsbarPicsPosText, muiStatsbarPicsPos,
    muiStatsbarPicsYourText, muiStatsbarPicsYour, muiStatsbarPicsCenterText, muiStatsbarPicsCenter,
    muiStatsbarPicsHighText, muiStatsbarPicsHigh;

void DoCreateStatsbarMuiBoxes();
void CreateStatsbarMuiBoxes();
void CreateStatsbarMuiBoxesNoRemove();
void StatsbarStartingCB();

// Control callbacks; the binding has stored the new value when they run.
void StatsbarStatsbarCB(signed char);  // the separate strip forces the background on
void StatsbarHeightCB(signed char);
void StatsbarPosCB(signed char);
void StatsbarBgCB(signed char);
void StatsbarBgCol1CB(signed char);
void StatsbarBgCol2CB(signed char);
void StatsbarColoursCB(signed char);
void StatsbarNumPiecesCB(signed char);
void StatsbarNumPiecesColCB(signed char);
void StatsbarTimersCB(signed char);
void StatsbarTimersColCB(signed char);
void StatsbarNamesCB(signed char);
void StatsbarNamesColCB(signed char);
void StatsbarLastMoveCB(signed char);  // Current Move is active only with Last Move on
void StatsbarLastMoveColCB(signed char);
void StatsbarCurMoveCB(signed char);
void StatsbarPicsYourCB(signed char);  // Center Comp Pic. only without your own picture
