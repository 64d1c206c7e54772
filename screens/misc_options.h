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

// Applies the processing-power setting (0..4) as the main loop's pause after
// each frame; another setting changes nothing. Also run at start-up.
void MiscPowerCB(char);
void MiscPowerInfoCB(signed char);
void MiscAfterPowerPopupCB(char);
void MiscPieceAlignCB(signed char);
// The level list's callback; acts when the list commits or closes (how non-zero).
void MiscCompLevelCB(signed char how);
