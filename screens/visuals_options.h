// The Indicators option screen: the computer-thinking progress indicator (on,
// position, height, colour), the computer-thinking cursor, the legal-move
// markers and the brightness of the grid cursor. While it is shown the game
// draws a preview of the indicator behind it.
//
// State: the box ids.
#pragma once

extern int muiVisualsFrame1, muiVisualsCompThinkText, muiVisualsCompThink, muiVisualsCompThinkPosText,
    muiVisualsCompThinkPos, muiVisualsCompThinkHeightText, muiVisualsCompThinkHeight, muiVisualsCompThinkColourText,
    muiVisualsCompThinkColour, muiVisualsFrame2, muiVisualsCompCursorText, muiVisualsCompCursor,
    muiVisualsShowMovesText, muiVisualsShowMoves, muiVisualsShowGridCursorText, muiVisualsShowGridCursor;

void DoCreateVisualsMuiBoxes();
void CreateVisualsMuiBoxes();
void CreateVisualsMuiBoxesNoRemove();
void VisualsStartingCB();
// The indicator's position, height and colour are active only while it is on.
void VisualsCompThinkCB(signed char);
// Re-colours the grid cursor from the profile.
void VisualsShowGridCursorCB(signed char);
