// The first-run question: the level at which the computer opponents play,
// asked once per profile, then the offer of the graphics tests. Also the blank
// layout, the empty backdrop of two screens.
//
// State: the box ids.
#pragma once

extern int muiAskCompLevelMain, muiAskCompLevelTitle, muiAskCompLevelMessage, muiAskCompLevelVeryEasy,
    muiAskCompLevelEasy, muiAskCompLevelNormal, muiAskCompLevelHard;

void DoCreateAskCompLevelMuiBoxes();
void CreateAskCompLevelMuiBoxes();
void CreateAskCompLevelMuiBoxesNoRemove();
void AskCompLevelStartingCB();

// The four answers: level 0 Very Easy to 3 Hard.
void AskCompLevelVeryEasyCB(signed char);
void AskCompLevelEasyCB(signed char);
void AskCompLevelNormalCB(signed char);
void AskCompLevelHardCB(signed char);
// The offer of the graphics tests and its answer.
void AskForGraphicsTests();
void AskAfterGraphicsTestsCB(char result);

void DoCreateBlankMuiBoxes();
void CreateBlankMuiBoxes();
void CreateBlankMuiBoxesNoRemove();
