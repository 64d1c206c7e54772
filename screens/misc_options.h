// The Misc. option screen: the league-display and first-names switches, the
// processing power, the piece alignment, the computer level (refused during a
// league; in a ladder or set-up game it keeps that game under the old level)
// and the lower search priority while the camera rotates.
//
// State: the box ids.
#pragma once

extern int muiMiscFrame, muiMiscLeagueDisplayText, muiMiscLeagueDisplay, muiMiscFirstNamesText, muiMiscFirstNames,
    muiMiscPowerText, muiMiscPower, muiMiscPowerInfo, muiMiscPieceAlignText, muiMiscPieceAlign, muiMiscHardCompText,
    muiMiscCompLevel, muiMiscReduceAiForRotateText, muiMiscReduceAiForRotate;

void DoCreateMiscMuiBoxes();
void CreateMiscMuiBoxes();
void CreateMiscMuiBoxesNoRemove();
void MiscStartingCB();

// MiscPowerCB is declared in screens/screens.h (the game calls it at start-up).
void MiscPowerInfoCB(signed char);
void MiscAfterPowerPopupCB(char);
void MiscPieceAlignCB(signed char);
// The level list's callback; acts when the list commits or closes (how non-zero).
void MiscCompLevelCB(signed char how);
