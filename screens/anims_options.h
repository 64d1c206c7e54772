// The Animations option screen: the carried-piece animations of the players'
// and the computer's pieces and their speeds, the flip type and speed, and the
// throb of the piece just played. Every control is bound to its profile field;
// the game reads the fields at each animation.
//
// State: the box ids.
#pragma once

extern int muiAnimsFrame2, muiAnimsPickPieceAnimText, muiAnimsPickPieceAnim, muiAnimsPickPieceAnimSpeed, muiAnimsFrame3,
    muiAnimsCompPlayAnimText, muiAnimsCompPlayAnim, muiAnimsCompPlayAnimSpeed, muiAnimsFrame4, muiAnimsFlipAnimText,
    muiAnimsFlipAnimType, muiAnimsFlipAnimSpeed, muiAnimsFrame5, muiAnimsThrobMovedText, muiAnimsThrobMoved;

void DoCreateAnimsMuiBoxes();
void CreateAnimsMuiBoxes();
void CreateAnimsMuiBoxesNoRemove();
void AnimsStartingCB();
// Back to the previous screen (no box has it).
void AnimsDoneCB(signed char);
